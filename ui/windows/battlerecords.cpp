#include "ui/windows/battlerecords.h"

#include "calc/battleinput.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/rosterrecords.h"
#include "ui/windows/rostervariant.h"
#include "ui/windows/windowdirectory.h"

namespace {

constexpr std::array<SideId, 2> bothSides { SideId::One, SideId::Two };

RosterWindow::Trainer trainerOf(int index)
{
    return index == 0 ? RosterWindow::Trainer::One : RosterWindow::Trainer::Two;
}

} // namespace

BattleRecords::BattleRecords(
    BattleWindow& battle, WindowDirectory& windows, const UiContext& context)
    : m_battle(battle)
    , m_windows(windows)
    , m_context(context)
{
}

RosterWindow* BattleRecords::sheet(RosterWindow::Trainer trainer) const
{
    return qobject_cast<RosterWindow*>(m_windows.find(RosterVariant::of(trainer).windowName()));
}

RosterWindow* BattleRecords::openSheet(RosterWindow::Trainer trainer)
{
    if (RosterWindow* open = sheet(trainer))
        return open;
    RosterWindow* opened = m_windows.openRoster(trainer);
    // The Battle Round is where the user goes on.
    m_battle.raise();
    m_battle.activateWindow();
    return opened;
}

const RosterRecord& BattleRecords::freshSheet(RosterWindow::Trainer trainer) const
{
    std::optional<RosterRecord>& fresh = m_fresh.at(trainer == RosterWindow::Trainer::One ? 0 : 1);
    if (!fresh)
        fresh = RosterRecords::fresh(trainer, m_context);
    return *fresh;
}

BattleRecord BattleRecords::read(bool withLog) const
{
    BattleRecord battle;
    const BattleWindow::Snapshot shown = m_battle.snapshot(withLog);
    for (int index = 0; index < 2; ++index) {
        const RosterWindow::Trainer trainer = trainerOf(index);
        RosterRecord& roster = battle.trainers.at(index);
        const RosterWindow* window = sheet(trainer);
        roster = window ? RosterRecords::read(*window) : freshSheet(trainer);
        roster.tabLevels = shown.levels.at(index);
        roster.tabLevels.at(0) = window ? roster.level : QString();

        const SideId side = bothSides.at(index);
        BattleSideRecord& record = battle.sides.at(index);
        const SideShown& fields = shown.sides.at(index);
        record.fields = fields.fields;
        record.fields[SideField::Nickname] = shown.nicknames.at(index);
        if (const std::optional<int> tab = m_battle.linkedTab(side))
            record.link = SideLink { index + 1, *tab };
        record.conditionsShown = fields.conditions;
        record.battler = shown.state.side(side);
    }
    battle.log = shown.log;
    battle.turn = shown.state.turn;
    if (const std::optional<RandomState> dice = m_context.random.state())
        battle.random = *dice;
    return battle;
}

void BattleRecords::apply(const BattleRecord& battle)
{
    BattleWindow::Snapshot snapshot;
    for (int index = 0; index < 2; ++index) {
        const BattleSideRecord& record = battle.sides.at(index);
        SideShown& fields = snapshot.sides.at(index);
        // The nickname has no box of its own on the side: the window keeps it apart.
        fields.fields = record.fields;
        fields.fields[SideField::Nickname].clear();
        fields.fields[SideField::None].clear();
        snapshot.nicknames.at(index) = record.fields[SideField::Nickname];
        snapshot.levels.at(index) = battle.trainers.at(index).tabLevels;
        fields.conditions = record.conditionsShown;
        snapshot.state.sides.at(index) = record.battler;
    }
    snapshot.state.turn = battle.turn;
    snapshot.log = battle.log;

    // The sides let go of the sheets first, so writing a sheet writes nothing to a side.
    m_battle.restore(m_battle.snapshot());
    for (int index = 0; index < 2; ++index) {
        const RosterWindow::Trainer trainer = trainerOf(index);
        const RosterRecord& roster = battle.trainers.at(index);
        RosterWindow* window = roster.open ? openSheet(trainer) : sheet(trainer);
        if (window)
            RosterRecords::write(*window, roster.open ? roster : freshSheet(trainer));
    }
    m_battle.restore(snapshot);
    for (int index = 0; index < 2; ++index) {
        const std::optional<SideLink>& link = battle.sides.at(index).link;
        if (link && link->trainer == index + 1 && sheet(trainerOf(index)))
            m_battle.relink(bothSides.at(index), link->tab);
    }
    m_context.random.restore(battle.random);
}
