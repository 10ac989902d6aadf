// Registration of the control library and its hosting by the program: the
// registration round trip, the registering tool, creating Kelvanor1 by class,
// driving an emulated module through the program's client, and the way out.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "ChildProcess.h"
#include "ClassLoader.h"
#include "ComRegistry.h"
#include "Controls.h"
#include "FakeDialogs.h"
#include "FifoWatchdog.h"
#include "FileMode.h"
#include "FileSizeLimit.h"
#include "FolderWatch.h"
#include "FullFileSystem.h"
#include "HostTest.h"
#include "InputReading.h"
#include "InstalledServices.h"
#include "KelvanorDispatchClient.h"
#include "KelvanorHost.h"
#include "LibraryLoading.h"
#include "MessageQuote.h"
#include "OtherUserFolder.h"
#include "ProgramEnd.h"
#include "SharedState.h"

namespace kelvanor::test {
namespace {

namespace com = tamberlo::com;
using tamberlo::QuotablePath;

using HostingTest = HostTest;

constexpr const char* kControlProgId = "QORLAN32.Qorlan32Ctrl.1";
constexpr const char* kPropPageProgId = "KELVANOR.KelvanorPropPage.1";
constexpr const char* kControlClassId = "{6B1F4C21-3D7A-4E52-9A0B-5C2E8D4F7A11}";

QString RegisteringTool() { return QCoreApplication::applicationDirPath() + QStringLiteral("/comregister"); }

// Registers the control's class at `library`, as its registration would.
bool RegisterControlAt(const QString& library) {
    return com::SetRegistryValues(
        {{std::string("ProgID\\") + kControlProgId + "\\CLSID", kControlClassId},
         {std::string("CLSID\\") + kControlClassId + "\\InprocServer32", QFile::encodeName(library).toStdString()}});
}

bool IsFifo(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Closes the next modal dialog once it runs and gives its title.
std::shared_ptr<QString> CloseNextModal() {
    auto title = std::make_shared<QString>();
    QTimer::singleShot(0, [title] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            *title = w->windowTitle();
            w->close();
        }
    });
    return title;
}

TEST_F(HostingTest, TheLibraryExportsOnlyWhatAHostResolves) {
    for (const char* name : {"DllRegisterServer", "DllUnregisterServer", "DllGetClassObject", "DllCanUnloadNow"})
        EXPECT_TRUE(library.Exports(name)) << name;
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), HostedLibrary::Path()});
    ASSERT_TRUE(nm.waitForFinished(30000));
    if (nm.exitCode() != 0) GTEST_SKIP() << "nm is not available";
    QStringList defined;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 3 && parts[1] != "A") defined << QString::fromLatin1(parts[2]);
    }
    defined.sort();
    EXPECT_EQ(defined, (QStringList{QStringLiteral("DllCanUnloadNow"), QStringLiteral("DllGetClassObject"),
                                    QStringLiteral("DllRegisterServer"), QStringLiteral("DllUnregisterServer")}));
}

TEST_F(HostingTest, RegistrationRoundTrip) {
    ASSERT_EQ(library.Register(), com::S_Ok);
    ASSERT_EQ(library.Register(), com::S_Ok);  // twice is fine
    std::string classId;
    const auto path = com::LibraryForProgId(kControlProgId, &classId);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*path)).canonicalFilePath(), QFileInfo(HostedLibrary::Path()).canonicalFilePath());
    EXPECT_EQ(classId, kControlClassId);
    EXPECT_EQ(com::RegistryValue(std::string("CLSID\\") + kControlClassId + "\\MiscStatus"), std::string("131473"));
    EXPECT_TRUE(com::LibraryForProgId(kPropPageProgId).has_value());

    com::ClassFactory* factory = nullptr;
    ASSERT_EQ(library.GetClassObject(kControlClassId, &factory), com::S_Ok);
    com::DispatchObject* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(&object), com::S_Ok);
    EXPECT_TRUE(library.HasLiveObjects());
    object->Release();
    EXPECT_FALSE(library.HasLiveObjects());
    EXPECT_EQ(library.GetClassObject("{00000000-0000-0000-0000-000000000000}", &factory), com::Class_E_ClassNotAvailable);

    ASSERT_EQ(library.Unregister(), com::S_Ok);
    EXPECT_FALSE(com::LibraryForProgId(kControlProgId).has_value());
    EXPECT_FALSE(com::LibraryForProgId(kPropPageProgId).has_value());
    EXPECT_TRUE(com::ReadRegistry().empty());
}

