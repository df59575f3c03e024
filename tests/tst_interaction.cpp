// A long, seeded walk through every open window by way of the real event handlers: typing and
// pasting all kinds of text, picking list entries, pressing buttons, keys and menu entries,
// ticking timers, closing and reopening windows. After every step the invariants that must
// hold whatever the user did are checked. The walk is a function of its seed alone: the test's
// own engine chooses the steps, the windows are gone through in the order of their names, and the
// program's draws come from a script that is refilled from the same engine.
//
// DK_WALK_SEED=<number> replays the walk with another seed; DK_WALK_TRACE=<file> writes every
// step, with a fingerprint of what the windows show after it, to that file.

#include "calc/numbertext.h"
#include "data/accuracystagetable.h"
#include "data/basecriticaltable.h"
#include "data/evadestagetable.h"
#include "data/movecatalogue.h"
#include "tests/support/everywindow.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/creditlines.h"
#include "ui/windows/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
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

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>

namespace {

constexpr std::uint32_t defaultSeed = 20261222;
constexpr int totalSteps = 20000;
constexpr int stepsPerSession = 5000;
// How many of the last steps a failure report repeats.
constexpr int reportedSteps = 12;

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
    // The text the walk's own typing left in each field it typed into in the last step, before
    // any press of that step.
    QHash<const QWidget*, QString> typed;
    struct SeenList {
        QPointer<QComboBox> list;
        int count = 0;
    };
    QHash<const QComboBox*, SeenList> listCounts;
    // The randomizer's boxes as they stood after the step before.
    struct Randomizer {
        QPointer<QWidget> window;
        QString first;
        QString second;
        QString result;
    } randomizer;
    // The draws scripted last, the draw count when they were, and the count before the step.
    QList<float> script;
    int scriptStart = 0;
    int drawsBefore = 0;
    int drawsAfter = 0;
};

// Every control the walk has typed into, picked in, pressed or triggered, by "window.control".
using Reached = QSet<QString>;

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
        "\u00a0", "\u200b", "\u202e",
        // QString's UTF-8 constructor drops a leading byte-order mark, so it is made by code point.
        QString(QChar(0xfeff)), "😀", "𝟘", QString(QChar(0)), QString(QChar(0xd800))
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
    if (unit.isEmpty())
        return unit;
    return unit.repeated((length + unit.size() - 1) / unit.size());
}

// Windows and their controls as the user can reach them

// The windows kept off the task bar are tool windows; popups and tooltips are no windows.
bool isOpenWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->isVisible()
        && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

