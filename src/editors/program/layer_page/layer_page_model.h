#pragma once
// The logic of the layer page (LAYR), without a screen: its state, the places of its sixteen panels
// and how the group buttons exchange them in the upper slot and the lower area, the opening on a
// wide or narrow screen, the activation (title, layer switch, LEDs, request of the layer) and the
// handlers of its own controls, which hand every edit to the parameter's descriptor. The window
// (layer_page_window.h) applies the places, draws, and hands its events here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/views/navigation_views.h"
#include "editors/program/common/page_answer_wait.h"
#include "editors/program/common/program_common_page_model.h"
#include "editors/program/layer_page/layer_page_routing.h"
#include "widgets/buttons/window_sizes.h"

namespace LayerPage {

// The page's own geometry.
inline constexpr int kWidth = 1428;
inline constexpr int kHeight = 700;
inline constexpr int kNarrowWidth = 952;
inline constexpr int kMinWidth = 64;
inline constexpr int kMinHeight = 100;
using WindowSizes::kMaxSize;
using WindowSizes::kWideScreen;

// Group buttons (ButCT elements) and layer buttons (ButL elements).
inline constexpr int kButDsp = 0, kButFun = 1, kButFx = 2, kButAlg = 3, kButEnv = 4, kButLayer = 5, kButToggle = 6;
inline constexpr int kButFile = 0, kButEdit = 1, kButMidi = 2, kButWrite = 3;

inline constexpr int kPanelCount = 16;

// A panel's place in the window and whether it shows.
using Place = ProgramCommonPage::Place;

// The panels' places once the window and its panels have opened.
const std::array<Place, kPanelCount>& openedPlaces();

// What the model moves and captions; the window implements it.
class LayoutTargets {
public:
    virtual ~LayoutTargets() = default;
    virtual void PlacePanel(Panel panel, const Place& place) = 0;
    // ButCT(index): new caption, then reDraw(False).
    virtual void SetGroupCaption(int index, const std::string& caption) = 0;
    // The FUNCTIONS container builds its rows once.
    virtual bool FunInitialized() const = 0;
    virtual void FunInitialize() = 0;
};

// What the page's buttons open beyond the page itself; the app implements it and attaches it to the
// change hub. With none attached the buttons do nothing.
class LayerPageCommands {
public:
    virtual ~LayerPageCommands() = default;
    // The layer File, Edit and MIDI menus at the screen point (x, y).
    virtual void PopUpFile(int channel, int layer, int x, int y) = 0;
    virtual void PopUpEdit(int channel, int layer, int x, int y) = 0;
    virtual void PopUpMIDI(int channel, int layer, int x, int y) = 0;
    // AlgWin: the algorithm editor window.
    virtual void ShowAlgorithmWindow() = 0;
    // NoteCatch.ShowMe("Lzone", channel, layer, low, high): learns the layer's key range.
    virtual void ShowZoneLearn(int channel, int layer, int low, int high) = 0;
    // RenWin.ShowMe("LayerEdit", layer, name, ...) over the screen rectangle of the name display.
    virtual void RenameLayer(int layer, const std::string& name, int left, int top, int width, int height) = 0;
};

// Where an envelope graphic's drag goes: the descriptor (layer, or program-common when `common`)
// and the amount added to the reported value.
struct EnvelopeTarget {
    bool common = false;
    int parameter = 0;
    int offset = 0;
    bool operator==(const EnvelopeTarget&) const = default;
};
// A drag of `graphic` along the level axis (`level`) or the time axis at point 1..7; none for a
// point or axis the graphic does not have.
std::optional<EnvelopeTarget> envelopeTarget(Graphic graphic, bool level, int point, bool globalsOn);

// The group sliders: EnvSlid(i) (times) and EnvSlidV(i) (levels), i = 0..2.
struct SliderGroup {
    int first;  // first layer parameter
    int count;
};
SliderGroup sliderGroup(int index, bool levels);

// What the activation leaves the window to do.
enum class Activation {
    Ignored,  // the algorithm window is open: nothing changes
    Hide,     // an organ-mode program: the page hides itself
    Active,   // title, focus, layer switch and LEDs as in the selection
};

class PageModel {
public:
    explicit PageModel(LayoutTargets* layout = nullptr);

    void setLayout(LayoutTargets* layout) { layout_ = layout; }

    // ---- own state
    bool HiRes = false;
    bool NoDump = false;
    bool Togg = false;
    bool Hide_Mod = false;

    const Place& place(Panel panel) const { return places_[index(panel)]; }
    // The window's width after opening and whether ButCT(6) shows.
    int windowWidth() const { return HiRes ? kWidth : kNarrowWidth; }
    bool toggleButtonVisible() const { return !HiRes; }

    // ---- events
    void Event_Open(int screenRes);
    // Unless NoDump, asks for the current layer; on line the page then waits for it
    // (page_answer_wait.h) until LayerArrived.
    Activation Event_Activate(CommandModule::LayerPageSelection& selection);
    // The layer is shown on the page (the reply of the request came).
    void LayerArrived() { answer_.Arrived(); }

    // ---- panel groups
    void HideLay(bool show);
    void HideEnv(bool show);
    void HideFun(bool show);
    void HideFXL(bool show);
    void HideMod(bool show);
    void ToggleP();

    // ---- control handlers (channel and layer are the current ones)
    void ButCT_Click(int index);
    // (x, y): the screen point under the button's lower-left corner.
    void ButL_Click(int index, int x, int y);
    void KeyZone_ValueChangedL(std::int64_t low);
    void KeyZone_ValueChangedR(std::int64_t high);
    void ButK_MouseUp(std::int64_t low, std::int64_t high);
    void MuteL_Click(int value);
    void SoloL_Click(int value);
    void SwLayer_ValueChanged(int layer);
    // label: the LCD label clicked; (left, top, width, height): the LCD's screen rectangle.
    void LCD_Click(int label, const std::string& nameCap, int left, int top, int width, int height);
    void AlgC_ShowMenu(int block);
    void EnvelopeChanged(Graphic graphic, bool level, int point, std::int64_t value);
    // SetGroups: the stored values of the slider's group, for its HSMem.
    std::vector<std::int64_t> GroupValues(int slider, bool levels) const;
    // GroupChanged: `values` are the slider's shifted values (each held to the slider's range). The
    // level groups store them as they are; a time group stores each saved value moved by
    // (position - saved position) and held to its own parameter's range, so that a drag never
    // clips a long time to the slider's shorter range.
    void GroupChanged(int slider, bool levels, const std::vector<std::int64_t>& values,
                      const std::vector<std::int64_t>& saved, std::int64_t savedPosition, int position);

private:
    static std::size_t index(Panel panel) { return static_cast<std::size_t>(panel); }
    Place& at(Panel panel) { return places_[index(panel)]; }
    void apply(Panel panel);
    void park(Panel panel, int left);
    void showInSlot(Panel panel);
    void closeOthers(Panel self);
    void caption(int button, const std::string& text);
    void moveTo(Panel panel, int left, int top);
    void setLeft(Panel panel, int left);
    void lowerAreaForOutputAndAlg();
    void lowerAreaForLfoAndEnv();
    void showAlgorithmWindow();

    LayoutTargets* layout_;
    std::array<Place, kPanelCount> places_;
    PageAnswer::Wait answer_;  // the request's reply, told when it never comes
};

// DisplayLayer: refreshes the whole page for the current layer in its fixed order (the key range,
// the panels, the envelope graphics). Touches neither the LCD, the LEDs, the layer switch nor the
// algorithm diagram.
void DisplayLayer(LayerPageTargets& page);

}  // namespace LayerPage
