// Sets the process's umask while it lives and puts the old one back, so that a file written
// under a permissive mask shows whether its writer restricted it.
#pragma once

#include <sys/stat.h>

namespace testsupport {

class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : old(umask(mask)) {}
    ~ScopedUmask() { umask(old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t old;
};

}  // namespace testsupport
