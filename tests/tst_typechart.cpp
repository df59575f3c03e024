#include "data/typechart.h"
#include "data/typelist.h"

#include <QSet>
#include <QTest>

#include <iterator>

// The chart written out a second time, row by row as the cells that are not 1, so a slip in
// the program's table does not repeat itself here.
namespace {

struct Row {
    const char* attack;
    const char* strong;
    const char* weak;
    const char* immune;
};

const Row rows[] = {
    { "Normal", "", "Rock Steel", "Ghost" },
    { "Fire", "Grass Ice Bug Steel", "Fire Water Rock Dragon", "" },
    { "Water", "Fire Ground Rock", "Water Grass Dragon", "" },
    { "Electric", "Water Flying", "Electric Grass Dragon", "Ground" },
    { "Grass", "Water Ground Rock", "Fire Grass Poison Flying Dragon Steel", "" },
    { "Ice", "Grass Ground Flying Dragon", "Fire Water Ice Steel", "" },
    { "Fighting", "Normal Ice Rock Evil Steel", "Poison Flying Psychic Bug", "Ghost" },
    { "Poison", "Grass", "Poison Ground Rock Ghost", "Steel" },
    { "Ground", "Fire Electric Poison Rock Steel", "Grass Bug", "Flying" },
    { "Flying", "Grass Fighting Bug", "Electric Rock Steel", "" },
    { "Psychic", "Fighting Poison", "Psychic Steel", "Evil" },
    { "Bug", "Grass Psychic Evil", "Fire Fighting Poison Flying Ghost Steel", "" },
    { "Rock", "Fire Ice Flying Bug", "Fighting Ground Steel", "" },
    { "Ghost", "Psychic Ghost", "Evil Steel", "Normal" },
    { "Dragon", "Dragon", "Steel", "" },
    { "Evil", "Psychic Ghost", "Fighting Evil Steel", "" },
    { "Steel", "Ice Rock", "Fire Water Electric Steel", "" },
};

// The same chart in full, rows the attack types and columns the defender types, both in the
// order the effectiveness test examines them, which is not the type list's order.
const char* const chartColumns[]
    = { "Normal", "Fire", "Water", "Electric", "Grass", "Ice", "Fighting", "Poison", "Ground",
          "Flying", "Psychic", "Bug", "Rock", "Ghost", "Dragon", "Evil", "Steel" };

// This program lets Water resist Dragon like the other resisting cells.
constexpr double waterAgainstDragon = 0.5;

struct ChartRow {
    const char* attack;
    double factors[std::size(chartColumns)];
};

const ChartRow chartRows[] = {
    { "Normal", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.5, 0, 1, 1, 0.5 } },
    { "Fire", { 1, 0.5, 0.5, 1, 2, 2, 1, 1, 1, 1, 1, 2, 0.5, 1, 0.5, 1, 2 } },
    { "Water", { 1, 2, 0.5, 1, 0.5, 1, 1, 1, 2, 1, 1, 1, 2, 1, waterAgainstDragon, 1, 1 } },
    { "Electric", { 1, 1, 2, 0.5, 0.5, 1, 1, 1, 0, 2, 1, 1, 1, 1, 0.5, 1, 1 } },
    { "Grass", { 1, 0.5, 2, 1, 0.5, 1, 1, 0.5, 2, 0.5, 1, 1, 2, 1, 0.5, 1, 0.5 } },
    { "Ice", { 1, 0.5, 0.5, 1, 2, 0.5, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 0.5 } },
    { "Fighting", { 2, 1, 1, 1, 1, 2, 1, 0.5, 1, 0.5, 0.5, 0.5, 2, 0, 1, 2, 2 } },
    { "Poison", { 1, 1, 1, 1, 2, 1, 1, 0.5, 0.5, 1, 1, 1, 0.5, 0.5, 1, 1, 0 } },
    { "Ground", { 1, 2, 1, 2, 0.5, 1, 1, 2, 1, 0, 1, 0.5, 2, 1, 1, 1, 2 } },
    { "Flying", { 1, 1, 1, 0.5, 2, 1, 2, 1, 1, 1, 1, 2, 0.5, 1, 1, 1, 0.5 } },
    { "Psychic", { 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0.5, 1, 1, 1, 1, 0, 0.5 } },
    { "Bug", { 1, 0.5, 1, 1, 2, 1, 0.5, 0.5, 1, 0.5, 2, 1, 1, 0.5, 1, 2, 0.5 } },
    { "Rock", { 1, 2, 1, 1, 1, 2, 0.5, 1, 0.5, 2, 1, 2, 1, 1, 1, 1, 0.5 } },
    { "Ghost", { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 0.5, 0.5 } },
    { "Dragon", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 0.5 } },
    { "Evil", { 1, 1, 1, 1, 1, 1, 0.5, 1, 1, 1, 2, 1, 1, 2, 1, 0.5, 0.5 } },
    { "Steel", { 1, 0.5, 0.5, 0.5, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0.5 } },
};

QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestTypeChart : public QObject {
    Q_OBJECT
private slots:
    void typeListOrder();
    void everyCell_data();
    void everyCell();
    void everyCellOfTheFullChart_data();
    void everyCellOfTheFullChart();
    void fullChartNamesEveryTypeOnce();
    void factorOfUnknownTexts_data();
    void factorOfUnknownTexts();
    void effectiveness_data();
    void effectiveness();
};

