/*
 * Builds the damage calculator window from fixed-position frames and runs its calculation. The
 * constructor makes the frames first, because the letter checks, the attack selection, the status
 * roller and the credits ticker are handed controls that the frames create. Menus, tab order and
 * accessible names follow, and the lists are filled at the end. A press of the Work button passes
 * the field texts to DamageCalculator, which judges them; the window then either shows a message
 * and stops or writes the three damage boxes. The credits timer is set up with the rest but waits
 * for the first showing.
 */
#include "ui/windows/mainwindow.h"

#include "calc/damagecalculator.h"
#include "data/typelist.h"
#include "ui/look/appicon.h"
#include "ui/look/apptitle.h"
#include "ui/look/twips.h"
#include "ui/services/damageclipboard.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/accesskeyguard.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/lettercheck.h"
#include "ui/widgets/longrunwrap.h"
#include "ui/widgets/menukeyboard.h"
#include "ui/widgets/menushortcutpriority.h"
#include "ui/widgets/placedcontrol.h"
#include "ui/windows/attackselection.h"
#include "ui/windows/creditsticker.h"
#include "ui/windows/damagedisplay.h"
#include "ui/windows/statusroller.h"
#include "ui/windows/windowdirectory.h"
#include "ui/windows/windownames.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// The client area alone; the constructor adds the height of the menu bar to get the window's size.
constexpr QSize clientSize { twips(7815), twips(4455) };
// Where the client area's corner goes, not the window's: the constructor moves the window up by
// the height of the menu bar to make this true.
constexpr QPoint clientPosition { twips(2220), twips(1275) };
// In milliseconds. The first tick comes one interval after the timer starts, so the credits stay
// blank for three seconds.
constexpr int creditsInterval = 3000;

QString typePrompt() { return QStringLiteral("Select Type"); }

// Gives the text work() shows for an error, or an empty string for None. The switch has no
// default, so a compiler that checks enum switches can point out an error added without a message.
QString damageErrorMessage(DamageError error)
{
    switch (error) {
    case DamageError::AttackNotNumber:
        return QStringLiteral("The attack stat must be a number.");
    case DamageError::LevelNotNumber:
        return QStringLiteral("The level must be a number.");
    case DamageError::BasePowerNotNumber:
        return QStringLiteral("The base damage must be a number.");
    case DamageError::DefenseNotNumber:
        return QStringLiteral("The defense stat must be a number.");
    case DamageError::DefenseZero:
        return QStringLiteral("The defense stat must not be zero.");
    case DamageError::HpNotNumber:
        return QStringLiteral("The HP must be a number.");
    case DamageError::NotFinite:
        return QStringLiteral("These numbers are too large to compute.");
    case DamageError::None:
        break;
    }
    return QString();
}

// Screen readers announce a field by its caption: a label that names one field is that
// field's buddy; a list under a caption it shares with its neighbour, the notes box, whose
// caption sits in another frame, a list whose caption is a whole sentence, the damage boxes
// under the one caption "Damage Dealt" and the status changer's second "Work" get a name of
// their own. The results frame has no title, so the caption above its boxes names it.
void nameInputs(QWidget* client)
{
    // Both columns are object names. The lookup result is used without a null check, so renaming
    // or removing a control means changing its entry in these tables too.
    const struct {
        const char* label;
        const char* field;
    } buddies[] = { { "Label1", "attack" }, { "Label4", "level" }, { "Label", "basepower" },
        { "Label14", "c1" }, { "Label5", "attack1" }, { "label0012243", "damagedealt" },
        { "Label13", "critical" }, { "Label16", "poison" }, { "Label6", "defense" },
        { "Label15", "DHP" }, { "Label9", "succ" }, { "Label8", "Text1" }, { "lbl2", "YN" } };
    // findChild searches at every depth, so one call on the client reaches controls inside the
    // frames as well as the notes box beside them.
    for (const auto& pair : buddies) {
        client->findChild<QLabel*>(QLatin1String(pair.label))
            ->setBuddy(client->findChild<QWidget*>(QLatin1String(pair.field)));
    }

    // Some fields, such as damagedealt, stand in both tables. Qt announces an accessible name in
    // preference to the buddy's text, so "Normal damage" is read instead of "Normal", while the
    // buddy link stays in place.
    const struct {
        const char* field;
        const char* name;
    } names[] = { { "poke1", "Attacking Pokémon Type 1" }, { "poke12", "Attacking Pokémon Type 2" },
        { "poke2", "Defending Pokémon Type 1" }, { "poke22", "Defending Pokémon Type 2" },
        { "Text1", "Notes" }, { "attack1", "Attack type" }, { "damagedealt", "Normal damage" },
        { "critical", "Critical damage" }, { "poison", "Poison damage" },
        { "Frame5", "Damage Dealt" }, { "Work2", "Roll status change" } };
    // The names hold an é, which is two bytes in UTF-8. QLatin1String would turn it into two wrong
    // characters; the object names are plain ASCII and can use it.
    for (const auto& named : names)
        client->findChild<QWidget*>(QLatin1String(named.field))
            ->setAccessibleName(QString::fromUtf8(named.name));
}

} // namespace

