/*
 * Plays a battle between two sides: it reads what both sides show together with the stored battle
 * state, has a turn resolved and carries the result to the sides, their linked roster sheets and
 * the log. The controls hold what the user typed and m_state what the last turn or arrival left,
 * so each press reads the two together. A press either ends in a refusal or runs through showTurn,
 * which stores the end state before anything is drawn from it. Signals from the two RosterLinks
 * bring in what happens on the sheets. snapshot and restore copy the whole of it out and back.
 */
#include "ui/windows/battlewindow.h"

#include "calc/battleinput.h"
#include "calc/battleturn.h"
#include "calc/turnlog.h"
#include "ui/look/appicon.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/accesskeyguard.h"
#include "ui/windows/battlelogview.h"
#include "ui/windows/battlesidetexts.h"
#include "ui/windows/rosterlink.h"
#include "ui/windows/rostervariant.h"
#include "ui/windows/windowdirectory.h"
#include "ui/windows/windownames.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr std::array<SideId, 2> bothSides { SideId::One, SideId::Two };

RosterWindow::Trainer trainerOf(SideId side)
{
    return side == SideId::One ? RosterWindow::Trainer::One : RosterWindow::Trainer::Two;
}

// The sides scroll where the screen is too small for them and the log's lines; where it is
// not, the area asks for the whole of them.
class SidesArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // QScrollArea caps its own hint at a multiple of the font height, which would cut tall sides
    // short even on a large screen. The frame counts on both edges: a 1 pixel frame adds 2 to the
    // width and 2 to the height.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

// What the window leaves of a screen for the frame the window manager draws around it.
constexpr QSize frameAllowance { 16, 48 };

} // namespace

// The views and links come first, because the layout, the tab order and the action lists all reach
// through them. Rosters are attached last, when a side is ready to take what a sheet gives it.
BattleWindow::BattleWindow(const UiContext& context, WindowDirectory& windows)
    : m_context(context)
{
    setObjectName(WindowNames::battle());
    setWindowTitle(QStringLiteral("Battle Round"));
    setWindowIcon(appIcon());
    setWindowFlag(Qt::Window);

    for (const SideId side : bothSides) {
        const int index = sideIndex(side);
        auto* view
            = new BattleSideView(TurnLog::trainerName(side), index == 0 ? "side1" : "side2", this);
        auto* roster = new RosterLink(trainerOf(side), *view, this);
        m_views.at(index) = view;
        m_links.at(index) = roster;
        // These signals do not say which side sent them, so each lambda keeps its own copy of
        // side; a reference to the loop variable would dangle after the pass.
        connect(view, &BattleSideView::edited, this,
            [this, side](SideField field) { sideEdited(side, field); });
        connect(
            view->attackAlone(), &QPushButton::clicked, this, [this, side] { attackAlone(side); });
        connect(roster, &RosterLink::cameIn, this, [this, side] { cameIn(side); });
        connect(roster, &RosterLink::ended, this, [this, side] { linkEnded(side); });
        connect(roster, &RosterLink::left, this, [this, side](int tab) { wentOut(side, tab); });
        connect(roster, &RosterLink::actionsChanged, this, [this, side] { refreshActions(side); });
    }

    m_resolveTurn = new QPushButton(QStringLiteral("&Resolve Turn"), this);
    m_resolveTurn->setObjectName(QStringLiteral("resolveTurn"));
    connect(m_resolveTurn, &QPushButton::clicked, this, &BattleWindow::resolveTurn);
    m_log = new BattleLogView(this);

    buildLayout();
    setTabOrder();
    AccessKeyGuard::install(this);
    for (const SideId side : bothSides) {
        for (QWidget* control : view(side).tabChain())
            watchForEnter(control);
        refreshActions(side);
    }

    connect(&windows, &WindowDirectory::opened, this, &BattleWindow::rosterOpened);
    // The opened signal covers windows that open from now on; a roster that is already open is
    // looked up here. If find gives null, the cast in rosterOpened fails and nothing is attached.
    for (const SideId side : bothSides)
        rosterOpened(windows.find(RosterVariant::of(trainerOf(side)).windowName()));
}

BattleWindow::~BattleWindow() = default;

