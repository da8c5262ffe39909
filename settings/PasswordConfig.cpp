/*
 * Reads and writes the password settings as keys in a settings store, with one group per character
 * specification (UseChar). Load reads the plain keys, the three character pools, the standard
 * specification and the numbered combination groups over the current values, and keeps any value
 * whose stored entry is missing or unusable. Saving is split into four parts that MainConfig::Save
 * calls in the file's order, and each group is deleted before it is written. SetDefaults resets
 * the fields by assigning a default-constructed object.
 */
#include "settings/PasswordConfig.h"

#include <algorithm>

#include "engine/SymbolStrings.h"
#include "framework/codes/orlCodeFunctions.h"
#include "framework/config/orlSystemConfig.h"
#include "framework/orlFileName.h"
#include "settings/SettingLimits.h"

namespace {

// The parent group of the combination list; its items are numbered groups made from this name by
// NumberedKey, counting from 1.
const char* const kCombination = "CombinationUseChar";

// Reads a record stored under the group; a record without a group is left as it is. The
// reading starts from the defaults, not from the record's current values.
void LoadUseChar(const wxConfigBase& store, const wxString& group, UseChar& record) {
    // Only the group is checked, not its keys: in a group that exists, each missing key gets the
    // UseChar default rather than the record's old value.
    if (!orlConfig::Exists(store, group)) {
        return;
    }
    UseChar read;
    // Length goes through int for ReadIntRange and back again; the range 1 to 20 keeps a negative
    // value away from the cast.
    int length = static_cast<int>(read.Length);
    orlConfig::ReadIntRange(store, group + "/Length", length, 1, 20);
    read.Length = static_cast<std::uint32_t>(length);
    orlConfig::ReadBool(store, group + "/AlphabetUpper", read.AlphabetUpper);
    orlConfig::ReadBool(store, group + "/AlphabetLower", read.AlphabetLower);
    orlConfig::ReadBool(store, group + "/Numeric", read.Numeric);
    orlConfig::ReadBool(store, group + "/Symbol", read.Symbol);
    wxString symbols = read.SymbolString;
    orlConfig::ReadString(store, group + "/SymbolString", symbols);
    // Symbol strings are always filtered; one that filters to nothing keeps the default, so
    // that a chosen symbol kind always has something to draw from.
    symbols = FilterCharacters(symbols);
    if (!symbols.empty()) {
        read.SymbolString = symbols;
    }
    orlConfig::ReadBool(store, group + "/UseAllKind", read.UseAllKind);
    orlConfig::ReadBool(store, group + "/Fixed", read.Fixed);
    wxString fixed = read.FixedString;
    orlConfig::ReadString(store, group + "/FixedString", fixed);
    // Up to 256 characters are taken; with 257 or more, the default fixed text stays.
    if (fixed.length() <= PasswordConfig::kMaxFixedStringLength) {
        read.FixedString = fixed;
    }
    orlConfig::ReadBool(store, group + "/Dictionary", read.Dictionary);
    int minimum = read.DictionaryMin;
    int maximum = read.DictionaryMax;
    orlConfig::ReadIntRange(store, group + "/DictionaryMin", minimum, 0,
                            PasswordConfig::kMaxDictionaryLength);
    orlConfig::ReadIntRange(store, group + "/DictionaryMax", maximum, 0,
                            PasswordConfig::kMaxDictionaryLength);
    // Both bounds are taken only when both are above zero, and a reversed pair is put in order:
    // Min 8 and Max 3 become 3 to 8. A zero in either keeps both defaults.
    if (minimum > 0 && maximum > 0) {
        read.DictionaryMin = std::min(minimum, maximum);
        read.DictionaryMax = std::max(minimum, maximum);
    }
    // Assigned whole at the end, so a record changes only when its group exists.
    record = read;
}

// A pool setting is taken only when it keeps something after filtering.
void LoadPool(const wxConfigBase& store, const wxString& key, wxString& pool) {
    // With a missing key, text stays the current pool, so the current pool is filtered and written
    // back as well.
    wxString text = pool;
    orlConfig::ReadString(store, key, text);
    text = FilterCharacters(text);
    if (!text.empty()) {
        pool = text;
    }
}

}  // namespace

void PasswordConfig::SetDefaults() {
    // Assigns a default-constructed PasswordConfig over this object's PasswordConfig part only, so
    // MainConfig's own fields are left alone. The fields here take their initialisers, for example
    // PluralCreateCount 100.
    static_cast<PasswordConfig&>(*this) = PasswordConfig();
}

