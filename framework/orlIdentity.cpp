/*
 * Keeps one replaceable orlIdentity that answers the login, user and host names through wxWidgets
 * calls. It also counts each replacement, so threads that cache the names can tell when to fetch
 * them again.
 */
#include "framework/orlIdentity.h"

#include <wx/utils.h>

#include <atomic>

namespace {

std::atomic<unsigned> generation{0};  // read by the threads that cache the names

std::unique_ptr<orlIdentity>& TheIdentity() {
    static std::unique_ptr<orlIdentity> identity = std::make_unique<orlIdentity>();
    return identity;
}

}  // namespace

wxString orlIdentity::GetLoginName() const {
    return wxGetUserId();
}
wxString orlIdentity::GetUserName() const {
    return wxGetUserName();
}
wxString orlIdentity::GetHostName() const {
    return wxGetHostName();
}
wxString orlIdentity::GetFullHostName() const {
    return wxGetFullHostName();
}

const orlIdentity& orlGetIdentity() {
    return *TheIdentity();
}

void orlSetIdentity(std::unique_ptr<orlIdentity> identity) {
    // Null brings back the default identity, so orlGetIdentity always has an object to return.
    TheIdentity() = identity ? std::move(identity) : std::make_unique<orlIdentity>();
    ++generation;
}

unsigned orlGetIdentityGeneration() {
    return generation;
}
