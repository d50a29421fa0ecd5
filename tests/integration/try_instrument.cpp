// The simulated instrument for trying the program by hand over JACK: it offers its ports under the
// instrument's names and serves until it is killed, holding programs 1025 to 1032 (their names say
// their ids; their four layers are named "Layer 1" to "Layer 4"), Multis 1 to 8, an effect chain at
// 40 and master effects whose Aux 1 sends rise with the channel. One fault may be chosen for every
// message it answers, so that a musician's view of a slow, repeating or silent instrument can be
// looked at:
//
//   try_instrument                 answers as it should
//   try_instrument --late MS       every answer MS milliseconds late
//   try_instrument --twice         every answer sent two times
//   try_instrument --silent        answers nothing (the identity request included)
//   try_instrument --silent-reads  answers the identity and the rest, but no object open or read
//                                  (a receive whose requests go unanswered)
//   try_instrument --refuse CODE   every object message and section refused with that code
//   try_instrument --refuse-reads CODE
//                                  stores what it is sent, but refuses every object open and read
//                                  with that code (a write whose read-back fails)
//   try_instrument --other-id      answers every object open and read for the next id
//   try_instrument --leave-after N serves N objects read or sent, then closes its ports and ends
//                                  as it takes the next (an instrument switched off mid-transfer)
//   try_instrument --doubled-refusing-save ID
//                                  every message it sends arrives twice (a doubled route), and it
//                                  refuses the save of program ID (it has no memory free for it)
//   try_instrument --damaged-data  each answer to a data read has a byte with bit 7 set in its
//                                  middle (the MIDI input ends the message there)
//
// Before the fault, --programs ID,ID,... chooses the programs it holds in place of 1025 to 1032,
// and --copies-apart MS has every message it sends arrive twice, the copy MS milliseconds after its
// first (two routes of different latency to the program's input); --copies-stop-after N after it
// has the copies stop once it sent N messages (the second route unplugged while the program runs);
// --copies-of refusals|nameless|named|every-other after it has only those messages arrive again (a
// merger that passes only some of them), --routes N has them arrive over N routes (each N times).
// --save-acknowledged last-piece|prepare, after those, has it acknowledge each save with the bytes
// of the object's last piece's acknowledgement, or of its prepare's (id: by the id alone).
// --odd-names, first of all, names its first programs as a program renamed on the instrument may be
// named: with control bytes, with an escape and a DEL, and filled with blanks (kOddNames); Multi 1
// is named as the fourth, the first layer of the first program "Lyr", 01, "Ctl", and the setup in
// edit holds four zones (those of Multi 2), as a setup the user edits may. A name byte
// above 127 cannot travel in a message: such names come from older files only.
//
// Besides a person, the tests of the real program on an X server run it: with --silent-reads the
// quit while the question about an unanswered request stands (quit_with_question_test.sh), and
// the quit after the windows that start a transfer were closed while it waited or was refused
// (quit_after_transfer_windows_test.sh).

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "support/instrument_samples.h"

