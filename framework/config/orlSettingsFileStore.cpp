#include "framework/config/orlSettingsFileStore.h"

#include <wx/stream.h>

#include <string>
#include <string_view>

#include "framework/config/orlSystemConfig.h"
#include "framework/orlPrivateFile.h"

namespace {

// The text of the store as it is written, gathered in a string that grows twofold: the
// toolkit's memory stream grows by a kilobyte at a time and copies everything it holds each
// time, which over megabytes takes seconds.
class TextSink : public wxOutputStream {
  public:
    std::string_view Bytes() const { return bytes; }

  private:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }

    std::string bytes;
};

}  // namespace

orlSettingsFileStore::orlSettingsFileStore(const wxString& package, const wxString& localFile,
                                           const wxString& global, long style)
    : wxFileConfig(package, wxEmptyString, localFile, global, style),
      local(localFile),
      temporaryPrefix(orlTemporaryPrefix(package)) {
    // The toolkit would write a store that was never flushed when it goes, by its own means.
    DisableAutoSave();
}

bool orlSettingsFileStore::Flush(bool) {
    beyondLimits = false;
    // What stands at the path now, which may not be what was read when the store was made.
    switch (orlCheckSettingsFile(local)) {
        case orlSettingsFileState::Refused:
        case orlSettingsFileState::Unreadable:
            return false;
        case orlSettingsFileState::Missing:
        case orlSettingsFileState::Usable:
            break;
    }
    TextSink text;
    if (!Save(text)) {
        return false;
    }
    const std::string_view bytes = text.Bytes();
    // Whatever is saved reads back.
    if (!orlIsReadableSettingsText(bytes)) {
        beyondLimits = true;
        return false;
    }
    return orlWritePrivateFile(local, bytes, temporaryPrefix);
}
