#pragma once
// What the layer table (LRARR) and the layer mixer (LayMix) windows share: the cell both draw, the
// per-row mute and solo LEDs, stereo switch and two key maps (LayerKeymapCells), the keys acting on
// the cell under the pointer, and the cell set-up.

#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_row_rules.h"
#include "model/core/change_hub.h"
#include "widgets/paramcontrols/parameter_lay.h"

class LEDClass;
class QKeyEvent;
class QWidget;

// A cell of the layer rows: a layer parameter control that tells its window when the pointer enters
// and leaves it and writes its own value text.
class LayerTableCell final : public Widgets::ParameterLAY {
public:
    explicit LayerTableCell(QWidget* parent) : Widgets::ParameterLAY(parent) {}
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

protected:
    void prepareValueText() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

namespace LayerRowsWindow {

inline constexpr int kKeyMapRange = 999;  // a key map cell's values 0..999

// The chooser window a value cell of the insert chain or the algorithm id opens for layer `row`
// instead of a value menu: answers whether the parameter is one of those two.
bool openChooser(int channel, int row, int parameter, int value);

// The channel whose program the layer windows show.
int channel();

// A cell made ready with no caption text, no bevel, range 0..max and value 0.
void setUpCell(LayerTableCell& c, int type, int param, int max, int align, int labWidth, bool caption);
// A menu's answer, unless it is the "nothing chosen" value.
std::optional<int> chosen(std::optional<int> v);
// The cell's value picker, placed at the top left of the cell's parent.
void popPicker(LayerTableCell& cell, QWidget* owner);
// The keys: the picker, close and steps act on the cell under the pointer (nullptr for none); the
// other keys go to the window key handling.
void pressKey(QWidget& window, QKeyEvent& event, LayerTableCell* cell);
// A value cell's range, value and visibility for its parameter, its look kept.
void showStoredCell(LayerTableCell& cell, int row, bool rowShown);
// A value cell given its column's look, then its prepared range, value and visibility.
void applyLook(LayerTableCell& cell, const LayerRows::ColumnLook& look, const LayerRows::RowCell& prepared,
               bool rowShown);

}  // namespace LayerRowsWindow

// The mute and solo LEDs, the stereo switch and the two key maps of every row, for the current
// channel's program in edit.
class LayerKeymapCells {
public:
    LayerTableCell* ParS(int r) const { return parS_.at(static_cast<std::size_t>(r)); }
    LayerTableCell* ParK1(int r) const { return parK1_.at(static_cast<std::size_t>(r)); }
    LayerTableCell* ParK2(int r) const { return parK2_.at(static_cast<std::size_t>(r)); }
    LEDClass* MuteL(int r) const { return muteL_.at(static_cast<std::size_t>(r)); }
    LEDClass* SoloL(int r) const { return soloL_.at(static_cast<std::size_t>(r)); }

    // The solo and mute commands are sent at once and not answered by the instrument; the LEDs show
    // the record the commands leave (which both windows and the summary tiles share).
    void MuteL_Click(int row, int value);
    void SoloL_Click(int row, int value);

protected:
    static constexpr int kStereo = Layer_Module::kRowStereo;
    static constexpr int kKeyMap1 = Layer_Module::kRowKeyMap1;
    static constexpr int kKeyMap2 = Layer_Module::kRowKeyMap2;

    // Row r's mute LED at `muteAt` and solo LED beside it, their tips ending in `tipEnd`.
    void buildRecordLeds(QWidget* content, int r, QPoint muteAt, const QString& tipEnd);
    // Row r's cells (set in parS_, parK1_, parK2_) wired to the window's handlers and picker.
    template <class Window>
    void connectKeymapRow(Window* window, int r);
    // Stereo, key map 1 and key map 2 as stored; key map 2 only for a stereo layer of a shown row.
    void showKeymapCells(int row, bool rowShown) const;
    // The mute and solo LEDs of a row as recorded for the current channel.
    void showRecords(int row) const;
    void showKeyMapMenu(const QWidget& window, int row, int keyMap) const;
    // The rows follow the layer edits (showEdit: the row and the parameter edited) and the layers
    // shown again (showRow) of the current channel, and the LEDs the records of solo and mute.
    void listenToRows(std::vector<Subscription>& listening, std::function<void(int)> showRow,
                      std::function<void(int, int)> showEdit);
    // Whether an edit of the parameter changes the stereo switch or a key map of its row.
    static bool keymapCellsShow(int parameter) {
        return parameter == kStereo || parameter == kKeyMap1 || parameter == kKeyMap2;
    }

    std::array<LayerTableCell*, ObjectKinds::kLayers> parS_{};
    std::array<LayerTableCell*, ObjectKinds::kLayers> parK1_{};
    std::array<LayerTableCell*, ObjectKinds::kLayers> parK2_{};
    std::array<LEDClass*, ObjectKinds::kLayers> muteL_{};
    std::array<LEDClass*, ObjectKinds::kLayers> soloL_{};
};

template <class Window>
void LayerKeymapCells::connectKeymapRow(Window* window, int r) {
    LayerTableCell* s = ParS(r);
    LayerTableCell* k1 = ParK1(r);
    LayerTableCell* k2 = ParK2(r);
    QObject::connect(s, &LayerTableCell::ValueChanged, window, [window, r](int v) { window->ParS_ValueChanged(r, v); });
    QObject::connect(k1, &LayerTableCell::ValueChanged, window,
                     [window, r](int v) { window->ParK_ValueChanged(r, kKeyMap1, v); });
    QObject::connect(k2, &LayerTableCell::ValueChanged, window,
                     [window, r](int v) { window->ParK_ValueChanged(r, kKeyMap2, v); });
    QObject::connect(k1, &LayerTableCell::ShowMenu, window, [window, r] { window->ParK_ShowMenu(r, kKeyMap1); });
    QObject::connect(k2, &LayerTableCell::ShowMenu, window, [window, r] { window->ParK_ShowMenu(r, kKeyMap2); });
    for (LayerTableCell* cell : {k1, k2})
        QObject::connect(cell, &LayerTableCell::Pop_Cnt, window,
                         [window, cell] { LayerRowsWindow::popPicker(*cell, window); });
}
