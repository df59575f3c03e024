// Once the splash is on screen, the main window is built ahead, hidden, so that the splash's
// click or tick only shows it. Until then it is no window of the program's; once shown it is the
// window a click would have built on the spot: the same fields, focus, picture and credits.

#include "tests/support/uifixture.h"
#include "ui/look/appicon.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/splashwindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Every main window there is, shown or not.
QList<MainWindow*> mainWindows()
{
    QList<MainWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<MainWindow*>(widget))
            found.append(main);
    }
    return found;
}

MainWindow* preparedMainWindow()
{
    const QList<MainWindow*> found = mainWindows();
    return found.size() == 1 && !found.first()->isVisible() ? found.first() : nullptr;
}

// Runs whatever the program has queued for when it is idle.
void settle()
{
    for (int turn = 0; turn < 8; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What a user finds in the window: every field's text and list's entries, which buttons can be
// pressed, where the focus is, and the window's own name, caption, size and place.
QStringList stateOf(MainWindow* window)
{
    QStringList state { window->objectName(), window->windowTitle(),
        QStringLiteral("%1,%2 %3x%4")
            .arg(window->x())
            .arg(window->y())
            .arg(window->width())
            .arg(window->height()) };
    const QWidget* focus = QApplication::focusWidget();
    state.append(QStringLiteral("focus ") + (focus ? focus->objectName() : QStringLiteral("none")));
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            state.append(box->objectName() + QLatin1Char('=') + box->text());
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        state.append(list->objectName() + QLatin1Char('=') + list->currentText() + QLatin1Char('|')
            + items.join(QLatin1Char(',')));
    }
    for (const QTextEdit* notes : window->findChildren<QTextEdit*>())
        state.append(notes->objectName() + QLatin1Char('=') + notes->toPlainText());
    for (const QLabel* label : window->findChildren<QLabel*>())
        state.append(label->objectName() + QLatin1Char('=') + label->text());
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        state.append(button->objectName() + (button->isEnabled() ? " on" : " off"));
    const auto* credits = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    state.append(QStringLiteral("credits ") + (credits->isActive() ? "running" : "stopped"));
    return state;
}

struct Shown {
    QStringList state;
    QImage picture;
};

Shown shownOnTheSpot()
{
    UiFixture fixture;
    MainWindow* window = fixture.directory.showMain();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {};
    return { stateOf(window), window->grab().toImage() };
}

// Draws a little of everything an icon is made of: an outline, a fill with transparency, a
// curve, all antialiased.
void drawTestIcon(QPainter& painter)
{
    painter.setPen(QPen(QColor(20, 60, 120), 1.5));
    painter.setBrush(QColor(200, 80, 40, 160));
    painter.drawEllipse(QRectF(3, 3, 26, 26));
    QPainterPath curve;
    curve.moveTo(5, 22);
    curve.cubicTo(12, 6, 20, 10, 28, 14);
    painter.drawPath(curve);
}

} // namespace

class TestMainWindowAhead : public QObject {
    Q_OBJECT
private slots:
    void iconDrawnOnAThreadIsTheIconDrawnOnTheSpot();
    void builtAheadOnceTheSplashIsOnScreen();
    void shownItIsTheWindowBuiltOnTheSpot_data();
    void shownItIsTheWindowBuiltOnTheSpot();
    void theRestIsDoneWhenTheSplashIsGoneAtOnce();
    void exitLeavesNoMainWindowBehind();
};