TEST_F(HostingTest, AnUnwritableRegistrationFileFailsWithTheTypeLibraryCode) {
    ScopedEnv bad("TAMBERLO_COM_REGISTRY", "/proc/no-such-folder/ComClasses.reg");
    EXPECT_EQ(library.Register(), com::SelfReg_E_TypeLib);
}

TEST_F(HostingTest, ARegistrationIsOneReplacementAndOneThatFailsLeavesTheFileByteForByte) {
    tamberlo::test::FullFileSystem disk;
    QFile file(disk.file(QStringLiteral("ComClasses.reg")));
    ScopedEnv registry("TAMBERLO_COM_REGISTRY", QFile::encodeName(file.fileName()));
    const QByteArray others = "# COM-style class registrations\nCLSID\\{0}\\InprocServer32=/usr/lib/other.so\n";
    const auto holds = [&] {
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("ComClasses.reg")});
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        return bytes;
    };
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(others) == others.size());
    file.close();
    // Renames into the folder: replacements of the file (its temporary files'
    // creations between them, so that no two are told as one).
    tamberlo::test::FolderWatch watch(disk.path(), IN_CREATE | IN_MOVED_TO);
    ASSERT_TRUE(watch.ok());

    ASSERT_EQ(library.Register(), com::S_Ok);
    EXPECT_EQ(watch.Count(IN_MOVED_TO), 1);
    const QByteArray registered = holds();
    struct stat before {};
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file.fileName()).constData(), &before), 0);
    // Registered already: not written at all.
    EXPECT_EQ(library.Register(), com::S_Ok);
    ASSERT_EQ(::stat(QFile::encodeName(file.fileName()).constData(), &after), 0);
    EXPECT_EQ(watch.Count(IN_MOVED_TO), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(library.Unregister(), com::S_Ok);
    EXPECT_EQ(watch.Count(IN_MOVED_TO), 1);
    EXPECT_EQ(holds(), others);

    // Room for all but the last byte of the registration: none of it gets
    // in (part of it would fit). The signal is ignored, as the tool does.
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        const tamberlo::test::FileSizeLimit limit(static_cast<rlim_t>(registered.size() - 1));
        const com::HResult result = library.Register();
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(result, com::SelfReg_E_TypeLib);
    }
    EXPECT_EQ(holds(), others);

    ASSERT_EQ(library.Register(), com::S_Ok);
    // The registering tool under a file-size limit of 0, the signal at its default.
    QProcess tool;
    tool.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
    });
    tool.start(RegisteringTool(), {QStringLiteral("-u"), HostedLibrary::Path()});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardError()),
              QStringLiteral("comregister: DllUnregisterServer failed (0x80040200): %1 cannot be written: %2\n")
                  .arg(QuotablePath(file.fileName()), QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(holds(), registered);

    disk.Fill();
    // Registering what is registered writes nothing: the program still starts.
    EXPECT_EQ(library.Register(), com::S_Ok);
    EXPECT_EQ(library.Unregister(), com::SelfReg_E_TypeLib);
    EXPECT_EQ(holds(), registered);
    EXPECT_EQ(watch.Count(IN_MOVED_TO), 1);  // the registration before the tool's
}

TEST_F(HostingTest, ARegistrationFileIsNotWrittenLargerThanItIsRead) {
    // A mebibyte, the most a registration file is read, in one entry; the
    // registration would add to it.
    const QString path = QString::fromStdString(com::RegistryFilePath());
    const QByteArray others = "# COM-style class registrations\nOther=" + QByteArray(1024 * 1024 - 39, 'x') + '\n';
    ASSERT_EQ(others.size(), 1024 * 1024);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(others) == others.size());
    file.close();
    errno = 0;
    EXPECT_EQ(library.Register(), com::SelfReg_E_TypeLib);
    EXPECT_EQ(errno, EFBIG);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == others);
}

TEST_F(HostingTest, ARegistrationFileThatIsAFifoIsNeitherWaitedOnNorReplaced) {
    const QString path = QString::fromStdString(com::RegistryFilePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The registering tool (as the start script runs it) returns, naming the file and the reason.
    QProcess tool;
    tool.start(RegisteringTool(), {HostedLibrary::Path()});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardError()),
              QStringLiteral("comregister: DllRegisterServer failed (0x80040200): %1 cannot be read: it is no regular file (a "
                             "FIFO, a device or a socket) and is left as it is\n")
                  .arg(QuotablePath(path)));
    // So does the program's lookup, and it says why in the user's language.
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    EXPECT_FALSE(tamberlo::HostKelvanorControl());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("De Kelvanor-besturing is niet beschikbaar (het registratiebestand %1 kan niet gelezen "
                                         "worden: het pad leidt niet naar een gewoon bestand, maar bijvoorbeeld naar een pipe of "
                                         "een apparaat). Het programma werkt zonder Kelvanor-module.")
                              .arg(path)});
    EXPECT_TRUE(IsFifo(path));
}

