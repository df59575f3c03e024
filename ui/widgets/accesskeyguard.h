#pragma once

#include <QObject>

class QWidget;

// Alt with a key is an access key, never typing: when no control of the window takes it (the
// access key of a disabled button, a letter that is no access key), the key must not fall
// through to the field that has the focus, which would take it as typed text.
class AccessKeyGuard : public QObject {
    Q_OBJECT
public:
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
