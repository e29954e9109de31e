/*
 * Keeps the interface texts in English and Japanese side by side and copies one language into a
 * settings record. The glossary terms sit in a table that pairs a field of the glossary with its
 * wording, the attribute names in a second table ordered by number, and the few texts outside the
 * glossary in setTexts itself. setTexts walks both tables, so a new term needs only a new row.
 */
#include "database/rom/GameSettings.h"
#include "sample/Settings.h"

namespace Tavek::Sample {

namespace {

using Rom::Glossary;

// One text in both languages. It holds bare pointers to string literals, which last as long as the
// program, so the tables can be constexpr and copying an entry copies no text.
struct Wording {
    const char* english;
    const char* japanese;

    // Whatever is not English gets the Japanese text, so a third language needs a field here and a
    // branch of its own.
    const char* in(Language language) const { return language == Language::English ? english : japanese; }
};

// Each row names a glossary field by a pointer to member, so the order of rows is free and a field
// without a row keeps the value it had. Markers such as {0} and {1} are copied as they stand; both
// languages of a row must use the same ones, though their order may differ: skillCostStr has {1}
// before {0} in English and {0} before {1} in Japanese. The currency G stands in moneyName and
// again inside battle_get_money, so a new currency has to be put in both.
constexpr std::pair<std::string Glossary::*, Wording> terms[] = {
    {&Glossary::moneyName, {"G", "G"}},
    {&Glossary::money, {"Money", "所持金"}},
    {&Glossary::innOK, {"Stay", "泊まる"}},
    {&Glossary::innCancel, {"Not now", "やめる"}},
    {&Glossary::notEnoughMoney, {"You don't have enough money.", "お金が足りません。"}},
    {&Glossary::buy, {"Buy", "買う"}},
    {&Glossary::sell, {"Sell", "売る"}},
    {&Glossary::shopCancel, {"Leave", "やめる"}},
    {&Glossary::tradeComplete, {"Bought: {0}", "{0}を買いました。"}},
    {&Glossary::sellComplete, {"Sold: {0}", "{0}を売りました。"}},
    {&Glossary::item, {"Items", "アイテム"}},
    {&Glossary::skill, {"Skills", "スキル"}},
    {&Glossary::equipment, {"Equipment", "装備"}},
    {&Glossary::status, {"Status", "ステータス"}},
    {&Glossary::save, {"Save", "セーブ"}},
    {&Glossary::config, {"Settings", "設定"}},
    {&Glossary::exit, {"Quit", "終了"}},
    {&Glossary::close, {"Close", "閉じる"}},
    {&Glossary::playTime, {"Time", "プレイ時間"}},
    {&Glossary::use, {"Use", "使う"}},
    {&Glossary::throwaway, {"Discard", "捨てる"}},
    {&Glossary::noItem, {"No items", "アイテムがありません"}},
    {&Glossary::noSkill, {"No skills", "スキルがありません"}},
    {&Glossary::skillUser, {"Whose skills?", "誰のスキル？"}},
    {&Glossary::equipTarget, {"Equip whom?", "誰の装備？"}},
    {&Glossary::removeItem, {"Remove", "外す"}},
    {&Glossary::nothing, {"None", "なし"}},
    {&Glossary::showStatus, {"Whose status?", "誰を見ますか？"}},
    {&Glossary::expendableItem, {"Consumable", "消耗品"}},
    {&Glossary::weapon, {"Weapon", "武器"}},
    {&Glossary::armor, {"Armour", "鎧"}},
    {&Glossary::shield, {"Shield", "盾"}},
    {&Glossary::head, {"Headgear", "頭"}},
    {&Glossary::accessory, {"Accessory", "装飾品"}},
    {&Glossary::holdNum, {"Owned", "所持数"}},
    {&Glossary::attackPower, {"Attack", "攻撃力"}},
    {&Glossary::elementAttackPower, {"Element", "属性攻撃力"}},
    {&Glossary::defense, {"Defence", "防御力"}},
    {&Glossary::evasion, {"Evasion", "回避率"}},
    {&Glossary::dexterity, {"Accuracy", "命中率"}},
    {&Glossary::level, {"Lv", "Lv"}},
    {&Glossary::hp, {"HP", "HP"}},
    {&Glossary::mp, {"MP", "MP"}},
    {&Glossary::power, {"Strength", "ちから"}},
    {&Glossary::vitarity, {"Vitality", "体力"}},
    {&Glossary::magic, {"Magic", "魔力"}},
    {&Glossary::speed, {"Speed", "素早さ"}},
    {&Glossary::exp, {"Exp", "経験値"}},
    {&Glossary::nextLevel, {"Next level", "次のレベルまで"}},
    {&Glossary::ailments, {"State", "状態"}},
    {&Glossary::normal, {"Fine", "正常"}},
    {&Glossary::poison, {"Poison", "毒"}},
    {&Glossary::dead, {"Down", "戦闘不能"}},
    {&Glossary::decide, {"Confirm", "決定"}},
    {&Glossary::moveCursor, {"Move", "移動"}},
    {&Glossary::changeCharacter, {"Switch hero", "仲間の切替"}},
    {&Glossary::changeSetting, {"Change", "変更"}},
    {&Glossary::saved, {"The game is saved.", "セーブしました。"}},
    {&Glossary::saveData, {"Slot ", "データ"}},
    {&Glossary::askOverwrite, {"Overwrite this slot?", "上書きしますか？"}},
    {&Glossary::askExitGame, {"Return to the title?", "タイトルに戻りますか？"}},
    {&Glossary::yes, {"Yes", "はい"}},
    {&Glossary::no, {"No", "いいえ"}},
    {&Glossary::gameover, {"Game over", "ゲームオーバー"}},
    {&Glossary::message_speed, {"Text speed", "文字の速さ"}},
    {&Glossary::message_moment, {"Instant", "一瞬"}},
    {&Glossary::message_fast, {"Fast", "速い"}},
    {&Glossary::message_normal, {"Normal", "普通"}},
    {&Glossary::message_slow, {"Slow", "遅い"}},
    {&Glossary::cursor_position, {"Cursor position", "カーソル位置"}},
    {&Glossary::config_memory, {"Remember", "記憶する"}},
    {&Glossary::config_not_memory, {"Reset", "記憶しない"}},
    {&Glossary::bgm, {"Music", "音楽"}},
    {&Glossary::se, {"Sounds", "効果音"}},
    {&Glossary::restore_defaults, {"Restore defaults", "初期設定に戻す"}},
    {&Glossary::inventoryFull, {"Your bag is full.", "持ち物がいっぱいです。"}},
    {&Glossary::inventoryWitchItemThrowAway, {"What will you leave?", "何を捨てますか？"}},
    {&Glossary::inventoryAllOfStackThrowAway, {"Discard every {0}?", "{0}をすべて捨てますか？"}},
    {&Glossary::inventoryAbandonItem, {"Leave the {0}", "{0}をあきらめる"}},
    {&Glossary::inventoryFullRemoveEquip, {"There is no room in your bag for it.", "持ち物がいっぱいで外せません。"}},
    {&Glossary::battle_start, {"Monsters appear!", "魔物が現れた！"}},
    {&Glossary::battle_attacktarget, {"Attack whom?", "誰を攻撃しますか？"}},
    {&Glossary::battle_target, {"Choose a target.", "対象を選んでください。"}},
    {&Glossary::battle_wait, {"{0} watches and waits.", "{0}は様子を見ている。"}},
    {&Glossary::battle_attack, {"{0} attacks!", "{0}の攻撃！"}},
    {&Glossary::battle_critical, {"{0} strikes with full force!", "{0}の渾身の一撃！"}},
    {&Glossary::battle_guard, {"{0} stands guard.", "{0}は身を守っている。"}},
    {&Glossary::battle_charge, {"{0} gathers strength.", "{0}は力をためている。"}},
    {&Glossary::battle_skill, {"{0} uses {1}!", "{0}の{1}！"}},
    {&Glossary::battle_item, {"{0} uses the {1}.", "{0}は{1}を使った。"}},
    {&Glossary::battle_miss, {"Miss", "ミス"}},
    {&Glossary::battle_sleep, {"{0} is fast asleep.", "{0}は眠っている。"}},
    {&Glossary::battle_paralysis, {"{0} cannot move.", "{0}はしびれて動けない。"}},
    {&Glossary::battle_poison, {"Poison hurts {0}.", "{0}は毒に苦しんでいる。"}},
    {&Glossary::battle_confusion, {"{0} is confused.", "{0}は混乱している。"}},
    {&Glossary::battle_fascination, {"{0} is charmed.", "{0}は魅了されている。"}},
    {&Glossary::battle_recover_sleep, {"{0} wakes up.", "{0}は目を覚ました。"}},
    {&Glossary::battle_recover_paralysis, {"{0} can move again.", "{0}のしびれが取れた。"}},
    {&Glossary::battle_recover_poison, {"{0} is cured of poison.", "{0}の毒が消えた。"}},
    {&Glossary::battle_recover_confusion, {"{0} can think clearly again.", "{0}は我に返った。"}},
    {&Glossary::battle_recover_fascination, {"{0} shakes off the charm.", "{0}の魅了が解けた。"}},
    {&Glossary::battle_recover_dead, {"{0} rises again!", "{0}は立ち上がった！"}},
    {&Glossary::battle_escape_command, {"Flee", "逃げる"}},
    {&Glossary::battle_escape, {"You got away.", "うまく逃げ切った。"}},
    {&Glossary::battle_escape_failed, {"The way is blocked!", "逃げられない！"}},
    {&Glossary::battle_enemy_escape, {"{0} runs away.", "{0}は逃げ出した。"}},
    {&Glossary::battle_cancel, {"Cancel", "キャンセル"}},
    {&Glossary::battle_back, {"Back", "戻る"}},
    {&Glossary::battle_win, {"Victory!", "勝利！"}},
    {&Glossary::battle_lose, {"The party has fallen.", "全滅してしまった。"}},
    {&Glossary::battle_result, {"Spoils", "戦闘結果"}},
    {&Glossary::battle_result_continue, {"Next", "次へ"}},
    {&Glossary::battle_get_money, {"Found {0} G.", "{0}Gを手に入れた。"}},
    {&Glossary::battle_get_item, {"Found: {0}", "{0}を手に入れた。"}},
    {&Glossary::battle_get_exp, {"Gained {0} Exp.", "{0}の経験値を得た。"}},
    {&Glossary::battle_levelup, {"Level up!", "レベルアップ！"}},
    {&Glossary::battle_lv, {"Lv", "Lv"}},
    {&Glossary::battle_exp, {"Exp", "Exp"}},
    {&Glossary::skillCostStr, {"{1} {0}", "消費{0} {1}"}},
    {&Glossary::nowLoading, {"Loading...", "読み込み中…"}},
};

// The position is the attribute's number, so entries must not be reordered. The first seven follow
// the Element enum, from None as 0 to Dark as 6; Thunder, for example, is 3 in both. Poison to
// Charm go on from there as 7 to 12, without an Element of their own.
constexpr Wording attributes[] = {
    {"None", "なし"},  {"Fire", "炎"},        {"Ice", "氷"},     {"Thunder", "雷"}, {"Wind", "風"},
    {"Light", "光"},   {"Dark", "闇"},        {"Poison", "毒"},  {"Sleep", "睡眠"}, {"Paralysis", "麻痺"},
    {"Death", "即死"}, {"Confusion", "混乱"}, {"Charm", "魅了"},
};

} // namespace

// Writes the same fields for either language, so a second call with the other one replaces every
// text of the first and leaves no mixture.
void setTexts(Rom::GameSettings& settings, Language language) {
    // These four texts lie outside the glossary and so cannot be rows of the table, whose pointers
    // reach only into Glossary. The temporary Wording ends with the statement, but the literal it
    // points to does not.
    settings.name = Wording{"The Harbour Lantern", "港の灯火"}.in(language);
    settings.title.selectItemNewGameText = Wording{"New Game", "はじめから"}.in(language);
    settings.title.selectItemContinueText = Wording{"Continue", "つづきから"}.in(language);
    settings.title.selectItemOptionText = Wording{"Settings", "設定"}.in(language);
    // Applies the row's member pointer to this record's glossary: for English, the row of buy puts
    // "Buy" into glossary.buy.
    for (const auto& [term, wording] : terms)
        settings.glossary.*term = wording.in(language);
    // The bounds check of at() turns a list of names shorter than the 13 attributes into an
    // exception instead of a write past its end; names beyond the 13th stay as they were.
    for (size_t i = 0; i < std::size(attributes); ++i)
        settings.glossary.attrNames.at(i) = attributes[i].in(language);
}

} // namespace Tavek::Sample
