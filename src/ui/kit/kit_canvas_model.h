#pragma once
// The template design canvas without a screen: the numbered set of kit controls (ParK) with the
// count of those in use (CntCount, never below 1), the grid of 100-pixel cells ten to a row, adding,
// deleting (definitions shift down, members stay), the move with Shift and Option held, the
// Copy/Delete and value menus of a control, the one-control clipboard, the definition copy, the new
// project, and the choice pop-up's mapping of a list of texts to menu entries and back.
//
// The widget (TKitCon, ui/kit/kit_canvas.h) owns the controls and answers KitCanvasHost; members are
// never destroyed while the canvas lives: one no longer in use is hidden and reused by a later add.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "ui/kit/kit_control_model.h"
#include "ui/kit/kit_files.h"

namespace TemplateKit {

class TKitProp;

// ---- the grid and the canvas height

struct GridCell {
    int left = 0;
    int top = 0;
    bool operator==(const GridCell&) const = default;
};

inline constexpr int kCellSize = 100;
inline constexpr int kCellsPerRow = 10;

// The cell of index n: x = n x 100 and y = 0, then while x is above 900, x - 1000 and y + 100.
GridCell gridCell(int n);
// The canvas height for a count of controls: count / 10 x 100 + 200 in double precision, truncated.
int canvasHeightFor(int count);

// ---- the choice pop-up

inline constexpr int kMenuPositions = 1001;  // the context menus' lists: positions 0..1000

// The menu entries of a list of texts in list order: "-" a separator, an empty text nothing, any
// other text an entry whose tag is its position plus 1.
std::vector<platform::MenuItem> kitMenuItems(const std::vector<std::string>& items);
// The position a chosen tag stands for; -1 for no choice or a tag of 0.
int kitMenuChoice(std::optional<int> tag);

// The Copy/Delete menu: "Copy " at position 2, "Delete" at 3, every other position empty.
inline constexpr int kMenuCopy = 2;
inline constexpr int kMenuDelete = 3;
std::vector<std::string> copyDeleteMenu();
// The value menu of a control with this range: at position v the decimal text of v + 1 for v = min to
// max. Nothing when min is below 0 or max above 1000 (the list has no such positions).
std::optional<std::vector<std::string>> valueMenu(std::int64_t min, std::int64_t max);

// ---- the definition copy

// Caption, Min, Max, CntType and PCount of source into dest, then entries 0 to PCount - 1 of the
// five bound-parameter arrays (at most the arrays' capacity). Dest's entries above stay as they were.
void CarbonOne(const KitControlDefinition& source, KitControlDefinition& dest);

// ---- what the canvas asks of its widget

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

class KitCanvasHost {
public:
    virtual ~KitCanvasHost() = default;
    // A new member of the set with the next index, in the control's initial state with the design
    // settings (at 0, 0, 59 x 100, visible). The host owns it for the canvas's life.
    virtual KitControlModel& MakeMember(int index) = 0;
    virtual void SetMemberVisible(int index, bool visible) = 0;
    // Init of the member: lays it out from its definition and puts it at its Left, Top, Width, Height.
    virtual void InitMember(int index) = 0;
    // The member's Left and Top changed: move it there and repaint it.
    virtual void MemberMoved(int index) = 0;
    virtual void SetCanvasHeight(int height) = 0;
    // The screen point of the canvas's top-left corner (the kit window's Left plus the canvas's).
    virtual ScreenPoint CanvasOrigin() const = 0;
    // Shows the menu at the screen point and answers the tag chosen, nothing when dismissed.
    virtual std::optional<int> PopUp(const std::vector<platform::MenuItem>& items, ScreenPoint at) = 0;
};

// ---- the canvas

class KitCanvasModel final : public KitControlEvents, public KitTemplateCanvas {
public:
    // Makes member 0, which belongs to the canvas's design. panel may be none.
    KitCanvasModel(KitCanvasHost& host, TKitProp* panel);
    KitCanvasModel(const KitCanvasModel&) = delete;
    KitCanvasModel& operator=(const KitCanvasModel&) = delete;

    void setPanel(TKitProp* panel) { panel_ = panel; }

    int CntCount = 0;
    int Cur_TK = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool MovePark = false;
    std::unique_ptr<KitControlModel> CopyKit;  // the clipboard: a definition, never shown

    // The member with index i; none when there is no such member.
    KitControlModel* ParK(int i) const;
    int memberCount() const { return static_cast<int>(members_.size()); }
    bool visible(int i) const;

    // Member 0 a knob "Untitled" of 0..100, the layer-parameter catalogue loaded, one control in use.
    void Event_Open();
    // Appends a control in the next grid cell (a hidden member reused), grows the canvas and points
    // the panel at it. The flag has no effect.
    void AddControl(bool flag);
    // Removes control index: the definitions above it move one member down, the last member in use
    // is hidden. The last control in use is kept. The panel is pointed again at the control it showed,
    // at its new place, or at the control now in the deleted one's place.
    void DelControl(int index);

    // The move with Shift and Option held: the press answers whether the canvas takes it.
    bool Event_MouseDown(int x, int y, bool shift, bool option);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    // The clipboard and projects.
    void CopyControl(int index);
    void PasteControl();
    void SetControl(int index);
    KitControlModel& MakeNew();
    void NewProject();

    // The template file: the dialog settings and the last path, "Load project" and "Save Project".
    KitFiles Files;
    void Kit_Load_As() { Files.Kit_Load_As(*this); }
    void Kit_Save_As() { Files.Kit_Save_As(*this); }

    // KitTemplateCanvas: the controls in use, and a whole template taken in one step. The panel is
    // pointed again at its control when that is still in use, else at control 0.
    int templateCount() const override { return CntCount; }
    const KitControlModel* templateControl(int index) const override;
    void takeTemplate(const std::vector<KitTemplateControl>& controls) override;

    // The choice pop-up at a screen point: the position of the chosen text in items, or -1.
    int KitPopMenu(const std::vector<std::string>& items, int x, int y);

    // The members' events.
    void ParK_Right_Click(int index);
    void ParK_ShowMenu(int index);
    void ParK_MouseIn(int index);
    void Right_Click(int index) override { ParK_Right_Click(index); }
    void ShowMenu(int index) override { ParK_ShowMenu(index); }
    void MouseIn(int index) override { ParK_MouseIn(index); }

private:
    void setVisible(int index, bool shown);
    void hideFrom(int first);
    void resetDefinition(KitControlModel& control, bool clearParameters);
    void showInPanel(int index);
    ScreenPoint cornerOf(const KitControlModel& control, int dx) const;

    KitCanvasHost& host_;
    TKitProp* panel_;
    std::vector<KitControlModel*> members_;
    std::vector<bool> visible_;
};

}  // namespace TemplateKit
