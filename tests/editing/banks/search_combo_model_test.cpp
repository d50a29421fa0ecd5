// The bank panels' search box without a screen: the rows of each mode, what a pick, a typed text and
// Return select, and that preparing a list sends nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/banks/search_combo_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "platform/data/byte_buffer.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using SearchTexts = std::vector<std::string>;

// All hooks write to one list, so an expected list fixes the order of the calls across hooks as
// well as their arguments.
class SearchComboModelTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        box.hooks.selectProgram = [this](int id) { calls.push_back("program " + std::to_string(id)); };
        box.hooks.selectSetup = [this](int id) { calls.push_back("setup " + std::to_string(id)); };
        box.hooks.selectInGrid = [this](int id, bool scroll) {
            // The suffix appears only when scrolling is asked for, which lets a comparison of
            // texts tell a pick from Return.
            calls.push_back("grid " + std::to_string(id) + (scroll ? " scroll" : ""));
        };
        box.hooks.CHANGED = [this] { calls.push_back("CHANGED"); };
        box.hooks.Changing = [this](int row) { calls.push_back("Changing " + std::to_string(row)); };
    }
    void putProgram(int id, const std::string& name, int category = 0) {
        store->Program.write(test_seam::key, id).CopyFrom(stored_program_fixtures::wholeProgram({.name = name}));
        // The category is set after the copy, because the copied bytes bring a category of their
        // own.
        store->Program.write(test_seam::key, id).ReCatM(category);
    }
    void putSetup(int id, const std::string& name) {
        // The name is padded with NUL bytes to 64, and a longer one would be cut there.
        std::string bytes = name;
        bytes.resize(64, '\0');
        store->Setup.write(test_seam::key, id).CopyFrom(platform::ByteBuffer::fromString(bytes));
    }
    SearchTexts texts() const {
        SearchTexts out;
        for (const BankSearch::SearchEntry& e : box.rows()) out.push_back(e.text);
        return out;
    }
    // Hands out the calls and empties the list in one step, so each check sees only what happened
    // since the one before.
    SearchTexts takeCalls() { return std::exchange(calls, {}); }

    BankSearch::SearchComboModel box;
    SearchTexts calls;
};

TEST_F(SearchComboModelTest, EachModeListsItsRows) {
    putProgram(17, "Grand Piano", 1);
    putProgram(3, "Strings", 2);
    // Of category 1 like program 17, but its id lies beyond those the search lists, so it must be
    // missing from the number, name and category rows alike.
    putProgram(2600, "Too High", 1);
    store->Program.write(test_seam::key, 5).CopyFrom(platform::ByteBuffer::fromString("short"));  // data, but no name
    putSetup(9, "Split");
    struct Case {
        int a;
        const char* mode;
        SearchTexts rows;
    };
    // Rows come in ascending id order although 17 was written before 3, and the lower-case mode
    // shows that case is ignored. The unknown mode has to stay last, because the checks after the
    // loop look at what it leaves behind.
    const Case cases[] = {
        {-1, "By Program Number", {"3 Strings", "5 ", "17 Grand Piano"}},
        {-1, "by program name search", {"Strings", "", "Grand Piano"}},
        {1, "By Category", {"17 Grand Piano"}},
        {-1, "By Setup Number", {"9 Split"}},
        {-1, "By Setup Name Search", {"Split"}},
        {-1, "By Anything Else", {}},
    };
    for (const Case& c : cases) {
        box.PREPARESEARCH(c.a, c.mode);
        EXPECT_EQ(texts(), c.rows) << c.mode;
        // The upper bound is the index of the last row: 3 rows give 2, and an empty list gives -1.
        EXPECT_EQ(box.ListUBound(), static_cast<int>(c.rows.size()) - 1) << c.mode;
    }
    EXPECT_FALSE(box.visible()) << "an unknown mode leaves the box hidden";
    EXPECT_TRUE(box.SearchMode().empty());
}

TEST_F(SearchComboModelTest, BankModeListsTheBankFromTheStoreAndSelectsNothing) {
    putProgram(257, "First");
    // Bank 2 runs from 2 * 128 + 1 = 257 to 3 * 128 = 384. Unlike the other modes, it lists all
    // 128 ids whether or not they hold data.
    box.PREPARESEARCH(2, "By Program Bank");
    ASSERT_EQ(box.rows().size(), 128u);
    EXPECT_EQ(box.rows().front(), (BankSearch::SearchEntry{"257 First", 257}));
    EXPECT_EQ(box.rows().back(), (BankSearch::SearchEntry{"384 ", 384})) << "ids without data keep an empty name";
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(takeCalls().empty()) << "preparing a list changes nothing on the instrument";
}

