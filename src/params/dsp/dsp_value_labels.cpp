#include "params/dsp/dsp_value_labels.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "params/dsp/dsp_block_parameters.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_source_names.h"
#include "params/dsp/dsp_state.h"
#include "params/dsp/dsp_value_scales.h"
#include "params/text/label_formatting.h"
#include "params/text/scale_labels.h"
#include "platform/data/text_case.h"

namespace ALg_DSPModule {
namespace {

struct Query {
    int block;
    int parameter;
    int value;
};

using Render = std::string (*)(const Query&);

// One unit code and the form of its values. Codes are matched as whole strings, ignoring case.
struct CodeForm {
    std::string_view code;
    Render render;
};

constexpr int kVelocityTrack = 3;

std::string number(std::int64_t value) { return std::to_string(value); }

// A count of tenths as the shortest decimal: "3.5", "-12", "0".
std::string tenths(std::int64_t count) {
    const std::int64_t whole = count / 10;
    const std::int64_t digit = count % 10;
    std::string text = count < 0 ? "-" : "";
    text += number(whole < 0 ? -whole : whole);
    if (digit != 0) text += "." + number(digit < 0 ? -digit : digit);
    return text;
}

// A count of hundredths written as a magnitude with two decimals, "-" before a negative one.
std::string signedHundredths(std::int64_t count) {
    const std::int64_t m = count < 0 ? -count : count;
    return (count < 0 ? "-" : "") + LabelFormatting::fixedUnits(static_cast<std::uint64_t>(m), 2);
}

std::string plain(const Query& q) { return number(q.value); }
std::string semitones(const Query& q) { return plain(q) + " ST"; }
std::string cents(const Query& q) { return plain(q) + " ct"; }
std::string percent(const Query& q) { return plain(q) + " %"; }
std::string decibels(const Query& q) { return plain(q) + " dB"; }
std::string centsPerOctave(const Query& q) { return plain(q) + " c/Oct"; }
std::string halfDecibels(const Query& q) { return tenths(5 * static_cast<std::int64_t>(q.value)) + " dB"; }
std::string decibelsPerKey(const Query& q) {
    return signedHundredths(2 * static_cast<std::int64_t>(q.value)) + " dB/key";
}
std::string percentPerKey(const Query& q) {
    return signedHundredths(5 * static_cast<std::int64_t>(q.value)) + " %/key";
}
std::string sixDecibelPads(const Query& q) { return number(6 * static_cast<std::int64_t>(q.value)) + " dB"; }
std::string twelveDecibelPads(const Query& q) { return number(12 * static_cast<std::int64_t>(q.value)) + " dB"; }
std::string tenthsOfHertz(const Query& q) { return tenths(q.value) + " Hz"; }

// "db3": velocity tracking in half decibels, written without a blank; the depths in whole decibels.
std::string halfDecibelVelocity(const Query& q) {
    if (q.parameter == kVelocityTrack) return tenths(5 * static_cast<std::int64_t>(q.value)) + "dB";
    return decibels(q);
}

// "db": velocity tracking names the block's main parameter; the depths are whole decibels.
std::string labelledVelocity(const Query& q) {
    if (q.parameter != kVelocityTrack) return decibels(q);
    return "* 3 " + dspState().DSPType[static_cast<std::size_t>(q.block)][0] + plain(q);
}

template <auto Formatter>
std::string formatted(const Query& q) {
    return Formatter(q.value);
}

// Parameter 0, by the main value's code.
constexpr CodeForm kMainValueForms[] = {
    {"st", semitones},
    {"ct50", cents},
    {"frq", formatted<Fun_BP_Frq>},
    {"k-f", formatted<Fun_BP_Frq>},
    {"%q", percent},
    {"%x", percent},
    // The balance width's range is -127..127 (not the one-value range it once had), so it needs a
    // text like the other percentages.
    {"%b", percent},
    {"db", formatted<Fun_Wrap_DB>},
    {"ndb", decibels},
    {"dbg", decibels},
    {"dbd", decibels},
    {"dbb", decibels},
    {"db2", decibels},
    {"dbsa", halfDecibels},
    {"sha", formatted<Fun_ShapAmt>},
    {"ctlpn", formatted<Fun_LPN_VtCt>},
    {"boct", formatted<Fun_BPW>},
    {"Pwmn", plain},
    {"Nss", plain},
    {"nu", plain},
    {"nu2", plain},
    {"num", plain},
    {"pan", plain},
};

// Parameter 1, by the fine code.
constexpr CodeForm kFineForms[] = {
    {"Tune", cents}, {"Fine", cents}, {"KStart", formatted<Fun_KStart>},
};

// Parameter 2, by the modulation code. The "db" group writes "- " before negatives, "dbb" "-".
constexpr CodeForm kKeyTrackForms[] = {
    {"ct", formatted<ZR5_Labels_Module::PEP1KeyTrk>},
    {"50co", centsPerOctave},
    {"db", formatted<Fun_DBKey>},
    {"dbd", formatted<Fun_DBKey>},
    {"dbt", formatted<Fun_DBKey>},
    {"ndb", formatted<Fun_DBKey>},
    {"dbg", formatted<Fun_DBKey>},
    {"dbb", decibelsPerKey},
    {"db6", decibelsPerKey},
    {"db3", decibelsPerKey},
    {"db9", decibelsPerKey},
    {"%x", percentPerKey},
    {"%b", percentPerKey},
    {"ctlpn", formatted<Fun_LPN_KtCt>},
    {"sh", formatted<Fun_ShapKt>},
    {"boct", formatted<Fun_BP_OctK>},
    {"PwMNu", plain},
    {"num", plain},
    {"Nss", plain},
    {"pan", plain},
};

// Parameters 3, 5, 7 and 8, by the modulation code.
constexpr CodeForm kDepthForms[] = {
    {"ct", formatted<ZR5_Labels_Module::PEP1VelTrk>},
    {"50co", cents},
    {"ndb", decibels},
    {"dbg", decibels},
    {"dbd", decibels},
    {"dbt", decibels},
    {"dbb", decibels},
    {"db6", decibels},
    {"db9", decibels},
    {"db3", halfDecibelVelocity},
    {"db", labelledVelocity},
    {"%x", percent},
    {"%b", percent},
    {"ctlpn", formatted<Fun_LPN_VtCt>},
    {"sh", formatted<Fun_ShapV>},
    {"boct", formatted<Fun_BP_OctV>},
    {"PwMNu", plain},
    {"num", plain},
    {"Nss", plain},
    {"pan", plain},
};

// Parameter 10, by the pad code: steps of 6 or 12 dB.
constexpr CodeForm kPadForms[] = {{"18", sixDecibelPads}, {"36", twelveDecibelPads}};

// Parameter 13, by its own code.
constexpr CodeForm kTuneForms[] = {{"Hz", tenthsOfHertz}};

// The code a parameter is read by, and the forms that answer to it.
struct Lookup {
    const std::string* code = nullptr;
    std::span<const CodeForm> forms;
};

std::span<const CodeForm> formsOf(Alg_Fun_Module::DspValueForms forms) {
    using F = Alg_Fun_Module::DspValueForms;
    switch (forms) {
        case F::MainValue: return kMainValueForms;
        case F::Fine: return kFineForms;
        case F::KeyTrack: return kKeyTrackForms;
        case F::Depth: return kDepthForms;
        case F::Pad: return kPadForms;
        case F::TuneHz: return kTuneForms;
        case F::None: break;
    }
    return {};
}

Lookup lookupFor(std::size_t b, int parameter) {
    const Alg_Fun_Module::DspBlockParameter row = Alg_Fun_Module::dspBlockParameter(parameter);
    return {Alg_Fun_Module::dspCode(b, row.cell), formsOf(row.forms)};
}

bool sameCode(std::string_view a, std::string_view b) { return platform::equalsIgnoringCase(a, b); }

}  // namespace

std::string Let_AlgMod_Label(int block, int parameter, int value) {
    if (Alg_Fun_Module::dspBlockParameter(parameter).source) return PEDModControl(value);
    // Naming the function must not load its tables: pickers ask for every id in turn.
    if (parameter == Alg_Fun_Module::kDspFunctionParameter) return Alg_Fun_Module::ALGTSETCAPTION(block, value);
    if (block < 0 || block >= Alg_Fun_Module::kDspBlocks) return {};

    const Lookup lookup = lookupFor(static_cast<std::size_t>(block), parameter);
    if (!lookup.code) return {};
    for (const CodeForm& form : lookup.forms) {
        if (sameCode(form.code, *lookup.code)) return form.render({block, parameter, value});
    }
    return {};
}

}  // namespace ALg_DSPModule
