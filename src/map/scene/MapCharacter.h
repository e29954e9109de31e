#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Guid.h"
#include "database/Forward.h"
#include "database/resource/Character2DAnimSet.h"
#include "map/data/StairForm.h"
#include "map/scene/Facing.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/DrawTypes.h"

namespace SharpQorGfx {
class BoxFillPrimitive;
class ParticleInstance;
class Render;
class Shader;
} // namespace SharpQorGfx

namespace Tavek::Engine {

class EventHeightMap;
class MapBillboard;
class MapData;
class MapEngine;
class ModifiedModelInstance;
struct FootprintCell;

/// Something that stands on a map's grid: the hero, a follower, an event or the body of a battle actor. The scene's
/// character list and the runners of its scripts share it.
///
/// A grid step moves it to the next cell at once; what is seen lags behind by an offset that slides back to 0.
/// Angles are atan2(dx, dz), so 0 faces +z.
class MapCharacter : public std::enable_shared_from_this<MapCharacter> {
public:
    /// Each owner sets and clears only its own cause.
    enum class HideCauses : int32_t { NONE = 0, BY_EVENT = 1, BY_FOLLOWERS = 2, BY_BATTLE = 4, BY_CAMERA = 16 };
    enum class CheckResult : int32_t { NONE, INVALID, VALID, VALID_SLOPE_TO_SLOPE };
    using DisplayType = Resource::Character2DAnimSet::DisplayType;
    using ModelList = std::vector<std::shared_ptr<ModifiedModelInstance>>;

    static constexpr int CURRENTPAGE_NOT_INITED = -2;
    static constexpr int CURRENTPAGE_NONE = -1;
    static constexpr float DEFAULT_SPEED = 0.1f;
    /// How far ahead free movement probes.
    static constexpr float BODY_SIZE = 0.3f;
    /// The usual time, in seconds, over which a motion blends into the next.
    static constexpr float MOTION_BLEND_TIME = 0.2f;

    float x = 0.5f, y = 0.5f, z = 0;
    float offsetX = 0, offsetY = 0, offsetZ = 0;
    /// Cells per 60th of a second.
    float mMoveStep = DEFAULT_SPEED;
    /// Blocks others and takes part in touches.
    bool collidable = false;
    /// Turns only when forced.
    bool fixDirection = false;
    /// Keeps its height while it stands still.
    bool fixHeight = false;

    HideCauses hide = HideCauses::NONE;
    /// The hero and the party, whose models are outlined and can be tinted.
    bool mapHeroSymbol = false;
    bool useOverrideColor = false;
    SharpQorGfx::Color overrideColor{0, 0, 0, 0};
    /// The last motion that was not temporary, and the last of all.
    std::string currentMotion, nowMotion;
    /// The motion is not to be replaced before it has played through once.
    bool lockMotion = false;
    bool isDestroyed = false;

    /// Null unless it is an event.
    Rom::Event* rom = nullptr;
    int currentPage = CURRENTPAGE_NOT_INITED;
    /// The registry key of the runner that moves it by itself.
    Guid moveScript;
    /// It is also talked to and touched from the neighbouring cells.
    bool expand = false;
    bool isCommonEvent = false;

    // Position and facing: MapCharacter.cpp

    explicit MapCharacter(Rom::Event* ev = nullptr);
    MapCharacter(const MapCharacter&) = delete;
    MapCharacter& operator=(const MapCharacter&) = delete;
    ~MapCharacter();

    /// Puts it on the centre of a cell, at its present height.
    void setPosition(float cellX, float cellZ);
    /// Where it is seen.
    Vector3 getPosition() const { return {x + offsetX, y + offsetY, z + offsetZ}; }
    Vector3 getOffset() const { return {offsetX, offsetY, offsetZ}; }
    /// With z as the point's y.
    Point getCell() const { return {toInt(x), toInt(z)}; }
    bool IsMoving() const { return offsetX != 0 || offsetY != 0 || offsetZ != 0; }
    /// From -4 to 3.
    void ChangeSpeed(int speed);
    /// The height on which a character at level `atY` stands at a point; a negative `atX` asks for where this one is
    /// seen. 0 without a map.
    float getAdjustedYPosition(const MapData* map, float atX = -1, float atY = -1, float atZ = -1) const;

