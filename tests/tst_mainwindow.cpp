/*
 * Runs the main window from a fresh UiFixture in each test and reads what a user would see: the
 * fields, the buttons and the messages. The fixture records messages and requests to exit, so a
 * test can count them and go on. Most calculation tests call fill(), press Work and compare
 * results(). Those about refused input first make a valid calculation, so that untouched results
 * can be told from newly written ones.
 */
#include "tests/support/typing.h"
#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <utility>

// The main window's layout, its number fields' check and the Work button, driven as a user
// would through the real window.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init() before each test function and each data row, and cleanup() after it, so
    // no text, message or open window passes from one to the next.
    void init();
    void cleanup();

    void namedControls();
    void loadFillsTypeLists();
    void startState();
    void menus();

    void letterCheckTyped_data();
    void letterCheckTyped();
    void letterCheckPasted_data();
    void letterCheckPasted();
    void refusedTextIsClearedAfterTheMessage();
    void programSetTextIsChecked();
    void workEnabledByDefense_data();
    void workEnabledByDefense();

    void workedExample_data();
    void workedExample();
    void levelMissingChangesNothing_data();
    void levelMissingChangesNothing();
    void overLimitMessageComesFirst();
    void overLimitMessageGoesWithTheShownLimit_data();
    void overLimitMessageGoesWithTheShownLimit();
    void criticalOverLimitHasNoMessage();
    void immunePairing_data();
    void immunePairing();
    void negativeDamages();
    void refusedNumbersChangeNothing_data();
    void refusedNumbersChangeNothing();

    void exitEndsTheProgram();
    void windowsStaySingle();

private:
    // This and the two finders below give null for a name that is not there. namedControls()
    // checks the names the other tests rely on.
    QLineEdit* field(const char* name) const { return m_window->findChild<QLineEdit*>(name); }
    QComboBox* list(const char* name) const { return m_window->findChild<QComboBox*>(name); }
    QPushButton* work() const { return m_window->findChild<QPushButton*>("Work"); }
    void fill(const QString& attack, const QString& level, const QString& basepower,
        const QString& defense, const QString& hp = QString());
    QStringList results() const;

    // Holds the windows' directory and the recorded messages for one test. m_window comes from it
    // and must not be used once it is reset.
    std::unique_ptr<UiFixture> m_fixture;
    MainWindow* m_window = nullptr;
};

void TestMainWindow::init()
{
    m_fixture = std::make_unique<UiFixture>();
    m_window = m_fixture->directory.showMain();
    QVERIFY(m_window);
}

void TestMainWindow::cleanup()
{
    m_fixture.reset();
    m_window = nullptr;
}

// Sets the fields from the program, which runs the same letter check as typing. Changing the
// defense field also enables Work, and a click on a disabled button would do nothing. Tests that
// need other type lists set them after this call, since it puts "Normal" in attack1.
void TestMainWindow::fill(const QString& attack, const QString& level, const QString& basepower,
    const QString& defense, const QString& hp)
{
    field("attack")->setText(attack);
    field("level")->setText(level);
    field("basepower")->setText(basepower);
    field("defense")->setText(defense);
    field("DHP")->setText(hp);
    // The type lists' prompts are equal texts and would earn the same-type bonus.
    list("attack1")->setEditText(QStringLiteral("Normal"));
}

// The order is normal damage, critical damage, poison; the expected lists in the tests follow it.
QStringList TestMainWindow::results() const
{
    return { field("damagedealt")->text(), field("critical")->text(), field("poison")->text() };
}

