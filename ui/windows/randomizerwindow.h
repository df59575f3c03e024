#pragma once

#include "calc/randomizer.h"
#include "ui/services/uicontext.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

// Form1: draws a whole number between two typed numbers, yes or no, true or false, or the bare
// fraction, all from the program's one random sequence. It keeps nothing between presses.
class RandomizerWindow : public QWidget {
    Q_OBJECT
public:
    explicit RandomizerWindow(const UiContext& context);

private:
    QLineEdit* addBox(const char* name, QRect place);
    QRadioButton* addOption(const char* name, const QString& caption, QRect place);

    Randomizer::Mode mode() const;
    void generate();

    UiContext m_context;
    QLineEdit* m_Text1 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QLineEdit* m_Text3 = nullptr;
    QRadioButton* m_Option1 = nullptr;
    QRadioButton* m_Option2 = nullptr;
    QRadioButton* m_Option3 = nullptr;
    QRadioButton* m_Option4 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QPushButton* m_Command2 = nullptr;
};