// In the order of their names: the application's own list follows pointer and hash order, which
// changes from run to run, and every pick of the walk would follow it.
QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (isOpenWindow(widget))
            windows.append(widget);
    }
    std::stable_sort(windows.begin(), windows.end(),
        [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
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

// The number a shown text stands for. Shown with 15 digits, the few values nearest the largest
// double round up past it, to a text that reads back as nothing; it stands for the largest.
std::optional<double> shownValue(const QString& text)
{
    if (const auto value = NumberText::toNumber(text))
        return value;
    constexpr double largest = std::numeric_limits<double>::max();
    static const QString above = NumberText::fromNumber(largest);
    static const QString below = NumberText::fromNumber(-largest);
    if (text == above)
        return largest;
    if (text == below)
        return -largest;
    return std::nullopt;
}

// A number text as the program writes one: it stands for a number that is shown as that text.
bool isNumberText(const QString& text)
{
    const auto value = shownValue(text);
    return value && NumberText::fromNumber(*value) == text;
}

// A number as it reads back once shown; showing keeps the order of numbers.
double asShown(double value) { return *shownValue(NumberText::fromNumber(value)); }

QString quoted(const QString& text) { return QLatin1Char('"') + text.left(40) + QLatin1Char('"'); }

// A search by name walks the whole window, which adds up over thousands of steps and the
// rosters' hundreds of controls; each window's names are read once.
QObject* namedChild(QWidget* window, const QString& name)
{
    struct Names {
        QPointer<QWidget> window;
        QHash<QString, QPointer<QObject>> children;
    };
    static QHash<const QWidget*, Names> cache;
    Names& names = cache[window];
    if (names.window != window) {
        names.window = window;
        names.children.clear();
        for (QObject* child : window->findChildren<QObject*>()) {
            if (!child->objectName().isEmpty() && !names.children.contains(child->objectName()))
                names.children.insert(child->objectName(), child);
        }
    }
    return names.children.value(name).data();
}

template <class T> T* control(QWidget* window, const char* name)
{
    return qobject_cast<T*>(namedChild(window, QLatin1String(name)));
}

// What Label3 may say: its first caption, or the reminder a pick writes, with the category of
// any move of the catalogue (none when the text names no move).
const QSet<QString>& categoryCaptions()
{
    static const QSet<QString> captions = [] {
        const QString reminder = QStringLiteral("Make Sure You're Using: ");
        QSet<QString> set { QStringLiteral("Make Sure You're Using:"), reminder };
        for (const MoveRecord& record : MoveCatalogue::records())
            set.insert(reminder + MoveCatalogue::text(record.category));
        return set;
    }();
    return captions;
}

QString checkMainWindow(QWidget* window, Session& session)
{
    const auto* damagedealt = control<QLineEdit>(window, "damagedealt");
    const auto* critical = control<QLineEdit>(window, "critical");
    const auto* poison = control<QLineEdit>(window, "poison");
    const auto* yn = control<QLabel>(window, "YN");
    const auto* label3 = control<QLabel>(window, "Label3");
    const auto* label10 = control<QLabel>(window, "Label10");
    auto* work = control<QPushButton>(window, "Work");
    if (!damagedealt || !critical || !poison || !yn || !label3 || !label10 || !work)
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

    if (!categoryCaptions().contains(label3->text()))
        return QStringLiteral("Label3 shows ") + quoted(label3->text());

    const QString credit = label10->text();
    if (!credit.isEmpty()
        && std::none_of(CreditLines::lines.begin(), CreditLines::lines.end(),
            [&credit](QStringView line) { return credit == line; }))
        return QStringLiteral("Label10 shows ") + quoted(credit);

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
    struct Counter {
        const char* count;
        const char* multiplier;
        std::optional<double> (*table)(double);
    };
    static constexpr std::array counters {
        Counter { "accurcount", "accuracy", &AccuracyStageTable::multiplier },
        Counter { "evadecount", "evade", &EvadeStageTable::multiplier },
    };
    for (const Counter& counter : counters) {
        const auto* count = control<QLineEdit>(window, counter.count);
        const auto* multiplier = control<QLineEdit>(window, counter.multiplier);
        if (!count || !multiplier)
            return QStringLiteral("the accuracy finder has no ") + QLatin1String(counter.count);
        const QString text = count->text();
        if (text.size() != 1 || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('6'))
            return QLatin1String(counter.count) + QStringLiteral(" shows ") + quoted(text);
        // Only the counter's own buttons write the multiplier, from the count beside it.
        const QString factor = NumberText::fromNumber(*counter.table(text.toInt()));
        if (multiplier->text() != factor)
            return QLatin1String(counter.multiplier) + QStringLiteral(" shows ")
                + quoted(multiplier->text()) + QStringLiteral(" beside the count ") + text;
    }

    const auto* chance = control<QLineEdit>(window, "Chance");
    const auto* hm = control<QLabel>(window, "HM");
    const auto* b = control<QLabel>(window, "b");
    const auto* e = control<QLabel>(window, "e");
    if (!chance || !hm || !b || !e)
        return QStringLiteral("a control of the accuracy finder is missing");
    const QString outcome = hm->text();
    if (!outcome.isEmpty() && outcome != QLatin1String("HIT") && outcome != QLatin1String("MISS"))
        return QStringLiteral("HM shows ") + quoted(outcome);
    if (!chance->text().isEmpty() && !isNumberText(chance->text()))
        return QStringLiteral("Chance shows ") + quoted(chance->text());
    // Work writes the chance and the outcome together.
    if (chance->text().isEmpty() != outcome.isEmpty())
        return QStringLiteral("only one of Chance and HM is empty");
    // The bullseye goes with a hit and only with one.
    const bool hit = outcome == QLatin1String("HIT");
    if (b->isHidden() == hit || e->isHidden() == hit)
        return QStringLiteral("the bullseye is %1 beside %2")
            .arg(b->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                quoted(outcome));
    return QString();
}

QString checkCriticalHitFinder(QWidget* window, Session&)
{
    const auto* bc = control<QLineEdit>(window, "bc");
    const auto* text2 = control<QLineEdit>(window, "Text2");
    if (!bc || !text2)
        return QStringLiteral("a control of the critical hit finder is missing");
    // Only a found species writes bc, with its value from the table.
    const QString base = bc->text();
    const bool start = base == QLatin1String("Base Critical");
    const auto entries = BaseCriticalTable::entries();
    const bool value = std::any_of(entries.begin(), entries.end(),
        [&base](const auto& entry) { return base == NumberText::fromNumber(entry.value); });
    if (!start && !value)
        return QStringLiteral("bc shows ") + quoted(base);
    const QString outcome = text2->text();
    if (!outcome.isEmpty() && outcome != QLatin1String("Critical Hit!")
        && outcome != QLatin1String("Normal Damage."))
        return QStringLiteral("Text2 shows ") + quoted(outcome);
    // Without a species there is nothing to roll against.
    if (start && !outcome.isEmpty())
        return QStringLiteral("Text2 shows an outcome before any species was found");
    return QString();
}

// A text that follows a box: the box's whole text, or the first text while the box has never
// changed (and so is still empty).
bool follows(const QString& shown, const QString& box, const QString& first)
{
    return shown == box || (shown == first && box.isEmpty());
}

QString checkRoster(QWidget* window, Session&)
{
    const bool one = window->objectName() == QLatin1String("Tab1");
    const auto* marker = control<QLabel>(window, "Label1");
    const auto* trainer = control<QLineEdit>(window, "Text3_1");
    const auto* container = control<TabContainer>(window, "SSTab1");
    if (!marker || !trainer || !container || container->count() != 6)
        return QStringLiteral("a control of the roster is missing");

    const QString caption = one ? QStringLiteral("Trainer 1") : QStringLiteral("Trainer 2");
    if (!follows(window->windowTitle(), trainer->text(), caption))
        return QStringLiteral("the caption ") + quoted(window->windowTitle())
            + QStringLiteral(" does not follow the trainer name ") + quoted(trainer->text());

    // By tab: its nickname box, and the index of its "Active" button.
    static constexpr std::array<std::pair<const char*, int>, 6> tabs { {
        { "Text1", 1 },
        { "Text2", 0 },
        { "Text4", 2 },
        { "Text28", 3 },
        { "Text29", 4 },
        { "Text30", 5 },
    } };
    bool anyActive = false;
    for (int tab = 0; tab < 6; ++tab) {
        const auto* nickname = control<QLineEdit>(window, tabs[tab].first);
        const auto* active = qobject_cast<QRadioButton*>(
            namedChild(window, QStringLiteral("Option1_%1").arg(tabs[tab].second)));
        if (!nickname || !active)
            return QStringLiteral("a control of tab %1 is missing").arg(tab + 1);
        anyActive = anyActive || active->isChecked();
        // A nickname is only typed while its tab is shown, so its tab's caption follows it.
        const QString first = QStringLiteral("Pokémon %1").arg(tab + 1);
        if (!follows(EveryWindow::tabCaption(container, tab), nickname->text(), first))
            return QStringLiteral("tab %1 shows ").arg(tab + 1)
                + quoted(EveryWindow::tabCaption(container, tab))
                + QStringLiteral(" beside the nickname ") + quoted(nickname->text());
    }

    const QString shown = marker->text();
    if (!shown.startsWith(QLatin1String("Active: ")))
        return QStringLiteral("Label1 shows ") + quoted(shown);
    // Only a click of "Active" rewrites the marker, and it leaves that button selected.
    if (!anyActive && shown != QLatin1String("Active: None"))
        return QStringLiteral("Label1 shows ") + quoted(shown)
            + QStringLiteral(" with none active");
    return QString();
}

// What Generate can leave in the result box for the mode chosen, with the boxes as they stand.
// The Numbers walk as the window does it by hand: from the first number upwards for as long as
// the value does not exceed the top, the first value with u < step * k. Wide ranges are left
// out, since a walk over them takes too long.
std::optional<double> walkedNumber(double first, double top, float u)
{
    const double n = top - first;
    if (!(n > 0.0) || n > 100000.0)
        return std::nullopt;
    const double step = 1.0 / n;
    for (int k = 1; first + (k - 1) <= top; ++k) {
        if (static_cast<double>(u) < step * k)
            return first + (k - 1);
    }
    return std::nullopt;
}

QString checkGenerated(const QString& result, const QList<QRadioButton*>& options,
    const QString& first, const QString& second, std::optional<float> draw)
{
    const auto number = shownValue(result);
    if (options[0]->isChecked()) {
        // With the press's one draw known, a narrow range gives exactly one value.
        const auto low = NumberText::toNumber(first);
        const auto high = NumberText::toNumber(second);
        if (low && high && draw) {
            if (const auto walked = walkedNumber(*low, *high + 1.0, *draw);
                walked && result != NumberText::fromNumber(*walked))
                return QStringLiteral("Numbers from ") + quoted(first) + QStringLiteral(" to ")
                    + quoted(second) + QStringLiteral(" with the draw %1 gave ").arg(*draw)
                    + quoted(result) + QStringLiteral(", not ")
                    + quoted(NumberText::fromNumber(*walked));
        }
    }
    if (options[0]->isChecked()) {
        // A value from the first number up to the second plus 1, as shown.
        const auto low = NumberText::toNumber(first);
        const auto high = NumberText::toNumber(second);
        if (!low || !high || !isNumberText(result) || *number < asShown(*low)
            || *number > asShown(*high + 1.0))
            return QStringLiteral("Numbers from ") + quoted(first) + QStringLiteral(" to ")
                + quoted(second) + QStringLiteral(" gave ") + quoted(result);
        return QString();
    }
    if (options[1]->isChecked()) {
        if (result != QLatin1String("Yes") && result != QLatin1String("No"))
            return QStringLiteral("Y/N gave ") + quoted(result);
        return QString();
    }
    if (options[2]->isChecked()) {
        if (result != QLatin1String("True") && result != QLatin1String("False"))
            return QStringLiteral("T/F gave ") + quoted(result);
        return QString();
    }
    if (options[3]->isChecked()) {
        if (!number || *number < 0.0 || *number >= 1.0)
            return QStringLiteral("Random Decimal gave ") + quoted(result);
        return QString();
    }
    return QStringLiteral("the result changed to ") + quoted(result)
        + QStringLiteral(" with no mode");
}

QString checkRandomizer(QWidget* window, Session& session)
{
    auto* text1 = control<QLineEdit>(window, "Text1");
    auto* text2 = control<QLineEdit>(window, "Text2");
    auto* text3 = control<QLineEdit>(window, "Text3");
    QList<QRadioButton*> options;
    for (const char* name : { "Option1", "Option2", "Option3", "Option4" })
        options.append(control<QRadioButton>(window, name));
    if (!text1 || !text2 || !text3 || options.contains(nullptr))
        return QStringLiteral("a control of the randomizer is missing");

    auto& last = session.randomizer;
    if (last.window != window) {
        // A window just opened starts empty, with no mode.
        if (!text1->text().isEmpty() || !text2->text().isEmpty() || !text3->text().isEmpty())
            return QStringLiteral("a new randomizer does not start empty");
        if (std::any_of(options.begin(), options.end(), [](auto* o) { return o->isChecked(); }))
            return QStringLiteral("a new randomizer starts with a mode");
        last = { window, QString(), QString(), QString() };
    }
    // All three boxes take typing; beyond what the walk typed, only Generate writes them:
    // nothing into the first, "0" into the second, a result into the third.
    const auto typed = [&session](const QLineEdit* box, const QString& before) {
        return session.typed.value(box, before);
    };
    QString failure;
    if (text1->text() != typed(text1, last.first))
        failure = QStringLiteral("Text1 changed to ") + quoted(text1->text());
    else if (text2->text() != typed(text2, last.second) && text2->text() != QLatin1String("0"))
        failure = QStringLiteral("Text2 changed to ") + quoted(text2->text());
    else if (text3->text() != typed(text3, last.result)) {
        // A press of Generate alone makes one draw.
        std::optional<float> draw;
        const int index = session.drawsBefore - session.scriptStart;
        if (session.drawsAfter == session.drawsBefore + 1 && index >= 0
            && index < session.script.size())
            draw = session.script[index];
        failure = checkGenerated(text3->text(), options, text1->text(), text2->text(), draw);
    }
    last = { window, text1->text(), text2->text(), text3->text() };
    return failure;
}

// Every list keeps the entries its window filled it with: typing adds none, and Enter is no
// pick.
QString checkListCounts(QWidget* window, Session& session)
{
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        auto& seen = session.listCounts[list];
        if (seen.list != list)
            seen = { list, list->count() };
        else if (list->count() != seen.count)
            return list->objectName()
                + QStringLiteral(" went from %1 to %2 entries").arg(seen.count).arg(list->count());
    }
    return QString();
}

struct WindowRule {
    const char* window;
    QString (*check)(QWidget* window, Session& session);
};

// The rules each window must keep, by objectName.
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
        if (QString failure = checkListCounts(window, session); !failure.isEmpty())
            return name + QStringLiteral(": ") + failure;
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

// What the event loop would do between two steps: deliver what was posted (repaints, layout
// requests), so nothing piles up, and delete the windows that were closed, so every window
// still listed is alive. Outside an event loop deletions wait for their own call.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One run of the program, from the main window's start to its end or the step budget.
class Walk {
public:
    Walk(Engine& engine, UiFixture& fixture, Session& session, Reached& reached)
        : m_engine(engine)
        , m_fixture(fixture)
        , m_session(session)
        , m_reached(reached)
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

    // Notes the text the walk's own hand has left in the field.
    void typed(QWidget* field);
    void reach(const QString& what) { m_reached.insert(what); }

    Engine& m_engine;
    UiFixture& m_fixture;
    Session& m_session;
    Reached& m_reached;
};

// The walk alone decides when a timer ticks. A timer left running would tick whenever the clock
// says so, for instance while the walk waits for a button's delayed press, and the walk would
// differ from run to run.
void holdTimers(const QList<QWidget*>& windows)
{
    for (QWidget* window : windows) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (!timer->objectName().isEmpty())
                timer->stop();
        }
    }
}

