// The Write Algorithm dialog's logic: one mapping of rows and ids 1 to 2560, the id proposed at
// opening (never id 1 by default), the write and its parameter changes, the question before writing
// over a factory algorithm, the message for an invalid id, the loader mode's destination (0 after
// every opening and after Cancel), the preview, and an off-line write.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "algorithm_windows_fixture.h"
#include "codec/midi_codec.h"
#include "editors/program/algorithm/write_algorithm_model.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "support/write_seam.h"

namespace write_algorithm_model_test {
namespace {

using algorithm_windows_fixture::algorithmBytes;
using algorithm_windows_fixture::kChannel;
using algorithm_windows_fixture::kFirstFreeId;
using algorithm_windows_fixture::kFirstLayerAlgorithm;
using test_support::SentNrpn;
using WriteAlgorithm::kLoaderMode;
using WriteAlgorithm::kWriteMode;

struct RecordingView : WriteAlgorithm::View {
    void Refresh() override { ++refreshes; }
    void CloseWindow() override { ++closes; }
    int refreshes = 0;
    int closes = 0;
};

class WriteAlgorithmModelTest : public algorithm_windows_fixture::AlgorithmWindowsTest {
protected:
    // The parameter changes of a write of layer `layer`'s algorithm to `id`: the store command
    // (object 11, the layer, address 0 0 7) and the layer's algorithm id (layer parameter 300).
    static std::vector<SentNrpn> writeChanges(int layer, int id) {
        return {{kChannel, 11, layer, 0, 0, 7, (id + 8192) / 128, (id + 8192) % 128},
                {kChannel, 2, layer, 10, 0, 26, (id + 8192) / 128, (id + 8192) % 128}};
    }

