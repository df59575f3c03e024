#include "calc/percentroll.h"
#include "data/basecriticaltable.h"
#include "tests/support/uifixture.h"
#include "ui/look/twips.h"
#include "ui/windows/criticalhitwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The window's controls as a user meets them, looked up by name.
struct Controls {
    explicit Controls(UiFixture& fixture)
        : window(fixture.directory.showCriticalHit())
        , poke(fixture.child<QComboBox>(window, QStringLiteral("poke")))
        , bc(fixture.child<QLineEdit>(window, QStringLiteral("bc")))
        , attack(fixture.child<QPushButton>(window, QStringLiteral("Command1")))
        , text2(fixture.child<QLineEdit>(window, QStringLiteral("Text2")))
        , credits(fixture.child<QPushButton>(window, QStringLiteral("Command2")))
    {
    }

    bool complete() const { return window && poke && bc && attack && text2 && credits; }

    // Replaces whatever the list shows by typing, one key at a time.
    void type(const QString& text) const
    {
        poke->setFocus();
        poke->lineEdit()->selectAll();
        QTest::keyClicks(poke, text);
    }

    void pick(const QString& name) const
    {
        const int index = poke->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(name));
        poke->setCurrentIndex(index);
        emit poke->activated(index);
    }

    CriticalHitWindow* window;
    QComboBox* poke;
    QLineEdit* bc;
    QPushButton* attack;
    QLineEdit* text2;
    QPushButton* credits;
};

// A draw in the middle of the roll's hundredth, far from float rounding at its edges.
float drawFor(int roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

} // namespace

class TestCriticalHitWindow : public QObject {
    Q_OBJECT
private slots:
    void opensWithInitialTexts();
    void typedSpecies_data();
    void typedSpecies();
    void prefixPassesThrough_data();
    void prefixPassesThrough();
    void pickedSpecies_data();
    void pickedSpecies();
    void keyboardPicksOnClosedList();
    void unknownTextKeepsLastValue();
    void attackOutcome_data();
    void attackOutcome();
    void eachAttackDrawsAgain();
    void attackWithoutSpecies_data();
    void attackWithoutSpecies();
    void creditsInOrder();
    void reopeningStartsAfresh();
};

