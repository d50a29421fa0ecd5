#pragma once
// The setup editor's knob page: the assignments of the fifteen knobs of the current zone, five at a
// time, on the setup page frame. Three group buttons ("Knobs 1-5", "Knobs 6-10", "Knobs 11-15")
// choose the knobs of the five rows; each row is framed and headed "Knob n". The buffer holds the
// rows, frames and headings and is rebuilt on a group change, a size change and each update (the
// sliders page places some of the same controls elsewhere); a single redraw draws one listed,
// visible control. The page redraws a control when the setup in edit announces a new value of it
// for the zone shown, so an edit shows at once.

#include <array>
#include <string>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/pages/setup_knob_page_model.h"

class Button_Class;

namespace SetupEditor {

class SetupKnobsCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupKnobsCon(QWidget* parent = nullptr);
    ~SetupKnobsCon() override;

    int KnbGr() const { return knbGr_; }
    Button_Class* Butt(int index) const;

    // Makes `group` the knob group shown (its 35 controls listed); paints nothing.
    void Initilize(int group);
    // Redraws the 35 listed controls for the current zone.
    void UpdateKNB();
    // A group button: shows that group's knobs, rows and headings at once.
    void Butt_Click(int index);

    void Update(int argument) override;  // places the knob controls, then redraws the whole page
    void reDraw(bool erase);

protected:
    void PaintBack(QPainter& bgh) override;

private:
    void rebuild();

    int knbGr_ = 0;
    std::array<Button_Class*, SetupKnobPage::kGroups> butt_{};
};

}  // namespace SetupEditor
