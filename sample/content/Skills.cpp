/*
 * Creates the game's skills in groups. addSkill() makes the record and sets its target, which
 * decides whether the skill has a friend side, an enemy side or both; small helpers such as
 * strike() and heal() then fill one side and return it, so that the caller can set further fields.
 * The helpers dereference their side without a check, so the target has to include it. On the
 * enemy side a positive number or a true ailment does harm, while on the friend side it helps.
 */
#include "database/rom/Skill.h"
#include "sample/Settings.h"
#include "sample/content/Content.h"

namespace Tavek::Sample {

namespace {

using Rom::Skill;
using Effect = Skill::SkillEffect;
using enum Rom::TargetType;

/// What a skill list shows of a skill.
struct Label {
    Handle handle;
    Icon icon;
    int cost;
    const char* description;
};

/// `effect` plays on every target.
Skill& addSkill(Project& project, Rom::TargetType target, const Label& label, const Guid& effect) {
    Skill& skill = add<Skill>(project, label.handle);
    // Has to come before the loop below and before the helpers, because it settles which of the
    // two effects exist.
    skill.setTarget(target);
    skill.icon = iconRef(label.icon);
    skill.description = label.description;
    skill.option.consumptionMagicpoint = label.cost;
    skill.option.availableInBattle = true;
    // A skill aimed at one side leaves the other optional empty, and that one is skipped.
    for (std::optional<Effect>* side : {&skill.friendEffect, &skill.enemyEffect})
        if (*side)
            (*side)->effect = effect;
    return skill;
}

/// Hurts with a share of the user's attack.
Effect& strike(Skill& skill, int percent) {
    skill.option.motion = "attack";
    skill.enemyEffect->hitpoint_powerParcent = percent;
    return *skill.enemyEffect;
}

/// Hurts by a fixed amount and a share of the user's magic.
Effect& blast(Skill& skill, Element element, int amount, int percent = 0) {
    skill.enemyEffect->attribute = int(element);
    // With amount 8 and percent 70, a user with 20 magic starts from 8 + 14 = 22.
    skill.enemyEffect->hitpoint = amount;
    skill.enemyEffect->hitpoint_magicParcent = percent;
    return *skill.enemyEffect;
}

/// Heals by a fixed amount and a share of the user's magic.
Effect& heal(Skill& skill, int amount, int percent = 0) {
    // A skill that also has an enemy side is kept to battle: mend can be used in the field,
    // sunbeam cannot.
    skill.option.availableInField = !skill.enemyEffect;
    // Replaces the effect set by addSkill(), so sunbeam plays Effects::holy on enemies and
    // Effects::heal on the friend.
    skill.friendEffect->effect = Effects::heal;
    skill.friendEffect->hitpoint = amount;
    skill.friendEffect->hitpoint_magicParcent = percent;
    return *skill.friendEffect;
}

Effect& boost(Skill& skill) {
    skill.friendEffect->effect = Effects::powerUp;
    return *skill.friendEffect;
}

Effect& afflict(Skill& skill, int chance) {
    skill.enemyEffect->hitRate = chance;
    return *skill.enemyEffect;
}

void addSwordplay(Project& game) {
    Skill& crossCut =
        addSkill(game, ENEMY_ONE, {Skills::crossCut, Icon::Sword, 3, "Two quick cuts at one enemy."}, Effects::slash);
    // The percentage is 0 because the formula sets the damage. With a.atk 30 and b.def 20 it gives
    // max(1, 24 - 5) = 19 before the roll is added; with 10 and 40 the result of -2 is raised to
    // 1.
    strike(crossCut, 0).hitpointFormula = "max(1,a.atk*0.8-b.def/4)+rand(0,4)";

    Skill& whirlwind = addSkill(
        game, SELF_ENEMY_ALL, {Skills::whirlwind, Icon::Wind, 5, "Cuts every enemy, and quickens you."}, Effects::wind);
    strike(whirlwind, 45).attribute = int(Element::Wind);
    boost(whirlwind).speed = 10;

    Skill& lead =
        addSkill(game, OTHERS_ENEMY_ONE,
                 {Skills::leadCharge, Icon::Attack, 6, "Hits one enemy, and heartens the others."}, Effects::slash);
    strike(lead, 70);
    boost(lead).power = 8;

    Effect& focus =
        boost(addSkill(game, SELF, {Skills::focus, Icon::Eye, 0, "Sharpens aim and footwork."}, Effects::powerUp));
    focus.dexterity = focus.evation = 30;
}

void addWitchcraft(Project& game) {
    blast(addSkill(game, ENEMY_ONE, {Skills::fire, Icon::Fire, 3, "Burns one enemy."}, Effects::fire), Element::Fire, 8,
          70);
    blast(addSkill(game, ENEMY_ONE, {Skills::frost, Icon::Ice, 4, "Chills and slows one enemy."}, Effects::ice),
          Element::Ice, 8, 70)
        .speed = 6;
    blast(addSkill(game, ENEMY_ALL, {Skills::thunder, Icon::Bolt, 6, "Strikes every enemy."}, Effects::thunder),
          Element::Thunder, 6, 55);
    afflict(addSkill(game, ENEMY_ALL, {Skills::lullaby, Icon::Sleep, 3, "May put enemies to sleep."}, Effects::lullaby),
            70)
        .sleep = true;
    afflict(addSkill(game, ENEMY_ONE, {Skills::banish, Icon::Dark, 6, "May fell an enemy outright."}, Effects::dark),
            60)
        .down = true;

    Skill& siphon = addSkill(game, ENEMY_ONE, {Skills::siphon, Icon::Ether, 0, "Steals MP."}, Effects::dark);
    // With drain set, the MP taken from the enemy go to the user.
    siphon.option.drain = true;
    siphon.enemyEffect->magicpoint = 8;

    Skill& homeward =
        addSkill(game, SELF, {Skills::homeward, Icon::Bell, 4, "Returns to Gullhaven."}, Effects::sparkle);
    // addSkill() has just allowed use in battle, so this has to come after it.
    homeward.option.availableInBattle = false;
    homeward.option.availableInField = true;
    // The common event does the skill's work. Its GUID comes from the Handle's name alone, so the
    // event may be added later.
    homeward.option.commonExec = CommonEvents::goHome;
}

void addSoldiering(Project& game) {
    strike(addSkill(game, ENEMY_ONE, {Skills::bash, Icon::Stun, 3, "A blow that may stun."}, Effects::blow), 45)
        .paralysis = true;
    boost(addSkill(game, OTHERS, {Skills::rally, Icon::Up, 4, "Raises the others' attack."}, Effects::powerUp)).power =
        14;

    Effect& bulwark = boost(addSkill(
        game, PARTY_ALL, {Skills::bulwark, Icon::Guard, 4, "Shields all from blows and fire."}, Effects::powerUp));
    bulwark.vitality = 20;
    bulwark.attrAdefense = 50;

    Skill& allOut = addSkill(game, SELF_ENEMY_ONE, {Skills::allOut, Icon::Axe, 0, "A huge swing that leaves you open."},
                             Effects::slash);
    // The price is 8 HP instead of MP, which is why the label's cost is 0.
    allOut.option.consumptionHitpoint = 8;
    strike(allOut, 80);
    // boost() would set the powerUp effect, so the friend side is filled by hand. The minus sign
    // matters here: -12 lowers the user's own vitality.
    allOut.friendEffect->effect = Effects::powerDown;
    allOut.friendEffect->vitality = -12;

    Skill& warCry = addSkill(game, OTHERS_ALL, {Skills::warCry, Icon::Alert, 5, "Rouses friends and cows enemies."},
                             Effects::powerDown);
    boost(warCry).magic = 8;
    // Positive although it weakens, because on the enemy side the number is what is taken away.
    // The powerDown effect from addSkill() still holds here, as boost() changed only the friend
    // side.
    warCry.enemyEffect->power = 12;
}

void addPrayers(Project& game) {
    heal(addSkill(game, PARTY_ONE, {Skills::mend, Icon::Heal, 3, "Heals one friend."}, Effects::heal), 20, 100);
    heal(addSkill(game, PARTY_ALL, {Skills::warmLight, Icon::Heal, 7, "Heals the whole party."}, Effects::heal), 18,
         60);

    Skill& purify =
        addSkill(game, PARTY_ALL, {Skills::purify, Icon::Antidote, 2, "Cures every ailment."}, Effects::cure);
    // Set by hand because heal(), which opens field use for the healing skills, is not called
    // here.
    purify.option.availableInField = true;
    Effect& cure = *purify.friendEffect;
    cure.poison = cure.sleep = cure.paralysis = cure.confusion = cure.fascination = true;

    Skill& rekindle =
        addSkill(game, PARTY_ONE, {Skills::rekindle, Icon::Feather, 8, "Revives a fallen friend."}, Effects::revive);
    rekindle.option.availableInField = true;
    // On the friend side, down lifts the state that banish causes on the enemy side. heal() would
    // replace the revive effect, so it is not used.
    rekindle.friendEffect->down = true;
    rekindle.friendEffect->hitpointPercent = 50;

    Skill& sunbeam =
        addSkill(game, PARTY_ONE_ENEMY_ALL,
                 {Skills::sunbeam, Icon::Holy, 6, "Heals one friend, and sears every enemy."}, Effects::holy);
    // A user with 30 magic sears from a base of 2 + 12 = 14, while the friend gets a flat 20,
    // since heal() is called without a percentage.
    blast(sunbeam, Element::Light, 2, 40);
    heal(sunbeam, 20);

    Skill& prayer =
        addSkill(game, PARTY_ALL_ENEMY_ONE, {Skills::prayer, Icon::Holy, 6, "Smites one enemy, and soothes the party."},
                 Effects::holy);
    blast(prayer, Element::Light, 6, 60);
    heal(prayer, 8);

    Skill& daybreak = addSkill(
        game, ALL, {Skills::daybreak, Icon::Lantern, 12, "Heals every friend, sears every enemy."}, Effects::holy);
    blast(daybreak, Element::Light, 8, 60);
    heal(daybreak, 12, 50);
}

/// What only monsters and items use.
void addTricks(Project& game) {
    // No percentage is given, so the user's magic adds nothing and the base stays 28.
    blast(addSkill(game, ENEMY_ALL, {Skills::explosion, Icon::Bomb, 0, ""}, Effects::blast), Element::Fire, 28);
    blast(addSkill(game, ENEMY_ALL, {Skills::breath, Icon::Fire, 0, ""}, Effects::breath), Element::Fire, 15);
    afflict(addSkill(game, ENEMY_ONE, {Skills::spores, Icon::Poison, 2, ""}, Effects::poisonCloud), 70).poison = true;
    afflict(addSkill(game, ENEMY_ONE, {Skills::wail, Icon::Confusion, 4, ""}, Effects::dark), 50).confusion = true;
    afflict(addSkill(game, ENEMY_ONE, {Skills::beckon, Icon::Charm, 4, ""}, Effects::charm), 40).fascination = true;

    Skill& leech = addSkill(game, ENEMY_ONE, {Skills::leech, Icon::Dark, 2, ""}, Effects::bite);
    leech.option.drain = true;
    strike(leech, 25);

    Skill& burst = addSkill(game, ENEMY_ALL, {Skills::burst, Icon::Bomb, 0, ""}, Effects::blast);
    burst.option.selfDestruct = true;
    blast(burst, Element::None, 5);
}

} // namespace

void addSkills(Project& project) {
    addSwordplay(project);
    addWitchcraft(project);
    addSoldiering(project);
    addPrayers(project);
    addTricks(project);
}

} // namespace Tavek::Sample
