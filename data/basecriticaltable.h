#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <string_view>

// The critical hit finder's own species table: 151 species in the order its list shows them,
// each with the base critical value a percent roll must not exceed for a critical hit.
class BaseCriticalTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    static std::span<const Entry> entries();

    // The names in table order, to fill the species list.
    static QStringList names();

    // The value of the species whose name is exactly this text (case and blanks count).
    static std::optional<int> find(const QString& name);
};
