#include "engine/EntropyWorker.h"

#include <utility>

#include "engine/Dictionary.h"

EntropyWorker::EntropyWorker(const Dictionary& dictionary, Done done, EntropyOptions options)
    : dictionary(dictionary), done(std::move(done)), options(std::move(options)) {
    thread = std::thread(&EntropyWorker::Work, this);
}

EntropyWorker::~EntropyWorker() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ending = true;
        ++asking;  // stops the work under way
    }
    asked.notify_one();
    thread.join();
}

std::uint64_t EntropyWorker::Ask(const GenerationSettings& settings) {
    std::uint64_t question = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        waiting = settings;
        question = ++asking;
    }
    asked.notify_one();
    return question;
}

void EntropyWorker::Cancel() {
    const std::lock_guard<std::mutex> lock(mutex);
    waiting.reset();
    ++asking;
}

void EntropyWorker::Work() {
    // The question being worked on is left as soon as another is asked (or it is cancelled),
    // and when the dictionary is about to change.
    EntropyOptions own = options;
    own.stop = [this, outer = options.stop] {
        return asking.load(std::memory_order_relaxed) != working || dictionary.IsChangeWaiting() ||
               (outer && outer());
    };
    for (;;) {
        GenerationSettings settings;
        {
            std::unique_lock<std::mutex> lock(mutex);
            asked.wait(lock, [this] { return ending || waiting.has_value(); });
            if (ending) {
                return;
            }
            settings = std::move(*waiting);
            waiting.reset();
            working = asking;
        }
        RecipeEntropy answer;
        {
            const Dictionary::Reading reading(dictionary);
            if (dictionary.IsSettled()) {
                answer = ComputeRecipeEntropy(settings, dictionary, own);
            } else {
                answer.stopped = true;  // changed since it was settled: to be asked again
            }
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (asking != working) {
                continue;  // asked again meanwhile, or cancelled: nobody wants this answer
            }
        }
        done(working, answer);
    }
}
