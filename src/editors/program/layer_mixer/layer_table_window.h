#pragma once
// LRARR, the layer table: every layer of the current channel's program in edit in one row (row r
// is layer r), on two pages. "Keymaps": the mute and solo LEDs, key map 1, the stereo switch and
// key map 2 (shown only for a stereo layer). "Controls": one value cell per row of the layer
// parameter the column chooser (LabP) names, its number in ST. Both pages scroll, so every row is
// reachable.
//
// A cell never changes the program itself: an edit goes to the layer parameter's descriptor
// (STSLAY(p).PutValue), which stores, announces and sends it; the cell then shows the stored value
// again, whether the edit was taken or dropped. While open the window listens to the layer edits
// and the layers shown again of the current channel and to the solo and mute records, and redraws
// its rows from the program in edit. The row rules are LayerRows (editing/layer/layer_row_rules.h);
// the active cell and the keys are LayerTable (layer_table_model.h).

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/layer/layer_row_rules.h"
#include "editors/program/layer_mixer/layer_rows_window_support.h"
#include "editors/program/layer_mixer/layer_table_model.h"

class Button_Class;
class QLabel;
class QScrollArea;
class QStackedWidget;

class LRARR final : public QWidget, public LayerKeymapCells {
    Q_OBJECT

public:
    static constexpr int kWidth = 423;
    static constexpr int kHeight = 746;

    LRARR();
    ~LRARR() override;

    int CCount = 0;
    int PARANO = 0;
    int ActCnt = 0;
    LayerRows::ColumnLook look;  // CTM, HB, LW of the Controls column

    // Rows 0..count (no more than the program's layers and 32) shown, the LEDs from the records,
    // `param` the Controls column, ButC(1) named after it; the window shown in front.
    void ShowMe(int count, int param);
    void setPage(int page);
    int page() const;

    // Controls (ParS, ParK1, ParK2, MuteL, SoloL: LayerKeymapCells).
    LayerTableCell* ParV(int r) const { return parV_.at(static_cast<std::size_t>(r)); }
    Button_Class* ButC(int i) const { return butC_.at(static_cast<std::size_t>(i)); }
    QStackedWidget* PageP() const { return pageP_; }
    LayerTableCell* LabP() const { return labP_; }
    QLabel* ST() const { return st_; }
    QScrollArea* pageScroll(int page) const { return scroll_.at(static_cast<std::size_t>(page)); }

    // Row preparation of the Controls column.
    void SetParLayControl(int parameter);
    void PrepareMix(int channel, int row, int parameter);
    void SetParamet(int param);

    // Handlers (MuteL_Click, SoloL_Click: LayerKeymapCells).
    void ParV_ValueChanged(int row, int value);
    void ParV_ShowMenu(int row);
    void Showpopup(int param, int row, int x, int y, int value);
    void ParS_ValueChanged(int row, int value);
    void ParK_ValueChanged(int row, int keyMap, int value);
    void ParK_ShowMenu(int row, int keyMap);
    void LabP_ShowMenu();
    void LabP_ValueChanged(int parameter);
    void ButC_Click(int index);
    // The pointer entered or left a cell.
    void cellEntered(LayerTable::ActiveCell cell);
    void cellLeft(LayerTable::ActiveCell cell);
    // The control the active cell names; nullptr for none.
    LayerTableCell* activeControl() const;

    bool isOpen() const { return open_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildButtons();
    void buildKeymapsPage(QWidget* content);
    void buildControlsPage(QWidget* content);
    LayerTableCell* makeCell(QWidget* content, LayerTable::ActiveCell code);
    void listen();
    void fitPages(int lastRow);
    void showKeymapRow(int row);
    void showValueRow(int row);
    void showRow(int row);
    void showEdited(int row, int parameter);
    bool rowShown(int row) const { return row == 0 || row <= CCount; }
    void send(int parameter, int row, int value);
    QPoint screenPointOf(const QWidget& cell) const;

    std::array<LayerTableCell*, ObjectKinds::kLayers> parV_{};
    std::array<Button_Class*, 2> butC_{};
    std::array<QScrollArea*, 2> scroll_{};
    QStackedWidget* pageP_ = nullptr;
    LayerTableCell* labP_ = nullptr;
    QLabel* st_ = nullptr;
    std::vector<Subscription> listening_;
    bool open_ = true;
};

// The one instance: the open window, else a new one made and opened (not yet shown).
LRARR& LayerTableWindow();
// LRARR_Win: whether the window is open.
bool LRARR_Win();
// Opens the table on a page (LayerTable::kKeymapsPage or kControlsPage) and calls its ShowMe with
// the last layer's index and the column parameter: what the layer maker's "Keymaps" and "Control"
// buttons do.
void ShowLayerTable(int page, int count, int param);
// The name the window registry opens it by (app::AppWindows::Show): ShowLayerTable() there.
inline constexpr const char* kLayerTableWindow = "LRARR";
// Opens the table on the page it shows (Keymaps for a new one) for every layer of the current
// channel's program in edit and the column it shows (Level for a new one).
void ShowLayerTable();
// Destroys the window where it exists (tests start afresh).
void releaseLRARR();
