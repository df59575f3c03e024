#pragma once

#include <QSize>

class QWidget;

// The program's windows: a fixed size the user cannot change, a close box, no minimize or
// maximize button.
namespace FixedWindow {

enum class Taskbar { Shown, Hidden };

void apply(QWidget* window, QSize clientSize, Taskbar taskbar = Taskbar::Shown);

} // namespace FixedWindow
