#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/FrameLoop.h"
#include "core/Text.h"
#include "database/Catalog.h"
#include "database/rom/Event.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Map.h"
#include "database/rom/Script.h"
#include "shell/GameMain.h"
#include "shell/GameRun.h"
#include "shell/HostEntry.h"
#include "support/Paths.h"
#include "support/TempFolder.h"
#include "ui/event/MessageWindow.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Engine::MessageEntry;
using Engine::MessageWindow;
using Code = Rom::Script::Command::FuncType;
using WindowType = MessageEntry::WindowType;

/// A message as a script or the game pushes it, and where it comes from.
struct Message {
    std::string place;
    std::string text;
    int align = 0;
    WindowType type = WindowType::MESSAGE;
};

/// Where each script runs: the map, the event and its page, or the common event.
std::map<Guid, std::string> placesOfScripts(Catalog& catalog) {
    std::map<Guid, std::string> places;
    const auto addPages = [&](const Rom::Event& event, const std::string& where) {
        for (size_t page = 0; page < event.sheetList.size(); ++page)
            places.emplace(event.sheetList[page].script, fmt::format("{}, event page {}", where, page + 1));
    };
    for (const Rom::Map* map : catalog.getFilteredItemList<Rom::Map>(false))
        for (const auto& placed : map->events)
            if (const auto* event = catalog.getItemFromGuid<Rom::Event>(placed->guId))
                addPages(*event, fmt::format("map {}, event {}", map->name, event->name));
    for (const Guid& guid : catalog.getGameSettings()->commonEvents)
        if (const auto* event = catalog.getItemFromGuid<Rom::Event>(guid))
            addPages(*event, fmt::format("common event {}", event->name));
    return places;
}

/// Every text that goes to the message window: the lines of every script, and the inn's refusal.
std::vector<Message> messagesOf(Catalog& catalog) {
    const std::map<Guid, std::string> places = placesOfScripts(catalog);
    std::vector<Message> messages;
    for (const Rom::Script* script : catalog.getFilteredItemList<Rom::Script>()) {
        const auto found = places.find(script->guId);
        const std::string place = found != places.end() ? found->second : "script " + script->name;
        for (const auto& line : script->commands) {
            if (line.type == Code::MESSAGE)
                messages.push_back({place, line.attr(0).GetString(), line.attr(1).GetInt(),
                                    line.attr(2).GetInt() == 1 ? WindowType::NONE : WindowType::MESSAGE});
            else if (line.type == Code::DIALOGUE)
                messages.push_back({place, line.attr(0).GetString(), line.attr(1).GetInt(), WindowType::DIALOGUE});
        }
    }
    messages.push_back({"the inn", catalog.getGameSettings()->glossary.notEnoughMoney, 1, WindowType::MESSAGE});
    return messages;
}

/// What a reader counts as words: runs between blanks and, in Japanese, which has none, each character but a closing
/// sign.
int wordsIn(std::string_view line) {
    constexpr std::u16string_view closing = u"、。！？」』）";
    int words = 0;
    for (const std::string& token : Text::split(line, ' ')) {
        int ideographs = 0;
        bool other = false;
        for (const char16_t unit : Text::toUtf16(token)) {
            if (unit >= 0x3000 && closing.find(unit) == closing.npos)
                ++ideographs;
            else if (unit < 0x3000)
                other = true;
        }
        words += ideographs > 0 ? ideographs : other ? 1 : 0;
    }
    return words;
}

/// A message's lines as the window shows them, each with the written line it was broken from.
struct ShownLine {
    int page = 0;
    std::string text;
    /// The wrap broke its written line, so the author did not choose what it holds.
    bool broken = false;
};

std::vector<ShownLine> shownLines(const MessageWindow& window, const Engine::GameMain& game, const Message& message) {
    MessageEntry written{.text = game.replaceForFormat(message.text)};
    written.separateByCommands(1, Colors::White);

    std::vector<std::string> texts;
    std::vector<int> pageOf;
    const std::vector<MessageEntry> pages = window.pagesOf(message.text, message.align, message.type);
    for (size_t page = 0; page < pages.size(); ++page) {
        for (int line = 0; line < pages[page].lineCount(); ++line) {
            texts.push_back(pages[page].getLine(line));
            pageOf.push_back(static_cast<int>(page));
        }
    }

    std::vector<ShownLine> shown;
    size_t next = 0;
    for (int line = 0; line < written.lineCount(); ++line) {
        const std::string whole = written.getLine(line);
        std::string joined;
        const size_t first = next;
        do {
            if (next == texts.size())
                throw std::runtime_error("the shown lines do not make up the written ones: " + message.text);
            joined += texts[next++];
        } while (joined.size() < whole.size());
        if (joined != whole)
            throw std::runtime_error("the shown lines do not make up the written ones: " + message.text);
        for (size_t piece = first; piece < next; ++piece)
            shown.push_back({pageOf[piece], texts[piece], next - first > 1});
    }
    return shown;
}

/// Where a word stands alone: on a line that the wrap broke off a written line, or on a page after the first that holds
/// nothing more, which the player confirms for that one word. A word that the author wrote on a line of its own, such
/// as a speaker's name, or as a whole message, such as "...", is theirs to keep.
std::vector<std::string> loneWords(const MessageWindow& window, const Engine::GameMain& game, const Message& message) {
    std::vector<std::string> faults;
    std::map<int, std::pair<int, std::string>> pages;
    for (const ShownLine& line : shownLines(window, game, message)) {
        const int words = wordsIn(line.text);
        auto& [wordsOnPage, text] = pages[line.page];
        wordsOnPage += words;
        text += (text.empty() ? "" : " | ") + line.text;
        if (line.broken && words == 1)
            faults.push_back(fmt::format("the line \"{}\" holds one word", line.text));
    }
    for (const auto& [page, content] : pages)
        if (page > 0 && content.first < 2)
            faults.push_back(fmt::format("the window's page {}, \"{}\", holds one word", page + 1, content.second));
    return faults;
}

class SampleTexts : public testing::TestWithParam<const char*> {};

TEST_P(SampleTexts, NoMessageLeavesAWordAloneOnALineOrAPage) {
    TempFolder folder;
    ASSERT_EQ(
        std::system(fmt::format("'{}' '{}'", programPath("tavek-sample").string(), folder.path().string()).c_str()), 0);
    TempFolder saves;
    Engine::GameRun run({.gameFolder = folder.path(), .saveFolder = saves.path(), .language = GetParam()},
                        [] { return std::make_unique<HostEntry>(); });
    App::FrameLoop loop(run.host(), run.entry());
    Engine::GameMain& game = *HostEntry::game();
    for (int frame = 0; game.getScenes() == Engine::GameMain::Scenes::NONE; ++frame)
        ASSERT_TRUE(frame < 600 && loop.wait());
    // A new game's party, whose names the texts call out.
    game.DoReset(true, false);

    struct NoLock final : Engine::ControlLock {
        void LockControl() override {}
        void UnlockControl() override {}
    } lock;
    Engine::WindowParamSet res(game);
    const MessageWindow window(res, lock);

    const std::vector<Message> messages = messagesOf(*game.catalog);
    ASSERT_GT(messages.size(), 100u);
    for (const Message& message : messages)
        for (const std::string& fault : loneWords(window, game, message))
            ADD_FAILURE() << message.place << ": " << fault << " in\n" << message.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTexts, testing::Values("English", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Tavek::Testing
