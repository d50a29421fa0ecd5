#pragma once
// The rows of the layer parameter table, kept by the panels that show them. Each function returns
// the rows of its panels, one per element; layerParameterRows() (layer_parameter_table.h) joins them.
// Columns of every row: element, caption, Min, Max, kind, Left, Top, width, Height, ValueLabWidth,
// Align, HasBevel, HasCaption, SliderSize, Domain, panel code, Visible, BackStyle, xIndex, Param.

#include <span>

#include "params/tables/descriptions/descriptor_rows.h"

namespace New_ProgramModule {

// "LAYER", "KEYMAP" and the velocity and key zone of the layer bar.
std::span<const ProgramTables::DescriptorRow> layerCommonRows();
// "OUTPUT", "LAYER FX" and the level panel.
std::span<const ProgramTables::DescriptorRow> layerOutputRows();
// "ALGORITHM" and "FUNCTIONS".
std::span<const ProgramTables::DescriptorRow> layerAlgorithmRows();
// "AMP ENVELOPE", "ENVELOPE 2" and "ENVELOPE 3".
std::span<const ProgramTables::DescriptorRow> layerEnvelopeRows();
// "ENVELOPE CONTROLS".
std::span<const ProgramTables::DescriptorRow> envelopeControlRows();
// "ASR", "LFO 1" and "LFO 2".
std::span<const ProgramTables::DescriptorRow> asrAndLfoRows();
// The pitch and level columns of "DSP Control and Mod".
std::span<const ProgramTables::DescriptorRow> dspControlRows();
// The four DSP block columns of "DSP Control and Mod".
std::span<const ProgramTables::DescriptorRow> dspBlockRows();

}  // namespace New_ProgramModule
