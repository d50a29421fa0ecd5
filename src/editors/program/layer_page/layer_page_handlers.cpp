// The layer page's activation and the handlers of its own controls. No handler stores a value: an
// edit goes to the parameter's descriptor (PutValue), which drops a value outside its range and
// hands the others to the layer or program-common handler.

#include <algorithm>
#include <cstddef>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/layer_solo_mute.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/display/layer_display.h"
#include "editors/program/layer_page/layer_page_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/envelope_breakpoints.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace LayerPage {

namespace {

// The key zone reports its two ends separately, so each has its own parameter and moving one end
// leaves the other's stored value alone.
constexpr int kKeyRangeLow = 106, kKeyRangeHigh = 107;

// Converts a signed index for subscripting. A negative one would wrap to a huge number, so a range
// test such as the one in programInEdit has to come before the conversion.
std::size_t cell(int i) { return static_cast<std::size_t>(i); }

// Channel and layer are read afresh at each call, so a handler acts on the selection as it is when
// its event arrives.
int channel() { return editState().CUR_CHANNEL; }
int layer() { return editState().CUR_LAYER; }

// Returns a borrowed pointer; the edit state keeps the ownership. Null comes back for a channel
// outside ZR5EDIT as well as for an empty slot, so callers test it.
const ZR5ProgClass* programInEdit() {
    const int c = channel();
    if (c < 0 || c >= static_cast<int>(editState().ZR5EDIT.size())) return nullptr;
    return editState().ZR5EDIT[cell(c)].get();
}

LayerPageCommands* commands() { return changeHub().view<LayerPageCommands>(); }

// An index without a descriptor drops the edit silently.
void putLayer(int parameter, std::int64_t value) {
    if (StSVirPRGCont* d = New_ProgramModule::layerControl(parameter)) d->PutValue(channel(), layer(), static_cast<int>(value));
}

// STSCOM is subscripted directly, so the index is tested first and one outside the table does
// nothing.
void putCommon(int parameter, std::int64_t value) {
    if (parameter < 0 || parameter >= New_ProgramModule::kProgramCommonControls) return;
    parameterState().STSCOM[cell(parameter)].PutValue(channel(), layer(), static_cast<int>(value));
}

int storedLayerValue(int parameter) {
    return parameterState().PRG_LAY[cell(channel())][cell(layer())][cell(parameter)];
}

New_ProgramModule::LayerGraphic layerGraphic(Graphic graphic) {
    using New_ProgramModule::LayerGraphic;
    switch (graphic) {
        case Graphic::AmpEnv: return LayerGraphic::AmpEnvelope;
        case Graphic::Env2: return LayerGraphic::Envelope2;
        case Graphic::Env3: return LayerGraphic::Envelope3;
        case Graphic::Asr1: return LayerGraphic::Asr1;
        case Graphic::Asr2: return LayerGraphic::Asr2;
    }
    // Reached only if the argument is outside the enumeration; having no default case lets a
    // compiler warn about an enumerator left out above.
    return LayerGraphic::AmpEnvelope;
}
// The program-global ASR 2 rows, 63..65, stand for its points 1..3 while the globals are on.
constexpr int kGlobalAsr2Base = 62;

constexpr SliderGroup kTimeGroups[] = {{28, 7}, {44, 7}, {60, 7}};
// The amplitude envelope's level group has six members, 35..40, because its seventh level is not
// the next index but 144. A group drag therefore leaves that level alone.
constexpr SliderGroup kLevelGroups[] = {{35, 6}, {51, 7}, {67, 7}};

}  // namespace

std::optional<EnvelopeTarget> envelopeTarget(Graphic graphic, bool level, int point, bool globalsOn) {
    using New_ProgramModule::GraphicAxis;
    // The point is looked up before the globals are considered, so a point or axis the graphic
    // lacks gives no target in either case.
    const std::optional<int> element =
        New_ProgramModule::elementOfGraphicPoint(layerGraphic(graphic), level ? GraphicAxis::Level : GraphicAxis::Time, point);
    if (!element) return std::nullopt;
    // With the globals on, point 2 becomes common parameter 62 + 2 = 64, and the value goes
    // through unshifted.
    if (graphic == Graphic::Asr2 && globalsOn) return EnvelopeTarget{true, kGlobalAsr2Base + point, 0};
    // The graphic shows the row's value raised by the point's offset; the drag stores it lowered.
    return EnvelopeTarget{false, *element, -New_ProgramModule::graphicPointOf(*element)->offset};
}

// An index outside 0..2 gives a count of zero, which makes GroupValues return an empty list and
// GroupChanged store nothing.
SliderGroup sliderGroup(int index, bool levels) {
    if (index < 0 || index > 2) return {0, 0};
    return levels ? kLevelGroups[index] : kTimeGroups[index];
}

// The selection is filled only on the way to Active; after Ignored or Hide it still holds what the
// caller put in it, and no layer has been requested.
Activation PageModel::Event_Activate(CommandModule::LayerPageSelection& selection) {
    if (TransferStatus::AlgorithmWindowOpen()) return Activation::Ignored;
    EditState& state = editState();
    // Runs before CUR_CHANNEL serves as a subscript. Since state is a reference, a channel changed
    // here is seen by the lines below.
    ZR5_Program_Setup_Module::EnsureCurrentChannel();
    if (state.QH7_MODE[cell(state.CUR_CHANNEL)]) return Activation::Hide;
    const ZR5ProgClass* program = programInEdit();
    InstrumentSends::SendFullAddressNext();
    selection.title = CommandModule::layerPageTitle(layer());
    // Zero-based: a program of four layers gives 3, and no program gives -1.
    selection.lastLayer = (program != nullptr ? program->ProgramLayerNo : 0) - 1;
    selection.layer = layer();
    if (!NoDump) {
        answer_.Expect();  // before the request, so that however fast the reply comes it ends the wait
        ProgramDisplay::RefreshLayer(channel(), layer());
    }
    // The solo and mute tables are subscripted by layer, so a layer outside them reports both LEDs
    // dark instead of being looked up.
    const bool known = layer() >= 0 && layer() < Layer_Module::kSoloMuteLayers;
    selection.solo = known ? editingState().SoloL_ON[cell(channel())][cell(layer())] : 0;
    selection.mute = known ? editingState().MuteL_ON[cell(channel())][cell(layer())] : 0;
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextLayerPage);
    return Activation::Active;
}

