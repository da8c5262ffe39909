// The strength of one random element of the settings: a run of random characters as the
// generator draws it (every position from the combined pool, or one position kept for each
// kind with guaranteed kinds), and with the simple-password check on, the same run made again
// while it looks simple. RecipeEntropy adds up the elements of a password; what the figure
// counts, and how, is told there.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CharacterPools.h"
#include "engine/UseChar.h"

class Dictionary;
struct GenerationSettings;

// Texts shorter than this are never judged simple (PasswordGenerator::kOffTheSubject).
inline constexpr std::uint32_t kShortestJudged = 3;
// Longer random elements get no figure: the settings hold 1 to 20 characters, and the work of
// an evaluation grows with the length.
inline constexpr std::uint32_t kLongestElement = 1024;

// The distribution of one random element, as MakeRandomElement draws it: either every
// position from the combined pool, or one position kept for each kind (guaranteed kinds).
struct ElementKey {
    std::uint32_t length = 0;
    bool guaranteed = false;
    // Guaranteed: the pool of each chosen kind (capital, small, digit, symbol order).
    // Otherwise: the combined pool alone.
    std::vector<std::wstring> pools;

    auto operator<=>(const ElementKey&) const = default;
};

// The element of a record of random characters; none when the generator cannot make it.
std::optional<ElementKey> KeyOf(const UseChar& record, const CharacterPools& pools);

struct Estimate {
    double bits = 0;
    double error = 0;
    bool estimated = false;
};

struct ElementFigure {
    bool valid = true;  // false: the generator cannot make the element (or it always looks simple)
    Estimate entropy;
    double passShare = 1;  // the share of its texts that pass the check as first drawn
    bool stopped = false;  // the evaluation was stopped; nothing else means anything
};

// How one evaluation works out its elements.
struct ElementWork {
    bool check = false;  // the simple-password check is on
    // The texts of the check's sample for the element, and the most drawn while none passes.
    std::uint32_t share = 0;
    std::uint32_t limit = 0;
    std::uint32_t seed = 0;  // of the sample's pseudo-random source
    // An element with no more different texts than `mostEnumerated` has every text judged
    // rather than a sample, as long as `enumerable`, the texts the evaluation may still judge
    // one by one beyond its samples, holds them; it then takes them from it.
    std::uint64_t mostEnumerated = 0;
    std::uint64_t enumerable = 0;
    // Asked every few microseconds of the work, when set: true ends the work at once.
    std::function<bool()> stop;
};

// The figure of the element that the key describes and the record gives.
ElementFigure FigureOfElement(const ElementKey& key, const UseChar& record,
                              const GenerationSettings& settings, const Dictionary& dictionary,
                              ElementWork& work);
