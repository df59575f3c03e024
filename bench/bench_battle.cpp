// The Battle Round through its window: a press of Resolve Turn from the press to what it
// changed painted, the first one and the steady ones, with both sides following their sheets;
// Copy Log and Clear Log at 10,000 turns; the memory a logged turn takes beside its text; and
// whether appending stays level over 30,000 turns. Boxes are answered at once; the draws come
// from the program's own fixed sequence.
//
//   bench_battle [--turns=30000] [--presses=31]

#include "bench/summary.h"
#include "calc/fixedseedrandomsource.h"
#include "ui/look/programfont.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/logview.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/windowdirectory.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <malloc.h>

#include <memory>
#include <numeric>

namespace {

class AnsweredMessages final : public MessageService {
public:
    int shown = 0;

protected:
    void present(QWidget*, const QString&, Icon) override { ++shown; }
};

void paintPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

template <class F> double millisecondsOf(F&& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    paintPending();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Small blocks and the large ones malloc maps on their own.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Field {
    const char* name;
    const char* text;
};

// Growl on both sides never ends the battle: a stage at its limit stays there.
const std::initializer_list<Field> pikachu { { "species", "Pikachu" }, { "level", "50" },
    { "attack", "100" }, { "defense", "80" }, { "specialAttack", "100" },
    { "specialDefense", "90" }, { "speed", "130" }, { "hpNow", "120" }, { "hpMax", "120" },
    { "type1", "Electric" }, { "action", "Growl" } };
const std::initializer_list<Field> bulbasaur { { "species", "Bulbasaur" }, { "level", "40" },
    { "attack", "90" }, { "defense", "100" }, { "specialAttack", "95" },
    { "specialDefense", "100" }, { "speed", "60" }, { "hpNow", "200" }, { "hpMax", "200" },
    { "type1", "Grass" }, { "type2", "Poison" }, { "action", "Growl" } };

// A fresh program with the Battle Round open; with sheets, both rosters hold the two Pokémon
// as their active ones (Growl with PP for every press a run makes), else the sides are typed in.
struct Program {
    explicit Program(bool sheets)
        : directory(UiContext { random, messages }, [] {})
    {
        if (sheets) {
            directory.showRosters();
            fillSheet(directory.find(QStringLiteral("Tab1")), pikachu);
            fillSheet(directory.find(QStringLiteral("Tab2")), bulbasaur);
        }
        window = directory.showBattle();
        fillSide("side1", pikachu, sheets);
        fillSide("side2", bulbasaur, sheets);
        resolve = window->findChild<QPushButton*>(QStringLiteral("resolveTurn"));
        clear = window->findChild<QPushButton*>(QStringLiteral("clearLog"));
        copy = window->findChild<QPushButton*>(QStringLiteral("copyLog"));
        log = window->findChild<LogView*>(QStringLiteral("log"));
        clear->click();
        paintPending();
    }

    static void fillSheet(QWidget* roster, std::initializer_list<Field> fields)
    {
        static const std::initializer_list<std::pair<const char*, const char*>> arrays {
            { "species", "Text5_0" }, { "hpNow", "Text11_1" }, { "hpMax", "Text12_1" },
            { "attack", "Text6_1" }, { "defense", "Text7_1" }, { "specialAttack", "Text8_1" },
            { "specialDefense", "Text9_1" }, { "speed", "Text10_1" }, { "type1", "Text25_1" },
            { "type2", "Text26_1" }, { "level", "Text31" }
        };
        for (const Field& field : fields) {
            for (const auto& [name, array] : arrays) {
                if (qstrcmp(name, field.name) == 0)
                    roster->findChild<QLineEdit*>(QLatin1String(array))
                        ->setText(QLatin1String(field.text));
            }
        }
        roster->findChild<QLineEdit*>(QStringLiteral("Text13_1"))->setText(QStringLiteral("Growl"));
        roster->findChild<QLineEdit*>(QStringLiteral("Text14_1"))
            ->setText(QStringLiteral("1000000000"));
        roster->findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    }

    void fillSide(const char* side, std::initializer_list<Field> fields, bool sheets)
    {
        auto* box = window->findChild<QGroupBox*>(QLatin1String(side));
        for (const Field& field : fields) {
            if (sheets && qstrcmp(field.name, "action") != 0)
                continue;
            if (auto* edit = box->findChild<QLineEdit*>(QLatin1String(field.name)))
                edit->setText(QLatin1String(field.text));
            else
                box->findChild<QComboBox*>(QLatin1String(field.name))
                    ->setEditText(QLatin1String(field.text));
        }
    }

    bool turned() const { return messages.shown == 0 && !log->isEmpty(); }

    FixedSeedRandomSource random;
    AnsweredMessages messages;
    WindowDirectory directory;
    BattleWindow* window = nullptr;
    QPushButton* resolve = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* copy = nullptr;
    LogView* log = nullptr;
};

int argumentOr(const char* name, int fallback)
{
    const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(name));
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(prefix))
            return std::max(1, argument.mid(prefix.size()).toInt());
    }
    return fallback;
}

