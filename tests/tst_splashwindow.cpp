#include "tests/support/uifixture.h"
#include "ui/look/splashdrawing.h"
#include "ui/look/splashpicture.h"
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
    void pictureIsTheDrawingMadeAtBuildTime_data();
    void pictureIsTheDrawingMadeAtBuildTime();
    void showsThePicture();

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

void TestSplashWindow::pictureIsTheDrawingMadeAtBuildTime_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("1x") << 1.0 << QSize(400, 310);
    QTest::newRow("2x") << 2.0 << QSize(800, 620);
    QTest::newRow("1.5x takes the sharper one") << 1.5 << QSize(800, 620);
}

void TestSplashWindow::pictureIsTheDrawingMadeAtBuildTime()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);

    const QPixmap picture = splashPicture(ratio);

    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(400, 310));
    // Drawn by the same code on the same platform as here, so alike to the pixel.
    const qreal drawnAt = pixels.width() / 400.0;
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
        drawSplashPicture(drawnAt).convertToFormat(QImage::Format_RGB32));
}

void TestSplashWindow::showsThePicture()
{
    UiFixture fixture;
    SplashWindow splash(fixture.directory);
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = drawSplashPicture(1).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, drawn.copy(QRect(QPoint(), splash.size())));
}

QTEST_MAIN(TestSplashWindow)
#include "tst_splashwindow.moc"
