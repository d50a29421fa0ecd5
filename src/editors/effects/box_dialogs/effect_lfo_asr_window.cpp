/*
 * Shows the ASR times twice, as parameter controls and as points of two envelope graphics.
 * Par_SetValueF carries a value outward to both, using HandleOf to find the point; a change made
 * in a graphic comes back through EnvASR_ValueChangedX, where IndexOf finds the parameter whose
 * control takes the value. Initialize draws the background, and paintBuffer then redraws just the
 * controls while the size holds. The window adds opening, closing and the modal wait.
 */
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"

#include <QFont>
#include <QPainter>

#include <cstddef>

#include "editors/effects/box_dialogs/effect_lfo_asr_model.h"
#include "params/control/parameter_control.h"
#include "params/effects/effects_state.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/windows/single_window.h"

namespace {

using ProgramCommonPanels::effectEntry;

constexpr QRect kExit(414, 381, 52, 18);
constexpr std::uint32_t kRowLabelColour = 0xE5E5E5;

using SingleFXALFOWindow = Widgets::SingleWindow<FXALFOWindow>;

QRect rectOf(const FXALFOModel::Place& p) { return {p.x, p.y, p.width, p.height}; }

// Prints a row name ("ASR 1", "ASR 2") at x 0, baseline 12.
class RowLabel : public QWidget {
public:
    RowLabel(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {}
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setPen(QColor::fromRgb(kRowLabelColour));
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(11);
        g.setFont(font);
        g.drawText(0, 12, text_);
    }

private:
    QString text_;
};

}  // namespace

FXLFOCon::FXLFOCon(QWidget* parent) : CommonPanelCanvas(parent) {
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = false;
    for (std::size_t i = 0; i < env_.size(); ++i) {
        auto* e = new EnvASRClass(this);
        e->setObjectName(QStringLiteral("EnvASR(%1)").arg(i));
        e->setGeometry(rectOf(FXALFOModel::kEnvelopes[i]));
        e->model().MinY = 0;
        e->model().MaxY = FXALFOModel::kEnvelopeMaxY;
        e->model().MaxX = FXALFOModel::kEnvelopeMaxX;
        // The handler outlives this loop, so it keeps its own copy of the envelope number and can
        // tell IndexOf which graphic changed.
        const int control = static_cast<int>(i);
        e->handlers.ValueChangedX = [this, control](int point, std::int64_t value) {
            EnvASR_ValueChangedX(control, point, static_cast<int>(value));
        };
        env_[i] = e;
        auto* label = new RowLabel(QStringLiteral("ASR %1").arg(i + 1), this);
        label->setObjectName(QStringLiteral("ASRLab(%1)").arg(i + 1));
        label->setGeometry(rectOf(FXALFOModel::kRowLabels[i]));
        labels_[i] = label;
    }
}

EnvASRClass* FXLFOCon::EnvASR(int index) const {
    return index >= 0 && index < static_cast<int>(env_.size()) ? env_[static_cast<std::size_t>(index)] : nullptr;
}

QWidget* FXLFOCon::ASRLab(int index) const {
    // Labels count from 1, unlike EnvASR: ASRLab(1) is labels_[0], which goes with EnvASR(0), and
    // ASRLab(0) is null.
    return index >= 1 && index <= static_cast<int>(labels_.size()) ? labels_[static_cast<std::size_t>(index - 1)]
                                                                    : nullptr;
}

