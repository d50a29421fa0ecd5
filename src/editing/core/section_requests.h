#pragma once
// The windows' requests for one section of an instrument object: each is sent at once and answers
// the frame it sent (empty when nothing was sent), so that a caller can repeat it. The replies reach
// the windows by the receive path. An id of 0 names an edit buffer (the program of a MIDI
// channel, the setup in edit); any other id a stored object.

#include "platform/data/byte_buffer.h"

namespace SectionRequests {

// The master sections: MIDI settings, effects, and the volume and pan of the 16 channels.
platform::ByteBuffer AskMasterMidi();
platform::ByteBuffer AskMasterEffects();
platform::ByteBuffer AskMasterVolumes();

// The sections of a program: its common block, one layer, its layer summary.
platform::ByteBuffer AskProgramCommon(int id, int channel);
platform::ByteBuffer AskProgramLayer(int id, int channel, int layer);
platform::ByteBuffer AskProgramSummary(int id, int channel);
// The algorithm of a layer of a channel's program in edit (id 0), or a stored algorithm.
platform::ByteBuffer AskAlgorithm(int id, int channel, int layer);

// The sections of a setup: its base, its effects, one zone, its zone summary.
platform::ByteBuffer AskSetupBase(int id);
platform::ByteBuffer AskSetupEffects(int id);
platform::ByteBuffer AskSetupZone(int id, int zone);
platform::ByteBuffer AskSetupSummary(int id);

// Reads back one whole stored program or setup (ids from 1) in the progress window, after a write
// of it the instrument acknowledged: a failure of the read says that it is stored all the same.
void ReadBackStoredProgram(int id);
void ReadBackStoredSetup(int id);

}  // namespace SectionRequests
