#include "ui/main/StrengthLine.h"

#include <wx/intl.h>

#include "engine/RecipeEntropy.h"

StrengthLine::StrengthLine(wxWindow* parent, wxWindowID id, const Dictionary& givenDictionary,
                           Recipe givenRecipe)
    : dictionary(givenDictionary), recipe(std::move(givenRecipe)), patience(this) {
    // One line that follows the window's width and never sets it: a text too long for it is
    // cut with an ellipsis.
    label = new wxStaticText(parent, id, _("Strength:"), wxDefaultPosition, wxDefaultSize,
                             wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "staticText");
    label->SetToolTip(
        _("The entropy of the passwords that Create makes with these settings: weak below 50 "
          "bits, fair below 80 bits, strong from 80 bits"));
    label->SetMinSize(wxSize(0, label->GetBestSize().y));
    worker = std::make_unique<EntropyWorker>(
        dictionary, [this](std::uint64_t answered, const RecipeEntropy& entropy) {
            // On the worker's thread: the figure is shown from the window's.
            CallAfter([this, answered, entropy] { OnWorkedOut(answered, entropy); });
        });
    Bind(wxEVT_TIMER, &StrengthLine::OnPatienceOver, this, patience.GetId());
}

StrengthLine::~StrengthLine() {
    // No figure comes once the line goes.
    worker.reset();
}

void StrengthLine::Schedule() {
    if (pending) {
        return;
    }
    pending = true;
    // The first figure waits for the window's first drawing: it may load the dictionary.
    if (started) {
        CallAfter(&StrengthLine::Update);
    }
}

void StrengthLine::Start() {
    started = true;
    if (pending) {
        Update();
    }
}

void StrengthLine::Update() {
    pending = false;
    const std::optional<GenerationSettings> settings = recipe();
    if (!settings) {
        worker->Cancel();
        OnWorkedOut(question, RecipeEntropy());
        return;
    }
    // A dictionary still to be read is read here, on the window's thread, as Create would.
    // (Settling a settled one would wait for the worker to let go of it.)
    if (!dictionary.IsSettled()) {
        dictionary.Settle();
    }
    question = worker->Ask(*settings);
    if (!patience.IsRunning()) {
        patience.StartOnce(kPatienceMilliseconds);
    }
}

void StrengthLine::OnWorkedOut(std::uint64_t answered, const RecipeEntropy& entropy) {
    if (answered != question) {
        return;  // an older question's
    }
    if (entropy.stopped) {
        // Left off while the dictionary changed: asked again of the dictionary as it is now.
        Schedule();
        return;
    }
    question = 0;
    patience.Stop();
    Show(entropy.valid
             // TRANSLATORS: the line under the pages: "Strength: 64.7 bits, fair".
             ? wxString::Format(_("Strength: %s"),
                                GetEntropyText(entropy.bits, EntropyNumber::kLocale))
             : _("Strength: none, the settings make no password"));
}

void StrengthLine::OnPatienceOver(wxTimerEvent&) {
    if (question != 0) {
        // TRANSLATORS: the line under the pages while the strength takes a while to work out.
        Show(_("Strength: working it out..."));
    }
}

void StrengthLine::Show(const wxString& text) {
    if (label->GetLabel() != text) {
        label->SetLabel(text);
    }
}
