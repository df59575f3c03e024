#include "ui/widgets/tabcontainer.h"

#include "ui/look/twips.h"
#include "ui/widgets/literaltext.h"
#include "ui/widgets/showncaption.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int headerHeight = twips(300);

// A header keeps the whole caption it is given, but draws no more of it than a caption shows:
// a header is far too narrow for more, and laying out a megabyte on every keystroke in the box
// it follows would make that box as slow again. Its button text escapes what a button would
// take for an access key, so the caption shows as typed.
class TabHeader : public QPushButton {
public:
    using QPushButton::QPushButton;

    const QString& caption() const { return m_caption; }

    void setCaption(const QString& caption)
    {
        m_caption = caption;
        setText(LiteralText::forButton(caption));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = LiteralText::forButton(shownCaption(m_caption));
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    QString m_caption;
};

TabHeader* header(const QList<QPushButton*>& headers, int index)
{
    return static_cast<TabHeader*>(headers.at(index));
}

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
    if (index < 0 || index >= count())
        return;
    header(m_headers, index)->setCaption(caption);
    // A page is called by its header's caption.
    QAccessibleEvent renamed(page(index), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QString TabContainer::tabCaption(int index) const
{
    return index >= 0 && index < count() ? header(m_headers, index)->caption() : QString();
}

int TabContainer::indexOf(const QWidget* page) const
{
    return m_stack->indexOf(const_cast<QWidget*>(page));
}

int TabContainer::currentIndex() const { return m_stack->currentIndex(); }

void TabContainer::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    m_headers.at(index)->setChecked(true);
    const int previous = m_stack->currentIndex();
    if (index == previous)
        return;
    m_stack->setCurrentIndex(index);
    announceSelection(previous);
    announceSelection(index);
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

void TabContainer::announceSelection(int index)
{
    // A screen reader hears the headers as page tabs, selected or not; the button's own event
    // speaks of its checked state only.
    if (index < 0 || index >= count())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(m_headers.at(index), changed);
    QAccessible::updateAccessibility(&event);
}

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
