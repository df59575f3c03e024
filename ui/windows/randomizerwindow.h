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
    QLineEdit* m_firstNumber = nullptr;
    QLineEdit* m_secondNumber = nullptr;
    QLineEdit* m_result = nullptr;
    QRadioButton* m_numbersOption = nullptr;
    QRadioButton* m_yesNoOption = nullptr;
    QRadioButton* m_trueFalseOption = nullptr;
    QRadioButton* m_decimalOption = nullptr;
    QPushButton* m_generateButton = nullptr;
    QPushButton* m_endButton = nullptr;
};
