#pragma once
// Whole-object sends of stored programs, setups and effect chains (the operations Spool_Object,
// Spool_Object_USER, Send_ROM and SendMe of the three classes live in stored_object_sending.cpp).
//
// An object goes on the send spool as one whole object of the object-message family (prepare, its
// bytes after the name in chunks, save) under the caption: kind word, the id in at least four
// digits, a blank and the object's name. The object store follows what the instrument holds: the
// store's object at the id takes the sent bytes (or, for a send of user data, takes them as its
// working copy) once the instrument has acknowledged the save message, not when the object is
// queued, so a failed or cancelled transfer leaves the store as it was.

namespace StoredObjectSending {

// The bank grids of the main window that repaint after programs or setups were sent.
class BankGrids {
public:
    virtual ~BankGrids() = default;
    virtual void reDrawProgramGrid() {}
    virtual void reDrawSetupGrid() {}
};

// nullptr: no grid is shown (the default). The object must outlive its registration.
void setBankGrids(BankGrids* grids);

}  // namespace StoredObjectSending
