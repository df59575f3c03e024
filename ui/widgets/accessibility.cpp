#include "ui/widgets/accessibility.h"

#include "ui/widgets/literaltext.h"
#include "ui/widgets/logview.h"
#include "ui/widgets/logviewinterface.h"
#include "ui/widgets/tabcontainer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QWindow>

namespace {

QString shownText(const QLabel* label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // A label with a buddy draws its "&" as an access key, any other label as it is.
    return label->buddy() ? LiteralText::shownByButton(text) : text;
}

// The caption of the label whose buddy the control is.
QString captionOf(const QWidget* control)
{
    for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return shownText(label);
    }
    return QString();
}

// What a control is called: its own accessible name, else its caption. Qt's own interfaces fall
// back to the title of the frame around a control, which names the group and not the control.
QString nameOf(const QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    return captionOf(control);
}

// A bare line drawn to set parts of a frame apart: nothing a screen reader should stop at.
bool isDecoration(const QWidget* widget)
{
    if (widget->metaObject() != &QFrame::staticMetaObject)
        return false;
    const QFrame::Shape shape = static_cast<const QFrame*>(widget)->frameShape();
    return shape == QFrame::HLine || shape == QFrame::VLine;
}

// Qt's own interface of a top-level widget that is neither a main window nor a dialog is a
// "client" (a filler to AT-SPI), which a screen reader does not announce as a window.
class WindowInterface final : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

// A tab header of a TabContainer, a checkable button to Qt.
class PageTabInterface final : public QAccessibleWidget {
public:
    explicit PageTabInterface(QAbstractButton* header)
        : QAccessibleWidget(header, QAccessible::PageTab)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return header()->accessibleName().isEmpty()
                ? LiteralText::shownByButton(header()->text())
                : header()->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = false;
        state.checked = false;
        state.selectable = true;
        state.selected = header()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            header()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* header() const { return static_cast<QAbstractButton*>(widget()); }
};

