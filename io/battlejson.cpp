/*
 * Turns a whole battle record into a JSON object and back. The writers and the readers are built
 * in mirrored pairs, one for each level of the record, and share the field tables of BattleFields,
 * so a field added to a table is both written and read. List indexes go into the file as names and
 * come back by looking the name up. Reading does not stop at the first problem: the readers report
 * to the JsonFieldReader passed through them and still return a record, so a caller has to ask the
 * reader whether that record counts.
 */
#include "io/battlejson.h"

#include "calc/battleinput.h"
#include "data/basecriticaltable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "io/battlefields.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace {

using namespace BattleFields;

// The position of a name is the numeric value of its CheckMark, used as an index when writing and
// cast back when reading, so the order must follow the enum. Changing a name makes files already
// saved with it unreadable.
constexpr std::array<const char*, 3> checkMarkNames { "unchecked", "partial", "checked" };

// Shared by write and readBattle, so both sides of the format use the same keys; index 0 is the
// one numbered 1 in the file.
const QString trainerKeys[2] = { QStringLiteral("trainer1"), QStringLiteral("trainer2") };
const QString sideKeys[2] = { QStringLiteral("side1"), QStringLiteral("side2") };

QString key(const char* name) { return QString::fromLatin1(name); }

// The catalogue is asked once, at the first call, and the list lives until the program ends, so
// returning a reference is fine and looking up many moves does not build the list again.
const QStringList& moveNames()
{
    static const QStringList names = MoveCatalogue::names();
    return names;
}

// ---- Writing

template <class Record, std::size_t N>
void putTexts(
    QJsonObject& json, const Record& record, const std::array<TextField<Record>, N>& fields)
{
    // Each table entry pairs a JSON key with a pointer to a member, so one loop serves any record
    // type; takeTexts walks the same tables the other way.
    for (const TextField<Record>& field : fields)
        json.insert(key(field.key), record.*field.member);
}

// The mark must be one of the three named values, as it indexes the array directly: a value of 1
// gives "partial".
QJsonValue checkMarkJson(CheckMark mark)
{
    return key(checkMarkNames[static_cast<std::size_t>(mark)]);
}

// Mirrors readPokemon, which looks for the same keys. Every move box is written, filled or not,
// because its place in the array is what tells readPokemon which box it belongs to.
QJsonObject pokemonJson(const RosterPokemonRecord& pokemon)
{
    QJsonObject json;
    putTexts(json, pokemon, pokemonTexts);
    QJsonArray moves;
    for (const RosterMove& move : pokemon.moves) {
        QJsonObject moveJson;
        putTexts(moveJson, move, moveTexts);
        moves.append(moveJson);
    }
    json.insert(QStringLiteral("moves"), moves);
    json.insert(QStringLiteral("leechSeed"), checkMarkJson(pokemon.leechSeed));
    json.insert(QStringLiteral("confused"), checkMarkJson(pokemon.confused));
    json.insert(QStringLiteral("active"), pokemon.active);
    json.insert(QStringLiteral("caption"), pokemon.caption);
    return json;
}

// The order of the pokemon and tabLevels arrays is the tab order: readRoster puts element i back
// into slot i, and currentTab counts from 0 into the same tabs.
QJsonObject rosterJson(const RosterRecord& roster)
{
    QJsonObject json;
    json.insert(QStringLiteral("open"), roster.open);
    putTexts(json, roster, rosterTexts);
    json.insert(QStringLiteral("currentTab"), roster.currentTab);
    QJsonArray pokemon;
    for (const RosterPokemonRecord& one : roster.pokemon)
        pokemon.append(pokemonJson(one));
    json.insert(QStringLiteral("pokemon"), pokemon);
    QJsonArray levels;
    for (const QString& level : roster.tabLevels)
        levels.append(level);
    json.insert(QStringLiteral("tabLevels"), levels);
    return json;
}

// Any index outside the list, negative or past its end, becomes null. Since the file holds the
// name and not the index, a list that is later reordered still reads back to the right entry.
QJsonValue nameOrNull(int index, const QStringList& names)
{
    return index >= 0 && index < names.size() ? QJsonValue(names[index]) : QJsonValue::Null;
}

// Null stands for no number at all, which is different from a written 0; optionalWhole turns it
// back into an empty optional.
QJsonValue wholeOrNull(const std::optional<int>& number)
{
    return number ? QJsonValue(*number) : QJsonValue::Null;
}

