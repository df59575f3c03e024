#include "ui/windows/battlesideview.h"

#include "data/basecriticaltable.h"
#include "data/moveeffects.h"
#include "data/typelist.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/placedcontrol.h"
#include "ui/widgets/showncaption.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

enum class Kind { Text, List, Stage, Count };

// Where each field sits: two label and field pairs a row, read left to right and down, which is
// also the order Tab walks them. The access keys are the same on both sides; pressing one again
// goes on to the other side's field.
struct FieldPlace {
    SideField field;
    const char* name;
    const char* caption;
    Kind kind;
    int row;
    int column; // 0 or 1
};

constexpr std::array<FieldPlace, 19> fieldPlaces { {
    { SideField::Species, "species", "&Species", Kind::List, 0, 0 },
    { SideField::Level, "level", "&Level", Kind::Text, 0, 1 },
    { SideField::Type1, "type1", "Type &1", Kind::List, 1, 0 },
    { SideField::Type2, "type2", "Type &2", Kind::List, 1, 1 },
    { SideField::HpNow, "hpNow", "&HP now", Kind::Text, 2, 0 },
    { SideField::HpMax, "hpMax", "HP ma&x", Kind::Text, 2, 1 },
    { SideField::Status, "status", "Stat&us", Kind::List, 3, 0 },
    { SideField::Speed, "speed", "S&peed", Kind::Text, 3, 1 },
    { SideField::Attack, "attack", "A&ttack", Kind::Text, 4, 0 },
    { SideField::AttackStage, "attackStage", "&Attack stage", Kind::Stage, 4, 1 },
    { SideField::Defense, "defense", "&Defense", Kind::Text, 5, 0 },
    { SideField::DefenseStage, "defenseStage", "Defense stag&e", Kind::Stage, 5, 1 },
    { SideField::SpecialAttack, "specialAttack", "Special (Attac&k)", Kind::Text, 6, 0 },
    { SideField::SpecialStage, "specialStage", "Spe&cial stage", Kind::Stage, 6, 1 },
    { SideField::SpecialDefense, "specialDefense", "Special (De&fense)", Kind::Text, 7, 0 },
    { SideField::SpeedStage, "speedStage", "Speed sta&ge", Kind::Stage, 7, 1 },
    { SideField::AccuracyCount, "accuracyCount", "Accurac&y decreasers", Kind::Count, 8, 0 },
    { SideField::EvasionCount, "evasionCount", "E&vasion increasers", Kind::Count, 8, 1 },
    { SideField::Action, "action", "Acti&on", Kind::List, 9, 0 },
} };

constexpr int actionRow = 9;
constexpr int conditionsRow = 10;

const QStringList& statusEntries()
{
    static const QStringList entries { QString(), QStringLiteral("Sleeping"),
        QStringLiteral("Poison"), QStringLiteral("Paralyzed"), QStringLiteral("Burned"),
        QStringLiteral("Frozen"), QStringLiteral("Toxic") };
    return entries;
}

QStringList entriesOf(SideField field)
{
    switch (field) {
    case SideField::Species:
        return BaseCriticalTable::names();
    case SideField::Type1:
    case SideField::Type2:
        return TypeList::names();
    case SideField::Status:
        return statusEntries();
    default:
        return {};
    }
}

// Qt's own sizing measures a list once, over the entries it holds when its window is first
// shown, and keeps that width however the entries change later, so that the fields beside it
// stay where they are. The action list keeps its width so too, but is measured before it is
// shown: measured at the showing, every move's name would be measured between the window being
// shown and its first picture. Until its window's first picture on screen it follows its
// entries; from then on it keeps the width it has.
class WidthKeptOnceShown final : public QObject {
public:
    explicit WidthKeptOnceShown(QComboBox* list)
        : QObject(list)
    {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window, not the list: a list scrolled out of sight is not painted.
        auto* list = static_cast<QComboBox*>(parent());
        if (watched == list && event->type() == QEvent::Show && !m_window) {
            m_window = list->window();
            m_window->installEventFilter(this);
        } else if (watched == m_window && event->type() == QEvent::Paint && m_window->isVisible()) {
            // After that picture the list, shown once, is measured over the same entries again
            // and then keeps that width.
            QTimer::singleShot(0, list,
                [list] { list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow); });
            list->removeEventFilter(this);
            m_window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window = nullptr;
};

QString withoutAccessKey(const char* caption)
{
    return QString::fromUtf8(caption).remove(QLatin1Char('&'));
}

} // namespace

BattleSideView::BattleSideView(const QString& trainer, const char* objectName, QWidget* parent)
    : QGroupBox(parent)
    , m_trainer(trainer)
{
    setObjectName(QLatin1String(objectName));
    build();
    showTitle(QString(), true);
}

