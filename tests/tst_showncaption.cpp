#include "tests/support/everywindow.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/showncaption.h"
#include "ui/widgets/tabcontainer.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

class TestShownCaption : public QObject {
    Q_OBJECT
private slots:
    void shortensOnlyBeyondTheLimit_data();
    void shortensOnlyBeyondTheLimit();
    void headerDrawsWhatACaptionShows_data();
    void headerDrawsWhatACaptionShows();
    void rosterKeepsWholeTextsAndShowsShortOnes();
};

namespace {

QImage headerPicture(const QString& caption)
{
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    tabs.resize(307, 385);
    tabs.setTabCaption(0, caption);
    return tabs.findChild<QPushButton*>(QStringLiteral("SSTab1_0"))
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestShownCaption::shortensOnlyBeyondTheLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const QString limit(shownCaptionLength, QLatin1Char('x'));
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ordinary nickname") << QStringLiteral("Sparky") << QStringLiteral("Sparky");
    QTest::newRow("exactly the limit") << limit << limit;
    QTest::newRow("one over the limit")
        << limit + QLatin1Char('y') << limit.left(shownCaptionLength - 1) + ellipsis;
    QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('7'))
                                << QString(shownCaptionLength - 1, QLatin1Char('7')) + ellipsis;
    // U+1F525 takes two code units; the cut falls between them and moves before both.
    const QString fire = QString::fromUtf8("\xF0\x9F\x94\xA5");
    const QString pairs = QString(shownCaptionLength - 2, QLatin1Char('a')) + fire + fire;
    QTest::newRow("cut inside a surrogate pair")
        << pairs << QString(shownCaptionLength - 2, QLatin1Char('a')) + ellipsis;
}

void TestShownCaption::shortensOnlyBeyondTheLimit()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    const QString result = shownCaption(text);

    QCOMPARE(result, shown);
    QVERIFY(result.size() <= shownCaptionLength);
}

void TestShownCaption::headerDrawsWhatACaptionShows_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("ordinary") << QStringLiteral("Pikachu");
    QTest::newRow("wider than the header") << QStringLiteral("W").repeated(60);
    QTest::newRow("beyond the limit") << QStringLiteral("Wide").repeated(2000);
}

void TestShownCaption::headerDrawsWhatACaptionShows()
{
    QFETCH(QString, caption);
    TabContainer tabs(QStringLiteral("SSTab1"), 6, 3);
    tabs.setTabCaption(0, caption);
    auto* header = tabs.findChild<QPushButton*>(QStringLiteral("SSTab1_0"));

    QCOMPARE(header->text(), caption);
    QCOMPARE(headerPicture(caption), headerPicture(shownCaption(caption)));
    // A caption within the limit looks as a plain button with that text does.
    if (caption.size() <= shownCaptionLength) {
        QPushButton plain(caption);
        plain.setCheckable(true);
        plain.setChecked(true);
        plain.setFocusPolicy(Qt::TabFocus);
        plain.resize(headerPicture(caption).size());
        QCOMPARE(
            headerPicture(caption), plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

void TestShownCaption::rosterKeepsWholeTextsAndShowsShortOnes()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(QStringLiteral("Tab1"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString nickname = QStringLiteral("Sparky").repeated(10000);
    const QString trainer = QStringLiteral("Ash").repeated(20000);

    auto* nicknameBox = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    nicknameBox->setText(nickname);
    window->findChild<QLineEdit*>(QStringLiteral("Text3_1"))->setText(trainer);
    QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option1_1")), Qt::LeftButton,
        {}, QPoint(4, 4));

    QCOMPARE(nicknameBox->text(), nickname);
    QCOMPARE(EveryWindow::tabCaption(window->findChild<TabContainer*>("SSTab1"), 0), nickname);
    QCOMPARE(window->windowTitle(), trainer);
    QCOMPARE(window->windowHandle()->title(), shownCaption(trainer));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
        QStringLiteral("Active: ") + shownCaption(nickname));

    // A name within the limit goes to the title bar whole, after a long one too.
    window->findChild<QLineEdit*>(QStringLiteral("Text3_1"))->setText(QStringLiteral("Misty"));
    QCOMPARE(window->windowHandle()->title(), QStringLiteral("Misty"));
}

QTEST_MAIN(TestShownCaption)
#include "tst_showncaption.moc"
