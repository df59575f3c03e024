#include "tests/support/recordingmessageservice.h"

void RecordingMessageService::present(QWidget*, const QString& text, Icon icon)
{
    messages.append({ text, icon });
    if (whileShown)
        whileShown(messages.last());
}

QStringList RecordingMessageService::texts() const
{
    QStringList result;
    for (const Message& message : messages)
        result.append(message.text);
    return result;
}
