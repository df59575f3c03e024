#pragma once

#include <QObject>

class QLabel;

// The "Credits" frame: one step of the credit cycle per tick.
class CreditsTicker : public QObject {
    Q_OBJECT
public:
    CreditsTicker(QLabel* label, QObject* parent);

    void tick();

private:
    QLabel* m_label;
};
