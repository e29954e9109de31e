#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "database/rom/RomItem.h"
#include "database/rom/ScriptCodes.h"

namespace Tavek::Common::Rom {

/// An event script: a trigger and a flat list of lines. Stored scripts belong to the catalog, generated ones to
/// whoever runs them. Loading repairs the nesting, so every opener has its closer at the same indent.
class Script : public RomItem {
public:
    static constexpr int32_t MAX_ATTR = 250;
    static constexpr int32_t MAX_LABEL = 100;
    static constexpr int32_t MAX_ATTR_PER_UNIT = 15;

    enum class Trigger : int32_t {
        NONE,
        AUTO,
        TALK,
        HIT,
        HIT_FROM_EV,
        AUTO_REPEAT,
        PARALLEL,
        PARALLEL_MV,
        AUTO_PARALLEL,
        BATTLE_START,
        BATTLE_TURN,
        BATTLE_PARALLEL,
        BATTLE_END,
    };

    /// Also carries booleans, and fractions as thousandths.
    struct IntAttr {
        int32_t value;
    };
    struct GuidAttr {
        Guid value;
    };
    struct StringAttr {
        std::string value;
    };

    /// One operand. Reading it as a kind that it is not gives 0, the empty GUID or the empty text.
    class Attr {
    public:
        static constexpr uint8_t ATTR_INT = 1;
        static constexpr uint8_t ATTR_GUID = 2;
        static constexpr uint8_t ATTR_STRING = 3;
        /// Bits to a stored kind.
        static constexpr int32_t ATTRTYPE_LENGTH = 2;

        /// The operand that a line does not have; its kind is 0.
        Attr() = default;
        Attr(IntAttr attr) : mValue(attr) {}
        Attr(GuidAttr attr) : mValue(attr) {}
        Attr(StringAttr attr) : mValue(std::move(attr)) {}

        uint8_t type() const { return static_cast<uint8_t>(mValue.index()); }

        int32_t GetInt() const;
        bool GetBool() const { return GetInt() != 0; }
        float GetFloat() const;
        Guid GetGuid() const;
        const std::string& GetString() const;

        template <class Enum>
        Enum GetEnum() const {
            return static_cast<Enum>(GetInt());
        }

        void save(BinaryWriter& writer) const;
        static Attr read(BinaryReader& reader, uint8_t type);

    private:
        std::variant<std::monostate, IntAttr, GuidAttr, StringAttr> mValue;
    };

    /// One line.
    class Command : public ScriptCodes {
    public:
        /// What the authoring tool keeps beside a line.
        struct ToolData {
            static ToolData& getStruct(const Command& command);
            static void clearToolDataTable();
        };

        FuncType type = FuncType::IF;
        /// The number of scopes that are open around the line.
        int32_t indent = 0;
        std::vector<Attr> attrList;

        Command() = default;

        /// A line with its operands, each taken as by `pushAttr`.
        template <class... Operands>
        explicit Command(FuncType code, const Operands&... operands) : type(code) {
            (pushAttr(operands), ...);
        }

        /// The operand at a position. One that the line does not have reads as 0, the empty GUID or the empty text.
        const Attr& attr(int32_t index) const;
        bool hasAttr(int32_t index) const { return index >= 0 && index < attrCount(); }
        int32_t attrCount() const { return static_cast<int32_t>(attrList.size()); }

        void pushAttr(int32_t value);
        void pushAttr(uint32_t value);
        void pushAttr(bool value);
        void pushAttr(float value);
        void pushAttr(std::string_view value);
        void pushAttr(const char* value);
        void pushAttr(const Guid& value);

        template <class Enum>
        requires std::is_enum_v<Enum>
        void pushAttr(Enum value) { pushAttr(static_cast<int32_t>(value)); }

        /// Opens a scope that is entered on a condition.
        bool isIfType() const;
        /// Opens a scope; ELSE and BRANCH count with `includeBranch`.
        bool isScopedType(bool includeBranch) const;
        /// Closes a scope; ELSE and BRANCH count with `includeBranch`.
        bool isScopeEndedType(bool includeBranch) const;

        void save(BinaryWriter& writer) const;
        void load(BinaryReader& reader);
    };

    /// Receives one entry of the text form: its key, its value if any, and the change of indentation.
    using WriteEntry = std::function<void(std::string_view key, const std::optional<std::string>& value, int indent)>;

    Trigger trigger = Trigger::NONE;
    std::vector<Command> commands;
    /// The script's movement commands ignore differences in height.
    bool ignoreHeight = false;
    /// The event's hit area is enlarged.
    bool expandArea = false;

    void saveToText(const WriteEntry& write) const;
    /// Reads up to the end of the script's text. Throws FormatError on a malformed name, number or GUID.
    void loadFromText(std::istream& reader);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
