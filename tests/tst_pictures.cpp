#include "tests/support/everywindow.h"
#include "tests/support/uifixture.h"
#include "ui/look/accuracyicon.h"
#include "ui/look/appicon.h"
#include "ui/look/bullseyepicture.h"
#include "ui/windows/accuracywindow.h"
#include "ui/windows/windownames.h"

#include <QLabel>
#include <QTest>

// The program's pictures stay sharp on scaled screens: each is drawn for the pixels it covers,
// not scaled from a smaller one. Runs at normal and at doubled screen scaling.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void bullseyeAtEveryRatio_data();
    void bullseyeAtEveryRatio();
    void bullseyeOfTheWindowFitsItsScreen();
    void iconsAreDrawnAtEverySize_data();
    void iconsAreDrawnAtEverySize();
};

void TestPictures::bullseyeAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels");

    QTest::newRow("1x") << 1.0 << 32;
    QTest::newRow("1.25x") << 1.25 << 40;
    QTest::newRow("1.5x") << 1.5 << 48;
    QTest::newRow("2x") << 2.0 << 64;
    QTest::newRow("3x") << 3.0 << 96;
}

void TestPictures::bullseyeAtEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);

    const QPixmap picture = bullseyePicture(ratio);
    QCOMPARE(picture.size(), QSize(pixels, pixels));
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
    // Red in the centre and at the rim, yellow in the first ring within, whatever the scale.
    const QImage image = picture.toImage();
    const auto at = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    QCOMPARE(at(16, 16), QColor(204, 0, 0));
    QCOMPARE(at(16, 16 - 5), QColor(255, 221, 0));
    QCOMPARE(at(16, 16 - 14), QColor(204, 0, 0));
}

void TestPictures::bullseyeOfTheWindowFitsItsScreen()
{
    UiFixture fixture;
    QWidget* window = fixture.directory.showAccuracy();
    const auto* bullseye = window->findChild<QLabel*>(QStringLiteral("b"));
    QVERIFY(bullseye);
    const qreal ratio = window->devicePixelRatioF();
    QCOMPARE(bullseye->pixmap().devicePixelRatio(), ratio);
    QCOMPARE(bullseye->pixmap().width(), qCeil(32 * ratio));
}

void TestPictures::iconsAreDrawnAtEverySize_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");

    for (const auto& [name, icon] :
        { std::pair { "program", appIcon() }, std::pair { "accuracy finder", accuracyIcon() } }) {
        for (const qreal ratio : { 1.0, 2.0, 4.0 }) {
            for (const int size : { 16, 32, 64 })
                QTest::addRow("%s, %d at %gx", name, size, ratio) << icon << size << ratio;
        }
    }
}

void TestPictures::iconsAreDrawnAtEverySize()
{
    QFETCH(QIcon, icon);
    QFETCH(int, size);
    QFETCH(qreal, ratio);

    const int pixels = qRound(size * ratio);
    const QPixmap shown = icon.pixmap(QSize(size, size), ratio);
    QCOMPARE(shown.size(), QSize(pixels, pixels));
    // The very picture drawn for that many pixels, not a smaller one scaled up.
    QImage drawn = shown.toImage();
    drawn.setDevicePixelRatio(1.0);
    QCOMPARE(drawn, icon.pixmap(QSize(pixels, pixels), 1.0).toImage());
    QVERIFY(icon.availableSizes().contains(QSize(pixels, pixels)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
