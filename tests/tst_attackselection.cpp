/*
 * Drives the move list c1 of the real main window and checks what a pick writes into power, type,
 * notes, category label and the two damage fields. Qt Test runs init() before each test function
 * and each data row, so a test starts on a new fixture and window, and cleanup() then fails a run
 * that brought up a message box. Most tests act through the helper pick(), which imitates a mouse
 * pick; others press keys or call the handler directly. Random numbers come from the fixture's
 * source, which a test scripts beforehand, and drawCount() shows how many a pick used up.
 */
#include "data/movecatalogue.h"
#include "tests/support/uifixture.h"
#include "ui/windows/attackselection.h"
#include "ui/windows/mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Ends in a blank, because a pick writes this prefix and then the category. The label as loaded
// has no such blank, so comparing the two forms also tells whether the handler has run at all.
const QString noCategory = QStringLiteral("Make Sure You're Using: ");

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot whose name ends in _data supplies the rows for the slot of the same name without
// that ending.
class TestAttackSelection : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadFillsTheListInCatalogueOrder();
    void pickAppliesWhatTheRecordHas_data();
    void pickAppliesWhatTheRecordHas();
    void categoryLastsOnePick();
    void bideDrawsTwoOrThree();
    void dragonRageAfterSingleDigitWork();
    void keyboardOnTheClosedListPicks();
    void typingAndEnterRunNothing();
    void textMatchingNoMoveEmptiesNotesOnly();
    void picksAdvanceTheSharedSequence();

private:
    void pick(const QString& move);

    // Holds the windows, the scripted random source and the recorded messages of the current test.
    // The raw pointers below lead into its main window, so they are good only between init() and
    // cleanup().
    std::unique_ptr<UiFixture> m_fixture;
    MainWindow* m_window = nullptr;
    QComboBox* m_c1 = nullptr;
    QTextEdit* m_Text1 = nullptr;
    QLineEdit* m_basepower = nullptr;
    QComboBox* m_attack1 = nullptr;
    QLineEdit* m_damagedealt = nullptr;
    QLineEdit* m_critical = nullptr;
    QLabel* m_Label3 = nullptr;
};

void TestAttackSelection::init()
{
    // Replaces the whole fixture, so that no text, scripted number or draw count carries over from
    // one row to the next.
    m_fixture = std::make_unique<UiFixture>();
    m_window = m_fixture->directory.showMain();
    QVERIFY(m_window);
    m_c1 = m_fixture->child<QComboBox>(m_window, "c1");
    m_Text1 = m_fixture->child<QTextEdit>(m_window, "Text1");
    m_basepower = m_fixture->child<QLineEdit>(m_window, "basepower");
    m_attack1 = m_fixture->child<QComboBox>(m_window, "attack1");
    m_damagedealt = m_fixture->child<QLineEdit>(m_window, "damagedealt");
    m_critical = m_fixture->child<QLineEdit>(m_window, "critical");
    m_Label3 = m_fixture->child<QLabel>(m_window, "Label3");
    // A renamed or missing widget stops here: when init() fails, Qt Test skips the test function,
    // which would otherwise use a null pointer.
    QVERIFY(m_c1 && m_Text1 && m_basepower && m_attack1 && m_damagedealt && m_critical && m_Label3);
}

void TestAttackSelection::cleanup()
{
    // Applies to each test in the class, so a pick that raises a message box fails even where the
    // test body does not look at messages.
    QVERIFY(m_fixture->messages.messages.isEmpty());
    // The program is closed while the fixture still exists, since the directory that does the
    // closing is part of it.
    m_fixture->directory.exitProgram();
    m_fixture.reset();
}

// The way a mouse pick reaches the handler: the entry becomes current, then activated.
void TestAttackSelection::pick(const QString& move)
{
    // findText() gives -1 for a name that is not in the list, and the check below then reports
    // that name. The check returns from this helper alone; the calling test goes on, though it is
    // already marked as failed.
    const int index = m_c1->findText(move, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(move));
    // Setting the index from code does not send activated(), so the signal is sent by hand. The
    // index has to come first, because the handler goes by the text the list shows at that moment.
    m_c1->setCurrentIndex(index);
    emit m_c1->activated(index);
}

// Looks at the window before anything is picked: the list is filled, the prompt stands in its edit
// field and the other fields are untouched.
void TestAttackSelection::loadFillsTheListInCatalogueOrder()
{
    QStringList shown;
    for (int i = 0; i < m_c1->count(); ++i)
        shown << m_c1->itemText(i);
    QCOMPARE(shown, MoveCatalogue::names());
    // The comparison above would still hold if the catalogue itself lost a move, as both sides
    // would shrink together. The fixed count catches that.
    QCOMPARE(shown.size(), 163);
    // Index -1 together with a visible text means that the prompt is edit text and not one of the
    // entries.
    QCOMPARE(m_c1->currentIndex(), -1);
    QCOMPARE(m_c1->currentText(), QStringLiteral("Select Attack (optional)"));
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using:"));
    QCOMPARE(m_Text1->toPlainText(), QString());
    // Filling the list must not use up random numbers, or scripted sequences in the other tests
    // would start at the wrong place.
    QCOMPARE(m_fixture->random.drawCount(), 0);
}

