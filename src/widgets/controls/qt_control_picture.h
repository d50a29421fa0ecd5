#pragma once
// The parameter controls' pictures as Qt images: a 32-bit image with an alpha channel per control
// picture, painted with QPainter, skin pictures taken from the skin by name. A picture has the
// screen's pixels, so that it is as sharp as the screen at any scale; its sizes and places are points.

#include <QImage>

#include "params/control/control_picture.h"
#include "widgets/skin/skin.h"

namespace Widgets {

class QtControlPicture final : public ControlPictures::ControlPicture {
public:
    QtControlPicture(int w, int h);
    // A picture that starts as `image` (shared until one of them is drawn into).
    explicit QtControlPicture(QImage image);

    const QImage& image() const { return image_; }

    // In points; the image has the screen's pixels (Skin::screenScale() for each point).
    int width() const override { return Skin::naturalSize(image_).width(); }
    int height() const override { return Skin::naturalSize(image_).height(); }
    void drawNamed(const std::string& name, double x, double y) override;
    void drawNamedRepeated(const std::string& name, double x, double y, double dx, double dy, int count) override;
    void drawNamedPart(const std::string& name, int sx, int sy, int sw, int sh, double x, double y) override;
    void drawPicture(const ControlPicture& picture, double x, double y) override;
    void fillRect(int x, int y, int w, int h, ControlPictures::Rgb color) override;
    void drawLine(double x1, double y1, double x2, double y2, ControlPictures::Rgb color) override;
    void drawLines(std::span<const ControlPictures::Line> lines, ControlPictures::Rgb color) override;
    void setPixel(int x, int y, ControlPictures::Rgb color) override;
    void drawRect(int x, int y, int w, int h, ControlPictures::Rgb color) override;
    void setTransparency(int x, int y, int w, int h, int level) override;
    void drawText(const std::string& text, double x, double baseline, const ControlPictures::TextStyle& style) override;
    double textWidth(const std::string& text, const ControlPictures::TextStyle& style) const override;
    std::unique_ptr<ControlPictures::ControlPicture> copy() const override {
        return std::make_unique<QtControlPicture>(image_);
    }

private:
    QImage image_;
};

// The image of a control picture made by the Qt maker; nullptr for any other picture.
const QImage* imageOf(const ControlPictures::ControlPicture* picture);

// Makes the controls' pictures Qt images from now on. The program calls it at start, before the
// parameter tables build their controls; widget tests call it in their fixture.
void installQtControlPictures();

}  // namespace Widgets
