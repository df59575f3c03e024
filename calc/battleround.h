#pragma once

#include "calc/countrule.h"
#include "data/moveeffects.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class RandomSource;
struct MoveRecord;

// One Pokémon's fields as the Battle Round window shows them: texts as typed, untrimmed, and
// the spin boxes' whole numbers.
struct BattleSideInput {
    QString species;
    QString nickname;
    QString level;
    QString attack;
    QString defense;
    QString specialAttack;
    QString specialDefense;
    QString hpNow;
    QString hpMax;
    QString type1;
    QString type2;
    QString status;
    int attackStage = 0; // -6 to 6
    int defenseStage = 0; // -6 to 6
    int specialStage = 0; // -6 to 6, for Special (Attack) and Special (Defense) alike
    int accuracyCount = 0; // accuracy decreasers in play on this Pokémon, 0 to 6
    int evasionCount = 0; // evasion increasers in play on this Pokémon, 0 to 6
};

struct BattleRoundInput {
    BattleSideInput attacker;
    BattleSideInput defender;
    // A name of the main window's catalogue, or "Metronome".
    QString move;
};

enum class BattleSide { Attacker, Defender };

// The field a refusal is about.
enum class BattleField {
    None,
    Move,
    Species,
    Level,
    Attack,
    Defense,
    SpecialAttack,
    SpecialDefense,
    HpNow,
    AttackStage,
    DefenseStage,
    SpecialStage,
    AccuracyCount,
    EvasionCount,
};

enum class BattleRoundError {
    None,
    Missing, // the move or the species is empty
    Unknown, // the move is not in the catalogue, or the species not in the critical hit table
    NotNumber,
    Negative, // a level, stat or HP below 0
    Zero, // a Defense or Special (Defense) of 0
    OutOfRange, // a stage outside -6 to 6 or a count outside 0 to 6
    NotFinite, // the numbers are so large that the damage is no finite number
    NoBaseAccuracy, // the accuracy finder's table lacks the move; its table test rules this out
};

struct BattleRoundRefusal {
    BattleRoundError error = BattleRoundError::None;
    BattleSide side = BattleSide::Attacker;
    BattleField field = BattleField::None;
};

// One number taken from the RandomSource, in the order the round took them.
struct BattleDraw {
    enum class Purpose {
        Metronome, // picks the called move: index floor(draw x `against`)
        Accuracy, // `roll` hits when at most `against`, the chance in percent
        Critical, // `roll` is critical when at most `against`, the base critical value
        Count, // one draw of the count rule; the count is in the result
        SideEffect, // `roll` takes hold when below `against` + 1, the note's chance
    };

    Purpose purpose = Purpose::Accuracy;
    float draw = 0.0f;
    int roll = 0; // the percent roll made from the draw; 0 for Metronome and Count
    double against = 0.0; // see Purpose; 0 for Count
    bool passed = false; // hit, critical, took hold; for Metronome and Count always true
};

// Why a side effect that came up did not change a field.
enum class EffectBlock {
    None,
    RollFailed,
    AlreadyHasStatus, // a Pokémon keeps the status it has
    AtLimit, // the stage or count is at its limit already
    Immune, // the move's type has no effect on the defender's types
    Fainted, // the defender fainted from this round's damage
    // Took hold, but flinching, confusion and Speed belong to no side's fields: the log names
    // them for the referee.
    NotKept,
};

struct StageChange {
    BattleSide side = BattleSide::Attacker;
    BattleStat stat = BattleStat::Attack; // Accuracy and Evasion mean the two counts
    int before = 0;
    int after = 0;
};

struct SideEffectOutcome {
    const MoveEffect* effect = nullptr; // nullptr: the move has none, or it missed
    bool rolled = false; // a chance effect draws one roll; one that always happens draws none
    int roll = 0;
    // The roll passed or none was needed, and nothing blocked it (NotKept does not block).
    bool tookHold = false;
    EffectBlock block = EffectBlock::None;
    std::vector<StageChange> changes; // every stage or count that moved
    std::optional<QString> newStatus; // the defender's status when this effect changed it
};

// A side's fields after the round, in the input's terms.
struct BattleSideState {
    int attackStage = 0;
    int defenseStage = 0;
    int specialStage = 0;
    int accuracyCount = 0;
    int evasionCount = 0;
    QString status;
};

enum class BattleCategory { None, Physical, Special };

struct BattleRoundResult {
    BattleRoundRefusal refusal; // error None: the round was resolved; otherwise nothing else is set
    bool resolved() const { return refusal.error == BattleRoundError::None; }

    QString move; // as typed
    bool metronome = false;
    int metronomeIndex = 0; // among the catalogue's moves other than "Struggle", from 0
    int metronomeChoices = 0;
    QString calledMove; // the move the round went on with: Metronome's pick or the move

    std::vector<BattleDraw> draws;

    double baseAccuracy = 0.0; // the accuracy finder's value for the called move
    double accuracyMultiplier = 1.0; // for the attacker's accuracy decreasers
    double evasionMultiplier = 1.0; // for the defender's evasion increasers
    double chance = 0.0; // in percent, unrounded, as the accuracy finder shows it
    bool hit = false;

