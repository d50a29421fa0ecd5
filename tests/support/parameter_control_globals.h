#pragma once
// The ground every parameter-control test stands on: a scripted value entry and scripted dialogs
// installed while the test runs.

#include <gtest/gtest.h>

#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/speech_module.h"
#include "params/control/control_picture.h"
#include "params/parameter_state.h"
#include "params/tables/parameter_domains.h"
#include "params/tables/program_page_controls.h"
#include "platform/dialogs.h"
#include "platform/value_entry.h"

namespace test_support {

class ParameterControlGlobals : public ::testing::Test {
protected:
    ParameterControlGlobals() {
        platform::setValueEntry(&entry);
        platform::setDialogs(&dialogs);
    }
    ~ParameterControlGlobals() override {
        platform::setValueEntry(nullptr);
        platform::setDialogs(nullptr);
    }

    platform::ScriptedValueEntry entry;
    platform::ScriptedDialogs dialogs;
};

}  // namespace test_support
