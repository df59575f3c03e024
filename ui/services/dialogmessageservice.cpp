#include "ui/services/dialogmessageservice.h"

#include "ui/look/apptitle.h"

#include <QMessageBox>

void DialogMessageService::present(QWidget* parent, const QString& text, Icon icon)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        appTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}
