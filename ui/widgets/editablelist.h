#pragma once

#include <QObject>

class QComboBox;

// Makes a QComboBox behave as the program's editable drop-down list: entries stay in the
// order they were added, typing is only typing (no completion, no new entries, Enter picks
// nothing) and a pick is reported by QComboBox::activated alone.
class EditableList : public QObject {
    Q_OBJECT
public:
    static void prepare(QComboBox* list);

    // Shows the text as the list's own text, with no entry current.
    static void showText(QComboBox* list, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
