#include "calc/battlelog.h"
#include "calc/battleround.h"
#include "data/basecriticaltable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "tests/support/scriptedrandomsource.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

// The Battle Round on the real windows: what it reads, what a round writes back into both
// sides and the roster sheets, and what it leaves alone when it refuses.
namespace {

using Side = BattleSide;

const QStringList textFields { "level", "attack", "defense", "specialAttack", "specialDefense",
    "hpNow", "hpMax" };
const QStringList listFields { "species", "type1", "type2", "status" };
const QStringList spinFields { "attackStage", "defenseStage", "specialStage", "accuracyCount",
    "evasionCount" };

float rollDraw(int roll) { return static_cast<float>((roll - 0.5) / 100.0); }

QString boxName(Side side)
{
    return side == Side::Attacker ? QStringLiteral("attacker") : QStringLiteral("defender");
}

QGroupBox* sideBox(QWidget* window, Side side)
{
    return window->findChild<QGroupBox*>(boxName(side));
}

// Both sides have controls of the same names; each is found in its own group box.
template <class T> T* in(QWidget* window, Side side, const QString& name)
{
    QGroupBox* box = sideBox(window, side);
    return box ? box->findChild<T*>(name) : nullptr;
}

// Every field of a side as "name=text", to compare whole sides.
QStringList sideTexts(QWidget* window, Side side)
{
    QStringList texts;
    for (const QString& name : textFields)
        texts << name + QLatin1Char('=') + in<QLineEdit>(window, side, name)->text();
    for (const QString& name : listFields)
        texts << name + QLatin1Char('=') + in<QComboBox>(window, side, name)->currentText();
    for (const QString& name : spinFields)
        texts << name + QLatin1Char('=')
                + QString::number(in<QSpinBox>(window, side, name)->value());
    return texts;
}

QStringList windowTexts(QWidget* window)
{
    QStringList texts = sideTexts(window, Side::Attacker) + sideTexts(window, Side::Defender);
    texts << sideBox(window, Side::Attacker)->title() << sideBox(window, Side::Defender)->title()
          << window->findChild<QComboBox*>("move")->currentText()
          << window->findChild<QPlainTextEdit*>("log")->toPlainText();
    return texts;
}

void setText(QWidget* window, Side side, const QString& name, const QString& text)
{
    if (auto* edit = in<QLineEdit>(window, side, name))
        edit->setText(text);
    else if (auto* list = in<QComboBox>(window, side, name))
        list->setEditText(text);
    else if (auto* spin = in<QSpinBox>(window, side, name))
        spin->setValue(text.toInt());
    else
        QFAIL(qPrintable(name));
}

void setMove(QWidget* window, const QString& move)
{
    window->findChild<QComboBox*>("move")->setEditText(move);
}

// Pikachu, level 50, Attack 100, on Bulbasaur with Defense 100 and 200 HP: Tackle deals 14.
void fillPikachuOnBulbasaur(QWidget* window)
{
    const std::initializer_list<std::pair<const char*, const char*>> attacker {
        { "species", "Pikachu" }, { "level", "50" }, { "attack", "100" }, { "defense", "80" },
        { "specialAttack", "100" }, { "specialDefense", "90" }, { "hpNow", "120" },
        { "hpMax", "120" }, { "type1", "Electric" }
    };
    const std::initializer_list<std::pair<const char*, const char*>> defender {
        { "species", "Bulbasaur" }, { "level", "40" }, { "attack", "90" }, { "defense", "100" },
        { "specialAttack", "95" }, { "specialDefense", "100" }, { "hpNow", "200" },
        { "hpMax", "200" }, { "type1", "Grass" }, { "type2", "Poison" }
    };
    for (const auto& [name, text] : attacker)
        setText(window, Side::Attacker, QLatin1String(name), QLatin1String(text));
    for (const auto& [name, text] : defender)
        setText(window, Side::Defender, QLatin1String(name), QLatin1String(text));
}

void press(QWidget* window, const char* button)
{
    auto* pushButton = window->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(pushButton, button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

void press(QWidget* window, Side side, const char* button)
{
    auto* pushButton = in<QPushButton>(window, side, QLatin1String(button));
    QVERIFY2(pushButton, button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// The input the window hands the round, built from what the test typed.
BattleSideInput pikachu()
{
    BattleSideInput a;
    a.species = QStringLiteral("Pikachu");
    a.level = QStringLiteral("50");
    a.attack = QStringLiteral("100");
    a.defense = QStringLiteral("80");
    a.specialAttack = QStringLiteral("100");
    a.specialDefense = QStringLiteral("90");
    a.hpNow = QStringLiteral("120");
    a.hpMax = QStringLiteral("120");
    a.type1 = QStringLiteral("Electric");
    return a;
}

BattleSideInput bulbasaur()
{
    BattleSideInput d;
    d.species = QStringLiteral("Bulbasaur");
    d.level = QStringLiteral("40");
    d.attack = QStringLiteral("90");
    d.defense = QStringLiteral("100");
    d.specialAttack = QStringLiteral("95");
    d.specialDefense = QStringLiteral("100");
    d.hpNow = QStringLiteral("200");
    d.hpMax = QStringLiteral("200");
    d.type1 = QStringLiteral("Grass");
    d.type2 = QStringLiteral("Poison");
    return d;
}

// The log entry of a round, without the line break the log starts the next one with.
QString logEntry(const BattleRoundInput& input, const QList<float>& draws)
{
    ScriptedRandomSource random(draws);
    QString entry = BattleLog::entry(input, BattleRound::resolve(input, random));
    entry.chop(1);
    return entry;
}

// One Pokémon on a roster tab, found by the tab's page and the window's index table: the
// species and status arrays run by the tab, the others by index 1 on the first tab and 0 on
// the second.
struct RosterTab {
    QWidget* window;
    int tab;

    QWidget* page() const { return window->findChild<TabContainer*>("SSTab1")->page(tab); }
    int fieldIndex() const { return tab == 0 ? 1 : tab == 1 ? 0 : tab; }
    QLineEdit* field(const char* array) const
    {
        const int index = qstrcmp(array, "Text5") == 0 ? tab : fieldIndex();
        return page()->findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(array).arg(index));
    }
    QLineEdit* nickname() const
    {
        static const char* const boxes[]
            = { "Text1", "Text2", "Text4", "Text28", "Text29", "Text30" };
        return page()->findChild<QLineEdit*>(QLatin1String(boxes[tab]));
    }
    QComboBox* status() const
    {
        return page()->findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(tab));
    }
    QLineEdit* level() const { return page()->findChild<QLineEdit*>("Text31"); }
    void makeActive() const
    {
        auto* header = window->findChild<QPushButton*>(QStringLiteral("SSTab1_%1").arg(tab));
        QTest::mouseClick(header, Qt::LeftButton);
        QTest::mouseClick(page()->findChild<QRadioButton*>(), Qt::LeftButton);
    }
};

void fillRoster(const RosterTab& roster, const BattleSideInput& side, const QString& nickname,
    const QStringList& moves, const QStringList& pp)
{
    roster.field("Text5")->setText(side.species);
    roster.nickname()->setText(nickname);
    if (roster.level())
        roster.level()->setText(side.level);
    roster.field("Text11")->setText(side.hpNow);
    roster.field("Text12")->setText(side.hpMax);
    roster.field("Text6")->setText(side.attack);
    roster.field("Text7")->setText(side.defense);
    roster.field("Text8")->setText(side.specialAttack);
    roster.field("Text9")->setText(side.specialDefense);
    roster.field("Text25")->setText(side.type1);
    roster.field("Text26")->setText(side.type2);
    roster.status()->setEditText(side.status);
    const char* const moveBoxes[] = { "Text13", "Text16", "Text19", "Text22" };
    const char* const ppBoxes[] = { "Text14", "Text17", "Text20", "Text23" };
    for (int move = 0; move < 4; ++move) {
        roster.field(moveBoxes[move])->setText(moves.value(move));
        roster.field(ppBoxes[move])->setText(pp.value(move));
    }
}

QStringList ppTexts(const RosterTab& roster)
{
    QStringList texts;
    for (const char* box : { "Text14", "Text17", "Text20", "Text23" })
        texts << roster.field(box)->text();
    return texts;
}

QStringList moveEntries(QWidget* window)
{
    auto* move = window->findChild<QComboBox*>("move");
    QStringList entries;
    for (int index = 0; index < move->count(); ++index)
        entries << move->itemText(index);
    return entries;
}

} // namespace

class TestBattleWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void freshWindow();
    void resolveWritesBackHpAndLog();
    void resolveWritesStatusStagesAndCounts_data();
    void resolveWritesStatusStagesAndCounts();
    void faintingStopsAtZero();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void altRResolves();
    void fillFromActivePokemon_data();
    void fillFromActivePokemon();
    void rosterWithoutActivePokemon_data();
    void rosterWithoutActivePokemon();
    void roundWritesBackToBothRosters();
    void ppWriteBack_data();
    void ppWriteBack();
    void closedRosterIsNotWrittenTo();
    void writeBackGoesToTheTabTakenFrom();
    void namesSayTheSide();
    void rosterTextsRefusedByFieldName();
    void swapExchangesEverything();
    void copyAndClearLog();
    void menuEntryAndCtrlBOpenOneWindow();
};

void TestBattleWindow::init() { QGuiApplication::clipboard()->clear(); }

void TestBattleWindow::freshWindow()
{
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Battle"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Battle Round"));
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QCOMPARE(sideBox(window, Side::Attacker)->title(), QStringLiteral("Attacker"));
    QCOMPARE(sideBox(window, Side::Defender)->title(), QStringLiteral("Defender"));

    for (Side side : { Side::Attacker, Side::Defender }) {
        for (const QString& name : textFields)
            QVERIFY2(in<QLineEdit>(window, side, name)->text().isEmpty(), qPrintable(name));
        QCOMPARE(in<QComboBox>(window, side, "species")->count(), 151);
        QCOMPARE(in<QComboBox>(window, side, "species")->itemText(0),
            BaseCriticalTable::names().first());
        for (const char* type : { "type1", "type2" }) {
            auto* list = in<QComboBox>(window, side, QLatin1String(type));
            QStringList entries;
            for (int index = 0; index < list->count(); ++index)
                entries << list->itemText(index);
            QCOMPARE(entries, TypeList::names());
        }
        auto* status = in<QComboBox>(window, side, "status");
        QStringList statuses;
        for (int index = 0; index < status->count(); ++index)
            statuses << status->itemText(index);
        QCOMPARE(statuses,
            (QStringList { "", "Sleeping", "Poison", "Paralyzed", "Burned", "Frozen", "Toxic" }));
        for (const QString& name : listFields)
            QVERIFY2(in<QComboBox>(window, side, name)->currentText().isEmpty(), qPrintable(name));
        for (const char* stage : { "attackStage", "defenseStage", "specialStage" }) {
            auto* spin = in<QSpinBox>(window, side, QLatin1String(stage));
            QCOMPARE(spin->minimum(), -6);
            QCOMPARE(spin->maximum(), 6);
            QCOMPARE(spin->value(), 0);
        }
        for (const char* count : { "accuracyCount", "evasionCount" }) {
            auto* spin = in<QSpinBox>(window, side, QLatin1String(count));
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 6);
        }
        QCOMPARE(in<QPushButton>(window, side, "fromTrainer1")->text(),
            QStringLiteral("From Trainer 1"));
        QCOMPARE(in<QPushButton>(window, side, "fromTrainer2")->text(),
            QStringLiteral("From Trainer 2"));
    }
    QCOMPARE(moveEntries(window), MoveCatalogue::names() + QStringList { "Metronome" });
    QCOMPARE(window->findChild<QComboBox*>("move")->currentText(), QString());
    QCOMPARE(window->findChild<QPushButton*>("resolve")->text(), QStringLiteral("&Resolve"));
    QCOMPARE(window->findChild<QPushButton*>("swap")->text(), QStringLiteral("Swap Sides"));
    QCOMPARE(window->findChild<QPushButton*>("copyLog")->text(), QStringLiteral("Copy Log"));
    QCOMPARE(window->findChild<QPushButton*>("clearLog")->text(), QStringLiteral("Clear Log"));
    auto* log = window->findChild<QPlainTextEdit*>("log");
    QVERIFY(log->isReadOnly());
    QVERIFY(log->toPlainText().isEmpty());
}

