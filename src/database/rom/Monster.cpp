/*
 * Stores and restores a monster through one field list that serves both directions: the archive
 * passed in is either the writer or the reader, so both keep the same order. Only the action rules
 * differ by direction, because reading has to cope with an older layout.
 */
#include "database/rom/Monster.h"

#include "database/Catalog.h"
#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

/// All that catalog version 0 stores of a rule, and without a chunk.
void basicRuleFields(auto& io, auto& rule) {
    io(rule.turn, rule.minHPPercent, rule.maxHPPercent, rule.action, rule.refByAction);
}

// The option comes last, so a chunk that ends before it leaves the default of 50.
void ruleFields(auto& io, auto& rule) {
    basicRuleFields(io, rule);
    io(rule.option);
}

void rules(BinaryWriter& writer, const std::vector<Monster::ActionPattern>& list) {
    chunks(writer, list);
}

void rules(BinaryReader& reader, std::vector<Monster::ActionPattern>& list) {
    readEntries(reader, [&] {
        Monster::ActionPattern rule;
        // Version 0 rules have no byte count in front. Reading one as a chunk would take its turn
        // for a length.
        if (Catalog::sRomVersion == 0)
            basicRuleFields(reader, rule);
        else
            chunk(reader, rule);
        list.push_back(rule);
    });
}

// These fields stand bare in the payload, so adding, removing or moving one shifts everything
// stored after it.
void monsterFields(auto& io, auto& monster) {
    io(monster.graphic, monster.attackEffect, monster.description);
    io(monster.hitpoint, monster.magicpoint, monster.attack, monster.defense, monster.evasion, monster.dexterity);
    io(monster.power, monster.vitarity, monster.magic, monster.speed);
    io(monster.attrADefense, monster.attrBDefense, monster.attrCDefense);
    io(monster.attrDDefense, monster.attrEDefense, monster.attrFDefense);
    io(monster.poisonResistant, monster.sleepResistant, monster.paralysisResistant);
    io(monster.confusionResistant, monster.fascinationResistant, monster.deathResistant);
    io(monster.aiPattern);
    // The archive's type picks the overload.
    rules(io, monster.actionList);
    io(monster.money, monster.exp);
    io(monster.dropItemA, monster.dropItemAPercent, monster.dropItemB, monster.dropItemBPercent);
    io(monster.encountType, monster.poisonDamegePercent);
}

} // namespace

void Monster::ActionPattern::save(BinaryWriter& writer) const {
    ruleFields(writer, *this);
}

void Monster::ActionPattern::load(BinaryReader& reader) {
    ruleFields(reader, *this);
}

void Monster::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    monsterFields(writer, *this);
}

void Monster::load(BinaryReader& reader) {
    RomItem::load(reader);
    monsterFields(reader, *this);
}

} // namespace Tavek::Common::Rom
