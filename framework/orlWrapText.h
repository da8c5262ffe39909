// Text put on several lines to fit a width, for labels that would otherwise be cut off or make
// their window wider than the screen.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

// The text with line feeds put in so that no line is wider than `width` pixels in the window's
// font: at spaces where a line has any (the space gives way to the line feed), and between
// characters within a run wider than the width (Japanese puts no spaces between words). The
// line feeds the text holds stay.
wxString orlWrapText(const wxWindow& window, const wxString& text, int width);
