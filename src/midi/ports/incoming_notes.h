#pragma once
// The queue of incoming note ons that the MIDI set-up window lights: a first-in first-out queue of
// (channel, note, velocity) triples with a fixed room of 2000 triples.

#include <array>

class ColClass {
public:
    static constexpr int kRoom = 2000;

    // Appends a triple; a note that arrives while the queue is full is dropped.
    void Add(int a, int b, int c);
    // Drops the front triple; nothing when the queue is empty.
    void Remove();

    std::array<int, kRoom + 1> A{};  // channel 0..15
    std::array<int, kRoom + 1> B{};  // note number
    std::array<int, kRoom + 1> C{};  // velocity
    int Count = 0;
};

namespace ZR5_MIDI_Module {

// A received note on: queued, and announced on the change hub as Subject::ReceivedNote (the MIDI
// set-up window's note lights, while that window exists, (re)start the one-shot timer that shows
// the queue).
void Accept_NT(int channel, int note, int velocity);

}  // namespace ZR5_MIDI_Module