void BattleWindow::buildLayout()
{
    auto* sides = new QWidget;
    auto* row = new QHBoxLayout(sides);
    row->setContentsMargins(0, 0, 0, 0);
    // Equal stretch gives both sides the same share of the width, and the top alignment keeps a
    // side with spare height below it from being pulled apart.
    row->addWidget(m_views.at(0), 1, Qt::AlignTop);
    row->addWidget(m_views.at(1), 1, Qt::AlignTop);
    auto* area = new SidesArea(this);
    area->setObjectName(QStringLiteral("sides"));
    area->setAccessibleName(QStringLiteral("Both trainers' Pokémon"));
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes through the fields; the area scrolls to the one with the focus.
    area->setFocusPolicy(Qt::NoFocus);
    // Lets the sides widen with the window instead of staying at their size hint. The area takes
    // ownership of the widget on the next line, which is why it was made without a parent.
    area->setWidgetResizable(true);
    area->setWidget(sides);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_resolveTurn);

    auto* column = new QVBoxLayout(this);
    // With stretch 0 here and 1 for the log, spare height goes to the log.
    column->addWidget(area, 0);
    column->addLayout(buttons);
    column->addWidget(m_log, 1);

    fitScreen();
}

void BattleWindow::fitScreen()
{
    // The whole window on the screen it opens on, the log with its lines at least.
    if (QScreen* shown = screen()) {
        const QSize room = shown->availableGeometry().size() - frameAllowance;
        // The minimum is applied last, so it wins over the screen. With 1280 x 720 available the
        // room is 1264 x 672: a hint of 900 x 800 becomes 900 x 672, but a minimum height of 700
        // would make it 700.
        resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
    }
}

void BattleWindow::setTabOrder()
{
    // Down Trainer 1's side, down Trainer 2's, then the turn and the log, as they read.
    QList<QWidget*> order = view(SideId::One).tabChain() + view(SideId::Two).tabChain();
    order << m_resolveTurn << m_log->tabChain();
    // Qt links two widgets per call, so the pairs must go in reading order, a to b and then b to
    // c, for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    view(SideId::One).control(SideField::Species)->setFocus();
}

void BattleWindow::watchForEnter(QWidget* control)
{
    // A list hands its keys to its line edit, a spin box to its own; both are watched.
    control->installEventFilter(this);
    // The search covers nested children too, but just those that exist now; a widget created
    // inside the control later is not watched.
    for (QWidget* inner : control->findChildren<QWidget*>())
        inner->installEventFilter(this);
}

bool BattleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, so that one is masked out. Enter with
        // Shift, Ctrl or Alt goes on to the control.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            resolveTurn();
            // Taking the key here keeps the control from acting on it as well, and keeps it from
            // travelling up from a line edit to its list, which is watched too and would resolve a
            // second turn.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives every window the directory announces, so other kinds and null are dropped first. The
// object name then decides which trainer's side the roster belongs to.
void BattleWindow::rosterOpened(QWidget* window)
{
    auto* roster = qobject_cast<RosterWindow*>(window);
    if (!roster)
        return;
    for (const SideId side : bothSides) {
        if (roster->objectName() == RosterVariant::of(trainerOf(side)).windowName())
            link(side).attach(roster);
    }
}

BattleSideView& BattleWindow::view(SideId side) const { return *m_views.at(sideIndex(side)); }

RosterLink& BattleWindow::link(SideId side) const { return *m_links.at(sideIndex(side)); }

void BattleWindow::sideEdited(SideId side, SideField field)
{
    // The link hears of the edit first, because the title and the action list below are built from
    // it.
    link(side).sideEdited(field);
    if (field == SideField::Species)
        link(side).refreshTitle();
    if (field == SideField::Species || field == SideField::HpNow)
        refreshActions(side);
}

void BattleWindow::cameIn(SideId side)
{
    // The Pokémon starts afresh: no stage, no count, no condition, and Toxic is Poison again.
    RosterLink& from = link(side);
    const int tab = from.tab().value_or(noIndex);
    const PokemonTexts texts = BattleSideTexts::fromSheet(from.pokemon(tab));
    PokemonFields fields;
    // A species text that matches nothing becomes noIndex instead of stopping the arrival.
    fields.species = BattleInput::findSpecies(texts.species).value_or(noIndex);
    fields.nickname = texts.nickname;
    fields.status = BattleInput::findStatus(texts.status);
    Battler& battler = m_state.side(side);
    battler = BattleStateRules::cameIn(fields, tab);
    BattleSideView& shown = view(side);
    for (const BattleInput::StageField& stage : BattleInput::stageFields)
        shown.setText(stage.field, QStringLiteral("0"));
    // The rules may bring the Pokémon in with another status than its sheet gave, as when Toxic
    // becomes Poison. The edited signal stands for changes by the user, so the link is told
    // directly.
    if (battler.pokemon.status != fields.status) {
        shown.setText(SideField::Status, BattleSideTexts::statusText(battler.pokemon.status));
        from.sideEdited(SideField::Status);
    }
    // The sheet's boxes for what it carries say so too, or the next turn would take them up.
    if (RosterWindow* roster = from.roster()) {
        roster->setChecked(tab, RosterField::Confused, battler.conditions.confused);
        roster->setChecked(tab, RosterField::LeechSeed, battler.conditions.leechSeeded);
    }
    // Conditions and the log line are taken from the battler stored above, so they have to follow
    // it.
    refreshConditions(side);
    refreshActions(side);
    logLine(TurnLog::cameIn(battler, side));
}

