#pragma once
// The learn button beside a setup page's key range bar: its up picture at rest, the pressed one
// while held; the release acts wherever it happens, once per press.

#include <QWidget>
#include <functional>

namespace SetupEditor {

class SetupLearnButton final : public QWidget {
public:
    SetupLearnButton(const char* name, const QRect& place, QWidget* parent);

    std::function<void()> Released;
    bool pressed() const { return down_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool down_ = false;
};

// The pictures of the learn button, at rest and held.
inline constexpr const char* kLearnUp = "Set_Img_Up";
inline constexpr const char* kLearnDown = "Set_Img_Dn";

}  // namespace SetupEditor
