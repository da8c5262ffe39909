// Combination items of one kind, as the engine's tests build their recipes from them.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "engine/UseChar.h"

namespace testsupport {

// An item of a fixed text.
inline UseChar Fixed(const wxString& text) {
    UseChar r;
    r.Fixed = true;
    r.FixedString = text;
    return r;
}

// An item of a dictionary word of minimum to maximum letters.
inline UseChar Word(int minimum, int maximum) {
    UseChar r;
    r.Dictionary = true;
    r.DictionaryMin = minimum;
    r.DictionaryMax = maximum;
    return r;
}

// `count` items of twenty characters of every kind, every kind guaranteed, each with a symbol
// string of its own of thirty characters that holds letters and digits too: the strength that
// takes longest to work out, one element after another.
inline std::vector<UseChar> OwnSymbolItems(std::size_t count) {
    std::vector<UseChar> items;
    for (std::size_t i = 0; i < count; ++i) {
        UseChar r;
        r.Length = 20;
        r.AlphabetUpper = r.AlphabetLower = r.Numeric = r.Symbol = true;
        r.UseAllKind = true;
        r.SymbolString.clear();
        for (std::size_t k = 0; k < 30; ++k) {
            r.SymbolString += wxUniChar(33 + (i * 5 + k * 3) % 94);  // no space, none twice
        }
        items.push_back(r);
    }
    return items;
}

}  // namespace testsupport
