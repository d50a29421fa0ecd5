#pragma once
// The setup editor's arpeggiator page (page 6): the arpeggiator rows and the arp switch of the
// current zone on the setup page frame, with the key-range bar (ParKZ) that shows and edits the
// arpeggiator's key range, its learn button (SetC, which opens the key-range learn dialog preset
// with the bar's range) and the "Key Zone:" caption. "Shift Pattern" other than 0 hides "Shift
// Amount" and "Play Order"; "Velocity" 5 shows "Fixed Velocity" and 6 "Velocity Pattern" (none
// for other values). A hidden control's rectangle is cleared to the page background and the mouse
// no longer reaches it. The buffer holds the whole page, painted over the editor background, and is
// rebuilt on a size change and each update; a single redraw draws one listed, visible control only.
// The page follows each value of its zone that the setup in edit announces, applying the rules.

#include <memory>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/learn/key_range_learn_model.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"

class QLabel;
class ZoneKeyClass;

namespace SetupEditor {

class SetupLearnButton;

class SetupArpCon final : public SetupPages::SetupPageFrame, public LearnDialogs::LearnedRangeBar {
    Q_OBJECT

public:
    explicit SetupArpCon(QWidget* parent = nullptr);
    ~SetupArpCon() override;

    ZoneKeyClass* ParKZ() const { return parKZ_; }
    QWidget* SetC() const;
    QLabel* StaticText1() const { return staticText1_; }

    // Lists the 26 controls in slot order.
    void Initilize();
    // Sets the bar from `zone`'s key range, applies the visibility rules of `zone`'s values and
    // redraws the whole page.
    void UpdateAR(int zone);
    // The host's update: lays the controls out, then UpdateAR for the zone the host gave (ZIndex).
    void Update(int argument) override;
    // The bar's events, as the bar raises them.
    void ParKZ_ValueChangedL(int key);
    void ParKZ_ValueChangedR(int key);
    void ParKZ_MoveL();
    void ParKZ_MoveR();
    // The learn button released: opens the key-range learn dialog on the bar's range.
    void SetC_MouseUp();
    // The bar shows low..high (as the learn dialog and the setup refresh set it).
    void Set_Zone(int low, int high) override;

protected:
    void PaintBack(QPainter& bgh) override;

private:
    void zoneValueEdited(int n);
    void applyRule(int n, int value);

    ZoneKeyClass* parKZ_ = nullptr;
    SetupLearnButton* setC_ = nullptr;
    QLabel* staticText1_ = nullptr;
    std::unique_ptr<OpenViews<SetupArpCon>> learnedBar_;
};

}  // namespace SetupEditor
