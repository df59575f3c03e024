/*
 * Lays out the randomizer window and hands its input to Randomizer::generate. One call takes both
 * number texts, the checked mode and the random source from the context, and returns an error code
 * with optional texts for the second box and the result box. Those texts are written before any
 * message appears, so one press can change a box and still report an error.
 */
#include "ui/windows/randomizerwindow.h"

#include "ui/look/appicon.h"
#include "ui/look/twips.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/fixedwindow.h"
#include "ui/widgets/placedcontrol.h"
#include "ui/widgets/wrappingradiobutton.h"
#include "ui/windows/windownames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize clientSize { twips(2535), twips(1935) };

// SecondNotDigit gives an empty string just as None does. generate() shows no message for an empty
// string, so that error passes silently.
QString errorMessage(Randomizer::Error error)
{
    switch (error) {
    case Randomizer::Error::NotNumbers:
        return QStringLiteral("Enter numbers only.");
    case Randomizer::Error::RangeReversed:
        return QStringLiteral(
            "Make sure the number in the second box is larger than the one in the first.");
    case Randomizer::Error::NoMode:
        return QStringLiteral("Select a form of randomization.");
    case Randomizer::Error::SecondNotDigit:
    case Randomizer::Error::None:
        break;
    }
    return QString();
}

} // namespace

RandomizerWindow::RandomizerWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(WindowNames::randomizer());
    setWindowTitle(QStringLiteral("Randomizer"));
    setWindowIcon(appIcon());

    m_firstNumber = addBox("Text1", twipsRect(120, 240, 375, 285));
    auto* to = new QLabel(QStringLiteral("to"), this);
    to->setObjectName(QStringLiteral("Label1"));
    to->setGeometry(twipsRect(600, 240, 255, 255));
    to->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_secondNumber = addBox("Text2", twipsRect(960, 240, 375, 285));

    m_numbersOption = addOption("Option1", QStringLiteral("Numbers"), twipsRect(1440, 0, 975, 255));
    m_yesNoOption = addOption("Option2", QStringLiteral("Y/N"), twipsRect(1440, 360, 975, 255));
    m_trueFalseOption = addOption("Option3", QStringLiteral("T/F"), twipsRect(1440, 720, 975, 255));
    // Taller than the other options, 375 twips against 255, which leaves its longer caption room
    // to wrap.
    m_decimalOption
        = addOption("Option4", QStringLiteral("Random Decimal"), twipsRect(1440, 1080, 975, 375));

    auto* resultCaption = new QLabel(QStringLiteral("Result:"), this);
    resultCaption->setObjectName(QStringLiteral("Label2"));
    resultCaption->setGeometry(twipsRect(120, 720, 1215, 255));
    resultCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_result = addBox("Text3", twipsRect(120, 1200, 1215, 285));
    resultCaption->setBuddy(m_result);
    // The two boxes share one caption, the "to" between them.
    m_firstNumber->setAccessibleName(QStringLiteral("From"));
    m_secondNumber->setAccessibleName(QStringLiteral("To"));

    m_generateButton = placeControl<QPushButton>(
        this, "Command1", twipsRect(120, 1560, 1095, 375), QStringLiteral("Generate"));
    m_endButton = placeControl<QPushButton>(
        this, "Command2", twipsRect(1320, 1560, 1095, 375), QStringLiteral("End"));
    connect(m_generateButton, &QPushButton::clicked, this, &RandomizerWindow::generate);
    connect(m_endButton, &QPushButton::clicked, this, &QWidget::close);

    FixedWindow::apply(this, clientSize, FixedWindow::Taskbar::Hidden);
    m_firstNumber->setFocus();
}

// Lifts the length limit as well, because a plain QLineEdit stops at 32767 characters.
QLineEdit* RandomizerWindow::addBox(const char* name, QRect place)
{
    auto* box = placeControl<QLineEdit>(this, name, place);
    removeLengthLimit(box);
    return box;
}

// All options get this window as their parent. Qt keeps radio buttons with the same parent
// exclusive, so checking one clears the others without a button group.
QRadioButton* RandomizerWindow::addOption(const char* name, const QString& caption, QRect place)
{
    return placeControl<WrappingRadioButton>(this, name, place, caption);
}

// At most one option is checked, so the order of the tests does not matter. The constructor checks
// none, so the mode is None until the user picks one.
Randomizer::Mode RandomizerWindow::mode() const
{
    if (m_numbersOption->isChecked())
        return Randomizer::Mode::Numbers;
    if (m_yesNoOption->isChecked())
        return Randomizer::Mode::YesNo;
    if (m_trueFalseOption->isChecked())
        return Randomizer::Mode::TrueFalse;
    if (m_decimalOption->isChecked())
        return Randomizer::Mode::Decimal;
    return Randomizer::Mode::None;
}

void RandomizerWindow::generate()
{
    const Randomizer::Result result = Randomizer::generate(
        m_firstNumber->text(), m_secondNumber->text(), mode(), m_context.random);
    // An absent text leaves the box as it is, which differs from an empty text, which would clear
    // it.
    if (result.secondText)
        m_secondNumber->setText(*result.secondText);
    if (result.resultText)
        m_result->setText(*result.resultText);
    const QString message = errorMessage(result.error);
    if (!message.isEmpty())
        m_context.messages.show(this, message);
}
