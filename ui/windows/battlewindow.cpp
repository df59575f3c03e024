#include "ui/windows/battlewindow.h"

#include "calc/battlelog.h"
#include "calc/numbertext.h"
#include "data/basecriticaltable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "ui/look/appicon.h"
#include "ui/services/damageclipboard.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/accesskeyguard.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/placedcontrol.h"
#include "ui/windows/rostervariant.h"
#include "ui/windows/windowdirectory.h"
#include "ui/windows/windownames.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QStringList& statusEntries()
{
    static const QStringList entries { QString(), QStringLiteral("Sleeping"),
        QStringLiteral("Poison"), QStringLiteral("Paralyzed"), QStringLiteral("Burned"),
        QStringLiteral("Frozen"), QStringLiteral("Toxic") };
    return entries;
}

QString sideTitle(BattleSide side)
{
    return side == BattleSide::Attacker ? QStringLiteral("Attacker") : QStringLiteral("Defender");
}

// The roster's own first caption, which the buttons and messages name it by.
QString trainerName(RosterWindow::Trainer trainer)
{
    return QString::fromUtf8(RosterVariant::of(trainer).caption);
}

QString rosterName(RosterWindow::Trainer trainer)
{
    return RosterVariant::of(trainer).windowName();
}

int sideIndex(BattleSide side) { return side == BattleSide::Attacker ? 0 : 1; }

} // namespace

BattleWindow::BattleWindow(const UiContext& context, WindowDirectory& windows)
    : m_context(context)
    , m_windows(windows)
{
    setObjectName(WindowNames::battle());
    setWindowTitle(QStringLiteral("Battle Round"));
    setWindowIcon(appIcon());
    setWindowFlag(Qt::Window);

    m_sides.at(0) = buildSide(BattleSide::Attacker);
    m_sides.at(1) = buildSide(BattleSide::Defender);

    m_move = new QComboBox(this);
    m_move->setObjectName(QStringLiteral("move"));
    EditableList::prepare(m_move);
    removeLengthLimit(m_move->lineEdit());
    m_move->setAccessibleName(QStringLiteral("Move"));
    fillMoves();
    EditableList::showText(m_move, QString());

    m_resolve = new QPushButton(QStringLiteral("&Resolve"), this);
    m_resolve->setObjectName(QStringLiteral("resolve"));
    m_swap = new QPushButton(QStringLiteral("Swap Sides"), this);
    m_swap->setObjectName(QStringLiteral("swap"));

    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("log"));
    m_log->setReadOnly(true);
    // Read with the keyboard as well as the mouse; Tab leaves it like any other control.
    m_log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_log->setTabChangesFocus(true);
    // Every round is kept; an undo history of the appends would only grow with them.
    m_log->setUndoRedoEnabled(false);
    m_log->setAccessibleName(QStringLiteral("Round log"));
    // Room for a round's entry at least; the window gives the log whatever it grows by.
    m_log->setMinimumHeight(m_log->fontMetrics().lineSpacing() * 9 + 2 * m_log->frameWidth());

    m_copyLog = new QPushButton(QStringLiteral("Copy Log"), this);
    m_copyLog->setObjectName(QStringLiteral("copyLog"));
    m_clearLog = new QPushButton(QStringLiteral("Clear Log"), this);
    m_clearLog->setObjectName(QStringLiteral("clearLog"));

    connect(m_resolve, &QPushButton::clicked, this, &BattleWindow::resolve);
    connect(m_swap, &QPushButton::clicked, this, &BattleWindow::swapSides);
    connect(m_copyLog, &QPushButton::clicked, this, &BattleWindow::copyLog);
    connect(m_clearLog, &QPushButton::clicked, this, &BattleWindow::clearLog);

    buildLayout();
    setTabOrder();
    AccessKeyGuard::install(this);
}

