#pragma once

#include "ui/uicontext.h"

#include <QWidget>

// Placeholder until this window is built.
class CriticalHitWindow : public QWidget {
    Q_OBJECT
public:
    explicit CriticalHitWindow(const UiContext& context);

private:
    UiContext m_context;
};
