#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
struct UiContext;
class MessageService;
class RandomSource;

// The "Status Changer" frame: rolls whether a status change takes hold, and explains itself.
class StatusRoller : public QObject {
    Q_OBJECT
public:
    StatusRoller(QLineEdit* chance, QLabel* answer, const UiContext& context, QObject* parent);

    void roll();
    void showInfo();

private:
    QLineEdit* m_chance;
    QLabel* m_answer;
    RandomSource& m_random;
    MessageService& m_messages;
};
