#pragma once
// What the rename overlay shows and does, without Qt. A window embeds one overlay, kept closed
// off-screen; ShowMe opens it over the area given (the window's whole content) with a bar at a fixed
// height holding the name in a field and the buttons "Cancel" and "OK". OK, Return or Enter confirm;
// Cancel or a press outside the bar close without a rename; Escape does nothing. The overlay does not
// know what it renames: the host passes a kind and an id with the name and gets both back with the
// new name in RenameObj, and applies it with whatever limits the name has (the field sets none).
//
// Places of the bar are in the container's coordinates, those of the bar's controls in the bar's.

#include <functional>
#include <string>

#include "widgets/buttons/window_sizes.h"

namespace Widgets {

struct OverlayRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const OverlayRect&) const = default;
};

class RenameOverlayModel {
public:
    static constexpr int kBarTop = 131;
    static constexpr int kBarHeight = 91;
    static constexpr int kDimmerLevel = 127;
    static constexpr OverlayRect kClosedPlace{-1000, -1000, 100, 100};
    static constexpr OverlayRect kDesignPlace{32, 32, 795, 516};
    static constexpr int kDesignBarWidth = 290;
    // The bar's caption and the fixed places of its controls.
    static constexpr const char* kCaption = "Rename";
    static constexpr OverlayRect kCaptionPlace{19, 6, 183, 18};
    static constexpr int kFieldLeft = 20;
    static constexpr int kFieldTop = 27;
    static constexpr int kFieldHeight = 22;
    static constexpr int kButtonTop = 60;
    static constexpr int kButtonWidth = 52;
    static constexpr int kCancelFromRight = 140;
    static constexpr int kOkFromRight = 76;
    static constexpr int kCancelStyle = 91;
    // Raised to the host; an event without a handler is simply not raised.
    std::function<void(const std::string& kind, int id, const std::string& name)> RenameObj;
    std::function<void()> OnShow;
    std::function<void()> OnHide;

    std::string TypeX;  // the kind given to ShowMe, handed back unchanged
    int PatchNum = 0;   // the id given to ShowMe, handed back unchanged
    std::string nText;  // the name given to ShowMe without leading and trailing white space
    std::string text;   // what the field holds

    // Opens, or opens again from the new arguments: the area to cover, in the host's coordinates.
    void ShowMe(const std::string& kind, const std::string& name, int left, int top, int width, int height, int id,
                int barWidth);
    // Closes without a rename, also when already closed.
    void HideMe();
    // Raises RenameObj with the field's text as typed when it differs from nText, then closes.
    void ExecuteMe();

    // A key pressed in the field or on the container, by the first byte of its text: Return and
    // Enter confirm while the overlay is open (a key that the field passes on to the container after
    // confirming finds it closed). Always answers false, so every key also takes its ordinary course.
    bool KeyDown(int firstByte);
    // A press at (x, y) in the container: inside the bar nothing happens, anywhere else, the bar's
    // outline included, the overlay closes. Always answers true (handled).
    bool MouseDown(int x, int y);

    bool isOpen() const { return open_; }
    bool fieldVisible() const { return fieldVisible_; }
    // The container's place in the host.
    OverlayRect place() const { return place_; }
    OverlayRect bar() const { return {barLeft_, kBarTop, barWidth_, kBarHeight}; }
    OverlayRect field() const { return {kFieldLeft, kFieldTop, barWidth_ - 40, kFieldHeight}; }
    OverlayRect cancelButton() const { return {barWidth_ - kCancelFromRight, kButtonTop, kButtonWidth, WindowSizes::kButtonHeight}; }
    OverlayRect okButton() const { return {barWidth_ - kOkFromRight, kButtonTop, kButtonWidth, WindowSizes::kButtonHeight}; }

    // The bar's left in a container `containerWidth` wide: centred, the half truncated toward zero,
    // and never left of the container's edge, so that a narrow window still shows its OK button.
    static int barLeftIn(int containerWidth, int barWidth);

private:
    OverlayRect place_ = kDesignPlace;
    int barLeft_ = 0;
    int barWidth_ = kDesignBarWidth;
    bool open_ = false;
    bool fieldVisible_ = false;
};

}  // namespace Widgets