QString describe(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->objectName();
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

// The user works in the window the walk acts on: it is the active one, so its shortcuts answer
// as they would to a real key press.
void activate(QWidget* window)
{
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

// The windows a menu entry of the main window opens; a shortcut press of it counts once they
// are all open.
bool shortcutDone(const QString& name, const WindowDirectory& directory)
{
    static const QHash<QString, QStringList> opens {
        { QStringLiteral("FrmDamage.mnuPT"), { QStringLiteral("Tab1"), QStringLiteral("Tab2") } },
        { QStringLiteral("FrmDamage.mnuAcc"), { QStringLiteral("Acc") } },
        { QStringLiteral("FrmDamage.mnuCH"), { QStringLiteral("CH") } },
        { QStringLiteral("FrmDamage.mnuRan"), { QStringLiteral("Form1") } },
    };
    const QStringList windows = opens.value(name);
    return std::all_of(windows.begin(), windows.end(), [&directory](const QString& window) {
        const QWidget* open = directory.find(window);
        return open && open->isVisible();
    });
}

// Everything a user can type into, pick in, press or trigger in every window, on every page,
// named as the walk names what it reached.
Reached everyControl()
{
    UiFixture fixture;
    fixture.directory.showMain();
    fixture.directory.showRosters();
    fixture.directory.showAccuracy();
    fixture.directory.showCriticalHit();
    fixture.directory.showRandomizer();
    Reached all;
    const auto type
        = [&all](QWidget* field) { all.insert(QStringLiteral("type ") + describe(field)); };
    for (QWidget* window : openWindows()) {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
                type(edit);
        }
        for (QTextEdit* edit : window->findChildren<QTextEdit*>()) {
            if (!edit->isReadOnly())
                type(edit);
        }
        for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
            if (!edit->isReadOnly())
                type(edit);
        }
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (list->isEditable())
                type(list);
            if (list->count() > 0)
                all.insert(QStringLiteral("pick ") + describe(list));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // Qt's own parts, such as the menu bar's overflow arrow, are not the program's.
            if (!button->objectName().startsWith(QLatin1String("qt_")))
                all.insert(QStringLiteral("click ") + describe(button));
        }
        for (QAction* action : menuEntries(window)) {
            all.insert(QStringLiteral("menu ") + action->objectName());
            if (!action->shortcut().isEmpty())
                all.insert(QStringLiteral("shortcut ") + describe(window) + QLatin1Char('.')
                    + action->objectName());
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->shortcut().isEmpty())
                all.insert(QStringLiteral("shortcut ") + describe(button));
        }
    }
    fixture.directory.find("FrmDamage")->findChild<QAction*>("mnuExit")->trigger();
    return all;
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
    activate(field->window());
    if (chance(m_engine, 0.6))
        selectAll(field);
    const QString text = randomText(m_engine, listWords(windows)).left(24);
    QWidget* target = field;
    if (auto* list = qobject_cast<QComboBox*>(field))
        target = list->lineEdit();
    reach(QStringLiteral("type ") + describe(field));
    typeText(target, text);
    typed(field);
    return QStringLiteral("type ") + quoted(text) + QStringLiteral(" into ") + describe(field);
}

