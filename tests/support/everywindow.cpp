#include "tests/support/everywindow.h"

#include "ui/windows/windowdirectory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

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

QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            windows.append(widget);
    }
    // The application's own order follows pointers and hashes; tests go by name.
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
    return button ? button->text() : QString();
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

} // namespace EveryWindow
