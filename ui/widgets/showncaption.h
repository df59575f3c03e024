#pragma once

#include <QString>

// How much of a text a caption shows: no tab header, title bar or one-line label is wide enough
// for more, and drawing a megabyte on every change would cost more than the box it follows.
constexpr int shownCaptionLength = 300;

// What a caption shows of text: the whole text up to shownCaptionLength characters, of a longer
// one its start and an ellipsis in that many.
QString shownCaption(const QString& text);
