#pragma once
// What the effect chain usage view (FX_UsageCont) shows and where, without Qt: the stored programs
// that use a chain, one line per use ("0005  Warm Pad:  FX Insert", "0005  Warm Pad:  Layer 2"),
// found by the programs' where-used search (Property_Module::FindFXChainInPrograms), which reads
// the store as it is now, and the panel's layout for its height.

#include <functional>
#include <string>

namespace FXUsage {

inline constexpr int kWidth = 260;
inline constexpr int kHeight = 470;

// The text of the uses of `chain`: each line followed by the line end; the empty text when no
// stored program uses it. `progress` (when given) hears the search's position, the program id
// divided by 16, as it reads the programs.
std::string UsageText(int chain, const std::function<void(int)>& progress);

// What DisplayUsage shows: nothing at all (the text stays) while the view is off or for a chain
// below 1, else the usage text.
bool DisplaysUsage(bool viewOn, int chain);

// The places that follow the panel's height: "Refresh" and "Close" 36 above the bottom, the bar 18
// above them, and the text area down to 35 above the bar.
struct Layout {
    int buttonsTop = 0;
    int barTop = 0;
    int textHeight = 0;
    bool operator==(const Layout&) const = default;
};
Layout layoutFor(int height);

}  // namespace FXUsage