// A check box or option button. Qt's own interface toggles the button for a screen reader's
// press, which changes its check without the click a window listens to, so the roster's
// marker would miss an "Active" chosen that way; here the press is a click, as Space or the
// mouse gives.
class CheckableButtonInterface final : public QAccessibleWidget {
public:
    CheckableButtonInterface(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return LiteralText::shownByButton(button()->text());
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        const auto* box = qobject_cast<const QCheckBox*>(button());
        state.checkStateMixed = box && box->checkState() == Qt::PartiallyChecked;
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList { toggleAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == toggleAction()) {
            if (button()->isEnabled())
                button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A page of a TabContainer, called by what its header shows.
class TabPageInterface final : public QAccessibleWidget {
public:
    TabPageInterface(QWidget* page, const TabContainer* container)
        : QAccessibleWidget(page, QAccessible::Pane)
        , m_container(container)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_container->tabCaption(m_container->indexOf(widget()));
        return QAccessibleWidget::text(kind);
    }

private:
    const TabContainer* m_container;
};

// A frame: named by its title, with the lines drawn in it left out.
class FrameInterface final : public QAccessibleWidget {
public:
    explicit FrameInterface(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty()
                ? LiteralText::shownByButton(static_cast<QGroupBox*>(widget())->title())
                : own;
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = parts();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(parts().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> parts() const
    {
        QList<QWidget*> shown;
        for (QWidget* part : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!part->isWindow() && !isDecoration(part))
                shown.append(part);
        }
        return shown;
    }
};

// Read-only text shared by the text box and the label: what a screen reader reads, selects
// and moves through, character by character.
class PlainText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override
    {
        return content().mid(start, qMax(0, end - start));
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

protected:
    virtual QString content() const = 0;
};

// A single-line text box. Qt's own interface calls a read-only box editable too, and names a
// box without a caption after the frame it is in.
class TextBoxInterface final : public QAccessibleWidget,
                               public PlainText,
                               public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return nameOf(box());
        if (kind == QAccessible::Value)
            return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QRect characterRect(int offset) const override
    {
        // The cursor's place tells how far alignment and scrolling have moved the text.
        const QString shown = box()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int shift
            = cursor.center().x() - metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        const int left = shift + metrics.horizontalAdvance(shown.left(offset));
        const QRect character(
            left, cursor.top(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
        return QRect(box()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

    // Edits go through the box as typing does, so the window hears of them the same way.
    void deleteText(int start, int end) override
    {
        box()->setSelection(start, end - start);
        box()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        box()->setSelection(start, end - start);
        box()->insert(text);
    }

protected:
    QString content() const override { return box()->displayText(); }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

// An editable drop-down list. Qt's own interface gives the shown text as the list's name on
// Linux, so every list sounds like what it shows; here it keeps the name of what it holds and
// the shown text is its value. The list's line edit is the list's own text, not a child of it.
class ListInterface final : public QAccessibleWidget {
public:
    explicit ListInterface(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return nameOf(list());
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.editable = list()->isEditable();
        state.hasPopup = true;
        return state;
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if ((type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface)
            && list()->lineEdit()) {
            if (QAccessibleInterface* text
                = QAccessible::queryAccessibleInterface(list()->lineEdit()))
                return text->interface_cast(type);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction(), pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// A label. One that is named (most often by the caption beside it, whose buddy it is) shows a
// result: it reads as the read-only text boxes holding the other results do, called by its
// caption, with what it shows as its value and text. A screen reader says a label's name and
// not its text, so a named label read as a label would never say its result.
class LabelInterface final : public QAccessibleWidget, public PlainText {
public:
    explicit LabelInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        if (showsResult())
            return QAccessible::EditableText;
        return label()->text().isEmpty() && !label()->pixmap().isNull() ? QAccessible::Graphic
                                                                        : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return showsResult() ? nameOf(label()) : shownText(label());
        if (kind == QAccessible::Value)
            return showsResult() ? shownText(label()) : QString();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (showsResult()) {
            state.readOnly = true;
            state.editable = false;
        }
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy()) {
            if (QAccessibleInterface* buddy
                = QAccessible::queryAccessibleInterface(label()->buddy()))
                related.append({ buddy, QAccessible::Labelled });
        }
        return related;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

protected:
    QString content() const override { return shownText(label()); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool showsResult() const { return !nameOf(label()).isEmpty(); }
};

// The program keeps windows built ahead and message boxes hidden between uses, each with its
// window on the display: Qt lists every such window as the application's child, so a screen
// reader would find a closed roster or a message already dismissed. Only the windows on screen
// are the application's.
class ShownWindowsInterface : public QAccessibleApplication {
public:
    int childCount() const override { return int(shownWindows().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QObjectList windows = shownWindows();
        if (index < 0 || index >= windows.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(windows.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(shownWindows().indexOf(child->object())) : -1;
    }

private:
    static QObjectList shownWindows()
    {
        QObjectList shown;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible() || window->type() == Qt::Popup
                || window->type() == Qt::Desktop)
                continue;
            if (QAccessibleInterface* root = window->accessibleRoot(); root && root->object())
                shown.append(root->object());
        }
        return shown;
    }
};

const TabContainer* containerOfPage(const QWidget* widget)
{
    const auto* stack = qobject_cast<const QStackedWidget*>(widget->parentWidget());
    if (!stack)
        return nullptr;
    const auto* container = qobject_cast<const TabContainer*>(stack->parentWidget());
    return container && container->indexOf(widget) >= 0 ? container : nullptr;
}

QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (object && object == qApp && className == QLatin1String(object->metaObject()->className()))
        return new ShownWindowsInterface;
    // Decided once, on the object's own class; Qt goes on to the base classes when this
    // declines. A widget being destroyed is down to its QWidget part by now and is declined.
    if (!object || !object->isWidgetType()
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);

    if (auto* list = qobject_cast<QComboBox*>(widget))
        return new ListInterface(list);
    if (auto* log = qobject_cast<LogView*>(widget))
        return new LogViewInterface(log);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        // A spin box reads its own line edit.
        if (box->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return new TextBoxInterface(box);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Tooltips are labels too, with a role of their own.
        return label->isWindow() ? nullptr : new LabelInterface(label);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return new FrameInterface(frame);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (qobject_cast<TabContainer*>(button->parentWidget()))
            return new PageTabInterface(button);
        if (qobject_cast<QCheckBox*>(button))
            return new CheckableButtonInterface(button, QAccessible::CheckBox);
        if (qobject_cast<QRadioButton*>(button))
            return new CheckableButtonInterface(button, QAccessible::RadioButton);
        return nullptr;
    }
    if (const TabContainer* container = containerOfPage(widget))
        return new TabPageInterface(widget, container);
    // A plain QWidget window has no class of its own, and the program makes none: declining it
    // also declines every widget whose destructor has reached its QWidget part.
    if (widget->isWindow() && widget->metaObject() != &QWidget::staticMetaObject
        && !qobject_cast<QMainWindow*>(widget)) {
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Window || type == Qt::Tool || type == Qt::SplashScreen)
            return new WindowInterface(widget);
    }
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    // Qt asks the factory installed last first; Qt's own is installed with the QApplication.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programInterface);
}

} // namespace Accessibility
