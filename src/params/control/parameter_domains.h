#pragma once
// What a parameter control reaches outside itself, by domain: the page handlers that own its
// parameter and name the store key of its range, the formatters that make value texts, and the
// chooser windows that some value menus open instead of a pop-up.
//
// Each is an interface with do-nothing (or decimal-text) defaults. The page that owns a domain
// attaches its handlers to the change hub; with none attached, an edit of that domain goes nowhere.
// Tests attach recording fakes.

#include <optional>
#include <string>

#include "model/parameters/domain_codes.h"
#include "model/parameters/parameter_store.h"

class StSVirPRGCont;

namespace ParameterDomains {

// Panel groups that change the routing of a value menu or an edit.
inline constexpr int kAlgorithmBlockGroup = 379;  // layer DSP-block parameters
inline constexpr int kLayerChainGroup = 363;      // the layer's effect-chain choice (parameter 277)
inline constexpr int kZoneProgramGroup = 43;      // a zone's program assignment (parameter 93)

// One call of a page handler. Only the fields that the domain's handler takes are filled; the
// others stay 0 (see each handler).
struct ParameterEvent {
    StSVirPRGCont* control = nullptr;
    int channel = 0;  // MIDI channel of the program in edit
    int layer = 0;    // layer; the zone for setup handlers
    int chain = 0;    // effect handlers: the effect chain
    int box = 0;      // effect handlers: the effect box
    int block = 0;    // layer DSP-block handler: the block 0..3
    int index = 0;    // parameter number (for a DSP-block parameter, its number within the block)
    int value = 0;
    int dx = 0;       // value menus: offset from the pointer to the menu's top-left corner
    int dy = 0;
};

// The page handlers of one domain. Field use, by domain:
//   701 program common:  channel, index, value
//   703 effect panels:   ValueChanged: control, chain, box, index, value; Par_MouseUp: channel, layer,
//                        index, value; RightClick: channel, layer, index; ShowMenu: control, chain 0,
//                        box 0, index, dx, dy
//   705 effect rack:     ValueChanged as 703; ShowMenu with the chain in edit and the control's box
//   707 organ mode:      channel, index, value
//   709 layer:           channel, layer, index, value; ValueChangedM also block
//   711 master:          index, value; ShowMenu: control, index, dx, dy
//   713 setup:           control, layer (the zone), index, value
//   799 info pages:      ValueChanged: channel, index, value; the page sends the entry (mode 1)
class DomainPage {
public:
    virtual ~DomainPage() = default;
    virtual void ValueChanged(const ParameterEvent& /*event*/) {}
    virtual void ValueChangedM(const ParameterEvent& /*event*/) {}  // layer DSP-block parameters
    virtual void Par_MouseUp(const ParameterEvent& /*event*/) {}
    virtual void RightClick(const ParameterEvent& /*event*/) {}
    virtual void ShowMenu(const ParameterEvent& /*event*/) {}
    // The parameter store's key of the value that ValueChanged would edit for the event, where the
    // store holds it and its range is the parameter's: the control takes that key's range, and the
    // store's set is the edit's one range check. Nothing where the page keeps the value elsewhere;
    // the control then keeps the range its table gave it.
    virtual std::optional<parameter_store::Key> keyOf(const ParameterEvent& /*event*/) const { return std::nullopt; }
    // Whether the page's domain, one the controls have no row of their own for, is edited by key
    // alone: its controls hand an edit to ValueChanged with the channel and layer and show the
    // store's value of the key keyOf names, as a number. A domain without a row whose page says no
    // is ignored by its controls.
    virtual bool byKey() const { return false; }
};

// The page of each domain, by its domain type: the domain's handlers attach theirs at start-up; a
// window that takes a domain's events itself (the info window) attaches its page while it is
// open, in front of the handlers'. pageOf answers the page attached last and not yet detached.
void attachPage(DomainPage* page, int domainType);
void detachPage(DomainPage* page, int domainType);
DomainPage* pageOf(int domainType);
void resetPages();

// The value formatters of the domains. The defaults write the value in decimal digits.
class ValueFormatters {
public:
    virtual ~ValueFormatters() = default;
    virtual std::string Let_Layer_Label(int channel, int layer, int parameter, int value) const;
    virtual std::string Let_PrgCommon_Label(int channel, int parameter, int value) const;
    virtual std::string Let_AlgMod_Label(int block, int parameter, int value) const;
    virtual std::string Let_QH7_Label(int channel, int code, int value) const;
    virtual std::string Let_Setup_Label(int parameter, int value) const;
    virtual std::string Let_MIDI_Label(int code, int value) const;
};

void setValueFormatters(const ValueFormatters* formatters);  // nullptr restores the defaults
const ValueFormatters& formatters();

// The windows attach their choosers to the change hub while they are open.

// Back to the start-up state: default formatters.
void reset();

}  // namespace ParameterDomains
