// The zone branch of the spoken interface: the zone controls, sliders, switches and program-switch
// menus, the zone's parameter pages and their label maps. The controller and switch maps give the
// field of the named controller or switch in the zone's controller and switch layout.

#include <string>

#include "access/labels/roz_label_map.h"
#include "access/labels/roz_text.h"
#include "access/labels/roz_zone_labels.h"
#include "access/roz_class.h"

namespace ZL = RozZoneLabels;

namespace {

// Joins the two parts with a single blank. Both the page builders and the field lookups take their
// labels from here, so a change of format reaches the shown row and its lookup together.
std::string rowLabel(std::string_view name, std::string_view word) {
    return std::string(name) + " " + std::string(word);
}

// One block per controller, six rows each in the form's order.
RozPage controllerRows(std::span<const ZL::Named> controllers) {
    // Rows are grouped by controller, not by form word: two controllers give all rows of the
    // first, then all rows of the second. An empty controller list gives an empty page.
    RozPage rows;
    for (const ZL::Named& c : controllers) {
        for (const ZL::FieldWord& f : ZL::kControllerForm) rows.push_back(rowLabel(c.name, f.word));
    }
    return rows;
}

// The reverse of controllerRows: it builds the same labels in the same order and compares each
// with the one given. If two rows had equal labels, the first would be taken.
std::optional<int> controllerField(std::span<const ZL::Named> controllers, std::string_view label) {
    for (const ZL::Named& c : controllers) {
        for (const ZL::FieldWord& f : ZL::kControllerForm) {
            if (RozText::LabelEquals(label, rowLabel(c.name, f.word))) {
                // The field comes from the controller's own number and the form word's row, not
                // from positions in the loops, so reordering either table moves the spoken rows
                // without changing the fields they edit.
                return setup_parameters::controllerControl(c.number, f.row);
            }
        }
    }
    // Reached when the label belongs to none of the controllers passed in, as for a row of another
    // page.
    return std::nullopt;
}

// A switch page holds a single switch, so one pass over the form gives the whole page.
RozPage switchRows(const ZL::Named& s) {
    RozPage rows;
    for (const ZL::FieldWord& f : ZL::kSwitchForm) rows.push_back(rowLabel(s.name, f.word));
    return rows;
}

// The reverse of switchRows, with the same label building, so each row that switchRows returns can
// be found again for the same switch.
std::optional<int> switchField(const ZL::Named& s, std::string_view label) {
    for (const ZL::FieldWord& f : ZL::kSwitchForm) {
        // As with controllers, the switch's number and the form row select the field; the place in
        // the table has no part in it.
        if (RozText::LabelEquals(label, rowLabel(s.name, f.word))) return setup_parameters::switchControl(s.number, f.row);
    }
    return std::nullopt;
}

// Opens a controller page. The heading has to be stored along with the rows, because Z_PAR chooses
// the label lookup by heading; with the previous page's heading left in place, these rows would be
// searched in that page's lookup.
RozPage controllerPage(std::string_view heading, std::span<const ZL::Named> controllers, std::string& command) {
    command = heading;
    return controllerRows(controllers);
}

// The switch counterpart of controllerPage. Heading and switch come from one table entry, so they
// cannot drift apart as two separately indexed lists could.
RozPage switchPage(const ZL::SwitchPage& page, std::string& command) {
    command = page.heading;
    return switchRows(page.switchBlock);
}

}  // namespace

// ---- menu pages
RozPage RozClass::ZON_CONTROLS() { return pageOf(ZL::kControlsRows); }
// The menu pages store no heading here, unlike the EDIT_ pages, since their rows lead to further
// pages and are not parameters themselves.
RozPage RozClass::ZON_SLIDERS() { return pageOf(ZL::kSliderRows); }
RozPage RozClass::ZON_SWITCHES() { return pageOf(ZL::kSwitchRows); }
RozPage RozClass::ZON_PROGRAMSW() { return pageOf(ZL::kProgramSwitchRows); }

// ---- channel and program, arpeggiator, riff, bend
RozPage RozClass::EDIT_ZON_PRGCHN() {
    // This heading is also listed in kHeadings beside CHG_ZON_PRGCHN, and that entry is how a row
    // of this page reaches its number. A page given another heading needs its entry there changed
    // as well.
    xCOMMAND = ZL::kChannelProgramHeading;
    return pageOf(ZL::kChannelProgramRows);
}

