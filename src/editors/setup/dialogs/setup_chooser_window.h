#pragma once
// SetupSel, the setup chooser ("Select Setup", 341 x 411): the grid of the 2560 stored setup ids
// and "OK". Every row chosen puts its id into "Control Multi" at once (SetupChooser::SetupSelModel);
// OK, Escape or the close box close it.
//
// One instance: the first use makes it; closing destroys it, so the next opening has no row chosen.

#include <QWidget>

#include <string>

#include "editors/setup/dialogs/setup_chooser_model.h"
#include "widgets/grid/grid_host.h"

class Button_Class;

namespace Widgets {
class StsGridControl;
}

namespace SetupEditor {

class SetupSel : public QWidget, private Widgets::GridHost {
public:
    static constexpr int kWidth = 341;
    static constexpr int kHeight = 411;

    static SetupSel& instance();
    static SetupSel* existing();
    static void ShowMe(const std::string& tag);

    SetupChooser::SetupSelModel& model() { return model_; }
    Widgets::StsGridControl& SpGrid() { return *grid_; }
    Button_Class& ButOK() { return *ok_; }

    ~SetupSel() override = default;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SetupSel();
    QString GetCaption(int value, int column) override;

    Widgets::StsGridControl* grid_;
    SetupChooser::SetupSelModel model_;
    Button_Class* ok_ = nullptr;
};

}  // namespace SetupEditor
