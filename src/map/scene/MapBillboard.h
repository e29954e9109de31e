#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Geometry.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/Drawable.h"

namespace Tavek::Engine {

/// One cell of a sprite sheet, on a quad that stands on the map and faces the camera. Its character owns it.
class MapBillboard : public SharpQorGfx::Drawable {
public:
    /// How far the top edge may be pulled toward the camera.
    static constexpr float BIL_ADJUST_LIMIT = 3;

    /// At scale 1, 48 pixels of the sheet make one map unit.
    MapBillboard(const std::string& path, int divX, int divY, float scale);

    /// Shows column 0 of another sheet, in the same row.
    void changeGraphic(const std::string& path, int divX, int divY);
    void setIndex(int iX, int iY) { mCell = {iX, iY}; }
    Point getIndex() const { return mCell; }
    int getRowCount() const { return mDivisions.y; }

    void draw(SharpQorGfx::Render& scn) override;
    /// Frees the sheets and the quad, as the destructor does.
    void finalize();

    /// Whether a screen position, counted from the bottom left, lies on the quad as it was last drawn. Only the middle
    /// `inMaxSize` of a larger quad counts; a negative size sets no limit.
    bool isHit(Vector3 inPos, Vector3 inMaxSize = {-1, -1, -1}) const;

    /// Width and height in map units.
    Vector2 sz;
    /// The middle of the bottom edge.
    Vector3 mOrigin;
    SharpQorGfx::Color color = SharpQorGfx::Color::White;
    SharpQorGfx::BLENDTYPE blend = SharpQorGfx::BLENDTYPE::kOPAQUE;
    /// How often the character's animation has played through on this sheet.
    int loopCount = 0;

private:
    struct Quad {
        SharpQorGfx::VertexPositionTextureColor topLeft, topRight, bottomLeft, bottomRight;
    };

    void placeCorners(const SharpQorMath::Matrix4& camera);
    void selectCell();

    float pixelunit;
    Point mDivisions{1, 1};
    Point mCell;
    Quad mQuad{};
    std::shared_ptr<SharpQorGfx::Texture> mTex;
    /// By path. A walker changes sheets at every start and stop, and would decode them each time.
    std::map<std::string, std::shared_ptr<SharpQorGfx::Texture>> mSheets;
    SharpQorGfx::DrawInfo di;
};

} // namespace Tavek::Engine
