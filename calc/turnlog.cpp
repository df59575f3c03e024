#include "calc/turnlog.h"

#include "calc/movetable.h"
#include "calc/numbertext.h"
#include "data/basecriticaltable.h"
#include "data/battlerules.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"

#include <QStringList>

namespace {

using Kind = TurnStep::Kind;

QString moveName(int move)
{
    if (move < 0 || move >= MoveTable::size())
        return QStringLiteral("a move");
    return MoveCatalogue::text(MoveTable::at(move).record->name);
}

QString speciesName(int species)
{
    const auto entries = BaseCriticalTable::entries();
    if (species < 0 || species >= static_cast<int>(entries.size()))
        return {};
    const std::string_view name = entries[static_cast<std::size_t>(species)].name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString statusWord(BattleStatus status) { return MoveEffects::statusText(status); }

QString statName(BattleStat stat)
{
    switch (stat) {
    case BattleStat::Attack:
        return QStringLiteral("Attack stage");
    case BattleStat::Defense:
        return QStringLiteral("Defense stage");
    case BattleStat::Special:
        return QStringLiteral("Special stage");
    case BattleStat::Speed:
        return QStringLiteral("Speed stage");
    case BattleStat::Accuracy:
        return QStringLiteral("accuracy decreasers");
    case BattleStat::Evasion:
        return QStringLiteral("evasion increasers");
    }
    return {};
}

QString countRuleName(CountRule rule)
{
    switch (rule) {
    case CountRule::TwoToFive:
        return QStringLiteral("2 to 5");
    case CountRule::OneToFour:
        return QStringLiteral("1 to 4");
    case CountRule::TwoOrThree:
        return QStringLiteral("2 or 3");
    case CountRule::ThreeOrFour:
        return QStringLiteral("3 or 4");
    }
    return {};
}

// What a side effect does, in the words of its row: "Paralyzed", "Defense -2 on the defender".
QString effectWords(const MoveEffect& effect)
{
    switch (effect.kind) {
    case SideEffectKind::None:
    case SideEffectKind::ResetAll:
        return {};
    case SideEffectKind::Status:
        return statusWord(effect.status);
    case SideEffectKind::Flinch:
        return QStringLiteral("flinching");
    case SideEffectKind::Confusion:
        return QStringLiteral("confusion");
    case SideEffectKind::Stage: {
        const QString target = effect.target == EffectTarget::This ? QStringLiteral("the user")
                                                                   : QStringLiteral("the target");
        QString stat;
        switch (effect.stat) {
        case BattleStat::Attack:
            stat = QStringLiteral("Attack");
            break;
        case BattleStat::Defense:
            stat = QStringLiteral("Defense");
            break;
        case BattleStat::Special:
            stat = QStringLiteral("Special");
            break;
        case BattleStat::Speed:
            stat = QStringLiteral("Speed");
            break;
        case BattleStat::Accuracy:
            stat = QStringLiteral("accuracy");
            break;
        case BattleStat::Evasion:
            stat = QStringLiteral("evasion");
            break;
        }
        return QStringLiteral("%1 %2 on %3").arg(stat, TurnLog::stageText(effect.stages), target);
    }
    }
    return {};
}

QString typeName(int type)
{
    const QStringList& names = TypeList::names();
    return type >= 0 && type < names.size() ? names[type] : QString();
}

// "Normal" or "Normal and Flying".
QString typesText(int type1, int type2)
{
    if (type2 < 0 || type2 == type1)
        return typeName(type1);
    return QStringLiteral("%1 and %2").arg(typeName(type1), typeName(type2));
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Builds one entry line by line.
class Writer {
public:
    Writer(const TurnResult& result, const QLocale& locale)
        : m_result(result)
        , m_locale(locale)
    {
        for (SideId side : { SideId::One, SideId::Two })
            m_names[static_cast<std::size_t>(sideIndex(side))]
                = TurnLog::pokemonName(result.start.side(side).pokemon, side);
        m_text.reserve(1024);
    }

    QString take()
    {
        m_text.squeeze(); // a log keeps many entries: no room beyond the text
        return std::move(m_text);
    }

    void line(const QString& text, bool indented = false)
    {
        if (indented)
            m_text += QLatin1String("  ");
        m_text += text;
        m_text += QLatin1Char('\n');
    }

    const QString& name(SideId side) const
    {
        return m_names[static_cast<std::size_t>(sideIndex(side))];
    }
    QString Name(SideId side) const { return capitalized(name(side)); }

    void rename(SideId side, const QString& name)
    {
        m_names[static_cast<std::size_t>(sideIndex(side))] = name;
    }

    QString number(double value) const { return NumberText::fromNumber(value, m_locale); }

    QString draw(const TurnDraw& made) const { return NumberText::fromDraw(made.draw, m_locale); }

    const TurnDraw* firstDraw(const TurnStep& step) const
    {
        if (step.drawCount <= 0)
            return nullptr;
        return &m_result.draws[static_cast<std::size_t>(step.firstDraw)];
    }

    // "; draw 0.25 → 3" for a step that drew a count, empty for one that did not.
    QString drawnCount(const TurnStep& step, const char* what) const
    {
        const TurnDraw* made = firstDraw(step);
        if (!made)
            return {};
        return QStringLiteral(" (%1 drawn: draw %2 → %3)")
            .arg(QLatin1String(what), draw(*made), QString::number(made->roll));
    }

    const MoveOutcome* outcome(const TurnStep& step) const
    {
        if (step.moveOutcome < 0 || step.moveOutcome >= static_cast<int>(m_result.moves.size()))
            return nullptr;
        return &m_result.moves[static_cast<std::size_t>(step.moveOutcome)];
    }

    void hpLine(const TurnStep& step, const QString& what)
    {
        line(QStringLiteral("%1 %2: %3 HP, %4 → %5.")
                 .arg(Name(step.side), what, QString::number(step.amount),
                     QString::number(step.before), QString::number(step.after)),
            true);
    }

    void order(const TurnStep& step);
    void usesMove(const TurnStep& step);
    void accuracy(const TurnStep& step);
    void critical(const TurnStep& step);
    void count(const TurnStep& step);
    void damage(const TurnStep& step);
    void sideEffect(const TurnStep& step);
    void noEffect(const TurnStep& step);
    void write(const TurnStep& step);
    void ending();

private:
    const TurnResult& m_result;
    const QLocale& m_locale;
    std::array<QString, 2> m_names;
    std::array<bool, 2> m_formulaShown {};
    QString m_text;
};

void Writer::order(const TurnStep& step)
{
    const auto why = static_cast<TurnStep::Order>(step.amount);
    const QString first = name(step.side);
    switch (why) {
    case TurnStep::Order::OnlyOne:
        line(QStringLiteral("%1 acts alone.").arg(capitalized(first)));
        return;
    case TurnStep::Order::Switch:
        line(QStringLiteral("Order: a switch goes first."));
        return;
    case TurnStep::Order::QuickAttack:
        line(QStringLiteral("Order: %1 goes first with Quick Attack.").arg(first));
        return;
    case TurnStep::Order::Counter:
        line(QStringLiteral("Order: %1 goes first; Counter goes last.").arg(first));
        return;
    case TurnStep::Order::Speed: {
        const bool one = step.side == SideId::One;
        line(QStringLiteral("Order: %1 goes first, Speed %2 against %3.")
                 .arg(first, QString::number(one ? step.before : step.after),
                     QString::number(one ? step.after : step.before)));
        return;
    }
    case TurnStep::Order::SpeedTie: {
        const TurnDraw* made = firstDraw(step);
        line(QStringLiteral("Order: both Speeds are %1; draw %2 → %3 of 2: %4 goes first.")
                 .arg(QString::number(step.before), made ? draw(*made) : QString(),
                     QString::number(made ? made->roll : 0), first));
        return;
    }
    }
}

void Writer::usesMove(const TurnStep& step)
{
    const MoveOutcome* made = outcome(step);
    const QString user = Name(step.side);
    if (!made) {
        line(QStringLiteral("%1's %2 goes on.").arg(user, moveName(step.move)));
        return;
    }
    if (made->metronome) {
        const TurnDraw* pick = firstDraw(step);
        line(QStringLiteral("%1 uses Metronome: draw %2 × %3 moves picks number %4, %5.")
                 .arg(user, pick ? draw(*pick) : QString(), QString::number(made->metronomeChoices),
                     QString::number(made->metronomeIndex + 1), moveName(made->move)));
        return;
    }
    line(QStringLiteral("%1 uses %2.").arg(user, moveName(step.move)));
}

void Writer::accuracy(const TurnStep& step)
{
    const MoveOutcome* made = outcome(step);
    const TurnDraw* roll = firstDraw(step);
    if (!made || !roll)
        return;
    line(QStringLiteral("Accuracy: %1 × %2 × %3 = %4; roll %5 (draw %6): %7.")
             .arg(number(made->accuracyMultiplier), number(made->baseAccuracy),
                 number(made->evasionMultiplier), number(made->chance), QString::number(roll->roll),
                 draw(*roll),
                 made->hit ? QStringLiteral("hit, at most %1").arg(number(made->chance))
                           : QStringLiteral("miss, above %1").arg(number(made->chance))),
        true);
}

void Writer::critical(const TurnStep& step)
{
    const MoveOutcome* made = outcome(step);
    const TurnDraw* roll = firstDraw(step);
    if (!made || !roll)
        return;
    QString value = QString::number(made->criticalValue);
    if (made->criticalValue != made->baseCritical)
        value += QStringLiteral(" (base %1)").arg(made->baseCritical);
    line(QStringLiteral("Critical hit: roll %1 (draw %2) against %3: %4.")
             .arg(QString::number(roll->roll), draw(*roll), value,
                 made->critical ? QStringLiteral("critical hit, stages ignored")
                                : QStringLiteral("normal damage")),
        true);
}

void Writer::count(const TurnStep& step)
{
    const MoveOutcome* made = outcome(step);
    if (!made || !made->countRule)
        return;
    QStringList draws;
    for (int i = 0; i < step.drawCount; ++i)
        draws << draw(m_result.draws[static_cast<std::size_t>(step.firstDraw + i)]);
    QString meaning = QString::number(step.amount);
    const MoveEffect* note = MoveTable::at(made->move).note;
    if (note && note->count == CountMeaning::Strikes)
        meaning = QStringLiteral("%1 strikes").arg(step.amount);
    else if (note && note->count == CountMeaning::Rounds)
        meaning = QStringLiteral("%1 rounds").arg(step.amount);
    else if (note && note->count == CountMeaning::AttackNumber)
        meaning = QStringLiteral("move number %1").arg(step.amount);
    line(QStringLiteral("Count (%1): draw %2: %3.")
             .arg(countRuleName(*made->countRule), draws.join(QStringLiteral(", ")), meaning),
        true);
}

void Writer::damage(const TurnStep& step)
{
    const MoveOutcome* made = outcome(step);
    const std::size_t user = static_cast<std::size_t>(sideIndex(otherSide(step.side)));
    if (made && !m_formulaShown[user]) {
        m_formulaShown[user] = true;
        if (made->usesFormula) {
            const bool physical
                = MoveTable::at(made->move).category == MoveTable::Category::Physical;
            QStringList extras;
            if (made->burnHalved)
                extras << QStringLiteral("halved by the burn");
            if (made->screenHalved)
                extras << (physical ? QStringLiteral("halved by Reflect")
                                    : QStringLiteral("halved by Light Screen"));
            if (made->defenseHalved)
                extras << QStringLiteral("Defense halved");
            line(QStringLiteral("Damage (%1): %2 %3 against %4 %5, level %6, power %7, type "
                                "factor %8, same-type bonus %9: %10 per strike%11.")
                     .arg(physical ? QStringLiteral("Physical") : QStringLiteral("Special"),
                         physical ? QStringLiteral("Attack") : QStringLiteral("Special (Attack)"),
                         number(made->attackStat),
                         physical ? QStringLiteral("Defense") : QStringLiteral("Special (Defense)"),
                         number(made->defenseStat),
                         QString::number(m_result.end.side(otherSide(step.side)).pokemon.level),
                         QString::number(MoveTable::at(made->move).power), number(made->typeFactor),
                         number(made->sameTypeBonus))
                     .arg(number(made->damagePerStrike),
                         extras.isEmpty() ? QString() : QStringLiteral(", ") + extras.join(", ")),
                true);
        } else if (made->wholeDamagePerStrike > 0 || made->damagePerStrike > 0) {
            line(QStringLiteral("Damage: %1, no critical roll, no type factor.")
                     .arg(QString::number(made->wholeDamagePerStrike)),
                true);
        }
    }
    if (step.kind == Kind::SubstituteDamage) {
        line(QStringLiteral("%1's substitute takes %2: %3 → %4.")
                 .arg(Name(step.side), QString::number(step.amount), QString::number(step.before),
                     QString::number(step.after)),
            true);
        return;
    }
    line(QStringLiteral("%1 takes %2 HP: %3 → %4.")
             .arg(Name(step.side), QString::number(step.amount), QString::number(step.before),
                 QString::number(step.after)),
        true);
}

void Writer::sideEffect(const TurnStep& step)
{
    const MoveTable::Entry& entry = MoveTable::at(step.move);
    const MoveEffect* effect = entry.sideEffect;
    if (!effect)
        return;
    const TurnDraw* roll = firstDraw(step);
    QString text = QStringLiteral("Side effect: ");
    if (effect->chance && roll) {
        text += QStringLiteral("%1% chance of %2; roll %3 (draw %4) %5 %6")
                    .arg(QString::number(*effect->chance), effectWords(*effect),
                        QString::number(roll->roll), draw(*roll),
                        step.block == MoveBlock::RollFailed ? QStringLiteral("is not below")
                                                            : QStringLiteral("is below"),
                        QString::number(*effect->chance + 1));
    } else if (effect->chance) {
        text += QStringLiteral("%1% chance of %2")
                    .arg(QString::number(*effect->chance), effectWords(*effect));
    } else {
        text += QStringLiteral("%1, always on a hit").arg(effectWords(*effect));
    }
    const QString target = name(otherSide(step.side));
    switch (step.block) {
    case MoveBlock::None:
        text += QStringLiteral(": takes hold.");
        break;
    case MoveBlock::RollFailed:
        text += QStringLiteral(": no effect.");
        break;
    case MoveBlock::AlreadyHasStatus:
        text += QStringLiteral(": no effect, %1 has a status already.").arg(target);
        break;
    case MoveBlock::AtLimit:
        text += QStringLiteral(": no effect, already at the limit.");
        break;
    case MoveBlock::TypeImmune:
        text += QStringLiteral(": no effect on %1's type.").arg(target);
        break;
    case MoveBlock::Fainted:
        text += QStringLiteral(": no effect, %1 fainted.").arg(target);
        break;
    case MoveBlock::Mist:
        text += QStringLiteral(": no effect, %1 is protected by Mist.").arg(target);
        break;
    case MoveBlock::Substitute:
        text += QStringLiteral(": no effect, %1's substitute takes it.").arg(target);
        break;
    case MoveBlock::MovedSecond:
        text += QStringLiteral(": no effect, %1 has moved already.").arg(target);
        break;
    case MoveBlock::Failed:
        text += QStringLiteral(": no effect, %1 is confused already.").arg(target);
        break;
    default:
        text += QStringLiteral(": no effect.");
        break;
    }
    line(text, true);
}

void Writer::noEffect(const TurnStep& step)
{
    const QString move = moveName(step.move);
    const QString target = name(otherSide(step.side));
    switch (step.block) {
    case MoveBlock::Missed:
        line(QStringLiteral("%1 missed.").arg(move), true);
        return;
    case MoveBlock::OutOfReach:
        line(QStringLiteral("%1 missed: %2 is out of reach.").arg(move, target), true);
        return;
    case MoveBlock::Immune:
        line(QStringLiteral("%1 does not affect %2.").arg(move, target), true);
        return;
    case MoveBlock::NotAsleep:
        line(QStringLiteral("%1 fails: %2 is awake.").arg(move, target), true);
        return;
    case MoveBlock::NothingToCounter:
        line(QStringLiteral("%1 fails: no damage of a Normal or Fighting move to pay back.")
                 .arg(move),
            true);
        return;
    case MoveBlock::Substitute:
        line(QStringLiteral("%1 fails: %2's substitute takes it.").arg(move, target), true);
        return;
    case MoveBlock::NotKept:
        line(QStringLiteral("%1 takes hold; no field keeps it, the referee applies it.").arg(move),
            true);
        return;
    default:
        line(QStringLiteral("%1 fails.").arg(move), true);
        return;
    }
}

QString conditionName(TurnStep::Condition condition)
{
    switch (condition) {
    case TurnStep::Condition::Reflect:
        return QStringLiteral("Reflect");
    case TurnStep::Condition::LightScreen:
        return QStringLiteral("Light Screen");
    case TurnStep::Condition::Mist:
        return QStringLiteral("Mist");
    case TurnStep::Condition::FocusEnergy:
        return QStringLiteral("Focus Energy");
    case TurnStep::Condition::Substitute:
        return QStringLiteral("a substitute");
    }
    return {};
}

void Writer::write(const TurnStep& step)
{
    const QString who = Name(step.side);
    const QString other = name(otherSide(step.side));
    const QString n = QString::number(step.amount);
    const auto counted = [](int before, int after) {
        return QStringLiteral("%1 → %2").arg(QString::number(before), QString::number(after));
    };
    switch (step.kind) {
    case Kind::TurnOrder:
        return order(step);
    case Kind::SwitchIn: {
        rename(step.side, TurnLog::pokemonName(m_result.end.side(step.side).pokemon, step.side));
        return line(QStringLiteral("%1 switches to %2 (Pokémon %3).")
                        .arg(TurnLog::trainerName(step.side), name(step.side),
                            QString::number(step.amount + 1)));
    }
    case Kind::Asleep:
        return line(QStringLiteral("%1 is asleep%2: sleep count %3; no move.")
                        .arg(who, drawnCount(step, "count"), counted(step.before, step.after)));
    case Kind::Woke:
        return line(QStringLiteral("%1 wakes up%2: sleep count %3; the turn is lost.")
                        .arg(who, drawnCount(step, "count"), counted(step.before, step.after)));
    case Kind::Frozen:
        return line(QStringLiteral("%1 is frozen and cannot move.").arg(who));
    case Kind::Thawed:
        return line(QStringLiteral("%1 thaws out.").arg(who), true);
    case Kind::Bound:
        return line(QStringLiteral("%1 is held by %2's %3 and cannot move.")
                        .arg(who, other, moveName(step.move)));
    case Kind::Flinched:
        return line(QStringLiteral("%1 flinches and cannot move.").arg(who));
    case Kind::Recharging:
        return line(QStringLiteral("%1 must recharge.").arg(who));
    case Kind::DisableCounted:
        return line(QStringLiteral("%1: %2 stays disabled, %3 turns left.")
                        .arg(who, moveName(step.move), counted(step.before, step.after)));
    case Kind::DisableEnded:
        return line(QStringLiteral("%1: %2 is no longer disabled.").arg(who, moveName(step.move)));
    case Kind::Disabled:
        return line(QStringLiteral("%1: %2 is disabled; no move.").arg(who, moveName(step.move)));
    case Kind::ConfusionEnded:
        return line(QStringLiteral("%1 is no longer confused%2: %3.")
                        .arg(who, drawnCount(step, "count"), counted(step.before, step.after)));
    case Kind::Confused: {
        QString drawn;
        const TurnDraw* hit = nullptr;
        for (int i = 0; i < step.drawCount; ++i) {
            const TurnDraw& made = m_result.draws[static_cast<std::size_t>(step.firstDraw + i)];
            if (made.purpose == TurnDraw::Purpose::ConfusionCount)
                drawn = QStringLiteral(" (count drawn: draw %1 → %2)")
                            .arg(draw(made), QString::number(made.roll));
            else
                hit = &made;
        }
        return line(QStringLiteral("%1 is confused%2: %3 turns left; draw %4 → %5 of 2: %6.")
                        .arg(who, drawn, counted(step.before, step.after),
                            hit ? draw(*hit) : QString(), QString::number(hit ? hit->roll : 0),
                            hit && hit->passed ? QStringLiteral("it hurts itself")
                                               : QStringLiteral("it moves")));
    }
    case Kind::HitItself:
        return hpLine(step, QStringLiteral("hurts itself"));
    case Kind::ParalysisChecked:
    case Kind::FullyParalyzed: {
        const TurnDraw* made = firstDraw(step);
        return line(
            QStringLiteral("%1 is paralyzed: draw %2 → %3 of 256, %4 63: %5.")
                .arg(who, made ? draw(*made) : QString(), QString::number(made ? made->roll : 0),
                    step.kind == Kind::FullyParalyzed ? QStringLiteral("below")
                                                      : QStringLiteral("not below"),
                    step.kind == Kind::FullyParalyzed ? QStringLiteral("fully paralyzed")
                                                      : QStringLiteral("it moves")));
    }
    case Kind::UsesMove:
        return usesMove(step);
    case Kind::CalledMove:
        return line(QStringLiteral("Mirror Move calls %1.").arg(moveName(step.move)), true);
    case Kind::AccuracyRoll:
        return accuracy(step);
    case Kind::CriticalRoll:
        return critical(step);
    case Kind::CountRoll:
        return count(step);
    case Kind::Charges:
        return line(MoveTable::at(step.move).behaviour == MoveBehaviour::OutOfReach
                ? QStringLiteral("%1 is out of reach until it attacks next turn.").arg(who)
                : QStringLiteral("%1 charges; it attacks next turn.").arg(who),
            true);
    case Kind::Damage:
    case Kind::SubstituteDamage:
        return damage(step);
    case Kind::SubstituteBroke:
        return line(QStringLiteral("%1's substitute breaks.").arg(who), true);
    case Kind::StageChanged:
        return line(QStringLiteral("%1's %2: %3 → %4.")
                        .arg(who, statName(step.stat),
                            step.stat == BattleStat::Accuracy || step.stat == BattleStat::Evasion
                                ? QString::number(step.before)
                                : TurnLog::stageText(step.before),
                            step.stat == BattleStat::Accuracy || step.stat == BattleStat::Evasion
                                ? QString::number(step.after)
                                : TurnLog::stageText(step.after)),
            true);
    case Kind::StatusChanged:
        if (!step.status)
            return line(QStringLiteral("%1's status is cleared.").arg(who), true);
        if (*step.status == BattleStatus::Sleeping && step.amount > 0)
            return line(QStringLiteral("%1 is Sleeping now%2, for %3 turns.")
                            .arg(who, drawnCount(step, "count"), n),
                true);
        return line(QStringLiteral("%1 is %2 now.").arg(who, statusWord(*step.status)), true);
    case Kind::BecameConfused:
        return line(QStringLiteral("%1 is confused now%2, for %3 turns.")
                        .arg(who, drawnCount(step, "count"), n),
            true);
    case Kind::Recoil:
        if (MoveTable::at(std::max(step.move, 0)).behaviour == MoveBehaviour::Substitute
            && step.move >= 0)
            return hpLine(step, QStringLiteral("pays for its substitute"));
        return hpLine(step, QStringLiteral("is hit by recoil"));
    case Kind::Drained:
        return hpLine(step, QStringLiteral("regains"));
    case Kind::Healed:
        return hpLine(step, QStringLiteral("regains"));
    case Kind::Crashed:
        return hpLine(step, QStringLiteral("crashes"));
    case Kind::Trapped:
        return line(QStringLiteral("%1 holds %2 for %3 more turns.").arg(who, other, n), true);
    case Kind::TrapContinues:
        return hpLine(step, QStringLiteral("takes the hold's damage"));
    case Kind::TrapEnded:
        return line(QStringLiteral("%1's %2 ends.").arg(who, moveName(step.move)), true);
    case Kind::BideStores:
        return line(
            QStringLiteral("%1 is biding: %2 HP stored.").arg(who, QString::number(step.after)));
    case Kind::BideUnleashed:
        return hpLine(step, QStringLiteral("takes the energy Bide pays back"));
    case Kind::LockedIn:
        return line(QStringLiteral("%1 is locked in for %2 more turns.").arg(who, n), true);
    case Kind::LockEnded:
        return line(QStringLiteral("%1's %2 ends.").arg(who, moveName(step.move)), true);
    case Kind::Rage:
        return line(QStringLiteral("%1 is raging.").arg(who), true);
    case Kind::Seeded:
        return line(QStringLiteral("%1 is seeded.").arg(who), true);
    case Kind::ConditionSet:
        return line(
            QStringLiteral("%1 is protected by %2.").arg(who, conditionName(step.condition)), true);
    case Kind::DisableSet:
        return line(QStringLiteral("%1's %2 (move %3) is disabled%4, for %5 turns.")
                        .arg(who, moveName(step.move), QString::number(step.amount + 1),
                            drawnCount(step, "count"), QString::number(step.after)),
            true);
    case Kind::HazeCleared:
        return line(QStringLiteral("Every stage and count is back to 0; confusion, Leech Seed, "
                                   "Reflect, Light Screen, Mist, Focus Energy and Disable end."),
            true);
    case Kind::NoEffect:
        return noEffect(step);
    case Kind::SideEffect:
        return sideEffect(step);
    case Kind::PoisonDamage:
        return hpLine(step, QStringLiteral("is hurt by poison"));
    case Kind::BurnDamage:
        return hpLine(step, QStringLiteral("is hurt by its burn"));
    case Kind::ToxicDamage:
        return hpLine(step,
            QStringLiteral("is hurt by Toxic (counter %1)").arg(QString::number(step.counter)));
    case Kind::LeechSeedDrain:
        return hpLine(step,
            step.counter > 0 ? QStringLiteral("is drained by Leech Seed (counter %1)")
                                   .arg(QString::number(step.counter))
                             : QStringLiteral("is drained by Leech Seed"));
    case Kind::Fainted:
        return line(QStringLiteral("%1 faints.").arg(who));
    case Kind::UserFainted:
        return hpLine(step, QStringLiteral("faints from its own move"));
    case Kind::NoTarget:
        return line(QStringLiteral("%1 has no target: %2 has fainted.").arg(who, other));
    case Kind::Flinches:
        return line(QStringLiteral("%1 will flinch.").arg(who), true);
    case Kind::Transformed:
        return line(QStringLiteral("%1 transforms into %2: its stats, stages, types and moves, "
                                   "each move with %3 PP.")
                        .arg(who, speciesName(step.amount),
                            QString::number(BattleRules::count(BattleRule::TransformPp))),
            true);
    case Kind::Mimicked:
        return line(QStringLiteral("%1's move %2 is %3 now.")
                        .arg(who, QString::number(step.amount + 1), moveName(step.move)),
            true);
    case Kind::TypesChanged:
        return line(
            QStringLiteral("%1 takes the type %2.").arg(who, typesText(step.before, step.after)),
            true);
    }
}

void Writer::ending()
{
    for (SideId side : { SideId::One, SideId::Two }) {
        const Battler& battler = m_result.end.side(side);
        QString text = QStringLiteral("End: %1 %2/%3 HP")
                           .arg(TurnLog::pokemonName(battler.pokemon, side),
                               QString::number(battler.pokemon.hpNow),
                               QString::number(battler.pokemon.hpMax));
        if (battler.pokemon.status)
            text += QStringLiteral(", ") + statusWord(*battler.pokemon.status);
        const QString conditions = TurnLog::conditionsText(m_result.end, side);
        if (!conditions.isEmpty())
            text += QStringLiteral("; ") + conditions;
        line(text + QLatin1Char('.'));
    }
}

QString turnsLeft(int turns)
{
    return turns == 1 ? QStringLiteral("1 turn left") : QStringLiteral("%1 turns left").arg(turns);
}

QString stageWords(const StatStages& stages)
{
    QStringList parts;
    const std::array<std::pair<int, const char*>, 4> staged { {
        { stages.attack, "Attack" },
        { stages.defense, "Defense" },
        { stages.special, "Special" },
        { stages.speed, "Speed" },
    } };
    for (const auto& [value, label] : staged) {
        if (value != 0)
            parts << QStringLiteral("%1 %2").arg(QLatin1String(label), TurnLog::stageText(value));
    }
    if (stages.accuracyCount)
        parts << QStringLiteral("%1 accuracy decreasers").arg(stages.accuracyCount);
    if (stages.evasionCount)
        parts << QStringLiteral("%1 evasion increasers").arg(stages.evasionCount);
    return parts.join(QStringLiteral(", "));
}

} // namespace

namespace TurnLog {

QString entry(const TurnResult& result, const QLocale& locale)
{
    Writer writer(result, locale);
    writer.line(QStringLiteral("Turn %1").arg(result.turn));
    for (const TurnStep& step : result.steps)
        writer.write(step);
    writer.ending();
    return writer.take();
}

QString rule() { return QString(24, QChar(0x2500)); }

QString summary(const TurnResult& result)
{
    QStringList parts;
    std::array<QString, 2> names {
        pokemonName(result.start.side(SideId::One).pokemon, SideId::One),
        pokemonName(result.start.side(SideId::Two).pokemon, SideId::Two),
    };
    const auto nameOf = [&names](SideId side) -> const QString& {
        return names[static_cast<std::size_t>(sideIndex(side))];
    };
    for (const TurnStep& step : result.steps) {
        switch (step.kind) {
        case Kind::SwitchIn:
            names[static_cast<std::size_t>(sideIndex(step.side))]
                = pokemonName(result.end.side(step.side).pokemon, step.side);
            parts << QStringLiteral("%1 came in").arg(nameOf(step.side));
            break;
        case Kind::UsesMove:
            if (const int at = step.moveOutcome; at >= 0)
                parts << QStringLiteral("%1 used %2")
                             .arg(nameOf(step.side),
                                 moveName(result.moves[static_cast<std::size_t>(at)].move));
            else
                parts << QStringLiteral("%1's %2 went on")
                             .arg(nameOf(step.side), moveName(step.move));
            break;
        case Kind::Asleep:
        case Kind::Woke:
        case Kind::Frozen:
        case Kind::Bound:
        case Kind::Flinched:
        case Kind::Recharging:
        case Kind::Disabled:
        case Kind::FullyParalyzed:
        case Kind::HitItself:
            parts << QStringLiteral("%1 could not move").arg(nameOf(step.side));
            break;
        case Kind::NoEffect:
            if (!parts.isEmpty()
                && (step.block == MoveBlock::Missed || step.block == MoveBlock::OutOfReach))
                parts.last() += QStringLiteral(" and missed");
            break;
        case Kind::Damage:
        case Kind::TrapContinues:
        case Kind::BideUnleashed:
            parts << QStringLiteral("%1 %2 → %3 HP")
                         .arg(nameOf(step.side), QString::number(step.before),
                             QString::number(step.after));
            break;
        case Kind::Fainted:
        case Kind::UserFainted:
            parts << QStringLiteral("%1 fainted").arg(nameOf(step.side));
            break;
        default:
            break;
        }
    }
    if (parts.isEmpty())
        parts << QStringLiteral("nothing happened");
    return QStringLiteral("Turn %1: %2.")
        .arg(QString::number(result.turn), parts.join(QStringLiteral("; ")));
}

QString conditionsText(const BattleState& state, SideId side)
{
    const Battler& battler = state.side(side);
    const SideConditions& c = battler.conditions;
    const QString other = pokemonName(state.side(otherSide(side)).pokemon, otherSide(side));
    QStringList parts;
    if (battler.pokemon.status == BattleStatus::Sleeping)
        parts << (c.sleepTurnsLeft ? QStringLiteral("asleep, %1").arg(turnsLeft(*c.sleepTurnsLeft))
                                   : QStringLiteral("asleep, turns not yet drawn"));
    if (c.confused)
        parts << (c.confusionTurnsLeft
                ? QStringLiteral("confused, %1").arg(turnsLeft(*c.confusionTurnsLeft))
                : QStringLiteral("confused, turns not yet drawn"));
    if (battler.pokemon.status == BattleStatus::Toxic)
        parts << QStringLiteral("Toxic counter %1").arg(c.toxicCounter);
    if (c.leechSeeded)
        parts << QStringLiteral("Leech Seed");
    if (BattleStateRules::isBound(state, side)) {
        const SideConditions& binder = state.side(otherSide(side)).conditions;
        parts << QStringLiteral("bound by %1's %2, %3")
                     .arg(
                         other, moveName(binder.trappingMove), turnsLeft(binder.trappingTurnsLeft));
    }
    if (c.trappingMove != noIndex && c.trappingTurnsLeft > 0)
        parts << QStringLiteral("holding with %1, %2")
                     .arg(moveName(c.trappingMove), turnsLeft(c.trappingTurnsLeft));
    if (c.recharging)
        parts << QStringLiteral("recharging");
    if (c.chargingMove != noIndex)
        parts << (c.outOfReach ? QStringLiteral("out of reach (%1)").arg(moveName(c.chargingMove))
                               : QStringLiteral("charging %1").arg(moveName(c.chargingMove)));
    if (c.reflect)
        parts << QStringLiteral("Reflect");
    if (c.lightScreen)
        parts << QStringLiteral("Light Screen");
    if (c.substituteHp > 0)
        parts << QStringLiteral("Substitute %1 HP").arg(c.substituteHp);
    if (c.raging)
        parts << QStringLiteral("Rage");
    if (c.bideTurnsLeft > 0)
        parts << QStringLiteral("Bide, %1, %2 HP stored")
                     .arg(turnsLeft(c.bideTurnsLeft), QString::number(c.bideDamage));
    if (c.disableTurnsLeft > 0 && c.disabledSlot >= 0)
        parts << QStringLiteral("%1 disabled, %2")
                     .arg(moveName(
                              battler.pokemon.moves[static_cast<std::size_t>(c.disabledSlot)].move),
                         turnsLeft(c.disableTurnsLeft));
    if (c.mist)
        parts << QStringLiteral("Mist");
    if (c.focusEnergy)
        parts << QStringLiteral("Focus Energy");
    if (c.lockedMove != noIndex && c.lockedTurnsLeft > 0)
        parts << QStringLiteral("locked into %1, %2")
                     .arg(moveName(c.lockedMove), turnsLeft(c.lockedTurnsLeft));
    if (c.mimicSlot != noIndex)
        parts << QStringLiteral("Mimic: %1").arg(moveName(c.mimicMove));
    if (c.transformed)
        parts << QStringLiteral("transformed into %1").arg(speciesName(c.transformedSpecies));
    else if (c.converted)
        parts
            << QStringLiteral("Conversion: %1").arg(typesText(c.convertedType1, c.convertedType2));
    const QString stages = stageWords(battler.stages);
    if (!stages.isEmpty())
        parts << stages;
    return parts.join(QStringLiteral(", "));
}

QString trainerName(SideId side)
{
    return side == SideId::One ? QStringLiteral("Trainer 1") : QStringLiteral("Trainer 2");
}

QString pokemonName(const PokemonFields& pokemon, SideId side)
{
    QString nickname = pokemon.nickname.trimmed();
    if (nickname.size() > shownNameLength)
        nickname = nickname.left(shownNameLength) + QStringLiteral("…");
    const QString species = speciesName(pokemon.species);
    if (nickname.isEmpty() && species.isEmpty())
        return trainerName(side) + QStringLiteral("'s Pokémon");
    if (nickname.isEmpty() || nickname.compare(species, Qt::CaseInsensitive) == 0)
        return species.isEmpty() ? nickname : species;
    if (species.isEmpty())
        return nickname;
    return QStringLiteral("%1 (%2)").arg(nickname, species);
}

QString cameIn(const Battler& battler, SideId side)
{
    return QStringLiteral("%1 sends in %2 (Pokémon %3): stages and counts at 0, no condition.")
        .arg(trainerName(side), pokemonName(battler.pokemon, side),
            QString::number(battler.tab + 1));
}

QString stageText(int stage)
{
    return stage > 0 ? QStringLiteral("+%1").arg(stage) : QString::number(stage);
}

} // namespace TurnLog