namespace {

constexpr sim::MessageKind kAnswered[] = {
    sim::MessageKind::Identity,   sim::MessageKind::SectionRequest, sim::MessageKind::SectionData,
    sim::MessageKind::StoreCommand, sim::MessageKind::DeleteCommand, sim::MessageKind::Command,
    sim::MessageKind::ObjectOpen, sim::MessageKind::ObjectRead,     sim::MessageKind::ObjectPrepare,
    sim::MessageKind::ObjectData, sim::MessageKind::ObjectSave,     sim::MessageKind::ObjectDelete,
};

constexpr sim::MessageKind kReads[] = {sim::MessageKind::ObjectOpen, sim::MessageKind::ObjectRead};
// The first message of an object read or sent.
constexpr sim::MessageKind kObjectStarts[] = {sim::MessageKind::ObjectOpen, sim::MessageKind::ObjectPrepare};

struct Choice {
    bool valid = true;
    bool faulted = false;
    bool readsOnly = false;
    bool leaves = false;
    bool savesOnly = false;  // the fault is the refusal of one program's save, over a doubled route
    bool dataOnly = false;   // the fault is on the answers to data reads only
    sim::Fault fault{};
};

Choice chosen(int argc, char** argv) {
    Choice c;
    if (argc == 1) return c;
    const std::string flag = argv[1];
    c.faulted = true;
    c.fault.times = -1;
    if (flag == "--twice" && argc == 2) {
        c.fault.action = sim::FaultAction::Twice;
    } else if ((flag == "--silent" || flag == "--silent-reads") && argc == 2) {
        c.fault.action = sim::FaultAction::Drop;
        c.readsOnly = flag == "--silent-reads";
    } else if (flag == "--late" && argc == 3) {
        c.fault.action = sim::FaultAction::Late;
        c.fault.lateMs = std::atoi(argv[2]);
    } else if (flag == "--leave-after" && argc == 3) {
        c.fault = {.action = sim::FaultAction::GoAway, .skip = std::atoi(argv[2])};
        c.leaves = true;
    } else if (flag == "--other-id" && argc == 2) {
        c.fault.action = sim::FaultAction::OtherId;
        c.readsOnly = true;
    } else if ((flag == "--refuse" || flag == "--refuse-reads") && argc == 3) {
        c.fault.action = sim::FaultAction::Refuse;
        c.fault.code = std::atoi(argv[2]);
        c.readsOnly = flag == "--refuse-reads";
    } else if (flag == "--damaged-data" && argc == 2) {
        c.fault.action = sim::FaultAction::StatusInside;
        c.dataOnly = true;
    } else if (flag == "--doubled-refusing-save" && argc == 3) {
        c.fault = {.action = sim::FaultAction::Refuse, .code = sim::kNackNoMemToProcess, .times = -1,
                   .onlyKind = sim::kKindProgram, .onlyId = std::atoi(argv[2])};
        c.savesOnly = true;
    } else {
        c.valid = false;
    }
    return c;
}

// The names --odd-names gives the first programs (NUL padded to 20 bytes).
const std::string kOddNames[] = {
    "Ctl\x01Name\x02",
    "Bell\x1B" "Pad\x7F" "End",
    "Instr Organ 003     ",
    "Ctl\x01Name\x7F           ",
};
const std::string kOddLayerName = "Lyr\x01" "Ctl";

// --odd-names: whether the first programs get the names of kOddNames.
bool oddNames(int& argc, char**& argv) {
    if (argc < 2 || std::string(argv[1]) != "--odd-names") return false;
    argc -= 1;
    argv += 1;
    return true;
}

std::vector<int> programIds(int& argc, char**& argv) {
    std::vector<int> ids;
    if (argc >= 3 && std::string(argv[1]) == "--programs") {
        std::istringstream list(argv[2]);
        for (std::string id; std::getline(list, id, ',');) ids.push_back(std::atoi(id.c_str()));
        argc -= 2;
        argv += 2;
    } else {
        for (int id = 1025; id <= 1032; ++id) ids.push_back(id);
    }
    return ids;
}

// A sample program of four layers that a person can tell apart on the layer tiles: "Layer 1" to
// "Layer 4", each over its own quarter of the keyboard, 3 dB quieter than the one before.
sim::ProgramParts tryProgram(int id) {
    sim::ProgramParts parts = sim::sampleProgram(id % 100, 4);
    for (std::size_t k = 0; k < parts.layers.size(); ++k) {
        sim::Bytes& layer = parts.layers[k];
        const std::string name = "Layer " + std::to_string(k + 1);
        for (std::size_t i = 0; i < sim::kNameLength; ++i)
            layer.setU8(290 + i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
        layer.setU8(2, static_cast<std::uint8_t>(32 * k));       // lowest key
        layer.setU8(3, static_cast<std::uint8_t>(32 * k + 31));  // highest key
        layer.setU8(208, static_cast<std::uint8_t>((256 - 3 * k) & 0xFF));  // level, in dB (signed)
    }
    return parts;
}

void fill(sim::InstrumentStore& store, const std::vector<int>& programs, bool odd) {
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const int id = programs[k];
        sim::ProgramParts parts = tryProgram(id);
        if (odd && k == 0) {
            for (std::size_t i = 0; i < sim::kNameLength; ++i)
                parts.layers[0].setU8(290 + i, i < kOddLayerName.size() ? static_cast<std::uint8_t>(kOddLayerName[i]) : 0);
        }
        sim::ProgramMemory program(parts);
        program.setName(odd && k < std::size(kOddNames) ? kOddNames[k] : "Try " + std::to_string(id));
        store.putProgram(id, program);
    }
    for (int id = 1; id <= 8; ++id) {
        sim::SetupMemory setup(sim::sampleSetup(id, 4));
        if (odd && id == 1) setup.setName(kOddNames[3]);
        if (odd && id == 2) store.editSetup = setup;
        store.putSetup(id, setup);
    }
    // Master effects that a person can tell from none: each channel's Aux 1 send level (the low
    // byte of its pair from byte 34 on) rises with the channel.
    sim::Bytes& effects = store.master[sim::kMasterEffects];
    for (std::size_t channel = 0; channel < 16; ++channel) {
        effects.setU8(35 + 2 * channel, static_cast<std::uint8_t>(10 + 7 * channel));
    }
}

}  // namespace

// --copies-apart MS: the copies' distance, or 0 for none.
int copiesApart(int& argc, char**& argv) {
    if (argc < 3 || std::string(argv[1]) != "--copies-apart") return 0;
    const int ms = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
    return ms;
}

