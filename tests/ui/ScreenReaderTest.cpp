// The windows as a screen reader meets them: read from another process through the
// accessibility bus. The lists read as tables, their columns by their headings and their rows by
// their texts; a reader selects a row as a click would; every control that takes the keyboard
// has a name.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Dictionary.h"
#include "support/BuildFacts.h"
#include "support/ChildProcess.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"
#include "support/UseCharItems.h"
#include "support/WaitForEvents.h"
#include "ui/dictionary/WordCountDialog.h"
#include "ui/main/CombinationPage.h"
#include "ui/main/MainWindowFixture.h"
#include "ui/preferences/PreferencePage.h"
#include "ui/preferences/PreferencePages.h"

namespace {

using Texts = std::vector<std::vector<std::string>>;

// A table as the reader found it.
struct ReadTable {
    int rows = 0;
    int columns = 0;
    std::vector<std::string> headings;
    Texts cells;                // by row, then column
    std::vector<int> selected;  // the selected rows
};

// What the reader found in the program's windows.
struct Reading {
    std::map<std::string, ReadTable> tables;
    std::vector<std::pair<std::string, std::string>> focusable;  // role and name of each
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == '\t') {
        fields.emplace_back();
    }
    return fields;
}

// Reads the windows of this process from another one, as a reader does, after the steps
// ("select", table, row) it takes first. The program answers the reader from its event loop,
// which runs meanwhile.
Reading Read(const std::vector<std::string>& steps = {}) {
    Reading reading;
    TempDirectory dir;
    const std::string output = dir.At("reading").utf8_string();
    // Debian's own Python, which has the bindings of the accessibility library.
    std::vector<std::string> words = {"/usr/bin/python3", buildfacts::kScreenReaderWalk,
                                      std::to_string(getpid()), output};
    words.insert(words.end(), steps.begin(), steps.end());
    testsupport::ChildProcess reader;
    const std::string log = dir.At("reader.log").utf8_string();
    if (!reader.Start(words, testsupport::EnvironmentWith({}), log)) {
        ADD_FAILURE() << "the reader did not start";
        return reading;
    }
    const bool ended =
        testsupport::WaitUntil([&] { return reader.HasEnded(); }, std::chrono::seconds(30));
    std::ifstream logFile(log);
    const std::string said((std::istreambuf_iterator<char>(logFile)),
                           std::istreambuf_iterator<char>());
    if (!ended || reader.ExitStatus() != 0) {
        ADD_FAILURE() << "the reader " << (ended ? "failed" : "did not end") << " ("
                      << reader.ExitStatus() << "): " << said;
        return reading;
    }
    std::ifstream in(output);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "object" && f.size() == 4 && f[3] == "1") {
            reading.focusable.emplace_back(f[1], f[2]);
        } else if (f[0] == "table" && f.size() == 4) {
            ReadTable& table = reading.tables[f[1]];
            table.rows = std::stoi(f[2]);
            table.columns = std::stoi(f[3]);
            table.cells.assign(table.rows, std::vector<std::string>(table.columns));
        } else if (f[0] == "heading" && f.size() == 4) {
            reading.tables[f[1]].headings.push_back(f[3]);
        } else if (f[0] == "cell" && f.size() == 6) {
            ReadTable& table = reading.tables[f[1]];
            const int row = std::stoi(f[2]);
            const int column = std::stoi(f[3]);
            table.cells.at(row).at(column) = f[4];
            if (column == 0 && f[5] == "1") {
                table.selected.push_back(row);
            }
        }
    }
    return reading;
}

// The texts of the list, by row and column, as the window shows them.
Texts ListTexts(const wxListCtrl* list) {
    Texts texts;
    for (long row = 0; row < list->GetItemCount(); ++row) {
        texts.emplace_back();
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            texts.back().push_back(list->GetItemText(row, column).utf8_string());
        }
    }
    return texts;
}