void TestMainWindow::namedControls()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("FrmDamage"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Dovuzi Kestrin"));
    QVERIFY(m_window->isWindow());
    QVERIFY(!m_window->parentWidget());

    // QVERIFY2 prints the name, as a failure inside the loop would not otherwise tell which
    // control is missing.
    for (const char* name : { "attack", "level", "basepower", "defense", "DHP", "damagedealt",
             "critical", "poison", "succ" })
        QVERIFY2(field(name), name);
    for (const char* name : { "poke1", "poke12", "poke2", "poke22", "attack1", "c1" })
        QVERIFY2(list(name), name);
    for (const char* name : { "Work", "Work2", "Command1" })
        QVERIFY2(m_window->findChild<QPushButton*>(name), name);
    for (const char* name : { "Label1", "Label4", "Label", "Label14", "Label5", "Label8", "Label7",
             "label0012243", "Label13", "Label16", "Label3", "Label6", "Label15", "Label10",
             "Label9", "lbl2", "YN" })
        QVERIFY2(m_window->findChild<QLabel*>(name), name);
    QVERIFY(m_window->findChild<QTextEdit*>("Text1"));

    // The central widget is measured because the window's own size also takes in the menu bar.
    QCOMPARE(m_window->centralWidget()->size(), QSize(521, 297));
    // The attack in the attacking frame, the damage in the results frame, Work above it; each
    // wholly inside what holds it.
    for (const auto& [name, frame] :
        { std::pair { "attack", "Frame1" }, { "damagedealt", "Frame5" } }) {
        const QWidget* control = field(name);
        QCOMPARE(control->parentWidget()->objectName(), QLatin1String(frame));
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), name);
    }
    QVERIFY(m_window->centralWidget()->rect().contains(work()->geometry()));
    QVERIFY(work()->geometry().center().y() < field("damagedealt")->parentWidget()->y());
    QCOMPARE(
        m_window->findChild<QLabel*>("Label3")->text(), QStringLiteral("Make Sure You're Using:"));
}

void TestMainWindow::loadFillsTypeLists()
{
    for (const char* name : { "poke1", "poke12", "poke2", "poke22", "attack1" }) {
        QComboBox* box = list(name);
        QCOMPARE(box->count(), 17);
        QCOMPARE(box->itemText(0), QStringLiteral("Fire"));
        QCOMPARE(box->itemText(16), QStringLiteral("Steel"));
        // The prompt is only text in the edit line and not an entry of the list, so no index is
        // current.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QStringLiteral("Select Type"));
        QVERIFY(box->isEditable());
        // Without a completer a typed text stays as it was typed and is not turned into an entry
        // of the list.
        QVERIFY(!box->completer());
    }
    QCOMPARE(m_window->findChild<QLabel*>("Label10")->text(), QString());
}

void TestMainWindow::startState()
{
    QVERIFY(!work()->isEnabled());
    for (const char* name : { "damagedealt", "critical", "poison" })
        QVERIFY(field(name)->isReadOnly());
    // Three characters hold results up to 999. The mark ">999" is longer, and
    // overLimitMessageComesFirst() checks that it is shown whole all the same.
    QCOMPARE(field("damagedealt")->maxLength(), 3);
    QCOMPARE(field("critical")->maxLength(), 3);
    QCOMPARE(m_window->focusWidget(), field("attack"));
    QVERIFY(m_fixture->messages.messages.isEmpty());
}

