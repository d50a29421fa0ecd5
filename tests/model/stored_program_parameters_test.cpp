// Parameters of a stored program by number: each rule's bytes and read-back, the bits a bit-field
// write keeps, values clamped to what their rule holds, and the layer count never written alone.

#include <gtest/gtest.h>

#include "model/objects/store/stored_program.h"
#include "stored_program_fixtures.h"

namespace {

using platform::ByteBuffer;
using namespace stored_program_fixtures;

ObjProgramClass program() { return programOf(wholeProgram({.layers = 2, .seed = 5})); }

TEST(StoredProgramParameters, CommonWritesStoreTheirBytesAndReadBack) {
    struct Case {
        int number;
        int preset;  // the byte first set at `byte` (-1: left as it is)
        int value;
        std::size_t byte;
        int stored;
        int read;
    };
    const Case cases[] = {
        {84, -1, 300, 109, 1, 300},       {84, -1, 300, 110, 44, 300},    {40, -1, -1, 65, 255, -1},
        {40, -1, -5, 65, 255, -1},        {37, -1, -12, 62, 244, -12},    {55, -1, -6, 79, 255, -6},
        {55, -1, -6, 80, 250, -6},        {55, -1, 6, 79, 0, 6},          {103, 226, 0, 61, 242, 0},
        {103, 242, 1, 61, 226, 1},        {105, 0xFF, 1, 61, 0xF7, 1},    {86, 200, 5, 111, 133, 5},
        {186, 133, 0, 111, 5, 0},         {177, 255, 1, 108, 7, 1},       {52, -1, 1, 77, 1, 1},
        {8, -1, 2048, 32, 8, 2048},       {47, -1, 9, 72, 9, 9},          {70, -1, 200, 95, 200, 200},
        // values beyond what the rule holds are clamped, never wrapped
        {37, -1, 300, 62, 127, 127},      {37, -1, -300, 62, 128, -128},  {86, 200, 200, 111, 255, 127},
        {84, -1, 70000, 109, 255, 65535}, {5, -1, 999, 30, 255, 255},     {41, -1, 255, 66, 254, 254},
        // the global LFO's minimum rate: its low 8 bits, 252..255 read back as -4..-1
        {72, -1, -4, 97, 252, -4},        {72, -1, -1, 97, 255, -1},      {72, -1, 184, 97, 184, 184},
        {72, -1, -9, 97, 252, -4},        {72, 200, -1, 97, 255, -1},
    };
    for (const Case& c : cases) {
        ObjProgramClass p = program();
        if (c.preset >= 0) p.DATA.setU8(c.byte, static_cast<std::uint8_t>(c.preset));
        p.PAR_SET_Common(c.number, c.value);
        EXPECT_EQ(p.DATA.u8(c.byte), c.stored) << c.number << " = " << c.value;
        EXPECT_EQ(p.PAR_GET_Common(c.number), c.read) << c.number << " = " << c.value;
    }
    ObjProgramClass switch2 = program();
    switch2.DATA.setU8(77, 3);
    EXPECT_EQ(switch2.PAR_GET_Common(52), 1);
}

TEST(StoredProgramParameters, NumbersWithoutAWriteChangeNothing) {
    const ObjProgramClass before = program();
    for (int number : {9, 35, 765, -1, 1000}) {
        ObjProgramClass p = before;
        p.PAR_SET_Common(number, 4);
        EXPECT_EQ(p.DATA, before.DATA) << number;
    }
    EXPECT_EQ(before.PAR_GET_Common(9), 0);
    EXPECT_EQ(before.PAR_GET_Common(35), 2);
    ObjProgramClass empty;
    empty.PAR_SET_Common(84, 3);
    EXPECT_TRUE(empty.DATA.empty());
    EXPECT_EQ(empty.PAR_GET_Common(84), 0);
    EXPECT_EQ(programOf(wholeProgram().mid(0, 151)).PAR_GET_Common(5), 0);
}

TEST(StoredProgramParameters, OrganWritesByTheirRulesAndAnswerTheValueSent) {
    struct Case {
        int n;
        int value;
        int stored;
        int sent;
    };
    const Case cases[] = {
        {5, 0, 255, 255}, {5, 1, 0, 0},    {9, 1, 255, 255},      {7, 2, 0, 0},   {24, -10, 246, -10},
        {40, 77, 77, 77}, {85, -200, 128, -128},
        // parameters the organ page edits without a coding are kept too (a drawbar among them)
        {3, 40, 40, 40},  {72, 100, 100, 100}, {91, 5, 5, 5},
    };
    for (const Case& c : cases) {
        ObjProgramClass p = program();
        EXPECT_EQ(p.PAR_SET_QH7(c.n, c.value), c.sent) << c.n;
        EXPECT_EQ(p.PAR_GET_QH7(c.n), c.stored) << c.n;
        EXPECT_EQ(p.DATA.u8(157 + static_cast<std::size_t>(c.n)), p.PAR_GET_QH7(c.n));
    }
    ObjProgramClass p = program();
    const ByteBuffer before = p.DATA;
    EXPECT_EQ(p.PAR_SET_QH7(92, 3), 3);
    EXPECT_EQ(p.PAR_GET_QH7(-1), 0);
    EXPECT_EQ(p.DATA, before);
}

}  // namespace
