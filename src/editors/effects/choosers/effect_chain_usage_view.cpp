/*
 * Builds the usage panel and fills it on request. DisplayUsage asks events.UsageOn, waits for the
 * whole text from FXUsage::UsageText while the search's progress moves the bar, and then replaces
 * the old text. Refresh takes its chain from events.CurrentChain and goes the same way.
 */
#include "editors/effects/choosers/effect_chain_usage_view.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QTextEdit>

#include "editors/effects/choosers/chooser_buttons.h"
#include "editors/effects/choosers/effect_chain_usage_model.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/window_colours.h"

namespace {

// The closing false is takesFocus: clicking these buttons leaves the keyboard focus where it was.
constexpr EffectChooserParts::ButtonFace kButtonFace{0, 35, 35, 35, 0xEEEEEE, 11, false};
constexpr QRgb kUsageText = 0x05A9A5;
constexpr QRgb kUsageBack = 0x232323;
constexpr int kFontSize = 11;

QFont sizedFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setPixelSize(kFontSize);
    return font;
}

}  // namespace

FX_UsageCont::FX_UsageCont(QWidget* parent) : QWidget(parent) {
    // The widget is still hidden here, so Qt holds the resize event back until it is shown; by
    // then the children that resizeEvent moves exist.
    resize(FXUsage::kWidth, FXUsage::kHeight);
    // Without this a child widget does not paint its palette's window colour, and the parent would
    // show through.
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor::fromRgb(kUsageBack));
    setPalette(back);

    caption_ = new QLabel(QStringLiteral("FX Chain usage in Programs:"), this);
    caption_->setGeometry(8, 6, 327, 20);
    caption_->setFont(sizedFont(*caption_));
    caption_->setStyleSheet(QStringLiteral("QLabel { color: #D3D3D3; }"));

    text_ = new QTextEdit(this);
    text_->setGeometry(0, 26, 256, 375);
    text_->setFont(sizedFont(*text_));
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QTextEdit::NoWrap);
    text_->setAcceptRichText(true);
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(kUsageBack));
    colours.setColor(QPalette::Text, QColor::fromRgb(kUsageText));
    text_->setPalette(colours);

    bar_ = new Widgets::PBarClass(this);
    bar_->setGeometry(0, 3, 273, 6);
    bar_->BAckColor = QColor::fromRgb(WindowColours::kProgressBarBack);
    bar_->Forecolor = QColor::fromRgb(kUsageText);
    bar_->setMultip(1);

    refresh_ = EffectChooserParts::makeFacedButton(this, QRect(74, 430, 52, 18), QStringLiteral("Refresh"),
                                                   kButtonFace, [this] { RefreshB_Click(); });
    close_ = EffectChooserParts::makeFacedButton(this, QRect(136, 430, 52, 18), QStringLiteral("Close"), kButtonFace,
                                                 [this] { ButClose_Click(); });
}

void FX_UsageCont::DisplayUsage(int chain) {
    // A missing UsageOn handler counts as the view being off.
    const bool on = events.UsageOn && events.UsageOn();
    if (!FXUsage::DisplaysUsage(on, chain)) return;
    // Plain text keeps any markup characters in a program name literal, although the field accepts
    // rich text.
    text_->setPlainText(QString::fromStdString(FXUsage::UsageText(chain, [this](int value) { bar_->SetValue(value); })));
    bar_->reDraw(false);
}

// The search reads the store as it is now, so a refresh needs no table to be cleared first.
void FX_UsageCont::RefreshB_Click() { DisplayUsage(events.CurrentChain ? events.CurrentChain() : 0); }

// The panel does not hide itself; that is left to the HideMe handler.
void FX_UsageCont::ButClose_Click() {
    if (events.HideMe) events.HideMe();
}

void FX_UsageCont::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only heights and tops follow the panel; left edges and widths stay as constructed. At height
    // 470 the first event moves the buttons from 430 to 434 and the bar from 3 to 416, and the
    // text grows from 375 to 381.
    const FXUsage::Layout layout = FXUsage::layoutFor(height());
    refresh_->move(refresh_->x(), layout.buttonsTop);
    bar_->move(bar_->x(), layout.barTop);
    text_->resize(text_->width(), layout.textHeight);
    close_->move(close_->x(), layout.buttonsTop);
}
