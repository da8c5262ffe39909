/*
 * Checks orlLogDialog: an "Error" dialog with the error picture beside a message, a read-only
 * multi-line report in the text font, and an OK button, laid out with 10-pixel margins. It also
 * checks that long messages wrap within the report's width, and that the dialog grows with its
 * report but never below its fitted size. AddText is checked for how it joins texts with line
 * feeds, and ShowModal for ringing the bell once and scrolling the report to its first line with
 * OK focused. Windows are found by their names ("staticBitmap", "staticText", "text") or by
 * wxID_OK, and the fixture's CountingBell records the rings.
 */
#include "framework/dialogs/orlLogDialog.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include "support/ControlEvents.h"
#include "support/WaitForEvents.h"

#include "framework/dialogs/orlMessagePictures.h"
#include "framework/orlFonts.h"
#include "support/WindowFixture.h"
#include "support/orlDialogTestSupport.h"

namespace {

// Every test gets a fresh CountingBell, so ring counts start at zero.
class LogDialogTest : public WindowFixture {
  protected:
    // Null when no window named "text" exists or when it is not a text control.
    static wxTextCtrl* Report(wxDialog& dialog) {
        return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("text", &dialog));
    }

    // The line of the report shown at the top of its visible area.
    static long TopLine(wxTextCtrl* report) {
        // Both values start at -1, which is returned when HitTest does not fill in a row.
        long column = -1, row = -1;
        // A point 3 pixels inside the top-left corner lies on the first visible line, so its row
        // number is the line scrolled to the top.
        report->HitTest(wxPoint(3, 3), &column, &row);
        return row;
    }

    CountingBell bell;
};

TEST_F(LogDialogTest, PutsTheMessageBesideTheErrorPictureAboveAnEmptyReportAndOk) {
    orlLogDialog dialog(Frame(), "The setting cannot be saved.");
    ShowOnScreen(&dialog);

    EXPECT_EQ(dialog.GetTitle(), "Error");
    EXPECT_EQ(dialog.GetParent(), Frame());
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.HasFlag(wxCLOSE_BOX));

    auto* picture =
        dynamic_cast<wxStaticBitmap*>(wxWindow::FindWindowByName("staticBitmap", &dialog));
    auto* message = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("staticText", &dialog));
    wxTextCtrl* report = Report(dialog);
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(ok, nullptr);

    const wxImage shown = picture->GetBitmap().ConvertToImage();
    const wxImage error = orlGetErrorBitmap().ConvertToImage();
    ASSERT_EQ(shown.GetSize(), wxSize(40, 40));
    // Compares the red, green and blue bytes of both 40×40 images, three per pixel (4800 bytes);
    // alpha is not part of GetData.
    EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + 40 * 40 * 3, error.GetData()));
    EXPECT_EQ(message->GetLabel(), "The setting cannot be saved.");

    EXPECT_TRUE(report->IsEmpty());
    EXPECT_TRUE(report->IsMultiLine());
    EXPECT_FALSE(report->IsEditable());
    EXPECT_TRUE(report->HasFlag(wxTE_NOHIDESEL));
    EXPECT_TRUE(report->HasFlag(wxHSCROLL)) << "long lines are not wrapped";
    EXPECT_EQ(report->GetFont(), orlGetTextFont());
    EXPECT_GE(report->GetSize().x, 350);
    EXPECT_GE(report->GetSize().y, 100);

    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(dialog.GetDefaultItem(), ok);

    // Top to bottom: the message row 10 pixels in, the report 10 pixels from the sides and
    // below the row, OK centred 10 pixels below the report and above the bottom.
    const wxSize client = dialog.GetClientSize();
    // The picture and message form one row, and the union is that row's bounding box.
    const wxRect row = picture->GetRect().Union(message->GetRect());
    const wxRect area = report->GetRect();
    const wxRect button = ok->GetRect();
    EXPECT_EQ(row.GetTopLeft(), wxPoint(10, 10));
    // GetRight is the last pixel column, hence the "- 1". For example, a picture at x 10 and 40
    // wide ends at 49, so a message at x 60 gives 60 - 49 - 1 = 10.
    EXPECT_EQ(message->GetRect().x - picture->GetRect().GetRight() - 1, 10);
    EXPECT_EQ(area.y - row.GetBottom() - 1, 10);
    EXPECT_EQ(area.x, 10);
    EXPECT_EQ(client.x - area.GetRight() - 1, 10);
    EXPECT_EQ(button.y - area.GetBottom() - 1, 10);
    EXPECT_EQ(client.y - button.GetBottom() - 1, 10);
    // The centre is allowed one pixel of slack for odd widths.
    EXPECT_NEAR(button.x + button.width / 2.0, client.x / 2.0, 1.0);

    EXPECT_EQ(bell.Rings(), 0) << "the bell waits for ShowModal";
}

