/*
 * Turns a test text into lines and judges each one with the generator's simple-password check.
 * ReadTestLines unifies the line breaks and splits the text. RunSimplePasswordTest then passes
 * each line through one SimplePasswordTester and copies its weak and total counts into the report
 * at the end. Both summary methods share one formatter.
 */
#include "engine/SimplePasswordTest.h"

#include <wx/intl.h>

#include "engine/PasswordGenerator.h"

wxArrayString ReadTestLines(const wxString& text) {
    wxString unified = text;
    unified.Replace("\r\n", "\n");
    unified.Replace("\r", "\n");

    wxArrayString lines;
    size_t start = 0;
    // The condition is start <= length, so a last piece with no line break after it is still read.
    // For "a\n" (length 2), the loop reads "a", then an empty piece from position 2, which is
    // dropped; start then becomes 3 and the loop ends.
    while (start <= unified.length()) {
        size_t end = unified.find('\n', start);
        if (end == wxString::npos) {
            end = unified.length();
        }
        wxString piece = unified.substr(start, end - start);
        piece.Trim(true).Trim(false);
        if (!piece.empty()) {
            lines.Add(piece);
        }
        start = end + 1;
    }
    return lines;
}

namespace {

wxString Summary(int weak, int total) {
    if (weak > 0) {
        return wxString::Format(_("A weak password was found. ( %d / %d )"), weak, total);
    }
    return _("All OK.");
}

}  // namespace

SimplePasswordTester::SimplePasswordTester(const PasswordGenerator& givenGenerator, int givenLevel)
    : generator(givenGenerator), level(givenLevel), separator(_("\t : ")), unknown(_("?????")) {}

wxString SimplePasswordTester::Judge(const wxString& text) {
    int code = PasswordGenerator::kPassed;
    // Every text counts toward total, whatever the verdict, but only texts judged simple count
    // toward weak.
    if (generator.IsSimplePassword(text, &code, level)) {
        ++weak;
    }
    ++total;
    wxString verdict = PasswordGenerator::GetResultText(code);
    // A result code that has no text is shown as the translated unknown mark instead of a blank
    // verdict.
    if (verdict.empty()) {
        verdict = unknown;
    }
    return text + separator + verdict + '\n';
}

wxString SimplePasswordTester::GetSummary() const {
    return Summary(weak, total);
}

wxString SimplePasswordReport::GetSummary() const {
    return Summary(weak, total);
}

SimplePasswordReport RunSimplePasswordTest(const PasswordGenerator& generator,
                                           const wxArrayString& lines, int level) {
    SimplePasswordTester tester(generator, level);
    SimplePasswordReport result;
    for (const wxString& line : lines) {
        result.report << tester.Judge(line);
    }
    result.weak = tester.GetWeak();
    result.total = tester.GetTotal();
    return result;
}
