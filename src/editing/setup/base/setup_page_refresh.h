#pragma once
// What a setup edit redraws once its value is stored in the setup values (STP_PAR) and handed to
// the setup in edit. The setup windows (the aux effects window, the EQ and compressor window, the
// setup editor's common page, its zone page and its embedded pages) are reached through one
// interface (Pages), which the setup windows' folder implements over its page host.
//
// The pages redraw an edited value by one route: a page or window that shows it follows the
// value's announcement (Subject::SetupInEditZoneValue, SetupInEditBaseValue, SetupInEditEffectValue)
// and draws with it the bars, fields and controls tied to it. Pages that follow the store's
// announcements here (Follow) get what the pages do not do themselves: on a zone value changed (an
// edit, a paste, a learn, a block received) its layout hooks and the rule across pages; on the clock
// source changed its redraw with its rule; on a riff position stored, its bar, beat and tick fields
// announced again (the riff page draws them). Each asks the pages whether
// the window and the page are open: a window that is not open, or a page not made yet, is skipped,
// nothing is opened, and nothing is kept for later (a page draws every value when it is next shown).
//
// STP_Update and STP_UpdateZones redraw an edit on given pages with all of its rules.

#include <optional>
#include <vector>

#include "model/core/change_hub.h"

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
// The subscriptions by which pages follow the edits; the pages follow while they are held.
using Following = std::vector<Subscription>;
// From now on `pages` hear each zone value and clock source the store announces and each riff
// position stored, until the returned subscriptions end.
[[nodiscard]] Following Follow(Pages& pages);

// The panel that shows a control of `group`, for a setup-wide or a zone refresh; nothing for a
// group neither refresh serves.
std::optional<Panel> PanelOfGroup(int group);

// A setup-wide edit of `parameter` (row 0, or row `zone` for the common page's parameters) redrawn
// on `pages`, with its rules.
void STP_Update(Pages& pages, const StSVirPRGCont& control, int zone, int parameter);
// An edit of zone `zone`'s `parameter` redrawn on `pages`, with its rules: nothing unless the setup
// editor is open and shows that zone (editState().CUR_Zone).
void STP_UpdateZones(Pages& pages, const StSVirPRGCont& control, int zone, int parameter);

}  // namespace SetupPageRefresh
