#pragma once
// The windows that the bank menus open and that live above the core: the program and setup object
// loaders, the program library's add, and the rename fields of the bank views. The application
// attaches one implementation to the change hub; with none attached these items do nothing.

namespace Menu_Module {

class BankMenuTargets {
public:
    virtual ~BankMenuTargets() = default;
    // The program object loader on stored program `id` of `channel`; saving stored program `id`
    // with what it depends on as an arrangement file; loading one for `id`.
    virtual void ProgramLoader_ShowMeX(int channel, int id) = 0;
    virtual void ProgramLoader_SaveProgram(int id, int channel) = 0;
    virtual void ProgramLoader_LoadProgram(int id, int channel) = 0;
    // The same for setups.
    virtual void SetupLoader_ShowMeX(int id) = 0;
    virtual void SetupLoader_SaveSetup(int id) = 0;
    virtual void SetupLoader_LoadSetup(int id) = 0;
    // Reads stored program `id` from the instrument and adds a copy to the program library.
    virtual void AddToProgramLibrary(int id) = 0;
    // The rename field of the bank view, for stored program or setup `id`.
    virtual void RenameProgram(int id) = 0;
    virtual void RenameSetup(int id) = 0;
};

}  // namespace Menu_Module