void TestMainWindow::menus()
{
    // Gives null for an unknown name, which would crash the comparisons below rather than fail
    // them.
    const auto action = [this](const char* name) { return m_window->findChild<QAction*>(name); };
    QCOMPARE(action("mnuExit")->text(), QStringLiteral("Exit"));
    QCOMPARE(action("mnuPT")->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QCOMPARE(action("mnuAcc")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    QCOMPARE(action("mnuCH")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    QCOMPARE(action("mnuRan")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(action("mnuPT")->text(), QStringLiteral("Pokémon Tracking"));
    QCOMPARE(action("mnuCopy")->text(), QStringLiteral("Copy Damages to Clipboard"));
    for (const char* name : { "mnuCC", "mnuCN", "mnuCP" }) {
        QVERIFY2(action(name), name);
        QVERIFY(action(name)->shortcut().isEmpty());
    }
    const QList<QAction*> bar = m_window->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->objectName(), QStringLiteral("mnuExit"));
    // Exit acts directly from the menu bar, while the other two entries are titles.
    QVERIFY(!bar[0]->menu());
    QCOMPARE(bar[1]->text(), QStringLiteral("Submenus"));
    QCOMPARE(bar[2]->text(), QStringLiteral("Edit"));
}

void TestMainWindow::letterCheckTyped_data()
{
    QTest::addColumn<QString>("typed");
    // One message is expected for each refused key press, since the check runs after every change
    // of the text.
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("left");

    QTest::newRow("a") << "a" << 1 << "";
    // Each letter is refused and cleared before the next one comes, so all four are checked as the
    // first letter of an empty field.
    QTest::newRow("fire, refused at its first letter") << "fire" << 4 << "";
    QTest::newRow("z") << "z" << 1 << "";
    // "z" is cleared first, so "a" is then checked alone and refused too. Pasted as a whole, the
    // same text passes, as letterCheckPasted() shows.
    QTest::newRow("za, refused at its z") << "za" << 2 << "";
    QTest::newRow("capital Z") << "Z" << 0 << "Z";
    QTest::newRow("capital A") << "A" << 0 << "A";
    // The text begins with a digit and so sorts before "a" whatever follows; the later letters are
    // not refused.
    QTest::newRow("9abc") << "9abc" << 0 << "9abc";
    QTest::newRow("-5") << "-5" << 0 << "-5";
    QTest::newRow("blank") << " " << 0 << " ";
    QTest::newRow("brace") << "{" << 0 << "{";
    QTest::newRow("accented") << "é" << 0 << "é";
    QTest::newRow("b1, refused then 1 stays") << "b1" << 1 << "1";
}

void TestMainWindow::letterCheckTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, messages);
    QFETCH(QString, left);

    for (const char* name : { "attack", "level", "basepower" }) {
        // The three fields share one list of messages, so it is emptied before each field is
        // counted.
        m_fixture->messages.messages.clear();
        typeText(field(name), typed);
        QCOMPARE(m_fixture->messages.messages.size(), messages);
        for (const QString& text : m_fixture->messages.texts())
            QCOMPARE(text, QStringLiteral("Enter Number Only."));
        QCOMPARE(field(name)->text(), left);
    }
}

void TestMainWindow::letterCheckPasted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    // An empty message means that none may come. The wording differs by field: "Number" for attack
    // and level, "Numbers" for DHP and defense.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");

    QTest::newRow("attack za whole") << "attack"
                                     << "za"
                                     << ""
                                     << "za";
    // Pasted, "b1" is one change, so the digit goes with the letter. Typed, the "1" comes after
    // the clearing and stays.
    QTest::newRow("attack b1") << "attack"
                               << "b1"
                               << "Enter Number Only."
                               << "";
    QTest::newRow("DHP abc") << "DHP"
                             << "abc"
                             << "Enter Numbers Only."
                             << "";
    QTest::newRow("DHP 12a") << "DHP"
                             << "12a"
                             << ""
                             << "12a";
    QTest::newRow("defense x") << "defense"
                               << "x"
                               << "Enter Numbers Only."
                               << "";
    QTest::newRow("level yellow") << "level"
                                  << "yellow"
                                  << "Enter Number Only."
                                  << "";
    // "z1" sorts after "z" and so passes, while "yellow" sorts before it and is refused.
    QTest::newRow("level z1") << "level"
                              << "z1"
                              << ""
                              << "z1";
}

void TestMainWindow::letterCheckPasted()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(QString, left);

    // The fetched column named field hides the member function, so this-> is needed to reach it.
    QLineEdit* box = this->field(field.toLatin1().constData());
    box->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    box->paste();
    QCOMPARE(m_fixture->messages.texts(), message.isEmpty() ? QStringList() : QStringList(message));
    QCOMPARE(box->text(), left);
}

