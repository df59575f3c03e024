#include "ui/criticalhitwindow.h"

CriticalHitWindow::CriticalHitWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("CH"));
    setWindowTitle(QStringLiteral("Critical "));
}
