#include "bench/summary.h"
#include "io/battlefile.h"
#include "io/battlehistory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

// Saving and opening a battle with a long log, and undoing a turn of it: a battle that lasts
// for weeks must still save and open at once.

namespace {

constexpr int longBattleTurns = 10000;

// One turn's entry as the Battle Round writes it: the heading, each draw with what it was
// compared to, and the result, about 400 characters.
QString turnEntry(int turn)
{
    return QStringLiteral(
        "Turn %1\n"
        "Pikachu (Trainer 1) uses Thunderbolt on Starmie (Trainer 2).\n"
        "  Accuracy: draw 0.8147237, roll 82 against 100: hit\n"
        "  Critical hit: draw 0.1354769, roll 14 against 21: critical hit\n"
        "  Damage: (2 x 50 / 5 + 2) x 95 x 55 / 82 / 50 + 2 = 52, x 2 for the critical hit\n"
        "  Paralysis: draw 0.9057919, roll 91 against 10: no\n"
        "Starmie: HP %2 / 323.\n")
        .arg(turn)
        .arg(323 - turn % 300);
}

BattleRecord battleAfter(int turns)
{
    BattleRecord battle;
    for (RosterRecord& roster : battle.trainers) {
        roster.open = true;
        roster.trainerName = QStringLiteral("Ash");
        for (RosterPokemonRecord& pokemon : roster.pokemon) {
            pokemon.species = QStringLiteral("Pikachu");
            pokemon.nickname = QStringLiteral("Sparky");
            pokemon.hpNow = QStringLiteral("35");
            pokemon.hpMax = QStringLiteral("35");
            pokemon.notes = QStringLiteral("Holds a grudge against Onix.");
            for (RosterMove& move : pokemon.moves)
                move
                    = { QStringLiteral("Thunderbolt"), QStringLiteral("15"), QStringLiteral("15") };
        }
    }
    QString log;
    for (int turn = 1; turn <= turns; ++turn)
        log += turnEntry(turn);
    battle.log = log;
    battle.turn = turns;
    FixedSeedRandomSource random(3141592653u);
    battle.random = *random.state();
    return battle;
}

const BattleRecord& longBattle()
{
    static const BattleRecord battle = battleAfter(longBattleTurns);
    return battle;
}

QString scratchPath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("long.dkbattle"));
}

// The next turn of a battle: the log gains an entry, HP and the dice move on.
BattleRecord nextTurn(const BattleRecord& battle)
{
    BattleRecord next = battle;
    next.turn = battle.turn + 1;
    next.log += turnEntry(next.turn);
    next.trainers[1].pokemon[0].hpNow = QString::number(323 - next.turn % 300);
    FixedSeedRandomSource random;
    random.restore(battle.random);
    for (int i = 0; i < 4; ++i)
        random.next();
    next.random = *random.state();
    return next;
}

void saveLongBattle(benchmark::State& state)
{
    for (auto _ : state) {
        BattleFileResult saved = BattleFile::save(longBattle(), scratchPath());
        benchmark::DoNotOptimize(saved);
    }
}
BENCHMARK(saveLongBattle)->Name("save/10000 turns")->Unit(benchmark::kMillisecond);

void openLongBattle(benchmark::State& state)
{
    BattleFile::save(longBattle(), scratchPath());
    for (auto _ : state) {
        BattleOpenResult opened = BattleFile::open(scratchPath());
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(openLongBattle)->Name("open/10000 turns")->Unit(benchmark::kMillisecond);

// A full history of 100 turns at the end of the long battle; each pass undoes the last turn
// and does it again.
void undoTurn(benchmark::State& state)
{
    BattleHistory history;
    BattleRecord battle = longBattle();
    for (int i = 0; i < BattleHistory::depth; ++i) {
        BattleRecord next = nextTurn(battle);
        history.record(battle, next);
        battle = std::move(next);
    }
    for (auto _ : state) {
        std::optional<BattleRecord> before = history.undo();
        benchmark::DoNotOptimize(before);
        std::optional<BattleRecord> after = history.redo();
        benchmark::DoNotOptimize(after);
    }
}
BENCHMARK(undoTurn)->Name("undo and redo/10000 turns, 100 steps")->Unit(benchmark::kMillisecond);

// Recording a turn into a full history: what every Resolve adds.
void recordTurn(benchmark::State& state)
{
    BattleHistory history;
    BattleRecord battle = longBattle();
    for (auto _ : state) {
        BattleRecord next = nextTurn(battle);
        history.record(battle, next);
        battle = std::move(next);
    }
}
BENCHMARK(recordTurn)->Name("record a turn/10000 turns")->Unit(benchmark::kMillisecond);

Samples timed(int runs, const std::function<void()>& work)
{
    Samples samples;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        work();
        samples.append(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return samples;
}

void reportGoals()
{
    Summary summary(QStringLiteral("file"), platformName());
    summary.heading(QStringLiteral("A battle of %1 turns, its log %2 characters")
                        .arg(longBattleTurns)
                        .arg(longBattle().log.size()));
    const Samples saves = timed(20, [] { BattleFile::save(longBattle(), scratchPath()); });
    const Samples opens = timed(20, [] { BattleFile::open(scratchPath()); });
    summary.bound(
        QStringLiteral("saving a 10,000-turn battle"), median(saves), 100.0, "ms", spread(saves));
    summary.bound(
        QStringLiteral("opening a 10,000-turn battle"), median(opens), 100.0, "ms", spread(opens));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportGoals();
    return 0;
}