void BattleWindow::wentOut(SideId side, int tab)
{
    // What a Pokémon carries ends when it leaves the battle; its sheet stops saying so.
    const Battler benched;
    // The default battler is not part of m_state; it just supplies the values the boxes go back
    // to. The tab comes with the signal, as the side may follow another one by now.
    if (RosterWindow* roster = link(side).roster()) {
        roster->setChecked(tab, RosterField::Confused, benched.conditions.confused);
        roster->setChecked(tab, RosterField::LeechSeed, benched.conditions.leechSeeded);
    }
}

void BattleWindow::linkEnded(SideId side)
{
    logLine(TurnLog::trainerName(side)
        + QStringLiteral(": another Pokémon was typed in; the side no longer follows the sheet."));
}

void BattleWindow::refreshActions(SideId side)
{
    view(side).setActions(BattleSideTexts::actions(view(side), link(side)));
}

// Reads m_state and not the controls, so a caller has to store the new state first.
void BattleWindow::refreshConditions(SideId side)
{
    view(side).setConditions(TurnLog::conditionsText(m_state, side));
}

void BattleWindow::resolveTurn()
{
    const std::array<SideTexts, 2> sides {
        BattleSideTexts::read(view(SideId::One), link(SideId::One), m_state.side(SideId::One)),
        BattleSideTexts::read(view(SideId::Two), link(SideId::Two), m_state.side(SideId::Two)),
    };
    const TurnInput input = BattleInput::read(m_state, sides);
    // A refused input returns before any signal or roll, leaving the battle and the log as they
    // were.
    if (input.refusal.refused()) {
        refuse(input.refusal);
        return;
    }
    // Sent once the input is accepted and before any roll or change, so a listener that takes a
    // snapshot gets the sides as they stood before the turn.
    emit turnStarting();
    showTurn(BattleTurn::resolve(input.state, input.actions, m_context.random));
    emit turnResolved();
}

void BattleWindow::attackAlone(SideId side)
{
    const std::array<SideTexts, 2> sides {
        BattleSideTexts::read(view(SideId::One), link(SideId::One), m_state.side(SideId::One)),
        BattleSideTexts::read(view(SideId::Two), link(SideId::Two), m_state.side(SideId::Two)),
    };
    const TurnInput input = BattleInput::readAlone(m_state, sides, side);
    if (input.refusal.refused()) {
        refuse(input.refusal);
        return;
    }
    emit turnStarting();
    // The action is optional: when the side has none to resolve by itself, the state and actions
    // go through the whole-turn path instead.
    if (const std::optional<BattleAction>& action = input.actions.at(sideIndex(side)))
        showTurn(BattleTurn::resolveAlone(input.state, side, *action, m_context.random));
    else
        showTurn(BattleTurn::resolve(input.state, input.actions, m_context.random));
    emit turnResolved();
}

void BattleWindow::refuse(const InputRefusal& refusal)
{
    m_context.messages.show(this, BattleInput::refusalMessage(refusal));
    // A refusal can name a field without a control, such as SideField::Nickname; the focus then
    // stays where it is.
    if (QWidget* field = view(refusal.side).control(refusal.field))
        field->setFocus(Qt::OtherFocusReason);
}

void BattleWindow::showTurn(const TurnResult& result)
{
    // Stored before the sides are shown, because showSide draws the conditions from m_state. The
    // values from before the turn are still at hand in result.start.
    m_state = result.end;
    for (const SideId side : bothSides)
        showSide(side, result);
    QString entry = TurnLog::entry(result);
    entry.chop(1); // the log starts each entry on a line of its own
    // A full log does not undo the turn: state, sides and sheets have changed already, and the
    // message says that it went unlogged.
    if (!m_log->appendEntry(entry, TurnLog::summary(result)))
        m_context.messages.show(this, logFull());
    // The lists wait until both sides and sheets are written, since their entries are built from
    // the view and the link.
    for (const SideId side : bothSides)
        refreshActions(side);
}

