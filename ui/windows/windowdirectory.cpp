#include "ui/windows/windowdirectory.h"

#include "ui/services/messageservice.h"
#include "ui/windows/accuracywindow.h"
#include "ui/windows/battlemenubar.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/criticalhitwindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/randomizerwindow.h"
#include "ui/windows/rosterwindow.h"
#include "ui/windows/windownames.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace {

// Calls back once, after the watched widget's first paint has been handled.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget* widget, std::function<void()> painted)
        : QObject(widget)
        , m_painted(std::move(painted))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // After the paint, not in it: the picture goes to the screen first.
            QTimer::singleShot(0, parent(), m_painted);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_painted;
};

// Keeps from a spare the news that a modal box came up or went: Qt hands it on to every widget
// of a window, and the spares' widgets, which are many, would hear it at every message box.
// Whether a window is blocked is asked afresh when it is shown, so a spare loses nothing.
class ModalNoticeFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked;
    }
};

// What showing a window would do first, done ahead: the style's polish and the layout.
void polishAhead(QWidget* window)
{
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate();
}

// Then the window system's window, still unmapped.
void buildAhead(QWidget* window)
{
    polishAhead(window);
    window->winId();
}

// A first picture of the window, drawn off screen, which fills the caches of text and style
// pictures its first frame would. It is drawn into the window's own backing store where it has
// one: the memory the first frame is painted into is then in place already, which a window that
// is shown would otherwise take from the system page by page while painting it.
void paintAhead(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    if (store) {
        store->resize(window->size());
        const QRegion whole(window->rect());
        store->beginPaint(whole);
        window->render(store->paintDevice(), QPoint(), whole);
        store->endPaint();
    } else {
        QPixmap picture(window->size());
        window->render(&picture);
    }
}

// The window manager takes a while to map a window that is shown; the window's first picture
// is painted meanwhile, so that once the window is on screen it is only handed over. On X, a
// picture handed to a window that is not mapped yet is simply dropped; other window systems may
// refuse a picture before they have placed the window.
void paintWhileMapped(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Once the event loop has sent the request to map it to the X server, which then works on it
    // with the window manager while the program paints.
    QTimer::singleShot(0, window, [window] {
        QWindow* handle = window->windowHandle();
        if (!handle || handle->isExposed() || !window->isVisible())
            return;
        // Qt paints only windows it knows to be mapped; this one is being mapped, and the
        // expose that follows sets the same again.
        window->setAttribute(Qt::WA_Mapped);
        window->repaint();
    });
}

} // namespace

WindowDirectory::WindowDirectory(UiContext context, std::function<void()> exitProgram)
    : m_context(context)
    , m_exitProgram(std::move(exitProgram))
    , m_modalNotices(new ModalNoticeFilter(&m_idle))
{
    m_makers = {
        { WindowNames::trainerOne(),
            [this] { return new RosterWindow(RosterWindow::Trainer::One, m_context); } },
        { WindowNames::trainerTwo(),
            [this] { return new RosterWindow(RosterWindow::Trainer::Two, m_context); } },
        { WindowNames::accuracy(), [this] { return new AccuracyWindow(m_context); } },
        { WindowNames::criticalHit(), [this] { return new CriticalHitWindow(m_context); } },
        { WindowNames::randomizer(), [this] { return new RandomizerWindow(m_context); } },
        { WindowNames::battle(),
            [this] {
                auto* battle = new BattleWindow(m_context, *this);
                BattleMenuBar::install(*battle, *this, m_context);
                return battle;
            } },
    };
}

WindowDirectory::~WindowDirectory()
{
    m_destroying = true;
    for (const auto& window : std::as_const(m_windows))
        delete window.data();
    for (const auto& spare : std::as_const(m_spares))
        delete spare.data();
}

QWidget* WindowDirectory::show(const QString& objectName, Focus focus)
{
    for (const auto& [name, make] : std::as_const(m_makers)) {
        if (name == objectName)
            return show(objectName, make, focus);
    }
    return nullptr;
}

QWidget* WindowDirectory::show(
    const QString& objectName, const std::function<QWidget*()>& create, Focus focus)
{
    QPointer<QWidget>& slot = m_windows[objectName];
    if (!slot) {
        slot = m_spares.take(objectName);
        if (slot)
            takeBack(slot, objectName);
        else
            slot = create();
        slot->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(
            slot, &QObject::destroyed, slot, [this](QObject* window) { windowGone(window); });
        emit opened(slot);
    }
    // Window managers give minimize buttons whatever the flags ask, and the tool windows have no
    // taskbar entry to come back from: showing a window brings it back from minimized too.
    if (slot->isMinimized())
        slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    const bool wasVisible = slot->isVisible();
    slot->show();
    if (!wasVisible)
        paintWhileMapped(slot);
    slot->raise();
    // The window asked for is the one the user goes on typing into. A window coming back from
    // minimized is activated only once it is on screen again, so a window shown after it in the
    // same request would lose the focus to it: that one leaves the focus alone.
    if (focus == Focus::Take)
        slot->activateWindow();
    return slot;
}

MainWindow* WindowDirectory::showMain()
{
    return static_cast<MainWindow*>(
        show(WindowNames::main(), [this] { return new MainWindow(m_context, *this); }));
}

