#pragma once

#include "calc/battleround.h"
#include "ui/services/uicontext.h"
#include "ui/windows/rosterwindow.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class WindowDirectory;

// Battle, the Battle Round: one attack of an attacker on a defender, resolved with every roll
// the other windows make one at a time, and a log of the rounds. Either side can be taken from
// a roster window, which the round then writes back to.
class BattleWindow : public QWidget {
    Q_OBJECT
public:
    BattleWindow(const UiContext& context, WindowDirectory& windows);

    // One press of Resolve.
    void resolve();
    void swapSides();
    void takeFromRoster(BattleSide side, RosterWindow::Trainer trainer);
    void copyLog();
    void clearLog();

private:
    struct SideControls {
        QGroupBox* box = nullptr;
        QComboBox* species = nullptr;
        QLineEdit* level = nullptr;
        QLineEdit* attack = nullptr;
        QLineEdit* defense = nullptr;
        QLineEdit* specialAttack = nullptr;
        QLineEdit* specialDefense = nullptr;
        QLineEdit* hpNow = nullptr;
        QLineEdit* hpMax = nullptr;
        QComboBox* type1 = nullptr;
        QComboBox* type2 = nullptr;
        QSpinBox* attackStage = nullptr;
        QSpinBox* defenseStage = nullptr;
        QSpinBox* specialStage = nullptr;
        QSpinBox* accuracyCount = nullptr;
        QSpinBox* evasionCount = nullptr;
        QComboBox* status = nullptr;
        QPushButton* fromTrainer1 = nullptr;
        QPushButton* fromTrainer2 = nullptr;
    };

    // The roster Pokémon a side was taken from, which a round writes back to while its window
    // is open.
    struct RosterLink {
        QPointer<RosterWindow> roster;
        RosterWindow::Trainer trainer = RosterWindow::Trainer::One;
        int tab = 0;
        std::array<QString, RosterWindow::moveCount> moves;
    };

    // What a side holds beside its controls; it changes places with them on a swap.
    struct SideExtras {
        QString nickname;
        std::optional<RosterLink> link;
    };

    SideControls buildSide(BattleSide side);
    void buildLayout();
    void setTabOrder();

    SideControls& controls(BattleSide side);
    SideExtras& extras(BattleSide side);
    BattleSideInput readSide(BattleSide side);
    // Every control of the side; the nickname and roster link stay in SideExtras.
    void writeSide(BattleSide side, const BattleSideInput& input);
    void writeState(BattleSide side, const BattleSideState& state);
    void showTitle(BattleSide side);
    void fillMoves();

    // The round's changes on the roster sheets the sides came from; returns log lines for what
    // could not be written.
    QStringList writeBackToRosters(const BattleRoundInput& input, const BattleRoundResult& result);

    UiContext m_context;
    WindowDirectory& m_windows;

    std::array<SideControls, 2> m_sides {};
    std::array<SideExtras, 2> m_extras {};
    QComboBox* m_move = nullptr;
    QPushButton* m_resolve = nullptr;
    QPushButton* m_swap = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QPushButton* m_copyLog = nullptr;
    QPushButton* m_clearLog = nullptr;
};
