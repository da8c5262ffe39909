#include "framework/window/orlLibraryConfig.h"

#include "framework/window/orlTopLevelWindowBase.h"

// The group root + "/orlDialog" is reserved for the dialog base, which keeps nothing there:
// it is neither read nor written.

bool orlReadLibraryConfig(const wxConfigBase& config, const wxString& root) {
    return orlTopLevelWindowBase::LoadWindowInfoList(config, root + "/orlTopLevelWindow");
}

bool orlWriteLibraryConfig(wxConfigBase& config, const wxString& root) {
    return orlTopLevelWindowBase::SaveWindowInfoList(config, root + "/orlTopLevelWindow");
}
