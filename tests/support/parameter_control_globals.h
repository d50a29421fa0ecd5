#pragma once
// The ground every parameter-control test stands on: scripted dialogs and a value picker that records
// its openings, installed while the test runs.

#include <gtest/gtest.h>

#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "params/control/choosers.h"
#include "params/control/control_picture.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"

namespace test_support {

// Records every opening of the value picker at the pointer.
class RecordingDescriptorPicker : public Choosers {
public:
    struct Request {
        StSVirPRGCont* descriptor = nullptr;
        int channel = 0;
        int layer = 0;
        int value = 0;
        int width = 0;
    };
    void openAtPointer(StSVirPRGCont& descriptor, int channel, int layer, int value, int width) override {
        requests.push_back({&descriptor, channel, layer, value, width});
    }
    std::vector<Request> requests;
};

class ParameterControlGlobals : public ::testing::Test {
protected:
    ParameterControlGlobals() {
        platform::setDialogs(&dialogs);
        changeHub().attach<Choosers>(&picker);
    }
    ~ParameterControlGlobals() override {
        changeHub().detach<Choosers>(&picker);
        platform::setDialogs(nullptr);
    }

    platform::ScriptedDialogs dialogs;
    RecordingDescriptorPicker picker;
};

}  // namespace test_support
