// Effect multipliers, room sizes, phases and amounts in twelfths.
#include "params/effects/fx_formatters.h"

#include <string_view>

#include "params/effects/fx_number_text.h"
#include "params/text/label_formatting.h"

namespace FX_Fun_Module {
namespace {

using namespace FxNumberText;
using LabelFormatting::decimal;
using LabelFormatting::magnitude;

constexpr std::int64_t kRoomSize16mLast = 200;

// Multipliers in hundredths.
constexpr Piece k12xPieces[] = {
    {0, 49, 0, 1, k0_00},
    {50, 139, 50, 5, k0_00},
    {140, kNoEnd, 500, 10, k0_00},
};
// The last piece ends at 300, which shows 1200 + 195 x 100 hundredths, "207.00"; beyond it no
// piece holds the value and the text is empty.
constexpr Piece k34xPieces[] = {
    {0, 25, 0, 1, k0_00},
    {26, 69, 60, 10, k0_00},
    {70, 104, 500, 20, k0_00},
    {105, 300, 1200, 100, k0_00},
};

// Twelfths: below 110 the whole amount is value div 12; 10 and 11 have twelve entries each from 110.
struct TwelfthsGroup {
    std::int64_t first;
    std::int64_t whole;
};
// The higher group must stand first, because the search stops at the first group whose start is
// not above the value. With 110 in front, 125 would read as 10 and 15 twelfths instead of "11
// 3/12".
constexpr TwelfthsGroup kTwelfthsGroups[] = {{122, 11}, {110, 10}};
constexpr std::int64_t kTwelfthsLast = 133;

// The magnitude times the step (in units of the pattern's last decimal), "-" in front of a negative value.
std::string signedScale(std::int64_t value, std::uint64_t step, Pattern pattern, std::string_view unit) {
    // scaled takes unsigned counts, so the sign is written apart: value -6 with step 15 and one
    // decimal gives 90 tenths, "-9.0".
    return minusIfNegative(value) + scaled(0, step, magnitude(value), pattern) + std::string(unit);
}

std::string twelfths(std::int64_t amount) { return decimal(amount) + "/12"; }

}  // namespace

std::string FXF_Scale1X(std::int64_t value) { return decimal(value) + " X"; }

// The sign is dropped, so 3 and -3 both give "0.15 M".
std::string FXF_RoomSize4m(std::int64_t value) { return scaled(0, 5, magnitude(value), k0_00) + " M"; }

std::string FXF_RoomSize16m(std::int64_t value) {
    // The test for negative values must precede the cast below, which would turn -1 into a huge
    // count. The last size, 200, reads "40.0 M".
    if (value < 0 || value > kRoomSize16mLast) return {};
    return scaled(0, 2, static_cast<std::uint64_t>(value), k0_0) + " M";
}

std::string FXF_ScaleBy2X(std::int64_t value) { return scaled(0, 2, magnitude(value), k0_00) + " X"; }
std::string FXF_ScaleBy5X(std::int64_t value) { return scaled(0, 5, magnitude(value), k0_00) + " X"; }
std::string FXF_Scale01X(std::int64_t value) { return signedScale(value, 1, k0_00, " X"); }

// The step is 15 tenths, 1.5 degrees per index, so 240 reaches "360.0 deg"; FXF_Phase360A takes 3
// degrees and reaches it at 120.
std::string FXF_Phase360(std::int64_t value) { return signedScale(value, 15, k0_0, " deg"); }
std::string FXF_180deg(std::int64_t value) { return FXF_Phase360(value); }
std::string FXF_Phase360A(std::int64_t value) { return signedScale(value, 30, k0_0, " deg"); }

// None of the three scales starts below 0, so a negative value gives the empty text, without the
// unit.
std::string FXF_10x(std::int64_t value) { return withUnit(pieceText(kHundredthSteps, value), " x"); }
std::string FXF_12x(std::int64_t value) { return withUnit(pieceText(k12xPieces, value), " x"); }
std::string FXF_34x(std::int64_t value) { return withUnit(pieceText(k34xPieces, value), " x"); }

std::string FXF_DphA(std::int64_t value) {
    if (value < 0 || value > kTwelfthsLast) return {};
    // Without this case 0 would come out as "0/12".
    if (value == 0) return "0";
    // The plain division holds up to 109, which gives 9 and 1, "9 1/12". From 110 on the groups
    // below replace both numbers.
    std::int64_t whole = value / 12;
    std::int64_t rest = value % 12;
    for (const TwelfthsGroup& group : kTwelfthsGroups) {
        if (value >= group.first) {
            whole = group.whole;
            rest = value - group.first;
            break;
        }
    }
    if (whole == 0) return twelfths(rest);
    return decimal(whole) + " " + (rest == 0 ? std::string() : twelfths(rest));
}

}  // namespace FX_Fun_Module
