// A long, seeded walk through every open window by way of the real event handlers: typing and
// pasting all kinds of text, picking list entries, pressing buttons, keys and menu entries,
// ticking timers, closing and reopening windows. After every step the invariants that must
// hold whatever the user did are checked. The walk is deterministic: the test's own engine
// chooses the steps, and the program's draws come from a script that is refilled from it.

#include "calc/numbertext.h"
#include "tests/support/uifixture.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <random>

namespace {

constexpr std::uint32_t walkSeed = 20261222;
constexpr int totalSteps = 20000;
constexpr int stepsPerSession = 5000;

using Engine = std::mt19937;

int below(Engine& engine, int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

bool chance(Engine& engine, double p) { return std::bernoulli_distribution(p)(engine); }

template <class T> const T& pickOf(Engine& engine, const QList<T>& items)
{
    return items[below(engine, static_cast<int>(items.size()))];
}

// What one run of the program has seen so far; a new session is a fresh start.
struct Session {
    QPointer<QPushButton> work;
    bool workWasEnabled = false;
};

// Texts

const QStringList& fragments()
{
    static const QStringList list { // letters, and words the windows look up
        "a", "b1", "z", "za", "Z", "A", "X", "x", "abc", "fire", "Fire", "Toxic", "Dragon Rage",
        "Smog", "Thunder", "Thunder Wave", "Hi Jump Kick", "Pikachu", "pikachu", "Mew",
        "Select Type", "Please select a move", "Base Critical", "Active: None",
        // signs and blanks
        "-", "+", ".", ",", "e", "E", "e+", "e-", "--5", "+-", "(", "{", "~", "%", "/", " ", "  ",
        "\t", "\n", "\r\n",
        // numbers, ordinary and extreme
        "0", "-0", "00", "007", "1", "5", "6", "7", "9", "10", "99", "99.5", "100", "999", "999.5",
        "1000", "-1", "-100", "0.5", "0.063", "1.5", "30,5", "1,000", "1e3", "1E-3", "1e308",
        "1e309", "-1e308", "4.9e-324", "1e-320", "2.2250738585072014e-308",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000000000",
        "9999999999999999999999", "0x10", "1_000",
        // not finite
        "inf", "-inf", "+inf", "INF", "nan", "NaN", "-nan", "Infinity",
        // beyond Latin letters
        "é", "Pokémon", "日本語", "Ω", "шесть", "שלום", "مرحبا", "\u0661\u0662", "e\u0301",
        "\u00a0", "\u200b", "\u202e", "\ufeff", "😀", "𝟘", QString(QChar(0)), QString(QChar(0xd800))
    };
    return list;
}

QString randomFragment(Engine& engine, const QStringList& words)
{
    switch (below(engine, 10)) {
    case 0:
        return QString::number(below(engine, 1000));
    case 1:
        return QString::number(
            std::uniform_real_distribution<double>(-1e6, 1e6)(engine), 'g', 1 + below(engine, 17));
    case 2:
        if (!words.isEmpty())
            return pickOf(engine, words);
        [[fallthrough]];
    default:
        return pickOf(engine, fragments());
    }
}

// Most texts are plain numbers, so that computations get past their checks and the extreme
// values reach the arithmetic.
QString randomNumber(Engine& engine)
{
    static const QStringList extremes { "0", "-0", "1e308", "-1e308", "1e308", "1e200", "1e-200",
        "4.9e-324", "2.2250738585072014e-308", "999.5", "99.5", "9.5", "0.375", "-100", "1e15",
        "123456789012345678", "0.1", " 5", "5 " };
    switch (below(engine, 5)) {
    case 0:
        return QString::number(below(engine, 1000));
    case 1:
        return QString::number(1 + below(engine, 300));
    case 2:
        return QString::number(
            std::uniform_real_distribution<double>(0.0, 2000.0)(engine), 'g', 1 + below(engine, 8));
    default:
        return pickOf(engine, extremes);
    }
}

QString randomText(Engine& engine, const QStringList& words)
{
    if (chance(engine, 0.45))
        return randomNumber(engine);
    QString text;
    const int parts = 1 + below(engine, 3);
    for (int i = 0; i < parts; ++i)
        text += randomFragment(engine, words);
    return text;
}

// Pasting is where very long texts come in: typing them key by key would only cost time.
QString randomPasteText(Engine& engine, const QStringList& words)
{
    if (!chance(engine, 0.08))
        return randomText(engine, words);
    const QString unit = randomText(engine, words);
    const int length = chance(engine, 0.1) ? 40000 : 200 + below(engine, 4000);
    QString text;
    while (text.size() < length)
        text += unit;
    return text;
}

// Windows and their controls as the user can reach them

bool isOpenWindow(const QWidget* widget)
{
    return widget->isWindow() && widget->isVisible()
        && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (isOpenWindow(widget))
            windows.append(widget);
    }
    return windows;
}

template <class T> QList<T*> reachable(const QList<QWidget*>& windows)
{
    QList<T*> result;
    for (QWidget* window : windows) {
        for (T* widget : window->findChildren<T*>()) {
            if (widget->isVisible() && widget->isEnabled())
                result.append(widget);
        }
    }
    return result;
}

// A widget the user can type into: the target of key events, or nullptr.
QList<QWidget*> editableFields(const QList<QWidget*>& windows)
{
    QList<QWidget*> fields;
    for (QLineEdit* edit : reachable<QLineEdit>(windows)) {
        // A list's own line edit is reached through the list.
        if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
            fields.append(edit);
    }
    for (QComboBox* list : reachable<QComboBox>(windows)) {
        if (list->isEditable())
            fields.append(list);
    }
    for (QTextEdit* edit : reachable<QTextEdit>(windows)) {
        if (!edit->isReadOnly())
            fields.append(edit);
    }
    for (QPlainTextEdit* edit : reachable<QPlainTextEdit>(windows)) {
        if (!edit->isReadOnly())
            fields.append(edit);
    }
    return fields;
}

QStringList listWords(const QList<QWidget*>& windows)
{
    QStringList words;
    for (QWidget* window : windows) {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            for (int i = 0; i < list->count(); ++i)
                words.append(list->itemText(i));
        }
    }
    return words;
}

