#include "ui/services/damageclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

void DamageClipboard::copy(const QLineEdit* box) { copyText(box->text()); }

void DamageClipboard::copyText(const QString& text)
{
    // Emptied first so nothing of an earlier copy (other formats included) outlives this one,
    // even when the text is empty.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
