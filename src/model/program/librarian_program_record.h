#pragma once
// One bank program of the librarian as a self-contained byte string, the form in which the
// librarian writes a program to a bank slot or sends it to an edit buffer:
//   bytes 0-19  the name, NUL padded        byte 20  the main category
//   from 21     the program's data-file record in the block form, record id 0
// Reads take the head and single sections directly; every change parses the string into a
// temporary program in edit, makes the change there and renders the string again (the category
// byte follows the program's common block, so a rename or a new info page keeps it).
//
// The sections of the record stand between tags, and a name or an info-page text may hold the text
// of a tag: a rendering whose record would not read back as it was written is refused, and the
// record keeps what it held.

#include <cstddef>
#include <string>

#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"
#include "platform/dialogs/problem.h"

class ZR5ProgClass;

class Patch_Obj {
public:
    static constexpr std::size_t kHeadLength = ObjectKinds::kNameLength + 1;
    static constexpr int kLastCategory = 20;

    std::string Data;  // empty for a new record

    // The name up to its first NUL among bytes 0-19; empty for an empty record.
    std::string Name() const;
    [[nodiscard]] platform::Outcome Rename(const std::string& name);
    // Byte 20; 0 for an empty record.
    int Cat() const;
    // A category outside 0 to 20 changes nothing.
    [[nodiscard]] platform::Outcome SetCat(int category);
    // Whether the record holds a common section that is not empty.
    bool Exist() const;
    // The info pages section and the virtual parameter table section (empty when absent).
    std::string GetPage() const;
    [[nodiscard]] platform::Outcome SetPage(const std::string& text);
    std::string GetVirTable() const;
    [[nodiscard]] platform::Outcome SetVirTable(const std::string& text);

    // Data made from a program in edit: its name, main category and record; refused, with Data as
    // it was, when the record would not read back as written.
    [[nodiscard]] platform::Outcome Render(ZR5ProgClass& program);

private:
    template <class Change>
    platform::Outcome rebuild(Change change);
};
