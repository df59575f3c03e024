#pragma once

// Why no chance of hitting could be worked out; the window words each one.
enum class AccuracyError {
    None,
    AccuracyNotNumber,
    BaseNotNumber,
    EvadeNotNumber,
};

struct AccuracyResult {
    AccuracyError error = AccuracyError::None;
    // In percent, unrounded: a roll hits when it is at most this.
    double chance = 0.0;
};
