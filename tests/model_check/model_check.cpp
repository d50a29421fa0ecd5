/*
 * Draws numbered steps from a seed, runs them and reduces a failing sequence to a short one that
 * can be kept. Everything rests on run, which resets the state through the fresh function and
 * stops at the first disagreement; shrink calls it again for each candidate, so a step must do the
 * same thing each time it starts from the same state. disagreementOf joins run, shrink and asCase
 * into one report, and the two failure collectors at the end feed it drawn sequences and kept
 * ones.
 */
#include "model_check/model_check.h"

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

namespace model_check {

Checker::Checker(std::vector<StepKind> kinds, std::vector<Agreement> agreements, std::function<void()> fresh)
    : kinds_(std::move(kinds)), agreements_(std::move(agreements)), fresh_(std::move(fresh)) {}

Sequence Checker::draw(std::uint32_t seed, std::size_t steps) const {
    std::mt19937 random(seed);
    std::vector<int> weights;
    for (const StepKind& kind : kinds_) weights.push_back(kind.weight);
    // A kind is drawn in proportion to its weight: with weights 3 and 1, the first comes up about
    // three times in four. The standard leaves the distributions' algorithms open, so one seed may
    // give other sequences under another standard library.
    std::discrete_distribution<int> kind(weights.begin(), weights.end());
    std::uniform_int_distribution<int> number(0, 999);
    Sequence sequence(steps);
    // The order of draws, a kind and then its four numbers, is part of what a seed means; changing
    // it or the list of kinds gives each seed another sequence.
    for (Action& action : sequence) {
        action.kind = kind(random);
        for (int& n : action.n) n = number(random);
    }
    return sequence;
}

std::optional<Failure> Checker::run(const Sequence& sequence) const {
    fresh_();
    std::string done;
    const auto check = [&](std::size_t step) -> std::optional<Failure> {
        for (const Agreement& agreement : agreements_) {
            // The first agreement that fails ends the check, so the order of the list decides
            // which one is reported.
            if (std::optional<std::string> wrong = agreement.disagreement())
                return Failure{step, std::string(agreement.name) + ": " + *wrong, done};
        }
        return std::nullopt;
    };
    // A failure here carries step 0: the fresh state itself disagrees, and shrink then cuts the
    // sequence to nothing.
    if (std::optional<Failure> failure = check(0)) return failure;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const Action& action = sequence[i];
        const StepKind& kind = kinds_.at(static_cast<std::size_t>(action.kind));
        // The words are added before the check, so a failure's account includes the step that
        // broke the agreement.
        done += std::to_string(i + 1) + ". " + kind.name + ": " + kind.run(action) + "\n";
        if (std::optional<Failure> failure = check(i + 1)) return failure;
    }
    return std::nullopt;
}

Sequence Checker::shrink(Sequence sequence) const {
    // Steps after the failing one never matter.
    if (const std::optional<Failure> failure = run(sequence)) sequence.resize(failure->step);
    // Leave out runs of steps, from halves down to single steps.
    for (std::size_t chunk = std::max<std::size_t>(sequence.size() / 2, 1); chunk >= 1; chunk /= 2) {
        // After a successful removal the position stays, because the following steps have moved
        // into the gap. Five steps are tried in runs of 2, then singly.
        for (std::size_t at = 0; at + chunk <= sequence.size();) {
            Sequence shorter = sequence;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at),
                          shorter.begin() + static_cast<std::ptrdiff_t>(at + chunk));
            if (fails(shorter)) {
                sequence = std::move(shorter);
            } else {
                at += chunk;
            }
        }
        if (chunk == 1) break;
    }
    // Make each number as small as still fails: 0 first, then halving.
    for (Action& action : sequence) {
        for (int& n : action.n) {
            // The three candidates are computed once, from the number as it stood: 10 gives 0, 5
            // and 9. If 5 still fails it is kept, and 9 is skipped as no smaller.
            for (int smaller : {0, n / 2, n - 1}) {
                if (smaller >= n || smaller < 0) continue;
                const int was = n;
                n = smaller;
                if (!fails(sequence)) n = was;
            }
        }
    }
    return sequence;
}

