/*
 * Fills a project with the game: first the start and the cameras in its settings, then the records
 * and maps through the add functions. The battle type must be set beforehand, since it decides
 * whether battle backgrounds are pictures or maps.
 */
#include "sample/content/Content.h"

#include "database/rom/GameSettings.h"
#include "sample/content/Scenes.h"

namespace Tavek::Sample {

namespace {

// Hero, herbs and map are named by handle only, before the calls in addContent that add content.
// The start cell is the village's arrival point, which goHome also uses.
void setStart(Rom::GameSettings& settings) {
    settings.party = {Heroes::rowan};
    settings.items = {{Items::herb, 3}};
    settings.money = 40;
    settings.inventoryMax = 14;
    settings.startMap = Maps::village;
    settings.startX = Arrivals::villageSquare.x;
    settings.startY = Arrivals::villageSquare.y;
}

void setCameras(Rom::GameSettings& settings) {
    settings.tpCamera.xAngle = walkingShot.pitch;
    settings.tpCamera.yAngle = walkingShot.yaw;
    settings.tpCamera.fov = walkingShot.fov;
    settings.tpCamera.distance = walkingShot.distance;
    settings.fpCamera.fov = 32;

    // Aimed lower than by default, so that the party stands clear of the status row.
    Rom::GameSettings::BattleCamera& battle = settings.battleCamera;
    // `battle` is a reference, so these lines change the settings themselves.
    battle.normal.height = battle.attackStart.height = -0.5f;
    battle.attackEnd.height = -0.7f;
    battle.attackEnd.distance = 35;
}

} // namespace

bool hasFlatBattles(Project& project) {
    return project.settings().battleType == Rom::GameSettings::BattleType::CLASSIC;
}

void addContent(Project& project) {
    setStart(project.settings());
    setCameras(project.settings());
    addItems(project);
    addSkills(project);
    addHeroes(project);
    addMonsters(project);
    addBattlefields(project);
    addCommonEvents(project);
    addVillage(project);
    addField(project);
    addCrypt(project);
}

} // namespace Tavek::Sample