TEST_F(HostingTest, ALibraryThatCannotBeLoadedIsToldInTheUsersLanguage) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("kapot.so"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("no library") > 0);
    }
    // What the loader says of a file that is no library, naming it by its path.
    ASSERT_EQ(::dlopen(QFile::encodeName(broken).constData(), RTLD_NOW | RTLD_LOCAL), nullptr);
    const QString loaderWords = QString::fromLocal8Bit(::dlerror());
    ASSERT_TRUE(loaderWords.startsWith(broken + QStringLiteral(": "))) << loaderWords.toStdString();
    const struct {
        QString library;
        QString reason;
    } libraries[] = {
        {dir.filePath(QStringLiteral("weg.so")), QStringLiteral("het bestand of zijn map bestaat niet")},
        {broken + QStringLiteral("/kelvanor.so"), QStringLiteral("een deel van het pad is een bestand, geen map")},
        {broken, QStringLiteral("het bestand is er, maar de lader kan het niet laden (de lader meldt: %1)").arg(loaderWords)},
    };
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    for (const auto& row : libraries) {
        ASSERT_TRUE(RegisterControlAt(row.library));
        tamberlo::ResetKelvanorHosting();
        dialogs.messages.clear();
        EXPECT_FALSE(tamberlo::HostKelvanorControl());
        // The loader's own words only beside a sentence in the user's language.
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("De Kelvanor-besturing is niet beschikbaar (%1 kan niet geladen "
                                                               "worden: %2). Het programma werkt zonder Kelvanor-module.")
                                                    .arg(row.library, row.reason)});
    }
}

TEST_F(HostingTest, ALibraryThatIsAFifoIsNotWaitedOn) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("libkelvanor.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile registry(QString::fromStdString(com::RegistryFilePath()));
        ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
        registry.write(QStringLiteral("ProgID\\%1\\CLSID=%2\nCLSID\\%2\\InprocServer32=%3\n")
                           .arg(QLatin1String(kControlProgId), QLatin1String(kControlClassId), fifo)
                           .toUtf8());
    }
    com::CreateFailure why;
    com::DispatchObject* object = nullptr;
    ASSERT_TRUE(tamberlo::test::ReturnsWithoutAWriter(fifo, [&] { object = com::CreateObjectByProgId(kControlProgId, &why); }));
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(why.kind, com::CreateFailure::Kind::NoRegularFile);
    EXPECT_EQ(QString::fromStdString(why.name), fifo);
    // The program says why, in the user's language.
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    EXPECT_FALSE(tamberlo::HostKelvanorControl());
    EXPECT_EQ(
        dialogs.messages,
        QStringList{QStringLiteral("De Kelvanor-besturing is niet beschikbaar (%1 kan niet geladen worden: het pad leidt niet "
                                   "naar een gewoon bestand, maar bijvoorbeeld naar een pipe of een apparaat). Het "
                                   "programma werkt zonder Kelvanor-module.")
                        .arg(fifo)});
}

