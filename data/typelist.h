#pragma once

#include <QStringList>

// The 17 type names in the order every type selector shows them.
class TypeList {
public:
    static const QStringList& names();
};
