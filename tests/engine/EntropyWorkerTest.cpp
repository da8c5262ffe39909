// The strength worked out beside the window: the latest question answered with the figure of
// its settings, older ones left, the dictionary changed only when no question reads it, and
// nothing answered once the worker goes.
#include "engine/EntropyWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Dictionary.h"
#include "framework/orlIdentity.h"
#include "support/FixedIdentity.h"
#include "support/TempDirectory.h"
#include "support/UseCharItems.h"

namespace {

constexpr std::chrono::seconds kPatience(60);

GenerationSettings OwnSymbols(std::size_t items, bool check) {
    GenerationSettings settings;
    settings.Standard = false;
    settings.DeterSimplePassword = check;
    settings.StrengthCheckLevel = 2;
    for (const UseChar& item : testsupport::OwnSymbolItems(items)) {
        settings.CombinationUseChar.Add(item);
    }
    return settings;
}

struct Answer {
    std::uint64_t question;
    RecipeEntropy entropy;
};

// The answers as the worker gives them, from its thread.
class Answers {
  public:
    EntropyWorker::Done Taker() {
        return [this](std::uint64_t question, const RecipeEntropy& entropy) {
            const std::lock_guard<std::mutex> lock(mutex);
            given.push_back({question, entropy});
            changed.notify_all();
        };
    }

    // The answer to the question, once given.
    bool WaitFor(std::uint64_t question, Answer& answer) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kPatience, [&] {
            for (const Answer& a : given) {
                if (a.question == question) {
                    answer = a;
                    return true;
                }
            }
            return false;
        });
    }

    std::vector<Answer> All() {
        const std::lock_guard<std::mutex> lock(mutex);
        return given;
    }

  private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Answer> given;
};

// A signal from the worker's thread that it reads the dictionary, and a hold there until the
// test lets it go on.
class Gate {
  public:
    // The worker's stop question: the first one tells that the work has begun.
    std::function<bool()> Stop() {
        return [this] {
            std::unique_lock<std::mutex> lock(mutex);
            entered = true;
            changed.notify_all();
            changed.wait(lock, [this] { return open; });
            return false;
        };
    }
    bool WaitUntilEntered() {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kPatience, [this] { return entered; });
    }
    void Open() {
        const std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }

  private:
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
};

class EntropyWorkerTest : public testing::Test {
  protected:
    void SetUp() override {
        FixedIdentity::Use("jdoe", "John Doe", "box");
        words.WriteFile("words.dic", "apple\ngrape\nlemon\nmango\n");
        ASSERT_TRUE(dictionary.Load(words.Root()));
        dictionary.Settle();
    }
    void TearDown() override { orlSetIdentity(nullptr); }

    TempDirectory words;
    Dictionary dictionary;
    Answers answers;
};

TEST_F(EntropyWorkerTest, TheLatestQuestionIsAnsweredWithTheFigureOfItsSettings) {
    const GenerationSettings slow = OwnSymbols(60, true);
    const GenerationSettings quick = OwnSymbols(1, false);
    EntropyWorker worker(dictionary, answers.Taker());
    const std::uint64_t first = worker.Ask(slow);
    const std::uint64_t second = worker.Ask(quick);
    EXPECT_GT(second, first);

    Answer answer{};
    ASSERT_TRUE(answers.WaitFor(second, answer));
    const RecipeEntropy expected = ComputeRecipeEntropy(quick, dictionary);
    EXPECT_TRUE(answer.entropy.valid);
    EXPECT_EQ(answer.entropy.bits, expected.bits);
    // The first was answered only if it was done before the second came, and then rightly.
    for (const Answer& given : answers.All()) {
        if (given.question == first) {
            EXPECT_EQ(given.entropy.bits, ComputeRecipeEntropy(slow, dictionary).bits);
        }
    }
}

// The dictionary waits for no evaluation to its end: a change stops the one under way, which
// is answered as stopped, to be asked again of the changed dictionary.
TEST_F(EntropyWorkerTest, AChangeOfTheDictionaryStopsTheWorkThatReadsIt) {
    Gate gate;
    EntropyOptions options;
    options.stop = gate.Stop();
    EntropyWorker worker(dictionary, answers.Taker(), options);
    const std::uint64_t question = worker.Ask(OwnSymbols(5, true));
    ASSERT_TRUE(gate.WaitUntilEntered());

    // The change waits for the evaluation, which learns of it once let go on.
    std::thread change([&] { dictionary.Clear(); });
    while (!dictionary.IsChangeWaiting()) {
        std::this_thread::yield();
    }
    gate.Open();
    change.join();
    Answer answer{};
    ASSERT_TRUE(answers.WaitFor(question, answer));
    EXPECT_TRUE(answer.entropy.stopped);

    // Not yet settled again: asked again, the question is left for the settling.
    const std::uint64_t unsettled = worker.Ask(OwnSymbols(1, false));
    ASSERT_TRUE(answers.WaitFor(unsettled, answer));
    EXPECT_TRUE(answer.entropy.stopped);
    dictionary.Settle();
    const std::uint64_t settled = worker.Ask(OwnSymbols(1, false));
    ASSERT_TRUE(answers.WaitFor(settled, answer));
    EXPECT_TRUE(answer.entropy.valid);
}

// A cancelled question, and the one under way when the worker goes, are never answered.
TEST_F(EntropyWorkerTest, NothingIsAnsweredAfterACancelOrOnceTheWorkerGoes) {
    {
        Gate gate;
        EntropyOptions options;
        options.stop = gate.Stop();
        EntropyWorker worker(dictionary, answers.Taker(), options);
        worker.Ask(OwnSymbols(5, true));
        ASSERT_TRUE(gate.WaitUntilEntered());
        worker.Cancel();
        gate.Open();
        const std::uint64_t next = worker.Ask(OwnSymbols(1, false));
        Answer answer{};
        ASSERT_TRUE(answers.WaitFor(next, answer));
        ASSERT_EQ(answers.All().size(), 1u) << "the cancelled question was answered";
    }
    {
        Gate gate;
        EntropyOptions options;
        options.stop = gate.Stop();
        auto worker = std::make_unique<EntropyWorker>(dictionary, answers.Taker(), options);
        worker->Ask(OwnSymbols(5, true));
        ASSERT_TRUE(gate.WaitUntilEntered());
        std::thread end([&] { worker.reset(); });
        gate.Open();
        end.join();
    }
    EXPECT_EQ(answers.All().size(), 1u);
}

}  // namespace
