#pragma once

#include "ui/uicontext.h"

#include <QWidget>

// Placeholder until this window is built.
class AccuracyWindow : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyWindow(const UiContext& context);

private:
    UiContext m_context;
};
