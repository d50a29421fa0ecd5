#pragma once
// What the effect chain chooser (FXSelect) knows and does without Qt. It is opened for one of the
// effect slots (editing/effects/effect_chain_choice.h: 501 a program's Aux 1, 502 its Aux 2, ...)
// on one MIDI channel, lists "NONE" and every stored effect chain that has a name, within the range
// of the chain controls, and hands the chain chosen to FX_Module::SelectChain, which puts it into
// the slot's control like a user's edit. For the two aux slots it also shows the program's send
// level of that bus (program-common parameter 86 or 87) on the current channel.

#include <optional>
#include <string>
#include <vector>

#include "platform/problem.h"

namespace FXSelectModel {

// ShowMe's context: the slot (Cur_LayerPlus), the channel (Cur_FXChannel), the third number the
// slot's chooser passes on, and the chain shown as current (Cur_FXChain).
struct Context {
    int kind = 0;
    int channel = 0;
    int a = 0;
    int chain = 0;
};

// "Program Chn: " + channel + 1 and "  Select FX Chain for " + the slot's name for a slot of a
// program's channel ("...for Aux 1" for 501, "...for Aux 2" for 502); "Select FX Chain for " + the
// name for another slot; "Select FX Chain" for a kind that names no slot.
std::string Title(int kind, int channel);

// The program-common parameter whose value the chooser shows: 86 (501), 87 (502); none otherwise.
std::optional<int> ShownParameter(int kind);
// Its value text on the current channel; empty where there is none.
std::string ShownValue(int kind);

struct ChainRow {
    int id;
    std::string text;
    bool operator==(const ChainRow&) const = default;
};
// "NONE" (0) and every chain from 1 to 2560 that the store names, in id order.
std::vector<ChainRow> Chains();

// Applies the chosen chain to the slot of the context; the problem says why when it cannot.
[[nodiscard]] platform::Outcome Choose(const Context& context, int chain);

}  // namespace FXSelectModel
