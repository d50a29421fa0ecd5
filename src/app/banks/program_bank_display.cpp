/*
 * Keeps the program bank panel's LCD and grid in step with the selection by listening to the
 * change hub. The constructor makes all the subscriptions and keeps them in members, and their
 * callbacks reach the panel through panel_. Browser displays, the current channel's program shown
 * again and changes in the store end in ShowLcd, while a selection or a new channel touches only
 * the grid.
 */
#include "app/banks/program_bank_display.h"

#include "app/banks/program_bank_panel.h"
#include "codec/object_kinds.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/display/program_on_channel.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"

namespace app {

ProgramBankDisplay::ProgramBankDisplay(ProgBankCon& panel) : panel_(panel) {
    // Shows the program of whichever channel the change names; the ProgramShown callback below
    // lets only the current channel through.
    browser_ = changeHub().subscribe({Subject::ProgramBrowserShown}, [this](const Change& change) {
        ShowLcd(ProgramDisplay::ChannelProgramLcd(change.channel));
    });
    programs_ = changeHub().subscribe({Subject::ProgramShown}, [this](const Change& change) {
        if (change.channel == editState().CUR_CHANNEL) ShowLcd(ProgramDisplay::ChannelProgramLcd(change.channel));
    });
    // The row of the selected program becomes the grid's selected one, without scrolling and
    // without selecting the program again.
    selections_ = changeHub().subscribe({Subject::ProgramSelected}, [this](const Change& change) {
        panel_.PRGGrid().SetValue(editState().CUR_Prg[static_cast<std::size_t>(change.channel)], false);
    });
    WindowViews<ProgramBankDisplay>::opened(*this);
    channelChange_ = changeHub().subscribe({Subject::CurrentChannel}, [this](const Change& change) {
        SetGridHeading(ZR5_Program_Setup_Module::channelHeading(change.channel));
    });
    // The name line shows the stored program on the current channel as the store holds it.
    storedPrograms_ = StoredObjectFollower({ObjectKinds::kKindProgram}, [this](const std::vector<StoredObjectId>& changed) {
        // Channel and program are read when the change arrives, so the comparison uses the
        // selection of that moment.
        const int channel = editState().CUR_CHANNEL;
        const int shown = editState().CUR_Prg[static_cast<std::size_t>(channel)];
        bool showsChanged = false;
        // The loop goes on after a match because StoredProgramChanged is to hear of each id, while
        // the LCD is written at most once. With 3, 7 and 9 changed and 7 shown, that makes three
        // calls and one LCD update.
        for (const StoredObjectId& program : changed) {
            ProgramDisplay::StoredProgramChanged(program.id);
            showsChanged = showsChanged || program.id == shown;
        }
        if (showsChanged) ShowLcd(ProgramDisplay::ChannelProgramLcd(channel));
    });
}

// Pairs with opened in the constructor and runs while the members still exist.
ProgramBankDisplay::~ProgramBankDisplay() { WindowViews<ProgramBankDisplay>::closed(*this); }

void ProgramBankDisplay::ShowLcd(const ProgramDisplay::LcdCaptions& lcd) {
    // Index -1 addresses the name caption; the other texts follow as one list.
    panel_.LCD().SetCaption(-1, QString::fromStdString(lcd.nameCap));
    std::vector<QString> texts;
    texts.reserve(lcd.lines.size());
    for (const std::string& caption : lcd.lines) texts.push_back(QString::fromStdString(caption));
    panel_.LCD().SetCaptions(texts);
}

void ProgramBankDisplay::SetGridHeading(const std::string& heading) {
    panel_.PRGGrid().model().Heading = heading;
    // The heading is only assigned in the model, so the repaint has to be asked for here.
    panel_.PRGGrid().update();
}


}  // namespace app