// The context is kept as a member of its own, the directory by reference: the menu handlers call
// it later, so it must outlive this window.
MainWindow::MainWindow(const UiContext& context, WindowDirectory& windows)
    : m_context(context)
    , m_windows(windows)
{
    setObjectName(WindowNames::main());
    setWindowTitle(appTitle());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    setCentralWidget(client);

    // Later siblings are drawn above earlier ones, so this order decides what shows where frames
    // overlap. Frame5 begins at 2760 twips, inside the 3015 of Frame1, and covers its right edge;
    // Frame2 begins at 4080 and covers part of Frame5, which ends at 2760 + 1575 = 4335.
    buildAttackingFrame(client);
    buildResultsFrame(client);
    buildDefendingFrame(client);
    buildCreditsFrame(client);
    buildStatusFrame(client);

    // The notes box is drawn over the foot of the attacking frame.
    m_notes = new QTextEdit(client);
    m_notes->setObjectName(QStringLiteral("Text1"));
    // Pasted text loses its formatting and the box holds plain text.
    m_notes->setAcceptRichText(false);
    // Tab leaves the box instead of typing a tab character, which would trap a keyboard user at
    // the last stop of the tab order.
    m_notes->setTabChangesFocus(true);
    m_notes->setGeometry(twipsRect(120, 3720, 2775, 615));
    LongRunWrap::attach(m_notes);

    m_workButton = new QPushButton(QStringLiteral("&Work"), client);
    m_workButton->setObjectName(QStringLiteral("Work"));
    m_workButton->setGeometry(twipsRect(3120, 120, 855, 495));
    // Disabled until the callback given to the defense field's letter check enables it. Nothing in
    // this window disables it again.
    m_workButton->setEnabled(false);
    connect(m_workButton, &QPushButton::clicked, this, &MainWindow::work);

    const QString numberOnly = QStringLiteral("Enter Number Only.");
    const QString numbersOnly = QStringLiteral("Enter Numbers Only.");
    LetterCheck::attach(m_attackStat, numberOnly, m_context.messages);
    LetterCheck::attach(m_level, numberOnly, m_context.messages);
    LetterCheck::attach(m_basePower, numberOnly, m_context.messages);
    LetterCheck::attach(
        m_defenseStat, numbersOnly, m_context.messages, [this] { m_workButton->setEnabled(true); });
    LetterCheck::attach(m_defenderHp, numbersOnly, m_context.messages);

    // Takes its controls by position: the list the attack is picked from, then the notes, base
    // damage, type, damage boxes and category label. It has to exist before load(), which asks it
    // to fill the list.
    m_attackSelection = new AttackSelection({ m_moveList, m_notes, m_basePower, m_moveType,
                                                m_normalDamage, m_criticalDamage, m_categoryLabel },
        m_context.random, this);
    // activated comes from a choice by the user and not from changes made in code, so filling the
    // list does not pick an attack. Choosing the same attack again does run pick again.
    connect(m_moveList, &QComboBox::activated, m_attackSelection, &AttackSelection::pick);

    m_statusRoller = new StatusRoller(m_statusChance, m_statusAnswer, m_context, this);
    connect(m_statusRollButton, &QPushButton::clicked, m_statusRoller, &StatusRoller::roll);
    connect(m_infoButton, &QPushButton::clicked, m_statusRoller, &StatusRoller::showInfo);

    m_creditsTicker = new CreditsTicker(m_creditsLabel, this);
    m_creditsTimer = new QTimer(this);
    m_creditsTimer->setObjectName(QStringLiteral("Timer1"));
    // The timer is only configured here; showEvent starts it.
    m_creditsTimer->setInterval(creditsInterval);
    connect(m_creditsTimer, &QTimer::timeout, m_creditsTicker, &CreditsTicker::tick);

    buildMenus();
    setTabOrder();
    // Has to follow every step that creates a named control, including the notes box, which
    // belongs to no frame.
    nameInputs(client);

    // The menu bar sits above the client area, so the window grows by its height.
    const int menuHeight = menuBar()->sizeHint().height();
    // buildMenus must have run by now, since the size hint depends on the entries in the bar.
    setFixedSize(clientSize.width(), clientSize.height() + menuHeight);
    // CustomizeWindowHint drops the default title bar buttons, so with the hints named here the
    // window has a title and a close button but none to minimize or maximize. Changing flags hides
    // a window that is already visible, so this belongs before the first showing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // With a menu bar 20 pixels high, the window starts 20 pixels above clientPosition and the
    // client area lands exactly on it.
    setGeometry(QRect(clientPosition - QPoint(0, menuHeight), size()));
    // Last, so that an icon drawn on a thread meanwhile is taken when it is ready.
    setWindowIcon(appIcon());

    // Needs the five type lists, the credits label and m_attackSelection, so it runs after all of
    // them are made.
    load();
}