void selectAll(QWidget* field)
{
    if (auto* list = qobject_cast<QComboBox*>(field))
        list->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        plain->selectAll();
}

QList<QAction*> menuEntries(QWidget* window)
{
    QList<QAction*> entries;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->menu())
                walk(action->menu()->actions());
            else if (!action->isSeparator() && action->isEnabled())
                entries.append(action);
        }
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        walk(bar->actions());
    return entries;
}

// Invariants

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// What the display rule and a picked move's fixed damages can leave in damagedealt or critical.
bool isDamageText(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(">999")
        || text == QLatin1String("0"))
        return true;
    if (text.size() > 3 || text[0] == QLatin1Char('0'))
        return false;
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// A number text as the program writes one: it reads back as the same number and the same text.
bool isNumberText(const QString& text)
{
    const auto value = NumberText::toNumber(text);
    return value && NumberText::fromNumber(*value) == text;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text.left(40) + QLatin1Char('"'); }

template <class T> T* control(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

QString checkMainWindow(QWidget* window, Session& session)
{
    const auto* damagedealt = control<QLineEdit>(window, "damagedealt");
    const auto* critical = control<QLineEdit>(window, "critical");
    const auto* poison = control<QLineEdit>(window, "poison");
    const auto* yn = control<QLabel>(window, "YN");
    auto* work = control<QPushButton>(window, "Work");
    if (!damagedealt || !critical || !poison || !yn || !work)
        return QStringLiteral("a control of the main window is missing");

    const QString normal = damagedealt->text();
    const bool word = normal == QLatin1String("NoEff") || normal == QLatin1String("Toxic");
    if (!word && !isDamageText(normal))
        return QStringLiteral("damagedealt shows ") + quoted(normal);
    if (!isDamageText(critical->text()))
        return QStringLiteral("critical shows ") + quoted(critical->text());
    // Both are written by the same handlers, together.
    if (normal.isEmpty() != critical->text().isEmpty())
        return QStringLiteral("only one of damagedealt and critical is empty");
    if (word && critical->text() != QLatin1String("0"))
        return QStringLiteral("damagedealt shows a word beside critical ")
            + quoted(critical->text());

    const QString poisonText = poison->text();
    if (!poisonText.isEmpty() && poisonText != QLatin1String("EnterHP")
        && !isNumberText(poisonText))
        return QStringLiteral("poison shows ") + quoted(poisonText);

    const QString answer = yn->text();
    if (!answer.isEmpty() && answer != QLatin1String("YES") && answer != QLatin1String("NO"))
        return QStringLiteral("YN shows ") + quoted(answer);

    if (session.work != work) {
        session.work = work;
        session.workWasEnabled = false;
    }
    if (session.workWasEnabled && !work->isEnabled())
        return QStringLiteral("Work was disabled again");
    session.workWasEnabled = session.workWasEnabled || work->isEnabled();
    return QString();
}

QString checkAccuracyFinder(QWidget* window, Session&)
{
    for (const char* name : { "accurcount", "evadecount" }) {
        const auto* count = control<QLineEdit>(window, name);
        if (!count)
            return QStringLiteral("the accuracy finder has no ") + QLatin1String(name);
        const QString text = count->text();
        if (text.size() != 1 || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('6'))
            return QLatin1String(name) + QStringLiteral(" shows ") + quoted(text);
    }
    const auto* hm = control<QLabel>(window, "HM");
    if (!hm)
        return QStringLiteral("the accuracy finder has no HM");
    if (!hm->text().isEmpty() && hm->text() != QLatin1String("HIT")
        && hm->text() != QLatin1String("MISS"))
        return QStringLiteral("HM shows ") + quoted(hm->text());
    return QString();
}

QString checkCriticalHitFinder(QWidget* window, Session&)
{
    const auto* bc = control<QLineEdit>(window, "bc");
    const auto* text2 = control<QLineEdit>(window, "Text2");
    if (!bc || !text2)
        return QStringLiteral("a control of the critical hit finder is missing");
    // Only a found species writes bc: two digits from its table.
    const QString base = bc->text();
    const bool value = base.size() == 2 && std::all_of(base.begin(), base.end(), isAsciiDigit);
    if (base != QLatin1String("Base Critical") && !value)
        return QStringLiteral("bc shows ") + quoted(base);
    const QString outcome = text2->text();
    if (!outcome.isEmpty() && outcome != QLatin1String("Critical Hit!")
        && outcome != QLatin1String("Normal Damage."))
        return QStringLiteral("Text2 shows ") + quoted(outcome);
    return QString();
}

QString checkRoster(QWidget* window, Session&)
{
    const auto* marker = control<QLabel>(window, "Label1");
    if (!marker)
        return QStringLiteral("the roster has no Label1");
    if (!marker->text().startsWith(QLatin1String("Active: ")))
        return QStringLiteral("Label1 shows ") + quoted(marker->text());
    return QString();
}

QString checkRandomizer(QWidget*, Session&)
{
    // The randomizer's results depend on what the user typed into its own boxes; nothing in
    // it can be checked without redoing its computation.
    return QString();
}

struct WindowRule {
    const char* window;
    QString (*check)(QWidget* window, Session& session);
};

// The rules each window must keep, by objectName. Add a window's rule here when it gets one.
const QList<WindowRule>& windowRules()
{
    static const QList<WindowRule> rules {
        { "FrmDamage", checkMainWindow },
        { "Acc", checkAccuracyFinder },
        { "CH", checkCriticalHitFinder },
        { "Tab1", checkRoster },
        { "Tab2", checkRoster },
        { "Form1", checkRandomizer },
    };
    return rules;
}

// Windows that are still empty shells: their rules are not applied until they have controls.
// Take a window off this list once it is built.
const QSet<QString>& placeholderWindows()
{
    static const QSet<QString> names { QStringLiteral("Acc"), QStringLiteral("CH"),
        QStringLiteral("Tab1"), QStringLiteral("Tab2"), QStringLiteral("Form1") };
    return names;
}

// How each window other than the main window is opened afresh.
QList<std::pair<QString, std::function<void(WindowDirectory&)>>> openers()
{
    return {
        { QStringLiteral("rosters"), [](WindowDirectory& d) { d.showRosters(); } },
        { QStringLiteral("Acc"), [](WindowDirectory& d) { d.showAccuracy(); } },
        { QStringLiteral("CH"), [](WindowDirectory& d) { d.showCriticalHit(); } },
        { QStringLiteral("Form1"), [](WindowDirectory& d) { d.showRandomizer(); } },
    };
}

QString checkSingleInstances(const WindowDirectory& directory)
{
    QHash<QString, int> counts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->objectName().isEmpty() && ++counts[widget->objectName()] > 1)
            return QStringLiteral("two windows named ") + widget->objectName();
    }
    for (QWidget* window : openWindows()) {
        const QString name = window->objectName();
        if (name.isEmpty())
            return QStringLiteral("an unnamed window is open");
        if (name != QLatin1String("frmSplash") && directory.find(name) != window)
            return QStringLiteral("the directory does not know the open ") + name;
    }
    return QString();
}

