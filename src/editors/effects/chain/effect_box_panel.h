#pragma once
// FXRackCon, the drawn panel of one effect box (logic in EffectBoxPanel::BoxPanelModel,
// effect_box_panel_model.h), on the drawn panel engine's canvas: the heading "FX n", the "On/Off"
// LED, the LCD with the preset and the effect, the buttons "Select", "Edit" and "More" (hidden in
// further mode) and the box's parameter controls. Everything is drawn into the canvas's buffer; a
// repaint of one control redraws only its rectangle. While its window is open it is the effect
// refresh's panel of its place (New_FXModule::EffectControlPanel), which repaints a control of its
// box on the store's change of that value.

#include <array>
#include <functional>
#include <optional>

#include "editing/effects/effect_window_refresh.h"
#include "editors/effects/chain/effect_box_panel_model.h"
#include "widgets/controls/drawn_panel_canvas.h"

class Button_Class;
class LCDClass;

class FXRackCon final : public ProgramCommonPanels::CommonPanelCanvas,
                        public EffectBoxPanel::View,
                        public New_FXModule::EffectControlPanel {
    Q_OBJECT

public:
    // The panel shows `model`, which outlives it.
    FXRackCon(EffectBoxPanel::BoxPanelModel& model, QWidget* parent = nullptr);

    EffectBoxPanel::BoxPanelModel& model() const { return panel_; }
    Button_Class* ButC(int index) const;
    LCDClass* LCD() const { return lcd_; }

    // What the host does on "More" (the box) and on a further-mode layout.
    std::function<void(int box)> onMore;
    std::function<void(const EffectBoxPanel::FurtherLayout&)> onFurtherLayout;

    // InitializeR / InitializeMoreR: the model's, and the buttons hidden in further mode.
    void InitializeR();
    void InitializeMoreR();
    void HideMe() { hide(); }
    // How many descriptor pictures the panel has drawn into its buffer so far (it draws them itself,
    // not as the canvas's listed controls): a test reads it before and after an edit to count the
    // panel's redraws.
    long descriptorsDrawn() const { return descriptorsDrawn_; }
    // The value descriptor i's picture was last drawn into the buffer with; nothing before its first
    // drawing (or for an index outside the row). A test reads it as the panel paints to know what
    // the screen shows.
    std::optional<int> drawnValueOf(int index) const;

    // New_FXModule::EffectControlPanel: a control of the box repainted while the panel shows the
    // box (a descriptor the panel does not paint is left alone); the panel shows and hides its
    // controls itself.
    void Par_SetValueF(int index) override;
    void Par_SetVisibleF(int /*index*/, bool /*shown*/) override {}

    // EffectBoxPanel::View
    void DescriptorShown(int index) override;
    void DescriptorVisibility(int index) override;
    void LedChanged() override;
    void LcdChanged() override;
    void FurtherLaidOut(const EffectBoxPanel::FurtherLayout& layout) override;
    void MadeVisible() override { show(); }

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ButC_Click(int index);
    void drawLed();
    // Draws descriptor i into the buffer; its rectangle, empty when nothing was drawn.
    QRect drawDescriptor(int index);
    const QImage& background();

    EffectBoxPanel::BoxPanelModel& panel_;
    std::array<Button_Class*, 3> buttons_{};
    LCDClass* lcd_ = nullptr;
    QImage GG;  // the further mode's own background
    bool pressTaken_ = false;
    long descriptorsDrawn_ = 0;
    std::array<std::optional<int>, EffectBoxPanel::kParameters> drawnValues_{};
};

namespace EffectBoxPanel {
// The rack's shared background (FxPimg), made once at the size of the first panel that asks.
const QImage& RackBackground(int width, int height, qreal scale);
}  // namespace EffectBoxPanel
