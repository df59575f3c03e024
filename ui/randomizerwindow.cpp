#include "ui/randomizerwindow.h"

RandomizerWindow::RandomizerWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Randomizer"));
}
