/*
 * Drives HelpViewer against the help books the build makes and against books written into
 * temporary directories, then inspects the wxHtmlHelpFrame windows it leaves among the top-level
 * windows. Helpers find the open viewer frames, skipping those queued for deletion, wait until
 * exactly one is on screen, and read its page and contents tree. Each test makes its own
 * HelpViewer and calls Show with a parent and a book path, sometimes more than once on the same
 * viewer. A missing book is expected to raise a modal orlLogDialog, answered through
 * wxTEST_DIALOG. TearDown destroys any frame still open and waits until none is left, so every
 * test starts without a viewer.
 */
#include "ui/main/HelpViewer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/memconf.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/dialogs/orlLogDialog.h"
#include "support/BuildFacts.h"
#include "support/CountingBell.h"
#include "support/CountingLog.h"
#include "support/DialogExpectation.h"
#include "support/LogDialogExpectation.h"
#include "support/TempDirectory.h"
#include "support/WaitForEvents.h"
#include "support/WindowFixture.h"

namespace {

// The book most tests open; its title is expected to be "tessarin Help", as the book-keeping tests
// below check.
const wxString kBook = buildfacts::kHelpBook;

// The viewer windows that are open (not waiting to be deleted).
std::vector<wxHtmlHelpFrame*> HelpFrames() {
    std::vector<wxHtmlHelpFrame*> frames;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window);
        // Destroy on a top-level window only queues it in wxPendingDelete until idle time, and it
        // stays in wxTopLevelWindows meanwhile; skipping queued frames lets a closed viewer count
        // as gone before idle processing has run.
        if (frame != nullptr && !wxPendingDelete.Member(frame)) {
            frames.push_back(frame);
        }
    }
    return frames;
}

bool NoHelpFrame() {
    return HelpFrames().empty();
}

// The one viewer window, once it is on the screen; null (and a failure) otherwise.
wxHtmlHelpFrame* ShownHelpFrame() {
    // WaitUntil's result is ignored here because the checks below say which part failed: the
    // number of frames or their being on screen.
    testsupport::WaitUntil(
        [] { return HelpFrames().size() == 1 && HelpFrames().front()->IsShownOnScreen(); });
    const std::vector<wxHtmlHelpFrame*> frames = HelpFrames();
    EXPECT_EQ(frames.size(), 1u) << "one viewer window";
    // Both conditions are tested again, since the wait above can end with either still false.
    if (frames.size() != 1 || !frames.front()->IsShownOnScreen()) {
        ADD_FAILURE() << "the viewer window is not on the screen";
        return nullptr;
    }
    return frames.front();
}

wxHtmlWindow* PageOf(wxHtmlHelpFrame* frame) {
    return frame->GetHelpWindow()->GetHtmlWindow();
}

// The page the viewer shows, as its name inside the book ("index.html").
wxString OpenedPage(wxHtmlHelpFrame* frame) {
    // GetOpenedPage holds the full archive location, ending in "#zip:index.html"; everything after
    // the last colon is the entry name, "index.html".
    return PageOf(frame)->GetOpenedPage().AfterLast(':');
}

// The titles the contents tree shows.
std::vector<std::string> ContentsTitles(wxHtmlHelpFrame* frame) {
    std::vector<std::string> titles;
    wxTreeCtrl* tree = frame->GetHelpWindow()->GetTreeCtrl();
    // Walks the tree depth first with an explicit stack, starting at the root, which itself is not
    // listed; titles therefore do not come out in the order the tree shows them, which suits the
    // Contains checks that use them.
    std::vector<wxTreeItemId> pending{tree->GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie)) {
            titles.push_back(tree->GetItemText(child).utf8_string());
            pending.push_back(child);
        }
    }
    return titles;
}

// Writes a help book of one page with the given title.
void WriteBook(const wxString& path, const std::string& title) {
    wxFFileOutputStream file(path);
    wxZipOutputStream zip(file);
    // Three entries: the project file names the contents file, start page and title, the contents
    // file lists the one page, and the page carries its own title.
    const std::pair<const char*, std::string> entries[] = {
        {"other.hhp",
         "[OPTIONS]\nContents file=other.hhc\nDefault topic=start.html\nTitle=" + title + "\n"},
        {"other.hhc",
         "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Start\">"
         "<param name=\"Local\" value=\"start.html\"></object></ul>"},
        {"start.html", "<html><head><title>Start</title></head><body>Start</body></html>"},
    };
    for (const auto& [name, text] : entries) {
        zip.PutNextEntry(name);
        zip.Write(text.data(), text.size());
    }
    // The zip stream is closed first so its directory is written into the file stream before that
    // is closed; a failed ASSERT here only leaves this helper, but it still marks the calling test
    // as failed.
    ASSERT_TRUE(zip.Close() && file.Close());
}

class HelpViewerTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(wxFileExists(kBook)) << "the build makes " << kBook;
    }

    void TearDown() override {
        // A viewer window left open by a failed test would confuse the next one.
        for (wxHtmlHelpFrame* frame : HelpFrames()) {
            frame->Destroy();
        }
        // Waits for idle processing to delete the destroyed frames, so the next test's HelpFrames
        // starts empty.
        testsupport::WaitUntil(NoHelpFrame);
        WindowFixture::TearDown();
    }

    // Counts the bell's rings during a test; the test of a book that cannot be opened expects
    // none.
    CountingBell bell;
};

TEST_F(HelpViewerTest, AMissingBookIsReportedWithThePathLookedFor) {
    TempDirectory dir;
    dir.MakeDir("docs");
    dir.MakeDir("docs/en");
    // A directory named tessarin.htb under docs/en gives the second case; docs/ja is never made,
    // so the first path has no file at all.
    dir.MakeDir("docs/en/tessarin.htb");
    const wxString cases[] = {
        dir.At("docs/ja/tessarin.htb"),  // no such file
        dir.At("docs/en/tessarin.htb"),  // a directory in its place
    };
    for (const wxString& path : cases) {
        SCOPED_TRACE(path.utf8_string());
        // A fresh viewer per case, so nothing from the first case carries into the second.
        HelpViewer viewer;
        wxString message, report;
        wxWindow* parent = nullptr;
        wxTEST_DIALOG(
            viewer.Show(Frame(), path), wxExpectModal<orlLogDialog>([&](orlLogDialog* dialog) {
                // The label and the report control are found by the toolkit's default window
                // names; a missing control yields a placeholder text that fails the comparison
                // below instead of a null dereference.
                auto* label =
                    dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("staticText", dialog));
                auto* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("text", dialog));
                message = label != nullptr ? label->GetLabel() : "(no message)";
                report = text != nullptr ? text->GetValue() : "(no report)";
                parent = dialog->GetParent();
                return wxID_OK;
            }));
        EXPECT_EQ(message, "The Help file is not found");
        EXPECT_EQ(report, path) << "the path alone, with no line feed before it";
        EXPECT_EQ(parent, Frame());
        // Lets any pending creation or deletion of windows run before checking that no viewer came
        // up.
        wxYield();
        EXPECT_TRUE(NoHelpFrame()) << "no viewer for a missing book";
    }
}

TEST_F(HelpViewerTest, TheBuiltBooksOpenAtTheirContentsPage) {
    // The title and some chapters of each book, as the viewer shows them (UTF-8).
    const struct {
        const char* language;
        const char* title;
        std::vector<std::string> chapters;
    } books[] = {
        {"en",
         "tessarin Help",
         {"Overview", "The main window", "The Combination page", "Simple passwords", "Preferences",
          "The command line"}},
        {"ja",
         "tessarin ヘルプ",
         {"概要", "メインウィンドウ", "「組み合わせ」ページ", "単純なパスワード", "設定",
          "コマンドライン"}},
    };
    // Each pass opens one language's book; ShownHelpFrame demands exactly one viewer window, so
    // the previous pass's viewer must have taken its frame with it when it went out of scope.
    for (const auto& expected : books) {
        SCOPED_TRACE(expected.language);
        const wxString path =
            wxString(buildfacts::kHelpBookRoot) + "/" + expected.language + "/tessarin.htb";
        const wxString title = wxString::FromUTF8(expected.title);
        HelpViewer viewer;
        // Counts log messages while it lives; a clean open must log none.
        CountingLog log;
        viewer.Show(Frame(), path);

        wxHtmlHelpFrame* frame = ShownHelpFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(OpenedPage(frame), "index.html");
        EXPECT_EQ(PageOf(frame)->GetOpenedPageTitle(), title);
        const std::vector<std::string> titles = ContentsTitles(frame);
        for (const std::string& chapter : expected.chapters) {
            EXPECT_THAT(titles, testing::Contains(chapter));
        }
        wxTreeCtrl* tree = frame->GetHelpWindow()->GetTreeCtrl();
        wxTreeItemIdValue cookie;
        // The first child of the root is the book's own entry, ahead of its chapters, and carries
        // the book title.
        const wxTreeItemId book = tree->GetFirstChild(tree->GetRootItem(), cookie);
        ASSERT_TRUE(book.IsOk());
        EXPECT_EQ(tree->GetItemText(book), title);
        EXPECT_TRUE(tree->IsExpanded(book)) << "the chapters show at once";
        EXPECT_EQ(frame->GetParent(), nullptr) << "a window of its own beside the main window";
        EXPECT_EQ(log.Count(), 0);
    }
    EXPECT_TRUE(testsupport::WaitUntil(NoHelpFrame)) << "each viewer took its window along";
}