// The rows and the numbers of this page come from two separate tables, kArpRows and kArpMap. A row
// added to the first needs a matching label in the second, or it is shown but finds no parameter.
RozPage RozClass::EDIT_ZON_ARP() {
    xCOMMAND = ZL::kArpHeading;
    return pageOf(ZL::kArpRows);
}

RozPage RozClass::EDIT_ZON_RIFF() {
    xCOMMAND = ZL::kRiffHeading;
    return pageOf(ZL::kRiffRows);
}

// The bend page takes fixed rows and a label map, while the other controller pages build their
// rows from a controller list.
RozPage RozClass::EDIT_ZON_CNTBEND() {
    xCOMMAND = ZL::kBendHeading;
    return pageOf(ZL::kBendRows);
}

// Looks the label up in this page's map alone. The caller has to have picked the method by the
// page's heading, as resolve does through kHeadings; the label by itself does not say which page
// it came from.
std::optional<int> RozClass::CHG_ZON_PRGCHN(const std::string& label) const {
    return RozLabelMap::numberOf(ZL::kChannelProgramMap, label);
}
std::optional<int> RozClass::CHG_ZON_ARP(const std::string& label) const {
    return RozLabelMap::numberOf(ZL::kArpMap, label);
}
std::optional<int> RozClass::CHG_ZON_RIFF(const std::string& label) const {
    return RozLabelMap::numberOf(ZL::kRiffMap, label);
}
std::optional<int> RozClass::CHG_ZON_CNTBEND(const std::string& label) const {
    return RozLabelMap::numberOf(ZL::kBendMap, label);
}