// Shared by the type lists and the attack list, so that each is prepared by EditableList before
// load() puts entries in it.
QComboBox* MainWindow::addList(QWidget* parent, const char* name, QRect place)
{
    auto* list = placeControl<QComboBox>(parent, name, place);
    EditableList::prepare(list);
    return list;
}

void MainWindow::buildAttackingFrame(QWidget* client)
{
    QGroupBox* frame = placeControl<QGroupBox>(
        client, "Frame1", twipsRect(0, 0, 3015, 4455), QStringLiteral("Attacking Pokémon"));
    placeLabel(frame, "Label1", QStringLiteral("Pokémon's Attack Stat"),
        twipsRect(120, 240, 2775, 255), Qt::AlignHCenter);
    m_attackStat = placeControl<QLineEdit>(frame, "attack", twipsRect(1200, 480, 615, 285));
    // One label carries both headings, and the 26 spaces push the second one over poke12. A change
    // of wording or font shifts it against that list.
    placeLabel(frame, "Type_0", QStringLiteral("Type 1") + QString(26, QLatin1Char(' ')) + "Type 2",
        twipsRect(360, 840, 2295, 255));
    m_attackerType1 = addList(frame, "poke1", twipsRect(120, 1080, 1215, 315));
    m_attackerType2 = addList(frame, "poke12", twipsRect(1680, 1080, 1215, 315));
    placeLabel(frame, "Label4", QStringLiteral("Pokémon Level"), twipsRect(120, 1440, 1335, 255),
        Qt::AlignHCenter);
    placeLabel(frame, "Label", QStringLiteral("Base Damage"), twipsRect(1680, 1440, 1095, 255));
    m_level = placeControl<QLineEdit>(frame, "level", twipsRect(480, 1680, 615, 285));
    m_basePower = placeControl<QLineEdit>(frame, "basepower", twipsRect(1920, 1680, 495, 285));
    placeLabel(frame, "Label14",
        QStringLiteral("Select attack (instead of base damage and attack type)"),
        twipsRect(240, 2040, 2535, 495), Qt::AlignHCenter);
    m_moveList = addList(frame, "c1", twipsRect(240, 2520, 2535, 315));
    placeLabel(frame, "Label5",
        QStringLiteral("Attack type. Ex. Fire Blast = Fire Hydro Pump = Water, etc"),
        twipsRect(240, 2880, 2415, 375), Qt::AlignHCenter);
    m_moveType = addList(frame, "attack1", twipsRect(960, 3360, 1215, 315));
    placeLabel(frame, "Label8", QStringLiteral("Notes:"), twipsRect(120, 3480, 735, 255));
}