void TestTypeChart::typeListOrder()
{
    const QStringList expected { "Fire", "Water", "Grass", "Electric", "Ice", "Psychic", "Normal",
        "Fighting", "Flying", "Ground", "Rock", "Bug", "Poison", "Ghost", "Dragon", "Evil",
        "Steel" };
    QCOMPARE(TypeList::names(), expected);
}

void TestTypeChart::everyCell_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("defender");
    QTest::addColumn<double>("factor");

    for (const Row& row : rows) {
        for (const QString& defender : TypeList::names()) {
            double factor = 1.0;
            if (words(row.strong).contains(defender))
                factor = 2.0;
            else if (words(row.weak).contains(defender))
                factor = 0.5;
            else if (words(row.immune).contains(defender))
                factor = 0.0;
            QTest::addRow("%s vs %s", row.attack, qPrintable(defender))
                << QString::fromLatin1(row.attack) << defender << factor;
        }
    }
}

void TestTypeChart::everyCell()
{
    QFETCH(QString, attack);
    QFETCH(QString, defender);
    QFETCH(double, factor);
    QCOMPARE(TypeChart::factor(attack, defender), factor);
}

void TestTypeChart::everyCellOfTheFullChart_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("defender");
    QTest::addColumn<double>("factor");

    for (const ChartRow& row : chartRows) {
        for (std::size_t column = 0; column < std::size(chartColumns); ++column) {
            QTest::addRow("%s vs %s", row.attack, chartColumns[column]) << QString::fromLatin1(
                row.attack) << QString::fromLatin1(chartColumns[column]) << row.factors[column];
        }
    }
}

void TestTypeChart::everyCellOfTheFullChart()
{
    QFETCH(QString, attack);
    QFETCH(QString, defender);
    QFETCH(double, factor);
    // Exact: the factors are 0, 0.5, 1 and 2, and a near miss is a wrong cell.
    QVERIFY2(TypeChart::factor(attack, defender) == factor,
        qPrintable(QString::number(TypeChart::factor(attack, defender))));
}

void TestTypeChart::fullChartNamesEveryTypeOnce()
{
    const QSet<QString> types(TypeList::names().begin(), TypeList::names().end());
    QSet<QString> attacks;
    for (const ChartRow& row : chartRows)
        attacks.insert(QString::fromLatin1(row.attack));
    QSet<QString> defenders;
    for (const char* column : chartColumns)
        defenders.insert(QString::fromLatin1(column));
    QCOMPARE(std::size(chartRows), std::size(chartColumns));
    QCOMPARE(attacks, types);
    QCOMPARE(defenders, types);
}

void TestTypeChart::factorOfUnknownTexts_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("defender");

    QTest::newRow("prompt attack") << "Select Type"
                                   << "Ghost";
    QTest::newRow("prompt defender") << "Normal"
                                     << "Select Type";
    QTest::newRow("lower-case attack") << "normal"
                                       << "Ghost";
    QTest::newRow("lower-case defender") << "Normal"
                                         << "ghost";
    QTest::newRow("trailing blank") << "Water"
                                    << "Rock ";
    QTest::newRow("leading blank") << " Water"
                                   << "Rock";
    QTest::newRow("empty attack") << ""
                                  << "Ghost";
    QTest::newRow("empty defender") << "Electric"
                                    << "";
}

void TestTypeChart::factorOfUnknownTexts()
{
    QFETCH(QString, attack);
    QFETCH(QString, defender);
    QCOMPARE(TypeChart::factor(attack, defender), 1.0);
}

void TestTypeChart::effectiveness_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("effectiveness");

    QTest::newRow("all prompts") << "Select Type"
                                 << "Select Type"
                                 << "Select Type" << 1.0;
    QTest::newRow("double weakness") << "Water"
                                     << "Fire"
                                     << "Fire" << 4.0;
    QTest::newRow("double resistance") << "Fire"
                                       << "Fire"
                                       << "Fire" << 0.25;
    QTest::newRow("immune twice") << "Normal"
                                  << "Ghost"
                                  << "Ghost" << 0.0;
    QTest::newRow("immunity beats weakness") << "Electric"
                                             << "Water"
                                             << "Ground" << 0.0;
    QTest::newRow("weakness and resistance") << "Fighting"
                                             << "Normal"
                                             << "Flying" << 1.0;
    QTest::newRow("grass against bug") << "Grass"
                                       << "Bug"
                                       << "Select Type" << 1.0;
    QTest::newRow("water against dragon") << "Water"
                                          << "Dragon"
                                          << "Select Type" << 0.5;
    QTest::newRow("water against dragon twice") << "Water"
                                                << "Dragon"
                                                << "Dragon" << 0.25;
    QTest::newRow("case-sensitive attack") << "normal"
                                           << "Ghost"
                                           << "Ghost" << 1.0;
    QTest::newRow("blank behind defender") << "Water"
                                           << "Rock "
                                           << "Fire" << 2.0;
    QTest::newRow("empty attack") << ""
                                  << "Ghost"
                                  << "Ghost" << 1.0;
    QTest::newRow("second slot alone") << "Ice"
                                       << ""
                                       << "Dragon" << 2.0;
}

void TestTypeChart::effectiveness()
{
    QFETCH(QString, attack);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, effectiveness);
    QCOMPARE(TypeChart::effectiveness(attack, first, second), effectiveness);
}

QTEST_GUILESS_MAIN(TestTypeChart)
#include "tst_typechart.moc"