// Serves both a Pokemon's own moves and those taken over by Transform, and readMoves reads both
// back. Each slot is written in its place, with null for a move index outside the list.
QJsonArray movesJson(const std::array<MoveSlot, moveSlotCount>& boxes)
{
    QJsonArray moves;
    for (const MoveSlot& slot : boxes) {
        moves.append(QJsonObject { { QStringLiteral("move"), nameOrNull(slot.move, moveNames()) },
            { QStringLiteral("metronome"), slot.metronome },
            { QStringLiteral("ppNow"), wholeOrNull(slot.ppNow) },
            { QStringLiteral("ppMax"), wholeOrNull(slot.ppMax) } });
    }
    return moves;
}

// The fields are grouped in tables by kind, since each kind has its own way of saying "none".
// readConditions goes through the same tables, so a new condition of an existing kind needs only a
// table entry.
QJsonObject conditionsJson(const SideConditions& conditions)
{
    QJsonObject json;
    for (const auto& field : conditionFlags)
        json.insert(key(field.key), conditions.*field.member);
    for (const auto& field : conditionCounts)
        json.insert(key(field.key), conditions.*field.member);
    // An empty count is written as null, so that it is not taken for a count of 0 when read.
    for (const auto& field : conditionMaybeCounts) {
        const std::optional<int>& count = conditions.*field.member;
        json.insert(key(field.key), count ? QJsonValue(*count) : QJsonValue::Null);
    }
    for (const auto& field : conditionMoves)
        json.insert(key(field.key), nameOrNull(conditions.*field.member, moveNames()));
    for (const auto& field : conditionTypes)
        json.insert(key(field.key), nameOrNull(conditions.*field.member, TypeList::names()));
    // Slots count from 0, so 0 is a real slot and is written as a number; a negative value means
    // no slot and becomes null.
    for (const auto& field : conditionSlots) {
        const int slot = conditions.*field.member;
        json.insert(key(field.key), slot >= 0 ? QJsonValue(slot) : QJsonValue::Null);
    }
    // After Transform: the other's species by name, its five stats and its moves.
    json.insert(QStringLiteral("transformedSpecies"),
        nameOrNull(conditions.transformedSpecies, BaseCriticalTable::names()));
    QJsonArray stats;
    for (const int stat : conditions.transformedStats)
        stats.append(stat);
    json.insert(QStringLiteral("transformedStats"), stats);
    json.insert(QStringLiteral("transformedMoves"), movesJson(conditions.transformedMoves));
    return json;
}

// Species, types, status and moves go out as names, null where there is none, while the plain
// numbers follow the pokemonNumbers table.
QJsonObject pokemonStateJson(const PokemonFields& pokemon)
{
    QJsonObject json;
    json.insert(QStringLiteral("species"), nameOrNull(pokemon.species, BaseCriticalTable::names()));
    json.insert(QStringLiteral("nickname"), pokemon.nickname);
    for (const auto& field : pokemonNumbers)
        json.insert(key(field.key), pokemon.*field.member);
    json.insert(QStringLiteral("type1"), nameOrNull(pokemon.type1, TypeList::names()));
    json.insert(QStringLiteral("type2"), nameOrNull(pokemon.type2, TypeList::names()));
    // The status value is used as an index into statusNames, and readPokemonState casts the index
    // back, so the list has to stay in the order of the enum.
    json.insert(QStringLiteral("status"),
        pokemon.status
            ? QJsonValue(BattleInput::statusNames().at(static_cast<int>(*pokemon.status)))
            : QJsonValue::Null);
    json.insert(QStringLiteral("moves"), movesJson(pokemon.moves));
    return json;
}

QJsonObject battlerJson(const Battler& battler)
{
    QJsonObject stages;
    // stageKeys and stageFields are walked by one index, so entry i of both must be the same
    // stage; otherwise a value would be saved under another stage's key.
    for (std::size_t i = 0; i < stageKeys.size(); ++i)
        stages.insert(key(stageKeys[i].key), battler.stages.*BattleInput::stageFields[i].stage);
    return { { QStringLiteral("pokemon"), pokemonStateJson(battler.pokemon) },
        { QStringLiteral("stages"), stages },
        { QStringLiteral("conditions"), conditionsJson(battler.conditions) },
        { QStringLiteral("tab"), battler.tab >= 0 ? QJsonValue(battler.tab) : QJsonValue::Null } };
}

