#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Guid.h"
#include "database/Forward.h"
#include "platform/gfx/TextDrawer.h"
#include "shell/gamedata/Sprite.h"

namespace Tavek::Engine {

class SpriteDef;

/// The layer of pictures, texts and rectangles that scripts put on the screen, in numbered slots. A scene owns it.
///
/// Zooms are percent and times are frames. Showing something in a slot replaces what was there and, unless a position
/// is given, takes its place. An empty slot, or a number that names no slot, is ignored.
class SpriteManager {
public:
    using Alignment = TextDrawer::HorizontalAlignment;

    static constexpr int MAX_SPRITE = 1024;
    /// The slots from here on are the runtime's own, and are not saved.
    static constexpr int SYSTEM_SPRITE_INDEX = 1000;
    static constexpr int TELOP_SPRITE_BG = 1020;
    static constexpr int TELOP_SPRITE_TEXT = 1021;
    static constexpr int DIALOGUE_SPRITE_A = 1022;
    static constexpr int DIALOGUE_SPRITE_A_POS_X = 180;
    static constexpr int DIALOGUE_SPRITE_A_POS_Y = 272;
    static constexpr int DIALOGUE_SPRITE_B = 1023;
    static constexpr int DIALOGUE_SPRITE_B_POS_X = 780;
    static constexpr int DIALOGUE_SPRITE_B_POS_Y = 272;

    explicit SpriteManager(const Catalog& records);
    ~SpriteManager();

    // `guid` names an image, or a face whose expression is `type`. The position is the centre with `centerBase`, else
    // the top left corner at zoom 100. With two zooms it is the centre, and a negative zoom mirrors.
    void ShowPicture(int index, const Guid& guid, int zoom, Color color, int type, bool centerBase);
    void ShowPicture(int index, const Guid& guid, int zoom, Color color, int type, int x, int y, bool centerBase);
    void ShowPicture(int index, const Guid& guid, int zoomX, int zoomY, Color color, int type);
    void ShowPicture(int index, const Guid& guid, int zoomX, int zoomY, Color color, int type, int x, int y);
    /// The text may hold a message's inline commands. Only the alpha of `color` counts.
    void ShowText(int index, const std::string& text, int zoom, Color color, Alignment textAlign);
    void ShowText(int index, const std::string& text, int zoom, Color color, int x, int y, Alignment textAlign);
    /// A rectangle is one pixel at zoom 100, and centred.
    void ShowRect(int index, int scaleX, int scaleY, Color rectColor, Color color, int x, int y);

    // These also show a hidden sprite again.
    void Move(int index, int zoom, float frames, Color color);
    void Move(int index, int zoom, float frames, Color color, int x, int y);
    void Move(int index, int zoomX, int zoomY, float frames, Color color, int x, int y);
    void SetPosition(int index, int x, int y);
    void Hide(int index);
    void Clear();

    void Update();
    void Update(int index);
    /// The slots from `minIndex` up to but not including `maxIndex`.
    void Draw(int minIndex, int maxIndex) const;

    bool isMoving(int index) const;
    bool isVisible(int index) const;
    Guid GetImageGuid(int index) const;
    Color GetColor(int index) const;
    void GetSpSize(int index, int& w, int& h) const;
    /// The position plus half the size; false for an empty slot.
    bool GetPosition(int index, int& x, int& y) const;

    /// A moving sprite is saved at its target, and a text or a rectangle as a picture without an image.
    std::vector<GameData::Sprite> save() const;
    void load(const std::vector<GameData::Sprite>& states);
    void ShowSprite(const GameData::Sprite& state);

private:
    SpriteDef* find(int index) const;
    void put(int index, std::unique_ptr<SpriteDef> sprite, int zoomX, int zoomY, Color color);
    std::unique_ptr<SpriteDef> makePicture(const Guid& guid, int type, bool centerBase) const;

    const Catalog& catalog;
    /// The slots in use.
    std::map<int, std::unique_ptr<SpriteDef>> sprites;
};

} // namespace Tavek::Engine
