#pragma once
// The setup editor's controls page (page 1): the pitch-bend ranges and the assignments of the
// wheels, pressure, control pedals, breath and ribbon sections of the zone shown, drawn on the setup
// page frame behind framed groups, titles, row labels and column headings. The whole buffer is
// painted when the page is shown or its size changes; an edit of a listed control for the zone
// shown, announced by the setup in edit, redraws that control alone.

#include "editors/setup/frame/setup_page_frame.h"

namespace SetupEditor {

class SetupControlsCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupControlsCon(QWidget* parent = nullptr);
    ~SetupControlsCon() override;

    // Redraws every listed control with the values of the current zone.
    void UpdateCOC();

    void Update(int argument) override;  // places the page's controls, then repaints the whole page

protected:
    void PaintBack(QPainter& bgh) override;
};

}  // namespace SetupEditor
