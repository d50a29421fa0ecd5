#pragma once
// The parameter message status window ("NRPN Mon", DEBUGNRPN) without Qt: its 17 labels, their
// places and the texts they show. Each label keeps the last text written into it; the window has no
// controls that act.

#include <array>
#include <string>
#include <string_view>

#include "platform/data/rect.h"

namespace NrpnStatus {

inline constexpr std::string_view kTitle = "NRPN Mon";
inline constexpr int kWidth = 308;
inline constexpr int kHeight = 236;
inline constexpr int kFontPixels = 11;  // the system font at 11 points, one pixel a point

struct LabelRow {
    std::string_view name;
    std::string_view initial;
    platform::Rect place;
};

inline constexpr std::size_t kLabelCount = 17;

// The labels from top to bottom: the two caption rows, Dat0 to Dat7 as eight lines of 12 pixels,
// then DD, DS, DI, DP and DV at the left margin.
const std::array<LabelRow, kLabelCount>& Labels();

class Model {
public:
    Model();

    // The text of the label of that name; empty for a name that is no label.
    const std::string& text(std::string_view name) const;

    // The write of a sent organ-mode parameter change: DatMT, then DatCI.
    void showParameterMessage(const std::string& DatMT, const std::string& DatCI);
    // DatCI becomes the index in decimal.
    void ShowME(int index);
    // DatCI, DatMT, Dat0, Dat1, Dat2 and Dat3 become "-"; the other labels keep their texts.
    void ResetMe();

private:
    void set(std::string_view name, const std::string& text);
    std::array<std::string, kLabelCount> texts_;
};

}  // namespace NrpnStatus
