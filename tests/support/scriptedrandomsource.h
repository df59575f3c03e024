#pragma once

#include "calc/randomsource.h"

#include <QList>

// Hands out the given draws in order; a draw past the end is counted and gives 0.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(QList<float> draws);

    void script(QList<float> draws);
    float next() override;

    int drawCount() const { return m_drawn; }
    int overdrawn() const { return m_overdrawn; }
    int remaining() const { return static_cast<int>(m_draws.size()) - m_next; }

private:
    QList<float> m_draws;
    int m_next = 0;
    int m_drawn = 0;
    int m_overdrawn = 0;
};
