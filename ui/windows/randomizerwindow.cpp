#include "ui/windows/randomizerwindow.h"

#include "ui/look/appicon.h"
#include "ui/look/twips.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/fixedwindow.h"
#include "ui/widgets/placedcontrol.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr QSize clientSize { twips(2535), twips(1935) };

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

// An option button whose caption wraps within its height, as the tall "Random Decimal" button
// of the layout needs: QRadioButton itself keeps its caption on one line and cuts it.
class WrappingRadioButton final : public QRadioButton {
public:
    WrappingRadioButton(const QString& caption, QWidget* parent)
        : QRadioButton(caption, parent)
    {
        // Named as QLabel's property, so that whoever measures captions knows they wrap.
        setProperty("wordWrap", true);
    }

protected:
    // The whole button takes the click, the caption's second line too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();

        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

        const QRect textArea
            = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.drawItemText(
            textArea, flags, option.palette, isEnabled(), caption, QPalette::WindowText);

        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = painter.fontMetrics().boundingRect(textArea, flags, caption);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

} // namespace

RandomizerWindow::RandomizerWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Randomizer"));
    setWindowIcon(appIcon());

    m_Text1 = addBox("Text1", twipsRect(120, 240, 375, 285));
    auto* to = new QLabel(QStringLiteral("to"), this);
    to->setObjectName(QStringLiteral("Label1"));
    to->setGeometry(twipsRect(600, 240, 255, 255));
    to->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Text2 = addBox("Text2", twipsRect(960, 240, 375, 285));

    m_Option1 = addOption("Option1", QStringLiteral("Numbers"), twipsRect(1440, 0, 975, 255));
    m_Option2 = addOption("Option2", QStringLiteral("Y/N"), twipsRect(1440, 360, 975, 255));
    m_Option3 = addOption("Option3", QStringLiteral("T/F"), twipsRect(1440, 720, 975, 255));
    m_Option4
        = addOption("Option4", QStringLiteral("Random Decimal"), twipsRect(1440, 1080, 975, 375));

    auto* resultCaption = new QLabel(QStringLiteral("Result:"), this);
    resultCaption->setObjectName(QStringLiteral("Label2"));
    resultCaption->setGeometry(twipsRect(120, 720, 1215, 255));
    resultCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Text3 = addBox("Text3", twipsRect(120, 1200, 1215, 285));
    resultCaption->setBuddy(m_Text3);
    // The two boxes share one caption, the "to" between them.
    m_Text1->setAccessibleName(QStringLiteral("From"));
    m_Text2->setAccessibleName(QStringLiteral("To"));

    m_Command1 = placeControl<QPushButton>(
        this, "Command1", twipsRect(120, 1560, 1095, 375), QStringLiteral("Generate"));
    m_Command2 = placeControl<QPushButton>(
        this, "Command2", twipsRect(1320, 1560, 1095, 375), QStringLiteral("End"));
    connect(m_Command1, &QPushButton::clicked, this, &RandomizerWindow::generate);
    connect(m_Command2, &QPushButton::clicked, this, &QWidget::close);

    FixedWindow::apply(this, clientSize, FixedWindow::Taskbar::Hidden);
    m_Text1->setFocus();
}

QLineEdit* RandomizerWindow::addBox(const char* name, QRect place)
{
    auto* box = placeControl<QLineEdit>(this, name, place);
    removeLengthLimit(box);
    return box;
}

QRadioButton* RandomizerWindow::addOption(const char* name, const QString& caption, QRect place)
{
    return placeControl<WrappingRadioButton>(this, name, place, caption);
}

Randomizer::Mode RandomizerWindow::mode() const
{
    if (m_Option1->isChecked())
        return Randomizer::Mode::Numbers;
    if (m_Option2->isChecked())
        return Randomizer::Mode::YesNo;
    if (m_Option3->isChecked())
        return Randomizer::Mode::TrueFalse;
    if (m_Option4->isChecked())
        return Randomizer::Mode::Decimal;
    return Randomizer::Mode::None;
}

void RandomizerWindow::generate()
{
    const Randomizer::Result result
        = Randomizer::generate(m_Text1->text(), m_Text2->text(), mode(), m_context.random);
    if (result.secondText)
        m_Text2->setText(*result.secondText);
    if (result.resultText)
        m_Text3->setText(*result.resultText);
    const QString message = errorMessage(result.error);
    if (!message.isEmpty())
        m_context.messages.show(this, message);
}
