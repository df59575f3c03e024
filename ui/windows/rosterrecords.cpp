#include "ui/windows/rosterrecords.h"

namespace {

CheckMark markOf(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return CheckMark::Checked;
    case Qt::PartiallyChecked:
        return CheckMark::Partial;
    default:
        return CheckMark::Unchecked;
    }
}

Qt::CheckState stateOf(CheckMark mark)
{
    switch (mark) {
    case CheckMark::Checked:
        return Qt::Checked;
    case CheckMark::Partial:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

QString defaultCaption(int tab) { return QStringLiteral("Pokémon ") + QString::number(tab + 1); }

} // namespace

namespace RosterRecords {

RosterRecord read(const RosterWindow& roster)
{
    RosterRecord record;
    record.open = true;
    record.trainerName = roster.trainerName();
    record.windowTitle = roster.windowTitle();
    record.activeMarker = roster.activeMarker();
    record.level = roster.text(0, RosterField::Level);
    record.currentTab = roster.currentTab();
    const std::optional<int> active = roster.activeTab();
    for (int tab = 0; tab < RosterWindow::tabCount; ++tab) {
        RosterPokemonRecord& pokemon = record.pokemon.at(tab);
        static_cast<RosterTabTexts&>(pokemon) = roster.pokemon(tab);
        pokemon.leechSeed = markOf(roster.checkState(tab, RosterField::LeechSeed));
        pokemon.confused = markOf(roster.checkState(tab, RosterField::Confused));
        pokemon.notes = roster.notes(tab);
        pokemon.active = active == tab;
        pokemon.caption = roster.tabCaption(tab);
    }
    return record;
}

void write(RosterWindow& roster, const RosterRecord& record)
{
    std::optional<int> active;
    for (int tab = 0; tab < RosterWindow::tabCount; ++tab) {
        const RosterPokemonRecord& pokemon = record.pokemon.at(tab);
        for (const RosterTabText& text : rosterTabTexts)
            roster.setText(tab, text.field, pokemon.*text.member);
        for (int move = 0; move < RosterWindow::moveCount; ++move) {
            const RosterMove& slot = pokemon.moves.at(move);
            roster.setMove(tab, move, slot.name, slot.ppNow, slot.ppMax);
        }
        roster.setCheckState(tab, RosterField::LeechSeed, stateOf(pokemon.leechSeed));
        roster.setCheckState(tab, RosterField::Confused, stateOf(pokemon.confused));
        roster.setNotes(tab, pokemon.notes);
        if (pokemon.active && !active)
            active = tab;
    }
    roster.setText(0, RosterField::Level, record.level);
    roster.setTrainerName(record.trainerName);
    // What follows what was typed is put back after it, as it was shown.
    for (int tab = 0; tab < RosterWindow::tabCount; ++tab)
        roster.setTabCaption(tab, record.pokemon.at(tab).caption);
    if (active)
        roster.makeActive(*active);
    else
        roster.clearActive();
    roster.setActiveMarker(record.activeMarker);
    roster.setWindowTitle(record.windowTitle);
    roster.setCurrentTab(std::clamp(record.currentTab, 0, RosterWindow::tabCount - 1));
}

RosterRecord fresh(RosterWindow::Trainer trainer, const UiContext& context)
{
    const RosterWindow window(trainer, context);
    RosterRecord record = read(window);
    record.open = false;
    return record;
}

QList<RosterEntry> team(const RosterRecord& record)
{
    QList<RosterEntry> tabs;
    for (int tab = 0; tab < rosterTabCount; ++tab) {
        RosterEntry entry;
        static_cast<RosterTabTexts&>(entry) = record.pokemon.at(tab);
        entry.level = tab == 0 ? record.level : record.tabLevels.at(tab);
        tabs.append(entry);
    }
    return tabs;
}

RosterRecord withTeam(const RosterRecord& record, const QList<RosterEntry>& team)
{
    RosterRecord filled = record;
    for (int tab = 0; tab < rosterTabCount; ++tab) {
        const RosterEntry entry = tab < team.size() ? team.at(tab) : RosterEntry::fresh();
        RosterPokemonRecord& pokemon = filled.pokemon.at(tab);
        static_cast<RosterTabTexts&>(pokemon) = entry;
        pokemon.caption = entry.nickname.isEmpty() ? defaultCaption(tab) : entry.nickname;
        if (tab == 0)
            filled.level = entry.level;
        else
            filled.tabLevels.at(tab) = entry.level;
    }
    return filled;
}

} // namespace RosterRecords
