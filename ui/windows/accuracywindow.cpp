#include "ui/windows/accuracywindow.h"

#include "calc/accuracycalculator.h"
#include "calc/numbertext.h"
#include "calc/percentroll.h"
#include "data/accuracystagetable.h"
#include "data/accuracytable.h"
#include "data/evadestagetable.h"
#include "ui/look/accuracyicon.h"
#include "ui/look/bullseyepicture.h"
#include "ui/look/finderpalette.h"
#include "ui/look/twips.h"
#include "ui/services/messageservice.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/fixedwindow.h"
#include "ui/widgets/placedcontrol.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr QSize clientSize { twips(5190), twips(4230) };

const QColor orange(255, 128, 0);

// The captions were sized for a face of 8.25 points; the bullseye word is set larger than that.
constexpr double bullseyeFontScale = 9.75 / 8.25;

void setWhiteGround(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::white);
    widget->setPalette(palette);
}

} // namespace

AccuracyWindow::AccuracyWindow(const UiContext& context)
    : m_context(context)
{
    setObjectName(QStringLiteral("Acc"));
    setWindowTitle(QStringLiteral("Accuracy Kestrin"));
    setWindowIcon(accuracyIcon());
    FixedWindow::apply(this, clientSize);

    // Made back to front: the move frame lies over the top of the outer frame.
    buildInputFrames();
    buildOutputFrame();
    buildHitMarks();
    setColours();
    connectHandlers();

    const QList<QWidget*> order { m_Moves, m_basement, m_plusaccur, m_minusaccur, m_plusevade,
        m_minusevade, m_work, m_accuracy, m_accurcount, m_evade, m_evadecount, m_Chance };
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_Moves->setFocus();

    load();
}

QGroupBox* AccuracyWindow::addFrame(
    QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* frame = placeControl<QGroupBox>(parent, name, place, caption);
    // Opaque, so a frame in front hides what lies behind it.
    frame->setAutoFillBackground(true);
    return frame;
}

void AccuracyWindow::buildInputFrames()
{
    QGroupBox* outer
        = addFrame(this, "outerFrame", QStringLiteral("Input"), twipsRect(0, 0, 2775, 4215));

    QGroupBox* accuracyFrame
        = addFrame(outer, "accuracyFrame", QString(), twipsRect(0, 1800, 2775, 1215));
    QLabel* accuracyCaption = placeLabel(accuracyFrame, "accuracyCaption",
        QStringLiteral("Accuracy  changer"), twipsRect(120, 120, 1455, 255));
    m_accuracy = placeControl<QLineEdit>(
        accuracyFrame, "accuracy", twipsRect(1680, 120, 975, 285), QStringLiteral("1"));
    accuracyCaption->setBuddy(m_accuracy);
    QLabel* accurcountCaption = placeLabel(accuracyFrame, "accurcountCaption",
        QStringLiteral("How many accuracy decreasers in play? (Max. 6)"),
        twipsRect(120, 480, 1455, 615));
    m_plusaccur = placeControl<QPushButton>(
        accuracyFrame, "plusaccur", twipsRect(1680, 480, 495, 255), QStringLiteral("+"));
    m_minusaccur = placeControl<QPushButton>(
        accuracyFrame, "minusaccur", twipsRect(2160, 480, 495, 255), QStringLiteral("-"));
    m_accurcount = placeControl<QLineEdit>(
        accuracyFrame, "accurcount", twipsRect(1680, 840, 975, 285), QStringLiteral("0"));
    accurcountCaption->setBuddy(m_accurcount);

    QGroupBox* evadeFrame
        = addFrame(outer, "evadeFrame", QString(), twipsRect(0, 3000, 2775, 1215));
    QLabel* evadeCaption = placeLabel(evadeFrame, "evadeCaption", QStringLiteral("Evade changer"),
        twipsRect(120, 120, 1215, 255));
    m_evade = placeControl<QLineEdit>(
        evadeFrame, "evade", twipsRect(1680, 120, 975, 285), QStringLiteral("1"));
    evadeCaption->setBuddy(m_evade);
    QLabel* evadecountCaption = placeLabel(evadeFrame, "evadecountCaption",
        QStringLiteral("How many evade increasers in play? (Max 6)"),
        twipsRect(120, 480, 1335, 615));
    m_plusevade = placeControl<QPushButton>(
        evadeFrame, "plusevade", twipsRect(1680, 480, 495, 255), QStringLiteral("+"));
    m_minusevade = placeControl<QPushButton>(
        evadeFrame, "minusevade", twipsRect(2160, 480, 495, 255), QStringLiteral("-"));
    m_evadecount = placeControl<QLineEdit>(
        evadeFrame, "evadecount", twipsRect(1680, 840, 975, 285), QStringLiteral("0"));
    evadecountCaption->setBuddy(m_evadecount);

    QGroupBox* move
        = addFrame(this, "moveFrame", QStringLiteral("Input"), twipsRect(0, 0, 2775, 1815));
    m_Moves = new QComboBox(move);
    m_Moves->setObjectName(QStringLiteral("Moves"));
    m_Moves->setGeometry(twipsRect(360, 360, 2055, 315));
    EditableList::prepare(m_Moves);
    // The list's only caption is its prompt, which picking or typing replaces.
    m_Moves->setAccessibleName(QStringLiteral("Move"));
    m_basement = placeControl<QLineEdit>(
        move, "basement", twipsRect(840, 720, 1095, 285), QStringLiteral("99.6"));
    placeLabel(move, "basementCaption",
        QStringLiteral("Base accuracy (it is not suggested you change this  yourself!)"),
        twipsRect(360, 1080, 2055, 615))
        ->setBuddy(m_basement);

    // A screen reader would read "+" and "-" out as bare signs.
    m_plusaccur->setAccessibleName(QStringLiteral("One more accuracy decreaser"));
    m_minusaccur->setAccessibleName(QStringLiteral("One accuracy decreaser less"));
    m_plusevade->setAccessibleName(QStringLiteral("One more evade increaser"));
    m_minusevade->setAccessibleName(QStringLiteral("One evade increaser less"));

    for (QLineEdit* field : { m_accuracy, m_accurcount, m_evade, m_evadecount })
        field->setReadOnly(true);
}

