#pragma once
// The logic of the organ-mode editor (QH7Win), without a screen: its wide and narrow forms, the
// page area that shows one of the EQ, miscellaneous, pitch-and-amplitude and functions panels, the
// narrow form's swap of the drawbar panel and the LFO and ASR panels, the routing of a parameter's
// redraw to the panel its descriptor's group names, the deferred redraw of drawbars moved on the
// instrument, the ASR envelope editors' parameters, the header buttons and the activation with its
// request of the program. The window (organ_editor_window.h) places what this holds and draws
// through OrganEditorTargets; it holds no parameter values: they live in the program value arrays.
// On line the program an activation asks for is awaited (editing/core/instrument/answer_wait.h): one not shown
// within the time-out is told in the window's status place (answerStatus) until it is.

#include <array>
#include <memory>
#include <span>
#include <string>

#include "editing/core/instrument/answer_wait.h"
#include "model/views/transaction_views.h"
#include "platform/events/timer.h"
#include "widgets/buttons/window_sizes.h"

namespace QH7Edit {

// The window's panels, as the redraw routing names them.
enum class Panel { None, ToneWheel, Misc, Eq, DrawBar, ModWin, Fun, Asr, Lfo1, Lfo2, Fx };

// Where a redraw goes: the panel, and the envelope editor (0 ASR 1, 1 ASR 2; -1 none) whose point
// `parameter - pointBase` follows the value.
struct Route {
    Panel panel = Panel::None;
    int envelope = -1;
    int pointBase = 0;
    bool operator==(const Route&) const = default;
};

// The routes of an organ, program-common and layer descriptor by its group; a group the window
// does not show routes nowhere.
Route routeOrgan(int group);
Route routeCommon(int group);
Route routeLayer(int group);

// A control's place in the window.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool operator==(const Place&) const = default;
};

// The window's geometry.
inline constexpr int kWidth = 1420;
inline constexpr int kHeight = 670;
inline constexpr int kNarrowWidth = 945;
using WindowSizes::kWideScreen;
inline constexpr int kMaxWidth = 32000;
inline constexpr int kPageLeft = 331, kPageTop = 62, kPageWidth = 611, kPageHeight = 210;
inline constexpr int kTimCCPeriod = 10;
inline constexpr int kDirtyFlags = 101;  // organ parameters 0..100

// The page buttons ButCT by index, and the header buttons ButF.
inline constexpr int kPagePitchAmp = 0, kPageFunctions = 1, kPageEq = 4, kPageMisc = 5, kPageSwap = 6,
                     kPagePercussion = 7;
inline constexpr int kButEdit = 0, kButFile = 1, kButWrite = 5, kButInfo = 6;
inline constexpr const char* kSwapToLfoAsr = "LFO and ASR";
inline constexpr const char* kSwapToDrawbars = "Drawbars";

// What the model draws and calls through; the window implements it over its panels.
class OrganEditorTargets {
public:
    virtual ~OrganEditorTargets() = default;
    virtual void SetValueK(Panel panel, int n) = 0;
    virtual void SetValueC(Panel panel, int n) = 0;
    virtual void SetValueL(Panel panel, int n) = 0;
    virtual void SetVisibleK(int n, bool visible) = 0;  // the drawbar panel's control of organ n
    // EnvASR(editor).SetValueX(point, value), then Paint_Me(true).
    virtual void SetEnvelopePoint(int editor, int point, int value) = 0;
    virtual void InitializeModWin() = 0;
    virtual bool FunInitialized() const = 0;
    virtual void InitializeFun() = 0;
    // The percussion window: made when not open, DisplayMe, then shown when `show`.
    virtual void ShowPercussion(bool show) = 0;
};

class EditorModel {
public:
    explicit EditorModel(OrganEditorTargets* targets = nullptr);
    EditorModel(const EditorModel&) = delete;
    EditorModel& operator=(const EditorModel&) = delete;

    // ---- own state
    bool DrawOn = false;
    bool NoDump = false;
    StatusLabel* answerStatus = nullptr;  // where the window says that the program did not come
    std::array<bool, kDirtyFlags> Dirty{};
    int QH7Win_win = 0;
    int Fun_Win = 0;
    int Mod_Win = 0;
    bool wide = true;
    int width = kWidth;
    int maxWidth = kMaxWidth;
    // The places of the creation layout.
    Place QHC_EQ{kPageLeft, kPageTop, kPageWidth, kPageHeight, true};
    Place QHC_Misc{390, -247, kPageWidth, kPageHeight, true};
    Place QHC_ModWin{223, -247, 24, kPageHeight, true};
    Place LRC_Fun{41, -247, 11, kPageHeight, false};
    Place QHC_ToneWh{4, 62, 327, kPageHeight, true};
    Place QHC_DrawBar{4, 387, 938, 280, true};
    Place LRC_ASRP{945, 276, 467, 210, true};
    Place LRC_LFO1{945, 62, 467, 103, true};
    Place LRC_LFO2{945, 169, 467, 103, true};
    std::string swapCaption = kSwapToLfoAsr;
    bool swapVisible = true;

    platform::Timer& TimCC() { return *timCC_; }

    // Every panel place at once.
    struct Places {
        Place eq, misc, modWin, fun, toneWh, drawBar, asr, lfo1, lfo2;
        bool operator==(const Places&) const = default;
    };
    Places places() const {
        return {QHC_EQ, QHC_Misc, QHC_ModWin, LRC_Fun, QHC_ToneWh, QHC_DrawBar, LRC_ASRP, LRC_LFO1, LRC_LFO2};
    }

    // ---- events
    // Fixes the wide or narrow form by the screen's width.
    void Event_Open(int screenWidth);
    void Event_Close();
    // Runs the activation; false when the window must hide (the current channel's program is not
    // organ-mode), which requests nothing.
    [[nodiscard]] bool Event_Activate();
    void ButCT_Click(int index) { ButCTAction(index, true); }
    // (x, y): the screen point under the button's left edge.
    void ButF_Click(int index, int x, int y);
    void EnvASR_ValueChangedX(int editor, int point, int value);
    // The program effects strip's six controls.
    void CMN_FX_Open();
    void TimCC_Action();
    // A drawbar moved on the instrument: its flag is raised and TimCC starts for one run.
    void MarkDirty(int n);

    // ---- operations
    void HideEQ(bool show);
    void HideLay(bool show);
    void HideMod(bool show);
    void HideFun(bool show);
    void HideDraw(bool drawbars);
    void ButCTAction(int page, bool show);
    void Par_SetValueK(int n);
    void Par_SetValueC(int n);
    void Par_SetValueL(int n);
    void Par_SetVisibleK(int n, bool visible);
    void DisplayKB();
    void DisplayLayer();
    void DisplayCOM();
    // The program of the current channel is shown: the activation's wait for it ends.
    void ProgramArrived() { answer_.Arrived(); }

private:
    OrganEditorTargets* targets_;
    std::unique_ptr<platform::Timer> timCC_;
    AnswerWait::LatePlace place_{[this] { return answerStatus; }};
    AnswerWait::Wait answer_{place_};
};

// The organ parameters DisplayKB redraws, the layer ones DisplayLayer, the common ones DisplayCOM.
std::span<const int> displayKBOrder();
std::span<const int> displayLayerOrder();
std::span<const int> displayCOMOrder();

}  // namespace QH7Edit
