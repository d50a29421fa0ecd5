#pragma once
// The setup editor's drum pad page (page 20): the eight drum pads of the current zone, one row each,
// labelled "Pad 1" to "Pad 8" between rules, with its type chooser and the controls of its type on
// two lines (editors/setup/pages/drum_pad_layouts.h). The page lists the pad controls 4000..4159 in slot
// order; 4160 belongs to no pad and is never drawn or hit. Each update lays every pad out by its type
// in the current zone and rebuilds the buffer, so controls a pad no longer has leave no picture. An
// edit of a pad's type lays that pad out again; an edit of a switch pad's "Destin. Type" does too,
// so its ON and OFF controls take the range and names of the new destination type at once (the
// setup refresh's hook also holds their stored values to that range). The wheel acts on the
// control under the wheel event itself.

#include "editors/setup/dialogs/setup_page_look.h"
#include "editors/setup/frame/setup_page_frame.h"

namespace SetupEditor {

inline constexpr SetupPages::FrameForm kDrumPadPageForm{940, 400, SetupPages::FrameBuffer::Blit,
                                                        SetupPages::SingleRedraw::AnyNumber,
                                                        Rect{140, 250, 940, 420}, Rect{0, -20001, 20, 10}};

namespace DrumPadPage {
inline constexpr unsigned kRuleColour = 0x4A4E60;
inline constexpr int kRules = 9, kRuleTop = 5, kRuleRight = 755;
inline constexpr int kLabelBaseline = 24;
using SetupPageLook::kLabelLeft;
using SetupPageLook::kLabelSize;
// The repaint rectangle of a pad's row.
inline constexpr Rect RowRect(int pad) { return {100, 49 * pad + 6, 750, 46}; }
}  // namespace DrumPadPage

class SetupDrumPadCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupDrumPadCon(QWidget* parent = nullptr);

    // Lays out every pad as type none and lists the pad controls.
    void Initialize();
    // Lays out and redraws the eight pads for the current zone.
    void UpdateDP();
    void Update(int argument) override;
    // Repaints a pad's row.
    void RefreshDP(int pad);
    // After pad type n (4000 + 20p) changed: lays the pad out by its type in the current zone and
    // redraws the page. Nothing for a number that is no pad type.
    void Change_DrumPad_Type(int n);
    // After a switch pad's "Destin. Type" n changed: lays the pad out again, so that its ON and OFF
    // controls take the range and names of the new type, and holds a stored ON or OFF control
    // outside the new range to it through the control (stored, sent and redrawn like an edit).
    // Nothing for another parameter, or a pad that is not a switch pad in the current zone.
    void Change_Virtual_Controller(int n);

protected:
    void PaintBack(QPainter& bgh) override;

private:
    void zoneValueEdited(int n);
    void rebuild();
};

}  // namespace SetupEditor
