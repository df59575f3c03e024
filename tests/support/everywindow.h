#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class WindowDirectory;

// Opens the program's windows one menu entry at a time, for tests that hold every window to
// the same rule: a window is covered as soon as the directory can show it.
namespace EveryWindow {

struct Opener {
    QString tag;
    std::function<void(WindowDirectory&)> open;
};

// One entry per way the program opens windows, the main window first; "rosters" opens both
// trainer windows.
QList<Opener> openers();

// A window the user sees: shown, and neither a popup (a list's drop-down, a menu) nor a tooltip.
// The windows kept off the task bar are tool windows, and count.
bool isOpenWindow(const QWidget* widget);

// Opens the windows of the opener with that tag and returns the one named window, or nullptr.
QWidget* open(WindowDirectory& directory, const QString& opener, const QString& window);

// The open windows in the order of their names.
QList<QWidget*> openWindows();

// Runs visit once with every page of every stacked widget of the window (tab pages included)
// shown in turn, or once if the window has none. Leaves each stack on the page it was on.
void forEachPage(QWidget* window, const std::function<void()>& visit);

// The caption the header of tab index of a tab container shows, as the user sees it.
QString tabCaption(const QWidget* container, int index);

// The window's title as the title bar shows it.
QString shownTitle(const QWidget* window);

// "window/control", naming a control in a failure message.
QString path(const QWidget* widget);

// The rows of a test over every window: one per opener, by its tag, with the opener's index in
// a column "opener".
void addOpenerRows();

// Opens the windows of the opener with that index and runs find on every page of each. Fails
// the running test when no window opened or find reported anything; what it found is listed
// first, a line each, since a failure message alone is cut short. found says what the lines
// are, for the failure ("texts are cut off").
void checkEveryPage(
    int opener, const std::function<QStringList(QWidget* window)>& find, const QString& found);

} // namespace EveryWindow
