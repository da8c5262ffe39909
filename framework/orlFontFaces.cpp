/*
 * Asks fontconfig which faces are installed and which face of a family draws printable ASCII in
 * its ASCII shapes. FindAsciiFace builds a family pattern tagged English, lets fontconfig apply
 * its configured and default substitutions, and sorts the candidates. It then takes the first
 * candidate that DrawsAsciiShapes accepts, and orlAsciiFace caches each answer per family under a
 * mutex. orlFaceInstalled lists only fonts whose family matches the name, with no substitution.
 */
#include "framework/orlFontFaces.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

// Lets std::unique_ptr release each fontconfig object with its own destroy function.
template <typename T, void (*Destroy)(T*)>
struct Deleter {
    void operator()(T* p) const { Destroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;
using LangSet = std::unique_ptr<FcLangSet, Deleter<FcLangSet, FcLangSetDestroy>>;

bool DrawsAsciiShapes(FcPattern* font) {
    FcLangSet* languages = nullptr;
    // A face that declares Japanese or Korean is refused even when it covers every ASCII code
    // point.
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch) {
        for (const char* language : {"ja", "ko"}) {
            if (FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) ==
                FcLangEqual) {
                return false;
            }
        }
    }
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) {
        return false;
    }
    // 0x20 to 0x7E runs from space to tilde; one missing code point refuses the face.
    for (FcChar32 c = 0x20; c <= 0x7E; ++c) {
        if (!FcCharSetHasChar(characters, c)) {
            return false;
        }
    }
    return true;
}

wxString FindAsciiFace(const wxString& family) {
    const Pattern pattern(FcPatternCreate());
    const wxScopedCharBuffer name = family.utf8_str();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.data()));
    const LangSet english(FcLangSetCreate());
    FcLangSetAdd(english.get(), reinterpret_cast<const FcChar8*>("en"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, english.get());
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    // FcFalse keeps faces that add no coverage, so every candidate is offered to DrawsAsciiShapes.
    const FontSet fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (fonts == nullptr) {
        return family;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* face = nullptr;
        if (DrawsAsciiShapes(fonts->fonts[i]) &&
            FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &face) == FcResultMatch) {
            return wxString::FromUTF8(reinterpret_cast<const char*>(face));
        }
    }
    return family;
}

}  // namespace

wxString orlAsciiFace(const wxString& family) {
    // The installed fonts do not change in a way that matters during a run; sorting them all is
    // worth doing once.
    static std::mutex guard;
    static std::map<wxString, wxString> found;
    const std::lock_guard<std::mutex> lock(guard);
    const auto known = found.find(family);
    if (known != found.end()) {
        return known->second;
    }
    // A family with no suitable face is cached too, as itself, so it is not sorted again.
    return found[family] = FindAsciiFace(family);
}

bool orlFaceInstalled(const wxString& face) {
    const Pattern pattern(FcPatternCreate());
    const wxScopedCharBuffer name = face.utf8_str();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.data()));
    using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;
    const ObjectSet wanted(FcObjectSetBuild(FC_FAMILY, nullptr));
    const FontSet fonts(FcFontList(nullptr, pattern.get(), wanted.get()));
    return fonts != nullptr && fonts->nfont > 0;
}
