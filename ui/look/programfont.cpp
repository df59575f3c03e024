#include "ui/look/programfont.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

void applyProgramFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7);
    QApplication::setFont(font);
}

void loadProgramFont()
{
    QString sample;
    for (char16_t code = 0x20; code < 0x7f; ++code)
        sample.append(QChar(code));
    sample.append(QStringLiteral("é…"));
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QFont font = QApplication::font();
    for (const bool bold : { false, true }) {
        font.setBold(bold);
        painter.setFont(font);
        painter.drawText(0, 8, sample);
    }
}
