#pragma once

#include "calc/stagecounter.h"
#include "ui/services/uicontext.h"

#include <QWidget>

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
    void buildOutputFrame();
    void buildInputFrames();
    void buildHitMarks();
    void setColours();
    void connectHandlers();
    void load();

    QGroupBox* addFrame(QWidget* parent, const char* name, const QString& caption, QRect place);

    void lookUpMove(bool picked);
    void step(QLineEdit* count, QLineEdit* multiplier, StageCounter::Table table, int by);
    void clamp(QLineEdit* count);
    void work();

    UiContext m_context;

    QComboBox* m_moveList = nullptr;
    QLineEdit* m_baseAccuracy = nullptr;
    QLineEdit* m_accuracyMultiplier = nullptr;
    QPushButton* m_accuracyUp = nullptr;
    QPushButton* m_accuracyDown = nullptr;
    QLineEdit* m_accuracyCount = nullptr;
    QLineEdit* m_evadeMultiplier = nullptr;
    QPushButton* m_evadeUp = nullptr;
    QPushButton* m_evadeDown = nullptr;
    QLineEdit* m_evadeCount = nullptr;
    QLineEdit* m_chance = nullptr;
    QLabel* m_hitOrMiss = nullptr;
    QPushButton* m_workButton = nullptr;
    QLabel* m_bullseyePicture = nullptr;
    QLabel* m_bullseyeLabel = nullptr;
};