QString Walk::pasteInto(const QList<QWidget*>& windows)
{
    const QList<QWidget*> fields = editableFields(windows);
    if (fields.isEmpty())
        return QString();
    QWidget* field = pickOf(m_engine, fields);
    activate(field->window());
    const QString text = randomPasteText(m_engine, listWords(windows));
    selectAll(field);
    QWidget* target = field;
    if (auto* list = qobject_cast<QComboBox*>(field))
        target = list->lineEdit();
    reach(QStringLiteral("type ") + describe(field));
    // Half through the clipboard and Ctrl+V, half by the insert the paste itself makes.
    auto* line = qobject_cast<QLineEdit*>(target);
    if (line && chance(m_engine, 0.5)) {
        line->insert(text);
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    typed(field);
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
    // Now and then the key is one of a window's own shortcuts, pressed in that window, so that
    // every shortcut gets its turn whatever the seed.
    QList<std::pair<QWidget*, QKeyCombination>> shortcuts;
    for (QWidget* window : windows) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->isEnabled() && !action->shortcut().isEmpty())
                shortcuts.append({ window, action->shortcut()[0] });
        }
        for (QAbstractButton* button : reachable<QAbstractButton>({ window })) {
            if (!button->shortcut().isEmpty())
                shortcuts.append({ window, button->shortcut()[0] });
        }
    }
    QList<QWidget*> from = windows;
    Key key;
    if (!shortcuts.isEmpty() && chance(m_engine, 0.2)) {
        const auto& [window, combination] = pickOf(m_engine, shortcuts);
        from = { window };
        key = { combination.key(), combination.keyboardModifiers() };
    } else {
        key = pickOf(m_engine, keys);
    }
    QList<QWidget*> targets = editableFields(from);
    for (QAbstractButton* button : reachable<QAbstractButton>(from))
        targets.append(button);
    if (targets.isEmpty())
        return QString();
    QWidget* target = pickOf(m_engine, targets);
    QWidget* receiver = target;
    if (auto* list = qobject_cast<QComboBox*>(target);
        list && key.key != Qt::Key_Up && key.key != Qt::Key_Down)
        receiver = list->lineEdit();
    QWidget* window = target->window();
    activate(window);

    // A key that is a shortcut of the window counts as reached only once it has done its job:
    // its menu entry ran and opened its windows, or its button was pressed.
    const QKeySequence pressed(QKeyCombination(key.modifiers, key.key));
    QList<std::pair<QString, std::shared_ptr<bool>>> answers;
    QList<QMetaObject::Connection> connections;
    QPointer<QAbstractButton> animated;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcut() == pressed) {
            auto ran = std::make_shared<bool>(false);
            connections.append(
                QObject::connect(action, &QAction::triggered, [ran] { *ran = true; }));
            answers.append({ describe(window) + QLatin1Char('.') + action->objectName(), ran });
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isEnabled() && button->isVisible() && button->shortcut() == pressed) {
            auto clicked = std::make_shared<bool>(false);
            connections.append(QObject::connect(
                button, &QAbstractButton::clicked, [clicked] { *clicked = true; }));
            answers.append({ describe(button), clicked });
            animated = button;
        }
    }

    QTest::keyClick(receiver, key.key, key.modifiers);
    // An access key presses its button a moment later; the timers of the windows are held, so
    // nothing else happens meanwhile.
    if (animated && animated->isDown()
        && !QTest::qWaitFor([&animated] { return !animated || !animated->isDown(); }))
        qWarning("the press of %s never landed", qPrintable(describe(animated)));
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    for (const auto& [name, done] : answers) {
        if (*done && shortcutDone(name, m_fixture.directory))
            reach(QStringLiteral("shortcut ") + name);
    }

    // Keys such as Backspace and Ctrl+Z change a field's text.
    typed(target);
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
    activate(list->window());
    if (chance(m_engine, 0.3)) {
        // The closed list steps to the next or the previous entry and reports the pick.
        const bool down = chance(m_engine, 0.7);
        reach(QStringLiteral("pick ") + describe(list));
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        return (down ? QStringLiteral("key Down on ") : QStringLiteral("key Up on "))
            + describe(list);
    }
    const int index = below(m_engine, list->count());
    reach(QStringLiteral("pick ") + describe(list));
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
    activate(button->window());
    const QString what = QStringLiteral("click ") + describe(button);
    // Check and option buttons are hit on their indicator, at the left.
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const QPoint where = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
    reach(QStringLiteral("click ") + describe(button));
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
    reach(QStringLiteral("menu ") + action->objectName());
    action->trigger();
    return what;
}

