#pragma once

#include "data/moverecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The moves the main window offers, in the order its attack list shows them (alphabetical
// but not sorted: "Double Kick" comes before "Doubleslap").
class MoveCatalogue {
public:
    static std::span<const MoveRecord> records();

    // Every name, in catalogue order.
    static QStringList names();

    // The record whose name is exactly this text (case and blanks count), or nullptr.
    static const MoveRecord* find(const QString& name);

    // A text of the catalogue as the program's string.
    static QString text(std::string_view data);
};
