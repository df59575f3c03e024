#include "tests/support/pendingclicks.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

void waitForPendingClicks(QWidget* window)
{
    // A key no control of the program uses, so the probe takes nothing from the window.
    const QKeySequence probeKey(Qt::ALT | Qt::SHIFT | Qt::Key_F12);
    QPushButton probe(window);
    probe.setShortcut(probeKey);
    probe.setGeometry(0, 0, 1, 1);
    probe.show();
    bool landed = false;
    QObject::connect(&probe, &QPushButton::clicked, [&landed] { landed = true; });

    QApplication::setActiveWindow(window);
    QTest::keySequence(window, probeKey);
    if (!QTest::qWaitFor([&landed] { return landed; }))
        QTest::qFail("the probe's access key never pressed it", __FILE__, __LINE__);
}