TEST_F(HostingTest, ALibrarySwappedForAFifoAfterItsLookIsNotWaitedOn) {
    // The registered path is a link, turned by rename to the library or to a
    // FIFO: whichever file the loader looked at, it loads that very file or
    // refuses it, and never waits for a writer.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    const tamberlo::test::FifoWatchdog watchdog(fifo);
    ASSERT_TRUE(watchdog.Made());
    const QByteArray spare = QFile::encodeName(dir.filePath(QStringLiteral("spare")));
    const auto pointAt = [&](const QString& registered, const QString& target) {
        return ::symlink(QFile::encodeName(target).constData(), spare.constData()) == 0 &&
               ::rename(spare.constData(), QFile::encodeName(registered).constData()) == 0;
    };

    // Swapped between the look and the load: the library is loaded.
    const QString swapped = dir.filePath(QStringLiteral("libkelvanor.so"));
    ASSERT_TRUE(pointAt(swapped, HostedLibrary::Path()));
    bool turned = false;
    com::LibraryFault why;
    void* handle = com::LoadRegularLibrary(QFile::encodeName(swapped).toStdString(), RTLD_NOW | RTLD_LOCAL, why, nullptr,
                                           [&] { turned = pointAt(swapped, fifo); });
    EXPECT_TRUE(turned);
    ASSERT_NE(handle, nullptr) << why.loaderWords;
    EXPECT_NE(::dlsym(handle, "DllGetClassObject"), nullptr);
    // Looked at as the FIFO: refused as no regular file.
    ASSERT_TRUE(RegisterControlAt(swapped));
    com::CreateFailure refusal;
    EXPECT_EQ(com::CreateObjectByProgId(kControlProgId, &refusal), nullptr);
    EXPECT_EQ(refusal.kind, com::CreateFailure::Kind::NoRegularFile);

    // Swapped while it loads, at whatever point the race puts the swap: one
    // of the two, and nothing waits. A new path for every load: the loader
    // takes a name it loaded before without opening anything.
    for (int i = 0; i < 100; ++i) {
        const QString registered = dir.filePath(QStringLiteral("lib%1.so").arg(i));
        ASSERT_TRUE(RegisterControlAt(registered));
        ASSERT_TRUE(pointAt(registered, HostedLibrary::Path()));
        std::atomic<bool> loading{true};
        std::atomic<int> swaps{0};
        std::atomic<bool> swapFailed{false};
        std::thread swapper([&] {
            while (loading && !swapFailed) {
                swapFailed = !pointAt(registered, swaps % 2 ? HostedLibrary::Path() : fifo);
                ++swaps;
                swaps.notify_one();
            }
        });
        swaps.wait(0);  // loads while it swaps, from the first swap on
        com::CreateFailure failure;
        com::DispatchObject* object = com::CreateObjectByProgId(kControlProgId, &failure);
        loading = false;
        swapper.join();
        ASSERT_FALSE(swapFailed);
        if (object) object->Release();
        else EXPECT_EQ(failure.kind, com::CreateFailure::Kind::NoRegularFile) << failure.detail;
    }
    EXPECT_FALSE(watchdog.Fired());
}

TEST_F(HostingTest, LoadsLeaveNoDescriptorOpen) {
    // Every load opens the file it looks at; loaded or refused by the loader,
    // the descriptor is closed again.
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("kapot.so"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("no library") > 0);
    }
    const int before = tamberlo::test::OpenDescriptorCount();
    for (int i = 0; i < 100; ++i) {
        // Under names of its own and under one name again.
        const QString link = dir.filePath(QStringLiteral("lib%1.so").arg(i));
        ASSERT_EQ(::symlink(QFile::encodeName(HostedLibrary::Path()).constData(), QFile::encodeName(link).constData()), 0);
        for (const QString& library : {link, HostedLibrary::Path()}) {
            com::LibraryFault why;
            ASSERT_NE(com::LoadRegularLibrary(QFile::encodeName(library).toStdString(), RTLD_NOW | RTLD_LOCAL, why), nullptr)
                << why.loaderWords;
        }
        com::LibraryFault why;
        ASSERT_EQ(com::LoadRegularLibrary(QFile::encodeName(broken).toStdString(), RTLD_NOW | RTLD_LOCAL, why), nullptr);
        ASSERT_FALSE(why.loaderWords.empty());
    }
    EXPECT_EQ(tamberlo::test::OpenDescriptorCount(), before);
}