std::string Checker::asCase(const Sequence& sequence) const {
    std::ostringstream out;
    out << "{";
    for (const Action& a : sequence)
        out << "{\"" << kinds_.at(static_cast<std::size_t>(a.kind)).name << "\", {" << a.n[0] << ", " << a.n[1] << ", "
            << a.n[2] << ", " << a.n[3] << "}}, ";
    out << "}";
    return out.str();
}

// Kept cases name their kinds, so reordering the list does not change them; a renamed kind throws.
Action Checker::named(const std::string& kind, std::array<int, 4> n) const {
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        if (kind == kinds_[k].name) return Action{static_cast<int>(k), n};
    }
    throw std::invalid_argument("no step kind " + kind);
}

std::string Checker::replay(const Sequence& sequence) const {
    fresh_();
    std::string done;
    for (const Action& action : sequence) done += kinds_.at(static_cast<std::size_t>(action.kind)).run(action) + "\n";
    return done;
}

std::optional<std::string> disagreementOf(const Checker& check, const Sequence& sequence) {
    const std::optional<Failure> failure = check.run(sequence);
    if (!failure) return std::nullopt;
    const Sequence shortest = check.shrink(sequence);
    // The short sequence may break another agreement than the long one did, so it is run again for
    // its own words.
    const std::optional<Failure> shrunk = check.run(shortest);
    return "after step " + std::to_string(failure->step) + ", " + failure->what + "\nShrunk to " +
           std::to_string(shortest.size()) + " steps: " + check.asCase(shortest) + "\n" +
           (shrunk ? shrunk->done + "then " + shrunk->what : std::string());
}

Sequence sequenceOf(const Checker& check, const KeptCase& kept) {
    Sequence sequence;
    for (const auto& [kind, n] : kept.steps) sequence.push_back(check.named(kind, n));
    return sequence;
}

std::vector<std::string> randomRunFailures(const Checker& check) {
    std::vector<std::string> failures;
    const std::size_t steps = stepsToRun(200);
    const auto [first, last] = seedsToRun();
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        if (std::optional<std::string> wrong = disagreementOf(check, check.draw(seed, steps)))
            failures.push_back("seed " + std::to_string(seed) + ": " + *wrong);
    }
    return failures;
}

std::vector<std::string> keptCaseFailures(const Checker& check, const std::vector<KeptCase>& cases) {
    std::vector<std::string> failures;
    for (const KeptCase& kept : cases) {
        const Sequence sequence = sequenceOf(check, kept);
        // The comparison is exact: one line for each step, ending in a newline, without the step
        // numbers and kind names that run adds.
        if (const std::string done = check.replay(sequence); done != kept.done)
            failures.push_back(std::string(kept.what) + ": its steps did\n" + done + "not\n" + kept.done);
        if (std::optional<std::string> wrong = disagreementOf(check, sequence))
            failures.push_back(std::string(kept.what) + ": " + *wrong);
    }
    return failures;
}

std::size_t stepsToRun(std::size_t otherwise) {
    if (const char* text = std::getenv("ZR5_MODEL_CHECK_STEPS")) {
        char* end = nullptr;
        const unsigned long long steps = std::strtoull(text, &end, 10);
        // Text that is not wholly a number, such as "50x", or a count of 0 leaves the default in
        // place.
        if (end != text && *end == '\0' && steps > 0) return static_cast<std::size_t>(steps);
    }
    return otherwise;
}

std::pair<std::uint32_t, std::uint32_t> seedsToRun() {
    std::uint32_t first = 1;
    std::uint32_t last = 3;
    if (const char* text = std::getenv("ZR5_MODEL_CHECK_SEEDS")) {
        unsigned a = 0;
        unsigned b = 0;
        // Both numbers must be read, in order, before either default is replaced: "7-7" runs one
        // seed, while "7" or "9-4" leaves 1 to 3.
        if (std::sscanf(text, "%u-%u", &a, &b) == 2 && a <= b) std::tie(first, last) = std::pair{a, b};
    }
    return {first, last};
}

}  // namespace model_check