void TestBattleWindow::resolveWritesBackHpAndLog()
{
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    setMove(window, QStringLiteral("Tackle"));
    // A hit (94 against 94.5), then no critical hit (28 against Pikachu's 27).
    const QList<float> draws { rollDraw(94), rollDraw(28) };
    fixture.random.script(draws);

    press(window, "resolve");

    QCOMPARE(fixture.random.drawCount(), 2);
    QVERIFY(fixture.messages.texts().isEmpty());
    // 100 x 50 x 35 / (128 x 100) + 1 = 14.67, whole 14, off 200.
    QCOMPARE(in<QLineEdit>(window, Side::Defender, "hpNow")->text(), QStringLiteral("186"));
    QCOMPARE(in<QLineEdit>(window, Side::Attacker, "hpNow")->text(), QStringLiteral("120"));
    const BattleRoundInput input { pikachu(), bulbasaur(), QStringLiteral("Tackle") };
    const QString entry = logEntry(input, draws);
    QVERIFY(entry.contains(QStringLiteral("186")));
    QCOMPARE(window->findChild<QPlainTextEdit*>("log")->toPlainText(), entry);

    // The next round starts from the HP the last one left.
    const QList<float> again { rollDraw(1), rollDraw(100) };
    fixture.random.script(again);
    press(window, "resolve");
    QCOMPARE(in<QLineEdit>(window, Side::Defender, "hpNow")->text(), QStringLiteral("172"));
    BattleRoundInput second = input;
    second.defender.hpNow = QStringLiteral("186");
    QCOMPARE(window->findChild<QPlainTextEdit*>("log")->toPlainText(),
        entry + QLatin1Char('\n') + logEntry(second, again));
}