QString checkAll(const UiFixture& fixture, Session& session)
{
    if (QString failure = checkSingleInstances(fixture.directory); !failure.isEmpty())
        return failure;
    for (QWidget* window : openWindows()) {
        const QString name = window->objectName();
        if (placeholderWindows().contains(name))
            continue;
        for (const WindowRule& rule : windowRules()) {
            if (name == QLatin1String(rule.window)) {
                if (QString failure = rule.check(window, session); !failure.isEmpty())
                    return name + QStringLiteral(": ") + failure;
            }
        }
    }
    for (const auto& message : fixture.messages.messages) {
        if (message.text.isEmpty())
            return QStringLiteral("a message box without text");
    }
    if (fixture.random.overdrawn() > 0)
        return QStringLiteral("the program drew past the script");
    return QString();
}

// Deleted windows go at once, so every window still listed is alive.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// One run of the program, from the main window's start to its end or the step budget.
class Walk {
public:
    Walk(Engine& engine, UiFixture& fixture)
        : m_engine(engine)
        , m_fixture(fixture)
    {
    }

    // Returns what the step did, for the failure report.
    QString step();

private:
    QString typeInto(const QList<QWidget*>& windows);
    QString pasteInto(const QList<QWidget*>& windows);
    QString pressKey(const QList<QWidget*>& windows);
    QString pickEntry(const QList<QWidget*>& windows);
    QString clickButton(const QList<QWidget*>& windows);
    QString triggerMenu(const QList<QWidget*>& windows);
    QString switchTab(const QList<QWidget*>& windows);
    QString tickTimer(const QList<QWidget*>& windows);
    QString closeWindow(const QList<QWidget*>& windows);
    QString openWindow();
    QString fillWindow(const QList<QWidget*>& windows);

