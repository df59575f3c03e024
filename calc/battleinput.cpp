#include "calc/battleinput.h"

#include "calc/movetable.h"
#include "calc/turnlog.h"
#include "data/basecriticaltable.h"
#include "data/battlerules.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"

#include <QSet>

#include <array>

namespace {

const QString metronomeName = QStringLiteral("Metronome");
const QString switchPrefix = QStringLiteral("Switch to ");

using P = PokemonTexts;
constexpr std::array fields {
    BattleInput::FieldInfo { SideField::Species, "species", &P::species },
    BattleInput::FieldInfo { SideField::Nickname, "nickname", &P::nickname },
    BattleInput::FieldInfo { SideField::Level, "level", &P::level },
    BattleInput::FieldInfo { SideField::Attack, "Attack", &P::attack },
    BattleInput::FieldInfo { SideField::Defense, "Defense", &P::defense },
    BattleInput::FieldInfo { SideField::SpecialAttack, "Special (Attack)", &P::specialAttack },
    BattleInput::FieldInfo { SideField::SpecialDefense, "Special (Defense)", &P::specialDefense },
    BattleInput::FieldInfo { SideField::Speed, "Speed", &P::speed },
    BattleInput::FieldInfo { SideField::HpNow, "HP now", &P::hpNow },
    BattleInput::FieldInfo { SideField::HpMax, "HP max", &P::hpMax },
    BattleInput::FieldInfo { SideField::Type1, "Type 1", &P::type1 },
    BattleInput::FieldInfo { SideField::Type2, "Type 2", &P::type2 },
    BattleInput::FieldInfo { SideField::Status, "status", &P::status },
    BattleInput::FieldInfo { SideField::AttackStage, "Attack stage" },
    BattleInput::FieldInfo { SideField::DefenseStage, "Defense stage" },
    BattleInput::FieldInfo { SideField::SpecialStage, "Special stage" },
    BattleInput::FieldInfo { SideField::SpeedStage, "Speed stage" },
    BattleInput::FieldInfo { SideField::AccuracyCount, "accuracy decreasers" },
    BattleInput::FieldInfo { SideField::EvasionCount, "evasion increasers" },
    BattleInput::FieldInfo { SideField::Action, "action" },
};

// The table is in the order of SideField, None left out, so a field is found by its number.
constexpr bool inFieldOrder()
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].field != static_cast<SideField>(i + 1))
            return false;
    }
    return fields.size() == sideFieldCount - 1;
}
static_assert(inFieldOrder(), "every side field has one row, in the order of SideField");

const BattleInput::FieldInfo* infoOf(SideField field)
{
    const int index = static_cast<int>(field) - 1;
    return index >= 0 && index < static_cast<int>(fields.size())
        ? &fields[static_cast<std::size_t>(index)]
        : nullptr;
}

// The text of the field in the Pokémon's texts, const or not; nullptr for a side's own field.
template <class Texts> auto* textOf(Texts& texts, SideField field)
{
    const BattleInput::FieldInfo* info = infoOf(field);
    return info && info->text ? &(texts.*info->text) : nullptr;
}

// The start of a long text, as the log shows it.
QString bounded(const QString& text)
{
    if (text.size() <= TurnLog::shownNameLength)
        return text;
    return text.left(TurnLog::shownNameLength) + QStringLiteral("…");
}

// What a refusal names the Pokémon by, from its texts: the nickname, else the species.
QString nameFromTexts(const PokemonTexts& texts)
{
    const QString nickname = texts.nickname.trimmed();
    if (!nickname.isEmpty())
        return bounded(nickname);
    return bounded(texts.species.trimmed());
}

bool refuse(InputRefusal& refusal, InputError error, SideId side, SideField field,
    const QString& pokemon, const QString& text = {})
{
    refusal = { error, side, field, pokemon, bounded(text) };
    return false;
}

enum class WholeNumber { Read, Empty, NotWhole, TooLarge };

