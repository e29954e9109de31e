/*
 * Plays named motions, on models through their instance and on sprites by switching and stepping
 * sheets. For sprites, playMotion() finds the sheet, animateSheet() counts down its time and
 * advanceColumn() moves iX, which the next updatePosAngle() passes to the billboard. Finished
 * passes are counted, and a locked motion uses that count to tell when it may be replaced. The
 * last part collects a model's motions from separate files, or from fixed frame ranges when it has
 * none.
 */
#include <algorithm>
#include <limits>

#include "core/Text.h"
#include "database/FileUtil.h"
#include "database/resource/Character.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapCharacter.h"
#include "platform/gfx/Graphics.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

namespace {

using Sheet = Resource::Character2DAnimSet;

/// Where these motions lie in the animation of a model that names none.
constexpr struct {
    std::string_view name;
    float firstFrame, lastFrame;
} DEFAULT_MOTIONS[] = {{"walk", 1, 60}, {"wait", 91, 180}, {"run", 201, 230}};

// The figure is itself a sheet and stands in when no name fits, so the result is always valid. A
// sheet "Walk" answers to "walk", but a sheet "walk" does not answer to "Walk".
const Sheet& findSheet(const Resource::Character& figure, std::string_view motion) {
    const auto found = std::ranges::find_if(figure.subItemList, [&](const Sheet& sheet) {
        return sheet.name == motion || Text::toLower(sheet.name) == motion;
    });
    return found != figure.subItemList.end() ? *found : figure;
}

} // namespace

// A temporary motion leaves currentMotion alone, so the lasting one is still known afterwards. The
// lock is replaced at each call, and blendTime matters to models only.
void MapCharacter::playMotion(std::string name, float blendTime, bool isTemporary, bool doLockMotion) {
    if (!isTemporary)
        currentMotion = name;
    nowMotion = std::move(name);
    lockMotion = doLockMotion;

    if (mdl)
        mdl->inst->playMotion(nowMotion, blendTime);
    else if (const auto* figure = dynamic_cast<const Resource::Character*>(character); figure && bil)
        playSheet(findSheet(*figure, nowMotion));
}

// An empty name passes, as it stands for the figure's own sheet. Unlike findSheet(), this compares
// case exactly.
bool MapCharacter::contains2dMotion(std::string_view motion) const {
    const auto* figure = dynamic_cast<const Resource::Character*>(character);
    const auto isIt = [&](const Sheet& sheet) { return sheet.name == motion; };
    return motion.empty() || (figure && std::ranges::any_of(figure->subItemList, isIt));
}

// A locked motion has to finish one pass first. With neither model nor billboard there is nothing
// to wait for.
bool MapCharacter::isChangeMotionAvailable() const {
    if (!lockMotion)
        return true;
    if (mdl)
        return mdl->inst->getMotionLoopCount() > 0;
    return !bil || bil->loopCount > 0;
}

// The largest int is some 24 days in milliseconds. Unfreezing with 0 lets the next animateSheet()
// step at once, and switching sheets also ends a freeze.
void MapCharacter::freezeSheet(bool frozen) {
    billboardAnimRemain = frozen ? std::numeric_limits<int>::max() : 0;
}

void MapCharacter::playSheet(const Sheet& sheet) {
    // Asking again for the sheet that is showing must not throw it back to its first column.
    if (&sheet == now2dMotion)
        return;
    bil->changeGraphic(sheet.path, sheet.animationFrame, sheet.getDivY());
    now2dMotion = &sheet;
    // A ping-pong keeps its way: one that was on its way back completes its pass at the next frame.
    iX = 0;
    billboardAnimRemain = std::max(sheet.animationSpeed, 0);
    // Comes after changeGraphic(), since the row depends on the row count of the new sheet.
    updatePosAngle(recentYAngle);
}

