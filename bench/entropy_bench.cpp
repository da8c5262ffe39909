// Speed of the entropy figure of the settings, which the main window works out again on every
// change of them. Target: well under 10 ms for the largest settings, a combination list of
// 204 items of twenty random characters (the longest password the generator makes is 4096
// characters; a longer list makes none and has no figure), with the check at its
// higher level against the large word list of Debian's wamerican-insane (scripts/bench.sh
// installs it) as the dictionary.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchIdentity.h"
#include "Corpus.h"
#include "engine/Dictionary.h"
#include "engine/GenerationSettings.h"
#include "engine/RecipeEntropy.h"

namespace {

// Items of twenty characters: as many as a password of 4096 characters holds.
constexpr std::size_t kItems = 204;
// Items of four characters: the most the settings load.
constexpr std::size_t kSmallItems = 1000;

// A record of twenty characters; variant picks the kinds (1 to 15 as a bit mask) and the
// guarantee (bit 4).
UseChar TwentyCharacters(unsigned variant) {
    UseChar r;
    r.Length = 20;
    const unsigned kinds = variant % 15 + 1;
    r.AlphabetUpper = (kinds & 1) != 0;
    r.AlphabetLower = (kinds & 2) != 0;
    r.Numeric = (kinds & 4) != 0;
    r.Symbol = (kinds & 8) != 0;
    r.UseAllKind = (variant / 15) % 2 == 0;
    return r;
}

enum Recipe {
    kStandard,        // the standard record: one element
    kSameItems,       // 204 equal items: one element to sample
    kEveryKindItems,  // 204 items going round every choice of kinds and guarantee: 26 elements
    kOwnSymbolItems,  // 204 items, each with a symbol string of its own: 204 elements
    kOverlapping,     // the standard record, with symbols that are letters and digits too
    kFourDigits,      // the standard record of four digits: its 10,000 texts all judged
    kOwnSmallItems,   // 1000 items of four symbols, each with a string of its own: a few judged
                      // whole, the others sampled
};

GenerationSettings Settings(Recipe recipe) {
    GenerationSettings settings;
    settings.DeterSimplePassword = true;
    settings.StrengthCheckLevel = 2;
    if (recipe == kFourDigits) {
        settings.Standard = true;
        settings.StandardUseChar = TwentyCharacters(3);  // digits alone
        settings.StandardUseChar.Length = 4;
        return settings;
    }
    if (recipe == kStandard || recipe == kOverlapping) {
        settings.Standard = true;
        settings.StandardUseChar = TwentyCharacters(14);
        if (recipe == kOverlapping) {
            // Six groups of characters that count alike: 53130 ways to count them.
            settings.StandardUseChar.SymbolString = "abc123!@#$%";
        }
        return settings;
    }
    settings.Standard = false;
    const std::size_t items = recipe == kOwnSmallItems ? kSmallItems : kItems;
    for (unsigned i = 0; i < items; ++i) {
        UseChar r = TwentyCharacters(recipe == kEveryKindItems ? i : 14);
        if (recipe == kOwnSymbolItems) {
            r.SymbolString = wxString::Format("!#%%&*+-=?@^~%u", i);
        }
        if (recipe == kOwnSmallItems) {
            r = TwentyCharacters(7);  // symbols alone
            r.Length = 4;
            r.SymbolString = wxString::Format("!#%%&*+-=?@^~%u", i);
        }
        settings.CombinationUseChar.Add(r);
    }
    return settings;
}

void BM_RecipeEntropy(benchmark::State& state) {
    const Dictionary* dictionary = corpus::Loaded();
    if (!dictionary) {
        state.SkipWithError("the corpus is missing: run scripts/bench.sh");
        return;
    }
    orlSetIdentity(std::make_unique<BenchIdentity>());
    const GenerationSettings settings = Settings(static_cast<Recipe>(state.range(0)));
    RecipeEntropy figure;
    for (auto _ : state) {
        figure = ComputeRecipeEntropy(settings, *dictionary);
        benchmark::DoNotOptimize(figure);
    }
    orlSetIdentity(nullptr);
    if (!figure.valid) {
        state.SkipWithError("the settings make no password: nothing was measured");
        return;
    }
    state.counters["bits"] = figure.bits;
    state.counters["error"] = figure.errorBits;
    state.counters["passShare"] = figure.passShare;
}
BENCHMARK(BM_RecipeEntropy)
    ->ArgName("recipe")
    ->DenseRange(kStandard, kOwnSmallItems)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
