#pragma once
// The arrangement record: one Multi (a setup) or one program together with every object it depends
// on. For each of 16 zone slots it holds a program; for each program its insert, Aux1 and Aux2
// effect chains; for each layer of each program its own insert chain and its algorithm. For every
// dependency it keeps the source id, a new destination id, an enabled flag and a private copy of
// the object, and shows it as one row of its dependency list.
//
// The record gathers from a source store handed in (a loader's image or the editor's store) and
// never refers to an object of it afterwards: every copy owns its bytes. Whether a chain or an
// algorithm copy is a factory object is told by comparing its bytes with the object of the same id
// in the factory set (fileState().rom_OBJECT; no factory set built counts as an empty one).
//
// Zone slots are 0-15 (a Multi's zone number minus 1, or the slot of a program arrangement) and
// layers 0-31; a slot outside 0-15 gathers nothing. Ids are 0 for none; in the new-id tables an id
// of 1 or more replaces the source id.
//
// Ids read from a program's bytes are outside input: a program that claims more than 32 layers has
// its first 32 gathered and its row marked missing ("!"), so it is never ticked; a chain id beyond
// the store's chains (7000) or an algorithm id beyond its algorithms (5120) is a missing object.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/arrangement/dependency_rows.h"
#include "model/objects/store/object_store.h"

namespace Arrangement {

// Where the gathering steps take the objects they copy: the store a host gathers from, or the
// records of an arrangement file's text. Each answers a new object with the bytes the source holds
// for that id; an empty object where it holds none, where they do not read, and for an id beyond
// the store's array of the kind (chains 7000, programs and algorithms 5120).
class ObjectSource {
public:
    virtual ~ObjectSource() = default;
    virtual ObjProgramClass program(int id) const = 0;
    virtual ObjFXChainClass chain(int id) const = 0;
    virtual ObjAlgClass alg(int id) const = 0;
};

}  // namespace Arrangement

class SetupArrangeClass {
public:
    static constexpr int kLayerChainCells = ObjectKinds::kLayers + 1;  // ObjFXinsLR has 33 cells a zone; 32 is never filled

    template <class T>
    using ZoneTable = std::array<T, ObjectKinds::kZones>;
    template <class T>
    using LayerTable = std::array<std::array<T, ObjectKinds::kLayers>, ObjectKinds::kZones>;

    SetupArrangeClass();

    // --- source ids, filled by the gatherers ---
    ZoneTable<int> IDP_PN{};      // the zone's program
    ZoneTable<int> IDP_Ins{};     // the program's insert chain
    ZoneTable<int> IDP_Aux1{};    // its Aux1 chain
    ZoneTable<int> IDP_Aux2{};    // its Aux2 chain
    ZoneTable<int> IDP_PNLAYS{};  // highest layer index: layer count - 1 (-1 without layers)
    LayerTable<int> IDL_FXMode{};  // 0 the program's effects, 1 the layer's own insert, 2 another layer's
    LayerTable<int> IDL_Ins{};     // the layer's insert chain
    LayerTable<int> IDL_Alg{};     // the layer's algorithm

    // --- new destination ids (0: keep the source id) ---
    ZoneTable<int> nIDP_PN{};
    ZoneTable<int> nIDP_Ins{};
    ZoneTable<int> nIDP_Aux1{};
    ZoneTable<int> nIDP_Aux2{};
    LayerTable<int> nIDL_Ins{};
    LayerTable<int> nIDL_Alg{};

    // --- enabled flags: the row is ticked, the object is to be sent ---
    ZoneTable<bool> okIDP_PN{};
    ZoneTable<bool> okIDP_Ins{};
    ZoneTable<bool> okIDP_Aux1{};
    ZoneTable<bool> okIDP_Aux2{};
    LayerTable<bool> okIDL_Ins{};
    LayerTable<bool> okIDL_Alg{};

    // --- the record's own copies ---
    ObjSetupClass ObjSet;  // the Multi being arranged
    ZoneTable<ObjProgramClass> ObjPrg;
    ZoneTable<ObjFXChainClass> ObjFXins;
    ZoneTable<ObjFXChainClass> ObjFXaux1;
    ZoneTable<ObjFXChainClass> ObjFXaux2;
    std::vector<std::array<ObjFXChainClass, kLayerChainCells>> ObjFXinsLR;  // [zone][layer], 16 zones
    std::vector<std::array<ObjAlgClass, ObjectKinds::kLayers>> Obj_Alg;                  // [zone][layer], 16 zones

