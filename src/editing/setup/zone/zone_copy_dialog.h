#pragma once
// What the zone copy dialog ("Paste Zone From..." / "Import Zone From...") shows and what its
// presses do, without a screen. The window (editors/setup/dialogs/zone_copy_dialog_window.h) paints this
// state and hands it its events.
//
// The dialog lists the stored setups of the local store in its grid (found, sorted by name, or
// every slot 1..2560), shows the zones of the chosen setup as up to 16 buttons, and every press on
// a zone button copies that zone into the target zone of the setup in edit and sends it at once
// (off line only the editor's copy changes).
//
// Paste mode asks the instrument for the target zone when it opens and takes that zone's MIDI
// channel into every pasted zone once it has come. It keeps the target zone as it was (the
// instrument's copy, and until that has come the editor's own copy taken at open), and "Cancel"
// or Escape writes it back, so Cancel undoes the presses. Only the reply for the target zone is
// taken as that copy; the display of another zone, or of a paste, never is.
//
// Import mode fills the zone just appended; it has no Cancel, and each paste leaves the
// acknowledgement continuation armed that gives the new zone the channel kept for new zones.
//
// Stored data are checked before use: the buttons offered are held to 16 zones, a zone block
// shorter than 100 bytes is never pasted, and a program id the store cannot hold is shown
// without a name.

#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "editing/setup/base/setup_display.h"
#include "model/setup/setup_parameter_description.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace ZoneCopyModel {
inline constexpr std::size_t kLeastZone = 100;  // a shorter block is no zone
using setup_parameters::kChannelByte;

struct ZoneButton {
    std::string caption = "Zone";
    bool visible = false;
    bool pressed = false;
};

enum class KeyResult { NotHandled, Close };

class WinCopyZoneModel : public SetupDisplay::ZoneCopyWindow {
public:
    explicit WinCopyZoneModel(CommandModule::ObjectGrid& grid);

    // "P": title "Paste Zone From...", asks the instrument for zone `zone` of its edit setup;
    // "A": title "Import Zone From...", Cancel hidden. `channel` goes into every pasted zone.
    void ShowMe(const std::string& mode, int zone, int channel);
    // The window opened: the list in the current mode ("Found:" first).
    void Event_Open() { GridShowType(GridMode); }

    // The list modes: 0 found, 1 sorted by name, 2 every slot; others change nothing.
    void GridShowType(int mode);
    // A grid row chosen (id below 1: none): the zone buttons of that setup.
    void GridAction(int id);
    // Grid cell text: column 0 the id, column 1 the stored setup's name, others empty.
    std::string SpGrid_GetCaption(int id, int column) const;
    // Zone button g pressed: "Select Setup!" before a setup was chosen; else the zone is pasted.
    [[nodiscard]] platform::Outcome ButL_Click(int g);
    // The block into the target zone, sent (import mode arms the channel continuation first).
    [[nodiscard]] platform::Outcome PasteMe(const platform::ByteBuffer& block);
    // "Cancel" and Escape: the target zone as it was goes back before the dialog closes.
    [[nodiscard]] platform::Outcome Cancel();
    // A key by its text: Escape closes (through Cancel), every other key is not handled.
    static KeyResult KeyDown(const std::string& key);

    // Only the reply for the target zone is the instrument's copy of it.
    bool TakesZone(int zone) const override { return zone == ToL; }

    // The zone buttons a stored setup offers: its zone count, held to 0..16.
    static int OfferedZones(int id);
    // "n", four blanks (zones 1-9) or three (10-16), the program id in four digits, two blanks,
    // the stored program's name (none for an id the store does not hold).
    static std::string ButtonCaption(int zone, int program);

    std::string TypeX;
    int ToL = 0;
    int midi_Ch = 0;
    int FromPN = 0;
    int GridMode = 0;
    std::string title = "-";
    std::string modeCaption = "Found";
    bool cancelVisible = true;
    bool summaryVisible = false;
    std::array<int, 5> summary{};  // ZoneSumValues of the zone last pressed
    std::array<ZoneButton, ObjectKinds::kZones> buttons{};
    std::string spoken;  // the last text handed to speech

private:
    CommandModule::ObjectGrid& grid_;
    platform::ByteBuffer atOpen_;  // the editor's copy of the target zone when paste mode opened
};

}  // namespace ZoneCopyModel
