/*
 * Gathers the skins, page marks and party faces that windows draw with. `party` and `loadFaces` go
 * through `game`, which a default-made set leaves null, so it must be set first.
 */
#include "ui/framework/WindowParamSet.h"

#include "database/Catalog.h"
#include "database/resource/Face.h"
#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

void ImageInstance::drawCropped(Vector2 corner, Vector2 area, Color color, float scale) const {
    if (!imgId)
        return;
    const Point part = truncated(area * scale);
    // Centred across, with a third of the spare height above. Of a 300 x 400 image, an area of 100
    // x 50 at scale 2 takes 200 x 100 from (50, 100).
    const Rectangle source{(Graphics::GetImageWidth(imgId) - part.x) / 2,
                           (Graphics::GetImageHeight(imgId) - part.y) / 3, part.x, part.y};
    Graphics::DrawImage(imgId, Rectangle{toInt(corner.x), toInt(corner.y), toInt(area.x), toInt(area.y)}, source,
                        color);
}

WindowParamSet::WindowParamSet(GameMain& running)
    : gs(running.catalog->getGameSettings()),
      game(&running),
      pageImgId(ImageHandle::load("./res/system/page_icons.png")) {
    const Catalog& catalog = *running.catalog;
    // Not in the initializer list: the skins are declared before `gs` and would be built while it
    // is still unset.
    window = {catalog, gs->menuWindow};
    selBox = {catalog, gs->systemGraphics.menuSelected};
    unselBox = {catalog, gs->systemGraphics.menuSelectable};
}

WindowParamSet WindowParamSet::clone() const {
    WindowParamSet copy = *this;
    copy.pageImgId.reset();
    return copy;
}

GameData::Party& WindowParamSet::party() const {
    return game->data->party;
}

void WindowParamSet::loadFaces(const GameData::Party& shown) {
    using Resource::Face;
    // One entry for each member, left empty where no face is found, so indexes match the party's.
    std::vector<ImageInstance> faces(shown.members.size());
    for (int member = 0; member < countOf(faces); ++member) {
        if (const auto* face = game->catalog->getItemFromGuid<Face>(shown.getMemberFace(member)))
            faces[member].ChangeGraphic(face, ImageHandle::load(face->getFacePath(Face::FaceType::FACE_NORMAL)));
    }
    partyChars = std::move(faces);
}

} // namespace Tavek::Engine
