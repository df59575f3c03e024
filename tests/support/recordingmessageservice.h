#pragma once

#include "ui/services/messageservice.h"

#include <QList>
#include <QString>

#include <functional>

// Stands in for the real boxes: records each one and returns at once, as if OK was pressed.
class RecordingMessageService final : public MessageService {
public:
    struct Message {
        QString text;
        Icon icon;
    };

    QStringList texts() const;
    QList<Message> messages;

    // The questions about unsaved changes asked so far, and the answers to give them in turn;
    // with none left, Discard, as a user closing a window means it.
    QStringList questions;
    QList<SaveAnswer> answers;

    // Runs while a box is "open", to look at the windows as the user would see them then.
    std::function<void(const Message&)> whileShown;

    // The windows whose first box was made ready, in turn.
    QList<QWidget*> prepared;
    void prepare(QWidget* parent) override { prepared.append(parent); }

protected:
    void present(QWidget* parent, const QString& text, Icon icon) override;
    SaveAnswer ask(QWidget* parent, const QString& text) override;
};