TEST_F(HostingTest, ALibraryRenamedOverAfterItsLoadRegistersNoName) {
    // A reinstall or a rebuild puts a new copy in the library's place while
    // it is loaded: the name it had leads to another file, and the kernel
    // names the loaded one "<name> (deleted)". Neither is recorded.
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath(QStringLiteral("libkelvanor.so"))).absoluteFilePath();
    const auto installCopy = [&] {
        const QString spare = path + QStringLiteral(".new");
        return QFile::copy(HostedLibrary::Path(), spare) &&
               ::rename(QFile::encodeName(spare).constData(), QFile::encodeName(path).constData()) == 0;
    };
    ASSERT_TRUE(installCopy());
    const std::string name = QFile::encodeName(QFileInfo(path).canonicalFilePath()).toStdString();
    com::LibraryFault why;
    com::LoadedFile loaded;
    void* handle = com::LoadRegularLibrary(QFile::encodeName(path).toStdString(), RTLD_NOW | RTLD_LOCAL, why, &loaded);
    ASSERT_NE(handle, nullptr) << why.loaderWords;
    const auto registerServer = reinterpret_cast<com::DllRegisterServerFn>(::dlsym(handle, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    EXPECT_EQ(com::MappedFileName(reinterpret_cast<const void*>(registerServer)), name);
    EXPECT_TRUE(com::LeadsToLoadedFile(name, loaded));

    ASSERT_TRUE(installCopy());
    EXPECT_EQ(com::MappedFileName(reinterpret_cast<const void*>(registerServer)), name + " (deleted)");
    EXPECT_FALSE(com::LeadsToLoadedFile(name + " (deleted)", loaded));
    EXPECT_FALSE(com::LeadsToLoadedFile(name, loaded));  // another file by that name
    EXPECT_EQ(registerServer(), com::SelfReg_E_TypeLib);
    EXPECT_TRUE(com::ReadRegistry().empty());
    // The new copy, not loaded, is the file its name leads to; a name
    // that leads nowhere leads to no file.
    struct stat now {};
    ASSERT_EQ(::stat(name.c_str(), &now), 0);
    EXPECT_TRUE(com::LeadsToLoadedFile(name, {now.st_dev, now.st_ino}));
    EXPECT_FALSE(com::LeadsToLoadedFile(name + ".gone", {now.st_dev, now.st_ino}));

    // The registering tool, given a library that is renamed over while it
    // loads, records nothing of it and says why.
    const QString replaced = dir.filePath(QStringLiteral("libreplaced.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(REPLACED_WHILE_LOADING), replaced));
    QProcess tool;
    tool.start(RegisteringTool(), {replaced});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardError()).toStdString(),
              QStringLiteral("comregister: %1 was replaced or removed after it was loaded: the name it registers under leads to "
                             "another file or to none, so nothing is recorded\n")
                  .arg(QuotablePath(replaced))
                  .toStdString());
    EXPECT_TRUE(com::ReadRegistry().empty());
}

TEST_F(HostingTest, WithoutProcTheLoaderAndTheToolSayWhy) {
    // A bare chroot has no /proc, through which the loader is handed the
    // file looked at: the loader would say the file is not there. Shown in
    // a child with an empty file system on /proc, seen by it alone.
    QTemporaryDir dir;
    // A copy never loaded: a name loaded before is taken without /proc.
    const QString library = dir.filePath(QStringLiteral("libkelvanor.so"));
    ASSERT_TRUE(QFile::copy(HostedLibrary::Path(), library));
    ASSERT_TRUE(RegisterControlAt(library));
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    constexpr int kNoMount = 100;
    const auto withoutProc = [&](const std::function<int(int told)>& work, QString& told) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
        std::string why;
        const int answer = tamberlo::test::InOwnMountNamespace(
            [&] {
                ::close(ends[0]);
                if (::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0) return kNoMount;
                return work(ends[1]);
            },
            why);
        ::close(ends[1]);
        QFile out;
        if (out.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) told = QString::fromLocal8Bit(out.readAll());
        if (answer == -1) told = QString::fromStdString(why);
        if (answer == kNoMount) told = QStringLiteral("no file system can be mounted on /proc here");
        return answer;
    };

    // The class loader's reason, and the program's in the user's language.
    QString message;
    const int hosted = withoutProc(
        [&](int told) {
            com::CreateFailure failure;
            if (com::CreateObjectByProgId(kControlProgId, &failure) || failure.kind != com::CreateFailure::Kind::ProcNotMounted ||
                failure.name != QFile::encodeName(library).toStdString())
                return 1;
            tamberlo::ResetKelvanorHosting();
            if (tamberlo::HostKelvanorControl() || dialogs.messages.size() != 1) return 2;
            const QByteArray text = dialogs.messages[0].toLocal8Bit();
            return ::write(told, text.constData(), static_cast<size_t>(text.size())) == text.size() ? 0 : 3;
        },
        message);
    if (hosted == -1 || hosted == kNoMount) GTEST_SKIP() << message.toStdString();
    EXPECT_EQ(hosted, 0);
    EXPECT_EQ(message.toStdString(),
              QStringLiteral("De Kelvanor-besturing is niet beschikbaar (%1 kan niet geladen worden: /proc "
                             "is niet aangekoppeld, en via /proc krijgt de lader het bestand). Het "
                             "programma werkt zonder Kelvanor-module.")
                  .arg(QuotablePath(library))
                  .toStdString());

    // The registering tool's. In a sanitizer build the leak check reads
    // /proc when the tool ends and, without it, fails the tool whatever it
    // did: it is left out there, and the runtime's own "==pid==" warnings are
    // not the tool's words.
    const QByteArray tool = QFile::encodeName(RegisteringTool());
    const QByteArray argument = QFile::encodeName(library);
    QList<QByteArray> environment;
    for (char** entry = environ; *entry; ++entry)
        if (!QByteArray(*entry).startsWith("ASAN_OPTIONS=")) environment << *entry;
    environment << "ASAN_OPTIONS=" + qgetenv("ASAN_OPTIONS") + ":detect_leaks=0";
    std::vector<char*> envp;
    for (QByteArray& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    QString said;
    const int registered = withoutProc(
        [&](int told) {
            char* const argv[] = {const_cast<char*>(tool.constData()), const_cast<char*>(argument.constData()), nullptr};
            if (::dup2(told, STDERR_FILENO) < 0) return 126;
            ::execve(tool.constData(), argv, envp.data());
            return 127;
        },
        said);
    said = said.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^(?!==\\d+==)"))).join(QLatin1Char('\n'));
    EXPECT_EQ(registered, 1) << said.toStdString();
    EXPECT_EQ(said.toStdString(), QStringLiteral("comregister: %1 cannot be loaded: /proc is not mounted, and the loader is "
                                                 "handed the file through /proc\n")
                                      .arg(QuotablePath(library))
                                      .toStdString());
}

TEST_F(HostingTest, TheRegisteringToolLoadsOnlyARegularFile) {
    // Not a FIFO (the tool would wait for a writer for good) nor a device.
    // Each named in one line, a line separator in its name shown as '?'.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo\u2028.so"));
    const QString device = dir.filePath(QStringLiteral("zero\u2028.so"));
    const QString broken = dir.filePath(QStringLiteral("kapot\u2028.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(device).constData()), 0);
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("no library") > 0);
    }
    ASSERT_EQ(::dlopen(QFile::encodeName(broken).constData(), RTLD_NOW | RTLD_LOCAL), nullptr);
    const QString loaderWords = QString::fromLocal8Bit(::dlerror());
    ASSERT_TRUE(loaderWords.startsWith(broken + QStringLiteral(": "))) << loaderWords.toStdString();
    const QString notOpened = QStringLiteral(
        "comregister: %1 cannot be loaded: it is no regular file (a FIFO, a device or a "
        "socket) and is not opened\n");
    for (const auto& [library, message] :
         {std::pair(fifo, notOpened.arg(QuotablePath(fifo))), std::pair(device, notOpened.arg(QuotablePath(device))),
          std::pair(broken, QStringLiteral("comregister: %1\n").arg(QuotablePath(loaderWords)))}) {
        QProcess tool;
        EXPECT_TRUE(tamberlo::test::ReturnsWithoutAWriter(library, [&] {
            tool.start(RegisteringTool(), {library});
            tool.waitForFinished(120000);
        }));
        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardError()), message);
    }
    EXPECT_TRUE(com::ReadRegistry().empty());
}

