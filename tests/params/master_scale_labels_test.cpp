// The master MIDI and output lists and the EQ and compressor scales: every list at its first and
// last entry and one past each end, every scale at its segment edges and one past each end.

#include "params/labels/master_scale_labels.h"

#include <gtest/gtest.h>

#include "support/label_cases.h"

namespace master_scale_labels_test {
namespace {

using namespace ZR5_Labels_Module;
using test_support::expectLabels;
using test_support::kMax;
using test_support::kMin;

TEST(MasterScaleLabelsTest, MidiAndOutputLists) {
    expectLabels(MSF_Destin, {
        {0, ""}, {1, "LOCAL"}, {2, "MIDI"}, {3, "MIDI+LOCAL"}, {4, "USB_MIDI"}, {5, "USB_MIDI+LOCAL"},
        {6, "USB_MIDI MIDI"}, {7, "USB_MIDI+MIDI+LOCAL"}, {8, ""}, {kMin, ""},
    });
    expectLabels(MSF_DigiOut, {
        {-1, ""}, {0, "44.1 KHz"}, {1, "48 KHz"}, {4, "176.4 KHz"}, {6, "EXT 20-60 K"},
        {8, "EXT 120-220 K"}, {9, "MUTED"}, {10, ""},
    });
    expectLabels(MSF_PressMap, {
        {0, ""}, {1, "1 Linear"}, {2, "2 Easy"}, {4, "4 Easiest"}, {7, "7 Hardest"}, {8, ""},
    });
    expectLabels(MSF_VeloMap, {
        {0, ""}, {1, "1 Linear"}, {2, "2 Light 1"}, {8, "8 Piano Touch"}, {9, "9 Easy Touch"},
        {10, "10 GM Receive"}, {11, ""}, {kMax, ""},
    });
}

TEST(MasterScaleLabelsTest, CompressorTimes) {
    expectLabels(SCE_228ms, {
        {-1, ""}, {0, "0.0 mS"}, {1, "0.1 mS"}, {99, "9.9 mS"}, {100, "10.0 mS"}, {189, "99.0 mS"},
        {190, "100.0 mS"}, {191, "102.0 mS"}, {254, "228.0 mS"}, {255, "230.0 mS"}, {256, ""},
        {kMin, ""},
    });
    expectLabels(SCE_3000ms, {
        {-1, ""}, {0, "0 mS"}, {59, "59 mS"}, {60, "60 mS"}, {61, "62 mS"}, {104, "148 mS"},
        {105, "150 mS"}, {174, "495 mS"}, {175, "500 mS"}, {224, "990 mS"}, {225, "1000 mS"},
        {244, "1950 mS"}, {245, "2000 mS"}, {255, "3000 mS"}, {256, ""}, {kMax, ""},
    });
}

// Note values round to whole hertz (27.5 up); below the scale a short list, then the lowest
// frequency down to -28; every other value reads "0 Hz", never the empty text.
TEST(MasterScaleLabelsTest, Frequencies) {
    expectLabels(SCE_25088_Frq, {
        {kMin, "0 Hz"}, {-29, "0 Hz"}, {-28, "8 Hz"}, {-12, "8 Hz"}, {-11, "8 Hz"}, {-10, "9 Hz"},
        {-9, "9 Hz"}, {-8, "10 Hz"}, {-7, "11 Hz"}, {-6, "11 Hz"}, {-5, "12 Hz"}, {-4, "13 Hz"},
        {-3, "13 Hz"}, {-2, "14 Hz"}, {-1, "15 Hz"}, {0, "16 Hz"}, {1, "17 Hz"}, {7, "24 Hz"},
        {9, "28 Hz"}, {45, "220 Hz"}, {48, "262 Hz"}, {57, "440 Hz"}, {60, "523 Hz"},
        {69, "880 Hz"}, {115, "12544 Hz"}, {126, "23680 Hz"}, {127, "25088 Hz"}, {128, "0 Hz"},
        {kMax, "0 Hz"},
    });
}

TEST(MasterScaleLabelsTest, CompressorRatios) {
    expectLabels(SCE_EQRatio, {
        {-1, ""}, {0, "1.0:1"}, {39, "4.9:1"}, {40, "5.0:1"}, {41, "5.2:1"}, {64, "9.8:1"},
        {65, "10.0:1"}, {66, "10.5:1"}, {84, "19.5:1"}, {85, "20.0:1"}, {86, "30.0:1"},
        {87, "50.0:1"}, {88, "100.0:1"}, {89, "INF"}, {90, ""}, {kMax, ""},
    });
}

TEST(MasterScaleLabelsTest, BandWidths) {
    expectLabels(SCE_EQWidth, {
        {-1, ""}, {0, "0.010"}, {1, "0.010"}, {2, "0.011"}, {12, "0.024"}, {13, "0.025"},
        {23, "0.045"}, {24, "0.048"}, {25, "0.050"}, {26, "0.055"}, {34, "0.095"}, {35, "0.100"},
        {44, "0.190"}, {45, "0.200"}, {59, "0.480"}, {60, "0.500"}, {61, "0.550"}, {150, "5.000"},
        {151, "5.050"}, {152, ""}, {kMin, ""},
    });
}

}  // namespace
}  // namespace master_scale_labels_test