void BattleWindow::logLine(const QString& line)
{
    if (!m_log->appendLine(line))
        m_context.messages.show(this, logFull());
}

QString BattleWindow::logFull()
{
    return QStringLiteral("The battle log is full: this was played but not logged. Copy Log and "
                          "Clear Log make room for the next turns.");
}

void BattleWindow::showSide(SideId side, const TurnResult& result)
{
    const Battler& before = result.start.side(side);
    const Battler& after = result.end.side(side);
    const SheetWriteBack& write = result.writeBackFor(side);
    BattleSideView& shown = view(side);
    RosterLink& sheet = link(side);
    // A linked side gets HP and status by way of its sheet; an unlinked side, or a result without
    // a tab, has them written straight into its own boxes.
    if (sheet.linked() && write.tab != noIndex) {
        // The sheet shows the side what it is given, the Pokémon that came in first.
        if (write.becameActive)
            sheet.switchTo(write.tab);
        writeToSheet(*sheet.roster(), write);
    } else {
        // HP now and the status are written only when they changed, so a typed form of an
        // unchanged value stays.
        if (after.pokemon.hpNow != before.pokemon.hpNow)
            shown.setText(SideField::HpNow, BattleInput::numberText(after.pokemon.hpNow));
        if (after.pokemon.status != before.pokemon.status)
            shown.setText(SideField::Status, BattleSideTexts::statusText(after.pokemon.status));
    }
    // Stages go to the side on both paths. The table pairs each control with a member of the
    // stages, so after.stages.*stage.stage reads the one that belongs to the field.
    for (const BattleInput::StageField& stage : BattleInput::stageFields)
        shown.setText(stage.field, QString::number(after.stages.*stage.stage));
    refreshConditions(side);
}

void BattleWindow::writeToSheet(RosterWindow& roster, const SheetWriteBack& write)
{
    const int tab = write.tab;
    if (write.hpNow)
        roster.setText(tab, RosterField::HpNow, BattleInput::numberText(*write.hpNow));
    if (write.statusChanged)
        roster.setText(tab, RosterField::Status, BattleSideTexts::statusText(write.status));
    if (write.ppSlot != noIndex)
        roster.setPp(tab, write.ppSlot, BattleInput::numberText(write.ppNow));
    // This asks whether there is a value, not whether it is true: a present false clears the box,
    // while an absent one leaves it as it is.
    if (write.confused)
        roster.setChecked(tab, RosterField::Confused, *write.confused);
    if (write.leechSeeded)
        roster.setChecked(tab, RosterField::LeechSeed, *write.leechSeeded);
}

BattleWindow::Snapshot BattleWindow::snapshot(bool withLog) const
{
    Snapshot snapshot;
    for (const SideId side : bothSides) {
        const int index = sideIndex(side);
        snapshot.sides.at(index) = view(side).shown();
        snapshot.nicknames.at(index) = link(side).nickname();
        snapshot.levels.at(index) = link(side).levels();
    }
    snapshot.state = m_state;
    if (withLog)
        snapshot.log = m_log->text();
    return snapshot;
}

// Each side lets go of its sheet before its texts are put back. The conditions return with the
// view, so they need no refresh, but the action lists are rebuilt at the end from the restored
// views and links. A snapshot taken without the log leaves the log empty.
void BattleWindow::restore(const Snapshot& snapshot)
{
    for (const SideId side : bothSides) {
        const int index = sideIndex(side);
        link(side).unlink();
        view(side).show(snapshot.sides.at(index));
        link(side).setNickname(snapshot.nicknames.at(index));
        link(side).setLevels(snapshot.levels.at(index));
    }
    m_state = snapshot.state;
    m_log->setText(snapshot.log);
    for (const SideId side : bothSides)
        refreshActions(side);
}

void BattleWindow::setMenuBar(QMenuBar* bar)
{
    layout()->setMenuBar(bar);
    // The menu bar takes room above the sides: the window grows by it where the screen lets it.
    fitScreen();
}

std::optional<int> BattleWindow::linkedTab(SideId side) const { return link(side).tab(); }

void BattleWindow::relink(SideId side, int tab) { link(side).relink(tab); }
