#pragma once
// The box transfer status dialog as its window holds it: the texts and size of the dialog, the
// window's side (Host), and the dialog's logic behind a door (Dialog), whose transfer itself is
// BoxTransfer::Transfer (box_transfer.h).

#include <memory>
#include <string>

namespace BoxTransfer {

class Transfer;

inline const std::string kTitle = "Receiving";
inline const std::string kFirstStatus = "Receiving";
inline const std::string kNoAnswer = "No answer from the instrument";
inline constexpr int kWidth = 302;
inline constexpr int kHeight = 36;
inline constexpr int kAnswerTimeoutMs = 3000;

// The window that shows the dialog.
class Host {
public:
    virtual ~Host() = default;
    // Shows the dialog modally; returns when it has closed (the core's Close hides it).
    virtual void ShowModal() = 0;
    // Hides a shown dialog, which ends its modal display.
    virtual void HideDialog() = 0;
    // The status line changed.
    virtual void StatusChanged() {}
};

// The dialog's logic for the window that hosts it: made with the window, it attaches itself as the
// transfer window for its lifetime.
class Dialog {
public:
    explicit Dialog(Host& host);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    [[nodiscard]] const std::string& Stat() const;
    [[nodiscard]] bool Shown() const;
    // Escape (key code 27) or a press on the dialog or its status line closes it.
    void Event_KeyDown(int key);
    void Event_MouseDown();
    void Close();
    Transfer& transfer() { return *transfer_; }

private:
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace BoxTransfer
