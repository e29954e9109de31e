#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavek::Engine {

class BattleCharacterBase;

/// One number or word that jumps above a combatant. The rules make it; the view animates and retires it.
class BattleDamageTextInfo {
public:
    enum class TextType : int32_t {
        HitPointDamage,
        MagicPointDamage,
        CriticalDamage,
        HitPointHeal,
        MagicPointHeal,
        Miss,
    };

    struct CharacterInfo {
        char16_t c = 0;
        /// In frames; negative until the character starts its jump.
        float timer = 0;
    };

    /// With the type's default text: "0", the glossary's word for a miss, or none for magic points.
    BattleDamageTextInfo(TextType textType, std::shared_ptr<BattleCharacterBase> target);
    BattleDamageTextInfo(TextType textType, std::shared_ptr<BattleCharacterBase> target, std::string shownText);

    TextType type;
    /// Empty until the view starts the text.
    std::vector<CharacterInfo> textInfo;
    std::string text;
    bool IsNumberOnlyText = false;
    std::shared_ptr<BattleCharacterBase> targetCharacter;
};

} // namespace Tavek::Engine
