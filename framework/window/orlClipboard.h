// Everything the program does with the clipboard and the primary selection, on X and on
// Wayland alike: a copy put there as a secret, and the hand-over of the clipboard to the
// desktop's clipboard manager when the program ends. Copies that are not secret are the text
// controls' own.
//
// A secret is marked for the clipboard histories that honour it (the
// "x-kde-passwordManagerHint" target, "secret"), and taken off again after a while, or
// whenever asked, as long as the clipboard still holds it. Once anybody else has put
// something on the clipboard (another program, or a text control of this one), the text is no
// longer there to take off, and the clipboard is left alone. A selection the user made of the
// text in a control of the program, which the desktop offers as the primary selection, is
// taken off with it.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <chrono>
#include <memory>
#include <string>

class orlSecretClipboard : public wxEvtHandler {
  public:
    orlSecretClipboard();
    ~orlSecretClipboard() override;
    orlSecretClipboard(const orlSecretClipboard&) = delete;
    orlSecretClipboard& operator=(const orlSecretClipboard&) = delete;

    // Puts the text on the clipboard, to be taken off `seconds` seconds later (never, for 0 or
    // less). False when the clipboard could not be opened.
    bool Put(const wxString& text, int seconds);

    // Whether the clipboard still holds the text put last.
    bool HoldsText() const;
    // Whether the text put last is still to be taken off when its time comes.
    bool IsClearPending() const { return clearTimer.IsRunning(); }
    // The time the text put last was given on the clipboard, in milliseconds.
    int GetClearInterval() const { return clearTimer.GetInterval(); }

    // Takes the text put last off the clipboard, when the clipboard still holds it; the
    // clipboard is then empty. The primary selection too, when a control of this program
    // offers the text there. Nothing is to be taken off afterwards.
    void Clear();

  private:
    void OnClearTime(wxTimerEvent& event);
    // Overwrites the text kept for the primary selection's sake.
    void Forget();

    // Whether the clipboard still offers the text put last: the toolkit lets the text go when
    // somebody else takes the clipboard, or when it is cleared.
    std::shared_ptr<bool> held;
    // The text put last (UTF-8), until it is taken off.
    std::string secret;
    wxTimer clearTimer;
};

enum class orlHandOverResult {
    NotOurs,      // the program does not own the clipboard (nothing, or another program's)
    NoManager,    // nobody keeps clipboards on this display: the copy ends with the program
    Answered,     // the manager has answered: it has copied the clipboard, if it could
    NoAnswer,     // the manager did not answer within the limit (or ignored the toolkit's ask)
    NotSupported  // a window system without the protocol: the toolkit's own flush was used
};

// Handing the clipboard to the desktop's clipboard manager when the program ends, so that a
// password the program copied stays available to the other programs after it has gone,
// without the end ever waiting long for a manager that does not answer. One per program.
class orlClipboardHandOver {
  public:
    orlClipboardHandOver() = default;
    ~orlClipboardHandOver();
    orlClipboardHandOver(const orlClipboardHandOver&) = delete;
    orlClipboardHandOver& operator=(const orlClipboardHandOver&) = delete;

    // GTK itself hands its clipboard to the manager when its main loop ends (text copied from
    // a text control asks for that) and then waits up to ten seconds for the manager's answer.
    // Called just before the main loop is told to end, this cuts that wait to about `limit`.
    void LimitToolkitWait(std::chrono::milliseconds limit);

    // Asks the clipboard manager to copy the clipboard, when the program owns the clipboard and
    // the display has a manager, and waits at most `limit` for its answer while still serving
    // the clipboard to it. Never touches a clipboard that another program owns, and does not
    // ask a manager that has just let the toolkit's own request go unanswered.
    orlHandOverResult HandToManager(std::chrono::milliseconds limit);

  private:
    // GLib's timer callback: ends GTK's wait.
    static int EndToolkitWait(void* self);

    unsigned toolkitWaitTimer = 0;
    bool managerIgnoredToolkit = false;  // it let GTK's wait run out: not asked again
};