void TestMainWindow::refusedTextIsClearedAfterTheMessage()
{
    QString textDuringMessage;
    // Called while the message is up, which makes the order visible: the refused text is still in
    // the field then and is cleared only afterwards.
    m_fixture->messages.whileShown = [&](const RecordingMessageService::Message&) {
        textDuringMessage = field("attack")->text();
    };
    field("attack")->setText(QStringLiteral("fire"));
    QCOMPARE(textDuringMessage, QStringLiteral("fire"));
    QCOMPARE(field("attack")->text(), QString());
    // Clearing the field is a change as well, but an empty text passes the check, so no second
    // message follows.
    QCOMPARE(m_fixture->messages.messages.size(), 1);
}

void TestMainWindow::programSetTextIsChecked()
{
    field("basepower")->setText(QStringLiteral("35"));
    // Ctrl+A selects and types nothing. If it put an "a" over the number, the check would raise a
    // message.
    QTest::keyClick(field("basepower"), Qt::Key_A, Qt::ControlModifier);
    field("basepower")->setText(QString());
    QVERIFY(m_fixture->messages.messages.isEmpty());
    field("basepower")->setText(QStringLiteral("q"));
    QCOMPARE(m_fixture->messages.texts(), QStringList { "Enter Number Only." });
}

void TestMainWindow::workEnabledByDefense_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("a digit") << "5";
    // The letter is cleared again and the field ends up empty, yet the change has already enabled
    // Work.
    QTest::newRow("a refused letter, cleared") << "x";
    QTest::newRow("a capital letter") << "X";
}

void TestMainWindow::workEnabledByDefense()
{
    QFETCH(QString, typed);

    // Neither attack nor HP enables the button; only a change of the defense does.
    field("attack")->setText(QStringLiteral("5"));
    field("DHP")->setText(QStringLiteral("5"));
    QVERIFY(!work()->isEnabled());
    QTest::keyClicks(field("defense"), typed);
    QVERIFY(work()->isEnabled());
    field("defense")->clear();
    // Once enabled, Work stays so, even with the defense empty again.
    QVERIFY(work()->isEnabled());
}

void TestMainWindow::workedExample_data()
{
    QTest::addColumn<QString>("attackType");
    QTest::addColumn<QString>("attackerType");
    QTest::addColumn<QString>("defenderType");
    QTest::addColumn<QString>("hp");
    QTest::addColumn<QStringList>("shown");

    // Poison is 0.063 of the HP: 100 gives 6.3, and 365 gives 22.995 in the next row. Unlike the
    // damages it keeps its decimals.
    QTest::newRow("neutral") << "Normal"
                             << "Fire"
                             << "Select Type"
                             << "100" << QStringList { "32", "65", "6.3" };
    // The attack has the attacker's own type, which multiplies by 1.5: 32 becomes 48, and 65
    // becomes 97.5, shown as 97.
    QTest::newRow("bonus") << "Fire"
                           << "Fire"
                           << "Select Type"
                           << "365" << QStringList { "48", "97", "22.995" };
    // The fraction is dropped only for display. The critical damage is 65 times 1.5 times 2, or
    // 195; doubling the shown 97 would give 194.
    QTest::newRow("bonus and double") << "Fire"
                                      << "Fire"
                                      << "Grass"
                                      << "" << QStringList { "96", "195", "EnterHP" };
    // A single blank counts as no HP at all, as an empty field does, and raises no message.
    QTest::newRow("hp one blank") << "Normal"
                                  << "Fire"
                                  << "Select Type"
                                  << " " << QStringList { "32", "65", "EnterHP" };
}