// Moves one column at most per call and starts the full time anew: at speed 100 and 16 ms a call,
// the seventh call brings 100 - 112 = -12 and steps.
void MapCharacter::animateSheet(float elapsed) {
    if (!now2dMotion)
        return;
    billboardAnimRemain -= toInt(elapsed * 1000);
    if (billboardAnimRemain > 0)
        return;
    billboardAnimRemain = std::max(now2dMotion->animationSpeed, 0);
    // Four frames make 3 the last column; a count of 0 is treated as one frame.
    if (advanceColumn(now2dMotion->animationType, std::max(now2dMotion->animationFrame, 1) - 1))
        ++bil->loopCount;
}

// Returns true when a pass is complete. With last = 3, a loop runs 0 1 2 3 0 and reports on the
// return to 0, while a single run stays on 3 and reports at each further step.
bool MapCharacter::advanceColumn(Sheet::AnimationType type, int last) {
    const bool wasLast = iX >= last;
    switch (type) {
    case Sheet::AnimationType::ANIMTYPE_SINGLE: iX = wasLast ? last : iX + 1; return wasLast;
    case Sheet::AnimationType::ANIMTYPE_LOOP: iX = wasLast ? 0 : iX + 1; return wasLast;
    case Sheet::AnimationType::ANIMTYPE_REVERSE:
        // A column kept from a wider sheet turns back from the end of this one.
        iX += mAnimCntIncl;
        // Going up from 0 with last = 3, a ping-pong runs 0 1 2 3 2 1 0 1 and reports at the final
        // 1. With one frame both turns happen in the same call: 1 becomes -1, then 0.
        if (iX > last) {
            iX = last - 1;
            mAnimCntIncl = -mAnimCntIncl;
        }
        if (iX >= 0)
            return false;
        iX = std::min(1, last);
        mAnimCntIncl = -mAnimCntIncl;
        return true;
    }
    return false;
}

void MapCharacter::loadModelMotions() {
    // Fixed ranges are added only if there are no motion files and the model brings no motions of
    // its own.
    const bool hasMotionFiles = !loadSeparatedMotions(character->path, mdl.get(), m_motions).empty();
    if (!hasMotionFiles && mdl->modifiedModel->motions.empty())
        for (const auto& [name, firstFrame, lastFrame] : DEFAULT_MOTIONS)
            mdl->inst->addMotion(name, *mdl->modifiedModel->model, firstFrame, lastFrame, true);
    // Goes straight to the instance, so nowMotion and currentMotion keep their values.
    mdl->inst->playMotion("wait", 0);
}

// Loaded instances are added to motions, which the caller has to unload; for m_motions Reset()
// does it. Without a model nothing is loaded.
std::vector<std::string> MapCharacter::loadSeparatedMotions(const std::string& path, ModifiedModelInstance* model,
                                                            ModelList& motions) {
    std::vector<std::string> names;
    if (model)
        for (const std::string& file : motionFilesOf(path))
            names.push_back(loadMotion(file, model, motions));
    return names;
}

std::vector<std::string> MapCharacter::motionFilesOf(const std::string& path) {
    return FileUtil::getFiles(FileUtil::getDirName(path) + "/motion");
}

std::string MapCharacter::loadMotion(const std::string& path, ModifiedModelInstance* model, ModelList& motions) {
    if (!FileUtil::exists(path))
        return {};
    // "knight_run.fbx" holds the motion "run"; "knight_o_attack.fbx" plays once.
    const std::string file = FileUtil::getFileNameWithoutExtension(path);
    // Without an underscore rfind() gives npos, and npos + 1 wraps to 0, so the whole file name is
    // the motion.
    const std::string name = file.substr(file.rfind('_') + 1);
    if (const auto motion = Graphics::LoadModel(path)) {
        // Loaded for its animation alone, so it is not to be seen itself.
        motion->inst->setVisibility(false);
        motions.push_back(motion);
        if (model)
            model->inst->addMotion(name, *motion->modifiedModel->model, !Text::contains(file, "_o_"));
    }
    return name;
}

} // namespace Tavek::Engine
