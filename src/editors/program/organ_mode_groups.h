#pragma once
// The organ-mode panel codes of the LFO, ASR and function rows that the organ-mode editor shares
// with the layer editor: the organ layout gives these rows these groups, and the editor routes a
// redraw by them (the program-global rows have codes of their own).

namespace LayerPanels {

// Organ-mode panel codes of the rows these panels show.
inline constexpr int kOrganLfo1Group = 357;
inline constexpr int kOrganLfo2Group = 361;
inline constexpr int kOrganLfo2GlobalGroup = 123;
inline constexpr int kOrganAsrTriggerModeGroup = 311;
inline constexpr int kOrganAsr1TimesGroup = 313;
inline constexpr int kOrganAsr2TimesGroup = 315;
inline constexpr int kOrganAsr2GlobalTriggerModeGroup = 115;
inline constexpr int kOrganAsr2GlobalTimesGroup = 116;
inline constexpr int kOrganFunctionGroup = 349;
inline constexpr int kOrganFunctionGlobalGroup = 119;

}  // namespace LayerPanels