void TestBattleWindow::resolveWritesStatusStagesAndCounts_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("attackerAfter");
    QTest::addColumn<QStringList>("defenderAfter");

    const auto changed = [](QStringList texts, const QString& name, const QString& value) {
        for (QString& text : texts) {
            if (text.startsWith(name + QLatin1Char('=')))
                text = name + QLatin1Char('=') + value;
        }
        return texts;
    };
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    const QStringList a = sideTexts(window, Side::Attacker);
    const QStringList d = sideTexts(window, Side::Defender);

    // Thundershock: a hit, no critical hit, and the 10% paralysis holds on a roll of 10.
    // Special 100 against 100: 100 x 50 x 40 / 12800 + 1 = 16.6, same type x 1.5 = 24.9,
    // Grass/Poison x 0.5 = 12.45, whole 12.
    QTest::newRow("paralysis holds")
        << "Thundershock" << QList<float> { rollDraw(1), rollDraw(100), rollDraw(10) } << a
        << changed(changed(d, "status", "Paralyzed"), "hpNow", "188");
    QTest::newRow("paralysis does not hold")
        << "Thundershock" << QList<float> { rollDraw(1), rollDraw(100), rollDraw(11) } << a
        << changed(d, "hpNow", "188");
    QTest::newRow("Growl lowers the defender's Attack stage")
        << "Growl" << QList<float> { rollDraw(1) } << a << changed(d, "attackStage", "-1");
    QTest::newRow("Swords Dance raises the attacker's Attack stage by two")
        << "Swords Dance" << QList<float> { rollDraw(1) } << changed(a, "attackStage", "2") << d;
    QTest::newRow("Sand Attack adds an accuracy decreaser to the defender")
        << "Sand Attack" << QList<float> { rollDraw(1) } << a << changed(d, "accuracyCount", "1");
}

