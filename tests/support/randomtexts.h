#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

// Seeded choices and the texts a walk types and pastes: every one a function of the engine's
// state alone, so that a seed replays them.
namespace RandomTexts {

using Engine = std::mt19937;

// The seed of a property test: DK_PROPERTY_SEED when set, a fixed one otherwise; printed, so that
// a failing run can be replayed.
std::uint32_t propertySeed();

// A whole number from 0 to bound - 1.
int below(Engine& engine, int bound);

bool chance(Engine& engine, double p);

template <class T> const T& pickOf(Engine& engine, const QList<T>& items)
{
    return items[below(engine, static_cast<int>(items.size()))];
}

// Letters, words the windows look up, signs, blanks, ordinary and extreme numbers, texts that
// are no finite number and texts beyond Latin letters; none of them empty.
const QStringList& fragments();

// Mostly a plain number, so that computations get past their checks and the extreme values
// reach the arithmetic.
QString randomNumber(Engine& engine);

// A number, or one to three fragments, some of them words from the given ones.
QString randomText(Engine& engine, const QStringList& words);

// As randomText, now and then repeated into a text of hundreds to tens of thousands of
// characters.
QString randomPasteText(Engine& engine, const QStringList& words);

} // namespace RandomTexts
