#pragma once
// The frame the drawn setup pages are built on (the zone, common, knob and drum pad pages): the
// drawn parameter panel engine (widgets/drawn_panel_*) over the page's list of setup controls
// (CntP, in hit-test and paint order), drawn and edited for the zone the page shows, with the
// buffer, single-redraw and show/hide rules of the page's form (setup_page_frame_forms.h).
//
// A press goes to the first listed visible control strictly inside whose borders it lies; a press
// on no control sets Cur_Cnt to -1 and is not taken, so no drag or release follows. The pressed
// control keeps the drag and release wherever they happen; an LED or picture button shows its new
// picture at once. A move over a control makes it the active control for the window's keys, a move
// over none leaves no control active. The wheel acts on the control under the last move's position,
// whatever the wheel event says, and is never taken over no control. The controls do all value
// editing through the setup page handler; the frame never stores or sends a value.

#include <QImage>
#include <functional>
#include <span>
#include <vector>

#include "editors/setup/frame/setup_editor_targets.h"
#include "editors/setup/frame/setup_page_frame_forms.h"
#include "model/core/change_hub.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/controls/drawn_panel_canvas.h"

class QPainter;
class ZoneKeyClass;

namespace SetupPages {

class SetupPageFrame : public ProgramCommonPanels::CommonPanelCanvas, public SetupEditor::EmbeddedPage {
    Q_OBJECT

public:
    SetupPageFrame(const FrameForm& form, QWidget* parent);

    const FrameForm& form() const { return form_; }

    // Fills CntP with the page's setup controls, in slot order.
    void Initilize(std::span<const int> numbers);
    std::vector<int> CntP() const { return model_.CntP(); }
    int CntPCount() const { return static_cast<int>(model_.CntP().size()) - 1; }  // inclusive
    int Cur_Cnt() const { return model_.Cur_Cnt; }
    int msX() const { return model_.msX; }
    int msY() const { return model_.msY; }
    // The number of the control hit at (x, y), or -1.
    int FindControl(int x, int y) const { return model_.FindControl(x, y); }

    // The zone the page's controls are drawn and edited for: the current zone by default.
    virtual int Zone() const;

    // Redraws control n into the buffer from its value for Zone() and invalidates its rectangle,
    // as the form's SingleRedraw allows.
    void Par_SetValueS(int n);

    // Shows or hides listed control n: sets its Visible flag and draws it, or fills its rectangle
    // with the page background, repainting that rectangle at once. Nothing for an unlisted number.
    void Par_SetVisibleS(int n, bool visible);

    // Shows the page at the form's restored place / hides it (invisible first) and parks it at
    // the hidden place. A form without places leaves the page where it is (always shown).
    void RestoreMe() override;
    void HideMe() override;

    // The background picture of a Composed page (null until built).
    const QImage& background() const { return Pic; }

protected:
    // Builds the background of a Composed page into Pic (already made at the page's size): the
    // group-panel skin over the whole, then the glass under every visible listed control, so that
    // the controls render over the panel. Pages add their own drawing after calling it.
    virtual void Punch(int w, int h);
    // Paints the background (Kept) or the background and the controls (Blit) into a rebuilt buffer.
    virtual void PaintBack(QPainter& bgh);
    // The frame's part of a Blit page's PaintBack: the page background over the whole page, then
    // every visible listed control at its place, in slot order. bgh paints BUFF and is active again
    // when this returns.
    void PaintSlots(QPainter& bgh);
    // Whether a page's own test takes a pointer move before the hit test (the zone page's LCD);
    // the position is remembered for the wheel either way.
    virtual bool moveTakenBefore(int x, int y);

    // Builds the buffer (and background) on first use; answers whether it did.
    bool ensureBuilt();
    // Builds the buffer on first use (which paints everything), or else repaints the background
    // into the buffer that exists. The caller asks for the screen update it needs.
    void repaintBack();

    // Redraws each edited control of Zone() (Par_SetValueS) / hands its number to edited, for
    // the life of the page.
    void followZoneEdits();
    void followZoneEdits(std::function<void(int)> edited);

    // What a key range bar's ends do: an edit of the low / high end, a move over either end.
    struct KeyBarActions {
        std::function<void(int)> lowEdited;
        std::function<void(int)> highEdited;
        std::function<void()> lowTouched;
        std::function<void()> highTouched;
    };
    // Makes a key range bar named name at place on the page, its ends wired to actions.
    ZoneKeyClass* addKeyBar(const char* name, const QRect& place, KeyBarActions actions);

    // Whether every listed setup control exists (the setup controls are built at start-up).
    static bool controlsBuilt(std::span<const int> numbers);
    // Places the setup controls for page once the listed ones exist.
    static void placeWhenBuilt(New_SetupModule::SetupPage page, std::span<const int> numbers);
    // Sets g's font: the page text face at size pixels.
    static void useFont(QPainter& g, int size, bool bold);
    void paintBuffer() override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QImage Pic;

private:
    void AddGlass();
    void rebuildOnResize();

    const FrameForm& form_;
    Subscription zoneEdits_;
};

}  // namespace SetupPages
