#pragma once
// For a part of a test that must not change the test process itself (a
// change of user, a filter of system calls): it runs in a forked child, whose
// exit code is its answer; -1 when the child could not be made or was ended
// by a signal. Also the number of descriptors open, counted without the
// system calls such a filter may refuse (fstat, as opendir uses it).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <functional>

namespace tamberlo::test {

inline int InChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    if (child < 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int OpenDescriptorCount() {
    struct rlimit open {};
    const rlim_t highest = ::getrlimit(RLIMIT_NOFILE, &open) == 0 ? std::min<rlim_t>(open.rlim_cur, 1 << 16) : 1024;
    int count = 0;
    for (int fd = 0; static_cast<rlim_t>(fd) < highest; ++fd) count += ::fcntl(fd, F_GETFD) != -1;
    return count;
}

}  // namespace tamberlo::test
