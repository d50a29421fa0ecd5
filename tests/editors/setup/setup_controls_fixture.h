#pragma once
// What the setup page fixtures share: the setup controls built afresh with Qt pictures, their
// labels and the program value arrays installed, edited through the setup page handler with the
// setup display installed, on line; and where a test's screenshot goes.

#include <QDir>
#include <QString>

#include "editing/setup/base/setup_display.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/controls/qt_control_picture.h"

namespace setup_controls_fixture {

// Where a test's screenshot goes: the build folder.
inline QString shotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

inline void installSetupControls() {
    LabelDispatchers::installLabelDispatchers();
    Widgets::installQtControlPictures();
    New_SetupModule::Initialize_STSSTP();
    New_SetupModule::InstallSetupPageHandlers();
    SetupDisplay::Install();
    editState().offline = false;
}

}  // namespace setup_controls_fixture
