#pragma once
// LayMix, the layer mixer: every layer of the current channel's program in edit in one row (row r
// is layer r): mute and solo LEDs, the stereo switch, key map 1, key map 2 (shown only for a stereo
// layer) and five value cells, one per column; the header of a column (LabP) names the layer
// parameter its cells show. Above the rows "Receive", "Write" and "Favorites"; the rows scroll.
//
// A cell never changes the program itself: an edit goes to the layer parameter's descriptor, which
// stores, announces and sends it; the cell then shows the stored value again, taken or dropped.
// While open the window listens to the layer edits and layers shown again of the current channel,
// the current channel's program shown again, the solo and mute records, the current channel and
// the columns the wait window's read rebuilds, and redraws its rows, their captions included, from
// the program in edit: a program or layer that arrives shows at once, with its layer count and
// names. The row rules are LayerRows, the active cell,
// columns, favourites and sends LayerMixer (layer_mixer_model.h), the columns' looks
// layer_mixer_column_looks.h. The favourites menu's "Organize" opens the favourites organiser
// (LFAVORG) over this window, on this window's favourites; it closes with the window.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

#include "codec/object_kinds.h"
#include "editors/program/layer_mixer/layer_mixer_model.h"
#include "editors/program/layer_mixer/layer_table_window.h"
#include "model/core/change_hub.h"

class Button_Class;
class LFAVORG;
class QScrollArea;
class QScrollBar;

class LayMix final : public QWidget, public LayerKeymapCells {
public:
    static constexpr int kWidth = 1018;
    static constexpr int kHeight = 555;
    static constexpr int kRowsTop = 18;  // the top of the first row's value cells

    LayMix();
    ~LayMix() override;

    int CCount = 0;
    int ActCnt = 0;
    std::array<LayerRows::ColumnLook, LayerMixer::kColumns> looks{};  // CTM, HB, LW per column
    QImage GX;

    // Rows 0..last (no more than the program's layers and 32) shown; the window shown in front.
    void ShowMe(int last);
    // The layer in the top row.
    int MostTop() const;

    // Controls (ParS, ParK1, ParK2, MuteL, SoloL: LayerKeymapCells).
    Button_Class* ButC(int index) const;  // 0, 2, 3; nullptr for another index
    LayerTableCell* LabP(int c) const { return labP_.at(static_cast<std::size_t>(c)); }
    LayerTableCell* ParL(int c, int r) const {
        return parL_.at(static_cast<std::size_t>(c)).at(static_cast<std::size_t>(r));
    }
    QScrollBar* ScrollB() const { return scrollB_; }
    QScrollArea* rowsArea() const { return scroll_; }
    const LayerMixer::Favourites& favourites() const { return favourites_; }
    // The favourites organiser this window opened, while it is open; nullptr otherwise.
    LFAVORG* organiser() const;

    // Columns.
    void SetParLayControl(int column, int parameter);
    void PrepareMix(int channel, int row, int parameter, int column);
    void ApplyARR(const LayerMixer::Columns& columns);
    void UpdateOther(int column, int layer);
    // Asks the instrument for the current channel's program in edit again (the wait window's "LMix"
    // read, which then rebuilds the columns that show the layer's effect settings).
    void ReceiveData();

    // Handlers (MuteL_Click, SoloL_Click: LayerKeymapCells).
    void ButC_Click(int index);
    void LabP_ShowMenu(int column);
    void LabP_ValueChanged(int column, int parameter);
    void ParS_ValueChanged(int row, int value);
    void ParK_ValueChanged(int row, int keyMap, int value);
    void ParK_ShowMenu(int row, int keyMap);
    void ParV_ValueChanged(int column, int row, int value);
    void ParV_ShowMenu(int column, int row);
    void Showpopup(int parameter, int layer, int value);
    void cellEntered(LayerMixer::ActiveCell cell);
    void cellLeft(LayerMixer::ActiveCell cell);
    LayerTableCell* activeControl() const;
    // Event_Activate: focus, the scroll range and the LEDs.
    void refreshOnActivation();

    bool isOpen() const { return open_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHeaderBand();
    void organize();
    void buildRow(QWidget* content, int r);
    LayerTableCell* makeCell(QWidget* parent, LayerMixer::ActiveCell code);
    void drawRowBackground();
    void paintRows(QWidget& content);
    void listen();
    void showRows(int last);
    void showProgram();
    void fitRows();
    void showKeymapRow(int row);
    void showCell(int column, int row);
    void showRow(int row);
    void showEdited(int row, int parameter);
    bool rowShown(int row) const { return row == 0 || row <= CCount; }

    std::array<std::array<LayerTableCell*, ObjectKinds::kLayers>, LayerMixer::kColumns> parL_{};
    std::array<LayerTableCell*, LayerMixer::kColumns> labP_{};
    std::array<Button_Class*, 3> butC_{};
    QScrollArea* scroll_ = nullptr;
    QScrollBar* scrollB_ = nullptr;
    QWidget* rows_ = nullptr;
    LayerMixer::Favourites favourites_;
    QPointer<LFAVORG> organiser_;
    std::vector<Subscription> listening_;
    bool open_ = true;
};

// The one instance: the open window, else a new one made and opened (not yet shown).
LayMix& LayMixWindow();
// LayMix_Win: whether the window is open.
bool LayMix_Win();
// What the program common page's "Layer Mixer" does: the window for layers 0..lastLayer.
void ShowLayerMixer(int lastLayer);
// The name the window registry opens it by (app::AppWindows::Show), for every layer of the current
// channel's program in edit.
inline constexpr const char* kLayerMixerWindow = "LayMix";
// Closes the window where it is open (the program common page's close).
void closeLayMix();
// Destroys the window where it exists (tests start afresh).
void releaseLayMix();
