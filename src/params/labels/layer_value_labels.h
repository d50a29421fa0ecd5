#pragma once
// The texts of layer and program-common parameter values as the program editor shows them. The
// text is chosen by the parameter number from a fixed table; most rows use a value-label formatter,
// a few add a unit here, read another value of the same program (the unit switch of an effect send)
// or name an object of the store (key maps, songs). The empty text means the value has no text.
//
// Nothing here keeps state or writes anything.

#include <string>

namespace Layer_Module {

// The text of a value of layer parameter `parameter` (the number + 1000 asks for a picker form;
// only 1277 has one). Channel and layer choose the unit switch of the effect sends 278 and 279
// (New_ProgramModule::PRG_LAY 290 and 291); every other number ignores them. A number the table
// does not name gives the value in decimal.
std::string Let_Layer_Label(int channel, int layer, int parameter, int value);

// The same for the mixer and table cells: the unit switches come from the layer of the current
// channel's program in edit, and a number the table does not name (1277 included) gives the empty
// text.
std::string Let_Layer_LabelX(int layer, int parameter, int value);

// The text of a value of program-common parameter `parameter`; the unit switches of the effect
// sends 86 and 87 are New_ProgramModule::PRG_COM 176 and 177 of the channel. The program-level
// LFO 2, ASR 2 and function generators give the texts of their layer parameters.
std::string Let_PrgCommon_Label(int channel, int parameter, int value);

}  // namespace Layer_Module
