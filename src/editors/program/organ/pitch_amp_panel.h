#pragma once
// QHC_ModWinCon, the "Pitch and Amp" panel of the organ-mode editor: the pitch (layer 218, 219,
// 228, 220 to 227) and the level (layer 76, 210 to 217) of the current layer, with their tracking
// and their two modulation sources. The caption canvases "Pitch" and "Level" sit over the skin and
// take no mouse events. The panel stands right of the tone-wheel panel, so its skin has the frame's
// right-hand pieces only; the controls are drawn on their own backgrounds (no glass), and hidden
// ones are neither drawn by a full repaint nor found by the hit test.
//
// The window calls Initialize each time it shows the panel, once it has given the panel its shown
// size: the skin and the off-screen buffer are then made at that size, whatever size the panel was
// made with.

#include <QWidget>

#include <array>

#include "editors/program/organ/organ_panel.h"
#include "editors/program/organ/organ_skin_text.h"
#include "model/core/global_state.h"

namespace OrganPanels {

inline constexpr int kPitchAmpWidth = 620;  // the design size; the window shows it 611 wide
inline constexpr int kPitchAmpHeight = 210;

inline constexpr std::array<int, 20> kPitchAmpList{76,  210, 211, 212, 213, 214, 215, 216, 217, 218,
                                                   219, 220, 221, 222, 223, 224, 225, 226, 227, 228};

inline const std::array<SkinText, 1> kPitchAmpTexts{{
    {"Pitch and Amp", 10, 22, 12, true, Global_Module::GetGrpCaptionColor()},
}};

// A caption canvas: its place and size on the panel and its text, written at (0, 12) in it.
struct CaptionCanvas {
    const char* text;
    int left;
    int top;
    int width;
    int height;
};
inline constexpr std::array<CaptionCanvas, 2> kPitchAmpCanvases{{
    {"Pitch", 22, 27, 64, 21},
    {"Level", 332, 27, 77, 21},
}};
inline constexpr int kCaptionCanvasBaseline = 12;
inline constexpr int kCaptionCanvasSize = 12;
inline constexpr std::uint32_t kCaptionCanvasColour = 0xD8D8D8;

class QHC_ModWinCon : public OrganPanelCanvas {
    Q_OBJECT

public:
    explicit QHC_ModWinCon(QWidget* parent = nullptr);

    // Makes the skin and the buffer anew at the panel's present size.
    void Initialize();
    bool Initialized() const { return initialized_; }

    QWidget* Canvas1() const { return canvas1_; }
    QWidget* Canvas2() const { return canvas2_; }

protected:
    void Punch() override;

private:
    bool initialized_ = false;
    QWidget* canvas1_ = nullptr;
    QWidget* canvas2_ = nullptr;
};

}  // namespace OrganPanels
