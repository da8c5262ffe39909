/*
 * Gives the process its one live settings object and moves every setting between it and a settings
 * store. SetDefaults gives the fields their values first; Load then reads each key over them, and
 * keeps a value wherever its entry is missing or fails a check. Save writes the keys in the
 * settings file's order, with the PasswordConfig parts placed among the window settings, and stops
 * at the first write that fails. IsEqual compares two copies field by field, and the two history
 * methods keep the symbol and fixed-text lists newest first, within their limits.
 */
#include "settings/MainConfig.h"

#include "engine/SymbolStrings.h"
#include "framework/codes/orlCodeFunctions.h"
#include "framework/config/orlWindowConfig.h"
#include "framework/orlFonts.h"
#include "framework/orlIdentity.h"
#include "framework/orlProductInfo.h"

#include <utility>

namespace {

// Compares entry by entry and case-sensitively, in order; lists of different lengths differ at
// once, without any entry being compared.
bool SameList(const wxArrayString& a, const wxArrayString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// A function-local static, built on the first call and kept until the program ends. Default
// construction only runs the member initialisers, so SetDefaults must still run before the values
// mean anything.
MainConfig& MainConfig::Get() {
    static MainConfig live;
    return live;
}

wxString MainConfig::GetDefaultStrengthCheckTestValue() {
    static const char* const kSamples[] = {
        "12",       "123",       "135",       "134",        "7890123",    "7891234",
        "7612345",  "abcbb",     "abcbc",     "abcbcd",     "abcde",      "ab'cde",
        "xyzabc",   "vqoldf",    "tolmar",    "ramlot",     "q,ZELT",     "tessarin",
        "Password", "#Password", "PasswordT", "-Password-", "Pass--word", "Pa$$w0rd",
    };
    // The fixed samples come first, each ending in a newline. The login and host names follow,
    // each only when it is not empty, so an unknown name adds no blank line.
    wxString text;
    for (const char* sample : kSamples) {
        text << sample << "\n";
    }
    for (const wxString& name : {orlGetIdentity().GetLoginName(), orlGetIdentity().GetHostName()}) {
        if (!name.empty()) {
            text << name << "\n";
        }
    }
    return text;
}

void MainConfig::SetDefaults() {
    PasswordConfig::SetDefaults();
    MainPosition = wxDefaultPosition;
    NonShow = false;
    // Passwords are shown in a monospaced face, the one password half as large again.
    OnePasswordFont = orlGetMonospaceFont();
    // Integer arithmetic: a 10-point face becomes 15, and an 11-point face becomes 16, since 33 /
    // 2 is truncated.
    OnePasswordFont.SetPointSize(OnePasswordFont.GetPointSize() * 3 / 2);
    PluralPasswordFont = orlGetMonospaceFont();
    CombinationListFont = orlGetGuiFont();
    PreferencePage = 0;
    StrengthCheckTestValue = GetDefaultStrengthCheckTestValue();
    // The histories start empty; Load fills them only from a stored list that has entries.
    SymbolStrings.clear();
    FixedStrings.clear();
    BeepOnCreate = true;
    BeepOnCopy = true;
    SaveFileName.clear();
    ClearClipboard = false;
    ClearClipboardSeconds = kDefaultClearClipboardSeconds;
}

void MainConfig::Load(const wxConfigBase& store) {
    PasswordConfig::Load(store);
    // As stored: the main window fits it to the desktop when it is placed.
    orlWindowConfig::ReadPoint(store, "MainPosition", MainPosition);
    ReadBool(store, "NonShow", NonShow);
    // A Japanese face of another platform that the desktop lacks, stored as a default by
    // earlier versions, gives way to this desktop's default.
    for (const auto& [key, font] : {std::pair{"OnePasswordFont", &OnePasswordFont},
                                    std::pair{"PluralPasswordFont", &PluralPasswordFont},
                                    std::pair{"CombinationListFont", &CombinationListFont}}) {
        // The value before reading is copied out, because ReadFont may overwrite *font. The copy
        // is then handed to orlFontOnThisDesktop as the fallback.
        const wxFont fallback = *font;
        orlWindowConfig::ReadFont(store, key, *font);
        *font = orlFontOnThisDesktop(*font, fallback);
    }
    ReadInt(store, "PreferencePage", PreferencePage);
    // The strength test's page keeps the start of a longer text, and so does the reading.
    ReadString(store, "StrengthCheckTestValue", StrengthCheckTestValue);
    // A shorter text is kept whole; a longer one keeps its first 65536 (64 * 1024) characters.
    StrengthCheckTestValue.Truncate(kMaxStoredTestValueLength);

    // A stored list replaces the history only when it has at least one entry; a missing or empty
    // list keeps the current history. Entries go through the free ::AddSymbolHistory in stored
    // order, with its last argument false, unlike MainConfig::AddSymbolHistory.
    wxArrayString loaded;
    ReadStringArray(store, "SymbolStrings", loaded);
    if (!loaded.empty()) {
        SymbolStrings.clear();
        for (const wxString& entry : loaded) {
            if (SymbolStrings.size() >= kMaxSymbolStrings) {
                break;
            }
            ::AddSymbolHistory(SymbolStrings, entry, false);
        }
    }
    // Emptied so that the emptiness test below depends only on what is read for FixedStrings,
    // whatever ReadStringArray does with the array's old contents.
    loaded.clear();
    ReadStringArray(store, "FixedStrings", loaded);
    if (!loaded.empty()) {
        FixedStrings.clear();
        for (const wxString& entry : loaded) {
            // Counts the kept entries, not the stored ones, so empty or overlong entries that are
            // skipped do not use up any of the ten places.
            if (FixedStrings.size() >= kMaxFixedStrings) {
                break;
            }
            // The item dialog takes no longer fixed text: a longer entry is taken as damaged.
            if (!entry.empty() && entry.length() <= kMaxFixedStringLength) {
                FixedStrings.Add(entry);
            }
        }
    }
    ReadBool(store, "BeepOnCreate", BeepOnCreate);
    ReadBool(store, "BeepOnCopy", BeepOnCopy);
    // Read into a copy so that a path of 4096 characters or more leaves SaveFileName as it was;
    // 4095 characters is the longest accepted.
    wxString saveFileName = SaveFileName;
    ReadString(store, "SaveFileName", saveFileName);
    if (saveFileName.length() < kMaxPathLength) {
        SaveFileName = saveFileName;
    }
    ReadBool(store, "ClearClipboard", ClearClipboard);
    ReadIntRange(store, "ClearClipboardSeconds", ClearClipboardSeconds, kMinClearClipboardSeconds,
                 kMaxClearClipboardSeconds);
}

bool MainConfig::Save(wxConfigBase& store) const {
    // The && chain stops at the first false, so no later key is written once one write fails.
    // Version comes first and holds the product version.
    return WriteString(store, "Version", orlGetProductVersion()) &&
           orlWindowConfig::WritePoint(store, "MainPosition", MainPosition) && SaveMode(store) &&
           WriteBool(store, "NonShow", NonShow) &&
           orlWindowConfig::WriteFont(store, "OnePasswordFont", OnePasswordFont) &&
           orlWindowConfig::WriteFont(store, "PluralPasswordFont", PluralPasswordFont) &&
           orlWindowConfig::WriteFont(store, "CombinationListFont", CombinationListFont) &&
           WriteInt(store, "PreferencePage", PreferencePage) && SaveCheck(store) &&
           WriteString(store, "StrengthCheckTestValue", StrengthCheckTestValue) &&
           SaveBatchAndPools(store) && WriteStringArray(store, "SymbolStrings", SymbolStrings) &&
           WriteStringArray(store, "FixedStrings", FixedStrings) && SaveSpecifications(store) &&
           WriteBool(store, "BeepOnCreate", BeepOnCreate) &&
           WriteBool(store, "BeepOnCopy", BeepOnCopy) &&
           WriteString(store, "SaveFileName", SaveFileName) &&
           WriteBool(store, "ClearClipboard", ClearClipboard) &&
           WriteInt(store, "ClearClipboardSeconds", ClearClipboardSeconds);
}

// SaveFileName is compared with CompareFileNames rather than ==. The password settings, the
// dictionary directory among them, are compared by HasSamePasswordSettings.
bool MainConfig::IsEqual(const MainConfig& other) const {
    return HasSamePasswordSettings(other) && MainPosition == other.MainPosition &&
           NonShow == other.NonShow && OnePasswordFont == other.OnePasswordFont &&
           PluralPasswordFont == other.PluralPasswordFont &&
           CombinationListFont == other.CombinationListFont &&
           PreferencePage == other.PreferencePage &&
           StrengthCheckTestValue == other.StrengthCheckTestValue &&
           SameList(SymbolStrings, other.SymbolStrings) &&
           SameList(FixedStrings, other.FixedStrings) && BeepOnCreate == other.BeepOnCreate &&
           BeepOnCopy == other.BeepOnCopy && ClearClipboard == other.ClearClipboard &&
           ClearClipboardSeconds == other.ClearClipboardSeconds &&
           CompareFileNames(SaveFileName, other.SaveFileName) == 0;
}

// An empty text is dropped here. The history itself is kept by the free ::AddSymbolHistory, called
// with its last argument true.
void MainConfig::AddSymbolHistory(const wxString& text) {
    if (!text.empty()) {
        ::AddSymbolHistory(SymbolStrings, text, true);
    }
}

void MainConfig::AddFixedHistory(const wxString& text) {
    if (text.empty()) {
        return;
    }
    // Matching is case-sensitive (true), so an entry that differs only in case counts as a new
    // one.
    const int found = FixedStrings.Index(text, true);
    if (found != wxNOT_FOUND) {
        // A duplicate is removed from its old place, so it appears only once; the list does not
        // grow, so it needs no trimming.
        FixedStrings.RemoveAt(static_cast<std::size_t>(found));
    } else if (FixedStrings.size() >= kMaxFixedStrings) {
        // Removes everything from index 9 on and leaves nine entries, so the insertion below makes
        // ten. With 10 entries this removes one, the oldest at the end; a longer list is cut back
        // the same way.
        FixedStrings.RemoveAt(kMaxFixedStrings - 1, FixedStrings.size() - (kMaxFixedStrings - 1));
    }
    FixedStrings.Insert(text, 0);
}