// Each row gives the fields as they should stand after the pick. "50" or "Fire" therefore means
// that the record has no power or no type and the old text stays, while an empty category or note
// means that the pick empties that part.
void TestAttackSelection::pickAppliesWhatTheRecordHas_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("basepower");
    QTest::addColumn<QString>("attack1");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("note");

    // Before each pick basepower holds "50", attack1 "Fire" and the notes box the user's text.
    QTest::newRow("Tackle, everything but a note") << "Tackle"
                                                   << "35"
                                                   << "Normal"
                                                   << "Physical"
                                                   << "";
    QTest::newRow("Absorb, special") << "Absorb"
                                     << "20"
                                     << "Grass"
                                     << "Special"
                                     << "";
    QTest::newRow("Growl, note only")
        << "Growl"
        << "50"
        << "Fire"
        << ""
        << "Lowers Other Pokemon's Attack.  This works 6 times on this pokemon, (MAX)";
    // Power and type are applied independently: the record has no power, so "50" stays, yet its
    // type replaces "Fire".
    QTest::newRow("Counter, type and category")
        << "Counter"
        << "50"
        << "Fighting"
        << "Physical"
        << "The active pokemon loses one turn then pays back damage recieved double.  Only "
           "physical attacks can be countered.";
    QTest::newRow("Horn Drill, category alone") << "Horn Drill"
                                                << "50"
                                                << "Fire"
                                                << "Physical"
                                                << "Other Pokemon faints.";
    QTest::newRow("Blizzard, no category") << "Blizzard"
                                           << "120"
                                           << "Ice"
                                           << ""
                                           << "";
    QTest::newRow("Body Slam, no category") << "Body Slam"
                                            << "85"
                                            << "Normal"
                                            << ""
                                            << "";
    QTest::newRow("Horn Attack, no category") << "Horn Attack"
                                              << "65"
                                              << "Normal"
                                              << ""
                                              << "";
    // A power of 0 is a value and is written as "0". It must not be taken for a missing power,
    // which would leave "50" standing as it does for Growl.
    QTest::newRow("Poison Gas, power 0") << "Poison Gas"
                                         << "0"
                                         << "Poison"
                                         << "Physical"
                                         << "Poisons other pokemon";
    QTest::newRow("Toxic, power 0")
        << "Toxic"
        << "0"
        << "Poison"
        << "Physical"
        << "Other pokemon is badly poisoned.  It loses the HP in the poison box the next round, "
           "twice that in the following round, and thrice in the following round, etc.";
    QTest::newRow("Explosion, three digits") << "Explosion"
                                             << "170"
                                             << "Normal"
                                             << "Physical"
                                             << "This Pokemon faints upon using this";
    QTest::newRow("Leer, late addition")
        << "Leer"
        << "50"
        << "Fire"
        << ""
        << "Lowers the other pokemon's defense.  This can be used on it a total of 6 times. (MAX)";
}

// Fills the fields as a user would, picks the move, then checks both what the record replaced and
// what it had to leave alone.
void TestAttackSelection::pickAppliesWhatTheRecordHas()
{
    QFETCH(QString, move);
    QFETCH(QString, basepower);
    QFETCH(QString, attack1);
    QFETCH(QString, category);
    QFETCH(QString, note);

    QTest::keyClicks(m_basepower, "50");
    // The type box starts with its prompt as edit text. Selecting it first makes the typed "Fire"
    // replace the prompt instead of being added to it.
    m_attack1->lineEdit()->selectAll();
    QTest::keyClicks(m_attack1, "Fire");
    QTest::keyClicks(m_Text1, "my own notes");
    // Typed text selects no entry. That gives the index check further down its meaning, since an
    // index found there can only come from the pick.
    QCOMPARE(m_attack1->currentIndex(), -1);

    pick(move);

    QCOMPARE(m_basepower->text(), basepower);
    QCOMPARE(m_attack1->currentText(), attack1);
    QCOMPARE(m_Label3->text(), noCategory + category);
    QCOMPARE(m_Text1->toPlainText(), note);
    // A type from the pick is the list's entry, as if the user had picked it there.
    if (attack1 != QLatin1String("Fire"))
        QCOMPARE(m_attack1->itemText(m_attack1->currentIndex()), attack1);
    // None of the moves in the table writes the two damage fields;
    // dragonRageAfterSingleDigitWork() covers one that does.
    QCOMPARE(m_damagedealt->text(), QString());
    QCOMPARE(m_critical->text(), QString());
    QCOMPARE(m_fixture->random.drawCount(), 0);
}