// A click on a tab's header, of a tab widget or of a roster's tab container, shows that page
// and the fields on it.
QString Walk::switchTab(const QList<QWidget*>& windows)
{
    QList<QWidget*> headers;
    for (QTabBar* bar : reachable<QTabBar>(windows)) {
        if (bar->count() > 1)
            headers.append(bar);
    }
    for (TabContainer* container : reachable<TabContainer>(windows)) {
        for (int index = 0; index < container->count(); ++index) {
            const QString name = container->objectName() + QStringLiteral("_%1").arg(index);
            if (auto* header = container->findChild<QAbstractButton*>(name))
                headers.append(header);
        }
    }
    if (headers.isEmpty())
        return QString();
    QWidget* header = pickOf(m_engine, headers);
    activate(header->window());
    if (auto* bar = qobject_cast<QTabBar*>(header)) {
        const int index = below(m_engine, bar->count());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        return QStringLiteral("tab %1 of ").arg(index) + describe(bar);
    }
    reach(QStringLiteral("click ") + describe(header));
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, header->rect().center());
    return QStringLiteral("tab ") + describe(header);
}

QString Walk::tickTimer(const QList<QWidget*>& windows)
{
    QList<QTimer*> timers;
    for (QWidget* window : windows) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (!timer->objectName().isEmpty())
                timers.append(timer);
        }
    }
    if (timers.isEmpty())
        return QString();
    QTimer* timer = pickOf(m_engine, timers);
    // The tick arrives as the timer's own event, as the event loop would deliver it; the timer
    // runs for that one tick only (see holdTimers).
    timer->start();
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    timer->stop();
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
    activate(window);
    const QList<QWidget*> fields = editableFields({ window });
    // Half the time whole numbers that rise from field to field, as ranges are written.
    const bool rising = chance(m_engine, 0.5);
    int number = below(m_engine, 1000);
    for (QWidget* field : fields) {
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            line->selectAll();
            line->insert(rising ? QString::number(number) : randomNumber(m_engine));
            number += below(m_engine, 1000);
            typed(line);
        }
    }
    // Perhaps a choice among the window's options, then one of its commands.
    const QList<QRadioButton*> options = reachable<QRadioButton>({ window });
    if (!options.isEmpty() && chance(m_engine, 0.5)) {
        QRadioButton* option = pickOf(m_engine, options);
        reach(QStringLiteral("click ") + describe(option));
        option->click();
    }
    // The randomizer's End only closes it; clicks and the close step see to that.
    QList<QPushButton*> commands;
    for (QPushButton* button : reachable<QPushButton>({ window })) {
        if (!button->isCheckable() && describe(button) != QLatin1String("Form1.Command2"))
            commands.append(button);
    }
    if (!commands.isEmpty()) {
        QPushButton* command = pickOf(m_engine, commands);
        reach(QStringLiteral("click ") + describe(command));
        command->click();
    }
    return QStringLiteral("fill ") + window->objectName();
}

