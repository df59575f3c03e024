#pragma once

#include "calc/battlestate.h"
#include "calc/battleturn.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

// The edge of the turn: a side's texts as typed on its sheet or in the window, read once into
// the numbers of battlestate.h and checked, with one refusal naming the side and the field.

// A side's fields, each once, in the order the window and the sheet show them.
enum class SideField : std::uint8_t {
    None,
    Species,
    Nickname,
    Level,
    Attack,
    Defense,
    SpecialAttack,
    SpecialDefense,
    Speed,
    HpNow,
    HpMax,
    Type1,
    Type2,
    Status,
    AttackStage,
    DefenseStage,
    SpecialStage,
    SpeedStage,
    AccuracyCount,
    EvasionCount,
    Action,
};

inline constexpr int sideFieldCount = static_cast<int>(SideField::Action) + 1;

// A side's fields as texts, one for each field, as the window shows them and the battle file
// keeps them; None holds nothing.
struct SideFieldTexts {
    std::array<QString, sideFieldCount> texts;

    QString& operator[](SideField field) { return texts[static_cast<std::size_t>(field)]; }
    const QString& operator[](SideField field) const
    {
        return texts[static_cast<std::size_t>(field)];
    }
    bool operator==(const SideFieldTexts&) const = default;
};

// One move box of a sheet's tab.
struct MoveSlotTexts {
    QString move;
    QString ppNow;
    QString ppMax;
};

// A Pokémon's fields as texts, untrimmed, as a sheet's tab or the window's side holds them.
struct PokemonTexts {
    QString species;
    QString nickname;
    QString level; // empty: never given for this tab
    QString attack;
    QString defense;
    QString specialAttack;
    QString specialDefense;
    QString speed;
    QString hpNow;
    QString hpMax;
    QString type1;
    QString type2;
    QString status;
    std::array<MoveSlotTexts, moveSlotCount> moves {};
    bool confused = false; // the sheet's Confused check box
    bool leechSeeded = false; // the sheet's Leech Seed check box

    // The text of one of the fields Species to Status; nullptr for a field of the side's own.
    QString* text(SideField field);
    const QString* text(SideField field) const;
};

// Another tab of the side's sheet that the action can switch to.
struct SwitchChoice {
    int tab = noIndex; // 0 to 5
    PokemonTexts pokemon;
};

// One side as the window holds it when a turn is resolved.
struct SideTexts {
    PokemonTexts pokemon;
    StatStages stages; // the spin boxes' values, checked when read
    QString action; // a move, "Metronome", or "Switch to <name>"
    std::vector<SwitchChoice> switches; // the sheet's other tabs whose Pokémon has not fainted
};

enum class InputError : std::uint8_t {
    None,
    Missing, // empty: the species, the action, or a level never given
    NotInList, // a species, type, status or action that is in no list
    NotWholeNumber,
    OutOfRange, // see BattleInput::range
    NoPpLeft, // the move's box holds 0 PP
    FaintedMustSwitch, // a Pokémon at 0 HP can only switch
};

struct InputRefusal {
    InputError error = InputError::None;
    SideId side = SideId::One;
    SideField field = SideField::None;
    QString pokemon; // the name the side goes by, bounded
    QString text; // the text refused, bounded; for NoPpLeft the move's name

    bool refused() const { return error != InputError::None; }
};

// The two sides read from their texts: the state to resolve from, the actions.
struct TurnInput {
    InputRefusal refusal; // error None: the rest is set
    BattleState state;
    std::array<std::optional<BattleAction>, 2> actions {};
};