void TestBattleWindow::resolveWritesStatusStagesAndCounts()
{
    QFETCH(QString, move);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, attackerAfter);
    QFETCH(QStringList, defenderAfter);
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    setMove(window, move);
    fixture.random.script(draws);

    press(window, "resolve");

    QCOMPARE(fixture.random.drawCount(), draws.size());
    QCOMPARE(sideTexts(window, Side::Attacker), attackerAfter);
    QCOMPARE(sideTexts(window, Side::Defender), defenderAfter);
}

void TestBattleWindow::faintingStopsAtZero()
{
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    setText(window, Side::Defender, "hpNow", "10");
    setMove(window, QStringLiteral("Tackle"));
    fixture.random.script({ rollDraw(1), rollDraw(100) });

    press(window, "resolve");

    QCOMPARE(in<QLineEdit>(window, Side::Defender, "hpNow")->text(), QStringLiteral("0"));
    QVERIFY(window->findChild<QPlainTextEdit*>("log")->toPlainText().contains("fainted"));
}

void TestBattleWindow::refusalChangesNothing_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const int a = int(Side::Attacker);
    const int d = int(Side::Defender);
    QTest::newRow("no move") << "" << a << "level"
                             << "50"
                             << "Pick a move first.";
    QTest::newRow("attacker's level not a number") << "Tackle" << a << "level"
                                                   << "fifty"
                                                   << "Enter the attacker's level as a number.";
    QTest::newRow("defender's Defense zero") << "Tackle" << d << "defense"
                                             << "0"
                                             << "The defender's Defense must not be zero.";
    QTest::newRow("no species for a critical roll") << "Tackle" << a << "species"
                                                    << ""
                                                    << "Pick the attacker's species first.";
}

void TestBattleWindow::refusalChangesNothing()
{
    QFETCH(QString, move);
    QFETCH(int, side);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    setText(window, Side(side), field, text);
    setMove(window, move);
    const QStringList before = windowTexts(window);
    fixture.random.script({ rollDraw(1), rollDraw(1), rollDraw(1) });

    press(window, "resolve");

    QCOMPARE(fixture.messages.texts(), QStringList { message });
    QCOMPARE(fixture.random.drawCount(), 0);
    QCOMPARE(windowTexts(window), before);
}

void TestBattleWindow::altRResolves()
{
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    QVERIFY(QTest::qWaitForWindowActive(window));
    fillPikachuOnBulbasaur(window);
    setMove(window, QStringLiteral("Tackle"));
    fixture.random.script({ rollDraw(94), rollDraw(28) });
    auto* level = in<QLineEdit>(window, Side::Attacker, "level");
    level->setFocus();

    // An access key presses its button the way a click does, a moment later.
    QTest::keyClick(level, Qt::Key_R, Qt::AltModifier);

    QTRY_COMPARE(fixture.random.drawCount(), 2);
    QCOMPARE(level->text(), QStringLiteral("50"));
    QCOMPARE(in<QLineEdit>(window, Side::Defender, "hpNow")->text(), QStringLiteral("186"));
}

void TestBattleWindow::fillFromActivePokemon_data()
{
    QTest::addColumn<QString>("roster");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("button");

    // The first two tabs swap the index of every array but the species and status ones.
    QTest::newRow("trainer 1's first tab into the attacker")
        << "Tab1" << 0 << int(Side::Attacker) << "fromTrainer1";
    QTest::newRow("trainer 1's second tab into the defender")
        << "Tab1" << 1 << int(Side::Defender) << "fromTrainer1";
    QTest::newRow("trainer 2's second tab into the attacker")
        << "Tab2" << 1 << int(Side::Attacker) << "fromTrainer2";
    QTest::newRow("trainer 2's sixth tab into the defender")
        << "Tab2" << 5 << int(Side::Defender) << "fromTrainer2";
}