    int getDirection() const { return mDirection; }
    float getDirectionRadian() const { return mDirectionRad; }
    /// The facing that is shown, and the one that it turns toward.
    Vector3 getCurDir() const { return mCurDir; }
    Vector3 getTgtDir() const { return mTgtDir; }
    void setCurDir(Vector3 v) { mCurDir = v; }
    void setTgtDir(Vector3 v) { mTgtDir = v; }
    void setDirection(int dir, bool immed = false, bool bForce = false);
    void setDirectionFromRadian(float rad, bool immed = false, bool bForce = false);
    bool IsRotating() const;
    static float convertDirectionToRadian(int dir);
    static int convertDirectionToDigital(float rad);
    /// The facing of a move; a tie goes to the z axis.
    static int calcDirection(float dx, float dz);

    /// Slides, turns and animates by the frame's time. `yangle` is the camera's heading in degrees.
    void Update(const MapData* map, float yangle, bool isLockDirection = false);
    void update() { Update(nullptr, 0); }

    // Walking: MapCharacterWalk.cpp. `ignoreHeight` forces the way, inside the map; with `hitEvent` other characters
    // count as obstacles.

    /// One grid step; false when it is refused or the last one still slides.
    bool Walk(int dx, int dz, bool changeDir, const MapData& map, const EventHeightMap& objMap, bool ignoreHeight,
              bool hitEvent);
    /// Free movement, which slides along obstacles. Gives the move that was made. `inMap` may be null.
    Vector2 Walk(float moveX, float moveZ, bool changeDir, const MapData& map, const EventHeightMap& objMap,
                 bool ignoreHeight, bool hitEvent, const MapEngine* inMap);
    /// Keeps the body inside the map.
    void adjustXZPosition(const MapData& map);

    // Where one may walk: MapCharacterRules.cpp. A refused step sets `dx` and `dz` to 0.

    static CheckResult checkWalkable(const MapCharacter& self, int& dx, int& dz, const MapData& map,
                                     const EventHeightMap& objMap, bool enableForcedMove, bool hitEvent);
    static CheckResult checkWalkable(const MapCharacter& self, int x, int z, int& dx, int& dz, const MapData& map,
                                     const EventHeightMap& objMap, bool enableForcedMove, bool hitEvent);
    /// The rule of heights and stairs, from a cell of state `css` at height `ch` to one of `dss` at `dh`.
    static CheckResult doCheckWalkable(StairStat css, StairStat dss, float ch, float dh, int dx, int dz);
    static float getCollisionHeight(const MapCharacter& self, const MapData& map, const EventHeightMap& objMap, int x,
                                    int z, bool hitEvent);
    static void checkMapObjectWalkable(const MapCharacter& self, int& dx, int& dz, const MapData& map,
                                       const EventHeightMap& objMap, bool enableForcedMove, bool hitEvent);
    /// Whether an object has room in its present facing.
    static bool checkMapObjectSpinable(const MapCharacter& self, const MapData& map, const EventHeightMap& objMap);
    /// The cells that an object takes up in its present facing; none for any other graphic.
    std::span<const FootprintCell> getFootprint(const MapData& map) const;

    // The graphic: MapCharacterGraphic.cpp

    /// Null leaves it without one. With a map it is also put on the ground.
    void ChangeGraphic(Resource::ResourceItem* image, const MapData* map);
    /// Frees the graphic; unless `forChangeGraphic`, for good.
    void Reset(bool forChangeGraphic = false);
    /// Shows a box in place of a graphic that is missing.
    void genTantative();

