// The simulated instrument for trying the program by hand over JACK: it offers its ports under the
// instrument's names and serves until it is killed, holding programs 1025 to 1032 (their names say
// their ids), Multis 1 to 8 and an effect chain at 40. One fault may be chosen for every message it
// answers, so that a musician's view of a slow, repeating or silent instrument can be looked at:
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
//
// Nothing runs it but a person and, with --silent-reads, the test of a quit while the question
// about an unanswered request stands (quit_with_question_test.sh).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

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

struct Choice {
    bool valid = true;
    bool faulted = false;
    bool readsOnly = false;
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
    } else if ((flag == "--refuse" || flag == "--refuse-reads") && argc == 3) {
        c.fault.action = sim::FaultAction::Refuse;
        c.fault.code = std::atoi(argv[2]);
        c.readsOnly = flag == "--refuse-reads";
    } else {
        c.valid = false;
    }
    return c;
}

void fill(sim::InstrumentStore& store) {
    for (int id = 1025; id <= 1032; ++id) {
        sim::ProgramMemory program(sim::sampleProgram(id % 100, 4));
        program.setName("Try " + std::to_string(id));
        store.putProgram(id, program);
    }
    for (int id = 1; id <= 8; ++id) store.putSetup(id, sim::SetupMemory(sim::sampleSetup(id, 4)));
}

}  // namespace

int main(int argc, char** argv) {
    const Choice choice = chosen(argc, argv);
    if (!choice.valid) {
        std::fprintf(stderr, "usage: %s [--late MS | --twice | --silent | --silent-reads | --refuse CODE | --refuse-reads CODE]\n", argv[0]);
        return 2;
    }
    jack_instrument::Program program;
    if (!program.start()) return 1;
    fill(program.instrument().store);
    if (choice.readsOnly) {
        for (sim::MessageKind kind : kReads) program.instrument().faults.set(kind, choice.fault);
    } else if (choice.faulted) {
        for (sim::MessageKind kind : kAnswered) program.instrument().faults.set(kind, choice.fault);
    }
    std::printf("instrument: serving until killed\n");
    std::fflush(stdout);
    program.serveUntilStop(std::chrono::hours(24));
    return 0;
}