// Plain decimal digits with an optional sign, blanks around them ignored.
WholeNumber readWhole(const QString& text, int& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return WholeNumber::Empty;
    qsizetype start = 0;
    if (trimmed[0] == QLatin1Char('+') || trimmed[0] == QLatin1Char('-'))
        start = 1;
    if (start == trimmed.size())
        return WholeNumber::NotWhole;
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return WholeNumber::NotWhole;
    }
    bool ok = false;
    const qlonglong number = trimmed.toLongLong(&ok);
    if (!ok || number > 1000000 || number < -1000000)
        return WholeNumber::TooLarge;
    value = static_cast<int>(number);
    return WholeNumber::Read;
}

struct NumberField {
    SideField field;
    int PokemonFields::*value;
};

constexpr std::array numberFields {
    NumberField { SideField::Level, &PokemonFields::level },
    NumberField { SideField::Attack, &PokemonFields::attack },
    NumberField { SideField::Defense, &PokemonFields::defense },
    NumberField { SideField::SpecialAttack, &PokemonFields::specialAttack },
    NumberField { SideField::SpecialDefense, &PokemonFields::specialDefense },
    NumberField { SideField::Speed, &PokemonFields::speed },
    NumberField { SideField::HpNow, &PokemonFields::hpNow },
    NumberField { SideField::HpMax, &PokemonFields::hpMax },
};

bool readNumberField(const NumberField& number, const PokemonTexts& texts, SideId side,
    const QString& name, BattleInput::Level level, PokemonFields& pokemon, InputRefusal& refusal)
{
    int value = 0;
    const QString& text = *texts.text(number.field);
    switch (readWhole(text, value)) {
    case WholeNumber::Read:
        break;
    case WholeNumber::Empty:
        if (number.field == SideField::Level && level == BattleInput::Level::MayBeEmpty) {
            pokemon.level = 0;
            return true;
        }
        return refuse(refusal, InputError::Missing, side, number.field, name);
    case WholeNumber::NotWhole:
        return refuse(
            refusal, InputError::NotWholeNumber, side, number.field, name, text.trimmed());
    case WholeNumber::TooLarge:
        return refuse(refusal, InputError::OutOfRange, side, number.field, name, text.trimmed());
    }
    const bool checkedAgainstHpMax = number.field == SideField::HpNow;
    if (const std::optional<BattleInput::FieldRange> range = BattleInput::range(number.field);
        range && !checkedAgainstHpMax) {
        if (value < range->lowest || value > range->highest)
            return refuse(
                refusal, InputError::OutOfRange, side, number.field, name, text.trimmed());
    }
    pokemon.*number.value = value;
    return true;
}

bool readType(const QString& text, SideField field, bool emptyAllowed, SideId side,
    const QString& name, int& type, InputRefusal& refusal)
{
    if (text.trimmed().isEmpty()) {
        if (!emptyAllowed)
            return refuse(refusal, InputError::Missing, side, field, name);
        type = noIndex;
        return true;
    }
    const std::optional<int> found = BattleInput::findType(text);
    if (!found)
        return refuse(refusal, InputError::NotInList, side, field, name, text.trimmed());
    type = *found;
    return true;
}

MoveSlot readSlot(const MoveSlotTexts& texts)
{
    MoveSlot slot;
    if (const std::optional<int> move = BattleInput::findMove(texts.move))
        slot.move = *move;
    else
        slot.metronome = texts.move.trimmed().compare(metronomeName, Qt::CaseInsensitive) == 0;
    int pp = 0;
    if (readWhole(texts.ppNow, pp) == WholeNumber::Read && pp >= 0)
        slot.ppNow = pp;
    if (readWhole(texts.ppMax, pp) == WholeNumber::Read && pp >= 0)
        slot.ppMax = pp;
    return slot;
}

bool readStage(int value, SideField field, SideId side, const QString& name, InputRefusal& refusal)
{
    const std::optional<BattleInput::FieldRange> range = BattleInput::range(field);
    if (value < range->lowest || value > range->highest)
        return refuse(refusal, InputError::OutOfRange, side, field, name, QString::number(value));
    return true;
}

