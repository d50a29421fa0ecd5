#pragma once
// The run state of the shared formats: the bytes every frame and object message carries for the
// model and the device, the off-line working flag, and the search start of the record reader. One
// object per run, reached through codecState(); resetCodecState() brings it back to its start-up
// values.

#include "codec/sysex_frame.h"

struct CodecState {
    // The model byte of every frame and object message.
    int Model_ID = Model_Module::kModelCodeZR5N;
    // The device byte of every frame; it stays 0.
    int Device_ID = 0;
    // The off-line working flag. It is true from start-up on and nothing clears it, so every path
    // that runs "only while off line" always runs. (The name is kept; it does not say whether an
    // instrument answers: that is editState().offline.)
    bool OFF_LINE = true;
    // Search start of ZR5_File_Module::GET_DATA_FROM_FILE_fast; callers set it to 0 before they
    // walk a text.
    int PosInString = 0;
};

CodecState& codecState();
void resetCodecState();
