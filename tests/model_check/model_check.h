#pragma once
// A model check: seeded, repeatable random sequences of steps driven through the program's real
// state, with every agreement checked after every step. A sequence that breaks an agreement is
// shrunk to a short one that still breaks it, and printed as a table case to keep.
//
// A step is drawn as plain numbers, which the step reads modulo what it chooses from when it runs
// (a parameter of the rows, a value of the key's range now), so that any part of a sequence is a
// sequence that runs: the shrinking only leaves steps out and makes numbers smaller.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace model_check {

// One step of a sequence: which kind, and the numbers it chooses by.
struct Action {
    int kind = 0;
    std::array<int, 4> n{};
    bool operator==(const Action&) const = default;
};
using Sequence = std::vector<Action>;

struct StepKind {
    const char* name;
    int weight;                                   // how often it is drawn, against the others
    std::function<std::string(const Action&)> run;  // does the step; answers what it did, in words
};

// A copy or a view that must show what the store holds; answers the first disagreement in words.
struct Agreement {
    const char* name;
    std::function<std::optional<std::string>()> disagreement;
};

struct Failure {
    std::size_t step = 0;  // the step after which an agreement failed
    std::string what;      // the agreement's name and its disagreement
    std::string done;      // the steps run up to it, in words
};

class Checker {
public:
    // `fresh` brings the state back to the start of a sequence; it runs before each run.
    Checker(std::vector<StepKind> kinds, std::vector<Agreement> agreements, std::function<void()> fresh);

    // The sequence a seed gives: `steps` actions, each of a kind drawn by weight, numbers 0..999.
    Sequence draw(std::uint32_t seed, std::size_t steps) const;
    // Runs a sequence from a fresh start and checks every agreement after every step (and once
    // before the first).
    std::optional<Failure> run(const Sequence& sequence) const;
    // A shorter sequence that still fails as `sequence` does (by any agreement): steps left out one
    // at a time and in halves, then each number made as small as still fails.
    Sequence shrink(Sequence sequence) const;
    // A sequence as a table case to paste into the kept cases.
    std::string asCase(const Sequence& sequence) const;

    const std::vector<StepKind>& kinds() const { return kinds_; }
    // The action of the kind of that name, for a kept case.
    Action named(const std::string& kind, std::array<int, 4> n) const;
    // The steps of a sequence run from a fresh start, in words; the agreements are not checked.
    std::string replay(const Sequence& sequence) const;

private:
    bool fails(const Sequence& sequence) const { return run(sequence).has_value(); }

    std::vector<StepKind> kinds_;
    std::vector<Agreement> agreements_;
    std::function<void()> fresh_;
};

// Runs a sequence from a fresh start; on a failure, answers where it failed and why, the sequence
// shrunk and written as a case to keep, and what the short sequence's steps did.
std::optional<std::string> disagreementOf(const Checker& check, const Sequence& sequence);

// A sequence a random run found, shrunk and kept: what it shows, its steps by kind name and
// numbers, and the words its steps answer (so that a changed table of rows, which would make the
// numbers choose another parameter, shows).
struct KeptCase {
    const char* what;
    std::vector<std::pair<std::string, std::array<int, 4>>> steps;
    const char* done;
};
Sequence sequenceOf(const Checker& check, const KeptCase& kept);

// The two runs every world's test makes, each answering its failures in words (none when all
// agree): the seeds of seedsToRun through stepsToRun(200) steps each, and the kept cases, each
// replayed (its steps' words compared with the kept ones) and checked.
std::vector<std::string> randomRunFailures(const Checker& check);
std::vector<std::string> keptCaseFailures(const Checker& check, const std::vector<KeptCase>& cases);

// The number of steps of a long run: ZR5_MODEL_CHECK_STEPS when set, else `otherwise`.
std::size_t stepsToRun(std::size_t otherwise);
// The seeds of a run: 1 to 3, or the range ZR5_MODEL_CHECK_SEEDS names ("first-last").
std::pair<std::uint32_t, std::uint32_t> seedsToRun();

}  // namespace model_check
