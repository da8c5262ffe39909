// A text made of the code points given, for the tests of the character codes.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <initializer_list>

#include "framework/codes/orlCodeBase.h"

namespace testsupport {

inline wxString Text(std::initializer_list<std::uint32_t> points) {
    wxString text;
    for (const std::uint32_t p : points) {
        orlText::Append(text, p);
    }
    return text;
}

}  // namespace testsupport
