/*
 * Builds the bank buttons and turns a click into a request to the host. Each button's handler
 * carries its bank number to BankClick, which makes sure the panel has been opened before it
 * passes the number on, because the location sent along is read at opening. Opening takes effect
 * once, at the first show or the first click, whichever comes first.
 */
#include "app/banks/bank_button_panel.h"

#include <QPainter>

#include "app/banks/button_panel_grid.h"
#include "app/banks/panel_frame_painting.h"
#include "app/banks/program_panel_host.h"
#include "codec/object_kinds.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "widgets/buttons/drawn_button.h"

namespace app {

namespace {
constexpr int kStyle = 33;
using ButtonPanelGrid::kFontSize;
using ButtonPanelGrid::kButtonWidth;
constexpr int kTopRow = 8;
using ButtonPanelGrid::kGridLeft;
using ButtonPanelGrid::kGridTop;
using ButtonPanelGrid::kRowStep;
constexpr int kBankButtons = 20;
constexpr int kVeskBank = 25;
constexpr int kGmDrumBank = 33;
}  // namespace

BankControl::BankControl(QWidget* parent, ProgramPanelHost* host) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameBanks"));
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);

    grand_ = addBankButton(12, kTopRow, "Opal Pak", [this] { GrandBUT_Click(); });
    grand_->setToolTip(QStringLiteral("Harlow B Opal Pak"));
    // Both expansion buttons stay hidden until Event_Open shows them.
    grand_->hide();
    vesk_ = addBankButton(100, kTopRow, "VESK 32", [this] { VESKBUT_Click(kVeskBank); });
    vesk_->setToolTip(QStringLiteral("Vesk32 Expansion"));
    vesk_->hide();
    gm_[0] = addBankButton(188, kTopRow, "GM Bank", [this] { BBankGM_Click(ObjectKinds::kGeneralMidiBank); });
    gm_[1] = addBankButton(276, kTopRow, "GM Drum Kits", [this] { BBankGM_Click(kGmDrumBank); });
    for (int n = 0; n < kBankButtons; ++n) {
        // n % 4 is the column and n / 4 the row: button 6 stands in column 2 of row 1, at left 12
        // + 88 * 2 = 188 and top 31 + 23 = 54. The lambda copies n, since the loop variable is
        // gone by the time of a click.
        banks_[static_cast<std::size_t>(n)] = addBankButton(
            kGridLeft + kButtonWidth * (n % 4), kGridTop + kRowStep * (n / 4), "", [this, n] { BBank_Click(n); });
    }
}

Button_Class* BankControl::addBankButton(int left, int top, const char* caption, std::function<void()> click) {
    Button_Class* button =
        PanelFrame::makeButton(this, left, top, kButtonWidth, QString::fromLatin1(caption), kStyle, kFontSize, true);
    // The handler owns the moved callback, so it lives as long as the button keeps the handler.
    // The button argument is dropped because the callback already knows its bank.
    button->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    return button;
}

// Each button asks for its own bank: a bank button and a GM button for their index, the expansion
// buttons for their fixed bank.
void BankControl::BBank_Click(int index) { BankClick(index); }
void BankControl::BBankGM_Click(int index) { BankClick(index); }
void BankControl::VESKBUT_Click(int index) { BankClick(index); }
void BankControl::GrandBUT_Click() { BankClick(kGrandBank); }

Button_Class* BankControl::BBank(int index) const {
    // The range is checked before the cast, as -1 would become a huge std::size_t.
    return index >= 0 && index < kBankButtons ? banks_[static_cast<std::size_t>(index)] : nullptr;
}

// Takes the bank number, not the array position: 33 gives gm_[1], while 1 gives null.
Button_Class* BankControl::BBankGM(int index) const {
    if (index == ObjectKinds::kGeneralMidiBank) return gm_[0];
    return index == kGmDrumBank ? gm_[1] : nullptr;
}

Button_Class* BankControl::VESKBUT(int index) const { return index == kVeskBank ? vesk_ : nullptr; }

void BankControl::SetEnable(bool enabled) {
    // In Qt a child that was disabled explicitly stays disabled when its parent is enabled again,
    // so the buttons are switched one by one as well.
    setEnabled(enabled);
    vesk_->setEnabled(enabled);
    for (Button_Class* b : gm_) b->setEnabled(enabled);
    grand_->setEnabled(enabled);
    for (Button_Class* b : banks_) b->setEnabled(enabled);
}

void BankControl::Event_Open() {
    // Later calls end here, so the bank names are read just once and a name that changes
    // afterwards does not reach the captions this way.
    if (opened_) return;
    opened_ = true;
    LocationType = PanelLocationOf(host_);
    for (int bank = 0; bank < kBankButtons; ++bank) {
        banks_[static_cast<std::size_t>(bank)]->Caption = QString::fromStdString(Program_Banks_Module::BankNameLG(bank));
    }
    grand_->show();
    vesk_->show();
}

void BankControl::BankClick(int bank) {
    Event_Open();
    // Without a host the click ends here, with the panel opened but nothing listed.
    if (host_ != nullptr) PanelBankClick(*host_, LocationType, bank);
}

void BankControl::showEvent(QShowEvent* event) {
    // Runs before the first paint, so the captions are in place when the buttons are drawn.
    Event_Open();
    QWidget::showEvent(event);
}

void BankControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PanelFrame::paintOutline(g, rect());
}

}  // namespace app
