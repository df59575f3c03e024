#include "ui/windows/battlesidetexts.h"

#include "ui/windows/battlesideview.h"
#include "ui/windows/rosterlink.h"

namespace {

// A tab that holds no Pokémon at all is no switch; nor is one whose HP now reads 0.
bool canComeIn(const RosterPokemon& pokemon)
{
    if (pokemon.species.trimmed().isEmpty() && pokemon.nickname.trimmed().isEmpty())
        return false;
    bool whole = false;
    const int hp = pokemon.hpNow.trimmed().toInt(&whole);
    return !whole || hp != 0;
}

PokemonTexts fromView(const BattleSideView& view)
{
    PokemonTexts texts;
    // The nickname has no box on the side.
    for (const BattleInput::FieldInfo& info : BattleInput::sideFields()) {
        QString* text = texts.text(info.field);
        if (text && info.field != SideField::Nickname)
            *text = view.text(info.field);
    }
    return texts;
}

} // namespace

namespace BattleSideTexts {

PokemonTexts fromSheet(const RosterPokemon& pokemon)
{
    PokemonTexts texts;
    for (const RosterTabText& text : rosterTabTexts) {
        if (const std::optional<SideField> field = RosterLink::sideFieldOf(text.field))
            *texts.text(*field) = pokemon.*text.member;
    }
    texts.nickname = pokemon.nickname;
    texts.level = pokemon.level.value_or(QString());
    for (int slot = 0; slot < moveSlotCount; ++slot) {
        const RosterMove& move = pokemon.moves.at(slot);
        texts.moves.at(slot) = { move.name, move.ppNow, move.ppMax };
    }
    texts.confused = pokemon.confused;
    texts.leechSeeded = pokemon.leechSeed;
    return texts;
}

SideTexts read(const BattleSideView& view, const RosterLink& link, const Battler& battler)
{
    SideTexts side;
    // The side's own fields are the sheet's while it follows it, so they are read from the side.
    side.pokemon = fromView(view);
    side.pokemon.nickname = link.nickname();
    if (const std::optional<int> tab = link.tab()) {
        const PokemonTexts sheet = fromSheet(link.pokemon(*tab));
        side.pokemon.moves = sheet.moves;
        side.pokemon.confused = sheet.confused;
        side.pokemon.leechSeeded = sheet.leechSeeded;
        side.switches = switches(link);
    } else {
        side.pokemon.confused = battler.conditions.confused;
        side.pokemon.leechSeeded = battler.conditions.leechSeeded;
    }
    for (const BattleInput::StageField& stage : BattleInput::stageFields)
        side.stages.*stage.stage = view.value(stage.field);
    side.action = view.text(SideField::Action);
    return side;
}

std::vector<SwitchChoice> switches(const RosterLink& link)
{
    std::vector<SwitchChoice> choices;
    const std::optional<int> current = link.tab();
    if (!current)
        return choices;
    for (int tab = 0; tab < sheetTabCount; ++tab) {
        if (tab == *current)
            continue;
        const RosterPokemon pokemon = link.pokemon(tab);
        if (canComeIn(pokemon))
            choices.push_back({ tab, fromSheet(pokemon) });
    }
    return choices;
}

QStringList actions(const BattleSideView& view, const RosterLink& link)
{
    PokemonTexts pokemon = fromView(view);
    pokemon.nickname = link.nickname();
    if (const std::optional<int> tab = link.tab())
        pokemon.moves = fromSheet(link.pokemon(*tab)).moves;
    const std::vector<SwitchChoice> choices = switches(link);
    return BattleInput::actionChoices(pokemon, choices);
}

QString statusText(const std::optional<BattleStatus>& status)
{
    return status ? BattleInput::statusNames().at(static_cast<int>(*status)) : QString();
}

} // namespace BattleSideTexts
