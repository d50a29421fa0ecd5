#pragma once
// The picture a parameter control draws into, as the core sees it.
//
// Every parameter control owns its own picture and paints it with the few operations below: skin
// pictures named as the drawing code names them, parts of them, other control pictures, lines,
// rectangles, pixels, transparency and text. The widget layer installs a maker of real pictures;
// until one is installed, pictures keep their size and ignore drawing, so the core runs headless.
// Tests install a maker that records every operation.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ControlPictures {

using Rgb = std::uint32_t;  // 0xRRGGBB

// Text is drawn in "Arial" at a pixel size, plain or bold.
struct TextStyle {
    int size = 11;
    bool bold = false;
    Rgb color = 0;
};

// A line from (x1, y1) to (x2, y2).
struct Line {
    double x1, y1, x2, y2;
};

// A 32-bit picture with a transparency per pixel. Coordinates are pixels, x to the right and y
// downward; fractional positions are passed on unrounded. A new picture is fully transparent.
class ControlPicture {
public:
    virtual ~ControlPicture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A skin picture at its natural size with its top-left corner at (x, y).
    virtual void drawNamed(const std::string& name, double x, double y) = 0;
    // The skin picture `count` times, the first at (x, y), each next one moved by (dx, dy); the
    // same as as many drawNamed, which a picture may draw at one go.
    virtual void drawNamedRepeated(const std::string& name, double x, double y, double dx, double dy, int count) {
        for (int i = 0; i < count; ++i) drawNamed(name, x + i * dx, y + i * dy);
    }
    // The part (sx, sy, sw, sh) of a skin picture, at the same size, its top-left corner at (x, y).
    virtual void drawNamedPart(const std::string& name, int sx, int sy, int sw, int sh, double x, double y) = 0;
    virtual void drawPicture(const ControlPicture& picture, double x, double y) = 0;
    virtual void fillRect(int x, int y, int w, int h, Rgb color) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, Rgb color) = 0;
    // The lines in order, all in one colour; the same as as many drawLine, which a picture may draw
    // at one go.
    virtual void drawLines(std::span<const Line> lines, Rgb color) {
        for (const Line& l : lines) drawLine(l.x1, l.y1, l.x2, l.y2, color);
    }
    virtual void setPixel(int x, int y, Rgb color) = 0;
    // The outline of a rectangle whose sides run along x, x + w, y and y + h.
    virtual void drawRect(int x, int y, int w, int h, Rgb color) = 0;
    // Transparency of the pixels of a rectangle, 0 opaque to 255 fully transparent; colours stay.
    virtual void setTransparency(int x, int y, int w, int h, int level) = 0;
    // Text without wrapping, starting at x with its baseline at `baseline`.
    virtual void drawText(const std::string& text, double x, double baseline, const TextStyle& style) = 0;
    // A new picture with the same size and pixels.
    virtual std::unique_ptr<ControlPicture> copy() const = 0;
    // The width the text would take, drawn in that style. Pictures that draw no text estimate it at
    // 6 pixels a byte.
    virtual double textWidth(const std::string& text, const TextStyle& style) const {
        (void)style;  // the estimate does not depend on the style
        return 6.0 * static_cast<double>(text.size());
    }
};

class PictureMaker {
public:
    virtual ~PictureMaker() = default;
    // A new picture of w x h pixels; a size below 0 counts as 0.
    virtual std::unique_ptr<ControlPicture> makePicture(int w, int h) = 0;
    // A new picture of w x h pixels holding the bevelled frame of a value box (sizes as above).
    virtual std::unique_ptr<ControlPicture> makeBevel(int w, int h) = 0;
};

// The maker from now on (the window layer installs its own at start-up; nullptr: none).
void setPictureMaker(PictureMaker* maker);

// A new picture from the installed maker (a size-only picture while none is).
std::unique_ptr<ControlPicture> makePicture(int w, int h);
// A new value-box bevel from the installed maker (a size-only picture while none is).
std::unique_ptr<ControlPicture> makeBevel(int w, int h);

}  // namespace ControlPictures
