// What the user waits for at each interaction: from the input to its result painted, on the real
// windows opened through the window directory. Every run alternates between inputs, so that
// each one changes what the window shows; pending events are processed and
// its window repaints what changed inside the timed span, so painting counts. A message box is the
// program's real one (DialogMessageService): its time runs until the box has been painted, and it
// is then dismissed outside the timed span. The first run of each interaction, in a fresh program,
// is reported apart from the steady runs after it.
//
//   bench_handlers [--runs=31]

#include "bench/summary.h"
#include "calc/fixedseedrandomsource.h"
#include "ui/look/programfont.h"
#include "ui/services/dialogmessageservice.h"
#include "ui/windows/windowdirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Delivers what the input left pending, the repaint of what it changed included (Qt posts it);
// only what changed is repainted, as on screen.
void paintPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Stamps the end of the wait when a message box has been painted, and dismisses the box
// afterwards, as a user's click on OK would.
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }

    qint64 paintedAt = 0;
    int boxes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The program shows its boxes again for later messages: each showing is stamped once.
        if (event->type() == QEvent::Hide) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                box->setProperty("dk_stamped", false);
        }
        if (event->type() == QEvent::Paint) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                if (box->property("dk_stamped").toBool())
                    return false;
                box->setProperty("dk_stamped", true);
                QWidget* widget = box;
                QTimer::singleShot(0, widget, [this, widget] {
                    paintedAt = clock.nsecsElapsed();
                    ++boxes;
                    static_cast<QMessageBox*>(widget)->accept();
                });
            }
        }
        return false;
    }

public:
    QElapsedTimer clock;
};

struct Program {
    Program()
        : directory(UiContext { random, messages }, [] {})
    {
        // As the splash leaves it: the main window shown, and what is made ready while the
        // program waits, done before the user's first input.
        directory.showMain();
        directory.keepSparesReady();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < userPause)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }
    // How long a user looks at a window before the first input.
    static constexpr int userPause = 500;

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    FixedSeedRandomSource random;
    DialogMessageService messages;
    WindowDirectory directory;
};

struct Interaction {
    QString what;
    QString window;
    // Makes the window ready for run number `run`, outside the timed span.
    std::function<void(QWidget*, int run)> prepare;
    // The input itself.
    std::function<void(QWidget*, int run)> act;
    bool showsBox = false;
};

template <class T> T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no %s in %s\n", name, qPrintable(window->objectName()));
        std::exit(1);
    }
    return found;
}

void setText(QWidget* window, const char* name, const QString& text)
{
    child<QLineEdit>(window, name)->setText(text);
}

void click(QWidget* window, const char* name) { child<QAbstractButton>(window, name)->click(); }

void pick(QWidget* window, const char* name, const QString& entry)
{
    auto* list = child<QComboBox>(window, name);
    const int index = list->findText(entry);
    if (index < 0) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(entry), name);
        std::exit(1);
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QWidget* open(Program& program, const QString& name)
{
    if (name == QLatin1String("Acc"))
        program.directory.showAccuracy();
    else if (name == QLatin1String("CH"))
        program.directory.showCriticalHit();
    else if (name == QLatin1String("Form1"))
        program.directory.showRandomizer();
    else if (name == QLatin1String("Tab1"))
        program.directory.showRosters();
    QWidget* window = program.directory.find(name);
    Program::settle();
    return window;
}

// The main window's fields for Work, with an attack that alternates.
auto workFields(const char* attackA, const char* attackB, const char* level, const char* power)
{
    return [=](QWidget* window, int run) {
        setText(window, "attack", QLatin1String(run % 2 ? attackB : attackA));
        setText(window, "level", QLatin1String(level));
        setText(window, "basepower", QLatin1String(power));
        setText(window, "defense", QStringLiteral("100"));
        setText(window, "DHP", QStringLiteral("365"));
    };
}

