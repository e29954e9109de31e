/*
 * Covers the effect record in two ways: reading and writing its stored form, and editing its
 * timeline and nodes in memory. Flag words in the stored form say which optional parts follow, so
 * a wrong bit would shift the reading of everything behind it. Editing keeps frames ascending by
 * timing and nodes ascending by index.
 */
#include "database/rom/Effect.h"

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;

Ints timings(const Effect& effect) {
    Ints result;
    for (const auto& frame : effect.timeline)
        result.push_back(frame.timing);
    return result;
}

TEST(EffectRecord, ReadsAndWritesTheKeysThatItsFlagsName) {
    ByteBuilder first;
    // The high bits of the second number announce the screen flash and the sound, and its low part
    // the two nodes that follow.
    first.ints({0, 0x50000002}).u8(1).u8(2).u8(3).u8(4).flag(true).id(2);
    // The second byte of a node is its mask: 15 brings all four parts, while the 4 of the next
    // node brings the cell alone.
    first.u8(0).u8(15).u8(5).u8(6).u8(7).u8(8).flag(false).ints({9, 10, 11, 12, 2}).u8(13).u8(14).ints({15, 1, 16, 17});
    first.u8(1).u8(4).u8(70).u8(3);
    // This flag word announces a target flash, no sound and no nodes, so the frame's sound guid
    // stays empty.
    const auto second = ByteBuilder().ints({12, 0x20000000}).u8(9).u8(8).u8(7).u8(6).flag(false);
    const ByteBuilder b = recordHead("Burst").id(1).ints({2, 5, 2}).chunk(first).chunk(second).i32(1).id(3).i32(2);

    Effect effect;
    ASSERT_TRUE(loadPayload(effect, b));
    ASSERT_EQ(timings(effect), (Ints{0, 12}));
    EXPECT_EQ((Ints{effect.nodeNum, effect.numTiming}), (Ints{2, 5}));
    EXPECT_EQ(effect.origPos, Effect::OrigPos::ORIG_SCREEN);
    const auto& frame = effect.timeline[0];
    EXPECT_EQ(guidNumbers({effect.graphic, frame.se, effect.extraGraphic.at(0), effect.timeline[1].se}),
              (Ints{1, 2, 3, 0}));
    const auto& flash = frame.screenFlash.value().color;
    EXPECT_EQ((Ints{flash.r, flash.g, flash.b, flash.a, flash.interpolate}), (Ints{1, 2, 3, 4, 1}));
    EXPECT_FALSE(frame.targetFlash);
    EXPECT_EQ(effect.timeline[1].targetFlash.value().color.r, 9);

    const auto& full = frame.nodes.at(0);
    ASSERT_TRUE(full.color && full.posScale && full.cell && full.rotate);
    EXPECT_EQ((Ints{full.color->r, full.color->a, full.posScale->x, full.posScale->y, full.posScale->scaleX,
                    full.posScale->scaleY, full.cell->srcX, full.cell->srcY, full.rotate->angle, full.rotate->centerX,
                    full.rotate->centerY}),
              (Ints{5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(full.posScale->interpolate, Effect::InterpolateType::EASE_IN);
    const auto& cellOnly = frame.nodes.at(1);
    EXPECT_FALSE(cellOnly.color || cellOnly.posScale || cellOnly.rotate);
    EXPECT_EQ(cellOnly.cell.value().srcX, 70);
    // Writing must derive the same flags from the parts present, giving back identical bytes.
    EXPECT_EQ(savedPayload(effect), b.bytes);
}

TEST(EffectRecord, EditingKeepsTheTimelineAscending) {
    Effect effect;
    EXPECT_EQ(effect.getFrame(-1, true), nullptr);
    EXPECT_EQ(effect.getFrame(0, false), nullptr);
    // Asking for index 2 in an empty timeline creates the frames before it too, with timings 0, 1
    // and 2.
    EXPECT_EQ(effect.getFrame(2, true)->timing, 2);
    // The later frame moves first, which makes room for the earlier one and leaves 0, 3, 8.
    effect.setTiming(2, 8);
    effect.setTiming(1, 3);
    EXPECT_EQ(effect.getFrameByTiming(9, false), nullptr);
    EXPECT_EQ(effect.getFrameByTiming(5, true)->timing, 5);
    // Timing 5 exists by now, so the call must not insert a second frame.
    effect.getFrameByTiming(5, true);
    EXPECT_EQ(timings(effect), (Ints{0, 3, 5, 8}));

    effect.setTiming(0, 1);
    // Timing 0, the timing 3 that another frame holds, and the index -1 are refused without any
    // change.
    effect.setTiming(1, 0);
    effect.setTiming(2, 3);
    effect.setTiming(-1, 4);
    EXPECT_EQ(timings(effect), (Ints{1, 3, 5, 8}));
    // Moving the last frame from 8 to 2 is allowed and sorts it into second place, so its index
    // changes.
    effect.setTiming(3, 2);
    EXPECT_EQ(timings(effect), (Ints{1, 2, 3, 5}));
}

TEST(EffectRecord, NodesAreKeptByIndex) {
    Effect::Frame frame;
    // The second request for 2 finds the existing node, which leaves 2, 7 and 9.
    for (const uint8_t index : {9, 2, 7, 2})
        EXPECT_EQ(frame.getNode(index, true)->index, index);
    frame.setNode({.index = 7, .cell = Effect::CellDef{1, 2}});
    // Setting a node replaces one with the same index but does not add one, so 8 is ignored.
    // Removing the absent 3 is harmless too.
    frame.setNode({.index = 8});
    frame.removeNode(2);
    frame.removeNode(3);

    // A missing index yields a default node with colour and position only. It is not stored, as
    // the count of two below shows.
    const Effect::NodeDef standIn = frame.getNodeForEngine(4);
    EXPECT_TRUE(standIn.color && standIn.posScale && !standIn.cell && !standIn.rotate);
    EXPECT_EQ(frame.getNodeForEngine(7).cell.value().srcY, 2);
    ASSERT_EQ(frame.nodes.size(), 2u);
    EXPECT_EQ((Ints{frame.nodes[0].index, frame.nodes[1].index}), (Ints{7, 9}));
}

} // namespace
} // namespace Tavek::Common::Rom
