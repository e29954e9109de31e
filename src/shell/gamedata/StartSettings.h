#pragma once

#include <optional>
#include <vector>

#include "shell/gamedata/CameraSettings.h"
#include "shell/gamedata/Event.h"
#include "shell/gamedata/Followers.h"
#include "shell/gamedata/GameOverSettings.h"
#include "shell/gamedata/Sprite.h"

namespace Tavek::Common::GameData {

/// Where and how a game resumes. The GameDataManager owns it. Only `followers` and `gameOverSettings` follow the
/// play; the rest is filled in from the map scene by each save.
struct StartSettings final : IGameDataItem {
    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    Guid map;
    // The hero's cell; y runs along the map's z.
    int x = 0;
    int y = 0;
    float height = 0;
    /// Whether `height` came from a saved game.
    bool heightAvailable = false;
    /// -1 leaves the hero's facing alone.
    int dir = -1;
    std::vector<Event> events;
    std::optional<CameraSettings> camera;
    std::vector<Sprite> sprites;
    Followers followers;
    GameOverSettings gameOverSettings;
    /// An event has locked the player's control.
    bool plLock = false;
    /// An event has changed the two camera locks from the map's own.
    bool camLockedByEvent = false;
    bool camLock = false;
    bool camModeLock = false;
};

} // namespace Tavek::Common::GameData
