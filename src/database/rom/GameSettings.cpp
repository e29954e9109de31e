/*
 * Lays out the settings of the whole game in the binary catalog format. `settingsFields` runs four
 * groups of fields in a fixed order, and the same functions serve saving and loading, so the order
 * of the calls and of the fields within them is the format. Helpers come as a writer and a reader
 * overload where the two directions differ, as with counts, bounds and duplicates. The constructor
 * sizes the name tables, which loading fills but never resizes.
 */
#include "database/rom/GameSettings.h"

#include <algorithm>
#include <unordered_set>

#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

// The constructor takes the default escape, return and new-item icons from this sheet.
constexpr Guid SYSTEM_ICON_SHEET = "2df74ef4-0b65-4223-9ce8-ae471aa76a5b"_guid;
constexpr int RESERVED_TEXT_COUNT = 4;

// Stores only the named slots, as pairs of index and name after their count. A table with names in
// slots 0 and 7 is written as 2, 0, its name, 7, its name.
void nameTable(BinaryWriter& writer, const GameSettings::NameTable& names) {
    writer.as<int32_t>(std::ranges::count_if(names, [](const auto& name) { return name.has_value(); }));
    for (int32_t index = 0; index < countOf(names); ++index) {
        if (names[index])
            writer(index, *names[index]);
    }
}

// Slots that are not stored keep what they held, so loading into a record already in use can leave
// earlier names in place. A count of zero or less reads nothing.
void nameTable(BinaryReader& reader, GameSettings::NameTable& names) {
    for (auto count = reader.read<int32_t>(); count > 0; --count) {
        reader.requireStoredBytes();
        const auto index = reader.read<int32_t>();
        if (!isIndexOf(index, names))
            return;
        names[index] = reader.ReadString();
    }
}

template <class T, size_t N>
void countedArray(BinaryWriter& writer, const std::array<T, N>& entries) {
    // The count goes first, so that a reader whose array has another length can still find the end
    // of the entries.
    writer.as<int32_t>(N);
    writer(entries);
}

/// Entries that are not stored keep their values; surplus ones are dropped.
template <class T, size_t N>
void countedArray(BinaryReader& reader, std::array<T, N>& entries) {
    size_t next = 0;
    readEntries(reader, [&] {
        // Read even when the array is full, so that the reader also gets past the surplus entries.
        // Of seven stored colours, an array of five keeps the first five; with three stored, its
        // last two stay as they were.
        T entry = reader.read<T>();
        if (next < N)
            entries[next++] = std::move(entry);
    });
}

void distinctGuids(BinaryWriter& writer, const std::vector<Guid>& guids) {
    writer.list(guids);
}

// The first occurrence keeps its place: A, B, A becomes A, B. Writing does not filter, so
// duplicates are dropped only here.
void distinctGuids(BinaryReader& reader, std::vector<Guid>& guids) {
    guids.clear();
    std::unordered_set<Guid> seen;
    readEntries(reader, [&] {
        if (const Guid guid = reader.readGuid(); seen.insert(guid).second)
            guids.push_back(guid);
    });
}

// The text groups follow the stored order rather than a strict division by subject. Moving a text
// from one group to another shifts everything that is read after it.
void shopTexts(auto& io, auto& g) {
    io(g.moneyName, g.innOK, g.innCancel, g.notEnoughMoney, g.buy, g.sell, g.shopCancel, g.tradeComplete,
       g.sellComplete);
}

void menuTexts(auto& io, auto& g) {
    io(g.battle_result, g.saved, g.askOverwrite, g.askExitGame, g.decide, g.moveCursor, g.changeCharacter,
       g.changeSetting, g.close, g.dexterity, g.skillCostStr, g.noItem, g.expendableItem, g.weapon, g.attackPower,
       g.armor, g.defense, g.shield, g.evasion, g.head, g.accessory, g.holdNum, g.item, g.skill, g.equipment, g.status,
       g.save, g.exit, g.use, g.throwaway, g.level, g.hp, g.mp, g.ailments, g.normal, g.poison, g.dead, g.skillUser,
       g.noSkill, g.equipTarget, g.removeItem, g.nothing, g.showStatus, g.power, g.vitarity, g.magic, g.speed, g.exp,
       g.nextLevel, g.gameover);
}

void battleTexts(auto& io, auto& g) {
    io(g.battle_attacktarget, g.battle_target, g.battle_wait, g.battle_sleep, g.battle_paralysis, g.battle_critical,
       g.battle_guard, g.battle_charge, g.battle_attack, g.battle_skill, g.battle_item, g.battle_start, g.battle_win,
       g.battle_lose, g.battle_escape, g.battle_get_money, g.battle_get_item, g.battle_get_exp, g.battle_levelup,
       g.battle_escape_command, g.battle_cancel, g.battle_miss, g.battle_back);
}

// `g` is the glossary, so `bgm` and `se` are texts here and not the sounds of the settings.
void optionTexts(auto& io, auto& g) {
    io(g.message_moment, g.message_fast, g.message_normal, g.message_slow, g.config_memory, g.config_not_memory, g.bgm,
       g.se, g.message_speed, g.cursor_position, g.restore_defaults, g.config, g.elementAttackPower);
}

// Kept apart from `battleTexts` because these texts are stored much later, after the subtitle.
void ailmentAndResultTexts(auto& io, auto& g) {
    io(g.battle_result_continue, g.battle_poison, g.battle_confusion, g.battle_fascination, g.battle_enemy_escape,
       g.battle_recover_confusion, g.battle_recover_dead, g.battle_recover_fascination, g.battle_recover_paralysis,
       g.battle_recover_poison, g.battle_recover_sleep, g.battle_escape_failed, g.battle_lv, g.battle_exp);
}

