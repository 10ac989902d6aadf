// A file replaced whole: the temporary file's mode, name and descriptor, the
// owner, group and mode the file keeps, and a write refused (past the
// reader's limit, a file-size limit, a full or read-only file system), which
// leaves the old file byte for byte, no temporary file and no descriptor;
// what is no regular file (a device, a FIFO, a socket, a folder) is never
// replaced.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FileMode.h"
#include "FileReplacement.h"
#include "FullFileSystem.h"
#include "OtherUserFolder.h"

namespace tamberlo {
namespace {

constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QFileInfoList OpenDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// How many of the process's descriptors are open on `path`.
int DescriptorsOn(const QString& path) {
    int count = 0;
    for (const QFileInfo& fd : OpenDescriptors()) count += fd.symLinkTarget() == path;
    return count;
}

// The kind of what is at `path` itself (S_IFIFO, S_IFLNK, ...); 0 when nothing is.
mode_t KindAt(const QString& path, dev_t* device = nullptr) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    if (device) *device = info.st_rdev;
    return info.st_mode & S_IFMT;
}

// Leaves the file of a bound AF_UNIX socket at `path`, which stays when the
// socket is closed. Bound by its name within its folder, from a child, so
// that no folder is too long for the address and the test's own working
// folder stays.
bool MakeSocketFile(const QString& path) {
    return test::InChild([&] {
               const QFileInfo file(path);
               const QByteArray name = QFile::encodeName(file.fileName());
               sockaddr_un address{};
               if (::chdir(QFile::encodeName(file.path()).constData()) != 0 ||
                   static_cast<size_t>(name.size()) >= sizeof address.sun_path)
                   return 1;
               address.sun_family = AF_UNIX;
               std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
               const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
               return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : 1;
           }) == 0;
}

TEST(FileReplacement, NothingButARegularFileIsReplacedAndTheRestIsLeftAsItIs) {
    QTemporaryDir dir;
    const auto entries = [&] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(MakeSocketFile(dir.filePath("socket")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    Put(dir.filePath("folder/kept"), "kept");
    struct Target {
        QString name;
        mode_t kind;
        int error;
    };
    std::vector<Target> targets{
        {"fifo", S_IFIFO, kNotARegularFile}, {"socket", S_IFSOCK, kNotARegularFile}, {"folder", S_IFDIR, EISDIR}};
    // A device like /dev/null: only root may make one, and not in every
    // container. A folder mounted nodev takes it all the same (only opening
    // it is refused there, and nothing here opens it).
    const dev_t null = makedev(1, 3);
    std::string noDevice;
    if (::geteuid() != 0) noDevice = "only root may make a device";
    else if (::mknod(QFile::encodeName(dir.filePath("null")).constData(), S_IFCHR | 0666, null) != 0)
        noDevice = std::string("mknod was refused: ") + std::strerror(errno);
    else targets.push_back({"null", S_IFCHR, kNotARegularFile});
    for (const Target& target : targets) ASSERT_TRUE(QFile::link(target.name, dir.filePath(target.name + ".link")));
    const QStringList before = entries();

    for (const Target& target : targets) {
        for (const QString& name : {target.name, target.name + ".link"}) {
            {
                const FileReplacement file(dir.filePath(name));
                EXPECT_FALSE(file.Ok()) << "a temporary file was made for " << name.toStdString();
            }
            EXPECT_EQ(ReplaceFile(dir.filePath(name), "new", kNoLimit), target.error) << name.toStdString();
        }
        dev_t device = 0;
        EXPECT_EQ(KindAt(dir.filePath(target.name), &device), target.kind) << target.name.toStdString();
        if (target.kind == S_IFCHR) {
            EXPECT_EQ(device, null);
        }
        EXPECT_EQ(KindAt(dir.filePath(target.name + ".link")), static_cast<mode_t>(S_IFLNK)) << target.name.toStdString();
    }
    EXPECT_EQ(Get(dir.filePath("folder/kept")), "kept");
    EXPECT_EQ(entries(), before);  // no temporary file beside any

    // A new file that something else (a FIFO) took the place of while it was
    // written is not replaced either.
    const QString late = dir.filePath("late");
    {
        FileReplacement file(late);
        ASSERT_TRUE(file.Ok());
        ASSERT_TRUE(file.Write("new"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(late).constData(), 0600), 0);
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.Error(), kNotARegularFile);
    }
    EXPECT_EQ(KindAt(late), static_cast<mode_t>(S_IFIFO));
    QStringList after = before;
    after << "late";
    after.sort();
    EXPECT_EQ(entries(), after);
    if (!noDevice.empty()) GTEST_SKIP() << "the row of a device: " << noDevice;
}

TEST(FileReplacement, TheNewContentIsNeverMoreOpenThanTheOldAndGetsItsMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath("file");
    for (const mode_t mode : {0600, 0644}) {
        Put(path, "old");
        ASSERT_TRUE(test::SetFileMode(path, mode));
        FileReplacement file(path);
        ASSERT_TRUE(file.Ok());
        EXPECT_EQ(test::FileMode(file.TempPath()) & ~mode, 0u) << std::oct << mode;  // while it is written
        // The temporary file is the one opened at its creation, until it is stored.
        EXPECT_EQ(DescriptorsOn(file.TempPath()), 1);
        ASSERT_TRUE(file.Write("new"));
        EXPECT_EQ(DescriptorsOn(file.TempPath()), 1);
        const QString temp = file.TempPath();
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(DescriptorsOn(temp) + DescriptorsOn(path), 0);
        EXPECT_EQ(test::FileMode(path), mode) << std::oct << mode;
        EXPECT_EQ(Get(path), "new");
    }
    // A new file is made as any other: 0666 less the umask.
    const mode_t umask = ::umask(027);
    EXPECT_EQ(ReplaceFile(dir.filePath("new"), "new", kNoLimit), 0);
    ::umask(umask);
    EXPECT_EQ(test::FileMode(dir.filePath("new")), 0640u);
}

TEST(FileReplacement, AnotherUsersFileKeepsItsOwnerAndGroup) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Kelvanor.ini");
    Put(path, "old");
    // Only root may, and not root of a user namespace where nobody is not mapped.
    if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "this user may not give a file to nobody: " << std::strerror(errno);
    ASSERT_EQ(ReplaceFile(path, "new", kNoLimit), 0);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(Get(path), "new");
}

TEST(FileReplacement, AUsersSaveOverAnotherUsersWritableFileIsTheirs) {
    // A teacher's file in a shared folder, saved by a pupil: the pupil may
    // not give the new file to the teacher, and saves all the same.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of one user and save over it as another";
    QStringList tried;
    const auto reached = test::FolderNobodyReaches(tried);
    if (!reached) GTEST_SKIP() << "no folder that user nobody can reach (tried " << tried.join(", ").toStdString() << ")";
    const QTemporaryDir& dir = *reached;
    const QString path = dir.filePath("les.lad");
    Put(path, "old");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 1000, 1000), 0);
    ASSERT_TRUE(test::SetFileMode(path, 0666));
    ASSERT_TRUE(test::SetFileMode(dir.path(), 0777));  // not sticky: a sticky folder keeps others' files
    const int saved = test::InChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            return 255;
        return ReplaceFile(path, "new", kNoLimit);
    });
    EXPECT_EQ(saved, 0) << "the error number of the save as nobody (255: the change of user failed)";
    EXPECT_EQ(Get(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);  // the writer's, as a new file would be
}