void AccuracyWindow::buildOutputFrame()
{
    QGroupBox* frame
        = addFrame(this, "outputFrame", QStringLiteral("Output"), twipsRect(2760, 0, 2415, 1695));
    QLabel* chanceCaption = placeLabel(frame, "ChanceCaption",
        QStringLiteral("Chance of move hitting..."), twipsRect(240, 240, 1935, 375));
    m_Chance = placeControl<QLineEdit>(frame, "Chance", twipsRect(600, 600, 1095, 285), QString());
    chanceCaption->setBuddy(m_Chance);
    m_Chance->setReadOnly(true);
    placeLabel(frame, "HMCaption", QStringLiteral("The move missed, or hit?"),
        twipsRect(240, 1080, 1935, 255));

    m_HM = placeLabel(frame, "HM", QString(), twipsRect(600, 1320, 1095, 255));
    m_HM->setFrameShape(QFrame::Box);
    m_HM->setAutoFillBackground(true);
    QFont bold = m_HM->font();
    bold.setBold(true);
    m_HM->setFont(bold);

    m_work = placeControl<QPushButton>(
        this, "work", twipsRect(2880, 1800, 2205, 495), QStringLiteral("Work"));
}

void AccuracyWindow::buildHitMarks()
{
    m_b = new QLabel(this);
    m_b->setObjectName(QStringLiteral("b"));
    m_b->setGeometry(twipsRect(3720, 2520, 480, 480));
    m_b->setPixmap(bullseyePicture());
    m_b->hide();

    m_e = placeLabel(this, "e", QStringLiteral("BULLSEYE"), twipsRect(3360, 3120, 1215, 255));
    m_e->setAlignment(Qt::AlignCenter);
    m_e->setFrameShape(QFrame::Box);
    m_e->setAutoFillBackground(true);
    QFont larger = m_e->font();
    larger.setPointSizeF(larger.pointSizeF() * bullseyeFontScale);
    m_e->setFont(larger);
    m_e->hide();

    QLabel* thanks = placeLabel(this, "thanksLabel",
        QStringLiteral("Thanks to Orla Venning, Tamsin Reyke for programming and the "
                       "Brackwater Research Team!"),
        twipsRect(2880, 3600, 2295, 615));
    thanks->setWordWrap(true);
}

