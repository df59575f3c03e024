/*
 * Keeps a battle's undo steps as before and after snapshots, with each log stored as a difference
 * from the snapshot ahead of it. Recording adds a pair of snapshots and trims the oldest step
 * beyond the depth; undo and redo move m_done and rebuild the battle it points to. A log is
 * rebuilt by starting from the base text and applying each keep and tail in turn, so the base, the
 * snapshots and their order have to change together.
 */
#include "io/battlehistory.h"

#include "io/battlefields.h"

#include <algorithm>

void BattleHistory::record(
    const BattleRecord& before, const BattleRecord& after, const QString& label)
{
    // The steps undone are dropped: a new step starts a new line of the battle.
    if (m_done < stepCount()) {
        // Step n owns snapshots 2n and 2n + 1: with five steps and two undone, m_done is 3, so
        // steps from 3 and snapshots from 6 go.
        m_steps.erase(m_steps.begin() + m_done, m_steps.end());
        m_snapshots.erase(m_snapshots.begin() + 2 * m_done, m_snapshots.end());
    }
    append(before);
    append(after);
    m_steps.push_back(Step { label });
    m_done = stepCount();
    while (stepCount() > depth)
        dropOldest();
}

bool BattleHistory::recordAppend(const BattleRecord& before, const BattleRecord& after,
    const QString& appended, const QString& label)
{
    if (m_snapshots.empty() || m_done < stepCount())
        return false;
    // The before snapshot keeps the whole last log and adds nothing; a last log of 500 units with
    // 20 appended gives the after a keep of 500 and a length of 520.
    const qsizetype length = m_snapshots.back().length;
    push(Snapshot { before, length, QString(), length });
    push(Snapshot { after, length, appended, length + appended.size() });
    m_steps.push_back(Step { label });
    m_done = stepCount();
    while (stepCount() > depth)
        dropOldest();
    return true;
}

void BattleHistory::append(const BattleRecord& battle)
{
    const QString& log = battle.log;
    if (m_snapshots.empty()) {
        truncateBase(0);
        appendToBase(log);
        push(Snapshot { battle, 0, QString(), log.size() });
        return;
    }
    const QString last = logOf(m_snapshots.size() - 1);
    const auto shared = std::mismatch(log.cbegin(), log.cend(), last.cbegin(), last.cend());
    qsizetype keep = shared.first - log.cbegin();
    // A pair of surrogates goes whole into what follows.
    if (keep > 0 && log.at(keep - 1).isHighSurrogate())
        --keep;
    push(Snapshot { battle, keep, log.mid(keep), log.size() });
}

void BattleHistory::push(Snapshot snapshot)
{
    snapshot.battle.log.clear();
    // A text as it was in the snapshot before shares that one's storage.
    if (!m_snapshots.empty()) {
        BattleFields::forEachTextPair(
            snapshot.battle, m_snapshots.back().battle, [](QString& fresh, const QString& old) {
                if (fresh == old)
                    fresh = old;
            });
    }
    m_snapshots.push_back(std::move(snapshot));
}

void BattleHistory::dropOldest()
{
    // The snapshot that becomes the first has its whole log in the base, which takes the two
    // changes of the log that lead to it.
    for (std::size_t i = 1; i <= 2; ++i) {
        // The second keep counts into the log the first change produced, so the two are applied in
        // order, before the snapshots holding them are popped.
        truncateBase(m_snapshots[i].keep);
        appendToBase(m_snapshots[i].tail);
    }
    m_snapshots.pop_front();
    m_snapshots.pop_front();
    m_snapshots.front().keep = 0;
    m_snapshots.front().tail.clear();
    m_steps.pop_front();
    --m_done;
}

QString BattleHistory::logOf(std::size_t snapshot) const
{
    QString log = baseText();
    for (std::size_t i = 1; i <= snapshot; ++i) {
        log.truncate(m_snapshots[i].keep);
        log += m_snapshots[i].tail;
    }
    return log;
}

BattleRecord BattleHistory::battleAt(std::size_t snapshot) const
{
    BattleRecord battle = m_snapshots[snapshot].battle;
    battle.log = logOf(snapshot);
    return battle;
}

QString BattleHistory::undoLabel() const
{
    return canUndo() ? m_steps[static_cast<std::size_t>(m_done - 1)].label : QString();
}

QString BattleHistory::redoLabel() const
{
    return canRedo() ? m_steps[static_cast<std::size_t>(m_done)].label : QString();
}

std::optional<BattleRecord> BattleHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    --m_done;
    // With three steps done, undo lowers m_done to 2 and returns snapshot 4, the third step's
    // before; redo raises it to 3 and returns snapshot 5, its after.
    return battleAt(2 * static_cast<std::size_t>(m_done));
}

std::optional<BattleRecord> BattleHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++m_done;
    return battleAt(2 * static_cast<std::size_t>(m_done) - 1);
}

void BattleHistory::clear()
{
    m_snapshots.clear();
    m_steps.clear();
    m_done = 0;
    truncateBase(0);
}

QString BattleHistory::baseText() const
{
    QString text;
    text.reserve(m_baseUnits);
    for (const BasePiece& piece : m_base)
        text += QString::fromUtf8(piece.bytes);
    return text;
}

void BattleHistory::truncateBase(qsizetype units)
{
    // Pieces wholly past the cut go first: pieces of 50, 30 and 20 cut to 60 lose the 20, then the
    // 30 is shortened to 10.
    while (!m_base.empty() && m_baseUnits - m_base.back().units >= units) {
        m_baseUnits -= m_base.back().units;
        m_base.pop_back();
    }
    if (m_base.empty() || m_baseUnits <= units)
        return;
    BasePiece& last = m_base.back();
    // The cut is counted in UTF-16 units, which do not match byte positions in UTF-8, so the piece
    // is decoded, shortened and encoded again.
    const QString kept = QString::fromUtf8(last.bytes).chopped(m_baseUnits - units);
    QByteArray bytes = kept.toUtf8();
    bytes.squeeze();
    last = BasePiece { std::move(bytes), kept.size() };
    m_baseUnits = units;
}

void BattleHistory::appendToBase(const QString& text)
{
    if (text.isEmpty())
        return;
    // The conversion leaves room for three bytes a character; the piece keeps none.
    QByteArray bytes = text.toUtf8();
    bytes.squeeze();
    m_base.push_back(BasePiece { std::move(bytes), text.size() });
    m_baseUnits += text.size();
}
