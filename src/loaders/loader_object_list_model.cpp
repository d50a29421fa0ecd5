/*
 * Finds the user objects of one kind in an image and gives them as list rows, a count or menu
 * texts. All three go through walkKind, so they agree on which objects are present and in which
 * order. Kinds come in two numberings: the list functions take the chooser's row, while the count
 * and the menu take an object kind code that KindOfCode translates first.
 */
#include "loaders/loader_object_list_model.h"

#include <charconv>

#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/store/object_store.h"

namespace LoaderObjectList {

namespace {

using LoaderView::ObjectRow;

// The walk: each present user object of the array from id 1 to `last`, in ascending order.
template <class Object, class Step>
void walk(const ObjectArray<Object>& objects, int last, Step&& step) {
    // Both limits apply, so the index never passes the array's end: with last 100 and lastId() 80
    // the walk stops after 80.
    for (int id = 1; id <= last && id <= objects.lastId(); ++id) {
        const Object& object = objects[id];
        if (object.OK() && !object.ROM) step(id, object);
    }
}

// Calls `step` (id, name shown) for each present user object of the kind.
template <class Step>
void walkKind(const ZR5Class& image, int kind, Step&& step) {
    const auto named = [&](int id, const auto& object) { step(id, ShownName::of(object.Name())); };
    switch (kind) {
        case LoaderView::kMulti: walk(image.Setup, Loader_declar::OBJrange_Stp(), named); break;
        case LoaderView::kPrograms: walk(image.Program, Loader_declar::OBJrange_Prg(), named); break;
        case LoaderView::kFXChains: walk(image.FXXChain, Loader_declar::OBJrange_Fxc(), named); break;
        case LoaderView::kAlgorithms:
            // Algorithms are listed under a text made from the id, so number 7 appears as "Alg
            // 0007".
            walk(image.Alg, Loader_declar::OBJrange_alg(),
                 [&](int id, const ObjAlgClass&) { step(id, "Alg " + IdText(id)); });
            break;
        default: break;
    }
}

}  // namespace

std::string IdText(int id) {
    std::string digits = std::to_string(id < 0 ? -id : id);
    // Pads to at least four digits: 7 gives "0007", and 12345 stays as it is. The sign is added
    // after the padding, so -7 gives "-0007".
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return id < 0 ? "-" + digits : digits;
}

std::optional<int> KindOfCode(int kindCode) {
    switch (kindCode) {
        case ObjectKinds::kKindSetup: return LoaderView::kMulti;
        case ObjectKinds::kKindProgram: return LoaderView::kPrograms;
        case ObjectKinds::kKindEffectChain: return LoaderView::kFXChains;
        case ObjectKinds::kKindAlgorithm: return LoaderView::kAlgorithms;
        // Callers treat the empty answer as a kind without objects.
        default: return std::nullopt;
    }
}

std::vector<ObjectRow> PresentObjects(const ZR5Class& image, int kind) {
    std::vector<ObjectRow> rows;
    walkKind(image, kind, [&](int id, std::string name) { rows.push_back({IdText(id), std::move(name)}); });
    return rows;
}

void DisplayObj(LoaderView::State& state, const ZR5Class& image, int kind) {
    // Returns before anything is touched, so a wrong kind can't leave the state half changed.
    if (kind < 0 || kind >= LoaderView::kKinds) return;
    state.ModeP = kind;
    if (state.SAX) state.SAX->DepList.visible = false;
    state.DisList.visible = false;
    state.ButtonO = false;
    state.LCDs.visible = false;
    state.LCDp.visible = false;
    state.ButtonC = false;
    state.SetLab = false;
    // The rows are read from the image anew on each call, so a newly read image shows up the next
    // time a kind is displayed.
    state.ListObj = PresentObjects(image, kind);
}

int Display_NofO(const ZR5Class& image, int kindCode) {
    const std::optional<int> kind = KindOfCode(kindCode);
    if (!kind) return 0;
    int count = 0;
    walkKind(image, *kind, [&](int, const std::string&) { ++count; });
    return count;
}

void DisplayObjElse(const ZR5Class& image, int kindCode, std::vector<std::string>& menu) {
    // Cleared before the kind is tested, so an unknown code leaves an empty menu and not the
    // entries of the last one.
    menu.clear();
    const std::optional<int> kind = KindOfCode(kindCode);
    if (!kind) return;
    walkKind(image, *kind, [&](int id, const std::string& name) { menu.push_back(IdText(id) + " " + name); });
}

std::optional<int> RowId(const LoaderView::ObjectRow& row) {
    int id = 0;
    const char* first = row.id.data();
    const char* last = first + row.id.size();
    // Undoes IdText: "0012" is read as decimal 12. Reading stops at the first character that isn't
    // a digit and the rest is ignored; a text that doesn't start with a number, or one too large
    // for an int, gives no id.
    const auto [end, error] = std::from_chars(first, last, id);
    if (error != std::errc() || end == first) return std::nullopt;
    return id;
}

}  // namespace LoaderObjectList
