#pragma once

#include "calc/battlestate.h"
#include "ui/services/uicontext.h"
#include "ui/windows/battlesideview.h"
#include "ui/windows/rosterwindow.h"

#include <QWidget>

#include <array>
#include <optional>

class BattleLogView;
class QMenuBar;
class QPushButton;
class RosterLink;
class WindowDirectory;
struct InputRefusal;
struct SheetWriteBack;
struct TurnResult;

// Battle, the Battle Round: the two trainers' active Pokémon facing each other, a whole turn
// of both resolved with every roll, and the log of the turns. Each side follows its trainer's
// roster sheet while that is open, and a turn writes what it changes to both sheets.
class BattleWindow : public QWidget {
    Q_OBJECT
public:
    BattleWindow(const UiContext& context, WindowDirectory& windows);
    ~BattleWindow() override;

    // One press of Resolve Turn: both sides' actions.
    void resolveTurn();
    // One press of a side's Attack: its action alone against the other side.
    void attackAlone(SideId side);

    // Everything the window holds, as one value that puts it back as it was.
    struct Snapshot {
        std::array<SideShown, 2> sides;
        std::array<QString, 2> nicknames;
        std::array<std::array<QString, RosterWindow::tabCount>, 2> levels;
        BattleState state;
        QString log;
        bool operator==(const Snapshot&) const = default;
    };
    // Without the log, it leaves the log's text empty and is built in a time of its own.
    Snapshot snapshot(bool withLog = true) const;
    // The log, which keeps its text once.
    const BattleLogView& log() const { return *m_log; }
    // What the window says when the log is full.
    static QString logFull();
    // The sides, levels, battle and log as the snapshot holds them; the sides then follow no
    // sheet until a Pokémon is made Active on it.
    void restore(const Snapshot& snapshot);

    // The window's menu bar, above the sides.
    void setMenuBar(QMenuBar* bar);
    // The tab of its sheet a side follows, if it follows one; relink makes it follow that tab
    // of the open sheet again without a Pokémon coming in, as after restore.
    std::optional<int> linkedTab(SideId side) const;
    void relink(SideId side, int tab);

signals:
    // A turn or an attack was read and is about to draw; then it was shown.
    void turnStarting();
    void turnResolved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void fitScreen();
    void setTabOrder();
    void watchForEnter(QWidget* control);
    void rosterOpened(QWidget* window);

    BattleSideView& view(SideId side) const;
    RosterLink& link(SideId side) const;
    void sideEdited(SideId side, SideField field);
    void cameIn(SideId side);
    void wentOut(SideId side, int tab);
    void linkEnded(SideId side);
    void refreshActions(SideId side);
    void refreshConditions(SideId side);

    void logLine(const QString& line);
    void refuse(const InputRefusal& refusal);
    void showTurn(const TurnResult& result);
    void showSide(SideId side, const TurnResult& result);
    void writeToSheet(RosterWindow& roster, const SheetWriteBack& write);

    UiContext m_context;
    BattleState m_state;
    std::array<BattleSideView*, 2> m_views {};
    std::array<RosterLink*, 2> m_links {};
    QPushButton* m_resolveTurn = nullptr;
    BattleLogView* m_log = nullptr;
};
