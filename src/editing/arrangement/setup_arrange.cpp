/*
 * Gathers a program and the effect chains and algorithms it names into tables indexed by zone and
 * layer, and appends a dependency row for each object taken. Ids are read out of the program copy
 * first; each id above 0 then fetches a copy through an ObjectSource, which is compared with the
 * factory set to settle the row's origin. The program copy must therefore stand in its zone slot
 * before its dependents are gathered. The Send ticks exist twice, in the rows and in the enabled
 * flags, and EditSelectAll writes both together.
 */
#include "editing/arrangement/setup_arrange.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "files/records/file_state.h"
#include "model/parameters/program_common_description.h"

using Arrangement::DependencyRow;

namespace {

std::string idText(int id) { return DecimalText::padded(id, 4); }

// The zone tables are indexed without a check of their own, so the gatherers and ObjEnable ask
// this first and do nothing for a slot outside 0 to 15.
bool validZone(int zone) { return zone >= 0 && zone < ObjectKinds::kZones; }

// The layers of a program that the record's 32-wide tables hold.
int gatheredLayerCount(const ObjProgramClass& program) {
    // A count of 40 gives 32 here, which keeps the layer loops inside the tables. The excess is
    // lost, so claimsTooManyLayers asks the program itself.
    return std::min(program.FUN_Layer_Count(), ObjectKinds::kLayers);
}

bool claimsTooManyLayers(const ObjProgramClass& program) {
    return program.FUN_Layer_Count() > ObjectKinds::kLayers;
}

const ZR5Class* factorySet() { return fileState().rom_OBJECT.get(); }

// The bytes of the store's object of that id; none for an id outside the store's array, which
// bytes read from a program can name (16 bits reach 65535).
template <class Object>
platform::ByteBuffer bytesAt(const ObjectArray<Object>& objects, int id) {
    // Returns a copy, so a gathered object does not change when the store does. An empty block
    // later makes the row show as missing.
    return objects.contains(id) ? objects[id].DATA : platform::ByteBuffer();
}

// Whether the bytes equal, in length and content, those of the factory object of the same id (two
// empty blocks are equal; an id the factory set has no cell for holds nothing).
template <class Array>
bool equalsFactory(const Array ZR5Class::*array, int id, const platform::ByteBuffer& bytes) {
    const ZR5Class* factory = factorySet();
    // Without a factory set every id compares with an empty block, so a copy that holds bytes
    // counts as a user object.
    const platform::ByteBuffer factoryBytes = factory ? bytesAt(factory->*array, id) : platform::ByteBuffer();
    return bytes == factoryBytes;
}

// Column 5 (and column 4 when the copy has bytes) of a chain or algorithm row.
void fillOrigin(DependencyRow& row, bool hasBytes, bool factory, const std::string& name) {
    // Tested before the factory flag, because two empty blocks compare equal and a missing object
    // would otherwise be shown as ROM. The name cell stays empty.
    if (!hasBytes) {
        row.cell(DependencyRow::kOrigin) = std::string(Arrangement::kOriginMissing);
        return;
    }
    row.cell(DependencyRow::kName) = name;
    row.cell(DependencyRow::kOrigin) = std::string(factory ? Arrangement::kOriginFactory : Arrangement::kOriginUser);
}

DependencyRow& appendRow(Arrangement::DependencyList& list, std::string_view tag, std::string label, int id, int zone,
                         int layer) {
    // The reference points into the list's vector and holds only until the next append, so a
    // caller must finish its row before adding another.
    DependencyRow& row = list.append();
    row.cell(DependencyRow::kLabel) = std::move(label);
    row.cell(DependencyRow::kSourceId) = idText(id);
    row.tag = std::string(tag);
    row.zone = zone;
    row.layer = layer;
    return row;
}

template <class Table>
void zero(Table& table) {
    for (auto& zone : table) zone.fill({});
}

// The objects of a store: copies of its cells' bytes.
class StoreSource final : public Arrangement::ObjectSource {
public:
    // Only a reference is kept, so the store must outlive this object. The methods below create
    // one for the length of a single call.
    explicit StoreSource(const ZR5Class& store) : store_(store) {}
    ObjProgramClass program(int id) const override {
        ObjProgramClass copy;
        copy.CopyFrom(bytesAt(store_.Program, id));
        return copy;
    }
    ObjFXChainClass chain(int id) const override {
        ObjFXChainClass copy;
        copy.CopyFrom(bytesAt(store_.FXXChain, id));
        return copy;
    }
    ObjAlgClass alg(int id) const override {
        ObjAlgClass copy;
        // An algorithm that is neither 24 bytes nor their older packed form is refused and the
        // copy stays empty: it shows as missing.
        (void)copy.CopyFrom(bytesAt(store_.Alg, id));
        return copy;
    }

private:
    const ZR5Class& store_;
};

}  // namespace

