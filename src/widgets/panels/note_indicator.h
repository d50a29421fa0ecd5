#pragma once
// A thin dark strip that marks the notes played: each note leaves a 2-pixel cyan bar, 25 pixels an
// octave, until the strip is reset. The strip makes its picture when it opens (when its window first
// polishes it, or earlier through Event_Open), at its size then, and keeps it.

#include <QImage>
#include <QWidget>

#include <optional>

class NoteIndClass : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarWidth = 2;

    explicit NoteIndClass(QWidget* parent = nullptr);

    bool Small = false;  // layout flag of the panels; the strip does not read it
    int mHeight = 0;     // the strip's height when it opened
    int Key_Left = 0;    // the note last shown
    QImage BUFF;         // the strip's picture; null until the strip opens

    // The x of a note's bar: 25 pixels an octave plus the semitone's offset. A B shares the x of the
    // C above it. No position for a note outside 0..127.
    static std::optional<int> barLeft(int note);

    // Makes the dark picture at the strip's size. Runs once.
    void Event_Open();
    // Keeps the note in Key_Left and adds its bar; a note outside 0..127 adds nothing.
    void set_Left(int note);
    // Clears every bar.
    void Reset();
    // Deferred repaint of the whole strip or of one rectangle. Qt repaints what lies under the strip
    // by itself, so `erase` changes nothing.
    void reDraw(bool erase);
    void reDrawRect(int x, int y, int width, int height, bool erase);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillDark();

    bool opened_ = false;
};
