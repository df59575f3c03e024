#include "data/basecriticaltable.h"

#include <QSet>
#include <QTest>

class TestBaseCriticalTable : public QObject {
    Q_OBJECT
private slots:
    void holdsEverySpeciesOnce();
    void keepsListOrder_data();
    void keepsListOrder();
    void namesFollowTable();
    void valuesStayInRollRange();
    void findsExactName_data();
    void findsExactName();
    void refusesNearName_data();
    void refusesNearName();
};

void TestBaseCriticalTable::holdsEverySpeciesOnce()
{
    const QStringList names = BaseCriticalTable::names();
    QCOMPARE(names.size(), 151);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 151);
}

void TestBaseCriticalTable::keepsListOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    QTest::newRow("first") << 0 << "Bulbasaur" << 18;
    QTest::newRow("Pidgeotto before Pidgeot") << 16 << "Pidgeotto" << 24;
    QTest::newRow("Pidgeot after Pidgeotto") << 17 << "Pidgeot" << 28;
    QTest::newRow("Pikachu") << 24 << "Pikachu" << 27;
    QTest::newRow("female Nidoran") << 28 << "NidoranF" << 18;
    QTest::newRow("male Nidoran") << 31 << "NidoranM" << 19;
    QTest::newRow("Ninetails as spelled") << 37 << "Ninetails" << 29;
    QTest::newRow("lowest value") << 78 << "Slowpoke" << 12;
    QTest::newRow("apostrophe") << 82 << "Farfetch'd" << 21;
    QTest::newRow("highest value") << 100 << "Electrode" << 37;
    QTest::newRow("point and blank") << 121 << "Mr. Mime" << 27;
    QTest::newRow("Zapdos") << 144 << "Zapdos" << 29;
    QTest::newRow("Mewtwo before Mew") << 149 << "Mewtwo" << 35;
    QTest::newRow("last") << 150 << "Mew" << 29;
}

void TestBaseCriticalTable::keepsListOrder()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, value);
    const auto entries = BaseCriticalTable::entries();
    QCOMPARE(QString::fromLatin1(entries[static_cast<std::size_t>(index)].name), name);
    QCOMPARE(entries[static_cast<std::size_t>(index)].value, value);
}

void TestBaseCriticalTable::namesFollowTable()
{
    const QStringList names = BaseCriticalTable::names();
    const auto entries = BaseCriticalTable::entries();
    QCOMPARE(static_cast<std::size_t>(names.size()), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        QCOMPARE(names[static_cast<qsizetype>(i)], QString::fromLatin1(entries[i].name));
}

void TestBaseCriticalTable::valuesStayInRollRange()
{
    // Slowpoke's 12 and Electrode's 37 bound the table, each held by one species alone.
    int lowest = 0;
    int highest = 0;
    for (const BaseCriticalTable::Entry& entry : BaseCriticalTable::entries()) {
        QVERIFY2(entry.value >= 12 && entry.value <= 37, entry.name.data());
        lowest += entry.value == 12;
        highest += entry.value == 37;
    }
    QCOMPARE(lowest, 1);
    QCOMPARE(highest, 1);
}

void TestBaseCriticalTable::findsExactName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    QTest::newRow("first") << "Bulbasaur" << 18;
    QTest::newRow("last") << "Mew" << 29;
    QTest::newRow("longer name of a prefix") << "Mewtwo" << 35;
    QTest::newRow("prefix of a longer name") << "Paras" << 14;
    QTest::newRow("Parasect") << "Parasect" << 15;
    QTest::newRow("Kabuto") << "Kabuto" << 20;
    QTest::newRow("Kabutops") << "Kabutops" << 25;
    QTest::newRow("apostrophe") << "Farfetch'd" << 21;
    QTest::newRow("point and blank") << "Mr. Mime" << 27;
    QTest::newRow("lowest") << "Slowpoke" << 12;
    QTest::newRow("highest") << "Electrode" << 37;
}

void TestBaseCriticalTable::findsExactName()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QCOMPARE(BaseCriticalTable::find(name), std::optional(value));
}

void TestBaseCriticalTable::refusesNearName_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("list prompt") << "Select Pokémon";
    QTest::newRow("lower case") << "pikachu";
    QTest::newRow("upper case") << "PIKACHU";
    QTest::newRow("part of a name") << "Pika";
    QTest::newRow("trailing blank") << "Pikachu ";
    QTest::newRow("leading blank") << " Pikachu";
    QTest::newRow("usual spelling of Ninetails") << "Ninetales";
    QTest::newRow("Mr. Mime without blank") << "Mr.Mime";
    QTest::newRow("Farfetch'd with typographic apostrophe") << "Farfetch’d";
    QTest::newRow("Nidoran with symbol") << "Nidoran♀";
}

void TestBaseCriticalTable::refusesNearName()
{
    QFETCH(QString, text);
    QCOMPARE(BaseCriticalTable::find(text), std::nullopt);
}

QTEST_GUILESS_MAIN(TestBaseCriticalTable)
#include "tst_basecriticaltable.moc"
