#include "tests/support/uifixture.h"
#include "ui/windows/creditlines.h"
#include "ui/windows/mainwindow.h"

#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTimer>

class TestCreditsTicker : public QObject {
    Q_OBJECT
private slots:
    void tickerRunsFromLoad();
    void fullCycle();
    void step_data();
    void step();
    void foreignCaptionStandsStill_data();
    void foreignCaptionStandsStill();

private:
    static QString line(int number) { return CreditLines::lines.at(number - 1).toString(); }
};

namespace {

struct Ticker {
    QLabel* label;
    QTimer* timer;

    // One tick as the timer delivers it, without waiting three seconds for it.
    void tick() const { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); }
};

Ticker openTicker(UiFixture& fixture)
{
    MainWindow* window = fixture.directory.showMain();
    Ticker ticker { fixture.child<QLabel>(window, QStringLiteral("Label10")),
        fixture.child<QTimer>(window, QStringLiteral("Timer1")) };
    Q_ASSERT(ticker.label && ticker.timer);
    return ticker;
}

} // namespace

void TestCreditsTicker::tickerRunsFromLoad()
{
    UiFixture fixture;
    const Ticker ticker = openTicker(fixture);
    QCOMPARE(ticker.label->text(), QString());
    QVERIFY(ticker.timer->isActive());
    QVERIFY(!ticker.timer->isSingleShot());
    QCOMPARE(ticker.timer->interval(), 3000);
}

void TestCreditsTicker::fullCycle()
{
    UiFixture fixture;
    const Ticker ticker = openTicker(fixture);

    QStringList shown;
    for (int i = 0; i < 8; ++i) {
        ticker.tick();
        shown.append(ticker.label->text());
    }
    QCOMPARE(shown.at(6),
        QStringLiteral("Things to be added later - Greatly Changed Stat Support, Combination of CH "
                       "Finder, Accuracy, and Main Window, Integrated Notes and Status Changer, "
                       "Metronome"));
    // Eight different lines, none empty, or the cycle would short-circuit on a repeat.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 8);
    QVERIFY(!shown.contains(QString()));

    // After line 8 the cycle starts over at line 1, never at the empty caption.
    for (int i = 0; i < 16; ++i) {
        ticker.tick();
        QCOMPARE(ticker.label->text(), shown.at(i % 8));
    }
}

void TestCreditsTicker::step_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    for (int k = 1; k <= 7; ++k)
        QTest::addRow("line %d to line %d", k, k + 1) << k << k + 1;
    QTest::newRow("line 8 wraps to line 1") << 8 << 1;
}

void TestCreditsTicker::step()
{
    QFETCH(int, from);
    QFETCH(int, to);

    UiFixture fixture;
    const Ticker ticker = openTicker(fixture);
    ticker.label->setText(line(from));
    ticker.tick();
    QCOMPARE(ticker.label->text(), line(to));
}

void TestCreditsTicker::foreignCaptionStandsStill_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("other words") << "Hello";
    QTest::newRow("one blank") << " ";
    QTest::newRow("line 1 with a trailing blank") << line(1) + QLatin1Char(' ');
    QTest::newRow("line 1 in capitals") << line(1).toUpper();
    QTest::newRow("line 7 cut short") << line(7).chopped(1);
}

void TestCreditsTicker::foreignCaptionStandsStill()
{
    QFETCH(QString, caption);

    UiFixture fixture;
    const Ticker ticker = openTicker(fixture);
    ticker.label->setText(caption);
    for (int i = 0; i < 3; ++i) {
        ticker.tick();
        QCOMPARE(ticker.label->text(), caption);
    }
}

QTEST_MAIN(TestCreditsTicker)
#include "tst_creditsticker.moc"
