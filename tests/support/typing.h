#pragma once

#include <QString>

class QWidget;

// Types text key by key into widget, as a user would, including characters QTest::keyClicks
// cannot map to a key (accented and non-Latin letters).
void typeText(QWidget* widget, const QString& text);
