/*
 * Edits, saves and loads an effect: a timeline of frames, each with nodes whose keys are optional.
 * Shared field lists serve both reading and writing, with flags telling the reader which optional
 * parts follow. Frames are kept in order of timing and nodes in order of index by the methods that
 * add or move them. Frames and nodes live in vectors, so a pointer to one holds only until its
 * vector is changed.
 */
#include "database/rom/Effect.h"

#include <algorithm>

#include "core/Numbers.h"
#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

void colorFields(auto& io, auto& color) {
    io(color.r, color.g, color.b, color.a, color.interpolate);
}

/// The keys that the node has; its flags decide which those are.
void nodeKeys(auto& io, auto& node) {
    // These tests serve both directions: a writer skips absent keys, and a reader finds present
    // just those that load has prepared from the flags.
    if (auto& key = node.color)
        colorFields(io, *key);
    if (auto& key = node.posScale)
        io(key->x, key->y, key->scaleX, key->scaleY, key->interpolate);
    if (auto& key = node.cell)
        io(key->srcX, key->srcY);
    if (auto& key = node.rotate)
        io(key->angle, key->interpolate, key->centerX, key->centerY);
}

void flashKeys(auto& io, auto& frame) {
    if (frame.screenFlash)
        colorFields(io, frame.screenFlash->color);
    if (frame.targetFlash)
        colorFields(io, frame.targetFlash->color);
}

void effectFields(auto& io, auto& effect) {
    io(effect.graphic, effect.nodeNum, effect.numTiming);
    chunks(io, effect.timeline);
    io.list(effect.extraGraphic);
    io(effect.origPos);
}

auto findNode(auto& nodes, uint8_t index) {
    return std::ranges::find(nodes, index, &Effect::NodeDef::index);
}

Effect::Frame frameAt(int32_t timing) {
    Effect::Frame frame;
    frame.timing = timing;
    return frame;
}

} // namespace

void Effect::NodeDef::save(BinaryWriter& writer) const {
    writer(index);
    writer.as<uint8_t>((color ? USE_COLOR : 0) | (posScale ? USE_POSSCALE : 0) | (cell ? USE_CELL : 0) |
                       (rotate ? USE_ROTATE : 0));
    nodeKeys(writer, *this);
}

void Effect::NodeDef::load(BinaryReader& reader) {
    reader(index);
    const auto flags = reader.read<uint8_t>();
    // Each part is made present or absent before nodeKeys runs, so that it has a place to read
    // into and no old key remains.
    resetPart(color, flags & USE_COLOR);
    resetPart(posScale, flags & USE_POSSCALE);
    resetPart(cell, flags & USE_CELL);
    resetPart(rotate, flags & USE_ROTATE);
    nodeKeys(reader, *this);
}

Effect::NodeDef* Effect::Frame::getNode(uint8_t index, bool create) {
    if (const auto found = findNode(nodes, index); found != nodes.end())
        return &*found;
    if (!create)
        return nullptr;
    nodes.push_back({.index = index});
    // Sorting may move the new node, so it is looked up again: with nodes 0 and 5, a new node 3
    // ends up between them.
    sort();
    return &*findNode(nodes, index);
}

// Gives a copy and never adds to the frame; a missing node comes back with default colour and
// position keys.
Effect::NodeDef Effect::Frame::getNodeForEngine(uint8_t index) const {
    const auto found = findNode(nodes, index);
    return found != nodes.end() ? *found : NodeDef{.index = index, .color = ColorDef(), .posScale = PosScaleDef()};
}

// Replaces a node that is present; for an absent index it does nothing.
void Effect::Frame::setNode(const NodeDef& node) {
    if (NodeDef* present = getNode(node.index, false))
        *present = node;
}

void Effect::Frame::removeNode(uint8_t index) {
    if (const auto found = findNode(nodes, index); found != nodes.end())
        nodes.erase(found);
}

void Effect::Frame::sort() {
    std::ranges::stable_sort(nodes, {}, &NodeDef::index);
}

void Effect::Frame::save(BinaryWriter& writer) const {
    writer(timing);
    // The node count shares one word with the flags, so load must mask it out. The flashes, the
    // sound and the nodes follow in this order.
    writer.as<uint32_t>((nodes.size() & NODENUM_MASK) | (screenFlash ? USE_SCR_FLASH : 0) |
                        (targetFlash ? USE_TGT_FLASH : 0) | (se.empty() ? 0 : USE_SE));
    flashKeys(writer, *this);
    if (!se.empty())
        writer(se);
    for (const NodeDef& node : nodes)
        node.save(writer);
}

void Effect::Frame::load(BinaryReader& reader) {
    reader(timing);
    const auto flags = reader.read<uint32_t>();
    resetPart(screenFlash, flags & USE_SCR_FLASH);
    resetPart(targetFlash, flags & USE_TGT_FLASH);
    flashKeys(reader, *this);
    // An absent sound clears the old one, so that a frame can be loaded over another.
    se = flags & USE_SE ? reader.readGuid() : Guid();
    nodes.clear();
    readEntries(reader, static_cast<int32_t>(flags & NODENUM_MASK), [&] {
        NodeDef node;
        node.load(reader);
        nodes.push_back(node);
    });
}

// Creating fills the timeline up to the index, each new frame one step after the last: timings 0
// and 4 with index 3 gain 5 and 6. A negative index gives null even then.
Effect::Frame* Effect::getFrame(int32_t index, bool create) {
    while (create && index >= countOf(timeline))
        timeline.push_back(frameAt(timeline.empty() ? 0 : Wrapping::add(timeline.back().timing, 1)));
    return isIndexOf(index, timeline) ? &timeline[index] : nullptr;
}

Effect::Frame* Effect::getFrameByTiming(int32_t timing, bool create) {
    if (timing < 0)
        return nullptr;
    // The search needs a sorted timeline. It stops at the first frame that is not earlier, which
    // is also the place to insert: 6 goes before 9 in 0, 4, 9.
    const auto place = std::ranges::find_if(timeline, [&](const Frame& frame) { return frame.timing >= timing; });
    if (place != timeline.end() && place->timing == timing)
        return &*place;
    return create ? &*timeline.insert(place, frameAt(timing)) : nullptr;
}

void Effect::setTiming(int32_t index, int32_t value) {
    // The frame's own timing needs no exception here: setting it again would change nothing.
    const bool taken = std::ranges::find(timeline, value, &Frame::timing) != timeline.end();
    // Only the first frame may be moved to 0, and no two frames may share a timing; such requests
    // are ignored.
    if (index < 0 || (index != 0 && value == 0) || taken)
        return;
    getFrame(index, true)->timing = value;
    // The frame's index can change here: in 0, 4, 9, setting index 1 to 12 gives 0, 9, 12 and
    // leaves that frame at index 2.
    std::ranges::stable_sort(timeline, {}, &Frame::timing);
}

void Effect::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    effectFields(writer, *this);
}

void Effect::load(BinaryReader& reader) {
    RomItem::load(reader);
    effectFields(reader, *this);
}

} // namespace Tavek::Common::Rom
