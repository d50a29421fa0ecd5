#pragma once
// What the editor and instrument programs of the JACK loader tests share about the file the editor
// writes and the instrument reads back: the kinds of the objects it holds, how an object's record
// is found in the file, and the objects a program with its chains and algorithm must reach the
// instrument as.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace jack_arrangement {

inline constexpr int kKindProgram = 138;
inline constexpr int kKindChain = 156;
inline constexpr int kKindAlgorithm = 149;

// One object as it must reach the instrument: its kind, the id it is stored under and the tags of
// its record in the file.
struct Expected {
    int kind;
    int id;
    std::string start;  // the record's start tag, the four-digit id and (for the framed kinds) the inner tag
    std::string end;    // where its bytes end
};

// A program and what it uses: its insert and Aux1 chains and its one layer's algorithm.
struct ProgramIds {
    int program;
    int insertChain;
    int aux1Chain;
    int algorithm;
};

inline std::string id4(int id) {
    std::string text = std::to_string(id);
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

// The program, its insert and Aux1 chains and its algorithm, in the order the send queues them:
// each stored under its id in `stored`, its record in the file under its id in `inFile`.
inline std::vector<Expected> programWithItsObjects(const ProgramIds& inFile, const ProgramIds& stored) {
    return {
        {kKindProgram, stored.program, "Prog*Dat*>" + id4(inFile.program) + "Prog_Dat*>", "<Prog_Dat*"},
        {kKindChain, stored.insertChain, "FX***Data>" + id4(inFile.insertChain) + "FX*-*Data>", "<FX*-*Data"},
        {kKindChain, stored.aux1Chain, "FX***Data>" + id4(inFile.aux1Chain) + "FX*-*Data>", "<FX*-*Data"},
        {kKindAlgorithm, stored.algorithm, "Alg**Data>" + id4(inFile.algorithm), "<Alg**Data" + id4(inFile.algorithm)},
    };
}

inline std::optional<std::string> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The object bytes of a record in the file's text, or nothing when the record is not there.
inline std::optional<std::string> recordBytes(const std::string& file, const Expected& object) {
    const std::size_t from = file.find(object.start);
    if (from == std::string::npos) return std::nullopt;
    const std::size_t begin = from + object.start.size();
    const std::size_t end = file.find(object.end, begin);
    if (end == std::string::npos) return std::nullopt;
    return file.substr(begin, end - begin);
}

}  // namespace jack_arrangement
