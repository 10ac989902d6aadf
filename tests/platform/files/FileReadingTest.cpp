// The one reader of files: only a regular file within its caller's limit is
// read; anything else is told with its reason and never opened, a FIFO is not
// waited on, and no more memory is taken than the limit, whatever size the
// file claims.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <string>

#include "ChildProcess.h"
#include "FifoWatchdog.h"
#include "FileReading.h"
#include "FolderWatch.h"

namespace tamberlo {
namespace {

// The names of the entries opened in the folder `watch` watches, in order.
std::string Opened(test::FolderWatch& watch) {
    QStringList names;
    for (const test::FolderWatch::Event& event : watch.Events()) names << event.name;
    return names.join(' ').toStdString();
}

TEST(FileReading, OnlyARegularFileWithinItsLimitIsRead) {
    QTemporaryDir dir;
    const auto native = [&](const char* name) { return QFile::encodeName(dir.filePath(QString::fromLatin1(name))); };
    {
        QFile f(dir.filePath("file"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("12345") == 5);
        // A file that claims a terabyte it does not hold.
        QFile sparse(dir.filePath("sparse"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 40));
    }
    ASSERT_EQ(::mkfifo(native("fifo").constData(), 0600), 0);
    ASSERT_EQ(::mkdir(native("folder").constData(), 0700), 0);
    ASSERT_EQ(::symlink("loop", native("loop").constData()), 0);
    // The device /dev/zero, in the folder watched (only root may make one).
    const bool device = ::mknod(native("zero").constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    test::FolderWatch watch(dir.path(), IN_OPEN);
    ASSERT_TRUE(watch.ok());
    const struct {
        const char* what;
        QString path;
        qint64 limit;
        ReadFault fault;
        int error;
    } rows[] = {
        {"a file at its limit", dir.filePath("file"), 5, ReadFault::None, 0},
        {"a file past its limit", dir.filePath("file"), 4, ReadFault::TooLarge, EFBIG},
        {"a sparse file of a terabyte", dir.filePath("sparse"), 5, ReadFault::TooLarge, EFBIG},
        {"nothing by the name", dir.filePath("none"), 5, ReadFault::Missing, ENOENT},
        {"a FIFO without a writer", dir.filePath("fifo"), 5, ReadFault::NotAFile, 0},
        {"a device without an end", device ? dir.filePath("zero") : QStringLiteral("/dev/zero"), 5, ReadFault::NotAFile, 0},
        {"a folder", dir.filePath("folder"), 5, ReadFault::Unreadable, EISDIR},
        {"a link to itself", dir.filePath("loop"), 5, ReadFault::Unreadable, ELOOP},
    };
    for (const auto& row : rows) {
        FileRead read;
        EXPECT_TRUE(test::ReturnsWithoutAWriter(row.path, [&] { read = ReadRegularFile(row.path, row.limit); })) << row.what;
        EXPECT_EQ(read.fault, row.fault) << row.what;
        EXPECT_EQ(read.error, row.error) << row.what;
        EXPECT_EQ(read.bytes, row.fault == ReadFault::None ? QByteArray("12345") : QByteArray()) << row.what;
    }
    // Only the regular files were opened (two opens of one in a row told as
    // one); the file read last shows that every open before it was seen.
    EXPECT_TRUE(ReadRegularFile(dir.filePath("file"), 5).ok());
    EXPECT_EQ(Opened(watch), "file sparse file");
    struct stat info {};
    ASSERT_EQ(::lstat(native("fifo").constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(FileReading, ALookClosesWhatItOpenedWhateverItFinds) {
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("file"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("12345") == 5);
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    const struct {
        QString path;
        qint64 limit;
        ReadFault fault;
    } rows[] = {
        {dir.filePath("file"), 5, ReadFault::None},    {dir.filePath("file"), 4, ReadFault::TooLarge},
        {dir.filePath("none"), 5, ReadFault::Missing}, {dir.filePath("fifo"), 5, ReadFault::NotAFile},
        {dir.path(), 5, ReadFault::Unreadable},
    };
    for (const auto& row : rows) {
        const int open = test::OpenDescriptorCount();
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(LookAtRegularFile(row.path, row.limit).fault, row.fault) << row.path.toStdString();
        EXPECT_EQ(test::OpenDescriptorCount(), open) << row.path.toStdString();
    }
}

// Makes fstat on a descriptor fail with EIO in this process from now on,
// while stat of a path still works: a file found regular, opened, and then
// refused. False when the system takes no filter.
bool DescriptorsCannotBeLookedAt() {
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fstat, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_newfstatat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[3])),  // the flags' low half
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, AT_EMPTY_PATH, 0, 1),            // fstatat(fd, "") is fstat
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(code)), code};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST(FileReading, AFileRefusedOnceOpenIsClosed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("file");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("12345") == 5);
    }
    enum Answer { Closed, NoFilter, NotRefused, Leaked };
    const int answer = test::InChild([&] {
        const int open = test::OpenDescriptorCount();
        if (!DescriptorsCannotBeLookedAt()) return NoFilter;
        for (int i = 0; i < 100; ++i) {
            if (ReadRegularFile(path, 5).error != EIO || LookAtRegularFile(path).error != EIO) return NotRefused;
        }
        return test::OpenDescriptorCount() == open ? Closed : Leaked;
    });
    if (answer == NoFilter) GTEST_SKIP() << "the system takes no filter of system calls";
    EXPECT_EQ(answer, Closed) << "1: not refused after the open; 2: descriptors left open; -1: the child failed";
}

}  // namespace
}  // namespace tamberlo
