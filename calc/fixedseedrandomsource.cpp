#include "calc/fixedseedrandomsource.h"

float FixedSeedRandomSource::next()
{
    // The top 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(m_engine() >> 8) * scale;
}
