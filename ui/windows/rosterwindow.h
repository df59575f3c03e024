#pragma once

#include "ui/services/uicontext.h"

#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TabContainer;
struct RosterVariant;

// The texts of one Pokémon of a roster, as typed.
struct RosterPokemon {
    int tab = 0; // from 0
    QString species;
    QString nickname;
    // Only the first tab has a Level box.
    std::optional<QString> level;
    QString hpNow;
    QString hpMax;
    QString attack;
    QString defense;
    QString specialAttack;
    QString specialDefense;
    QString type1;
    QString type2;
    QString status;
    std::array<QString, 4> moves;
};

// A trainer's scratch sheet for six Pokémon, one per tab. The same class serves both trainers;
// RosterVariant holds the few points in which their windows differ.
class RosterWindow : public QWidget {
    Q_OBJECT
public:
    enum class Trainer { One, Two };

    RosterWindow(Trainer trainer, const UiContext& context);

    static constexpr int tabCount = 6;
    static constexpr int moveCount = 4;

    // The Pokémon whose "Active" is selected, or none.
    std::optional<RosterPokemon> activePokemon() const;
    RosterPokemon pokemon(int tab) const;

    void setHpNow(int tab, const QString& text);
    void setStatus(int tab, const QString& text);

    enum class PpSpent {
        Spent, // one less, or 0 already
        NoMoveBox, // no move box of the tab holds exactly this name
        NotWholeNumber, // the current PP box holds no whole number; left as it is
    };
    // One PP less in the current-PP box beside the first move box whose text is the move's
    // name, never below 0.
    PpSpent spendPp(int tab, const QString& move);

private:
    void buildTab(int tab);
    void buildTrainerRow();
    // Places a child of a page by its place in the window, as the layout gives it.
    void placeOnPage(QWidget* widget, QRect windowPlace) const;

    void nicknameChanged(const QString& text);
    void trainerNameChanged(const QString& text);
    void showActive();
    void showCredits();

    // A box of the tab by the name of its control array, under the tab's index for it.
    QLineEdit* field(int tab, const char* array) const;
    QLineEdit* namedBox(int tab, const QString& name) const;
    QComboBox* statusList(int tab) const;

    UiContext m_context;
    const RosterVariant& m_variant;
    TabContainer* m_tabs = nullptr;
    // Both by the index of the control arrays, which is not the tab's on the first two tabs.
    std::array<QRadioButton*, tabCount> m_activeButtons {};
    std::array<QLineEdit*, tabCount> m_nicknameOfIndex {};
    QButtonGroup* m_activeGroup = nullptr;
    QPushButton* m_creditsButton = nullptr;
    QLabel* m_activeMarker = nullptr;
    QLineEdit* m_trainerName = nullptr;
};
