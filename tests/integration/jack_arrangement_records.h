#pragma once
// The records the editor programs of the JACK loader tests write into the file they load: a
// program with its insert and Aux1 chains and its one layer's algorithm, built from the stored
// formats, and the writing of the file itself.

#include <cstddef>
#include <fstream>
#include <string>

#include "editing/arrangement/arrangement_fixture.h"
#include "jack_arrangement_files.h"
#include "jack_editor.h"
#include "platform/data/byte_buffer.h"
#include "support/store_fixtures.h"

namespace jack_arrangement {

inline std::string text(const platform::ByteBuffer& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) out.push_back(static_cast<char>(bytes.u8(i)));
    return out;
}

// The record of program `ids.program`, named "Loader Jack Prog", whose insert and Aux1 chains and
// one layer's algorithm are those of `ids`.
inline std::string programRecord(const ProgramIds& ids) {
    const arrangement_fixture::ProgramUse used{.name = "Loader Jack Prog",
                                               .insert = ids.insertChain,
                                               .aux1 = ids.aux1Chain,
                                               .layers = {{.alg = ids.algorithm}}};
    return store_fixtures::programRecord(ids.program, text(arrangement_fixture::programBytes(used)));
}

// The records of the program's insert and Aux1 chains.
inline std::string chainRecords(const ProgramIds& ids) {
    return store_fixtures::chainRecord(ids.insertChain, text(arrangement_fixture::chainBytes("Jack Insert", 'i'))) +
           store_fixtures::chainRecord(ids.aux1Chain, text(arrangement_fixture::chainBytes("Jack Aux One", 'a')));
}

// The record of the program's algorithm.
inline std::string algorithmRecord(const ProgramIds& ids) {
    return store_fixtures::smallRecord("Alg**Data>", ids.algorithm, text(arrangement_fixture::algBytes(9)));
}

// Writes `contents` to the file at `path`, anew; checks it as "the <what> file is written".
inline bool writesTheFile(const char* path, const std::string& contents, const std::string& what) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return jack_editor::check(static_cast<bool>(out), "the " + what + " file is written");
}

}  // namespace jack_arrangement
