#include "tests/support/everywindow.h"
#include "ui/widgets/tabcontainer.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestTabContainer : public QObject {
    Q_OBJECT
private slots:
    void headersInRowsOverThePages();
    void firstTabShownAtStart();
    void headerClickShowsItsPage_data();
    void headerClickShowsItsPage();
    void captionsSetAtRunTime();
    void indexOutOfRangeIgnored();
};

namespace {

QPushButton* header(const TabContainer& tabs, int index)
{
    return tabs.findChild<QPushButton*>(QStringLiteral("SSTab1_%1").arg(index));
}

} // namespace

void TestTabContainer::headersInRowsOverThePages()
{
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    tabs.resize(307, 385);
    tabs.show();

    QCOMPARE(tabs.count(), 6);
    QCOMPARE(tabs.findChildren<QPushButton*>().size(), 6);
    for (int index = 0; index < 6; ++index)
        QVERIFY2(header(tabs, index), qPrintable(QString::number(index)));

    const QRect first = header(tabs, 0)->geometry();
    const QRect fourth = header(tabs, 3)->geometry();
    QCOMPARE(first.left(), 0);
    QVERIFY(fourth.top() >= first.bottom());
    for (int row = 0; row < 2; ++row) {
        QPushButton* left = header(tabs, row * 3);
        QPushButton* right = header(tabs, row * 3 + 2);
        QCOMPARE(left->x(), 0);
        QCOMPARE(right->geometry().right(), tabs.width() - 1);
        for (int column = 0; column < 3; ++column) {
            QPushButton* button = header(tabs, row * 3 + column);
            QCOMPARE(button->y(), row == 0 ? first.top() : fourth.top());
            if (column > 0)
                QCOMPARE(button->x(), header(tabs, row * 3 + column - 1)->geometry().right() + 1);
        }
    }

    // The pages start under the second row and fill the rest.
    const QPoint origin = tabs.page(0)->mapTo(&tabs, QPoint(0, 0));
    QCOMPARE(origin, tabs.pageOrigin());
    QVERIFY(origin.y() > fourth.bottom());
    QVERIFY(tabs.page(0)->height() > tabs.height() - origin.y() - 10);
}

void TestTabContainer::firstTabShownAtStart()
{
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    tabs.resize(307, 385);
    tabs.show();

    QCOMPARE(tabs.currentIndex(), 0);
    for (int index = 0; index < 6; ++index) {
        QCOMPARE(header(tabs, index)->isChecked(), index == 0);
        QCOMPARE(tabs.page(index)->isVisible(), index == 0);
    }
}

void TestTabContainer::headerClickShowsItsPage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("changes");

    QTest::newRow("first, already shown") << 0 << 0;
    QTest::newRow("second") << 1 << 1;
    QTest::newRow("third, end of the first row") << 2 << 1;
    QTest::newRow("fourth, start of the second row") << 3 << 1;
    QTest::newRow("sixth") << 5 << 1;
}

void TestTabContainer::headerClickShowsItsPage()
{
    QFETCH(int, index);
    QFETCH(int, changes);
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    tabs.resize(307, 385);
    tabs.show();
    QSignalSpy spy(&tabs, &TabContainer::currentChanged);

    QTest::mouseClick(header(tabs, index), Qt::LeftButton);

    QCOMPARE(tabs.currentIndex(), index);
    QCOMPARE(spy.size(), changes);
    if (changes)
        QCOMPARE(spy.first().first().toInt(), index);
    for (int other = 0; other < 6; ++other) {
        QCOMPARE(header(tabs, other)->isChecked(), other == index);
        QCOMPARE(tabs.page(other)->isVisible(), other == index);
    }

    // A second click on the header shown keeps it shown and checked.
    QTest::mouseClick(header(tabs, index), Qt::LeftButton);
    QCOMPARE(tabs.currentIndex(), index);
    QVERIFY(header(tabs, index)->isChecked());
    QCOMPARE(spy.size(), changes);
}

void TestTabContainer::captionsSetAtRunTime()
{
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    tabs.setTabCaption(4, QStringLiteral("Zap"));
    QCOMPARE(EveryWindow::tabCaption(&tabs, 4), QStringLiteral("Zap"));
    QCOMPARE(header(tabs, 4)->text(), QStringLiteral("Zap"));
    QCOMPARE(tabs.currentIndex(), 0);

    tabs.setTabCaption(4, QString());
    QCOMPARE(EveryWindow::tabCaption(&tabs, 4), QString());
    QCOMPARE(EveryWindow::tabCaption(&tabs, 3), QString());
}

void TestTabContainer::indexOutOfRangeIgnored()
{
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    QSignalSpy spy(&tabs, &TabContainer::currentChanged);
    tabs.setCurrentIndex(6);
    tabs.setCurrentIndex(-1);
    tabs.setTabCaption(6, QStringLiteral("x"));
    QCOMPARE(tabs.currentIndex(), 0);
    QCOMPARE(EveryWindow::tabCaption(&tabs, 6), QString());
    QVERIFY(spy.isEmpty());
}

QTEST_MAIN(TestTabContainer)
#include "tst_tabcontainer.moc"
