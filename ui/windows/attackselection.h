#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class RandomSource;

// The main window's move list: filling it on load and applying a picked move.
class AttackSelection : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QComboBox* moveList;
        QTextEdit* notes;
        QLineEdit* basePower;
        QComboBox* moveType;
        QLineEdit* normalDamage;
        QLineEdit* criticalDamage;
        QLabel* categoryLabel;
    };

    AttackSelection(const Controls& controls, RandomSource& random, QObject* parent);

    void fillList();
    void pick();

private:
    Controls m_controls;
    RandomSource& m_random;
};
