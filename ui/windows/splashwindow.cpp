#include "ui/windows/splashwindow.h"

#include "ui/look/appicon.h"
#include "ui/look/apptitle.h"
#include "ui/look/programfont.h"
#include "ui/look/splashpicture.h"
#include "ui/look/twips.h"
#include "ui/windows/windowdirectory.h"
#include "ui/windows/windownames.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int splashInterval = 3500;
}

SplashWindow::SplashWindow(WindowDirectory& windows)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_windows(windows)
    , m_timer(new QTimer(this))
{
    setObjectName(WindowNames::splash());
    // The splash has no title bar and so no title; a screen reader calls it by the program.
    setAccessibleName(appTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(5910), twips(4605));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(splashInterval);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::proceed);
    m_timer->start();
}

void SplashWindow::proceed()
{
    if (m_done)
        return;
    m_done = true;
    m_timer->stop();
    m_windows.showMain();
    m_windows.keepSparesReady();
    close();
}

void SplashWindow::unpackPicture()
{
    if (m_pictureUnpacked)
        return;
    m_pictureUnpacked = true;
    m_picture = splashPicture(devicePixelRatioF());
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    unpackPicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    // What the splash itself does not need waits until it is on screen: the main window is
    // built, so that a click or tick only shows it, and then the program's bold face is loaded
    // and its icon given to the windows and message boxes to come, which the main window's
    // first frame does not need; a click that comes at once finds those running while the
    // window manager maps the main window.
    if (!m_restRequested) {
        m_restRequested = true;
        QTimer::singleShot(0, this, [this] {
            // Drawn beside the main window's building, which waits for the font list for most of
            // its time.
            startDrawingAppIcon();
            m_windows.prepareMain([] {
                loadProgramFont();
                QApplication::setWindowIcon(appIcon());
            });
        });
    }
}

void SplashWindow::showEvent(QShowEvent*)
{
    // The splash draws no text: the font list is read while the window manager maps it, so that
    // the main window built once it is on screen finds it (nearly) read. Begun any sooner, the
    // reading slows the splash's own start.
    startReadingFontList();
    // The picture is unpacked in that wait too, on the next turn of the event loop, once the
    // window has been asked for; a paint that comes first unpacks it itself.
    QMetaObject::invokeMethod(this, &SplashWindow::unpackPicture, Qt::QueuedConnection);
}

void SplashWindow::mousePressEvent(QMouseEvent*) { proceed(); }
