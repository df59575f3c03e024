#pragma once

#include "ui/services/messageservice.h"

// The real boxes, as QMessageBox shows them.
class DialogMessageService final : public MessageService {
public:
    void show(QWidget* parent, const QString& text, Icon icon = Icon::None) override;
};
