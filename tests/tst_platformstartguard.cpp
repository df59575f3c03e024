/*
 * Checks that Qt's messages are held back while a guard is in charge and passed on afterwards, and
 * that the messages of a failed platform start are boiled down to one line. The two handler tests
 * install record as the message handler before they build the guard, so what the guard lets
 * through lands in the list behind received(). That list outlives a test, so both clear it first,
 * and both put Qt Test's own handler back.
 */
#include "app/platformstartguard.h"

#include <QLoggingCategory>
#include <QTest>

// The category name must come through the holding unchanged; the test looks for it in the recorded
// message.
Q_LOGGING_CATEGORY(lcStartTest, "dk.starttest")

namespace {

struct Received {
    QtMsgType type;
    QString category;
    QString text;
};

// A message handler is a plain function without an object, so the list it appends to has to be
// reachable without one.
QList<Received>& received()
{
    static QList<Received> messages;
    return messages;
}

void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    received().append({ type, QString::fromUtf8(context.category), text });
}

}

class TestPlatformStartGuard : public QObject {
    Q_OBJECT
private slots:
    void failureLine_data();
    void failureLine();
    void heldMessagesArePassedOnInOrder();
    void releaseRestoresTheHandler();
};

void TestPlatformStartGuard::failureLine_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("line");

    const QString noPlugin = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
        "minimal, offscreen, xcb.");
    const QString xcbRefused = QStringLiteral("could not connect to display ");
    const QString start = QStringLiteral("dovuzi-kestrin: cannot open a window: ");

    QTest::newRow("no display at all")
        << QStringList { xcbRefused, noPlugin } << QString() << QString()
        << start + "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    // A Wayland display alone does not help here: with DISPLAY unset, the line names X11 as what
    // is missing.
    QTest::newRow("only a Wayland display")
        << QStringList { xcbRefused, noPlugin } << QString() << "wayland-0"
        << start + "no X11 display (DISPLAY is not set)";
    QTest::newRow("an X display that does not answer")
        << QStringList { "could not connect to display :97", noPlugin } << ":97" << QString()
        << start + "cannot connect to display :97";
    // DISPLAY is set and no message speaks of connecting, so Qt's text is kept up to its first
    // line break.
    QTest::newRow("another failure keeps Qt's first line")
        << QStringList { noPlugin } << ":0" << QString()
        << start
            + "This application failed to start because no Qt platform plugin could be "
              "initialized. Reinstalling the application may fix this problem.";
}

void TestPlatformStartGuard::failureLine()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, line);

    const QString got = platformFailureLine(messages, x11Display, waylandDisplay);
    QCOMPARE(got, line);
    QVERIFY(!got.contains(QLatin1Char('\n')));
}

void TestPlatformStartGuard::heldMessagesArePassedOnInOrder()
{
    received().clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(record);
    {
        PlatformStartGuard guard;
        qCWarning(lcStartTest, "first");
        qInfo("second");
        QVERIFY(received().isEmpty());
        guard.release();
        // Counted while the guard still lives, so it is release() and not the destructor that
        // handed the messages on.
        QCOMPARE(received().size(), 2);
        // A second release hands nothing on twice.
        guard.release();
    }
    qInstallMessageHandler(testHandler);

    QCOMPARE(received().size(), 2);
    QCOMPARE(received()[0].type, QtWarningMsg);
    QCOMPARE(received()[0].category, QStringLiteral("dk.starttest"));
    QCOMPARE(received()[0].text, QStringLiteral("first"));
    QCOMPARE(received()[1].type, QtInfoMsg);
    QCOMPARE(received()[1].text, QStringLiteral("second"));
}

void TestPlatformStartGuard::releaseRestoresTheHandler()
{
    received().clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(record);
    {
        PlatformStartGuard guard;
    }
    // release() was not called, so this message reaches record only if the end of the guard's
    // block reinstalled it.
    qWarning("after the guard");
    qInstallMessageHandler(testHandler);

    QCOMPARE(received().size(), 1);
    QCOMPARE(received()[0].text, QStringLiteral("after the guard"));
}

QTEST_GUILESS_MAIN(TestPlatformStartGuard)
#include "tst_platformstartguard.moc"
