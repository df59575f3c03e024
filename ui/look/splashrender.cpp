// Run by the build: draws the splash picture at 1x and 2x and writes its pixels (32-bit RGB,
// row after row) as splash.rgb32 and splash@2x.rgb32 into the folder given, which the program
// then carries as compressed resources.

#include "ui/look/splashdrawing.h"

#include <QDir>
#include <QFile>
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
        { std::pair { 1.0, "splash.rgb32" }, { 2.0, "splash@2x.rgb32" } }) {
        const QString path = folder.filePath(QLatin1String(name));
        const QImage picture = drawSplashPicture(ratio).convertToFormat(QImage::Format_RGB32);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes())
                != picture.sizeInBytes()) {
            std::fprintf(stderr, "dk_splash_render: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
