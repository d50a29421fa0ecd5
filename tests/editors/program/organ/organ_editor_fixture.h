#pragma once
// What the organ-mode editor's tests share: the layer panels' fixture with the organ-mode table
// built and the organ layout's groups laid out, the current channel's program organ-mode.

#include <cstddef>

#include "../layer_panel_fixture.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "support/write_seam.h"

namespace organ_editor_fixture {

inline constexpr int kOrganChannel = 2;

class OrganEditorFixture : public layer_panel_fixture::LayerPanelFixture {
protected:
    OrganEditorFixture() : LayerPanelFixture(kOrganChannel, 0) {
        New_ProgramModule::Initialize_STSQH7();
        editState().QH7_MODE[kOrganChannel] = true;
        New_ProgramModule::Initialize_STSLAY_QH7();
    }

    static int organValue(int n) { return parameterState().PRG_QH7[kOrganChannel][static_cast<std::size_t>(n)]; }
    static void setOrganValue(int n, int value) { New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kOrganChannel, n, value); }
    static void setGlobals(bool on) { editState().ZR5EDIT[kOrganChannel]->GlobalsON.write(test_seam::key) = on; }
};

}  // namespace organ_editor_fixture
