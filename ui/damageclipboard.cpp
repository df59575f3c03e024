#include "ui/damageclipboard.h"

void DamageClipboard::copy(const QLineEdit*) { }
