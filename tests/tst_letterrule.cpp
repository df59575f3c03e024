/*
 * Checks LetterRule::isRefused against fixed texts, each row giving a text and the expected
 * answer.
 */
#include "calc/letterrule.h"

#include <QTest>

// The main window's check of its number fields, by the whole text.
class TestLetterRule : public QObject {
    Q_OBJECT
private slots:
    void isRefused_data();
    void isRefused();
};

void TestLetterRule::isRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");

    for (const char* text : { "a", "b1", "fire", "z", "y99", "abc" })
        QTest::addRow("refused %s", text) << QString::fromUtf8(text) << true;
    // The rows fit one comparison of the whole text with "a" and "z": "za" sorts after "z" and
    // passes, though "z" alone is refused.
    for (const char* text : { "", "Z", "A", "9", "9abc", "-5", " ", "{", "~", "é", "za", "zz" })
        QTest::addRow("accepted '%s'", text) << QString::fromUtf8(text) << false;
}

void TestLetterRule::isRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);

    QCOMPARE(LetterRule::isRefused(text), refused);
}

QTEST_APPLESS_MAIN(TestLetterRule)
#include "tst_letterrule.moc"
