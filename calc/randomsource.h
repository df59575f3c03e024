#pragma once

// The one source of chance in the program. Every roll of every window draws from the same
// instance, in the order the handlers run, so a session can be replayed from a fresh start.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // One single-precision number, uniform in [0, 1).
    virtual float next() = 0;
};