void TestBattleWindow::fillFromActivePokemon()
{
    QFETCH(QString, roster);
    QFETCH(int, tab);
    QFETCH(int, side);
    QFETCH(QString, button);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    setText(window, Side(side), "level", "33");
    setText(window, Side(side), "attackStage", "2");

    // Another tab of the same roster is filled as well, so that reading the wrong one shows.
    const RosterTab sheet { fixture.directory.find(roster), tab };
    const RosterTab other { sheet.window, tab == 5 ? 4 : 5 };
    BattleSideInput pokemon = pikachu();
    pokemon.status = QStringLiteral("Burned");
    pokemon.type2 = QStringLiteral("Flying");
    fillRoster(sheet, pokemon, QStringLiteral("Sparky"),
        { "Thunderbolt", "Quick Attack", "Attack3", "Tackle" }, { "15", "30", "", "35" });
    fillRoster(other, bulbasaur(), QStringLiteral("Bulby"), { "Vine Whip" }, { "10" });
    sheet.makeActive();

    press(window, Side(side), qPrintable(button));

    QVERIFY(fixture.messages.texts().isEmpty());
    const auto text = [&](const char* name) {
        return in<QLineEdit>(window, Side(side), QLatin1String(name))->text();
    };
    const auto listText = [&](const char* name) {
        return in<QComboBox>(window, Side(side), QLatin1String(name))->currentText();
    };
    QCOMPARE(listText("species"), pokemon.species);
    // Only the first tab has a Level box; the others leave the level the side showed.
    QCOMPARE(text("level"), tab == 0 ? pokemon.level : QStringLiteral("33"));
    QCOMPARE(text("attack"), pokemon.attack);
    QCOMPARE(text("defense"), pokemon.defense);
    QCOMPARE(text("specialAttack"), pokemon.specialAttack);
    QCOMPARE(text("specialDefense"), pokemon.specialDefense);
    QCOMPARE(text("hpNow"), pokemon.hpNow);
    QCOMPARE(text("hpMax"), pokemon.hpMax);
    QCOMPARE(listText("type1"), pokemon.type1);
    QCOMPARE(listText("type2"), pokemon.type2);
    QCOMPARE(listText("status"), pokemon.status);
    QCOMPARE(in<QSpinBox>(window, Side(side), "attackStage")->value(), 2);
    const QString title = Side(side) == Side::Attacker ? "Attacker" : "Defender";
    QCOMPARE(sideBox(window, Side(side))->title(), title + QStringLiteral(": Sparky"));

    // The attacker's moves lead the move list, each move once and a text that names no move
    // left out, so the list keeps its length; a defender's moves do not.
    const QStringList catalogue = MoveCatalogue::names() + QStringList { "Metronome" };
    if (Side(side) == Side::Attacker) {
        const QStringList lead { "Thunderbolt", "Quick Attack", "Tackle" };
        QStringList rest = catalogue;
        for (const QString& move : lead)
            rest.removeOne(move);
        QCOMPARE(moveEntries(window), lead + rest);
    } else {
        QCOMPARE(moveEntries(window), catalogue);
    }
}

void TestBattleWindow::rosterWithoutActivePokemon_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    QTest::newRow("trainer 1 open, none active") << true << "fromTrainer1"
                                                 << "Trainer 1 has no active Pokémon.";
    QTest::newRow("trainer 2 open, none active") << true << "fromTrainer2"
                                                 << "Trainer 2 has no active Pokémon.";
    QTest::newRow("trainer 1 closed") << false << "fromTrainer1"
                                      << "Trainer 1 has no active Pokémon.";
    QTest::newRow("trainer 2 closed") << false << "fromTrainer2"
                                      << "Trainer 2 has no active Pokémon.";
}

void TestBattleWindow::rosterWithoutActivePokemon()
{
    QFETCH(bool, open);
    QFETCH(QString, button);
    QFETCH(QString, message);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    // The sheets hold a Pokémon; only "Active" is missing, or the window is gone.
    for (const char* roster : { "Tab1", "Tab2" })
        fillRoster({ fixture.directory.find(roster), 0 }, bulbasaur(), "Bulby", {}, {});
    if (!open) {
        // One that was active before it was closed counts for nothing either.
        for (const char* roster : { "Tab1", "Tab2" }) {
            QWidget* sheet = fixture.directory.find(roster);
            RosterTab { sheet, 0 }.makeActive();
            sheet->close();
        }
        QTRY_VERIFY(!fixture.directory.find("Tab1") && !fixture.directory.find("Tab2"));
    }
    const QStringList before = windowTexts(window);
    const QStringList moves = moveEntries(window);

    for (Side side : { Side::Attacker, Side::Defender })
        press(window, side, qPrintable(button));

    QCOMPARE(fixture.messages.texts(), (QStringList { message, message }));
    QCOMPARE(windowTexts(window), before);
    QCOMPARE(moveEntries(window), moves);
}

