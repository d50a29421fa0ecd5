// The off-line request path never reaches the instrument: only the real request that follows does.

#include "midi/protocol/requests/offline_requests.h"

#include <gtest/gtest.h>

#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "support/sent_midi.h"

namespace {

TEST(OfflineRequests, OnlyTheRealRequestReachesTheInstrument) {
    resetTransport();
    editState().offline = true;  // on line: requests are sent
    test_support::SentMidi sent;
    for (int id : {0, 127, 128, 2048}) DataReq_Module::GDT_PROGRAM_COMM(id, 3);
    DataReq_Module::Data_Request(1025, 4, 32, 0, 0);
    EXPECT_TRUE(sent.messages.empty());

    const platform::ByteBuffer real = DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], real);
}

}  // namespace
