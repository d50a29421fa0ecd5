// The algorithm templates the build ships, read from their records and drawn at both sizes: each
// shows its button's grouping, its boxes, and the pipes that join every box to the next and the
// last box to the diagram output (one line in set N, lines A and B in set S).
//
// What every template holds: algorithm input 1 into block 1, each box fed from the single output
// of the box before it, the diagram output from the last box (set S: line A from its output, line
// B from its second output number, which a one-output box also answers with its B pipe); every
// output flag 0. So every pipe between boxes is a straight OUT to IN, and the output's pipes
// are the straight ones of the last box: OUT to IN (set N), OUT to INA and OUTB to INB (set S).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/core/resource_texts.h"
#include "model/objects/edit_state.h"
#include "model/small_objects/small_objects_alg.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_function_catalogue.h"
#include "platform/data/byte_buffer.h"
#include "recording_canvas.h"
#include "widgets/algorithm/algorithm_record_reader.h"
#include "widgets/algorithm/diagram_pass.h"

namespace {

using Alg_Fun_Module::AlgControl;
using Alg_Fun_Module::AlgDiagramPass;
using Alg_Fun_Module::DiagramGeometry;
using Alg_Fun_Module::kCompactDiagram;
using Alg_Fun_Module::kFullDiagram;
using Alg_Fun_Module::ReadAlgorithmRecord;
using Alg_Fun_Module::RecordState;
using diagram_test::H;
using diagram_test::Piece;
using diagram_test::RecordingCanvas;
using diagram_test::V;
using Pieces = std::vector<Piece>;

Piece box(int stage, int further, int x, int y, int width, int height) {
    return {'B', x, y, width, height, stage, further, ""};
}

// One template's picture at one size.
struct Picture {
    Pieces stubs;  // the input and output stubs of each box, left to right
    Pieces pipes;  // the pipes between the boxes, in the order the input points are wired
    Pieces boxes;
};

struct Template {
    int grouping;
    Picture full;
    Picture compact;
};

// Per button. The first box is fed from algorithm input 1 straight in at its input point.
const Template kTemplates[] = {
    {0,  // 1+1+1+1: OUT 0 -> 1, OUT 1 -> 2, OUT 2 -> 3 (sources 2, 3, 4)
     {{H(25, 40, 25), H(80, 40, 25), H(125, 40, 25), H(180, 40, 25), H(225, 40, 25), H(280, 40, 25), H(325, 40, 25),
       H(380, 40, 25)},
      {H(105, 40, 20), H(205, 40, 20), H(305, 40, 20)},
      {box(0, 0, 30, 31, 70, 22), box(1, 0, 130, 31, 70, 22), box(2, 0, 230, 31, 70, 22), box(3, 0, 330, 31, 70, 22)}},
     {{H(10, 12, 10), H(22, 12, 10), H(35, 12, 10), H(47, 12, 10), H(60, 12, 10), H(72, 12, 10), H(85, 12, 10),
       H(97, 12, 10)},
      {H(32, 12, 4), H(57, 12, 4), H(82, 12, 4)},
      {box(0, 0, 13, 9, 17, 7), box(1, 0, 38, 9, 17, 7), box(2, 0, 63, 9, 17, 7), box(3, 0, 88, 9, 17, 7)}}},
    {1,  // 2+1+1: OUT 0 -> 2, OUT 2 -> 3 (sources 2, 3)
     {{H(25, 40, 25), H(180, 40, 25), H(225, 40, 25), H(280, 40, 25), H(325, 40, 25), H(380, 40, 25)},
      {H(205, 40, 20), H(305, 40, 20)},
      {box(0, 1, 30, 31, 170, 22), box(2, 0, 230, 31, 70, 22), box(3, 0, 330, 31, 70, 22)}},
     {{H(10, 12, 10), H(47, 12, 10), H(60, 12, 10), H(72, 12, 10), H(85, 12, 10), H(97, 12, 10)},
      {H(57, 12, 4), H(82, 12, 4)},
      {box(0, 1, 13, 9, 42, 7), box(2, 0, 63, 9, 17, 7), box(3, 0, 88, 9, 17, 7)}}},
    {2,  // 1+2+1: OUT 0 -> 1, OUT 1 -> 3 (sources 2, 3)
     {{H(25, 40, 25), H(80, 40, 25), H(125, 40, 25), H(280, 40, 25), H(325, 40, 25), H(380, 40, 25)},
      {H(105, 40, 20), H(305, 40, 20)},
      {box(0, 0, 30, 31, 70, 22), box(1, 1, 130, 31, 170, 22), box(3, 0, 330, 31, 70, 22)}},
     {{H(10, 12, 10), H(22, 12, 10), H(35, 12, 10), H(72, 12, 10), H(85, 12, 10), H(97, 12, 10)},
      {H(32, 12, 4), H(82, 12, 4)},
      {box(0, 0, 13, 9, 17, 7), box(1, 1, 38, 9, 42, 7), box(3, 0, 88, 9, 17, 7)}}},
    {3,  // 3+1: OUT 0 -> 3 (source 2)
     {{H(25, 40, 25), H(280, 40, 25), H(325, 40, 25), H(380, 40, 25)},
      {H(305, 40, 20)},
      {box(0, 2, 30, 31, 270, 22), box(3, 0, 330, 31, 70, 22)}},
     {{H(10, 12, 10), H(72, 12, 10), H(85, 12, 10), H(97, 12, 10)},
      {H(82, 12, 4)},
      {box(0, 2, 13, 9, 67, 7), box(3, 0, 88, 9, 17, 7)}}},
    {4,  // 1+1+2: OUT 0 -> 1, OUT 1 -> 2 (sources 2, 3)
     {{H(25, 40, 25), H(80, 40, 25), H(125, 40, 25), H(180, 40, 25), H(225, 40, 25), H(380, 40, 25)},
      {H(105, 40, 20), H(205, 40, 20)},
      {box(0, 0, 30, 31, 70, 22), box(1, 0, 130, 31, 70, 22), box(2, 1, 230, 31, 170, 22)}},
     {{H(10, 12, 10), H(22, 12, 10), H(35, 12, 10), H(47, 12, 10), H(60, 12, 10), H(97, 12, 10)},
      {H(32, 12, 4), H(57, 12, 4)},
      {box(0, 0, 13, 9, 17, 7), box(1, 0, 38, 9, 17, 7), box(2, 1, 63, 9, 42, 7)}}},
    {5,  // 2+2: OUT 0 -> 2 (source 2)
     {{H(25, 40, 25), H(180, 40, 25), H(225, 40, 25), H(380, 40, 25)},
      {H(205, 40, 20)},
      {box(0, 1, 30, 31, 170, 22), box(2, 1, 230, 31, 170, 22)}},
     {{H(10, 12, 10), H(47, 12, 10), H(60, 12, 10), H(97, 12, 10)},
      {H(57, 12, 4)},
      {box(0, 1, 13, 9, 42, 7), box(2, 1, 63, 9, 42, 7)}}},
    {6,  // 1+3: OUT 0 -> 1 (source 2)
     {{H(25, 40, 25), H(80, 40, 25), H(125, 40, 25), H(380, 40, 25)},
      {H(105, 40, 20)},
      {box(0, 0, 30, 31, 70, 22), box(1, 2, 130, 31, 270, 22)}},
     {{H(10, 12, 10), H(22, 12, 10), H(35, 12, 10), H(97, 12, 10)},
      {H(32, 12, 4)},
      {box(0, 0, 13, 9, 17, 7), box(1, 2, 38, 9, 67, 7)}}},
    {7,  // 4: no pipe between boxes
     {{H(25, 40, 25), H(380, 40, 25)}, {}, {box(0, 3, 30, 31, 370, 22)}},
     {{H(10, 12, 10), H(97, 12, 10)}, {}, {box(0, 3, 13, 9, 92, 7)}}},
};

// What every template draws besides: the two algorithm-input stubs, the output's stubs, the pipe of
// algorithm input 1 into block 1, and the output's pipes from the last box, whose output point is
// at the right end of block 4 in every grouping (codes 18, 15, 12, 9 for the last box at stage 3,
// 2, 1, 0, and 20, 17, 14, 11 for its B).
struct Frame {
    Pieces inputStubs;
    Pieces outputStubsN, outputStubsS;
    Pieces firstInput;
    Pieces outputN, outputS;
};

const Frame kFullFrame{{H(0, 22, 10), H(0, 40, 10)},
                       {H(425, 40, 25)},
                       {H(425, 33, 25), H(425, 47, 25)},
                       {H(0, 40, 25)},
                       {H(405, 40, 20)},
                       {H(405, 40, 20), V(425, 33, 10), H(405, 47, 20)}};
const Frame kCompactFrame{{H(0, 7, 3), H(0, 12, 3)},
                          {H(110, 12, 10)},
                          {H(110, 10, 10), H(110, 14, 10)},
                          {H(0, 12, 10)},
                          {H(107, 12, 4)},
                          {H(107, 12, 4), V(111, 10, 3), H(107, 14, 4)}};

Pieces expectedPipes(const Frame& frame, const Picture& picture, bool sSet) {
    Pieces out = frame.inputStubs;
    const auto add = [&out](const Pieces& more) { out.insert(out.end(), more.begin(), more.end()); };
    add(picture.stubs);
    add(sSet ? frame.outputStubsS : frame.outputStubsN);
    add(frame.firstInput);
    add(picture.pipes);
    add(sSet ? frame.outputS : frame.outputN);
    return out;
}

TEST(AlgorithmTemplates, EachTemplateDrawsItsGroupingBoxesAndPipesAtBothSizes) {
    for (bool sSet : {false, true}) {
        for (int button = 0; button < 8; ++button) {
            SCOPED_TRACE(std::string(sSet ? "S" : "N") + std::to_string(button));
            ObjAlgClass stored;
            const std::string& text = Resource_Texts::AlgTemplate(sSet, button);
            ASSERT_TRUE(stored.U_Format_ME(platform::ByteBuffer::fromString(text)));
            const Template& t = kTemplates[button];

            for (const DiagramGeometry* g : {&kFullDiagram, &kCompactDiagram}) {
                SCOPED_TRACE(g == &kFullDiagram ? "full" : "compact");
                AlgControl model;
                ASSERT_EQ(ReadAlgorithmRecord(stored.DATA.toString(), model), RecordState::Read);
                EXPECT_EQ(model.AlgTypeNo, t.grouping);
                EXPECT_EQ(model.NoIns, (std::array<int, 5>{0, 0, 0, 0, sSet ? 1 : 0}))
                    << "one input at every box; the output's B in set S only";

                RecordingCanvas canvas;
                AlgDiagramPass(*g, model, canvas).SetAlg();
                const bool full = g == &kFullDiagram;
                const Picture& picture = full ? t.full : t.compact;
                EXPECT_EQ(canvas.boxes(), picture.boxes);
                EXPECT_EQ(canvas.pipes(), expectedPipes(full ? kFullFrame : kCompactFrame, picture, sSet));
            }
        }
    }
}

// The captions of every template's boxes: a box of n stages is captioned by the function its first
// stage holds, from the table of n-stage functions; a stage inside a box has none; the full diagram
// writes each caption into its box. The functions are the second row of each width's table.
TEST(AlgorithmTemplates, EachBoxIsCaptionedByTheFunctionOfItsWidth) {
    using Alg_Fun_Module::FamilyRows;
    using Alg_Fun_Module::FunctionFamily;
    Alg_Fun_Module::installDspFunctionCatalogue();
    const FunctionFamily byWidth[] = {FunctionFamily::F100, FunctionFamily::F200, FunctionFamily::F300,
                                      FunctionFamily::F400};
    for (int button = 0; button < 8; ++button) {
        SCOPED_TRACE(button);
        ObjAlgClass stored;
        ASSERT_TRUE(stored.U_Format_ME(platform::ByteBuffer::fromString(Resource_Texts::AlgTemplate(false, button))));
        AlgControl& model = editState().AlgCnt;
        ASSERT_EQ(ReadAlgorithmRecord(stored.DATA.toString(), model), RecordState::Read);

        std::array<int, 4> ids{};
        std::array<std::string, 4> expected{};
        for (const Piece& b : kTemplates[button].full.boxes) {
            const auto& row = FamilyRows(byWidth[b.further])[1];
            ids[static_cast<std::size_t>(b.stage)] = row.ids.front();
            expected[static_cast<std::size_t>(b.stage)] = row.entry.name;
        }
        Alg_Fun_Module::ALGTYPECONFIG(ids[0], ids[1], ids[2], ids[3]);
        EXPECT_EQ(model.Caption, expected);

        RecordingCanvas canvas;
        AlgDiagramPass(kFullDiagram, model, canvas).SetAlg();
        for (const Piece& b : canvas.boxes()) EXPECT_EQ(b.caption, expected[static_cast<std::size_t>(b.stage)]);
    }
}

}  // namespace