// Runs `command` as user nobody (setpriv keeps root's rights until it runs
// the command); false when it could not run or ended in failure.
bool RunsAsNobody(QProcess& process, const QStringList& command) {
    process.start(
        QStringLiteral("/usr/bin/setpriv"),
        QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
            command);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST_F(HostingTest, ARegistrationFileTheUserCannotReadIsKeptByteForByte) {
    // A user who may write the file and its folder but not read the file.
    // As root (who reads any file) the tool runs as nobody, from copies of
    // it and the library where nobody can reach them.
    const bool root = ::geteuid() == 0;
    if (root && !QFileInfo(QStringLiteral("/usr/bin/setpriv")).isExecutable())
        GTEST_SKIP() << "no setpriv to run the tool as another user";
    const uid_t user = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    QStringList tried;
    const auto reached = root ? tamberlo::test::FolderNobodyReaches(tried, true) : std::make_unique<QTemporaryDir>();
    if (!reached)
        GTEST_SKIP() << "no folder that user nobody can reach (tried " << tried.join(QStringLiteral(", ")).toStdString() << ")";
    QStringList command{RegisteringTool(), HostedLibrary::Path()};
    if (root) {
        // A copy keeps the build's mode: 0750 under umask 027.
        for (QString& original : command) {
            const QString copy = reached->filePath(QFileInfo(original).fileName());
            ASSERT_TRUE(QFile::copy(original, copy));
            ASSERT_TRUE(tamberlo::test::SetFileMode(copy, 0755));
            ASSERT_TRUE(tamberlo::test::NobodyReaches(copy)) << "user nobody cannot run " << copy.toStdString();
            original = copy;
        }
    }
    // A line separator in its name is shown as '?'.
    const QDir dir(reached->filePath(QStringLiteral("regis\u2028try")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    const QString path = dir.filePath(QStringLiteral("ComClasses.reg"));
    const QByteArray others = "# COM-style class registrations\nCLSID\\{0}\\InprocServer32=/usr/lib/other.so\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(others) == others.size());
    }
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), user, group), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
    ScopedEnv registry("TAMBERLO_COM_REGISTRY", QFile::encodeName(path));

    QProcess tool;
    if (root) RunsAsNobody(tool, command);
    else {
        tool.start(command[0], command.mid(1));
        tool.waitForFinished(30000);
    }
    // The tool loaded the library and its registration met the file itself.
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardError()),
              QStringLiteral("comregister: DllRegisterServer failed (0x80040200): %1 cannot be read: %2; it is left as it is\n")
                  .arg(QuotablePath(path), QString::fromLocal8Bit(std::strerror(EACCES))));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), others);
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ComClasses.reg")});
}

