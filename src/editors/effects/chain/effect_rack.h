#pragma once
// FXBContainer, the rack of the effect chain editor: sixteen box panels FXRack00..FXRack15, 1000 x
// 100 each, over the editor background. The editor window places, shows and hides them; the rack
// only owns them and paints the background between and behind them.

#include <array>

#include <QWidget>

#include "editors/effects/chain/effect_chain_editor_model.h"

class FXRackCon;

class FXBContainer final : public QWidget {
    Q_OBJECT

public:
    // The panels show the editor's box models, which outlive the rack.
    FXBContainer(std::array<EffectBoxPanel::BoxPanelModel, ObjectKinds::kEffectBoxes>& boxes, QWidget* parent);

    // The panel of slot i (FXRack00 .. FXRack15); nullptr outside 0..15.
    FXRackCon* FXRack(int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<FXRackCon*, ObjectKinds::kEffectBoxes> panels_{};
};
