#pragma once
// The logic of the setup editor's zone page (ZonePanel, SetupZoneCon), without a screen: its list
// of zone controls, the full refresh for a zone (UpdateZN: the program LCD, the key and velocity
// bars, the "Arp Settings" button, every control, the key-trigger boxes), the redraw after a zone
// value was edited, and what its bars, buttons, LCD and key-trigger group do.
//
// The page holds no zone data: it reads the setup values of the current zone. Every edit goes
// through the zone control's PutValue to the setup page handler, which holds it to the control's
// range, stores it and sends it at once (nothing while off line); a key trigger's destination or
// value goes through editing/setup/zone/zone_key_triggers.h likewise.

#include <array>
#include <string>

#include "editing/setup/zone/zone_program.h"
#include "model/core/change_hub.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"

namespace SetupEditor {
class PageHost;
}

namespace SetupZonePage {

inline constexpr int kArpeggiator = 22;
using setup_parameters::kStatus;
inline constexpr int kKeyLow = setup_parameters::kKeyZoneLow, kKeyHigh = setup_parameters::kKeyZoneHigh;
inline constexpr int kProgram = setup_parameters::kProgramAssign;
using setup_parameters::kChannel;
using setup_parameters::kVelocityLow;
using setup_parameters::kVelocityHigh;
inline constexpr int kArpPage = 6;
inline constexpr const char* kLearnTag = "Szone";

// The LCD's four lines for program `id`: its bank and number directly followed by its name, the id
// in four digits, its main and its sub category.
std::array<std::string, 4> LcdCaptions(int id);
// The stored program's name ("" for none).
std::string ProgramName(int id);

// What the key-trigger boxes show: the key and its name, the destination (-1: none) and its name,
// the value and its text.
struct KeyTriggerShown {
    int key = 0;
    std::string keyText;
    int destination = -1;
    std::string destinationText;
    int value = 0;
    std::string valueText;
    bool operator==(const KeyTriggerShown&) const = default;
};
KeyTriggerShown KeyTriggerOf(int zone, int key);

// What the page's window shows; it implements this.
class View {
public:
    virtual ~View() = default;
    // Redraws control n from its value for the current zone.
    virtual void Par_SetValueS(int n) = 0;
    virtual void ShowKeyZone(int low, int high) = 0;       // ZoneKey.Set_Zone
    virtual void ShowVelocityZone(int low, int high) = 0;  // VelZone.Set_Zone
    virtual void ShowArpButton(bool visible) = 0;          // ButA
    virtual void ShowLcd(const std::string& name, const std::array<std::string, 4>& captions) = 0;
    // The key-trigger boxes, set without raising their change events.
    virtual void ShowKeyTrigger(const KeyTriggerShown& shown) = 0;
};

class Model : private Setup_Menu_Module::ZoneProgramDisplay {
public:
    // `pages`: the setup window's page host (the arpeggiator page), or nullptr.
    Model(View& view, SetupEditor::PageHost* pages);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    int ParKT = 0;  // the key whose trigger the boxes show; kept across zone changes

    static constexpr const std::array<int, New_SetupModule::kZoneParameters>& CntP() {
        return New_SetupModule::kZonePageControls;
    }

    // Full refresh for a zone; the page shows the current zone.
    void UpdateZN(int zone);

    // ---- the bars
    void ZoneKey_ValueChangedL(int key) { put(kKeyLow, key); }
    void ZoneKey_ValueChangedR(int key) { put(kKeyHigh, key); }
    void VelZone_ValueChangedB(int velocity) { put(kVelocityLow, velocity); }
    void VelZone_ValueChangedT(int velocity) { put(kVelocityHigh, velocity); }
    // The pointer over the low / high grip: that end becomes the control the keys edit.
    void ZoneKey_MoveL() { makeActive(kKeyLow); }
    void ZoneKey_MoveR() { makeActive(kKeyHigh); }

    // ---- the buttons (low and high: the range the bar shows now)
    void ButK_Release(int low, int high) const;
    void ButV_Release(int low, int high) const;
    void ButA_Click() const;
    // The program editor on the zone's MIDI channel; false, with nothing changed, when the zone's
    // channel is not 1..16.
    bool ButP_Click() const;
    void ButKT_Click() const;

    // ---- the program LCD
    void LCD_Click(int label) const;
    // The pointer inside the LCD: the zone's program is the control the keys edit.
    void LCD_Hover() { makeActive(kProgram); }

    // ---- the key-trigger group
    void ParKT_ValueChanged(int key);
    // The destination menu at the screen point; a choice goes to the destination box's PutValue,
    // which the window hands on as ParKTD_ValueChanged.
    int ParKTD_Menu(int x, int y) const;
    // A new destination (-1..177) or value (0..127) of key ParKT of the current zone: stored and
    // sent; false, with nothing changed, outside the range (the boxes show the stored values again).
    bool ParKTD_ValueChanged(int destination);
    bool ParKTV_ValueChanged(int value);

private:
    static int zone();
    void put(int n, int value) const;
    static void makeActive(int n);
    void showKeyTrigger();
    void showArp(int zone);
    void zoneValueEdited(int zone, int n);
    void ShowZoneProgram(const std::string& name, const std::array<std::string, 5>& lines) override;

    View& view_;
    SetupEditor::PageHost* pages_;
    Subscription display_;
    Subscription edited_;
};

}  // namespace SetupZonePage
