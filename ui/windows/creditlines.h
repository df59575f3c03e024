/*
 * Holds the fixed texts that CreditsTicker cycles through, going back to the first after the last.
 * The ticker finds its place by comparing the label's text with these lines, so each must differ
 * from the others: a repeated text would send it back to the first match.
 */
#pragma once

#include <QStringView>

#include <array>

// The eight lines of the credits ticker, in the order it shows them.
namespace CreditLines {

// Neighbouring literals join into one line and a comma ends it. A lost comma would merge two lines
// and leave the eighth entry empty.
inline constexpr std::array<QStringView, 8> lines {
    u"Orrin Vasquell: creator of Dovuzi Kestrin and the reason it exists at all.",
    u"Tamsin Quorle: compiled and programmed the early official versions and this one, and "
    u"helped Orrin all the way.",
    u"Bexley Marrowind: despite some dissension, compiled some good versions of the battle "
    u"program and of the Critical Hit Finder, one of which this version is based on.",
    u"Ivo Thrane: came up with the name and found some minor errors.",
    u"Thanks to the Pellwick Research Lab and to Nadia Ferrowen for discovering the attack "
    u"statistics.",
    u"Filbert Umbergast: did nothing at all, and did it very well.",
    u"Things to be added later - Greatly Changed Stat Support, Combination of CH Finder, "
    u"Accuracy, and Main Window, Integrated Notes and Status Changer, Metronome",
    u"Dovuzi Kestrin © 2000 Orrin Vasquell. Pokémon names © 2000 their respective owners. "
    u"Works with Red, Blue, Yellow, Gold and Silver. Endorsed by the Harrowmere Battle League "
    u"and its officials.",
};

} // namespace CreditLines
