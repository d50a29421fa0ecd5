#pragma once
// The setup editor's program switches page (page 3): rows 0..6 of four program switches of the
// current zone at a time, each in its framed band titled "Program Sw.  n", on the setup page
// frame. Two group buttons choose program switches 1 to 4 or 5 to 8; both groups share the same
// places, and only the group shown is listed, so the mouse reaches only its controls. The group
// is kept while the page is hidden and across zone changes. The buffer is rebuilt on a group
// change, a size change and each update; a single redraw draws one listed, visible control only.

#include <array>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/pages/setup_switches_page_model.h"

class Button_Class;

namespace SetupEditor {

class SetupProgSwitchesCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupProgSwitchesCon(QWidget* parent = nullptr);
    ~SetupProgSwitchesCon() override;

    int SwGrp() const { return swGrp_; }
    Button_Class* Butt(int index) const;

    // Makes `group` the group shown (its 28 controls listed); paints nothing.
    void Initilize(int group);
    // Redraws the listed controls for the current zone.
    void UpdatePSC();
    // A group button: lists that group and repaints the whole page with its bands and titles.
    void Butt_Click(int index);
    void Update(int argument) override;  // lays the controls out, then redraws the whole page
    void reDraw(bool erase);

protected:
    void PaintBack(QPainter& bgh) override;

private:
    void rebuild();

    int swGrp_ = 0;
    std::array<Button_Class*, SetupSwitchPages::kProgramGroups> butt_{};
};

}  // namespace SetupEditor
