#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;
class WindowDirectory;

// frmSplash: the first window. Its timer's first tick or a click, whichever comes first, shows
// the main window and closes the splash for good.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(WindowDirectory& windows);

    void proceed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void unpackPicture();

    WindowDirectory& m_windows;
    QPixmap m_picture;
    QTimer* m_timer;
    bool m_done = false;
    bool m_pictureUnpacked = false;
    bool m_restRequested = false;
};
