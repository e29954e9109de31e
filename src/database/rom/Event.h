#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "database/Forward.h"
#include "database/rom/RomItem.h"
#include "database/rom/Script.h"

namespace Tavek::Common::Rom {

/// A map, common or battle event: pages, of which the conditions choose the active one. Owned by the catalog.
class Event : public RomItem {
public:
    enum class Priority : int32_t { UNDER, EQUAL, OVER };
    enum class MoveType : int32_t { NONE, RANDOM, FOLLOW, ESCAPE };

    struct Condition {
        enum class Type : int32_t {
            COND_TYPE_SWITCH,
            COND_TYPE_VARIABLE,
            COND_TYPE_MONEY,
            COND_TYPE_ITEM,
            COND_TYPE_HERO,
            COND_TYPE_ITEM_WITH_EQUIPMENT,
            COND_TYPE_BATTLE,
            RESERVED_1,
            RESERVED_2,
            RESERVED_3,
        };

        Type type = Type::COND_TYPE_SWITCH;
        Script::Command::ConditionType cond = Script::Command::ConditionType::EQUAL;
        /// The switch or variable, or the first operand.
        int32_t index = 0;
        /// The value compared with, or the second operand.
        int32_t option = 0;
        /// The item or hero.
        Guid refGuid;
    };

    /// One page: when it is active, how the event then looks and moves, and which script it runs.
    class Sheet : public IChunk {
    public:
        static constexpr int32_t NOT_USING_MOVING_LIMIT = -1;
        static constexpr int32_t MAX_MOVING_LIMIT = 255;

        std::string name;
        /// All of them must hold.
        std::vector<Condition> condList;
        Guid script;

        Guid graphic;
        std::string graphicMotion;
        int32_t direction = 1;
        bool fixDirection = false;
        Priority priority = Priority::UNDER;
        bool collidable = true;

        MoveType moveType = MoveType::NONE;
        int32_t moveSpeed = 0;
        /// How often the event steps by itself, from -3 (seldom) to 3 (without pause).
        int32_t moveTiming = 0;
        // How many cells it may stray from where it starts.
        int32_t movingLimitRight = NOT_USING_MOVING_LIMIT;
        int32_t movingLimitLeft = NOT_USING_MOVING_LIMIT;
        int32_t movingLimitUp = NOT_USING_MOVING_LIMIT;
        int32_t movingLimitDown = NOT_USING_MOVING_LIMIT;

        /// Right, left, up, down; a limit that is not used counts as the maximum.
        std::array<int32_t, 4> getMovingLimits() const;
        /// True only when all four limits are used.
        bool isUsingMovingLimit() const;
        bool isAllMovingLimitMax() const;
        void resetMovingLimit();
        void clampMovingLimit();
        static int32_t clampMovingLimit(int32_t value);

        /// Includes the page's script, as found in the running game's catalog.
        void saveToText(const Script::WriteEntry& write) const;
        /// Reads up to the end of the page's text, and registers its script in the running game's catalog.
        void loadFromText(std::istream& reader);

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    std::vector<Sheet> sheetList;
    /// The template that the authoring tool made the event from, and its settings.
    Guid templateType;
    std::string templateInfo;

    // The look of the first page.
    Guid Graphic() const;
    int32_t Direction() const;
    std::string Motion() const;

    /// The template that has replaced a retired one; any other GUID as it is.
    static Guid convertGuid(const Guid& before);

    /// Appends a page with a new, empty script, which it registers in the catalog.
    Sheet& addNewSheet(Catalog& catalog, std::string sheetName, Script::Trigger trigger);

    void saveToText(std::ostream& writer) const;
    /// True when a template definition follows in the text. Throws FormatError on a malformed name, number or GUID.
    bool loadFromText(std::istream& reader);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
