// The line under the pages that says how strong the passwords are that Create would make now:
// the entropy of the recipe the window shows, worked out on a thread of its own so that the
// window never waits for it. A burst of changes costs one evaluation; the first waits until
// the window has been drawn (it may read the dictionary); a figure that takes a while is said
// to be on its way. (The simple-password check is another thing: the "Strength Check" page.)
#pragma once

#include <wx/event.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Dictionary.h"
#include "engine/EntropyWorker.h"
#include "engine/GenerationSettings.h"

class StrengthLine : public wxEvtHandler {
  public:
    // How long the line waits for a figure before it says that the figure is being worked out.
    static constexpr int kPatienceMilliseconds = 100;

    // The recipe the window shows now; none while a page holds what Create would refuse.
    using Recipe = std::function<std::optional<GenerationSettings>()>;

    // The line is made in `parent` with the identifier. The dictionary must outlive it.
    StrengthLine(wxWindow* parent, wxWindowID id, const Dictionary& dictionary, Recipe recipe);
    ~StrengthLine() override;
    StrengthLine(const StrengthLine&) = delete;
    StrengthLine& operator=(const StrengthLine&) = delete;

    wxStaticText* GetControl() const { return label; }

    // The recipe has changed: its figure is worked out once the events now waiting are
    // handled.
    void Schedule();
    // The window has been drawn: figures may come from now on.
    void Start();
    // True while the line does not show the figure of the recipe as it stands yet: before the
    // window is first drawn, and while a change waits to be worked out.
    bool IsAwaited() const { return !started || pending || question != 0; }

  private:
    void Update();
    // The figure for a question of Update, on the window's thread; only the figure of the
    // latest question is shown.
    void OnWorkedOut(std::uint64_t answered, const RecipeEntropy& entropy);
    void OnPatienceOver(wxTimerEvent& event);
    void Show(const wxString& text);

    const Dictionary& dictionary;
    Recipe recipe;
    wxStaticText* label = nullptr;
    bool started = false;
    bool pending = false;
    std::uint64_t question = 0;  // the question whose figure is awaited; 0 for none
    wxTimer patience;
    std::unique_ptr<EntropyWorker> worker;
};