TEST_F(SearchComboModelTest, EmptyStoreShowsAnEmptyBoxWhereNothingMatches) {
    box.PREPARESEARCH(-1, "By Program Number");
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.ListUBound(), -1);
    // Text, Return and a pick of row -1 all find no row, and then not even the Changing hook is
    // called.
    box.Event_TextChanged("1 ");
    EXPECT_FALSE(box.Event_KeyDown(-1, "\r"));
    box.Event_Change(-1);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SearchComboModelTest, PickSelectsProgramWithoutScrollAndItsTextEchoSearchesOnce) {
    putProgram(17, "Grand Piano");
    box.PREPARESEARCH(-1, "By Program Number");
    // The pick reports its row and then searches. The text change that follows finds the same row
    // already searched, so it adds only the second "Changing 0".
    box.Event_Change(0);
    box.Event_TextChanged("17 Grand Piano");  // the combo box reports the pick as a text change too
    EXPECT_EQ(takeCalls(), (SearchTexts{"Changing 0", "program 17", "grid 17", "CHANGED", "Changing 0"}));
    EXPECT_EQ(editState().SpeakText, "17 Grand Piano");
    // "17" is only part of the row's text and matches nothing, but it makes the box forget its
    // last search. The full text may therefore search again, and the pick after it is the one that
    // only reports.
    box.Event_TextChanged("17");
    box.Event_TextChanged("17 Grand Piano");  // a pick that the box reports as a text change first
    box.Event_Change(0);
    EXPECT_EQ(takeCalls(), (SearchTexts{"Changing 0", "program 17", "grid 17", "CHANGED", "Changing 0"}));
}

TEST_F(SearchComboModelTest, TypedTextMatchesIgnoringCaseAndTheLowerIdOfTwins) {
    // The higher id is written first, so the match on 12 comes from the order of the rows and not
    // from the order of writing.
    putProgram(40, "Pad");
    putProgram(12, "Pad");
    box.PREPARESEARCH(-1, "By Program Name Search");
    EXPECT_EQ(box.FindSelected(""), -1);
    EXPECT_EQ(box.FindSelected("pa"), -1) << "partial input selects nothing";
    box.Event_TextChanged("pa");
    EXPECT_TRUE(takeCalls().empty());
    box.Event_TextChanged("PAD");
    EXPECT_EQ(takeCalls(), (SearchTexts{"Changing 0", "program 12", "grid 12", "CHANGED"}));
    // The partial text selects nothing, but without it the repeated name would count as an echo of
    // the search just made.
    box.Event_TextChanged("pa");
    box.Event_TextChanged("pad");
    EXPECT_EQ(takeCalls(), (SearchTexts{"Changing 0", "program 12", "grid 12", "CHANGED"}))
        << "typing the name again after an edit searches again";
}

TEST_F(SearchComboModelTest, ReturnAndEnterSearchAgainOtherKeysOnlyReport) {
    putSetup(9, "Split");
    box.PREPARESEARCH(-1, "By Setup Number");
    box.Event_Change(0);
    // Drops the calls of the first pick, which has already searched row 0. Return must search in
    // spite of that.
    takeCalls();
    EXPECT_FALSE(box.Event_KeyDown(0, "\r"));
    EXPECT_FALSE(box.Event_KeyDown(0, "\x03"));
    EXPECT_FALSE(box.Event_KeyDown(0, "a"));
    // Return searches first and reports the row afterwards, the reverse of a pick, and asks the
    // grid to scroll. The list is expected twice, for "\r" and "\x03", followed by the lone report
    // for "a".
    const SearchTexts again{"setup 9", "grid 9 scroll", "CHANGED", "Changing 0"};
    SearchTexts expected = again;
    expected.insert(expected.end(), again.begin(), again.end());
    expected.push_back("Changing 0");
    EXPECT_EQ(takeCalls(), expected);
    box.Event_KeyDown(0, "\r");
    box.Event_Change(0);  // the combo box answers Return with a pick of the same row
    // The last "Changing 0" is the pick's own report. It starts no second search, because Return
    // has just searched that row.
    EXPECT_EQ(takeCalls(), (SearchTexts{"setup 9", "grid 9 scroll", "CHANGED", "Changing 0", "Changing 0"}));
}

TEST_F(SearchComboModelTest, WithoutAModePicksOnlyReportTheRow) {
    putProgram(17, "Grand Piano");
    // A valid mode first gives the box a row 0, so SEARCH(0) would select program 17 if the old
    // mode or its rows outlived the unknown one.
    box.PREPARESEARCH(-1, "By Program Number");
    box.PREPARESEARCH(-1, "nonsense");
    box.SEARCH(0);
    EXPECT_TRUE(takeCalls().empty());
}

}  // namespace
