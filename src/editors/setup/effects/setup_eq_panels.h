#pragma once
// The three drawn panels of the setup EQ and compressor window:
// - CMN_STPeqCon, the five-band EQ (In/Out, the band gains, frequencies and widths: STPPAR
//   2189..2217, odd), and CMN_STPcompCon, the three-band compressor (2231..2279, odd): the group
//   skin with glass under the controls and the panel's captions ("EQ", "Bass", ... /
//   "Compressor", "Low Band", ...); a redraw of a control draws it whether it is visible or not;
// - CMN_STPeqBarCon, the strip above them with "Order" 2282, "Bypass" 2283 and "Mode" 2284 on the
//   plain editor colour; only visible controls are drawn and take the mouse, and Par_SetVisibleS
//   shows or hides "Order" and "Bypass" (the window's Mode rule).

#include "editors/setup/effects/setup_eq_panel_canvas.h"

namespace SetupEffectPanels {

class CMN_STPeqCon : public SetupPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_STPeqCon(QWidget* parent = nullptr);

protected:
    void Punch() override;
};

class CMN_STPcompCon : public SetupPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_STPcompCon(QWidget* parent = nullptr);

protected:
    void Punch() override;
};

class CMN_STPeqBarCon : public SetupPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_STPeqBarCon(QWidget* parent = nullptr);

    // Shows or hides control n: drawn into the buffer from its value, or its rectangle filled with
    // the editor colour; that rectangle is repainted at once. Numbers the bar does not list are
    // ignored.
    void Par_SetVisibleS(int n, bool visible);
};

}  // namespace SetupEffectPanels
