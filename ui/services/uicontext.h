#pragma once

class RandomSource;
class MessageService;

// What every window draws on: the program's one random sequence and its message boxes.
struct UiContext {
    RandomSource& random;
    MessageService& messages;
};