void PageModel::showAlgorithmWindow() {
    if (LayerPageCommands* c = commands()) c->ShowAlgorithmWindow();
}

void PageModel::ButL_Click(int index, int x, int y) {
    LayerPageCommands* c = commands();
    switch (index) {
        case kButFile: if (c) c->PopUpFile(channel(), layer(), x, y); return;
        case kButEdit: if (c) c->PopUpEdit(channel(), layer(), x, y); return;
        case kButMidi: if (c) c->PopUpMIDI(channel(), layer(), x, y); return;
        // Writing does not go through the commands object, so unlike the three menus it also works
        // when none is attached.
        case kButWrite: return Win_Manage_Module::Write_Program();
        default: return;
    }
}

void PageModel::KeyZone_ValueChangedL(std::int64_t low) { putLayer(kKeyRangeLow, low); }
void PageModel::KeyZone_ValueChangedR(std::int64_t high) { putLayer(kKeyRangeHigh, high); }

void PageModel::ButK_MouseUp(std::int64_t low, std::int64_t high) {
    if (LayerPageCommands* c = commands()) c->ShowZoneLearn(channel(), layer(), static_cast<int>(low), static_cast<int>(high));
}

// The LED has toggled itself: a lit mute LED asks for mode 2 (muted), a dark one for mode 1.
void PageModel::MuteL_Click(int value) { Layer_Module::MuteLayer(channel(), layer(), value + 1); }
// The LED's new state is passed on as it stands, without the 1 that mute adds.
void PageModel::SoloL_Click(int value) { Layer_Module::SoloLayer(channel(), layer(), value); }
void PageModel::SwLayer_ValueChanged(int value) { CommandModule::Edit_Layer(channel(), value, false); }

void PageModel::LCD_Click(int label, const std::string& nameCap, int left, int top, int width, int height) {
    if (label != 0) return;
    const auto first = nameCap.find_first_not_of(' ');
    // Trims spaces at both ends: "  Pad 1 " has its first other character at 2 and its last at 6,
    // so 5 characters remain. A blank name is caught first, because substr would throw for a start
    // of npos.
    const std::string name = first == std::string::npos ? std::string() : nameCap.substr(first, nameCap.find_last_not_of(' ') - first + 1);
    if (LayerPageCommands* c = commands()) c->RenameLayer(layer(), name, left, top, width, height);
}

// Whatever the menu did, the DSP view shows afterwards.
void PageModel::AlgC_ShowMenu(int block) {
    Alg_Fun_Module::PopMenuAlgFun(block);
    // Hide_Mod is true while the DSP view shows; the test spares a second layout pass.
    if (!Hide_Mod) HideMod(true);
}

// With no program in edit the globals count as off, so an ASR 2 drag then goes to the layer
// parameter.
void PageModel::EnvelopeChanged(Graphic graphic, bool level, int point, std::int64_t value) {
    const ZR5ProgClass* program = programInEdit();
    const std::optional<EnvelopeTarget> target = envelopeTarget(graphic, level, point, program != nullptr && program->GlobalsON);
    if (!target) return;
    // For a point drawn 100 higher than stored, the offset is -100 and a drag to 150 stores 50.
    const std::int64_t v = value + target->offset;
    target->common ? putCommon(target->parameter, v) : putLayer(target->parameter, v);
}

std::vector<std::int64_t> PageModel::GroupValues(int slider, bool levels) const {
    const SliderGroup group = sliderGroup(slider, levels);
    std::vector<std::int64_t> values;
    for (int j = 0; j < group.count; ++j) values.push_back(storedLayerValue(group.first + j));
    return values;
}

void PageModel::GroupChanged(int slider, bool levels, const std::vector<std::int64_t>& values,
                             const std::vector<std::int64_t>& saved, std::int64_t savedPosition, int position) {
    const SliderGroup group = sliderGroup(slider, levels);
    // The count is limited by the list that is actually read: values for levels, saved for times.
    // A short list edits just the parameters it covers.
    const std::size_t count = std::min(static_cast<std::size_t>(group.count), levels ? values.size() : saved.size());
    for (std::size_t j = 0; j < count; ++j) {
        const int parameter = group.first + static_cast<int>(j);
        if (levels) {
            putLayer(parameter, values[j]);
            continue;
        }
        // The descriptor supplies the range for the clamp; a parameter without one is skipped and
        // the rest of the group still moves.
        const StSVirPRGCont* d = New_ProgramModule::layerControl(parameter);
        if (d == nullptr) continue;
        // Saved 90, saved position 50 and position 70 give 110, then held to the range. The clamp
        // matters because PutValue drops a value out of range, which would leave the parameter
        // short of its limit. Working from the saved values keeps the spacing when the slider is
        // dragged back. The inner max keeps the upper bound from falling below the lower, which
        // std::clamp requires.
        putLayer(parameter, std::clamp<std::int64_t>(saved[j] + position - savedPosition, d->Min, std::max(d->Min, d->Max)));
    }
}

}  // namespace LayerPage