std::optional<StatStages> readStages(
    const SideTexts& texts, SideId side, const QString& name, InputRefusal& refusal)
{
    for (const BattleInput::StageField& stage : BattleInput::stageFields) {
        if (!readStage(texts.stages.*stage.stage, stage.field, side, name, refusal))
            return std::nullopt;
    }
    return texts.stages;
}

// The side as the state continues it, with the fields its texts give.
Battler continued(const Battler& before, const PokemonFields& pokemon, const StatStages& stages,
    const PokemonTexts& texts)
{
    Battler battler = before;
    battler.pokemon = pokemon;
    battler.stages = stages;
    SideConditions& c = battler.conditions;
    if (pokemon.status != BattleStatus::Sleeping)
        c.sleepTurnsLeft.reset();
    else if (before.pokemon.status != BattleStatus::Sleeping)
        c.sleepTurnsLeft.reset(); // asleep where the battle did not see it: drawn at its check
    if (pokemon.status != BattleStatus::Toxic)
        c.toxicCounter = 0;
    if (texts.confused != c.confused) {
        c.confused = texts.confused;
        c.confusionTurnsLeft.reset();
    }
    c.leechSeeded = texts.leechSeeded;
    if (c.converted) {
        battler.pokemon.type1 = c.convertedType1;
        battler.pokemon.type2 = c.convertedType2;
    }
    if (c.mimicSlot >= 0 && c.mimicSlot < moveSlotCount) {
        MoveSlot& box = battler.pokemon.moves[static_cast<std::size_t>(c.mimicSlot)];
        box.move = c.mimicMove;
        box.metronome = false;
    }
    if (c.transformed) {
        PokemonFields& p = battler.pokemon;
        p.attack = c.transformedStats[0];
        p.defense = c.transformedStats[1];
        p.specialAttack = c.transformedStats[2];
        p.specialDefense = c.transformedStats[3];
        p.speed = c.transformedStats[4];
        p.moves = c.transformedMoves;
    }
    return battler;
}

bool needsNoAction(const BattleState& state, SideId side)
{
    return state.side(side).conditions.recharging
        || BattleStateRules::forcedMove(state, side).has_value();
}

// Whether the side's Pokémon moves this turn, and so needs its level: one that only comes in,
// is only attacked or has fainted needs none.
bool movesThisTurn(const BattleState& state, const SideTexts& texts, SideId side, bool withAction,
    const PokemonFields& pokemon)
{
    if (!withAction || pokemon.hpNow == 0)
        return false;
    return needsNoAction(state, side)
        || !texts.action.trimmed().startsWith(switchPrefix, Qt::CaseInsensitive);
}

bool readSideOf(const BattleState& state, const SideTexts& texts, SideId side, bool withAction,
    TurnInput& input)
{
    InputRefusal& refusal = input.refusal;
    const std::optional<PokemonFields> pokemon
        = BattleInput::readPokemon(texts.pokemon, side, refusal, BattleInput::Level::MayBeEmpty);
    if (!pokemon)
        return false;
    if (pokemon->level == 0 && movesThisTurn(state, texts, side, withAction, *pokemon))
        return refuse(
            refusal, InputError::Missing, side, SideField::Level, nameFromTexts(texts.pokemon));
    const std::optional<StatStages> stages
        = readStages(texts, side, nameFromTexts(texts.pokemon), refusal);
    if (!stages)
        return false;
    input.state.side(side) = continued(state.side(side), *pokemon, *stages, texts.pokemon);
    if (!withAction || (pokemon->hpNow > 0 && needsNoAction(input.state, side)))
        return true;
    const std::optional<BattleAction> action
        = BattleInput::readAction(texts, *pokemon, side, refusal);
    if (!action)
        return false;
    input.actions[static_cast<std::size_t>(sideIndex(side))] = *action;
    return true;
}

TurnInput readSides(
    const BattleState& state, const std::array<SideTexts, 2>& sides, std::optional<SideId> alone)
{
    TurnInput input;
    input.state = state;
    for (SideId side : { SideId::One, SideId::Two }) {
        const bool withAction = !alone || *alone == side;
        if (!readSideOf(
                state, sides[static_cast<std::size_t>(sideIndex(side))], side, withAction, input)) {
            const InputRefusal refusal = input.refusal;
            input = TurnInput {};
            input.refusal = refusal;
            input.state = state;
            return input;
        }
    }
    return input;
}

} // namespace

