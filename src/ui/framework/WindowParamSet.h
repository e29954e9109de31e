#pragma once

#include <memory>
#include <vector>

#include "database/Forward.h"
#include "platform/gfx/ImageHandle.h"
#include "platform/gfx/TextDrawer.h"
#include "ui/framework/WindowSkin.h"

namespace Tavek::Common::GameData {
class Party;
}

namespace Tavek::Engine {

class GameMain;
class MapCharacter;

/// The loaded image of a resource.
struct ImageInstance {
    ImageHandle imgId;
    const Resource::ResourceItem* image = nullptr;

    void ChangeGraphic(const Resource::ResourceItem* grp, ImageHandle loaded) { *this = {std::move(loaded), grp}; }
    /// Fills an area with the upper middle of the image, where a portrait has its face. A larger scale shows more.
    void drawCropped(Vector2 corner, Vector2 area, Color color, float scale) const;
};

/// What a family of windows shares. Whoever makes it keeps it for as long as they live.
struct WindowParamSet {
    WindowParamSet() = default;
    /// With the game's menu skins and page marks.
    explicit WindowParamSet(GameMain& running);

    /// A copy without the page marks.
    WindowParamSet clone() const;
    GameData::Party& party() const;
    /// Replaces `partyChars` by the faces of a party, which may be a saved one.
    void loadFaces(const GameData::Party& shown);

    WindowSkin window;
    WindowSkin selBox;
    WindowSkin unselBox;
    TextDrawer textDrawer{1};
    /// The party's faces.
    std::vector<ImageInstance> partyChars;
    /// Shows the equipment screens' effect icon.
    std::shared_ptr<MapCharacter> detailChr;
    const Rom::GameSettings* gs = nullptr;
    GameMain* game = nullptr;
    /// Two marks side by side: the current page's, then any other's.
    ImageHandle pageImgId;
};

} // namespace Tavek::Engine
