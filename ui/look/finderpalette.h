#pragma once

class QWidget;

// The finders' look: a light grey window whose text boxes stay white with black text.
void applyFinderPalette(QWidget* window);
