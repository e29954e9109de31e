#pragma once

#include <array>
#include <string>

#include "ui/framework/SelectWindow.h"

namespace Tavek::Engine {

/// A question with two answers side by side. Its `result` is one of the two below, or Util::RESULT_CANCEL.
class AskWindow : public SelectWindow {
public:
    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_CANCEL = 1;

    void setInfo(std::string question, std::string p1, std::string p2);

protected:
    void DrawCallback() override;
    int gridTop() const override { return innerHeight - itemHeight; }

    std::string text;
    std::array<MenuItem, 2> answers;
};

} // namespace Tavek::Engine