void TestBattleWindow::roundWritesBackToBothRosters()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    const RosterTab attacker { fixture.directory.find("Tab1"), 0 };
    const RosterTab defender { fixture.directory.find("Tab2"), 1 };
    fillRoster(attacker, pikachu(), QStringLiteral("Sparky"),
        { "Tackle", "Thundershock", "Growl", "Agility" }, { "35", "30", "40", "30" });
    fillRoster(defender, bulbasaur(), QStringLiteral("Bulby"),
        { "Tackle", "Thundershock", "Vine Whip", "Growl" }, { "35", "30", "10", "40" });
    // Bulbasaur is on the second tab, which has no Level box: the side keeps the one typed.
    QVERIFY(!defender.level());
    attacker.makeActive();
    defender.makeActive();
    setText(window, Side::Defender, "level", "40");
    press(window, Side::Attacker, "fromTrainer1");
    press(window, Side::Defender, "fromTrainer2");
    QCOMPARE(windowTexts(window).mid(0, 32), [] {
        UiFixture typed;
        QWidget* other = typed.directory.showBattle();
        fillPikachuOnBulbasaur(other);
        return windowTexts(other).mid(0, 32);
    }());
    setMove(window, QStringLiteral("Thundershock"));
    fixture.random.script({ rollDraw(1), rollDraw(100), rollDraw(10) });

    press(window, "resolve");

    QVERIFY(fixture.messages.texts().isEmpty());
    QCOMPARE(fixture.random.drawCount(), 3);
    QCOMPARE(defender.field("Text11")->text(), QStringLiteral("188"));
    QCOMPARE(defender.status()->currentText(), QStringLiteral("Paralyzed"));
    QCOMPARE(ppTexts(defender), (QStringList { "35", "30", "10", "40" }));
    QCOMPARE(ppTexts(attacker), (QStringList { "35", "29", "40", "30" }));
    QCOMPARE(attacker.field("Text11")->text(), QStringLiteral("120"));
    QCOMPARE(attacker.status()->currentText(), QString());

    // The log names both by nickname and species.
    const QString log = window->findChild<QPlainTextEdit*>("log")->toPlainText();
    QVERIFY2(log.startsWith(QStringLiteral("Sparky (Pikachu) uses Thundershock on Bulby "
                                           "(Bulbasaur).")),
        qPrintable(log));
    // A miss costs PP as well, and leaves the defender's sheet as it is.
    fixture.random.script({ rollDraw(100) });
    press(window, "resolve");
    QCOMPARE(ppTexts(attacker), (QStringList { "35", "28", "40", "30" }));
    QCOMPARE(defender.field("Text11")->text(), QStringLiteral("188"));
}

void TestBattleWindow::ppWriteBack_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("pp");
    QTest::addColumn<QStringList>("ppAfter");
    QTest::addColumn<QString>("note");

    const QStringList fourMoves { "Growl", "Tackle", "Leer", "Tackle" };
    QTest::newRow("one less in the box beside the move")
        << "Tackle" << fourMoves << QStringList { "40", "35", "30", "20" }
        << QStringList { "40", "34", "30", "20" } << "";
    QTest::newRow("not below 0") << "Growl" << fourMoves << QStringList { "0", "35", "30", "20" }
                                 << QStringList { "0", "35", "30", "20" } << "";
    QTest::newRow("blanks around a whole number")
        << "Leer" << fourMoves << QStringList { "40", "35", " 7 ", "20" }
        << QStringList { "40", "35", "6", "20" } << "";
    QTest::newRow("no whole number: left and logged")
        << "Growl" << fourMoves << QStringList { "lots", "35", "30", "20" }
        << QStringList { "lots", "35", "30", "20" }
        << "Trainer 1: the PP of Growl is no whole number; left as it is.";
    QTest::newRow("a fraction is no whole number")
        << "Growl" << fourMoves << QStringList { "3.5", "35", "30", "20" }
        << QStringList { "3.5", "35", "30", "20" }
        << "Trainer 1: the PP of Growl is no whole number; left as it is.";
    QTest::newRow("a move no box holds: logged")
        << "Swords Dance" << fourMoves << QStringList { "40", "35", "30", "20" }
        << QStringList { "40", "35", "30", "20" }
        << "Trainer 1: no move box of Sparky (Pikachu) holds Swords Dance; no PP taken.";
    QTest::newRow("Metronome costs its own PP")
        << "Metronome" << QStringList { "Metronome", "Tackle", "", "" }
        << QStringList { "10", "35", "", "" } << QStringList { "9", "35", "", "" } << "";
}

void TestBattleWindow::ppWriteBack()
{
    QFETCH(QString, move);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, pp);
    QFETCH(QStringList, ppAfter);
    QFETCH(QString, note);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    const RosterTab attacker { fixture.directory.find("Tab1"), 0 };
    fillRoster(attacker, pikachu(), QStringLiteral("Sparky"), moves, pp);
    attacker.makeActive();
    press(window, Side::Attacker, "fromTrainer1");
    setMove(window, move);
    // Enough draws for any of these moves, Metronome's pick of "Absorb" included.
    fixture.random.script({ 0.0f, rollDraw(100), rollDraw(100), rollDraw(100) });

    press(window, "resolve");

    QVERIFY(fixture.messages.texts().isEmpty());
    QCOMPARE(ppTexts(attacker), ppAfter);
    const QStringList lines
        = window->findChild<QPlainTextEdit*>("log")->toPlainText().split(QLatin1Char('\n'));
    if (note.isEmpty())
        QVERIFY2(!lines.last().startsWith(QStringLiteral("Trainer")), qPrintable(lines.last()));
    else
        QCOMPARE(lines.last(), note);
}

