#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "database/resource/Icon.h"
#include "database/rom/CameraSettings.h"
#include "database/rom/Glossary.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// Everything that an author sets once for the whole game. Owned by the catalog.
class GameSettings : public RomItem {
public:
    static constexpr int32_t MAX_SWITCH = 1000;
    static constexpr int32_t MAX_VARIABLE = 1000;
    static constexpr int32_t MAX_STR_VARIABLE = 256;
    /// The first index of the switches and variables that belong to one event.
    static constexpr int32_t LOCAL_SWITCH_OFFSET = 65536;
    static constexpr int32_t MAX_ATTRIBUTE = 11;
    static constexpr int32_t DEFAULT_VOLUME = 50;
    /// Every map has a host scene of its own.
    static constexpr bool IsDivideMapScene = true;

    enum class ControlMode : int32_t { DUNGEON_RPG_LIKE, FPS_LIKE };
    enum class GridMode : int32_t { SNAP, FREE };
    enum class BattleType : int32_t { CLASSIC, MODERN };

    using Glossary = Rom::Glossary;
    /// One slot for each switch or variable; those that the author left unnamed hold nothing.
    using NameTable = std::vector<std::optional<std::string>>;

    struct ItemStack {
        Guid guid;
        int32_t num = 0;
    };

    struct CameraPreset {
        std::string name;
        bool writable = false;
        std::optional<ThirdPersonCameraSettings> tpPreset;
        std::optional<FirstPersonCameraSettings> fpPreset;
    };

    /// The look of the splash screen and the title screen.
    class TitleScreen : public IChunk {
    public:
        enum class ContentAlignment : int32_t {
            TopLeft = 1,
            TopCenter = 2,
            TopRight = 4,
            MiddleLeft = 16,
            MiddleCenter = 32,
            MiddleRight = 64,
            BottomLeft = 256,
            BottomCenter = 512,
            BottomRight = 1024,
        };
        enum class TitleAnimation : int32_t {
            None,
            FadeIn,
            PopUp,
            SlideInFromTop,
            SlideInFromBottom,
            SlideInFromLeft,
            SlideInFromRight,
        };
        enum class TitleMode : int32_t { Graphics, Text };
        enum class TitleTextPosition : int32_t { Left, Center, Right };
        enum class TitleTextSize : int32_t { Large, Middle, Small };
        enum class TitleTextEffect : int32_t { None, Shadow, Outline, Boild, Italic };
        enum class SelectItemSortOrientation : int32_t { Vertical, Horizontal, DiagonalRightUp, DiagonalRightDown };
        enum class SelectItemTextOutline : int32_t { Enable, Disable };
        enum class CursorAnimation : int32_t { Flash, Blink, Pan };

        /// The splash image of games from before it could be chosen.
        static constexpr Guid DEFAULT_SPLASH_GUID = "24920c6f-8426-4cfa-bc8b-f79518e982d6"_guid;

        ContentAlignment titleLogoDisplayPosition{};
        TitleAnimation titleAnimation = TitleAnimation::None;
        TitleMode titleMode = TitleMode::Graphics;
        Guid titleGraphics;
        Color titleTextColor{0, 0, 0, 0};
        TitleTextPosition titleTextPosition = TitleTextPosition::Left;
        TitleTextSize titleTextSize = TitleTextSize::Large;
        TitleTextEffect titleTextEffect = TitleTextEffect::None;
        Guid titleTextDisplayWindow;
        Guid titleBackgroundImage;
        Guid bgm, bgs;
        std::string selectItemNewGameText, selectItemContinueText, selectItemOptionText;
        SelectItemSortOrientation selectItemSortOrientation = SelectItemSortOrientation::Vertical;
        ContentAlignment selectItemPosition{};
        Color selectItemTextColor{0, 0, 0, 0};
        SelectItemTextOutline selectItemTextOutline = SelectItemTextOutline::Enable;
        CursorAnimation cursorAnimation = CursorAnimation::Flash;
        Guid cursorGraphics;
        /// Empty for a game without a splash screen.
        Guid splashImage;

        explicit TitleScreen(const GameSettings& owner) : gs(owner) {}

        /// The game's name, with the subtitle on a second line when there is one.
        std::string titleText() const;
        const std::string& TitleMainText() const { return gs.name; }
        const std::string& TitleSubText() const { return gs.subTitle; }

        /// Reads "#RRGGBB"; anything else is opaque white.
        static Color convertFromOldColor(std::string_view text);
        static void saveColorToString(Color color, BinaryWriter& writer);

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;

    private:
        const GameSettings& gs;
    };

