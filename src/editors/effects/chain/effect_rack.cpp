/*
 * Creates one panel for each box model and hands the panels out by slot number.
 */
#include "editors/effects/chain/effect_rack.h"

#include <QPainter>

#include "editors/effects/chain/effect_box_panel.h"
#include "widgets/panels/drawn_panel_model.h"

namespace {

constexpr int kRackDesignWidth = 1138;
constexpr int kRackDesignHeight = 518;

}  // namespace

FXBContainer::FXBContainer(std::array<EffectBoxPanel::BoxPanelModel, ObjectKinds::kEffectBoxes>& boxes, QWidget* parent)
    : QWidget(parent) {
    resize(kRackDesignWidth, kRackDesignHeight);
    for (int i = 0; i < ObjectKinds::kEffectBoxes; ++i) {
        // Panel i stays tied to model i. As a child of the rack it is deleted by Qt along with it,
        // so panels_ holds plain pointers.
        auto* panel = new FXRackCon(boxes[static_cast<std::size_t>(i)], this);
        // Slot 3 becomes "FXRack03": the number is padded to two digits.
        panel->setObjectName(QString("FXRack%1").arg(i, 2, 10, QChar('0')));
        // The first five slots show the rack's pitch; the others stand anywhere until placed.
        panel->move(0, i < EffectChainEditor::kShownBoxes ? i * EffectChainEditor::kBoxPitch : 0);
        // Until the window places the others, just the first box shows.
        panel->setVisible(i == 0);
        panels_[static_cast<std::size_t>(i)] = panel;
    }
}

FXRackCon* FXBContainer::FXRack(int slot) const {
    if (slot < 0 || slot >= ObjectKinds::kEffectBoxes) return nullptr;
    return panels_[static_cast<std::size_t>(slot)];
}

void FXBContainer::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(ProgramCommonPanels::kPanelColour));
}
