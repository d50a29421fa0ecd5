#pragma once
// A test of the application shell: private preferences and resources folders, scripted message
// boxes, recorded speech, a manual clock, recording windows (the run state is fresh around every
// test).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bars/menu_bar_model.h"
#include "app/main_window/app_object.h"
#include "app/main_window/composition_root.h"
#include "app/main_window/main_window.h"
#include "app/main_window/menu_commands.h"
#include "app/shell/app_windows.h"
#include "app/shell/data_folder_load.h"
#include "app/shell/shell_state.h"
#include "app/shell/system_folders.h"
#include "app/start/qt_app_windows.h"
#include "app/start/splash_window.h"
#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "codec/tagged_records.h"
#include "editing/core/state/editing_state.h"
#include "editing/preferences/preferences_file.h"
#include "files/data_folder/data_folder.h"
#include "files/data_folder_fixture.h"
#include "files/records/record_readers.h"
#include "midi/ports/incoming_notes.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/views/parameter_monitor.h"
#include "midi/transport.h"
#include "model/algorithm/algorithm_model.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/speech/speech_module.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"
#include "support/store_fixtures.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/widget_state.h"

namespace app_test {

// Records what the menu commands and the start-up asked of the windows, one text per call.
class RecordingWindows : public app::AppWindows {
public:
    void Show(const std::string& window) override { calls.push_back("Show " + window); }
    // The text starts with a shortened name, without "_ShowMe", and the arguments follow in order:
    // kind 3, bank 0, spare 1 gives "M_REC 3 0 1".
    void M_REC_ShowMe(int kind, int bank, int spare) override {
        calls.push_back("M_REC " + std::to_string(kind) + " " + std::to_string(bank) + " " + std::to_string(spare));
    }
    void M_TRN_ShowMe(int kind, int spare) override {
        calls.push_back("M_TRN " + std::to_string(kind) + " " + std::to_string(spare));
    }
    void NRPNSliders_ShowMe(int mode) override { calls.push_back("NRPNSliders " + std::to_string(mode)); }
    // Flags are written as 1 or 0, so channel 2 with show set gives "Edit_Program 2 1".
    void Edit_Program(int channel, bool show) override {
        calls.push_back("Edit_Program " + std::to_string(channel) + " " + std::to_string(show));
    }
    void Edit_Layer(int channel, int layer, bool show) override {
        calls.push_back("Edit_Layer " + std::to_string(channel) + " " + std::to_string(layer) + " " +
                        std::to_string(show));
    }
    void Edit_Setup(bool show) override { calls.push_back("Edit_Setup " + std::to_string(show)); }
    void Change_Mode(int mode) override { calls.push_back("Change_Mode " + std::to_string(mode)); }
    void FRM_Function(const std::string& letter) override { calls.push_back("FRM_Function " + letter); }
    // An empty name still leaves the space before it: asking with no name is recorded as
    // "Save_All_As 1 ", and an expected text must end the same way.
    void Save_All_As(bool ask, const std::string& name) override {
        calls.push_back("Save_All_As " + std::to_string(ask) + " " + name);
    }
    void OpenURL(const std::string& url) override { calls.push_back("OpenURL " + url); }
    // Only noted, so the test's process runs on after a quit command.
    void Quit(int code) override { calls.push_back("Quit " + std::to_string(code)); }
    void WinCopyLayer_ShowMe(const std::string& mode, int channel, int layer) override {
        calls.push_back("WinCopyLayer " + mode + " " + std::to_string(channel) + " " + std::to_string(layer));
    }

    // One list for all the methods, so the order between different kinds of request can be checked
    // too.
    std::vector<std::string> calls;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        platform::setSpeech(&speech);
        // Timers made from here on follow the manual clock: time stands still until a test
        // advances it, and a delay of 100 ms takes no real waiting.
        platform::setTimerFactory(&clock);
        changeHub().attach<app::AppWindows>(&windows);
    }
    // Undoes SetUp in reverse order. The members are destroyed after this, so without it the
    // global pointers would outlive the objects they point to.
    void TearDown() override {
        changeHub().detach<app::AppWindows>(&windows);
        platform::setTimerFactory(nullptr);
        platform::setSpeech(nullptr);
        platform::setDialogs(nullptr);
    }

    // Was a message shown that contains the text?
    bool told(const std::string& text) const {
        // Looks for a case-sensitive part of a message, in any message so far; an empty text
        // matches as soon as one message was shown.
        for (const std::string& message : dialogs.messages) {
            if (message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The folders are declared first, so they exist before the other members and are destroyed
    // after them.
    data_folder_test::PreferencesFolder preferences;
    store_fixtures::ResourceFolder resources;
    platform::ScriptedDialogs dialogs;
    platform::RecordingSpeech speech;
    platform::ManualClock clock;
    RecordingWindows windows;
};

// The application as the user meets it: the windows Qt makes and the menu commands in place, on
// the application's bar or the developer's.
template <bool kDeveloperBar>
class QtWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The base has just attached the recorder; it leaves before the Qt windows come in, so
        // requests open real windows and are not recorded.
        changeHub().detach<app::AppWindows>(&windows);
        changeHub().attach<app::AppWindows>(&qtWindows);
        app::NewAppInstance(kDeveloperBar);
        app::ApplicationAddMenuHandlers();
    }
    void TearDown() override {
        changeHub().detach<app::AppWindows>(&qtWindows);
        // The base's TearDown detaches the recorder, so it is attached again first to keep the
        // pairs matched.
        changeHub().attach<app::AppWindows>(&windows);
        AppTest::TearDown();
    }

    app::QtAppWindows qtWindows;
};

}  // namespace app_test
