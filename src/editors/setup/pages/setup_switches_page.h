#pragma once
// The setup editor's switches page (page 4): rows 0..6 of the switch SW and foot switches 1 to 3 of
// the current zone, each switch in its framed, titled band, on the setup page frame. The buffer
// holds the bands and their controls and is rebuilt on a size change and each update; a single
// redraw draws one listed, visible control only. The page lays its controls out each time it is
// updated (another page may have placed shared controls since) and redraws a control when the
// setup in edit announces a new value of it for the zone shown.

#include "editors/setup/frame/setup_page_frame.h"

namespace SetupEditor {

class SetupSwitchesSWCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupSwitchesSWCon(QWidget* parent = nullptr);
    ~SetupSwitchesSWCon() override;

    // Lists the 28 controls in slot order.
    void Initilize();
    // Redraws the listed controls for the current zone.
    void UpdateSWSW();
    void Update(int argument) override;  // lays the controls out, then redraws the whole page

protected:
    void PaintBack(QPainter& bgh) override;

private:
    void rebuild();
};

}  // namespace SetupEditor