QString Walk::openWindow()
{
    const auto all = openers();
    const auto& opener = all[below(m_engine, static_cast<int>(all.size()))];
    opener.second(m_fixture.directory);
    return QStringLiteral("open ") + opener.first;
}

void Walk::typed(QWidget* field)
{
    if (auto* list = qobject_cast<QComboBox*>(field))
        field = list->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        m_session.typed.insert(line, line->text());
}

QString Walk::step()
{
    m_session.typed.clear();
    const QList<QWidget*> windows = openWindows();
    const int roll = below(m_engine, 100);
    QString what;
    if (roll < 20)
        what = typeInto(windows);
    else if (roll < 31)
        what = pasteInto(windows);
    else if (roll < 39)
        what = pressKey(windows);
    else if (roll < 53)
        what = pickEntry(windows);
    else if (roll < 71)
        what = clickButton(windows);
    else if (roll < 78)
        what = triggerMenu(windows);
    else if (roll < 82)
        what = switchTab(windows);
    else if (roll < 84)
        what = tickTimer(windows);
    else if (roll < 87)
        what = closeWindow(windows);
    else if (roll < 96)
        what = fillWindow(windows);
    else
        what = openWindow();
    return what.isEmpty() ? openWindow() : what;
}

// The walk's seed: fixed, unless DK_WALK_SEED gives another, so that any run can be replayed.
std::uint32_t walkSeed()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("DK_WALK_SEED").toULongLong(&ok);
    return ok ? static_cast<std::uint32_t>(seed) : defaultSeed;
}