QJsonObject sideJson(const BattleSideRecord& side)
{
    QJsonObject json;
    for (const SideFieldKey& field : sideFieldKeys)
        json.insert(key(field.key), side.fields[field.field]);
    // The link key is written in both cases: null says that the side is not linked, and readLink
    // treats that differently from a missing key.
    if (side.link) {
        json.insert(QStringLiteral("link"),
            QJsonObject { { QStringLiteral("trainer"), side.link->trainer },
                { QStringLiteral("tab"), side.link->tab } });
    } else {
        json.insert(QStringLiteral("link"), QJsonValue::Null);
    }
    json.insert(QStringLiteral("conditionsShown"), side.conditionsShown);
    json.insert(QStringLiteral("state"), battlerJson(side.battler));
    return json;
}

// The words go into one string separated by single spaces, as in "12 7 305", which is the exact
// form that readDice demands. The seed is widened to qint64 because QJsonValue has no constructor
// for an unsigned number, and a 32-bit value fits without loss.
QJsonObject diceJson(const RandomState& random)
{
    QStringList words;
    words.reserve(RandomState::wordCount);
    for (const std::uint32_t word : random.words)
        words << QString::number(word);
    return { { QStringLiteral("seed"), static_cast<qint64>(random.seed) },
        { QStringLiteral("index"), random.index },
        { QStringLiteral("words"), words.join(QLatin1Char(' ')) } };
}

// ---- Reading

template <class Record, std::size_t N>
void takeTexts(JsonFieldReader& reader, const QJsonObject& json, Record& record,
    const std::array<TextField<Record>, N>& fields)
{
    // There is no test for a missing key here, unlike for the conditions: each text is asked of
    // the reader whether or not the object has it.
    for (const TextField<Record>& field : fields)
        record.*field.member = reader.text(json, key(field.key));
}

// The comparison is exact, so "Checked" with a capital is reported as a bad value. After the
// report Unchecked is returned only to have something to go on with.
CheckMark readCheckMark(JsonFieldReader& reader, const QJsonObject& json, const QString& name)
{
    const QString text = reader.text(json, name);
    for (std::size_t i = 0; i < checkMarkNames.size(); ++i) {
        if (text == QLatin1String(checkMarkNames[i]))
            return static_cast<CheckMark>(i);
    }
    reader.badValue(name, QStringLiteral("\"unchecked\", \"partial\" or \"checked\""));
    return CheckMark::Unchecked;
}

RosterPokemonRecord readPokemon(JsonFieldReader& reader, const QJsonObject& json)
{
    RosterPokemonRecord pokemon;
    takeTexts(reader, json, pokemon, pokemonTexts);
    const QString movesKey = QStringLiteral("moves");
    const QJsonArray moves = reader.list(json, movesKey, static_cast<int>(pokemon.moves.size()));
    for (int i = 0; i < static_cast<int>(pokemon.moves.size()); ++i) {
        const QJsonObject move = reader.element(moves, i, movesKey);
        // The element is fetched first, while the reader still stands at the parent object,
        // because element is given the key and index itself. Entering takes two levels, the key
        // and the index, so two leaves must follow, or the later fields would be read under the
        // wrong path.
        reader.enter(movesKey);
        reader.enterIndex(i);
        takeTexts(reader, move, pokemon.moves[static_cast<std::size_t>(i)], moveTexts);
        reader.leave();
        reader.leave();
    }
    pokemon.leechSeed = readCheckMark(reader, json, QStringLiteral("leechSeed"));
    pokemon.confused = readCheckMark(reader, json, QStringLiteral("confused"));
    pokemon.active = reader.flag(json, QStringLiteral("active"));
    pokemon.caption = reader.text(json, QStringLiteral("caption"));
    return pokemon;
}