void TestMainWindow::workedExample()
{
    QFETCH(QString, attackType);
    QFETCH(QString, attackerType);
    QFETCH(QString, defenderType);
    QFETCH(QString, hp);
    QFETCH(QStringList, shown);

    fill("100", "50", "80", "100", hp);
    // These come after fill(), which has just set attack1 to "Normal".
    list("attack1")->setEditText(attackType);
    list("poke1")->setEditText(attackerType);
    list("poke2")->setEditText(defenderType);
    QTest::mouseClick(work(), Qt::LeftButton);
    QCOMPARE(results(), shown);
    QVERIFY(m_fixture->messages.messages.isEmpty());
}

void TestMainWindow::levelMissingChangesNothing_data()
{
    QTest::addColumn<QString>("level");
    QTest::newRow("empty") << "";
    // One blank counts as a missing level. Two blanks are refused as a wrong number instead, as
    // refusedNumbersChangeNothing() shows.
    QTest::newRow("one blank") << " ";
}

void TestMainWindow::levelMissingChangesNothing()
{
    QFETCH(QString, level);

    fill("100", "50", "80", "100", "100");
    work()->click();
    // Attack and HP differ from the first round, so a calculation that went ahead would show: an
    // HP of 50 would give 3.15 for poison, not 6.3.
    fill("200", level, "80", "100", "50");
    work()->click();
    QCOMPARE(m_fixture->messages.texts(), QStringList { "Level of Pokémon required!" });
    QCOMPARE(results(), QStringList({ "32", "65", "6.3" }));
}

void TestMainWindow::overLimitMessageComesFirst()
{
    fill("100", "50", "80", "100", "100");
    work()->click();
    QString shownDuringMessage;
    // Reads the damage box while the message is up. It must still hold 32 from the first
    // calculation, as new results are written only after the message.
    m_fixture->messages.whileShown = [&](const RecordingMessageService::Message&) {
        shownDuringMessage = field("damagedealt")->text();
    };
    // The normal damage is 998.5 + 1 = 999.5, just over the limit.
    fill("998.5", "128", "1", "1", "100");
    work()->click();
    QCOMPARE(m_fixture->messages.texts(),
        QStringList { "Damage dealt is over 999! Defending Pokémon fainted!" });
    QCOMPARE(shownDuringMessage, QStringLiteral("32"));
    QCOMPARE(field("damagedealt")->text(), QStringLiteral(">999"));
    QCOMPARE(field("critical")->text(), QStringLiteral(">999"));
    // The poison number depends on the HP alone and is shown even when the damage is over the
    // limit.
    QCOMPARE(field("poison")->text(), QStringLiteral("6.3"));

    // The next value is cut by its own length, not by the one ">999" left.
    fill("100", "50", "80", "100", "100");
    // A box left with room for four characters, or still cut to an old length, would show here.
    work()->click();
    QCOMPARE(results(), QStringList({ "32", "65", "6.3" }));
}

void TestMainWindow::overLimitMessageGoesWithTheShownLimit_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("shown");

    // With level 128, base power 1 and defense 1 the normal damage is attack + 1.
    QTest::newRow("998") << "997"
                         << "998";
    // 999 itself is still shown as a number and brings no message.
    QTest::newRow("999, the last shown") << "998"
                                         << "999";
    // The limit is compared with the exact damage. Cut to a whole number first, 999.5 would pass
    // as 999.
    QTest::newRow("999.5") << "998.5"
                           << ">999";
    QTest::newRow("1000") << "999"
                          << ">999";
}

// The message that the defender fainted comes exactly when the damage box shows it over the
// limit, never beside a number.
void TestMainWindow::overLimitMessageGoesWithTheShownLimit()
{
    QFETCH(QString, attack);
    QFETCH(QString, shown);

    // The attack is the only number that changes between the rows, so the damage moves in steps
    // across the limit.
    fill(attack, "128", "1", "1", "100");
    work()->click();
    QCOMPARE(field("damagedealt")->text(), shown);
    const QStringList fainted { "Damage dealt is over 999! Defending Pokémon fainted!" };
    // The expected message follows from the expected text, so a row cannot ask for one without the
    // other.
    QCOMPARE(m_fixture->messages.texts(), shown == QLatin1String(">999") ? fainted : QStringList());
}

