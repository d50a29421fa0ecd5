#pragma once
// What the template kit's window tests share: the application with its menu handlers and windows,
// scripted dialogs and file dialogs, and the kit window as the Options menu's "Template Kit Project"
// opens it; released after each test.

#include <gtest/gtest.h>

#include "app/main_window/app_object.h"
#include "app/main_window/menu_commands.h"
#include "app/start/qt_app_windows.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui/kit/kit_window.h"
#include "widgets/windows/single_window.h"

namespace kit_window_fixture {

class KitAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&files);
        changeHub().attach<app::AppWindows>(&qtWindows);
        app::NewAppInstance(false);
        app::ApplicationAddMenuHandlers();
    }
    void TearDown() override {
        Widgets::SingleWindow<TemplateKit::TKit>::release();
        changeHub().detach<app::AppWindows>(&qtWindows);
        platform::setFileDialogs(nullptr);
        platform::setDialogs(nullptr);
    }

    // The window as the Options menu's "Template Kit Project" opens it.
    TemplateKit::TKit& openFromMenu() {
        EXPECT_TRUE(app::App().HandleMenu("DebugTemplateKit"));
        TemplateKit::TKit* kit = TemplateKit::TKit::existing();
        EXPECT_NE(kit, nullptr);
        return *kit;
    }

    app::QtAppWindows qtWindows;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs files;
};

}  // namespace kit_window_fixture
