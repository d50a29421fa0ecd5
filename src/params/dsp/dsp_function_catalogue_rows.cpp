// The family tables of the DSP function catalogue. Names and labels are kept byte for byte,
// trailing blanks included ("SAW ", "TRI ", "MIX ", "PWM ", "SAW  +"). Codes are kept in the letter
// case given here; the readers compare them without regard to case.

#include <string>
#include <utility>
#include <vector>

#include "params/dsp/dsp_function_catalogue.h"

namespace Alg_Fun_Module {

namespace {

// One stage: label, main value code, modulation code, then the fine label, the Hz marker and the
// pad code where the stage has them.
StageCells stage(std::string label, std::string valueCode, std::string modCode, std::string fine = {},
                 std::string hz = {}, std::string pad = {}) {
    // The arguments do not follow the member order of StageCells: the modulation code comes third
    // here but is the struct's last member. All six are strings, so a swap in this list would
    // still compile and quietly put a code into the wrong cell. For stage("LP Freq", "frq",
    // "ctlpn", "Fine", "", "18") the result is label "LP Freq", valueCode "frq", fine "Fine", hz
    // empty, pad "18" and modCode "ctlpn".
    return {std::move(label), std::move(valueCode), std::move(fine), std::move(hz), std::move(pad),
            std::move(modCode)};
}

// A stage with nothing but the standard pad code, and a stage with nothing at all.
StageCells padOnly() { return stage({}, {}, {}, {}, {}, "18"); }
// Differs from padOnly() in the pad cell: an empty code finds no range, while "18" gives the pad
// parameter the range 0 to 3. Either one still counts as a stage.
StageCells none() { return {}; }

// One stage, one input, one output.
const std::vector<CatalogueRow>& ALGFUN0_100() {
    // Built once, on the first call, and kept until the program ends, which the span handed out by
    // FamilyRows relies on. An id may appear in one row of a table only, because the search stops
    // at the first row that lists it. Ids 15 and 22 share a row and so get the same name and
    // cells. "Kstart" in the WRAP row still finds the "KStart" range of -128 to 127, since the
    // range lookup ignores letter case.
    static const std::vector<CatalogueRow> rows{
        {{15, 22}, {"LOPASS", {stage("LP Freq", "frq", "ctlpn", "Fine", "", "18")}}},
        {{16, 23}, {"HIPASS", {stage("HP Freq", "frq", "ctlpn", "Fine", "", "18")}}},
        {{19}, {"SHAPER", {stage("Shp Amt", "sha", "sh", "KStart", "", "18")}}},
        {{20}, {"DIST", {stage("Dist", "dbd", "dbd", "KStart", "", "18")}}},
        {{27}, {"SW+SHP", {stage("Pch Coar", "st", "ct", "Tune", "Hz", "18")}}},
        {{34, 45}, {"TREBLE", {stage("Treble", "db", "dbt", "", "", "18")}}},
        {{70}, {"SINE", {stage("Sin Pch", "st", "ct", "Tune", "Hz", "18")}}},
        {{72}, {"SAW ", {stage("Saw Pch", "st", "ct", "Tune", "Hz", "18")}}},
        {{78}, {"WRAP", {stage("Wrap", "db", "db", "Kstart", "", "18")}}},
        {{82}, {"TRI ", {stage("Tri Pch", "st", "ct", "Tune", "Hz", "18")}}},
        {{83}, {"SQUARE", {stage("Squ Pch", "st", "ct", "Tune", "Hz", "18")}}},
        {{85}, {"PWMOD", {stage("PWM", "Pwmn", "PwMNu", "", "", "18")}}},
        {{88}, {"NOISE", {stage("Noise", "ndb", "ndb", "", "", "18")}}},
        {{89}, {"LPNOIZ", {stage("Noiz Frq", "frq", "ctlpn", "Fine", "", "18")}}},
        {{98}, {"GAIN", {stage("Gain", "dbg", "dbg", "", "", "18")}}},
        {{104}, {"ALPASS", {stage("AP Freq", "Frq", "ctlpn", "Fine", "", "18")}}},
        {{116}, {"SAW  +", {stage("Saw Pch", "st", "ct", "Tune", "Hz", "18")}}},
    };
    return rows;
}

// One stage, two inputs, one output.
const std::vector<CatalogueRow>& ALGFUN0_110() {
    // Ids are looked up within one family, so 75 is XFADE here and unknown to the one-input table.
    // The same code in the value and modulation cells is searched in two different lists: "dbb"
    // gives the main value -96 to 16 but the modulation depth -127 to 127.
    static const std::vector<CatalogueRow> rows{
        {{75}, {"XFADE", {stage("XFade", "%x", "%x", "", "", "18")}}},
        {{76}, {"MIX ", {stage("Mix", "dbb", "dbb", "", "", "18")}}},
        {{77}, {"MIX -", {stage("Mix", "dbb", "dbb", "", "", "18")}}},
        {{79}, {"+ GAIN", {stage("+ GAIN", "dbb", "dbb", "", "", "18")}}},
        {{80}, {"xGAIN", {stage("xGAIN", "dbb", "dbb", "", "", "18")}}},
    };
    return rows;
}

// Two stages, one input, one output.
const std::vector<CatalogueRow>& ALGFUN0_200() {
    // The position of a stage is its offset from the starting block: for id 2 started at block 1,
    // "LP Freq" goes to block 1 and "LP Res" to block 2. The pad code belongs to a stage, not to
    // the function, so it may stand on the first stage, the second, both or neither. QUANTIZE
    // keeps its empty second stage so that the row still has one stage for each block of the
    // family's width.
    static const std::vector<CatalogueRow> rows{
        {{2, 5},
         {"2 POLE LOWPASS",
          {stage("LP Freq", "frq", "ctlpn", "Fine", "", "36"), stage("LP Res", "dbsa", "db3", "", "", "18")}}},
        {{3, 7}, {"BAND PASS", {stage("BP Freq", "frq", "ctlpn", "Fine"), stage("BP Width", "boct", "boct")}}},
        {{4, 9}, {"NOTCH", {stage("Notch Freq", "frq", "ctlpn", "Fine"), stage("Notch Width", "boct", "boct")}}},
        {{11, 51}, {"PARA MID", {stage("Mid Freq", "frq", "ctlpn", "Fine"), stage("Mid Level", "dbb", "db9")}}},
        {{64}, {"SINE", {stage("Sin Pch", "st", "ct", "Tune", "Hz"), stage("Sin Amp", "ndb", "db6", "", "", "18")}}},
        {{66},
         {"SINE+", {stage("Sin+Pch", "st", "ct", "Tune", "Hz"), stage("Sin+Amp", "ndb", "db3", "", "", "18")}}},
        {{67},
         {"2 POLE HIPASS",
          {stage("HP Freq", "frq", "ctlpn", "Fine", "", "36"), stage("HP Res", "dbsa", "db3", "", "", "18")}}},
        {{73}, {"SAW ", {stage("Saw Pch", "st", "ct", "Tune", "Hz"), padOnly()}}},
        {{74},
         {"SHAPED SAW",
          {stage("Saw Pch", "st", "ct", "Tune", "Hz"), stage("Shape", "nu", "PwMNu", "KStart", "nu", "18")}}},
        {{84},
         {"PWM ",
          {stage("PWM Pch", "st", "ct", "Tune", "Hz", "18"), stage("PWM Wid", "nu2", "PwMNu", "", "", "18")}}},
        {{86},
         {"LOW SHELF", {stage("Shelf Freq", "frq", "ctlpn", "Fine", "", "18"), stage("Shelf Amp", "db2", "db6")}}},
        {{87},
         {"HIGH SHELF", {stage("Shelf Freq", "frq", "ctlpn", "Fine", "", "18"), stage("Shelf Amp", "db2", "db6")}}},
        {{90}, {"RES NOISE", {stage("Noiz Frq", "frq", "ctlpn", "Fine", "", "18"), stage("Noiz Q", "db2", "db3")}}},
        {{92}, {"2 PARAM SHAPER", {stage("Shape 1", "ndb", "dbg", "dbg", "", "18"), stage("Shape 2", "", "dbg")}}},
        {{97}, {"SQUARE", {stage("Squ Pch", "st", "ct", "Tune", "Hz"), padOnly()}}},
        {{99}, {"QUANTIZE", {stage("Quantize", "%q", "dbg", "KStart", "", "18"), none()}}},
        {{105},
         {"2 POLE ALLPASS", {stage("AP Freq", "frq", "ctlpn", "Fine", "", "18"), stage("AP Width", "boct", "boct")}}},
    };
    return rows;
}

// Two stages, one input, two outputs.
const std::vector<CatalogueRow>& ALGFUN0_201() {
    // "Pan" matches the range code "pan" whatever its case, giving a main value of -64 to 64.
    // Neither stage has a pad code, so the pad parameter gets no range in either block.
    static const std::vector<CatalogueRow> rows{
        {{93}, {"PANNER", {stage("Pan", "Pan", "Pan"), stage("Pan Gain", "dbg", "dbb")}}},
    };
    return rows;
}

// Two stages, two inputs, two outputs.
const std::vector<CatalogueRow>& ALGFUN0_211() {
    // Only the first stage carries a pad code. "%b" lets the width run from -127 to 127 as a main
    // value.
    static const std::vector<CatalogueRow> rows{
        {{81}, {"BAL/WID", {stage("Balance", "num", "num", "", "", "18"), stage("Bal Width", "%b", "%b")}}},
    };
    return rows;
}

// Three stages, one input, one output.
const std::vector<CatalogueRow>& ALGFUN0_300() {
    // A three-stage function can start at block 0 or 1, so a stage can land in different blocks
    // and its codes must be ones that every block knows. What a code means depends on its cell:
    // "ctlpn" is the modulation code of "AP Freq", with a key tracking range of -125 to 125, but
    // the main value code of "AP Sep", with a range of -127 to 127.
    static const std::vector<CatalogueRow> rows{
        {{94},
         {"PARAMETRIC EQ",
          {stage("EQ Freq", "k-f", "ctlpn", "Fine", "", "18"), stage("EQ Width", "boct", "boct"),
           stage("EQ Amp", "db2", "db6")}}},
        {{95},
         {"STEEP RESONANT BASS",
          {stage("Bass Freq", "k-f", "ctlpn", "Fine", "", "36"), stage("Bass Res", "dbsa", "db6"),
           stage("Bass Amp", "db2", "db6")}}},
        {{100},
         {"PWM ", {stage("PWM Pch", "st", "ct", "Tune", "Hz"), stage("PWM Width", "nu2", "num"), padOnly()}}},
        {{106},
         {"3 POLE ALLPASS",
          {stage("AP Freq", "k-f", "ctlpn", "Fine", "", "18"), stage("AP Width", "boct", "boct"),
           stage("AP Sep", "ctlpn", "ct", "Fine")}}},
    };
    return rows;
}

// Four stages, one input, one output.
const std::vector<CatalogueRow>& ALGFUN0_400() {
    // Four stages fit only when they start at block 0, so here stage and block numbers agree. The
    // codes known to certain blocks depend on that: "ct50" and "50co" stand in the second stage,
    // which is block 1, and "Nss" in the last two, blocks 2 and 3. Moved to the first stage, any
    // of them would find no range and its parameter would count as unused. For SUPER SAW, "Detune"
    // in block 1 gets 0 to 50 as its main value and -50 to 50 for its modulation.
    static const std::vector<CatalogueRow> rows{
        {{65},
         {"4 POLE LOWPASS W/SEP",
          {stage("LP Freq", "frq", "ctlpn", "Fine", "", "36"), stage("LP Res", "dbsa", "db3"),
           stage("LP Sep 1", "ctlpn", "ct", "Fine"), stage("LP Sep 2", "ctlpn", "ct", "Fine", "", "18")}}},
        {{69},
         {"4 POLE HIPASS W/SEP",
          {stage("HP Freq", "frq", "ctlpn", "Fine", "", "36"), stage("HP Res", "dbsa", "db3"),
           stage("HP Sep 1", "ctlpn", "ct", "Fine"), stage("HP Sep 2", "ctlpn", "ct", "Fine", "", "18")}}},
        {{96},
         {"TWIN PEAKS W/SEP",
          {stage("TP Freq", "frq", "ctlpn", "Fine", "", "36"), stage("TP Width 1", "boct", "boct"),
           stage("TP Width 2", "boct", "boct"), stage("HP Sep 2", "ctlpn", "ct", "Fine")}}},
        {{101},
         {"HIFREQ STIMULATOR",
          {stage("HF Freq", "frq", "ctlpn", "Fine", "", "36"), stage("Gain", "dbg", "dbg"), stage("Gain", "dbg", "dbg"),
           none()}}},
        {{107},
         {"SYNC SAW",
          {stage("Sync Pch", "st", "ct", "Tune", "Hz"), stage("Sync Off", "st", "ctlpn", "Tune", "Hz", "18"), none(),
           none()}}},
        {{109},
         {"4 POLE MOGUE LP",
          {stage("LP Freq", "frq", "ctlpn", "Fine", "", "36"), stage("LP Res", "dbsa", "db3"), none(), padOnly()}}},
        {{110},
         {"SUPER SAW", {stage("Saw Pch", "st", "ct", "Tune"), stage("Detune", "ct50", "50co"), none(), padOnly()}}},
        {{111},
         {"SYNC SQUARE (master) >>",
          {stage("Sync Pch", "st", "ct", "Tune", "Hz"), stage("Sync Off", "st", "ctlpn", "Tune", "Hz", "18"),
           stage("Master Wid", "Nss", "Nss"), stage("Slave Wid", "Nss", "Nss")}}},
        // Named only: it leaves every cell of its four blocks empty, pad codes included.
        {{112}, {">> SYNC SQUARE (slave)", {none(), none(), none(), none()}}},
        {{113},
         {"TRIPLE SAW",
          {stage("Saw Pch", "st", "ct", "Tune", "", "18"), stage("Detune", "ct50", "50co", "", "", "18"), padOnly(),
           padOnly()}}},
    };
    return rows;
}

}  // namespace

// The span is a view and copies no rows. It stays valid because each table function returns a
// reference to a static vector; one that returned its vector by value would leave the span
// pointing at destroyed rows.
std::span<const CatalogueRow> FamilyRows(FunctionFamily family) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a family is added.
    switch (family) {
        case FunctionFamily::F100: return ALGFUN0_100();
        case FunctionFamily::F110: return ALGFUN0_110();
        case FunctionFamily::F200: return ALGFUN0_200();
        case FunctionFamily::F201: return ALGFUN0_201();
        case FunctionFamily::F211: return ALGFUN0_211();
        case FunctionFamily::F300: return ALGFUN0_300();
        case FunctionFamily::F400: return ALGFUN0_400();
    }
    // Reached only by a value outside the seven named families. The empty span gives
    // DspFunctionEntry no rows to walk, so the id comes back as unknown.
    return {};
}

}  // namespace Alg_Fun_Module
