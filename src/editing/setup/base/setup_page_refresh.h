#pragma once
// What a setup edit redraws once its value is stored in the setup values (STP_PAR) and handed to
// the setup in edit: STP_Update for a setup-wide parameter (the aux effects window, the EQ and
// compressor window, the setup editor's common page), STP_UpdateZones for a zone parameter (the
// setup editor's zone page and its embedded pages). Each picks the panel by the control's Group,
// redraws the control there and applies the rules that tie other controls to the new value. It
// never opens a window: a window that is not open, or a page not made yet, is skipped, and nothing
// is kept for later (a page draws every value when it is next shown).
//
// The windows are reached through one interface (Pages), which the setup windows' folder implements
// over its page host and the start-up installs; with none installed nothing is redrawn.

#include <optional>

class StSVirPRGCont;

namespace SetupPageRefresh {

enum class Window { SetupEditor, AuxEffects, EqComp };

// The panels a refresh names: the aux effects window and its allocation panel, the EQ and
// compressor window's three panels, and the setup editor's pages.
enum class Panel {
    AuxEffects, Allocation, Eq, Compressor, EqBar,
    Common, Zone, Controls, Sliders, Knobs, Switches, PrgSwitches, Arp, Riff, DrumPads,
};

// The range bars: the zone page's key and velocity ranges, the arpeggiator's key range, and the
// riff's root note, trigger and release ranges.
enum class Bar { ZoneKey, ZoneVelocity, ArpKey, RiffRoot, RiffTrigger, RiffRelease };

// The riff page's tempo fields: 1 its beats per minute, 2 its fraction.
inline constexpr int kRiffBpmField = 1;
inline constexpr int kRiffFractionField = 2;

// The knobs page's Group (its controls are edited as controller values).
inline constexpr int kKnobsGroup = 47;

class Pages {
public:
    virtual ~Pages() = default;
    virtual bool IsOpen(Window window) const = 0;
    // Whether the page has been made (the setup editor makes its pages on first showing).
    virtual bool Exists(Panel panel) const = 0;
    // Whether the page is the one the setup editor shows.
    virtual bool Shown(Panel panel) const = 0;

    virtual void Par_SetValueS(Panel panel, int parameter) = 0;
    virtual void Par_SetVisibleS(Panel panel, int parameter, bool visible) = 0;
    // Moves an embedded panel to x = left (the EQ and compressor panels).
    virtual void SetLeft(Panel panel, int left) = 0;
    virtual void Set_Zone(Bar bar, int low, int high) = 0;
    virtual void SetArpButtonVisible(bool visible) = 0;
    virtual void HidePage(Panel panel) = 0;
    // The riff page's controls shown (the riff is active) or hidden.
    virtual void HideCnt(bool show) = 0;
    virtual void SetRiffTempoField(int field, int value) = 0;
    virtual void SetRiffTempoFieldVisible(int field, bool visible) = 0;
    // The layout hooks of a destination type (formatter 67) and a drum pad's type (formatter 121).
    virtual void Change_Virtual_Controller(int parameter) = 0;
    virtual void Change_DrumPad_Type(int parameter) = 0;
};
// The pages from now on (nullptr: none), and the ones installed.
void installPages(Pages* pages);
Pages* installedPages();

// The panel that shows a control of `group`, for a setup-wide or a zone refresh; nothing for a
// group neither refresh serves.
std::optional<Panel> PanelOfGroup(int group);

// After a setup-wide edit of `parameter` (row 0, or row `zone` for the common page's parameters).
void STP_Update(const StSVirPRGCont& control, int zone, int parameter);
// After an edit of zone `zone`'s `parameter`: nothing unless the setup editor is open and shows
// that zone (editState().CUR_Zone).
void STP_UpdateZones(const StSVirPRGCont& control, int zone, int parameter);
// The same but for the edited control itself: a zone edit's value is redrawn by the pages that
// follow the change hub (Subject::SetupInEditZoneValue), its one route; this applies the layout
// hooks and the rules that tie other controls to the value.
void STP_ZoneRules(const StSVirPRGCont& control, int zone, int parameter);
// The same for a setup-wide edit: a base edit's value is redrawn by the common page, which follows
// the change hub (Subject::SetupInEditBaseValue), its one route; this applies the rules that tie
// other controls to the value.
void STP_WideRules(const StSVirPRGCont& control, int zone, int parameter);

}  // namespace SetupPageRefresh
