#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

class QLabel;
class QLineEdit;

// The windows' layouts give every control a name and a fixed place inside its parent.
template <class Control, class... Args>
Control* placeControl(QWidget* parent, const char* name, QRect place, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

// A caption at the top of its place; one taller than a line wraps.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& caption, QRect place,
    Qt::Alignment alignment = Qt::AlignLeft);

// Lifts QLineEdit's default limit of 32767 characters from a box meant to hold any text.
void removeLengthLimit(QLineEdit* box);
