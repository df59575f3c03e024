#include "ui/accuracywindow.h"

AccuracyWindow::AccuracyWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("Acc"));
    setWindowTitle(QStringLiteral("Accuracy Kestrin"));
}
