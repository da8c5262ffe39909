// The settings that say what a password is and how it is made: what the generator works from
// (the specifications, the pools, the simple-password check), with the batch and the
// dictionary's place, read and written here. They are read without a display, so the terminal
// modes work from them alone; MainConfig adds what the windows keep.
#pragma once

#include <wx/config.h>
#include <wx/string.h>

#include <cstddef>

#include "engine/CharacterPools.h"
#include "engine/GenerationSettings.h"
#include "engine/UseChar.h"
#include "engine/UseCharArray.h"
#include "framework/config/orlConfig.h"
#include "settings/SettingLimits.h"

class PasswordConfig : public orlConfig, public GenerationSettings {
  public:
    // Loading reads at most this many combination items; any further ones are left out.
    static constexpr std::size_t kMaxCombinationItems = 1000;
    // A fixed text takes at most this many characters where it is typed, and a dictionary
    // word's length range goes up to this; a stored value beyond them is taken as damaged and
    // the item keeps its default, as with any other value the windows could not have made.
    static constexpr std::size_t kMaxFixedStringLength = 256;
    static constexpr int kMaxDictionaryLength = 100;

    // Sets every field to its default; the settings of the windows add theirs.
    virtual void SetDefaults();
    // Reads its keys over the current values; a missing or unusable entry leaves the value.
    // The settings of the windows add theirs.
    virtual void Load(const wxConfigBase& store);

    // Its keys are written among those of the windows, in the settings file's order, in four
    // parts; each is false at the first write that fails.
    // "Standard".
    bool SaveMode(wxConfigBase& store) const;
    // "DeterSimplePassword" and "StrengthCheckLevel".
    bool SaveCheck(wxConfigBase& store) const;
    // The batch ("PluralCreate", "PluralCreateCount", "PermitDuplication") and the pools.
    bool SaveBatchAndPools(wxConfigBase& store) const;
    // "StandardUseChar" and the combination list.
    bool SaveSpecifications(wxConfigBase& store) const;
    // Writes the record under the group, replacing what was there.
    static bool SaveUseChar(wxConfigBase& store, const wxString& group, const UseChar& record);

    bool HasSamePasswordSettings(const PasswordConfig& other) const;

    // The dictionary directory: "dict" in the program directory, as a full path.
    wxString GetDictionaryDirectory() const;
    // What the generator works from.
    const GenerationSettings& GetGenerationSettings() const { return *this; }

    bool PluralCreate = false;
    int PluralCreateCount = 100;                // 1 to kMaxBatchPasswords
    wxString DictionaryDirectoryName = "dict";  // never stored
};
