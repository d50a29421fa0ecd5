/*
 * Holds the constant tables that tie a pair of display type and unit type to the way its value
 * becomes text. Small constexpr builders fill the rows of the first table, so that a row states
 * just what its form needs; two tables point at formatter functions and the last one holds short
 * names. The accessors at the end hand out views of these arrays; Let_FX_VALUELAB searches them in
 * turn, and the arithmetic and the joining of texts happen there. Nothing changes the rows at run
 * time.
 */
#include "params/effects/fx_value_label_rows.h"

#include <limits>

#include "params/effects/fx_formatters.h"
#include "params/effects/fx_time_formatters.h"
#include "params/text/key_names.h"

namespace FxValueLabelRows {

namespace {

using namespace FX_Fun_Module;

// The semitone frequency list counted from 12 below its first entry.
std::string frequencyFromKey(std::int64_t value) {
    // Value 0 asks the list for key 12, and value -12 asks it for key 0.
    constexpr std::int64_t kOffset = 12;
    // The test stands before the addition because signed overflow is undefined behaviour. The 12
    // largest values of the type go on unshifted instead.
    const std::int64_t shifted =
        value > std::numeric_limits<std::int64_t>::max() - kOffset ? value : value + kOffset;
    return FXF_25088HZ(shifted);
}

// Cents, and a fixed word for every negative value.
std::string centsOrAntiQ(std::int64_t value) { return value < 0 ? "anti-q45" : FXF_CT5(value); }

std::string noteName(std::int64_t value) { return Key_Piano_Module::KEYLIST(value); }

// A whole number times the factor, with its sign: factor 10 and " Samps" show 3 as "30 Samps" and
// -3 as "-30 Samps". Scale and decimals stay 0, as builtText passes 0 for both in this form.
constexpr BuiltRow decimal(int display, int unit, std::int64_t factor, std::string_view after) {
    return {display, unit, Form::Decimal, factor, 0, 0, true, {}, after, nullptr};
}

// `decimals` must not be below `scale`, since magnitudeText widens the factor by 10^(decimals -
// scale). With (5, 1) and one decimal the value 3 becomes 15 tenths, "1.5%". `before` goes between
// the sign and the number: display type 44 shows 5 as "1:1.0".
constexpr BuiltRow pattern(int display, int unit, bool signedRule, std::int64_t factor, int scale, int decimals,
                           std::string_view after, std::string_view before = {}) {
    return {display, unit, Form::Pattern, factor, scale, decimals, signedRule, before, after, nullptr};
}

// The `decimals` field is not read for this form: builtText writes as many decimals as the scale
// and then drops the ending zeros. Factor 2 at scale 1 shows 7 as "1.4 ST" and 5 as "1 ST".
constexpr BuiltRow plain(int display, int unit, std::int64_t factor, int scale, std::string_view after) {
    return {display, unit, Form::Plain, factor, scale, 0, true, {}, after, nullptr};
}

// The function gets the value as it came, negative ones included, and its result is the whole
// text; factor, sign rule and unit text take no part.
constexpr BuiltRow special(int display, int unit, Formatter text) {
    return {display, unit, Form::Special, 0, 0, 0, false, {}, {}, text};
}

// The text sits in `after`, the field that builtText returns for this form, so 0 and -7 read
// alike.
constexpr BuiltRow fixed(int display, int unit, std::string_view text) {
    return {display, unit, Form::Fixed, 0, 0, 0, false, {}, text, nullptr};
}

// Names for the bool argument of pattern rows. A signed row shows -3 with "-", while an unsigned
// row shows it just like 3.
constexpr bool kSigned = true;
constexpr bool kUnsigned = false;

// Pattern rows give (factor, scale): v x 0.5 is (5, 1), v x 0.04 is (4, 2).
const BuiltRow kBuilt[] = {
    decimal(0, 0, 1, ""),
    decimal(0, 3, 1, " ST"),
    decimal(0, 4, 1, " ct"),
    decimal(0, 19, 1, " x"),
    decimal(0, 25, 1, " samps"),
    decimal(1, 0, 1, ""),
    decimal(1, 12, 1, " mm"),
    decimal(1, 25, 1, " samps"),
    special(2, 2, frequencyFromKey),
    special(4, 0, centsOrAntiQ),
    pattern(8, 7, kUnsigned, 5, 1, 1, "%"),
    decimal(9, 25, 10, " Samps"),
    decimal(10, 25, 10, " Samp"),
    pattern(11, 2, kSigned, 1, 0, 2, " Hz"),
    decimal(11, 11, 1, "m"),
    pattern(13, 25, kUnsigned, 2, 1, 1, "samps"),
    plain(14, 3, 2, 1, " ST"),
    plain(14, 11, 2, 1, " m"),
    pattern(15, 0, kSigned, 1, 1, 1, ""),
    pattern(15, 3, kSigned, 1, 1, 1, " ct"),
    pattern(15, 4, kSigned, 1, 1, 1, " ct"),
    pattern(16, 0, kUnsigned, 1, 1, 1, ""),
    pattern(21, 5, kSigned, 4, 1, 1, " mS"),
    pattern(21, 25, kSigned, 4, 1, 1, " Samps"),
    pattern(22, 1, kSigned, 5, 1, 1, "dB"),
    decimal(27, 1, 2, " dB"),
    decimal(27, 3, 1, " ST"),
    decimal(27, 4, 2, " ct"),
    decimal(27, 7, 2, "%"),
    decimal(27, 8, 2, "%"),
    decimal(27, 12, 2, " mm"),
    decimal(27, 16, 2, " bpm"),
    decimal(27, 25, 2, " Samps"),
    decimal(28, 25, 2, " Samp"),
    decimal(34, 35, 4, " Samps"),
    decimal(35, 25, 4, " Samp"),
    plain(41, 19, 1, 2, " X"),
    special(43, 0, noteName),
    pattern(44, 0, kUnsigned, 2, 1, 1, "", "1:"),
    fixed(52, 19, "x"),
    plain(55, 19, 2, 2, "x"),
    pattern(75, 19, kSigned, 4, 2, 2, " x"),
    decimal(122, 9, 1, " deg"),
};

// These formatters get the raw value, so what a negative value shows is up to the formatter. One
// formatter may serve several pairs, as FXF_Gain does for (49, 0) and (79, 25).
const HandOffRow kHandOff[] = {
    {0, 1, FXF_DB},            {0, 7, FXF_PerCent},        {0, 8, FXF_WetDry},
    {1, 1, FXF_DB},            {1, 7, FXF_PerCent},        {1, 8, FXF_WetDry},
    {1, 19, FXF_Scale1X},      {6, 0, FXF_OffOn},          {12, 11, FXF_RoomSize4m},
    {13, 11, FXF_RoomSize16m}, {14, 5, FXF_D20mS},         {16, 5, FXF_25mS},
    {19, 0, FXF_5400ct},       {23, 9, FXF_Phase360},      {24, 9, FXF_Phase360A},
    {25, 2, FXF_510Hz},        {25, 19, FXF_ScaleBy2X},    {26, 4, FXF_1020ct},
    {34, 5, FXF_D500mS},       {35, 5, FXF_D500mS},        {36, 16, FXF_D500mS},
    {42, 19, FXF_Scale01X},    {46, 5, FXF_S200mS},        {48, 0, FXF_VibChor},
    {49, 0, FXF_Gain},         {53, 0, FXF_BMP},           {54, 0, FXF_RevEnv},
    {60, 10, FXF_2150sec},     {61, 0, FXF_R30inf},        {62, 0, FXF_BoothLarge},
    {64, 0, FXF_LFOShape},     {65, 0, FXF_LFOCfg},        {72, 5, FXF_D5000mS},
    {73, 5, FXF_D5000mS},      {78, 15, FXF_300db},        {79, 25, FXF_Gain},
    {80, 0, FXF_LFOMode},      {81, 0, FXF_CabPst},        {85, 9, FXF_180deg},
    {87, 0, FXF_FiltType},     {90, 26, FXF_DlyTime},      {94, 0, FXF_GateSC},
    {95, 0, FXF_RoomDelay},    {96, 0, FXF_R60S},          {98, 0, FXF_RoomDelay2},
    {99, 0, FXF_BoothGate},    {100, 0, FXF_BoothGate},    {116, 0, FXF_DlySel},
};

// A display type may stand in both hand-off tables as long as the unit differs: 79 with unit 25
// passes the raw value above, while 79 with units 0, 5 and 15 passes the magnitude here. Moving a
// row between the two tables changes what its formatter receives for negative values.
const HandOffRow kSignedHandOff[] = {
    {3, 0, FXF_CmpSCMidW},     {11, 19, FXF_ScaleBy5X},    {12, 19, FXF_ScaleBy5X},
    {14, 14, FXF_CompRatioM},  {36, 14, FXF_CompRatio},    {45, 4, FXF_CT01_1},
    {45, 5, FXF_D230mS},       {45, 7, FXF_LFODepth},      {45, 10, FXF_D100S},
    {45, 15, FXF_D230dbs},     {46, 4, FXF_CT100100},      {46, 7, FXF_DphB},
    {46, 10, FXF_D100AS},      {47, 2, FXF_L10Hz},         {47, 19, FXF_10x},
    {51, 2, FXF_294Hz},        {51, 19, FXF_25088HZ},      {58, 5, FXF_D620mS},
    {59, 5, FXF_D620AmS},      {60, 19, FXF_12x},          {78, 5, FXF_D720mS},
    {79, 0, FXF_1000},         {79, 5, FXF_D720AmS},       {79, 15, FXF_D300DBS},
    {91, 26, FXF_DphA},        {92, 10, FXF_D22msd},       {92, 19, FXF_34x},
};

// "Ch>Dly" and "Trapzoid" are the instrument's own spellings.
const NamedRow kNamed[] = {
    {50, {"OUT", "IN", ""}},
    {66, {"Ch->4T", "4T->Ch", ""}},
    {67, {"FL->4T", "4T->FL", ""}},
    {68, {"Dly->Rvb", "Rvb->Dly", ""}},
    {69, {"Dly->Ch", "Ch>Dly", ""}},
    {70, {"Ch->Rvb", "Rvb->Ch", ""}},
    {76, {"FL->Rvb", "Rvb->FL", ""}},
    {77, {"FL->DLY", "DLY->FL", ""}},
    {84, {"L*R", "OSC", ""}},
    {86, {"Rvb->Shp", "Shp->Rvb", ""}},
    {88, {"FL->Shp", "Shp->FL", ""}},
    {89, {"FL->Pch", "Pch->FL", ""}},
    {93, {"PreDist", "PostDist", "Bypass"}},
    {97, {"Rvb->Cmp", "Cmp->Rvb", ""}},
    {101, {"Triangle", "Trapzoid", ""}},
    {103, {"EVEN", "ODD", "ALL"}},
    {104, {"L", "R", "L&R"}},
    {111, {"OUTPUT", "INPUT", ""}},
    {113, {"(L+R)/2", "L", "R"}},
    {114, {"L & R", "L", "R"}},
    {118, {"", "SLOW", "FAST"}},
    {119, {"CW", "CCW", ""}},
    {123, {"Normal", "No Accel", "Stopped"}},
    {124, {"RISE", "FALL", ""}},
    {125, {"NOTCH", "PEAK", ""}},
    {126, {"LOW", "MID", "HIGH"}},
};

}  // namespace

// The views point into arrays with static storage, so a row pointer taken from a view stays valid
// after the view itself is gone. The same holds for the three accessors below.
std::span<const BuiltRow> builtRows() { return kBuilt; }
std::span<const HandOffRow> handOffRows() { return kHandOff; }
std::span<const HandOffRow> signedHandOffRows() { return kSignedHandOff; }
std::span<const NamedRow> namedRows() { return kNamed; }

}  // namespace FxValueLabelRows