BattleWindow::SideControls BattleWindow::buildSide(BattleSide side)
{
    SideControls c;
    const QString title = sideTitle(side);
    c.box = new QGroupBox(title, this);
    c.box->setObjectName(
        side == BattleSide::Attacker ? QStringLiteral("attacker") : QStringLiteral("defender"));
    auto* form = new QFormLayout(c.box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // Both sides carry the same captions, so a screen reader hears the side first.
    const auto add = [&](QWidget* input, const char* name, const QString& caption) {
        input->setObjectName(QLatin1String(name));
        input->setAccessibleName(title + QLatin1Char(' ') + caption);
        auto* label = new QLabel(caption, c.box);
        label->setBuddy(input);
        form->addRow(label, input);
    };
    const auto text = [&](const char* name, const QString& caption) {
        auto* box = new QLineEdit(c.box);
        removeLengthLimit(box);
        add(box, name, caption);
        return box;
    };
    const auto list = [&](const char* name, const QString& caption, const QStringList& entries) {
        auto* box = new QComboBox(c.box);
        EditableList::prepare(box);
        removeLengthLimit(box->lineEdit());
        box->addItems(entries);
        EditableList::showText(box, QString());
        add(box, name, caption);
        return box;
    };
    const auto spin = [&](const char* name, const QString& caption, int lowest, int highest) {
        auto* box = new QSpinBox(c.box);
        box->setRange(lowest, highest);
        box->setValue(0);
        add(box, name, caption);
        return box;
    };

    c.species = list("species", QStringLiteral("Species"), BaseCriticalTable::names());
    c.level = text("level", QStringLiteral("Level"));
    c.attack = text("attack", QStringLiteral("Attack"));
    c.defense = text("defense", QStringLiteral("Defense"));
    c.specialAttack = text("specialAttack", QStringLiteral("Special (Attack)"));
    c.specialDefense = text("specialDefense", QStringLiteral("Special (Defense)"));
    c.hpNow = text("hpNow", QStringLiteral("HP now"));
    c.hpMax = text("hpMax", QStringLiteral("HP max"));
    c.type1 = list("type1", QStringLiteral("Type 1"), TypeList::names());
    c.type2 = list("type2", QStringLiteral("Type 2"), TypeList::names());
    c.attackStage = spin("attackStage", QStringLiteral("Attack stage"), -MoveEffects::stageLimit,
        MoveEffects::stageLimit);
    c.defenseStage = spin("defenseStage", QStringLiteral("Defense stage"), -MoveEffects::stageLimit,
        MoveEffects::stageLimit);
    c.specialStage = spin("specialStage", QStringLiteral("Special stage"), -MoveEffects::stageLimit,
        MoveEffects::stageLimit);
    c.accuracyCount
        = spin("accuracyCount", QStringLiteral("Accuracy decreasers"), 0, MoveEffects::countLimit);
    c.evasionCount
        = spin("evasionCount", QStringLiteral("Evasion increasers"), 0, MoveEffects::countLimit);
    c.status = list("status", QStringLiteral("Status"), statusEntries());

    const auto fromButton = [&](const char* name, RosterWindow::Trainer trainer) {
        const QString caption = QStringLiteral("From ") + trainerName(trainer);
        auto* button = new QPushButton(caption, c.box);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(title + QLatin1Char(' ') + caption);
        connect(button, &QPushButton::clicked, this,
            [this, side, trainer] { takeFromRoster(side, trainer); });
        return button;
    };
    c.fromTrainer1 = fromButton("fromTrainer1", RosterWindow::Trainer::One);
    c.fromTrainer2 = fromButton("fromTrainer2", RosterWindow::Trainer::Two);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(c.fromTrainer1);
    buttons->addWidget(c.fromTrainer2);
    form->addRow(buttons);
    return c;
}

void BattleWindow::buildLayout()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_sides.at(0).box, 0, 0);
    grid->addWidget(m_sides.at(1).box, 0, 1);

    auto* moveRow = new QHBoxLayout;
    auto* moveLabel = new QLabel(QStringLiteral("Move"), this);
    moveLabel->setBuddy(m_move);
    moveRow->addWidget(moveLabel);
    moveRow->addWidget(m_move, 1);
    moveRow->addWidget(m_resolve);
    moveRow->addWidget(m_swap);
    grid->addLayout(moveRow, 1, 0, 1, 2);

    auto* logLabel = new QLabel(QStringLiteral("Round log"), this);
    logLabel->setBuddy(m_log);
    grid->addWidget(logLabel, 2, 0, 1, 2);
    grid->addWidget(m_log, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);

    auto* logButtons = new QHBoxLayout;
    logButtons->addStretch(1);
    logButtons->addWidget(m_copyLog);
    logButtons->addWidget(m_clearLog);
    grid->addLayout(logButtons, 4, 0, 1, 2);
}

