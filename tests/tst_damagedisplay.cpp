#include "ui/windows/damagedisplay.h"

#include <QLineEdit>
#include <QTest>

class TestDamageDisplay : public QObject {
    Q_OBJECT
private slots:
    void nothingCarriesOver();
    void showWhole();
};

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
