// Once asked, the window directory keeps a window of every kind that is not open built ahead and
// hidden, and opening one shows that window: a fresh one, as if built on the spot. Closing a
// window brings another spare; none is kept of a window that is open, and none outlives the
// program's exit.

#include "tests/support/uifixture.h"
#include "ui/widgets/accessibility.h"
#include "ui/windows/accuracywindow.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/criticalhitwindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/randomizerwindow.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Opener = std::function<void(WindowDirectory&)>;

QList<QWidget*> topLevelsNamed(const QString& name)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            found.append(widget);
    }
    return found;
}

// A spare bears no window's name until it is shown: it is known by its kind, and the two
// rosters by their captions.
bool isKind(const QWidget* widget, const QString& name)
{
    if (name == QLatin1String("Tab1") || name == QLatin1String("Tab2")) {
        const QString caption = name == QLatin1String("Tab1") ? QStringLiteral("Trainer 1")
                                                              : QStringLiteral("Trainer 2");
        return widget->inherits("RosterWindow") && widget->windowTitle() == caption;
    }
    static const QMap<QString, const char*> classes { { QStringLiteral("Acc"), "AccuracyWindow" },
        { QStringLiteral("CH"), "CriticalHitWindow" },
        { QStringLiteral("Form1"), "RandomizerWindow" },
        { QStringLiteral("Battle"), "BattleWindow" } };
    return widget->inherits(classes.value(name));
}

QWidget* spareOf(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() && widget->objectName().isEmpty() && isKind(widget, name))
            return widget;
    }
    return nullptr;
}

// Runs the idle work the directory has queued, a spare a turn, to its end.
void settle()
{
    for (int turn = 0; turn < 32; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

const QStringList& kinds()
{
    static const QStringList names { QStringLiteral("Tab1"), QStringLiteral("Tab2"),
        QStringLiteral("Acc"), QStringLiteral("CH"), QStringLiteral("Form1"),
        QStringLiteral("Battle") };
    return names;
}

// The kinds that have no spare yet, for a failure.
QString sparesMissing()
{
    QStringList missing;
    for (const QString& name : kinds()) {
        if (!spareOf(name))
            missing.append(name);
    }
    return QStringLiteral("no spare of ") + missing.join(QStringLiteral(", "));
}

// Asks the directory to keep spares and waits until there is one of every kind; they are built
// one a turn, and a loaded machine may take seconds for each.
bool sparesOfEveryKind(UiFixture& ui)
{
    ui.directory.keepSparesReady();
    const auto everyKind = [] {
        return std::all_of(kinds().begin(), kinds().end(),
            [](const QString& name) { return spareOf(name) != nullptr; });
    };
    return QTest::qWaitFor(everyKind, 30000);
}

// Counts, window by window, the widgets inside it told that a modal box came up.
class BlockedNotices : public QObject {
public:
    BlockedNotices() { qApp->installEventFilter(this); }
    QMap<QWidget*, int> heardIn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowBlocked && widget && !widget->isWindow())
            ++heardIn[widget->window()];
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestWindowSpares : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Accessibility::install(); }
    void openingShowsTheSpare_data();
    void openingShowsTheSpare();
    void aWindowTakenFromTheSparesIsNew();
    void noSparesUnlessAsked();
    void aScreenReaderFindsOnlyTheWindowsShown();
    void aSpareBattleIsNotChangedBySheetsBeforeItIsShown();
    void exitLeavesNoSpare();
    void theMainWindowsBoxIsMadeReadyOnce();
    void aModalBoxIsNoNewsToTheSpares();
};

void TestWindowSpares::openingShowsTheSpare_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Opener>("open");
    QTest::newRow("Trainer 1") << QStringLiteral("Tab1")
                               << Opener([](WindowDirectory& d) { d.showRosters(); });
    QTest::newRow("Trainer 2") << QStringLiteral("Tab2")
                               << Opener([](WindowDirectory& d) { d.showRosters(); });
    QTest::newRow("accuracy finder")
        << QStringLiteral("Acc") << Opener([](WindowDirectory& d) { d.showAccuracy(); });
    QTest::newRow("critical hit finder")
        << QStringLiteral("CH") << Opener([](WindowDirectory& d) { d.showCriticalHit(); });
    QTest::newRow("randomizer") << QStringLiteral("Form1")
                                << Opener([](WindowDirectory& d) { d.showRandomizer(); });
    QTest::newRow("Battle Round") << QStringLiteral("Battle")
                                  << Opener([](WindowDirectory& d) { d.showBattle(); });
}

void TestWindowSpares::openingShowsTheSpare()
{
    QFETCH(QString, name);
    QFETCH(Opener, open);
    UiFixture ui;
    ui.directory.showMain();
    ui.directory.keepSparesReady();
    QTRY_VERIFY(spareOf(name));
    const QPointer<QWidget> spare = spareOf(name);
    QVERIFY(topLevelsNamed(name).isEmpty());
    QVERIFY(ui.directory.hasSpare(name));
    open(ui.directory);
    QCOMPARE(ui.directory.find(name), spare.data());
    QVERIFY(spare->isVisible());
    QVERIFY(!ui.directory.hasSpare(name));
    // None is kept of a window that is open.
    settle();
    QCOMPARE(topLevelsNamed(name).size(), 1);

    spare->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!spare);
    QTRY_VERIFY(spareOf(name));
    QCOMPARE(ui.directory.find(name), nullptr);
    QCOMPARE(ui.exitCount, 0);
}

