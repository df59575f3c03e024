#include "ui/look/programfont.h"

#include <QApplication>
#include <QFont>

void applyProgramFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7);
    QApplication::setFont(font);
}
