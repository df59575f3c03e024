#pragma once

#include <QRadioButton>

// An option button whose caption wraps within its height, as a tall option button of a fixed
// layout needs: QRadioButton itself keeps its caption on one line and cuts it. The whole button
// takes the click, the caption's second line too.
class WrappingRadioButton final : public QRadioButton {
    Q_OBJECT
public:
    WrappingRadioButton(const QString& caption, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};
