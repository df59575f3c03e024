#pragma once

#include <QString>

#include <array>

// One move box of a roster tab with the two PP boxes beside it, as typed.
struct RosterMove {
    QString name;
    QString ppNow;
    QString ppMax;

    friend bool operator==(const RosterMove&, const RosterMove&) = default;
};

// The texts of one roster tab's Pokémon, exactly as its fields hold them: what the battle file
// and the team texts both keep of a tab, each adding what only it holds. Every field is free
// text: nothing here is checked.
struct RosterTabTexts {
    QString species;
    QString nickname;
    QString status;
    QString hpNow;
    QString hpMax;
    QString attack;
    QString defense;
    QString specialAttack;
    QString specialDefense;
    QString speed;
    std::array<RosterMove, 4> moves;
    QString type1;
    QString type2;

    friend bool operator==(const RosterTabTexts&, const RosterTabTexts&) = default;
};
