/*
 * Reads stored strings while a translation dictionary is active. The dictionary is state shared by
 * the readers, not part of one reader, so it must be set before reading and stays until a catalog
 * load ends it or another is set.
 */
#include <gmock/gmock.h>

#include "database/BinaryReaderWrapper.h"
#include "support/GameFolder.h"

namespace Tavek::Common {
namespace {

using DictionaryType = BinaryReaderWrapper::DictionaryType;
using Testing::ByteBuilder;
using Testing::testGuid;

// A fresh reader is made per call, so differing results can come only from the shared dictionary.
std::string read(std::string_view stored) {
    const Bytes bytes = ByteBuilder().text(stored).bytes;
    return BinaryReaderWrapper(bytes).ReadString();
}

TEST(Translation, TheWordDictionaryServesOneLoad) {
    Testing::GameFolder game;
    // The first entry for a word wins and fields after the second tab are ignored. Lines may end
    // in any of the three usual ways, and a written \n stands for a line break inside a word.
    game.files.write("dic.txt", "Yes\tOui\tignored\r\nYes\tSi\nno tab\rA\\nB\tC\\nD");
    game.add<Rom::IgnoreItem>("Yes");
    game.save();
    game.open();
    EXPECT_EQ(read("Yes"), "Yes");

    BinaryReaderWrapper::SetToUseDictionary(DictionaryType::SYSTEM, "assets/resources");
    EXPECT_EQ(read("Yes"), "Oui");
    EXPECT_EQ(read("no tab"), "no tab");
    EXPECT_EQ(read("A\r\nB"), "C\r\nD");
    // Text with tabs is treated as a table and translated cell by cell; the escaped break stays
    // escaped.
    EXPECT_EQ(read("Yes\tNo\nYes\tA\\nB"), "Oui\tNo\nOui\tC\\nD");

    Catalog catalog;
    // The load translates the record's name and then switches the dictionary off, so the next read
    // is plain.
    catalog.load();
    EXPECT_EQ(catalog.findFirstItem<Rom::IgnoreItem>()->name, "Oui");
    EXPECT_EQ(read("Yes"), "Yes");

    BinaryReaderWrapper::SetToUseDictionary(DictionaryType::SYSTEM, "elsewhere");
    EXPECT_EQ(read("Yes"), "Yes");
}

TEST(Translation, TheUserDictionaryGoesByRecordExceptInTables) {
    const Host::Engine engine;
    BinaryReaderWrapper::UserDictionary dictionary;
    dictionary.add({testGuid(1), "Bat"}, "Chauve-\r\nsouris");
    dictionary.add({testGuid(2), "Bat"}, "Batte");
    BinaryReaderWrapper::SetToUseDictionary(DictionaryType::USER, dictionary);

    // The guid precedes the name in the stored record, which lets the same word be looked up under
    // its owner.
    const auto nameOfRecord = [](uint8_t number) {
        const Bytes head = ByteBuilder().guid(testGuid(number)).text("Bat").bytes;
        BinaryReaderWrapper reader(head);
        Rom::IgnoreItem record;
        record.load(reader);
        return record.name;
    };
    EXPECT_EQ(nameOfRecord(1), "Chauve-\r\nsouris");
    EXPECT_EQ(nameOfRecord(2), "Batte");
    EXPECT_EQ(nameOfRecord(3), "Bat");
    // A table cell has no owner, so the first entry for Bat applies, with its break written as \n.
    // The break after Bat goes with the translated cell, while the untranslated Cat keeps its own.
    EXPECT_EQ(read("Bat\n\tCat\n"), "Chauve-\\nsouris\tCat\n");
}

} // namespace
} // namespace Tavek::Common
