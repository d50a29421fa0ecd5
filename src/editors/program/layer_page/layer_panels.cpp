/*
 * Draws the layer page's panels in two stages: Punch builds the background picture Pic from frame,
 * labels, glass and caption, and the buffer is then composed from Pic with the controls on top.
 * Setters and set changes only mark the pictures stale, and ensurePictures rebuilds them at the
 * next paint or visibility change. The derived panels swap between layer, program and effect sets,
 * keep sliders in step with values, or refresh the DSP rows when a block's function changes.
 */
#include "editors/program/layer_page/layer_panels.h"

#include <QFont>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>

#include "editing/layer/dsp_dispatch.h"
#include "editing/program/pages/program_global_rows.h"
#include "editors/program/layer_page/layer_panel_looks.h"
#include "model/core/global_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "params/control/parameter_control.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "params/effects/effects_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/thin_slider.h"
#include "widgets/panels/function_panel_labels.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin.h"

namespace LayerPanels {

namespace {

void drawLabel(QPainter& g, const LabelPlace& place, const QString& text, std::uint32_t colour) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(place.size);
    font.setBold(place.bold);
    g.setFont(font);
    g.setPen(QColor::fromRgb(colour));
    g.drawText(QRect(place.left, place.top, place.width, place.height),
               (place.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, text);
}

// The panels' caption font: Arial, bold, at the caption's text size.
QFont captionFont(int size) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(true);
    return font;
}

template <std::size_t N>
void drawLabels(QPainter& g, const std::array<FixedLabel, N>& labels, std::uint32_t colour) {
    for (const FixedLabel& l : labels) drawLabel(g, l.place, QString::fromLatin1(l.text), colour);
}

}  // namespace

LayerPanel::LayerPanel(LayerPage::Panel panel, QWidget* parent) : CommonPanelCanvas(parent), panel_(panel) {
    const PanelLook& look = lookOf(panel);
    resize(look.width, look.height);
    capLeft_ = look.capLeft;
    capTop_ = look.capTop;
    model_.pictureFeedback = formOf(panel).pictureFeedback;
    // A fixed set is handed over as it stands. Without one the model gets two functions, one for
    // the whole list and one for testing a single entry, and both rest on RoutesTo, so they must
    // keep giving the same answer.
    if (const auto set = DefaultSet(panel); !set.empty())
        model_.setEntries({set.begin(), set.end()});
    else
        model_.setListSource([panel] { return RoutedList(panel); },
                             [panel](PanelEntry entry) { return RoutesTo(panel, entry); });
}

void LayerPanel::setCaption(const QString& caption) { caption_ = caption; markStale(); }
void LayerPanel::setTextsize(int size) { textSize_ = size; markStale(); }
void LayerPanel::setCapLeft(int left) { capLeft_ = left; markStale(); }
void LayerPanel::setCapTop(int top) { capTop_ = top; markStale(); }
void LayerPanel::setGlassAmt(int amount) { glassAmt_ = amount; markStale(); }

void LayerPanel::markStale() {
    // Nothing is drawn here. Several setters called in a row therefore cost one rebuild, done when
    // the next paint reaches ensurePictures.
    stale_ = true;
    update();
}

void LayerPanel::useSet(std::span<const PanelEntry> set) {
    model_.setEntries({set.begin(), set.end()});
    markStale();
}

// The value is drawn at the next paint, which first builds the pictures again when they no longer
// fit the panel: whatever makes them stale (a new size or screen, markStale) repaints the whole
// panel, and that rebuilding draws every control anew. An edit so never builds a picture, and the
// paint it asks for draws its control alone.
void LayerPanel::Par_SetValueL(int id) {
    if (model_.lists(layerEntry(id))) showValueLater(layerEntry(id));
}

void LayerPanel::Par_SetValueC(int id) {
    // Layer and program elements have separate numbering, so the entry's table matters: 68 as a
    // common entry is in kFunGlobalSet, while layer element 68 is not.
    if (model_.lists(commonEntry(id))) showValueLater(commonEntry(id));
}

