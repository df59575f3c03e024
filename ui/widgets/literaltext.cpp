#include "ui/widgets/literaltext.h"

namespace LiteralText {

QString forButton(const QString& text)
{
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString forWindowTitle(const QString& text)
{
    // Qt takes "[*][*]" for one literal "[*]".
    QString shown = text;
    return shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace LiteralText
