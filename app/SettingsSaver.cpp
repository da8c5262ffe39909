/*
 * Saves the main settings and the framework's dialog settings into the program's settings store,
 * and tells the user why when that fails. A file at the store's path is checked first, and one
 * that is refused is neither opened nor written. Otherwise both sets are written, the store is
 * flushed, and a file store is asked whether the result would go beyond its limits. On failure, a
 * file store or a known reason gets a log dialog with the reason and the path; any other store
 * gets a plain error box.
 */
#include "app/SettingsSaver.h"

#include <wx/intl.h>

#include <memory>

#include "framework/config/orlSettingsFileStore.h"
#include "framework/config/orlSystemConfig.h"
#include "framework/dialogs/orlLogDialog.h"
#include "framework/dialogs/orlShowError.h"
#include "framework/orlLibrary.h"
#include "framework/window/orlLibraryConfig.h"
#include "settings/MainConfig.h"

bool SaveMainSettings(wxWindow* parent, const wxString& appName, const wxString& initialFile) {
    const orlSystemConfig& locator = orlSystemConfig::Get();
    const wxString path = locator.GetStoreFileName(initialFile);
    // A file there that was taken as damaged was not read, and is not written over.
    const bool refused = orlCheckSettingsFile(path) == orlSettingsFileState::Refused;
    bool ok = false;
    bool beyondLimits = false;
    if (!refused) {
        // When Create gives no store, ok stays false and the failure message below is shown.
        if (std::unique_ptr<wxConfigBase> store = locator.Create(initialFile)) {
            // The framework's own settings, the geometry of the dialogs, go last.
            ok = MainConfig::Get().Save(*store) && orlWriteLibraryConfig(*store, orlLibraryName());
            // Flush is called even when a save failed, and it comes first in the expression so
            // that a false ok cannot skip it.
            ok = store->Flush(false) && ok;
            // Only a settings file store can report going beyond its limits; any other store
            // leaves beyondLimits false.
            const auto* file = dynamic_cast<const orlSettingsFileStore*>(store.get());
            beyondLimits = file != nullptr && file->WasBeyondLimits();
        }
    }
    if (ok) {
        return true;
    }

    wxString message = wxString::Format(_("%s: The setting cannot be saved"), appName);
    // A file store always gets the log dialog, even with no known reason, so that the user sees
    // which path failed.
    if (refused || beyondLimits || locator.IsFileStore(initialFile)) {
        // Why goes with the message, which wraps; the report holds the path, whole on its line.
        if (refused) {
            message += "\n\n" +
                       _("This file does not look like a settings file (it is too large or too "
                         "long, it holds lines that a settings file does not have, or it is not a "
                         "plain file). It was not read, and it is left as it is.");
        } else if (beyondLimits) {
            message +=
                "\n\n" + _("Saved, this file would be too large or too long to be read again (it "
                           "holds many entries that this program does not use). It was not "
                           "written, and it is left as it is.");
        }
        orlLogDialog report(parent, message);
        report.AddText(path, true);
        report.ShowModal();
    } else {
        orlShowError(parent, message);
    }
    return false;
}
