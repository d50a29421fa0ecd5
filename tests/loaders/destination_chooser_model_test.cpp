/*
 * Checks the model behind a list where an object id is picked as a destination. Most tests fill a
 * fresh store and arrangement record first, then open the model with a list tag, a current id and
 * that object's text. Selection is then driven by the opening id, typed text or a row change, and
 * the checks read back the field, the selected row, the shown texts and the answer left by
 * closing. Rows count from 0 and ids from 1, so row r stands for id r + 1.
 */
#include "loaders/destination/destination_chooser_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/setup_arrange.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace destination_chooser_model_test {
namespace {

using Model = DestinationChooserModel;

// Holds the store and record that the models read, and helpers to put named objects into the
// store. Tests call those helpers and set record fields before opening a model, so the names are
// in place when it builds its rows.
class DestinationChooserModelTest : public ::testing::Test {
protected:
    void putProgram(int id, const std::string& name) {
        store->Program.write(test_seam::key, id).CopyFrom(arrangement_fixture::programBytes({.name = name}));
    }
    void putChain(int id, const std::string& name) {
        store->FXXChain.write(test_seam::key, id).CopyFrom(arrangement_fixture::chainBytes(name, 'c'));
    }
    // The opening text matters only to tests that read the current object's line; the others take
    // the default.
    Model open(std::string_view tag, int currentId, const std::string& text = "Row text") {
        Model model(store.get(), record, tag);
        model.Open(currentId, text);
        return model;
    }
    // The destination cell of `id`'s row, "" where none.
    static std::string destination(const Model& model, int id) {
        // An id becomes a row by subtracting 1. A missing destination and one with an empty name
        // both come back as "", so tests that must tell them apart check the pointer as well.
        const Model::Destination* d = model.DestinationAt(id - 1);
        return d ? d->name : "";
    }

