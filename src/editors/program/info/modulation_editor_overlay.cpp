#include "editors/program/info/modulation_editor_overlay.h"

#include "widgets/drawn_button.h"
#include "widgets/drawn_labels.h"
#include "widgets/grid/sts_grid_control.h"

using ProgramInfo::ModulationEditorModel;
using ProgramInfo::OverlayRect;

namespace {

using M = ModulationEditorModel;

QRect rectOf(const OverlayRect& r) { return {r.left, r.top, r.width, r.height}; }

LabelClass* caption(QWidget* panel, const char* name, const char* text, const OverlayRect& at) {
    auto* label = new LabelClass(panel);
    label->setObjectName(name);
    label->setGeometry(rectOf(at));
    label->setCaption(QString::fromLatin1(text));
    label->FontSize = 11;
    label->TextColor = QColor(0xD1, 0xD1, 0xD1);
    label->BackColor = Qt::transparent;  // the panel shows through
    return label;
}

}  // namespace

ModEditCont::ModEditCont(QWidget* parent)
    : OverlayContainer(parent, 0),
      modGrid_(new Widgets::StsGridControl(BarCan4())),
      parGrid_(new Widgets::StsGridControl(BarCan4())),
      model_(modGrid_->model(), parGrid_->model()) {
    setObjectName("ModEdit");
    bindPanel(model_.panel);

    staticText1_ = caption(BarCan4(), "StaticText1", M::kModCaption, M::kModCaptionPlace);
    staticText2_ = caption(BarCan4(), "StaticText2", M::kParCaption, M::kParCaptionPlace);

    modGrid_->setObjectName("ModGrid");
    modGrid_->setGeometry(rectOf(M::kModGridPlace));
    modCaptions_.caption = [this](int row, int column) { return model_.ModGrid_GetCaption(row, column); };
    modGrid_->setHost(&modCaptions_);
    model_.ModGrid_Open();
    connect(modGrid_, &Widgets::StsGridControl::ValueChanged, this, [this](int value, int column) {
        model_.ModGrid_ValueChanged(value, column);
        syncParGrid();
    });

    parGrid_->setObjectName("ParGrid");
    parGrid_->setGeometry(rectOf(M::kParGridPlace));
    parGrid_->hide();
    parCaptions_.caption = [this](int row, int column) { return model_.ParGrid_GetCaption(row, column); };
    parGrid_->setHost(&parCaptions_);
    model_.ParGrid_Open();
    model_.ParGridRepaint = [this] { parGrid_->PaintMe(); };
    connect(parGrid_, &Widgets::StsGridControl::ValueChanged, this,
            [this](int value, int column) { model_.ParGrid_ValueChanged(value, column); });

    exitOK_ = new Button_Class(BarCan4());
    exitOK_->setObjectName("ExitOK");
    exitOK_->setGeometry(rectOf(M::kClosePlace));
    exitOK_->Style = Button_Class::kCloseStyle;
    exitOK_->FontSize = 11;
    exitOK_->handlers.OpenMe = [](Button_Class& button) {
        button.RC = 35, button.GC = 35, button.BC = 35;
        button.TextColor = QColor(0xEF, 0xEF, 0xEF);
    };
    exitOK_->handlers.Click = [this](Button_Class&) { ExitOK_Click(); };

    model_.Event_Open();
}

void ModEditCont::ShowMe(const std::string& TypeX, int a, int b, int Width, int Height, int AmtDim) {
    exitOK_->Event_Open();
    exitOK_->setGeometry(rectOf(M::kClosePlace));
    exitOK_->Caption = QString::fromLatin1(M::kCloseCaption);
    exitOK_->reDraw(false);
    model_.ShowMe(TypeX, a, b, Width, Height, AmtDim);
    show();
    setFocus();
}

void ModEditCont::HideMe() { model_.HideMe(); }

void ModEditCont::ExecuteMe() { model_.ExecuteMe(); }

void ModEditCont::DisplayMods(int parameter) {
    model_.DisplayMods(parameter);
    syncParGrid();
}

void ModEditCont::ExitOK_Click() { ExecuteMe(); }

void ModEditCont::syncParGrid() {
    if (model_.parGridVisible) parGrid_->resize(parGrid_->width(), model_.parGridHeight);
    parGrid_->setVisible(model_.parGridVisible);
}
