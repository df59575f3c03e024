// The real message boxes: each shows the program's title, the text and its icon, and one box per
// parent serves every message, hidden between them, so that a message does not leave a window
// behind; a box shown while another is still up is its own, and goes once dismissed.

#include "ui/look/apptitle.h"
#include "ui/services/dialogmessageservice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool operator==(const Seen&) const = default;
};

// Watches for the box on top, records it, lets `whileUp` act on it and then presses its OK.
class BoxPresser : public QObject {
public:
    std::function<void(QMessageBox*)> whileUp;
    QList<Seen> seen;

    BoxPresser() { m_timer.callOnTimeout(this, &BoxPresser::poll), m_timer.start(5); }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_handled)
            return;
        m_handled = box;
        seen.append({ box->windowTitle(), box->text(), box->icon() });
        if (whileUp) {
            // Acts from the event loop, so that this watch goes on seeing boxes meanwhile.
            QTimer::singleShot(0, box, [this, act = std::exchange(whileUp, nullptr), box] {
                act(box);
                box->button(QMessageBox::Ok)->click();
                m_handled = nullptr;
            });
            return;
        }
        box->button(QMessageBox::Ok)->click();
        m_handled = nullptr;
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_handled;
};

int boxesOf(QWidget* parent)
{
    return static_cast<int>(parent->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

class TestDialogMessageService : public QObject {
    Q_OBJECT
private slots:
    void oneBoxServesEveryMessage_data();
    void oneBoxServesEveryMessage();
    void boxOverABoxIsItsOwn();
    void preparedBoxServesTheFirstMessage_data();
    void preparedBoxServesTheFirstMessage();
};

void TestDialogMessageService::oneBoxServesEveryMessage_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::newRow("over a window") << true;
    QTest::newRow("without a window") << false;
}

void TestDialogMessageService::oneBoxServesEveryMessage()
{
    QFETCH(bool, withParent);
    QWidget window;
    window.show();
    QWidget* parent = withParent ? &window : nullptr;
    DialogMessageService messages;
    BoxPresser presser;
    messages.show(parent, QStringLiteral("Please enter a level"));
    messages.show(parent, QStringLiteral("Done"), MessageService::Icon::Information);
    messages.show(parent, QStringLiteral("A third & last"));
    const QList<Seen> expected { { appTitle(), QStringLiteral("Please enter a level"),
                                     QMessageBox::NoIcon },
        { appTitle(), QStringLiteral("Done"), QMessageBox::Information },
        { appTitle(), QStringLiteral("A third & last"), QMessageBox::NoIcon } };
    QCOMPARE(presser.seen.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(presser.seen[i].title, expected[i].title);
        QCOMPARE(presser.seen[i].text, expected[i].text);
        QCOMPARE(presser.seen[i].icon, expected[i].icon);
    }
    QCOMPARE(boxesOf(&window), withParent ? 1 : 0);
}

void TestDialogMessageService::boxOverABoxIsItsOwn()
{
    QWidget window;
    window.show();
    DialogMessageService messages;
    BoxPresser presser;
    QPointer<QMessageBox> under;
    presser.whileUp = [&](QMessageBox* box) {
        under = box;
        messages.show(&window, QStringLiteral("Over it"));
        // The box underneath still shows its own message.
        QCOMPARE(box->text(), QStringLiteral("Under"));
        QVERIFY(box->isVisible());
    };
    messages.show(&window, QStringLiteral("Under"));
    QCOMPARE(presser.seen.size(), 2);
    QCOMPARE(presser.seen[0].text, QStringLiteral("Under"));
    QCOMPARE(presser.seen[1].text, QStringLiteral("Over it"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(boxesOf(&window), 1);
    QVERIFY(under);
    messages.show(&window, QStringLiteral("Again"));
    QCOMPARE(presser.seen.size(), 3);
    QCOMPARE(boxesOf(&window), 1);
}

void TestDialogMessageService::preparedBoxServesTheFirstMessage_data()
{
    QTest::addColumn<MessageService::Icon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shown");
    QTest::newRow("with the information icon")
        << MessageService::Icon::Information << QMessageBox::Information;
    QTest::newRow("without an icon") << MessageService::Icon::None << QMessageBox::NoIcon;
}

// A box made ready ahead is hidden and is no window yet, for the window system or a screen
// reader; the first message shows it, as it would have shown a box made on the spot.
void TestDialogMessageService::preparedBoxServesTheFirstMessage()
{
    QFETCH(MessageService::Icon, icon);
    QFETCH(QMessageBox::Icon, shown);
    QWidget window;
    window.show();
    DialogMessageService messages;
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    const int windowsHeard = program->childCount();

    messages.prepare(nullptr);
    messages.prepare(&window);
    messages.prepare(&window);
    QCOMPARE(boxesOf(&window), 1);
    const QPointer<QMessageBox> prepared = window.findChild<QMessageBox*>();
    QVERIFY(!prepared->isVisible());
    QVERIFY(!prepared->windowHandle());
    QCOMPARE(program->childCount(), windowsHeard);

    BoxPresser presser;
    QPointer<QMessageBox> up;
    presser.whileUp = [&up](QMessageBox* box) { up = box; };
    messages.show(&window, QStringLiteral("Done"), icon);
    QCOMPARE(presser.seen.size(), 1);
    QCOMPARE(presser.seen[0], (Seen { appTitle(), QStringLiteral("Done"), shown }));
    QVERIFY(prepared);
    QCOMPARE(up.data(), prepared.data());
    QCOMPARE(boxesOf(&window), 1);
}

QTEST_MAIN(TestDialogMessageService)
#include "tst_dialogmessageservice.moc"
