#pragma once

#include "ui/uicontext.h"

#include <QWidget>

// Placeholder until this window is built.
class RandomizerWindow : public QWidget {
    Q_OBJECT
public:
    explicit RandomizerWindow(const UiContext& context);

private:
    UiContext m_context;
};
