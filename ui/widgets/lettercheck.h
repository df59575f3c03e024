#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class MessageService;

// Runs the letter rule on every change of one of the main window's number fields and clears a
// refused text after its message.
class LetterCheck : public QObject {
    Q_OBJECT
public:
    // Runs the check on every change of field. A refused text is announced by message and then
    // cleared, which is itself a change and runs the check again; onAccepted runs for every
    // accepted text.
    static void attach(QLineEdit* field, const QString& message, MessageService& messages,
        std::function<void()> onAccepted = {});

private:
    LetterCheck(QLineEdit* field, const QString& message, MessageService& messages,
        std::function<void()> onAccepted);
    void check(const QString& text);

    QLineEdit* m_field;
    QString m_message;
    MessageService& m_messages;
    std::function<void()> m_onAccepted;
};
