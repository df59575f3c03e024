#include "data/moveeffects.h"

#include <array>

namespace {

using enum BattleStatus;
using enum BattleStat;
using enum EffectTarget;

constexpr MoveEffect status(
    std::string_view move, BattleStatus status, std::optional<int> chance = std::nullopt)
{
    return { .move = move, .kind = SideEffectKind::Status, .chance = chance, .status = status };
}

constexpr MoveEffect stage(std::string_view move, EffectTarget target, BattleStat stat, int stages,
    std::optional<int> chance = std::nullopt)
{
    return { .move = move,
        .kind = SideEffectKind::Stage,
        .chance = chance,
        .stat = stat,
        .target = target,
        .stages = stages };
}

constexpr MoveEffect flinch(std::string_view move, int chance)
{
    return { .move = move, .kind = SideEffectKind::Flinch, .chance = chance };
}

constexpr MoveEffect confusion(std::string_view move, std::optional<int> chance = std::nullopt)
{
    return { .move = move, .kind = SideEffectKind::Confusion, .chance = chance };
}

constexpr MoveEffect strikes(std::string_view move, int strikes)
{
    return { .move = move, .strikes = strikes };
}

constexpr MoveEffect counted(std::string_view move, CountMeaning meaning)
{
    return { .move = move, .count = meaning };
}

constexpr MoveEffect fixedDamage(std::string_view move, FixedDamageKind kind, int amount = 0)
{
    return { .move = move, .fixedDamage = kind, .fixedAmount = amount };
}

constexpr CountMeaning strikesCounted = CountMeaning::Strikes;
constexpr CountMeaning roundsCounted = CountMeaning::Rounds;

// Catalogue order. Each row says what the move's note says, word for word: "Withdraw" raises
// Attack because its note says so.
constexpr std::array effects {
    stage("Acid", Other, Defense, -1, 10),
    stage("Acid Armor", This, Defense, 2),
    stage("Agility", This, Speed, 2),
    stage("Amnesia", This, Special, 2),
    stage("Aurora Beam", Other, Attack, -1, 10),
    counted("Barrage", roundsCounted),
    stage("Barrier", This, Defense, 2),
    counted("Bide", roundsCounted),
    counted("Bind", roundsCounted),
    flinch("Bite", 10),
    flinch("Bone Club", 10),
    strikes("Bonemerang", 2),
    stage("Bubble", Other, Speed, -1, 10),
    stage("Bubblebeam", Other, Speed, -1, 10),
    counted("Clamp", roundsCounted),
    counted("Comet Punch", strikesCounted),
    confusion("Confuse Ray"),
    confusion("Confusion", 10),
    stage("Constrict", Other, Speed, -1, 10),
    stage("Defense Curl", This, Defense, 1),
    counted("Disable", CountMeaning::AttackNumber),
    counted("Double Kick", strikesCounted),
    counted("Doubleslap", strikesCounted),
    stage("Double Team", This, Evasion, 1),
    fixedDamage("Dragon Rage", FixedDamageKind::Exact, 40),
    status("Ember", Burned, 10),
    status("Fire Blast", Burned, 20),
    status("Fire Punch", Burned, 10),
    counted("Fire Spin", roundsCounted),
    fixedDamage("Fissure", FixedDamageKind::AllDefenderHp),
    status("Flamethrower", Burned, 10),
    stage("Flash", Other, Accuracy, -1),
    counted("Fury Attack", strikesCounted),
    counted("Fury Swipes", strikesCounted),
    status("Glare", Paralyzed),
    stage("Growl", Other, Attack, -1),
    stage("Growth", This, Attack, 1),
    fixedDamage("Guillotine", FixedDamageKind::AllDefenderHp),
    stage("Harden", This, Defense, 1),
    MoveEffect { .move = "Haze", .kind = SideEffectKind::ResetAll },
    flinch("Headbutt", 30),
    fixedDamage("Horn Drill", FixedDamageKind::AllDefenderHp),
    flinch("Hyper Fang", 10),
    status("Hypnosis", Sleeping),
    status("Ice Beam", Frozen, 10),
    status("Ice Punch", Frozen, 10),
    stage("Kinesis", Other, Accuracy, -1),
    stage("Leer", Other, Defense, -1),
    status("Lick", Paralyzed, 30),
    status("Lovely Kiss", Sleeping),
    flinch("Low Kick", 10),
    stage("Meditate", This, Attack, 1),
    counted("Mimic", CountMeaning::AttackNumber),
    stage("Minimize", This, Evasion, 1),
    fixedDamage("Night Shade", FixedDamageKind::AttackerLevel),
    counted("Petal Dance", roundsCounted),
    counted("Pin Missile", strikesCounted),
    status("Poison Gas", Poison),
    status("Poison Sting", Poison, 20),
    status("Poisonpowder", Poison),
    confusion("Psybeam", 10),
    stage("Psychic", Other, Special, -1, 10),
    flinch("Rolling Kick", 30),
    stage("Sand Attack", Other, Accuracy, -1),
    stage("Screech", Other, Defense, -2),
    fixedDamage("Seismic Toss", FixedDamageKind::AttackerLevel),
    stage("Sharpen", This, Attack, 1),
    status("Sing", Sleeping),
    status("Sleep Powder", Sleeping),
    status("Sludge", Poison, 40),
    stage("Smokescreen", Other, Accuracy, -1),
    fixedDamage("Sonicboom", FixedDamageKind::Exact, 20),
    counted("Spike Cannon", strikesCounted),
    status("Spore", Sleeping),
    flinch("Stomp", 30),
    stage("String Shot", Other, Speed, -1),
    status("Stun Spore", Paralyzed),
    fixedDamage("Super Fang", FixedDamageKind::HalfDefenderHp),
    confusion("Supersonic"),
    stage("Swords Dance", This, Attack, 2),
    stage("Tail Whip", Other, Defense, -1),
    counted("Thrash", roundsCounted),
    status("Thunder", Paralyzed, 10),
    status("Thunder Punch", Paralyzed, 10),
    status("Thundershock", Paralyzed, 10),
    status("Thunder Wave", Paralyzed),
    status("Toxic", Toxic),
    strikes("Twineedle", 2),
    stage("Withdraw", This, Attack, 1),
    counted("Wrap", roundsCounted),
};

} // namespace

std::span<const MoveEffect> MoveEffects::rows() { return effects; }

const MoveEffect* MoveEffects::find(const QString& move)
{
    for (const MoveEffect& row : effects) {
        if (move == QLatin1String(row.move.data(), static_cast<qsizetype>(row.move.size())))
            return &row;
    }
    return nullptr;
}

QString MoveEffects::statusText(BattleStatus status)
{
    switch (status) {
    case Sleeping:
        return QStringLiteral("Sleeping");
    case Poison:
        return QStringLiteral("Poison");
    case Paralyzed:
        return QStringLiteral("Paralyzed");
    case Burned:
        return QStringLiteral("Burned");
    case Frozen:
        return QStringLiteral("Frozen");
    case Toxic:
        return QStringLiteral("Toxic");
    }
    return {};
}
