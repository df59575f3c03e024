/*
 * Checks how damages become the texts and maximum lengths of the boxes, without any widget.
 * ofHit() turns one number into a text with its length, ofResult() does so for a whole
 * DamageResult and puts words in place of some numbers, and whole() fits a ready text into a box
 * that already has a length. The results are filled in by hand, so the formula plays no part here.
 */
#include "calc/damagecalculator.h"
#include "calc/damagetext.h"

#include <QTest>

// What the main window's damage boxes show, from the numbers a computation gives.
class TestDamageText : public QObject {
    Q_OBJECT
private slots:
    void ofHit_data();
    void ofHit();
    void ofResult_data();
    void ofResult();
    void whole_data();
    void whole();
};

void TestDamageText::ofHit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");

    // A hit is cut to its whole part, not rounded, and the maximum length equals the length of the
    // text shown: 32.25 gives "32" and 2.
    QTest::newRow("9") << 9.0 << "9" << 1;
    QTest::newRow("9.5") << 9.5 << "9" << 1;
    QTest::newRow("10") << 10.0 << "10" << 2;
    QTest::newRow("32.25") << 32.25 << "32" << 2;
    QTest::newRow("99") << 99.0 << "99" << 2;
    QTest::newRow("99.5") << 99.5 << "99" << 2;
    QTest::newRow("100") << 100.0 << "100" << 3;
    QTest::newRow("999") << 999.0 << "999" << 3;
    // The limit is tested on the full value before the fraction is cut, otherwise this would show
    // as 999.
    QTest::newRow("999.5") << 999.5 << ">999" << 4;
    QTest::newRow("huge") << 1e20 << ">999" << 4;
    QTest::newRow("0.375") << 0.375 << "0" << 1;
    QTest::newRow("zero") << 0.0 << "0" << 1;
    // Any negative hit is reduced to the sign, whatever its size.
    QTest::newRow("negative") << -30.25 << "-" << 1;
    QTest::newRow("large negative") << -1e20 << "-" << 1;
    // 15-digit rounding must not carry into the digits that are kept.
    QTest::newRow("just below 10") << 9.9999999999999982 << "9" << 1;
    QTest::newRow("just below 100") << 99.999999999999986 << "99" << 2;
    QTest::newRow("just below 1") << 0.99999999999999989 << "0" << 1;
    // Nor may a tiny value be cut from its exponent form.
    QTest::newRow("tiny") << 0.00001 << "0" << 1;
}

void TestDamageText::ofHit()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(int, maxLength);

    const DamageText::Shown shown = DamageText::ofHit(value, QLocale::c());
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.maxLength, maxLength);
}

void TestDamageText::ofResult_data()
{
    QTest::addColumn<double>("normal");
    QTest::addColumn<double>("critical");
    QTest::addColumn<bool>("hpMissing");
    QTest::addColumn<double>("poison");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("lengths");

    // Three texts but two lengths: the poison text comes without a maximum length and keeps its
    // fraction.
    QTest::newRow("worked example") << 32.25 << 65.0 << false << 6.3 << "Tackle"
                                    << QStringList { "32", "65", "6.3" } << QList<int> { 2, 2 };
    QTest::newRow("no hp") << 32.25 << 65.0 << true << 0.0 << ""
                           << QStringList { "32", "65", "EnterHP" } << QList<int> { 2, 2 };
    QTest::newRow("immune") << 0.0 << 0.0 << false << 6.3 << "Tackle"
                            << QStringList { "NoEff", "0", "6.3" } << QList<int> { 5, 1 };
    // For a zero normal damage the move name decides the word. The match is exact, so "toxic" in
    // the next row gives "NoEff".
    QTest::newRow("immune, Toxic") << 0.0 << 0.0 << false << 6.3 << "Toxic"
                                   << QStringList { "Toxic", "0", "6.3" } << QList<int> { 5, 1 };
    QTest::newRow("immune, toxic in lower case")
        << 0.0 << 0.0 << false << 6.3 << "toxic" << QStringList { "NoEff", "0", "6.3" }
        << QList<int> { 5, 1 };
    // A normal damage of zero with a critical one that is not: the critical box still says 0,
    // and keeps the room its value had.
    QTest::newRow("zero normal, critical 150")
        << 0.0 << 150.0 << false << 6.3 << "" << QStringList { "NoEff", "0", "6.3" }
        << QList<int> { 5, 3 };
    QTest::newRow("over the limit") << 1000.0 << 2000.0 << false << 6.3 << ""
                                    << QStringList { ">999", ">999", "6.3" } << QList<int> { 4, 4 };
}

void TestDamageText::ofResult()
{
    QFETCH(double, normal);
    QFETCH(double, critical);
    QFETCH(bool, hpMissing);
    QFETCH(double, poison);
    QFETCH(QString, move);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, lengths);

    DamageResult result;
    result.normalDamage = normal;
    result.criticalDamage = critical;
    // Set by hand from the normal damage alone, the same rule that the calculator's overLimit()
    // test checks.
    result.overLimit = normal > DamageCalculator::damageLimit;
    result.hpMissing = hpMissing;
    result.poisonDamage = poison;
    const DamageText::Boxes boxes = DamageText::ofResult(result, move, QLocale::c());
    QCOMPARE(QStringList({ boxes.normal.text, boxes.critical.text, boxes.poison }), shown);
    QCOMPARE(QList<int>({ boxes.normal.maxLength, boxes.critical.maxLength }), lengths);
}

// The new length is the larger of the old length and the text's own: 1 and "NoEff" give 5, while 4
// and "80" stay at 4. A box can grow here but not shrink.
void TestDamageText::whole_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");

    QTest::newRow("a word after one digit") << 1 << "NoEff" << 5;
    QTest::newRow("a fixed damage after one digit") << 1 << "40" << 2;
    QTest::newRow("a short text keeps the room") << 4 << "80" << 4;
}

void TestDamageText::whole()
{
    QFETCH(int, before);
    QFETCH(QString, text);
    QFETCH(int, after);

    const DamageText::Shown shown = DamageText::whole(before, text);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.maxLength, after);
}

// Runs without an application object, so the code under test must not come to depend on one.
QTEST_APPLESS_MAIN(TestDamageText)
#include "tst_damagetext.moc"
