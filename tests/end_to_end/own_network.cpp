/*
 * Moves the process into a network namespace during static initialisation, turns its loopback on,
 * and keeps the error text, if any, for the tests to read.
 */
#include "end_to_end/own_network.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tozaro::test {
namespace {

std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool writeFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

/// Must run while the process has one thread.
std::string enterOwnNetwork() {
    // The ids are read first, because in a new user namespace without a mapping they would read as
    // the overflow id.
    const std::string user = std::to_string(geteuid());
    const std::string group = std::to_string(getegid());
    if (unshare(CLONE_NEWNET) != 0) {
        // Without the right to make a network, a user may still make one in a user namespace.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            return failed("cannot make a network namespace");
        // The order matters: an unprivileged process may write gid_map only after setgroups is
        // denied. For user 1000, "0 1000 1" maps that one id to root inside.
        if (!writeFile("/proc/self/setgroups", "deny") ||
            !writeFile("/proc/self/uid_map", "0 " + user + " 1") ||
            !writeFile("/proc/self/gid_map", "0 " + group + " 1"))
            return failed("cannot map the user into the new namespace");
    }
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback = {};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    loopback.ifr_flags = IFF_UP;
    const bool up = ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    // The text is made before close(), which could overwrite errno.
    std::string trouble = up ? "" : failed("cannot bring the loopback up");
    close(control);
    return trouble;
}

const std::string trouble = enterOwnNetwork();

} // namespace

const std::string& ownNetworkTrouble() {
    return trouble;
}

} // namespace tozaro::test
