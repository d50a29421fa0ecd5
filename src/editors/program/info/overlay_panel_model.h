#pragma once
// What the two panel overlays of the program windows (the modulation editor and the add-entry
// overlay) share, without Qt. A host embeds each overlay hidden; opening lays it over the host's
// whole area at the size the host passes and centres a skinned panel of 618 x 454 near the top,
// and the rest of the host shows dimmed. Closing parks it off-screen. A press strictly inside the
// panel does nothing; a press anywhere else, the panel's outline included, closes the overlay.
// Return and Enter run the overlay's confirm or close action.
//
// Places are in the overlay's coordinates; the panel's controls are placed in the panel's.

#include <functional>

#include "widgets/rename/rename_overlay_model.h"

namespace ProgramInfo {

using Widgets::OverlayRect;

class OverlayPanelModel {
public:
    static constexpr int kPanelWidth = 618;
    static constexpr int kPanelHeight = 454;
    static constexpr int kPanelTop = 42;
    static constexpr int kDimmerLevel = 64;
    static constexpr OverlayRect kClosedPlace = Widgets::RenameOverlayModel::kClosedPlace;
    // Raised to the host; an event without a handler is not raised.
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    // The overlay's own confirm or close action, run by Return and Enter.
    std::function<void()> Execute;

    // Where the host parks the overlay before it first opens.
    explicit OverlayPanelModel(OverlayRect designPlace) : place_(designPlace) {}

    // Covers the host from (0, 0) with the given size and centres the panel; the overlay is not yet
    // open (the owner finishes its own steps, then calls Open).
    void Lay(int width, int height);
    // Raises OnShow, then the overlay counts as open.
    void Open();
    // Parks the overlay, makes it invisible, then raises OnHide; also when already closed.
    void Close();

    // A key by the first byte of its text: Return and Enter run Execute while the overlay is open.
    // Always false, so that the key also takes its ordinary course.
    bool KeyDown(int firstByte);
    // A press at (x, y): strictly inside the panel nothing happens, anywhere else the overlay
    // closes. Always true: the press goes no further.
    bool MouseDown(int x, int y);

    bool isOpen() const { return open_; }
    OverlayRect place() const { return place_; }
    OverlayRect panel() const { return {panelLeft_, kPanelTop, kPanelWidth, kPanelHeight}; }

    // The panel's left in an overlay `width` wide: centred, the half truncated toward zero, so a
    // window narrower than the panel puts it partly left of the edge.
    static int panelLeftIn(int width) { return (width - kPanelWidth) / 2; }

private:
    OverlayRect place_;
    int panelLeft_ = 0;
    bool open_ = false;
};

}  // namespace ProgramInfo
