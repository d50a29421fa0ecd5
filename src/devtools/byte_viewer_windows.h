#pragma once
// The master and effect byte viewers DebMst ("Untitled", 619 x 558) and DebFX ("Zone deb ",
// 666 x 558): twin windows of fixed size with the `stat` line along the top, the two lists ListB(0)
// and ListB(1) of 100 x 534 side by side and a scroll bar that selects the same row in both. What
// they show comes from byte_viewer_model.h. Nothing in the editor hands them dumps; ShowMB and
// ShowBT are there for code that wants to look at bytes. Closing a viewer ends it.

#include <QWidget>

#include <array>

#include "devtools/byte_viewer_model.h"

class QLabel;
class QListWidget;
class QScrollBar;

namespace Devtools {

// What tells the twins apart.
struct ByteViewerLook {
    const char* title;
    int width;
    int rightListLeft;
    int scrollBarLeft;
    int statWidth;
};
inline constexpr ByteViewerLook kDebMstLook{"Untitled", 619, 133, 251, 598};
inline constexpr ByteViewerLook kDebFXLook{"Zone deb ", 666, 139, 258, 547};

class ByteViewerWindow final : public QWidget {
public:
    explicit ByteViewerWindow(const ByteViewerLook& look);

    ByteViewerModel& model() { return model_; }
    void ShowMB(const platform::ByteBuffer& block);
    void ShowBT(const std::vector<std::int64_t>& values);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    ByteViewerModel model_;
    QLabel* stat_ = nullptr;
    std::array<QListWidget*, 2> lists_{};
    std::array<unsigned, 2> shownFill_{};  // the dump each list shows, by ByteViewerList::filled
    QScrollBar* scrollBar_ = nullptr;
};

}  // namespace Devtools
