/*
 * Holds the rename overlay's state and raises the host's events as it opens, confirms and closes.
 * Confirming and cancelling both end in HideMe, so OnHide follows each of them. The handlers run
 * in the middle of a change: OnShow before the overlay counts as open, OnHide while it still does.
 */
#include "widgets/rename/rename_overlay_model.h"

#include <algorithm>

#include "params/control/control_keys.h"

namespace Widgets {

namespace {

std::string trimmed(const std::string& s) {
    constexpr const char* kWhite = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(kWhite);
    if (first == std::string::npos) return {};
    // "  Bar 1 " has its first character at 2 and its last at 6, giving 5 characters, "Bar 1";
    // inner blanks stay.
    return s.substr(first, s.find_last_not_of(kWhite) - first + 1);
}

}  // namespace

int RenameOverlayModel::barLeftIn(int containerWidth, int barWidth) {
    // 795 and 290 give 252; 200 and 290 give -45, raised to 0.
    return std::max(0, (containerWidth - barWidth) / 2);
}

void RenameOverlayModel::ShowMe(const std::string& kind, const std::string& name, int left, int top, int width,
                                int height, int id, int barWidth) {
    place_ = {left, top, width, height};
    PatchNum = id;
    nText = trimmed(name);
    text = nText;
    TypeX = kind;
    barWidth_ = barWidth;
    fieldVisible_ = true;
    barLeft_ = barLeftIn(width, barWidth);
    if (OnShow) OnShow();
    open_ = true;
}

void RenameOverlayModel::HideMe() {
    place_ = kClosedPlace;
    fieldVisible_ = false;
    // There is no guard for an overlay already closed, so OnHide is raised again. A handler must
    // not call HideMe, which would recurse without end, nor ShowMe, whose opening the next line
    // would undo.
    if (OnHide) OnHide();
    open_ = false;
}

void RenameOverlayModel::ExecuteMe() {
    // Only nText was trimmed: "Bar " typed over "Bar" counts as a change, and an emptied field is
    // handed on as an empty name.
    if (text != nText && RenameObj) RenameObj(TypeX, PatchNum, text);
    HideMe();
}

bool RenameOverlayModel::KeyDown(int firstByte) {
    if (open_ && (firstByte == ControlKeys::kReturn || firstByte == ControlKeys::kEnter)) ExecuteMe();
    return false;
}

bool RenameOverlayModel::MouseDown(int x, int y) {
    const OverlayRect b = bar();
    // With left 252 and width 290, x from 253 to 541 is inside.
    const bool inside = x > b.left && x < b.left + b.width && y > b.top && y < b.top + b.height;
    if (!inside) HideMe();
    return true;
}

}  // namespace Widgets