void TestWindowSpares::aWindowTakenFromTheSparesIsNew()
{
    UiFixture ui;
    ui.directory.showMain();
    ui.directory.keepSparesReady();
    QTRY_VERIFY(spareOf(QStringLiteral("Form1")));
    QWidget* first = ui.directory.showRandomizer();
    auto* number = first->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(number);
    const QString fresh = number->text();
    number->setText(QStringLiteral("42"));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(spareOf(QStringLiteral("Form1")));
    QWidget* second = ui.directory.showRandomizer();
    QCOMPARE(second->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), fresh);
    QVERIFY(second->testAttribute(Qt::WA_DeleteOnClose));
}

// The sheets opened, typed in and closed while the Battle Round waits as a spare: opening it
// and closing it at once asks nothing, as for any battle the user has not touched.
void TestWindowSpares::aSpareBattleIsNotChangedBySheetsBeforeItIsShown()
{
    UiFixture ui;
    ui.directory.showMain();
    ui.directory.keepSparesReady();
    QTRY_VERIFY(spareOf(QStringLiteral("Battle")));
    ui.directory.showRosters();
    QWidget* sheet = ui.directory.find(QStringLiteral("Tab1"));
    QVERIFY(sheet);
    auto* nickname = sheet->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(nickname);
    nickname->setText(QStringLiteral("Sparky"));
    for (const QString& name : { QStringLiteral("Tab1"), QStringLiteral("Tab2") })
        ui.directory.find(name)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPointer<QWidget> battle = ui.directory.showBattle();
    QVERIFY(battle);
    QVERIFY(!battle->isWindowModified());
    battle->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!battle);
    QVERIFY(ui.messages.questions.isEmpty());
}

// The spares wait hidden with their windows on the display; a screen reader listing the
// program's windows finds the main window alone, and a spare once it is shown.
void TestWindowSpares::aScreenReaderFindsOnlyTheWindowsShown()
{
    UiFixture ui;
    ui.directory.showMain();
    QVERIFY2(sparesOfEveryKind(ui), qPrintable(sparesMissing()));
    const auto windowsHeard = [] {
        QStringList heard;
        QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
        for (int index = 0; index < program->childCount(); ++index) {
            QAccessibleInterface* window = program->child(index);
            heard.append(window->text(QAccessible::Name));
            if (program->indexOfChild(window) != index)
                heard.append(QStringLiteral("misplaced"));
        }
        heard.sort();
        return heard;
    };
    const QString mainTitle = ui.directory.find(QStringLiteral("FrmDamage"))->windowTitle();
    QCOMPARE(windowsHeard(), QStringList { mainTitle });
    ui.directory.showRandomizer();
    const QString randomizerTitle = ui.directory.find(QStringLiteral("Form1"))->windowTitle();
    QStringList both { mainTitle, randomizerTitle };
    both.sort();
    QCOMPARE(windowsHeard(), both);
}

void TestWindowSpares::noSparesUnlessAsked()
{
    UiFixture ui;
    ui.directory.showMain();
    settle();
    for (const QString& name : kinds())
        QVERIFY2(topLevelsNamed(name).isEmpty() && !spareOf(name), qPrintable(name));
    QVERIFY(ui.messages.prepared.isEmpty());
}

void TestWindowSpares::exitLeavesNoSpare()
{
    UiFixture ui;
    ui.directory.showMain();
    QVERIFY2(sparesOfEveryKind(ui), qPrintable(sparesMissing()));
    ui.directory.exitProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    for (const QString& name : kinds())
        QVERIFY2(topLevelsNamed(name).isEmpty() && !spareOf(name), qPrintable(name));
    QCOMPARE(ui.exitCount, 1);
}

// The first message over the main window comes as fast as the later ones: its box is made ready
// with the spares, once, however often the spares are built again.
void TestWindowSpares::theMainWindowsBoxIsMadeReadyOnce()
{
    UiFixture ui;
    QWidget* main = ui.directory.showMain();
    QVERIFY2(sparesOfEveryKind(ui), qPrintable(sparesMissing()));
    QCOMPARE(ui.messages.prepared, QList<QWidget*> { main });

    ui.directory.showAccuracy();
    QPointer<QWidget> accuracy = ui.directory.find(QStringLiteral("Acc"));
    accuracy->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(spareOf(QStringLiteral("Acc")));
    QCOMPARE(ui.messages.prepared, QList<QWidget*> { main });
}

// A spare's widgets are not told of every message box: with the spares' hundreds of widgets,
// each box took milliseconds longer. Once shown, a window hears of them again.
void TestWindowSpares::aModalBoxIsNoNewsToTheSpares()
{
    UiFixture ui;
    QWidget* main = ui.directory.showMain();
    QVERIFY2(sparesOfEveryKind(ui), qPrintable(sparesMissing()));
    const auto boxOver = [](QWidget* parent) {
        BlockedNotices notices;
        QDialog box(parent);
        box.setModal(true);
        box.show();
        QCoreApplication::processEvents();
        box.hide();
        return notices.heardIn;
    };

    QMap<QWidget*, int> heardIn = boxOver(main);
    QVERIFY(heardIn.value(main) > 0);
    for (const QString& name : kinds())
        QVERIFY2(!heardIn.contains(spareOf(name)), qPrintable(name));

    RandomizerWindow* randomizer = ui.directory.showRandomizer();
    heardIn = boxOver(main);
    QVERIFY(heardIn.value(randomizer) > 0);
}

QTEST_MAIN(TestWindowSpares)
#include "tst_windowspares.moc"
