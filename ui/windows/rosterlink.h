#pragma once

#include "ui/windows/battlesideview.h"
#include "ui/windows/rosterwindow.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

// One side of the Battle Round and its trainer's roster sheet as two views of one Pokémon:
// while the sheet is open and the side follows it, a change on either is on the other at once.
// It also keeps a level for each tab of the sheet, which has a Level box on its first tab only.
class RosterLink : public QObject {
    Q_OBJECT
public:
    RosterLink(RosterWindow::Trainer trainer, BattleSideView& side, QObject* parent);

    // The side's field that shows a field of the sheet, if one does. The nickname has no box
    // on the side: the link keeps it apart.
    static std::optional<SideField> sideFieldOf(RosterField field);

    // A roster window of the trainer that opened. Its active Pokémon, if it has one, comes in.
    void attach(RosterWindow* roster);

    bool linked() const { return m_roster && m_tab; }
    RosterWindow* roster() const { return linked() ? m_roster.data() : nullptr; }
    std::optional<int> tab() const { return linked() ? m_tab : std::nullopt; }
    RosterWindow::Trainer trainer() const { return m_trainer; }
    // The Pokémon of the tab as its sheet holds it, with the level the window keeps for it.
    RosterPokemon pokemon(int tab) const;
    // The nickname of the side's Pokémon: its sheet's, kept after the sheet closed.
    QString nickname() const { return m_nickname; }
    void setNickname(const QString& nickname);
    // The name the side's Pokémon goes by: the nickname and the species, a nickname that is the
    // species or none giving the species alone.
    QString pokemonName() const;
    void refreshTitle();

    // Makes the Pokémon of another tab the active one, on the sheet too, as a switch does.
    void switchTo(int tab);
    // The side changed a field: written to the sheet, or the link ends over another species.
    void sideEdited(SideField field);
    void unlink();
    // Follows the tab of the open sheet again, no Pokémon coming in.
    void relink(int tab);

    // The levels the window keeps, the first tab's included, for a snapshot of the window.
    std::array<QString, RosterWindow::tabCount> levels() const;
    void setLevels(const std::array<QString, RosterWindow::tabCount>& levels);

signals:
    // A Pokémon came in from the sheet: the side shows it, and its battle state starts afresh.
    void cameIn(int tab);
    // The Pokémon of the tab left the battle for another of the sheet's.
    void left(int tab);
    // The link ended because the side was given another species.
    void ended();
    // The sheet changed what the side's actions are (its moves, its other Pokémon).
    void actionsChanged();

private:
    void follow(int tab);
    void sheetChanged(int tab, RosterField field);
    void showOnSide(SideField field, RosterField from);
    void showAll();

    RosterWindow::Trainer m_trainer;
    BattleSideView& m_side;
    QPointer<RosterWindow> m_roster;
    std::optional<int> m_tab;
    // Tabs 2 to 6; the first tab's level is the sheet's own box.
    std::array<QString, RosterWindow::tabCount> m_levels;
    QString m_nickname;
    bool m_writing = false;
};
