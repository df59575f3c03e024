#include "data/typelist.h"

const QStringList& TypeList::names()
{
    static const QStringList list { QStringLiteral("Fire"), QStringLiteral("Water"),
        QStringLiteral("Grass"), QStringLiteral("Electric"), QStringLiteral("Ice"),
        QStringLiteral("Psychic"), QStringLiteral("Normal"), QStringLiteral("Fighting"),
        QStringLiteral("Flying"), QStringLiteral("Ground"), QStringLiteral("Rock"),
        QStringLiteral("Bug"), QStringLiteral("Poison"), QStringLiteral("Ghost"),
        QStringLiteral("Dragon"), QStringLiteral("Evil"), QStringLiteral("Steel") };
    return list;
}
