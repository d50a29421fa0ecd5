#pragma once
// WinCopyZone, the zone copy dialog (472 x 458): the setup grid, the list-mode button, 16 zone
// buttons, the summary of the zone last pressed, "Cancel" and "OK". It paints and forwards its
// events; what it lists and what a press sends is decided by ZoneCopyModel::WinCopyZoneModel.
//
// One instance: the first use makes it; closing destroys it, and the next use starts afresh. While
// it is open its model is attached to the change hub as the zone-copy window, so that the setup in
// edit's zone displays reach it and not the setup editor.

#include <QWidget>

#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "editing/setup/zone/zone_copy_dialog.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;
class LayButtonClass;
class ZoneSumClass;

namespace Widgets {
class StsGridControl;
}

namespace SetupEditor {

class WinCopyZone : public QWidget, private Widgets::GridHost {
public:
    static constexpr int kWidth = 472;
    static constexpr int kHeight = 458;

    static WinCopyZone& instance();
    static WinCopyZone* existing();
    // The only entry for openers: "P" paste into zone `zone`, "A" import into it; `channel` is the
    // MIDI channel a pasted zone takes.
    static void ShowMe(const std::string& mode, int zone, int channel);

    ZoneCopyModel::WinCopyZoneModel& model() { return model_; }
    Widgets::StsGridControl& SpGrid() { return *grid_; }
    LayButtonClass& ButL(int index) { return *zones_[static_cast<std::size_t>(index)]; }
    ZoneSumClass& ZoneS() { return *summary_; }
    Button_Class& ExitC() { return *ok_; }
    Button_Class& ExitC1() { return *cancel_; }
    Button_Class& ButF() { return *mode_; }

    // The top of zone button k (steps of 22 to 25 px).
    static int buttonTop(int k);

    ~WinCopyZone() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WinCopyZone();
    QString GetCaption(int value, int column) override;
    void refresh();
    void SpGrid_Open();
    void SpGrid_ValueChanged(int id, int column);
    void ButF_Click();
    void ExitC_Click();
    void ExitC1_Click();
    void detach();

    Widgets::StsGridControl* grid_;
    Widgets::ObjectGridAdapter adapter_;
    ZoneCopyModel::WinCopyZoneModel model_;
    Button_Class* mode_ = nullptr;
    Button_Class* ok_ = nullptr;
    Button_Class* cancel_ = nullptr;
    ZoneSumClass* summary_ = nullptr;
    std::array<LayButtonClass*, ObjectKinds::kZones> zones_{};
    bool attached_ = false;
};

}  // namespace SetupEditor
