/*
 * Checks that orlCreateListCtrl makes a list under the frame with the given id, position, size and
 * style, named "listCtrl", in the font orlGetGuiFont returns. It also checks that the list's small
 * image list holds one 1×16 picture that is transparent throughout. That picture is expected to
 * raise report rows to at least 16 pixels high even when the list's own font would give lower
 * rows. The fixture clears any locale facts a test sets through FixedLocaleFacts before the window
 * fixture tears down.
 */
#include "framework/orlCreateListCtrl.h"

#include <gtest/gtest.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include <memory>

#include "framework/orlFonts.h"
#include "framework/orlLocaleFacts.h"
#include "support/FixedLocaleFacts.h"
#include "support/WindowFixture.h"

namespace {

class CreateListCtrlTest : public WindowFixture {
  protected:
    // Locale facts set by FixedLocaleFacts::Use would otherwise stay in force for later tests, so
    // they are cleared before the base tear-down.
    void TearDown() override {
        orlSetLocaleFacts(nullptr);
        WindowFixture::TearDown();
    }

    // Fills a report with a few rows in a font far smaller than the row picture.
    static void FillWithTinyRows(wxListCtrl* list) {
        // A font 6 pixels high gives a plain list rows lower than 16 pixels, so any extra row
        // height must come from the row picture.
        list->SetFont(wxFont(wxFontInfo(wxSize(0, 6))));
        list->AppendColumn("Word", wxLIST_FORMAT_LEFT, 150);
        for (const char* word : {"alpha", "bravo", "charlie"}) {
            // Inserting at the current count appends, so the rows stay in the order alpha, bravo,
            // charlie.
            list->InsertItem(list->GetItemCount(), word);
        }
    }

    // A failed GetItemRect is recorded as a test failure, and the default rect's height of 0 is
    // then returned.
    static int FirstRowHeight(wxListCtrl* list) {
        wxRect rect;
        EXPECT_TRUE(list->GetItemRect(0, rect));
        return rect.height;
    }
};

TEST_F(CreateListCtrlTest, MakesTheListWithTheGivenArgumentsAndTheListName) {
    const long style = wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_HEADER;
    wxListCtrl* list = orlCreateListCtrl(Frame(), 2400, wxPoint(7, 9), wxSize(210, 130), style);

    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetParent(), Frame());
    EXPECT_EQ(list->GetId(), 2400);
    EXPECT_EQ(list->GetName(), "listCtrl");
    EXPECT_EQ(wxWindow::FindWindowByName("listCtrl", Frame()), list);
    // Only the requested bits are compared, since the control may carry style bits of its own.
    EXPECT_EQ(list->GetWindowStyleFlag() & style, style);
    EXPECT_EQ(list->GetPosition(), wxPoint(7, 9));
    EXPECT_EQ(list->GetSize(), wxSize(210, 130));
}

TEST_F(CreateListCtrlTest, UsesTheSharedListFont) {
    // One Japanese and one other language, so the list font must match orlGetGuiFont whichever
    // face that function picks.
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        FixedLocaleFacts::Use(language, ".");
        wxListCtrl* list = orlCreateListCtrl(Frame(), wxID_ANY);
        EXPECT_EQ(list->GetFont(), orlGetGuiFont());
        // Each round deletes its list, so the next language starts from a fresh control on the
        // frame.
        delete list;
    }
}

TEST_F(CreateListCtrlTest, HasOneTransparentRowPictureSixteenPixelsHigh) {
    wxListCtrl* list = orlCreateListCtrl(Frame(), wxID_ANY);

    wxImageList* images = list->GetImageList(wxIMAGE_LIST_SMALL);
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->GetImageCount(), 1);
    int width = 0, height = 0;
    ASSERT_TRUE(images->GetSize(0, width, height));
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 16);

    const wxImage picture = images->GetBitmap(0).ConvertToImage();
    ASSERT_EQ(picture.GetSize(), wxSize(1, 16));
    for (int y = 0; y < 16; ++y) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(picture.IsTransparent(0, y));
    }
}

TEST_F(CreateListCtrlTest, ReportRowsAreAtLeastSixteenPixelsHighInATinyFont) {
    // The tiny font alone gives lower rows, so the height comes from the list's row picture.
    auto* plain = new wxListCtrl(Frame(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200), wxLC_REPORT);
    // Placed at y 210, below the plain list's 200 pixels, so both lists show on the frame at once.
    wxListCtrl* list = orlCreateListCtrl(Frame(), wxID_ANY, wxPoint(0, 210), wxSize(300, 200));
    FillWithTinyRows(plain);
    FillWithTinyRows(list);
    ShowFrame();

    // If the tiny font alone gave rows 16 pixels high, the loop below would say nothing about the
    // row picture.
    ASSERT_LT(FirstRowHeight(plain), 16);
    for (int row = 0; row < list->GetItemCount(); ++row) {
        SCOPED_TRACE(row);
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(row, rect));
        EXPECT_GE(rect.height, 16);
    }
}

}  // namespace
