/*
 * Sets up a folder that can run out of room. A forked child enters its own user and mount
 * namespace, mounts a small tmpfs and then answers remount requests over a socket pair until the
 * test closes its end. When that cannot be done, Fill() falls back to a file-size limit on the
 * process. InOwnMountNamespace repeats the same set-up but runs a given function in the child and
 * returns its exit code. Set-up failures come back as a SetUpResult whose step indexes kSteps.
 */
#include "FullFileSystem.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tamberlo::test {

namespace {

// What the child tells after its set-up: the step that failed (0: none) and its errno.
struct SetUpResult {
    int step = 0;
    int error = 0;
};
// Indexed by SetUpResult::step; entry 0 is unused, as step 0 means that fork failed or that no
// step did.
const char* const kSteps[] = {"", "unshare", "setgroups", "uid_map", "gid_map", "mount"};

bool WriteWhole(int fd, const void* bytes, size_t size) {
    // MSG_NOSIGNAL makes a send to a peer that has gone away fail with EPIPE instead of raising
    // SIGPIPE, which would end the process.
    return ::send(fd, bytes, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

bool ReadWhole(int fd, void* bytes, size_t size) {
    ssize_t got;
    // MSG_WAITALL waits for all `size` bytes; a return of 0 at end of stream, as when the other
    // end is closed, makes the result false.
    do got = ::recv(fd, bytes, size, MSG_WAITALL);
    while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(size);
}

// 0, or the errno of the failed open or write.
int WriteProcFile(const char* name, const char* text) {
    const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const ssize_t size = static_cast<ssize_t>(std::strlen(text));
    const int error = ::write(fd, text, size) == size ? 0 : errno;
    ::close(fd);
    return error;
}

// The forked child: nothing but system calls (no allocation), as after any
// fork of a multithreaded process. Its own user and group become root in the
// new user namespace, which may then mount in the new mount namespace; it
// lives until the test closes its end of the channel.
[[noreturn]] void Hold(int channel, const char* dir, const char* uidMap, const char* gidMap) {
    // Nothing of the test's is kept open here (a pipe's reader would wait for this end).
    ::dup2(channel, 0);
    ::close_range(1, ~0U, 0);
    channel = 0;
    SetUpResult result;
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) result = {1, errno};
    else if (const int error = WriteProcFile("/proc/self/setgroups", "deny")) result = {2, error};
    else if (const int error = WriteProcFile("/proc/self/uid_map", uidMap)) result = {3, error};
    else if (const int error = WriteProcFile("/proc/self/gid_map", gidMap)) result = {4, error};
    else if (::mount("tmpfs", dir, "tmpfs", 0, "size=256k,mode=0755") != 0) result = {5, errno};
    // A failed set-up is reported once and the child leaves; the test reads that report and reaps
    // the child.
    if (!WriteWhole(channel, &result, sizeof result) || result.step) ::_exit(0);
    char request;
    // Each byte read asks for one read-only remount and gets its errno back; the loop ends when
    // the test closes its end.
    while (ReadWhole(channel, &request, 1)) {
        const int error = ::mount(nullptr, dir, nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0 ? 0 : errno;
        if (!WriteWhole(channel, &error, sizeof error)) break;
    }
    ::_exit(0);
}

}  // namespace

// path_ can be taken from dir_ because dir_ is declared, and so built, first.
FullFileSystem::FullFileSystem(Means means) : path_(dir_.path()) {
    if (means != Means::Mount) {
        why_ = "a file-size limit was asked for";
        return;
    }
    const QByteArray dir = QFile::encodeName(dir_.path());
    // Maps root inside the new namespace to this process's effective user, one id only: with euid
    // 1000 the line reads "0 1000 1".
    const QByteArray uidMap = "0 " + QByteArray::number(::geteuid()) + " 1";
    const QByteArray gidMap = "0 " + QByteArray::number(::getegid()) + " 1";
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        why_ = std::string("socketpair: ") + std::strerror(errno);
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) Hold(ends[1], dir.constData(), uidMap.constData(), gidMap.constData());
    ::close(ends[1]);
    // ECHILD stands until a report arrives, so a child that dies before writing one counts as
    // failed; step 0 makes the message name fork.
    SetUpResult result{0, ECHILD};
    if (child < 0) result = {0, errno};
    if (child > 0 && !ReadWhole(ends[0], &result, sizeof result)) result = {0, ECHILD};
    if (result.step == 0 && result.error == 0) {
        holder_ = child;
        channel_ = ends[0];
        // The tmpfs is seen only in the child's mount namespace, so the test goes through the
        // child's root: child 4321 and folder /tmp/x give /proc/4321/root/tmp/x.
        path_ = QStringLiteral("/proc/%1/root").arg(child) + dir_.path();
        return;
    }
    why_ = std::string("no file system of its own can be mounted here (") + (result.step ? kSteps[result.step] : "fork") + ": " +
           std::strerror(result.error) + ")";
    ::close(ends[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
}

FullFileSystem::~FullFileSystem() {
    limit_.reset();
    // oldSignal_ is still SIG_ERR unless Fill() took the fallback, so the handler is put back only
    // when it was changed.
    if (oldSignal_ != SIG_ERR) std::signal(SIGXFSZ, oldSignal_);
    if (!mounted()) return;
    ::close(channel_);  // the child ends, and with its namespaces the tmpfs
    ::waitpid(holder_, nullptr, 0);
}

void FullFileSystem::Fill(qint64 room) {
    if (!mounted()) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // process.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        limit_ = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(room));
        return;
    }
    QFile filler(file(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    // Unbuffered, each 4096-byte block reaches the tmpfs at once, so the first short write shows
    // that it is full.
    while (filler.write(block) == block.size()) {}
    // Shrinking gives back `room` bytes: with room 8192, two blocks are freed.
    if (room > 0) filler.resize(filler.size() - room);
}

bool FullFileSystem::MakeReadOnly() {
    if (!mounted()) return false;
    int error = ECHILD;
    // One byte asks the holder to remount; its answer is an errno, 0 on success, and a broken
    // channel reads as ECHILD.
    if (!WriteWhole(channel_, "r", 1) || !ReadWhole(channel_, &error, sizeof error)) error = ECHILD;
    if (error != 0) why_ = std::string("the tmpfs cannot be made read-only: ") + std::strerror(error);
    return error == 0;
}

int InOwnMountNamespace(const std::function<int()>& work, std::string& why) {
    const QByteArray uidMap = "0 " + QByteArray::number(::geteuid()) + " 1";
    const QByteArray gidMap = "0 " + QByteArray::number(::getegid()) + " 1";
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        why = std::string("socketpair: ") + std::strerror(errno);
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        SetUpResult result;
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) result = {1, errno};
        else if (const int error = WriteProcFile("/proc/self/setgroups", "deny")) result = {2, error};
        else if (const int error = WriteProcFile("/proc/self/uid_map", uidMap.constData())) result = {3, error};
        else if (const int error = WriteProcFile("/proc/self/gid_map", gidMap.constData())) result = {4, error};
        // Mounts made here stay here, whatever the parent namespace shares.
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) result = {5, errno};
        // work() runs only when the report was sent and every step succeeded; otherwise the child
        // exits 0 and the parent returns -1 from the report.
        const bool told = WriteWhole(ends[1], &result, sizeof result);
        ::close(ends[1]);
        ::_exit(told && result.step == 0 ? work() : 0);
    }
    ::close(ends[1]);
    SetUpResult result{0, ECHILD};
    if (child < 0) result = {0, errno};
    if (child > 0 && !ReadWhole(ends[0], &result, sizeof result)) result = {0, ECHILD};
    ::close(ends[0]);
    int status = 0;
    if (child > 0)
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (result.step != 0 || result.error != 0) {
        why = std::string("no namespace of its own can be made here (") + (result.step ? kSteps[result.step] : "fork") + ": " +
              std::strerror(result.error) + ")";
        return -1;
    }
    if (!WIFEXITED(status)) {
        why = "the child was ended by a signal";
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace tamberlo::test