void TestBattleWindow::closedRosterIsNotWrittenTo()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    const RosterTab defender { fixture.directory.find("Tab2"), 0 };
    fillRoster(defender, bulbasaur(), QStringLiteral("Bulby"), {}, {});
    defender.makeActive();
    press(window, Side::Defender, "fromTrainer2");
    fillPikachuOnBulbasaur(window);
    defender.window->close();
    QTRY_VERIFY(!fixture.directory.find("Tab2"));

    // A new Trainer 2 is another sheet: the round does not write to it.
    fixture.directory.showRosters();
    const RosterTab fresh { fixture.directory.find("Tab2"), 0 };
    fresh.field("Text11")->setText(QStringLiteral("200"));
    setMove(window, QStringLiteral("Tackle"));
    fixture.random.script({ rollDraw(1), rollDraw(100) });

    press(window, "resolve");

    QCOMPARE(in<QLineEdit>(window, Side::Defender, "hpNow")->text(), QStringLiteral("186"));
    QCOMPARE(fresh.field("Text11")->text(), QStringLiteral("200"));
    const QString log = window->findChild<QPlainTextEdit*>("log")->toPlainText();
    QVERIFY2(log.endsWith(QStringLiteral("\nTrainer 2 is closed; its sheet was not written to.")),
        qPrintable(log));
}

void TestBattleWindow::writeBackGoesToTheTabTakenFrom()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    const RosterTab taken { fixture.directory.find("Tab2"), 3 };
    const RosterTab activeLater { taken.window, 4 };
    fillRoster(taken, bulbasaur(), QStringLiteral("Bulby"), {}, {});
    fillRoster(activeLater, bulbasaur(), QStringLiteral("Ivy"), {}, {});
    taken.makeActive();
    press(window, Side::Defender, "fromTrainer2");
    // Another Pokémon becomes the active one; the side is still the one taken.
    activeLater.makeActive();
    setMove(window, QStringLiteral("Tackle"));
    fixture.random.script({ rollDraw(1), rollDraw(100) });

    press(window, "resolve");

    QCOMPARE(taken.field("Text11")->text(), QStringLiteral("186"));
    QCOMPARE(activeLater.field("Text11")->text(), QStringLiteral("200"));
    QCOMPARE(sideBox(window, Side::Defender)->title(), QStringLiteral("Defender: Bulby"));
}

void TestBattleWindow::namesSayTheSide()
{
    // Both sides carry the same captions; a screen reader hears which side a control is on.
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    const QList<std::pair<const char*, const char*>> names { { "species", "Species" },
        { "level", "Level" }, { "specialAttack", "Special (Attack)" }, { "hpNow", "HP now" },
        { "type2", "Type 2" }, { "specialStage", "Special stage" },
        { "accuracyCount", "Accuracy decreasers" }, { "evasionCount", "Evasion increasers" },
        { "status", "Status" }, { "fromTrainer2", "From Trainer 2" } };
    for (Side side : { Side::Attacker, Side::Defender }) {
        const QString title = side == Side::Attacker ? "Attacker " : "Defender ";
        for (const auto& [name, caption] : names) {
            auto* control = in<QWidget>(window, side, QLatin1String(name));
            QVERIFY2(control, name);
            QCOMPARE(control->accessibleName(), title + QString::fromUtf8(caption));
        }
    }
    QCOMPARE(window->findChild<QWidget*>("move")->accessibleName(), QStringLiteral("Move"));
    QCOMPARE(window->findChild<QWidget*>("log")->accessibleName(), QStringLiteral("Round log"));
}

void TestBattleWindow::rosterTextsRefusedByFieldName()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    fillPikachuOnBulbasaur(window);
    const RosterTab defender { fixture.directory.find("Tab2"), 2 };
    BattleSideInput typed = bulbasaur();
    typed.hpNow = QStringLiteral("about half");
    fillRoster(defender, typed, QStringLiteral("Bulby"), {}, {});
    defender.makeActive();
    press(window, Side::Defender, "fromTrainer2");
    setMove(window, QStringLiteral("Tackle"));
    fixture.random.script({ rollDraw(1), rollDraw(100) });

    press(window, "resolve");

    BattleRoundRefusal refusal;
    refusal.error = BattleRoundError::NotNumber;
    refusal.side = Side::Defender;
    refusal.field = BattleField::HpNow;
    QCOMPARE(fixture.messages.texts(), QStringList { BattleRound::refusalMessage(refusal) });
    QCOMPARE(fixture.random.drawCount(), 0);
    QCOMPARE(defender.field("Text11")->text(), QStringLiteral("about half"));
}

