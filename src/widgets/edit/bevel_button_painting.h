#pragma once
// Paints a channel or layer selection button: its raised or pressed bevelled face over the whole
// control, then its caption in "Arial" at the face's place. Nothing else is drawn, so where the
// face leaves pixels alone (rows below the shading, the pressed face's corners) what lies behind
// the control shows.

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>

#include "widgets/drawing/bevel_faces.h"
#include "widgets/edit/bevel_button_model.h"

namespace Widgets::BevelButtons {

struct Caption {
    QString text;
    QColor colour;
    int fontSize = 0;  // drawn as that many pixels
};

void paint(QPainter& p, QSize size, BevelFaces::Base base, const Face& face, const Caption& caption);

}  // namespace Widgets::BevelButtons