// Every entry of either book's contents, its chapters opened, shows whole in the contents list
// the first time the viewer opens.
TEST_F(HelpViewerTest, TheContentsListShowsEveryEntryWhole) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        HelpViewer viewer;
        viewer.Show(Frame(),
                    wxString(buildfacts::kHelpBookRoot) + "/" + language + "/tessarin.htb");
        wxHtmlHelpFrame* frame = ShownHelpFrame();
        ASSERT_NE(frame, nullptr);
        wxTreeCtrl* tree = frame->GetHelpWindow()->GetTreeCtrl();
        // ExpandAll opens every chapter, and wxYield lets the tree lay out the entries it now
        // shows before their rectangles are read.
        tree->ExpandAll();
        wxYield();
        const int width = tree->GetClientSize().x;
        int entries = 0;
        for (wxTreeItemId item = tree->GetFirstVisibleItem(); item.IsOk();
             item = tree->GetNextVisible(item)) {
            wxRect text;
            // With textOnly true the rectangle covers just the label; items the tree gives no
            // rectangle for are not counted, so the count shows how many were measured.
            if (tree->GetBoundingRect(item, text, true)) {
                ++entries;
                EXPECT_LE(text.GetRight(), width) << tree->GetItemText(item).utf8_string();
            }
        }
        EXPECT_GT(entries, 10) << "the chapters were opened";
    }
}

TEST_F(HelpViewerTest, ASecondShowBringsTheSameViewerBackToTheContents) {
    HelpViewer viewer;
    viewer.Show(Frame(), kBook);
    wxHtmlHelpFrame* first = ShownHelpFrame();
    ASSERT_NE(first, nullptr);

    // The user reads another page.
    ASSERT_TRUE(first->GetHelpWindow()->Display("messages.html"));
    ASSERT_EQ(OpenedPage(first), "messages.html");

    viewer.Show(Frame(), kBook);
    wxHtmlHelpFrame* second = ShownHelpFrame();
    // Same pointer: the second Show reuses the open frame rather than making another, and returns
    // it to index.html.
    EXPECT_EQ(second, first);
    EXPECT_EQ(OpenedPage(first), "index.html");
    EXPECT_EQ(first->GetData()->GetBookRecArray().size(), 1u) << "the book is added once";
}

TEST_F(HelpViewerTest, TheViewerKeepsItsFirstBook) {
    TempDirectory dir;
    // A second, valid book with another title, so the check below can tell which book the viewer
    // holds.
    WriteBook(dir.At("other.htb"), "Other book");

    HelpViewer viewer;
    viewer.Show(Frame(), kBook);
    // Shown while the first book's viewer is still open; ShownHelpFrame then requires that there
    // is still only one viewer window.
    viewer.Show(Frame(), dir.At("other.htb"));

    wxHtmlHelpFrame* frame = ShownHelpFrame();
    ASSERT_NE(frame, nullptr);
    const wxHtmlBookRecArray& books = frame->GetData()->GetBookRecArray();
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0].GetTitle(), "tessarin Help");
    EXPECT_EQ(OpenedPage(frame), "index.html");
}

TEST_F(HelpViewerTest, ABookGoneAfterTheViewerStartedIsReportedToo) {
    HelpViewer viewer;
    viewer.Show(Frame(), kBook);
    ASSERT_NE(ShownHelpFrame(), nullptr);

    // An empty temporary directory, so the path given to Show names a file that does not exist.
    TempDirectory dir;
    wxString report;
    wxTEST_DIALOG(viewer.Show(Frame(), dir.At("tessarin.htb")),
                  wxExpectModal<orlLogDialog>([&](orlLogDialog* dialog) {
                      auto* text =
                          dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("text", dialog));
                      report = text != nullptr ? text->GetValue() : "(no report)";
                      return wxID_OK;
                  }));
    EXPECT_EQ(report, dir.At("tessarin.htb"));
    EXPECT_NE(ShownHelpFrame(), nullptr) << "the open viewer stays";
}