void presses(Summary& summary, int count)
{
    summary.heading(QStringLiteral("A press of Resolve Turn to what it changed painted, both sides "
                                   "following their sheets"));
    Samples first;
    Samples steady;
    for (int round = 0; round < 5; ++round) {
        Program program(true);
        program.window->show();
        paintPending();
        first.append(millisecondsOf([&] { program.resolve->click(); }));
        for (int press = 0; press < count; ++press)
            steady.append(millisecondsOf([&] { program.resolve->click(); }));
        if (!program.turned()) {
            std::fprintf(stderr, "Resolve Turn was refused\n");
            std::exit(1);
        }
    }
    summary.figure(QStringLiteral("the first press in a fresh window"), first, "ms");
    summary.figure(QStringLiteral("a steady press"), steady, "ms");
    summary.bound(QStringLiteral("Battle Round: press to painted, first"), median(first), 4, "ms",
        spread(first));
    summary.bound(QStringLiteral("Battle Round: press to painted, steady"), median(steady), 2, "ms",
        spread(steady));
}

void longLog(Summary& summary, int turns)
{
    summary.heading(QStringLiteral("A battle of %1 turns in one window").arg(turns));
    Program program(false);
    program.window->show();
    paintPending();
    constexpr int sample = 100;
    std::vector<double> micros(static_cast<std::size_t>(turns));
    const std::size_t heapBefore = heapInUse();
    qsizetype textBefore = 0;
    std::size_t heapAt10000 = 0;
    qsizetype textAt10000 = 0;
    double copyAt10000 = 0;
    for (int turn = 0; turn < turns; ++turn) {
        micros[static_cast<std::size_t>(turn)]
            = 1000 * millisecondsOf([&] { program.resolve->click(); });
        if (turn + 1 == 10000) {
            heapAt10000 = heapInUse();
            textAt10000 = program.log->length();
            copyAt10000 = millisecondsOf([&] { program.copy->click(); });
        }
        if (turn == 0)
            textBefore = program.log->length();
    }
    if (!program.turned()) {
        std::fprintf(stderr, "Resolve Turn was refused\n");
        std::exit(1);
    }
    const double firstMean = std::accumulate(micros.begin(), micros.begin() + sample, 0.0) / sample;
    const double lastMean = std::accumulate(micros.end() - sample, micros.end(), 0.0) / sample;
    // The text at two bytes a character, as a QString holds it.
    const double textBytes = 2.0 * static_cast<double>(textAt10000 - textBefore);
    const double heapBytes = static_cast<double>(heapAt10000) - static_cast<double>(heapBefore);
    summary.value(QStringLiteral("mean of the first hundred presses"), firstMean, "us");
    summary.value(QStringLiteral("mean of the last hundred presses"), lastMean, "us");
    summary.goal(QStringLiteral("Battle Round: appending, last hundred over first hundred"),
        lastMean / firstMean, 1.5, QString());
    summary.value(QStringLiteral("heap per logged turn"), heapBytes / 9999, "bytes");
    summary.value(QStringLiteral("text per logged turn"), textBytes / 9999, "bytes");
    summary.goal(QStringLiteral("Battle Round: memory per logged turn over its text"),
        heapBytes / textBytes, 2, QString());
    summary.bound(QStringLiteral("Battle Round: Copy Log at 10,000 turns"), copyAt10000, 1, "ms");

    // Clear Log at 10,000 turns, in a log of that many.
    Program cleared(false);
    cleared.window->show();
    for (int turn = 0; turn < 10000; ++turn)
        cleared.resolve->click();
    // The turns' own layout and painting first: it takes a second pass, as the sides' scroll
    // area lays itself out in a call it queues.
    paintPending();
    paintPending();
    const double clearTime = millisecondsOf([&] { cleared.clear->click(); });
    summary.bound(QStringLiteral("Battle Round: Clear Log at 10,000 turns"), clearTime, 5, "ms");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramFont();
    // The offscreen platform cannot size windows by their hints and says so on every showing.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });
    Summary summary(QStringLiteral("battle"), platformName());
    presses(summary, argumentOr("presses", 31));
    longLog(summary, std::max(10000, argumentOr("turns", 30000)));
    return 0;
}
