#pragma once

#include <QObject>
#include <QString>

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

    // The same for a prompt such as "Select Type". It stays the list's text until the user
    // types or picks, but while it is shown the list selects it whole whenever it takes the
    // focus, by a click or by Tab, so that typing replaces it.
    static void showPrompt(QComboBox* list, const QString& prompt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EditableList(QComboBox* list);

    QComboBox* m_list;
    QString m_prompt;
    bool m_showingPrompt = false;
};