void LayerPanel::Par_SetVisibleL(int id, bool visible) {
    const PanelEntry entry = layerEntry(id);
    if (!model_.lists(entry)) return;
    StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
    if (!d) return;  // an empty slot of the table: nothing to show or hide
    // The flag is set before ensurePictures, because a rebuild composes all controls from their
    // flags. When one takes place the new state is already drawn and the method can stop.
    d->Visible = visible;
    if (ensurePictures()) return;
    // A control shown after the picture was built gets its glass now.
    if (visible && givesGlass(form())) Global_Module::SetParamGlass(Pic, *d);
    drawOrBlank(entry, visible, Pic);
}

bool LayerPanel::ensurePictures() {
    // The pictures are kept only while size and pixel ratio both match. A 470 by 210 panel moved
    // from a screen of ratio 1 to one of ratio 2 keeps its size but is still rebuilt.
    if (!stale_ && Skin::naturalSize(Pic) == size() && Pic.devicePixelRatio() == devicePixelRatioF()) return false;
    // Cleared before the drawing starts, so a markStale made during it stays in force for the next
    // paint.
    stale_ = false;
    Punch();
    makeBuffer(width(), height());
    composeBuffer(Pic);
    update();
    // True tells the caller that the buffer has just been composed in full, so it need not draw
    // its own change.
    return true;
}

void LayerPanel::punchFrame(const PanelForm& form) {
    // The group skin test comes first because GroupSkinOnly overrides the style. A form that
    // matches no branch, such as style kNoFrame, leaves the plain editor colour.
    if (usesGroupSkin(form))
        Graphics_Module::PunchGroupSkin(Pic, glassAmt_, 2);
    else if (form.style == 0 && form.kolor == 1)
        Graphics_Module::PunchSkin_PB(Pic);
    else if (form.style == 1)
        Graphics_Module::PunchSkinPBL(Pic);
    else if (form.style == 2)
        Graphics_Module::PunchSkinPBR(Pic);
}

// The order of the steps is what counts here: fill, frame, fixed labels, glass, caption. Each step
// paints over the one before, and the place of the glass step decides whether the caption is
// already in the picture when the controls take their glass.
void LayerPanel::Punch() {
    const PanelForm form = this->form();
    Pic = panelPicture(width(), height());
    Pic.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    punchFrame(form);
    {
        // The block ends this painter before the next steps. Qt allows one active painter on an
        // image at a time, and drawCaption opens its own on Pic.
        QPainter g(&Pic);
        More(g);
    }
    if (givesGlass(form)) AddGlass();
    if (form.punch != PunchForm::WithoutCaption) drawCaption();
    // givesGlass is false for this form, so the glass is not added twice. Passing false includes
    // hidden controls, which Par_SetVisibleL will not give glass later in this form.
    if (form.punch == PunchForm::GlassAfterCaption) AddGlass(false);
}

void LayerPanel::drawCaption() {
    // The page's caption wins over the panel's own title. With neither, as on the Level panel by
    // default, nothing is drawn.
    const QString caption = caption_.isEmpty() ? QString::fromLatin1(lookOf(panel_).title) : caption_;
    if (caption.isEmpty()) return;
    QPainter g(&Pic);
    g.setFont(captionFont(textSize_));
    g.setPen(QColor::fromRgb(Global_Module::GetGrpCaptionColor()));
    // capTop_ is the text's baseline, not its top edge: KEYMAP starts at x 26 and stands on y 21.
    g.drawText(capLeft_, capTop_, caption);
}

void LayerPanel::AddGlass(bool visibleOnly) {
    for (const PanelEntry& e : model_.entries()) {
        StSVirPRGCont* d = ProgramCommonPanels::controlOf(e);
        // An entry may have no descriptor behind it, so the pointer is tested before its flag is
        // read.
        if (d && (d->Visible || !visibleOnly)) Global_Module::SetParamGlass(Pic, *d);
    }
}

void LRC_ENVCNTcon::More(QPainter& g) {
    // The labels share textSize_ with the caption, so setTextsize changes both.
    g.setFont(captionFont(textSize_));
    g.setPen(QColor::fromRgb(kLabelColour));
    for (const BaselineLabel& l : kEnvControlLabels) g.drawText(l.x, l.y, QString::fromLatin1(l.text));
}

