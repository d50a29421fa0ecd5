// Value menus and value entry: a request for a control's value menu goes to the page handler of its
// domain (or to a chooser window for a few parameters), and typed entry opens the value picker
// window at the pointer.

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/choosers.h"
#include "params/control/control_arithmetic.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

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
    if (DomainType == kLayer && Group == kLayerChainGroup && index == kLayerChainParameter) {
        callEach(&Choosers::FXSelect_ShowMe, kLayerChainChooserKind, channel, layer, value);
        return;
    }
    if (DomainType == kSetup && Group == kZoneProgramGroup && index == kZoneProgramParameter) {
        callEach(&Choosers::ProgSelect_ShowMe, "Szone", layer, value);
        return;
    }
    DomainPage* page = ParameterDomains::pageOf(DomainType);
    if (!page) return;
    ParameterEvent e;
    e.index = index;
    e.dx = dx;
    e.dy = dy;
    const DomainRow& row = rowOf(DomainType);
    if (!row.hasMenu) return;
    if (row.menuFields & DomainRow::kChannel) e.channel = channel;
    if (row.menuFields & DomainRow::kLayer) e.layer = layer;
    if (row.menuFields & DomainRow::kControl) e.control = this;
    if (row.menuFields & DomainRow::kChainAndBox) {
        e.chain = editState().Cur_Chain;
        e.box = BoxNo;
    }
    page->ShowMenu(e);
}

// The picker window opens at the pointer with the rows of the descriptor's domain; a chosen value
// comes back through PutValue. An LED has no picker.
void StSVirPRGCont::CEXE_PopCnt(int channel, int layer, int /*index*/, int value) {
    if (CntType == kLed) return;
    callEach(&Choosers::openAtPointer, *this, channel, layer, value,
             ControlArithmetic::pickerWidth(CntType, ValueLabWidth));
}

void StSVirPRGCont::CEXE_ROZ(int channel, int layer) {
    callEach(&Choosers::SpokenValueChooser_ShowMe, *this, editState().Pref_Control[3] != 0, channel, layer, mValue);
}
