#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class RandomSource;

// One press of the randomizer's Generate: reads the two boxes' texts and the chosen mode, makes
// the press's draws and says what the boxes are to show. It shows nothing itself: refusals come
// back as an Error for the window to word.
class Randomizer {
public:
    enum class Mode { None, Numbers, YesNo, TrueFalse, Decimal };

    enum class Error {
        None,
        // The second box did not start with a digit: it was reset and the press ends quietly.
        SecondNotDigit,
        NotNumbers,
        RangeReversed,
        NoMode,
    };

    struct Result {
        Error error = Error::None;
        // What the second box is to show; nothing when the press leaves it alone. It is written
        // before any message of the same press.
        std::optional<QString> secondText;
        // What the result box is to show; nothing keeps what it showed.
        std::optional<QString> resultText;
    };

    static Result generate(const QString& first, const QString& second, Mode mode,
        RandomSource& random, const QLocale& locale = QLocale::system());

    // The Numbers draw: first + j for the smallest whole j >= 0 with u < step * (j + 1), where
    // step = 1 / (top - first), every operation in double precision, or nothing when
    // first + j would lie above top or no j passes (top - first not above 0 or infinite).
    // The index is computed straight from u, so the cost does not depend on the width.
    static std::optional<double> pickNumber(double first, double top, float u);
};
