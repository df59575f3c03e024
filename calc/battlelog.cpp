#include "calc/battlelog.h"

#include "calc/numbertext.h"

#include <QStringList>

namespace {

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
        return QStringLiteral("Speed");
    case BattleStat::Accuracy:
        return QStringLiteral("accuracy decreasers");
    case BattleStat::Evasion:
        return QStringLiteral("evasion increasers");
    }
    return {};
}

QString signedNumber(int value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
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

// What the effect does, in the words of the note's row: "Paralyzed", "Defense -2 on the
// defender", "flinching".
QString effectWords(const MoveEffect& effect)
{
    switch (effect.kind) {
    case SideEffectKind::None:
        return {};
    case SideEffectKind::Status:
        return MoveEffects::statusText(effect.status);
    case SideEffectKind::Flinch:
        return QStringLiteral("flinching");
    case SideEffectKind::Confusion:
        return QStringLiteral("confusion");
    case SideEffectKind::ResetAll:
        return QStringLiteral("every stage and count back to 0, the defender's status cleared");
    case SideEffectKind::Stage: {
        const QString target = effect.target == EffectTarget::This ? QStringLiteral("attacker")
                                                                   : QStringLiteral("defender");
        switch (effect.stat) {
        case BattleStat::Accuracy:
            return QStringLiteral("accuracy %1 on the %2 (one more accuracy decreaser)")
                .arg(signedNumber(effect.stages), target);
        case BattleStat::Evasion:
            return QStringLiteral("evasion %1 on the %2 (one more evasion increaser)")
                .arg(signedNumber(effect.stages), target);
        case BattleStat::Attack:
            return QStringLiteral("Attack %1 on the %2").arg(signedNumber(effect.stages), target);
        case BattleStat::Defense:
            return QStringLiteral("Defense %1 on the %2").arg(signedNumber(effect.stages), target);
        case BattleStat::Special:
            return QStringLiteral("Special %1 on the %2").arg(signedNumber(effect.stages), target);
        case BattleStat::Speed:
            return QStringLiteral("Speed %1 on the %2").arg(signedNumber(effect.stages), target);
        }
    }
    }
    return {};
}

// A side's name at the start of a line.
QString capitalized(QString name)
{
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace

namespace BattleLog {

QString sideName(const BattleSideInput& side, BattleSide which)
{
    const QString nickname = side.nickname.trimmed();
    const QString species = side.species.trimmed();
    if (!nickname.isEmpty() && !species.isEmpty() && nickname != species)
        return QStringLiteral("%1 (%2)").arg(nickname, species);
    if (!nickname.isEmpty())
        return nickname;
    if (!species.isEmpty())
        return species;
    return which == BattleSide::Attacker ? QStringLiteral("the attacker")
                                         : QStringLiteral("the defender");
}

QString entry(const BattleRoundInput& input, const BattleRoundResult& result, const QLocale& locale)
{
    if (!result.resolved())
        return {};
    const auto number = [&locale](double value) { return NumberText::fromNumber(value, locale); };
    const auto draw = [&locale](float value) { return NumberText::fromDraw(value, locale); };
    const QString attacker = sideName(input.attacker, BattleSide::Attacker);
    const QString defender = sideName(input.defender, BattleSide::Defender);
    QStringList lines;

    const BattleDraw* metronome = nullptr;
    const BattleDraw* accuracy = nullptr;
    const BattleDraw* critical = nullptr;
    const BattleDraw* effect = nullptr;
    QStringList countDraws;
    for (const BattleDraw& made : result.draws) {
        switch (made.purpose) {
        case BattleDraw::Purpose::Metronome:
            metronome = &made;
            break;
        case BattleDraw::Purpose::Accuracy:
            accuracy = &made;
            break;
        case BattleDraw::Purpose::Critical:
            critical = &made;
            break;
        case BattleDraw::Purpose::Count:
            countDraws.append(draw(made.draw));
            break;
        case BattleDraw::Purpose::SideEffect:
            effect = &made;
            break;
        }
    }

    if (metronome) {
        lines.append(QStringLiteral("%1 uses Metronome: draw %2 × %3 moves picks number %4, %5.")
                         .arg(capitalized(attacker), draw(metronome->draw),
                             QString::number(result.metronomeChoices),
                             QString::number(result.metronomeIndex + 1), result.calledMove));
    } else {
        lines.append(QStringLiteral("%1 uses %2 on %3.")
                         .arg(capitalized(attacker), result.calledMove, defender));
    }

    if (accuracy) {
        lines.append(
            QStringLiteral("Accuracy: %1 × %2 × %3 = %4; roll %5 (draw %6): %7.")
                .arg(number(result.accuracyMultiplier), number(result.baseAccuracy),
                    number(result.evasionMultiplier), number(result.chance),
                    QString::number(accuracy->roll), draw(accuracy->draw),
                    result.hit ? QStringLiteral("hit, at most %1").arg(number(result.chance))
                               : QStringLiteral("miss, above %1").arg(number(result.chance))));
    }
    if (!result.hit) {
        lines.append(QStringLiteral("The move missed; %1 keeps %2 HP.")
                         .arg(defender, number(result.hpBefore)));
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    if (critical) {
        lines.append(QStringLiteral("Critical hit: roll %1 (draw %2) against %3, the base critical "
                                    "value of %4: %5.")
                         .arg(QString::number(critical->roll), draw(critical->draw),
                             QString::number(result.baseCritical), input.attacker.species,
                             result.critical ? QStringLiteral("critical hit, stages ignored")
                                             : QStringLiteral("normal damage")));
    }

    if (result.count && result.countRule) {
        QString meaning;
        switch (result.countMeaning) {
        case CountMeaning::Strikes:
            meaning = QStringLiteral("attacks %1 times this round").arg(*result.count);
            break;
        case CountMeaning::Rounds:
            meaning = QStringLiteral("lasts for %1 rounds").arg(*result.count);
            break;
        case CountMeaning::AttackNumber:
            meaning = QStringLiteral("attack number %1").arg(*result.count);
            break;
        case CountMeaning::None:
            meaning = QString::number(*result.count);
            break;
        }
        lines.append(QStringLiteral("Count (%1): draw %2: %3.")
                         .arg(countRuleName(*result.countRule),
                             countDraws.join(QStringLiteral(", ")), meaning));
    }

    const QString typeFactor
        = result.typeFactor ? number(*result.typeFactor) : QStringLiteral("none");
    if (result.usesFormula) {
        const bool physical = result.category == BattleCategory::Physical;
        lines.append(
            QStringLiteral("Damage (%1): %2 %3 against %4 %5, level %6, power %7, type factor %8, "
                           "same-type bonus %9: %10 per strike.")
                .arg(physical ? QStringLiteral("Physical") : QStringLiteral("Special"),
                    physical ? QStringLiteral("Attack") : QStringLiteral("Special (Attack)"),
                    number(result.attackStat),
                    physical ? QStringLiteral("Defense") : QStringLiteral("Special (Defense)"),
                    number(result.defenseStat), input.attacker.level.trimmed(),
                    QString::number(result.basePower), typeFactor, number(result.sameTypeBonus))
                .arg(number(result.damagePerStrike)));
    } else if (result.fixedDamage != FixedDamageKind::None) {
        QString how;
        switch (result.fixedDamage) {
        case FixedDamageKind::None:
        case FixedDamageKind::Exact:
            how = QStringLiteral("fixed");
            break;
        case FixedDamageKind::AttackerLevel:
            how = QStringLiteral("the attacker's level");
            break;
        case FixedDamageKind::HalfDefenderHp:
            how = QStringLiteral("half the defender's HP, at least 1");
            break;
        case FixedDamageKind::AllDefenderHp:
            how = QStringLiteral("all of the defender's HP");
            break;
        }
        lines.append(QStringLiteral("Damage (%1): %2; no critical roll, no type factor.")
                         .arg(how, number(result.wholeDamagePerStrike)));
    } else {
        lines.append(result.typeFactor
                ? QStringLiteral("No damage: the move has no power; type factor %1.")
                      .arg(typeFactor)
                : QStringLiteral("No damage: the move has no power."));
    }
    if (result.strikes > 0) {
        if (result.strikes > 1) {
            lines.append(QStringLiteral("%1 deals %2 × %3 = %4 HP.")
                             .arg(result.calledMove, number(result.wholeDamagePerStrike),
                                 QString::number(result.strikes), number(result.damage)));
        } else {
            lines.append(
                QStringLiteral("%1 deals %2 HP.").arg(result.calledMove, number(result.damage)));
        }
    }
    lines.append(QStringLiteral("%1: HP %2 → %3%4")
                     .arg(capitalized(defender), number(result.hpBefore), number(result.hpAfter),
                         result.fainted ? QStringLiteral(", fainted.") : QStringLiteral(".")));

    const SideEffectOutcome& outcome = result.sideEffect;
    if (outcome.effect) {
        QString line = QStringLiteral("Side effect: ");
        if (outcome.effect->chance) {
            line
                += QStringLiteral("%1% chance of %2; roll %3 (draw %4) %5 %6")
                       .arg(QString::number(*outcome.effect->chance), effectWords(*outcome.effect),
                           QString::number(outcome.roll), effect ? draw(effect->draw) : QString(),
                           outcome.block == EffectBlock::RollFailed ? QStringLiteral("is not below")
                                                                    : QStringLiteral("is below"),
                           QString::number(*outcome.effect->chance + 1));
        } else {
            line += QStringLiteral("%1, always on a hit").arg(effectWords(*outcome.effect));
        }
        switch (outcome.block) {
        case EffectBlock::None:
            line += QStringLiteral(": takes hold.");
            break;
        case EffectBlock::RollFailed:
            line += QStringLiteral(": no effect.");
            break;
        case EffectBlock::AlreadyHasStatus:
            line += QStringLiteral(": no effect, %1 is %2 already.")
                        .arg(defender, input.defender.status.trimmed());
            break;
        case EffectBlock::AtLimit:
            line += QStringLiteral(": no effect, already at the limit.");
            break;
        case EffectBlock::Immune:
            line += QStringLiteral(": no effect on %1's types.").arg(defender);
            break;
        case EffectBlock::Fainted:
            line += QStringLiteral(": no effect, %1 fainted.").arg(defender);
            break;
        case EffectBlock::NotKept:
            line += QStringLiteral(": takes hold; no field keeps it, the referee applies it.");
            break;
        }
        lines.append(line);
        for (const StageChange& change : outcome.changes) {
            const QString who = change.side == BattleSide::Attacker ? attacker : defender;
            const bool isCount
                = change.stat == BattleStat::Accuracy || change.stat == BattleStat::Evasion;
            lines.append(
                QStringLiteral("%1's %2: %3 → %4.")
                    .arg(capitalized(who), statName(change.stat),
                        isCount ? QString::number(change.before) : signedNumber(change.before),
                        isCount ? QString::number(change.after) : signedNumber(change.after)));
        }
        if (outcome.newStatus) {
            lines.append(outcome.newStatus->isEmpty()
                    ? QStringLiteral("%1's status is cleared.").arg(capitalized(defender))
                    : QStringLiteral("%1 is %2 now.")
                          .arg(capitalized(defender), *outcome.newStatus));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace BattleLog
