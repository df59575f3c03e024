#include "ui/windows/rosterwindow.h"

#include "ui/look/appicon.h"
#include "ui/look/twips.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/fixedwindow.h"
#include "ui/widgets/literaltext.h"
#include "ui/widgets/longrunwrap.h"
#include "ui/widgets/placedcontrol.h"
#include "ui/widgets/showncaption.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/rostervariant.h"
#include "ui/windows/windownames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace {

constexpr QSize clientSize { twips(4605), twips(6240) };
constexpr QRect containerPlace = twipsRect(0, 0, 4605, 5775);

constexpr int labelLeft = 240;
constexpr int labelWidth = 1515;
constexpr int fieldLeft = 1800;
constexpr int rightLeft = 3120;
constexpr int rowHeight = 285;
constexpr int wideWidth = 1215;
constexpr int narrowWidth = 495;

// The control arrays run by tab, except that the first two tabs swap the index of every array
// but the species and status ones.
struct TabIndices {
    const char* nickname;
    int speciesIndex;
    int fieldIndex;
};

constexpr std::array<TabIndices, RosterWindow::tabCount> tabIndices { {
    { "Text1", 0, 1 },
    { "Text2", 1, 0 },
    { "Text4", 2, 2 },
    { "Text28", 3, 3 },
    { "Text29", 4, 4 },
    { "Text30", 5, 5 },
} };

struct StatRow {
    const char* label;
    const char* field;
    int top;
};

constexpr std::array<StatRow, 5> statRows { {
    { "Attack", "Text6", 2160 },
    { "Defense", "Text7", 2520 },
    { "Special (Attack)", "Text8", 2880 },
    { "Special (Defense)", "Text9", 3240 },
    { "Speed", "Text10", 3600 },
} };

struct MoveRow {
    const char* name;
    const char* currentPp;
    const char* maximumPp;
    int top;
};

constexpr std::array<MoveRow, 4> moveRows { {
    { "Text13", "Text14", "Text15", 3960 },
    { "Text16", "Text17", "Text18", 4320 },
    { "Text19", "Text20", "Text21", 4680 },
    { "Text22", "Text23", "Text24", 5040 },
} };

const QStringList& statusEntries()
{
    static const QStringList entries { QStringLiteral("Sleeping"), QStringLiteral("Poison"),
        QStringLiteral("Paralyzed"), QStringLiteral("Burned"), QStringLiteral("Frozen"),
        QStringLiteral("Toxic") };
    return entries;
}

// The control array of each text field a tab has once; Nickname, Level and Status are found
// by their own names.
struct FieldArray {
    RosterField field;
    const char* array;
};

constexpr std::array<FieldArray, 10> fieldArrays { {
    { RosterField::Species, "Text5" },
    { RosterField::HpNow, "Text11" },
    { RosterField::HpMax, "Text12" },
    { RosterField::Attack, "Text6" },
    { RosterField::Defense, "Text7" },
    { RosterField::SpecialAttack, "Text8" },
    { RosterField::SpecialDefense, "Text9" },
    { RosterField::Speed, "Text10" },
    { RosterField::Type1, "Text25" },
    { RosterField::Type2, "Text26" },
} };

const char* arrayOf(RosterField field)
{
    for (const FieldArray& entry : fieldArrays) {
        if (entry.field == field)
            return entry.array;
    }
    return nullptr;
}

QString memberName(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

QString ideaCredits()
{
    return QStringLiteral("The idea for the roster came from Mirela Thornquist.");
}

} // namespace

RosterWindow::RosterWindow(Trainer trainer, const UiContext& context)
    : m_context(context)
    , m_variant(RosterVariant::of(trainer))
{
    setObjectName(m_variant.windowName());
    setWindowTitle(QString::fromUtf8(m_variant.caption));
    setWindowIcon(appIcon());

    m_tabs = new TabContainer(QStringLiteral("SSTab1"), tabCount, 3, this);
    m_tabs->setGeometry(containerPlace);

    // The "Active" buttons sit on different pages, so they need a group of their own to be
    // one exclusive set.
    m_activeGroup = new QButtonGroup(this);
    m_activeGroup->setExclusive(true);
    for (int tab = 0; tab < tabCount; ++tab) {
        buildTab(tab);
        keepBoxes(tab);
        watchTab(tab);
    }

    // Drawn over the tab area, so it is there whatever tab is shown.
    m_creditsButton = new QPushButton(QStringLiteral("Credits"), this);
    m_creditsButton->setObjectName(QStringLiteral("Command1"));
    m_creditsButton->setGeometry(twipsRect(rightLeft, m_variant.creditsTop, 1215, 375));
    connect(m_creditsButton, &QPushButton::clicked, this, &RosterWindow::showCredits);

    buildTrainerRow();

    FixedWindow::apply(this, clientSize, FixedWindow::Taskbar::Hidden);
}

