#pragma once

#include "calc/battleinput.h"
#include "calc/battlestate.h"
#include "calc/fixedseedrandomsource.h"
#include "io/rostertabtexts.h"

#include <QString>

#include <array>
#include <optional>

// A whole battle as the program shows it, as plain values: what a battle file holds and what
// one undo step puts back. Every field a user types is kept as the text it holds, exactly as
// typed; the windows read and write their controls from and to it.

// A three-state check box of a roster sheet (the grayed state included).
enum class CheckMark { Unchecked, Partial, Checked };

// One tab of a roster sheet: its texts, and what only the sheet holds.
struct RosterPokemonRecord : RosterTabTexts {
    CheckMark leechSeed = CheckMark::Unchecked;
    CheckMark confused = CheckMark::Unchecked;
    QString notes;
    bool active = false;
    // The tab's caption as shown: it follows the nickname as it is typed, but not always.
    QString caption;

    bool operator==(const RosterPokemonRecord&) const = default;
};

inline constexpr int rosterTabCount = 6;

// One trainer's roster sheet, and the per-tab levels the Battle Round keeps for that trainer.
struct RosterRecord {
    // Whether the sheet's window was open; a closed sheet's fields are what a fresh one shows.
    bool open = false;
    QString trainerName;
    // The window's caption and the active marker line as shown: both are snapshots of what was
    // typed when they last changed.
    QString windowTitle;
    QString activeMarker;
    // The Level box, which only the first tab has.
    QString level;
    int currentTab = 0; // 0 to 5
    std::array<RosterPokemonRecord, rosterTabCount> pokemon;
    // The Battle Round's level for each tab, as typed.
    std::array<QString, rosterTabCount> tabLevels;

    bool operator==(const RosterRecord&) const = default;
};

// The roster Pokémon a Battle Round side was taken from.
struct SideLink {
    int trainer = 1; // 1 or 2
    int tab = 0; // 0 to 5

    bool operator==(const SideLink&) const = default;
};

// One side of the Battle Round: every field as its text (the spin boxes' numbers as shown),
// the link to a sheet, the read-only line of its conditions as shown, and the battle engine's
// state of the side: the Pokémon's numbers, its stages and counts, and every condition and
// counter it carries.
struct BattleSideRecord {
    SideFieldTexts fields;
    std::optional<SideLink> link;
    QString conditionsShown;
    Battler battler;

    bool operator==(const BattleSideRecord&) const = default;
};

struct BattleRecord {
    std::array<RosterRecord, 2> trainers; // Trainer 1, Trainer 2
    std::array<BattleSideRecord, 2> sides; // side 1, side 2
    QString log;
    int turn = 0; // turns resolved so far, 0 or more: the engine state's turn
    // The dice: the seed the battle was started from and the sequence's state now.
    RandomState random;

    bool operator==(const BattleRecord&) const = default;
};
