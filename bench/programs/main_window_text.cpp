/*
 * Paints a fixed table of short words, each in one of eight fonts, as a grid of white text on
 * black. Each paint event walks the table by run number, starting over at its end, and looks up
 * the word, its font key and from that the font's description, from which a QFont is built. The
 * early runs also have their width measured before they are drawn. Nothing is kept between paint
 * events, so each one repeats the whole work.
 */
#include "main_window_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <iterator>

namespace bench_child {

namespace {

// Plain data, so that the table can be a compile-time constant: a QFont needs the application
// object, which does not exist yet when globals are initialised.
struct FontUse {
    const char* family;
    int pixels;
    bool bold;
    bool italic;
};

// The sizes and weights the main window and the splash before it show.
enum Font { kTabs, kButtons, kNumbers, kNames, kStatus, kKeyboardLogo, kLogoMark, kSplashLine, kFontCount };
// Indexed by Font, so the rows must stay in the enum's order. A row too many does not compile, but
// a missing one would be filled with a null family and size 0.
constexpr std::array<FontUse, kFontCount> kFonts = {{{"Arial", 10, true, false},
                                                      {"Arial", 10, false, false},
                                                      {"Arial", 11, false, false},
                                                      {"Arial", 12, false, false},
                                                      {"Arial", 16, false, false},
                                                      {"Arial", 26, true, false},
                                                      {"Sans Serif", 18, true, false},
                                                      {"Sans Serif", 16, false, true}}};

struct Words {
    Font font;
    const char* word;
};

// The main window's words, each in the font its kind of text has: the tabs and the bank panel's
// buttons, the panels' buttons and captions, the program list's numbers, names and categories with
// the factory data, the bottom bar's first words, the two logo names and the splash's version line.
constexpr Words kWords[] = {
    {kTabs, "PROGRAM"}, {kTabs, "SETUP"}, {kTabs, "MIDI"}, {kTabs, "MASTER"}, {kTabs, "EFFECT"},
    {kTabs, "EQ + COMP"}, {kTabs, "MIXER"}, {kTabs, "EDIT"}, {kTabs, "Channel"}, {kTabs, "File"},
    {kTabs, "Write"}, {kTabs, "INFO"}, {kButtons, "View:"}, {kButtons, "A...Z"}, {kButtons, "Search by Name"},
    {kButtons, "Search by ID#"}, {kButtons, "All Programs"}, {kButtons, "Found"}, {kButtons, "LIBRARIAN"},
    {kButtons, "Opal Pak"}, {kButtons, "VESK 32"}, {kButtons, "GM Bank"}, {kButtons, "GM Drum Kits"},
    {kButtons, "Base 1"}, {kButtons, "Base 2"}, {kButtons, "Classic Keys"}, {kButtons, "Orchestra"},
    {kButtons, "Strings"}, {kButtons, "Exp 1"}, {kButtons, "Exp 2"}, {kButtons, "QH 7"}, {kButtons, "User A"},
    {kButtons, "User B"}, {kButtons, "User C"}, {kButtons, "User D"}, {kButtons, "User E"}, {kButtons, "User F"},
    {kButtons, "User G"}, {kButtons, "User H"}, {kButtons, "User I"}, {kButtons, "User J"}, {kButtons, "User K"},
    {kButtons, "User L"}, {kButtons, "Category:"}, {kButtons, "------"}, {kButtons, "Piano"},
    {kButtons, "E. Piano"}, {kButtons, "Clavier"}, {kButtons, "Organ"}, {kButtons, "Leads"}, {kButtons, "Pads"},
    {kButtons, "Synth"}, {kButtons, "Synth Bass"}, {kButtons, "Strings"}, {kButtons, "Brass"},
    {kButtons, "Winds"}, {kButtons, "Ensemble"}, {kButtons, "Guitar"}, {kButtons, "Bass"}, {kButtons, "Drums"},
    {kButtons, "Percussion"}, {kButtons, "Voices"}, {kButtons, "Mallets"}, {kButtons, "Hybrid"},
    {kButtons, "Sound FX"}, {kNumbers, "1"}, {kNumbers, "2"}, {kNumbers, "3"}, {kNumbers, "4"}, {kNumbers, "5"},
    {kNumbers, "6"}, {kNumbers, "7"}, {kNumbers, "8"}, {kNumbers, "999"}, {kNumbers, "3200"}, {kNumbers, "3201"},
    {kNumbers, "3700"}, {kNumbers, "4096"}, {kNumbers, "4097"}, {kNames, "Concert Piano"}, {kNames, "Piano"},
    {kNames, "Tine Keys"}, {kNames, "E. Piano"}, {kNames, "Warm Strings"}, {kNames, "Strings"},
    {kNames, "Brass Section"}, {kNames, "Brass"}, {kNames, "Rock Guitar"}, {kNames, "Guitar"},
    {kNames, "Finger Bass"}, {kNames, "Bass"}, {kNames, "Studio Kit"}, {kNames, "Drums"},
    {kNames, "Tonewheel Organ"}, {kNames, "Organ"}, {kNames, "INITIAL"}, {kNames, "-----------"},
    {kNames, "Stage Piano"}, {kNames, "Piano"}, {kNames, "Partial Bells"}, {kNames, "Mallets"},
    {kNames, "Upright Keys"}, {kNames, "Piano"}, {kNames, "Glass Pad"}, {kNames, "Pads"}, {kNames, "Saw Lead"},
    {kNames, "Leads"}, {kStatus, "Not Connected"}, {kKeyboardLogo, "ZR5N"}, {kLogoMark, "ZR5N"},
    {kSplashLine, "Version 1.0.0"},
};

// More than the 111 entries of kWords, so every font is used: runs 0 to 110 take each entry once,
// and runs 111 to 129 take the first 19 again.
constexpr int kRuns = 130;
// Counts runs from the first, so reordering kWords changes which words are measured.
constexpr int kMeasured = 82;
// The grid fits the 1009 by 640 window: the last column starts at 10 + 5 * 160 = 810, and run 129
// falls in row 21, with its baseline at 20 + 21 * 22 = 482.
constexpr int kColumns = 6;
constexpr int kCellWidth = 160;
constexpr int kRowHeight = 22;

// Qt may substitute another family when the one asked for is not installed. The size is in pixels,
// so it does not vary with the screen's DPI.
QFont fontOf(Font which) {
    const FontUse& use = kFonts[which];
    QFont font(QString::fromLatin1(use.family));
    font.setPixelSize(use.pixels);
    font.setBold(use.bold);
    font.setItalic(use.italic);
    return font;
}

}  // namespace

void MainWindowText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    const auto wordCount = static_cast<int>(std::size(kWords));
    for (int run = 0; run < kRuns; ++run) {
        const Words& words = kWords[run % wordCount];
        const QFont font = fontOf(words.font);
        painter.setFont(font);
        const QString word = QString::fromLatin1(words.word);
        int x = 10 + (run % kColumns) * kCellWidth;
        // Centres the word in the 150 pixels left of its cell: one 50 wide moves right by 50.
        // Later runs start at the cell's left edge, unmeasured here.
        if (run < kMeasured) x += (kCellWidth - 10 - QFontMetrics(font).horizontalAdvance(word)) / 2;
        // The point is the left end of the text's baseline, not its top, so the first row needs
        // the 20 pixels above it.
        painter.drawText(QPoint(x, 20 + (run / kColumns) * kRowHeight), word);
    }
}

}  // namespace bench_child
