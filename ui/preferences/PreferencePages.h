// Which pages the preferences dialog shows, in its order: the one table of them.
#pragma once

#include <wx/window.h>

#include "ui/preferences/PreferencePage.h"

// The page of the kind (PreferencePage::Kind), or none for a number that names no page.
PreferencePage* CreatePreferencePage(wxWindow* parent, int kind);
