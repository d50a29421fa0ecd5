#pragma once
// What the setup in edit shows of its blocks (editState().ZR5SET): the setup browser's display and
// the setup editor window (Display_Base), the two effect windows (Display_FX), the zone pages or the
// zone-copy window (Display_Zone). The core decodes the blocks into the setup values (STP_PAR) and
// notifies the change hub (Subject::SetupInEditBase, SetupInEditEffects, SetupInEditZone with the
// zone as its layer); the windows that show the setup in edit subscribe and redraw from the setup in
// edit and the setup values, taking their lines and pages from the helpers below. A redisplay sends
// nothing to the instrument.
//
// The setup in edit hands its Display_* calls to the SetupInEditView attached to the hub; Install
// attaches this display as that view (at start-up, and in tests that want it).

#include <functional>
#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace SetupDisplay {

// The pages of the setup editor (SetupWin) that redraw after a zone (and the common page after a
// base): UpdateCM, UpdateCOC, UpdateSLD, UpdateKNB, UpdatePSC, UpdateSWSW, UpdateRF(zone),
// UpdateAR(zone), UpdateDP, and the zone panel (ZonePanel.UpdateZN), which the editor always shows.
enum class SetupPage { Common, Controls, Sliders, Knobs, PrgSwitches, SwitchesSW, Riff, Arp, DrumPads, Zone };

// A page to redraw and the zone it takes (pages that take no zone ignore it).
struct PageUpdate {
    SetupPage page;
    int zone;
    bool operator==(const PageUpdate&) const = default;
};

// A zone-copy window, while open: it sets getback when it asks the instrument for a zone of the
// setup in edit, and takes the zone into ZoneM when it is the zone it asked for (TakesZone);
// getback then ends. Two windows are attached at their own slots: the setup editor's zone paste
// dialog (WinCopyZone) and the spoken interface's paste window (WinCopyROZ).
inline constexpr int kZonePasteDialog = 0;
inline constexpr int kSpokenPaste = 1;
class ZoneCopyWindow {
public:
    virtual ~ZoneCopyWindow() = default;
    virtual bool TakesZone(int /*zone*/) const { return true; }
    bool getback = false;
    platform::ByteBuffer ZoneM;
};

// The three lines of the setup browser's display: the setup id in at least four digits, three
// blanks and the name; the category name; "Zones: " and the zone count.
std::vector<std::string> BaseLines(int setupId, const std::string& name, int category, int zones);
// BaseLines of the setup in edit, numbered editState().CUR_SetNo.
std::vector<std::string> SetupInEditLines();

// What the setup editor redraws after a base was shown: the common page, at the current zone
// (editState().CUR_Zone), when it is showing.
std::vector<PageUpdate> PagesAfterBase(const std::function<bool(SetupPage)>& showing);
// What it redraws after zone `zone` was shown: nothing unless it is the current zone; then the
// zone panel, and of the pages showing the controls, sliders, knobs, program switches, switches,
// riff, arpeggiator and drum pads pages, in this order, all at that zone.
std::vector<PageUpdate> PagesAfterZone(int zone, const std::function<bool(SetupPage)>& showing);

// The setup in edit's displays; Display_Base, Display_FX and Display_Zone of the setup in edit call
// them once installed. While a zone-copy window is open, Display_Zone leaves the setup editor alone
// and hands the zone to one: the spoken interface's paste window while a flag of the spoken interface
// is set (once for each flag set), else the zone paste dialog; when only the other one is open, that
// one, so that a zone kept for a Cancel is never lost. A base block shorter than 26 bytes, or an effects block shorter than 317, is
// not decoded: the setup values keep what the last whole block gave them.
void Display_Base();
void Display_FX();
void Display_Zone(int zone);

// Decodes the setup in edit's own block of zone `zone` into the setup values, telling nobody: what
// a zone chosen shows until its block from the instrument arrives (no zone-copy window takes it).
void TakeOwnZone(int zone);

void Install();
void Remove();

}  // namespace SetupDisplay