void FXLFOCon::Initialize() {
    std::vector<ProgramCommonPanels::PanelEntry> entries;
    for (const int index : FXALFOModel::kCells) entries.push_back(effectEntry(index));
    model_.setEntries(std::move(entries));
    background_ = panelPicture(FXALFOModel::kPanelWidth, FXALFOModel::kPanelHeight);
    background_.fill(QColor::fromRgb(ProgramCommonPanels::kPanelColour));
    QPainter g(&background_);
    for (const FXALFOModel::Section& s : FXALFOModel::kSections) {
        // Each section is a picture of its own, so caption positions are relative to its corner:
        // the LFO 1 caption lands at x 8 + 26 = 34, baseline 160 + 21 = 181 on the panel.
        QImage section = panelPicture(s.width, s.height);
        Graphics_Module::PunchSkin_PB(section);
        {
            // The block ends this painter before drawImage reads the section.
            QPainter caption(&section);
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(12);
            font.setBold(true);
            caption.setFont(font);
            caption.setPen(QColor::fromRgb(FXALFOModel::kSectionCaptionColour));
            caption.drawText(FXALFOModel::kSectionCaptionX, FXALFOModel::kSectionCaptionBaseline,
                             QString::fromUtf8(s.caption));
        }
        g.drawImage(s.x, s.y, section);
    }
    gWidth = 0;  // the next paint composes BUFF from the new background
}

void FXLFOCon::paintBuffer() {
    // Covers a panel used without FXALFOWindow, whose constructor has already called Initialize.
    if (background_.isNull()) Initialize();
    // Taken before the buffer is remade; compared afterwards, the sizes could already agree and
    // the new buffer would miss its background.
    const bool fresh = width() != gWidth || height() != gHeight;
    remakeBufferOnResize();
    if (fresh) {
        composeBuffer(background_);
        return;
    }
    drawVisibleControls();
}

void FXLFOCon::Par_SetValueF(int index) {
    redrawValue(effectEntry(index));
    // Index 23 leads to envelope 0, point 2, while index 4 has no handle and needs just the redraw
    // above.
    const auto handle = FXALFOModel::HandleOf(index);
    if (!handle) return;
    EnvASRClass* e = EnvASR(handle->envelope);
    const auto& values = effectsState().STS_FXF;
    if (!e || index < 0 || index >= static_cast<int>(values.size())) return;
    e->SetValueX(handle->point, values[static_cast<std::size_t>(index)]);
    e->Paint_Me(true);
}

void FXLFOCon::EnvASR_ValueChangedX(int control, int point, int value) {
    const auto index = FXALFOModel::IndexOf(control, point);
    // Graphic 1 with point 3 gives index 33. An unknown pair is dropped, and the value goes to the
    // control, not straight into STS_FXF.
    if (!index) return;
    if (StSVirPRGCont* d = ProgramCommonPanels::controlOf(effectEntry(*index))) d->PutValue(0, 0, value);
}

FXALFOWindow::FXALFOWindow()
    : EffectEditorDialog(QStringLiteral("FX ASR and LFO"), FXALFOModel::kPanelWidth, FXALFOModel::kPanelHeight) {
    panel_ = new FXLFOCon(this);
    panel_->setObjectName(QStringLiteral("FXLFO"));
    panel_->setGeometry(0, 0, FXALFOModel::kPanelWidth, FXALFOModel::kPanelHeight);
    panel_->Initialize();
    exit_ = makeCloseButton(this, kExit, QStringLiteral("OK"), [this] { close(); });
}

// The views must close while this is still an FXALFOWindow; hideEvent may have done it already,
// and then the call does nothing.
FXALFOWindow::~FXALFOWindow() { viewsClosed(); }

FXALFOWindow& FXALFO() {
    return SingleFXALFOWindow::get([] { return new FXALFOWindow(); });
}

FXALFOWindow* openFXALFO() { return SingleFXALFOWindow::existing(); }

void releaseFXALFO() { SingleFXALFOWindow::release(); }

void FXALFOWindow::refreshAll() {
    for (const int index : FXALFOModel::kCells) panel_->Par_SetValueF(index);
}

void FXALFOWindow::OpenMe() {
    // Joining the views before the refresh leaves no gap: a change arriving after the refresh
    // still reaches the window, and the first visible frame already has current values.
    viewsOpened(*this);
    refreshAll();
    showRaised();
}

void FXALFOWindow::ShowMeF() {
    OpenMe();
    platform::execModal(*this);
}
