/*
 * Reads the strings of catalog records and, when a dictionary mode is set, swaps them for
 * translations on the way out. The mode and both dictionaries are shared by every reader, so they
 * are to be set before the records are read. A text with tabs is taken apart, translated cell by
 * cell and joined again, while other texts are looked up whole. A text without a translation comes
 * back unchanged. The static fields about the current record also supply the place named in error
 * lines.
 */
#include "database/BinaryReaderWrapper.h"

#include "core/Log.h"
#include "core/RunReset.h"
#include "core/Text.h"
#include "database/FileUtil.h"
#include "database/RecordTypes.h"

namespace Tavek::Common {

namespace {

using DictionaryType = BinaryReaderWrapper::DictionaryType;

constexpr const char* DICTIONARY_FILE = "dic.txt";

struct Translation {
    DictionaryType dictType = DictionaryType::NOT_USE;
    std::optional<BinaryReaderWrapper::WordDictionary> wordDic;
    BinaryReaderWrapper::UserDictionary userDic;
    std::string projectDir;
} translation;

// `currentRecord` owns nothing, so clearing it only forgets the record.
const RunReset reset(RunReset::Layer::Database, [] {
    translation = {};
    BinaryReaderWrapper::currentGuid = {};
    BinaryReaderWrapper::currentEventGuid = {};
    BinaryReaderWrapper::currentEventName.clear();
    BinaryReaderWrapper::currentFile.clear();
    BinaryReaderWrapper::currentRecord = nullptr;
    BinaryReaderWrapper::currentOffset = 0;
    BinaryReaderWrapper::currentRecordCut = false;
});

// A string with tabs is a table of texts, whose line breaks are spelled "\n".

std::string unescapeBreaks(std::string_view text) {
    return Text::replaceAll(text, "\\n", "\r\n");
}

std::string escapeBreaks(std::string_view text) {
    return Text::replaceAll(text, "\r\n", "\\n");
}

// Splitting and joining use the same separator, so the table keeps its number of cells, empty ones
// included.
std::string translatePieces(std::string_view text, char separator, std::string (*translate)(const std::string&)) {
    std::vector<std::string> pieces = Text::split(text, separator);
    for (std::string& piece : pieces)
        piece = translate(piece);
    return Text::join(pieces, {&separator, 1});
}

std::string translateUserCell(const std::string& cell) {
    const std::string source = unescapeBreaks(Text::replaceAll(cell, "\n", ""));
    // A cell is matched by its source text alone, whatever GUID the entry has; the first match in
    // the dictionary's order wins.
    for (const auto& [key, translated] : translation.userDic) {
        if (key.second == source)
            return escapeBreaks(translated);
    }
    return cell;
}

std::string translateWithUserDictionary(const std::string& text) {
    if (Text::contains(text, "\t"))
        return translatePieces(text, '\t', translateUserCell);
    // The key includes `currentGuid`, so the record's GUID has to be set before its other strings
    // are read.
    const std::string* translated = translation.userDic.find({BinaryReaderWrapper::currentGuid, text});
    return translated ? *translated : text;
}

// Needs a loaded word dictionary; `ReadString` checks that before it leads here.
std::string translateLine(const std::string& line) {
    const auto found = translation.wordDic->find(unescapeBreaks(line));
    return found == translation.wordDic->end() ? line : escapeBreaks(found->second);
}

std::string translateWithWordDictionary(const std::string& text) {
    // Cells are split further at line feeds, which part the rows: "A\tB\nC" is looked up as "A",
    // "B" and "C".
    if (Text::contains(text, "\t"))
        return translatePieces(text, '\t', [](const auto& cell) { return translatePieces(cell, '\n', translateLine); });
    const auto found = translation.wordDic->find(text);
    return found == translation.wordDic->end() ? text : found->second;
}

} // namespace

std::string BinaryReaderWrapper::ReadString() {
    std::string text = BinaryReader::ReadString();
    if (translation.dictType == DictionaryType::USER)
        return translateWithUserDictionary(text);
    // In SYSTEM mode without a dictionary file this is empty, and the text passes through
    // untranslated.
    if (translation.wordDic)
        return translateWithWordDictionary(text);
    return text;
}

std::string BinaryReaderWrapper::currentPlace() {
    if (!currentRecord)
        return {};
    return RecordTypes::describe(currentFile, *currentRecord, currentOffset) + ": ";
}

void BinaryReaderWrapper::reportError(const std::exception& error) {
    if (!currentRecordCut)
        Log::write(currentPlace() + error.what());
}

void BinaryReaderWrapper::init() {
    // A mode other than SYSTEM drops a word dictionary that was loaded earlier.
    translation.wordDic = translation.dictType == DictionaryType::SYSTEM ? createSystemDict() : std::nullopt;
}

std::optional<BinaryReaderWrapper::WordDictionary> BinaryReaderWrapper::createSystemDict() {
    std::string path = translation.projectDir + '/' + DICTIONARY_FILE;
    // The project's own file goes before the one beside the program; `getExecDir` already ends in
    // a slash.
    if (!FileUtil::exists(path))
        path = getExecDir() + DICTIONARY_FILE;
    if (!FileUtil::exists(path))
        return std::nullopt;

    WordDictionary dictionary;
    for (const std::string& line : Text::splitLines(FileUtil::getStreamReader(path))) {
        // The first column is the source, the second its translation, and further ones are
        // ignored. Breaks are unescaped here so that the keys match texts with real line breaks.
        const std::vector<std::string> columns = Text::split(unescapeBreaks(line), '\t');
        if (columns.size() >= 2)
            dictionary.try_emplace(columns[0], columns[1]);
    }
    return dictionary;
}

void BinaryReaderWrapper::SetToUseDictionary(DictionaryType type, std::string loadingPath) {
    translation.projectDir = std::move(loadingPath);
    // Path and mode must both be set before `init`, which reads them.
    translation.dictType = type;
    init();
}

void BinaryReaderWrapper::SetToUseDictionary(DictionaryType type, UserDictionary dictionary) {
    translation.userDic = std::move(dictionary);
    translation.dictType = type;
    init();
}

} // namespace Tavek::Common
