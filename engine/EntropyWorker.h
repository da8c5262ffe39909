// Works out the strength of settings on a thread of its own, so that the thread that asks
// (the window's) never waits for it: the latest settings asked about are worked out, and a
// newer question stops the work on an older one at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/GenerationSettings.h"
#include "engine/RecipeEntropy.h"

class Dictionary;

class EntropyWorker {
  public:
    // Called on the worker's thread with the number of the question and its answer, for
    // every question worked out to its end. An answer that stopped because the dictionary was
    // about to change (RecipeEntropy::stopped) is given too: the question is to be asked again
    // once it has changed.
    using Done = std::function<void(std::uint64_t question, const RecipeEntropy& answer)>;

    // The dictionary is read only under a Reading; the one thread that changes it settles it
    // before each question.
    EntropyWorker(const Dictionary& dictionary, Done done, EntropyOptions options = {});
    // Stops the work and waits for the thread to end.
    ~EntropyWorker();
    EntropyWorker(const EntropyWorker&) = delete;
    EntropyWorker& operator=(const EntropyWorker&) = delete;

    // Asks about the settings, in place of whatever was asked before: the work on an older
    // question stops. The number of the question, which grows with each.
    std::uint64_t Ask(const GenerationSettings& settings);
    // Stops the work on the question asked last; nothing more is answered until the next.
    void Cancel();

  private:
    void Work();

    const Dictionary& dictionary;
    const Done done;
    const EntropyOptions options;

    std::mutex mutex;
    std::condition_variable asked;
    std::optional<GenerationSettings> waiting;  // the question not yet taken up
    std::atomic<std::uint64_t> asking{0};       // the number of the question asked last
    std::uint64_t working = 0;  // the number of the question being worked on (its thread's)
    bool ending = false;
    std::thread thread;
};
