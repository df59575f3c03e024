#include "ui/widgets/accesskeyguard.h"

#include <QKeyEvent>
#include <QWidget>

void AccessKeyGuard::install(QWidget* window)
{
    auto* filter = new AccessKeyGuard(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

bool AccessKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Alt is AltGr on some keyboards, which does type characters.
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const bool accessKey = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
        if (accessKey && !key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
