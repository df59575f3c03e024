#include "ui/rosterwindow.h"

RosterWindow::RosterWindow(Trainer trainer, const UiContext& context)
    : m_context(context)
{
    const bool first = trainer == Trainer::One;
    setObjectName(first ? QStringLiteral("Tab1") : QStringLiteral("Tab2"));
    setWindowTitle(first ? QStringLiteral("Trainer 1") : QStringLiteral("Trainer 2"));
}