void RosterWindow::placeOnPage(QWidget* widget, QRect windowPlace) const
{
    widget->setGeometry(windowPlace.translated(-m_tabs->pos() - m_tabs->pageOrigin()));
}

void RosterWindow::buildTab(int tab)
{
    const TabIndices& indices = tabIndices.at(tab);
    const int index = indices.fieldIndex;
    QWidget* page = m_tabs->page(tab);
    const QString tabName = QStringLiteral("Pokémon ") + QString::number(tab + 1);
    m_tabs->setTabCaption(tab, tabName);

    auto label = [&](const QString& caption, int left, int top, int width,
                     Qt::Alignment alignment = Qt::AlignLeft) {
        auto* item = new QLabel(caption, page);
        item->setAlignment(alignment | Qt::AlignVCenter);
        placeOnPage(item, twipsRect(left, top, width, rowHeight));
        return item;
    };
    auto field = [&](const QString& name, int left, int top, int width) {
        auto* box = new QLineEdit(page);
        box->setObjectName(name);
        removeLengthLimit(box);
        placeOnPage(box, twipsRect(left, top, width, rowHeight));
        return box;
    };
    // Every tab has the same captions, so a screen reader hears which tab a field is on
    // first; the caption beside the field is its buddy as well.
    auto name = [&](QWidget* input, const QString& caption, QLabel* beside = nullptr) {
        input->setAccessibleName(tabName + QLatin1Char(' ') + caption);
        if (beside)
            beside->setBuddy(input);
    };
    auto labelled = [&](QLabel* caption, QWidget* input) { name(input, caption->text(), caption); };

    QLabel* speciesLabel = label(QStringLiteral("Pokémon Species"), labelLeft, 720, labelWidth);
    labelled(
        speciesLabel, field(memberName("Text5", indices.speciesIndex), fieldLeft, 720, wideWidth));

    QLabel* nicknameLabel = label(QStringLiteral("Pokémon Nickname"), labelLeft, 1080, labelWidth);
    QLineEdit* nickname = field(QLatin1String(indices.nickname), fieldLeft, 1080, wideWidth);
    labelled(nicknameLabel, nickname);
    m_nicknameOfIndex.at(index) = nickname;
    connect(nickname, &QLineEdit::textChanged, this, &RosterWindow::nicknameChanged);

    QLabel* statusLabel = label(QStringLiteral("Status Changes"), labelLeft, 1440, labelWidth);
    auto* status = new QComboBox(page);
    status->setObjectName(memberName("Combo1", indices.speciesIndex));
    placeOnPage(status, twipsRect(fieldLeft, 1440, wideWidth, 315));
    EditableList::prepare(status);
    removeLengthLimit(status->lineEdit());
    status->addItems(statusEntries());
    EditableList::showText(status, QString());
    labelled(statusLabel, status);

    QLabel* hpLabel = label(QStringLiteral("HP"), labelLeft, 1800, labelWidth);
    labelled(hpLabel, field(memberName("Text11", index), fieldLeft, 1800, narrowWidth));
    label(QStringLiteral("/"), 2400, 1800, 105);
    name(field(memberName("Text12", index), 2520, 1800, narrowWidth), QStringLiteral("HP maximum"));

    for (const StatRow& row : statRows) {
        QLabel* statLabel = label(QLatin1String(row.label), labelLeft, row.top, labelWidth);
        labelled(statLabel, field(memberName(row.field, index), fieldLeft, row.top, wideWidth));
    }

    for (std::size_t move = 0; move < moveRows.size(); ++move) {
        const MoveRow& row = moveRows.at(move);
        // The move box starts with "Attack1" and the like, which names the row until the
        // user writes the move's name over it.
        const QString moveName = QStringLiteral("Attack") + QString::number(move + 1);
        QLineEdit* moveBox = field(memberName(row.name, index), labelLeft, row.top, 1095);
        moveBox->setText(moveName);
        name(moveBox, moveName);
        QLabel* ppLabel = label(QStringLiteral("PP"), 1440, row.top, 315);
        name(field(memberName(row.currentPp, index), fieldLeft, row.top, narrowWidth),
            moveName + QStringLiteral(" PP"), ppLabel);
        label(QStringLiteral("/"), 2400, row.top, 105);
        name(field(memberName(row.maximumPp, index), 2520, row.top, narrowWidth),
            moveName + QStringLiteral(" PP maximum"));
    }

    QLabel* type1Label = label(QStringLiteral("Type 1"), labelLeft, 5400, 555);
    labelled(type1Label, field(memberName("Text25", index), 840, 5400, 975));
    QLabel* type2Label = label(QStringLiteral("Type 2"), 1920, 5400, 555);
    labelled(type2Label, field(memberName("Text26", index), 2520, 5400, 975));

    auto* leechSeed = new QCheckBox(QStringLiteral("Leech Seed"), page);
    leechSeed->setObjectName(memberName("Check1", index));
    placeOnPage(leechSeed, twipsRect(rightLeft, 720, 1335, rowHeight));
    if (m_variant.leechSeedGrayed && tab == 3) {
        leechSeed->setCheckState(Qt::PartiallyChecked);
        // The grayed state is only a start: a click leaves it for good, as on the other boxes.
        connect(
            leechSeed, &QCheckBox::clicked, leechSeed,
            [leechSeed] { leechSeed->setTristate(false); }, Qt::SingleShotConnection);
    }

    auto* confused = new QCheckBox(QStringLiteral("Confused"), page);
    confused->setObjectName(memberName("Check2", index));
    placeOnPage(confused, twipsRect(rightLeft, 1080, 1335, rowHeight));

    auto* active = new QRadioButton(QStringLiteral("Active"), page);
    active->setObjectName(memberName("Option1", index));
    placeOnPage(active, twipsRect(rightLeft, 1440, 1335, rowHeight));
    m_activeGroup->addButton(active, index);
    m_activeButtons.at(index) = active;
    connect(active, &QRadioButton::clicked, this, [this, tab] {
        showActive();
        emit activeChosen(tab);
    });
    for (QAbstractButton* box :
        std::initializer_list<QAbstractButton*> { leechSeed, confused, active })
        name(box, box->text());

    int notesTop = 2160;
    int miscellaneousTop = 1800;
    if (tab == 0) {
        QLabel* level = label(QStringLiteral("Level"), rightLeft, 1800, 675);
        level->setObjectName(QStringLiteral("Label2"));
        labelled(level, field(QStringLiteral("Text31"), 3840, 1800, narrowWidth));
        notesTop = m_variant.firstNotesTop;
        miscellaneousTop = 2160;
    }
    QLabel* notesLabel = label(
        QStringLiteral("Miscellaneous"), rightLeft, miscellaneousTop, 1215, Qt::AlignHCenter);
    auto* notes = new QPlainTextEdit(page);
    notes->setObjectName(memberName("Text27", index));
    notes->setTabChangesFocus(true);
    LongRunWrap::attach(notes);
    placeOnPage(notes, twipsRect(rightLeft, notesTop, 1215, 1215));
    labelled(notesLabel, notes);
}

