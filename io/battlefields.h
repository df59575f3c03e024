#pragma once

#include "io/battlerecord.h"

#include <array>
#include <string_view>

// The text fields of a battle's records with their names in a battle file, for what walks
// over every text: the file's reader and writer, and the undo history's sharing of texts that
// did not change.
namespace BattleFields {

template <class Record> struct TextField {
    const char* key;
    QString Record::*member;
};

using P = RosterPokemonRecord;
constexpr std::array<TextField<P>, 13> pokemonTexts { {
    { "species", &P::species },
    { "nickname", &P::nickname },
    { "status", &P::status },
    { "hpNow", &P::hpNow },
    { "hpMax", &P::hpMax },
    { "attack", &P::attack },
    { "defense", &P::defense },
    { "specialAttack", &P::specialAttack },
    { "specialDefense", &P::specialDefense },
    { "speed", &P::speed },
    { "type1", &P::type1 },
    { "type2", &P::type2 },
    { "notes", &P::notes },
} };

using M = RosterMove;
constexpr std::array<TextField<M>, 3> moveTexts { {
    { "name", &M::name },
    { "ppNow", &M::ppNow },
    { "ppMax", &M::ppMax },
} };

using R = RosterRecord;
constexpr std::array<TextField<R>, 4> rosterTexts { {
    { "name", &R::trainerName },
    { "windowTitle", &R::windowTitle },
    { "activeMarker", &R::activeMarker },
    { "level", &R::level },
} };

// A side's fields by their names in the file, in the order of SideField.
struct SideFieldKey {
    SideField field;
    const char* key;
};
constexpr std::array<SideFieldKey, sideFieldCount - 1> sideFieldKeys { {
    { SideField::Species, "species" },
    { SideField::Nickname, "nickname" },
    { SideField::Level, "level" },
    { SideField::Attack, "attack" },
    { SideField::Defense, "defense" },
    { SideField::SpecialAttack, "specialAttack" },
    { SideField::SpecialDefense, "specialDefense" },
    { SideField::Speed, "speed" },
    { SideField::HpNow, "hpNow" },
    { SideField::HpMax, "hpMax" },
    { SideField::Type1, "type1" },
    { SideField::Type2, "type2" },
    { SideField::Status, "status" },
    { SideField::AttackStage, "attackStage" },
    { SideField::DefenseStage, "defenseStage" },
    { SideField::SpecialStage, "specialStage" },
    { SideField::SpeedStage, "speedStage" },
    { SideField::AccuracyCount, "accuracyCount" },
    { SideField::EvasionCount, "evasionCount" },
    { SideField::Action, "action" },
} };

// Every field of a side has one key of its own, so that a field added to SideField without a
// place in the file, or given another's key, stops the build instead of being lost on saving.
constexpr bool sideFieldKeysCoverEveryField()
{
    for (std::size_t i = 0; i < sideFieldKeys.size(); ++i) {
        if (sideFieldKeys[i].field != static_cast<SideField>(i + 1)
            || sideFieldKeys[i].key == nullptr)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (std::string_view(sideFieldKeys[i].key) == std::string_view(sideFieldKeys[j].key))
                return false;
        }
    }
    return true;
}
static_assert(
    sideFieldKeysCoverEveryField(), "every side field needs a key of its own in the file");

// The engine's conditions of a side, by the kind of value each holds.
using C = SideConditions;
template <class Value, class Record = SideConditions> struct ConditionField {
    const char* key;
    Value Record::*member;
};

constexpr std::array<ConditionField<bool>, 12> conditionFlags { {
    { "confused", &C::confused },
    { "leechSeeded", &C::leechSeeded },
    { "recharging", &C::recharging },
    { "outOfReach", &C::outOfReach },
    { "reflect", &C::reflect },
    { "lightScreen", &C::lightScreen },
    { "raging", &C::raging },
    { "mist", &C::mist },
    { "focusEnergy", &C::focusEnergy },
    { "flinched", &C::flinched },
    { "converted", &C::converted },
    { "transformed", &C::transformed },
} };

// Counts of turns and amounts of HP, 0 for none.
constexpr std::array<ConditionField<int>, 9> conditionCounts { {
    { "toxicCounter", &C::toxicCounter },
    { "trappingTurnsLeft", &C::trappingTurnsLeft },
    { "trappingDamage", &C::trappingDamage },
    { "substituteHp", &C::substituteHp },
    { "bideTurnsLeft", &C::bideTurnsLeft },
    { "bideDamage", &C::bideDamage },
    { "disableTurnsLeft", &C::disableTurnsLeft },
    { "lockedTurnsLeft", &C::lockedTurnsLeft },
    { "lastDamageTaken", &C::lastDamageTaken },
} };

// Counts not known yet: null in the file.
constexpr std::array<ConditionField<std::optional<int>>, 2> conditionMaybeCounts { {
    { "sleepTurnsLeft", &C::sleepTurnsLeft },
    { "confusionTurnsLeft", &C::confusionTurnsLeft },
} };