void MainWindow::buildResultsFrame(QWidget* client)
{
    QGroupBox* frame
        = placeControl<QGroupBox>(client, "Frame5", twipsRect(2760, 600, 1575, 3855), QString());
    placeLabel(frame, "Label7", QStringLiteral("Damage Dealt"), twipsRect(360, 240, 855, 375),
        Qt::AlignHCenter);
    placeLabel(frame, "label0012243", QStringLiteral("Normal"), twipsRect(480, 720, 615, 255),
        Qt::AlignHCenter);
    m_normalDamage = placeControl<QLineEdit>(frame, "damagedealt", twipsRect(360, 960, 855, 285));
    placeLabel(frame, "Label13", QStringLiteral("Critical"), twipsRect(360, 1320, 855, 255),
        Qt::AlignHCenter);
    m_criticalDamage = placeControl<QLineEdit>(frame, "critical", twipsRect(360, 1560, 855, 285));
    placeLabel(frame, "Label16", QStringLiteral("Poison"), twipsRect(360, 1920, 855, 255),
        Qt::AlignHCenter);
    m_poisonDamage = placeControl<QLineEdit>(frame, "poison", twipsRect(360, 2160, 855, 285));
    // Read-only stops typing but not setText, so the program can still write results and the user
    // can still select them.
    for (QLineEdit* box : { m_normalDamage, m_criticalDamage, m_poisonDamage })
        box->setReadOnly(true);
    // A starting limit of three characters. DamageDisplay replaces it with each value it writes;
    // the poison box has no such limit because work() sets its text directly.
    m_normalDamage->setMaxLength(3);
    m_criticalDamage->setMaxLength(3);
    // Kept in a member because AttackSelection is handed this label along with the damage boxes.
    m_categoryLabel = placeLabel(frame, "Label3", QStringLiteral("Make Sure You're Using:"),
        twipsRect(360, 2520, 855, 1215), Qt::AlignHCenter);
}

void MainWindow::buildDefendingFrame(QWidget* client)
{
    QGroupBox* frame = placeControl<QGroupBox>(
        client, "Frame2", twipsRect(4080, 0, 3735, 1815), QStringLiteral("Defending Pokémon"));
    placeLabel(frame, "Label6", QStringLiteral("Pokémon's Defense Stat"),
        twipsRect(360, 240, 1335, 375), Qt::AlignHCenter);
    placeLabel(frame, "Label15", QStringLiteral("Pokémon HP (for Poison, optional)"),
        twipsRect(2040, 240, 1455, 375), Qt::AlignHCenter);
    m_defenseStat = placeControl<QLineEdit>(frame, "defense", twipsRect(720, 720, 615, 285));
    m_defenderHp = placeControl<QLineEdit>(frame, "DHP", twipsRect(2400, 720, 615, 285));
    placeLabel(frame, "Label2_2", QStringLiteral("Pokémon Type"), twipsRect(1320, 1080, 1215, 255));
    placeLabel(frame, "Type_2", QStringLiteral("Type 1") + QString(31, QLatin1Char(' ')) + "Type 2",
        twipsRect(360, 1200, 3015, 255), Qt::AlignHCenter);
    m_defenderType1 = addList(frame, "poke2", twipsRect(240, 1440, 1335, 315));
    m_defenderType2 = addList(frame, "poke22", twipsRect(2160, 1440, 1335, 315));
}

void MainWindow::buildCreditsFrame(QWidget* client)
{
    QGroupBox* frame = placeControl<QGroupBox>(
        client, "Frame3", twipsRect(4080, 1800, 3735, 1455), QStringLiteral("Credits"));
    // Starts empty and is wide enough for several wrapped lines; the ticker is given this label
    // and supplies what follows.
    m_creditsLabel = placeLabel(frame, "Label10", QString(), twipsRect(120, 240, 3495, 1095));
    m_creditsLabel->setWordWrap(true);
}

