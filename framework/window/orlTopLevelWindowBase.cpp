/*
 * Keeps one process-wide list of window records, loaded from and saved to numbered config groups.
 * A window finds its record by its explicit key, or by its prefix and title. RestoreWindowInfo
 * applies a record's size and place to a window. SaveWindowSize and SaveWindowPosition write them
 * back, appending a record the first time.
 */
#include "framework/window/orlTopLevelWindowBase.h"

#include <wx/window.h>

#include <memory>
#include <vector>

#include "framework/window/orlDisplayFit.h"
#include "framework/window/orlDisplayList.h"

namespace {

using WindowInfoList = std::vector<std::unique_ptr<orlWindowInfo>>;

// Records are held through unique_ptr, so a pointer from FindOrAppend stays valid as the vector
// grows, until the list is cleared.
WindowInfoList& Registry() {
    static WindowInfoList list;
    return list;
}

// Reads the record stored in the group `key`; false when there is none or it has no key.
bool ReadWindowInfo(const wxConfigBase& config, const wxString& key, orlWindowInfo& info) {
    if (!orlConfig::Exists(config, key)) {
        return false;
    }
    orlConfig::ReadString(config, key + "/Keyword", info.Keyword);
    // A record with an empty keyword, or one longer than kMaxKeywordLength, is rejected before its
    // other values are read.
    if (info.Keyword.empty() || info.Keyword.length() > orlTopLevelWindowBase::kMaxKeywordLength) {
        return false;
    }
    orlWindowConfig::ReadPoint(config, key + "/PosMargin", info.PosMargin);
    orlWindowConfig::ReadSize(config, key + "/Size", info.Size);
    orlConfig::ReadBool(config, key + "/Maximized", info.Maximized);
    orlConfig::ReadBool(config, key + "/Iconized", info.Iconized);
    return true;
}

bool WriteWindowInfo(wxConfigBase& config, const wxString& key, const orlWindowInfo& info) {
    // The group is deleted first, so values already in it do not outlive the new record; && stops
    // at the first failed write and reports false.
    return orlConfig::DeleteIfExists(config, key) &&
           orlConfig::WriteString(config, key + "/Keyword", info.Keyword) &&
           orlWindowConfig::WritePoint(config, key + "/PosMargin", info.PosMargin) &&
           orlWindowConfig::WriteSize(config, key + "/Size", info.Size) &&
           orlConfig::WriteBool(config, key + "/Maximized", info.Maximized) &&
           orlConfig::WriteBool(config, key + "/Iconized", info.Iconized);
}

// Where the window's own position is measured from: its parent's top-level window.
wxPoint AnchorOf(wxWindow* window) {
    // A window without a parent is anchored at 0,0, so its margin is its screen position.
    wxWindow* parent = window->GetParent();
    const wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr;
    if (!top) {
        return wxPoint(0, 0);
    }
    // A top-level window's position is already in screen coordinates.
    return top->IsTopLevel() ? top->GetPosition() : top->GetScreenPosition();
}

}  // namespace

std::size_t orlTopLevelWindowBase::GetWindowInfoCount() {
    return Registry().size();
}

const orlWindowInfo& orlTopLevelWindowBase::GetWindowInfo(std::size_t index) {
    // at() throws std::out_of_range for an index past the end.
    return *Registry().at(index);
}

void orlTopLevelWindowBase::AppendWindowInfo(const orlWindowInfo& info) {
    Registry().push_back(std::make_unique<orlWindowInfo>(info));
}

void orlTopLevelWindowBase::ClearWindowInfoList() {
    Registry().clear();
}

// Without an explicit key, windows with the same prefix and title share one record.
wxString orlTopLevelWindowBase::GetWindowInfoKey(const wxTopLevelWindow* window) const {
    if (!explicitKey.empty()) {
        return explicitKey;
    }
    return keywordPrefix + window->GetTitle();
}

