#pragma once

#include "ui/services/uicontext.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Critical ": looks up a species' base critical value and rolls whether an attack is a
// critical hit. Everything it knows lives in its controls.
class CriticalHitWindow : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load: the species list is filled here.
    explicit CriticalHitWindow(const UiContext& context);

private:
    QLineEdit* addTextBox(const char* name, const QString& text, QRect place);
    void lookUpSpecies();
    void attack();
    void showCredits();

    UiContext m_context;
    QComboBox* m_speciesList = nullptr;
    QLineEdit* m_baseCritical = nullptr;
    QPushButton* m_attackButton = nullptr;
    QLineEdit* m_outcome = nullptr;
    QPushButton* m_creditsButton = nullptr;
};
