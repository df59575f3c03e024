#include "io/battlerecordmerge.h"

#include "io/battlefields.h"

namespace {

template <class Value> void take(Value& current, const Value& from, const Value& to)
{
    if (from != to)
        current = to;
}

template <class Record, std::size_t Count>
void takeTexts(Record& current, const Record& from, const Record& to,
    const std::array<BattleFields::TextField<Record>, Count>& fields)
{
    for (const auto& field : fields)
        take(current.*field.member, from.*field.member, to.*field.member);
}

std::array<bool, rosterTabCount> activeTabs(const RosterRecord& roster)
{
    std::array<bool, rosterTabCount> active {};
    for (std::size_t i = 0; i < active.size(); ++i)
        active[i] = roster.pokemon[i].active;
    return active;
}

void takePokemon(
    RosterPokemonRecord& current, const RosterPokemonRecord& from, const RosterPokemonRecord& to)
{
    takeTexts(current, from, to, BattleFields::pokemonTexts);
    take(current.caption, from.caption, to.caption);
    for (std::size_t m = 0; m < current.moves.size(); ++m)
        takeTexts(current.moves[m], from.moves[m], to.moves[m], BattleFields::moveTexts);
    take(current.leechSeed, from.leechSeed, to.leechSeed);
    take(current.confused, from.confused, to.confused);
}

void takeRoster(RosterRecord& current, const RosterRecord& from, const RosterRecord& to)
{
    take(current.open, from.open, to.open);
    takeTexts(current, from, to, BattleFields::rosterTexts);
    take(current.currentTab, from.currentTab, to.currentTab);
    for (std::size_t i = 0; i < current.pokemon.size(); ++i) {
        takePokemon(current.pokemon[i], from.pokemon[i], to.pokemon[i]);
        take(current.tabLevels[i], from.tabLevels[i], to.tabLevels[i]);
    }
    // One tab at most is active: which one is a single value.
    if (activeTabs(from) != activeTabs(to)) {
        for (std::size_t i = 0; i < current.pokemon.size(); ++i)
            current.pokemon[i].active = to.pokemon[i].active;
    }
}

} // namespace

namespace BattleRecordMerge {

BattleRecord apply(const BattleRecord& current, const BattleRecord& from, const BattleRecord& to)
{
    BattleRecord merged = current;
    for (std::size_t t = 0; t < merged.trainers.size(); ++t)
        takeRoster(merged.trainers[t], from.trainers[t], to.trainers[t]);
    for (std::size_t s = 0; s < merged.sides.size(); ++s) {
        BattleSideRecord& side = merged.sides[s];
        for (std::size_t f = 0; f < side.fields.texts.size(); ++f)
            take(side.fields.texts[f], from.sides[s].fields.texts[f], to.sides[s].fields.texts[f]);
        take(side.link, from.sides[s].link, to.sides[s].link);
        take(side.conditionsShown, from.sides[s].conditionsShown, to.sides[s].conditionsShown);
        take(side.battler, from.sides[s].battler, to.sides[s].battler);
    }
    take(merged.log, from.log, to.log);
    take(merged.turn, from.turn, to.turn);
    take(merged.random, from.random, to.random);
    return merged;
}

} // namespace BattleRecordMerge