void TestMainWindowAhead::iconDrawnOnAThreadIsTheIconDrawnOnTheSpot()
{
    startDrawingIcon(drawTestIcon);
    const QIcon icon = iconFromDrawing(drawTestIcon);
    QCOMPARE(icon.availableSizes().size(), 8);
    for (const QSize& size : icon.availableSizes()) {
        // Drawn on a pixmap, as the icons always were, and on an image, as the thread does.
        QPixmap onPixmap(size);
        onPixmap.fill(Qt::transparent);
        {
            QPainter painter(&onPixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(size.width() / 32.0, size.height() / 32.0);
            drawTestIcon(painter);
        }
        const QImage shown = icon.pixmap(size).toImage();
        QCOMPARE(shown, onPixmap.toImage());
        QCOMPARE(shown, iconImage(drawTestIcon, size.width()));
    }
    // Drawn once: asked again, the same icon.
    QCOMPARE(iconFromDrawing(drawTestIcon).cacheKey(), icon.cacheKey());
}

void TestMainWindowAhead::builtAheadOnceTheSplashIsOnScreen()
{
    UiFixture fixture;
    QPointer<SplashWindow> splash = new SplashWindow(fixture.directory);
    QVERIFY(mainWindows().isEmpty());
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_VERIFY(preparedMainWindow());
    settle();

    MainWindow* prepared = preparedMainWindow();
    QVERIFY(prepared);
    // Nothing finds it by name, it is not on screen, and its credits wait for its showing.
    QVERIFY(!fixture.directory.find(QStringLiteral("FrmDamage")));
    QCOMPARE(prepared->objectName(), QString());
    QVERIFY(!prepared->isVisible());
    QVERIFY(!prepared->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(QApplication::activeWindow(), splash.data());
    QVERIFY(fixture.messages.messages.isEmpty());
    // A screen reader finds the splash alone, not a main window beside it that bears its name.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application);
    QStringList windows;
    for (int index = 0; index < application->childCount(); ++index) {
        if (QAccessibleInterface* window = application->child(index))
            windows.append(window->text(QAccessible::Name));
    }
    QCOMPARE(windows, QStringList { QStringLiteral("Dovuzi Kestrin") });

    // The splash's click shows that very window, and builds no other.
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(fixture.directory.find(QStringLiteral("FrmDamage")), prepared);
    QCOMPARE(prepared->objectName(), QStringLiteral("FrmDamage"));
    QVERIFY(prepared->isVisible());
    QCOMPARE(mainWindows().size(), 1);
    QTRY_VERIFY(splash.isNull());
}

void TestMainWindowAhead::shownItIsTheWindowBuiltOnTheSpot_data()
{
    QTest::addColumn<bool>("byTick");
    QTest::addColumn<bool>("settleFirst");
    QTest::newRow("click at once") << false << false;
    QTest::newRow("click once idle") << false << true;
    QTest::newRow("tick once idle") << true << true;
}

void TestMainWindowAhead::shownItIsTheWindowBuiltOnTheSpot()
{
    QFETCH(bool, byTick);
    QFETCH(bool, settleFirst);

    const Shown expected = shownOnTheSpot();
    QVERIFY(!expected.state.isEmpty());

    UiFixture fixture;
    QPointer<SplashWindow> splash = new SplashWindow(fixture.directory);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_VERIFY(preparedMainWindow());
    if (settleFirst)
        settle();
    if (byTick)
        QVERIFY(QMetaObject::invokeMethod(splash->findChild<QTimer*>("Timer1"), "timeout"));
    else
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
    auto* window = qobject_cast<MainWindow*>(fixture.directory.find(QStringLiteral("FrmDamage")));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    settle();

    QCOMPARE(stateOf(window), expected.state);
    QCOMPARE(window->grab().toImage(), expected.picture);
    QCOMPARE(mainWindows().size(), 1);
}

void TestMainWindowAhead::theRestIsDoneWhenTheSplashIsGoneAtOnce()
{
    // The program's icon for the windows and message boxes to come is given once the main
    // window is built, also when the splash was clicked away before that and is gone.
    QApplication::setWindowIcon(QIcon());
    UiFixture fixture;
    QPointer<SplashWindow> splash = new SplashWindow(fixture.directory);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTRY_VERIFY(preparedMainWindow());
    splash->proceed();
    delete splash.data();
    settle();
    QCOMPARE(QApplication::windowIcon().cacheKey(), appIcon().cacheKey());
    QVERIFY(fixture.directory.find(QStringLiteral("FrmDamage"))->isVisible());
}

void TestMainWindowAhead::exitLeavesNoMainWindowBehind()
{
    {
        UiFixture fixture;
        auto* splash = new SplashWindow(fixture.directory);
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTRY_VERIFY(preparedMainWindow());
        fixture.directory.exitProgram();
        QCOMPARE(fixture.exitCount, 1);
        delete splash;
        QTRY_VERIFY(mainWindows().isEmpty());
    }
    {
        // A directory that goes while its main window waits takes that window with it.
        UiFixture fixture;
        auto* splash = new SplashWindow(fixture.directory);
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTRY_VERIFY(preparedMainWindow());
        delete splash;
    }
    QVERIFY(mainWindows().isEmpty());
    // Nothing the directory queued for when it is idle comes after it.
    settle();
    QVERIFY(mainWindows().isEmpty());
}

QTEST_MAIN(TestMainWindowAhead)
#include "tst_mainwindowahead.moc"