// The two layer copy tables get their sixteen zones here because later code indexes them without
// growing them. A highest layer of -1 means no layers: loops running up to it do not start.
SetupArrangeClass::SetupArrangeClass() : ObjFXinsLR(ObjectKinds::kZones), Obj_Alg(ObjectKinds::kZones) { IDP_PNLAYS.fill(-1); }

void SetupArrangeClass::Reset() {
    // The list is hidden before anything is cleared and stays hidden until the host shows it,
    // since a hidden list counts as nothing to send or render.
    DepList.visible = false;
    DepList.rows.clear();
    ObjSet = ObjSetupClass();
    for (auto* table : {&IDP_PN, &IDP_Ins, &IDP_Aux1, &IDP_Aux2, &nIDP_PN, &nIDP_Ins, &nIDP_Aux1, &nIDP_Aux2}) table->fill(0);
    for (auto* table : {&IDL_Ins, &IDL_Alg, &nIDL_Ins, &nIDL_Alg}) zero(*table);
    // The enabled flags and copies of an earlier gathering go too: a host that reuses the record
    // must not send an object that is no longer listed.
    for (auto* table : {&okIDP_PN, &okIDP_Ins, &okIDP_Aux1, &okIDP_Aux2}) table->fill(false);
    zero(okIDL_Ins);
    zero(okIDL_Alg);
    ObjPrg.fill(ObjProgramClass());
    for (auto* copies : {&ObjFXins, &ObjFXaux1, &ObjFXaux2}) copies->fill(ObjFXChainClass());
    // The copies are emptied in place, so the table keeps the zone count the constructor gave it.
    for (auto& zone : ObjFXinsLR) zone.fill(ObjFXChainClass());
    for (auto& zone : Obj_Alg) zone.fill(ObjAlgClass());
}

void SetupArrangeClass::Ad__Zone(const ZR5Class& source, int zone, int programId) {
    Take_Zone(StoreSource(source), zone, programId);
}

void SetupArrangeClass::Ad__ProgramEdit(const ZR5Class& source, int zone) {
    Take_ProgramEdit(StoreSource(source), zone);
}

// The order matters: the id and the copy go in first, Ad_Program then reads the chain and layer
// ids out of that copy and adds the program's row, and takeDependencies works from those ids.
void SetupArrangeClass::Take_Zone(const Arrangement::ObjectSource& source, int zone, int programId) {
    if (!validZone(zone)) return;
    IDP_PN[zone] = programId;
    ObjPrg[zone] = source.program(programId);
    Ad_Program(zone);
    takeDependencies(source, zone);
}

// The program is the copy already in the zone slot; the source supplies only its chains and
// algorithms. No program row is added.
void SetupArrangeClass::Take_ProgramEdit(const Arrangement::ObjectSource& source, int zone) {
    if (!validZone(zone)) return;
    readProgramIds(zone);
    // Take_LayerChains writes a copy only for layers that use a chain, so without this a layer
    // that has dropped its chain would keep the old one.
    for (int layer = 0; layer <= IDP_PNLAYS[zone]; ++layer) ObjFXinsLR[zone][layer] = ObjFXChainClass();
    takeDependencies(source, zone);
}

// The program's chains, then its layers' chains, then its layers' algorithms, each with its rows.
void SetupArrangeClass::takeDependencies(const Arrangement::ObjectSource& source, int zone) {
    // The order of these calls is the order of the rows in the list. The ids must have been read
    // before.
    Take_ProgramChain(source, zone, ChainRole::Insert);
    Take_ProgramChain(source, zone, ChainRole::Aux1);
    Take_ProgramChain(source, zone, ChainRole::Aux2);
    Take_LayerChains(source, zone);
    Take_LayerAlgs(source, zone);
}

// The program's chain ids, then its layers' ids.
void SetupArrangeClass::readProgramIds(int zone) {
    const ObjProgramClass& program = ObjPrg[zone];
    IDP_Ins[zone] = program.PAR_GET_Common(program_common_parameters::kInsertFx);
    IDP_Aux1[zone] = program.PAR_GET_Common(program_common_parameters::kAux1Fx);
    IDP_Aux2[zone] = program.PAR_GET_Common(program_common_parameters::kAux2Fx);
    readLayerIds(zone);
}

// The layer count and each gathered layer's FX mode, insert chain and algorithm.
void SetupArrangeClass::readLayerIds(int zone) {
    const ObjProgramClass& program = ObjPrg[zone];
    // This is the index of the highest layer, not a count: three layers give 2 and none gives -1,
    // hence the "<=" in the loops.
    IDP_PNLAYS[zone] = gatheredLayerCount(program) - 1;
    for (int layer = 0; layer <= IDP_PNLAYS[zone]; ++layer) {
        IDL_FXMode[zone][layer] = program.FUN_FX_Layer_Type(layer);
        IDL_Ins[zone][layer] = program.FUN_FX_Layer_ID(layer);
        IDL_Alg[zone][layer] = program.FUN_Alg_Layer_ID(layer);
    }
}