    /// The keys between which the 3D battle camera moves, and how long each move takes in frames.
    class BattleCamera : public IChunk {
    public:
        enum class TweenType : int32_t { LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT };

        ThirdPersonCameraSettings start, normal;
        ThirdPersonCameraSettings attackStart, attackEnd;
        ThirdPersonCameraSettings skillStart, skillEnd;
        ThirdPersonCameraSettings itemStart, itemEnd;
        ThirdPersonCameraSettings resultStart, resultEnd;

        int32_t startTime = 60;
        int32_t attackTime = 30;
        int32_t skillTime = 40;
        int32_t itemTime = 40;
        int32_t resultTime = 60;

        TweenType startTween = TweenType::EASE_OUT;
        TweenType attackTween = TweenType::EASE_OUT;
        TweenType skillTween = TweenType::EASE_OUT;
        TweenType itemTween = TweenType::EASE_OUT;
        TweenType resultTween = TweenType::EASE_OUT;

        BattleCamera();

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    /// The window resources of selection frames and battle panels.
    class SystemGraphics : public IChunk {
    public:
        Guid menuSelected = "5d558bfc-3e58-49ed-96b4-8ccbb216431a"_guid;
        Guid menuSelectable = "f8dccb3a-eee5-4b5f-888f-e2f1e31738b1"_guid;
        Guid battleMessage = "7ad48689-9bf1-48a3-8892-a75df6ffce4d"_guid;
        Guid battleSkillItemList = "3632255d-dc2e-43d4-a31d-5a71d1434b10"_guid;
        Guid battleCommands2D = "89e017db-f483-4916-b523-d151be406b2c"_guid;
        Guid battleCommands3D = "3f20ff7d-b860-47ff-91c8-491fa362cadb"_guid;
        Guid battleStatus3D = "43a77fae-6682-43a1-9f21-01659ac17ac7"_guid;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    /// How the authoring tool packages the game. The player reads only `host.visibleVirtualPad`.
    class ExportSettings : public IChunk {
    public:
        struct Host {
            std::string exportDestination, companyName, productName, applicationIdentifier;
            bool visibleVirtualPad = true;
        };
        struct Windows {
            std::string exportDestination, iconPath;
        };

        Host host;
        Windows windows;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    std::string subTitle;
    std::string description;
    TitleScreen title{*this};
    Glossary glossary;
    std::string gameFont;
    bool gameFontUseOldMethod = false;

    // A new game.
    std::vector<Guid> party;
    std::vector<ItemStack> items;
    int32_t money = 0;
    int32_t inventoryMax = 999;
    Guid startMap;
    int32_t startX = 0;
    int32_t startY = 0;

    // Rules and events.
    ControlMode controlMode = ControlMode::DUNGEON_RPG_LIKE;
    GridMode gridMode = GridMode::SNAP;
    BattleType battleType = BattleType::CLASSIC;
    std::vector<Guid> commonEvents, battleEvents;
    NameTable switchNames, variableNames, strVariableNames;

    // Cameras.
    ThirdPersonCameraSettings tpCamera;
    FirstPersonCameraSettings fpCamera;
    BattleCamera battleCamera;
    std::vector<CameraPreset> tpCameraPresets, fpCameraPresets;

    // Windows and images.
    Guid messageWindow, menuWindow, choicesWindow;
    Guid selectedBox, worldMapCursor, pageIcon, scrollIcon, equipEffectIcon, route;
    SystemGraphics systemGraphics;
    Resource::Icon::Ref escapeIcon, returnIcon, newItemIcon;
    /// HP damage, MP damage, critical damage, HP recovery, MP recovery.
    std::array<Color, 5> damageNumColors{Color{255, 255, 255, 255}, Color{218, 112, 214, 255}, Color{255, 0, 0, 255},
                                         Color{191, 191, 255, 255}, Color{144, 238, 144, 255}};

    // Sound; the volumes are in percent.
    Guid battleBgm, battleWinBgm, gameoverBgm, innJingle;
    Guid seDecide, seCancel, seSelect, seBuy, seItem, seSkill, seLevelUp, seEscape, seDefeat, seTextInput, seTextDelete;
    int32_t defaultBgmVolume = DEFAULT_VOLUME;
    int32_t defaultSeVolume = DEFAULT_VOLUME;

    // Packaging.
    std::vector<Guid> dlcList;
    ExportSettings exportSettings;
    bool allowExport = false;
    std::vector<Guid> notAllowExportResources;
    bool vrEnabled = false;
    int32_t screenWidth = 960;
    int32_t screenHeight = 540;

    GameSettings();
    // The title screen refers back to its record.
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    /// Leaves every switch and variable unnamed.
    void resetSwVarNames();

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
