#pragma once
// The Write Algorithm dialog without Qt. In the write mode it stores the algorithm of the current
// layer of the current channel's program in edit under an id on the instrument; in the loader mode
// it only picks the destination id for the all-data loader, which reads it back when the dialog
// has closed (0: nothing chosen, the loader sends nothing).
//
// Rows and ids are one mapping: row r of the dialog's grid is algorithm id r, 1 to 2560, and an id
// outside that range is never written (Write says why and the dialog stays open). The proposed id
// is shown and selected at opening: the id the caller gives when it is one of 1 to 2560, else (write
// mode) the algorithm id the layer uses now, else the first free user id (one the factory set and
// the store both leave empty). Writing over a factory algorithm asks first.
//
// The preview shows, at opening in the write mode, the layer's algorithm that Write stores, and
// after a row is chosen the algorithm the store holds under that id (empty when it holds none). A
// choice asks the instrument for nothing: the answer to a stored-algorithm request would replace
// the layer's algorithm in edit, which the dialog only writes.

#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace WriteAlgorithm {

inline constexpr int kWriteMode = 0;
inline constexpr int kLoaderMode = 997;
inline constexpr int kFirstId = 1;
inline constexpr int kRows = ObjectKinds::kListedLastId;  // one row per id

inline const std::string kTitle = "Write Algorithm to the ZR5";
inline const std::string kNoIdText = "Choose an algorithm id from 1 to 2560 first: nothing was written.";

bool ValidId(int id);
// The id of a grid row (rows count from 1); none for a row outside 1 to 2560.
std::optional<int> IdOfRow(int row);
int RowOfId(int id);
// "ID# " and the id; "ID# -" while no valid id is chosen.
std::string DestText(int id);
// True when the factory algorithm set holds an algorithm under the id.
bool IsFactoryId(int id);
// The first id of 1 to 2560 that is no factory id and holds no algorithm in the store.
std::optional<int> FirstFreeUserId();
// The id proposed at opening (see above); none when no id is left to propose.
std::optional<int> ProposedId(int id, int mode, int channel, int layer);

// The dialog's window: shows the state after each change, and closes.
class View {
public:
    virtual ~View() = default;
    virtual void Refresh() {}
    virtual void CloseWindow() {}
};

class Dialog {
public:
    explicit Dialog(View& view) : view_(view) {}

    // Fills the dialog for a destination id and a mode; showing it modally is the window's part.
    void ShowMe(int id, int mode);
    // A grid row was chosen.
    void AlgGrid_ValueChanged(int row);
    // Write (or Return). A problem, the dialog open, when no valid id is chosen; nothing at all
    // when the user declines to write over a factory algorithm.
    [[nodiscard]] platform::Outcome WriteB_Action();
    // Cancel, Escape or the close box: the loader's destination stays 0.
    void CancelB_Action();
    // The window has closed.
    void Event_Close() { open_ = false; }
    // Shows an algorithm, as packed for sending, in the preview.
    void SetAlg(const platform::ByteBuffer& packed);

    bool WriteAlg_Win() const { return open_; }
    int ToAlg() const { return toAlg_; }
    int TypeX() const { return typeX_; }
    // The row the grid shows selected: the chosen id's.
    int SelectedRow() const { return ValidId(toAlg_) ? RowOfId(toAlg_) : -1; }
    std::string DestID() const { return DestText(toAlg_); }
    const platform::ByteBuffer& WriteAlgStr() const { return writeAlgStr_; }
    // The algorithm bytes the preview draws (empty: none), and whether it shows at all.
    const std::string& Preview() const { return preview_; }
    bool PreviewShown() const { return previewShown_; }
    // The loader's destination id: the id chosen by Write in the loader mode, else 0.
    int algcID_DST() const { return algcID_DST_; }

private:
    View& view_;
    bool open_ = false;
    int toAlg_ = 0;
    int typeX_ = 0;
    int algcID_DST_ = 0;
    platform::ByteBuffer writeAlgStr_;
    std::string preview_;
    bool previewShown_ = true;
};

}  // namespace WriteAlgorithm