QList<Interaction> interactions()
{
    const auto nothing = [](QWidget*, int) {};
    return {
        { QStringLiteral("Work, ordinary result"), QStringLiteral("FrmDamage"),
            workFields("100", "120", "50", "80"), [](QWidget* w, int) { click(w, "Work"); } },
        { QStringLiteral("Work over 999, with its message box"), QStringLiteral("FrmDamage"),
            workFields("999", "998", "100", "250"), [](QWidget* w, int) { click(w, "Work"); },
            true },
        { QStringLiteral("Work without a level, message box only"), QStringLiteral("FrmDamage"),
            workFields("100", "120", "", "80"), [](QWidget* w, int) { click(w, "Work"); }, true },
        { QStringLiteral("pick of a move in c1 (Bind, Dragon Rage in turn)"),
            QStringLiteral("FrmDamage"), nothing,
            [](QWidget* w, int run) {
                pick(w, "c1", run % 2 ? QStringLiteral("Dragon Rage") : QStringLiteral("Bind"));
            } },
        { QStringLiteral("status roll"), QStringLiteral("FrmDamage"),
            [](QWidget* w, int run) {
                setText(w, "succ", run % 2 ? QStringLiteral("30") : QStringLiteral("70"));
            },
            [](QWidget* w, int) { click(w, "Work2"); } },
        { QStringLiteral("accuracy counter step (up, down in turn)"), QStringLiteral("Acc"),
            nothing, [](QWidget* w, int run) { click(w, run % 2 ? "minusaccur" : "plusaccur"); } },
        { QStringLiteral("accuracy finder Work"), QStringLiteral("Acc"), nothing,
            [](QWidget* w, int) { click(w, "work"); } },
        { QStringLiteral("species pick in the critical hit finder (Mewtwo, Pikachu)"),
            QStringLiteral("CH"), nothing,
            [](QWidget* w, int run) {
                pick(w, "poke", run % 2 ? QStringLiteral("Pikachu") : QStringLiteral("Mewtwo"));
            } },
        { QStringLiteral("roster nickname change, with its tab caption"), QStringLiteral("Tab1"),
            nothing,
            [](QWidget* w, int run) {
                setText(w, "Text1", run % 2 ? QStringLiteral("Pika") : QStringLiteral("Pikachu"));
            } },
        { QStringLiteral("randomizer Numbers, 1 to 6 and 1 to 10^6 in turn"),
            QStringLiteral("Form1"),
            [](QWidget* w, int run) {
                click(w, "Option1");
                setText(w, "Text1", QStringLiteral("1"));
                setText(w, "Text2", run % 2 ? QStringLiteral("1000000") : QStringLiteral("6"));
            },
            [](QWidget* w, int) { click(w, "Command1"); } },
    };
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramFont();
    int runs = 31;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--runs=")))
            runs = std::max(3, argument.mid(7).toInt());
    }
    // The offscreen platform cannot raise windows and says so on every showing.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });

    Summary summary(QStringLiteral("handlers"), platformName());
    summary.heading(QStringLiteral("Interactions, input to result painted, first run and %1 "
                                   "steady runs")
                        .arg(runs));
    BoxWatch boxes;
    boxes.clock.start();
    double worstFirst = 0;
    double worstSteady = 0;
    for (const Interaction& interaction : interactions()) {
        // A fresh program for each, so that its first run is the first in the process too.
        auto program = std::make_unique<Program>();
        QWidget* window = open(*program, interaction.window);
        Samples steady;
        double first = 0;
        for (int run = 0; run <= runs; ++run) {
            interaction.prepare(window, run);
            Program::settle();
            const int boxesBefore = boxes.boxes;
            const qint64 start = boxes.clock.nsecsElapsed();
            interaction.act(window, run);
            paintPending();
            qint64 end = boxes.clock.nsecsElapsed();
            if (interaction.showsBox) {
                if (boxes.boxes == boxesBefore) {
                    std::fprintf(
                        stderr, "%s showed no message box\n", qPrintable(interaction.what));
                    return 1;
                }
                // The box is modal: the handler went on only once it was dismissed, so what the
                // user waited for is the box on screen.
                end = boxes.paintedAt;
            }
            const double ms = static_cast<double>(end - start) / 1e6;
            if (run == 0)
                first = ms;
            else
                steady.append(ms);
        }
        summary.value(interaction.what + QStringLiteral(", first run"), first, "ms");
        summary.figure(interaction.what + QStringLiteral(", steady"), steady, "ms");
        worstFirst = std::max(worstFirst, first);
        worstSteady = std::max(worstSteady, median(steady));
    }
    summary.bound(
        QStringLiteral("every interaction within a frame, first run"), worstFirst, 16, "ms");
    summary.bound(
        QStringLiteral("every interaction within a frame, steady (median)"), worstSteady, 16, "ms");
    return 0;
}