void SetupArrangeClass::Ad_Program(int zone) {
    if (!validZone(zone)) return;
    readProgramIds(zone);
    const ObjProgramClass& program = ObjPrg[zone];

    DependencyRow& row = appendRow(DepList, Arrangement::kTagProgram,
                                   std::string(Arrangement::kTagProgram) + std::to_string(zone + 1), IDP_PN[zone], zone, 0);
    row.bold = true;
    // A program's origin goes by its id alone, while chains and algorithms are compared with the
    // factory bytes.
    if (IDP_PN[zone] < Loader_declar::Bank_USER_Prg_start()) {
        row.cell(DependencyRow::kName) = program.Name();
        row.cell(DependencyRow::kOrigin) = std::string(Arrangement::kOriginFactory);
    } else if (!program.OK() || claimsTooManyLayers(program)) {
        // A program that claims more layers than a program holds is damaged: shown as missing, so
        // it is never ticked and never sent.
        row.cell(DependencyRow::kOrigin) = std::string(Arrangement::kOriginMissing);
    } else {
        row.cell(DependencyRow::kName) = program.Name();
        row.cell(DependencyRow::kOrigin) = std::string(Arrangement::kOriginUser);
    }
}

// One body serves the three program chains: the role picks the id table, the copy table and the
// row tag, and member pointers apply them to this record.
void SetupArrangeClass::Take_ProgramChain(const Arrangement::ObjectSource& source, int zone, ChainRole role) {
    if (!validZone(zone)) return;
    struct Role {
        ZoneTable<int> SetupArrangeClass::*ids;
        ZoneTable<ObjFXChainClass> SetupArrangeClass::*copies;
        std::string_view tag;
    };
    // The role's numeric value indexes this table, so the entries must stand in the order of the
    // ChainRole enumerators.
    static constexpr std::array<Role, 3> kRoles{{
        {&SetupArrangeClass::IDP_Ins, &SetupArrangeClass::ObjFXins, Arrangement::kTagInsert},
        {&SetupArrangeClass::IDP_Aux1, &SetupArrangeClass::ObjFXaux1, Arrangement::kTagAux1},
        {&SetupArrangeClass::IDP_Aux2, &SetupArrangeClass::ObjFXaux2, Arrangement::kTagAux2},
    }};
    const Role& r = kRoles[static_cast<std::size_t>(role)];
    const int id = (this->*r.ids)[zone];
    // An id of 0 or less means the program uses no such chain: no row is added and the slot's copy
    // is left as it is.
    if (id <= 0) return;
    ObjFXChainClass& copy = (this->*r.copies)[zone];
    copy = source.chain(id);
    // Set after the copy is taken, as it judges the copy's own bytes. A chain flagged here is not
    // sent.
    copy.ROM = equalsFactory(&ZR5Class::FXXChain, id, copy.DATA);
    DependencyRow& row = appendRow(DepList, r.tag, std::string(r.tag), id, zone, 0);
    fillOrigin(row, copy.OK(), copy.ROM, std::string(Arrangement::kNameIndent) + copy.Name());
}

void SetupArrangeClass::Ad_ProgInsert(const ZR5Class& source, int zone) {
    Take_ProgramChain(StoreSource(source), zone, ChainRole::Insert);
}
void SetupArrangeClass::Ad_ProgAux1(const ZR5Class& source, int zone) {
    Take_ProgramChain(StoreSource(source), zone, ChainRole::Aux1);
}
void SetupArrangeClass::Ad_ProgAux2(const ZR5Class& source, int zone) {
    Take_ProgramChain(StoreSource(source), zone, ChainRole::Aux2);
}

// `numbered`: the two-step gatherers' row, labelled with the layer number and tagged with the
// layer; the one-pass gatherer's row carries the bare tag and no layer.
void SetupArrangeClass::takeLayerChain(const Arrangement::ObjectSource& source, int zone, int layer, bool numbered) {
    // The caller has already checked zone, layer and that the id is above 0; nothing here tests
    // them again.
    const int id = IDL_Ins[zone][layer];
    ObjFXChainClass& copy = ObjFXinsLR[zone][layer];
    copy = source.chain(id);
    copy.ROM = equalsFactory(&ZR5Class::FXXChain, id, copy.DATA);
    const std::string tag(Arrangement::kTagLayerInsert);
    DependencyRow& row = appendRow(DepList, tag, numbered ? tag + std::to_string(layer + 1) : tag, id, zone,
                                   numbered ? layer : 0);
    fillOrigin(row, copy.OK(), copy.ROM, std::string(Arrangement::kNameIndent) + copy.Name());
}

