#include "ui/widgets/tabcontainer.h"

#include "ui/look/twips.h"
#include "ui/widgets/showncaption.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int headerHeight = twips(300);

// A header keeps the whole caption it is given, but draws no more of it than a caption shows:
// a header is far too narrow for more, and laying out a megabyte on every keystroke in the box
// it follows would make that box as slow again.
class TabHeader : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = shownCaption(option.text);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

} // namespace

TabContainer::TabContainer(const QString& name, int tabCount, int tabsPerRow, QWidget* parent)
    : QWidget(parent)
    , m_tabsPerRow(qMax(1, tabsPerRow))
    , m_headerGroup(new QButtonGroup(this))
    , m_stack(new QStackedWidget(this))
{
    setObjectName(name);
    m_stack->setFrameShape(QFrame::StyledPanel);
    m_headerGroup->setExclusive(true);
    for (int index = 0; index < tabCount; ++index) {
        auto* header = new TabHeader(this);
        header->setObjectName(name + QLatin1Char('_') + QString::number(index));
        header->setCheckable(true);
        header->setFocusPolicy(Qt::TabFocus);
        m_headerGroup->addButton(header, index);
        m_headers.append(header);
        m_stack->addWidget(new QWidget);
    }
    connect(m_headerGroup, &QButtonGroup::idClicked, this, &TabContainer::setCurrentIndex);
    if (tabCount > 0)
        m_headers.first()->setChecked(true);
    layoutParts();
}

int TabContainer::count() const { return m_headers.size(); }

QWidget* TabContainer::page(int index) const { return m_stack->widget(index); }

void TabContainer::setTabCaption(int index, const QString& caption)
{
    if (index >= 0 && index < count())
        m_headers.at(index)->setText(caption);
}

int TabContainer::currentIndex() const { return m_stack->currentIndex(); }

void TabContainer::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    m_headers.at(index)->setChecked(true);
    if (index == m_stack->currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    emit currentChanged(index);
}

QPoint TabContainer::pageOrigin() const
{
    const int frame = m_stack->frameWidth();
    return QPoint(frame, rowCount() * headerHeight + frame);
}

void TabContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

int TabContainer::rowCount() const { return (count() + m_tabsPerRow - 1) / m_tabsPerRow; }

void TabContainer::layoutParts()
{
    // The headers of a row share the width; the last of a row takes what division leaves over.
    for (int index = 0; index < count(); ++index) {
        const int row = index / m_tabsPerRow;
        const int column = index % m_tabsPerRow;
        const int left = width() * column / m_tabsPerRow;
        const int right = width() * (column + 1) / m_tabsPerRow;
        m_headers.at(index)->setGeometry(left, row * headerHeight, right - left, headerHeight);
    }
    const int top = rowCount() * headerHeight;
    m_stack->setGeometry(0, top, width(), qMax(0, height() - top));
}
