#pragma once
// The drawn panels of the layer page: each shows the layer parameters (and, for the rows a program
// can make global, the program-common parameters) whose descriptor group names that panel, draws
// them at the descriptors' places and hands pointer events to the descriptors. A panel never stores
// or sends a value: the descriptors do, through the layer and program-common handlers.
//
// The page creates the panels, places them and sets their design properties; the panels set their
// own size. All redraws act on the current channel and layer of the edit state. A panel's picture
// is the editor colour under the group skin, the glass of the listed controls, the panel's own
// labels and its caption; the controls are drawn over it, and a control whose value changed is
// drawn again over its own place of it, the rest of the panel left as it is. A number the panel does not list is
// ignored by the redraw and show-or-hide operations.

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <span>

#include "editors/program/layer_page/layer_page_routing.h"
#include "editors/program/layer_page/layer_panel_lists.h"
#include "editors/program/layer_page/layer_panel_looks.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/controls/function_sliders.h"

class QPainter;

namespace Widgets {
class HSlider;
}

namespace LayerPanels {

struct PanelForm;

class LayerPanel : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    LayerPanel(LayerPage::Panel panel, QWidget* parent);

    LayerPage::Panel panel() const { return panel_; }
    // The frame and press form the picture is built with: the panel's row of the form table.
    virtual PanelForm form() const { return formOf(panel_); }

    // Design properties set by the page: the caption (empty: the panel's own title), its text size
    // and place inside the panel, and the amount of the glass over the panel.
    void setCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void setTextsize(int size);
    void setCapLeft(int left);
    void setCapTop(int top);
    void setGlassAmt(int amount);

    // Draws the control of layer parameter id at its descriptor's place, when the panel lists it and
    // the descriptor is visible.
    virtual void Par_SetValueL(int id);
    // Stores the descriptor's Visible flag and draws or blanks its control.
    virtual void Par_SetVisibleL(int id, bool visible);
    // The same as Par_SetValueL for program-common parameter id, on the panels that list it.
    virtual void Par_SetValueC(int id);

protected:
    void paintBuffer() override;
    const QImage* pictureUnderControls() const override;
    // Builds `Pic` at the panel's size: editor colour, the frame of the panel's form, More, the
    // glass (group skin only), then the caption (but in the form without it); in the form with the
    // glass after the caption, every listed control's glass last.
    void Punch();
    // Gives every visible listed control (every listed one when not `visibleOnly`) the panel
    // background under it as its own background.
    void AddGlass(bool visibleOnly = true);
    // The panel's own fixed drawing under its controls (labels, lines); nothing by default.
    virtual void More(QPainter& /*g*/) {}
    // Switches the list to a fixed set; the picture is built again at the next paint.
    void useSet(std::span<const PanelEntry> set);
    // Makes `Pic` and BUFF anew at the next use.
    void markStale();
    // Builds `Pic` and BUFF when the size changed or markStale asked; answers whether it did.
    bool ensurePictures();

    QImage Pic;
    QString caption_;
    int textSize_ = 12;
    int capLeft_ = 26;
    int capTop_ = 21;
    int glassAmt_ = 64;

private:
    void punchFrame(const PanelForm& form);
    void drawCaption();

    LayerPage::Panel panel_;
    bool stale_ = true;
};

// A panel that only draws its list: the class fixes its panel code.
template <LayerPage::Panel Code>
class PanelOf : public LayerPanel {
public:
    explicit PanelOf(QWidget* parent = nullptr) : LayerPanel(Code, parent) {}
};

using LRC_BARcon = PanelOf<LayerPage::Panel::Bar>;
using LRC_KeyMap = PanelOf<LayerPage::Panel::Key>;
using LRC_LayerCom = PanelOf<LayerPage::Panel::Com>;
using LRC_LevelCon = PanelOf<LayerPage::Panel::Level>;
using LRC_OutPutCon = PanelOf<LayerPage::Panel::Out>;
using LRC_ALGPCon = PanelOf<LayerPage::Panel::Alg>;
using LRC_ENV1P = PanelOf<LayerPage::Panel::Env1>;
// LFO 1: the layer's LFO 1 rows 96..100, whichever panel code the layout gives them.
using LRC_LFO1P = PanelOf<LayerPage::Panel::Lfo1>;
using LRC_ENV2P = PanelOf<LayerPage::Panel::Env2>;
using LRC_ENV3P = PanelOf<LayerPage::Panel::Env3>;

// The envelope controls panel: a grid of four rows by five columns whose names it writes itself.
class LRC_ENVCNTcon : public LayerPanel {
public:
    explicit LRC_ENVCNTcon(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::EnvControls, parent) {}

protected:
    void More(QPainter& g) override;
};

