#pragma once

#include "ui/uicontext.h"

#include <QWidget>

// Placeholder until this window is built.
class RosterWindow : public QWidget {
    Q_OBJECT
public:
    enum class Trainer { One, Two };

    RosterWindow(Trainer trainer, const UiContext& context);

private:
    UiContext m_context;
};
