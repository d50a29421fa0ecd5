// What a receive of stored objects says it took: the objects it put into the store, as runs of
// ids, and the ids found empty, in the singular where there is one.

#include "midi/protocol/exchange/notices/received_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReceivedWordsTest, SaysWhatWasTakenAndWhatIsEmpty) {
    const struct {
        std::vector<int> taken;
        std::vector<int> empty;
        const char* says;
    } cases[] = {
        {{1154, 1157, 1160}, {1153, 1155, 1156, 1158, 1159},
         "Received 3 programs: 1154, 1157, 1160. 5 IDs are empty on the instrument."},
        {{1034, 1036}, {1033, 1035}, "Received 2 programs: 1034, 1036. 2 IDs are empty on the instrument."},
        {{1036, 1025, 1026, 1027}, {}, "Received 4 programs: 1025-1027, 1036."},
        {{1154}, {1155}, "Received 1 program: 1154. ID# 1155 is empty on the instrument."},
        {{}, {1035}, "Object ID# 1035 is empty on the instrument."},
        {{}, {1, 2, 3}, "No programs were received. 3 IDs are empty on the instrument."},
        {{}, {}, "No programs were received."},
    };
    for (const auto& c : cases) EXPECT_EQ(ReceivedWords::ReceivedText("programs", c.taken, c.empty), c.says);
    EXPECT_EQ(ReceivedWords::ReceivedText("FX chains", {13}, {}), "Received 1 FX chain: 13.");
}

}  // namespace
