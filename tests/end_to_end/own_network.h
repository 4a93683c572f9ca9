#pragma once

#include <string>

namespace tozaro::test {

/// The real program asks for its configuration at the address that it was built with, where a
/// terminal or another test on this machine may already have a server. So this process, and all
/// that it starts, has a network of its own from before `main`, with nothing in it but a loopback.
/// Empty when that went well; otherwise what went wrong.
const std::string& ownNetworkTrouble();

} // namespace tozaro::test
