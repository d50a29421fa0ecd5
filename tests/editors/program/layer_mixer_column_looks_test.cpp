// The layer mixer's column looks: the table's entries by parameter, sliders drawn as knobs, numbers
// the table does not list keeping the column's last look.

#include <gtest/gtest.h>

#include "editors/program/layer_mixer/layer_mixer_column_looks.h"

namespace layer_mixer_column_looks_test {
namespace {

using LayerRows::ColumnLook;

TEST(LayerMixerColumnLooks, EachParameterGivesItsLookAndSlidersBecomeKnobs) {
    struct Case {
        int parameter;
        ColumnLook look;
    };
    const Case cases[] = {
        {76, {3, true, 50}},  {15, {3, true, 60}},  {100, {3, true, 50}}, {19, {3, true, 35}},
        {6, {1, false, 120}}, {0, {0, false, 170}}, {1, {0, false, 170}}, {144, {5, true, 55}},
        {2, {5, true, 60}},   {3, {5, true, 80}},   {4, {5, true, 70}},   {5, {0, false, 120}},
        {7, {5, true, 60}},   {28, {3, true, 55}},  {43, {0, true, 50}},  {278, {3, true, 40}},
        {218, {5, true, 50}}, {300, {0, true, 60}}, {326, {3, true, 40}}, {106, {0, true, 40}},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerMixer::SetParLayControl({}, c.parameter), c.look) << c.parameter;
    EXPECT_EQ(LayerMixer::ColumnLookOf(76)->CTM, 4);  // as the table holds it
    EXPECT_EQ(LayerMixer::ColumnLookOf(15)->CTM, 2);
}

TEST(LayerMixerColumnLooks, TheTableListsItsNumbersAndNoOthers) {
    int listed = 0;
    for (int p = -5; p <= 600; ++p) listed += LayerMixer::ColumnLookOf(p).has_value() ? 1 : 0;
    EXPECT_EQ(listed, 173);
    const ColumnLook stereo = LayerMixer::SetParLayControl({}, 6);
    for (int unlisted : {-1, 77, 78, 81, 82, 108, 111, 145, 209, 229, 276, 284, 289, 294, 299, 302, 319, 321, 322,
                         324, 327, 500})
        EXPECT_EQ(LayerMixer::SetParLayControl(stereo, unlisted), stereo) << unlisted;
    EXPECT_EQ(LayerMixer::SetParLayControl({}, 77), ColumnLook{});  // a column never set
}

}  // namespace
}  // namespace layer_mixer_column_looks_test
