#include "tests/support/everywindow.h"

#include "tests/support/uifixture.h"
#include "ui/widgets/literaltext.h"
#include "ui/windows/windowdirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace EveryWindow {

QList<Opener> openers()
{
    return {
        { QStringLiteral("main"), [](WindowDirectory& windows) { windows.showMain(); } },
        { QStringLiteral("rosters"), [](WindowDirectory& windows) { windows.showRosters(); } },
        { QStringLiteral("accuracy"), [](WindowDirectory& windows) { windows.showAccuracy(); } },
        { QStringLiteral("critical hit"),
            [](WindowDirectory& windows) { windows.showCriticalHit(); } },
        { QStringLiteral("randomizer"),
            [](WindowDirectory& windows) { windows.showRandomizer(); } },
        { QStringLiteral("battle"), [](WindowDirectory& windows) { windows.showBattle(); } },
    };
}

QWidget* open(WindowDirectory& directory, const QString& opener, const QString& window)
{
    for (const Opener& candidate : openers()) {
        if (candidate.tag == opener)
            candidate.open(directory);
    }
    return directory.find(window);
}

bool isOpenWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip;
}

QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (isOpenWindow(widget))
            windows.append(widget);
    }
    // The application's own order follows pointers and hashes, which change from run to run;
    // tests, and every pick of a seeded walk, go by name.
    std::stable_sort(windows.begin(), windows.end(),
        [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    return windows;
}

namespace {

    void showPage(QStackedWidget* stack, int index)
    {
        // A tab widget's own stack follows its tab bar, so turn the tab rather than the stack.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentIndex(index);
        else
            stack->setCurrentIndex(index);
        QCoreApplication::sendPostedEvents();
    }

} // namespace

void forEachPage(QWidget* window, const std::function<void()>& visit)
{
    const QList<QStackedWidget*> stacks = window->findChildren<QStackedWidget*>();
    if (stacks.isEmpty()) {
        visit();
        return;
    }
    for (QStackedWidget* stack : stacks) {
        const int shown = stack->currentIndex();
        for (int index = 0; index < stack->count(); ++index) {
            showPage(stack, index);
            visit();
        }
        showPage(stack, shown);
    }
}

QString tabCaption(const QWidget* container, int index)
{
    const QString header = container->objectName() + QLatin1Char('_') + QString::number(index);
    const auto* button = container->findChild<const QAbstractButton*>(header);
    if (!button)
        return QString();
    return LiteralText::shownByButton(button->text());
}

QString shownTitle(const QWidget* window)
{
    // Qt hands the window system the title with its "[*]" placeholders worked out.
    return window->windowHandle() ? window->windowHandle()->title() : window->windowTitle();
}

QString path(const QWidget* widget)
{
    // Parts Qt builds inside a control (a list's line edit, a tab bar) have no name of their
    // own; they go by their class under the named control.
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (widget->isWindow())
        return name;
    const QWidget* parent = widget->parentWidget();
    if (widget->objectName().isEmpty() || parent->isWindow())
        return path(parent) + QLatin1Char('/') + name;
    return widget->window()->objectName() + QLatin1Char('/') + name;
}

void addOpenerRows()
{
    QTest::addColumn<int>("opener");
    const QList<Opener> all = openers();
    for (qsizetype i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i].tag)) << int(i);
}

void checkEveryPage(
    int opener, const std::function<QStringList(QWidget* window)>& find, const QString& found)
{
    UiFixture fixture;
    openers().at(opener).open(fixture.directory);
    const QList<QWidget*> windows = openWindows();
    if (windows.isEmpty()) {
        QTest::qFail("no window opened", __FILE__, __LINE__);
        return;
    }
    QStringList problems;
    for (QWidget* window : windows)
        forEachPage(window, [&] { problems << find(window); });
    problems.removeAll(QString());
    problems.removeDuplicates();
    for (const QString& line : std::as_const(problems))
        qWarning().noquote() << line;
    if (!problems.isEmpty()) {
        const QString failure
            = QStringLiteral("%1 %2, listed above").arg(problems.size()).arg(found);
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    }
}

} // namespace EveryWindow