// --copies-stop-after N: how many messages arrive twice before the copies stop; -1: all.
int copiesStopAfter(int& argc, char**& argv) {
    if (argc < 3 || std::string(argv[1]) != "--copies-stop-after") return -1;
    const int count = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
    return count;
}

// --copies-of WHICH: the messages that arrive again; everything when not given.
std::function<bool(const sim::Bytes&)> copiesOf(int& argc, char**& argv) {
    if (argc < 3 || std::string(argv[1]) != "--copies-of") return nullptr;
    const std::string which = argv[2];
    argc -= 2;
    argv += 2;
    const auto op = [](const sim::Bytes& m) { return m.size() > 5 && m.u8(4) == 0x5A ? m.u8(5) : -1; };
    if (which == "refusals") return [op](const sim::Bytes& m) { return op(m) == sim::kOpRefusal; };
    if (which == "nameless") return [op](const sim::Bytes& m) { return op(m) == sim::kOpRefusal || op(m) == sim::kOpDataAck; };
    if (which == "named") {
        // The identity reply, the infos and the data: the answers that name what they answer.
        return [op](const sim::Bytes& m) {
            const bool identity = m.size() > 4 && m.u8(1) == 0x7E && m.u8(3) == 0x06 && m.u8(4) == 0x02;
            return identity || op(m) == sim::kOpInfo || op(m) == sim::kOpData;
        };
    }
    auto count = std::make_shared<int>(0);
    return [count](const sim::Bytes&) { return (*count)++ % 2 == 0; };
}

// --routes N: how many routes deliver each message copied.
int routesOf(int& argc, char**& argv) {
    if (argc < 3 || std::string(argv[1]) != "--routes") return 2;
    const int routes = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
    return routes;
}

// --save-acknowledged id|last-piece|prepare: what the acknowledgement of a save carries besides
// the object's id (nothing, the bytes of its last piece's, or its prepare's); id when not given.
sim::SimulatedInstrument::SaveAcknowledgement saveAcknowledged(int& argc, char**& argv) {
    using Shape = sim::SimulatedInstrument::SaveAcknowledgement;
    if (argc < 3 || std::string(argv[1]) != "--save-acknowledged") return Shape::IdOnly;
    const std::string shape = argv[2];
    argc -= 2;
    argv += 2;
    return shape == "last-piece" ? Shape::LastPiece : shape == "prepare" ? Shape::Prepare : Shape::IdOnly;
}

int main(int argc, char** argv) {
    const char* name = argv[0];
    const bool odd = oddNames(argc, argv);
    const std::vector<int> programs = programIds(argc, argv);
    const int copyLagMs = copiesApart(argc, argv);
    const int copiedCount = copiesStopAfter(argc, argv);
    const std::function<bool(const sim::Bytes&)> copied = copiesOf(argc, argv);
    const int routes = routesOf(argc, argv);
    const auto acknowledgement = saveAcknowledged(argc, argv);
    const Choice choice = chosen(argc, argv);
    if (!choice.valid) {
        std::fprintf(stderr, "usage: %s [--odd-names] [--programs ID,...] [--copies-apart MS [--copies-stop-after N] [--copies-of refusals|nameless|named|every-other] [--routes N]] [--save-acknowledged id|last-piece|prepare] [--late MS | --twice | --silent | --silent-reads | --refuse CODE | --refuse-reads CODE | --other-id | --leave-after N | --doubled-refusing-save ID | --damaged-data]\n", name);
        return 2;
    }
    jack_instrument::Program program;
    if (!program.start()) return 1;
    fill(program.instrument().store, programs, odd);
    program.instrument().saveAcknowledgement = acknowledgement;
    if (copyLagMs > 0) {
        program.instrument().doubledRoute = true;
        program.instrument().copyLagMs = copyLagMs;
        program.instrument().copies = std::max(1, routes - 1);
        program.instrument().doubles = copied;
        if (copiedCount >= 0) {
            auto sent = std::make_shared<int>(0);
            program.instrument().doubles = [sent, copiedCount](const sim::Bytes&) { return (*sent)++ < copiedCount; };
        }
    }
    if (choice.savesOnly) {
        program.instrument().doubledRoute = true;
        program.instrument().faults.set(sim::MessageKind::ObjectSave, choice.fault);
    } else if (choice.dataOnly) {
        program.instrument().faults.set(sim::MessageKind::ObjectRead, choice.fault);
    } else if (choice.leaves) {
        for (sim::MessageKind kind : kObjectStarts) program.instrument().faults.set(kind, choice.fault);
    } else if (choice.readsOnly) {
        for (sim::MessageKind kind : kReads) program.instrument().faults.set(kind, choice.fault);
    } else if (choice.faulted) {
        for (sim::MessageKind kind : kAnswered) program.instrument().faults.set(kind, choice.fault);
    }
    std::printf("instrument: serving until killed\n");
    std::fflush(stdout);
    program.serveUntilStop(std::chrono::hours(24));
    return 0;
}