TEST_F(HelpViewerTest, AViewerTheUserClosedOpensAgain) {
    HelpViewer viewer;
    viewer.Show(Frame(), kBook);
    wxHtmlHelpFrame* frame = ShownHelpFrame();
    ASSERT_NE(frame, nullptr);

    // Close takes the user's path out; the frame is then queued for deletion, which NoHelpFrame
    // waits out.
    ASSERT_TRUE(frame->Close());
    ASSERT_TRUE(testsupport::WaitUntil(NoHelpFrame));

    viewer.Show(Frame(), kBook);
    frame = ShownHelpFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(OpenedPage(frame), "index.html");
}

TEST_F(HelpViewerTest, ABookThatCannotBeOpenedShowsAndReportsNothing) {
    TempDirectory dir;
    // The file exists but is not a zip archive, so the book cannot be added.
    dir.WriteFile("tessarin.htb", "not a help book\n");

    HelpViewer viewer;
    {
        CountingLog log;
        viewer.Show(Frame(), dir.At("tessarin.htb"));  // the guards fail on any dialog
        wxYield();
        EXPECT_TRUE(NoHelpFrame());
        EXPECT_EQ(log.Count(), 0);
        EXPECT_EQ(bell.Rings(), 0);
    }

    // The failed start did not keep the viewer from opening a good book.
    viewer.Show(Frame(), kBook);
    wxHtmlHelpFrame* frame = ShownHelpFrame();
    ASSERT_NE(frame, nullptr);
    const wxHtmlBookRecArray& books = frame->GetData()->GetBookRecArray();
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0].GetTitle(), "tessarin Help");
}

// The viewer's window holds its controller's book data and tells the controller when it is
// deleted: it goes with the viewer at once, not at the next idle time after the controller has
// gone (which corrupted the heap of a process that made one viewer after another), whether the
// viewer closes it or the user closed it just before.
TEST_F(HelpViewerTest, DestroyingTheViewerDeletesItsWindowAtOnce) {
    // Two passes: in one the viewer's destruction closes an open frame, in the other the frame was
    // closed first and may still be queued for deletion when the viewer goes.
    for (const bool closedByTheUser : {false, true}) {
        SCOPED_TRACE(closedByTheUser ? "closed by the user first" : "open");
        {
            HelpViewer viewer;
            viewer.Show(Frame(), kBook);
            wxHtmlHelpFrame* frame = ShownHelpFrame();
            ASSERT_NE(frame, nullptr);
            if (closedByTheUser) {
                ASSERT_TRUE(frame->Close());
            }
        }
        // No waiting and no idle processing before this check: any viewer frame still listed,
        // pending or not, fails it.
        for (wxWindow* window : wxTopLevelWindows) {
            EXPECT_EQ(dynamic_cast<wxHtmlHelpFrame*>(window), nullptr) << "a viewer window is left";
        }
    }

    HelpViewer unused;  // never shown: nothing to close
}

// Makes an empty store in memory the toolkit's global settings while it lives, as a program
// does that keeps its own settings there.
class GlobalSettings {
  public:
    // Members are initialised in declaration order, so store is already constructed when its
    // address goes to wxConfigBase::Set; Set returns the config it replaces, kept for the
    // destructor.
    GlobalSettings() : previous(wxConfigBase::Set(&store)) {}
    // Runs before store is destroyed, so the toolkit's global config never refers to a destroyed
    // store.
    ~GlobalSettings() { wxConfigBase::Set(previous); }
    GlobalSettings(const GlobalSettings&) = delete;
    GlobalSettings& operator=(const GlobalSettings&) = delete;

    // Counts recursively, so groups and entries at any depth are included.
    size_t Groups() { return store.GetNumberOfGroups(true); }
    size_t Entries() { return store.GetNumberOfEntries(true); }

  private:
    wxMemoryConfig store;
    wxConfigBase* previous;
};

TEST_F(HelpViewerTest, TheViewerKeepsItsWindowSettingsOutOfTheGlobalSettings) {
    GlobalSettings global;
    {
        HelpViewer viewer;
        viewer.Show(Frame(), kBook);
        wxHtmlHelpFrame* frame = ShownHelpFrame();
        ASSERT_NE(frame, nullptr);
        frame->Close();  // the toolkit records the window's geometry on closing
        ASSERT_TRUE(testsupport::WaitUntil(NoHelpFrame));
        // Opened again and then left to the viewer's destruction, so both ways a window can go,
        // closed by the user and taken by the viewer, happen before the store is checked.
        viewer.Show(Frame(), kBook);
        ASSERT_NE(ShownHelpFrame(), nullptr);
    }
    // The viewer went out of scope above; waiting here makes sure its frame is deleted before the
    // store is inspected.
    ASSERT_TRUE(testsupport::WaitUntil(NoHelpFrame));

    EXPECT_EQ(global.Groups(), 0u);
    EXPECT_EQ(global.Entries(), 0u);
}

}  // namespace
