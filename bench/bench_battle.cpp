// The Battle Round through its window: one press of Resolve, and how the log bears a long
// battle. Boxes are answered at once; the draws come from the program's own fixed sequence.

#include "calc/fixedseedrandomsource.h"
#include "ui/look/programfont.h"
#include "ui/services/messageservice.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/windowdirectory.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>
#include <vector>

namespace {

class AnsweredMessages final : public MessageService {
protected:
    void present(QWidget*, const QString&, Icon) override { }
};

// A fresh program with the Battle Round open and filled in for a Tackle that the defender
// survives for as long as any benchmark runs.
struct Program {
    Program()
        : directory(UiContext { random, messages }, [] {})
    {
        window = directory.showBattle();
        const auto fill = [this](const char* side,
                              std::initializer_list<std::pair<const char*, const char*>> texts) {
            auto* box = window->findChild<QGroupBox*>(QLatin1String(side));
            for (const auto& [name, text] : texts) {
                if (auto* edit = box->findChild<QLineEdit*>(QLatin1String(name)))
                    edit->setText(QLatin1String(text));
                else
                    box->findChild<QComboBox*>(QLatin1String(name))->setEditText(text);
            }
        };
        fill("attacker",
            { { "species", "Pikachu" }, { "level", "50" }, { "attack", "100" },
                { "type1", "Electric" } });
        fill("defender",
            { { "species", "Bulbasaur" }, { "defense", "100" }, { "hpNow", "1000000000" },
                { "type1", "Grass" }, { "type2", "Poison" } });
        window->findChild<QComboBox*>(QStringLiteral("move"))
            ->setEditText(QStringLiteral("Tackle"));
        resolve = window->findChild<QPushButton*>(QStringLiteral("resolve"));
        log = window->findChild<QPlainTextEdit*>(QStringLiteral("log"));
    }

    FixedSeedRandomSource random;
    AnsweredMessages messages;
    WindowDirectory directory;
    BattleWindow* window = nullptr;
    QPushButton* resolve = nullptr;
    QPlainTextEdit* log = nullptr;
};

bool logged(benchmark::State& state, const Program& program)
{
    if (program.log->blockCount() > 1)
        return true;
    state.SkipWithError("Resolve wrote nothing to the log");
    return false;
}

// One press of Resolve with a short log: reading the fields, the round, writing both sides
// back and appending the entry.
void BM_BattleResolve(benchmark::State& state)
{
    Program program;
    int rounds = 0;
    for (auto _ : state) {
        if (++rounds % 1000 == 0) {
            state.PauseTiming();
            program.log->clear();
            state.ResumeTiming();
        }
        program.resolve->click();
    }
    logged(state, program);
}

// One press of Resolve on a log that already holds this many rounds.
void BM_BattleResolveOnLog(benchmark::State& state)
{
    Program program;
    for (int64_t round = 0; round < state.range(0); ++round)
        program.resolve->click();
    for (auto _ : state)
        program.resolve->click();
    logged(state, program);
}

// A battle of 10,000 rounds in one go: the time of each Resolve with the window brought up to
// date after it, the mean of the first and of
// the last hundred (which stay level when appending does not grow with the log), and the
// time the window then takes to draw itself.
void BM_BattleLogOf10000Rounds(benchmark::State& state)
{
    constexpr int rounds = 10000;
    constexpr int sample = 100;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Program program;
        std::vector<double> micros(rounds);
        for (double& time : micros) {
            const Clock::time_point start = Clock::now();
            program.resolve->click();
            // The window shows the new entry before the next press, as it would to a user.
            QCoreApplication::processEvents();
            time = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        }
        const Clock::time_point paintStart = Clock::now();
        benchmark::DoNotOptimize(program.window->grab());
        const double paint
            = std::chrono::duration<double, std::milli>(Clock::now() - paintStart).count();

        const double first = std::accumulate(micros.begin(), micros.begin() + sample, 0.0) / sample;
        const double last = std::accumulate(micros.end() - sample, micros.end(), 0.0) / sample;
        state.counters["first100_us"] = first;
        state.counters["last100_us"] = last;
        state.counters["last_over_first"] = last / first;
        state.counters["paint_ms"] = paint;
        state.counters["log_lines"] = program.log->blockCount();
        if (!logged(state, program))
            break;
    }
}

} // namespace

BENCHMARK(BM_BattleResolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleResolveOnLog)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleLogOf10000Rounds)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramFont();
    // The offscreen platform cannot size windows by their hints and says so on every showing.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
                previous(type, context, message);
        });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
