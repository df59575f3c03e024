#pragma once

#include "data/moverecord.h"

#include <QString>

#include <optional>

class RandomSource;

// The note a pick of a move writes: its fixed note, or its built note with a count drawn from
// random; nothing for a move without a note, which draws nothing.
namespace MoveNote {

std::optional<QString> compose(const MoveRecord& record, RandomSource& random);

} // namespace MoveNote