void SetupArrangeClass::takeLayerAlg(const Arrangement::ObjectSource& source, int zone, int layer, bool numbered) {
    const int id = IDL_Alg[zone][layer];
    ObjAlgClass& copy = Obj_Alg[zone][layer];
    copy = source.alg(id);
    copy.ROM = equalsFactory(&ZR5Class::Alg, id, copy.DATA);
    const std::string tag(Arrangement::kTagLayerAlg);
    const std::string number = std::to_string(layer + 1);
    DependencyRow& row = appendRow(DepList, tag, numbered ? tag + number : tag, id, zone, numbered ? layer : 0);
    // Algorithms are given a made-up name: layer index 3 reads "Layer 4 Alg" when numbered,
    // otherwise the text shows the id.
    const std::string name = numbered ? std::string(Arrangement::kNameIndent) + "Layer " + number + " Alg"
                                      : std::string(Arrangement::kNameIndent) + "Alg: " + idText(id);
    fillOrigin(row, copy.OK(), copy.ROM, name);
}

void SetupArrangeClass::Take_LayerChains(const Arrangement::ObjectSource& source, int zone) {
    if (!validZone(zone)) return;
    for (int layer = 0; layer <= std::min(IDP_PNLAYS[zone], ObjectKinds::kLayers - 1); ++layer) {
        // The chain id counts only when the layer's FX mode is 1; in any other mode the layer is
        // treated as having no chain.
        if (IDL_FXMode[zone][layer] == 1 && IDL_Ins[zone][layer] > 0) {
            takeLayerChain(source, zone, layer, true);
        } else {
            // Clearing the id keeps the table in line with the rows: code that writes or sends
            // chains takes an id above 0 as a chain in use.
            IDL_Ins[zone][layer] = 0;
        }
    }
}

void SetupArrangeClass::Take_LayerAlgs(const Arrangement::ObjectSource& source, int zone) {
    if (!validZone(zone)) return;
    for (int layer = 0; layer <= std::min(IDP_PNLAYS[zone], ObjectKinds::kLayers - 1); ++layer) {
        if (IDL_Alg[zone][layer] > 0) takeLayerAlg(source, zone, layer, true);
    }
}

void SetupArrangeClass::Ad_LayIns(const ZR5Class& source, int zone) { Take_LayerChains(StoreSource(source), zone); }
void SetupArrangeClass::Ad_LayAlg(const ZR5Class& source, int zone) { Take_LayerAlgs(StoreSource(source), zone); }

// Walks the layers once, so a layer's chain row is followed directly by its algorithm row, whereas
// takeDependencies lists all layer chains before the algorithms. It reads the layer ids itself and
// needs only the program copy in place.
void SetupArrangeClass::Ad_ProgLayObj(const ZR5Class& source, int zone) {
    if (!validZone(zone)) return;
    const StoreSource store(source);
    readLayerIds(zone);
    for (int layer = 0; layer <= IDP_PNLAYS[zone]; ++layer) {
        ObjFXinsLR[zone][layer] = ObjFXChainClass();
        if (IDL_Ins[zone][layer] > 0) takeLayerChain(store, zone, layer, false);
        Obj_Alg[zone][layer] = ObjAlgClass();
        if (IDL_Alg[zone][layer] > 0) takeLayerAlg(store, zone, layer, false);
    }
}

// Sets the enabled flag of the table the row tag names. Tags must match exactly, including the
// trailing blank of the layer tags; an unknown tag changes nothing.
void SetupArrangeClass::ObjEnable(std::string_view tag, int zone, int layer, bool flag) {
    if (!validZone(zone)) return;
    if (tag == Arrangement::kTagProgram) okIDP_PN[zone] = flag;
    else if (tag == Arrangement::kTagInsert) okIDP_Ins[zone] = flag;
    else if (tag == Arrangement::kTagAux1) okIDP_Aux1[zone] = flag;
    else if (tag == Arrangement::kTagAux2) okIDP_Aux2[zone] = flag;
    else if (layer < 0 || layer >= ObjectKinds::kLayers) return;
    else if (tag == Arrangement::kTagLayerInsert) okIDL_Ins[zone][layer] = flag;
    else if (tag == Arrangement::kTagLayerAlg) okIDL_Alg[zone][layer] = flag;
}

void SetupArrangeClass::EditSelectAll(bool flag) {
    for (DependencyRow& row : DepList.rows) {
        // A missing object stays unticked even when all are selected: of three rows with one
        // missing, two are ticked.
        row.checked = flag && !row.missing();
        // Passes on the row's resulting state, not the flag asked for, so a missing object's
        // enabled flag is cleared as well.
        ObjEnable(row.tag, row.zone, row.layer, row.checked);
    }
}