void TestCriticalHitWindow::opensWithInitialTexts()
{
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    QVERIFY(ch.window->isWindow());
    QCOMPARE(ch.window->parentWidget(), nullptr);
    QCOMPARE(ch.window->objectName(), QStringLiteral("CH"));
    QCOMPARE(ch.window->windowTitle(), QStringLiteral("Critical "));
    QCOMPARE(ch.window->size(), QSize(twips(1950), twips(1875)));
    QCOMPARE(ch.window->minimumSize(), ch.window->maximumSize());
    QVERIFY(!(ch.window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(ch.window->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(ch.window->autoFillBackground());

    QCOMPARE(ch.poke->currentText(), QStringLiteral("Select Pokémon"));
    QCOMPARE(ch.poke->currentIndex(), -1);
    QStringList entries;
    for (int i = 0; i < ch.poke->count(); ++i)
        entries.append(ch.poke->itemText(i));
    QCOMPARE(entries, BaseCriticalTable::names());

    QCOMPARE(ch.bc->text(), QStringLiteral("Base Critical"));
    QCOMPARE(ch.text2->text(), QString());
    QVERIFY(ch.bc->isReadOnly());
    QVERIFY(ch.text2->isReadOnly());
    QCOMPARE(ch.bc->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(ch.text2->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(ch.text2->font().pointSizeF() > ch.bc->font().pointSizeF());
    QCOMPARE(ch.attack->text(), QStringLiteral("Attack!"));
    QCOMPARE(ch.credits->text(), QStringLiteral("Credits"));
    // One column, read top to bottom, each control wholly inside the window.
    const QList<QWidget*> column { ch.poke, ch.bc, ch.attack, ch.text2, ch.credits };
    for (qsizetype i = 0; i < column.size(); ++i) {
        QVERIFY2(
            ch.window->rect().contains(column[i]->geometry()), qPrintable(column[i]->objectName()));
        if (i > 0)
            QVERIFY2(column[i - 1]->geometry().bottom() < column[i]->geometry().top(),
                qPrintable(column[i]->objectName()));
    }
    QCOMPARE(fixture.random.drawCount(), 0);
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestCriticalHitWindow::typedSpecies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bc");

    QTest::newRow("exact name") << "Pikachu"
                                << "27";
    QTest::newRow("lower case finds nothing") << "pikachu"
                                              << "Base Critical";
    QTest::newRow("part of a name finds nothing") << "Pika"
                                                  << "Base Critical";
    QTest::newRow("blank after a name keeps its value") << "Pikachu "
                                                        << "27";
    QTest::newRow("point and blank") << "Mr. Mime"
                                     << "27";
    QTest::newRow("apostrophe") << "Farfetch'd"
                                << "21";
    QTest::newRow("female Nidoran") << "NidoranF"
                                    << "18";
    QTest::newRow("Ninetails as listed") << "Ninetails"
                                         << "29";
    QTest::newRow("lowest") << "Slowpoke"
                            << "12";
    QTest::newRow("highest") << "Electrode"
                             << "37";
}

void TestCriticalHitWindow::typedSpecies()
{
    QFETCH(QString, typed);
    QFETCH(QString, bc);
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    ch.type(typed);
    QCOMPARE(ch.poke->currentText(), typed);
    QCOMPARE(ch.bc->text(), bc);
    QCOMPARE(fixture.random.drawCount(), 0);
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestCriticalHitWindow::prefixPassesThrough_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("Mew then Mewtwo") << "Mewtwo" << QStringList { "29", "35" };
    QTest::newRow("Paras then Parasect") << "Parasect" << QStringList { "14", "15" };
    QTest::newRow("Pidgeot then Pidgeotto") << "Pidgeotto" << QStringList { "28", "24" };
    QTest::newRow("Kabuto then Kabutops") << "Kabutops" << QStringList { "20", "25" };
}

void TestCriticalHitWindow::prefixPassesThrough()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    QSignalSpy changes(ch.bc, &QLineEdit::textChanged);
    ch.type(typed);
    QStringList seen;
    for (const QList<QVariant>& change : std::as_const(changes))
        seen.append(change.at(0).toString());
    QCOMPARE(seen, shown);
}

void TestCriticalHitWindow::pickedSpecies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bc");

    QTest::newRow("first entry") << "Bulbasaur"
                                 << "18";
    QTest::newRow("same as typed") << "Pikachu"
                                   << "27";
    QTest::newRow("Mew, not Mewtwo") << "Mew"
                                     << "29";
    QTest::newRow("Mewtwo") << "Mewtwo"
                            << "35";
    QTest::newRow("point and blank") << "Mr. Mime"
                                     << "27";
    QTest::newRow("lowest") << "Slowpoke"
                            << "12";
    QTest::newRow("highest") << "Electrode"
                             << "37";
}

void TestCriticalHitWindow::pickedSpecies()
{
    QFETCH(QString, name);
    QFETCH(QString, bc);
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    ch.pick(name);
    QCOMPARE(ch.poke->currentText(), name);
    QCOMPARE(ch.bc->text(), bc);
}

void TestCriticalHitWindow::keyboardPicksOnClosedList()
{
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());
    ch.poke->setFocus();

    QTest::keyClick(ch.poke, Qt::Key_Down);
    QCOMPARE(ch.poke->currentText(), QStringLiteral("Bulbasaur"));
    QCOMPARE(ch.bc->text(), QStringLiteral("18"));
    QTest::keyClick(ch.poke, Qt::Key_Down);
    QCOMPARE(ch.poke->currentText(), QStringLiteral("Ivysaur"));
    QCOMPARE(ch.bc->text(), QStringLiteral("21"));
}

void TestCriticalHitWindow::unknownTextKeepsLastValue()
{
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    ch.pick(QStringLiteral("Zapdos"));
    QCOMPARE(ch.bc->text(), QStringLiteral("29"));
    ch.poke->lineEdit()->end(false);
    QTest::keyClicks(ch.poke, QStringLiteral("x"));
    QCOMPARE(ch.poke->currentText(), QStringLiteral("Zapdosx"));
    QCOMPARE(ch.bc->text(), QStringLiteral("29"));
    ch.type(QStringLiteral("zapdos"));
    QCOMPARE(ch.bc->text(), QStringLiteral("29"));

    fixture.random.script({ drawFor(29), drawFor(30) });
    ch.attack->click();
    QCOMPARE(ch.text2->text(), QStringLiteral("Critical Hit!"));
    ch.attack->click();
    QCOMPARE(ch.text2->text(), QStringLiteral("Normal Damage."));
    QCOMPARE(fixture.random.remaining(), 0);
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestCriticalHitWindow::attackOutcome_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("outcome");

    const QString critical = QStringLiteral("Critical Hit!");
    const QString normal = QStringLiteral("Normal Damage.");
    QTest::newRow("Slowpoke, smallest draw") << "Slowpoke" << 0.0f << 1 << critical;
    QTest::newRow("Slowpoke, roll 12") << "Slowpoke" << drawFor(12) << 12 << critical;
    QTest::newRow("Slowpoke, roll 13") << "Slowpoke" << drawFor(13) << 13 << normal;
    QTest::newRow("Slowpoke, largest draw") << "Slowpoke" << 0.99999994f << 100 << normal;
    QTest::newRow("Bulbasaur, roll 18") << "Bulbasaur" << drawFor(18) << 18 << critical;
    QTest::newRow("Bulbasaur, roll 19") << "Bulbasaur" << drawFor(19) << 19 << normal;
    QTest::newRow("Electrode, roll 37") << "Electrode" << drawFor(37) << 37 << critical;
    QTest::newRow("Electrode, roll 38") << "Electrode" << drawFor(38) << 38 << normal;
    QTest::newRow("Electrode, largest draw") << "Electrode" << 0.99999994f << 100 << normal;
    QTest::newRow("Mewtwo, roll 35") << "Mewtwo" << drawFor(35) << 35 << critical;
    QTest::newRow("Mewtwo, roll 36") << "Mewtwo" << drawFor(36) << 36 << normal;
}

void TestCriticalHitWindow::attackOutcome()
{
    QFETCH(QString, species);
    QFETCH(float, draw);
    QFETCH(int, roll);
    QFETCH(QString, outcome);
    {
        // The row must mean the roll it names.
        ScriptedRandomSource check({ draw });
        QCOMPARE(percentRoll(check), roll);
    }
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    ch.type(species);
    fixture.random.script({ draw });
    ch.attack->click();
    QCOMPARE(ch.text2->text(), outcome);
    QCOMPARE(fixture.random.drawCount(), 1);
    QCOMPARE(fixture.random.overdrawn(), 0);
    QVERIFY(fixture.messages.messages.isEmpty());
}

void TestCriticalHitWindow::eachAttackDrawsAgain()
{
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    ch.pick(QStringLiteral("Slowpoke"));
    fixture.random.script({ drawFor(5), drawFor(50), drawFor(12) });
    QSignalSpy outcomes(ch.text2, &QLineEdit::textChanged);
    ch.attack->click();
    QCOMPARE(ch.text2->text(), QStringLiteral("Critical Hit!"));
    ch.attack->click();
    QCOMPARE(ch.text2->text(), QStringLiteral("Normal Damage."));
    ch.attack->click();
    QCOMPARE(ch.text2->text(), QStringLiteral("Critical Hit!"));
    QCOMPARE(outcomes.count(), 3);
    QCOMPARE(fixture.random.remaining(), 0);
}

void TestCriticalHitWindow::attackWithoutSpecies_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("list untouched") << QString();
    QTest::newRow("text naming no species") << "pikachu";
}

void TestCriticalHitWindow::attackWithoutSpecies()
{
    QFETCH(QString, typed);
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());

    if (!typed.isEmpty())
        ch.type(typed);
    fixture.random.script({ drawFor(1), drawFor(1) });
    ch.attack->click();
    // The roll is drawn all the same, so the shared sequence moves on as for any click.
    QCOMPARE(fixture.random.drawCount(), 1);
    QCOMPARE(fixture.messages.texts(), QStringList { QStringLiteral("Pick a Pokémon first.") });
    QCOMPARE(fixture.messages.messages.first().icon, MessageService::Icon::None);
    QCOMPARE(ch.text2->text(), QString());
    QCOMPARE(ch.bc->text(), QStringLiteral("Base Critical"));

    ch.type(QStringLiteral("Slowpoke"));
    ch.attack->click();
    QCOMPARE(ch.text2->text(), QStringLiteral("Critical Hit!"));
    QCOMPARE(fixture.messages.messages.size(), 1);
}

