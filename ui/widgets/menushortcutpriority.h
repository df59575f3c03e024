#pragma once

#include <QObject>

class QWidget;

// A window's menu shortcuts win over the same keys in its text fields: Ctrl+A opens the
// accuracy finder rather than selecting the field's text.
class MenuShortcutPriority : public QObject {
    Q_OBJECT
public:
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuShortcutPriority(QWidget* window);

    QWidget* m_window;
};
