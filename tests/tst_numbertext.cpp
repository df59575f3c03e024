/*
 * Pins down how numbers are read from text and written as text, the latter for doubles and for
 * single-precision draws. The _data methods fill tables, and Qt Test runs the method of the
 * matching name once per row. Those tables run with the C locale, so the machine's own settings do
 * not matter; decimalComma repeats the central cases with a German locale.
 */
#include "calc/numbertext.h"

#include <QTest>

#include <limits>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void toNumber_data();
    void toNumber();
    void fromNumber_data();
    void fromNumber();
    void fromDraw_data();
    void fromDraw();
    void decimalComma();
};

void TestNumberText::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "100" << true << 100.0;
    QTest::newRow("fraction") << "30.5" << true << 30.5;
    QTest::newRow("negative") << "-5" << true << -5.0;
    QTest::newRow("plus sign") << "+7" << true << 7.0;
    QTest::newRow("blanks around") << "  12 " << true << 12.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("one blank") << " " << false << 0.0;
    QTest::newRow("two blanks") << "  " << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("capital letter") << "X" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    // 1e400 lies beyond the largest double, about 1.8e308, and must give no value rather than
    // infinity.
    QTest::newRow("overflowing") << "1e400" << false << 0.0;
    // The comma is the C locale's group separator, and text that uses it is refused, not read as
    // 1000.
    QTest::newRow("group separator") << "1,000" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
}

void TestNumberText::toNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto result = NumberText::toNumber(text, QLocale::c());
    QCOMPARE(result.has_value(), isNumber);
    // The value column is only a filler in refused rows: the optional is empty there and must not
    // be dereferenced.
    if (isNumber)
        QCOMPARE(*result, value);
}

void TestNumberText::fromNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("accuracy") << 99.6 << "99.6";
    QTest::newRow("whole") << 1.0 << "1";
    QTest::newRow("poison of 365") << 365 * 0.063 << "22.995";
    QTest::newRow("product of doubles") << 99.6 * 0.674 << "67.1304";
    QTest::newRow("no group separator") << 1234567.0 << "1234567";
    QTest::newRow("negative") << -2.5 << "-2.5";
    // Negative zero equals zero but carries a sign bit, which must not show up as "-0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("smallest plain") << 0.0001 << "0.0001";
    QTest::newRow("below plain range") << 0.00001 << "1e-05";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    // Fifteen significant digits are shown: 999999999999999 still fits, while 1e15 would need
    // sixteen and turns to exponent form.
    QTest::newRow("above plain range") << 1e15 << "1e+15";
    QTest::newRow("huge") << std::numeric_limits<double>::max() << "1.79769313486232e+308";
}

void TestNumberText::fromNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::fromNumber(value, QLocale::c()), text);
}

void TestNumberText::fromDraw_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("half") << 0.5f << "0.5";
    QTest::newRow("seven digits") << 0.1f << "0.1";
    // Draws show seven significant digits: 0.99999994 becomes 0.9999999, so even the largest draw
    // is not shown as 1.
    QTest::newRow("largest draw") << 0.99999994f << "0.9999999";
    QTest::newRow("tiny draw") << 5.9604645e-08f << "5.960464e-08";
}

void TestNumberText::fromDraw()
{
    QFETCH(float, draw);
    QFETCH(QString, text);
    QCOMPARE(NumberText::fromDraw(draw, QLocale::c()), text);
}

void TestNumberText::decimalComma()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(NumberText::fromNumber(22.995, german), QStringLiteral("22,995"));
    // German would group this as 1.234.567,5; the text must come without the points.
    QCOMPARE(NumberText::fromNumber(1234567.5, german), QStringLiteral("1234567,5"));
    QCOMPARE(NumberText::toNumber(QStringLiteral("30,5"), german), std::optional(30.5));
    // A point is the German group separator; "1.5" must not silently become 15.
    QCOMPARE(NumberText::toNumber(QStringLiteral("1.5"), german), std::nullopt);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