// The layer effects panel shows and hides its controls by its own operation; a control shown after
// the picture was built gets its glass then.
class LRC_FXcon : public LayerPanel {
public:
    explicit LRC_FXcon(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::Fx, parent) {}
    void Par_SetVisibleLFX(int id, bool visible) { Par_SetVisibleL(id, visible); }
};

// The ASR panel: ASR 1 always from the layer; ASR 2 from the layer (InitializeL, layer 86..95) or
// from the program (InitializeC, layer 86..90 then program-common 61..65). It starts with the set
// of the current program's Globals switch. Each element of the set names its own table, so the
// hit test, the drawing and the press always use the set loaded last, whatever the switch says
// meanwhile; the hosts load the set again whenever the switch is announced.
class LRC_ASRPCon : public LayerPanel {
public:
    explicit LRC_ASRPCon(QWidget* parent = nullptr);
    void InitializeC();
    void InitializeL();
};

// The LFO 2 panel: layer 101..105 (InitializeL) or program-common 71..75 (InitializeC), chosen and
// kept as for the ASR panel.
class LRC_LFO2P : public LayerPanel {
public:
    explicit LRC_LFO2P(QWidget* parent = nullptr);
    void InitializeC();
    void InitializeL();
};

// The FUNCTIONS container: four function rows of an input a, an input b and an operation, with a
// slider SliD(112..119) under each input that sets it to a constant. The host sizes and places the
// panel and calls Initialize once before the panel is first shown; the picture follows the size.
class FunWinCon : public LayerPanel {
public:
    explicit FunWinCon(QWidget* parent = nullptr);
    bool Initialized() const { return initialized_; }
    // Marks the panel initialised and loads the set of the current program's Globals switch.
    void Initialize();
    // Functions 1 and 3 from the layer, 2 and 4 from the program (112, 68, 114, 78, 116, 69, 118,
    // 79, 120, 67, 122, 77), or all four from the layer (112..123). Neither redraws a value.
    void InitializeC();
    void InitializeL();
    // Row label ST(index), index 0..3 for functions 1..4, with its text colour (0xRRGGBB).
    void SetLabel(int index, const QString& caption, std::uint32_t colour);
    const QString& labelText(int index) const;
    std::uint32_t labelColour(int index) const;

    // The slider under input cell `index` (112..119); nullptr for any other index.
    Widgets::HSlider* SliD(int index) const;
    // A slider moved by the user to `value`: the input above it takes the value through its
    // descriptor, the program's input for functions 2 and 4 while the current program's Globals
    // switch is on, the current layer's otherwise. A value outside the input's range changes nothing.
    void SliD_Change(int index, int value);

    // Draws layer cell id and moves the slider under an input 112..119 to the layer's value of it
    // (clamped to the slider's range, no change reported).
    void Par_SetValueL(int id) override;
    // The same for effect cell id, the slider following the effect chain's value of the input.
    void Par_SetValueF(int id);

    // True in the effect functions window, set before Initialize and never changed: every cell is
    // then the effect chain's function generator (edited and drawn for channel 0, layer 0), the
    // sliders edit those, and the panel has no frame of its own.
    bool FX_ON = false;
    // Par_SetValueC (inherited) draws a program cell and never moves a slider.

    PanelForm form() const override;

protected:
    void More(QPainter& g) override;

private:
    struct RowLabel {
        QString caption;
        std::uint32_t colour;
    };
    bool initialized_ = false;
    std::array<RowLabel, 4> labels_{{{QStringLiteral("FUNCTION 1"), 0xD4D4D4},
                                     {QStringLiteral("FUNCTION 2"), 0xD4D4D4},
                                     {QStringLiteral("FUNCTION 3"), 0xD4D4D4},
                                     {QStringLiteral("FUNCTION 4"), 0xD4D4D4}}};
    Widgets::FunctionSliders::Row sliders_{};
};

// The DSP control and modulation container: the DSP controls (210..228) and the parameters of the
// four DSP blocks (400..713).
class ModAlgCon : public LayerPanel {
public:
    explicit ModAlgCon(QWidget* parent = nullptr);
    // Shows the current DSP functions of the channel's layer with their values: works out the rows
    // each block's function has and their ranges, stores the block values of those rows from the
    // layer's DSP tables, shows those rows (and a block's three source rows whenever it has a
    // function) and hides the others. A channel or layer outside the tables changes nothing.
    void DisplayFunction(int channel, int layer);
    // The range step of DSP block 0..3: works out which rows the block's function has and their
    // ranges. The layer is not read.
    void DisplayFun0(int layer);
    void DisplayFun1(int layer);
    void DisplayFun2(int layer);
    void DisplayFun3(int layer);

protected:
    // Widens the panel to its full size the first time it is shown.
    void showEvent(QShowEvent* event) override;
    void More(QPainter& g) override;

private:
    void displayBlock(int block, int channel, int layer);
    bool opened_ = false;
};

}  // namespace LayerPanels
