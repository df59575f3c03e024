#pragma once

#include "ui/services/messageservice.h"

#include <QString>

#include <memory>

class QMessageBox;

// The real boxes, as QMessageBox shows them.
class DialogMessageService final : public MessageService {
public:
    DialogMessageService();
    ~DialogMessageService() override;

    DialogMessageService(const DialogMessageService&) = delete;
    DialogMessageService& operator=(const DialogMessageService&) = delete;

    void prepare(QWidget* parent) override;

protected:
    void present(QWidget* parent, const QString& text, Icon icon) override;
    SaveAnswer ask(QWidget* parent, const QString& text) override;

private:
    static QMessageBox* makeBox(QWidget* parent);
    static void forgetEarlierFocus(QMessageBox* box);
    static QString boxName();

    std::unique_ptr<QMessageBox> m_ownerless;
};