void TestMainWindow::criticalOverLimitHasNoMessage()
{
    // Normal 999 exactly, critical far above.
    fill("998", "128", "1", "1");
    // fill() was called without HP, which leaves that field empty. The message goes by the normal
    // damage alone, so a critical one over the limit is only marked in its box.
    work()->click();
    QVERIFY(m_fixture->messages.messages.isEmpty());
    QCOMPARE(field("damagedealt")->text(), QStringLiteral("999"));
    QCOMPARE(field("critical")->text(), QStringLiteral(">999"));
}

void TestMainWindow::immunePairing_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("attackType");
    QTest::addColumn<QString>("defenderType");
    QTest::addColumn<QString>("word");

    // The word in the damage box depends on the move: this one names itself, and others get
    // "NoEff".
    QTest::newRow("toxic against steel") << "Toxic"
                                         << "Poison"
                                         << "Steel"
                                         << "Toxic";
    QTest::newRow("normal against ghost") << "Select Attack (optional)"
                                          << "Normal"
                                          << "Ghost"
                                          << "NoEff";
    // The name of the move is compared with its capital letter, so "toxic" is not taken for
    // "Toxic".
    QTest::newRow("toxic spelled otherwise") << "toxic"
                                             << "Poison"
                                             << "Steel"
                                             << "NoEff";
}

void TestMainWindow::immunePairing()
{
    QFETCH(QString, move);
    QFETCH(QString, attackType);
    QFETCH(QString, defenderType);
    QFETCH(QString, word);

    // The base power is 0, and HP is given to show that the poison number, 365 times 0.063,
    // appears even beside a word in place of the damage.
    fill("100", "50", "0", "100", "365");
    list("c1")->setEditText(move);
    list("attack1")->setEditText(attackType);
    list("poke2")->setEditText(defenderType);
    work()->click();
    // Only the damage box carries the word; the critical box shows a plain 0.
    QCOMPARE(results(), QStringList({ word, "0", "22.995" }));
    QVERIFY(m_fixture->messages.messages.isEmpty());
}

void TestMainWindow::negativeDamages()
{
    // "-100" gets past the letter check, because the minus sign sorts before "a", and it is a
    // valid number for Work.
    fill("-100", "50", "80", "100", "100");
    work()->click();
    // Each negative damage is shown as a bare minus sign, while poison, which does not use the
    // attack, stays as usual.
    QCOMPARE(results(), QStringList({ "-", "-", "6.3" }));
}

void TestMainWindow::refusedNumbersChangeNothing_data()
{
    // The five texts are in the order of fill()'s parameters: attack, level, base power, defense,
    // HP.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");

    QTest::newRow("attack empty") << QStringList { "", "50", "80", "100", "" }
                                  << "The attack stat must be a number.";
    // Capital letters pass the letter check of the field, so this text is caught only when Work is
    // pressed.
    QTest::newRow("attack X") << QStringList { "X", "50", "80", "100", "" }
                              << "The attack stat must be a number.";
    QTest::newRow("level minus") << QStringList { "100", "-", "80", "100", "" }
                                 << "The level must be a number.";
    QTest::newRow("level two blanks")
        << QStringList { "100", "  ", "80", "100", "" } << "The level must be a number.";
    // The text starts with a digit and passes the letter check, but as a whole it is no number.
    QTest::newRow("base power 12a")
        << QStringList { "100", "50", "12a", "100", "" } << "The base damage must be a number.";
    QTest::newRow("defense comma")
        << QStringList { "100", "50", "80", ",", "" } << "The defense stat must be a number.";
    // Zero is a valid number, so it gets a message of its own.
    QTest::newRow("defense zero") << QStringList { "100", "50", "80", "0", "" }
                                  << "The defense stat must not be zero.";
    QTest::newRow("hp Z") << QStringList { "100", "50", "80", "100", "Z" }
                          << "The HP must be a number.";
    // Each number can be read, as a double reaches about 1.8e308, but the product of the two,
    // 1e600, cannot be held.
    QTest::newRow("too large") << QStringList { "1e300", "1e300", "80", "100", "" }
                               << "These numbers are too large to compute.";
}

