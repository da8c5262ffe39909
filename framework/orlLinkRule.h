// Following symbolic links in a path the way the system does, but under the rule for shared
// directories at every part of the path, whether or not the system enforces it: a link in a
// sticky directory that everyone may write (such as /tmp) is followed only when it belongs to
// that directory's owner or to the user who follows it, so that no other user's link there can
// send a read or a save elsewhere.
#pragma once

#include <sys/types.h>

#include <string>

// Whether `user` may follow the link `linkOwner` owns in the directory at `directory`.
bool orlMayFollowLink(const std::string& directory, uid_t linkOwner, uid_t user);

// The absolute path of what `path` names, with every link in it followed and every "." and
// ".." taken as the system takes them (after the links before them): no part of it is a link.
// A relative path is taken against the working directory. The parts from the first one that
// does not exist on are kept as they are written ("." and ".." included), so the path of a
// file or directories still to be made can be resolved. False, leaving `resolved`, when a link may
// not be followed by `user`, when the links do not end, or when the path is empty.
bool orlResolveLinks(const std::string& path, uid_t user, std::string& resolved);
