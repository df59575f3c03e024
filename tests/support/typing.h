#pragma once

#include <QString>

class QWidget;

// Types text key by key into widget, as a keyboard would, including characters QTest::keyClicks
// cannot map to a key (accented and non-Latin letters, which it would turn into "?"). A pair of
// surrogates is one character and arrives as one key.
void typeText(QWidget* widget, const QString& text);