// A message longer than the report is wide goes on over lines, every character of it shown
// and no line wider than the report, with or without spaces between its words; the dialog stays
// as wide as a short message leaves it.
TEST_F(LogDialogTest, ALongMessageWrapsWholeWithinTheWidthOfTheReport) {
    // One message has spaces between its words and one has none, so wrapping is checked both at
    // spaces and inside unbroken text.
    const wxString messages[] = {
        "tessarin: The setting cannot be saved\n\nThis file does not look like a settings file "
        "(it is too large or too long, it holds lines that a settings file does not have, or it "
        "is not a plain file). It was not read, and it is left as it is.",
        wxString::FromUTF8(
            "tessarin: 設定を保存できません\n\nこのファイルは設定ファイルではないよ"
            "うです(大きすぎるか長すぎる、設定ファイルにはない行を含む、または通常"
            "のファイルではありません)。読み込まれておらず、そのまま残してあります。"),
    };
    // Wrapping may turn a space into a line feed or add one, so the comparison drops both and
    // checks only that all other characters survive in order.
    const auto withoutSpace = [](wxString text) {
        text.Replace("\n", "");
        text.Replace(" ", "");
        return text;
    };
    orlLogDialog shortOne(Frame(), "The setting cannot be saved.");
    for (const wxString& text : messages) {
        SCOPED_TRACE(text.utf8_string());
        orlLogDialog dialog(Frame(), text);
        ShowOnScreen(&dialog);
        auto* message =
            dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("staticText", &dialog));
        ASSERT_NE(message, nullptr);
        const wxString shown = message->GetLabel();
        // The message itself holds two line feeds, so at least four means wrapping added at least
        // two more.
        EXPECT_GE(shown.Freq('\n'), 4) << shown;
        EXPECT_EQ(withoutSpace(shown), withoutSpace(text)) << "every character, in order";
        // kMessageWidth is in device-independent pixels; FromDIP scales it to this dialog's pixels
        // before measuring lines against it.
        const int width = dialog.FromDIP(orlLogDialog::kMessageWidth);
        // Passing '\0' as the escape character turns escaping off, so every line feed splits.
        for (const wxString& line : wxSplit(shown, '\n', '\0')) {
            EXPECT_LE(message->GetTextExtent(line).x, width) << line;
        }
        EXPECT_LE(message->GetRect().GetRight(), dialog.GetClientSize().x) << "nothing cut off";
        EXPECT_EQ(dialog.GetSize().x, shortOne.GetSize().x) << "as wide as the report makes it";
    }
}

TEST_F(LogDialogTest, GrowsWithItsReportButNeverBelowItsFittedSize) {
    orlLogDialog dialog(Frame(), "Message");
    ShowOnScreen(&dialog);
    const wxSize fitted = dialog.GetSize();
    const wxSize reportFitted = Report(dialog)->GetSize();

    // The minimum size is the fitted size, which is what stops the shrink below.
    EXPECT_EQ(dialog.GetMinSize(), fitted);

    // All 200×150 of the growth is expected to go to the report.
    dialog.SetSize(fitted + wxSize(200, 150));
    // Yields so the toolkit applies the new size and the layout before sizes are read.
    wxYield();
    EXPECT_EQ(Report(dialog)->GetSize(), reportFitted + wxSize(200, 150));

    // A request 100×50 smaller than fitted is expected to be held at the minimum size.
    dialog.SetSize(fitted - wxSize(100, 50));
    wxYield();
    EXPECT_EQ(dialog.GetSize(), fitted);
}

