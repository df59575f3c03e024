#pragma once

#include "io/rostertabtexts.h"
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

// A field of a roster tab that another window can follow and write.
enum class RosterField {
    Species,
    Nickname,
    Level, // the first tab alone has one
    HpNow,
    HpMax,
    Attack,
    Defense,
    SpecialAttack,
    SpecialDefense,
    Speed,
    Type1,
    Type2,
    Status,
    Moves, // any of the four move names or their PP boxes
    LeechSeed,
    Confused,
};

inline constexpr int rosterFieldCount = static_cast<int>(RosterField::Confused) + 1;

// A tab's texts but the moves, each with the field that holds it. The check below counts them
// with the three texts of each move box: when it fails, a new text wants its field here.
struct RosterTabText {
    RosterField field;
    QString RosterTabTexts::*member;
};
inline constexpr std::array<RosterTabText, 12> rosterTabTexts { {
    { RosterField::Species, &RosterTabTexts::species },
    { RosterField::Nickname, &RosterTabTexts::nickname },
    { RosterField::Status, &RosterTabTexts::status },
    { RosterField::HpNow, &RosterTabTexts::hpNow },
    { RosterField::HpMax, &RosterTabTexts::hpMax },
    { RosterField::Attack, &RosterTabTexts::attack },
    { RosterField::Defense, &RosterTabTexts::defense },
    { RosterField::SpecialAttack, &RosterTabTexts::specialAttack },
    { RosterField::SpecialDefense, &RosterTabTexts::specialDefense },
    { RosterField::Speed, &RosterTabTexts::speed },
    { RosterField::Type1, &RosterTabTexts::type1 },
    { RosterField::Type2, &RosterTabTexts::type2 },
} };
static_assert(sizeof(RosterTabTexts) == (rosterTabTexts.size() + 4 * 3) * sizeof(QString),
    "RosterTabTexts changed: give its new text a field of the sheet");

// One Pokémon of a roster as typed: the tab's texts, its level where the tab has a Level box,
// and the two check boxes.
struct RosterPokemon : RosterTabTexts {
    int tab = 0; // from 0
    // Only the first tab has a Level box.
    std::optional<QString> level;
    bool leechSeed = false; // ticked; the grayed third state is not
    bool confused = false;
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

    // The tab whose "Active" is selected.
    std::optional<int> activeTab() const;
    // Selects "Active" on the tab and rewrites the marker, as a click does, without
    // activeChosen: the caller moved the Pokémon in itself.
    void makeActive(int tab);

    // A text field of the tab; Moves, LeechSeed and Confused have none, Level only on the first
    // tab (elsewhere the text is empty and a write goes nowhere).
    QString text(int tab, RosterField field) const;
    void setText(int tab, RosterField field, const QString& text);
    // The current-PP box beside move box move (from 0).
    void setPp(int tab, int move, const QString& text);
    // LeechSeed or Confused; a tick clears the grayed third state.
    void setChecked(int tab, RosterField field, bool checked);
    bool isChecked(int tab, RosterField field) const;

    // The rest of what a sheet holds, for a whole battle kept in a file or put back by undo.
    // LeechSeed or Confused with its grayed third state.
    Qt::CheckState checkState(int tab, RosterField field) const;
    void setCheckState(int tab, RosterField field, Qt::CheckState state);
    // Move box move (from 0) with both its PP boxes.
    void setMove(
        int tab, int move, const QString& name, const QString& ppNow, const QString& ppMax);
    QString notes(int tab) const;
    void setNotes(int tab, const QString& text);
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    int currentTab() const;
    void setCurrentTab(int tab);
    QString trainerName() const;
    void setTrainerName(const QString& name);
    QString activeMarker() const;
    void setActiveMarker(const QString& text);
    // No tab's "Active" selected, as the sheet opens.
    void clearActive();

signals:
    // A field of the tab changed, typed or set, and so did what the sheet says of it.
    void fieldChanged(int tab, RosterField field);
    // The user made the Pokémon of the tab the active one.
    void activeChosen(int tab);

private:
    void buildTab(int tab);
    void buildTrainerRow();
    // Places a child of a page by its place in the window, as the layout gives it.
    void placeOnPage(QWidget* widget, QRect windowPlace) const;

    void nicknameChanged(const QString& text);
    void trainerNameChanged(const QString& text);
    void showActive();
    void watchTab(int tab);
    // The boxes of each tab, found once by their names: a turn reads and writes them all.
    void keepBoxes(int tab);
    QWidget* findBox(int tab, RosterField field) const;
    QWidget* box(int tab, RosterField field) const;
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
    struct MoveBoxes {
        QLineEdit* name = nullptr;
        QLineEdit* currentPp = nullptr;
        QLineEdit* maximumPp = nullptr;
    };
    std::array<std::array<QWidget*, rosterFieldCount>, tabCount> m_boxes {};
    std::array<std::array<MoveBoxes, moveCount>, tabCount> m_moveBoxes {};
};
