#pragma once
// The Qt parts of a strip of vertical sliders over a letter strip (slider_strip_design.h), shared by
// the controller sliders and the parameter test sliders windows: the canvas that shows a strip's
// picture, the strips' pictures, and the maker of the sliders with their letter strip. A window
// gives what its strip differs in: its row, range, captions and letters.

#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "widgets/slider_strip_design.h"

namespace Widgets {
class ParameterANY;
}

namespace SliderStrip {

// A canvas at its place that shows its backdrop picture and lets the mouse through.
class StripCanvas final : public QWidget {
public:
    StripCanvas(QWidget* parent, const platform::Rect& place, QImage backdrop);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage backdrop_;
};

// A picture of the place's size at the screen's scale, filled with the background.
QImage stripPicture(const platform::Rect& place);
// The strips' font: "Arial", bold and italic, kStripFontSize pixels.
QFont stripFont();
// The letter strip of the place's size: a box and a letter under each slider of the row, one
// slider for each of the letters.
QImage LetterStrip(const platform::Rect& place, const SliderRow& row, std::string_view letters);

using Sliders = std::array<Widgets::ParameterANY*, kSliders>;

// What the strip's sliders differ in: their range and the caption of each, given before Init so
// that Init centres it (an empty one where the window captions them later).
struct SliderSet {
    int min = 0;
    int max = 0;
    std::function<std::string(int index)> captionOf;
};

// A window's strip: its row, its sliders' range and captions, and the letter strip's place and
// letters, one for each slider.
struct StripDesign {
    SliderRow row;
    SliderSet set;
    platform::Rect letterPlace;
    std::string_view letters;
};

// The strip's widgets: the sliders, and the letter strip's canvas "CanH" under them.
struct Strip {
    Sliders sliders{};
    QWidget* letters = nullptr;

    // The slider at index, or nothing outside 0..kSliders - 1.
    [[nodiscard]] Widgets::ParameterANY* slider(int index) const;
};

// The strip as children of parent. Each slider is a vertical ParameterANY named "ParS" at its place
// that takes no focus, of the strip's look, with a bevel, no domain and a black value plate, set up
// (Init), and telling moved(index, value) of each ValueChanged while parent lives.
Strip makeStrip(QWidget* parent, const StripDesign& design, const std::function<void(int index, int value)>& moved);

}  // namespace SliderStrip
