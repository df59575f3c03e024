#pragma once

#include "ui/services/uicontext.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Acc, the accuracy finder: a move's base accuracy and the accuracy and evade changes in play
// give the chance of hitting, and Work rolls hit or miss.
class AccuracyWindow : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyWindow(const UiContext& context);

private:
    using StageLookup = std::optional<double> (*)(double count);

    void buildOutputFrame();
    void buildInputFrames();
    void buildHitMarks();
    void setColours();
    void connectHandlers();
    void load();

    QGroupBox* addFrame(QWidget* parent, const char* name, const QString& caption, QRect place);

    void lookUpMove(bool picked);
    void step(QLineEdit* count, QLineEdit* multiplier, StageLookup lookup, int by);
    void clamp(QLineEdit* count);
    void work();

    UiContext m_context;

    QComboBox* m_Moves = nullptr;
    QLineEdit* m_basement = nullptr;
    QLineEdit* m_accuracy = nullptr;
    QPushButton* m_plusaccur = nullptr;
    QPushButton* m_minusaccur = nullptr;
    QLineEdit* m_accurcount = nullptr;
    QLineEdit* m_evade = nullptr;
    QPushButton* m_plusevade = nullptr;
    QPushButton* m_minusevade = nullptr;
    QLineEdit* m_evadecount = nullptr;
    QLineEdit* m_Chance = nullptr;
    QLabel* m_HM = nullptr;
    QPushButton* m_work = nullptr;
    QLabel* m_b = nullptr;
    QLabel* m_e = nullptr;
};
