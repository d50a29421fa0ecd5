/*
 * Holds the colour sets as constant tables and picks one by scheme number, falling back to the
 * general set.
 */
#include "widgets/grid/grid_colour_schemes.h"

namespace Global_Module {

namespace {

struct Scheme {
    int numbers[2];  // the scheme numbers that use the row; 0 for none
    GridColours colours;
};

constexpr Scheme kSchemes[] = {
    {{2, 0},
     {0x000000, 0xDDBBFF, 0x0F0F0F, 0xF8E2B1, 0xD8D8D8, 0x4F4F4F, 0x0D0D0D, 0x000000, 0x313846, 0xFFFFD2, 0, 0, 0}},
    {{5, 7},
     {0x000000, 0xDDBBFF, 0x0F0F0F, 0xB4CDF3, 0xD8D8D8, 0x4F4F4F, 0x131E22, 0x313131, 0x313846, 0xFFFFD2, 0, 0, 0}},
    {{8, 0},
     {0x000000, 0xDDBBFF, 0x0F0F0F, 0xD7FFFF, 0xD8D8D8, 0x4F4F4F, 0x151726, 0x313131, 0x313846, 0xFFFFD2, 0, 0, 0}},
};

constexpr GridColours kGeneral = {0x122025, 0xDDBBFF, 0x0F0F0F, 0xBCECFC, 0xC6C6FF, 0x4F4F4F, 0x141414,
                                  0x232323, 0x313846, 0xF8CC7C, 0,        0,        0};

}  // namespace

GridColours SetGridColors_ZRN(int scheme) {
    for (const Scheme& s : kSchemes) {
        // Zero marks an unused number in a row, so scheme 0 must not be compared: it would match
        // the second number of the first row and get the colours of scheme 2 in place of the
        // general set.
        if (scheme != 0 && (s.numbers[0] == scheme || s.numbers[1] == scheme)) return s.colours;
    }
    return kGeneral;
}

GridColours SetGridColors(int scheme) { return SetGridColors_ZRN(scheme); }

}  // namespace Global_Module
