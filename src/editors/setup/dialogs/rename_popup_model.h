#pragma once
// What the rename popup (RenWin) shows and does, without Qt. The popup is laid exactly over the
// name shown in a caller's display: the text field fills the caller's rectangle up to 30 pixels
// from its right edge, and the "OK" button the last 30 pixels; both take the caller's height.
// Return, Enter or "OK" confirm; the popup hides without renaming when it loses activation.
//
// Confirming hands the name, as the instrument stores it, to the rename service of the mode: at
// most 16 bytes of printable ASCII (any other character becomes "?", one per character, so a
// character of several bytes is never cut in two), followed by NUL bytes up to 20.
//
// Modes: "ProgComEdit" the program in edit of MIDI channel PrNo, "ProgComRom" stored program PrNo,
// "SetupEdit" the setup in edit, "SetupRom" stored setup PrNo, "LayerEdit" layer PrNo of the
// current channel's program in edit. A stored-object mode with PrNo 0 or below, or any other mode,
// renames nothing.

#include <functional>
#include <string>

#include "codec/object_kinds.h"
#include "params/control/control_keys.h"
#include "platform/data/rect.h"
#include "platform/dialogs/problem.h"

namespace RenamePopup {

inline constexpr int kButtonWidth = 30;
using ControlKeys::kReturn;
using ControlKeys::kEnter;

using Rect = platform::Rect;

// The rename services the popup reaches; tests replace them.
struct Services {
    std::function<void(int channel, const std::string& name)> ProgNameEdit;
    std::function<platform::Outcome(int id, const std::string& name)> ProgNameRom;
    std::function<void(const std::string& name)> SetupNameEdit;
    std::function<platform::Outcome(int id, const std::string& name)> SetupNameRom;
    std::function<platform::Outcome(int channel, int layer, const std::string& name)> ProgLayerNameEdit;
};
// The object-transfer layer's rename services.
Services instrumentServices();

// The 20 bytes a typed name travels in.
std::string NameBytes(const std::string& typed);
// Text without leading and trailing white space.
std::string Trimmed(const std::string& text);

class RenWinModel {
public:
    explicit RenWinModel(Services services = instrumentServices()) : services_(std::move(services)) {}

    // Fills and places the popup over the caller's rectangle (screen coordinates) and shows it.
    void ShowMe(const std::string& mode, int number, const std::string& text, int textSize, int left, int top,
                int width, int height);
    // Renames by the mode with the text typed (at most 16 characters reach the name) and closes.
    [[nodiscard]] platform::Outcome CloseMe(const std::string& typed);
    // A key by the first byte of its text: Return and Enter confirm. Always false (not handled),
    // so every other key, Escape included, is ordinary typing.
    bool KeyDown(int firstByte, const std::string& typed, platform::Outcome& outcome);
    // The popup stopped being the active window: hidden, nothing renamed.
    void Event_Deactivate() { visible = false; }

    Rect window() const { return window_; }
    Rect field() const { return {0, 0, window_.width - kButtonWidth, window_.height}; }
    Rect button() const { return {window_.width - kButtonWidth, 0, kButtonWidth, window_.height}; }

    int PrNo = 0;
    std::string FunctionX;
    std::string NameX;
    int textSize = 12;
    bool visible = false;
    bool closed = false;  // CloseMe ran: the window is released

private:
    Services services_;
    Rect window_{0, 0, 397, 64};
};

}  // namespace RenamePopup