void MainWindow::buildStatusFrame(QWidget* client)
{
    QGroupBox* frame = placeControl<QGroupBox>(
        client, "Frame4", twipsRect(4080, 3240, 3735, 1215), QStringLiteral("Status Changer"));
    placeLabel(frame, "Label9", QStringLiteral("Chance of succ."), twipsRect(120, 240, 735, 375),
        Qt::AlignHCenter);

    auto* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("Line10"));
    line->setFrameShape(QFrame::VLine);
    // The height is the distance between the line's two ends, 360 and 600 twips down, which makes
    // it 240 twips long and one pixel wide.
    line->setGeometry(QRect(twips(720), twips(360), 1, twips(600) - twips(360)));

    m_statusChance = placeControl<QLineEdit>(frame, "succ", twipsRect(1080, 240, 855, 285));
    // The caption has no ampersand, unlike the main Work button's, so the two do not compete for
    // Alt+W.
    m_statusRollButton = new QPushButton(QStringLiteral("Work"), frame);
    m_statusRollButton->setObjectName(QStringLiteral("Work2"));
    m_statusRollButton->setGeometry(twipsRect(2280, 240, 1335, 285));
    placeLabel(
        frame, "lbl2", QStringLiteral("Yes/No"), twipsRect(240, 720, 615, 225), Qt::AlignHCenter);

    m_statusAnswer = placeLabel(frame, "YN", QString(), twipsRect(1080, 720, 855, 285));
    m_statusAnswer->setFrameShape(QFrame::Box);
    // A label does not paint its own background unless this is on; without it the white set below
    // would not show.
    m_statusAnswer->setAutoFillBackground(true);
    QPalette palette = m_statusAnswer->palette();
    // Background and text are set as a pair, so the answer stays readable when the system palette
    // is dark.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_statusAnswer->setPalette(palette);
    QFont bold = m_statusAnswer->font();
    bold.setBold(true);
    m_statusAnswer->setFont(bold);

    m_infoButton = new QPushButton(QStringLiteral("Info"), frame);
    m_infoButton->setObjectName(QStringLiteral("Command1"));
    m_infoButton->setGeometry(twipsRect(2280, 720, 1335, 285));
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    // An action placed straight on the bar, so a click on it acts at once without opening a menu.
    // addAction does not take ownership, hence the window as its parent.
    auto* exitAction = new QAction(QStringLiteral("Exit"), this);
    exitAction->setObjectName(QStringLiteral("mnuExit"));
    connect(exitAction, &QAction::triggered, this, [this] { m_windows.requestExit(); });
    bar->addAction(exitAction);

    QMenu* windowsMenu = bar->addMenu(QStringLiteral("Submenus"));
    windowsMenu->setObjectName(QStringLiteral("mnuWin"));
    // The menu and the action that stands for it on the bar are separate objects. Both get the
    // name, so a search by name works for either type.
    windowsMenu->menuAction()->setObjectName(QStringLiteral("mnuWin"));
    // Adds an entry and connects its handler with this window as the receiver, so the connection
    // ends with the window. An empty key sequence leaves the entry without a shortcut.
    const auto addEntry = [this](QMenu* menu, const QString& caption, const char* name,
                              const QKeySequence& shortcut, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    addEntry(windowsMenu, QStringLiteral("Pokémon Tracking"), "mnuPT", QKeySequence("Ctrl+T"),
        [this] { m_windows.showRosters(); });
    addEntry(windowsMenu, QStringLiteral("Accuracy Finder"), "mnuAcc", QKeySequence("Ctrl+A"),
        [this] { m_windows.showAccuracy(); });
    addEntry(windowsMenu, QStringLiteral("Critical Hit Finder"), "mnuCH", QKeySequence("Ctrl+H"),
        [this] { m_windows.showCriticalHit(); });
    addEntry(windowsMenu, QStringLiteral("Randomizer"), "mnuRan", QKeySequence("Ctrl+R"),
        [this] { m_windows.showRandomizer(); });
    addEntry(windowsMenu, QStringLiteral("Battle Round"), "mnuBattle", QKeySequence("Ctrl+B"),
        [this] { m_windows.showBattle(); });

    QMenu* editMenu = bar->addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    editMenu->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    QMenu* copyMenu = editMenu->addMenu(QStringLiteral("Copy Damages to Clipboard"));
    copyMenu->setObjectName(QStringLiteral("mnuCopy"));
    copyMenu->menuAction()->setObjectName(QStringLiteral("mnuCopy"));
    // The three copy entries have no shortcut. Each handler passes on the box itself, read from
    // the member when the entry is chosen.
    addEntry(copyMenu, QStringLiteral("Copy Critical"), "mnuCC", QKeySequence(),
        [this] { DamageClipboard::copy(m_criticalDamage); });
    addEntry(copyMenu, QStringLiteral("Copy Normal"), "mnuCN", QKeySequence(),
        [this] { DamageClipboard::copy(m_normalDamage); });
    addEntry(copyMenu, QStringLiteral("Copy Poison"), "mnuCP", QKeySequence(),
        [this] { DamageClipboard::copy(m_poisonDamage); });

    // Installed last, when the bar already holds all of its menus and entries.
    MenuKeyboard::install(bar);
    MenuShortcutPriority::install(this);
    AccessKeyGuard::install(this);
}