    Resource::ResourceItem* getGraphic() const { return character; }
    DisplayType getDisplayType() const;
    bool isMapObject() const { return mMapObject != nullptr; }
    bool isBillboard() const { return bil != nullptr; }
    MapBillboard* getMapBillboard() const { return bil.get(); }
    ModifiedModelInstance* getModelInstance() const { return mdl.get(); }
    float getHeight() const;
    void setBlend(SharpQorGfx::BLENDTYPE type);
    void setBillboardSize(float width, float height);
    void ChangeColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // Motions: MapCharacterMotion.cpp

    void playMotion(std::string name, float blendTime = MOTION_BLEND_TIME, bool isTemporary = false,
                    bool doLockMotion = false);
    bool contains2dMotion(std::string_view motion) const;
    bool isChangeMotionAvailable() const;
    /// A frozen sprite keeps its cell until it is thawed or shows another sheet.
    void freezeSheet(bool frozen);
    /// Gives `model` the motions in the folder "motion" beside its file, and tells their names. The loaded files go to
    /// `motions`, whose holder unloads them.
    static std::vector<std::string> loadSeparatedMotions(const std::string& path, ModifiedModelInstance* model,
                                                         ModelList& motions);
    /// The same for one file; the empty name when it is missing.
    static std::string loadMotion(const std::string& path, ModifiedModelInstance* model, ModelList& motions);
    /// The files in the folder "motion" beside the model at `path`.
    static std::vector<std::string> motionFilesOf(const std::string& path);

    // Drawing: MapCharacterDrawing.cpp

    bool isHidden() const { return hide != HideCauses::NONE; }
    bool isHiddenBy(HideCauses cause) const { return (numberOf(hide) & numberOf(cause)) != 0; }
    void setHidden(HideCauses cause, bool hidden);
    /// Places the graphic where the character is seen, as seen from a camera with that heading.
    void updatePosAngle(float yangle, float elapsed = 0);
    /// Tells whether it was drawn.
    bool draw(SharpQorGfx::Render& scn);
    void temporarySetVisiblityForHost(bool v);

private:
    void slide(const MapData* map, float distance);
    void turn(float frames);

    bool faceStep(int dx, int dz, const MapData& map, const EventHeightMap& objMap);
    void startStep(int dx, int dz, const MapData& map, bool isSlope);
    Vector2 clipMove(Vector2 move, const MapData& map, const EventHeightMap& objMap, bool ignoreHeight, bool hitEvent,
                     const MapEngine* inMap) const;

    void loadBillboard();
    void loadParticle();
    void loadModel();
    void loadAmbientTexture();
    void loadModelMotions();

    void playSheet(const Resource::Character2DAnimSet& sheet);
    void animateSheet(float elapsed);
    /// True when that completes a pass.
    bool advanceColumn(Resource::Character2DAnimSet::AnimationType type, int last);

    int getSheetRow(float yangle) const;
    float getViewRadius() const;
    void drawModel(SharpQorGfx::Render& scn);
    void drawOutlinedModel(SharpQorGfx::Render& scn);
    void drawBillboard(SharpQorGfx::Render& scn);

    int mDirection = Facing::POS_Z;
    float mDirectionRad = 0;
    Vector3 mCurDir{0, 0, 1}, mTgtDir{0, 0, 1};
    float recentYAngle = 0;

    Resource::ResourceItem* character = nullptr;
    /// The same record, when it is one of this kind.
    const Resource::MapObject* mMapObject = nullptr;
    // At most one of these four is set.
    std::shared_ptr<ModifiedModelInstance> mdl;
    std::unique_ptr<MapBillboard> bil;
    std::shared_ptr<SharpQorGfx::ParticleInstance> ptcl;
    std::unique_ptr<SharpQorGfx::BoxFillPrimitive> mTentativeBox;
    ModelList m_motions;
    std::shared_ptr<SharpQorGfx::Shader> mBaseShader, mSolidColorShader;

    /// The sheet that the billboard shows; null without one.
    const Resource::Character2DAnimSet* now2dMotion = nullptr;
    int iX = 0;
    /// The way in which a ping-pong animation runs.
    int mAnimCntIncl = 1;
    /// Milliseconds until the next column.
    int billboardAnimRemain = 0;
};

} // namespace Tavek::Engine
