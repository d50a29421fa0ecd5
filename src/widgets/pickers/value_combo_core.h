#pragma once
// The value combos without their box: the rows of the list that the opening builds, the values
// kept at opening, typed entry and the way a chosen value reaches the control that opened the list.
// `CntComboCore` serves the layer and setup controls (a list by kind), `Cnt_ComboCore` the virtual
// parameter control (a list by the descriptor's domain). The box and its window are Qt widgets
// (value_combos.h); these classes hold everything they decide.
//
// Targets are held as guarded references, which answer nullptr once the control has gone: an
// opening without a live target is refused, and a value for a control that has gone is dropped.
// The box decides when a value is applied (value_combos.h). Escape applies nothing and sends
// nothing: a value applied before it stays, and the value from before the opening is not sent again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "params/labels/pickers/picker_value_list.h"
#include "widgets/pickers/picker_target.h"

class StSVirPRGCont;

using TargetRef = std::function<PickerTarget*()>;
using DescriptorRef = std::function<StSVirPRGCont*()>;

class ValueComboCore {
public:
    static constexpr std::int64_t kNothingChosen = -9888;

    virtual ~ValueComboCore() = default;

    PickerValueList rows;  // Capt and ValInx
    std::string Caption;   // the target's value text at opening
    std::int64_t MaxX = 0;
    std::int64_t MinX = 0;
    std::int64_t NewValue = 0;
    std::int64_t OldValue = 0;  // the target's value at opening
    bool StandAlone = false;

    std::int64_t Count() const { return rows.Count(); }

    // Typed entry: applies the value of the first row the text matches and answers it; nothing when
    // no row matches or no live target takes it.
    std::optional<std::int64_t> ChangeValue(std::string_view text);
    // A row chosen by its place in the list (the spoken value choosers): applies its value.
    std::optional<std::int64_t> pickRow(std::int64_t row);
    // Escape: NewValue takes OldValue; nothing is applied.
    void escape();

protected:
    // Clears the rows and what the last opening chose.
    void startOpening();
    // Hands a value to the target; false when there is no live target for it.
    virtual bool put(std::int64_t value) = 0;
    virtual bool blocked() const { return false; }

private:
    std::optional<std::int64_t> apply(std::int64_t value);
};

class CntComboCore : public ValueComboCore {
public:
    std::string TyPeX;  // list kind of the opening, upper case
    int IndexX = 0;     // parameter index of the opening
    TargetRef PLMP;     // the single-layer control of kind "LMX"
    TargetRef PLMIX;    // the grouped-layer control of kind "LMX"
    TargetRef PSTP;     // the setup control of kind "STP"
    TargetRef ParArr;   // the column of an effect parameter row of kind "MAFX"

    // A layer control stores itself: `PLMIX` for a grouped one, else `PLMP`; the other is cleared.
    void setLayerControl(TargetRef control, bool grouped);

    // Builds the list of `kind` for parameter `index`. False, with the rows cleared, for a kind
    // without a builder, a builder that builds no list, or a kind whose target is missing or gone.
    bool open(std::string_view kind, int index);

    // The control that takes the values of the current kind; nullptr for none or one that has gone.
    PickerTarget* target() const;

protected:
    bool put(std::int64_t value) override;
};

class Cnt_ComboCore : public ValueComboCore {
public:
    DescriptorRef STSC;  // the descriptor whose parameter the list sets
    int xChan = 0;       // its two address numbers, passed unchanged to the descriptor
    int xLay = 0;
    int xIndex = 0;
    bool BlockMe = false;  // true while an opening builds the list: typed entry is ignored

    // Builds the list of the descriptor's domain; false, with the rows cleared, for a domain without
    // a builder, a builder that builds no list, or a descriptor that is missing or gone.
    bool open(DescriptorRef descriptor, int channel, int layer, std::int64_t value);

protected:
    bool put(std::int64_t value) override;
    bool blocked() const override { return BlockMe; }
};
