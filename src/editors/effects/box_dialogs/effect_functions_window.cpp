/*
 * Connects twelve parameter cells and eight sliders to the same effect values, so that either can
 * change a value and both show it. A slider's move runs through SliD_Change into the cell's
 * control; the value comes back through Par_SetValueF, which redraws the cell and sets the slider.
 * The panel paints from a cached background, and the window registers its views, refreshes and
 * shows itself, in that order.
 */
#include "editors/effects/box_dialogs/effect_functions_window.h"

#include <QFont>
#include <QPainter>

#include <vector>

#include "editors/effects/box_dialogs/effect_functions_model.h"
#include "model/core/global_state.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/effects/effects_state.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/thin_slider.h"
#include "widgets/panels/function_panel_labels.h"
#include "widgets/skin/skin.h"
#include "widgets/windows/single_window.h"

namespace {

using SingleFXFUNWindow = Widgets::SingleWindow<FXFUNWindow>;

QRect rectOf(const FXFUNModel::Place& p) { return {p.x, p.y, p.width, p.height}; }

using ProgramCommonPanels::effectEntry;

}  // namespace

FXFUNCon::FXFUNCon(QWidget* parent)
    : CommonPanelCanvas(parent),
      sliders_(Widgets::FunctionSliders::make(this, [this](int cell, int value) { SliD_Change(cell, value); })) {
    std::vector<ProgramCommonPanels::PanelEntry> entries;
    for (int cell = FXFUNModel::kFirstCell; cell <= FXFUNModel::kLastCell; ++cell) entries.push_back(effectEntry(cell));
    model_.setEntries(std::move(entries));
}

Widgets::HSlider* FXFUNCon::SliD(int cell) const { return Widgets::FunctionSliders::at(sliders_, cell); }

void FXFUNCon::SliD_Change(int cell, int value) {
    // PutValue works on the control, so a slider's edit takes the same way as one made on the
    // cell; without a control nothing happens.
    if (StSVirPRGCont* d = ProgramCommonPanels::controlOf(effectEntry(cell))) d->PutValue(0, 0, value);
}

void FXFUNCon::Par_SetValueF(int cell) {
    // Indices outside 112..123 end here, so a refresh for some other effect cell, such as 22,
    // touches nothing.
    if (!model_.lists(effectEntry(cell))) return;
    redrawValue(effectEntry(cell));
    Widgets::HSlider* slider = SliD(cell);
    const auto& values = effectsState().STS_FXF;
    // Cells 120..123 have no slider: for 121 the value is redrawn above and SliD gives null.
    if (slider) slider->SetValue(values[static_cast<std::size_t>(cell)]);
}

// The editor colour, the labels and headings, each control's glass, then the title.
void FXFUNCon::buildBackground() {
    background_ = panelPicture(width(), height());
    background_.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    QPainter g(&background_);
    namespace Labels = Widgets::FunctionPanelLabels;
    for (const Labels::Label& l : Labels::kRows) Labels::draw(g, l);
    for (const Labels::Label& l : Labels::kHeadings) Labels::draw(g, l);
    // A QImage takes one active painter at a time, so g must end before the image is handed on and
    // the title's painter opens.
    g.end();
    for (const ProgramCommonPanels::PanelEntry& e : model_.entries()) {
        if (StSVirPRGCont* d = ProgramCommonPanels::controlOf(e); d && d->Visible) Global_Module::SetParamGlass(background_, *d);
    }
    QPainter title(&background_);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(FXFUNModel::kTitlePixelSize);
    font.setBold(true);
    title.setFont(font);
    title.setPen(QColor::fromRgb(Global_Module::GetGrpCaptionColor()));
    title.drawText(FXFUNModel::kTitleX, FXFUNModel::kTitleBaseline, QString::fromLatin1(FXFUNModel::kTitle));
}

void FXFUNCon::paintBuffer() {
    // The pixel ratio is compared too, because a move to a screen with another scale can leave the
    // widget's size unchanged.
    if (background_.isNull() || Skin::naturalSize(background_) != size() ||
        background_.devicePixelRatio() != devicePixelRatioF()) {
        buildBackground();
    }
    remakeBufferOnResize();
    composeBuffer(background_);
}

FXFUNWindow::FXFUNWindow() : EffectEditorDialog(QStringLiteral("FX Functions"), FXFUNModel::kWidth, FXFUNModel::kHeight) {
    panel_ = new FXFUNCon(this);
    panel_->setObjectName(QStringLiteral("FunWin"));
    panel_->setGeometry(rectOf(FXFUNModel::kPanel));
    exit_ = makeCloseButton(panel_, rectOf(FXFUNModel::kExit), QStringLiteral("OK"), [this] { close(); });
}

// Closing here and not in the base destructor matters: the closer refers to this object as an
// FXFUNWindow, which it no longer is once the base's turn comes.
FXFUNWindow::~FXFUNWindow() { viewsClosed(); }

FXFUNWindow& FXFUNWin() {
    return SingleFXFUNWindow::get([] { return new FXFUNWindow(); });
}

FXFUNWindow* openFXFUNWin() { return SingleFXFUNWindow::existing(); }

void releaseFXFUNWin() { SingleFXFUNWindow::release(); }

void FXFUNWindow::refreshAll() {
    for (int cell = FXFUNModel::kFirstCell; cell <= FXFUNModel::kLastCell; ++cell) panel_->Par_SetValueF(cell);
}

void FXFUNWindow::OpenMe() {
    viewsOpened(*this);
    refreshAll();
    showRaised();
}

void FXFUNWindow::ShowFun() {
    OpenMe();
    platform::execModal(*this);
}
