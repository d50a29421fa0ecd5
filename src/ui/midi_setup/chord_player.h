#pragma once
// The chord player: one played note sent as a chord of the type chosen from its pop-up menu, on the
// play channel editState().MIDI_CH at the play velocity, three bytes at a time. A single instance
// lives for the run (Declaration_Module::Chord()); no chord is chosen at start.
//
// Chord types by ChordNo, as semitones above the played note:
//   0 "NONE" (the players send single notes), 1 "Basic" 0 7, 2 "Major" 0 4 7, 3 "Minor" 0 3 7,
//   4 "Major(2)" 0 7 12 16 19, 5 "Minor(2)" 0 7 12 15 19, 6 "Major 7" 0 4 7 10,
//   7 "Minor 7" 0 3 7 10, 8 "Major 7 (2)" 0 7 10 12 16 19, 9 "Minor 7 (2)" 0 7 10 12 15 19.

#include <optional>
#include <string>
#include <vector>

class ChordClass {
public:
    static constexpr int kChordTypes = 10;

    int ChordNo = 0;                   // the chosen type 0..9; 0: no chord
    std::vector<int> NT = std::vector<int>(11, 0);  // the chord's semitones above the played note

    // The chord menu at the pointer, items ChordName(0) to ChordName(9): the type chosen (ChordNo is
    // then that type and NT its notes), or nothing when the menu is dismissed (nothing changes).
    std::optional<int> PopMe();
    // Sends the note-ons of the chord on note, the played note first; notes above 127 are skipped.
    // Answers the notes sent (none off line), so that a player can end exactly those.
    std::vector<int> PlayChord(int note);
    // Sends the note-offs of the chord in force on note, with the play velocity; notes above 127 are
    // skipped.
    void EndChord(int note);
    // The type's name; the empty text outside 0..9.
    static std::string ChordName(int n);
    // NT becomes type n's notes; type 0 (or any other number) leaves it as it is.
    void SetChord(int n);

    // The notes of the chord in force on note that lie within 0..127, in the order they go out.
    std::vector<int> Notes(int note) const;
};

namespace Declaration_Module {

// The run's chord player.
ChordClass& Chord();
// Back to the start: no chord, NT eleven zeros.
void resetChord();

}  // namespace Declaration_Module
