// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/PlayerFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {
constexpr std::string_view kGameFolder = "/orvat-poker";

// The running program's path: the link the system keeps to it.
std::string programPath() {
    // readlink neither ends the text with a null nor reports a cut, so a result that fills the
    // buffer may be truncated: the buffer is doubled and read again, and only a shorter result
    // counts as whole.
    std::vector<char> buffer(256);
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        // A failed read gives an empty path.
        if (n < 0) return {};
        if (std::size_t(n) < buffer.size()) return std::string(buffer.data(), std::size_t(n));
        buffer.resize(buffer.size() * 2);
    }
}
}  // namespace

namespace playerFolders {

std::string home() {
    // An empty HOME counts as unset.
    if (const char* value = std::getenv("HOME"); value && *value) return value;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
        return account->pw_dir;
    }
    // Used when neither the environment nor the account entry names a home.
    return "/";
}

std::string xdgFolder(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    // A relative or empty value is ignored, and the fallback is used.
    return value && value[0] == '/' ? std::string(value) : fallback;
}

std::string data() {
    return xdgFolder("XDG_DATA_HOME", home() + "/.local/share") + std::string(kGameFolder);
}

std::string config() {
    return xdgFolder("XDG_CONFIG_HOME", home() + "/.config") + std::string(kGameFolder);
}

std::string program() {
    const std::string path = programPath();
    const std::size_t slash = path.rfind('/');
    // An empty path gives "."; a program in the root folder gives "/", not an empty string.
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string programName() {
    const std::string path = programPath();
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace playerFolders