TEST_F(HostingTest, TheRegisteringToolRegistersAndUnregisters) {
    // Each path told in one line, a line separator in it shown as '?'.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Com\u2028Classes.reg"));
    ScopedEnv registry("TAMBERLO_COM_REGISTRY", QFile::encodeName(file));
    QProcess p;
    p.start(RegisteringTool(), {HostedLibrary::Path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(
        QString::fromLocal8Bit(p.readAllStandardOutput()),
        QStringLiteral("%1: DllRegisterServer succeeded (%2)\n").arg(QuotablePath(HostedLibrary::Path()), QuotablePath(file)));
    EXPECT_TRUE(com::LibraryForProgId(kControlProgId).has_value());
    p.start(RegisteringTool(), {QStringLiteral("-u"), HostedLibrary::Path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(com::LibraryForProgId(kControlProgId).has_value());
}

TEST_F(HostingTest, ALibraryNamedRelativelyIsRegisteredUnderItsFullPath) {
    // As the README's command does: the tool is given a path relative to
    // the folder it runs in; the program may start from anywhere else.
    const QFileInfo lib(HostedLibrary::Path());
    QProcess p;
    p.setWorkingDirectory(lib.absolutePath());
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/comregister"), {QStringLiteral("./") + lib.fileName()});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto library = com::LibraryForProgId(kControlProgId);
    ASSERT_TRUE(library.has_value());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(*library)).isAbsolute()) << *library;
    EXPECT_EQ(QFileInfo(QString::fromStdString(*library)).canonicalFilePath(), lib.canonicalFilePath());
}

TEST_F(HostingTest, TheProgramHostsTheRegisteredControlAndDrivesAModule) {
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    // Not registered: the program runs without a module and says so once.
    EXPECT_FALSE(tamberlo::HostKelvanorControl());
    EXPECT_FALSE(tamberlo::HostKelvanorControl());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("De Kelvanor-besturing is niet beschikbaar (QORLAN32.Qorlan32Ctrl.1 is "
                                         "niet geregistreerd). Het programma werkt zonder Kelvanor-module.")});
    EXPECT_EQ(tamberlo::Kelvanor1().Connect(), 0);

    ModuleEmulator& atlas = AddModule(2, {});
    ASSERT_EQ(library.Register(), com::S_Ok);
    ASSERT_TRUE(tamberlo::HostKelvanorControl());
    tamberlo::KelvanorClient& k = tamberlo::Kelvanor1();
    EXPECT_TRUE(library.HasLiveObjects());
    tamberlo::shared.ModuleAanwezig = k.Connect();  // as the program's search does
    EXPECT_EQ(tamberlo::shared.ModuleAanwezig, 1);
    EXPECT_EQ(k.GetModuleType(0), 1);

    // A rung: module input 1 sets module output 1, through the program's side.
    tamberlo::shared.ModuleIngangWoord = 0;
    atlas.ReportInputWord0(1, 0x0001);
    ASSERT_TRUE(WaitUntil([] { return tamberlo::shared.ModuleIngangWoord == 1; }));
    k.SetDigitalOutput0(static_cast<std::int16_t>(tamberlo::shared.ModuleIngangWoord & 1));
    EXPECT_EQ(atlas.OutputWord(1, 0), 1);
    EXPECT_EQ(atlas.Count("MAW1.0=0001"), 1);

    const auto title = CloseNextModal();
    k.AboutBox();
    EXPECT_EQ(*title, QStringLiteral("About Brask Kelvanor ActiveX Control"));

    atlas.ClearLines();
    k.SetDigitalOutput0(0);
    k.Disconnect();
    EXPECT_TRUE(atlas.WaitForLine("setup0"));
    EXPECT_EQ(atlas.Lines().back(), "setup0");
    EXPECT_EQ(k.GetModuleType(0), 0);

    tamberlo::DestroyKelvanorControl();
    EXPECT_FALSE(library.HasLiveObjects());
    EXPECT_EQ(&tamberlo::Kelvanor1(), &tamberlo::Kelvanor1());
    EXPECT_EQ(tamberlo::Kelvanor1().GetModuleType(0), 0);
}

