#pragma once

#include <optional>
#include <string_view>

// How many rounds or strikes a move with a random length lasts.
enum class CountRule {
    TwoToFive,
    OneToFour,
    TwoOrThree,
    ThreeOrFour,
};

// A note with a count in it, drawn afresh every time the note is written.
struct BuiltNote {
    CountRule rule;
    std::string_view prefix;
    std::string_view suffix;
};

// Damages a move deals whatever the statistics.
struct FixedDamages {
    int normal;
    int critical;
};

// One move of the catalogue. An empty text means the move has none.
struct MoveRecord {
    std::string_view name;
    std::optional<int> power {};
    std::string_view type {};
    std::string_view category {};
    std::string_view fixedNote {};
    std::optional<BuiltNote> builtNote {};
    std::optional<FixedDamages> fixedDamages {};
};