    Engine& m_engine;
    UiFixture& m_fixture;
};

QString describe(const QWidget* widget)
{
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

// Key by key, as a keyboard would; QTest::keyClicks would turn what is not Latin-1 into "?".
void typeText(QWidget* target, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        // A pair of surrogates is one character, typed at once.
        const bool pair
            = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString typed = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

QString Walk::typeInto(const QList<QWidget*>& windows)
{
    const QList<QWidget*> fields = editableFields(windows);
    if (fields.isEmpty())
        return QString();
    QWidget* field = pickOf(m_engine, fields);
    if (chance(m_engine, 0.6))
        selectAll(field);
    const QString text = randomText(m_engine, listWords(windows)).left(24);
    QWidget* target = field;
    if (auto* list = qobject_cast<QComboBox*>(field))
        target = list->lineEdit();
    typeText(target, text);
    return QStringLiteral("type ") + quoted(text) + QStringLiteral(" into ") + describe(field);
}

QString Walk::pasteInto(const QList<QWidget*>& windows)
{
    const QList<QWidget*> fields = editableFields(windows);
    if (fields.isEmpty())
        return QString();
    QWidget* field = pickOf(m_engine, fields);
    const QString text = randomPasteText(m_engine, listWords(windows));
    selectAll(field);
    QWidget* target = field;
    if (auto* list = qobject_cast<QComboBox*>(field))
        target = list->lineEdit();
    // Half through the clipboard and Ctrl+V, half by the insert the paste itself makes.
    auto* edit = qobject_cast<QLineEdit*>(target);
    if (edit && chance(m_engine, 0.5)) {
        edit->insert(text);
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    return QStringLiteral("paste %1 characters ").arg(text.size()) + quoted(text)
        + QStringLiteral(" into ") + describe(field);
}

QString Walk::pressKey(const QList<QWidget*>& windows)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const QList<Key> keys {
        { Qt::Key_Backspace, Qt::NoModifier },
        { Qt::Key_Delete, Qt::NoModifier },
        { Qt::Key_Home, Qt::NoModifier },
        { Qt::Key_End, Qt::NoModifier },
        { Qt::Key_Left, Qt::ShiftModifier },
        { Qt::Key_Right, Qt::NoModifier },
        { Qt::Key_Up, Qt::NoModifier },
        { Qt::Key_Down, Qt::NoModifier },
        { Qt::Key_Return, Qt::NoModifier },
        { Qt::Key_Enter, Qt::NoModifier },
        { Qt::Key_Escape, Qt::NoModifier },
        { Qt::Key_Tab, Qt::NoModifier },
        { Qt::Key_Space, Qt::NoModifier },
        { Qt::Key_Z, Qt::ControlModifier },
        { Qt::Key_Y, Qt::ControlModifier },
        { Qt::Key_X, Qt::ControlModifier },
        { Qt::Key_C, Qt::ControlModifier },
        { Qt::Key_K, Qt::ControlModifier },
        { Qt::Key_A, Qt::ControlModifier },
        { Qt::Key_T, Qt::ControlModifier },
        { Qt::Key_H, Qt::ControlModifier },
        { Qt::Key_R, Qt::ControlModifier },
        { Qt::Key_W, Qt::AltModifier },
    };
    QList<QWidget*> targets = editableFields(windows);
    for (QAbstractButton* button : reachable<QAbstractButton>(windows))
        targets.append(button);
    if (targets.isEmpty())
        return QString();
    QWidget* target = pickOf(m_engine, targets);
    const Key key = pickOf(m_engine, keys);
    QWidget* receiver = target;
    if (auto* list = qobject_cast<QComboBox*>(target);
        list && key.key != Qt::Key_Up && key.key != Qt::Key_Down)
        receiver = list->lineEdit();
    QTest::keyClick(receiver, key.key, key.modifiers);
    return QStringLiteral("key %1/%2 on ")
               .arg(key.key, 0, 16)
               .arg(static_cast<int>(key.modifiers), 0, 16)
        + describe(target);
}

QString Walk::pickEntry(const QList<QWidget*>& windows)
{
    QList<QComboBox*> lists;
    for (QComboBox* list : reachable<QComboBox>(windows)) {
        if (list->count() > 0)
            lists.append(list);
    }
    if (lists.isEmpty())
        return QString();
    QComboBox* list = pickOf(m_engine, lists);
    if (chance(m_engine, 0.3)) {
        // The closed list steps to the next or the previous entry and reports the pick.
        const bool down = chance(m_engine, 0.7);
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        return (down ? QStringLiteral("key Down on ") : QStringLiteral("key Up on "))
            + describe(list);
    }
    const int index = below(m_engine, list->count());
    list->setCurrentIndex(index);
    emit list->activated(index);
    return QStringLiteral("pick ") + quoted(list->itemText(index)) + QStringLiteral(" in ")
        + describe(list);
}

QString Walk::clickButton(const QList<QWidget*>& windows)
{
    const QList<QAbstractButton*> buttons = reachable<QAbstractButton>(windows);
    if (buttons.isEmpty())
        return QString();
    QAbstractButton* button = pickOf(m_engine, buttons);
    const QString what = QStringLiteral("click ") + describe(button);
    // Check and option buttons are hit on their indicator, at the left.
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const QPoint where = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
    return what;
}

QString Walk::triggerMenu(const QList<QWidget*>& windows)
{
    QList<QAction*> entries;
    for (QWidget* window : windows) {
        for (QAction* action : menuEntries(window)) {
            // Exit ends the session; it has its own place in the walk.
            if (action->objectName() != QLatin1String("mnuExit"))
                entries.append(action);
        }
    }
    if (entries.isEmpty())
        return QString();
    QAction* action = pickOf(m_engine, entries);
    const QString what = QStringLiteral("menu ") + action->objectName();
    action->trigger();
    return what;
}

QString Walk::switchTab(const QList<QWidget*>& windows)
{
    QList<QTabBar*> bars;
    for (QTabBar* bar : reachable<QTabBar>(windows)) {
        if (bar->count() > 1)
            bars.append(bar);
    }
    if (bars.isEmpty())
        return QString();
    QTabBar* bar = pickOf(m_engine, bars);
    const int index = below(m_engine, bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    return QStringLiteral("tab %1 of ").arg(index) + describe(bar);
}

QString Walk::tickTimer(const QList<QWidget*>& windows)
{
    QList<QTimer*> timers;
    for (QWidget* window : windows) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (timer->isActive() && !timer->objectName().isEmpty())
                timers.append(timer);
        }
    }
    if (timers.isEmpty())
        return QString();
    QTimer* timer = pickOf(m_engine, timers);
    // The tick arrives as the timer's own event, as the event loop would deliver it.
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    return QStringLiteral("tick ") + timer->parent()->objectName() + QLatin1Char('.')
        + timer->objectName();
}

QString Walk::closeWindow(const QList<QWidget*>& windows)
{
    QList<QWidget*> others;
    for (QWidget* window : windows) {
        if (window->objectName() != QLatin1String("FrmDamage"))
            others.append(window);
    }
    if (others.isEmpty())
        return QString();
    QWidget* window = pickOf(m_engine, others);
    const QString what = QStringLiteral("close ") + window->objectName();
    window->close();
    return what;
}

// A user filling in a whole form: every text box of one window gets a number, then one of its
// buttons is pressed. Random texts alone seldom make every input of a computation a number.
QString Walk::fillWindow(const QList<QWidget*>& windows)
{
    if (windows.isEmpty())
        return QString();
    QWidget* window = pickOf(m_engine, windows);
    const QList<QWidget*> fields = editableFields({ window });
    for (QWidget* field : fields) {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->selectAll();
            edit->insert(randomNumber(m_engine));
        }
    }
    const QList<QAbstractButton*> buttons = reachable<QAbstractButton>({ window });
    if (!buttons.isEmpty())
        pickOf(m_engine, buttons)->click();
    return QStringLiteral("fill ") + window->objectName();
}