// A paint of the whole panel composes BUFF whole, every visible control as its flag now says; a paint
// of a changed control's place draws that control alone over its own place of `Pic`.
void LayerPanel::paintBuffer() {
    // A rebuild has already composed the buffer, so composing again is needed only when the
    // pictures still fitted and the whole panel is being painted.
    if (!ensurePictures() && paintsWhole()) composeBuffer(Pic);
}

// Null until the first Punch has made Pic. The pointer is to the member itself, so it also shows
// what later rebuilds put there.
const QImage* LayerPanel::pictureUnderControls() const { return Pic.isNull() ? nullptr : &Pic; }

LRC_ASRPCon::LRC_ASRPCon(QWidget* parent) : LayerPanel(LayerPage::Panel::Asr, parent) {
    // The base constructor has already installed the layer's set through DefaultSet, so only the
    // program's set needs choosing here. Later changes of the switch have to come through
    // InitializeC or InitializeL.
    if (New_ProgramModule::CurrentGlobalsON()) InitializeC();
}
void LRC_ASRPCon::InitializeC() { useSet(kAsrGlobalSet); }
void LRC_ASRPCon::InitializeL() { useSet(kAsrLayerSet); }

LRC_LFO2P::LRC_LFO2P(QWidget* parent) : LayerPanel(LayerPage::Panel::Lfo2, parent) {
    // Starts from the layer's elements 101 to 105 and goes over to program elements 71 to 75 when
    // the Globals switch is on.
    if (New_ProgramModule::CurrentGlobalsON()) InitializeC();
}
void LRC_LFO2P::InitializeC() { useSet(kLfo2GlobalSet); }
void LRC_LFO2P::InitializeL() { useSet(kLfo2LayerSet); }
// The constructor leaves the layer's set in place, because the choice between effect, program and
// layer cells depends on FX_ON and is made in Initialize.
FunWinCon::FunWinCon(QWidget* parent)
    : LayerPanel(LayerPage::Panel::Fun, parent),
      sliders_(Widgets::FunctionSliders::make(this, [this](int index, int value) { SliD_Change(index, value); })) {}

// In the effect functions window every cell is the effect chain's, whichever set a host asks for.
void FunWinCon::InitializeC() { useSet(FX_ON ? std::span<const PanelEntry>(kFunEffectSet) : kFunGlobalSet); }
void FunWinCon::InitializeL() { useSet(FX_ON ? std::span<const PanelEntry>(kFunEffectSet) : kFunLayerSet); }

void FunWinCon::Initialize() {
    // Only the first call chooses a set. Later calls leave a set that a host has since picked
    // through InitializeC or InitializeL untouched.
    if (initialized_) return;
    initialized_ = true;
    if (!FX_ON && New_ProgramModule::CurrentGlobalsON())
        InitializeC();
    else
        InitializeL();
}

// The effect functions window has no frame: its panel lies on the editor colour.
PanelForm FunWinCon::form() const {
    PanelForm frame = LayerPanel::form();
    // With this style both usesGroupSkin and givesGlass are false, so the window has neither frame
    // nor glass, while the labels from More are still drawn.
    if (FX_ON) frame.style = kNoFrame;
    return frame;
}

void FunWinCon::SetLabel(int index, const QString& caption, std::uint32_t colour) {
    // An index outside the table is ignored when writing. The two readers below clamp it instead,
    // so they always have a label to return: -1 reads the first and a too large index the last.
    if (index < 0 || index >= static_cast<int>(labels_.size())) return;
    labels_[static_cast<std::size_t>(index)] = {caption, colour};
    markStale();
}

const QString& FunWinCon::labelText(int index) const {
    return labels_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(labels_.size()) - 1))].caption;
}

std::uint32_t FunWinCon::labelColour(int index) const {
    return labels_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(labels_.size()) - 1))].colour;
}

Widgets::HSlider* FunWinCon::SliD(int index) const { return Widgets::FunctionSliders::at(sliders_, index); }