void RosterWindow::buildTrainerRow()
{
    auto* trainerLabel = new QLabel(QStringLiteral("Trainer Name"), this);
    trainerLabel->setObjectName(QStringLiteral("Label3"));
    trainerLabel->setGeometry(twipsRect(120, 5880, 1095, 255));

    m_trainerName = new QLineEdit(this);
    m_trainerName->setObjectName(QStringLiteral("Text3_1"));
    removeLengthLimit(m_trainerName);
    m_trainerName->setGeometry(twipsRect(1320, 5880, 1455, 285));
    trainerLabel->setBuddy(m_trainerName);
    connect(m_trainerName, &QLineEdit::textChanged, this, &RosterWindow::trainerNameChanged);

    m_activeMarker = new QLabel(QStringLiteral("Active: None"), this);
    m_activeMarker->setObjectName(QStringLiteral("Label1"));
    // It repeats a nickname, which is shown as typed, never as markup.
    m_activeMarker->setTextFormat(Qt::PlainText);
    m_activeMarker->setGeometry(twipsRect(2880, 5880, 1695, 255));
}

void RosterWindow::nicknameChanged(const QString& text)
{
    // The box typed into is on the tab being shown, so that tab is the one to follow it.
    m_tabs->setTabCaption(m_tabs->currentIndex(), text);
}

void RosterWindow::trainerNameChanged(const QString& text)
{
    // Shown as typed: Qt would take "[*]" for the place of the modified mark.
    setWindowTitle(LiteralText::forWindowTitle(text));
    // The window keeps the whole name as its title; the title bar is given what a caption
    // shows, so that the window manager does not lay out a megabyte on every keystroke.
    if (QWindow* handle = windowHandle(); handle && text.size() > shownCaptionLength)
        handle->setTitle(shownCaption(text));
}

