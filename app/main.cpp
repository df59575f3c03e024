#include "calc/fixedseedrandomsource.h"
#include "ui/look/appicon.h"
#include "ui/look/apptitle.h"
#include "ui/look/programfont.h"
#include "ui/services/dialogmessageservice.h"
#include "ui/windows/splashwindow.h"
#include "ui/windows/windowdirectory.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The window directory ends the program when its last window is gone.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(appTitle());
    QApplication::setDesktopFileName(QStringLiteral(DK_APP_ID));
    QApplication::setWindowIcon(appIcon());
    applyProgramFont();

    FixedSeedRandomSource random;
    DialogMessageService messages;
    WindowDirectory windows(UiContext { random, messages }, [] { QCoreApplication::exit(0); });

    (new SplashWindow(windows))->show();
    return QApplication::exec();
}