std::vector<int> SelectedRows(const wxListCtrl* list) {
    std::vector<int> rows;
    for (long row = 0; row < list->GetItemCount(); ++row) {
        if (list->GetItemState(row, wxLIST_STATE_SELECTED) != 0) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

class ScreenReaderTest : public MainWindowFixture {
  protected:
    // The main window in combination mode with three items: two fixed texts and a word.
    wxListCtrl* ShowCombinationList() {
        Config().Standard = false;
        Config().CombinationUseChar.Clear();
        Config().CombinationUseChar.Add(testsupport::Fixed("ab"));
        Config().CombinationUseChar.Add(testsupport::Word(3, 5));
        Config().CombinationUseChar.Add(testsupport::Fixed("x\\y"));
        MakeShownWindow();
        auto* list = dynamic_cast<wxListCtrl*>(frame->FindWindow(CombinationPage::kListId));
        return list != nullptr && list->IsShownOnScreen() ? list : nullptr;
    }
};

TEST_F(ScreenReaderTest, TheCombinationListReadsAsATableOfItsRows) {
    wxListCtrl* list = ShowCombinationList();
    ASSERT_NE(list, nullptr);
    const Reading reading = Read();

    ASSERT_EQ(reading.tables.count("Combination"), 1u);
    const ReadTable& table = reading.tables.at("Combination");
    EXPECT_EQ(table.rows, 3);
    EXPECT_EQ(table.columns, 2);
    EXPECT_EQ(table.headings, (std::vector<std::string>{"Kind", "Length"}));
    EXPECT_EQ(table.cells, ListTexts(list));
    EXPECT_EQ(table.cells.at(2).at(0).find("x\\y") != std::string::npos, true)
        << "the fixed text's row names it: " << table.cells.at(2).at(0);
    EXPECT_TRUE(table.selected.empty());

    // Every control that takes the keyboard has a name.
    EXPECT_FALSE(reading.focusable.empty());
    for (const auto& [role, name] : reading.focusable) {
        if (role != "table cell" && role != "page tab list") {
            EXPECT_FALSE(name.empty()) << "a " << role << " without a name";
        }
    }
}

TEST_F(ScreenReaderTest, AReaderSelectsARowAsAClickWouldAndReadsTheListAfterItChanges) {
    wxListCtrl* list = ShowCombinationList();
    ASSERT_NE(list, nullptr);

    Reading reading = Read({"select", "Combination", "1"});
    EXPECT_EQ(SelectedRows(list), (std::vector<int>{1}));
    EXPECT_EQ(reading.tables["Combination"].selected, (std::vector<int>{1}));
    // The buttons follow the selection without a display event.
    wxWindow* edit = frame->FindWindow(CombinationPage::kEditId);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return edit->IsEnabled(); }))
        << "the item the reader selected can be edited";

    // The program deletes the selected row; the reader reads the rows that are left.
    wxCommandEvent press(wxEVT_BUTTON, CombinationPage::kDeleteId);
    frame->FindWindow(CombinationPage::kDeleteId)->GetEventHandler()->ProcessEvent(press);
    ASSERT_EQ(list->GetItemCount(), 2);
    reading = Read();
    EXPECT_EQ(reading.tables["Combination"].rows, 2);
    EXPECT_EQ(reading.tables["Combination"].cells, ListTexts(list));
}

TEST_F(ScreenReaderTest, TheWordFileAndWordCountListsReadAsTables) {
    TempDirectory dir;
    dir.MakeDir("dict");
    dir.WriteFile("dict/one.dic", "ab\nxyz\ncab\n");
    Dictionary& words = Dictionary::Get();
    ASSERT_TRUE(words.Load(dir.At("dict")));
    dictionary.Load(dir.At("dict"));

    auto* window = new wxFrame(nullptr, wxID_ANY, "Word files");
    PreferencePage* page = CreatePreferencePage(window, PreferencePage::PAGE_DICTIONARY);
    Config().DictionaryDirectoryName = dir.At("dict");
    page->LoadValues(Config());
    window->SetClientSize(page->GetBestSize() + wxSize(50, 50));
    window->Show();
    WordCountDialog counts(window, dictionary);
    counts.TransferDataToWindow();
    counts.Show();
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return window->IsShownOnScreen() && counts.IsShownOnScreen(); }));

    const Reading reading = Read();
    window->Destroy();
    words.Clear();

    std::map<std::string, std::vector<std::string>> headings;
    for (const auto& [name, table] : reading.tables) {
        headings[name] = table.headings;
    }
    // The tables are named by the labels that stand for them.
    ASSERT_EQ(reading.tables.size(), 2u) << ::testing::PrintToString(headings);
    bool sawFiles = false;
    bool sawCounts = false;
    for (const auto& [name, table] : reading.tables) {
        EXPECT_FALSE(name.empty());
        if (table.columns == 1) {
            sawFiles = true;
            EXPECT_EQ(table.cells, (Texts{{"one.dic"}}));
        } else {
            sawCounts = true;
            EXPECT_EQ(table.columns, 2);
            EXPECT_EQ(table.cells, ListTexts(dynamic_cast<wxListCtrl*>(
                                       counts.FindWindow(WordCountDialog::kCountListId))));
            EXPECT_EQ(table.rows, 3) << "two lengths and the total";
        }
    }
    EXPECT_TRUE(sawFiles);
    EXPECT_TRUE(sawCounts);
}

}  // namespace
