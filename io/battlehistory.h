#pragma once

#include "io/battlerecord.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

// The undo history of the Battle Round: each step is a whole battle before and after one thing
// the user did (a turn, an import, New Battle). Undo gives back the battle before the last step
// done, redo the battle after the next step undone; a new step drops the steps undone. It
// keeps the last 100 steps.
//
// Snapshots of a long battle differ mostly by what the log gained, so each one keeps its log as
// what it shares with the one before and what follows (the first one's whole), and a text equal
// to the one before it shares that one's storage: a hundred steps of a 10,000-turn battle take
// little more than one, and a step dropped off the end costs what its log gained.
class BattleHistory {
public:
    static constexpr int depth = 100;

    // A new step; label names it for a menu ("Resolve Turn").
    void record(const BattleRecord& before, const BattleRecord& after, const QString& label = {});
    // A new step that only added appended to the log: before's log is the log of the battle
    // the last step left, after's is that and appended; the logs of both records are not
    // read. In a time of its own, however long the log. False, and nothing recorded, when
    // there is no such battle (no step yet, or steps undone).
    bool recordAppend(const BattleRecord& before, const BattleRecord& after,
        const QString& appended, const QString& label = {});

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < stepCount(); }
    int undoCount() const { return m_done; }
    int redoCount() const { return stepCount() - m_done; }
    // The label of the step undo or redo would take back or do again.
    QString undoLabel() const;
    QString redoLabel() const;

    // The battle to show after undoing the last step done; nothing when there is none.
    std::optional<BattleRecord> undo();
    // The battle to show after doing the next step undone again; nothing when there is none.
    std::optional<BattleRecord> redo();

    void clear();

private:
    struct Snapshot {
        BattleRecord battle; // its log empty: see keep and tail
        qsizetype keep = 0; // the first characters of the log of the snapshot before
        QString tail; // what follows them
        qsizetype length = 0; // of the whole log
    };
    struct Step {
        QString label;
    };

    int stepCount() const { return static_cast<int>(m_steps.size()); }
    void append(const BattleRecord& battle);
    void push(Snapshot snapshot);
    void dropOldest();
    QString logOf(std::size_t snapshot) const;
    BattleRecord battleAt(std::size_t snapshot) const;

    // Two per step, its before and its after, in the order of the steps.
    std::deque<Snapshot> m_snapshots;
    std::deque<Step> m_steps;
    int m_done = 0;
    // The whole log of the first snapshot, which the others build on, as UTF-8 pieces of what
    // each step added: it keeps no room to grow, and a step dropped off the end only adds one.
    struct BasePiece {
        QByteArray bytes;
        qsizetype units = 0; // of UTF-16
    };
    QString baseText() const;
    void truncateBase(qsizetype units);
    void appendToBase(const QString& text);
    std::vector<BasePiece> m_base;
    qsizetype m_baseUnits = 0;
};