// Three picks in a row show what carries over. Growl has neither power nor type, so Tackle's 35
// and Normal stay, but its missing category resets the label. Cut has no note and so empties the
// one Growl left.
void TestAttackSelection::categoryLastsOnePick()
{
    pick("Tackle");
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using: Physical"));
    pick("Growl");
    QCOMPARE(m_basepower->text(), QStringLiteral("35"));
    QCOMPARE(m_attack1->currentText(), QStringLiteral("Normal"));
    QCOMPARE(m_Text1->toPlainText(),
        QStringLiteral(
            "Lowers Other Pokemon's Attack.  This works 6 times on this pokemon, (MAX)"));
    QCOMPARE(m_Label3->text(), noCategory);
    pick("Cut");
    QCOMPARE(m_Text1->toPlainText(), QString());
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using: Physical"));
}

void TestAttackSelection::bideDrawsTwoOrThree()
{
    m_basepower->setText("75");
    // The two numbers lie on either side of the boundary: 0.49 gives 2 rounds and 0.5 gives 3.
    m_fixture->random.script({ 0.49f, 0.5f });
    pick("Bide");
    QCOMPARE(m_Text1->toPlainText(),
        QStringLiteral("Lasts for 2 rounds.  Damage paid back is double recieved."));
    // Bide's record has a type and a category but no power, so the 75 set above survives.
    QCOMPARE(m_basepower->text(), QStringLiteral("75"));
    QCOMPARE(m_attack1->currentText(), QStringLiteral("Normal"));
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using: Physical"));
    QCOMPARE(m_fixture->random.drawCount(), 1);

    // The same entry again: the index does not change, but activated() is sent once more, so the
    // handler runs and draws the next number.
    pick("Bide");
    QCOMPARE(m_Text1->toPlainText(),
        QStringLiteral("Lasts for 3 rounds.  Damage paid back is double recieved."));
    QCOMPARE(m_fixture->random.drawCount(), 2);
}

// Dragon Rage writes two-digit results into fields that the Work button has just limited to one
// character. QLineEdit cuts text at its maximum length, so without lifting the limit first the
// pick would show "4" and "8".
void TestAttackSelection::dragonRageAfterSingleDigitWork()
{
    m_fixture->child<QLineEdit>(m_window, "attack")->setText("10");
    m_fixture->child<QLineEdit>(m_window, "level")->setText("10");
    m_basepower->setText("10");
    m_fixture->child<QLineEdit>(m_window, "defense")->setText("100");
    QTest::mouseClick(m_fixture->child<QPushButton>(m_window, "Work"), Qt::LeftButton);
    QCOMPARE(m_damagedealt->text(), QStringLiteral("1"));
    QCOMPARE(m_critical->text(), QStringLiteral("1"));
    // States the precondition of the test: if Work stopped narrowing the fields, the checks after
    // the pick would prove nothing about the limit.
    QCOMPARE(m_damagedealt->maxLength(), 1);
    QCOMPARE(m_critical->maxLength(), 1);

    pick("Dragon Rage");

    QCOMPARE(m_damagedealt->text(), QStringLiteral("40"));
    QCOMPARE(m_critical->text(), QStringLiteral("80"));
    // Power keeps the value typed above and the type box keeps its prompt, as the record has
    // neither.
    QCOMPARE(m_basepower->text(), QStringLiteral("10"));
    QCOMPARE(m_attack1->currentText(), QStringLiteral("Select Type"));
    QCOMPARE(m_Label3->text(), noCategory);
    QCOMPARE(m_Text1->toPlainText(), QStringLiteral("This attack deals exactly 40 damage."));
}

void TestAttackSelection::keyboardOnTheClosedListPicks()
{
    m_c1->setFocus();
    // With no entry current, Down on the closed list moves from index -1 to 0, the first move, and
    // the pick takes effect without the popup being opened.
    QTest::keyClick(m_c1, Qt::Key_Down);
    QCOMPARE(m_c1->currentText(), QStringLiteral("Absorb"));
    QCOMPARE(m_basepower->text(), QStringLiteral("20"));
    QCOMPARE(m_attack1->currentText(), QStringLiteral("Grass"));
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using: Special"));

    QTest::keyClick(m_c1, Qt::Key_Down);
    QCOMPARE(m_c1->currentText(), QStringLiteral("Acid"));
    QCOMPARE(m_basepower->text(), QStringLiteral("40"));
    QCOMPARE(m_Text1->toPlainText(), QStringLiteral("10% chance of lowering Defense of enemy"));
}