void FunWinCon::SliD_Change(int index, int value) {
    if (FX_ON) {
        // Effect cells are written with channel and layer 0, not with the current ones.
        if (StSVirPRGCont* d = ProgramCommonPanels::controlOf(effectEntry(index))) d->PutValue(0, 0, value);
        return;
    }
    const int channel = editState().CUR_CHANNEL;
    const int layer = editState().CUR_LAYER;
    if (New_ProgramModule::CurrentGlobalsON()) {
        // Under the Globals switch a slider of function 2 or 4 writes to the program: index 113
        // goes to element 68. Index 112 is in no pair, so it falls through to the layer's control
        // below.
        for (const GlobalFunctionPair& pair : kFunGlobalPairs) {
            if (pair.layer != index) continue;
            if (StSVirPRGCont* d = ProgramCommonPanels::commonControl(pair.common)) d->PutValue(channel, layer, value);
            return;
        }
    }
    if (StSVirPRGCont* d = New_ProgramModule::layerControl(index)) d->PutValue(channel, layer, value);
}

// A slider follows a layer input only where the panel shows that input (not the program's input of
// functions 2 and 4 under the Globals switch, nor the effect chain's).
void FunWinCon::Par_SetValueL(int id) {
    // Under the Globals switch layer input 113 is not in the panel's set, so a change to it leaves
    // the slider alone, which then stands for program element 68.
    if (!model().lists(layerEntry(id))) return;
    LayerPanel::Par_SetValueL(id);
    Widgets::HSlider* slider = SliD(id);
    if (!slider) return;
    const int channel = editState().CUR_CHANNEL;
    const int layer = editState().CUR_LAYER;
    // The current channel and layer are checked before they index the value table. The drawn value
    // has been dealt with by then, and only the slider is left as it was.
    if (channel < 0 || channel >= New_ProgramModule::kChannels || layer < 0 || layer >= New_ProgramModule::kLayerCells)
        return;
    const auto& values = parameterState().PRG_LAY;
    slider->SetValue(values[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)][static_cast<std::size_t>(id)]);
}

void FunWinCon::Par_SetValueF(int id) {
    const PanelEntry entry = effectEntry(id);
    if (!model().lists(entry)) return;
    // A rebuild draws all the controls with their values, so this one is redrawn alone only if the
    // pictures still fitted.
    if (!ensurePictures()) redrawValue(entry);
    Widgets::HSlider* slider = SliD(id);
    if (!slider || id < 0 || id >= static_cast<int>(effectsState().STS_FXF.size())) return;
    slider->SetValue(effectsState().STS_FXF[static_cast<std::size_t>(id)]);
}

void FunWinCon::More(QPainter& g) {
    namespace Labels = Widgets::FunctionPanelLabels;
    // Labels and rows are walked with one index, so the build stops if their counts differ.
    static_assert(std::tuple_size_v<decltype(labels_)> == Labels::kRows.size());
    for (std::size_t i = 0; i < labels_.size(); ++i)
        Labels::draw(g, Labels::kRows[i], labels_[i].caption, labels_[i].colour);
    for (const Labels::Label& heading : Labels::kHeadings) Labels::draw(g, heading);
}

ModAlgCon::ModAlgCon(QWidget* parent) : LayerPanel(LayerPage::Panel::ModAlg, parent) {}

void ModAlgCon::showEvent(QShowEvent* event) {
    // The panel starts 9 wide and takes its full width of 944 at the first showing only, so a
    // width set later survives hiding and showing. The new size no longer fits Pic, which makes
    // ensurePictures rebuild it.
    if (!opened_) {
        opened_ = true;
        resize(kDspPanelWidth, height());
    }
    LayerPanel::showEvent(event);
}