void RosterWindow::showActive()
{
    for (int index = 0; index < tabCount; ++index) {
        if (m_activeButtons.at(index)->isChecked()) {
            // The marker is a snapshot of the whole nickname, shown as a caption shows it: the
            // label has room for a few words, and a megabyte in it would be laid out again on
            // every repaint of the window and read out whole by a screen reader.
            m_activeMarker->setText(
                QStringLiteral("Active: ") + shownCaption(m_nicknameOfIndex.at(index)->text()));
            return;
        }
    }
}

void RosterWindow::showCredits()
{
    m_context.messages.show(this, QString::fromUtf8(m_variant.programmerCredits));
    m_context.messages.show(this, ideaCredits());
}

QLineEdit* RosterWindow::namedBox(int tab, const QString& name) const
{
    return m_tabs->page(tab)->findChild<QLineEdit*>(name);
}

QLineEdit* RosterWindow::field(int tab, const char* array) const
{
    const TabIndices& indices = tabIndices.at(tab);
    // The species box runs by the status list's index, every other array by the fields'.
    const bool bySpecies = qstrcmp(array, "Text5") == 0;
    return namedBox(tab, memberName(array, bySpecies ? indices.speciesIndex : indices.fieldIndex));
}

QComboBox* RosterWindow::statusList(int tab) const
{
    return m_tabs->page(tab)->findChild<QComboBox*>(
        memberName("Combo1", tabIndices.at(tab).speciesIndex));
}

std::optional<int> RosterWindow::activeTab() const
{
    const int index = m_activeGroup->checkedId();
    for (int tab = 0; tab < tabCount; ++tab) {
        if (index >= 0 && tabIndices.at(tab).fieldIndex == index)
            return tab;
    }
    return std::nullopt;
}

void RosterWindow::makeActive(int tab)
{
    m_activeButtons.at(tabIndices.at(tab).fieldIndex)->setChecked(true);
    showActive();
}

std::optional<RosterPokemon> RosterWindow::activePokemon() const
{
    if (const std::optional<int> tab = activeTab())
        return pokemon(*tab);
    return std::nullopt;
}

RosterPokemon RosterWindow::pokemon(int tab) const
{
    RosterPokemon pokemon;
    pokemon.tab = tab;
    for (const RosterTabText& field : rosterTabTexts)
        pokemon.*field.member = text(tab, field.field);
    if (tab == 0)
        pokemon.level = text(tab, RosterField::Level);
    for (int move = 0; move < moveCount; ++move) {
        const MoveBoxes& boxes = m_moveBoxes.at(tab).at(move);
        pokemon.moves.at(move)
            = { boxes.name->text(), boxes.currentPp->text(), boxes.maximumPp->text() };
    }
    pokemon.leechSeed = isChecked(tab, RosterField::LeechSeed);
    pokemon.confused = isChecked(tab, RosterField::Confused);
    return pokemon;
}

QWidget* RosterWindow::findBox(int tab, RosterField which) const
{
    switch (which) {
    case RosterField::Nickname:
        return namedBox(tab, QLatin1String(tabIndices.at(tab).nickname));
    case RosterField::Level:
        return namedBox(tab, QStringLiteral("Text31"));
    case RosterField::Status:
        return statusList(tab);
    case RosterField::LeechSeed:
        return m_tabs->page(tab)->findChild<QCheckBox*>(
            memberName("Check1", tabIndices.at(tab).fieldIndex));
    case RosterField::Confused:
        return m_tabs->page(tab)->findChild<QCheckBox*>(
            memberName("Check2", tabIndices.at(tab).fieldIndex));
    case RosterField::Moves:
        return nullptr;
    default:
        return field(tab, arrayOf(which));
    }
}

void RosterWindow::keepBoxes(int tab)
{
    for (int field = 0; field < rosterFieldCount; ++field)
        m_boxes.at(tab).at(field) = findBox(tab, RosterField(field));
    for (int move = 0; move < moveCount; ++move) {
        const MoveRow& row = moveRows.at(move);
        m_moveBoxes.at(tab).at(move)
            = { field(tab, row.name), field(tab, row.currentPp), field(tab, row.maximumPp) };
    }
}

QWidget* RosterWindow::box(int tab, RosterField which) const
{
    return m_boxes.at(tab).at(static_cast<int>(which));
}

QString RosterWindow::text(int tab, RosterField field) const
{
    QWidget* widget = box(tab, field);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    return {};
}

void RosterWindow::setText(int tab, RosterField field, const QString& text)
{
    QWidget* widget = box(tab, field);
    if (auto* line = qobject_cast<QLineEdit*>(widget); line && line->text() != text)
        line->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(widget); list && list->currentText() != text)
        EditableList::showText(list, text);
}