void BattleSideView::build()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    for (const FieldPlace& place : fieldPlaces) {
        QWidget* input = nullptr;
        switch (place.kind) {
        case Kind::Text: {
            auto* box = new QLineEdit(this);
            removeLengthLimit(box);
            connect(box, &QLineEdit::textEdited, this, [this, place] { emit edited(place.field); });
            input = box;
            break;
        }
        case Kind::List: {
            auto* list = new QComboBox(this);
            EditableList::prepare(list);
            removeLengthLimit(list->lineEdit());
            list->addItems(entriesOf(place.field));
            // The entries of every list but the actions stay as they are: sized to them once,
            // the list keeps the width its first showing would give it, and is not measured
            // over all its entries again when the window is first shown.
            if (place.field == SideField::Action)
                new WidthKeptOnceShown(list);
            else
                list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            EditableList::showText(list, QString());
            connect(list->lineEdit(), &QLineEdit::textEdited, this,
                [this, place] { emit edited(place.field); });
            connect(list, &QComboBox::activated, this, [this, place] { emit edited(place.field); });
            input = list;
            break;
        }
        case Kind::Stage:
        case Kind::Count: {
            auto* spin = new QSpinBox(this);
            if (place.kind == Kind::Stage)
                spin->setRange(-MoveEffects::stageLimit, MoveEffects::stageLimit);
            else
                spin->setRange(0, MoveEffects::countLimit);
            connect(spin, &QSpinBox::valueChanged, this, [this, place, spin] {
                if (!spin->signalsBlocked())
                    emit edited(place.field);
            });
            input = spin;
            break;
        }
        }
        input->setObjectName(QLatin1String(place.name));
        input->setAccessibleName(m_trainer + QLatin1Char(' ') + withoutAccessKey(place.caption));
        auto* label = new QLabel(QString::fromUtf8(place.caption), this);
        label->setBuddy(input);
        const int column = place.column * 2;
        grid->addWidget(label, place.row, column);
        // The action list takes the whole row but the room of the button beside it.
        grid->addWidget(input, place.row, column + 1, 1, place.field == SideField::Action ? 2 : 1);
        m_controls.at(static_cast<int>(place.field)) = input;
    }

    m_attackAlone = new QPushButton(QStringLiteral("Attack"), this);
    m_attackAlone->setObjectName(QStringLiteral("attackAlone"));
    m_attackAlone->setAccessibleName(m_trainer + QStringLiteral(" Attack"));
    grid->addWidget(m_attackAlone, actionRow, 3);

    m_conditions = new QLineEdit(this);
    m_conditions->setObjectName(QStringLiteral("conditions"));
    m_conditions->setReadOnly(true);
    removeLengthLimit(m_conditions);
    m_conditions->setAccessibleName(m_trainer + QStringLiteral(" Conditions"));
    auto* label = new QLabel(QStringLiteral("Co&nditions"), this);
    label->setBuddy(m_conditions);
    grid->addWidget(label, conditionsRow, 0);
    grid->addWidget(m_conditions, conditionsRow, 1, 1, 3);
}

QWidget* BattleSideView::control(SideField field) const
{
    const int index = static_cast<int>(field);
    return index < sideControlCount ? m_controls.at(index) : nullptr;
}

QString BattleSideView::text(SideField field) const
{
    QWidget* widget = control(field);
    if (!widget)
        return {};
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    return QString::number(static_cast<QSpinBox*>(widget)->value());
}

void BattleSideView::setText(SideField field, const QString& text)
{
    QWidget* widget = control(field);
    if (!widget)
        return;
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        if (box->text() != text)
            box->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (list->currentText() != text)
            EditableList::showText(list, text);
    } else if (auto* spin = static_cast<QSpinBox*>(widget); spin->value() != text.toInt()) {
        const QSignalBlocker quiet(spin);
        spin->setValue(text.toInt());
    }
}

int BattleSideView::value(SideField field) const
{
    auto* spin = qobject_cast<QSpinBox*>(control(field));
    return spin ? spin->value() : 0;
}

SideShown BattleSideView::shown() const
{
    SideShown shown;
    for (const FieldPlace& place : fieldPlaces)
        shown.fields[place.field] = text(place.field);
    shown.conditions = m_conditions->text();
    return shown;
}

void BattleSideView::show(const SideShown& shown)
{
    for (const FieldPlace& place : fieldPlaces)
        setText(place.field, shown.fields[place.field]);
    setConditions(shown.conditions);
}

void BattleSideView::setConditions(const QString& text)
{
    if (m_conditions->text() != text) {
        m_conditions->setText(text);
        m_conditions->setCursorPosition(0);
    }
}

void BattleSideView::setActions(const QStringList& entries)
{
    if (entries == m_actions)
        return;
    m_actions = entries;
    auto* list = static_cast<QComboBox*>(control(SideField::Action));
    const QString typed = list->currentText();
    list->clear();
    list->addItems(entries);
    EditableList::showText(list, typed);
}

void BattleSideView::showTitle(const QString& pokemonName, bool linked)
{
    QString title = m_trainer + QStringLiteral("'s Pokémon");
    if (!pokemonName.isEmpty())
        title += QStringLiteral(": ") + shownCaption(pokemonName);
    if (!linked)
        title += QStringLiteral(" (not linked)");
    if (title != m_shownTitle) {
        m_shownTitle = title;
        setTitle(title);
    }
}

QList<QWidget*> BattleSideView::tabChain() const
{
    QList<QWidget*> chain;
    for (const FieldPlace& place : fieldPlaces) {
        chain << control(place.field);
        if (place.field == SideField::Action)
            chain << m_attackAlone;
    }
    chain << m_conditions;
    return chain;
}