void PasswordConfig::Load(const wxConfigBase& store) {
    ReadBool(store, "Standard", Standard);
    ReadBool(store, "DeterSimplePassword", DeterSimplePassword);
    // StrengthCheckLevel accepts only 1 or 2, and PluralCreateCount 1 to kMaxBatchPasswords
    // (1000).
    ReadIntRange(store, "StrengthCheckLevel", StrengthCheckLevel, 1, 2);
    ReadBool(store, "PluralCreate", PluralCreate);
    ReadIntRange(store, "PluralCreateCount", PluralCreateCount, 1, kMaxBatchPasswords);
    ReadBool(store, "PermitDuplication", PermitDuplication);
    LoadPool(store, "CapitalLetter", Pools.CapitalLetter);
    LoadPool(store, "SmallLetter", Pools.SmallLetter);
    LoadPool(store, "Numeric", Pools.Numeric);
    LoadUseChar(store, "StandardUseChar", StandardUseChar);
    // The list is replaced only when its parent group exists. It is cleared first, so a parent
    // group without item 1 leaves an empty list.
    if (Exists(store, kCombination)) {
        CombinationUseChar.Clear();
        // Numbers run from 1 and stop at the first missing group, or after 1000 items: items 1, 2
        // and 4 load as two items.
        for (int n = 1; CombinationUseChar.GetCount() < kMaxCombinationItems; ++n) {
            const wxString group = NumberedKey(kCombination, n);
            if (!Exists(store, group)) {
                break;
            }
            UseChar record;
            LoadUseChar(store, group, record);
            CombinationUseChar.Add(record);
        }
    }
}

bool PasswordConfig::SaveUseChar(wxConfigBase& store, const wxString& group,
                                 const UseChar& record) {
    // Deleting the group first drops keys that an earlier write left there. The && chain stops at
    // the first failure, which can leave the group partly written.
    return orlConfig::DeleteIfExists(store, group) &&
           orlConfig::WriteInt(store, group + "/Length", static_cast<int>(record.Length)) &&
           orlConfig::WriteBool(store, group + "/AlphabetUpper", record.AlphabetUpper) &&
           orlConfig::WriteBool(store, group + "/AlphabetLower", record.AlphabetLower) &&
           orlConfig::WriteBool(store, group + "/Numeric", record.Numeric) &&
           orlConfig::WriteBool(store, group + "/Symbol", record.Symbol) &&
           orlConfig::WriteString(store, group + "/SymbolString", record.SymbolString) &&
           orlConfig::WriteBool(store, group + "/UseAllKind", record.UseAllKind) &&
           orlConfig::WriteBool(store, group + "/Fixed", record.Fixed) &&
           orlConfig::WriteString(store, group + "/FixedString", record.FixedString) &&
           orlConfig::WriteBool(store, group + "/Dictionary", record.Dictionary) &&
           orlConfig::WriteInt(store, group + "/DictionaryMin", record.DictionaryMin) &&
           orlConfig::WriteInt(store, group + "/DictionaryMax", record.DictionaryMax);
}

bool PasswordConfig::SaveMode(wxConfigBase& store) const {
    return WriteBool(store, "Standard", Standard);
}

bool PasswordConfig::SaveCheck(wxConfigBase& store) const {
    return WriteBool(store, "DeterSimplePassword", DeterSimplePassword) &&
           WriteInt(store, "StrengthCheckLevel", StrengthCheckLevel);
}

bool PasswordConfig::SaveBatchAndPools(wxConfigBase& store) const {
    return WriteBool(store, "PluralCreate", PluralCreate) &&
           WriteInt(store, "PluralCreateCount", PluralCreateCount) &&
           WriteBool(store, "PermitDuplication", PermitDuplication) &&
           WriteString(store, "CapitalLetter", Pools.CapitalLetter) &&
           WriteString(store, "SmallLetter", Pools.SmallLetter) &&
           WriteString(store, "Numeric", Pools.Numeric);
}

bool PasswordConfig::SaveSpecifications(wxConfigBase& store) const {
    // The whole combination group is deleted before the items are written, so a list that shrank
    // from five items to three leaves no items 4 and 5. Items are numbered from 1 in list order,
    // as Load reads them back.
    if (!SaveUseChar(store, "StandardUseChar", StandardUseChar) ||
        !DeleteIfExists(store, kCombination)) {
        return false;
    }
    for (std::size_t i = 0; i < CombinationUseChar.GetCount(); ++i) {
        if (!SaveUseChar(store, NumberedKey(kCombination, static_cast<int>(i + 1)),
                         CombinationUseChar[i])) {
            return false;
        }
    }
    return true;
}

bool PasswordConfig::HasSamePasswordSettings(const PasswordConfig& other) const {
    // Everything the generator works from is compared in one step, through the equality of
    // GenerationSettings. The batch fields and the dictionary directory, which live here, are
    // compared on their own, the directory by CompareFileNames.
    return GetGenerationSettings() == other.GetGenerationSettings() &&
           PluralCreate == other.PluralCreate && PluralCreateCount == other.PluralCreateCount &&
           CompareFileNames(DictionaryDirectoryName, other.DictionaryDirectoryName) == 0;
}

wxString PasswordConfig::GetDictionaryDirectory() const {
    // A relative name, such as the default "dict", resolves under the program directory.
    orlFileName directory(DictionaryDirectoryName);
    directory.MakeAbsolute(orlSystemConfig::Get().GetProgramDirectory());
    return directory.GetFullPath();
}
