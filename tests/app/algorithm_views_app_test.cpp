// The windows a received algorithm reaches: the write-algorithm dialog counts as open only while it
// exists, and an algorithm received then becomes its preview.

#include <gtest/gtest.h>

#include "app/composition/algorithm_views_app.h"
#include "codec/midi_codec.h"
#include "editors/program/algorithm/write_algorithm_dialog.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "support/write_seam.h"

namespace {

TEST(AlgorithmViewsApp, AReceivedAlgorithmBecomesTheOpenWriteDialogsPreview) {
    app::AlgorithmViewsApp views;
    EXPECT_FALSE(views.WriteAlgOpen());
    views.WriteAlgSetAlg(LayerIntClass().MakeAlg(test_seam::key));  // nothing open: nothing made
    EXPECT_FALSE(views.WriteAlgOpen());

    WriteAlg& dialog = WriteAlg::instance();
    EXPECT_TRUE(views.WriteAlgOpen());
    LayerIntClass layer;
    const platform::ByteBuffer packed = layer.MakeAlg(test_seam::key);
    views.WriteAlgSetAlg(packed);
    EXPECT_EQ(dialog.logic().Preview(), MIDI_codec_Module::Data_Unpack(packed).toString());
}

}  // namespace
