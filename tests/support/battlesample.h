#pragma once

#include "io/battlerecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <random>

// Battles for the tests of the battle file and the undo history.
namespace BattleSample {

// Calls fn(text, name) for every text of a battle, with the name the battle file gives it.
inline void forEachText(
    BattleRecord& battle, const std::function<void(QString&, const QString&)>& fn)
{
    for (int t = 0; t < 2; ++t) {
        RosterRecord& roster = battle.trainers[static_cast<std::size_t>(t)];
        const QString trainer = QStringLiteral("trainer%1").arg(t + 1);
        fn(roster.trainerName, trainer + QStringLiteral(".name"));
        fn(roster.windowTitle, trainer + QStringLiteral(".windowTitle"));
        fn(roster.activeMarker, trainer + QStringLiteral(".activeMarker"));
        fn(roster.level, trainer + QStringLiteral(".level"));
        for (int i = 0; i < rosterTabCount; ++i) {
            RosterPokemonRecord& p = roster.pokemon[static_cast<std::size_t>(i)];
            const QString at = trainer + QStringLiteral(".pokemon[%1].").arg(i);
            const std::pair<QString*, const char*> texts[] = { { &p.species, "species" },
                { &p.nickname, "nickname" }, { &p.status, "status" }, { &p.hpNow, "hpNow" },
                { &p.hpMax, "hpMax" }, { &p.attack, "attack" }, { &p.defense, "defense" },
                { &p.specialAttack, "specialAttack" }, { &p.specialDefense, "specialDefense" },
                { &p.speed, "speed" }, { &p.type1, "type1" }, { &p.type2, "type2" },
                { &p.notes, "notes" }, { &p.caption, "caption" } };
            for (const auto& [text, name] : texts)
                fn(*text, at + QLatin1String(name));
            for (int m = 0; m < 4; ++m) {
                RosterMove& move = p.moves[static_cast<std::size_t>(m)];
                const QString moveAt = at + QStringLiteral("moves[%1].").arg(m);
                fn(move.name, moveAt + QStringLiteral("name"));
                fn(move.ppNow, moveAt + QStringLiteral("ppNow"));
                fn(move.ppMax, moveAt + QStringLiteral("ppMax"));
            }
            fn(roster.tabLevels[static_cast<std::size_t>(i)],
                trainer + QStringLiteral(".tabLevels[%1]").arg(i));
        }
    }
    for (int s = 0; s < 2; ++s) {
        BattleSideRecord& d = battle.sides[static_cast<std::size_t>(s)];
        const QString at = QStringLiteral("side%1.").arg(s + 1);
        // The file's names spelled out here, apart from the program's own table of them.
        const std::pair<SideField, const char*> texts[] = { { SideField::Species, "species" },
            { SideField::Nickname, "nickname" }, { SideField::Level, "level" },
            { SideField::Attack, "attack" }, { SideField::Defense, "defense" },
            { SideField::SpecialAttack, "specialAttack" },
            { SideField::SpecialDefense, "specialDefense" }, { SideField::Speed, "speed" },
            { SideField::HpNow, "hpNow" }, { SideField::HpMax, "hpMax" },
            { SideField::Type1, "type1" }, { SideField::Type2, "type2" },
            { SideField::Status, "status" }, { SideField::AttackStage, "attackStage" },
            { SideField::DefenseStage, "defenseStage" },
            { SideField::SpecialStage, "specialStage" }, { SideField::SpeedStage, "speedStage" },
            { SideField::AccuracyCount, "accuracyCount" },
            { SideField::EvasionCount, "evasionCount" }, { SideField::Action, "action" } };
        for (const auto& [field, name] : texts)
            fn(d.fields[field], at + QLatin1String(name));
        fn(d.conditionsShown, at + QStringLiteral("conditionsShown"));
        fn(d.battler.pokemon.nickname, at + QStringLiteral("state.pokemon.nickname"));
    }
    fn(battle.log, QStringLiteral("log"));
}

// Every text holds its own name, so that each stands once in the file; the other fields are
// away from their defaults.
inline BattleRecord named()
{
    BattleRecord battle;
    forEachText(battle, [](QString& text, const QString& name) { text = name; });
    battle.trainers[0].open = true;
    battle.trainers[0].currentTab = 3;
    battle.trainers[0].pokemon[2].active = true;
    battle.trainers[0].pokemon[3].leechSeed = CheckMark::Partial;
    battle.trainers[1].pokemon[5].confused = CheckMark::Checked;
    battle.sides[0].link = SideLink { 2, 4 };
    Battler& battler = battle.sides[1].battler;
    battler.pokemon.species = 24;
    battler.pokemon.level = 50;
    battler.pokemon.hpNow = 92;
    battler.pokemon.hpMax = 110;
    battler.pokemon.type1 = 4;
    battler.pokemon.status = BattleStatus::Paralyzed;
    battler.pokemon.moves[0] = MoveSlot { 7, false, 29, 30 };
    battler.pokemon.moves[3] = MoveSlot { noIndex, true, std::nullopt, 10 };
    battler.stages.attack = -2;
    battler.stages.accuracyCount = 1;
    battler.tab = 3;
    SideConditions& conditions = battler.conditions;
    conditions.toxicCounter = 3;
    conditions.sleepTurnsLeft = 2;
    conditions.reflect = true;
    conditions.trappingMove = 5;
    conditions.lastDamageType = 2;
    conditions.disabledSlot = 1;
    conditions.transformed = true;
    conditions.transformedSpecies = 12;
    conditions.transformedStats = { 55, 40, 50, 50, 90 };
    conditions.transformedMoves[2] = MoveSlot { 9, false, 5, 5 };
    conditions.mimicSlot = 3;
    conditions.mimicMove = 11;
    battle.turn = 17;
    FixedSeedRandomSource random(3141592653u);
    for (int i = 0; i < 40; ++i)
        random.next();
    battle.random = *random.state();
    return battle;
}

} // namespace BattleSample
