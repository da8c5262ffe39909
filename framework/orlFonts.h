// The fonts many windows share: the text font for password-like text, the list font, and the
// monospaced font in which passwords are shown.
#pragma once

#include <wx/font.h>

// Each font draws the printable ASCII characters with their ASCII shapes in every language
// (orlAsciiFace); other characters come from the desktop's faces for them.

// The default GUI font, or on a Japanese system the desktop's fixed-pitch face at its size.
wxFont orlGetTextFont();
// The default GUI font.
wxFont orlGetGuiFont();
// The desktop's monospaced face (the fontconfig alias every desktop configures) at the size of
// the default GUI font: l, I and 1, O and 0 tell apart in it.
wxFont orlGetMonospaceFont();

// The stored font, unless its face is one of the Japanese faces another platform's defaults
// name ("MS UI Gothic", the fixed-pitch Japanese Gothic) and the desktop has no such face:
// then the default font given, which the desktop has. A face the user chose is kept.
wxFont orlFontOnThisDesktop(const wxFont& stored, const wxFont& fallback);