    RecordingView view;
    WriteAlgorithm::Dialog dialog{view};
};

TEST_F(WriteAlgorithmModelTest, RowsAndIdsAreOneMappingFromOneTo2560) {
    EXPECT_EQ(WriteAlgorithm::IdOfRow(1), 1);
    EXPECT_EQ(WriteAlgorithm::IdOfRow(2560), 2560);
    for (const int row : {0, -1, 2561, 3201}) EXPECT_EQ(WriteAlgorithm::IdOfRow(row), std::nullopt) << row;
    EXPECT_EQ(WriteAlgorithm::RowOfId(77), 77);
    dialog.ShowMe(0, kWriteMode);
    dialog.AlgGrid_ValueChanged(1);
    EXPECT_EQ(dialog.ToAlg(), 1);
    EXPECT_EQ(dialog.DestID(), "ID# 1");
    EXPECT_EQ(dialog.SelectedRow(), 1);
    dialog.AlgGrid_ValueChanged(2561);
    EXPECT_EQ(dialog.DestID(), "ID# -");
    EXPECT_EQ(dialog.SelectedRow(), -1);
}

// An id the caller gives stands when valid; otherwise the write mode proposes the algorithm the
// current layer uses, and failing that (and always in the loader mode) the first free user id.
TEST_F(WriteAlgorithmModelTest, ProposesAGivenIdTheLayersAlgorithmOrTheFirstFreeUserId) {
    const struct {
        int id, mode, layer;
        int layerAlgorithm;  // -1: as the fixture gives it
        int proposed;
    } cases[] = {
        {0, kWriteMode, 0, -1, kFirstLayerAlgorithm},
        {-3, kWriteMode, 2, -1, kFirstLayerAlgorithm + 2},
        {3000, kWriteMode, 1, -1, kFirstLayerAlgorithm + 1},
        {7, kWriteMode, 0, -1, 7},
        {2560, kWriteMode, 0, -1, 2560},
        {0, kWriteMode, 0, 0, kFirstFreeId},
        {0, kLoaderMode, 0, -1, kFirstFreeId},
        {3000, kLoaderMode, 0, -1, kFirstFreeId},
        {12, kLoaderMode, 0, -1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " mode " + std::to_string(c.mode) + " layer " + std::to_string(c.layer));
        editState().CUR_LAYER = c.layer;
        if (c.layerAlgorithm >= 0) store(c.layer, 300, c.layerAlgorithm);
        dialog.ShowMe(c.id, c.mode);
        EXPECT_EQ(dialog.ToAlg(), c.proposed);
        EXPECT_EQ(dialog.DestID(), "ID# " + std::to_string(c.proposed));
        EXPECT_EQ(dialog.SelectedRow(), c.proposed);
        store(c.layer, 300, kFirstLayerAlgorithm + c.layer);
    }
}

TEST_F(WriteAlgorithmModelTest, TheFirstFreeUserIdSkipsFactoryAndStoredIds) {
    EXPECT_EQ(WriteAlgorithm::FirstFreeUserId(), kFirstFreeId);
    objects->Alg.write(test_seam::key, kFirstFreeId).DATA = algorithmBytes(kFirstFreeId);
    EXPECT_EQ(WriteAlgorithm::FirstFreeUserId(), kFirstFreeId + 1);
    EXPECT_TRUE(WriteAlgorithm::IsFactoryId(3));
    EXPECT_FALSE(WriteAlgorithm::IsFactoryId(4));  // in the store, not in the factory set
    EXPECT_FALSE(WriteAlgorithm::IsFactoryId(0));
}

TEST_F(WriteAlgorithmModelTest, WriteStoresTheCurrentLayersAlgorithmUnderTheIdAndSetsTheLayerToIt) {
    editState().CUR_LAYER = 2;
    dialog.ShowMe(0, kWriteMode);
    dialog.AlgGrid_ValueChanged(1200);
    sent.messages.clear();
    EXPECT_TRUE(dialog.WriteB_Action());
    EXPECT_EQ(nrpn(), writeChanges(2, 1200));
    EXPECT_EQ(layerAlgorithm(2), 1200);
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(dialogs.questions.empty());  // a user id is not asked about
    EXPECT_EQ(dialog.algcID_DST(), 0);
}

// Writing over a factory algorithm asks first; "Cancel" writes nothing and keeps the dialog open.
TEST_F(WriteAlgorithmModelTest, AFactoryIdIsWrittenOnlyAfterTheUserSaysSo) {
    dialog.ShowMe(3, kWriteMode);
    sent.messages.clear();
    dialogs.questionAnswers.push_back(0);  // Cancel
    EXPECT_TRUE(dialog.WriteB_Action());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_NE(dialogs.questions[0].find("ID# 3"), std::string::npos);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(view.closes, 0);
    EXPECT_EQ(layerAlgorithm(0), kFirstLayerAlgorithm);
    dialogs.questionAnswers.push_back(1);  // Write
    EXPECT_TRUE(dialog.WriteB_Action());
    EXPECT_EQ(nrpn(), writeChanges(0, 3));
    EXPECT_EQ(view.closes, 1);
}

// No valid id chosen: Write says why, sends nothing and the dialog stays open.
TEST_F(WriteAlgorithmModelTest, WriteWithoutAValidIdSaysWhyAndSendsNothing) {
    for (const int mode : {kWriteMode, kLoaderMode}) {
        dialog.ShowMe(0, mode);
        dialog.AlgGrid_ValueChanged(2561);
        sent.messages.clear();
        const platform::Outcome written = dialog.WriteB_Action();
        EXPECT_FALSE(written);
        EXPECT_EQ(written.text(), WriteAlgorithm::kNoIdText);
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(dialog.algcID_DST(), 0);
        EXPECT_EQ(view.closes, 0);
    }
}

// The loader mode sends nothing: Write hands the id to the loader, Cancel leaves 0, and a new
// opening forgets the id an earlier one chose.
TEST_F(WriteAlgorithmModelTest, TheLoaderModeOnlyPicksADestinationThatCancelAndReopeningClear) {
    dialog.ShowMe(1500, kLoaderMode);
    EXPECT_FALSE(dialog.PreviewShown());
    sent.messages.clear();
    EXPECT_TRUE(dialog.WriteB_Action());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(dialog.algcID_DST(), 1500);
    EXPECT_EQ(view.closes, 1);
    dialog.ShowMe(1500, kLoaderMode);
    EXPECT_EQ(dialog.algcID_DST(), 0);
    dialog.CancelB_Action();
    EXPECT_EQ(dialog.algcID_DST(), 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(layerAlgorithm(0), kFirstLayerAlgorithm);
}

// At opening the preview shows the layer's algorithm that Write stores; a chosen row shows what
// the store holds there (nothing for an empty id); the layer in edit stays as it was.
TEST_F(WriteAlgorithmModelTest, ThePreviewShowsTheLayersAlgorithmThenTheStoredOneAtTheChosenId) {
    editState().CUR_LAYER = 1;
    LayerIntClass& layer = *program().LAY_X[1];
    const platform::ByteBuffer packed = layer.MakeAlg(test_seam::key);
    dialog.ShowMe(0, kWriteMode);
    EXPECT_TRUE(dialog.PreviewShown());
    EXPECT_EQ(dialog.WriteAlgStr(), packed);
    EXPECT_EQ(dialog.Preview(), MIDI_codec_Module::Data_Unpack(packed).toString());
    dialog.AlgGrid_ValueChanged(4);
    EXPECT_EQ(dialog.Preview(), algorithmBytes(4).toString());
    dialog.AlgGrid_ValueChanged(900);
    EXPECT_EQ(dialog.Preview(), "");
    EXPECT_EQ(layer.MakeAlg(test_seam::key), packed);
    EXPECT_TRUE(nrpn().empty());
}

// Off line the write sends nothing, not even a request; the local store takes the layer's
// algorithm under the id and the layer takes the id.
TEST_F(WriteAlgorithmModelTest, AnOffLineWriteSendsNothingAndChangesTheLocalCopy) {
    editState().offline = false;
    editState().CUR_LAYER = 2;
    dialog.ShowMe(0, kWriteMode);
    dialog.AlgGrid_ValueChanged(1300);
    sent.messages.clear();
    EXPECT_TRUE(dialog.WriteB_Action());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(layerAlgorithm(2), 1300);
    EXPECT_EQ(objects->Alg[1300].DATA, MIDI_codec_Module::Data_Unpack(program().LAY_X[2]->MakeAlg(test_seam::key)));
    EXPECT_EQ(view.closes, 1);
}

}  // namespace
}  // namespace write_algorithm_model_test