QString* PokemonTexts::text(SideField field) { return textOf(*this, field); }

const QString* PokemonTexts::text(SideField field) const { return textOf(*this, field); }

namespace BattleInput {

std::span<const FieldInfo> sideFields() { return fields; }

QString fieldLabel(SideField field)
{
    const FieldInfo* info = infoOf(field);
    return info ? QString::fromUtf8(info->label) : QString();
}

std::optional<FieldRange> range(SideField field)
{
    const int stageLimit = BattleRules::count(BattleRule::StageLimit);
    const int countLimit = BattleRules::count(BattleRule::CountLimit);
    switch (field) {
    case SideField::Level:
        return FieldRange { 1, 100 };
    case SideField::Attack:
    case SideField::Defense:
    case SideField::SpecialAttack:
    case SideField::SpecialDefense:
    case SideField::Speed:
    case SideField::HpMax:
        return FieldRange { 1, 999 };
    case SideField::HpNow:
        return FieldRange { 0, 999 };
    case SideField::AttackStage:
    case SideField::DefenseStage:
    case SideField::SpecialStage:
    case SideField::SpeedStage:
        return FieldRange { -stageLimit, stageLimit };
    case SideField::AccuracyCount:
    case SideField::EvasionCount:
        return FieldRange { 0, countLimit };
    default:
        return std::nullopt;
    }
}

std::optional<PokemonFields> readPokemon(
    const PokemonTexts& texts, SideId side, InputRefusal& refusal, Level level)
{
    PokemonFields pokemon;
    const QString name = nameFromTexts(texts);
    if (texts.species.trimmed().isEmpty()) {
        refuse(refusal, InputError::Missing, side, SideField::Species, name);
        return std::nullopt;
    }
    const std::optional<int> species = findSpecies(texts.species);
    if (!species) {
        refuse(refusal, InputError::NotInList, side, SideField::Species, name,
            texts.species.trimmed());
        return std::nullopt;
    }
    pokemon.species = *species;
    pokemon.nickname = texts.nickname.trimmed();
    for (const NumberField& number : numberFields) {
        if (!readNumberField(number, texts, side, name, level, pokemon, refusal))
            return std::nullopt;
    }
    if (pokemon.hpNow < 0 || pokemon.hpNow > pokemon.hpMax) {
        refuse(
            refusal, InputError::OutOfRange, side, SideField::HpNow, name, texts.hpNow.trimmed());
        refusal.text = QString::number(pokemon.hpMax); // the most it may hold
        return std::nullopt;
    }
    if (!readType(texts.type1, SideField::Type1, false, side, name, pokemon.type1, refusal)
        || !readType(texts.type2, SideField::Type2, true, side, name, pokemon.type2, refusal))
        return std::nullopt;
    if (!texts.status.trimmed().isEmpty()) {
        pokemon.status = findStatus(texts.status);
        if (!pokemon.status) {
            refuse(refusal, InputError::NotInList, side, SideField::Status, name,
                texts.status.trimmed());
            return std::nullopt;
        }
    }
    for (int slot = 0; slot < moveSlotCount; ++slot)
        pokemon.moves[static_cast<std::size_t>(slot)]
            = readSlot(texts.moves[static_cast<std::size_t>(slot)]);
    return pokemon;
}

std::optional<BattleAction> readAction(
    const SideTexts& texts, const PokemonFields& pokemon, SideId side, InputRefusal& refusal)
{
    const QString name = nameFromTexts(texts.pokemon);
    const QString text = texts.action.trimmed();
    const bool fainted = pokemon.hpNow == 0;
    if (text.isEmpty()) {
        refuse(refusal, fainted ? InputError::FaintedMustSwitch : InputError::Missing, side,
            SideField::Action, name);
        return std::nullopt;
    }
    BattleAction action;
    if (text.startsWith(switchPrefix, Qt::CaseInsensitive)) {
        for (const SwitchChoice& choice : texts.switches) {
            if (switchText(choice.pokemon).compare(text, Qt::CaseInsensitive) != 0)
                continue;
            // Coming in needs no level: it is asked for when the Pokémon next moves.
            const std::optional<PokemonFields> incoming
                = readPokemon(choice.pokemon, side, refusal, Level::MayBeEmpty);
            if (!incoming)
                return std::nullopt;
            action.kind = BattleAction::Kind::Switch;
            action.switchTab = choice.tab;
            action.incoming = *incoming;
            return action;
        }
        refuse(refusal, InputError::NotInList, side, SideField::Action, name, text);
        return std::nullopt;
    }
    const bool metronome = text.compare(metronomeName, Qt::CaseInsensitive) == 0;
    const std::optional<int> move = metronome ? std::nullopt : findMove(text);
    if (!metronome && !move) {
        refuse(refusal, InputError::NotInList, side, SideField::Action, name, text);
        return std::nullopt;
    }
    if (fainted) {
        refuse(refusal, InputError::FaintedMustSwitch, side, SideField::Action, name);
        return std::nullopt;
    }
    action.kind = metronome ? BattleAction::Kind::Metronome : BattleAction::Kind::Move;
    action.move = move.value_or(noIndex);
    action.ppSlot = ppSlotFor(pokemon, action.move, metronome);
    if (action.ppSlot != noIndex) {
        const MoveSlot& slot = pokemon.moves[static_cast<std::size_t>(action.ppSlot)];
        if (slot.ppNow == 0) {
            refuse(refusal, InputError::NoPpLeft, side, SideField::Action, name,
                metronome ? metronomeName
                          : MoveCatalogue::text(MoveTable::at(action.move).record->name));
            return std::nullopt;
        }
    }
    return action;
}

TurnInput read(const BattleState& state, const std::array<SideTexts, 2>& sides)
{
    return readSides(state, sides, std::nullopt);
}

TurnInput readAlone(const BattleState& state, const std::array<SideTexts, 2>& sides, SideId side)
{
    return readSides(state, sides, side);
}

QString refusalMessage(const InputRefusal& refusal)
{
    const QString pokemon = refusal.pokemon.isEmpty()
        ? TurnLog::trainerName(refusal.side) + QStringLiteral("'s Pokémon")
        : TurnLog::trainerName(refusal.side) + QStringLiteral("'s ") + refusal.pokemon;
    const QString label = fieldLabel(refusal.field);
    switch (refusal.error) {
    case InputError::None:
        return {};
    case InputError::Missing:
        if (refusal.field == SideField::Action)
            return QStringLiteral("Pick an action for %1.").arg(pokemon);
        if (refusal.field == SideField::Species)
            return QStringLiteral("Pick the species of %1.").arg(pokemon);
        if (refusal.field == SideField::Type1)
            return QStringLiteral("Pick Type 1 of %1.").arg(pokemon);
        return QStringLiteral("Enter the %1 of %2.").arg(label, pokemon);
    case InputError::NotInList:
        if (refusal.field == SideField::Action)
            return QStringLiteral("%1: \"%2\" is no move, Metronome or switch; pick an action "
                                  "from the list.")
                .arg(pokemon, refusal.text);
        if (refusal.field == SideField::Status)
            return QStringLiteral("%1: \"%2\" is no status; pick one from the list or leave the "
                                  "status empty.")
                .arg(pokemon, refusal.text);
        if (refusal.field == SideField::Species)
            return QStringLiteral("%1: \"%2\" is no species; pick one from the list.")
                .arg(pokemon, refusal.text);
        return QStringLiteral("%1: \"%2\" is no type; pick %3 from the list.")
            .arg(pokemon, refusal.text, label);
    case InputError::NotWholeNumber:
        return QStringLiteral("%1: enter the %2 as a whole number.").arg(pokemon, label);
    case InputError::OutOfRange: {
        if (refusal.field == SideField::HpNow && !refusal.text.isEmpty())
            return QStringLiteral("%1: the HP now must be from 0 to the HP max, %2.")
                .arg(pokemon, refusal.text);
        const std::optional<FieldRange> limits = range(refusal.field);
        if (!limits)
            return {};
        const QString lowest = refusal.field == SideField::AttackStage
                || refusal.field == SideField::DefenseStage
                || refusal.field == SideField::SpecialStage
                || refusal.field == SideField::SpeedStage
            ? TurnLog::stageText(limits->lowest)
            : QString::number(limits->lowest);
        const QString highest = lowest.startsWith(QLatin1Char('-'))
            ? TurnLog::stageText(limits->highest)
            : QString::number(limits->highest);
        return QStringLiteral("%1: the %2 must be from %3 to %4.")
            .arg(pokemon, label, lowest, highest);
    }
    case InputError::NoPpLeft:
        return QStringLiteral("%1 has no PP left for %2.")
            .arg(refusal.pokemon.isEmpty() ? pokemon : refusal.pokemon, refusal.text);
    case InputError::FaintedMustSwitch:
        return QStringLiteral("%1 has fainted; it can only switch to another Pokémon.")
            .arg(refusal.pokemon.isEmpty() ? pokemon : refusal.pokemon);
    }
    return {};
}

QString switchText(const PokemonTexts& pokemon) { return switchPrefix + nameFromTexts(pokemon); }

QStringList actionChoices(const PokemonTexts& pokemon, std::span<const SwitchChoice> switches)
{
    // The catalogue's part of the list is the same for every Pokémon and every turn.
    static const QStringList catalogue = [] {
        QStringList names;
        for (const MoveRecord& record : MoveCatalogue::records())
            names << MoveCatalogue::text(record.name);
        return names;
    }();
    QStringList choices;
    // Asked of every entry for both sides at each turn: looked up, not searched for.
    QSet<QString> listed;
    const auto add = [&](const QString& entry) {
        if (!entry.isEmpty() && !listed.contains(entry)) {
            listed.insert(entry);
            choices << entry;
        }
    };
    int hp = 0;
    const bool fainted = readWhole(pokemon.hpNow, hp) == WholeNumber::Read && hp == 0;
    if (!fainted) {
        choices.reserve(
            catalogue.size() + moveSlotCount + 1 + static_cast<qsizetype>(switches.size()));
        listed.reserve(catalogue.size() + moveSlotCount + 1);
        for (const MoveSlotTexts& slot : pokemon.moves) {
            if (const std::optional<int> move = findMove(slot.move))
                add(MoveCatalogue::text(MoveTable::at(*move).record->name));
            else if (slot.move.trimmed().compare(metronomeName, Qt::CaseInsensitive) == 0)
                add(metronomeName);
        }
        for (const QString& entry : catalogue)
            add(entry);
        add(metronomeName);
    }
    for (const SwitchChoice& choice : switches)
        choices << switchText(choice.pokemon);
    return choices;
}

int ppSlotFor(const PokemonFields& pokemon, int move, bool metronome)
{
    for (int slot = 0; slot < moveSlotCount; ++slot) {
        const MoveSlot& box = pokemon.moves[static_cast<std::size_t>(slot)];
        if (metronome ? box.metronome : (move != noIndex && box.move == move))
            return slot;
    }
    return noIndex;
}

const QStringList& statusNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (int status = 0; status < statusCount; ++status)
            all << MoveEffects::statusText(static_cast<BattleStatus>(status));
        return all;
    }();
    return names;
}

std::optional<BattleStatus> findStatus(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QStringList& names = statusNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(trimmed, Qt::CaseInsensitive) == 0)
            return static_cast<BattleStatus>(i);
    }
    return std::nullopt;
}

std::optional<int> findType(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QStringList& names = TypeList::names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(trimmed, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> findSpecies(const QString& text)
{
    const QString trimmed = text.trimmed();
    const auto entries = BaseCriticalTable::entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QLatin1String name(
            entries[i].name.data(), static_cast<qsizetype>(entries[i].name.size()));
        if (trimmed.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> findMove(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto records = MoveCatalogue::records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QLatin1String name(
            records[i].name.data(), static_cast<qsizetype>(records[i].name.size()));
        if (trimmed.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

QString numberText(int value) { return QString::number(value); }

} // namespace BattleInput
