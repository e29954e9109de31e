#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunReset.h"
#include "host/scene/Material.h"
#include "host/scene/Scene.h"
#include "platform/gfx/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Vector.h"

namespace Tavek::Common::Rom {
class Map;
}

/// The glue between the game and the host's scene graph: parents for the game's objects, the switch between the map
/// and the battle, the two slots for pre-built scenes, and the conversion of the game's matrices.
class HostUtil {
public:
    using Node = Tavek::Host::Node;

    enum class ParentType : int32_t { ROOT = 0, OBJECT = 1, SOUND = 2, TEMPLATE = 3, CAMERA = 4, COUNT = 5 };
    enum class SceneType : int32_t { MAP = 0, BATTLE = 1, COUNT = 2 };

    /// The roots that hold a pre-built scene's own content.
    static constexpr std::string_view STATIC_ROOT = "mrl_static";
    static constexpr int NO_SCENE = -1;

    static void Initialize();

    static Node& createObject(ParentType parent, std::string name);
    /// OBJECT is the root of the part that has the screen. The object keeps its place in the world.
    static void setParent(ParentType parent, Node& obj);
    /// The descendants, depth first.
    static std::vector<Node*> getChildren(const Node& obj, bool includeInactive);
    static Node* findChild(Node& instance, std::string_view name) { return instance.find(name); }
    /// Takes over the next object that a pre-built scene has tagged as that model; null when none is left.
    static Node* findPlacedModelObject(std::string_view path);
    static Node* findTerrainObject(int index);
    /// At the end of the frame, or at once in the import mode.
    static void destroyObject(Tavek::Host::OwnedNode& obj);

    /// From the render space, whose y points down.
    static Tavek::Vector3 ExtractPosition(const SharpQorMath::Matrix4& m);
    static Tavek::Host::Quaternion ExtractRotation(const SharpQorMath::Matrix4& m);
    static Tavek::Vector3 ExtractScale(const SharpQorMath::Matrix4& m);
    static void calcTransformFromMatrix(Node& t, const SharpQorMath::Matrix4& m);
    /// The same for a matrix in map space, whose y points up.
    static void placeInMapSpace(Node& t, const SharpQorMath::Matrix4& m);
    static Tavek::Vector3 convertToHostVector3(SharpQorMath::Vector3 v) { return {v.x, v.y, v.z}; }
    /// The host's world is map space mirrored in x.
    static Tavek::Vector3 mapToHost(SharpQorMath::Vector3 v) { return {-v.x, v.y, v.z}; }
    static Tavek::Host::Rgba convertToHostColor(SharpQorGfx::Color c) { return {c.r, c.g, c.b, c.a}; }

    /// The part of the game that has the screen.
    static SceneType currentScene();
    /// `isPrepare` leaves the pre-built scenes as they are, because the new part's is still being loaded.
    static void changeScene(SceneType scene, bool isPrepare);

    static int getEntryScene();
    /// The build index in the current part's slot, or `NO_SCENE`.
    static int getCurrentScene();
    /// Of the active scene for a negative index.
    static std::vector<Node*> getStaticHostObjects(int buildIndex);
    static void setSceneActive(bool active, int buildIndex);
    static bool isSceneActive(int buildIndex);
    /// Moves the current part's root into a loaded scene.
    static void moveParent(int buildIndex);
    static void moveParent(int buildIndex, ParentType type);

    // A slot is refilled by: unloadSceneAsync, isUnloadScene until true, loadSceneAsync, isLoadScene until true.
    static void unloadSceneAsync();
    static bool isUnloadScene();
    static void loadSceneAsync(const Tavek::Common::Rom::Map& map);
    static bool isLoadScene();

private:
    static constexpr int PART_COUNT = static_cast<int>(SceneType::COUNT);

    struct State {
        SceneType currentScene = SceneType::MAP;
        /// By SceneType.
        std::array<Tavek::Host::Ref<Node>, PART_COUNT> partRoots;
        std::array<int, PART_COUNT> slots{NO_SCENE, NO_SCENE};
        Tavek::Host::Ref<Node> sound;
        Tavek::Host::Ref<Node> templates;
        Tavek::Host::Ref<Node> entryCamera;
        /// The last one that was started.
        std::shared_ptr<Tavek::Host::SceneLoad> sceneLoad;
    };

    static void setCurrentSlot(int buildIndex);
    static void onActiveSceneChanged(Tavek::Host::Scene& previous, Tavek::Host::Scene& next);
    static void onSceneLoaded(Tavek::Host::Scene& scene);
    static void onSceneUnloaded(Tavek::Host::Scene& scene);

    static State sState;
    static const Tavek::RunReset sReset;
};