void TestMainWindow::refusedNumbersChangeNothing()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);

    fill("100", "50", "80", "100", "100");
    work()->click();
    fill(texts[0], texts[1], texts[2], texts[3], texts[4]);
    // The texts must get through the fields without a message, so that the one compared below can
    // come only from Work.
    QVERIFY(m_fixture->messages.messages.isEmpty());
    work()->click();
    QCOMPARE(m_fixture->messages.texts(), QStringList { message });
    // The results of the first calculation are still there: a refused number leaves all three
    // boxes alone.
    QCOMPARE(results(), QStringList({ "32", "65", "6.3" }));
}

void TestMainWindow::exitEndsTheProgram()
{
    // Other windows are open too, to show that Exit puts away all of them and not just its own.
    m_fixture->directory.showRandomizer();
    m_fixture->directory.showAccuracy();
    m_window->findChild<QAction*>("mnuExit")->trigger();
    // The fixture counts the request to exit and the test runs on. One Exit must ask once, however
    // many windows it hides.
    QCOMPARE(m_fixture->exitCount, 1);
    for (const char* name : { "FrmDamage", "Form1", "Acc" })
        QVERIFY(!m_fixture->directory.find(name)->isVisible());
}

void TestMainWindow::windowsStaySingle()
{
    const auto trigger
        = [this](const char* name) { m_window->findChild<QAction*>(name)->trigger(); };
    // One menu entry opens both trainer windows. Triggering it again must bring back the same two
    // objects, which is why the pointers are kept and compared.
    trigger("mnuPT");
    QWidget* tab1 = m_fixture->directory.find("Tab1");
    QWidget* tab2 = m_fixture->directory.find("Tab2");
    QVERIFY(tab1 && tab2 && tab1 != tab2);
    trigger("mnuPT");
    QCOMPARE(m_fixture->directory.find("Tab1"), tab1);
    QCOMPARE(m_fixture->directory.find("Tab2"), tab2);

    for (const char* action : { "mnuAcc", "mnuCH", "mnuRan" }) {
        // Triggered twice on purpose; the count below would find a second window of the same name.
        trigger(action);
        trigger(action);
    }
    for (const char* name : { "FrmDamage", "Tab1", "Tab2", "Acc", "CH", "Form1" }) {
        int count = 0;
        // Looks through all top-level widgets of the application, since find() gives one window
        // for a name and would not reveal a double.
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += widget->objectName() == QLatin1String(name);
        QCOMPARE(count, 1);
        // A window with a parent would be hidden and destroyed along with it, so none of them may
        // have one.
        QVERIFY(!m_fixture->directory.find(name)->parentWidget());
    }

    // Closing the main window leaves the others open; the program ends with the last one.
    m_window->close();
    QVERIFY(m_fixture->directory.find("Acc")->isVisible());
    // Form1 is left out here, because it has to be the last window open.
    for (const char* name : { "Tab1", "Tab2", "Acc", "CH" }) {
        m_fixture->directory.find(name)->close();
        // Lets waiting events run first, so that an exit asked for too early would be counted
        // before the check.
        QTest::qWait(0);
        QCOMPARE(m_fixture->exitCount, 0);
    }
    m_fixture->directory.find("Form1")->close();
    // The request may come only once the event loop has run, so the test waits for it.
    QTRY_COMPARE(m_fixture->exitCount, 1);
    // Having ended, the program no longer has its main window: find() gives null. After Exit, by
    // contrast, the windows are still found and only hidden.
    QVERIFY(!m_fixture->directory.find("FrmDamage"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
