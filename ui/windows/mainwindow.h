#pragma once

#include "ui/services/uicontext.h"

#include <QMainWindow>

class QComboBox;
class QGroupBox;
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

private:
    void buildAttackingFrame(QWidget* client);
    void buildResultsFrame(QWidget* client);
    void buildDefendingFrame(QWidget* client);
    void buildCreditsFrame(QWidget* client);
    void buildStatusFrame(QWidget* client);
    void buildMenus();
    void setTabOrder();
    void load();

    QComboBox* addList(QWidget* parent, const char* name, QRect place);

    UiContext m_context;
    WindowDirectory& m_windows;

    QLineEdit* m_attack = nullptr;
    QLineEdit* m_level = nullptr;
    QLineEdit* m_basepower = nullptr;
    QLineEdit* m_defense = nullptr;
    QLineEdit* m_DHP = nullptr;
    QComboBox* m_poke1 = nullptr;
    QComboBox* m_poke12 = nullptr;
    QComboBox* m_poke2 = nullptr;
    QComboBox* m_poke22 = nullptr;
    QComboBox* m_attack1 = nullptr;
    QComboBox* m_c1 = nullptr;
    QTextEdit* m_Text1 = nullptr;
    QPushButton* m_Work = nullptr;
    QLineEdit* m_damagedealt = nullptr;
    QLineEdit* m_critical = nullptr;
    QLineEdit* m_poison = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label10 = nullptr;
    QLineEdit* m_succ = nullptr;
    QPushButton* m_Work2 = nullptr;
    QLabel* m_YN = nullptr;
    QPushButton* m_Command1 = nullptr;
    QTimer* m_Timer1 = nullptr;

    AttackSelection* m_attackSelection = nullptr;
    StatusRoller* m_statusRoller = nullptr;
    CreditsTicker* m_creditsTicker = nullptr;
};
