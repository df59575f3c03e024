#pragma once

#include "ui/services/uicontext.h"
#include "ui/windows/rosterwindow.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class MainWindow;
class AccuracyWindow;
class BattleWindow;
class CriticalHitWindow;
class RandomizerWindow;

// Knows every window of the program and keeps each to at most one instance. Showing a window
// that is open brings it back, minimized or not, with what it holds; one that is not open is
// created afresh, which runs its load. Either way it becomes the active window. Windows are
// independent top-levels, deleted when closed, and the program ends when the last of them is gone.
class WindowDirectory : public QObject {
    Q_OBJECT
public:
    WindowDirectory(UiContext context, std::function<void()> exitProgram);
    ~WindowDirectory();

    WindowDirectory(const WindowDirectory&) = delete;
    WindowDirectory& operator=(const WindowDirectory&) = delete;

    MainWindow* showMain();
    // Builds the main window ahead, hidden, unless it is open, so that showing it only shows it;
    // at the next turn of the event loop runs thenWhenIdle and, unless the main window has been
    // shown meanwhile, draws its first picture off screen. A main window prepared so is as new
    // as one built on the spot: nothing reaches it before it is shown.
    void prepareMain(std::function<void()> thenWhenIdle = {});
    // Trainer 1, then Trainer 2, which ends up in front.
    void showRosters();
    // One trainer's sheet, shown without taking the focus.
    RosterWindow* openRoster(RosterWindow::Trainer trainer);
    AccuracyWindow* showAccuracy();
    CriticalHitWindow* showCriticalHit();
    RandomizerWindow* showRandomizer();
    BattleWindow* showBattle();

    // Ends the program at once: every window goes, no handler of theirs runs.
    void exitProgram();
    // The user's Exit: the Battle Round is closed first, which may keep the program running
    // when the user cancels its question about unsaved changes.
    void requestExit();

    // The open window of that objectName, or nullptr.
    QWidget* find(const QString& objectName) const;

    // From now on keeps one window of each kind built ahead, hidden and never shown, for every
    // kind that is not open, so that opening one only shows it. They are built one at a time
    // when the program is idle, the first once the main window has painted, and again each time
    // a window is gone. A window taken from them is as new as one built on the spot: nothing
    // reaches a window before it is shown. Before the first of them, the main window's message
    // box is made ready.
    void keepSparesReady();
    // Whether a window that will bear that objectName once shown waits built ahead.
    bool hasSpare(const QString& objectName) const;

signals:
    // A window was created and is about to show for the first time.
    void opened(QWidget* window);

private:
    enum class Focus { Take, Leave };
    QWidget* show(const QString& objectName, const std::function<QWidget*()>& create,
        Focus focus = Focus::Take);
    QWidget* show(const QString& objectName, Focus focus = Focus::Take);
    void windowGone(QObject* window);
    void scheduleSpare();
    void buildOneSpare();
    // What makes a window built ahead a spare, and what makes a spare a window of the program's.
    void setAside(QWidget* spare);
    void takeBack(QWidget* spare, const QString& objectName);

    UiContext m_context;
    std::function<void()> m_exitProgram;
    QMap<QString, QPointer<QWidget>> m_windows;
    // What builds each window the main window's menu opens, in the order their spares are built.
    QList<std::pair<QString, std::function<QWidget*()>>> m_makers;
    QMap<QString, QPointer<QWidget>> m_spares;
    // Owns the idle calls that build spares, so that none comes after the directory is gone.
    QObject m_idle;
    // Installed on every spare until it is shown.
    QObject* m_modalNotices;
    bool m_keepSpares = false;
    bool m_spareScheduled = false;
    bool m_messagesPrepared = false;
    bool m_destroying = false;
};
