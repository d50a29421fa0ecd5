/*
 * Translates between cells and their number codes, picks the columns a window starts with, runs
 * the favourites menu and passes cell edits on to LayerRows for the current channel. The column
 * choice lives in editState().PARAMLAY, which is shared with the window, while the favourites list
 * belongs to one Favourites object. That list is filled by the first Pop(), may be changed by
 * later calls of Pop() or Replace(), and is written by Close().
 */
#include "editors/program/layer_mixer/layer_mixer_model.h"

#include <algorithm>
#include <utility>

#include "codec/object_kinds.h"
#include "editing/layer/layer_dispatch.h"
#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/dialogs/dialogs.h"

namespace LayerMixer {
namespace {

constexpr int kKeyMap1Codes = 100;
constexpr int kKeyMap2Codes = 200;
constexpr int kStereoCodes = 300;
constexpr int kHeaderCodes = 400;
constexpr int kValueCodes = 1000;

bool inRows(int r) { return r >= 0 && r < ObjectKinds::kLayers; }

}  // namespace

int CodeOf(ActiveCell cell) {
    switch (cell.kind) {
        case CellKind::KeyMap1: return kKeyMap1Codes + cell.row;
        case CellKind::KeyMap2: return kKeyMap2Codes + cell.row;
        case CellKind::Stereo: return kStereoCodes + cell.row;
        case CellKind::Header: return kHeaderCodes + cell.column;
        // Adding 1 to the column keeps column 0 at 1000 and up, clear of the hundreds used above:
        // column 2, row 5 gives 1000 * 3 + 5 = 3005.
        case CellKind::Value: return kValueCodes * (cell.column + 1) + cell.row;
        case CellKind::None: break;
    }
    return 0;
}

ActiveCell CellOf(int code) {
    if (code >= kValueCodes) {
        // The inverse of CodeOf: 3005 / 1000 - 1 is column 2 and 3005 % 1000 is row 5. A column or
        // row out of range gives the empty cell.
        const int column = code / kValueCodes - 1;
        const int row = code % kValueCodes;
        if (column < kColumns && inRows(row)) return {CellKind::Value, row, column};
        return {};
    }
    // Integer division cuts the code down to its hundred: 205 gives base 200 and index 5, which is
    // key map 2 of row 5.
    const int base = code / 100 * 100;
    const int index = code - base;
    switch (base) {
        case kKeyMap1Codes: return inRows(index) ? ActiveCell{CellKind::KeyMap1, index, 0} : ActiveCell{};
        case kKeyMap2Codes: return inRows(index) ? ActiveCell{CellKind::KeyMap2, index, 0} : ActiveCell{};
        case kStereoCodes: return inRows(index) ? ActiveCell{CellKind::Stereo, index, 0} : ActiveCell{};
        case kHeaderCodes: return index < kColumns ? ActiveCell{CellKind::Header, 0, index} : ActiveCell{};
        default: return {};
    }
}

Columns StartColumns() {
    if (editState().PARAMLAY[0] == 0) {
        for (int k = 0; k < kColumns; ++k) Layer_Module::SetMixerColumnParameter(k, kStartColumns[static_cast<std::size_t>(k)]);
    }
    Columns out{};
    // PARAMLAY may hold no more than kColumns entries, because the copy runs to its end without
    // checking the size of `out`.
    std::copy(editState().PARAMLAY.begin(), editState().PARAMLAY.end(), out.begin());
    return out;
}

int ScrollMaximum(int channel) { return std::max(LayerRows::LayerCount(channel) - 1, 0); }

std::string FavouriteCaption(const Columns& columns) {
    std::string caption;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k > 0) caption += " | ";
        caption += GEN_StrLayer_Module::LR_Label(columns[k]);
    }
    return caption;
}

const Favourites::List& Favourites::list() const {
    // An empty static list stands in until the file is read, so the returned reference stays
    // valid.
    static const List none;
    return list_ ? *list_ : none;
}

Favourites::Choice Favourites::Pop() {
    Choice choice;
    // The file is read at the first press; later presses work on the list in memory, with what was
    // added or replaced since.
    if (!list_) {
        LayerMixerFavourites::FileContents file = LayerMixerFavourites::Read();
        list_ = std::move(file.list);
        keepFile_ = !file.problem.empty();
        choice.problem = std::move(file.problem);
    }
    std::vector<platform::MenuItem> items{{.text = "Add current configuration", .tag = kAddTag},
                                          {.text = "Organize", .tag = kOrganizeTag},
                                          {.text = "-"}};
    // Item i gets tag 100 + i, above the two fixed tags, so the third favourite has tag 102 and is
    // found again as 102 - 100 = 2.
    for (int i = 0; i < list_->Count(); ++i)
        items.push_back({.text = FavouriteCaption(list_->A(i)), .tag = kFirstFavouriteTag + i});
    const std::optional<int> tag = platform::dialogs().popupMenu(items);
    // Even a dismissed menu returns `choice`, since it may carry the problem of the first read.
    if (!tag) return choice;
    if (*tag == kAddTag) {
        Columns current{};
        std::copy(editState().PARAMLAY.begin(), editState().PARAMLAY.end(), current.begin());
        (void)list_->Add(current);  // a full list stays as it is
    } else if (*tag == kOrganizeTag) {
        choice.organize = true;
    } else if (const int index = *tag - kFirstFavouriteTag; index >= 0 && index < list_->Count()) {
        choice.favourite = list_->A(index);
    }
    return choice;
}

void Favourites::Replace(const List& list) { list_ = list; }

std::string Favourites::Close() const {
    // keepFile_ stays set after Replace(), so changes to a list whose file was read with a problem
    // last only as long as this object.
    return list_ && !keepFile_ ? LayerMixerFavourites::Write(*list_) : std::string();
}

void Send(int row, int parameter, int value) { LayerRows::EditCell(editState().CUR_CHANNEL, row, parameter, value); }

bool SendsValueEdit(int parameter) { return LayerRows::SendsCellEdit(editState().CUR_CHANNEL, parameter); }

bool UpdatesOtherColumns(int parameter) { return parameter != layer_parameters::kAlgId; }

bool OthersDependOn(int parameter) {
    return parameter == layer_parameters::kTimbreShift || parameter == layer_parameters::kLayerFxMode;
}

}  // namespace LayerMixer
