/*
 * Makes the pictures that controls draw into. makePicture and makeBevel look up the installed
 * maker at each call, so a change of maker affects later pictures and leaves existing ones as they
 * are; with no maker they return a picture that knows its size and ignores drawing.
 */
#include "params/control/control_picture.h"

#include <algorithm>

#include "model/core/installed_pointer.h"

namespace ControlPictures {

namespace {

// A picture that has a size and draws nothing: the core works with it while no real pictures exist.
class SizeOnlyPicture final : public ControlPicture {
public:
    // Negative sizes are clamped here because the paths without a maker pass them on as given: -5
    // x 20 becomes 0 x 20.
    SizeOnlyPicture(int w, int h) : width_(std::max(w, 0)), height_(std::max(h, 0)) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void drawNamed(const std::string&, double, double) override {}
    void drawNamedPart(const std::string&, int, int, int, int, double, double) override {}
    void drawPicture(const ControlPicture&, double, double) override {}
    void fillRect(int, int, int, int, Rgb) override {}
    void drawLine(double, double, double, double, Rgb) override {}
    void setPixel(int, int, Rgb) override {}
    void drawRect(int, int, int, int, Rgb) override {}
    void setTransparency(int, int, int, int, int) override {}
    void drawText(const std::string&, double, double, const TextStyle&) override {}
    // Copying the two sizes makes a complete copy, since there are no pixels to carry over.
    std::unique_ptr<ControlPicture> copy() const override { return std::make_unique<SizeOnlyPicture>(*this); }

private:
    int width_;
    int height_;
};

}  // namespace

void setPictureMaker(PictureMaker* maker) { InstalledPointer<PictureMaker>::install(maker); }

std::unique_ptr<ControlPicture> makePicture(int w, int h) {
    // The maker is handed sizes of 0 or more, and the caller owns the picture it returns.
    if (auto* maker = InstalledPointer<PictureMaker>::get()) return maker->makePicture(std::max(w, 0), std::max(h, 0));
    return std::make_unique<SizeOnlyPicture>(w, h);
}

std::unique_ptr<ControlPicture> makeBevel(int w, int h) {
    if (auto* maker = InstalledPointer<PictureMaker>::get()) return maker->makeBevel(std::max(w, 0), std::max(h, 0));
    return std::make_unique<SizeOnlyPicture>(w, h);
}

}  // namespace ControlPictures
