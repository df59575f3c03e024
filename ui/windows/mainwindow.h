/*
 * Declares the damage window and the controls it keeps between calls. The build methods create the
 * controls and set the pointers, which are null until then; Qt's parent ownership deletes them
 * with the window. The helper objects are given some of these controls and are made after them.
 * Once built, the window reacts to work(), the menu entries and the timer.
 */
#pragma once

#include "ui/services/uicontext.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class AttackSelection;
class CreditsTicker;
class StatusRoller;
class WindowDirectory;

// FrmDamage, the damage calculator and hub of the program: its menu opens every other window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(const UiContext& context, WindowDirectory& windows);

    // One press of Work.
    void work();

protected:
    // Starts the credits at the first showing.
    void showEvent(QShowEvent* event) override;

private:
    void buildAttackingFrame(QWidget* client);
    void buildResultsFrame(QWidget* client);
    void buildDefendingFrame(QWidget* client);
    void buildCreditsFrame(QWidget* client);
    void buildStatusFrame(QWidget* client);
    void buildMenus();
    void setTabOrder();
    // Fills the lists; the constructor calls it last because it uses m_attackSelection.
    void load();

    QComboBox* addList(QWidget* parent, const char* name, QRect place);

    UiContext m_context;
    // Not owned, and used by the menu handlers for as long as the window lives.
    WindowDirectory& m_windows;

    QLineEdit* m_attackStat = nullptr;
    QLineEdit* m_level = nullptr;
    QLineEdit* m_basePower = nullptr;
    QLineEdit* m_defenseStat = nullptr;
    QLineEdit* m_defenderHp = nullptr;
    QComboBox* m_attackerType1 = nullptr;
    QComboBox* m_attackerType2 = nullptr;
    QComboBox* m_defenderType1 = nullptr;
    QComboBox* m_defenderType2 = nullptr;
    QComboBox* m_moveType = nullptr;
    QComboBox* m_moveList = nullptr;
    QTextEdit* m_notes = nullptr;
    QPushButton* m_workButton = nullptr;
    QLineEdit* m_normalDamage = nullptr;
    QLineEdit* m_criticalDamage = nullptr;
    QLineEdit* m_poisonDamage = nullptr;
    QLabel* m_categoryLabel = nullptr;
    QLabel* m_creditsLabel = nullptr;
    QLineEdit* m_statusChance = nullptr;
    QPushButton* m_statusRollButton = nullptr;
    QLabel* m_statusAnswer = nullptr;
    QPushButton* m_infoButton = nullptr;
    QTimer* m_creditsTimer = nullptr;
    // True from the first show event on.
    bool m_loaded = false;

    AttackSelection* m_attackSelection = nullptr;
    StatusRoller* m_statusRoller = nullptr;
    CreditsTicker* m_creditsTicker = nullptr;
};
