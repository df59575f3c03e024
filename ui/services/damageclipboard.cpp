#include "ui/services/damageclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

void DamageClipboard::copy(const QLineEdit* box)
{
    // Emptied first so nothing of an earlier copy (other formats included) outlives this one,
    // even when the box is empty.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(box->text());
}
