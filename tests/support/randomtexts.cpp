#include "tests/support/randomtexts.h"

#include <QtGlobal>

namespace RandomTexts {

std::uint32_t propertySeed()
{
    bool ok = false;
    const std::uint32_t seed = qEnvironmentVariable("DK_PROPERTY_SEED").toUInt(&ok);
    const std::uint32_t chosen = ok ? seed : 20261222u;
    qInfo("property seed %u (replay with DK_PROPERTY_SEED=%u)", chosen, chosen);
    return chosen;
}

int below(Engine& engine, int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

bool chance(Engine& engine, double p) { return std::bernoulli_distribution(p)(engine); }

const QStringList& fragments()
{
    static const QStringList list { // letters, and words the windows look up
        "a", "b1", "z", "za", "Z", "A", "X", "x", "abc", "fire", "Fire", "Toxic", "Dragon Rage",
        "Smog", "Thunder", "Thunder Wave", "Hi Jump Kick", "Pikachu", "pikachu", "Mew",
        "Select Type", "Please select a move", "Base Critical", "Active: None",
        // signs and blanks
        "-", "+", ".", ",", "e", "E", "e+", "e-", "--5", "+-", "(", "{", "~", "%", "/", " ", "  ",
        "\t", "\n", "\r\n",
        // numbers, ordinary and extreme
        "0", "-0", "00", "007", "1", "5", "6", "7", "9", "10", "99", "99.5", "100", "999", "999.5",
        "1000", "-1", "-100", "0.5", "0.063", "1.5", "30,5", "1,000", "1e3", "1E-3", "1e308",
        "1e309", "-1e308", "4.9e-324", "1e-320", "2.2250738585072014e-308",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000000000",
        "9999999999999999999999", "0x10", "1_000",
        // not finite
        "inf", "-inf", "+inf", "INF", "nan", "NaN", "-nan", "Infinity",
        // beyond Latin letters
        "é", "Pokémon", "日本語", "Ω", "шесть", "שלום", "مرحبا", "\u0661\u0662", "e\u0301",
        "\u00a0", "\u200b", "\u202e",
        // QString's UTF-8 constructor drops a leading byte-order mark, so it is made by code point.
        QString(QChar(0xfeff)), "😀", "𝟘", QString(QChar(0)), QString(QChar(0xd800))
    };
    return list;
}

namespace {

    QString randomFragment(Engine& engine, const QStringList& words)
    {
        switch (below(engine, 10)) {
        case 0:
            return QString::number(below(engine, 1000));
        case 1: {
            // One draw after the other: the order in which a call's arguments are worked out
            // differs between compilers, and the texts would with it.
            const int digits = 1 + below(engine, 17);
            return QString::number(
                std::uniform_real_distribution<double>(-1e6, 1e6)(engine), 'g', digits);
        }
        case 2:
            if (!words.isEmpty())
                return pickOf(engine, words);
            [[fallthrough]];
        default:
            return pickOf(engine, fragments());
        }
    }

} // namespace

QString randomNumber(Engine& engine)
{
    static const QStringList extremes { "0", "-0", "1e308", "-1e308", "1e308", "1e200", "1e-200",
        "4.9e-324", "2.2250738585072014e-308", "999.5", "99.5", "9.5", "0.375", "-100", "1e15",
        "123456789012345678", "0.1", " 5", "5 " };
    switch (below(engine, 5)) {
    case 0:
        return QString::number(below(engine, 1000));
    case 1:
        return QString::number(1 + below(engine, 300));
    case 2: {
        const int digits = 1 + below(engine, 8);
        return QString::number(
            std::uniform_real_distribution<double>(0.0, 2000.0)(engine), 'g', digits);
    }
    default:
        return pickOf(engine, extremes);
    }
}

QString randomText(Engine& engine, const QStringList& words)
{
    if (chance(engine, 0.45))
        return randomNumber(engine);
    QString text;
    const int parts = 1 + below(engine, 3);
    for (int i = 0; i < parts; ++i)
        text += randomFragment(engine, words);
    return text;
}

// Pasting is where very long texts come in: typing them key by key would only cost time.
QString randomPasteText(Engine& engine, const QStringList& words)
{
    if (!chance(engine, 0.08))
        return randomText(engine, words);
    const QString unit = randomText(engine, words);
    const int length = chance(engine, 0.1) ? 40000 : 200 + below(engine, 4000);
    if (unit.isEmpty())
        return unit;
    return unit.repeated((length + unit.size() - 1) / unit.size());
}

} // namespace RandomTexts