RosterRecord readRoster(JsonFieldReader& reader, const QJsonObject& json)
{
    RosterRecord roster;
    roster.open = reader.flag(json, QStringLiteral("open"));
    takeTexts(reader, json, roster, rosterTexts);
    // The upper bound is the last tab, so a currentTab that passes the check can index the arrays
    // of tabs.
    roster.currentTab
        = static_cast<int>(reader.whole(json, QStringLiteral("currentTab"), 0, rosterTabCount - 1));
    const QString pokemonKey = QStringLiteral("pokemon");
    const QJsonArray pokemon = reader.list(json, pokemonKey, rosterTabCount);
    for (int i = 0; i < rosterTabCount; ++i) {
        const QJsonObject one = reader.element(pokemon, i, pokemonKey);
        reader.enter(pokemonKey);
        reader.enterIndex(i);
        roster.pokemon[static_cast<std::size_t>(i)] = readPokemon(reader, one);
        reader.leave();
        reader.leave();
    }
    const QString levelsKey = QStringLiteral("tabLevels");
    const QJsonArray levels = reader.list(json, levelsKey, rosterTabCount);
    // With an empty list the loop does not run at all, so the levels keep their defaults and no
    // element is asked for; the loop over the pokemon has no such condition.
    for (int i = 0; i < rosterTabCount && !levels.isEmpty(); ++i)
        roster.tabLevels[static_cast<std::size_t>(i)] = reader.textElement(levels, i, levelsKey);
    return roster;
}

// Null means no link. Another kind of value, such as a number or a text, is reported and also
// gives no link, while an object is read for its trainer and tab.
std::optional<SideLink> readLink(JsonFieldReader& reader, const QJsonObject& json)
{
    const QString name = QStringLiteral("link");
    const QJsonValue value = json.value(name);
    if (value.isNull())
        return std::nullopt;
    // A missing key is let through here on purpose of the test: it goes on to reader.object, so it
    // is handled like any other missing object and not as null.
    if (!value.isUndefined() && !value.isObject()) {
        reader.wrongKind(name, QStringLiteral("null or an object"));
        return std::nullopt;
    }
    const QJsonObject link = reader.object(json, name);
    reader.enter(name);
    SideLink result;
    // The trainer is counted from 1 and the tab from 0, so only the tab can be used as an index as
    // it stands.
    result.trainer = static_cast<int>(reader.whole(link, QStringLiteral("trainer"), 1, 2));
    result.tab = static_cast<int>(reader.whole(link, QStringLiteral("tab"), 0, rosterTabCount - 1));
    reader.leave();
    return result;
}

// A condition the file does not name keeps its default: the engine gains conditions over time,
// and a battle saved before one existed did not have it.
template <class Value, std::size_t N, class Read>
void takeConditions(const QJsonObject& json, SideConditions& conditions,
    const std::array<ConditionField<Value>, N>& fields, Read read)
{
    // The read function gets both the value and its name: some kinds check the value themselves,
    // others let the reader fetch it again by name. It runs only for keys that are present, so it
    // never has to deal with an undefined value.
    for (const auto& field : fields) {
        const QString name = key(field.key);
        if (json.contains(name))
            conditions.*field.member = read(json.value(name), name);
    }
}

// The index of a name in the list, or of null: noIndex.
int indexOrNull(JsonFieldReader& reader, const QJsonValue& value, const QString& name,
    const QStringList& names, const QString& kind)
{
    if (value.isNull())
        return noIndex;
    const QString expected = QStringLiteral("null or %1").arg(kind);
    if (!value.isString()) {
        reader.wrongKind(name, expected);
        return noIndex;
    }
    // The match is exact, and a name that occurs twice gives its first place. An unknown name is
    // reported and the -1 of indexOf is returned, which callers see as a negative index.
    const qsizetype index = names.indexOf(value.toString());
    if (index < 0)
        reader.badValue(name, expected);
    return static_cast<int>(index);
}

// A value of the engine's that the file does not name keeps its default, as a condition does.
std::optional<int> optionalWhole(JsonFieldReader& reader, const QJsonObject& json,
    const QString& name, qint64 lowest, qint64 highest, const QString& kind)
{
    const QJsonValue value = json.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // The kind is tested here so that the message can say that null is allowed too; the range is
    // left to reader.whole. The bounds given must fit an int, as the result is cast to one.
    if (!JsonFieldReader::wholeNumber(value)) {
        reader.wrongKind(name, kind);
        return std::nullopt;
    }
    return static_cast<int>(reader.whole(json, name, lowest, highest));
}

// The test for the key matters: indexOrNull would report a missing value as the wrong kind, while
// here a missing name means the same as null.
int nameIndex(JsonFieldReader& reader, const QJsonObject& json, const QString& name,
    const QStringList& names, const QString& kind)
{
    return json.contains(name) ? indexOrNull(reader, json.value(name), name, names, kind) : noIndex;
}