void ModAlgCon::More(QPainter& g) {
    g.setPen(QColor::fromRgb(kDspLineColour));
    for (int k = 0; k < kDspLines; ++k) {
        // The lines run from y 53 in steps of 27 to 53 + 27 * 10 = 323. The Fine label (61 to 77)
        // sits between the first two at 53 and 80, and Tune Hz (from 331) below the last.
        const int y = kDspFirstLine + kDspLinePitch * k;
        g.drawLine(kDspLineLeft, y, kDspLineRight, y);
    }
    drawLabels(g, kDspColumnHeadings, kDspLabelColour);
    drawLabels(g, kDspRowLabels, kDspLabelColour);
    const auto& types = parameterState().DSPType;
    // The headings are read from the parameter state while the picture is built, so a changed
    // function name appears only after a rebuild.
    for (std::size_t n = 0; n < kDspBlockHeadingPlaces.size(); ++n)
        drawLabel(g, kDspBlockHeadingPlaces[n], QString::fromStdString(types[n][0]), kDspLabelColour);
}

void ModAlgCon::DisplayFunction(int channel, int layer) {
    // A channel or layer out of range leaves all blocks and the picture as they are.
    if (channel < 0 || channel >= ModToVP_module::kChannels || layer < 0 || layer >= ModToVP_module::kLayerRows)
        return;
    for (int block = 0; block < Alg_Fun_Module::kDspBlocks; ++block) displayBlock(block, channel, layer);
    markStale();  // the block headings follow the functions
}

namespace {

// The rows a block's function can have, in the order their ranges are worked out.
constexpr std::array<int, 12> kRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

void rangeRows(void (*range)(int block, int parameter), int block) {
    for (const int r : kRows) range(block, r);
}

}  // namespace

// Each of these four pairs one range function with its own block number. displayBlock picks among
// them by block, so the order in kRanges has to follow the block numbers.
void ModAlgCon::DisplayFun0(int /*layer*/) { rangeRows(Alg_Fun_Module::Let_AlgModMinMax0, 0); }
void ModAlgCon::DisplayFun1(int /*layer*/) { rangeRows(Alg_Fun_Module::Let_AlgModMinMax1, 1); }
void ModAlgCon::DisplayFun2(int /*layer*/) { rangeRows(Alg_Fun_Module::Let_AlgModMinMax2, 2); }
void ModAlgCon::DisplayFun3(int /*layer*/) { rangeRows(Alg_Fun_Module::Let_AlgModMinMax3, 3); }

void ModAlgCon::displayBlock(int block, int channel, int layer) {
    // These two lists together hold the twelve rows of kRows once each. A row left out of both
    // would keep its old visibility. The source rows show whenever the block has a function, the
    // value rows only when the function uses them.
    static constexpr std::array<int, 3> kSourceRows{4, 6, 9};
    static constexpr std::array<int, 9> kValueRows{0, 1, 2, 3, 5, 7, 8, 10, 13};
    static constexpr std::array<void (ModAlgCon::*)(int), 4> kRanges{
        &ModAlgCon::DisplayFun0, &ModAlgCon::DisplayFun1, &ModAlgCon::DisplayFun2, &ModAlgCon::DisplayFun3};
    const auto b = static_cast<std::size_t>(block);
    (this->*kRanges[b])(layer);

    const auto& inUse = parameterState().DSPCntOn[b];
    const bool hasFunction = !parameterState().DSPType[b][0].empty();
    const auto id = [block](int row) { return Alg_Fun_Module::DspLayerParameter(block, row); };
    for (const int r : kRows) {
        const auto row = static_cast<std::size_t>(r);
        if (r != ModToVP_module::kHighSlot) {
            // The value held by the control is cleared before ShowBlockValue, so nothing from the
            // block's former function is left in it. The kHighSlot row is passed over.
            if (StSVirPRGCont* d = New_ProgramModule::layerControl(id(r))) d->nValue = StSVirPRGCont::kNoValueShown;
        }
        // inUse is a reference into the parameter state, so a flag changed by this call already
        // counts in the test that follows.
        if (!hasFunction) Alg_Fun_Module::MarkParameterUnused(block, r);
        if (inUse[row]) Alg_Fun_Module::ShowBlockValue(block, r, channel, layer);
    }
    // Visibility comes last, once the values are set, because Par_SetVisibleL may draw the control
    // at once. It ignores an element that the panel does not list.
    for (const int r : kSourceRows) Par_SetVisibleL(id(r), hasFunction);
    for (const int r : kValueRows) Par_SetVisibleL(id(r), inUse[static_cast<std::size_t>(r)]);
}

}  // namespace LayerPanels
