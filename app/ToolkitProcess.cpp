/*
 * Falls back to a usable locale, then sends the toolkit's failed assertions to standard error.
 */
#include "app/ToolkitProcess.h"

#include <wx/debug.h>

#include <cstdio>

#include "app/AssertReport.h"
#include "app/ProcessLocale.h"

void SettleProcessForTheToolkit() {
    UseTheCLocaleWhenTheUsersIsUnusable();
    ReportAssertionsOn(stderr);
}
