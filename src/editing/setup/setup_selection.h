#pragma once
// The setup change the setup menus ask for, made by the navigation commands above this folder
// (CommandModule::Select_Setup, defined in editing/program/setup_selection.cpp): the instrument is
// told to change to stored setup `id` and asked for its base and zone summary.

#include "platform/problem.h"

namespace SetupSelection {

[[nodiscard]] platform::Outcome SelectSetup(int id);

}  // namespace SetupSelection
