#include "app/program_browser_views.h"

#include "app/program_bank_panel.h"
#include "model/edit_state.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/lcd_display.h"

namespace app {

ProgramBrowserViews::ProgramBrowserViews(ProgramBankPanel& panel) : panel_(panel) {}

void ProgramBrowserViews::setNameCap(const std::string& name) {
    panel_.LCD().nameCap = QString::fromStdString(name);
}

void ProgramBrowserViews::SetCaptions(const std::vector<std::string>& captions) {
    std::vector<QString> texts;
    for (const std::string& caption : captions) texts.push_back(QString::fromStdString(caption));
    panel_.LCD().SetCaptions(texts);
}

void ProgramBrowserViews::SetCaption(int index, const std::string& text) {
    if (index < 0) {
        setNameCap(text);
        return;
    }
    panel_.LCD().SetCaption(index, QString::fromStdString(text));
}

void ProgramBrowserViews::PaintMe() { panel_.PRGGrid().update(); }

void ProgramBrowserViews::Select_Prg_Program(int channel, int id) {
    if (channel < 0 || channel > 15) return;
    editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
    ProgramDisplay::ShowStoredProgram(id);
    panel_.PRGGrid().model().SetValue(id, false);
    panel_.PRGGrid().update();
}

}  // namespace app
