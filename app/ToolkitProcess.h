// What a process does before it starts the toolkit: it settles its locale, and the toolkit's
// failed checks become lines on standard error instead of a box. The window program and the
// terminal module both start this way.
#pragma once

void SettleProcessForTheToolkit();
