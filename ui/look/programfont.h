#pragma once

// The windows' fixed places and sizes were made for a small sans-serif face; this sets one that
// fits them on every screen scale.
void applyProgramFont();
