/*
 * Holds a game's switches, variables, settings and play time, and moves them to and from a save.
 * Switches and integer variables share two helpers, which choose by index between the global
 * arrays and the values kept for each event. Saving and loading run the same field list, so their
 * order agrees. The default volumes are static and must be set before a SystemData is built, since
 * its own volumes start from them.
 */
#include "shell/gamedata/SystemData.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/RunReset.h"
#include "shell/gamedata/Layout.h"

namespace Tavek::Common::GameData {

int SystemData::sDefaultBgmVolume = 0;
int SystemData::sDefaultSeVolume = 0;

namespace {

// The default volumes outlive any one SystemData, so RunReset is given a way to put them back to
// 0.
const RunReset reset(RunReset::Layer::GameData, [] {
    SystemData::sDefaultBgmVolume = 0;
    SystemData::sDefaultSeVolume = 0;
});

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

bool isLocal(int index) {
    return index >= SystemData::FIRST_LOCAL_INDEX &&
           index < SystemData::FIRST_LOCAL_INDEX + SystemData::MAX_LOCAL_VARIABLE;
}

// A local value is kept under both the event and the index, so two events can use 65536 without
// sharing a value. Local indexes run from 65536 to 65545; an index such as 1000 lies in neither
// range and is dropped.
void store(auto& globals, auto& locals, int index, auto value, const Guid& event) {
    if (isLocal(index))
        locals[{event, index}] = value;
    else if (isIndexOf(index, globals))
        globals[index] = value;
}

// Looks up without inserting, so reading a local value that was never stored gives T{} and adds
// nothing to the map or to later saves.
template <class T, size_t N>
T fetch(const std::array<T, N>& globals, const auto& locals, int index, const Guid& event) {
    if (isIndexOf(index, globals))
        return globals[index];
    const T* local = isLocal(index) ? locals.find({event, index}) : nullptr;
    return local ? *local : T{};
}

// A setting that picks from a table is brought into range as it is read.
template <class Enum>
void choice(BinaryReader& reader, Enum& value, Enum last) {
    // A message speed read as 7 becomes SLOW (3), and -1 becomes IMMEDIATE (0).
    value = std::clamp(reader.read<Enum>(), Enum{}, last);
}

// Takes the same arguments as the reading overload, so that layout can make one call for both
// directions.
template <class Enum>
void choice(BinaryWriter& writer, Enum value, Enum) {
    writer(value);
}

/// Everything up to the battle camera flags.
void layout(auto& io, auto& data) {
    Layout::counted(io, data.Switches);
    Layout::counted(io, data.Variables);
    io(data.menuAvailable, data.encountAvailable, data.bgmVolume, data.seVolume);
    choice(io, data.messageSpeed, SystemData::MessageSpeed::SLOW);
    choice(io, data.cursorPosition, SystemData::CursorPosition::NOT_KEEP);
    io(data.controlType);
    Layout::counted(io, data.LocalSwitches);
    // Held as a double but passed through the archive as a float.
    io.template as<float>(data.playTime);
    io(data.saveAvailable, data.dashAvailable, data.moveSpeed);
    Layout::counted(io, data.LocalVariables);
    Layout::counted(io, data.StrVariables);
}

} // namespace

void SystemData::SetSwitch(int index, bool value, const Guid& eventGuid) {
    store(Switches, LocalSwitches, index, value, eventGuid);
}

bool SystemData::GetSwitch(int index, const Guid& eventGuid) const {
    return fetch(Switches, LocalSwitches, index, eventGuid);
}

void SystemData::SetVariable(int index, int value, const Guid& eventGuid) {
    store(Variables, LocalVariables, index, value, eventGuid);
}

int SystemData::GetVariable(int index, const Guid& eventGuid) const {
    return fetch(Variables, LocalVariables, index, eventGuid);
}

void SystemData::SetStrVariable(int index, std::string value) {
    if (isIndexOf(index, StrVariables))
        StrVariables[index] = std::move(value);
}

std::string SystemData::GetStrVariable(int index) const {
    return isIndexOf(index, StrVariables) ? StrVariables[index] : std::string();
}

// At 3725 seconds the parts are 3725 / 3600 = 1, 3725 % 3600 / 60 = 2 and 3725 % 60 = 5, which
// gives "01:02:05". Hours do not wrap at 24.
std::string SystemData::GetPlayTime() const {
    return fmt::format("{:02}:{:02}:{:02}", getHour(), getMinute(), getSecond());
}

int SystemData::getHour() const {
    return toInt(playTime) / SECONDS_PER_HOUR;
}

int SystemData::getMinute() const {
    return toInt(playTime) % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
}

int SystemData::getSecond() const {
    return toInt(playTime) % SECONDS_PER_MINUTE;
}

void SystemData::copyConfigFrom(const SystemData& old) {
    bgmVolume = old.bgmVolume;
    seVolume = old.seVolume;
    messageSpeed = old.messageSpeed;
    cursorPosition = old.cursorPosition;
    controlType = old.controlType;
}

void SystemData::restoreDefaults() {
    // A fresh SystemData carries the current default volumes. Switches, variables and play time
    // are left as they are.
    copyConfigFrom(SystemData());
}

void SystemData::adjustVolume() {
    // With a default of 70, a volume of 90 drops to 70 and one of 40 stays.
    bgmVolume = std::min(bgmVolume, sDefaultBgmVolume);
    seVolume = std::min(seVolume, sDefaultSeVolume);
}

void SystemData::save(BinaryWriter& writer) const {
    layout(writer, *this);
    Layout::counted(writer, BattleCameraEnabled);
}

void SystemData::load(Catalog&, BinaryReader& reader) {
    layout(reader, *this);
    // Saves of version 0 come from before games had default volumes.
    if (GameDataManager::sRecentDataVersion <= 0)
        adjustVolume();
    Layout::counted(reader, BattleCameraEnabled);
}

} // namespace Tavek::Common::GameData
