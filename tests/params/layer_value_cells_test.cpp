// PRG_LAY's cells reach the layer of their own channel and slot in the programs in edit: in a new
// table, read first through a const table, and after the table has been moved into another; a
// number past the layer's values keeps its value in the cell itself, and a new table starts with
// every such cell at 0.

#include "params/tables/value_tables/program/layer_value_cells.h"

#include <gtest/gtest.h>

#include <utility>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/write_seam.h"

namespace layer_value_cells_test {

using New_ProgramModule::LayerValues;
using New_ProgramModule::ProgramValueWrites;
using layer_parameters::kLevel;

struct Place {
    int channel;
    int layer;
};

// The corners of the table and one cell inside it.
constexpr Place kPlaces[] = {{0, 0}, {0, 32}, {15, 0}, {15, 32}, {9, 17}};
constexpr int kPastTheLayer = New_ProgramModule::kLayerParameters - 1;  // no layer holds it

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int valueOf(const Place& place) { return 100 + place.channel * 40 + place.layer; }

int held(const Place& place) { return editState().ZR5EDIT[at(place.channel)]->LAY_X[at(place.layer)]->DAT_L[kLevel]; }

void expectEveryPlaceReadsItsLayer(const LayerValues& values) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(testing::Message() << "channel " << place.channel << ", layer " << place.layer);
        EXPECT_EQ(values[at(place.channel)][at(place.layer)][kLevel], valueOf(place));
        EXPECT_EQ(held(place), valueOf(place));
    }
    EXPECT_EQ(values[15][32][kPastTheLayer], -7);
}

TEST(LayerValueCells, EachCellReachesTheLayerOfItsOwnChannelAndSlotBeforeAndAfterAMove) {
    Program_Banks_Module::MakeEditPrograms();
    LayerValues values;
    EXPECT_EQ(values[15][32][kPastTheLayer], 0);
    for (const Place& place : kPlaces) ProgramValueWrites::putLayer(test_seam::key, values, place.channel, place.layer, kLevel, valueOf(place));
    ProgramValueWrites::putLayer(test_seam::key, values, 15, 32, kPastTheLayer, -7);
    expectEveryPlaceReadsItsLayer(values);

    LayerValues moved(std::move(values));
    expectEveryPlaceReadsItsLayer(moved);

    LayerValues assigned;
    test_seam::assign(assigned, std::move(moved));
    expectEveryPlaceReadsItsLayer(assigned);

    // A new table over the old one empties its own cells; the layers keep what they hold.
    test_seam::renew(assigned);
    EXPECT_EQ(assigned[15][32][kPastTheLayer], 0);
    EXPECT_EQ(assigned[9][17][kLevel], valueOf({9, 17}));
}

TEST(LayerValueCells, AFirstReadThroughAConstTableReachesTheLayerInEdit) {
    Program_Banks_Module::MakeEditPrograms();
    editState().ZR5EDIT[3]->LAY_X[5]->DAT_L.write(test_seam::key)[kLevel] = 42;
    const LayerValues fresh;
    EXPECT_EQ(fresh[3][5][kLevel], 42);
    EXPECT_EQ(fresh[3][5][kPastTheLayer], 0);
}

}  // namespace layer_value_cells_test
