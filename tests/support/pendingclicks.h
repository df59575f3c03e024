#pragma once

class QWidget;

// An access key presses its button a moment later, once the button's press animation has run.
// Returns once every such press already begun in window has landed: a probe button of the
// window's own is pressed by its access key last, and its press lands after the earlier ones,
// since equal timers fire in the order they were started. Fails the running test when the
// probe's press never lands.
void waitForPendingClicks(QWidget* window);
