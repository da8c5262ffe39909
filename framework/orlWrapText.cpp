/*
 * Breaks text into lines no wider than a pixel width, measured in a window's font. Wrapper splits
 * the text at its line feeds, then fills each paragraph word by word: a line ends when the next
 * word would not fit, and a run still too wide is cut between characters. Everything gathers in
 * result, so each Wrapper serves one call.
 */
#include "framework/orlWrapText.h"

#include <wx/tokenzr.h>

namespace {

class Wrapper {
  public:
    Wrapper(const wxWindow& window, int width) : window(window), width(width) {}

    wxString Wrap(const wxString& text) {
        // Empty tokens are kept, so blank lines and a trailing line feed survive the wrapping.
        wxStringTokenizer paragraphs(text, "\n", wxTOKEN_RET_EMPTY_ALL);
        bool first = true;
        while (paragraphs.HasMoreTokens()) {
            if (!first) {
                result += '\n';
            }
            first = false;
            WrapParagraph(paragraphs.GetNextToken());
        }
        return result;
    }

  private:
    bool Fits(const wxString& line) const { return window.GetTextExtent(line).x <= width; }

    void WrapParagraph(const wxString& paragraph) {
        wxString line;
        wxStringTokenizer words(paragraph, " ", wxTOKEN_STRTOK);
        while (words.HasMoreTokens()) {
            const wxString word = words.GetNextToken();
            if (line.empty()) {
                line = word;
            } else if (Fits(line + ' ' + word)) {
                line += ' ' + word;
                continue;
            } else {
                EndLine(line);
                line = word;
            }
            // A word wider than the line is broken between its characters.
            while (!Fits(line)) {
                // At least one character goes on each line, even when that one alone is too wide,
                // so the loop always moves on.
                std::size_t count = 1;
                while (count < line.length() && Fits(line.Left(count + 1))) {
                    ++count;
                }
                EndLine(line.Left(count));
                line = line.Mid(count);
            }
        }
        result += line;
    }

    void EndLine(const wxString& line) {
        result += line;
        result += '\n';
    }

    const wxWindow& window;
    const int width;
    wxString result;
};

}  // namespace

wxString orlWrapText(const wxWindow& window, const wxString& text, int width) {
    return Wrapper(window, width).Wrap(text);
}
