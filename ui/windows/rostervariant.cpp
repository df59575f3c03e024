#include "ui/windows/rostervariant.h"

#include "ui/windows/windownames.h"

namespace {

constexpr RosterVariant trainerOne { WindowNames::trainerOne, "Trainer 1", 3840, 2520, true,
    "This version of the roster was programmed by Corvin Ashgrove." };

constexpr RosterVariant trainerTwo { WindowNames::trainerTwo, "Trainer 2", 3720, 2400, false,
    "The roster was programmed by Corvin Ashgrove." };

} // namespace

const RosterVariant& RosterVariant::of(RosterWindow::Trainer trainer)
{
    return trainer == RosterWindow::Trainer::One ? trainerOne : trainerTwo;
}
