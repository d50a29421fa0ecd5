// The zone branch of the spoken interface: the zone controls, sliders, switches and program-switch
// menus, the zone's parameter pages and their label maps. The controller and switch maps give the
// field of the named controller or switch in the zone's controller and switch layout.

#include <string>

#include "access/labels/roz_label_map.h"
#include "access/labels/roz_text.h"
#include "access/labels/roz_zone_labels.h"
#include "access/roz_class.h"

namespace L = RozZoneLabels;

namespace {

template <std::size_t N>
RozPage pageOf(const std::array<std::string_view, N>& rows) {
    return RozPage(rows.begin(), rows.end());
}

std::string rowLabel(std::string_view name, std::string_view word) {
    return std::string(name) + " " + std::string(word);
}

// One block per controller, six rows each in the form's order.
RozPage controllerRows(std::span<const L::Named> controllers) {
    RozPage rows;
    for (const L::Named& c : controllers) {
        for (const L::FieldWord& f : L::kControllerForm) rows.push_back(rowLabel(c.name, f.word));
    }
    return rows;
}

std::optional<int> controllerField(std::span<const L::Named> controllers, std::string_view label) {
    for (const L::Named& c : controllers) {
        for (const L::FieldWord& f : L::kControllerForm) {
            if (RozText::LabelEquals(label, rowLabel(c.name, f.word))) {
                return setup_parameters::controllerControl(c.number, f.row);
            }
        }
    }
    return std::nullopt;
}

RozPage switchRows(const L::Named& s) {
    RozPage rows;
    for (const L::FieldWord& f : L::kSwitchForm) rows.push_back(rowLabel(s.name, f.word));
    return rows;
}

std::optional<int> switchField(const L::Named& s, std::string_view label) {
    for (const L::FieldWord& f : L::kSwitchForm) {
        if (RozText::LabelEquals(label, rowLabel(s.name, f.word))) return setup_parameters::switchControl(s.number, f.row);
    }
    return std::nullopt;
}

RozPage controllerPage(std::string_view heading, std::span<const L::Named> controllers, std::string& command) {
    command = heading;
    return controllerRows(controllers);
}

RozPage switchPage(const L::SwitchPage& page, std::string& command) {
    command = page.heading;
    return switchRows(page.switchBlock);
}

}  // namespace

// ---- menu pages
RozPage RozClass::ZON_CONTROLS() { return pageOf(L::kControlsRows); }
RozPage RozClass::ZON_SLIDERS() { return pageOf(L::kSliderRows); }
RozPage RozClass::ZON_SWITCHES() { return pageOf(L::kSwitchRows); }
RozPage RozClass::ZON_PROGRAMSW() { return pageOf(L::kProgramSwitchRows); }

// ---- channel and program, arpeggiator, riff, bend
RozPage RozClass::EDIT_ZON_PRGCHN() {
    xCOMMAND = L::kChannelProgramHeading;
    return pageOf(L::kChannelProgramRows);
}

RozPage RozClass::EDIT_ZON_ARP() {
    xCOMMAND = L::kArpHeading;
    return pageOf(L::kArpRows);
}

RozPage RozClass::EDIT_ZON_RIFF() {
    xCOMMAND = L::kRiffHeading;
    return pageOf(L::kRiffRows);
}

RozPage RozClass::EDIT_ZON_CNTBEND() {
    xCOMMAND = L::kBendHeading;
    return pageOf(L::kBendRows);
}

std::optional<int> RozClass::CHG_ZON_PRGCHN(const std::string& label) const {
    return RozLabelMap::numberOf(L::kChannelProgramMap, label);
}
std::optional<int> RozClass::CHG_ZON_ARP(const std::string& label) const {
    return RozLabelMap::numberOf(L::kArpMap, label);
}
std::optional<int> RozClass::CHG_ZON_RIFF(const std::string& label) const {
    return RozLabelMap::numberOf(L::kRiffMap, label);
}
std::optional<int> RozClass::CHG_ZON_CNTBEND(const std::string& label) const {
    return RozLabelMap::numberOf(L::kBendMap, label);
}

