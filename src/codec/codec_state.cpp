/*
 * Keeps one state, built on first use and reset in place, so references stay valid.
 */
#include "codec/codec_state.h"

CodecState& codecState() {
    static CodecState state;
    return state;
}

void resetCodecState() { codecState() = CodecState{}; }
