#pragma once
// LAYR, the layer page: one layer of the current channel's program in edit, in drawn group panels
// around a top bar (name display, File/Edit/MIDI/Write, layer switch, mute and solo, key range and
// the group buttons), with the algorithm diagram and the envelope graphics and their group sliders.
// The logic lives in LayerPage::PageModel; this window makes the controls from the design table,
// places the panels the model moves, hands the model its events and, while it is open, is the
// layer page the navigation reaches and the one LAYR_Update_STD redraws a layer value on (the
// store's change of a layer value: the control redrawn, with the envelope graphic it moves), and it
// listens to the changes it shows: a layer shown again (Subject::LayerPageShown), another channel
// made current (CurrentChannel: its program's layer drawn from the values), the store's change
// of a DSP or common value it shows (DspValue, ProgramCommon), a mouse release on an
// envelope parameter (EnvelopePointShown: its graphic redrawn) and the block functions configured
// again (DspDiagramShown: the DSP panel and the algorithm diagram).

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "editing/core/views/navigation_views.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/program/commands/full_screen_menu.h"
#include "editing/program/display/layer_display.h"
#include "editing/program/pages/program_global_rows.h"
#include "editors/program/layer_page/layer_page_controls.h"
#include "editors/program/layer_page/layer_page_model.h"
#include "model/core/change_hub.h"

class Button_Class;

class LCDClass;
class LEDClass;
class EnvAmpClass;
class EnvClass;
class EnvASRClass;
class EnvelopeEditorWidget;
namespace Widgets {
class AlgClass;
class JustCont;
class KeyZoneClass;
class SMSlidVClass;
}  // namespace Widgets
namespace LayerPanels {
class LayerPanel;
}