// What the windows show, in a few characters: every text, check and visibility of every open
// window in a fixed order, hashed. Two walks that did the same have the same fingerprints.
QString fingerprint(const UiFixture& fixture)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&hash](const QString& text) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()),
            text.size() * qsizetype(sizeof(QChar))));
        hash.addData(QByteArrayView("\0", 1));
    };
    for (QWidget* window : openWindows()) {
        add(window->objectName());
        add(window->windowTitle());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                add(line->text());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                add(label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(button->text() + QString::number(button->isChecked()));
            else if (auto* text = qobject_cast<QTextEdit*>(widget))
                add(text->toPlainText());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
                add(plain->toPlainText());
            else
                continue;
            add(QString::number(widget->isVisible()));
        }
    }
    add(QString::number(fixture.random.drawCount()));
    for (const auto& message : fixture.messages.messages)
        add(message.text);
    return QString::fromLatin1(hash.result().toHex().left(12));
}

struct WalkOptions {
    std::uint32_t seed = defaultSeed;
    int steps = totalSteps;
    // Each step with the windows' fingerprint after it; nothing is traced when null.
    QStringList* trace = nullptr;
};

// The walk itself, in sessions that each are one run of the program. Fails the running test at
// the first broken rule, with the seed and the steps that led there.
void walk(const WalkOptions& options, Reached& reached)
{
    Engine engine(options.seed);
    QStringList lastSteps;
    const auto report = [&](const QString& failure) {
        return QStringLiteral("%1\nreplay with DK_WALK_SEED=%2; the last steps were:\n  %3")
            .arg(failure)
            .arg(options.seed)
            .arg(lastSteps.join(QStringLiteral("\n  ")));
    };
    int done = 0;
    int session = 0;
    while (done < options.steps) {
        // Each session is one run of the program; how it ends takes turns: it runs out of
        // steps, its main window is closed with the close box, or Exit ends it.
        const int budget = std::min(stepsPerSession, options.steps - done);
        enum class Ending { None, CloseMain, Exit };
        const auto ending = static_cast<Ending>(session % 3);
        const int endStep = budget / 2 + below(engine, std::max(1, budget / 2));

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
            state.script = draws;
            state.scriptStart = fixture->random.drawCount();
        };
        MainWindow* main = fixture->directory.showMain();
        QVERIFY(main);
        QString what = QStringLiteral("start");
        for (int i = 0; i < budget; ++i, ++done) {
            refill();
            holdTimers(openWindows());
            if (i == endStep && ending == Ending::CloseMain
                && fixture->directory.find("FrmDamage")) {
                what = QStringLiteral("close FrmDamage");
                fixture->directory.find("FrmDamage")->close();
            } else if (i == endStep && ending == Ending::Exit
                && fixture->directory.find("FrmDamage")) {
                auto* exit = fixture->directory.find("FrmDamage")->findChild<QAction*>("mnuExit");
                QVERIFY(exit);
                reached.insert(QStringLiteral("menu mnuExit"));
                exit->trigger();
                settle();
                if (options.trace)
                    options.trace->append(QStringLiteral("%1.%2 menu mnuExit").arg(session).arg(i));
                QVERIFY2(
                    fixture->exitCount == 1, qPrintable(report("Exit did not end the program")));
                QVERIFY2(openWindows().isEmpty(), qPrintable(report("a window outlived Exit")));
                for (const QString name : { "FrmDamage", "Tab1", "Tab2", "Acc", "CH", "Form1" })
                    QVERIFY2(!fixture->directory.find(name), qPrintable(report(name)));
                ++done;
                break;
            } else {
                state.drawsBefore = fixture->random.drawCount();
                what = Walk(engine, *fixture, state, reached).step();
            }
            settle();
            state.drawsAfter = fixture->random.drawCount();
            lastSteps.append(QStringLiteral("%1.%2 %3").arg(session).arg(i).arg(what));
            if (lastSteps.size() > reportedSteps)
                lastSteps.removeFirst();
            if (options.trace)
                options.trace->append(
                    lastSteps.last() + QStringLiteral(" -> ") + fingerprint(*fixture));
            const QString failure = checkAll(*fixture, state);
            QVERIFY2(failure.isEmpty(), qPrintable(report(failure)));
            // Boxes are only checked once; keep the record short.
            fixture->messages.messages.clear();
        }
        fixture.reset();
        settle();
        ++session;
    }
    QVERIFY(done >= options.steps);
}

} // namespace

