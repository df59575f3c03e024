// The time of one run of each interaction's handler, on the real window opened through the
// window directory, the way a click or a pick runs it. Boxes are answered at once.

#include "calc/fixedseedrandomsource.h"
#include "ui/look/programfont.h"
#include "ui/services/messageservice.h"
#include "ui/windows/accuracywindow.h"
#include "ui/windows/criticalhitwindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/randomizerwindow.h"
#include "ui/windows/windowdirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

class AnsweredMessages final : public MessageService {
protected:
    void present(QWidget*, const QString&, Icon) override { }
};

// A fresh program: its own random sequence, boxes answered at once, and the main window open.
struct Program {
    Program()
        : directory(UiContext { random, messages }, [] {})
    {
        main = directory.showMain();
    }

    FixedSeedRandomSource random;
    AnsweredMessages messages;
    WindowDirectory directory;
    MainWindow* main = nullptr;
};

// Every benchmark finds its controls by name; one whose window does not have them yet reports
// that and is skipped.
template <class T> T* control(benchmark::State& state, QWidget* window, const char* name)
{
    T* widget = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!widget && !state.error_occurred()) {
        const QString where = window ? window->objectName() : QStringLiteral("a closed window");
        state.SkipWithError(qPrintable(QStringLiteral("no %1 in %2").arg(name, where)));
    }
    return widget;
}

bool setTexts(benchmark::State& state, QWidget* window,
    std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [name, text] : texts) {
        auto* field = control<QLineEdit>(state, window, name);
        if (!field)
            return false;
        field->setText(QString::fromUtf8(text));
    }
    return true;
}