void TestCriticalHitWindow::creditsInOrder()
{
    UiFixture fixture;
    Controls ch(fixture);
    QVERIFY(ch.complete());
    ch.pick(QStringLiteral("Zapdos"));

    // While each box is up, the ones after it have not been shown yet.
    QList<qsizetype> shownBefore;
    fixture.messages.whileShown = [&](const RecordingMessageService::Message&) {
        shownBefore.append(fixture.messages.messages.size() - 1);
    };
    ch.credits->click();
    QCOMPARE(shownBefore, (QList<qsizetype> { 0, 1, 2, 3 }));

    const QStringList texts = fixture.messages.texts();
    QCOMPARE(texts.size(), 4);
    const QStringList roles { QStringLiteral("Information"), QStringLiteral("Programming"),
        QStringLiteral("Beta testing"), QStringLiteral("User interface") };
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(texts[i].contains(roles[i], Qt::CaseInsensitive), qPrintable(texts[i]));
        QCOMPARE(fixture.messages.messages[i].icon, MessageService::Icon::None);
    }
    QCOMPARE(fixture.random.drawCount(), 0);
    QCOMPARE(ch.bc->text(), QStringLiteral("29"));
    QCOMPARE(ch.text2->text(), QString());
}

void TestCriticalHitWindow::reopeningStartsAfresh()
{
    UiFixture fixture;
    Controls first(fixture);
    QVERIFY(first.complete());
    first.pick(QStringLiteral("Zapdos"));
    fixture.random.script({ drawFor(1) });
    first.attack->click();

    // Shown while open: the same window with what it holds.
    QCOMPARE(fixture.directory.showCriticalHit(), first.window);
    QCOMPARE(first.bc->text(), QStringLiteral("29"));
    QCOMPARE(first.text2->text(), QStringLiteral("Critical Hit!"));

    QPointer<CriticalHitWindow> closed = first.window;
    closed->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());

    Controls second(fixture);
    QVERIFY(second.complete());
    QCOMPARE(second.poke->currentText(), QStringLiteral("Select Pokémon"));
    QCOMPARE(second.poke->count(), 151);
    QCOMPARE(second.bc->text(), QStringLiteral("Base Critical"));
    QCOMPARE(second.text2->text(), QString());
}

QTEST_MAIN(TestCriticalHitWindow)
#include "tst_criticalhitwindow.moc"
