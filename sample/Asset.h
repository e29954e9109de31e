#pragma once

#include <string>
#include <string_view>

#include "core/Guid.h"

namespace Tavek::Sample {

/// A GUID that depends only on the key, so that saved games outlive a new build of the sample.
Guid stableGuid(std::string_view key);

/// Names a resource or an effect of the sample game. It converts to the GUID of its record.
struct Asset {
    enum class Kind {
        Chip,
        Prop,
        Sky,
        Model,
        Sprite,
        Particles,
        Weapon,
        MonsterPicture,
        Face,
        Picture,
        Backdrop,
        Window,
        IconSheet,
        EffectSheet,
        Music,
        Ambience,
        Sound,
        Effect,
    };
    /// The folder that an asset ships in.
    enum class Home { Game, System, Dlc };

    Kind kind;
    std::string_view name;
    Home home = Home::Game;

    Guid guid() const;
    operator Guid() const { return guid(); }

    /// Its file, or for a face its folder, below its home.
    std::string path() const;
    /// The same from the top of the game's folder.
    std::string file() const;
};

/// With a closing slash; empty for the game itself.
std::string folderOf(Asset::Home home);

} // namespace Tavek::Sample
