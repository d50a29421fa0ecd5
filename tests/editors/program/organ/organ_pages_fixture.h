#pragma once
// What the tests of the tone-wheel, miscellaneous, EQ, pitch-and-amp and percussion panels and of
// the percussion window share: the layer, program-common and organ-mode descriptor tables built with
// the organ-mode layout in force, the organ edit path installed, the layer and program-common pages
// recording what reaches them, and an organ-mode program in edit on the test's channel.

#include <QImage>
#include <QRect>

#include <cstddef>

#include "editing/program/organ/organ_value_handlers.h"
#include "editors/program/layer_panel_fixture.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "support/write_seam.h"

namespace organ_pages_fixture {

inline constexpr int kOrganChannel = 5;
inline constexpr int kOrganLayer = 0;

class OrganPagesFixture : public layer_panel_fixture::LayerPanelFixture {
protected:
    static constexpr int kOrganChannel = organ_pages_fixture::kOrganChannel;
    static constexpr int kOrganLayer = organ_pages_fixture::kOrganLayer;

    OrganPagesFixture() : LayerPanelFixture(kOrganChannel, kOrganLayer) {
        New_ProgramModule::Initialize_STSQH7();
        New_ProgramModule::Initialize_STSLAY_QH7();
        New_ProgramModule::InstallOrganValueHandlers();
        editState().QH7_MODE[kOrganChannel] = true;
    }
    ~OrganPagesFixture() override { New_ProgramModule::RemoveOrganValueHandlers(); }

    static int organValue(int n) { return parameterState().PRG_QH7[kOrganChannel][static_cast<std::size_t>(n)]; }
    static void setOrganValue(int n, int value) { New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kOrganChannel, n, value); }
    static StSVirPRGCont& organ(int n) { return *New_ProgramModule::organControl(n); }
    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

}  // namespace organ_pages_fixture
