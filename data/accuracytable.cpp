#include "data/accuracytable.h"

#include <array>
#include <string_view>

namespace {

struct Entry {
    std::u16string_view name;
    double typed;
    double picked;
    bool listed;
};

// In the order of the finder's list. Smog and Thunder answer a typed name with another value than
// a picked one.
constexpr std::array<Entry, AccuracyTable::moveCount> entries { {
    { u"Absorb", 99.6, 99.6, true },
    { u"Acid", 99.6, 99.6, true },
    { u"Acid Armor", 99.6, 99.6, true },
    { u"Agility", 99.6, 99.6, true },
    { u"Amnesia", 99.6, 99.6, true },
    { u"Aurora Beam", 99.6, 99.6, true },
    { u"Barrage", 84.4, 84.4, true },
    { u"Barrier", 99.6, 99.6, true },
    { u"Bide", 99.6, 99.6, true },
    { u"Bind", 74.6, 74.6, true },
    { u"Bite", 99.6, 99.6, true },
    { u"Blizzard", 89.5, 89.5, true },
    { u"Body Slam", 99.6, 99.6, true },
    { u"Bone Club", 84.4, 84.4, true },
    { u"Bonemerang", 89.5, 89.5, true },
    { u"Bubble", 99.6, 99.6, true },
    { u"Bubblebeam", 99.6, 99.6, true },
    { u"Clamp", 74.6, 74.6, true },
    { u"Comet Punch", 84.4, 84.4, true },
    { u"Confuse Ray", 99.6, 99.6, true },
    { u"Confusion", 99.6, 99.6, true },
    { u"Constrict", 99.6, 99.6, true },
    { u"Conversion", 99.6, 99.6, true },
    { u"Counter", 99.6, 99.6, true },
    { u"Crabhammer", 84.4, 84.4, true },
    { u"Cut", 94.5, 94.5, true },
    { u"Defense Curl", 99.6, 99.6, true },
    { u"Dig", 99.6, 99.6, true },
    { u"Disable", 54.7, 54.7, true },
    { u"Dizzy Punch", 99.6, 99.6, true },
    { u"Double-Edge", 99.6, 99.6, true },
    { u"Double Kick", 99.6, 99.6, true },
    { u"Doubleslap", 84.4, 84.4, true },
    { u"Double Team", 99.6, 99.6, true },
    { u"Dragon Rage", 99.6, 99.6, true },
    { u"Dream Eater", 99.6, 99.6, true },
    { u"Drill Peck", 99.6, 99.6, true },
    { u"Earthquake", 99.6, 99.6, true },
    { u"Egg Bomb", 74.9, 74.9, true },
    { u"Ember", 99.6, 99.6, true },
    { u"Explosion", 99.6, 99.6, true },
    { u"Fire Blast", 84.4, 84.4, true },
    { u"Fire Punch", 99.6, 99.6, true },
    { u"Fire Spin", 69.5, 69.5, true },
    { u"Fissure", 29.7, 29.7, true },
    { u"Flamethrower", 99.6, 99.6, true },
    { u"Flash", 69.5, 69.5, true },
    { u"Fly", 94.5, 94.5, true },
    { u"Focus Energy", 99.6, 99.6, true },
    { u"Fury Attack", 84.4, 84.4, true },
    { u"Fury Swipes", 79.7, 79.7, true },
    { u"Glare", 74.6, 74.6, true },
    { u"Growl", 99.6, 99.6, true },
    { u"Growth", 99.6, 99.6, true },
    { u"Guillotine", 29.7, 29.7, true },
    { u"Gust", 99.6, 99.6, true },
    { u"Harden", 99.6, 99.6, true },
    { u"Haze", 99.6, 99.6, true },
    { u"Headbutt", 99.6, 99.6, true },
    { u"Hi Jump Kick", 89.5, 89.5, false }, // reached by typing alone
    { u"Horn Attack", 99.6, 99.6, true },
    { u"Horn Drill", 29.7, 29.7, true },
    { u"Hydro Pump", 79.7, 79.7, true },
    { u"Hyper Beam", 89.5, 89.5, true },
    { u"Hyper Fang", 89.5, 89.5, true },
    { u"Hypnosis", 59.8, 59.8, true },
    { u"Ice Beam", 99.6, 99.6, true },
    { u"Ice Punch", 99.6, 99.6, true },
    { u"Jump Kick", 94.5, 94.5, true },
    { u"Karate Chop", 99.6, 99.6, true },
    { u"Kinesis", 79.7, 79.7, true },
    { u"Leech Life", 99.6, 99.6, true },
    { u"Leech Seed", 89.5, 89.5, true },
    { u"Leer", 99.6, 99.6, true },
    { u"Lick", 99.6, 99.6, true },
    { u"Light Screen", 99.6, 99.6, true },
    { u"Lovely Kiss", 74.6, 74.6, true },
    { u"Low Kick", 89.5, 89.5, true },
    { u"Meditate", 99.6, 99.6, true },
    { u"Mega Drain", 99.6, 99.6, true },
    { u"Mega Kick", 74.6, 74.6, true },
    { u"Mega Punch", 84.4, 84.4, true },
    { u"Metronome", 99.6, 99.6, true },
    { u"Mimic", 99.6, 99.6, true },
    { u"Minimize", 99.6, 99.6, true },
    { u"Mirror Move", 99.6, 99.6, true },
    { u"Mist", 99.6, 99.6, true },
    { u"Night Shade", 99.6, 99.6, true },
    { u"Pay Day", 99.6, 99.6, true },
    { u"Peck", 99.6, 99.6, true },
    { u"Petal Dance", 99.6, 99.6, true },
    { u"Pin Missile", 84.4, 84.4, true },
    { u"Poison Gas", 54.7, 54.7, true },
    { u"Poison Sting", 99.6, 99.6, true },
    { u"Poisonpowder", 74.6, 74.6, true },
    { u"Pound", 99.6, 99.6, true },
    { u"Psybeam", 99.6, 99.6, true },
    { u"Psychic", 99.6, 99.6, true },
    { u"Psywave", 79.7, 79.7, true },
    { u"Quick Attack", 99.6, 99.6, true },
    { u"Rage", 99.6, 99.6, true },
    { u"Razor Leaf", 94.5, 94.5, true },
    { u"Razor Wind", 74.6, 74.6, true },
    { u"Recover", 99.6, 99.6, true },
    { u"Reflect", 99.6, 99.6, true },
    { u"Rest", 99.6, 99.6, true },
    { u"Roar", 99.6, 99.6, true },
    { u"Rock Slide", 89.5, 89.5, true },
    { u"Rock Throw", 64.5, 64.5, true },
    { u"Rolling Kick", 84.4, 84.4, true },
    { u"Sand Attack", 99.6, 99.6, true },
    { u"Scratch", 99.6, 99.6, true },
    { u"Screech", 84.4, 84.4, true },
    { u"Seismic Toss", 99.6, 99.6, true },
    { u"Selfdestruct", 99.6, 99.6, true },
    { u"Sharpen", 99.6, 99.6, true },
    { u"Sing", 54.7, 54.7, true },
    { u"Skull Bash", 99.6, 99.6, true },
    { u"Sky Attack", 89.5, 89.5, true },
    { u"Slam", 74.6, 74.6, true },
    { u"Slash", 99.6, 99.6, true },
    { u"Sleep Powder", 74.6, 74.6, true },
    { u"Sludge", 99.6, 99.6, true },
    { u"Smog", 65.5, 69.5, true },
    { u"Smokescreen", 99.6, 99.6, true },
    { u"Softboiled", 99.6, 99.6, true },
    { u"Solar Beam", 99.6, 99.6, true },
    { u"Sonicboom", 89.5, 89.5, true },
    { u"Spike Cannon", 99.6, 99.6, true },
    { u"Splash", 99.6, 99.6, true },
    { u"Spore", 99.6, 99.6, true },
    { u"Stomp", 99.6, 99.6, true },
    { u"Strength", 99.6, 99.6, true },
    { u"String Shot", 94.5, 94.5, true },
    { u"Struggle", 99.6, 99.6, true },
    { u"Stun Spore", 74.6, 74.6, true },
    { u"Submission", 79.7, 79.7, true },
    { u"Substitute", 99.6, 99.6, true },
    { u"Super Fang", 89.5, 89.5, true },
    { u"Supersonic", 54.7, 54.7, true },
    { u"Surf", 99.6, 99.6, true },
    { u"Swift", 99.6, 99.6, true },
    { u"Swords Dance", 99.6, 99.6, true },
    { u"Tackle", 94.5, 94.5, true },
    { u"Tail Whip", 99.6, 99.6, true },
    { u"Take Down", 84.4, 84.4, true },
    { u"Teleport", 99.6, 99.6, true },
    { u"Thrash", 99.6, 99.6, true },
    { u"Thunder", 65.5, 69.5, true },
    { u"Thunderbolt", 99.6, 99.6, true },
    { u"Thunder Punch", 99.6, 99.6, true },
    { u"Thundershock", 99.6, 99.6, true },
    { u"Thunder Wave", 99.6, 99.6, true },
    { u"Toxic", 84.4, 84.4, true },
    { u"Transform", 99.6, 99.6, true },
    { u"Tri Attack", 99.6, 99.6, true },
    { u"Twineedle", 99.6, 99.6, true },
    { u"Vicegrip", 99.6, 99.6, true },
    { u"Vine Whip", 99.6, 99.6, true },
    { u"Water Gun", 99.6, 99.6, true },
    { u"Waterfall", 99.6, 99.6, true },
    { u"Whirlwind", 84.4, 84.4, true },
    { u"Wing Attack", 99.6, 99.6, true },
    { u"Withdraw", 99.6, 99.6, true },
    { u"Wrap", 84.4, 84.4, true },
} };

constexpr int countListed()
{
    int count = 0;
    for (const Entry& entry : entries)
        count += entry.listed ? 1 : 0;
    return count;
}

static_assert(countListed() == AccuracyTable::listedCount);

} // namespace

std::optional<double> AccuracyTable::baseAccuracy(const QString& move, Lookup lookup)
{
    const std::u16string_view text(reinterpret_cast<const char16_t*>(move.utf16()), move.size());
    for (const Entry& entry : entries) {
        if (entry.name == text)
            return lookup == Lookup::Typed ? entry.typed : entry.picked;
    }
    return std::nullopt;
}

const QStringList& AccuracyTable::listedMoves()
{
    static const QStringList list = [] {
        QStringList names;
        names.reserve(listedCount);
        for (const Entry& entry : entries) {
            if (entry.listed)
                names.append(QString::fromUtf16(entry.name.data(), entry.name.size()));
        }
        return names;
    }();
    return list;
}
