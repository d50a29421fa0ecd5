/*
 * Answers a picture name with an image that is painted on the first request and reused afterwards.
 * The first call to `picture` builds a table from names to painter functions; a name not yet in
 * the cache of painted images is then looked up in that table, painted and stored. An unknown name
 * yields a shared null image.
 */
#include "widgets/skin.h"

#include <functional>
#include <map>

#include "widgets/skin_painters.h"

namespace Skin {

namespace {

using Painter = std::function<QImage()>;

// Holds functions, not images, so building the table paints nothing.
std::map<std::string, Painter> makePainters() {
    using namespace Painters;
    std::map<std::string, Painter> painters = {
        {"iLedR_0", [] { return led(0); }},
        {"iLedR_1", [] { return led(1); }},
        {"iLedR_2", [] { return led(2); }},
        {"Knob_Velmarin_Filmstrip", [] { return knobStrip(0); }},
        {"Knob_V_film", [] { return knobStrip(1); }},
        {"Knob_V_Pan_film", [] { return knobStrip(2); }},
        {"MVPanelM", [] { return panelTile(50); }},
        {"MVPanelM_100", [] { return panelTile(100); }},
        {"Backgrd1", [] { return labelTile(); }},
        {"slidVP_T", [] { return trackPiece(5, 5, true, -1); }},
        {"slidVP_C", [] { return trackPiece(5, 1, true, 0); }},
        {"slidVP_B", [] { return trackPiece(5, 5, true, 1); }},
        {"slidVPX", [] { return thumb(true); }},
        {"slidHP_L", [] { return trackPiece(5, 5, false, -1); }},
        {"slidHP_C", [] { return trackPiece(1, 5, false, 0); }},
        {"slidHP_R", [] { return trackPiece(5, 5, false, 1); }},
        {"slidHPX", [] { return thumb(false); }},
        {"Drawbar_Brown", [] { return drawbar(QColor(0x6B3E1F), QColor(0xF0E6D2)); }},
        {"Drawbar_White", [] { return drawbar(QColor(0xEDEAE2), QColor(0x202020)); }},
        {"Drawbar_Black", [] { return drawbar(QColor(0x1C1C1C), QColor(0xE8E8E8)); }},
        {"SmallArr", [] { return smallArrow(); }},
    };
    for (const char* word : {"Main", "Sub", "Pre", "Post", "Auto", "Prg"}) {
        const QString face = QString::fromLatin1(word);
        // The lambda runs after this loop pass has ended, so it keeps its own copy of the word.
        // For "Main" the two entries are ComMainup and ComMaindn.
        painters[std::string("Com") + word + "up"] = [face] { return buttonFace(face, false); };
        painters[std::string("Com") + word + "dn"] = [face] { return buttonFace(face, true); };
    }
    return painters;
}

}  // namespace

const QImage& picture(const std::string& name) {
    static const std::map<std::string, Painter> painters = makePainters();
    static std::map<std::string, QImage> painted;
    static const QImage none;
    const auto done = painted.find(name);
    if (done != painted.end()) return done->second;
    const auto painter = painters.find(name);
    if (painter == painters.end()) return none;
    // Adding to a std::map moves no existing entry and nothing is erased here, so references
    // handed out earlier stay valid.
    return painted.emplace(name, painter->second()).first->second;
}

}  // namespace Skin
