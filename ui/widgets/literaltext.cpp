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

QString shownByButton(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown.append(text.at(i));
    }
    return shown;
}

} // namespace LiteralText