TEST_F(HostingTest, OnlyTheDigitalWordOfTheModuleInUseFeedsTheModuleInputs) {
    using tamberlo::shared;
    // The search reported words of modules 2 and 3; the program uses module 2.
    tamberlo::ForgetModuleInputWords();
    tamberlo::Kelvanor1_InputWordChanged(2, 0, 0x0012);
    tamberlo::Kelvanor1_InputWordChanged(3, 0, 0x0034);
    tamberlo::TakeModuleInputWord(0b110);
    shared.ModuleAanwezig = 0b110;
    EXPECT_EQ(shared.ModuleIngangWoord, 0x12);
    tamberlo::Kelvanor1_InputWordChanged(2, 1, 0x03FF);  // an analog word
    tamberlo::Kelvanor1_InputWordChanged(2, 4, 0x0001);
    tamberlo::Kelvanor1_InputWordChanged(3, 0, 0x00FF);  // another module
    tamberlo::Kelvanor1_InputWordChanged(9, 0, 0x00FF);  // no module at all
    EXPECT_EQ(shared.ModuleIngangWoord, 0x12);
    tamberlo::Kelvanor1_InputWordChanged(2, 0, 0x0005);
    EXPECT_EQ(shared.ModuleIngangWoord, 5);
    // A new search that finds only module 3 takes its last word.
    tamberlo::TakeModuleInputWord(0b100);
    EXPECT_EQ(shared.ModuleIngangWoord, 0xFF);
}

TEST_F(HostingTest, AnAnalogReportDoesNotSwitchTheModuleInputs) {
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    ModuleEmulator& delta = AddModule(2, {.personality = Personality::Delta});
    ASSERT_EQ(library.Register(), com::S_Ok);
    ASSERT_TRUE(tamberlo::HostKelvanorControl());
    tamberlo::shared.ModuleAanwezig = tamberlo::Kelvanor1().Connect();
    ASSERT_EQ(tamberlo::shared.ModuleAanwezig, 1);
    delta.ReportInputWord0(1, 0x0002);
    ASSERT_TRUE(WaitUntil([] { return tamberlo::shared.ModuleIngangWoord == 2; }));
    delta.SendFrame(1, 0x0155);
    delta.SendFrame(2, 0x00FF);
    // The write's echo comes after the frames; the events they raised are
    // posted by the time the write returns.
    tamberlo::Kelvanor1().SetDigitalOutput0(1);
    ASSERT_EQ(delta.OutputWord(1, 0), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(tamberlo::shared.ModuleIngangWoord, 2);
}

TEST_F(HostingTest, TheControlCanBeLetGoWhileItWaitsForAModule) {
    tamberlo::test::FakeDialogs dialogs;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs}};
    AddModule(2, {.silent = true});
    AddModule(3, {.silent = true});
    ASSERT_EQ(library.Register(), com::S_Ok);
    ASSERT_TRUE(tamberlo::HostKelvanorControl());
    QTimer::singleShot(0, [] { tamberlo::DestroyKelvanorControl(); });
    EXPECT_EQ(tamberlo::Kelvanor1().Connect(), 0);  // ends at once
    EXPECT_FALSE(library.HasLiveObjects());         // and went when it returned
}

TEST_F(HostingTest, TheProgramsEndDestroysTheControl) {
    tamberlo::test::FakeDialogs dialogs;
    bool ended = false;
    tamberlo::test::InstalledServices installed{{.dialogs = &dialogs, .processEnd = [&] { ended = true; }}};
    ASSERT_EQ(library.Register(), com::S_Ok);
    ASSERT_TRUE(tamberlo::HostKelvanorControl());
    EXPECT_TRUE(library.HasLiveObjects());
    tamberlo::EndProgram();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(library.HasLiveObjects());
}

}  // namespace
}  // namespace kelvanor::test
