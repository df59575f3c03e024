#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class MessageService;

// The check the main window runs on every change of its five number fields. It refuses texts
// that start with a lower-case letter, and nothing else: an accepted text need not be a number.
class LetterCheck : public QObject {
    Q_OBJECT
public:
    // True when text sorts from "a" to "z" inclusive, code unit by code unit.
    static bool isRefused(const QString& text);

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
