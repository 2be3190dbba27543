/*
 * Fills the class registry that harness scenes need and runs a check in a forked child, so lowered
 * limits or a dropped user end with it. The child prints its failure strings and reduces them to
 * an exit code, which the parent collects by waiting.
 */
#include "tests/harness/HarnessSupport.h"

#include "game/menus/openLink.h"
#include "host/anim/RegisterAnim.h"
#include "host/audio/RegisterAudio.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace harness {

void registerHarnessClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, Probe);
    REGISTER_CLASS(registry, openLink);
    host::registerAnimClasses();
    host::registerAudioClasses();
}

int inChild(const std::function<void(std::vector<std::string>& failures)>& check) {
    // Buffered output is written before the fork, or the child's own flush would print it again.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -2;
    if (pid == 0) {
        std::vector<std::string> failures;
        check(failures);
        for (const std::string& f : failures)
            std::fprintf(stderr, "check failed: %s\n", f.c_str());
        std::fflush(nullptr);
        // No exit handlers: the parent's gtest state and temporary folders belong to the parent.
        std::_Exit(failures.empty() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool becomeNobody() {
    if (::geteuid() != 0) return true;
    constexpr gid_t kNobody = 65534;
    // Groups and gid change first, because after setuid the process lacks the privilege to change
    // them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

} // namespace harness
