/*
 * Shows the layers as a scrolling column of buttons. The constructor builds all kRows buttons
 * once, hidden; Set_BLayers then shows the first ones and sizes the inner widget to them, while
 * Set_NameCap stores a name and rewrites its button.
 */
#include "editors/program/layer_summary_panel.h"

#include <QScrollBar>

#include "widgets/drawn_button.h"

namespace {

constexpr int kRowLeft = 16;
constexpr int kRowWidth = 300;

bool validRow(int row) { return row >= 0 && row < LayerSumCon::kRows; }

}  // namespace

LayerSumCon::LayerSumCon(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's background shows through the summary.
    viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget takes ownership; its height stays 0 until
    // Set_BLayers.
    auto* inside = new QWidget;
    inside->resize(kRowLeft + kRowWidth, 0);
    for (int row = 0; row < kRows; ++row) {
        auto* button = new Button_Class(inside);
        button->setGeometry(kRowLeft, row * kRowHeight, kRowWidth, kRowHeight - 2);
        button->FontSize = 10;
        button->NotCentered = true;
        button->Style = 3;
        button->handlers.OpenMe = [](Button_Class& b) {
            b.RC = 30, b.GC = 34, b.BC = 40;
            b.TextColor = Qt::white;
        };
        button->hide();
        rows_[static_cast<std::size_t>(row)] = button;
        caption(row);
    }
    setWidget(inside);
    inside->setAutoFillBackground(false);  // setWidget turns it on
}

// Height is measured in the parent, so the panel's own top is taken off: 600 with y() at 40 gives
// 560, and never below 0.
void LayerSumCon::ResizeMe(int width, int height) { resize(width, std::max(0, height - y())); }

std::vector<std::string> LayerSumCon::names() const {
    std::vector<std::string> out;
    for (int row = 0; row <= L_Count && validRow(row); ++row) out.push_back(capName_[static_cast<std::size_t>(row)]);
    return out;
}

void LayerSumCon::SetRowVisible(int row, bool visible) {
    if (validRow(row)) LYR(row)->setVisible(visible);
}

void LayerSumCon::Set_BLayers(int last) {
    // `last` is an index, not a count: 4 shows rows 0..4 at five row heights, -1 hides them all.
    L_Count = std::clamp(last, -1, kRows - 1);
    for (int row = 0; row < kRows; ++row) SetRowVisible(row, row <= L_Count);
    widget()->resize(widget()->width(), (L_Count + 1) * kRowHeight);
    verticalScrollBar()->setValue(0);
}

void LayerSumCon::Set_NameCap(int layer, const std::string& name) {
    if (!validRow(layer)) return;
    // Kept for hidden rows too, ready when they are shown.
    capName_[static_cast<std::size_t>(layer)] = name;
    caption(layer);
}

void LayerSumCon::caption(int row) {
    Button_Class* button = LYR(row);
    // Rows count from 0, captions from 1.
    button->Caption = QString::number(row + 1) + " " + QString::fromStdString(capName_[static_cast<std::size_t>(row)]);
    button->reDraw(false);
}
