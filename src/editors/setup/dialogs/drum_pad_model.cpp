/*
 * Turns the height of a press into depth, velocity and tint, and keeps for each pad the channel of
 * its sounding note, which Press fills and Release empties.
 */
#include "editors/setup/dialogs/drum_pad_model.h"

#include <algorithm>
#include <cstddef>

#include "editing/core/state/played_notes.h"
#include "model/objects/edit_state.h"

namespace DrumPads {

namespace {

constexpr int kTopVelocity = 127;
constexpr int kDeadBand = 10;
constexpr int kDepthScale = 128;

bool isPad(int pad) { return pad >= 0 && pad < kPadCount; }

}  // namespace

int DepthAt(int y, int height) {
    // The max keeps the divisor at 1 or more for pads 10 pixels high or less. At height 100 the
    // scale is 128 / 90, so y = 50 gives depth 71 and velocity 56.
    const double scale = static_cast<double>(kDepthScale) / std::max(height - kDeadBand, 1);
    return std::clamp(static_cast<int>(y * scale), 0, kTopVelocity);
}

int VelocityOf(int depth) { return std::clamp(kTopVelocity - depth, 1, kTopVelocity); }

int TintRed(int depth) { return static_cast<int>(254 - depth / 1.8); }

std::string LevelText(int value) { return std::to_string(value) + "%"; }

void PadPlayer::Press(int pad, int velocity) {
    if (!isPad(pad)) return;
    // Must come before channel_ is overwritten: with the old channel lost, a note begun before
    // MIDI_CH changed could no longer be ended.
    Release(pad);
    const int channel = editState().MIDI_CH & 0x0F;
    const int note = kPads[static_cast<std::size_t>(pad)].note;
    PlayedNotes::NoteOn(channel, note, std::clamp(velocity, 1, kTopVelocity));
    channel_[static_cast<std::size_t>(pad)] = channel;
}

void PadPlayer::Release(int pad) {
    if (!isPad(pad)) return;
    std::optional<int>& channel = channel_[static_cast<std::size_t>(pad)];
    if (!channel) return;
    PlayedNotes::NoteOff(*channel, kPads[static_cast<std::size_t>(pad)].note);
    channel.reset();
}

void PadPlayer::ReleaseAll() {
    for (int pad = 0; pad < kPadCount; ++pad) Release(pad);
}

bool PadPlayer::sounding(int pad) const { return isPad(pad) && channel_[static_cast<std::size_t>(pad)].has_value(); }

}  // namespace DrumPads