// Typing a move's name is not a pick, even when the text matches an entry exactly and is
// confirmed. Clamp is among the texts because running it would draw a random number, which the
// last check would notice.
void TestAttackSelection::typingAndEnterRunNothing()
{
    m_Text1->setPlainText("kept");
    m_c1->setFocus();
    for (const char* typed : { "Tackle", "Clamp", "tackle" }) {
        m_c1->clearEditText();
        QTest::keyClicks(m_c1, typed);
        // Return and the keypad's Enter are separate keys in Qt, so both are tried.
        QTest::keyClick(m_c1, Qt::Key_Return);
        QTest::keyClick(m_c1, Qt::Key_Enter);
        // The text must stay as typed, so "tackle" is neither completed nor changed to the entry's
        // spelling.
        QCOMPARE(m_c1->currentText(), QString::fromLatin1(typed));
    }
    QCOMPARE(m_basepower->text(), QString());
    QCOMPARE(m_attack1->currentText(), QStringLiteral("Select Type"));
    QCOMPARE(m_Text1->toPlainText(), QStringLiteral("kept"));
    // The label still lacks the trailing blank that a run of the handler leaves behind.
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using:"));
    QCOMPARE(m_fixture->random.drawCount(), 0);
}

// A pick always leaves an entry's name in the list; the handler still copes with any text.
void TestAttackSelection::textMatchingNoMoveEmptiesNotesOnly()
{
    auto* selection = m_window->findChild<AttackSelection*>();
    QVERIFY(selection);
    // Prepares something in each field that must survive: Dragon Rage fills the damage fields with
    // 40 and 80, then Tackle adds 35 and Normal without touching them.
    pick("Dragon Rage");
    pick("Tackle");
    // Tackle has emptied the notes, so text is typed in again to give the first round below
    // something to clear.
    QTest::keyClicks(m_Text1, " and mine");

    // Wrong case, a trailing blank and no text at all: each misses the exact name and must be
    // treated as no move.
    for (const char* typed : { "tackle", "Tackle ", "" }) {
        m_c1->clearEditText();
        QTest::keyClicks(m_c1, typed);
        // Called directly, because the helper pick() can only choose entries that exist.
        selection->pick();
        QCOMPARE(m_Text1->toPlainText(), QString());
        QCOMPARE(m_Label3->text(), noCategory);
        QCOMPARE(m_basepower->text(), QStringLiteral("35"));
        QCOMPARE(m_attack1->currentText(), QStringLiteral("Normal"));
        QCOMPARE(m_damagedealt->text(), QStringLiteral("40"));
        QCOMPARE(m_critical->text(), QStringLiteral("80"));
    }
    QCOMPARE(m_fixture->random.drawCount(), 0);
}

void TestAttackSelection::picksAdvanceTheSharedSequence()
{
    // Eight numbers, used up in order: the first Clamp takes the three 0.9s, the second takes 0.1,
    // Thrash takes 0.5 and Disable takes 0.3 and 0.49. That makes seven, so 0.99 is left over.
    m_fixture->random.script({ 0.9f, 0.9f, 0.9f, 0.1f, 0.5f, 0.3f, 0.49f, 0.99f });

    pick("Clamp");
    QCOMPARE(m_Text1->toPlainText(),
        QStringLiteral("Lasts for 5 rounds.  Other Pokemon cannot attack.  Clamp uses 1 PP per "
                       "round.  Other trainer can switch pokemon but Clamp continues."));
    QCOMPARE(m_basepower->text(), QStringLiteral("35"));
    QCOMPARE(m_attack1->currentText(), QStringLiteral("Water"));
    QCOMPARE(m_Label3->text(), QStringLiteral("Make Sure You're Using: Special"));
    QCOMPARE(m_fixture->random.drawCount(), 3);

    pick("Tackle"); // no count, no draw
    QCOMPARE(m_fixture->random.drawCount(), 3);

    // The number of draws depends on the numbers themselves: 0.1 settles this Clamp in a single
    // draw, where the first one needed three.
    pick("Clamp");
    QVERIFY(m_Text1->toPlainText().startsWith("Lasts for 2 rounds."));
    QCOMPARE(m_fixture->random.drawCount(), 4);

    pick("Thrash");
    QVERIFY(m_Text1->toPlainText().startsWith("This attack lasts for 4 rounds,"));
    QCOMPARE(m_fixture->random.drawCount(), 5);

    pick("Disable");
    QCOMPARE(m_Text1->toPlainText(), QStringLiteral("Attack number 2of the enemy is disabled"));
    QCOMPARE(m_fixture->random.drawCount(), 7);
    QCOMPARE(m_fixture->random.remaining(), 1);
}

// Creates the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAttackSelection)
#include "tst_attackselection.moc"
