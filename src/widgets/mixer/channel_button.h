#pragma once
// ChanButClass: the canvas of a mixer channel's program button. It paints the program number and the
// two name lines over its background picture, with the edit box in the top right corner, and hands
// the mouse to its ChannelButtonModel, whose showPRBanks and showEdit are raised with the button.

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

#include "widgets/mixer/channel_button_model.h"

class QPainter;

namespace Widgets::Mixer {

class ChanButClass : public QWidget {
public:
    // `index` is the button's place in its control array, its channel.
    explicit ChanButClass(QWidget* parent = nullptr, int index = 0);

    ChannelButtonModel& button() { return model_; }
    const ChannelButtonModel& button() const { return model_; }

    void InitializeMe(const std::string& caption, const std::string& font, int size, unsigned colour, bool bold,
                      int justification) {
        model_.InitializeMe(caption, font, size, colour, bold, justification);
    }
    void SetCaptions(int number, const std::string& name) { model_.SetCaptions(number, name); }
    void PaintMe(QPainter& g);
    void reDraw(bool erase);

    std::function<void(ChanButClass&)> showPRBanks;
    std::function<void(ChanButClass&)> showEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ChannelButtonModel model_;
    QImage PicBuf;
};

}  // namespace Widgets::Mixer