void readMoves(JsonFieldReader& reader, const QJsonObject& json, const QString& movesKey,
    std::array<MoveSlot, moveSlotCount>& boxes)
{
    // Using the largest int as the bound keeps the later casts from overflowing: 2147483647 is
    // accepted and 2147483648 is out of range.
    constexpr qint64 most = std::numeric_limits<int>::max();
    // Without the key the boxes are left exactly as the caller passed them, so a battle saved
    // without moves keeps the defaults.
    if (!json.contains(movesKey))
        return;
    const QJsonArray moves = reader.list(json, movesKey, moveSlotCount);
    for (int i = 0; i < moveSlotCount && !moves.isEmpty(); ++i) {
        const QJsonObject move = reader.element(moves, i, movesKey);
        reader.enter(movesKey);
        reader.enterIndex(i);
        MoveSlot& slot = boxes[static_cast<std::size_t>(i)];
        slot.move = nameIndex(
            reader, move, QStringLiteral("move"), moveNames(), QStringLiteral("a move's name"));
        // A missing metronome keeps the slot's value, whereas a missing ppNow or ppMax is set to
        // an empty optional, just as null is.
        if (move.contains(QStringLiteral("metronome")))
            slot.metronome = reader.flag(move, QStringLiteral("metronome"));
        const QString kind = QStringLiteral("null or a whole number from 0 to %1").arg(most);
        slot.ppNow = optionalWhole(reader, move, QStringLiteral("ppNow"), 0, most, kind);
        slot.ppMax = optionalWhole(reader, move, QStringLiteral("ppMax"), 0, most, kind);
        reader.leave();
        reader.leave();
    }
}

// Each key may be missing, and the field then keeps its default or, for a name, becomes noIndex.
// An empty object therefore gives a Pokemon with nothing filled in and no failure from this level.
PokemonFields readPokemonState(JsonFieldReader& reader, const QJsonObject& json)
{
    constexpr qint64 most = std::numeric_limits<int>::max();
    PokemonFields pokemon;
    pokemon.species = nameIndex(reader, json, QStringLiteral("species"), BaseCriticalTable::names(),
        QStringLiteral("a species' name"));
    if (json.contains(QStringLiteral("nickname")))
        pokemon.nickname = reader.text(json, QStringLiteral("nickname"));
    for (const auto& field : pokemonNumbers) {
        if (json.contains(key(field.key)))
            pokemon.*field.member = static_cast<int>(reader.whole(json, key(field.key), 0, most));
    }
    pokemon.type1 = nameIndex(
        reader, json, QStringLiteral("type1"), TypeList::names(), QStringLiteral("a type's name"));
    pokemon.type2 = nameIndex(
        reader, json, QStringLiteral("type2"), TypeList::names(), QStringLiteral("a type's name"));
    const int status = nameIndex(reader, json, QStringLiteral("status"), BattleInput::statusNames(),
        QStringLiteral("a status of the list"));
    // The index is negative for a missing, null or unknown status, and then the default stays;
    // casting it would make a status that does not exist.
    if (status >= 0)
        pokemon.status = static_cast<BattleStatus>(status);
    readMoves(reader, json, QStringLiteral("moves"), pokemon.moves);
    return pokemon;
}