// Moves of the main window's catalogue, written by name (null for none), so that a file stays
// good when the catalogue's order changes.
constexpr std::array<ConditionField<int>, 5> conditionMoves { {
    { "trappingMove", &C::trappingMove },
    { "chargingMove", &C::chargingMove },
    { "lockedMove", &C::lockedMove },
    { "lastMoveUsed", &C::lastMoveUsed },
    { "mimicMove", &C::mimicMove },
} };

// A type, by name (null for none).
constexpr std::array<ConditionField<int>, 3> conditionTypes { {
    { "convertedType1", &C::convertedType1 },
    { "convertedType2", &C::convertedType2 },
    { "lastDamageType", &C::lastDamageType },
} };

// Every member of the engine's state of a side has its place in the battle file: in the tables
// here, or for the Pokémon's texts, types and moves in battlejson.cpp. The engine gains members
// over time, and its sizes with them; when one of these fails, the new member is to be given
// its place in the file and the figure brought up to date. (Figures of a 64-bit build.)
static_assert(sizeof(void*) != 8 || sizeof(SideConditions) == 244,
    "SideConditions changed: give its new member a place in the battle file");
static_assert(sizeof(void*) != 8 || sizeof(PokemonFields) == 176,
    "PokemonFields changed: give its new member a place in the battle file");
static_assert(sizeof(void*) != 8 || sizeof(StatStages) == 24,
    "StatStages changed: give its new member a place in the battle file");
static_assert(sizeof(void*) != 8 || sizeof(Battler) == 448,
    "Battler changed: give its new member a place in the battle file");
// So too for a roster tab's texts, which pokemonTexts and moveTexts list.
static_assert(sizeof(void*) != 8 || sizeof(RosterTabTexts) == 576,
    "RosterTabTexts changed: give its new member a place in the battle file");

// One of the four move boxes, 0 to 3 (null for none).
constexpr std::array<ConditionField<int>, 2> conditionSlots { {
    { "disabledSlot", &C::disabledSlot },
    { "mimicSlot", &C::mimicSlot },
} };

// The engine's numbers of a side's Pokémon; species and types by name.
using F = PokemonFields;
constexpr std::array<ConditionField<int, F>, 8> pokemonNumbers { {
    { "level", &F::level },
    { "attack", &F::attack },
    { "defense", &F::defense },
    { "specialAttack", &F::specialAttack },
    { "specialDefense", &F::specialDefense },
    { "speed", &F::speed },
    { "hpNow", &F::hpNow },
    { "hpMax", &F::hpMax },
} };

// The engine's stages and counts by their names in the file, in the order of the core's
// BattleInput::stageFields, which gives the value of each and the field whose range it keeps.
struct StageKey {
    SideField field;
    const char* key;
};
constexpr std::array<StageKey, BattleInput::stageFields.size()> stageKeys { {
    { SideField::AttackStage, "attack" },
    { SideField::DefenseStage, "defense" },
    { SideField::SpecialStage, "special" },
    { SideField::SpeedStage, "speed" },
    { SideField::AccuracyCount, "accuracyCount" },
    { SideField::EvasionCount, "evasionCount" },
} };

constexpr bool stageKeysInOrder()
{
    for (std::size_t i = 0; i < stageKeys.size(); ++i) {
        if (stageKeys[i].field != BattleInput::stageFields[i].field)
            return false;
    }
    return true;
}
static_assert(stageKeysInOrder(), "one key for each of the core's stages and counts, in order");

// Calls fn(QString& fresh, const QString& old) for every text of the two battles, the log
// included, field by field.
template <class Fn> void forEachTextPair(BattleRecord& fresh, const BattleRecord& old, Fn fn)
{
    for (std::size_t t = 0; t < fresh.trainers.size(); ++t) {
        RosterRecord& roster = fresh.trainers[t];
        const RosterRecord& oldRoster = old.trainers[t];
        for (const auto& field : rosterTexts)
            fn(roster.*field.member, oldRoster.*field.member);
        for (std::size_t i = 0; i < roster.pokemon.size(); ++i) {
            for (const auto& field : pokemonTexts)
                fn(roster.pokemon[i].*field.member, oldRoster.pokemon[i].*field.member);
            fn(roster.pokemon[i].caption, oldRoster.pokemon[i].caption);
            for (std::size_t m = 0; m < roster.pokemon[i].moves.size(); ++m) {
                for (const auto& field : moveTexts)
                    fn(roster.pokemon[i].moves[m].*field.member,
                        oldRoster.pokemon[i].moves[m].*field.member);
            }
            fn(roster.tabLevels[i], oldRoster.tabLevels[i]);
        }
    }
    for (std::size_t s = 0; s < fresh.sides.size(); ++s) {
        for (std::size_t f = 0; f < fresh.sides[s].fields.texts.size(); ++f)
            fn(fresh.sides[s].fields.texts[f], old.sides[s].fields.texts[f]);
        fn(fresh.sides[s].conditionsShown, old.sides[s].conditionsShown);
        fn(fresh.sides[s].battler.pokemon.nickname, old.sides[s].battler.pokemon.nickname);
    }
    fn(fresh.log, old.log);
}

} // namespace BattleFields
