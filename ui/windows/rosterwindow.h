#pragma once

#include "ui/services/uicontext.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TabContainer;
struct RosterVariant;

// A trainer's scratch sheet for six Pokémon, one per tab. The same class serves both trainers;
// RosterVariant holds the few points in which their windows differ.
class RosterWindow : public QWidget {
    Q_OBJECT
public:
    enum class Trainer { One, Two };

    RosterWindow(Trainer trainer, const UiContext& context);

    static constexpr int tabCount = 6;

private:
    void buildTab(int tab);
    void buildTrainerRow();
    // Places a child of a page by its place in the window, as the layout gives it.
    void placeOnPage(QWidget* widget, QRect windowPlace) const;

    void nicknameChanged(const QString& text);
    void trainerNameChanged(const QString& text);
    void showActive();
    void showCredits();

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
