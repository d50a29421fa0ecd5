// The header descriptions of the SysEx monitor: the labels from the frame's positions 4, 7, 8, 9 and
// 10, each of the eleven parts followed by one blank.

#include "devtools/sysex/sysex_monitor_description.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A frame of `length` bytes (at least 12) with the given type, c, d, e and status, F7 at its end.
std::vector<std::uint8_t> headerFrame(std::size_t length, int type, int c, int d, int e, int status) {
    // The filler 01 is a valid data byte and differs from zero. The length must be at least 12:
    // the status sits at index 10 and the closing F7 at length - 1, so with 11 bytes F7 would
    // overwrite the status, and a shorter frame would be written past its end.
    std::vector<std::uint8_t> frame(length, 0x01);
    frame[0] = 0xF0;
    frame[1] = 0x07;
    frame[4] = static_cast<std::uint8_t>(type);
    frame[7] = static_cast<std::uint8_t>(c);
    frame[8] = static_cast<std::uint8_t>(d);
    frame[9] = static_cast<std::uint8_t>(e);
    frame[10] = static_cast<std::uint8_t>(status);
    frame[length - 1] = 0xF7;
    return frame;
}

// The eleven parts joined as the description joins them.
std::string described(const std::string& status, const std::string& kind, const std::string& store,
                      const std::string& section, const std::string& number) {
    // The runs of blanks stand for parts that are empty here, each of which still adds its blank:
    // 4 + 3 + 1 + 1 + 2 = 11. With every label empty the result is therefore eleven blanks, as the
    // data status row expects.
    return status + "    " + kind + "   " + store + " " + section + " " + number + "  ";
}

// The fields c, d, e and status are the bytes at positions 7, 8, 9 and 10, and type is the one at
// position 4.
struct DescriptionCase {
    const char* what;
    std::size_t length;
    int type, c, d, e, status;
    std::string expected;
};

TEST(SysexHeaderDescription, SpellsOutTheHeader) {
    // Length decides as well as content. At 12 bytes the frame is a bare reply and shows no store
    // or section; from 13 on it has a payload and does. In these rows status 0 reads ACK, 1 reads
    // nothing, and 5 and 7 read as errors. The chain rows pin both edges of the box range: 16 and
    // 32 are boxes, 15 and 33 are not.
    const DescriptionCase cases[] = {
        {"reply with acknowledgement", 12, 2, 32, 0, 0, 0, described("ACK", "", "", "", "")},
        {"reply with data status", 12, 2, 32, 0, 0, 1, std::string(11, ' ')},
        {"reply with an error code", 12, 2, 32, 0, 0, 5, described("ERR: 5", "", "", "", "")},
        {"object-message reply", 12, 0x5A, 32, 0, 0, 0, described("ACK", "Obj", "", "", "")},
        {"stored program common", 40, 2, 32, 0, 0, 1, described("", "Prg", "ROM", "Comm", "")},
        {"program section past the table", 40, 2, 0, 6, 0, 1, described("", "Prg", "BUF", "", "")},
        {"program info", 40, 2, 0, 4, 0, 1, described("", "Prg", "BUF", "Info", "")},
        {"system", 40, 3, 0, 1, 0, 1, described("", "Sys", "BUF", "", "")},
        {"master effects", 40, 4, 0, 1, 0, 1, described("", "MASTER", "BUF", "FX", "")},
        {"master past the table", 40, 4, 0, 4, 0, 1, described("", "MASTER", "BUF", "", "")},
        {"algorithm: channel in place of ROM", 40, 5, 32, 0, 2, 1, described("", "Alg", "Ch:32", "", "Lr:2")},
        {"algorithm", 40, 5, 3, 7, 2, 1, described("", "Alg", "Ch:3", "", "Lr:2")},
        {"setup zone", 40, 11, 0, 2, 5, 1, described("", "Mlt", "BUF", "Zone", " no.5")},
        {"setup base ignores the number", 40, 11, 0, 0, 5, 1, described("", "Mlt", "BUF", "Base", "")},
        {"effect preset", 40, 12, 32, 0, 0, 1, described("", "FX Pst", "ROM", "", "")},
        {"chain base", 40, 13, 0, 0, 0, 1, described("", "FX Base", "BUF", "", "")},
        {"chain box 16", 40, 13, 0, 16, 0, 1, described("", "FX Box", "BUF", "", "")},
        {"chain box 32", 40, 13, 0, 32, 0, 1, described("", "FX Box", "BUF", "", "")},
        {"chain section 15", 40, 13, 0, 15, 0, 1, described("", "", "BUF", "", "")},
        {"chain section 33", 40, 13, 0, 33, 0, 1, described("", "", "BUF", "", "")},
        {"type outside the table", 40, 8, 0, 0, 0, 1, described("", "", "BUF", "", "")},
        {"object message with payload", 13, 0x5A, 0, 0, 0, 7, described("ERR: 7", "Obj", "BUF", "", "")},
        {"object dependency message", 20, 0x5B, 32, 0, 0, 1, described("", "ObjDep", "ROM", "", "")},
    };
    for (const DescriptionCase& row : cases) {
        const auto frame = headerFrame(row.length, row.type, row.c, row.d, row.e, row.status);
        EXPECT_EQ(Devtools::getRecDesc(frame), row.expected) << row.what;
    }
}

TEST(SysexHeaderDescription, ShortBuffersAndSentMessagesHaveNone) {
    const auto full = headerFrame(12, 2, 32, 0, 0, 0);
    // Eleven bytes still hold each position the labels use, the status included, but the length
    // check alone rejects them.
    EXPECT_EQ(Devtools::getRecDesc(std::span(full).first(11)), "");
    EXPECT_EQ(Devtools::getRecDesc(std::span<const std::uint8_t>()), "");
    // The same header gives a full description when received, so the empty text comes from the
    // direction and not from the bytes.
    EXPECT_EQ(Devtools::getTrnDesc(headerFrame(40, 2, 32, 0, 0, 1)), "");
}

TEST(SysexHeaderDescription, ReadsNothingPastTheStatus) {
    // A setup zone is used because its description draws on the section and the number as well as
    // the type and store.
    auto first = headerFrame(20, 11, 0, 2, 5, 1);
    auto second = first;
    // Changes indices 11 to 18 of the 20 bytes and stops before the F7 at 19, so the two frames
    // differ only in their payload.
    for (std::size_t i = 11; i + 1 < second.size(); ++i) second[i] = 0x7F;
    EXPECT_EQ(Devtools::getRecDesc(first), Devtools::getRecDesc(second));
}

}  // namespace
