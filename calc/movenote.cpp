#include "calc/movenote.h"

#include "calc/countrule.h"
#include "calc/numbertext.h"
#include "data/movecatalogue.h"

namespace MoveNote {

std::optional<QString> compose(const MoveRecord& record, RandomSource& random)
{
    if (!record.fixedNote.empty())
        return MoveCatalogue::text(record.fixedNote);
    if (record.builtNote) {
        const BuiltNote& note = *record.builtNote;
        // One plain digit whatever the user's locale.
        return MoveCatalogue::text(note.prefix)
            + NumberText::fromNumber(drawCount(note.rule, random), QLocale::c())
            + MoveCatalogue::text(note.suffix);
    }
    return std::nullopt;
}

} // namespace MoveNote
