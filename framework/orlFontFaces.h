// The installed font faces, as fontconfig knows them.
//
// The face in which the printable ASCII characters keep their ASCII shapes. Faces made for
// Japanese or Korean text draw the backslash as their currency sign, and some the tilde as an
// overline and the straight quotes curly; on a desktop whose language is Japanese, the
// desktop's faces ("Monospace", "Sans") resolve to such a face, and a password shown in it
// reads other than it must be typed.
#pragma once

#include <wx/string.h>

// The name of the first face that fontconfig would draw English text of the family in (a face
// name or an alias such as "monospace" or "Sans"), skipping faces made for Japanese or Korean,
// that has every character from U+0020 to U+007E. Characters it lacks (Japanese text) are
// drawn by the usual fallback. The family itself where no such face is installed. Asked of
// fontconfig once for each family in a run.
wxString orlAsciiFace(const wxString& family);

// Whether a face of the name (not a face standing in for it) is installed.
bool orlFaceInstalled(const wxString& face);