TEST(FileReplacement, NamesUpToTheLongestTheSystemTakesAreReplaced) {
    QTemporaryDir dir;
    const QString euros = QString(84, QChar(0x20AC));  // €, three bytes each
    // 249 and 255 bytes; behind prefixes of 0, 1 and 2 bytes every cut of
    // the name falls on a character's start in one of the three.
    const QStringList names{QString(249, 'a'), euros + QChar(0x20AC), 'x' + euros + "yy", "xx" + euros + 'y'};
    for (const QString& name : names) {
        ASSERT_EQ(QFile::encodeName(name).size(), name.size() == 249 ? 249 : 255);
        // The temporary name for every length of suffix: within the limit,
        // the target's name cut at a character's start.
        for (qsizetype length = 1; length <= 12; ++length) {
            const QByteArray suffix = '.' + QByteArray(length - 1, 'z');
            const QByteArray temp = TemporaryNameBeside(QFile::encodeName(dir.filePath(name)), suffix);
            const QByteArray tempName = temp.mid(temp.lastIndexOf('/') + 1);
            EXPECT_LE(tempName.size(), NAME_MAX) << length;
            ASSERT_TRUE(tempName.endsWith(suffix)) << length;
            const QByteArray kept = tempName.chopped(suffix.size());
            EXPECT_TRUE(QFile::encodeName(name).startsWith(kept)) << length;
            EXPECT_FALSE(QString::fromUtf8(kept).contains(QChar::ReplacementCharacter))
                << "cut inside a character behind a suffix of " << length << " bytes: " << name.left(2).toStdString();
        }
        EXPECT_EQ(ReplaceFile(dir.filePath(name), "new", kNoLimit), 0);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        QFile::remove(dir.filePath(name));
    }
}

