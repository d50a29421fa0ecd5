#pragma once
// The object I/O debugger window DebugIO, "Object IO", 800 x 464 and of fixed size: its controls
// carry the names of the debugger's fields (object_io_model.h), which does the work. While the
// window is shown it is attached to the change hub as the receive side's DebugObjectView, so every
// program, setup or effect chain received whole shows in dump O; closing the window ends it.

#include <QWidget>

#include <memory>
#include <optional>

#include "devtools/object_io_model.h"
#include "editing/core/views/object_io_door.h"
#include "model/core/change_hub.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QScrollBar;

namespace Devtools {

class ObjectIoWindow final : public QWidget, public DebugObjectView {
public:
    ObjectIoWindow();
    ~ObjectIoWindow() override;

    ObjectIoModel& model() { return model_; }
    void ObjectReceived(const platform::ByteBuffer& received, bool stored) override;
    // Shows the model's fields in the controls.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void connectControls();
    void run(void (ObjectIoModel::*handler)());

    ObjectIoModel model_;
    std::optional<Subscription> attached_;  // while shown
    QScrollBar* kindBar_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* stat1_ = nullptr;
    QLineEdit* textO_ = nullptr;
    QLineEdit* textO1_ = nullptr;
    QScrollBar* scrollO_ = nullptr;
    QLabel* offsetO_ = nullptr;
    QLineEdit* textP_ = nullptr;
    QLineEdit* textP1_ = nullptr;
    QScrollBar* scrollP_ = nullptr;
    QLabel* offsetP_ = nullptr;
    QLabel* ok_ = nullptr;
    std::array<QLabel*, 4> caps_{};
};

}  // namespace Devtools
