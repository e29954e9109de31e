#pragma once

namespace Tavek::Host {

/// Whether the machine is connected to any network. Nothing is sent to find out.
bool isInternetReachable();

} // namespace Tavek::Host
