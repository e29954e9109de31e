/*
 * Keeps sprites in numbered slots and passes calls on to the one in the given slot. Every way of
 * showing something ends in put, which replaces what the slot held, and every Move that finds a
 * sprite ends in its SetAnim, whose glide then needs Update to advance. Calls for an empty slot do
 * nothing or answer with a neutral value, so callers need not check first. Zooms are percentages
 * here and factors inside a sprite. For saved games, save turns the slots into plain states, and
 * load shows them again.
 */
#include "script/SpriteManager.h"

#include "database/Catalog.h"
#include "database/resource/Face.h"
#include "database/resource/Sprite.h"
#include "script/SpriteDef.h"

namespace Tavek::Engine {
namespace {

constexpr float PERCENT = 100;

Vector2 scaleOf(int zoomX, int zoomY) {
    return {static_cast<float>(zoomX) / PERCENT, static_cast<float>(zoomY) / PERCENT};
}

// Looks for a sprite record first and then for a face, the only kind to which the expression
// matters. A GUID that is neither gives the empty path, and so a picture that draws nothing but
// still fills its slot.
std::string imagePath(const Catalog& catalog, const Guid& guid, int expression) {
    if (const auto* picture = catalog.getItemFromGuid<Resource::Sprite>(guid))
        return picture->path;
    if (const auto* face = catalog.getItemFromGuid<Resource::Face>(guid))
        return face->getFacePath(Resource::Face::FaceType{expression});
    return {};
}

} // namespace

SpriteManager::SpriteManager(const Catalog& records) : catalog(records) {}

SpriteManager::~SpriteManager() = default;

// The slot keeps ownership. The pointer is good only until the slot is filled again or cleared.
SpriteDef* SpriteManager::find(int index) const {
    const auto found = sprites.find(index);
    return found == sprites.end() ? nullptr : found->second.get();
}

void SpriteManager::put(int index, std::unique_ptr<SpriteDef> sprite, int zoomX, int zoomY, Color color) {
    // The sprite is dropped without notice, and a SetPosition that follows finds no such slot and
    // does nothing either.
    if (index < 0 || index >= MAX_SPRITE)
        return;
    const SpriteDef* replaced = find(index);
    // The new sprite takes over the position of the old one, or 0, 0 in an empty slot, so a
    // picture can be exchanged in place. An unfinished glide is not taken over: the new sprite
    // stands where the old one had got to. This has to come before the assignment below, which
    // destroys the old sprite.
    sprite->now = {replaced ? replaced->now.position : Point(), scaleOf(zoomX, zoomY), color};
    sprites[index] = std::move(sprite);
}

std::unique_ptr<SpriteDef> SpriteManager::makePicture(const Guid& guid, int type, bool centerBase) const {
    auto picture = std::make_unique<PictureSprite>(imagePath(catalog, guid, type));
    // These three are kept on the sprite because save needs them to have the picture made again.
    picture->nowImageGuId = guid;
    picture->option = type;
    picture->centerBase = centerBase;
    return picture;
}

void SpriteManager::ShowPicture(int index, const Guid& guid, int zoom, Color color, int type, bool centerBase) {
    put(index, makePicture(guid, type, centerBase), zoom, zoom, color);
}

void SpriteManager::ShowPicture(int index, const Guid& guid, int zoom, Color color, int type, int x, int y,
                                bool centerBase) {
    ShowPicture(index, guid, zoom, color, type, centerBase);
    // Only after the picture is in its slot, since SetPosition needs a sprite there. It replaces
    // the position taken over from the previous one.
    SetPosition(index, x, y);
}

void SpriteManager::ShowPicture(int index, const Guid& guid, int zoomX, int zoomY, Color color, int type) {
    // With separate zooms for width and height, the position is always the picture's centre.
    put(index, makePicture(guid, type, true), zoomX, zoomY, color);
}

void SpriteManager::ShowPicture(int index, const Guid& guid, int zoomX, int zoomY, Color color, int type, int x,
                                int y) {
    ShowPicture(index, guid, zoomX, zoomY, color, type);
    SetPosition(index, x, y);
}

void SpriteManager::ShowText(int index, const std::string& text, int zoom, Color color, Alignment textAlign) {
    put(index, std::make_unique<TextSprite>(text, textAlign), zoom, zoom, color);
}

void SpriteManager::ShowText(int index, const std::string& text, int zoom, Color color, int x, int y,
                             Alignment textAlign) {
    ShowText(index, text, zoom, color, textAlign);
    SetPosition(index, x, y);
}

void SpriteManager::ShowRect(int index, int scaleX, int scaleY, Color rectColor, Color color, int x, int y) {
    // The sizes pass through scaleOf like zooms, and a rectangle's scale is its size in pixels, so
    // they count in hundredths of a pixel: 32000 makes it 320 wide.
    put(index, std::make_unique<RectSprite>(rectColor), scaleX, scaleY, color);
    SetPosition(index, x, y);
}

// Changes zoom and colour on the spot. The target is the present position, so a glide still under
// way stops travelling where it is.
void SpriteManager::Move(int index, int zoom, float frames, Color color) {
    if (const SpriteDef* sprite = find(index))
        Move(index, zoom, frames, color, sprite->now.position.x, sprite->now.position.y);
}

void SpriteManager::Move(int index, int zoom, float frames, Color color, int x, int y) {
    Move(index, zoom, zoom, frames, color, x, y);
}

// Also makes a hidden sprite visible again, because SetAnim does.
void SpriteManager::Move(int index, int zoomX, int zoomY, float frames, Color color, int x, int y) {
    if (SpriteDef* sprite = find(index))
        sprite->SetAnim({{x, y}, scaleOf(zoomX, zoomY), color}, frames);
}

void SpriteManager::SetPosition(int index, int x, int y) {
    // Sets only the present pose. While a glide is under way, the next Update overwrites it with a
    // point between the glide's own start and end.
    if (SpriteDef* sprite = find(index))
        sprite->now.position = {x, y};
}

void SpriteManager::Hide(int index) {
    if (SpriteDef* sprite = find(index))
        sprite->Hide();
}

void SpriteManager::Clear() {
    sprites.clear();
}

void SpriteManager::Update() {
    for (const auto& [index, sprite] : sprites)
        sprite->Update();
}

void SpriteManager::Update(int index) {
    if (SpriteDef* sprite = find(index))
        sprite->Update();
}

void SpriteManager::Draw(int minIndex, int maxIndex) const {
    for (const auto& [index, sprite] : sprites) {
        // The upper bound is excluded: 0 and 10 draw the slots 0 to 9.
        if (index >= minIndex && index < maxIndex && sprite->visible)
            sprite->Draw();
    }
}

bool SpriteManager::isMoving(int index) const {
    const SpriteDef* sprite = find(index);
    return sprite && sprite->isMoving();
}

bool SpriteManager::isVisible(int index) const {
    const SpriteDef* sprite = find(index);
    return sprite && sprite->visible;
}

Guid SpriteManager::GetImageGuid(int index) const {
    const SpriteDef* sprite = find(index);
    return sprite ? sprite->nowImageGuId : Guid();
}

Color SpriteManager::GetColor(int index) const {
    const SpriteDef* sprite = find(index);
    return sprite ? sprite->now.color : Colors::Transparent;
}

void SpriteManager::GetSpSize(int index, int& w, int& h) const {
    const SpriteDef* sprite = find(index);
    w = sprite ? sprite->size.x : 0;
    h = sprite ? sprite->size.y : 0;
}

bool SpriteManager::GetPosition(int index, int& x, int& y) const {
    const SpriteDef* sprite = find(index);
    // For a picture placed by its corner this is the centre about which it is scaled: x 50 and a
    // width of 100 give 100. The size is the one at zoom 100, and the sum is made in 64 bits
    // before it is clamped.
    x = sprite ? clampToInt(int64_t{sprite->now.position.x} + sprite->size.x / 2) : 0;
    y = sprite ? clampToInt(int64_t{sprite->now.position.y} + sprite->size.y / 2) : 0;
    return sprite != nullptr;
}

std::vector<GameData::Sprite> SpriteManager::save() const {
    std::vector<GameData::Sprite> states;
    for (const auto& [index, sprite] : sprites) {
        // System sprites are not saved. Leaving the loop here relies on the slots coming in
        // ascending order.
        if (index >= SYSTEM_SPRITE_INDEX)
            break;
        // A glide is not saved as such. Its sprite is stored where it would come to rest, and
        // stands there after loading.
        const SpriteDef::Pose& pose = sprite->finalPose();
        GameData::Sprite& state = states.emplace_back();
        state.index = index;
        state.guid = sprite->nowImageGuId;
        state.zoom = toInt(pose.scale.x * PERCENT);
        state.color = pose.color;
        state.centerBase = sprite->centerBase;
        state.x = pose.position.x;
        state.y = pose.position.y;
        state.visible = sprite->visible;
        state.faceType = sprite->option;
    }
    return states;
}

// Does not clear anything first: slots that the states do not name keep what they hold.
void SpriteManager::load(const std::vector<GameData::Sprite>& states) {
    for (const GameData::Sprite& state : states)
        ShowSprite(state);
}

void SpriteManager::ShowSprite(const GameData::Sprite& state) {
    if (state.type != GameData::Sprite::SpriteType::PICTURE)
        return;
    ShowPicture(state.index, state.guid, state.zoom, state.color, state.faceType, state.x, state.y, state.centerBase);
    // A new sprite starts out visible, so a hidden one has to be hidden again after it is made.
    if (!state.visible)
        Hide(state.index);
}

} // namespace Tavek::Engine
