#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tavek {

/// The base of one advert of a provider, with its state and its delayed reload. The player comes with no provider.
class AdsInterface {
public:
    enum class State : int32_t { Hide, Error, Show, Showing };

    virtual ~AdsInterface() = default;

    State GetState() const { return mState; }

    /// Asks for a reload in ten seconds, unless one is pending.
    virtual void TryReLoad();
    virtual bool IsTryReLoad() const { return mTryLoadStartTime.has_value(); }
    /// Loads when there is a network.
    virtual void ReLoad();
    virtual void Load() {}
    /// Once a frame.
    virtual void Update();

    /// False, like Hide, after an error.
    virtual bool Show();
    virtual bool IsShow() const { return mState == State::Show || mState == State::Showing; }
    virtual bool IsError() const { return mState == State::Error; }
    virtual bool IsReward() const { return false; }
    virtual bool Hide();

protected:
    std::string mId;
    State mState = State::Hide;

private:
    /// In the wall clock's ticks.
    std::optional<int64_t> mTryLoadStartTime;
};

} // namespace Tavek
