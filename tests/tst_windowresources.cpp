#include "tests/support/everywindow.h"
#include "tests/support/uifixture.h"
#include "ui/look/accuracyicon.h"
#include "ui/look/appicon.h"

#include <QTest>

// What a window holds beyond its controls: whatever a window makes afresh each time it opens
// stays for as long as it is open, and whatever the toolkit caches under it grows with use.
class TestWindowResources : public QObject {
    Q_OBJECT
private slots:
    void iconsDrawnOncePerProgram();
    void everyWindowGetsTheSameIcon_data();
    void everyWindowGetsTheSameIcon();
};

namespace {

void addOpenerRows()
{
    QTest::addColumn<int>("opener");
    const QList<EveryWindow::Opener> openers = EveryWindow::openers();
    for (int index = 0; index < openers.size(); ++index)
        QTest::newRow(qPrintable(openers.at(index).tag)) << index;
}

} // namespace

void TestWindowResources::iconsDrawnOncePerProgram()
{
    QCOMPARE(appIcon().cacheKey(), appIcon().cacheKey());
    QCOMPARE(accuracyIcon().cacheKey(), accuracyIcon().cacheKey());
    QVERIFY(appIcon().cacheKey() != accuracyIcon().cacheKey());
    // Drawn for scaled screens too: the largest title-bar and taskbar sizes at 4x.
    QVERIFY(appIcon().availableSizes().contains(QSize(128, 128)));
}

void TestWindowResources::everyWindowGetsTheSameIcon_data() { addOpenerRows(); }

void TestWindowResources::everyWindowGetsTheSameIcon()
{
    QFETCH(int, opener);
    UiFixture fixture;
    const EveryWindow::Opener open = EveryWindow::openers().at(opener);
    open.open(fixture.directory);
    const QList<QWidget*> first = EveryWindow::openWindows();
    QVERIFY(!first.isEmpty());
    QList<qint64> keys;
    for (QWidget* window : first)
        keys.append(window->windowIcon().cacheKey());
    for (QWidget* window : first)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again, afresh: the icon is the one drawn the first time.
    open.open(fixture.directory);
    const QList<QWidget*> again = EveryWindow::openWindows();
    QCOMPARE(again.size(), first.size());
    for (int index = 0; index < again.size(); ++index)
        QCOMPARE(again.at(index)->windowIcon().cacheKey(), keys.at(index));
}

QTEST_MAIN(TestWindowResources)
#include "tst_windowresources.moc"