TEST(FileReplacement, ARefusedWriteKeepsTheOldBytesAndLeavesNoTemporaryFile) {
    using Means = test::FullFileSystem::Means;
    for (const Means means : {Means::SizeLimit, Means::Mount}) {
        test::FullFileSystem disk(means);
        const QString path = disk.file("file");
        Put(path, "old bytes");
        disk.Fill();
        EXPECT_EQ(ReplaceFile(path, QByteArray(64 * 1024, 'n'), kNoLimit), disk.mounted() ? ENOSPC : EFBIG);
        EXPECT_EQ(Get(path), "old bytes");
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{"file"});
    }
}

TEST(FileReplacement, ContentUpToItsLimitIsWrittenAndNoMore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("file");
    Put(path, "old bytes");
    const qsizetype descriptors = OpenDescriptors().size();
    // The limit of the file's reader, and the process's file-size limit with
    // its signal at the default action, which must not end the process:
    // what would pass a limit is refused before it is written.
    for (const bool processLimit : {false, true}) {
        int past = 0, at = 0;
        QByteArray kept;
        qsizetype open = 0;
        {
            // Checked once the limit is gone: a test's own output must not pass it.
            const auto previous = std::signal(SIGXFSZ, SIG_DFL);
            std::optional<test::FileSizeLimit> limit;
            if (processLimit) limit.emplace(16);
            const qint64 readerLimit = processLimit ? kNoLimit : 16;
            past = ReplaceFile(path, QByteArray(17, 'n'), readerLimit);
            kept = Get(path);
            open = OpenDescriptors().size();
            at = ReplaceFile(path, QByteArray(16, 'n'), readerLimit);
            limit.reset();
            std::signal(SIGXFSZ, previous);
        }
        EXPECT_EQ(past, EFBIG) << processLimit;
        EXPECT_EQ(kept, "old bytes") << processLimit;
        EXPECT_EQ(open, descriptors) << "a refused write keeps no descriptor open; " << processLimit;
        EXPECT_EQ(at, 0) << processLimit;
        EXPECT_EQ(Get(path), QByteArray(16, 'n')) << processLimit;
        Put(path, "old bytes");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
}

TEST(FileReplacement, AFileOnAReadOnlyFileSystemIsKeptWithThatReason) {
    test::FullFileSystem disk;
    const QString path = disk.file("Kelvanor.ini");
    Put(path, "old bytes");
    if (!disk.MakeReadOnly()) GTEST_SKIP() << disk.why();
    EXPECT_EQ(ReplaceFile(path, "new", kNoLimit), EROFS);  // not a missing permission
    EXPECT_EQ(Get(path), "old bytes");
    EXPECT_EQ(ReplaceFile(disk.file("new"), "new", kNoLimit), EROFS);
}

}  // namespace
}  // namespace tamberlo