void AccuracyWindow::setColours()
{
    applyFinderPalette(this);

    QPalette chance = m_Chance->palette();
    chance.setColor(QPalette::Text, orange);
    m_Chance->setPalette(chance);
    setWhiteGround(m_HM, QPalette::Window);
    setWhiteGround(m_e, QPalette::Window);
}

void AccuracyWindow::connectHandlers()
{
    // Typing and picking are told apart: a pick also changes the edit's text, but only typing
    // raises textEdited.
    connect(m_Moves->lineEdit(), &QLineEdit::textEdited, this, [this] { lookUpMove(false); });
    connect(m_Moves, &QComboBox::activated, this, [this] { lookUpMove(true); });

    connect(m_plusaccur, &QPushButton::clicked, this,
        [this] { step(m_accurcount, m_accuracy, &AccuracyStageTable::multiplier, 1); });
    connect(m_minusaccur, &QPushButton::clicked, this,
        [this] { step(m_accurcount, m_accuracy, &AccuracyStageTable::multiplier, -1); });
    connect(m_plusevade, &QPushButton::clicked, this,
        [this] { step(m_evadecount, m_evade, &EvadeStageTable::multiplier, 1); });
    connect(m_minusevade, &QPushButton::clicked, this,
        [this] { step(m_evadecount, m_evade, &EvadeStageTable::multiplier, -1); });
    connect(m_accurcount, &QLineEdit::textChanged, this, [this] { clamp(m_accurcount); });
    connect(m_evadecount, &QLineEdit::textChanged, this, [this] { clamp(m_evadecount); });

    connect(m_work, &QPushButton::clicked, this, &AccuracyWindow::work);
}

void AccuracyWindow::load()
{
    m_Moves->addItems(AccuracyTable::listedMoves());
    EditableList::showText(m_Moves, QStringLiteral("Please select a move"));
}

void AccuracyWindow::lookUpMove(bool picked)
{
    const auto base = AccuracyTable::baseAccuracy(m_Moves->currentText(),
        picked ? AccuracyTable::Lookup::Picked : AccuracyTable::Lookup::Typed);
    if (base)
        m_basement->setText(NumberText::fromNumber(*base));
}

void AccuracyWindow::step(QLineEdit* count, QLineEdit* multiplier, StageLookup lookup, int by)
{
    const auto current = NumberText::toNumber(count->text());
    if (!current)
        return;
    // Setting the count runs its clamp before setText returns, so the count read back below
    // is already within 0 to 6.
    count->setText(NumberText::fromNumber(*current + by));
    const auto clamped = NumberText::toNumber(count->text());
    if (!clamped)
        return;
    // Written even when the count stood still at either end.
    if (const auto factor = lookup(*clamped))
        multiplier->setText(NumberText::fromNumber(*factor));
}

void AccuracyWindow::clamp(QLineEdit* count)
{
    // Each setText that changes the text runs this again, nested; that run finds it in range.
    if (const auto value = NumberText::toNumber(count->text()); value && *value < 1)
        count->setText(QStringLiteral("0"));
    if (const auto value = NumberText::toNumber(count->text()); value && *value > 6)
        count->setText(QStringLiteral("6"));
}

void AccuracyWindow::work()
{
    const AccuracyResult result
        = AccuracyCalculator::compute(m_accuracy->text(), m_basement->text(), m_evade->text());
    switch (result.error) {
    case AccuracyError::None:
        break;
    case AccuracyError::BaseNotNumber:
        // Told before anything moves: the last answer and its marks stay as they were.
        m_context.messages.show(this, QStringLiteral("Enter the base accuracy as a number."));
        return;
    case AccuracyError::AccuracyNotNumber:
    case AccuracyError::EvadeNotNumber:
        // Only this window writes the multipliers, always from its tables.
        return;
    }

    m_b->hide();
    m_e->hide();
    m_Chance->setText(NumberText::fromNumber(result.chance));
    const int roll = percentRoll(m_context.random);
    if (AccuracyCalculator::hits(roll, result.chance)) {
        m_HM->setText(QStringLiteral("HIT"));
        m_b->show();
        m_e->show();
    } else {
        m_HM->setText(QStringLiteral("MISS"));
    }
}
