/*
 * Turns an asset's kind and name into its path, and that path into the GUID of its record. Paths
 * and GUIDs are computed on demand and nothing is stored, so renaming an asset or changing a path
 * pattern or the hash gives it a different GUID.
 */
#include "sample/Asset.h"

#include <fmt/format.h>

namespace Tavek::Sample {

namespace {

/// Where an asset lies, with {0} for its name. Models have a folder each, as their motion files are found by folder.
std::string_view pathPattern(Asset::Kind kind) {
    using enum Asset::Kind;
    switch (kind) {
    case Chip: return "res/map/{0}.png";
    case Prop: return "res/mapobject/{0}/{0}.fbx";
    case Sky: return "res/map_bg/{0}/{0}.fbx";
    case Model: return "res/character/3D/{0}/{0}.fbx";
    case Sprite: return "res/character/2D/{0}.png";
    case Particles: return "res/character/3D/particle/{0}.ptcl";
    case Weapon: return "res/item/{0}/{0}.fbx";
    case MonsterPicture: return "res/monster/{0}.png";
    case Face: return "res/face/{0}";
    case Picture: return "res/image/{0}.png";
    case Backdrop: return "res/battle_bg/{0}.png";
    case Window: return "res/window/{0}.png";
    case IconSheet: return "res/icon/{0}.png";
    case EffectSheet: return "res/effect/{0}.png";
    case Music: return "res/bgm/{0}.ogg";
    case Ambience: return "res/bgs/{0}.ogg";
    case Sound: return "res/se/{0}.wav";
    // Leaves the switch for the return below, which also gives the function a result after the
    // last case.
    case Effect: break;
    }
    return "effect/{0}";
}

} // namespace

Guid stableGuid(std::string_view key) {
    uint64_t hash = 0xCBF29CE484222325;
    Guid guid;
    for (uint8_t& byte : guid.bytes) {
        // The hash carries over from byte to byte, so the whole key is mixed in again for each
        // one. The cast keeps letters above 127 from being sign-extended where char is signed.
        for (const char letter : key)
            hash = (hash ^ uint8_t(letter)) * 0x100000001B3;
        hash ^= hash >> 29;
        byte = uint8_t(hash >> 32);
    }
    return guid;
}

Guid Asset::guid() const {
    // Uses path() rather than file(), so the home has no influence: assets of the same kind and
    // name in two homes would share a GUID.
    return stableGuid(path());
}

std::string Asset::path() const {
    return fmt::format(fmt::runtime(pathPattern(kind)), name);
}

std::string Asset::file() const {
    return folderOf(home) + path();
}

std::string folderOf(Asset::Home home) {
    return home == Asset::Home::System ? "samples/common/" : home == Asset::Home::Dlc ? "samples/seaside/" : "";
}

} // namespace Tavek::Sample