namespace BattleInput {

struct FieldRange {
    int lowest;
    int highest;
};

// Every field of a side, each once, in the window's order, with the label it goes by and, for
// the Pokémon's own fields, the member of PokemonTexts that holds it.
struct FieldInfo {
    SideField field;
    const char* label; // "Level", "HP now", "Special (Attack)"
    QString PokemonTexts::*text = nullptr; // none for the stages, the counts and the action
};
std::span<const FieldInfo> sideFields();

// The six spin boxes of a side, each with the stage or count of the engine's it shows.
struct StageField {
    SideField field;
    int StatStages::*stage;
};
inline constexpr std::array<StageField, 6> stageFields { {
    { SideField::AttackStage, &StatStages::attack },
    { SideField::DefenseStage, &StatStages::defense },
    { SideField::SpecialStage, &StatStages::special },
    { SideField::SpeedStage, &StatStages::speed },
    { SideField::AccuracyCount, &StatStages::accuracyCount },
    { SideField::EvasionCount, &StatStages::evasionCount },
} };

// The label of a field, as sideFields() gives it.
QString fieldLabel(SideField field);

// The whole numbers a number field takes: level 1 to 100, stats and HP max 1 to 999, stages
// -6 to +6, counts 0 to 6; HP now 0 to HP max is checked against the side's HP max.
std::optional<FieldRange> range(SideField field);

// Whether an empty level is taken, as level 0 (never given): for a Pokémon only coming in or
// only being attacked, which needs none.
enum class Level : std::uint8_t { Required, MayBeEmpty };

// The fields of one Pokémon as numbers, or the refusal of the first field that cannot be read
// (in sideFields() order). Types and statuses are taken from their lists in any letter case;
// an empty Type 2 is none. The move boxes are read as far as they give: a name in no list
// leaves its slot empty, PP that is no whole number stays unknown.
std::optional<PokemonFields> readPokemon(
    const PokemonTexts& texts, SideId side, InputRefusal& refusal, Level level = Level::Required);

// The action a side's text names: one of its move boxes, a catalogue move, "Metronome", or a
// switch among `switches`; the letter case does not count. The PP is paid by the first move box
// naming the move; 0 PP left there is refused.
std::optional<BattleAction> readAction(
    const SideTexts& texts, const PokemonFields& pokemon, SideId side, InputRefusal& refusal);

// Both sides read and checked against the state they continue: the sheet's fields replace the
// side's, its stages and counts come from the spin boxes, its conditions stay the state's
// (ticked Confused and Leech Seed boxes added, cleared ones removed; what Conversion, Mimic and
// Transform gave it stands over the sheet's). A refusal draws nothing
// and changes nothing. A side that must go on with a move (BattleStateRules::forcedMove) or
// that has nothing to do is given no action of its own.
TurnInput read(const BattleState& state, const std::array<SideTexts, 2>& sides);

// As read, for "Attack": only `side`'s action is read and needed.
TurnInput readAlone(const BattleState& state, const std::array<SideTexts, 2>& sides, SideId side);

// The refusal in words, naming the side and the field: "Vaporeon has no PP left for Surf.",
// "Enter the level of Trainer 2's Sparky.", "Trainer 1's Pikachu: the Attack must be a whole
// number from 1 to 999."
QString refusalMessage(const InputRefusal& refusal);

// The entries of a side's `action` list: its four moves first (boxes naming a catalogue move or
// Metronome), then the catalogue in its order, then "Metronome", then "Switch to <name>" for each
// of `switches`. A Pokémon at 0 HP is offered only the switches.
QStringList actionChoices(const PokemonTexts& pokemon, std::span<const SwitchChoice> switches);

// "Switch to <nickname or species>".
QString switchText(const PokemonTexts& pokemon);

// The move box that pays for a move (a catalogue index, or noIndex with `metronome` set): the
// first box naming it; noIndex when none does.
int ppSlotFor(const PokemonFields& pokemon, int move, bool metronome);

// The status list of the sheets, in its order: "Sleeping", "Poison", "Paralyzed", "Burned",
// "Frozen", "Toxic".
const QStringList& statusNames();

// The list's entry a text names in any letter case, blanks around it ignored; nothing for an
// empty text and for any other text.
std::optional<BattleStatus> findStatus(const QString& text);
std::optional<int> findType(const QString& text); // index in TypeList::names()
std::optional<int> findSpecies(const QString& text); // index in BaseCriticalTable::entries()
std::optional<int> findMove(const QString& text); // index in MoveCatalogue::records()

// The text a number writes back into a field: plain decimal digits.
QString numberText(int value);

} // namespace BattleInput
