#pragma once

class QMenuBar;

// The keyboard reach of a menu bar that desktop users know, without changing any caption: F10
// opens the first menu, and Alt with the first letter of a menu's caption opens that menu.
// Once a menu is open, Qt's menus move along with the arrow keys and run an entry on Enter.
namespace MenuKeyboard {

void install(QMenuBar* bar);

} // namespace MenuKeyboard
