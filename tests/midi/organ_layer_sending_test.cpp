// Sending one layer parameter edit of an organ-mode program: where it differs from the standard
// layer sender (Pitch Coarse summed with Timbre Shift, the shifted Enable Min/Max encodings, no
// wrap to negative) and where it does not.

#include "midi/transfer/sections/organ_layer_sending.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using test_support::SentNrpn;

constexpr int kChannel = 5;
constexpr int kLayer = 0;

// Runs the organ-mode layer sender on one layer of a freshly made edit program and captures what
// it transmits.
class OrganLayerSendingTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTransport();
        // Must come before any send(), which dereferences the channel's edit program and its
        // layer.
        Program_Banks_Module::MakeEditPrograms();
        editState().offline = true;  // on line: edits are sent
    }

    // The dispatcher stores v in D(n) before the send; `others` are further entries.
    bool send(int n, int v, std::map<int, int> others = {}) {
        LayerIntClass& l = *editState().ZR5EDIT[kChannel]->LAY_X[kLayer];
        // Clears what the previous call left, so a result depends only on v and the entries named
        // in others. Those are written after v, so an entry for n itself would replace it in the
        // layer but not in the argument passed to the sender.
        l.DAT_L.write(test_seam::key).fill(0);
        l.MLbL.write(test_seam::key) = platform::ByteBuffer(LayerIntClass::kBlockSize);
        l.DAT_L.write(test_seam::key)[static_cast<std::size_t>(n)] = v;
        for (auto [k, d] : others) l.DAT_L.write(test_seam::key)[static_cast<std::size_t>(k)] = d;
        return NRPN_Module::Send_NRPN_LayerSTQH7(kChannel, kLayer, n, v);
    }

    std::vector<SentNrpn> take() { return test_support::takeNrpn(sent.messages); }

    test_support::SentMidi sent;
};

// Builds the expected message for a signed value: 8192 is added and the sum split into a high and
// a low seven-bit half. So 7 becomes 8199, sent as 64 and 7, while -128 becomes 8064, sent as 63
// and 0.
SentNrpn message(int first, int second, int third, int value) {
    const int w = value + 8192;
    return {kChannel, 2, kLayer, first, second, third, w / 128, w % 128};
}

TEST_F(OrganLayerSendingTest, EachEditGoesOutWithTheOrganEncoding) {
    struct Case {
        const char* what;
        int n, v;
        std::map<int, int> others;
        SentNrpn expected;
    };
    // Rows with the halves written out do not lean on message(): 65 and 1 stand for 65 * 128 + 1 -
    // 8192 = 129. Enable Min adds 191 from -128 to -64, adds 192 from -63 to 63 and subtracts 64
    // from 64 to 127, so -63 gives 129 and 128 is never produced in range. Enable Max adds 129
    // from 0 to 126 and 128 to the negatives tested down to -127; 127 gives 0. Pitch Coarse -5
    // with Timbre Shift 12 sends 7.
    const Case cases[] = {
        {"Pitch Coarse plus Timbre Shift", 218, -5, {{7, 12}}, message(10, 0, 15, 7)},
        {"Timbre Shift alone, unchanged", 7, 12, {{218, -5}}, message(10, 0, 13, 12)},
        {"Enable Min -127", 19, -127, {}, message(1, 0, 0, 64)},
        {"Enable Min -64", 19, -64, {}, message(1, 0, 0, 127)},
        {"Enable Min -63", 19, -63, {}, {kChannel, 2, kLayer, 1, 0, 0, 65, 1}},
        {"Enable Min 0", 19, 0, {}, {kChannel, 2, kLayer, 1, 0, 0, 65, 64}},
        {"Enable Min 63", 19, 63, {}, message(1, 0, 0, 255)},
        {"Enable Min 64", 19, 64, {}, {kChannel, 2, kLayer, 1, 0, 0, 64, 0}},
        {"Enable Min 127", 19, 127, {}, {kChannel, 2, kLayer, 1, 0, 0, 64, 63}},
        {"Enable Min -128 also 63", 19, -128, {}, message(1, 0, 0, 63)},
        {"Enable Min 128 outside every range", 19, 128, {}, message(1, 0, 0, 128)},
        {"Enable Max 0", 20, 0, {}, message(1, 0, 10, 129)},
        {"Enable Max 126", 20, 126, {}, {kChannel, 2, kLayer, 1, 0, 10, 65, 127}},
        {"Enable Max 127", 20, 127, {}, message(1, 0, 10, 0)},
        {"Enable Max -1", 20, -1, {}, message(1, 0, 10, 127)},
        {"Enable Max -127", 20, -127, {}, message(1, 0, 10, 1)},
        {"Enable Max -128 unchanged", 20, -128, {}, {kChannel, 2, kLayer, 1, 0, 10, 63, 0}},
        {"no wrap to negative", 136, 200, {}, {kChannel, 2, kLayer, 6, 0, 4, 65, 72}},
        {"DSP parameter 9 not wrapped", 256, 255, {}, message(11, 4, 5, 255)},
        {"XPose sends the stored value", 2, 45, {}, message(10, 0, 1, 45)},
        {"Low Velocity folds as in standard mode", 11, 0, {{10, 7}}, message(1, 0, 5, 0)},
        {"Alt Method choice 1", 5, 1, {}, message(10, 0, 9, 32)},
    };
    for (const Case& c : cases) {
        resetTransport();
        EXPECT_TRUE(send(c.n, c.v, c.others)) << c.what;
        // Comparing the whole list also proves that an edit sends exactly one message, with no
        // second one for a related entry such as Timbre Shift.
        EXPECT_EQ(take(), std::vector<SentNrpn>{c.expected}) << c.what;
    }
}

TEST_F(OrganLayerSendingTest, EditsWithoutAnAddressOrOutsideTheTablesSendNothing) {
    EXPECT_FALSE(send(302, 1));
    EXPECT_FALSE(send(133, 1));
    // These three call the sender directly, because send() always uses kChannel and kLayer and
    // would write the layer entry at index n before the sender could refuse it.
    EXPECT_FALSE(NRPN_Module::Send_NRPN_LayerSTQH7(kChannel, kLayer, 513, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_LayerSTQH7(16, kLayer, 300, 1));
    EXPECT_FALSE(NRPN_Module::Send_NRPN_LayerSTQH7(kChannel, 33, 300, 1));
    // Nothing is taken or cleared in between, so this one check covers all five refusals.
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
