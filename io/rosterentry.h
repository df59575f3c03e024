#pragma once

#include "io/rostertabtexts.h"

// One tab of a trainer's roster sheet as the team texts read and write it: the tab's texts with
// the level the tab's Pokémon is at beside it.
struct RosterEntry : RosterTabTexts {
    using Move = RosterMove;

    QString level;

    // What a fresh tab shows in the move box of slot 0 to 3: "Attack1" to "Attack4".
    static QString placeholderMoveName(int slot);

    // A tab as the roster opens it: every field empty, the moves their placeholders.
    static RosterEntry fresh();

    // True when the tab holds no Pokémon: every field empty or as a fresh tab has it, whatever
    // the level.
    bool isBlank() const;

    friend bool operator==(const RosterEntry&, const RosterEntry&) = default;
};
