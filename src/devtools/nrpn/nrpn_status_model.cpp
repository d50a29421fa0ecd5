#include "devtools/nrpn/nrpn_status_model.h"

#include <algorithm>

namespace NrpnStatus {

namespace {

constexpr int kMargin = 10;
constexpr int kValueLeft = 104;
constexpr int kRowHeight = 16;
constexpr int kLineLeft = 20;  // the controller lines sit slightly indented
constexpr int kLineTop = 52;
constexpr int kLineHeight = 12;
constexpr int kFieldTop = kLineTop + 8 * kLineHeight + 6;
constexpr int kFieldHeight = 15;

constexpr platform::Rect captionAt(int top) { return {kMargin, top, kValueLeft - kMargin, kRowHeight}; }
constexpr platform::Rect valueAt(int top) { return {kValueLeft, top, kWidth - kValueLeft - kMargin, kRowHeight}; }
constexpr platform::Rect lineAt(int n) {
    return {kLineLeft, kLineTop + n * kLineHeight, kWidth - kLineLeft - kMargin, kLineHeight};
}
constexpr platform::Rect fieldAt(int n) {
    return {kMargin, kFieldTop + n * kFieldHeight, kWidth - 2 * kMargin, kFieldHeight};
}

constexpr std::array<LabelRow, kLabelCount> kLabels{{
    {"StaticText2", "Mess Type:", captionAt(8)},
    {"DatMT", "-", valueAt(8)},
    {"StaticText1", "Control Index:", captionAt(28)},
    {"DatCI", "-", valueAt(28)},
    {"Dat0", "-", lineAt(0)},
    {"Dat1", "-", lineAt(1)},
    {"Dat2", "-", lineAt(2)},
    {"Dat3", "-", lineAt(3)},
    {"Dat4", "-", lineAt(4)},
    {"Dat5", "-", lineAt(5)},
    {"Dat6", "-", lineAt(6)},
    {"Dat7", "-", lineAt(7)},
    {"DD", "-", fieldAt(0)},
    {"DS", "-", fieldAt(1)},
    {"DI", "-", fieldAt(2)},
    {"DP", "-", fieldAt(3)},
    {"DV", "-", fieldAt(4)},
}};

static_assert(kFieldTop + 5 * kFieldHeight <= kHeight, "the last field fits in the window");

std::size_t indexOf(std::string_view name) {
    const auto found =
        std::find_if(kLabels.begin(), kLabels.end(), [name](const LabelRow& row) { return row.name == name; });
    return static_cast<std::size_t>(found - kLabels.begin());
}

}  // namespace

const std::array<LabelRow, kLabelCount>& Labels() { return kLabels; }

Model::Model() {
    for (std::size_t i = 0; i < kLabelCount; ++i) texts_[i] = std::string(kLabels[i].initial);
}

const std::string& Model::text(std::string_view name) const {
    static const std::string none;
    const std::size_t i = indexOf(name);
    return i < kLabelCount ? texts_[i] : none;
}

void Model::set(std::string_view name, const std::string& text) {
    const std::size_t i = indexOf(name);
    if (i < kLabelCount) texts_[i] = text;
}

void Model::showParameterMessage(const std::string& DatMT, const std::string& DatCI) {
    set("DatMT", DatMT);
    set("DatCI", DatCI);
}

void Model::ShowME(int index) { set("DatCI", std::to_string(index)); }

void Model::ResetMe() {
    for (std::string_view name : {"DatCI", "DatMT", "Dat0", "Dat1", "Dat2", "Dat3"}) set(name, "-");
}

}  // namespace NrpnStatus
