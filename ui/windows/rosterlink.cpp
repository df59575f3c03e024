/*
 * Keeps one side of a battle and one tab of a trainer's roster sheet in step. sheetChanged carries
 * edits from the sheet to the side and sideEdited carries them back, with m_writing set so that a
 * write does not return as a change. m_tab is the tab being followed and is empty without a link;
 * showOnSide and showAll read it unchecked, so they need a link. Levels of tabs other than the
 * first are kept here and not on the sheet.
 */
#include "ui/windows/rosterlink.h"

#include "calc/turnlog.h"

namespace {

// The fields a side shares with its sheet; the level is the sheet's on the first tab only.
struct SharedField {
    SideField side;
    RosterField roster;
};

// Searched in both directions, so a field may stand only once in each column. Nickname and Moves
// have no counterpart on the side and are handled in sheetChanged.
constexpr std::array<SharedField, 12> sharedFields { {
    { SideField::Species, RosterField::Species },
    { SideField::Level, RosterField::Level },
    { SideField::Attack, RosterField::Attack },
    { SideField::Defense, RosterField::Defense },
    { SideField::SpecialAttack, RosterField::SpecialAttack },
    { SideField::SpecialDefense, RosterField::SpecialDefense },
    { SideField::Speed, RosterField::Speed },
    { SideField::HpNow, RosterField::HpNow },
    { SideField::HpMax, RosterField::HpMax },
    { SideField::Type1, RosterField::Type1 },
    { SideField::Type2, RosterField::Type2 },
    { SideField::Status, RosterField::Status },
} };

std::optional<RosterField> rosterFieldOf(SideField field)
{
    for (const SharedField& shared : sharedFields) {
        if (shared.side == field)
            return shared.roster;
    }
    return std::nullopt;
}

// The start of a long nickname, as the log shows it.
QString bounded(const QString& text)
{
    if (text.size() <= TurnLog::shownNameLength)
        return text;
    // Leaves one place for the ellipsis: with a limit of 12, a name of 20 keeps 11 characters and
    // comes out at 12.
    qsizetype kept = TurnLog::shownNameLength - 1;
    // Cutting here would split a surrogate pair, so its first half goes too.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

} // namespace

std::optional<SideField> RosterLink::sideFieldOf(RosterField field)
{
    for (const SharedField& shared : sharedFields) {
        if (shared.roster == field)
            return shared.side;
    }
    return std::nullopt;
}

RosterLink::RosterLink(RosterWindow::Trainer trainer, BattleSideView& side, QObject* parent)
    : QObject(parent)
    , m_trainer(trainer)
    , m_side(side)
{
    refreshTitle();
}

void RosterLink::attach(RosterWindow* roster)
{
    // Attaching the same sheet twice would connect its signals twice.
    if (!roster || roster == m_roster)
        return;
    m_roster = roster;
    m_tab.reset();
    // A sheet opened afresh knows none of the levels given to the one that was closed.
    m_levels = {};
    connect(roster, &RosterWindow::fieldChanged, this, &RosterLink::sheetChanged);
    // follow comes first, so whoever hears cameIn finds the side already filled.
    connect(roster, &RosterWindow::activeChosen, this, [this](int tab) {
        follow(tab);
        emit cameIn(tab);
    });
    connect(roster, &QObject::destroyed, this, [this] {
        // What is left of the window is a QObject by now.
        m_roster = nullptr;
        m_tab.reset();
        refreshTitle();
    });
    if (const std::optional<int> active = roster->activeTab()) {
        follow(*active);
        emit cameIn(*active);
    }
}

// Needs an attached sheet. The first tab's level is the sheet's own; the others get theirs from
// m_levels.
RosterPokemon RosterLink::pokemon(int tab) const
{
    RosterPokemon pokemon = m_roster->pokemon(tab);
    if (tab != 0)
        pokemon.level = m_levels.at(tab);
    return pokemon;
}

void RosterLink::setNickname(const QString& nickname)
{
    m_nickname = nickname;
    refreshTitle();
}

// Nickname "Rex" and species "Pikachu" give "Rex (Pikachu)". Each part is shortened separately, so
// the closing bracket is never cut off.
QString RosterLink::pokemonName() const
{
    const QString species = m_side.text(SideField::Species);
    if (m_nickname.isEmpty() || m_nickname == species)
        return bounded(species);
    if (species.isEmpty())
        return bounded(m_nickname);
    return bounded(m_nickname) + QStringLiteral(" (") + bounded(species) + QLatin1Char(')');
}

void RosterLink::follow(int tab)
{
    // Sent while m_tab still names the old tab. Following the same tab again sends no left but
    // refreshes the side.
    if (m_tab && *m_tab != tab)
        emit left(*m_tab);
    m_tab = tab;
    showAll();
    emit actionsChanged();
}

void RosterLink::switchTo(int tab)
{
    if (!m_roster)
        return;
    // Field changes raised by makeActive are ignored, since follow reads the whole tab afterwards.
    m_writing = true;
    m_roster->makeActive(tab);
    m_writing = false;
    follow(tab);
}

void RosterLink::unlink()
{
    m_tab.reset();
    refreshTitle();
    emit actionsChanged();
}

void RosterLink::relink(int tab)
{
    if (m_roster)
        follow(tab);
}

void RosterLink::sheetChanged(int tab, RosterField field)
{
    if (!linked() || m_writing)
        return;
    if (tab != *m_tab) {
        // Another Pokémon's name or HP decides whether the side can switch to it.
        if (field == RosterField::Species || field == RosterField::Nickname
            || field == RosterField::HpNow)
            emit actionsChanged();
        return;
    }
    if (field == RosterField::Moves) {
        emit actionsChanged();
        return;
    }
    if (field == RosterField::Nickname)
        m_nickname = m_roster->text(tab, field);
    if (const std::optional<SideField> side = sideFieldOf(field))
        showOnSide(*side, field);
    // Comes last because the title is made from the nickname and species stored just above.
    if (field == RosterField::Species || field == RosterField::Nickname)
        refreshTitle();
}

// A level on any tab but the first comes from m_levels, never from the sheet.
void RosterLink::showOnSide(SideField field, RosterField from)
{
    const QString text = from == RosterField::Level && *m_tab != 0 ? m_levels.at(*m_tab)
                                                                   : m_roster->text(*m_tab, from);
    m_side.setText(field, text);
}

void RosterLink::showAll()
{
    for (const SharedField& shared : sharedFields)
        showOnSide(shared.side, shared.roster);
    m_nickname = m_roster->text(*m_tab, RosterField::Nickname);
    refreshTitle();
}

void RosterLink::sideEdited(SideField field)
{
    if (!linked())
        return;
    const std::optional<RosterField> rosterField = rosterFieldOf(field);
    if (!rosterField)
        return;
    const QString text = m_side.text(field);
    if (field == SideField::Species && text != m_roster->text(*m_tab, RosterField::Species)) {
        // Another Pokémon now: the sheet's stays as it was.
        m_nickname.clear();
        unlink();
        emit ended();
        return;
    }
    if (field == SideField::Level && *m_tab != 0) {
        m_levels.at(*m_tab) = text;
        return;
    }
    // The sheet reports this write as a change; the flag makes sheetChanged skip it.
    m_writing = true;
    m_roster->setText(*m_tab, *rosterField, text);
    m_writing = false;
}

void RosterLink::refreshTitle() { m_side.showTitle(pokemonName(), linked()); }

// Slot 0 is filled from the sheet when there is one and is empty otherwise.
std::array<QString, RosterWindow::tabCount> RosterLink::levels() const
{
    std::array<QString, RosterWindow::tabCount> levels = m_levels;
    if (m_roster)
        levels.at(0) = m_roster->text(0, RosterField::Level);
    return levels;
}

void RosterLink::setLevels(const std::array<QString, RosterWindow::tabCount>& levels)
{
    m_levels = levels;
    // The first tab's level belongs to the sheet, so no second copy is kept.
    m_levels.at(0).clear();
}
