// Run by the build: draws the splash picture at 1x and 2x and writes splash.png and
// splash@2x.png into the folder given, which the program then carries as resources.

#include "ui/look/splashdrawing.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dk_splash_render FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "dk_splash_render: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const auto& [ratio, name] :
        { std::pair { 1.0, "splash.png" }, { 2.0, "splash@2x.png" } }) {
        const QString path = folder.filePath(QLatin1String(name));
        // The highest compression: the picture is read once per start.
        if (!drawSplashPicture(ratio).save(path, "PNG", 0)) {
            std::fprintf(stderr, "dk_splash_render: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
