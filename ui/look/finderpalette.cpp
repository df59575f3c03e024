#include "ui/look/finderpalette.h"

#include <QPalette>
#include <QWidget>

void applyFinderPalette(QWidget* window)
{
    const QColor grey(192, 192, 192);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, grey);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Button, grey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
