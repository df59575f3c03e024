#include "tests/support/scriptedrandomsource.h"

ScriptedRandomSource::ScriptedRandomSource(QList<float> draws)
    : m_draws(std::move(draws))
{
}

void ScriptedRandomSource::script(QList<float> draws)
{
    m_draws = std::move(draws);
    m_next = 0;
}

float ScriptedRandomSource::next()
{
    ++m_drawn;
    if (m_next >= m_draws.size()) {
        ++m_overdrawn;
        return 0.0f;
    }
    return m_draws[m_next++];
}