// A pick of the entry with that text, as the list reports it: made current, then activated.
std::function<void()> pickEntry(
    benchmark::State& state, QWidget* window, const char* name, const char* entry)
{
    auto* list = control<QComboBox>(state, window, name);
    const int index = list ? list->findText(QString::fromUtf8(entry)) : -1;
    if (list && index < 0)
        state.SkipWithError(qPrintable(QStringLiteral("no %1 in the list %2").arg(entry, name)));
    if (index < 0)
        return nullptr;
    return [list, index] {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
}

std::function<void()> clickOf(benchmark::State& state, QWidget* window, const char* name)
{
    auto* button = control<QAbstractButton>(state, window, name);
    if (!button)
        return nullptr;
    return [button] { button->click(); };
}

// Runs the interaction once per iteration; what it leaves behind is what the next one finds,
// as when a user repeats it.
void runHandler(benchmark::State& state, const std::function<void()>& interaction)
{
    if (!interaction || state.error_occurred())
        return;
    for (auto _ : state)
        interaction();
}

// A benchmark only counts when the handler did its work: afterwards the control shows what
// the handler writes there.
void expectText(benchmark::State& state, QWidget* window, const char* name, const QString& text)
{
    if (state.error_occurred())
        return;
    QObject* widget = window ? window->findChild<QObject*>(QLatin1String(name)) : nullptr;
    QString shown;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        shown = line->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    if (text.isEmpty() ? shown.isEmpty() : shown != text)
        state.SkipWithError(
            qPrintable(QStringLiteral("%1 shows \"%2\" after the run").arg(name, shown)));
}

// Main window

// Work, the damage computation and its display: an ordinary result, one over the limit (with
// its box) and a missing level (box only).
void mainWork(
    benchmark::State& state, const char* attack, const char* basepower, const QString& shown)
{
    Program program;
    if (!setTexts(state, program.main,
            { { "attack", attack }, { "level", "50" }, { "basepower", basepower },
                { "defense", "100" }, { "DHP", "365" } }))
        return;
    runHandler(state, clickOf(state, program.main, "Work"));
    expectText(state, program.main, "damagedealt", shown);
}

// Any result for the first two (empty: anything but empty); none for a missing level.
void BM_MainWork(benchmark::State& state) { mainWork(state, "100", "80", QString()); }
void BM_MainWorkOverLimit(benchmark::State& state)
{
    mainWork(state, "999", "200", QStringLiteral(">999"));
}
void BM_MainWorkNoLevel(benchmark::State& state)
{
    Program program;
    if (!setTexts(state, program.main,
            { { "attack", "100" }, { "level", "" }, { "basepower", "80" }, { "defense", "100" },
                { "DHP", "365" } }))
        return;
    runHandler(state, clickOf(state, program.main, "Work"));
    auto* damagedealt = control<QLineEdit>(state, program.main, "damagedealt");
    if (damagedealt && !damagedealt->text().isEmpty())
        state.SkipWithError("damagedealt was written without a level");
}

// A move with a note whose count is drawn, and the one with fixed damages.
void BM_MainPickMove(benchmark::State& state)
{
    Program program;
    runHandler(state, pickEntry(state, program.main, "c1", "Bind"));
    expectText(state, program.main, "Label3", QStringLiteral("Make Sure You're Using: Physical"));
}

void BM_MainPickFixedDamage(benchmark::State& state)
{
    Program program;
    runHandler(state, pickEntry(state, program.main, "c1", "Dragon Rage"));
    expectText(state, program.main, "damagedealt", QStringLiteral("40"));
}

void BM_MainStatusRoll(benchmark::State& state)
{
    Program program;
    if (!setTexts(state, program.main, { { "succ", "50" } }))
        return;
    runHandler(state, clickOf(state, program.main, "Work2"));
    expectText(state, program.main, "YN", QString());
}

// Accuracy finder

// One step up and one down per iteration, so the count stays inside its range and moves.
void BM_AccuracyCounterStep(benchmark::State& state)
{
    Program program;
    QWidget* window = program.directory.showAccuracy();
    const auto up = clickOf(state, window, "plusaccur");
    const auto down = clickOf(state, window, "minusaccur");
    if (!up || !down)
        return;
    runHandler(state, [&] {
        up();
        down();
    });
    state.SetItemsProcessed(2 * state.iterations());
    expectText(state, window, "accurcount", QStringLiteral("0"));
    expectText(state, window, "accuracy", QStringLiteral("1"));
}

void BM_AccuracyWork(benchmark::State& state)
{
    Program program;
    QWidget* window = program.directory.showAccuracy();
    runHandler(state, clickOf(state, window, "work"));
    expectText(state, window, "Chance", QStringLiteral("99.6"));
}

// Critical hit finder

void BM_CriticalSpeciesLookup(benchmark::State& state)
{
    Program program;
    QWidget* window = program.directory.showCriticalHit();
    runHandler(state, pickEntry(state, window, "poke", "Mewtwo"));
    expectText(state, window, "bc", QStringLiteral("35"));
}

// Trainer rosters

// Two different nicknames in turn, so that every iteration is a change.
void BM_RosterNicknameChange(benchmark::State& state)
{
    Program program;
    program.directory.showRosters();
    auto* nickname = control<QLineEdit>(state, program.directory.find("Tab1"), "Text1");
    if (!nickname)
        return;
    bool longer = false;
    runHandler(state, [&] {
        longer = !longer;
        nickname->setText(longer ? QStringLiteral("Pikachu") : QStringLiteral("Pika"));
    });
    expectText(state, program.directory.find("Tab1"), "SSTab1_0", nickname->text());
}

// Randomizer

void randomizerNumbers(benchmark::State& state, const char* high)
{
    Program program;
    QWidget* window = program.directory.showRandomizer();
    const auto numbers = clickOf(state, window, "Option1");
    if (!numbers || !setTexts(state, window, { { "Text1", "1" }, { "Text2", high } }))
        return;
    numbers();
    runHandler(state, clickOf(state, window, "Command1"));
    expectText(state, window, "Text3", QString());
}

void BM_RandomizerNumbers(benchmark::State& state) { randomizerNumbers(state, "6"); }
void BM_RandomizerNumbersWide(benchmark::State& state) { randomizerNumbers(state, "1000000"); }

} // namespace

BENCHMARK(BM_MainWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainWorkOverLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainWorkNoLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainPickMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainPickFixedDamage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainStatusRoll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccuracyCounterStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccuracyWork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CriticalSpeciesLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterNicknameChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomizerNumbers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomizerNumbersWide)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramFont();
    // The offscreen platform cannot raise windows and says so on every showing.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                previous(type, context, message);
        });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