    bool usesFormula = false; // a move with a power above 0: the damage formula and a critical roll
    FixedDamageKind fixedDamage = FixedDamageKind::None;
    BattleCategory category = BattleCategory::None;
    QString moveType; // the record's type; empty for a move without one
    int basePower = 0;
    bool criticalRolled = false;
    int baseCritical = 0;
    bool critical = false;

    std::optional<CountRule> countRule;
    CountMeaning countMeaning = CountMeaning::None;
    std::optional<int> count; // what the count rule drew, on a hit
    int strikes = 0; // how often the damage was dealt; 0 on a miss or for a move without damage

    std::optional<double> typeFactor; // for a move with a type
    double sameTypeBonus = 1.0; // for a move with the formula
    double attackStat = 0.0; // the stat the formula used, stage applied unless critical
    double defenseStat = 0.0;
    double damagePerStrike = 0.0; // unrounded, from the formula
    double wholeDamagePerStrike = 0.0; // its whole part, or the fixed damage
    double damage = 0.0; // what the defender loses: the whole part times the strikes

    double hpBefore = 0.0; // the defender's HP now
    double hpAfter = 0.0; // never below 0
    bool fainted = false; // hpAfter is 0 after the round dealt damage

    SideEffectOutcome sideEffect;

    BattleSideState attackerAfter;
    BattleSideState defenderAfter;
};

// One attack from the attacker on the defender: checks every field the move can need, then makes
// the round's draws in this order: Metronome's pick, the accuracy roll, the critical roll (a hit
// with a power), the count rule's draws (a hit), the side-effect roll (a hit with a chance
// effect). A refusal draws nothing.
//
// The fields read are: the defender's HP now always; the attacker's level for the formula,
// "Night Shade" and "Seismic Toss"; for the formula the attacker's species (its base critical
// value), Attack against Defense for a Physical move and Special (Attack) against Special
// (Defense) for a Special one; every stage and count. With "Metronome" everything any called
// move could need is checked first. HP max, nicknames, the attacker's HP and status are not read
// (nicknames only name the sides in the log). A number read must not be negative, a Defense or
// Special (Defense) not 0, and the damage of the largest strike count must be a finite number.
//
// How the round settles what the notes leave open:
// - A power of 0 ("Poison Gas", "Poisonpowder", "Toxic") makes a status move: no critical roll
//   and no damage, where the formula would give 1 HP from its + 1.
// - A move without a power deals nothing unless its note fixes the damage; the fixed damages roll
//   no critical hit and take no type factor or bonus.
// - The side-effect roll is drawn on every hit of a move with a chance effect, also when the
//   effect then cannot take hold: the defender has a status already (any text but blanks; a
//   status is never replaced), its types are immune to the move's type (type factor 0), it
//   fainted from this round's damage, or the stage or count is at its limit.
// - Flinching, confusion and Speed changes are rolled and logged like the others but change no
//   field, since no side keeps them.
// - A side's status and the attacker's own HP are not acted on: a sleeping or frozen attacker
//   still attacks when the referee resolves its round, and a burn does not lower Attack.
class BattleRound {
public:
    static BattleRoundResult resolve(const BattleRoundInput& input, RandomSource& random,
        const QLocale& locale = QLocale::system());

    // The moves Metronome picks from: the catalogue's in its order, without "Struggle".
    static std::vector<const MoveRecord*> metronomeChoices();

    // The index floor(u x n) of n choices, kept below n when the product rounds up to n.
    static int metronomeIndex(float u, int n);

    // The accuracy finder's name for a catalogue move ("Double Edge" is its "Double-Edge",
    // "Payday" its "Pay Day") and its base accuracy for it: the value of a pick from its list,
    // or the typed value for a move its list lacks.
    static QString accuracyFinderName(const QString& catalogueName);
    static std::optional<double> baseAccuracy(const QString& catalogueName);

    // The record's category, or the type's as the games have it: Fire, Water, Grass, Electric,
    // Ice, Psychic and Dragon are Special, every other type Physical; None without either.
    static BattleCategory category(const MoveRecord& record);

    // A stat under a stage s from -6 to 6: times (2 + max(s, 0)) / (2 + max(-s, 0)).
    static double stagedStat(double stat, int stage);

    // The refusal in words, naming the side and the field ("Enter the attacker's level as a
    // number.", "The defender's Defense must not be zero.", "Pick a move first.").
    static QString refusalMessage(const BattleRoundRefusal& refusal);

    // The moves the window offers, each once: an attacker's own moves (from its roster sheet)
    // first in their order, then the rest of the catalogue in its order and "Metronome". A text
    // of the attacker's that names no such move is left out, since it could only be refused.
    static QStringList moveChoices(const QStringList& attackersMoves = {});

    // The text a move's current PP box holds after one use: one less, never below 0; nothing
    // when the box holds no whole number (blanks around it allowed).
    static std::optional<QString> ppAfterUse(const QString& currentPp);
};
