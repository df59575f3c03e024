/*
 * Checks that the copy actions of the main window put the text of the right damage box on the
 * clipboard and replace what was there. A test opens its own window through UiFixture, fills the
 * boxes by a real computation or directly through DamageDisplay, triggers an action by object name
 * and reads the clipboard back. The clipboard is shared by all tests, so init() clears it before
 * each run.
 */
#include "tests/support/uifixture.h"
#include "ui/windows/damagedisplay.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

class TestDamageClipboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void copyAfterWork();
    void copyOverLimit();
    void copyWord_data();
    void copyWord();
    void emptyBoxReplacesEarlierContent_data();
    void emptyBoxReplacesEarlierContent();

private:
    struct Copy {
        const char* action;
        const char* box;
    };
    // The _data slots refer to these entries by index: 0 critical, 1 normal, 2 poison. Reordering
    // them changes what those rows test, and a further entry also needs the counts of 3 below
    // raised.
    static constexpr Copy copies[] {
        { "mnuCC", "critical" },
        { "mnuCN", "damagedealt" },
        { "mnuCP", "poison" },
    };

    static void fillAndWork(MainWindow* window, UiFixture& fixture, const QString& attack,
        const QString& level, const QString& basepower, const QString& defense, const QString& hp);
    static void trigger(MainWindow* window, const char* action);
    static void putRichContent();
};

// Qt Test calls this before each data row too, so text left by an earlier row cannot satisfy a
// later comparison.
void TestDamageClipboard::init() { QGuiApplication::clipboard()->clear(); }

void TestDamageClipboard::fillAndWork(MainWindow* window, UiFixture& fixture, const QString& attack,
    const QString& level, const QString& basepower, const QString& defense, const QString& hp)
{
    const std::pair<const char*, QString> fields[] { { "attack", attack }, { "level", level },
        { "basepower", basepower }, { "defense", defense }, { "DHP", hp } };
    // keyClicks() sends key events and adds to what a box already holds, so this is meant for a
    // newly opened window. An empty text types nothing.
    for (const auto& [name, text] : fields)
        QTest::keyClicks(fixture.child<QLineEdit>(window, QLatin1String(name)), text);
    QTest::mouseClick(fixture.child<QPushButton>(window, QStringLiteral("Work")), Qt::LeftButton);
}

void TestDamageClipboard::trigger(MainWindow* window, const char* action)
{
    auto* found = window->findChild<QAction*>(QLatin1String(action));
    // A failed check leaves this helper alone, before the null pointer is used; the calling test
    // carries on and fails at its own comparison.
    QVERIFY2(found, action);
    found->trigger();
}

// What another program might have left: text with an HTML form beside it.
void TestDamageClipboard::putRichContent()
{
    auto* data = new QMimeData;
    data->setText(QStringLiteral("earlier"));
    data->setHtml(QStringLiteral("<b>earlier</b>"));
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TestDamageClipboard::copyAfterWork()
{
    UiFixture fixture;
    MainWindow* window = fixture.directory.showMain();
    fillAndWork(window, fixture, QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("80"),
        QStringLiteral("100"), QStringLiteral("200"));

    QSet<QString> texts;
    for (const Copy& copy : copies) {
        const QString text = fixture.child<QLineEdit>(window, QLatin1String(copy.box))->text();
        QVERIFY2(!text.isEmpty(), copy.box);
        texts.insert(text);
        // Refilled for each action, so that a copy which does nothing, or leaves the HTML form in
        // place, is noticed.
        putRichContent();
        trigger(window, copy.action);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
    }
    // Three different damages, so a copy from the wrong box would have shown.
    QCOMPARE(texts.size(), 3);
}

void TestDamageClipboard::copyOverLimit()
{
    UiFixture fixture;
    MainWindow* window = fixture.directory.showMain();
    // 1000 * 100 * 100 / (1 * 128) + 1 = 78126, far over the limit, and the critical damage is
    // larger still. With no HP typed, the poison box holds a word instead of a number.
    fillAndWork(window, fixture, QStringLiteral("1000"), QStringLiteral("100"),
        QStringLiteral("100"), QStringLiteral("1"), QString());

    trigger(window, "mnuCN");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(">999"));
    trigger(window, "mnuCC");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(">999"));
    trigger(window, "mnuCP");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("EnterHP"));
}

void TestDamageClipboard::copyWord_data()
{
    QTest::addColumn<int>("copy");
    QTest::addColumn<QString>("word");

    QTest::newRow("critical over 999") << 0 << ">999";
    QTest::newRow("critical negative") << 0 << "-";
    QTest::newRow("normal without effect") << 1 << "NoEff";
    QTest::newRow("normal Toxic") << 1 << "Toxic";
    QTest::newRow("poison without HP") << 2 << "EnterHP";
    QTest::newRow("poison long fraction") << 2 << "22.995";
}

void TestDamageClipboard::copyWord()
{
    QFETCH(int, copy);
    QFETCH(QString, word);

    UiFixture fixture;
    MainWindow* window = fixture.directory.showMain();
    // Gives the boxes different texts, such as "1critical" and "1poison", before one of them gets
    // the row's word. A copy from the wrong box then shows up. showWhole() makes room for texts
    // longer than the box's present maximum length.
    for (const Copy& each : copies)
        DamageDisplay::showWhole(fixture.child<QLineEdit>(window, QLatin1String(each.box)),
            QStringLiteral("1") + QLatin1String(each.box));
    DamageDisplay::showWhole(
        fixture.child<QLineEdit>(window, QLatin1String(copies[copy].box)), word);

    trigger(window, copies[copy].action);
    QCOMPARE(QGuiApplication::clipboard()->text(), word);
}

void TestDamageClipboard::emptyBoxReplacesEarlierContent_data()
{
    QTest::addColumn<int>("copy");
    for (int i = 0; i < 3; ++i)
        QTest::newRow(copies[i].box) << i;
}

void TestDamageClipboard::emptyBoxReplacesEarlierContent()
{
    QFETCH(int, copy);

    UiFixture fixture;
    MainWindow* window = fixture.directory.showMain();
    // Must come after init(): on a cleared clipboard the test would pass even if the action did
    // nothing. Work is not pressed, so the boxes are still empty.
    putRichContent();

    trigger(window, copies[copy].action);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
}

// Widgets and the clipboard need a full QApplication.
QTEST_MAIN(TestDamageClipboard)
#include "tst_damageclipboard.moc"
