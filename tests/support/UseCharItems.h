// Combination items of one kind, as the engine's tests build their recipes from them.
#pragma once

#include <wx/string.h>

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

}  // namespace testsupport
