#include "ui/widgets/editablelist.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

EditableList::EditableList(QComboBox* list)
    : QObject(list)
    , m_list(list)
{
    // The prompt is gone once the user has typed or picked, or the window wrote another text.
    connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { m_showingPrompt = false; });
    connect(list, &QComboBox::activated, this, [this] { m_showingPrompt = false; });
    connect(list->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != m_prompt)
            m_showingPrompt = false;
    });
}

namespace {

// An editable QComboBox builds a completer for a line edit that comes without one. The lists
// complete nothing, so their line edits come with this one, which each lets go of at once.
QLineEdit* lineEditWithoutCompleter()
{
    static QCompleter* idle = nullptr;
    if (!idle) {
        idle = new QCompleter;
        idle->setCompletionMode(QCompleter::InlineCompletion);
        qAddPostRoutine([] {
            delete idle;
            idle = nullptr;
        });
    }
    auto* edit = new QLineEdit;
    edit->setCompleter(idle);
    return edit;
}

} // namespace

void EditableList::prepare(QComboBox* list)
{
    list->setLineEdit(lineEditWithoutCompleter());
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setDuplicatesEnabled(true);
    list->setMaxVisibleItems(12);
    // Keys reach the list itself, which hands them to its line edit; watch both.
    auto* filter = new EditableList(list);
    list->installEventFilter(filter);
    list->lineEdit()->installEventFilter(filter);
}

void EditableList::showText(QComboBox* list, const QString& text)
{
    list->setCurrentIndex(-1);
    list->setEditText(text);
    if (auto* behaviour = list->findChild<EditableList*>(QString(), Qt::FindDirectChildrenOnly))
        behaviour->m_showingPrompt = false;
}

void EditableList::showPrompt(QComboBox* list, const QString& prompt)
{
    showText(list, prompt);
    if (auto* behaviour = list->findChild<EditableList*>(QString(), Qt::FindDirectChildrenOnly)) {
        behaviour->m_prompt = prompt;
        behaviour->m_showingPrompt = true;
    }
}

bool EditableList::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // QComboBox turns Enter into a pick of the entry the text matches case-insensitively.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (m_showingPrompt)
            m_list->lineEdit()->selectAll();
        break;
    case QEvent::FocusOut: {
        // Leaving the list ends the edit, and QComboBox takes the end of an edit for a pick of
        // the entry the text matches, even in other capitals, which it then writes over the
        // typed text: leaving a list is neither typing nor picking. Without the line edit's
        // signals QComboBox never hears that the edit ended. The event is handled here, once,
        // so that it is handled with them held back.
        const QSignalBlocker quiet(m_list->lineEdit());
        watched->event(event);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // A click into the text would put the cursor after the prompt, and typing would add to
        // it; while the prompt shows, the click takes the focus and leaves the prompt selected.
        if (m_showingPrompt && watched == m_list->lineEdit()) {
            if (event->type() == QEvent::MouseButtonPress && !m_list->hasFocus())
                m_list->setFocus(Qt::MouseFocusReason);
            m_list->lineEdit()->selectAll();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
