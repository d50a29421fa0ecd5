#pragma once
// What the layer table and the layer mixer window tests share: the choosers and the value picker a
// cell opens, recorded, and a fixture whose current channel's program in edit has four layers with
// known values (even layers stereo), the layer descriptors ready and the sent MIDI recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/pickers/picker_target.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace layer_rows_window_fixture {

// The choosers a cell's menu opens, recorded.
struct RecordingChoosers : Choosers {
    RecordingChoosers() {
        changeHub().attach<Choosers>(this);
    }
    ~RecordingChoosers() override {
        changeHub().detach<Choosers>(this);
    }
    static std::string n(int v) { return std::to_string(v); }
    void AlgBank_ShowMe(int layer) override { calls.push_back("algbank " + n(layer)); }
    void KeyMSel_ShowMe(int layer, int parameter, int keyMap, int, int) override {
        calls.push_back("keymap " + n(layer) + " " + n(parameter) + " " + n(keyMap));
    }
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        calls.push_back("fx " + n(kind) + " " + n(channel) + " " + n(layer) + " " + n(chain));
    }
    std::vector<std::string> calls;
};

// The value picker a cell opens, recorded.
struct RecordingPicker : ParamControls::LayerValuePicker {
    RecordingPicker() { changeHub().attach<ParamControls::LayerValuePicker>(this); }
    ~RecordingPicker() override { changeHub().detach<ParamControls::LayerValuePicker>(this); }
    void openForLayerControl(const ParamControls::PickerPlacement&, PickerTarget& t, ParamControls::PickerSlot,
                             int param, QWidget* h) override {
        target = &t;
        paramType = param;
        host = h;
    }
    PickerTarget* target = nullptr;
    int paramType = -1;
    QWidget* host = nullptr;
};

inline constexpr int kLevel = 76;

// Channel's program in edit: four layers; layer r's Level -r, key map 1 100 + r, key map 2 200 + r;
// even layers stereo. `storeMore` stores a window's further values of a layer before the
// descriptors are made.
template <int Channel>
class LayerRowsWindowTest : public ::testing::Test {
protected:
    explicit LayerRowsWindowTest(void (*storeMore)(int layer) = nullptr) {
        platform::setTimerFactory(&clock);
        Widgets::installQtControlPictures();
        Visual_Par_Module::LoadAllControlSupport();
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = Channel;
        editState().CUR_LAYER = 0;
        Program_Banks_Module::MakeEditPrograms();
        program().SetLayerCount(test_seam::key, 4);
        for (int layer = 0; layer < 32; ++layer) {
            store(layer, kLevel, -layer);
            store(layer, 0, 100 + layer);
            store(layer, 1, 200 + layer);
            store(layer, 6, layer % 2 == 0 ? 1 : 0);  // even layers stereo
            if (storeMore != nullptr) storeMore(layer);
        }
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
    }
    ~LayerRowsWindowTest() override {
        New_ProgramModule::RemoveLayerValueHandlers();
        platform::setTimerFactory(nullptr);
    }

    static ZR5ProgClass& program() { return *editState().ZR5EDIT[Channel]; }
    static int stored(int layer, int parameter) {
        return program().LAY_X[static_cast<std::size_t>(layer)]->DAT_L[static_cast<std::size_t>(parameter)];
    }
    static void store(int layer, int parameter, int value) {
        Layer_Module::StoreLayerValue(test_seam::key, Channel, layer, parameter, value);
    }
    static void key(QWidget& w, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }
    static void enter(QWidget& w) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&w, &e);
    }
    static void leave(QWidget& w) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&w, &e);
    }
    static void click(QWidget& w) {
        widget_events::press(w, QPoint(5, 5));
        widget_events::release(w, QPoint(5, 5));
    }
    std::vector<test_support::SentNrpn> nrpn() const { return test_support::readNrpn(sent.messages); }
    std::vector<platform::ByteBuffer> sysex() const {
        std::vector<platform::ByteBuffer> out;
        for (const auto& m : sent.messages)
            if (m.size() > 0 && m.u8(0) == 0xF0) out.push_back(m);
        return out;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
};

}  // namespace layer_rows_window_fixture
