#include "ui/widgets/wrappingradiobutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingRadioButton::WrappingRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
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
