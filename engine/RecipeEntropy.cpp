#include "engine/RecipeEntropy.h"

#include <wx/intl.h>
#include <wx/numformatter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Dictionary.h"
#include "engine/ElementEntropy.h"
#include "engine/PasswordGenerator.h"

namespace {

// Below the default sample's even share, an element still gets this many texts.
constexpr std::uint32_t kMinimumShare = 32;
// The texts one evaluation may judge one by one beyond its samples: those of a few elements of
// few texts each, and a bound on the work of a list of many such elements.
constexpr std::uint64_t kEnumeratedElements = 4;

class SilentReporter : public GenerationReporter {
  public:
    void ShowError(const wxString&) override {}
};

}  // namespace

RecipeEntropy ComputeRecipeEntropy(const GenerationSettings& settings, const Dictionary& dictionary,
                                   const EntropyOptions& options) {
    PasswordGenerator generator(settings, dictionary);
    SilentReporter reporter;
    if (!generator.CheckSetting(reporter)) {
        return {};
    }
    std::vector<const UseChar*> records;
    if (settings.Standard) {
        records.push_back(&settings.StandardUseChar);
    } else {
        for (std::size_t i = 0; i < settings.CombinationUseChar.GetCount(); ++i) {
            records.push_back(&settings.CombinationUseChar[i]);
        }
    }
    if (records.empty()) {
        return {};
    }

    RecipeEntropy result;
    // The random elements, each different one once, with a record that gives it and the
    // number of items that do.
    struct Items {
        const UseChar* record = nullptr;
        std::uint32_t count = 0;
    };
    std::map<ElementKey, Items> elements;
    for (const UseChar* record : records) {
        if (record->Fixed) {
            if (record->FixedString.empty()) {
                return {};
            }
        } else if (record->Dictionary) {
            // The range as the generator reads it: either order, lengths from 1.
            const auto a = static_cast<std::uint32_t>(std::max(record->DictionaryMin, 1));
            const auto b = static_cast<std::uint32_t>(std::max(record->DictionaryMax, 1));
            const std::uint32_t count = dictionary.CountWords(a, b);
            if (count == 0) {
                return {};
            }
            result.bits += std::log2(static_cast<double>(count));
        } else {
            std::optional<ElementKey> key = KeyOf(*record, settings.Pools);
            if (!key) {
                return {};
            }
            Items& items = elements[std::move(*key)];
            items.record = record;
            ++items.count;
        }
    }

    ElementWork work;
    work.check = settings.DeterSimplePassword;
    work.seed = options.seed;
    work.stop = options.stop;
    work.mostEnumerated = options.enumeratedTexts;
    work.enumerable = kEnumeratedElements * options.enumeratedTexts;
    const std::uint32_t sampleSize = std::max<std::uint32_t>(options.sampleSize, 1);
    std::uint32_t judged = 0;
    for (const auto& [key, items] : elements) {
        judged += work.check && key.length >= kShortestJudged ? 1 : 0;
    }
    work.share =
        judged == 0 ? 0 : std::max(sampleSize / judged, std::min(kMinimumShare, sampleSize));
    work.limit = std::max(work.share, sampleSize);
    double variance = 0;
    for (const auto& [key, items] : elements) {
        const ElementFigure figure =
            FigureOfElement(key, *items.record, settings, dictionary, work);
        if (figure.stopped) {
            RecipeEntropy stopped;
            stopped.stopped = true;
            return stopped;
        }
        if (!figure.valid) {
            return {};
        }
        result.bits += items.count * figure.entropy.bits;
        result.passShare *= std::pow(figure.passShare, items.count);
        result.estimated = result.estimated || figure.entropy.estimated;
        variance += std::pow(items.count * figure.entropy.error, 2);
    }
    result.errorBits = std::sqrt(variance);
    result.valid = true;
    return result;
}

EntropyStrength RateEntropy(double bits) {
    if (bits < 50) {
        return EntropyStrength::kWeak;
    }
    if (bits < 80) {
        return EntropyStrength::kFair;
    }
    return EntropyStrength::kStrong;
}

wxString GetEntropyStrengthText(EntropyStrength strength) {
    switch (strength) {
        case EntropyStrength::kWeak:
            // TRANSLATORS: the strength of the passwords the settings make (below 50 bits).
            return _("weak");
        case EntropyStrength::kFair:
            // TRANSLATORS: the strength of the passwords the settings make (50 to 80 bits).
            return _("fair");
        case EntropyStrength::kStrong:
            // TRANSLATORS: the strength of the passwords the settings make (80 bits and more).
            return _("strong");
    }
    return wxString();
}

wxString GetEntropyText(double bits, EntropyNumber number) {
    const double shown = std::round(bits * 10) / 10;
    wxString figure;
    if (number == EntropyNumber::kPoint) {
        // Not wxString::FromCDouble: it writes the C library's separator when the toolkit has no
        // locale of its own, a comma in a French terminal.
        char digits[32];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, shown, std::chars_format::fixed, 1);
        figure = wxString::FromAscii(digits, static_cast<size_t>(written.ptr - digits));
    } else {
        figure = wxNumberFormatter::ToString(shown, 1, wxNumberFormatter::Style_None);
    }
    // TRANSLATORS: the strength of the passwords the settings make: the entropy, then a word
    // for it ("64.7 bits, fair").
    return wxString::Format(_("%s bits, %s"), figure, GetEntropyStrengthText(RateEntropy(shown)));
}
