#pragma once
// A folder whose file system a test can fill up or make read-only. With
// Means::Mount it is a small tmpfs of its own, for root and an ordinary user
// alike: a child process enters a user and mount namespace of its own (a
// multithreaded test cannot), mounts the tmpfs there and holds it while the
// object lives; the test reaches it through /proc/<child>/root. After Fill()
// a new file can still be created but no byte more written, as on a full
// disk. Where no namespace or mount is allowed, or with Means::SizeLimit, it
// is a plain temporary folder, and Fill() sets a file-size limit of 0 for the
// process instead (its signal ignored, as the program ignores it), which
// refuses every write the same way; why() tells why it is not mounted.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/types.h>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "FileSizeLimit.h"

namespace tamberlo::test {

class FullFileSystem {
public:
    enum class Means { Mount, SizeLimit };
    explicit FullFileSystem(Means means = Means::Mount);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    QString path() const { return path_; }
    QString file(const QString& name) const { return QDir(path_).filePath(name); }
    // Whether the folder is a file system of its own (else Fill() limits the process).
    bool mounted() const { return holder_ > 0; }
    // Why it is not mounted, or why MakeReadOnly() failed; empty otherwise.
    const std::string& why() const { return why_; }

    // Leaves room for `room` bytes more (0: not another byte): fills the
    // tmpfs with one large file, then frees that much of it (whole 4 KiB
    // pages), or limits the size of each of the process's files to `room`.
    void Fill(qint64 room = 0);

    // Remounts the tmpfs read-only (EROFS for every change); false when it
    // is not mounted or the system refuses.
    bool MakeReadOnly();

private:
    QTemporaryDir dir_;
    QString path_;
    std::string why_;
    pid_t holder_ = -1;  // the child whose mount namespace holds the tmpfs
    int channel_ = -1;   // to it: one byte asks for the remount, an errno answers
    std::unique_ptr<FileSizeLimit> limit_;
    void (*oldSignal_)(int) = SIG_ERR;
};

// Runs `work` in a forked child that has a user and mount namespace of its
// own, in which it is root and may mount (a multithreaded process cannot
// enter them itself): its mounts are seen by it alone. The answer is the
// child's exit code; -1 when it could not be made, its namespaces were
// refused, or it was ended by a signal, and `why` then says which.
int InOwnMountNamespace(const std::function<int()>& work, std::string& why);

}  // namespace tamberlo::test