    // --- the dependency list and the arrangement's identity, set by the hosts ---
    Arrangement::DependencyList DepList;
    std::string ArrData;  // the text of an arrangement file, for the importers
    int SetNo = 0;        // destination id of the arranged Multi or program
    bool WriteON = false;  // the write dialog confirmed a destination id
    int PrgId = 0;         // id of the arranged program
    int mCHAN = 0;         // zone slot of a program arrangement
    int SetID = 0;         // id of the arranged Multi

    // Hides the list and deletes its rows, makes ObjSet an empty setup, sets every source and new
    // id to 0, clears every enabled flag and empties every object copy, so nothing of an earlier
    // gathering can be sent. The layer counts and FX modes, ArrData, SetNo, WriteON, PrgId, mCHAN
    // and SetID stay.
    void Reset();

    // --- gathering from a store ---
    // One zone of a Multi: IDP_PN(zone) takes the program id, ObjPrg(zone) a copy of the store's
    // program of that id; then Ad_Program, Ad_ProgInsert, Ad_ProgAux1, Ad_ProgAux2, Ad_LayIns and
    // Ad_LayAlg, each appending its rows.
    void Ad__Zone(const ZR5Class& source, int zone, int programId);
    // A program arrangement: for the program copy already in ObjPrg(zone), reads its chain ids, its
    // layer count and each layer's FX mode, insert chain and algorithm, with a fresh empty layer
    // insert copy for each layer; then the chain and layer gatherers. No row for the program.
    void Ad__ProgramEdit(const ZR5Class& source, int zone);

    // Reads the dependency ids of ObjPrg(zone) into the id tables and appends the program's row:
    // "ROM" for an id below 1024 (its bytes not examined), "!" for an empty copy, else "USER".
    void Ad_Program(int zone);
    // Copy, factory test and row of the program's insert, Aux1 or Aux2 chain; nothing for id 0.
    void Ad_ProgInsert(const ZR5Class& source, int zone);
    void Ad_ProgAux1(const ZR5Class& source, int zone);
    void Ad_ProgAux2(const ZR5Class& source, int zone);
    // The insert chain of each layer in FX mode 1 with a chain id above 0; the other layers' chain
    // ids become 0 and they get no row.
    void Ad_LayIns(const ZR5Class& source, int zone);
    // The algorithm of each layer with an algorithm id above 0, whatever its FX mode.
    void Ad_LayAlg(const ZR5Class& source, int zone);
    // The one-pass form: reads the layer count and layer ids from the program copy itself and
    // gathers each layer's chain (any FX mode) and algorithm, rows alternating layer by layer.
    void Ad_ProgLayObj(const ZR5Class& source, int zone);

    // --- the same steps over any source: the gatherers above take a store, the importers the
    // records of a file's text, so both fill the same tables and rows ---
    enum class ChainRole { Insert, Aux1, Aux2 };
    void Take_Zone(const Arrangement::ObjectSource& source, int zone, int programId);
    void Take_ProgramEdit(const Arrangement::ObjectSource& source, int zone);
    void Take_ProgramChain(const Arrangement::ObjectSource& source, int zone, ChainRole role);
    void Take_LayerChains(const Arrangement::ObjectSource& source, int zone);
    void Take_LayerAlgs(const Arrangement::ObjectSource& source, int zone);

    // --- ticking ---
    // Sets the enabled flag a row's tags name; any other tag, or a zone or layer out of range,
    // changes nothing.
    void ObjEnable(std::string_view tag, int zone, int layer, bool flag);
    // Ticks (or clears) every row's Send box, a missing ("!") row always left unticked, and sets
    // each row's enabled flag to its new state.
    void EditSelectAll(bool flag);

private:
    void readProgramIds(int zone);
    void readLayerIds(int zone);
    void takeDependencies(const Arrangement::ObjectSource& source, int zone);
    void takeLayerChain(const Arrangement::ObjectSource& source, int zone, int layer, bool numbered);
    void takeLayerAlg(const Arrangement::ObjectSource& source, int zone, int layer, bool numbered);
};