void BattleWindow::setTabOrder()
{
    // Down the attacker, down the defender, then the move and the log, as they read.
    QList<QWidget*> order;
    for (const SideControls& c : m_sides) {
        order << c.species << c.level << c.attack << c.defense << c.specialAttack
              << c.specialDefense << c.hpNow << c.hpMax << c.type1 << c.type2 << c.attackStage
              << c.defenseStage << c.specialStage << c.accuracyCount << c.evasionCount << c.status
              << c.fromTrainer1 << c.fromTrainer2;
    }
    order << m_move << m_resolve << m_swap << m_log << m_copyLog << m_clearLog;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_sides.at(0).species->setFocus();
}

BattleWindow::SideControls& BattleWindow::controls(BattleSide side)
{
    return m_sides.at(sideIndex(side));
}

BattleWindow::SideExtras& BattleWindow::extras(BattleSide side)
{
    return m_extras.at(sideIndex(side));
}

BattleSideInput BattleWindow::readSide(BattleSide side)
{
    const SideControls& c = controls(side);
    BattleSideInput input;
    input.species = c.species->currentText();
    input.nickname = extras(side).nickname;
    input.level = c.level->text();
    input.attack = c.attack->text();
    input.defense = c.defense->text();
    input.specialAttack = c.specialAttack->text();
    input.specialDefense = c.specialDefense->text();
    input.hpNow = c.hpNow->text();
    input.hpMax = c.hpMax->text();
    input.type1 = c.type1->currentText();
    input.type2 = c.type2->currentText();
    input.status = c.status->currentText();
    input.attackStage = c.attackStage->value();
    input.defenseStage = c.defenseStage->value();
    input.specialStage = c.specialStage->value();
    input.accuracyCount = c.accuracyCount->value();
    input.evasionCount = c.evasionCount->value();
    return input;
}

void BattleWindow::writeSide(BattleSide side, const BattleSideInput& input)
{
    SideControls& c = controls(side);
    EditableList::showText(c.species, input.species);
    c.level->setText(input.level);
    c.attack->setText(input.attack);
    c.defense->setText(input.defense);
    c.specialAttack->setText(input.specialAttack);
    c.specialDefense->setText(input.specialDefense);
    c.hpNow->setText(input.hpNow);
    c.hpMax->setText(input.hpMax);
    EditableList::showText(c.type1, input.type1);
    EditableList::showText(c.type2, input.type2);
    EditableList::showText(c.status, input.status);
    c.attackStage->setValue(input.attackStage);
    c.defenseStage->setValue(input.defenseStage);
    c.specialStage->setValue(input.specialStage);
    c.accuracyCount->setValue(input.accuracyCount);
    c.evasionCount->setValue(input.evasionCount);
}

void BattleWindow::writeState(BattleSide side, const BattleSideState& state)
{
    SideControls& c = controls(side);
    c.attackStage->setValue(state.attackStage);
    c.defenseStage->setValue(state.defenseStage);
    c.specialStage->setValue(state.specialStage);
    c.accuracyCount->setValue(state.accuracyCount);
    c.evasionCount->setValue(state.evasionCount);
    // A status the round left alone keeps its typed form.
    if (state.status != c.status->currentText())
        EditableList::showText(c.status, state.status);
}

void BattleWindow::showTitle(BattleSide side)
{
    const SideExtras& extra = extras(side);
    QString title = sideTitle(side);
    if (extra.link && !extra.nickname.trimmed().isEmpty())
        title += QStringLiteral(": ") + extra.nickname;
    controls(side).box->setTitle(title);
}

void BattleWindow::fillMoves()
{
    const std::optional<RosterLink>& link = extras(BattleSide::Attacker).link;
    QStringList attackersMoves;
    if (link)
        attackersMoves = QStringList(link->moves.begin(), link->moves.end());
    const QStringList entries = BattleRound::moveChoices(attackersMoves);
    const QString typed = m_move->currentText();
    m_move->clear();
    m_move->addItems(entries);
    EditableList::showText(m_move, typed);
}

void BattleWindow::resolve()
{
    BattleRoundInput input;
    input.attacker = readSide(BattleSide::Attacker);
    input.defender = readSide(BattleSide::Defender);
    input.move = m_move->currentText();
    const BattleRoundResult result = BattleRound::resolve(input, m_context.random);
    if (!result.resolved()) {
        m_context.messages.show(this, BattleRound::refusalMessage(result.refusal));
        return;
    }

    // HP now is rewritten only when it changed, so a typed form of an unchanged number stays.
    if (result.hpAfter != result.hpBefore)
        controls(BattleSide::Defender).hpNow->setText(NumberText::fromNumber(result.hpAfter));
    writeState(BattleSide::Attacker, result.attackerAfter);
    writeState(BattleSide::Defender, result.defenderAfter);

    QString entry = BattleLog::entry(input, result);
    entry.chop(1); // appendPlainText starts a line of its own
    m_log->appendPlainText(entry);
    for (const QString& line : writeBackToRosters(input, result))
        m_log->appendPlainText(line);
}

