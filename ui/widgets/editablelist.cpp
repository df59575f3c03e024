#include "ui/widgets/editablelist.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
}

bool EditableList::eventFilter(QObject* watched, QEvent* event)
{
    // QComboBox turns Enter into a pick of the entry the text matches case-insensitively.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
