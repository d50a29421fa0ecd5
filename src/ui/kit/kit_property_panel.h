#pragma once
// The template kit's property panel on the screen: the strip under the design canvas that shows and
// edits one kit control (its logic, TKitProp, in ui/kit/kit_property_panel_model.h). It lays out the
// hint, the control chooser, the caption, type, min, max, left, top, width and height fields with
// their labels, the parameter list ListP (ui/kit/kit_bindings.h) and the three buttons, paints itself
// grey, and moves itself by its grab strip. Every edit of a field goes to the model, which writes it
// into the control; the parameter list is loaded and written back with the fields.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "ui/kit/kit_property_panel_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace TemplateKit {

class KitBindings;

class KitPropertyPanel final : public QWidget, public KitPanelScreen {
public:
    static constexpr int kDesignWidth = 914;
    static constexpr int kDesignHeight = 137;
    // Where the bindings table sits.
    static constexpr int kListLeft = 264;
    static constexpr int kListTop = 5;
    static constexpr int kListWidth = 523;
    static constexpr int kListHeight = 122;

    KitPropertyPanel(TKitProp& model, QWidget* parent);
    ~KitPropertyPanel() override;

    TKitProp& model() const { return model_; }
    KitBindings& ListP() const { return *listP_; }

    // What "Hide" does beyond hiding the panel; the kit window sets it.
    std::function<void()> onHide;

    // KitPanelScreen
    void fieldsChanged() override;
    void setPanelVisible(bool visible) override { setVisible(visible); }
    void hidePanel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLineEdit* makeField(std::size_t i);  // the field of row i of the field table
    void fieldEdited(std::size_t i, const std::string& typed);
    void makeLabels();
    void makeButtons();
    void makeList();

    TKitProp& model_;
    QComboBox* typePar_ = nullptr;
    QComboBox* typeT_ = nullptr;
    std::array<QLineEdit*, 7> fields_{};  // caption, min, max, left, top, width, height
    KitBindings* listP_ = nullptr;
    std::unique_ptr<KitPanelBindings> listLink_;
    bool filling_ = false;  // the widgets being set from the model
};

}  // namespace TemplateKit
