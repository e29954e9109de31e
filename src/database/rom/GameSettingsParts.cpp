/*
 * Stores and restores the title screen, battle camera, system graphics and export settings. Each
 * has one field template that runs with a writer or a reader, so saving and loading walk the same
 * fields in the same order. That order is the stored format, and moving a line would make existing
 * data unreadable. Where the directions differ, as with colours held as text, overloads on the
 * archive type choose the step. The window graphics and the splash image are read only while bytes
 * remain.
 */
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "database/rom/GameSettings.h"
#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

using TitleScreen = GameSettings::TitleScreen;

/// Two hexadecimal digits, in either case, and nothing else.
std::optional<int32_t> hexByte(std::string_view pair) {
    uint8_t value = 0;
    const char* last = pair.data() + pair.size();
    // `from_chars` skips no blanks and takes no plus sign, nor a minus for an unsigned type. It
    // stops at the first character that is no digit, so "1G" parses as 1 with `end` short of
    // `last`, and comparing the two rejects it.
    const auto [end, error] = std::from_chars(pair.data(), last, value, 16);
    return error == std::errc{} && end == last ? std::optional<int32_t>(value) : std::nullopt;
}

void colorText(BinaryWriter& writer, Color color) {
    TitleScreen::saveColorToString(color, writer);
}

void colorText(BinaryReader& reader, Color& color) {
    color = TitleScreen::convertFromOldColor(reader.ReadString());
}

void titleFields(auto& io, auto& title) {
    io(title.titleLogoDisplayPosition, title.titleAnimation, title.titleMode, title.titleGraphics);
    // The unused string keeps its place in the data; without it the fields after it would be read
    // from the wrong bytes.
    reserved<std::string>(io);
    colorText(io, title.titleTextColor);
    io(title.titleTextPosition, title.titleTextSize, title.titleTextEffect);
    io(title.titleTextDisplayWindow, title.titleBackgroundImage, title.bgm, title.bgs);
    io(title.selectItemNewGameText, title.selectItemContinueText, title.selectItemOptionText);
    io(title.selectItemSortOrientation, title.selectItemPosition);
    colorText(io, title.selectItemTextColor);
    io(title.selectItemTextOutline, title.cursorAnimation, title.cursorGraphics);
}

ThirdPersonCameraSettings cameraKey(float xAngle, float yAngle, float distance, float fov, float height) {
    ThirdPersonCameraSettings key;
    key.xAngle = xAngle;
    key.yAngle = yAngle;
    key.distance = distance;
    key.fov = fov;
    key.x = 0;
    key.height = height;
    return key;
}

void battleCameraFields(auto& io, auto& camera) {
    // Every key is a chunk of its own, stored in the order of this list; the times and tweens
    // follow after the last key.
    for (auto* key : {&camera.start, &camera.normal, &camera.attackStart, &camera.attackEnd, &camera.skillStart,
                      &camera.skillEnd, &camera.itemStart, &camera.itemEnd, &camera.resultStart, &camera.resultEnd})
        chunk(io, *key);
    io(camera.startTime, camera.attackTime, camera.skillTime, camera.itemTime, camera.resultTime);
    io(camera.startTween, camera.attackTween, camera.skillTween, camera.itemTween, camera.resultTween);
}

void systemGraphicsFields(auto& io, auto& graphics) {
    // The list order is the stored order, so a new window belongs at the end, where older data
    // runs out before it and its default stays.
    for (auto* window :
         {&graphics.menuSelectable, &graphics.menuSelected, &graphics.battleMessage, &graphics.battleSkillItemList,
          &graphics.battleCommands2D, &graphics.battleCommands3D, &graphics.battleStatus3D}) {
        // A GUID read past the end would be empty, and wipe the built-in window.
        if (io.hasMore())
            io(*window);
    }
}

void exportFields(auto& io, auto& settings) {
    auto& host = settings.host;
    io(host.exportDestination, host.companyName, host.productName, host.applicationIdentifier);
    io(settings.windows.exportDestination, settings.windows.iconPath);
    // Stored after the Windows fields, apart from the other host fields; grouping them would
    // change the format.
    io(host.visibleVirtualPad);
}

} // namespace

std::string TitleScreen::titleText() const {
    return gs.subTitle.empty() ? gs.name : gs.name + "\r\n" + gs.subTitle;
}

Color TitleScreen::convertFromOldColor(std::string_view text) {
    constexpr size_t DIGITS = 6;
    // The length is checked first, so that `front` and the `substr` calls stay within the text.
    // Characters after the seventh are ignored: "#FF800040" gives 255, 128, 0, just as "#FF8000"
    // does.
    if (text.size() <= DIGITS || text.front() != '#')
        return Colors::White;
    // Each channel is a pair of its own, so a blank or a sign in any of them spoils the colour.
    const auto red = hexByte(text.substr(1, 2));
    const auto green = hexByte(text.substr(3, 2));
    const auto blue = hexByte(text.substr(5, 2));
    return red && green && blue ? Color(*red, *green, *blue) : Colors::White;
}

void TitleScreen::saveColorToString(Color color, BinaryWriter& writer) {
    writer(fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b));
}

void TitleScreen::save(BinaryWriter& writer) const {
    titleFields(writer, *this);
    writer(splashImage);
}

void TitleScreen::load(BinaryReader& reader) {
    titleFields(reader, *this);
    // Kept out of `titleFields` because only reading needs a fallback, for data that ends before
    // the splash image.
    splashImage = reader.hasMore() ? reader.readGuid() : DEFAULT_SPLASH_GUID;
}

GameSettings::BattleCamera::BattleCamera() {
    start = cameraKey(-89, 0, 100, 3.5f, 0);
    normal = attackStart = cameraKey(-19, 339, 30, 7, 0);
    attackEnd = cameraKey(-35, 339, 32, 7, 0);
    skillStart = itemStart = cameraKey(-59, 284, 9, 15, 0);
    skillEnd = itemEnd = cameraKey(0, 180, 3.5f, 21, 0);
    resultStart = cameraKey(-10, 180, 3, 21, 1);
    resultEnd = cameraKey(0, 180, 3.5f, 21, 1);
}

void GameSettings::BattleCamera::save(BinaryWriter& writer) const {
    battleCameraFields(writer, *this);
}

void GameSettings::BattleCamera::load(BinaryReader& reader) {
    battleCameraFields(reader, *this);
}

void GameSettings::SystemGraphics::save(BinaryWriter& writer) const {
    systemGraphicsFields(writer, *this);
}

void GameSettings::SystemGraphics::load(BinaryReader& reader) {
    systemGraphicsFields(reader, *this);
}

void GameSettings::ExportSettings::save(BinaryWriter& writer) const {
    exportFields(writer, *this);
}

void GameSettings::ExportSettings::load(BinaryReader& reader) {
    exportFields(reader, *this);
}

} // namespace Tavek::Common::Rom
