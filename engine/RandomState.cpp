#include <memory>

#include "engine/RandomSource.h"
#include "engine/SystemRandomSource.h"

namespace RandomState {
namespace {

// The process's random state: the system's generator, which only the user-interface thread
// draws from (another thread that draws puts a source of its own in first).
struct State {
    std::unique_ptr<SystemRandomSource> system;
};

State& TheState() {
    static State state;
    return state;
}

// The source put in on this thread, if any.
thread_local RandomSource* installed = nullptr;

}  // namespace

void Seed() {
    State& state = TheState();
    if (!state.system) {
        state.system = std::make_unique<SystemRandomSource>();
    }
}

bool IsSeeded() {
    return TheState().system != nullptr;
}

RandomSource& Current() {
    if (installed) {
        return *installed;
    }
    Seed();
    return *TheState().system;
}

RandomSource* Install(RandomSource* source) {
    RandomSource* previous = installed;
    installed = source;
    return previous;
}

}  // namespace RandomState
