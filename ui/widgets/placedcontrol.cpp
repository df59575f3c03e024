#include "ui/widgets/placedcontrol.h"

#include "ui/look/twips.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

QLabel* placeLabel(
    QWidget* parent, const char* name, const QString& caption, QRect place, Qt::Alignment alignment)
{
    auto* label = placeControl<QLabel>(parent, name, place, caption);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(place.height() > twips(255));
    return label;
}

void removeLengthLimit(QLineEdit* box) { box->setMaxLength(std::numeric_limits<int>::max()); }
