// The settings file as a store: read once when the store is made, and written on a flush by
// replacing the whole file in one step, the way files with secrets are written.
#pragma once

#include <wx/fileconf.h>
#include <wx/string.h>

#include <string>

class orlSettingsFileStore : public wxFileConfig {
  public:
    // A store for the package over the local file (an absolute path) and the global one.
    orlSettingsFileStore(const wxString& package, const wxString& localFile, const wxString& global,
                         long style);

    // Writes every group to a new private file beside the local file and renames it over that
    // file (through a symbolic link to its target). False, touching nothing, when the local file
    // is not a plain file, cannot be read or does not look like a settings file
    // (orlCheckSettingsFile), when the file written would be one that is not read again (too
    // large, too long or too deep: entries of others kept from the file can take it there), or
    // when a step of the writing fails.
    bool Flush(bool currentOnly = false) override;

    // Whether the last flush wrote nothing because the file would not be read again.
    bool WasBeyondLimits() const { return beyondLimits; }

  private:
    wxString local;
    std::string temporaryPrefix;  // the package's, for the file that replaces the store
    bool beyondLimits = false;
};