class LayerPageWin final : public QWidget,
                           public ::LayerPage::LayerPageTargets,
                           public ::LayerPage::LayoutTargets,
                           public CommandModule::LayerPageWindow,
                           public ProgramDisplay::LayerPage,
                           public New_ProgramModule::LayerPageControls,
                           public Menu_Module::FullScreenWindow {
    Q_OBJECT

public:
    explicit LayerPageWin(int screenRes, QWidget* parent = nullptr);
    ~LayerPageWin() override;

    // Shown, the page has the current layer's title from the start: its activation, which sets the
    // title too, comes only once the window manager has made the window active.
    void setVisible(bool visible) override;

    ::LayerPage::PageModel& model() { return model_; }

    // ---- the accessors; an index that names no member gives null
    LayerPanels::LayerPanel* panel(::LayerPage::Panel panel) const;
    Button_Class* ButCT(int index) const;
    Button_Class* ButL(int index) const;
    Widgets::KeyZoneClass* KeyZone() const { return keyZone_; }
    QWidget* ButK() const { return butK_; }
    LEDClass* MuteL() const { return muteL_; }
    LEDClass* SoloL() const { return soloL_; }
    Widgets::JustCont* SwLayer() const { return swLayer_; }
    LCDClass* LCD() const { return lcd_; }
    Widgets::AlgClass* AlgC() const { return algC_; }
    EnvAmpClass* EnvA(int index) const { return index == 0 ? envA_ : nullptr; }
    EnvClass* Env(int index) const { return index == 1 || index == 2 ? env_[static_cast<std::size_t>(index)] : nullptr; }
    EnvASRClass* EnvASR(int index) const;
    Widgets::SMSlidVClass* EnvSlid(int index) const;
    Widgets::SMSlidVClass* EnvSlidV(int index) const;
    QWidget* GLASR() const { return glasr_; }
    QWidget* ASRCap(int index) const { return index == 1 || index == 2 ? asrCap_[static_cast<std::size_t>(index)] : nullptr; }
    QWidget* GLLFO() const { return gllfo_; }

    // Opens the rename popup over the LCD with the current layer's name (a click on the LCD's name
    // line).
    void RenameMe();
    // Makes nothing: the page's controls are made by the layout and the two halves of control
    // creation.
    void PARAMETERSMAKE() {}

    // ---- routing of one parameter (the page as every handler's view; Par_SetValueL is also the
    // layer page LAYR_Update_STD redraws, New_ProgramModule::LayerPageControls)
    void Par_SetValueL(int id) override { ::LayerPage::SetValueL(*this, id); }
    void Par_SetVisibleL(int id, bool visible) { ::LayerPage::SetVisibleL(*this, id, visible); }
    void Par_SetValueC(int id) { ::LayerPage::SetValueC(*this, id); }

    // LayerPageTargets
    int LayerGroup(int id) const override;
    int CommonGroup(int id) const override;
    int LayerValue(int id) const override;
    int CommonValue(int id) const override;
    void PanelSetValueL(::LayerPage::Panel panel, int id) override;
    void PanelSetVisibleL(::LayerPage::Panel panel, int id, bool visible) override;
    void PanelSetValueC(::LayerPage::Panel panel, int id) override;
    void GraphicSetX(::LayerPage::Graphic graphic, int point, int value) override;
    void GraphicSetY(::LayerPage::Graphic graphic, int point, int value) override;
    void GraphicPaint(::LayerPage::Graphic graphic) override;
    void SetAmpGraphicVisible(bool visible) override;
    void KeyZoneSetLR(int row, int right, int left) override;

    // LayoutTargets
    void PlacePanel(::LayerPage::Panel panel, const ::LayerPage::Place& place) override;
    void SetGroupCaption(int index, const std::string& caption) override;
    bool FunInitialized() const override;
    void FunInitialize() override;

    // CommandModule::LayerPageWindow
    void Hide() override { hide(); }
    void ShowSelection(const CommandModule::LayerPageSelection& selection) override;

    // ProgramDisplay::LayerPage
    void Close() override { close(); }

    // ---- what the page shows when told (its subscriptions)
    void ShowLcd(const ProgramDisplay::LcdCaptions& lcd);
    // Redraws the page from the current channel's and layer's values.
    void DisplayLayer() {
        model_.LayerArrived();
        ::LayerPage::DisplayLayer(*this);
    }
    // Repaints the algorithm cell from the shared algorithm drawing.
    void DisplayAlg();
    void reDrawDiagram() { DisplayAlg(); }
    // The DSP Control and Mod panel shows the block functions of a layer of a channel.
    void DisplayFunction(int channel, int layer);

    // Envelope graphics: 0 the amplitude envelope, 1 and 2 envelopes 2 and 3. Moves a breakpoint
    // (point counted from 1) along the time or the level axis, then repaints the graphic.
    void EnvSetValueX(int envelope, int point, int value);
    void EnvSetValueY(int envelope, int point, int value);
    void EnvPaint(int envelope);

    // The program-wide rows (New_ProgramModule::ShowGlobalRows)
    void SetAsr2AltCol(bool alt);
    void SetGLASRVisible(bool visible);
    void SetASRCap2Visible(bool visible);
    void SetGLLFOVisible(bool visible);
    void InitializeC(New_ProgramModule::GlobalRowsPanel panel);
    void InitializeL(New_ProgramModule::GlobalRowsPanel panel);
    void SetFunctionLabel(int index, const std::string& caption, std::uint32_t colour);
    void PaintAsr2();

    // Menu_Module::FullScreenWindow (the background's right-click menu)
    bool FullScreen() const override { return isFullScreen(); }
    void SetFullScreen(bool on) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A right click on the background (not on the Mac) opens the full-screen menu; the press is
    // never taken, so it still reaches whatever lies behind.
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Control creation (layer_page_window_controls.cpp).
    void createControls();
    QWidget* hostOf(::LayerPage::Host host) const;
    QWidget* createControl(const ::LayerPage::ControlSpec& spec, QWidget* host);
    QWidget* createPanel(const ::LayerPage::ControlSpec& spec, QWidget* host);
    Button_Class* createButton(const ::LayerPage::ControlSpec& spec, QWidget* host);
    QWidget* createBarControl(const ::LayerPage::ControlSpec& spec, QWidget* host);
    QWidget* createEnvelope(const ::LayerPage::ControlSpec& spec, QWidget* host);
    QWidget* createSlider(const ::LayerPage::ControlSpec& spec, QWidget* host);
    QWidget* createCaption(const ::LayerPage::ControlSpec& spec, QWidget* host);
    void EnvA_ValueChangedX(int point, std::int64_t value);
    void EnvA_ValueChangedY(int point, std::int64_t value);
    void Env_ValueChangedX(int index, int point, std::int64_t value);
    void Env_ValueChangedY(int index, int point, std::int64_t value);
    void EnvASR_ValueChangedX(int index, int point, std::int64_t value);
    void EnvSlid_SetGroups(Widgets::SMSlidVClass& slider);
    void EnvSlidV_SetGroups(Widgets::SMSlidVClass& slider);
    void EnvSlid_GroupChanged(Widgets::SMSlidVClass& slider, const std::vector<std::int64_t>& values);
    void EnvSlidV_GroupChanged(Widgets::SMSlidVClass& slider, const std::vector<std::int64_t>& values);
    void loadGroup(Widgets::SMSlidVClass& slider, bool levels);
    void storeGroup(Widgets::SMSlidVClass& slider, bool levels, const std::vector<std::int64_t>& values);
    EnvelopeEditorWidget* graphic(::LayerPage::Graphic graphic) const;
    void Event_Activate();
    void attachViews();
    void listen();
    void detachViews();
    // The screen point under a control's lower-left corner.
    static QPoint belowLeft(const QWidget& control);

    ::LayerPage::PageModel model_;
    std::array<LayerPanels::LayerPanel*, ::LayerPage::kPanelCount> panels_{};
    std::array<Button_Class*, 7> butCT_{};
    std::array<Button_Class*, 4> butL_{};
    Widgets::KeyZoneClass* keyZone_ = nullptr;
    QWidget* butK_ = nullptr;
    LEDClass* muteL_ = nullptr;
    LEDClass* soloL_ = nullptr;
    Widgets::JustCont* swLayer_ = nullptr;
    LCDClass* lcd_ = nullptr;
    Widgets::AlgClass* algC_ = nullptr;
    EnvAmpClass* envA_ = nullptr;
    std::array<EnvClass*, 3> env_{};
    std::array<EnvASRClass*, 2> envAsr_{};
    std::array<Widgets::SMSlidVClass*, 3> envSlid_{};
    std::array<Widgets::SMSlidVClass*, 3> envSlidV_{};
    QWidget* glasr_ = nullptr;
    std::array<QWidget*, 3> asrCap_{};
    QWidget* gllfo_ = nullptr;
    bool attached_ = false;
    std::vector<Subscription> shown_;  // the changes the page shows while it is open
    // For its whole life, shown or not: the program-wide rows follow the Globals switch, and the
    // open page redraws the common controls it is asked to.
    Subscription globalRows_;
};

// The one instance, created hidden on first use; a closed page is made anew. Its opening reads the
// screen width from the function set here (by default the main screen's available width).
LayerPageWin& LAYR();
bool LAYRExists();
void setLayerPageScreenWidth(std::function<int()> width);
// Destroys the instance (for a fresh start in tests).
void releaseLAYR();
