#pragma once

#include <optional>

// The randomizer's Numbers draw done the long way, value by value from the first number upwards
// for as long as the value does not exceed top, taking the first value with u < step * k. Its
// time grows with u * (top - first); the program's own draw must agree with it to the last bit.
std::optional<double> walkNumber(double first, double top, float u);
