#pragma once
// The arrangements of the loaders as the write dialogs reach them. A loader (the program loader,
// the Multi loader, the all-data loader) opens a write dialog for the object of its arrangement
// with its own target code; the dialog records the user's choice in that arrangement and sends
// nothing. The loader sends later, and only when the arrangement's WriteON flag says the user
// confirmed.
//
// The loaders attach their implementation to the change hub; with none attached the dialogs'
// loader targets change nothing.

#include <string>

namespace Loader_Targets {

inline constexpr int kLoaderWindow = 987;  // the program loader, or the Multi loader
inline constexpr int kAllDataLoader = 988;

inline bool IsLoaderTarget(int target) { return target == kLoaderWindow || target == kAllDataLoader; }

class Arrangements {
public:
    virtual ~Arrangements() = default;
    // The program of the arrangement of `target`: WriteON := true, its name (20 bytes, NUL padded)
    // and SetNo := id.
    virtual void ConfirmProgram(int target, int id, const std::string& name) = 0;
    // The program of the arrangement of `target` takes main category `category`.
    virtual void ProgramCategory(int target, int category) = 0;
    // The Multi of the arrangement of `target`: WriteON := true, its name and SetNo := id.
    virtual void ConfirmSetup(int target, int id, const std::string& name) = 0;
};

}  // namespace Loader_Targets