void MainWindow::setTabOrder()
{
    // The order differs from the layout in places: the Work button comes before the defense stat,
    // and the attack list only after the defender's types.
    const QList<QWidget*> order { m_attackStat, m_attackerType1, m_attackerType2, m_level,
        m_basePower, m_moveType, m_workButton, m_defenseStat, m_defenderType1, m_defenderType2,
        m_moveList, m_defenderHp, m_infoButton, m_statusChance, m_statusRollButton, m_normalDamage,
        m_criticalDamage, m_poisonDamage, m_notes };
    // Links neighbours from front to back, 18 links for the 19 controls. The pairs must be set in
    // this order to form one chain. This method hides the static one in QWidget, so the call has
    // to name the class.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_attackStat->setFocus();
}

void MainWindow::load()
{
    m_attackSelection->fillList();
    m_creditsLabel->setText(QString());
    for (QComboBox* list :
        { m_attackerType1, m_attackerType2, m_defenderType1, m_defenderType2, m_moveType }) {
        // Adding entries to an empty combo box makes the first one current, so the prompt has to
        // be set after the entries or it would be replaced.
        list->addItems(TypeList::names());
        EditableList::showPrompt(list, typePrompt());
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The credits run from the window's load, which is its first showing: a window built ahead
    // starts them only once it is shown.
    if (!m_loaded) {
        // Show events come again when the window is hidden and reopened. The flag keeps them from
        // starting the timer anew, which would restart its interval.
        m_loaded = true;
        m_creditsTimer->start();
    }
    QMainWindow::showEvent(event);
}

// Both early returns leave the damage boxes as they were, so results of the previous press stay
// visible next to inputs that were refused.
void MainWindow::work()
{
    // The texts go in by position and unconverted, since the calculator decides what counts as a
    // number. All are strings, so two swapped entries would still compile.
    const DamageInput input { m_attackStat->text(), m_level->text(), m_basePower->text(),
        m_defenseStat->text(), m_moveType->currentText(), m_attackerType1->currentText(),
        m_attackerType2->currentText(), m_defenderType1->currentText(),
        m_defenderType2->currentText(), m_defenderHp->text(), m_moveList->currentText() };
    const DamageResult result = DamageCalculator::compute(input);

    // Asked before the error code, so a missing level gets its own message whatever the error
    // says.
    if (result.levelMissing) {
        m_context.messages.show(this, QStringLiteral("Level of Pokémon required!"));
        return;
    }
    if (result.error != DamageError::None) {
        m_context.messages.show(this, damageErrorMessage(result.error));
        return;
    }
    // The boxes change only once the box is dismissed.
    if (result.overLimit) {
        // Unlike the two cases above this does not return: the message is a notice, and the
        // results are still written.
        m_context.messages.show(
            this, QStringLiteral("Damage dealt is over 999! Defending Pokémon fainted!"));
    }
    // The attack's name goes along because the texts depend on it as well as on the result.
    const DamageText::Boxes boxes = DamageText::ofResult(result, input.moveName);
    // Normal and critical each bring their own length limit, which has to be applied together with
    // the text.
    DamageDisplay::show(m_normalDamage, boxes.normal);
    DamageDisplay::show(m_criticalDamage, boxes.critical);
    m_poisonDamage->setText(boxes.poison);
}
