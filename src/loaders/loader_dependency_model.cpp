/*
 * Turns an id picked in the object list into view state. LoadObject stores the id first, because
 * the two builders read it from the state and not from a parameter. A builder replaces the
 * arrangement, fills it from the image and puts its list on view. Back in LoadObject, the display,
 * the send button and the set label are switched on, also when the builder stopped early at an
 * empty object.
 */
#include "loaders/loader_dependency_model.h"

#include <algorithm>
#include <string>

#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"

namespace LoaderDependencies {

namespace {

using LoaderView::State;

// A new arrangement in place of the last one, reset, its list hidden and empty.
SetupArrangeClass& freshArrangement(State& state) {
    state.DisList.visible = false;
    // Frees the previous arrangement, so pointers and references into it end here.
    state.SAX = std::make_unique<SetupArrangeClass>();
    state.SAX->Reset();
    state.ButtonO = false;
    return *state.SAX;
}

// Every row ticked but the missing ones, and the list with the options button on view.
void showList(State& state) {
    state.SAX->EditSelectAll(true);
    state.ButtonO = true;
    state.SAX->DepList.visible = true;
}

void showSendButton(State& state, LoaderView::Position at) {
    state.ButtonCAt = at;
    state.ButtonC = true;
}

}  // namespace

void LoadObject(State& state, const ZR5Class& image, int id) {
    if (id < 1) return;
    switch (state.ModeP) {
        case LoaderView::kMulti:
            state.mSetID = id;
            Internal_Load_SETUP(state, image);
            state.LCDs.visible = true;
            showSendButton(state, kMultiSendAt);
            state.SetLab = true;
            break;
        case LoaderView::kPrograms:
            state.mPrgId = id;
            Internal_Load_PROGRAM(state, image);
            state.LCDp.visible = true;
            showSendButton(state, kProgramSendAt);
            state.SetLab = true;
            break;
        case LoaderView::kFXChains:
            // No arrangement is built for this kind or for algorithms; one left from an earlier
            // Multi or program stays in state.SAX.
            state.mFXcID = id;
            showSendButton(state, kObjectSendAt);
            break;
        case LoaderView::kAlgorithms:
            state.mAlgID = id;
            showSendButton(state, kObjectSendAt);
            break;
        default: break;
    }
}

void Internal_Load_SETUP(State& state, const ZR5Class& image) {
    SetupArrangeClass& arrangement = freshArrangement(state);
    arrangement.SetID = state.mSetID;
    // For an id the array doesn't contain, ObjSet stays as Reset() left it, and the OK() test
    // below decides.
    if (image.Setup.contains(state.mSetID)) arrangement.ObjSet.CopyFrom(image.Setup[state.mSetID].DATA);
    if (!arrangement.ObjSet.OK()) return;
    const std::string name = ShownName::of(arrangement.ObjSet.Name());
    state.LCDs.caption = name;
    // The labels grow only when there are none, and only the first is written, so any others keep
    // their text.
    if (state.LCDs.labels.empty()) state.LCDs.labels.resize(1);
    state.LCDs.labels[0] = name;
    state.LCDs.visible = true;
    // The Multi's own count is capped: a count of 20 would still visit only zones 0 to 15.
    const int zones = std::min(ObjectKinds::kZones, arrangement.ObjSet.FUN_Zone_Count());
    for (int zone = 0; zone < zones; ++zone)
        arrangement.Ad__Zone(image, zone, arrangement.ObjSet.FUN_Zone_Program(zone));
    showList(state);
}

void Internal_Load_PROGRAM(State& state, const ZR5Class& image) {
    // The channel becomes an index into ObjPrg, so it is first brought into 0 to 15: -1 turns into
    // 0 and 20 into 15.
    const int channel = std::clamp(editState().CUR_CHANNEL, 0, ObjectKinds::kZones - 1);
    SetupArrangeClass& arrangement = freshArrangement(state);
    arrangement.SetNo = state.mPrgId;
    arrangement.PrgId = state.mPrgId;
    arrangement.mCHAN = channel;
    ObjProgramClass& program = arrangement.ObjPrg[static_cast<std::size_t>(channel)];
    program.Constructor();
    if (image.Program.contains(state.mPrgId)) {
        const ObjProgramClass& source = image.Program[state.mPrgId];
        program.CopyFrom(source.DATA);
        // CopyFrom is given only the source's DATA, so the ROM mark is carried over separately.
        program.ROM = source.ROM;
    }
    if (!program.OK()) return;
    state.LCDp.caption = ShownName::of(program.Name());
    // The empty third text holds its place so that the layer count or QH7 stays the fourth.
    state.LCDp.labels = {state.LCDp.caption, Program_Banks_Module::CategoryPrg_M(program.CatM()), "",
                         program.QH7on() ? std::string("QH7") : "Layers:" + std::to_string(program.FUN_Layer_Count())};
    arrangement.Ad__ProgramEdit(image, channel);
    showList(state);
}

}  // namespace LoaderDependencies
