#pragma once

#include "calc/battleinput.h"

#include <QGroupBox>
#include <QStringList>

#include <array>

// The fields a side shows, the action last: SideField::Nickname and None have no control.
inline constexpr int sideControlCount = sideFieldCount;

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What a side shows, as typed: the texts of its boxes and lists and the spin boxes' numbers, by
// field, and its conditions; one value that puts a side back as it was.
struct SideShown {
    SideFieldTexts fields;
    QString conditions;
    bool operator==(const SideShown&) const = default;
};

// One trainer's Pokémon in the Battle Round: its fields, the list of its actions, the read-only
// text of its conditions and the button that resolves its action alone. Both sides give their
// controls the same names; the accessible names start with the trainer.
class BattleSideView : public QGroupBox {
    Q_OBJECT
public:
    BattleSideView(const QString& trainer, const char* objectName, QWidget* parent);

    QString text(SideField field) const;
    // Changes the control only when it shows something else, so nothing unchanged repaints.
    void setText(SideField field, const QString& text);
    int value(SideField field) const; // of a spin box
    SideShown shown() const;
    void show(const SideShown& shown);
    void setConditions(const QString& text);

    // The entries of the action list; refilled only when they differ, keeping the typed text.
    void setActions(const QStringList& entries);

    // The side's title: the trainer, then the name its Pokémon goes by, then whether the
    // side still follows its sheet.
    void showTitle(const QString& pokemonName, bool linked);

    QWidget* control(SideField field) const;
    QPushButton* attackAlone() const { return m_attackAlone; }
    // Every control a user can reach, in the order Tab walks them.
    QList<QWidget*> tabChain() const;

signals:
    // The user changed the field (typed, picked or stepped).
    void edited(SideField field);

private:
    void build();
    void addControl(SideField field, QWidget* control);

    QString m_trainer;
    std::array<QWidget*, sideControlCount> m_controls {};
    QLineEdit* m_conditions = nullptr;
    QPushButton* m_attackAlone = nullptr;
    QStringList m_actions;
    QString m_shownTitle;
};
