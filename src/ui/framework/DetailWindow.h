#pragma once

#include <optional>
#include <string>

#include "ui/framework/CommonWindow.h"

namespace Tavek::Engine {

/// One line of description, shrunk to fit.
class DetailWindow : public CommonWindow {
public:
    /// Drops `detail_right`: set the texts afterwards.
    void Show() override;

    std::string detail;
    /// A smaller note at the right edge. With one, `detail` stands at the left instead of the centre.
    std::optional<std::string> detail_right;

protected:
    void DrawCallback() override;
    void UpdateCallback() override {}
};

} // namespace Tavek::Engine