    // googletest builds a new fixture for each test, so no object or id carries over. The fixture
    // owns the store and models get a plain pointer, so it must stay alive while they are in use.
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    SetupArrangeClass record;
};

TEST_F(DestinationChooserModelTest, OpeningOnProgram123SelectsItsRowAndSelectAnswersIt) {
    putProgram(123, "Stored 123");
    Model model = open("PROG_", 123, "Grand Piano");
    EXPECT_EQ(model.rowCount(), 2048);
    // The current line shows the text passed in at opening, while the new line below shows the
    // name the store holds for the same id.
    EXPECT_EQ(model.CurD(), "0123    Grand Piano");
    EXPECT_EQ(model.SelectedRow(), 122);
    EXPECT_EQ(model.NewD(), "0123    Stored 123");
    EXPECT_EQ(model.EFT(), "123");
    EXPECT_EQ(model.NewDest(), 123);
    EXPECT_EQ(model.SelP_Action(), 123);
}

TEST_F(DestinationChooserModelTest, ANewListShowsDashesAndNothingSelected) {
    const Model model(store.get(), record, "PROG_");
    EXPECT_EQ(model.NewD(), "-");
    EXPECT_EQ(model.CurD(), "-");
    EXPECT_EQ(model.NewDest(), 0);
    EXPECT_FALSE(model.SelectedRow());
    EXPECT_FALSE(model.gonX());
}

// Each case types its texts one after another into the field of the program list opened on 123.
TEST_F(DestinationChooserModelTest, TypedTextSelectsByItsLeadingNumberAndKeepsTheTextAsTyped) {
    putProgram(7, "Seven");
    struct Case {
        std::vector<std::string> typed;
        int selectedId;
    };
    // A leading number within 1 to 2048 moves the selection, and what follows the digits is
    // ignored, so "12.7" gives 12. Anything else leaves the last valid selection: 123 from
    // opening, or 300 after "3000". "99999999999" does not fit a 32-bit int and must not wrap
    // round to a valid id.
    const Case cases[] = {
        {{"3", "30", "300", "3000"}, 300},  // the fourth key names no row: the selection stays
        {{"007"}, 7},
        {{"12.7"}, 12},
        {{" 42"}, 42},
        {{"2048"}, 2048},
        {{"2049"}, 123},
        {{""}, 123},
        {{"0"}, 123},
        {{"-5"}, 123},
        {{"abc"}, 123},
        {{"99999999999"}, 123},
        {{"9", "9x"}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        Model model = open("PROG_", 123);
        // Texts go in one by one because each result depends on the selection left by the one
        // before.
        for (const std::string& text : c.typed) model.EFT_TextChange(text);
        EXPECT_EQ(model.EFT(), c.typed.back());
        EXPECT_EQ(model.SelectedRow(), c.selectedId - 1);
        EXPECT_EQ(model.NewDest(), c.selectedId);
        EXPECT_EQ(model.NewD().substr(0, 4), DecimalText::padded(c.selectedId, 4));
        EXPECT_FALSE(model.gonX());
        // Closing comes last, since it replaces what NewDest returns.
        EXPECT_EQ(model.SelP_Action(), c.selectedId);
    }
    Model model = open("PROG_", 123);
    model.EFT_TextChange("007");
    EXPECT_EQ(model.NewD(), "0007    Seven");
}

TEST_F(DestinationChooserModelTest, ASelectedRowWritesItsIdIntoTheFieldAndDeselectingKeepsIt) {
    Model model = open("INSRT", 40);
    model.EFT_TextChange("77");
    // Row 4 is id 5, and the row change overwrites the typed "77".
    model.ListB_Change(4);
    EXPECT_EQ(model.EFT(), "5");
    EXPECT_EQ(model.NewDest(), 5);
    model.ListB_Change(std::nullopt);
    EXPECT_EQ(model.NewDest(), 5);
    EXPECT_EQ(model.SelectedRow(), 4);
    model.ListB_Change(7000);  // past the last row
    EXPECT_EQ(model.NewDest(), 5);
}

TEST_F(DestinationChooserModelTest, EachWayOfClosingAnswersItsCode) {
    struct Case {
        const char* name;
        int (Model::*action)();
        int answer;
    };
    const Case cases[] = {
        {"Select", &Model::SelP_Action, 5},
        {"Cancel", &Model::CanP_Action, -1},
        {"Select and make it sequential", &Model::SeqP_Action, 10005},
        {"Assign IDs to Empty Locations", &Model::SeqUU_Action, 777777},
        {"close box", &Model::CloseBox, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening on 1100 and then moving to row 4 shows that the answers follow the changed
        // selection and not the opening id.
        Model model = open("PROG_", 1100);
        model.ListB_Change(4);
        EXPECT_EQ((model.*c.action)(), c.answer);
        // After closing, NewDest holds the answer code, which need not be an id in the list: -1,
        // 10005 and 777777 are possible too.
        EXPECT_EQ(model.NewDest(), c.answer);
    }
}

TEST_F(DestinationChooserModelTest, TheObjectVisitedLaterWinsADestinationRow) {
    putChain(10, "Chain 10");
    putChain(20, "Layer chain 20");
    putChain(30, "Aux chain 30");
    // Chain 10 has no new id here, so it lands on its own row until layer chain 20, whose new id
    // is 10, replaces it. Row 50 gets chain 30 first and then chain 10 from the second aux set.
    record.IDP_Ins[0] = 10;
    record.IDL_Ins[0][3] = 20;
    record.nIDL_Ins[0][3] = 10;  // the layer chain after the program's own chain, on the same row
    record.IDP_Aux1[0] = 30;
    record.nIDP_Aux1[0] = 50;
    record.IDP_Aux2[1] = 10;
    record.nIDP_Aux2[1] = 50;  // a later slot after an earlier one
    for (const char* tag : {"INSRT", "AUX1", "AUX2", "Lr INS "}) {
        SCOPED_TRACE(tag);
        const Model model = open(tag, 10);
        EXPECT_EQ(destination(model, 10), "Layer chain 20");
        EXPECT_EQ(destination(model, 50), "Chain 10");
        ASSERT_NE(model.DestinationAt(9), nullptr);
        EXPECT_TRUE(model.DestinationAt(9)->italic);
        EXPECT_EQ(destination(model, 20), "") << "the layer chain goes to its new id";
        EXPECT_EQ(destination(model, 30), "");
        EXPECT_EQ(model.ObjectText(19), "Layer chain 20") << "the store's chain still shows at its own id";
    }
}

TEST_F(DestinationChooserModelTest, ProgramsShowAtTheirNewIdAndTheStoreStillShowsAtTheOwnId) {
    putProgram(1100, "First");
    putProgram(1200, "Second");
    record.IDP_PN[0] = 1100;
    record.IDP_PN[5] = 1200;
    // Program 1200 moves to row 1100 and replaces "First" there. Its own row 1199 then has no
    // destination, though the object column still shows the stored name.
    record.nIDP_PN[5] = 1100;
    record.IDP_PN[6] = 0;
    record.nIDP_PN[6] = 1300;  // a new id without an own id: an empty name
    record.IDP_PN[7] = 3000;   // beyond the list: no row
    record.IDP_Ins[0] = 1400;  // a chain is not a program
    const Model model = open("PROG_", 1100);
    EXPECT_EQ(destination(model, 1100), "Second");
    EXPECT_EQ(model.DestinationAt(1199), nullptr);
    EXPECT_EQ(model.ObjectText(1199), "Second");
    // The pointer check proves that the row has a destination, which the empty name alone would
    // not.
    ASSERT_NE(model.DestinationAt(1299), nullptr);
    EXPECT_EQ(destination(model, 1300), "");
    EXPECT_EQ(model.DestinationAt(1399), nullptr);
}

TEST_F(DestinationChooserModelTest, AlgorithmsListAlgAndTheIdOnlyWhereTheStoreHoldsOneAndNoDestinations) {
    store->Alg.write(test_seam::key, 12).DATA = arrangement_fixture::algBytes(3);
    store->Alg.write(test_seam::key, 2560).DATA = arrangement_fixture::algBytes(4);
    record.IDL_Alg[0][0] = 12;
    record.nIDL_Alg[0][0] = 14;
    record.IDL_Ins[0][0] = 14;  // a chain is not an algorithm
    const Model model = open("Lr ALG ", 12, "Alg 12");
    EXPECT_EQ(model.rowCount(), 2560);
    EXPECT_EQ(model.ObjectText(11), "Alg 12");
    EXPECT_EQ(model.ObjectText(12), "");
    EXPECT_EQ(model.ObjectText(2559), "Alg 2560");
    EXPECT_EQ(model.IdText(2559), "2560");
    // Rows 11 and 13 are the own id 12 and the new id 14, the two places a destination would
    // appear.
    for (int row : {11, 13}) EXPECT_EQ(model.DestinationAt(row), nullptr);
    EXPECT_EQ(model.NewD(), "0012    Alg 12");
}

TEST_F(DestinationChooserModelTest, TheChainListHas7000RowsInIdOrder) {
    putChain(7000, "Last chain");
    const Model model = open("Lr INS ", 7000);
    EXPECT_EQ(model.rowCount(), 7000);
    EXPECT_EQ(model.IdText(0), "0001");
    EXPECT_EQ(model.IdText(6), "0007");
    EXPECT_EQ(model.IdText(6999), "7000");
    EXPECT_EQ(model.IdText(7000), "");
    EXPECT_EQ(model.ObjectText(6999), "Last chain");
    EXPECT_EQ(model.ObjectText(6998), "");
    EXPECT_EQ(model.NewD(), "7000    Last chain");
}

TEST_F(DestinationChooserModelTest, WithoutAStoreEveryNameIsEmpty) {
    record.IDP_PN[0] = 5;
    Model model(nullptr, record, "PROG_");
    model.Open(5, "Five");
    // The padded id and the gap stay even with no name to follow them.
    EXPECT_EQ(model.NewD(), "0005    ");
    // Destinations come from the record, so the row exists without a store and only its name is
    // empty.
    ASSERT_NE(model.DestinationAt(4), nullptr);
    EXPECT_EQ(model.DestinationAt(4)->name, "");
}

TEST_F(DestinationChooserModelTest, AnIdOutsideTheListSelectsNothingAndAnUnknownTagListsNothing) {
    // 3000 is beyond the 2560 algorithm rows, yet the field and the current line still show it.
    Model model = open("Lr ALG ", 3000, "Far");
    EXPECT_EQ(model.CurD(), "3000    Far");
    EXPECT_FALSE(model.SelectedRow());
    EXPECT_EQ(model.NewDest(), 0);
    EXPECT_EQ(model.EFT(), "3000");
    EXPECT_EQ(Model(store.get(), record, "SETUP").rowCount(), 0);
}

}  // namespace
}  // namespace destination_chooser_model_test
