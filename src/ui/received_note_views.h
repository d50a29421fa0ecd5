#pragma once
// The displays of notes received from the instrument that the MIDI set-up window's note timers
// light and clear, by the display mode (ReceivedNotes::NoteDisplay): the layer summary's note strip
// of the program common page (1), the zone panel's note strip of the setup editor (2), and the zone
// summary strips of the main window's setup bank (3). Each window attaches its view to the change
// hub while it is open.

namespace ReceivedNoteViews {

// A note strip: shows a note, or clears every note shown.
class NoteStripView {
public:
    virtual ~NoteStripView() = default;
    virtual void set_Left(int note) = 0;
    virtual void Reset() = 0;
};

// The program common page's layer summary strip (mode 1) and the setup editor's zone panel strip
// (mode 2).
class LayerSummaryNotes : public NoteStripView {};
class ZonePanelNotes : public NoteStripView {};

// The 16 zone summary strips of the main window's setup bank (mode 3).
class ZoneSummaryNotes {
public:
    virtual ~ZoneSummaryNotes() = default;
    virtual int Chan(int zone) const = 0;  // the MIDI channel 0..15 the strip's zone plays on
    virtual void SetKeyNoteSm(int zone, int note, bool on) = 0;
    virtual void ResetKeys(int zone) = 0;
};

}  // namespace ZR5_MIDI_Module
