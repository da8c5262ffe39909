// Who owns the display's clipboard, as the display's server says it now: the toolkit hears of
// another program's copy only when it next looks at its events, and until then still takes
// the clipboard for its own.
#pragma once

#include <gdk/gdk.h>

// The window of this program that owns the selection (the clipboard, or the primary
// selection), or null when nobody or another program does (whose window the toolkit may know
// too, as a foreign one).
GdkWindow* orlOwnSelectionWindow(GdkDisplay* display, GdkAtom selection);
// The same for the clipboard.
GdkWindow* orlOwnClipboardWindow(GdkDisplay* display);