void RosterWindow::setPp(int tab, int move, const QString& text)
{
    QLineEdit* current = m_moveBoxes.at(tab).at(move).currentPp;
    if (current->text() != text)
        current->setText(text);
}

void RosterWindow::setChecked(int tab, RosterField field, bool checked)
{
    if (auto* check = qobject_cast<QCheckBox*>(box(tab, field))) {
        const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
        if (check->checkState() == state)
            return;
        check->setTristate(false);
        check->setCheckState(state);
    }
}

bool RosterWindow::isChecked(int tab, RosterField field) const
{
    auto* check = qobject_cast<QCheckBox*>(box(tab, field));
    return check && check->checkState() == Qt::Checked;
}

Qt::CheckState RosterWindow::checkState(int tab, RosterField field) const
{
    auto* check = qobject_cast<QCheckBox*>(box(tab, field));
    return check ? check->checkState() : Qt::Unchecked;
}

void RosterWindow::setCheckState(int tab, RosterField field, Qt::CheckState state)
{
    auto* check = qobject_cast<QCheckBox*>(box(tab, field));
    if (!check || check->checkState() == state)
        return;
    // The grayed state stays only until a click, as the box itself has it.
    check->setTristate(state == Qt::PartiallyChecked);
    check->setCheckState(state);
}

void RosterWindow::setMove(
    int tab, int move, const QString& name, const QString& ppNow, const QString& ppMax)
{
    const MoveRow& row = moveRows.at(move);
    const std::array<std::pair<const char*, const QString*>, 3> boxes { {
        { row.name, &name },
        { row.currentPp, &ppNow },
        { row.maximumPp, &ppMax },
    } };
    for (const auto& [array, text] : boxes) {
        QLineEdit* line = field(tab, array);
        if (line->text() != *text)
            line->setText(*text);
    }
}

QString RosterWindow::notes(int tab) const
{
    return m_tabs->page(tab)
        ->findChild<QPlainTextEdit*>(memberName("Text27", tabIndices.at(tab).fieldIndex))
        ->toPlainText();
}

void RosterWindow::setNotes(int tab, const QString& text)
{
    auto* notes = m_tabs->page(tab)->findChild<QPlainTextEdit*>(
        memberName("Text27", tabIndices.at(tab).fieldIndex));
    if (notes->toPlainText() != text)
        notes->setPlainText(text);
}

QString RosterWindow::tabCaption(int tab) const { return m_tabs->tabCaption(tab); }

void RosterWindow::setTabCaption(int tab, const QString& caption)
{
    m_tabs->setTabCaption(tab, caption);
}

int RosterWindow::currentTab() const { return m_tabs->currentIndex(); }

void RosterWindow::setCurrentTab(int tab) { m_tabs->setCurrentIndex(tab); }

QString RosterWindow::trainerName() const { return m_trainerName->text(); }

void RosterWindow::setTrainerName(const QString& name)
{
    if (m_trainerName->text() != name)
        m_trainerName->setText(name);
}

QString RosterWindow::activeMarker() const { return m_activeMarker->text(); }

void RosterWindow::setActiveMarker(const QString& text) { m_activeMarker->setText(text); }

void RosterWindow::clearActive()
{
    m_activeGroup->setExclusive(false);
    for (QRadioButton* button : m_activeButtons)
        button->setChecked(false);
    m_activeGroup->setExclusive(true);
}

void RosterWindow::watchTab(int tab)
{
    const auto report = [this, tab](RosterField field) { emit fieldChanged(tab, field); };
    // Every text box the tab has, the Level box on the first tab alone.
    for (int index = 0; index < rosterFieldCount; ++index) {
        const RosterField field = static_cast<RosterField>(index);
        if (auto* line = qobject_cast<QLineEdit*>(box(tab, field)))
            connect(line, &QLineEdit::textChanged, this, [report, field] { report(field); });
    }
    connect(statusList(tab), &QComboBox::editTextChanged, this,
        [report] { report(RosterField::Status); });
    for (const RosterField field : { RosterField::LeechSeed, RosterField::Confused }) {
        connect(qobject_cast<QCheckBox*>(box(tab, field)), &QCheckBox::stateChanged, this,
            [report, field] { report(field); });
    }
    for (const MoveRow& row : moveRows) {
        for (const char* array : { row.name, row.currentPp, row.maximumPp })
            connect(field(tab, array), &QLineEdit::textChanged, this,
                [report] { report(RosterField::Moves); });
    }
}
