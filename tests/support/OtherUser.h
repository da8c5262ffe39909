// The unprivileged user and group the tests hand files and links to ("nobody"), whose links
// the tests' own user must not follow in shared directories.
#pragma once

#include <sys/types.h>

namespace testsupport {

constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

}  // namespace testsupport
