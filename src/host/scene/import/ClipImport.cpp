/*
 * Turns an Assimp animation into a clip with a track for each node table entry that it moves. An
 * entry can stand for a chain of file nodes, so the chain is sampled at every tick where one of
 * its nodes has a key, and the results are merged into one pose. Poses stay in the file's space
 * until `toHost` converts them.
 */
#include "host/scene/import/ClipImport.h"

#include <algorithm>
#include <cmath>

namespace Tavek::Host::Import {
namespace {

/// For glTF, whose keys count milliseconds instead of frames.
constexpr double DEFAULT_FRAME_RATE = 30;
constexpr double MILLISECOND_TICKS = 1000;

template <class Key, class Value>
Value sample(const Key* first, unsigned count, double tick, Value unkeyed) {
    const std::span keys(first, count);
    if (keys.empty())
        return unkeyed;
    // Strictly later than `tick`, so right on a key the amount is 0 and that key's value comes
    // out, and the divisor below is above zero.
    const auto next = std::ranges::upper_bound(keys, tick, {}, &Key::mTime);
    if (next == keys.begin())
        return next->mValue;
    const Key& previous = next[-1];
    if (next == keys.end())
        return previous.mValue;
    Value value;
    const double amount = (tick - previous.mTime) / (next->mTime - previous.mTime);
    // Linear for vectors, spherical for rotations. With keys at 10 and 20, tick 14 gives an amount
    // of 0.4.
    Assimp::Interpolator<Value>()(value, previous.mValue, next->mValue, static_cast<ai_real>(amount));
    return value;
}

/// One node of a chain, and what moves it, if anything.
struct Link {
    Pose rest;
    const aiNodeAnim* channel = nullptr;

    Pose at(double tick) const {
        Pose pose = rest;
        if (channel) {
            // Position, rotation and scale each fall back to the rest pose when the channel has no
            // keys of that kind.
            pose.position = sample(channel->mPositionKeys, channel->mNumPositionKeys, tick, rest.position);
            pose.rotation = sample(channel->mRotationKeys, channel->mNumRotationKeys, tick, rest.rotation);
            pose.scale = sample(channel->mScalingKeys, channel->mNumScalingKeys, tick, rest.scale);
        }
        return pose;
    }
};

std::vector<Link> linksOf(const NodeTable::Entry& entry, const aiAnimation& animation) {
    const std::span channels(animation.mChannels, animation.mNumChannels);
    std::vector<Link> links;
    for (const aiNode* node : entry.chain) {
        const auto channel = std::ranges::find(channels, node->mName, &aiNodeAnim::mNodeName);
        links.push_back({Pose(node->mTransformation), channel == channels.end() ? nullptr : *channel});
    }
    return links;
}

/// Every moment at which some link has a key, ascending.
std::vector<double> keyTicks(const std::vector<Link>& links) {
    std::vector<double> ticks;
    const auto add = [&](const auto* keys, unsigned count) {
        // A NaN would break the ordering that the sort below needs.
        for (const auto& key : std::span(keys, count))
            if (std::isfinite(key.mTime))
                ticks.push_back(key.mTime);
    };
    for (const Link& link : links) {
        if (!link.channel)
            continue;
        add(link.channel->mPositionKeys, link.channel->mNumPositionKeys);
        add(link.channel->mRotationKeys, link.channel->mNumRotationKeys);
        add(link.channel->mScalingKeys, link.channel->mNumScalingKeys);
    }
    std::ranges::sort(ticks);
    // `unique` drops only neighbouring duplicates, so it has to follow the sort.
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

Pose chainPose(const std::vector<Link>& links, double tick) {
    // A single link skips the trip through a matrix, whose decomposition can return other signs
    // for a mirrored scale.
    if (links.size() == 1)
        return links.front().at(tick);
    aiMatrix4x4 matrix;
    // Each link is placed within the one before it, so the last matrix applies to a point first.
    for (const Link& link : links)
        matrix *= link.at(tick).matrix();
    return Pose(matrix);
}

} // namespace

AnimationClip importClip(const aiAnimation& animation, const NodeTable& nodes) {
    const double ticksPerSecond = animation.mTicksPerSecond > 0 ? animation.mTicksPerSecond : DEFAULT_FRAME_RATE;
    AnimationClip clip{.name = animation.mName.C_Str()};
    // Only the reported frame rate is replaced, not the rate that times are divided by. At 1000
    // ticks a second, tick 500 is still 0.5 seconds and the clip reports 30, while a rate of 24 is
    // kept.
    clip.framesPerSecond = static_cast<float>(ticksPerSecond < MILLISECOND_TICKS ? ticksPerSecond : DEFAULT_FRAME_RATE);

    std::vector<AnimationTrack> tracks;
    for (const NodeTable::Entry& entry : nodes.entries()) {
        const std::vector<Link> links = linksOf(entry, animation);
        AnimationTrack track{.nodeName = entry.name};
        for (const double tick : keyTicks(links)) {
            track.times.push_back(static_cast<float>(tick / ticksPerSecond));
            track.poses.push_back(chainPose(links, tick).toHost());
            clip.end = std::max(clip.end, track.times.back());
        }
        // An entry without keys gets no track.
        if (!track.times.empty())
            tracks.push_back(std::move(track));
    }
    clip.tracks = std::make_shared<const std::vector<AnimationTrack>>(std::move(tracks));
    // Asked of the finished clip, so it follows the setting of `tracks` and `end`.
    clip.loops = clip.endsInFirstPose();
    return clip;
}

} // namespace Tavek::Host::Import
