#include "framework/orlFonts.h"

#include <wx/app.h>
#include <wx/settings.h>

#include "framework/orlFontFaces.h"
#include "framework/orlLocaleFacts.h"

namespace {

// The default GUI font. Without the windowed toolkit (the program run from a terminal without
// a window) there is no system font to ask for; a plain font of the usual size stands in,
// never drawn. The application is asked as the console application it may be: taking it for
// a windowed one before knowing would be a false cast.
bool Windowed() {
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app != nullptr && app->IsGUI();
}

wxFont BaseFont() {
    return Windowed() ? wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)
                      : wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
}

// The font with its face replaced by the one of its family that draws the ASCII characters
// with their own shapes; unchanged where it is never drawn.
wxFont WithAsciiFace(wxFont font, const wxString& family) {
    if (Windowed()) {
        font.SetFaceName(orlAsciiFace(family));
    }
    return font;
}

// The default GUI font in the face of it that draws ASCII as ASCII. A Japanese system asks for
// the Japanese faces of another platform ("MS UI Gothic" for lists, the fixed-pitch Japanese
// Gothic for text); a Linux desktop has neither, and its own Japanese faces draw the backslash
// as a yen sign. So the lists take the desktop's face, the text the desktop's fixed-pitch face,
// each in its face for ASCII, and Japanese text in them comes from the desktop's Japanese
// face through the usual fallback.
wxFont SharedFont(bool fixedPitchInJapanese) {
    const wxFont base = BaseFont();
    if (fixedPitchInJapanese &&
        orlIsJapaneseLanguage(orlGetLocaleFacts().GetSystemLanguageName())) {
        const wxFont fixed(wxFontInfo(base.GetFractionalPointSize())
                               .Family(wxFONTFAMILY_TELETYPE)
                               .Style(wxFONTSTYLE_NORMAL)
                               .Weight(wxFONTWEIGHT_NORMAL)
                               .Underlined(false));
        return WithAsciiFace(fixed, "monospace");
    }
    return WithAsciiFace(base, base.GetFaceName());
}

}  // namespace

wxFont orlGetTextFont() {
    return SharedFont(true);
}

wxFont orlGetGuiFont() {
    return SharedFont(false);
}

wxFont orlGetMonospaceFont() {
    const wxFont font(
        wxFontInfo(BaseFont().GetFractionalPointSize()).Family(wxFONTFAMILY_TELETYPE));
    return WithAsciiFace(font, "monospace");
}

wxFont orlFontOnThisDesktop(const wxFont& stored, const wxFont& fallback) {
    // The fixed-pitch Japanese Gothic face's name is written in full-width letters.
    const wxString otherPlatformFaces[] = {"MS UI Gothic",
                                           wxString(L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF")};
    const wxString face = stored.GetFaceName();
    for (const wxString& other : otherPlatformFaces) {
        if (Windowed() && face == other && !orlFaceInstalled(face)) {
            return fallback;
        }
    }
    return stored;
}
