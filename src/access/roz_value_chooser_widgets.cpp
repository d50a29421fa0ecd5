#include "access/roz_value_chooser_widgets.h"

#include <QComboBox>
#include <QListWidget>

RozValueChooserWidgets makeValueChooserWidgets(QWidget* parent, RozClass& /*engine*/) {
    RozValueChooserWidgets made;
    made.list = new QListWidget(parent);
    made.combo = new QComboBox(parent);
    made.list->hide();
    made.combo->hide();
    return made;
}
