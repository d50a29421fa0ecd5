#pragma once
// The setup editor's sliders page (page 2): the assignments of sliders A to I of the zone shown, in
// nine framed rows under column captions, on the setup page frame. The knob page shows the same
// controls at other places, so each showing places them again for this page and repaints the whole
// buffer; an edit of a listed control for the zone shown, announced by the setup in edit, redraws
// that control alone.

#include "editors/setup/frame/setup_page_frame.h"

namespace SetupEditor {

class SetupSlidersCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupSlidersCon(QWidget* parent = nullptr);
    ~SetupSlidersCon() override;

    // Redraws every listed control with the values of the current zone.
    void UpdateSLD();

    void Update(int argument) override;  // places the slider controls, then repaints the whole page

protected:
    void PaintBack(QPainter& bgh) override;
};

}  // namespace SetupEditor
