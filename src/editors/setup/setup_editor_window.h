#pragma once
// SetupWin, the setup editor ("Setup"): the File, Edit, MIDI and Write buttons, the LCD with the
// setup's number and name, the zone chooser and the sixteen zone buttons, the zone page of the
// current zone, the column of page buttons and the page area below the zone page. The logic lives
// in SetupEditor::EditorModel and its page host; this window places the controls, hands the model
// their events, makes the pages it asks for, and while it is open redraws what the setup display
// announces (the setup in edit's base and zones shown, the current zone) and is the target of the
// zone-channel continuation of a zone paste. Right of the menu buttons its status place says when
// the instrument did not answer what the window asked for.

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/setup/zone/zone_channel.h"
#include "editors/setup/setup_editor_model.h"
#include "model/core/change_hub.h"
#include "model/views/transaction_views.h"

class AnswerStatusLabel;
class Button_Class;
class LCDClass;
namespace Widgets {
class JustCont;
}

namespace SetupEditor {
class SetupZoneCon;
}

class SetupEditorWin final : public QWidget, public SetupEditor::EditorTargets {
    Q_OBJECT

public:
    explicit SetupEditorWin(QWidget* parent = nullptr);
    ~SetupEditorWin() override;

    SetupEditor::EditorModel& model() { return model_; }
    // The members of the button arrays by index (nullptr for an index the array lacks).
    Button_Class* ButtM(int index) const;
    Button_Class* Butt(int index) const;
    Button_Class* ButZ(int index) const;
    LCDClass* LCD() const { return lcd_; }
    Widgets::JustCont* SwZones() const { return swZones_; }

    void DisplayCon(int page) { model_.pages().DisplayCon(page); }
    void SetNoofZones(int count) { model_.SetNoofZones(count); }

    // EditorTargets
    SetupEditor::EmbeddedPage* MakePage(const SetupEditor::PageSpec& spec) override;
    SetupEditor::EmbeddedPage* ZonePanel() override;
    void SetZoneButtonVisible(int zone, bool visible) override;
    bool ZoneButtonPressed(int zone) const override;
    void SetZoneButtonPressed(int zone, bool pressed) override;
    void SetZoneChooserRange(int min, int max) override;
    void SetZoneChooserValue(int zone) override;
    void ShowLcd(const std::string& name, const std::string& line) override;
    void TakeFocus() override;
    StatusLabel& AnswerStatus() override;
    AnswerStatusLabel* AnswerStatusLine() const { return answerStatus_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildButtons();
    void buildDisplays();
    void listen();
    void stopListening();
    void ButtM_Click(Button_Class& button, int index);

    SetupEditor::EditorModel model_;
    std::vector<std::pair<int, Button_Class*>> buttM_;
    std::vector<std::pair<int, Button_Class*>> butt_;
    std::array<Button_Class*, ObjectKinds::kZones> butZ_{};
    LCDClass* lcd_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    Widgets::JustCont* swZones_ = nullptr;
    SetupEditor::SetupZoneCon* zonePanel_ = nullptr;
    std::vector<Subscription> subscriptions_;
    // A zone pasted while the window is open takes its channel once the instrument acknowledged it.
    Setup_Module::ZoneChannelTarget zoneChannel_;
    // A zone's channel edit that the AUX FX Channel follows shows the Common page here.
    class PageDoor final : public New_SetupModule::SetupEditorPages {
    public:
        explicit PageDoor(SetupEditor::EditorModel& model) : model_(model) {}
        void DisplayCon(int page) override { model_.pages().DisplayCon(page); }

    private:
        SetupEditor::EditorModel& model_;
    };
    PageDoor pageDoor_{model_};
    bool listening_ = false;
};

// The one instance, created hidden on first use; a closed window is made anew.
SetupEditorWin& SetupWin();
bool SetupWinExists();
// Destroys the instance (for a fresh start in tests).
void releaseSetupWin();
