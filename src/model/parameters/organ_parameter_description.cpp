// Checks of the organ parameter rows when the program is compiled: every table built from them can
// rely on what is asserted here.

#include "model/parameters/organ_parameter_description.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/program_sections.h"

namespace organ_parameters {

namespace {

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < kOrganParameters.size(); ++i) {
        if (kOrganParameters[i - 1].number >= kOrganParameters[i].number) return false;
    }
    return true;
}

// A shown parameter has every fact of a control (a range, a byte, a panel and a value text); a
// parameter no control shows has only its address.
constexpr bool shownParametersAreWhole() {
    for (const OrganParameter& p : kOrganParameters) {
        const bool control = p.hasRange() && p.encoding != Encoding::None && p.panel != Panel::None &&
                             p.text != ValueText::None;
        const bool bare = !p.hasRange() && p.encoding == Encoding::None && p.panel == Panel::None &&
                          p.text == ValueText::None && !p.entry.exists() && p.name[0] == '\0';
        if (p.shown() ? !control : !(bare && p.address.exists())) return false;
        if (p.hasRange() && p.range.min > p.range.max) return false;
    }
    return true;
}

// Every parameter's byte lies inside the organ block, past its byte 0 (the organ-mode marker).
constexpr bool bytesLieInTheBlock() {
    return kOrganParameters.front().number > 0 &&
           static_cast<std::size_t>(rows::kLastNumber) < ProgramSections::kOrganBlockLength &&
           sectionBytesRead() <= ProgramSections::kOrganBlockLength;
}

// A switch holds 0 or 1.
constexpr bool switchesHoldTwoValues() {
    for (const OrganParameter& p : kOrganParameters) {
        const bool switchByte = p.encoding == Encoding::Switch || p.encoding == Encoding::KeyClickSwitch ||
                                p.encoding == Encoding::InvertedSwitch;
        const bool switchEntry = p.entry.coding == EntryCoding::Switch;
        if ((switchByte || switchEntry) && p.range != Range{0, 1}) return false;
    }
    return true;
}

// No two parameters share an address; every address has the first part 0 or 1 and the second 0.
constexpr bool addressesAreDistinct() {
    for (const OrganParameter& p : kOrganParameters) {
        if (p.address.s < 0 || p.address.s > 1 || p.address.i != 0) return false;
        for (const OrganParameter& q : kOrganParameters) {
            if (&q != &p && q.address == p.address) return false;
        }
    }
    return true;
}

constexpr bool drawbarLook(Look look) {
    return look == Look::BrownDrawbar || look == Look::WhiteDrawbar || look == Look::BlackDrawbar;
}

// The drawbars are exactly the numbers kFirstDrawbar..kLastDrawbar: drawn as drawbars, held upside
// down, shown as Max minus the value and played by an entry of their own.
constexpr bool drawbarsAreOneRun() {
    for (const OrganParameter& p : kOrganParameters) {
        const bool facts = drawbarLook(p.look) && p.encoding == Encoding::UpsideDown &&
                           p.text == ValueText::UpsideDown && p.entry.coding == EntryCoding::Drawbar;
        const bool none = !drawbarLook(p.look) && p.encoding != Encoding::UpsideDown &&
                          p.text != ValueText::UpsideDown && p.entry.coding != EntryCoding::Drawbar;
        if (isDrawbar(p.number) ? !facts : !none) return false;
    }
    for (int n = kFirstDrawbar; n <= kLastDrawbar; ++n) {
        if (!isParameter(n) || at(n).range != at(kFirstDrawbar).range) return false;
    }
    return true;
}

// Each entry plays one parameter.
constexpr bool entriesAreDistinct() {
    for (const OrganParameter& p : kOrganParameters) {
        if (!p.entry.exists()) {
            if (p.entry.slot != kNoSlot) return false;
            continue;
        }
        if (p.entry.slot < 0) return false;
        for (const OrganParameter& q : kOrganParameters) {
            if (&q != &p && q.entry.exists() && q.entry.slot == p.entry.slot) return false;
        }
    }
    return true;
}

// The named numbers name the parameters they say.
constexpr bool named(int number, std::string_view name) { return isParameter(number) && at(number).name == name; }
static_assert(named(kPreAmpResponse, "PreAmp Response") && named(kMode, "Mode") && named(kSteps, "Steps"));
static_assert(named(kKeyClick, "Key Click   On/Off") && named(kLeakage, "Leakage"));
static_assert(named(kVibChorSelect, "Vib Chor Sel") && at(kVibChorSelect).entry.coding == EntryCoding::Selector);
static_assert(at(kLeakage).entry.coding == EntryCoding::Value);
static_assert(at(kPreAmpResponse).encoding == Encoding::InvertedSwitch);
static_assert(at(kKeyClick).encoding == Encoding::KeyClickSwitch);
static_assert(at(kMode).encoding == Encoding::Switch && at(kSteps).encoding == Encoding::Switch);

// The organ editor's upper transposition is the layer's XPose range shown lower by the offset.
constexpr layer_parameters::Range kLayerXPose = layer_parameters::at(layer_parameters::kXPose).range;
static_assert(layer_parameters::kOrganUpperXPose ==
              layer_parameters::Range{kLayerXPose.min - kLayerXPoseOffset, kLayerXPose.max - kLayerXPoseOffset});

static_assert(numbersAscend(), "organ parameter rows must be in ascending number order, one per number");
static_assert(shownParametersAreWhole());
static_assert(bytesLieInTheBlock());
static_assert(switchesHoldTwoValues());
static_assert(addressesAreDistinct());
static_assert(drawbarsAreOneRun());
static_assert(entriesAreDistinct());

}  // namespace

}  // namespace organ_parameters