SideConditions readConditions(JsonFieldReader& reader, const QJsonObject& json)
{
    constexpr qint64 most = std::numeric_limits<int>::max();
    SideConditions conditions;
    // Each kind of condition has its own function for turning a present value into a member. A
    // flag of the wrong kind is reported and read as false, which is what toBool gives for
    // anything but a boolean.
    takeConditions(
        json, conditions, conditionFlags, [&](const QJsonValue& value, const QString& name) {
            if (!value.isBool())
                reader.wrongKind(name, QStringLiteral("true or false"));
            return value.toBool();
        });
    takeConditions(json, conditions, conditionCounts, [&](const QJsonValue&, const QString& name) {
        return static_cast<int>(reader.whole(json, name, 0, most));
    });
    // The return type is spelled out because the branches return nullopt and an int, from which a
    // lambda cannot deduce one type.
    takeConditions(json, conditions, conditionMaybeCounts,
        [&](const QJsonValue& value, const QString& name) -> std::optional<int> {
            if (value.isNull())
                return std::nullopt;
            if (!JsonFieldReader::wholeNumber(value)) {
                reader.wrongKind(
                    name, QStringLiteral("null or a whole number from 0 to %1").arg(most));
                return std::nullopt;
            }
            return static_cast<int>(reader.whole(json, name, 0, most));
        });
    takeConditions(
        json, conditions, conditionMoves, [&](const QJsonValue& value, const QString& name) {
            return indexOrNull(reader, value, name, moveNames(), QStringLiteral("a move's name"));
        });
    takeConditions(
        json, conditions, conditionTypes, [&](const QJsonValue& value, const QString& name) {
            return indexOrNull(
                reader, value, name, TypeList::names(), QStringLiteral("a type's name"));
        });
    // Null is taken out before reader.whole is asked, as it is a valid way to say that no slot is
    // meant; the number itself may be at most moveSlotCount - 1.
    takeConditions(
        json, conditions, conditionSlots, [&](const QJsonValue& value, const QString& name) {
            if (value.isNull())
                return noIndex;
            return static_cast<int>(reader.whole(json, name, 0, moveSlotCount - 1));
        });
    conditions.transformedSpecies = nameIndex(reader, json, QStringLiteral("transformedSpecies"),
        BaseCriticalTable::names(), QStringLiteral("a species' name"));
    const QString statsKey = QStringLiteral("transformedStats");
    if (json.contains(statsKey)) {
        const QJsonArray stats = reader.list(json, statsKey, 5);
        for (int i = 0; i < 5 && !stats.isEmpty(); ++i) {
            // The stats are bare numbers without keys of their own, so they are checked here and a
            // bad one is reported against the whole list. With 80, 95, -1, 60 and 70, the third
            // keeps its default and the other four are still taken.
            const std::optional<qint64> stat = JsonFieldReader::wholeNumber(stats.at(i));
            if (!stat || *stat < 0 || *stat > most)
                reader.wrongKind(statsKey, QStringLiteral("five whole numbers"));
            else
                conditions.transformedStats[static_cast<std::size_t>(i)] = static_cast<int>(*stat);
        }
    }
    readMoves(reader, json, QStringLiteral("transformedMoves"), conditions.transformedMoves);
    return conditions;
}

StatStages readStages(JsonFieldReader& reader, const QJsonObject& json)
{
    StatStages stages;
    for (std::size_t i = 0; i < stageKeys.size(); ++i) {
        const QString name = key(stageKeys[i].key);
        // The range comes from the field in stageKeys and is dereferenced without a test, so every
        // stage in that table needs a range in BattleInput.
        const BattleInput::FieldRange range = *BattleInput::range(stageKeys[i].field);
        if (json.contains(name))
            stages.*BattleInput::stageFields[i].stage
                = static_cast<int>(reader.whole(json, name, range.lowest, range.highest));
    }
    return stages;
}

Battler readBattler(JsonFieldReader& reader, const QJsonObject& json)
{
    Battler battler;
    // Reads one nested object if it is there and leaves that part of the battler at its default if
    // not. The enter and leave surround the read function, so no caller of part has to keep them
    // paired.
    const auto part = [&](const char* name, const auto& read) {
        const QString partKey = key(name);
        if (!json.contains(partKey))
            return;
        const QJsonObject object = reader.object(json, partKey);
        reader.enter(partKey);
        read(object);
        reader.leave();
    };
    part("pokemon", [&](const QJsonObject& o) { battler.pokemon = readPokemonState(reader, o); });
    part("stages", [&](const QJsonObject& o) { battler.stages = readStages(reader, o); });
    part("conditions",
        [&](const QJsonObject& o) { battler.conditions = readConditions(reader, o); });
    // Missing, null and wrong kinds of tab all end as noIndex; only the last is reported. The text
    // names the highest tab outright, so it has to be changed along with rosterTabCount.
    battler.tab = optionalWhole(reader, json, QStringLiteral("tab"), 0, rosterTabCount - 1,
        QStringLiteral("null or a whole number from 0 to 5"))
                      .value_or(noIndex);
    return battler;
}

BattleSideRecord readSide(JsonFieldReader& reader, const QJsonObject& json)
{
    BattleSideRecord side;
    for (const SideFieldKey& field : sideFieldKeys)
        side.fields[field.field] = reader.text(json, key(field.key));
    side.link = readLink(reader, json);
    side.conditionsShown = reader.text(json, QStringLiteral("conditionsShown"));
    const QString stateKey = QStringLiteral("state");
    // The state object is asked for without a test for its key, but within it each part is
    // optional, so an empty state gives a default battler.
    const QJsonObject state = reader.object(json, stateKey);
    reader.enter(stateKey);
    side.battler = readBattler(reader, state);
    reader.leave();
    return side;
}

