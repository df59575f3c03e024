#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The accuracy finder's own moves and their base accuracies in percent, apart from the main
// window's catalogue.
class AccuracyTable {
public:
    static constexpr int moveCount = 165;
    static constexpr int listedCount = 164;

    // How the name reached the finder: a few moves answer a typed name with another value than
    // a name picked from the list.
    enum class Lookup { Typed, Picked };

    // The base accuracy of the move named exactly by the whole text, case-sensitive; nothing
    // for any other text.
    static std::optional<double> baseAccuracy(const QString& move, Lookup lookup);

    // The entries of the finder's list in their order: every move except Hi Jump Kick.
    static const QStringList& listedMoves();
};