// ---- controllers
RozPage RozClass::EDIT_ZON_CNTWHEEL() { return controllerPage(L::kWheelPage.heading, L::kWheelPage.controllers, xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_CNTWHEEL(const std::string& label) const {
    return controllerField(L::kWheelPage.controllers, label);
}
RozPage RozClass::EDIT_ZON_CNTPEDALS() { return controllerPage(L::kPedalsPage.heading, L::kPedalsPage.controllers, xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_CNTPEDALS(const std::string& label) const {
    return controllerField(L::kPedalsPage.controllers, label);
}
RozPage RozClass::EDIT_ZON_CNTPRESSURE() { return controllerPage(L::kPressurePage.heading, L::kPressurePage.controllers, xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_CNTPRESSURE(const std::string& label) const {
    return controllerField(L::kPressurePage.controllers, label);
}
RozPage RozClass::EDIT_ZON_CNTRIBBON() { return controllerPage(L::kRibbonPage.heading, L::kRibbonPage.controllers, xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_CNTRIBBON(const std::string& label) const {
    return controllerField(L::kRibbonPage.controllers, label);
}

// ---- sliders A to I
RozPage RozClass::EDIT_ZON_SLIDERA() { return controllerPage(L::kSliderHeadings[0], L::kSliders[0], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERA(const std::string& label) const {
    return controllerField(L::kSliders[0], label);
}
RozPage RozClass::EDIT_ZON_SLIDERB() { return controllerPage(L::kSliderHeadings[1], L::kSliders[1], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERB(const std::string& label) const {
    return controllerField(L::kSliders[1], label);
}
RozPage RozClass::EDIT_ZON_SLIDERC() { return controllerPage(L::kSliderHeadings[2], L::kSliders[2], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERC(const std::string& label) const {
    return controllerField(L::kSliders[2], label);
}
RozPage RozClass::EDIT_ZON_SLIDERD() { return controllerPage(L::kSliderHeadings[3], L::kSliders[3], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERD(const std::string& label) const {
    return controllerField(L::kSliders[3], label);
}
RozPage RozClass::EDIT_ZON_SLIDERE() { return controllerPage(L::kSliderHeadings[4], L::kSliders[4], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERE(const std::string& label) const {
    return controllerField(L::kSliders[4], label);
}
RozPage RozClass::EDIT_ZON_SLIDERF() { return controllerPage(L::kSliderHeadings[5], L::kSliders[5], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERF(const std::string& label) const {
    return controllerField(L::kSliders[5], label);
}
RozPage RozClass::EDIT_ZON_SLIDERG() { return controllerPage(L::kSliderHeadings[6], L::kSliders[6], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERG(const std::string& label) const {
    return controllerField(L::kSliders[6], label);
}
RozPage RozClass::EDIT_ZON_SLIDERH() { return controllerPage(L::kSliderHeadings[7], L::kSliders[7], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERH(const std::string& label) const {
    return controllerField(L::kSliders[7], label);
}
RozPage RozClass::EDIT_ZON_SLIDERI() { return controllerPage(L::kSliderHeadings[8], L::kSliders[8], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SLIDERI(const std::string& label) const {
    return controllerField(L::kSliders[8], label);
}

// ---- switches
RozPage RozClass::EDIT_ZON_SWARPSW() { return switchPage(L::kSwitchPages[0], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWARPSW(const std::string& label) const {
    return switchField(L::kSwitchPages[0].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWSW() { return switchPage(L::kSwitchPages[1], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWSW(const std::string& label) const {
    return switchField(L::kSwitchPages[1].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWFSW1() { return switchPage(L::kSwitchPages[2], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWFSW1(const std::string& label) const {
    return switchField(L::kSwitchPages[2].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWFSW2() { return switchPage(L::kSwitchPages[3], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWFSW2(const std::string& label) const {
    return switchField(L::kSwitchPages[3].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_SWFSW3() { return switchPage(L::kSwitchPages[4], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_SWFSW3(const std::string& label) const {
    return switchField(L::kSwitchPages[4].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW1() { return switchPage(L::kProgramSwitchPages[0], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW1(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[0].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW2() { return switchPage(L::kProgramSwitchPages[1], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW2(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[1].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW3() { return switchPage(L::kProgramSwitchPages[2], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW3(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[2].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW4() { return switchPage(L::kProgramSwitchPages[3], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW4(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[3].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW5() { return switchPage(L::kProgramSwitchPages[4], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW5(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[4].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW6() { return switchPage(L::kProgramSwitchPages[5], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW6(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[5].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW7() { return switchPage(L::kProgramSwitchPages[6], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW7(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[6].switchBlock, label);
}
RozPage RozClass::EDIT_ZON_PRSW8() { return switchPage(L::kProgramSwitchPages[7], xCOMMAND); }
std::optional<int> RozClass::CHG_ZON_PRSW8(const std::string& label) const {
    return switchField(L::kProgramSwitchPages[7].switchBlock, label);
}
