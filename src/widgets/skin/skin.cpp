/*
 * Maps each picture name to a painter function and keeps what the painters produce, one image per
 * name and scale. The table is assembled once, on the first request, from a fixed list, two local
 * helpers for LEDs and button pieces, and the add functions of the other skin headers. `picture`
 * clamps the scale, looks in the cache and paints only on a miss. `blank` gives painters a
 * transparent canvas measured in screen pixels, and `naturalSize` undoes its rounding, so the two
 * have to change together.
 */
#include "widgets/skin/skin.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "widgets/skin/skin_algorithm_buttons.h"
#include "widgets/skin/skin_key_pictures.h"
#include "widgets/skin/skin_learn_button_pictures.h"
#include "widgets/skin/skin_midi_setup_pictures.h"
#include "widgets/skin/skin_mixer_pictures.h"
#include "widgets/skin/skin_octave_pictures.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/skin/skin_scroll_pictures.h"
#include "widgets/skin/skin_step_pictures.h"
#include "widgets/skin/skin_track_pictures.h"

namespace Skin {

namespace {

using Painter = std::function<QImage(qreal scale)>;

// The LED lamps: name stem, colours (off, on, pressed) and shape. Names keep their capital I where
// the program's pictures have it.
struct LedFamily {
    // Indexed by state: 0 off, 1 on, 2 pressed. `addLeds` passes the same index to the painter, so
    // the order of the names decides which colour each one shows.
    const char* names[3];
    // Written without an alpha byte; QColor built from a QRgb ignores alpha, so the colours come
    // out opaque.
    QRgb off, on, pressed;
    bool square;
};

constexpr LedFamily kLedFamilies[] = {
    {{"iLedR0", "iLedR1", "IledR2"}, 0x4A1512, 0xFF3B30, 0x9A2A22, false},
    {{"IledY0", "IledY1", "IledY2"}, 0x463A0E, 0xFFD23F, 0x9A7F22, false},
    {{"iLedG0", "iLedG1", "iLedG2"}, 0x10391B, 0x3BE36B, 0x268A43, false},
    {{"iLedP0", "iLedP1", "iLedP2"}, 0x48142E, 0xFF5FB4, 0x9A3A6E, false},
    {{"iLedRm0", "iLedRm1", "iLedRm2"}, 0x4A1512, 0xFF3B30, 0x9A2A22, true},
    {{"iLedYm0", "iLedYm1", "iLedYm2"}, 0x463A0E, 0xFFD23F, 0x9A7F22, true},
};
constexpr QSize kLedSize(14, 10);

void addLeds(std::map<std::string, Painter>& painters) {
    using Painters::LedLook;
    for (const LedFamily& family : kLedFamilies) {
        // Copied into each lambda below, since this local is gone by the time a painter runs.
        const LedLook look{kLedSize, QColor(family.off), QColor(family.on), QColor(family.pressed), family.square};
        for (int state = 0; state < 3; ++state) {
            painters[family.names[state]] = [look, state](qreal scale) { return Painters::led(look, state, scale); };
        }
    }
    // Has the colours of the iLedR0 family but a larger size, so it stands outside the table,
    // whose families all share `kLedSize`. The names here have an underscore: iLedR_0 and iLedR0
    // are different pictures.
    const LedLook parameterLed{QSize(19, 13), QColor(0x4A1512), QColor(0xFF3B30), QColor(0x9A2A22), false};
    for (int state = 0; state < 3; ++state) {
        painters["iLedR_" + std::to_string(state)] = [parameterLed, state](qreal scale) {
            return Painters::led(parameterLed, state, scale);
        };
    }
}

// The skinned button pieces: brs_<set>but_<piece>[_dn].
void addButtonSkins(std::map<std::string, Painter>& painters) {
    // The numbers are the arguments of `buttonSkinPiece`: set 1 picks the blue faces and 0 the
    // graphite ones; piece -1 is the left end, 0 the middle band and 1 the right end. "brs_b_but_"
    // with "L" gives brs_b_but_L, and brs_b_but_L_dn when pressed.
    const std::pair<const char*, int> sets[] = {{"brs_but_", 0}, {"brs_b_but_", 1}};
    const std::pair<const char*, int> pieces[] = {{"L", -1}, {"C", 0}, {"R", 1}};
    for (const auto& setEntry : sets) {
        for (const auto& pieceEntry : pieces) {
            // Plain locals: clang before version 16 cannot capture a structured binding in a lambda.
            const int set = setEntry.second;
            const int piece = pieceEntry.second;
            const std::string name = std::string(setEntry.first) + pieceEntry.first;
            painters[name] = [set, piece](qreal scale) { return Painters::buttonSkinPiece(set, piece, false, scale); };
            painters[name + "_dn"] = [set, piece](qreal scale) {
                return Painters::buttonSkinPiece(set, piece, true, scale);
            };
        }
    }
}

// Only stores functions; no picture is painted until `picture` asks for it.
std::map<std::string, Painter> makePainters() {
    using namespace Painters;
    std::map<std::string, Painter> painters = {
        {"Knob_Velmarin_Filmstrip", [](qreal s) { return knobStrip(0, s); }},
        {"Knob_V_film", [](qreal s) { return knobStrip(1, s); }},
        {"Knob_V_Pan_film", [](qreal s) { return knobStrip(2, s); }},
        {"MVPanelM", [](qreal s) { return panelTile(50, s); }},
        {"MVPanelM_100", [](qreal s) { return panelTile(100, s); }},
        {"MVPanelT", [](qreal s) { return panelEdge('T', s); }},
        {"MVPanelB", [](qreal s) { return panelEdge('B', s); }},
        {"MVPanelL", [](qreal s) { return panelEdge('L', s); }},
        {"MVPanelR", [](qreal s) { return panelEdge('R', s); }},
        {"MVPanelTL", [](qreal s) { return panelCorner(true, true, s); }},
        {"MVPanelTR", [](qreal s) { return panelCorner(true, false, s); }},
        {"MVPanelBL", [](qreal s) { return panelCorner(false, true, s); }},
        {"MVPanelBR", [](qreal s) { return panelCorner(false, false, s); }},
        {"Backgrd1", [](qreal s) { return labelTile(s); }},
        {"slidVP_T", [](qreal s) { return trackPiece(5, 5, true, -1, s); }},
        {"slidVP_C", [](qreal s) { return trackPiece(5, 1, true, 0, s); }},
        {"slidVP_B", [](qreal s) { return trackPiece(5, 5, true, 1, s); }},
        {"slidVPX", [](qreal s) { return thumb(true, s); }},
        {"slidHP_L", [](qreal s) { return trackPiece(5, 5, false, -1, s); }},
        {"slidHP_C", [](qreal s) { return trackPiece(1, 5, false, 0, s); }},
        {"slidHP_R", [](qreal s) { return trackPiece(5, 5, false, 1, s); }},
        {"slidHPX", [](qreal s) { return thumb(false, s); }},
        {"Drawbar_Brown", [](qreal s) { return drawbar(QColor(0x6B3E1F), QColor(0xF0E6D2), s); }},
        {"Drawbar_White", [](qreal s) { return drawbar(QColor(0xEDEAE2), QColor(0x202020), s); }},
        {"Drawbar_Black", [](qreal s) { return drawbar(QColor(0x1C1C1C), QColor(0xE8E8E8), s); }},
        {"SmallArr", [](qreal s) { return smallArrow(s); }},
        {"Glass_1_Mask", [](qreal s) { return glassMask(s); }},
        {"Glass_1_Column", [](qreal s) { return glassMaskColumn(s); }},
        {"LCD_pic", [](qreal s) { return lcdPanel(s); }},
        {"MixCat", [](qreal s) { return mixerCategoryPlate(s); }},
        {"main_panel", [](qreal s) { return mainPanelStrip(s); }},
        {"velmlogoM", [](qreal s) { return logoMark(s); }},
        {"LaySumImg_C", [](qreal s) { return layerSummaryBackground(s); }},
        {"MixChanFX", [](qreal s) { return effectCaptionPlate(s); }},
        {"uOct127", [](qreal s) { return keyboardStrip(true, s); }},
        {"uOct127drk", [](qreal s) { return keyboardStrip(false, s); }},
        {"nRack", [](qreal s) { return rackFace(s); }},
        {"BankBarPicHB", [](qreal s) { return bottomBarTile(s); }},
        {"zr5n_kbd_logo", [](qreal s) { return keyboardLogo(s); }},
    };
    for (const char* word : {"Main", "Sub", "Pre", "Post", "Auto", "Prg"}) {
        // Captured by value, because the painters outlive this loop. The word is both part of the
        // name and the text handed to `buttonFace`.
        const QString face = QString::fromLatin1(word);
        painters[std::string("Com") + word + "up"] = [face](qreal s) { return buttonFace(face, false, s); };
        painters[std::string("Com") + word + "dn"] = [face](qreal s) { return buttonFace(face, true, s); };
    }
    // These write into the same map. A name assigned with [] replaces an earlier entry without
    // notice, so a new picture needs a name that none of the others uses.
    addLeds(painters);
    addButtonSkins(painters);
    addScrollPictures(painters);
    addTrackPictures(painters);
    addOctavePictures(painters);
    addAlgorithmButtonPictures(painters);
    addMidiSetupPictures(painters);
    addKeyPictures(painters);
    addLearnButtonPictures(painters);
    addStepPictures(painters);
    addMixerPictures(painters);
    return painters;
}

}  // namespace

// Shares the cache of the other overload, so a request at scale 1 there returns the same image.
const QImage& picture(const std::string& name) {
    return picture(name, 1.0);
}

const QImage& picture(const std::string& name, qreal scale) {
    static const std::map<std::string, Painter> painters = makePainters();
    // Nothing is removed, so each scale asked for keeps its own copy of a picture until the
    // program ends. The map leaves its entries in place as it grows, which keeps returned
    // references valid.
    static std::map<std::pair<std::string, qreal>, QImage> painted;
    static const QImage none;
    // The clamp makes 0.5 and 1 one entry. Scales are otherwise compared exactly, so 1.25 and 1.5
    // are painted and kept separately.
    const std::pair key{name, std::max<qreal>(scale, 1.0)};
    const auto done = painted.find(key);
    if (done != painted.end()) return done->second;
    const auto painter = painters.find(name);
    // An unknown name is not cached; it gets the same null image again on the next request.
    if (painter == painters.end()) return none;
    // Paints with the clamped scale from the key, not the caller's, so the image matches the entry
    // it is stored under.
    return painted.emplace(key, painter->second(key.second)).first->second;
}

// At scale 1.25 a picture 14 wide has ceil(17.5) = 18 pixels, and 18 / 1.25 = 14.4 floors back to
// 14. This holds because scales are at least 1, which keeps the surplus below one screen pixel.
// The 1e-6 catches quotients that land just under a whole number. A null image gives 0 x 0.
QSize naturalSize(const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    // A picture painted for a scale has ceil(size x scale) pixels: the floor gives the size back.
    return {static_cast<int>(std::floor(picture.width() / ratio + 1e-6)),
            static_cast<int>(std::floor(picture.height() / ratio + 1e-6))};
}

// The null check lets this be called before the application object exists; pictures are then made
// at scale 1.
qreal screenScale() {
    return qGuiApp ? std::max<qreal>(qGuiApp->devicePixelRatio(), 1.0) : 1.0;
}

namespace Painters {

// Sizes are in screen pixels. A negative one counts as 0, and a size of 0 yields a null image,
// which callers that accept any size have to check before painting.
QImage blank(int w, int h, qreal scale) {
    const qreal s = std::max<qreal>(scale, 1.0);
    // Enough pixels for the whole size (the small margin keeps rounding errors from adding a pixel).
    const auto pixels = [s](int n) { return static_cast<int>(std::ceil(std::max(n, 0) * s - 1e-6)); };
    // 50 x 1.1 comes out slightly above 55 in floating point; without the margin it would round up
    // to 56 pixels.
    QImage image(pixels(w), pixels(h), QImage::Format_ARGB32_Premultiplied);
    // Lets painters draw in screen-pixel coordinates at every scale, and is the ratio
    // `naturalSize` divides by.
    image.setDevicePixelRatio(s);
    // A new QImage has uninitialised pixels, so parts a painter leaves untouched would otherwise
    // show random content.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace Painters

}  // namespace Skin