void TestBattleWindow::swapExchangesEverything()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    const RosterTab sheet { fixture.directory.find("Tab1"), 0 };
    fillRoster(sheet, pikachu(), QStringLiteral("Sparky"), { "Thunderbolt" }, { "15" });
    sheet.makeActive();
    press(window, Side::Attacker, "fromTrainer1");
    // Every field different on the two sides.
    int value = 1;
    for (Side side : { Side::Attacker, Side::Defender }) {
        for (const char* name :
            { "attackStage", "defenseStage", "specialStage", "accuracyCount", "evasionCount" })
            setText(window, side, QLatin1String(name), QString::number(value++ % 6));
    }
    fillPikachuOnBulbasaur(window);
    setText(window, Side::Attacker, "status", "Sleeping");
    setText(window, Side::Defender, "status", "Poison");
    setMove(window, QStringLiteral("Tackle"));
    const QStringList attacker = sideTexts(window, Side::Attacker);
    const QStringList defender = sideTexts(window, Side::Defender);

    press(window, "swap");

    QCOMPARE(sideTexts(window, Side::Attacker), defender);
    QCOMPARE(sideTexts(window, Side::Defender), attacker);
    QCOMPARE(sideBox(window, Side::Attacker)->title(), QStringLiteral("Attacker"));
    QCOMPARE(sideBox(window, Side::Defender)->title(), QStringLiteral("Defender: Sparky"));
    const QStringList catalogue = MoveCatalogue::names() + QStringList { "Metronome" };
    QCOMPARE(moveEntries(window), catalogue);
    QCOMPARE(window->findChild<QComboBox*>("move")->currentText(), QStringLiteral("Tackle"));

    // The roster link went with the fields: Bulbasaur now hits Sparky's sheet.
    fixture.random.script({ rollDraw(1), rollDraw(100) });
    setText(window, Side::Attacker, "species", "Bulbasaur");
    press(window, "resolve");
    QVERIFY(fixture.messages.texts().isEmpty());
    QCOMPARE(sheet.field("Text11")->text(), in<QLineEdit>(window, Side::Defender, "hpNow")->text());
    QVERIFY(sheet.field("Text11")->text() != QStringLiteral("120"));
    QCOMPARE(ppTexts(sheet).first(), QStringLiteral("15"));

    press(window, "swap");
    QCOMPARE(sideBox(window, Side::Attacker)->title(), QStringLiteral("Attacker: Sparky"));
    QStringList rest = catalogue;
    rest.removeOne(QStringLiteral("Thunderbolt"));
    QCOMPARE(moveEntries(window), QStringList { "Thunderbolt" } + rest);
}

void TestBattleWindow::copyAndClearLog()
{
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    press(window, "copyLog");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());

    fillPikachuOnBulbasaur(window);
    setMove(window, QStringLiteral("Tackle"));
    const QList<float> first { rollDraw(1), rollDraw(100) };
    const QList<float> second { rollDraw(100) };
    fixture.random.script(first + second);
    press(window, "resolve");
    press(window, "resolve");

    press(window, "copyLog");
    BattleRoundInput input { pikachu(), bulbasaur(), QStringLiteral("Tackle") };
    const QString firstEntry = logEntry(input, first);
    input.defender.hpNow = QStringLiteral("186");
    const QString secondEntry = logEntry(input, second);
    QCOMPARE(QGuiApplication::clipboard()->text(),
        firstEntry + QLatin1Char('\n') + secondEntry + QLatin1Char('\n'));

    press(window, "clearLog");
    QCOMPARE(window->findChild<QPlainTextEdit*>("log")->toPlainText(), QString());
    // The fields stay as the rounds left them.
    QCOMPARE(in<QLineEdit>(window, Side::Defender, "hpNow")->text(), QStringLiteral("186"));
    press(window, "copyLog");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestBattleWindow::menuEntryAndCtrlBOpenOneWindow()
{
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* entry = main->findChild<QAction*>(QStringLiteral("mnuBattle"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Battle Round"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    auto* submenus = main->findChild<QMenu*>(QStringLiteral("mnuWin"));
    QStringList names;
    for (const QAction* action : submenus->actions())
        names << action->objectName();
    QCOMPARE(names, (QStringList { "mnuPT", "mnuAcc", "mnuCH", "mnuRan", "mnuBattle" }));

    // Ctrl+B from a text field of the main window, which keeps what was typed.
    auto* attack = main->findChild<QLineEdit*>(QStringLiteral("attack"));
    QTest::keyClicks(attack, QStringLiteral("12"));
    QTest::keySequence(attack, QKeySequence(QStringLiteral("Ctrl+B")));
    QWidget* battle = fixture.directory.find(QStringLiteral("Battle"));
    QVERIFY(battle && battle->isVisible());
    QCOMPARE(attack->text(), QStringLiteral("12"));

    // Shown again, it is the same window with what it holds.
    setText(battle, Side::Attacker, "level", "42");
    entry->trigger();
    QCOMPARE(fixture.directory.find(QStringLiteral("Battle")), battle);
    QCOMPARE(in<QLineEdit>(battle, Side::Attacker, "level")->text(), QStringLiteral("42"));
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String("Battle");
    QCOMPARE(count, 1);

    // Closed, it comes back afresh.
    battle->close();
    QTRY_VERIFY(!fixture.directory.find(QStringLiteral("Battle")));
    QCOMPARE(fixture.exitCount, 0);
    entry->trigger();
    battle = fixture.directory.find(QStringLiteral("Battle"));
    QVERIFY(battle);
    QCOMPARE(in<QLineEdit>(battle, Side::Attacker, "level")->text(), QString());
}

QTEST_MAIN(TestBattleWindow)
#include "tst_battlewindow.moc"
