#pragma once

#include "ui/windows/rosterwindow.h"

#include <QString>

// What sets the two trainers' windows apart; everything else they share. Places in twips.
struct RosterVariant {
    QString (*windowName)();
    const char* caption;
    int creditsTop;
    // The notes box of the first tab, which sits lower there to make room for the level.
    int firstNotesTop;
    // "Leech Seed" of the fourth tab starts in the grayed third state.
    bool leechSeedGrayed;
    const char* programmerCredits;

    static const RosterVariant& of(RosterWindow::Trainer trainer);
};
