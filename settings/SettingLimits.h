// Limits of the settings that the windows, the terminal modes and the help text name alike.
// Plain constants, so that the command can read them before it loads any library.
#pragma once

// A batch holds 1 to this many passwords, in the settings, on the password page and with
// --count.
inline constexpr int kMaxBatchPasswords = 1000;
