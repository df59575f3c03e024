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

    // Runs while a box is "open", to look at the windows as the user would see them then.
    std::function<void(const Message&)> whileShown;

protected:
    void present(QWidget* parent, const QString& text, Icon icon) override;
};
