/*
 * Checks that a damage box reused for successive results shows each one uncut, although its
 * maximum length changes with the text.
 */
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
    DamageDisplay::show(&field, DamageText::ofHit(5000.0, QLocale::c()));
    // Leaves room for one character; if that limit stayed, 195 below would be cut to "1".
    DamageDisplay::show(&field, DamageText::ofHit(9.5, QLocale::c()));
    QCOMPARE(field.text(), QStringLiteral("9"));
    DamageDisplay::show(&field, DamageText::ofHit(195.0, QLocale::c()));
    QCOMPARE(field.text(), QStringLiteral("195"));
}

void TestDamageDisplay::showWhole()
{
    QLineEdit field;
    DamageDisplay::show(&field, DamageText::ofHit(4.0, QLocale::c()));
    // The 4 before it left room for one character, and "NoEff" needs five.
    DamageDisplay::showWhole(&field, QStringLiteral("NoEff"));
    QCOMPARE(field.text(), QStringLiteral("NoEff"));
    DamageDisplay::showWhole(&field, QStringLiteral("40"));
    QCOMPARE(field.text(), QStringLiteral("40"));
}

QTEST_MAIN(TestDamageDisplay)
#include "tst_damagedisplay.moc"
