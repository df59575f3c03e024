#include "ui/windows/damagedisplay.h"

#include <QLineEdit>
#include <QTest>

class TestDamageDisplay : public QObject {
    Q_OBJECT
private slots:
    void apply_data();
    void apply();
    void nothingCarriesOver();
    void showWhole();
};

void TestDamageDisplay::apply_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("9") << 9.0 << "9" << 1;
    QTest::newRow("9.5") << 9.5 << "9" << 1;
    QTest::newRow("10") << 10.0 << "10" << 2;
    QTest::newRow("32.25") << 32.25 << "32" << 2;
    QTest::newRow("99") << 99.0 << "99" << 2;
    QTest::newRow("99.5") << 99.5 << "99" << 2;
    QTest::newRow("100") << 100.0 << "100" << 3;
    QTest::newRow("999") << 999.0 << "999" << 3;
    QTest::newRow("999.5") << 999.5 << ">999" << 4;
    QTest::newRow("huge") << 1e20 << ">999" << 4;
    QTest::newRow("0.375") << 0.375 << "0" << 1;
    QTest::newRow("zero") << 0.0 << "0" << 1;
    QTest::newRow("negative") << -30.25 << "-" << 1;
    QTest::newRow("large negative") << -1e20 << "-" << 1;
    // 15-digit rounding must not carry into the digits that are kept.
    QTest::newRow("just below 10") << 9.9999999999999982 << "9" << 1;
    QTest::newRow("just below 100") << 99.999999999999986 << "99" << 2;
    QTest::newRow("just below 1") << 0.99999999999999989 << "0" << 1;
    // Nor may a tiny value be cut from its exponent form.
    QTest::newRow("tiny") << 0.00001 << "0" << 1;
}

void TestDamageDisplay::apply()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(int, maxLength);

    QLineEdit field;
    field.setMaxLength(3);
    DamageDisplay::apply(&field, value, QLocale::c());
    QCOMPARE(field.text(), text);
    QCOMPARE(field.maxLength(), maxLength);
}

void TestDamageDisplay::nothingCarriesOver()
{
    QLineEdit field;
    DamageDisplay::apply(&field, 5000.0, QLocale::c());
    DamageDisplay::apply(&field, 9.5, QLocale::c());
    QCOMPARE(field.text(), QStringLiteral("9"));
    DamageDisplay::apply(&field, 195.0, QLocale::c());
    QCOMPARE(field.text(), QStringLiteral("195"));
}

void TestDamageDisplay::showWhole()
{
    QLineEdit field;
    DamageDisplay::apply(&field, 4.0, QLocale::c());
    DamageDisplay::showWhole(&field, QStringLiteral("NoEff"));
    QCOMPARE(field.text(), QStringLiteral("NoEff"));
    DamageDisplay::showWhole(&field, QStringLiteral("40"));
    QCOMPARE(field.text(), QStringLiteral("40"));
}

QTEST_MAIN(TestDamageDisplay)
#include "tst_damagedisplay.moc"
