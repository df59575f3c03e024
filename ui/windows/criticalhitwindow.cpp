#include "ui/windows/criticalhitwindow.h"

#include "calc/criticalhitroll.h"
#include "calc/numbertext.h"
#include "data/basecriticaltable.h"
#include "ui/look/appicon.h"
#include "ui/look/finderpalette.h"
#include "ui/look/twips.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/fixedwindow.h"
#include "ui/widgets/placedcontrol.h"
#include "ui/windows/windownames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

constexpr QSize clientSize { twips(1950), twips(1875) };

// The layouts were drawn for an 8.25 pt face that the program font stands in for; the outcome
// box was drawn larger, at 9.75 pt, and keeps that proportion to whatever the program font is.
constexpr double outcomeFontScale = 9.75 / 8.25;

// One box per person, in the order the credits have always run: information, programming,
// beta testing, editing of the user interface.
constexpr std::array<const char*, 4> credits {
    "Information: Wendeline Prask gathered the base critical value of every species.",
    "Programming: Osric Tallowby wrote the Critical Hit Finder.",
    "Beta testing: Junna Veldcorr rolled attack after attack until the numbers held.",
    "User interface editing: Piet Ambervale arranged and tidied this window.",
};

} // namespace

CriticalHitWindow::CriticalHitWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(WindowNames::criticalHit());
    setWindowTitle(QStringLiteral("Critical "));
    setWindowIcon(appIcon());
    FixedWindow::apply(this, clientSize);

    applyFinderPalette(this);

    m_speciesList = new QComboBox(this);
    m_speciesList->setObjectName(QStringLiteral("poke"));
    m_speciesList->setGeometry(twipsRect(0, 0, 1935, 315));
    EditableList::prepare(m_speciesList);
    // The window has no labels: the list's prompt and the first text of bc are the captions
    // the user sees, and typing or a result replaces them.
    m_speciesList->setAccessibleName(QStringLiteral("Pokémon"));

    m_baseCritical
        = addTextBox("bc", QStringLiteral("Base Critical"), twipsRect(0, 360, 1335, 285));
    m_baseCritical->setAccessibleName(QStringLiteral("Base Critical"));

    m_attackButton = new QPushButton(QStringLiteral("Attack!"), this);
    m_attackButton->setObjectName(QStringLiteral("Command1"));
    m_attackButton->setGeometry(twipsRect(360, 720, 1215, 375));

    m_outcome = addTextBox("Text2", QString(), twipsRect(120, 1200, 1695, 285));
    QFont outcomeFont = m_outcome->font();
    outcomeFont.setPointSizeF(outcomeFont.pointSizeF() * outcomeFontScale);
    m_outcome->setFont(outcomeFont);
    m_outcome->setAccessibleName(QStringLiteral("Critical hit or normal damage"));

    m_creditsButton = new QPushButton(QStringLiteral("Credits"), this);
    m_creditsButton->setObjectName(QStringLiteral("Command2"));
    m_creditsButton->setGeometry(twipsRect(360, 1560, 1215, 255));

    // Typing and picking are separate events of the list; both look the species up the same way.
    connect(
        m_speciesList->lineEdit(), &QLineEdit::textEdited, this, &CriticalHitWindow::lookUpSpecies);
    connect(m_speciesList, &QComboBox::activated, this, &CriticalHitWindow::lookUpSpecies);
    connect(m_attackButton, &QPushButton::clicked, this, &CriticalHitWindow::attack);
    connect(m_creditsButton, &QPushButton::clicked, this, &CriticalHitWindow::showCredits);

    m_speciesList->addItems(BaseCriticalTable::names());
    EditableList::showPrompt(m_speciesList, QStringLiteral("Select Pokémon"));
}

QLineEdit* CriticalHitWindow::addTextBox(const char* name, const QString& text, QRect place)
{
    auto* box = placeControl<QLineEdit>(this, name, place, text);
    box->setReadOnly(true);
    return box;
}

void CriticalHitWindow::lookUpSpecies()
{
    // A text that names no species (part of a name, other capitals) leaves the last value.
    if (const std::optional<int> value = BaseCriticalTable::find(m_speciesList->currentText()))
        m_baseCritical->setText(NumberText::fromNumber(*value));
}

void CriticalHitWindow::attack()
{
    const CriticalHitRoll::Result result
        = CriticalHitRoll::roll(m_baseCritical->text(), m_context.random);
    switch (result.outcome) {
    case CriticalHitRoll::Outcome::CriticalHit:
        m_outcome->setText(QStringLiteral("Critical Hit!"));
        break;
    case CriticalHitRoll::Outcome::NormalDamage:
        m_outcome->setText(QStringLiteral("Normal Damage."));
        break;
    case CriticalHitRoll::Outcome::NoBaseCritical:
        m_context.messages.show(this, QStringLiteral("Pick a Pokémon first."));
        break;
    }
}

void CriticalHitWindow::showCredits()
{
    for (const char* credit : credits)
        m_context.messages.show(this, QString::fromUtf8(credit));
}
