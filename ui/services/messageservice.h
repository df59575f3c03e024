#pragma once

#include <QString>

class QWidget;

// Every modal box of the program goes through here, so tests can record the boxes and go on.
class MessageService {
public:
    enum class Icon { None, Information };
    // The answers to a question about unsaved changes.
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~MessageService() = default;

    // Shows one box with the program's title and an OK button and returns once it is dismissed.
    void show(QWidget* parent, const QString& text, Icon icon = Icon::None)
    {
        present(parent, text, icon);
    }

    // Asks whether to save unsaved changes before they would be lost, with Save, Discard and
    // Cancel; a service that cannot ask loses nothing.
    SaveAnswer askToSave(QWidget* parent, const QString& text) { return ask(parent, text); }

    // Makes ready ahead, while the program waits for input, what the first box over parent
    // needs, so that it comes up as fast as the later ones; it shows nothing.
    virtual void prepare([[maybe_unused]] QWidget* parent) { }

protected:
    // What a service does to show a box; the icon is always given.
    virtual void present(QWidget* parent, const QString& text, Icon icon) = 0;
    virtual SaveAnswer ask(QWidget*, const QString&) { return SaveAnswer::Cancel; }
};