RandomState readDice(JsonFieldReader& reader, const QJsonObject& json)
{
    RandomState random;
    random.seed = static_cast<std::uint32_t>(
        reader.whole(json, QStringLiteral("seed"), 0, std::numeric_limits<std::uint32_t>::max()));
    // The upper bound is wordCount itself and not wordCount - 1, so an index just past the last
    // word is accepted as well.
    random.index
        = static_cast<int>(reader.whole(json, QStringLiteral("index"), 0, RandomState::wordCount));
    const QString wordsKey = QStringLiteral("words");
    const QString text = reader.text(json, wordsKey);
    // Once something has failed the words are not looked at, which avoids a second report about a
    // text that may not have been read.
    if (reader.failure())
        return random;
    const QString kind
        = QStringLiteral("%1 whole numbers from 0 to 4294967295 separated by single spaces")
              .arg(RandomState::wordCount);
    // split keeps empty parts, so "1  2" with two spaces gives three words, the middle one empty.
    // Such a text fails either on the count here or on the digits below.
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() != RandomState::wordCount) {
        reader.badValue(wordsKey, kind);
        return random;
    }
    for (int i = 0; i < RandomState::wordCount; ++i) {
        bool ok = false;
        const QString& word = words[i];
        // Digits alone: toUInt would take a sign or blanks too.
        const bool digits = !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) {
            // isDigit is also true for the digits of other scripts; the bound of 0x80 leaves only
            // 0 to 9.
            return c.isDigit() && c < u'\x80';
        });
        // ok starts as false and stays so when there are other characters, so one test covers both
        // cases: a word like "+5", and one too large, like 4294967296.
        const uint value = digits ? word.toUInt(&ok) : 0u;
        if (!ok) {
            reader.badValue(wordsKey, kind);
            return random;
        }
        random.words[static_cast<std::size_t>(i)] = value;
    }
    // This can only be asked once all the words are in place. fail is used in place of badValue
    // because the message is a sentence of its own and not a list of what was expected.
    if (!random.isValid())
        reader.fail(BattleFileError::BadValue,
            QStringLiteral("%1 is a state the dice cannot be in (all zero)")
                .arg(reader.pathText(wordsKey)),
            wordsKey);
    return random;
}

// Every nested object is fetched from the parent first and entered afterwards, with one leave
// before the next begins, so each part is read under its own path.
BattleRecord readBattle(JsonFieldReader& reader, const QJsonObject& json)
{
    BattleRecord battle;
    for (int i = 0; i < 2; ++i) {
        const QJsonObject trainer = reader.object(json, trainerKeys[i]);
        reader.enter(trainerKeys[i]);
        battle.trainers[static_cast<std::size_t>(i)] = readRoster(reader, trainer);
        reader.leave();
    }
    for (int i = 0; i < 2; ++i) {
        const QJsonObject side = reader.object(json, sideKeys[i]);
        reader.enter(sideKeys[i]);
        battle.sides[static_cast<std::size_t>(i)] = readSide(reader, side);
        reader.leave();
    }
    battle.log = reader.text(json, QStringLiteral("log"));
    battle.turn = static_cast<int>(
        reader.whole(json, QStringLiteral("turn"), 0, std::numeric_limits<int>::max()));
    const QString diceKey = QStringLiteral("dice");
    const QJsonObject dice = reader.object(json, diceKey);
    reader.enter(diceKey);
    battle.random = readDice(reader, dice);
    reader.leave();
    return battle;
}

} // namespace

namespace BattleJson {

QJsonObject write(const BattleRecord& battle)
{
    QJsonObject json;
    // The order of the inserts does not matter, since QJsonObject keeps its keys sorted.
    for (int i = 0; i < 2; ++i) {
        json.insert(trainerKeys[i], rosterJson(battle.trainers[static_cast<std::size_t>(i)]));
        json.insert(sideKeys[i], sideJson(battle.sides[static_cast<std::size_t>(i)]));
    }
    json.insert(QStringLiteral("log"), battle.log);
    json.insert(QStringLiteral("turn"), battle.turn);
    json.insert(QStringLiteral("dice"), diceJson(battle.random));
    return json;
}

BattleRecord read(JsonFieldReader& reader, const QJsonObject& json)
{
    return readBattle(reader, json);
}

} // namespace BattleJson
