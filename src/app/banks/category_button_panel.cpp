/*
 * Builds the category buttons and sends a click, with the category number its button carries, to
 * the host. The first show or click opens the panel, which reads the location and sets the
 * captions; later openings do nothing. A click goes through that opening step first, so the host
 * is never asked with a location that has not been read.
 */
#include "app/banks/category_button_panel.h"

#include <QPainter>

#include "app/banks/button_panel_grid.h"
#include "app/banks/panel_frame_painting.h"
#include "app/banks/program_panel_host.h"
#include "model/program/program_categories.h"
#include "model/program/program_library.h"
#include "widgets/buttons/drawn_button.h"

namespace app {

namespace {
constexpr int kCategoryStyle = 2;
using ButtonPanelGrid::kFontSize;
using ButtonPanelGrid::kButtonWidth;
using ButtonPanelGrid::kGridLeft;
using ButtonPanelGrid::kGridTop;
using ButtonPanelGrid::kRowStep;
constexpr const char* kNoCategory = "------";
}  // namespace

CategoryControl::CategoryControl(QWidget* parent, ProgramPanelHost* host) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("FrameCats"));
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    for (int n = 0; n < Lib_Prg_Module::kCategories; ++n) {
        // Category 0 has its own place, so the grid counts from n - 1: category 6 gives 5, which
        // is column 1 of row 1, at left 12 + 88 = 100 and top 31 + 23 = 54.
        const int left = n == 0 ? 276 : kGridLeft + kButtonWidth * ((n - 1) % 4);
        const int top = n == 0 ? 8 : kGridTop + kRowStep * ((n - 1) / 4);
        Button_Class* button = PanelFrame::makeButton(this, left, top, kButtonWidth, QString(), kCategoryStyle, kFontSize, true);
        button->handlers.Click = [this, n](Button_Class&) { BCat_Click(n); };
        cats_[static_cast<std::size_t>(n)] = button;
    }
}

Button_Class* CategoryControl::BCat(int index) const {
    // Any index outside the array gives null, so callers must check the result before using it.
    return index >= 0 && index < Lib_Prg_Module::kCategories ? cats_[static_cast<std::size_t>(index)] : nullptr;
}

void CategoryControl::SetEnable(bool enabled) {
    setEnabled(enabled);
    // Set one by one too, because enabling the parent does not enable a child that was disabled
    // explicitly.
    for (Button_Class* b : cats_) b->setEnabled(enabled);
}

void CategoryControl::Event_Open() {
    if (opened_) return;
    opened_ = true;
    LocationType = PanelLocationOf(host_);
    cats_[0]->Caption = QString::fromLatin1(kNoCategory);
    // Starts at 1, because category 0 keeps the fixed dashes set above instead of a looked-up
    // name.
    for (int n = 1; n < Lib_Prg_Module::kCategories; ++n) {
        cats_[static_cast<std::size_t>(n)]->Caption = QString::fromStdString(Program_Banks_Module::CategoryPrg_M(n));
    }
}

void CategoryControl::BCat_Click(int category) {
    Event_Open();
    // A panel without a host ignores the click apart from having opened itself.
    if (host_ != nullptr) PanelCategoryClick(*host_, LocationType, category);
}

void CategoryControl::showEvent(QShowEvent* event) {
    Event_Open();
    QWidget::showEvent(event);
}

void CategoryControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PanelFrame::paintOutline(g, rect());
    PanelFrame::paintTitle(g, QStringLiteral("Category:"));
}

}  // namespace app