QStringList BattleWindow::writeBackToRosters(
    const BattleRoundInput& input, const BattleRoundResult& result)
{
    QStringList notes;
    const auto linkOf = [&](BattleSide side) -> RosterWindow* {
        std::optional<RosterLink>& link = extras(side).link;
        if (!link)
            return nullptr;
        if (!link->roster) {
            notes << QStringLiteral("%1 is closed; its sheet was not written to.")
                         .arg(trainerName(link->trainer));
            return nullptr;
        }
        return link->roster;
    };

    if (RosterWindow* roster = linkOf(BattleSide::Attacker)) {
        const RosterLink& link = *extras(BattleSide::Attacker).link;
        // The move used costs the PP, also when Metronome called another.
        switch (roster->spendPp(link.tab, input.move)) {
        case RosterWindow::PpSpent::Spent:
            break;
        case RosterWindow::PpSpent::NoMoveBox:
            notes << QStringLiteral("%1: no move box of %2 holds %3; no PP taken.")
                         .arg(trainerName(link.trainer),
                             BattleLog::sideName(input.attacker, BattleSide::Attacker), input.move);
            break;
        case RosterWindow::PpSpent::NotWholeNumber:
            notes << QStringLiteral("%1: the PP of %2 is no whole number; left as it is.")
                         .arg(trainerName(link.trainer), input.move);
            break;
        }
    }
    if (RosterWindow* roster = linkOf(BattleSide::Defender)) {
        const RosterLink& link = *extras(BattleSide::Defender).link;
        if (result.hpAfter != result.hpBefore)
            roster->setHpNow(link.tab, NumberText::fromNumber(result.hpAfter));
        if (result.defenderAfter.status != input.defender.status)
            roster->setStatus(link.tab, result.defenderAfter.status);
    }
    return notes;
}

void BattleWindow::swapSides()
{
    const BattleSideInput attacker = readSide(BattleSide::Attacker);
    const BattleSideInput defender = readSide(BattleSide::Defender);
    writeSide(BattleSide::Attacker, defender);
    writeSide(BattleSide::Defender, attacker);
    std::swap(m_extras.at(0), m_extras.at(1));
    showTitle(BattleSide::Attacker);
    showTitle(BattleSide::Defender);
    fillMoves();
}

void BattleWindow::takeFromRoster(BattleSide side, RosterWindow::Trainer trainer)
{
    auto* roster = qobject_cast<RosterWindow*>(m_windows.find(rosterName(trainer)));
    const std::optional<RosterPokemon> pokemon
        = roster ? roster->activePokemon() : std::optional<RosterPokemon>();
    if (!pokemon) {
        m_context.messages.show(
            this, QStringLiteral("%1 has no active Pokémon.").arg(trainerName(trainer)));
        return;
    }

    SideControls& c = controls(side);
    EditableList::showText(c.species, pokemon->species);
    // Only the first tab has a Level box; for the others the side keeps the level it shows.
    if (pokemon->level)
        c.level->setText(*pokemon->level);
    c.attack->setText(pokemon->attack);
    c.defense->setText(pokemon->defense);
    c.specialAttack->setText(pokemon->specialAttack);
    c.specialDefense->setText(pokemon->specialDefense);
    c.hpNow->setText(pokemon->hpNow);
    c.hpMax->setText(pokemon->hpMax);
    EditableList::showText(c.type1, pokemon->type1);
    EditableList::showText(c.type2, pokemon->type2);
    EditableList::showText(c.status, pokemon->status);

    SideExtras& extra = extras(side);
    extra.nickname = pokemon->nickname;
    extra.link = RosterLink { roster, trainer, pokemon->tab, pokemon->moves };
    showTitle(side);
    if (side == BattleSide::Attacker)
        fillMoves();
}

void BattleWindow::copyLog()
{
    QString text = m_log->toPlainText();
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    DamageClipboard::copyText(text);
}

void BattleWindow::clearLog() { m_log->clear(); }
