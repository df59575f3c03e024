#include "ui/widgets/fixedwindow.h"

#include <QWidget>

namespace FixedWindow {

void apply(QWidget* window, QSize clientSize, Taskbar taskbar)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    flags |= taskbar == Taskbar::Hidden ? Qt::Tool : Qt::Window;
    window->setWindowFlags(flags);
    window->setFixedSize(clientSize);
}

} // namespace FixedWindow
