#pragma once

#include <string>

#include "ui/framework/CommonWindow.h"

namespace Tavek::Engine {

/// Compares the main figure of two pieces of equipment on one line. The field menu shows the fuller comparison of
/// StatusDigest instead.
class EquipDetail : public CommonWindow {
public:
    struct Spec {
        int specint = 0;
        std::string spec = "0";
    };

    /// A weapon's attack, with its attribute's, or anything else's defense.
    static Spec getSpec(const Rom::Item* item);

    const Rom::Item* sourceItem = nullptr;
    const Rom::Item* destItem = nullptr;

private:
    void DrawCallback() override;
    void UpdateCallback() override {}
};

} // namespace Tavek::Engine
