#include "framework/window/orlClipboard.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "support/ClipboardText.h"
#include "support/MainLoopWait.h"

namespace {

using testsupport::ClipboardData;
using testsupport::ClipboardText;

// The clipboard emptied before and after each test, read as another program reads it.
class SecretClipboardTest : public testing::Test {
  protected:
    void SetUp() override { Empty(); }
    void TearDown() override { Empty(); }

    // Whoever owns the clipboard, the test process takes it and lets it go.
    static void Empty() {
        testsupport::SetClipboardText("");
        gtk_clipboard_clear(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    }
};

TEST_F(SecretClipboardTest, PutsTheTextWithTheSecretHintForClipboardHistories) {
    orlSecretClipboard clipboard;
    ASSERT_TRUE(clipboard.Put("Xq7#kP2m", 30));
    EXPECT_EQ(ClipboardText(), "Xq7#kP2m");
    EXPECT_EQ(ClipboardData("UTF8_STRING"), "Xq7#kP2m");
    EXPECT_EQ(ClipboardData("x-kde-passwordManagerHint"), "secret");
    EXPECT_TRUE(clipboard.HoldsText());
    EXPECT_TRUE(clipboard.IsClearPending());
    EXPECT_EQ(clipboard.GetClearInterval(), 30000);
}

TEST_F(SecretClipboardTest, ClearingEmptiesTheClipboardOnlyWhileItHoldsTheText) {
    struct Case {
        const char* name;
        bool otherCopy;  // another program copies something in between
        const char* left;
    };
    const Case cases[] = {
        {"still ours", false, "<no text>"},
        {"another program's copy since", true, "someone else's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orlSecretClipboard clipboard;
        ASSERT_TRUE(clipboard.Put("Xq7#kP2m", 30));
        ASSERT_EQ(ClipboardText(), "Xq7#kP2m");
        if (c.otherCopy) {
            testsupport::SetClipboardText("someone else's");
            ASSERT_TRUE(testsupport::IterateUntil([&] { return !clipboard.HoldsText(); },
                                                  std::chrono::seconds(5)))
                << "the toolkit lets the text go when another takes the clipboard";
        }
        clipboard.Clear();
        EXPECT_EQ(ClipboardText(), c.left);
        EXPECT_FALSE(clipboard.HoldsText());
        EXPECT_FALSE(clipboard.IsClearPending());
        Empty();
    }
}

// Another program copies just before the text is to be taken off, and the toolkit has not yet
// heard that the clipboard has gone to it: the other program's copy stays all the same.
TEST_F(SecretClipboardTest, ClearingLeavesACopyTheToolkitHasNotHeardOfYet) {
    orlSecretClipboard clipboard;
    ASSERT_TRUE(clipboard.Put("Xq7#kP2m", 30));
    ASSERT_EQ(ClipboardText(), "Xq7#kP2m");

    // The other program: a connection of its own that takes the clipboard, its request done
    // before this process looks at its events again. Closing the connection destroys its window.
    const std::unique_ptr<Display, int (*)(Display*)> other(
        XOpenDisplay(DisplayString(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()))),
        XCloseDisplay);
    ASSERT_NE(other, nullptr);
    const Window otherWindow =
        XCreateSimpleWindow(other.get(), DefaultRootWindow(other.get()), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboardAtom = XInternAtom(other.get(), "CLIPBOARD", False);
    XSetSelectionOwner(other.get(), clipboardAtom, otherWindow, CurrentTime);
    XSync(other.get(), False);
    ASSERT_EQ(XGetSelectionOwner(other.get(), clipboardAtom), otherWindow);

    clipboard.Clear();
    XSync(other.get(), False);
    EXPECT_EQ(XGetSelectionOwner(other.get(), clipboardAtom), otherWindow)
        << "the other program's copy was taken off";
    EXPECT_FALSE(clipboard.IsClearPending());
    EXPECT_TRUE(
        testsupport::IterateUntil([&] { return !clipboard.HoldsText(); }, std::chrono::seconds(5)))
        << "the toolkit lets the text go once it hears of the other copy";
}

TEST_F(SecretClipboardTest, TheTextGoesWhenItsTimeIsUp) {
    orlSecretClipboard clipboard;
    ASSERT_TRUE(clipboard.Put("first", 0));
    EXPECT_FALSE(clipboard.IsClearPending()) << "no time, no clearing";
    ASSERT_TRUE(clipboard.Put("Xq7#kP2m", 1));
    ASSERT_EQ(ClipboardText(), "Xq7#kP2m");
    EXPECT_TRUE(
        testsupport::IterateUntil([&] { return !clipboard.HoldsText(); }, std::chrono::seconds(5)));
    EXPECT_EQ(ClipboardText(), "<no text>");
}

}  // namespace
