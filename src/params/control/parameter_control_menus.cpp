// Value menus and value entry: a request for a control's value menu goes to the page handler of its
// domain (or to a chooser window for a few parameters), and typed entry opens the value picker.

#include "model/change_hub.h"
#include "model/edit_state.h"
#include "params/control/control_arithmetic.h"
#include "params/control/parameter_control.h"
#include "params/tables/parameter_domains.h"
#include "params/labels/value_menus.h"
#include "platform/value_entry.h"

using namespace ParameterDomains;

namespace {

constexpr int kLayerChainParameter = 277;
constexpr int kLayerChainChooserKind = 504;
constexpr int kZoneProgramParameter = 93;

}  // namespace

void StSVirPRGCont::Show_Menu(int channel, int layer, int x, int y) {
    CEXE_Show_Menu(channel, layer, xIndex, mValue, width - x - labWidth(), labHeight() - y);
}

void StSVirPRGCont::CEXE_Show_Menu(int channel, int layer, int index, int value, int dx, int dy) {
    ValueChoosers* choosers = changeHub().view<ValueChoosers>();
    if (DomainType == kLayer && Group == kLayerChainGroup && index == kLayerChainParameter) {
        if (choosers) choosers->FXSelect_ShowMe(kLayerChainChooserKind, channel, layer, value);
        return;
    }
    if (DomainType == kSetup && Group == kZoneProgramGroup && index == kZoneProgramParameter) {
        if (choosers) choosers->ProgSelect_ShowMe("Szone", layer, value);
        return;
    }
    DomainPage* page = changeHub().view<DomainPage>(DomainType);
    if (!page) return;
    ParameterEvent e;
    e.index = index;
    e.dx = dx;
    e.dy = dy;
    switch (DomainType) {
        case kLayer:
            e.channel = channel;
            e.layer = layer;
            break;
        case kProgramCommon:
        case kOrganMode: e.channel = channel; break;
        case kMaster: e.control = this; break;
        case kSetup:
            e.control = this;
            e.layer = layer;
            break;
        case kEffectPanels: e.control = this; break;
        case kEffectRack:
            e.control = this;
            e.chain = editState().Cur_Chain;
            e.box = BoxNo;
            break;
        default: return;
    }
    page->ShowMenu(e);
}

// The picker lists every value of the range that has a text; where the domain has no rule for the
// value text, the value in decimal digits.
void StSVirPRGCont::CEXE_PopCnt(int channel, int layer, int /*index*/, int value) {
    if (CntType == kLed) return;
    std::vector<platform::ValueChoice> choices;
    for (long long v = Min; v <= Max; ++v) {
        const int candidate = static_cast<int>(v);
        const std::string text = valueTextFor(channel, layer, candidate).value_or(std::to_string(candidate));
        if (!text.empty()) choices.push_back({text, candidate});
    }
    if (choices.empty()) return;
    const int pickerWidth = ControlArithmetic::pickerWidth(CntType, ValueLabWidth);
    if (const auto chosen = platform::valueEntry().pickValue(choices, value, pickerWidth)) {
        PutValue(channel, layer, *chosen);
    }
}

void StSVirPRGCont::CEXE_ROZ(int channel, int layer) {
    if (ValueChoosers* choosers = changeHub().view<ValueChoosers>()) {
        choosers->SpokenValueChooser_ShowMe(*this, editState().Pref_Control[3] != 0, channel, layer, mValue);
    }
}

namespace ValueMenus {

std::optional<int> showValueMenu(StSVirPRGCont& control, int channel, int layer,
                                 const std::vector<platform::MenuItem>& items) {
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    if (chosen) control.PutValue(channel, layer, *chosen);
    return chosen;
}

}  // namespace ValueMenus
