/*
 * Builds the widgets from plain values and hands each back unshown and unstarted, parented to the
 * window so that Qt deletes it with its parent. The send row is filled by copying the design field
 * by field into its public properties, so these must be in place before the row's Initialize reads
 * them.
 */
#include "widgets/paramcontrols/send_row.h"

#include <QImage>
#include <QLabel>

#include <algorithm>

#include "widgets/buttons/multi_state_button.h"
#include "widgets/paramcontrols/par_control_row.h"

namespace ParamControls {

ParControlRow* makeSendRow(QWidget* parent, const QRect& place, const SendRowDesign& design, QRgb eraser) {
    auto* row = new ParControlRow(parent);
    row->setGeometry(place);
    row->CntType = design.cntType;
    row->Caption = design.caption;
    row->Min = design.min;
    row->Max = design.max;
    row->NumbOfControls = design.numbOfControls;
    row->CWidth = design.cWidth;
    row->Cwspace = design.cwSpace;
    row->ParamType = design.paramType;
    row->ifAux = design.ifAux;
    row->HasBottom = design.hasBottom;
    row->HadTop = design.hadTop;
    row->ValueLabWidth = design.valueLabWidth;
    row->Align = design.align;
    row->HasBevel = design.hasBevel;
    row->ClickFX = design.clickFX;
    row->setFocusPolicy(Qt::StrongFocus);
    // The row is both sender and context, so the connection ends with it; eraser is captured by
    // value because the lambda outlives this call.
    QObject::connect(row, &ParControlRow::MakeEraser, row, [row, eraser](int w, int h) {
        // A QImage with a zero side is null, so a request for 0 x 12 gets a 1 x 12 picture.
        QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
        // fromRgb ignores the alpha byte, so 0x00RRGGBB still fills opaquely.
        picture.fill(QColor::fromRgb(eraser));
        row->SetLabP(picture);
    });
    return row;
}

ButtonComClass* makeStateButton(QWidget* parent, const QRect& place, int typeX) {
    auto* b = new ButtonComClass(parent);
    b->setGeometry(place);
    b->TypeX = typeX;
    b->Value = 0;
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* makeCaptionLabel(QWidget* parent, const QRect& place, const char* text, int size, bool bold, QRgb colour) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPixelSize(size);
    font.setBold(bold);
    label->setFont(font);
    // Changing a copy of the label's own palette replaces the text colour alone.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Presses on the caption reach the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace ParamControls
