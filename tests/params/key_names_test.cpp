// Note names of key numbers: pitch class and octave, with quotient and remainder taken towards zero.

#include "params/text/key_names.h"

#include <gtest/gtest.h>

#include "support/label_cases.h"

namespace key_names_test {
namespace {

TEST(KeyNamesTest, PitchClassAndOctave) {
    test_support::expectLabels(Key_Piano_Module::KEYLIST, {
        {0, "C-1"}, {1, "C#-1"}, {11, "B-1"}, {12, "C0"}, {60, "C4"}, {61, "C#4"}, {69, "A4"},
        {127, "G9"}, {128, "G#9"}, {139, "G10"}, {140, "G#10"},
        {test_support::kMax, "G768614336404564649"},
    });
}

TEST(KeyNamesTest, NegativeKeysHaveANameOnlyOnWholeOctaves) {
    test_support::expectLabels(Key_Piano_Module::KEYLIST, {
        {-1, ""}, {-11, ""}, {-12, "C-2"}, {-13, ""}, {-24, "C-3"}, {test_support::kMin, ""},
    });
}

}  // namespace
}  // namespace key_names_test
