#include "ui/attackselection.h"

AttackSelection::AttackSelection(const Controls& controls, RandomSource& random, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_random(random)
{
}

void AttackSelection::fillList() { }

void AttackSelection::pick() { }
