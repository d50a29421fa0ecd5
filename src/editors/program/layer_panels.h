#pragma once
// The drawn panels of the layer page: each shows the layer parameters (and, for the rows a program
// can make global, the program-common parameters) whose descriptor group names that panel, draws
// them at the descriptors' places and hands pointer events to the descriptors. A panel never stores
// or sends a value: the descriptors do, through the layer and program-common handlers.
//
// The page creates the panels, places them and sets their design properties; the panels set their
// own size. All redraws act on the current channel and layer of the edit state.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "editors/program/layer_page_routing.h"

namespace LayerPanels {

class LayerPanel : public QWidget {
    Q_OBJECT

public:
    LayerPanel(LayerPage::Panel panel, QWidget* parent);

    LayerPage::Panel panel() const { return panel_; }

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
    void paintEvent(QPaintEvent* event) override;

    QString caption_;
    int textSize_ = 12;
    int capLeft_ = 26;
    int capTop_ = 21;
    int glassAmt_ = 64;

private:
    LayerPage::Panel panel_;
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
using LRC_ENVCNTcon = PanelOf<LayerPage::Panel::EnvControls>;
using LRC_LevelCon = PanelOf<LayerPage::Panel::Level>;
using LRC_OutPutCon = PanelOf<LayerPage::Panel::Out>;
using LRC_ALGPCon = PanelOf<LayerPage::Panel::Alg>;
using LRC_ENV1P = PanelOf<LayerPage::Panel::Env1>;
using LRC_LFO1P = PanelOf<LayerPage::Panel::Lfo1>;
using LRC_ENV2P = PanelOf<LayerPage::Panel::Env2>;
using LRC_ENV3P = PanelOf<LayerPage::Panel::Env3>;

// The layer effects panel shows and hides its controls by its own operation.
class LRC_FXcon : public LayerPanel {
public:
    explicit LRC_FXcon(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::Fx, parent) {}
    void Par_SetVisibleLFX(int id, bool visible) { Par_SetVisibleL(id, visible); }
};

// The ASR panel: ASR 1 always from the layer; ASR 2 from the layer (InitializeL, layer 86..95) or
// from the program (InitializeC, layer 86..90 then program-common 61..65).
class LRC_ASRPCon : public LayerPanel {
public:
    explicit LRC_ASRPCon(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::Asr, parent) {}
    void InitializeC();
    void InitializeL();
};

// The LFO 2 panel: layer 101..105 (InitializeL) or program-common 71..75 (InitializeC).
class LRC_LFO2P : public LayerPanel {
public:
    explicit LRC_LFO2P(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::Lfo2, parent) {}
    void InitializeC();
    void InitializeL();
};

// The FUNCTIONS container: four function rows, built once by Initialize.
class FunWinCon : public LayerPanel {
public:
    explicit FunWinCon(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::Fun, parent) {}
    bool Initialized() const { return initialized_; }
    void Initialize();
    // Functions 1 and 3 from the layer, 2 and 4 from the program (112, 68, 114, 78, 116, 69, 118,
    // 79, 120, 67, 122, 77), or all four from the layer (112..123).
    void InitializeC();
    void InitializeL();
    // Row label ST(index), index 0..3 for functions 1..4, with its text colour (0xRRGGBB).
    void SetLabel(int index, const QString& caption, std::uint32_t colour);

private:
    bool initialized_ = false;
};

// The DSP control and modulation container: the DSP controls (210..228) and the parameters of the
// four DSP blocks (400..713).
class ModAlgCon : public LayerPanel {
public:
    explicit ModAlgCon(QWidget* parent = nullptr) : LayerPanel(LayerPage::Panel::ModAlg, parent) {}
    // Shows the current DSP functions of the channel's layer with their values.
    void DisplayFunction(int channel, int layer);
};

}  // namespace LayerPanels