// ---- controllers
RozPage RozClass::EDIT_ZON_CNTWHEEL() { return controllerPage(ZL::kWheelPage.heading, ZL::kWheelPage.controllers, xCOMMAND); }
// Uses the same controller list that built the page, so page and lookup follow a change to that
// list together.
std::optional<int> RozClass::CHG_ZON_CNTWHEEL(const std::string& label) const {
    return controllerField(ZL::kWheelPage.controllers, label);
}
RozPage RozClass::EDIT_ZON_CNTPEDALS() { return controllerPage(ZL::kPedalsPage.heading, ZL::kPedalsPage.controllers, xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_CNTPEDALS(const std::string& label) const {
    return controllerField(ZL::kPedalsPage.controllers, label);
}
// As on the other controller pages, the heading and the controllers are read from the same page
// entry.
RozPage RozClass::EDIT_ZON_CNTPRESSURE() {
    return controllerPage(ZL::kPressurePage.heading, ZL::kPressurePage.controllers, xCOMMAND);
}
std::optional<int> RozClass::CHG_ZON_CNTPRESSURE(const std::string& label) const {
    return controllerField(ZL::kPressurePage.controllers, label);
}
RozPage RozClass::EDIT_ZON_CNTRIBBON() { return controllerPage(ZL::kRibbonPage.heading, ZL::kRibbonPage.controllers, xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_CNTRIBBON(const std::string& label) const {
    return controllerField(ZL::kRibbonPage.controllers, label);
}

// ---- sliders A to I
RozPage RozClass::EDIT_ZON_SLIDERA() { return controllerPage(ZL::kSliderHeadings[0], ZL::kSliders[0], xCOMMAND); }
// The sliders run from index 0 for A to index 8 for I. One index has to be used in
// kSliderHeadings, in kSliders and in the kHeadings entry that names this method; a mismatch would
// search another slider's controllers.
std::optional<int> RozClass::CHG_ZON_SLIDERA(const std::string& label) const {
    return controllerField(ZL::kSliders[0], label);
}
RozPage RozClass::EDIT_ZON_SLIDERB() { return controllerPage(ZL::kSliderHeadings[1], ZL::kSliders[1], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERB(const std::string& label) const {
    return controllerField(ZL::kSliders[1], label);
}
RozPage RozClass::EDIT_ZON_SLIDERC() { return controllerPage(ZL::kSliderHeadings[2], ZL::kSliders[2], xCOMMAND); }
// For slider C the index is 2 in both the page and the lookup, and kHeadings pairs
// kSliderHeadings[2] with this method.
std::optional<int> RozClass::CHG_ZON_SLIDERC(const std::string& label) const {
    return controllerField(ZL::kSliders[2], label);
}
RozPage RozClass::EDIT_ZON_SLIDERD() { return controllerPage(ZL::kSliderHeadings[3], ZL::kSliders[3], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERD(const std::string& label) const {
    return controllerField(ZL::kSliders[3], label);
}
RozPage RozClass::EDIT_ZON_SLIDERE() { return controllerPage(ZL::kSliderHeadings[4], ZL::kSliders[4], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERE(const std::string& label) const {
    return controllerField(ZL::kSliders[4], label);
}
RozPage RozClass::EDIT_ZON_SLIDERF() { return controllerPage(ZL::kSliderHeadings[5], ZL::kSliders[5], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERF(const std::string& label) const {
    return controllerField(ZL::kSliders[5], label);
}
RozPage RozClass::EDIT_ZON_SLIDERG() { return controllerPage(ZL::kSliderHeadings[6], ZL::kSliders[6], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERG(const std::string& label) const {
    return controllerField(ZL::kSliders[6], label);
}
RozPage RozClass::EDIT_ZON_SLIDERH() { return controllerPage(ZL::kSliderHeadings[7], ZL::kSliders[7], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERH(const std::string& label) const {
    return controllerField(ZL::kSliders[7], label);
}
RozPage RozClass::EDIT_ZON_SLIDERI() { return controllerPage(ZL::kSliderHeadings[8], ZL::kSliders[8], xCOMMAND); }
// The last slider, index 8, so both slider tables need at least nine entries.
std::optional<int> RozClass::CHG_ZON_SLIDERI(const std::string& label) const {
    return controllerField(ZL::kSliders[8], label);
}

// ---- switches
RozPage RozClass::EDIT_ZON_SWARPSW() { return switchPage(ZL::kSwitchPages[0], xCOMMAND); }
// The page and its lookup have to name the same kSwitchPages entry, since the switch number that
// goes into the field comes from that entry.
std::optional<int> RozClass::CHG_ZON_SWARPSW(const std::string& label) const {
    return switchField(ZL::kSwitchPages[0].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWSW() { return switchPage(ZL::kSwitchPages[1], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWSW(const std::string& label) const {
    return switchField(ZL::kSwitchPages[1].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWFSW1() { return switchPage(ZL::kSwitchPages[2], xCOMMAND); }
// The numbered switches here start after two other pages, so the index is the digit in the
// method's name plus one: 1 is entry 2, 2 is entry 3 and 3 is entry 4.
std::optional<int> RozClass::CHG_ZON_SWFSW1(const std::string& label) const {
    return switchField(ZL::kSwitchPages[2].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWFSW2() { return switchPage(ZL::kSwitchPages[3], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWFSW2(const std::string& label) const {
    return switchField(ZL::kSwitchPages[3].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWFSW3() { return switchPage(ZL::kSwitchPages[4], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWFSW3(const std::string& label) const {
    return switchField(ZL::kSwitchPages[4].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW1() { return switchPage(ZL::kProgramSwitchPages[0], xCOMMAND); }
// These pages have their own table, in which the index is the digit in the method's name less one:
// 1 is entry 0 and 8 is entry 7.
std::optional<int> RozClass::CHG_ZON_PRSW1(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[0].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW2() { return switchPage(ZL::kProgramSwitchPages[1], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW2(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[1].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW3() { return switchPage(ZL::kProgramSwitchPages[2], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW3(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[2].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW4() { return switchPage(ZL::kProgramSwitchPages[3], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW4(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[3].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW5() { return switchPage(ZL::kProgramSwitchPages[4], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW5(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[4].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW6() { return switchPage(ZL::kProgramSwitchPages[5], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW6(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[5].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW7() { return switchPage(ZL::kProgramSwitchPages[6], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW7(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[6].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW8() { return switchPage(ZL::kProgramSwitchPages[7], xCOMMAND); }
// The highest entry used is 7, so kProgramSwitchPages needs at least eight entries.
std::optional<int> RozClass::CHG_ZON_PRSW8(const std::string& label) const {
    return switchField(ZL::kProgramSwitchPages[7].switchBlock, label);
}
