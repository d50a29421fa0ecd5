#pragma once
// What the setup in edit shows of its blocks (editState().ZR5SET): the setup browser's display and
// the setup editor window (Display_Base), the two effect windows (Display_FX), the zone pages or the
// zone-copy window (Display_Zone). The core decodes the blocks into the setup values (STP_PAR) and
// tells the windows that are open, that is, whose views are attached to the change hub; a redisplay
// sends nothing to the instrument.
//
// The setup in edit hands its Display_* calls to the SetupInEditView attached to the hub; Install
// attaches this display as that view (at start-up, and in tests that want it).

#include <string>
#include <vector>

#include "platform/byte_buffer.h"

namespace SetupDisplay {

// An LCD-style label: a name caption and numbered caption lines.
class Lcd {
public:
    virtual ~Lcd() = default;
    // The name caption; no repaint.
    virtual void setNameCap(const std::string& name) = 0;
    // Line i takes captions[i] for every entry, then the label repaints.
    virtual void SetCaptions(const std::vector<std::string>& captions) = 0;
    // Index below 0: the name caption (no repaint); 0 or more: that line, then a repaint.
    virtual void SetCaption(int index, const std::string& text) = 0;
};

// The display of the main window's setup browser (VMAIN.SetupBank.LCD).
class SetupBrowserLcd : public Lcd {};

// The pages of the setup editor that redraw after a zone (and the common page after a base).
enum class SetupPage { Common, Controls, Sliders, Knobs, PrgSwitches, SwitchesSW, Riff, Arp, DrumPads };

// The setup editor window (SetupWin), attached while it is open.
class SetupEditorWindow {
public:
    virtual ~SetupEditorWindow() = default;
    virtual Lcd& LCD() = 0;
    // Zone buttons 0..15 shown as present below count; the zone selector's range 0..count-1.
    virtual void SetNoofZones(int count) = 0;
    // The page flags (SetupCommonON, SetupControlsON, ...): true while that page is showing.
    virtual bool isShowing(SetupPage page) const = 0;
    // The zone page (ZonePanel.UpdateZN).
    virtual void UpdateZN(int zone) = 0;
    // A page redraws from the setup values: UpdateCM, UpdateCOC, UpdateSLD, UpdateKNB, UpdatePSC,
    // UpdateSWSW, UpdateRF(zone), UpdateAR(zone), UpdateDP. Pages that take no zone ignore it.
    virtual void Update(SetupPage page, int zone) = 0;
};

// The aux-effects window (Setup_AFX) and the EQ and compressor window (SetupEQCOMP), while open.
class SetupAuxEffectsWindow {
public:
    virtual ~SetupAuxEffectsWindow() = default;
    virtual void UpdateAFX() = 0;
};

class SetupEqCompWindow {
public:
    virtual ~SetupEqCompWindow() = default;
    virtual void UpdateSTPEQ() = 0;
};

// The zone-copy window (WinCopyZone), while open: it sets getback when it asks the instrument for a
// zone of the setup in edit, and takes the zone into ZoneM.
class ZoneCopyWindow {
public:
    virtual ~ZoneCopyWindow() = default;
    bool getback = false;
    platform::ByteBuffer ZoneM;
};

// The three lines of the setup browser's display: the setup id in at least four digits, three
// blanks and the name; the category name; "Zones: " and the zone count.
std::vector<std::string> BaseLines(int setupId, const std::string& name, int category, int zones);

// The setup in edit's displays; Display_Base, Display_FX and Display_Zone of the setup in edit call
// them once installed.
void Display_Base();
void Display_FX();
void Display_Zone(int zone);

void Install();
void Remove();

}  // namespace SetupDisplay
