/*
 * Turns each call into plain values that a test reads afterwards: lists and counters keep the
 * history, the other fields only the latest call. The fake editor owns the pages it hands out as
 * raw pointers, so it must outlive whoever keeps them. The pressed states are also read back
 * through the interface, so a test can set them beforehand.
 */
#pragma once
// Recording fakes of what the setup editor's logic draws through: pages that count their updates and
// remember their place, and a window that keeps its zone buttons, chooser and LCD as plain values.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editors/setup/frame/setup_editor_targets.h"
#include "model/views/transaction_views.h"
#include "support/fakes/transaction_display.h"

namespace setup_editor_fakes {

struct FakePage : SetupEditor::EmbeddedPage {
    explicit FakePage(int number) : number(number) {}
    void Update(int argument) override { arguments.push_back(argument); }
    // Counts a restore of a page already visible too.
    void RestoreMe() override { visible = true, ++restores; }
    void HideMe() override { visible = false; }
    int number;
    std::vector<int> arguments;  // of every update, in order
    int restores = 0;
    bool visible = false;
};

struct FakeEditor : SetupEditor::EditorTargets {
    SetupEditor::EmbeddedPage* MakePage(const SetupEditor::PageSpec& spec) override {
        made.push_back(spec.number);
        // Each page has its own allocation, so pointers returned earlier stay valid when the
        // vector grows.
        pages.push_back(std::make_unique<FakePage>(spec.number));
        return pages.back().get();
    }
    SetupEditor::EmbeddedPage* ZonePanel() override { return &zonePage; }
    // The index is unchecked: zone must be 0 to 15, and a negative one would become huge in the
    // cast.
    void SetZoneButtonVisible(int zone, bool visible) override { shownButtons[static_cast<std::size_t>(zone)] = visible; }
    bool ZoneButtonPressed(int zone) const override { return pressed[static_cast<std::size_t>(zone)]; }
    void SetZoneButtonPressed(int zone, bool on) override {
        // Counts calls, not changes: pressing a button already pressed adds one.
        pressed[static_cast<std::size_t>(zone)] = on;
        ++pressChanges;
    }
    void SetZoneChooserRange(int min, int max) override { chooserMin = min, chooserMax = max; }
    void SetZoneChooserValue(int zone) override { chooserValue = zone; }
    void ShowLcd(const std::string& name, const std::string& line) override { lcdName = name, lcdLine = line; }
    void TakeFocus() override { ++focused; }
    StatusLabel& AnswerStatus() override { return status; }

    // After pages 0 and 2 are made, page(2) finds the second and page(1) gives null. The zone page
    // is held apart and is not found here.
    FakePage* page(int number) const {
        for (const auto& p : pages) {
            if (p->number == number) return p.get();
        }
        return nullptr;
    }

    std::vector<int> made;  // the page numbers made, in order
    std::vector<std::unique_ptr<FakePage>> pages;
    FakePage zonePage{-1};
    std::array<bool, 16> shownButtons{};
    std::array<bool, 16> pressed{};
    int pressChanges = 0;
    // -1 means not set yet, distinct from zone 0.
    int chooserMin = -1, chooserMax = -1, chooserValue = -1;
    std::string lcdName, lcdLine;
    int focused = 0;
    test_support::RecordingLabel status;
};

struct FakeCommands : SetupEditor::EditorCommands {
    void ShowWindow(const std::string& name) override { windows.push_back(name); }
    std::vector<std::string> windows;
};

}  // namespace setup_editor_fakes