int orlTopLevelWindowBase::FindWindowInfo(const wxTopLevelWindow* window) const {
    const wxString key = GetWindowInfoKey(window);
    const WindowInfoList& list = Registry();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first record with the key wins; later duplicates read from config are never found.
        if (list[i]->Keyword == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

orlWindowInfo* orlTopLevelWindowBase::FindOrAppend(const wxTopLevelWindow* window) {
    const int index = FindWindowInfo(window);
    if (index >= 0) {
        return Registry()[index].get();
    }
    // The new record holds only its key until the caller fills it; being last, it is written last.
    Registry().push_back(std::make_unique<orlWindowInfo>(GetWindowInfoKey(window)));
    return Registry().back().get();
}

void orlTopLevelWindowBase::RestoreWindowInfo(wxTopLevelWindow* window, const wxSize& defaultSize) {
    // Sizes are those of the client area: the frame around it is the window manager's, and
    // the toolkit knows it for sure only once the window is shown.
    const bool resizable = window->HasFlag(wxRESIZE_BORDER);
    wxSize size = defaultSize;
    // Only resizable windows take a stored size; others keep defaultSize.
    if (resizable) {
        const int index = FindWindowInfo(window);
        if (index >= 0) {
            size = Registry()[index]->Size;
        }
    }
    // For example, a stored 0x300 falls back to the window's current client size.
    if (size == wxDefaultSize || size.x <= 0 || size.y <= 0) {
        size = window->GetClientSize();
    }

    wxPoint margin = orlWindowInfo::DefaultPosMargin;
    const int index = FindWindowInfo(window);
    if (index >= 0) {
        margin = Registry()[index]->PosMargin;
    } else if (centreIfNew) {
        window->Centre(wxBOTH);
        return;
    }

    // The whole window, frame included, is fitted onto the displays.
    const wxSize frame = window->GetSize() - window->GetClientSize();
    wxPoint position = AnchorOf(window) + margin;
    wxSize outer = size + frame;
    orlFitWindowToDisplays(position, outer);
    // A wxDefaultSize result, or a fixed-size window, leaves the size as it is.
    if (outer != wxDefaultSize && resizable) {
        window->SetClientSize(outer - frame);
    }
    // Where the display does not let windows be placed, the stored place is kept for a display
    // that does.
    if (position != wxDefaultPosition && orlGetDisplays().KnowsPositions()) {
        window->Move(position);
    }
}

void orlTopLevelWindowBase::SaveWindowInfo(wxTopLevelWindow* window) {
    SaveWindowSize(window);
    SaveWindowPosition(window);
}

void orlTopLevelWindowBase::SaveWindowSize(wxTopLevelWindow* window) {
    // Nothing is stored while the window is maximized, iconized or hidden, so a restore gets back
    // the normal size.
    if (!tracking || window->IsMaximized() || window->IsIconized() || !window->IsShown() ||
        !window->HasFlag(wxRESIZE_BORDER)) {
        return;
    }
    FindOrAppend(window)->Size = window->GetClientSize();
}

void orlTopLevelWindowBase::SaveWindowPosition(wxTopLevelWindow* window) {
    if (!tracking || !window->IsShown()) {
        return;
    }
    const wxWindow* parent = window->GetParent();
    const wxPoint margin = window->GetPosition() - (parent ? parent->GetPosition() : wxPoint());
    const bool maximized = window->IsMaximized();
    const bool iconized = window->IsIconized();

    orlWindowInfo* info = FindOrAppend(window);
    // A display that does not tell where windows are gives 0,0 for every window: the stored
    // place is kept as it was.
    if (!maximized && !iconized && orlGetDisplays().KnowsPositions()) {
        info->PosMargin = margin;
    }
    info->Maximized = maximized;
    info->Iconized = iconized;
}

bool orlTopLevelWindowBase::LoadWindowInfoList(const wxConfigBase& config, const wxString& path) {
    // The list is cleared first, so a missing group leaves it empty and still reports success.
    ClearWindowInfoList();
    if (!Exists(config, path)) {
        return true;
    }
    // Numbers are read from 1 until the first missing group: groups 1, 2 and 4 give only 1 and 2.
    // A rejected record uses up its number but does not count toward kMaxWindowInfos.
    for (int number = 1; GetWindowInfoCount() < kMaxWindowInfos; ++number) {
        const wxString key = NumberedKey(path, number);
        if (!Exists(config, key)) {
            break;
        }
        orlWindowInfo info;
        if (ReadWindowInfo(config, key, info)) {
            AppendWindowInfo(info);
        }
    }
    return true;
}

bool orlTopLevelWindowBase::SaveWindowInfoList(wxConfigBase& config, const wxString& path) {
    // The whole group is deleted first, so no numbered group beyond the list's length remains;
    // records are numbered from 1 in list order, as loading expects.
    if (!DeleteIfExists(config, path)) {
        return false;
    }
    const WindowInfoList& list = Registry();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!WriteWindowInfo(config, NumberedKey(path, static_cast<int>(i) + 1), *list[i])) {
            return false;
        }
    }
    return true;
}
