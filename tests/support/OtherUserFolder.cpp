/*
 * Finds a temporary folder the user nobody can reach, checking each candidate from a forked child
 * that has become nobody.
 */
#include "OtherUserFolder.h"

#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace tamberlo::test {

bool NobodyReaches(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return InChild([&] {
               // Groups, then group, then user: once the user id is no longer root, the others can
               // no longer be changed. 2 marks a failed switch and 1 a refused search; both give
               // false.
               if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                   ::setresuid(kNobody, kNobody, kNobody) != 0)
                   return 2;
               return ::access(name.constData(), X_OK) == 0 ? 0 : 1;
           }) == 0;
}

std::unique_ptr<QTemporaryDir> FolderNobodyReaches(QStringList& tried, bool programs) {
    for (const QString& base :
         {qEnvironmentVariable("TMPDIR"), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/dev/shm")}) {
        // An unset TMPDIR, or one already tried such as /tmp, is skipped.
        if (base.isEmpty() || tried.contains(base)) continue;
        struct statvfs mount {};
        if (programs && ::statvfs(QFile::encodeName(base).constData(), &mount) == 0 && (mount.f_flag & ST_NOEXEC)) {
            tried << base + QStringLiteral(" (mounted noexec)");
            continue;
        }
        tried << base;
        // A folder that fails the checks is removed when dir goes out of scope.
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tamberlo-XXXXXX"));
        // Made 0700 whatever the umask; 0755 lets nobody in, and no further.
        if (dir->isValid() && ::chmod(QFile::encodeName(dir->path()).constData(), 0755) == 0 && NobodyReaches(dir->path()))
            return dir;
    }
    return nullptr;
}

}  // namespace tamberlo::test