void inventoryTexts(auto& io, auto& g) {
    io(g.inventoryFull, g.inventoryWitchItemThrowAway, g.inventoryAllOfStackThrowAway, g.inventoryAbandonItem);
}

void newGameFields(auto& io, auto& gs) {
    io.list(gs.party);
    io.list(gs.items, [&](auto& stack) { io(stack.guid, stack.num); });
    io(gs.money, gs.startX, gs.startY, gs.startMap);
    // Only switches and numbered variables have their names here; those of the string variables
    // are stored in `laterFields`.
    nameTable(io, gs.switchNames);
    nameTable(io, gs.variableNames);
}

// Windows, sounds and texts alternate because the format does. Sorting them by kind would break
// the reading of stored games.
void interfaceFields(auto& io, auto& gs) {
    io(gs.messageWindow, gs.selectedBox, gs.worldMapCursor, gs.pageIcon, gs.scrollIcon, gs.equipEffectIcon);
    shopTexts(io, gs.glossary);
    countedArray(io, gs.glossary.attrNames);
    io(gs.route);
    menuTexts(io, gs.glossary);
    io(gs.battleBgm);
    battleTexts(io, gs.glossary);
    // `seItem` has to be read by this point, because it supplies the skill sound just below. That
    // assignment is compiled for readers only, since saving works on const settings.
    io(gs.battleWinBgm, gs.gameoverBgm, gs.seBuy, gs.seCancel, gs.seDecide, gs.seSelect, gs.seItem);
    // Games from before skills had a sound of their own play the item sound.
    if constexpr (isReader<decltype(io)>)
        gs.seSkill = gs.seItem;
    io(gs.seLevelUp, gs.menuWindow, gs.choicesWindow);
    chunk(io, gs.title);
    io(gs.glossary.yes, gs.glossary.no, gs.description);
    optionTexts(io, gs.glossary);
    distinctGuids(io, gs.dlcList);
    io(gs.glossary.money, gs.glossary.playTime, gs.subTitle);
    ailmentAndResultTexts(io, gs.glossary);
    io(gs.seEscape, gs.seDefeat, gs.innJingle, gs.gameFont, gs.glossary.saveData);
}

void cameraFields(auto& io, auto& gs) {
    chunk(io, gs.tpCamera);
    chunk(io, gs.fpCamera);
    // A third-person preset stores no first-person part, whereas a first-person preset may carry
    // both. The `writable` flag is not stored for either.
    io.list(gs.tpCameraPresets, [&](auto& preset) {
        io(preset.name);
        requiredChunk(io, preset.tpPreset);
    });
    io.list(gs.fpCameraPresets, [&](auto& preset) {
        io(preset.name);
        optionalChunk(io, preset.tpPreset);
        requiredChunk(io, preset.fpPreset);
    });
}

/// In the order in which the format gained them; an older payload ends somewhere among these.
void laterFields(auto& io, auto& gs) {
    io(gs.controlMode, gs.battleType);
    // A payload that ends here keeps the item sound that `interfaceFields` copied into `seSkill`.
    if (io.hasMore())
        io(gs.seSkill);
    // Likewise, a payload without these icons keeps the ones set by the constructor.
    if (io.hasMore())
        io(gs.escapeIcon, gs.returnIcon, gs.newItemIcon);
    chunk(io, gs.battleCamera);
    io(gs.vrEnabled);
    io.list(gs.commonEvents);
    io(gs.allowExport);
    io.list(gs.notAllowExportResources);
    io(gs.screenWidth, gs.screenHeight, gs.gridMode);
    chunk(io, gs.exportSettings);
    io(gs.seTextInput, gs.seTextDelete);
    // Holds the place of four texts that no setting uses. Without it, the inventory texts and all
    // that follows would be read from the wrong position.
    reserved<std::array<std::string, RESERVED_TEXT_COUNT>>(io);
    inventoryTexts(io, gs.glossary);
    io(gs.inventoryMax);
    nameTable(io, gs.strVariableNames);
    io(gs.glossary.inventoryFullRemoveEquip, gs.defaultBgmVolume, gs.defaultSeVolume, gs.gameFontUseOldMethod);
    chunk(io, gs.systemGraphics);
    io.list(gs.battleEvents);
    io(gs.glossary.nowLoading);
    // Currently the last stored field. A new one belongs after it, so that the positions of all
    // earlier fields stay the same.
    countedArray(io, gs.damageNumColors);
}

void settingsFields(auto& io, auto& gs) {
    newGameFields(io, gs);
    interfaceFields(io, gs);
    cameraFields(io, gs);
    laterFields(io, gs);
}

} // namespace

GameSettings::GameSettings()
    : escapeIcon{SYSTEM_ICON_SHEET, 6, 0}, returnIcon{SYSTEM_ICON_SHEET, 1, 0}, newItemIcon{SYSTEM_ICON_SHEET, 0, 0} {
    // Needed before any load: the reader accepts only indices that lie within a table, so with
    // empty tables it would take no name at all.
    resetSwVarNames();
}

// Replaces the tables as a whole, which drops every name and restores the full number of slots.
void GameSettings::resetSwVarNames() {
    switchNames = NameTable(MAX_SWITCH);
    variableNames = NameTable(MAX_VARIABLE);
    strVariableNames = NameTable(MAX_STR_VARIABLE);
}

void GameSettings::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    settingsFields(writer, *this);
}

// Must mirror `save`: the common part of the record comes first, then the settings.
void GameSettings::load(BinaryReader& reader) {
    RomItem::load(reader);
    settingsFields(reader, *this);
}

} // namespace Tavek::Common::Rom