class TestInteraction : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fragmentsAreNotEmpty();
    void walkDependsOnItsSeedAlone();
    void randomWalk();
};

void TestInteraction::initTestCase()
{
    // The offscreen platform cannot raise windows and says so on every showing.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                previous(type, context, message);
        });
}

// A long paste repeats one fragment until it is long enough; an empty one would never get there.
void TestInteraction::fragmentsAreNotEmpty()
{
    for (const QString& fragment : fragments())
        QVERIFY2(!fragment.isEmpty(), "a fragment of the walk's texts is empty");
}

void TestInteraction::walkDependsOnItsSeedAlone()
{
    const std::uint32_t seed = walkSeed();
    constexpr int steps = 3000;
    QStringList first;
    QStringList second;
    Reached reached;
    walk({ seed, steps, &first }, reached);
    if (QTest::currentTestFailed())
        return;
    walk({ seed, steps, &second }, reached);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        QVERIFY2(first[i] == second[i],
            qPrintable(QStringLiteral("with DK_WALK_SEED=%1 the walks part at step %2:\n  %3\n  %4")
                           .arg(seed)
                           .arg(i)
                           .arg(first[i], second[i])));
}

void TestInteraction::randomWalk()
{
    const std::uint32_t seed = walkSeed();
    qInfo("walk seed %u (DK_WALK_SEED replays another)", seed);
    const QString tracePath = qEnvironmentVariable("DK_WALK_TRACE");
    QStringList trace;
    Reached reached;
    walk({ seed, totalSteps, tracePath.isEmpty() ? nullptr : &trace }, reached);
    if (!tracePath.isEmpty()) {
        QFile file(tracePath);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(tracePath));
        file.write(trace.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    if (QTest::currentTestFailed())
        return;

    // A rule is only as good as the walk's reach: every control was used at least once.
    QStringList missed = (everyControl() - reached).values();
    settle();
    missed.sort();
    QVERIFY2(missed.isEmpty(),
        qPrintable(
            QStringLiteral("never reached with DK_WALK_SEED=%1: ").arg(seed) + missed.join(", ")));
}

QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
