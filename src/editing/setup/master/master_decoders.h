#pragma once
// The decoders of the two master sections the instrument sends, into the master values MST_PAR
// (params/parameter_state.h), synchronously: no edit can run between two of their fields.
//
// APL_Master takes the unpacked MIDI-mode section (the master object's DAT_M): the 38 fields of
// the master page and the MIDI page, each read at its row's place (model/setup_fields/master_parameter_description.h;
// the master in edit's own block already holds them where they live), then copies the clock source and the tempo
// into the setup values (STP_PAR row 0: 1026, 1025, 1027) and seeds the remembered setup tempo
// (editingState().Setup_mTempo) with a received tempo that is not 0 while it is still 0.
// APL_MasterEQCOMP takes the unpacked effects section (DAT_F): every effect row the master shares
// with the setup's effects layout, read where and as the row says (model/setup/setup_effect_description.h:
// the EQ, compressor and bar, the allocation, sends, send points, aux chains and overrides; the
// unshown aux rows are not in the block).
//
// A value is kept as the instrument holds it, also outside its control's range (an allocation of
// 2 stays 2, and its toggle then gives 0). A block shorter than a field's bytes keeps that field's
// value and every field it holds is taken; the answer then names how many fields were missing.

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace New_MasterModule {

// The setup values the MIDI-mode section also sets (row 0 of STP_PAR).
inline constexpr int kSetupTempo = 1025;
inline constexpr int kSetupClockSource = 1026;
inline constexpr int kSetupTempoCents = 1027;

platform::Outcome APL_Master(const platform::ByteBuffer& block);
platform::Outcome APL_MasterEQCOMP(const platform::ByteBuffer& block);

}  // namespace New_MasterModule
