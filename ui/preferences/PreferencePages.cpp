/*
 * Maps each page kind to a function that builds that page. CreatePreferencePage scans the table
 * for a matching kind and returns a new page with the given parent, or null when no row matches.
 */
#include "ui/preferences/PreferencePages.h"

#include <iterator>

#include "ui/preferences/DictionaryPage.h"
#include "ui/preferences/FontPage.h"
#include "ui/preferences/PasswordPage.h"
#include "ui/preferences/StrengthCheckPage.h"
#include "ui/preferences/VersionPage.h"

namespace {

struct PageEntry {
    PreferencePage::Kind kind;
    PreferencePage* (*create)(wxWindow* parent);
};

template <typename Page>
PreferencePage* Make(wxWindow* parent) {
    return new Page(parent);
}

constexpr PageEntry kPages[] = {
    {PreferencePage::PAGE_PASSWORD, Make<PasswordPage>},
    {PreferencePage::PAGE_STRENGTH_CHECK, Make<StrengthCheckPage>},
    {PreferencePage::PAGE_FONT, Make<FontPage>},
    {PreferencePage::PAGE_DICTIONARY, Make<DictionaryPage>},
    {PreferencePage::PAGE_VERSION, Make<VersionPage>},
};
// A table row added or removed without changing kPageCount stops the build here.
static_assert(std::size(kPages) == PreferencePage::kPageCount);

}  // namespace

PreferencePage* CreatePreferencePage(wxWindow* parent, int kind) {
    for (const PageEntry& page : kPages) {
        if (page.kind == kind) {
            return page.create(parent);
        }
    }
    return nullptr;
}