TEST_F(LogDialogTest, AddTextPutsALineFeedBetweenTextsOnRequest) {
    struct Step {
        const char* text;
        bool lineFeedFirst;
    };
    struct Case {
        std::vector<Step> steps;
        const char* expected;
    };
    // A line feed goes between texts only when asked and only once the report holds text. An empty
    // first text adds nothing, so "" then "b" gives "b". A later empty text with a line feed still
    // adds "\n", as the last case shows.
    const Case cases[] = {
        {{{"a", true}}, "a"},
        {{{"a", true}, {"b", true}}, "a\nb"},
        {{{"a", true}, {"b", false}}, "ab"},
        {{{"", true}, {"b", true}}, "b"},
        {{{"one\ntwo", false}, {"three", true}, {"", true}}, "one\ntwo\nthree\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        orlLogDialog dialog(Frame(), "Message");
        for (const Step& step : c.steps) {
            dialog.AddText(step.text, step.lineFeedFirst);
        }
        EXPECT_EQ(Report(dialog)->GetValue(), c.expected);
    }
}

TEST_F(LogDialogTest, ShowModalShowsTheReportFromItsFirstLineWithOkFocused) {
    orlLogDialog dialog(Frame(), "Message");
    // Two hundred lines make the report taller than its visible area, so it can scroll.
    for (int line = 1; line <= 200; ++line) {
        dialog.AddText(wxString::Format("line %d", line), true);
    }
    // Appending leaves the report at its end.
    ShowOnScreen(&dialog);
    // Guard: if appending had left the report at its top, the check that ShowModal scrolls it back
    // would prove nothing.
    ASSERT_GT(TopLine(Report(dialog)), 100);

    long topLine = -1, from = -1, to = -1, caret = -1;
    wxWindowID focus = wxID_NONE;
    int ringsWhenShown = -1;
    int result = wxID_NONE;
    // wxTEST_DIALOG runs ShowModal and answers it with the lambda once the dialog shows; the
    // lambda's return value becomes ShowModal's result.
    wxTEST_DIALOG(result = dialog.ShowModal(),
                  wxExpectModal<orlLogDialog>([&](orlLogDialog* shown) {
                      // Read as the dialog appears, so a ring counted here happened within
                      // ShowModal before the dialog waited.
                      ringsWhenShown = bell.Rings();
                      // The report scrolls once the toolkit gets to it.
                      testsupport::WaitUntil([&] { return TopLine(Report(*shown)) == 0; },
                                             std::chrono::seconds(2));
                      topLine = TopLine(Report(*shown));
                      // Equal from and to means nothing is selected; the caret at 0 means it sits
                      // at the start of the report.
                      Report(*shown)->GetSelection(&from, &to);
                      caret = Report(*shown)->GetInsertionPoint();
                      // Each focused child overwrites the one before; the test expects only the OK
                      // button to be found.
                      for (wxWindow* child : shown->GetChildren()) {
                          if (HasWindowFocus(child)) {
                              focus = child->GetId();
                          }
                      }
                      return wxID_OK;
                  }));

    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(topLine, 0);
    EXPECT_EQ(from, to) << "nothing selected";
    EXPECT_EQ(caret, 0);
    EXPECT_EQ(focus, wxID_OK);
    EXPECT_EQ(ringsWhenShown, 1);
}

TEST_F(LogDialogTest, EndsWithOkOnlyForOk) {
    enum class Action { Click, Key, CloseBox };
    struct Case {
        Action action;
        int key;
        int expected;
    };
    // Return picks OK as the default item, while Escape and the close box both end with
    // wxID_CANCEL.
    const Case cases[] = {
        {Action::Click, 0, wxID_OK},
        {Action::Key, GDK_KEY_Return, wxID_OK},
        {Action::Key, GDK_KEY_Escape, wxID_CANCEL},
        {Action::CloseBox, 0, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.action) << " " << c.key);
        // EndingDialog records how the dialog ends, so each case can be checked without a modal
        // loop.
        EndingDialog<orlLogDialog> dialog(Frame(), "Message");
        dialog.AddText("report", false);
        ShowOnScreen(&dialog);
        if (c.action == Action::Click) {
            testsupport::Press(&dialog, wxID_OK);
        } else if (c.action == Action::Key) {
            PressKey(dialog, static_cast<guint>(c.key));
        } else {
            // Close stands for the close box.
            dialog.Close();
        }
        EXPECT_TRUE(dialog.Ended());
        EXPECT_EQ(dialog.EndedWith(), c.expected);
    }
}

TEST_F(LogDialogTest, FixedTextsComeFromTheMessageCatalog) {
    // The catalog is made before the dialog, so the title and button label are looked up while the
    // made-up translations are in force.
    MadeUpTranslations catalog({{"Error", "Fehler"}, {"OK", "Gut"}});
    orlLogDialog dialog(Frame(), "Message");
    EXPECT_EQ(dialog.GetTitle(), "Fehler");
    EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetLabel(), "Gut");
}

}  // namespace