QString Walk::openWindow()
{
    const auto all = openers();
    const auto& opener = all[below(m_engine, static_cast<int>(all.size()))];
    opener.second(m_fixture.directory);
    return QStringLiteral("open ") + opener.first;
}

QString Walk::step()
{
    const QList<QWidget*> windows = openWindows();
    const int roll = below(m_engine, 100);
    QString what;
    if (roll < 22)
        what = typeInto(windows);
    else if (roll < 34)
        what = pasteInto(windows);
    else if (roll < 44)
        what = pressKey(windows);
    else if (roll < 58)
        what = pickEntry(windows);
    else if (roll < 76)
        what = clickButton(windows);
    else if (roll < 84)
        what = triggerMenu(windows);
    else if (roll < 87)
        what = switchTab(windows);
    else if (roll < 90)
        what = tickTimer(windows);
    else if (roll < 93)
        what = closeWindow(windows);
    else if (roll < 96)
        what = fillWindow(windows);
    else
        what = openWindow();
    return what.isEmpty() ? openWindow() : what;
}

} // namespace

class TestInteraction : public QObject {
    Q_OBJECT
private slots:
    void randomWalk();
};

void TestInteraction::randomWalk()
{
    // The offscreen platform cannot raise windows and says so on every showing.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                previous(type, context, message);
        });
    Engine engine(walkSeed);
    int done = 0;
    int session = 0;
    while (done < totalSteps) {
        // Each session is one run of the program; how it ends takes turns: it runs out of
        // steps, its main window is closed with the close box, or Exit ends it.
        const int budget = std::min(stepsPerSession, totalSteps - done);
        enum class Ending { None, CloseMain, Exit };
        const auto ending = static_cast<Ending>(session % 3);
        const int endStep = budget / 2 + below(engine, budget / 2);

        auto fixture = std::make_unique<UiFixture>();
        Session state;
        const auto refill = [&] {
            if (fixture->random.remaining() >= 16)
                return;
            QList<float> draws;
            std::uniform_real_distribution<float> draw(0.0f, 1.0f);
            for (int i = 0; i < 1024; ++i)
                draws.append(std::min(draw(engine), std::nextafter(1.0f, 0.0f)));
            fixture->random.script(draws);
        };
        MainWindow* main = fixture->directory.showMain();
        QVERIFY(main);
        QString what = QStringLiteral("start");
        for (int i = 0; i < budget; ++i, ++done) {
            refill();
            if (i == endStep && ending == Ending::CloseMain
                && fixture->directory.find("FrmDamage")) {
                what = QStringLiteral("close FrmDamage");
                fixture->directory.find("FrmDamage")->close();
            } else if (i == endStep && ending == Ending::Exit
                && fixture->directory.find("FrmDamage")) {
                auto* exit = fixture->directory.find("FrmDamage")->findChild<QAction*>("mnuExit");
                QVERIFY(exit);
                exit->trigger();
                settle();
                QCOMPARE(fixture->exitCount, 1);
                QVERIFY2(openWindows().isEmpty(), "a window outlived Exit");
                for (const QString name : { "FrmDamage", "Tab1", "Tab2", "Acc", "CH", "Form1" })
                    QVERIFY2(!fixture->directory.find(name), qPrintable(name));
                ++done;
                break;
            } else {
                what = Walk(engine, *fixture).step();
            }
            settle();
            const QString failure = checkAll(*fixture, state);
            QVERIFY2(failure.isEmpty(),
                qPrintable(QStringLiteral("session %1, step %2, after %3: %4")
                               .arg(session)
                               .arg(i)
                               .arg(what, failure)));
            // Boxes are only checked once; keep the record short.
            fixture->messages.messages.clear();
        }
        fixture.reset();
        settle();
        ++session;
    }
    QVERIFY(done >= totalSteps);
}

QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
