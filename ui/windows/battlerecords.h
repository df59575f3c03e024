#pragma once

#include "io/battlerecord.h"
#include "ui/services/uicontext.h"
#include "ui/windows/rosterwindow.h"

class BattleWindow;
class WindowDirectory;

// A whole battle read from the windows that show it (the Battle Round and both roster sheets)
// and put back into them, every field as typed; the dice are the program's one random source.
class BattleRecords {
public:
    BattleRecords(BattleWindow& battle, WindowDirectory& windows, const UiContext& context);

    // Without the log, its text is left empty: the battle of a turn is read in a time of its
    // own, however long the log.
    BattleRecord read(bool withLog = true) const;
    // Puts the battle into the windows: the sheets it holds open are opened, a closed sheet's
    // window shows it fresh; the sides follow their sheets again where they did.
    void apply(const BattleRecord& battle);

    // The sheet's window, opened (behind the Battle Round) when it was closed.
    RosterWindow* openSheet(RosterWindow::Trainer trainer);
    RosterWindow* sheet(RosterWindow::Trainer trainer) const;
    const RosterRecord& freshSheet(RosterWindow::Trainer trainer) const;

private:
    BattleWindow& m_battle;
    WindowDirectory& m_windows;
    UiContext m_context;
    mutable std::array<std::optional<RosterRecord>, 2> m_fresh;
};
