#pragma once
// The logic of the program common page (PrgCOMM), without a screen: its button table, the placing
// and parking of its two parameter panels, the redraw routing of program-common parameters with
// the visibility that "Monophonic" and "Portamento" rule, the remove and duplicate layer menus,
// the activation with its deferred request of the program, and the positions held while the
// modulation-source overlay covers the page. The window (program_common_window.h) draws what this
// holds and hands its events here.
//
// On line the page waits for the common block it asks for (editing/core/instrument/answer_wait.h):
// one that does not come within the time-out is told on the page itself (answerStatus), where no
// other window's reply or message takes it away; the common block shown or the page's next request
// takes it back.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument/answer_wait.h"
#include "editors/program/common/program_common_page_targets.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "widgets/buttons/window_sizes.h"

namespace ProgramCommonPage {

// One button of the header band (ButC element `index`, ButMod with index -1 or ButVPT with -2).
struct ButtonSpec {
    int index;
    const char* caption;
    const char* tooltip;
    int left, top, width;
    int RC, GC, BC;
    bool notCentered;
};
using WindowSizes::kButtonHeight;
inline constexpr int kButModIndex = -1;
inline constexpr int kButVptIndex = -2;  // "INFO": the info window on the channel's program in edit
// The ButC elements by index.
inline constexpr int kButFile = 0;
inline constexpr int kButEdit = 1;
inline constexpr int kButProgFx = 2;
inline constexpr int kButCommon = 3;
inline constexpr int kButControls = 4;
inline constexpr int kButWrite = 5;
inline constexpr int kButAddLayer = 6;
inline constexpr int kButKZones = 7;
inline constexpr int kButLayerMixer = 8;
inline constexpr int kButRemoveLayer = 10;
inline constexpr int kButLayerMonitor = 11;
inline constexpr int kButDuplicateLayer = 13;
// The twelve ButC elements in the order they are made, then ButMod and ButVPT.
const std::array<ButtonSpec, 14>& buttonTable();
// ButDP "Pads", kept hidden, where the INFO button stands.
inline constexpr int kButDpLeft = 680, kButDpTop = 31, kButDpWidth = 56;

// The page's own geometry.
inline constexpr int kWidth = 955;
inline constexpr int kHeight = 600;
inline constexpr int kMinWidth = 935;
inline constexpr int kMinHeight = 250;
inline constexpr int kMoonLeft = 12, kMoonTop = 2, kMoonWidth = 923, kMoonHeight = 56;
inline constexpr int kLcdLeft = 222, kLcdTop = 11, kLcdWidth = 270, kLcdHeight = 38;
inline constexpr int kSummaryLeft = -4, kSummaryTop = 159;
inline constexpr int kPanelTop = 60, kPanelHeight = 100;
inline constexpr int kFxWidth = 820, kComWidth = 900;
inline constexpr int kDreqMs = 50;

// One label of the LCD, positions relative to the LCD.
struct LcdLabelSpec {
    int left, top, width, height, fontSize;
    bool bold, centred;
    unsigned colour;  // 0xRRGGBB
};
const std::array<LcdLabelSpec, 4>& lcdLabels();

// The six FX-panel descriptors that the page places when the FX panel opens.
struct FxControlSpec {
    int parameter;
    int left, top, width, height;
    int cntType, valueLabWidth, sliderSize;
};
const std::array<FxControlSpec, 6>& fxControls();

// The parameters DisplayProg redraws, in order: the FX panel's, then the common panel's.
const std::array<int, 28>& displayOrder();

// A panel's or the band's place in the window.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    bool operator==(const Place&) const = default;
};

class PageModel {
public:
    explicit PageModel(CommonPanelTargets* panels = nullptr);
    ~PageModel();
    // Heard while the page is open (Subject::CommonReRequest): an edit of "Monophonic" or
    // "Portamento" arms Dreq, which re-reads the common section a moment later.
    void ArmReRequest() { dreq_->setMode(platform::Timer::Mode::Single); }
    PageModel(const PageModel&) = delete;
    PageModel& operator=(const PageModel&) = delete;

    void setPanels(CommonPanelTargets* panels) { panels_ = panels; }

    // ---- own state
    bool NoDump = false;
    StatusLabel* answerStatus = nullptr;  // where the page says that its common block did not come
    int VisFX = 0, VisCOM = 0, VisMoon = 0;
    int PrgCOMM_Win = 0;  // 1 while the page is open
    Place CMN_FX{20, -133, 20, kPanelHeight, true};
    Place CMN_Com{20, -133, 20, kPanelHeight, true};
    Place MoonC{kMoonLeft, kMoonTop, kMoonWidth, kMoonHeight, true};
    bool summaryVisible = true;
    bool modEditVisible = false;

    platform::Timer& Dreq() { return *dreq_; }

    // ---- events
    void Event_Open();
    // Runs the activation; answers false when the page must hide (an organ-mode program).
    [[nodiscard]] bool Event_Activate();
    void Event_Deactivate();
    void Event_Close();
    // Asks for the current channel's common block and layer summary; the text of an earlier
    // request's time-out goes, and on line the page waits for the common block, which DisplayProg
    // shows.
    void Dreq_Action();
    // Sets up the FX panel's six descriptors (CMN_FX.Open).
    void CMN_FX_Open();
    // ButC.Click of element `index`; (x, y) is the screen point under the button's left edge;
    // `layerNames` are the names of the summary's layers 0..L_Count.
    void ButC_Click(int index, int x, int y, const std::vector<std::string>& layerNames);
    void ButMod_Click(int width, int height);
    void ButVPT_Click();
    // ButDP "Pads" (a button the page keeps hidden): shows the drum pad window.
    void ButDP_Click();
    void ModEdit_OnShow();
    void ModEdit_OnHide();
    // Event_Resized: shows the overlay again at the new size while it is shown.
    void Event_Resized(int width, int height);

    // ---- operations
    void HideFX(bool show);
    void HideCom(bool show);
    void DisplayProg(int channel);
    void Par_SetValueC(int n);
    void Par_SetVisibleC(int n, bool visible);
    void PopRemLayers(int x, int y, const std::vector<std::string>& layerNames);
    void PopDuplLayers(int x, int y, const std::vector<std::string>& layerNames);

private:
    void popLayers(const char* verb, int action, const std::vector<std::string>& layerNames);
    void setMonoVisibility();
    void setPortamentoVisibility();

    CommonPanelTargets* panels_;
    std::unique_ptr<platform::Timer> dreq_;
    Subscription reRequest_;  // while open
    AnswerWait::LatePlace place_{[this] { return answerStatus; }};
    AnswerWait::Wait answer_{place_};  // the request's reply, told when it never comes
};

// The items of the remove ("Remove ") or duplicate ("Duplicate ") layer menu: "<verb><i + 1> <name>"
// tagged 100 + i.
std::vector<platform::MenuItem> layerMenuItems(const std::string& verb, const std::vector<std::string>& layerNames);

}  // namespace ProgramCommonPage