void WindowDirectory::prepareMain(std::function<void()> thenWhenIdle)
{
    const QString name = WindowNames::main();
    if (!m_windows.value(name) && !m_spares.value(name)) {
        QWidget* main = new MainWindow(m_context, *this);
        // Like a spare, it is no window of the program's until it is shown. Unlike a spare, it
        // gets its window system's window only then: with one, a screen reader would find it
        // beside the splash, which bears the same name.
        setAside(main);
        polishAhead(main);
        m_spares.insert(name, main);
    }
    // A click that came meanwhile is handled first; this then runs while the window manager
    // maps the main window.
    QTimer::singleShot(0, &m_idle, [this, thenWhenIdle = std::move(thenWhenIdle)] {
        if (thenWhenIdle)
            thenWhenIdle();
        if (QWidget* spare = m_spares.value(WindowNames::main()).data())
            paintAhead(spare);
    });
}

void WindowDirectory::showRosters()
{
    show(WindowNames::trainerOne(), Focus::Leave);
    show(WindowNames::trainerTwo());
}

RosterWindow* WindowDirectory::openRoster(RosterWindow::Trainer trainer)
{
    const bool one = trainer == RosterWindow::Trainer::One;
    return static_cast<RosterWindow*>(show(
        one ? WindowNames::trainerOne() : WindowNames::trainerTwo(),
        [this, trainer] { return new RosterWindow(trainer, m_context); }, Focus::Leave));
}

AccuracyWindow* WindowDirectory::showAccuracy()
{
    return static_cast<AccuracyWindow*>(show(WindowNames::accuracy()));
}

CriticalHitWindow* WindowDirectory::showCriticalHit()
{
    return static_cast<CriticalHitWindow*>(show(WindowNames::criticalHit()));
}

RandomizerWindow* WindowDirectory::showRandomizer()
{
    return static_cast<RandomizerWindow*>(show(WindowNames::randomizer()));
}

BattleWindow* WindowDirectory::showBattle()
{
    return static_cast<BattleWindow*>(show(WindowNames::battle()));
}

void WindowDirectory::keepSparesReady()
{
    if (m_keepSpares)
        return;
    m_keepSpares = true;
    // Building a window takes longer than a frame: none is built before the main window is on
    // screen.
    QWidget* main = m_windows.value(WindowNames::main()).data();
    const bool mainOnScreen = main && main->windowHandle() && main->windowHandle()->isExposed();
    if (main && main->isVisible() && !mainOnScreen)
        new FirstPaint(main, [this] { scheduleSpare(); });
    else
        scheduleSpare();
}

void WindowDirectory::scheduleSpare()
{
    if (!m_keepSpares || m_spareScheduled)
        return;
    m_spareScheduled = true;
    QTimer::singleShot(0, &m_idle, [this] {
        m_spareScheduled = false;
        buildOneSpare();
    });
}

void WindowDirectory::setAside(QWidget* spare)
{
    // Until it is shown it is no window of the program's: whatever looks for a window by its
    // name finds none, and it hears nothing of the message boxes.
    spare->setObjectName(QString());
    spare->installEventFilter(m_modalNotices);
}

void WindowDirectory::takeBack(QWidget* spare, const QString& objectName)
{
    spare->removeEventFilter(m_modalNotices);
    spare->setObjectName(objectName);
}

void WindowDirectory::buildOneSpare()
{
    if (!m_keepSpares)
        return;
    if (QWidget* main = m_windows.value(WindowNames::main()).data(); main && !m_messagesPrepared) {
        m_messagesPrepared = true;
        m_context.messages.prepare(main);
        scheduleSpare();
        return;
    }
    for (const auto& [name, make] : std::as_const(m_makers)) {
        if (m_windows.value(name) || m_spares.value(name))
            continue;
        QWidget* spare = make();
        setAside(spare);
        buildAhead(spare);
        paintAhead(spare);
        m_spares.insert(name, spare);
        // One a turn of the event loop, so that input waits for no more than one.
        scheduleSpare();
        return;
    }
}

void WindowDirectory::windowGone(QObject* window)
{
    // Qt's own last-window rule ignores tool windows such as the roster and randomizer, which
    // would end the program while they are still open; the directory decides instead.
    if (m_destroying)
        return;
    for (const auto& open : std::as_const(m_windows)) {
        if (open && open != window) {
            scheduleSpare();
            return;
        }
    }
    exitProgram();
}

void WindowDirectory::exitProgram()
{
    m_keepSpares = false;
    for (const auto& spare : std::as_const(m_spares)) {
        if (spare)
            spare->deleteLater();
    }
    m_spares.clear();
    // Exit may come from a handler of one of these windows, so they go once it has returned.
    for (const auto& window : std::as_const(m_windows)) {
        if (window) {
            // Going this way is not a user closing the last window.
            QObject::disconnect(window, &QObject::destroyed, window, nullptr);
            window->hide();
            window->deleteLater();
        }
    }
    if (m_exitProgram)
        m_exitProgram();
}

void WindowDirectory::requestExit()
{
    if (QWidget* battle = find(WindowNames::battle()); battle && !battle->close())
        return;
    exitProgram();
}

QWidget* WindowDirectory::find(const QString& objectName) const
{
    return m_windows.value(objectName).data();
}

bool WindowDirectory::hasSpare(const QString& objectName) const
{
    return !m_spares.value(objectName).isNull();
}
