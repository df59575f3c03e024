#include "ui/widgets/menushortcutpriority.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void MenuShortcutPriority::install(QWidget* window)
{
    auto* filter = new MenuShortcutPriority(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

MenuShortcutPriority::MenuShortcutPriority(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

bool MenuShortcutPriority::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : m_window->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
            // Left unaccepted, the override lets the shortcut through.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
