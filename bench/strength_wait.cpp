// How long the main window keeps an event of the user's waiting while it has the strength of
// the settings worked out, with the settings that take longest: a combination list of twenty
// characters of every kind, every kind guaranteed, each item with a symbol string of its own
// that holds letters and digits too, as many items as a password may hold (204 of twenty
// characters), the check at its higher level against the large word list. Target: no event
// waits more than 100 ms ("longest_wait_ms"); an iteration goes to the standard page and back
// to the list, each time until its figure is shown. Needs a display (scripts/bench.sh runs it
// under Xvfb).
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "BenchIdentity.h"
#include "Corpus.h"
#include "engine/PasswordGenerator.h"
#include "framework/codes/orlCharCode.h"
#include "settings/MainConfig.h"
#include "support/UseCharItems.h"
#include "ui/main/MainFrame.h"

namespace {

using Clock = std::chrono::steady_clock;

wxString Shown(const MainFrame& frame) {
    const auto* label = dynamic_cast<const wxStaticText*>(frame.FindWindow(MainFrame::kStrengthId));
    return label != nullptr ? label->GetLabelText() : wxString();
}

bool ShowsFigure(const MainFrame& frame) {
    const wxString shown = Shown(frame);
    return shown.EndsWith("strong") || shown.EndsWith("fair") || shown.EndsWith("weak");
}

// Handles the events as they come until a figure other than `before` is shown; the longest
// one round of handling took, in milliseconds.
double HandleEventsUntilTheFigure(const MainFrame& frame, const wxString& before) {
    double longest = 0;
    do {
        const Clock::time_point start = Clock::now();
        wxTheApp->Yield(true);
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        longest = std::max(longest, took.count());
    } while (!ShowsFigure(frame) || Shown(frame) == before);
    return longest;
}

void BM_LongestWaitWhileTheStrengthIsWorkedOut(benchmark::State& state) {
    const Dictionary* dictionary = corpus::Loaded();
    if (!dictionary) {
        state.SkipWithError("the corpus is missing: run scripts/bench.sh");
        return;
    }
    orlSetIdentity(std::make_unique<BenchIdentity>());
    MainConfig& config = MainConfig::Get();
    config.SetDefaults();
    config.Standard = false;
    config.DeterSimplePassword = true;
    config.StrengthCheckLevel = 2;
    config.CombinationUseChar.Clear();
    for (const UseChar& item :
         testsupport::OwnSymbolItems(PasswordGenerator::kMaxPasswordLength / 20)) {
        config.CombinationUseChar.Add(item);
    }
    auto* frame = new MainFrame(wxDefaultPosition, *dictionary);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    // The first figure settles the dictionary on the window's thread (it reads a dictionary
    // still waiting to be read, as Create would): not counted.
    HandleEventsUntilTheFigure(*frame, wxString());
    double longest = 0;
    auto* notebook = dynamic_cast<wxNotebook*>(frame->FindWindow(MainFrame::kNotebookId));

    for (auto _ : state) {
        // To the standard page and back to the list, as a click on the tabs does.
        for (const int page : {0, 1}) {
            const wxString before = Shown(*frame);
            notebook->SetSelection(static_cast<std::size_t>(page));
            longest = std::max(longest, HandleEventsUntilTheFigure(*frame, before));
        }
    }
    state.counters["longest_wait_ms"] = longest;
    wxTheApp->SetTopWindow(nullptr);
    delete frame;
    orlSetIdentity(nullptr);
}
BENCHMARK(BM_LongestWaitWhileTheStrengthIsWorkedOut)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->UseRealTime();

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        return 1;
    }
    orlCharCode::Get().Init("English");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
