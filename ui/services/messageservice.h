#pragma once

#include <QString>

class QWidget;

// Every modal box of the program goes through here, so tests can record the boxes and go on.
class MessageService {
public:
    enum class Icon { None, Information };

    virtual ~MessageService() = default;

    // Shows one box with the program's title and an OK button and returns once it is dismissed.
    void show(QWidget* parent, const QString& text, Icon icon = Icon::None)
    {
        present(parent, text, icon);
    }

protected:
    // What a service does to show a box; the icon is always given.
    virtual void present(QWidget* parent, const QString& text, Icon icon) = 0;
};
