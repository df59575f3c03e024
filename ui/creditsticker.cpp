#include "ui/creditsticker.h"

CreditsTicker::CreditsTicker(QLabel* label, QObject* parent)
    : QObject(parent)
    , m_label(label)
{
}

void CreditsTicker::tick() { }
