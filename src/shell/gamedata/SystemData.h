#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/Guid.h"
#include "core/OrderedMap.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// A game's switches, variables and flags, its play time and the player's settings. The GameDataManager owns it.
class SystemData final : public IGameDataItem {
public:
    enum class MessageSpeed : int32_t { IMMEDIATE, FAST, NORMAL, SLOW };
    enum class CursorPosition : int32_t { KEEP, NOT_KEEP };
    enum class ControlType : int32_t { KEYBOARD_AND_GAMEPAD, MOUSE_TOUCH };

    static constexpr int MAX_SWITCH = 1000;
    static constexpr int MAX_VARIABLE = 1000;
    static constexpr int MAX_STRING_VARIABLE = 256;
    /// The switches and variables that belong to one event are numbered from here.
    static constexpr int FIRST_LOCAL_INDEX = 65536;
    static constexpr int MAX_LOCAL_VARIABLE = 10;

    // Indexes of BattleCameraEnabled.
    static constexpr int BATTLE_CAMERA_SITUATION_START = 0;
    static constexpr int BATTLE_CAMERA_SITUATION_ATTACK = 1;
    static constexpr int BATTLE_CAMERA_SITUATION_SKILL = 2;
    static constexpr int BATTLE_CAMERA_SITUATION_ITEM = 3;
    static constexpr int BATTLE_CAMERA_SITUATION_RESULT = 4;

    // Only a local index looks at the event. An index that names nothing reads as false, 0 or "", and stores nothing.
    void SetSwitch(int index, bool value, const Guid& eventGuid = {});
    bool GetSwitch(int index, const Guid& eventGuid = {}) const;
    void SetVariable(int index, int value, const Guid& eventGuid = {});
    int GetVariable(int index, const Guid& eventGuid = {}) const;
    void SetStrVariable(int index, std::string value);
    std::string GetStrVariable(int index) const;

    /// Adds to the play time.
    void update(float elapsed) { playTime += elapsed; }
    /// As "01:02:05".
    std::string GetPlayTime() const;
    int getHour() const;
    int getMinute() const;
    int getSecond() const;

    /// Takes over the player's settings.
    void copyConfigFrom(const SystemData& old);
    void restoreDefaults();
    /// Lowers the volumes to the game's defaults.
    void adjustVolume();

    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    /// From the game's settings, in percent.
    static int sDefaultBgmVolume;
    static int sDefaultSeVolume;

    /// An event and an index.
    using LocalKey = std::pair<Guid, int>;
    OrderedMap<LocalKey, bool, PairHash> LocalSwitches;
    OrderedMap<LocalKey, int, PairHash> LocalVariables;
    std::array<bool, MAX_SWITCH> Switches{};
    std::array<int, MAX_VARIABLE> Variables{};
    std::array<std::string, MAX_STRING_VARIABLE> StrVariables;

    bool menuAvailable = true;
    bool encountAvailable = true;
    bool saveAvailable = true;
    bool dashAvailable = true;
    /// The hero's speed step.
    int moveSpeed = -1;
    std::array<bool, 5> BattleCameraEnabled{true, true, true, true, true};
    /// In seconds. A float would stop taking in single frames after some days of play.
    double playTime = 0;

    // The player's settings.
    int bgmVolume = sDefaultBgmVolume;
    int seVolume = sDefaultSeVolume;
    MessageSpeed messageSpeed = MessageSpeed::FAST;
    CursorPosition cursorPosition = CursorPosition::KEEP;
    ControlType controlType = ControlType::KEYBOARD_AND_GAMEPAD;
};

} // namespace Tavek::Common::GameData
