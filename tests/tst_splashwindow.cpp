#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/splashwindow.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

class TestSplashWindow : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void firstEventShowsMainWindowOnce_data();
    void firstEventShowsMainWindowOnce();

private:
    static int mainWindowCount();
};

int TestSplashWindow::mainWindowCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String("FrmDamage");
    return count;
}

void TestSplashWindow::startState()
{
    UiFixture fixture;
    SplashWindow splash(fixture.directory);
    splash.show();
    QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash.size(), QSize(394, 307));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    auto* timer = splash.findChild<QTimer*>("Timer1");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3500);
    QVERIFY(!fixture.directory.find("FrmDamage"));
}

void TestSplashWindow::firstEventShowsMainWindowOnce_data()
{
    QTest::addColumn<bool>("clickFirst");
    QTest::newRow("click, then tick") << true;
    QTest::newRow("tick, then click") << false;
}

void TestSplashWindow::firstEventShowsMainWindowOnce()
{
    QFETCH(bool, clickFirst);

    UiFixture fixture;
    QPointer<SplashWindow> splash = new SplashWindow(fixture.directory);
    splash->show();
    QPointer<QTimer> timer = splash->findChild<QTimer*>("Timer1");

    if (clickFirst)
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
    else
        QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(fixture.directory.find("FrmDamage"));
    QVERIFY(fixture.directory.find("FrmDamage")->isVisible());
    QCOMPARE(mainWindowCount(), 1);
    QVERIFY(!splash->isVisible());

    // The other event can still be delivered before the splash is gone; it changes nothing.
    QVERIFY(!timer->isActive());
    if (clickFirst)
        QMetaObject::invokeMethod(timer, "timeout");
    else
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(mainWindowCount(), 1);

    QTRY_VERIFY(splash.isNull());
    QVERIFY(timer.isNull());
}

QTEST_MAIN(TestSplashWindow)
#include "tst_splashwindow.moc"
