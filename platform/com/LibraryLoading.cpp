#include "LibraryLoading.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include <QString>

#include "MessageQuote.h"

namespace tamberlo::com {
namespace {

// The loader's words for its last failure, with the descriptor's name it
// was handed replaced by the library's own, quoted whole: they hold the
// path, and may hold other names the loader met.
std::string LoaderWords(const std::string& handed, const std::string& path) {
    const char* said = ::dlerror();
    std::string words = said ? said : "?";
    for (std::size_t at = words.find(handed); at != std::string::npos; at = words.find(handed, at)) {
        const std::size_t end = at + handed.size();
        if (end < words.size() && std::isdigit(static_cast<unsigned char>(words[end]))) {
            at = end;  // another descriptor's number that starts alike
            continue;
        }
        words.replace(at, handed.size(), path);
        at += path.size();
    }
    return QuotablePath(QString::fromLocal8Bit(words.data(), static_cast<qsizetype>(words.size()))).toLocal8Bit().toStdString();
}

// Whether `name` leads to the open file described by `info`.
bool Shows(const std::string& name, const struct stat& info) {
    struct stat shown {};
    return ::stat(name.c_str(), &shown) == 0 && shown.st_dev == info.st_dev && shown.st_ino == info.st_ino;
}

}  // namespace

void* LoadRegularLibrary(const std::string& path, int mode, LibraryFault& why, LoadedFile* loaded,
                         const std::function<void()>& afterLook) {
    why = {};
    if (loaded) *loaded = {};
    if (path.find('/') == std::string::npos) {
        void* handle = ::dlopen(path.c_str(), mode);
        if (!handle) why.loaderWords = LoaderWords(path, path);
        return handle;
    }
    FileRead look;
    struct stat info {};
    int fd = OpenRegularFileDescriptor(QByteArray::fromStdString(path), look, info);
    if (fd < 0) {
        why.fault = look.fault;
        why.error = look.error;
        return nullptr;
    }
    if (loaded) *loaded = {info.st_dev, info.st_ino};
    if (afterLook) afterLook();
    // The loader knows a library by every name it was loaded by before it
    // opens anything: a descriptor's name once handed stands for its file
    // for good, though the number is reused. So the same file is handed by
    // the name it had, and another file never by a name already taken.
    // Libraries loaded here are never unloaded, so the names stay theirs.
    static std::mutex lock;
    static std::map<std::string, std::pair<dev_t, ino_t>> handedNames;
    const std::lock_guard held(lock);
    std::string handed;
    for (const auto& [name, file] : handedNames)
        if (file == std::pair(info.st_dev, info.st_ino)) handed = name;
    while (handed.empty()) {
        const std::string name = "/proc/self/fd/" + std::to_string(fd);
        if (!handedNames.contains(name)) {
            handed = name;
            break;
        }
        const int next = ::fcntl(fd, F_DUPFD_CLOEXEC, fd + 1);
        ::close(fd);
        fd = next;
        if (fd < 0) {
            why.fault = ReadFault::Unreadable;
            why.error = errno;
            return nullptr;
        }
    }
    // A name taken before stands for its file without being opened; a new
    // one must show the open file, which it does not where /proc is not
    // mounted: the loader would say the library's file is not there.
    void* handle = nullptr;
    if (!handedNames.contains(handed) && !Shows(handed, info)) {
        why.noProcFiles = true;
    } else {
        handle = ::dlopen(handed.c_str(), mode);
        if (handle) handedNames.try_emplace(handed, info.st_dev, info.st_ino);
        else why.loaderWords = LoaderWords(handed, path);
    }
    ::close(fd);
    return handle;
}

std::optional<std::string> MappedFileName(const void* address) {
    const auto here = reinterpret_cast<std::uintptr_t>(address);
    std::optional<std::string> found;
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return found;
    char* line = nullptr;
    std::size_t room = 0;
    while (!found && ::getline(&line, &room, maps) > 0) {
        unsigned long start = 0;
        unsigned long end = 0;
        int name = 0;
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &start, &end, &name) == 2 && name > 0 && here >= start &&
            here < end && line[name] == '/') {
            found = std::string(line + name);
            if (found->ends_with('\n')) found->pop_back();
        }
    }
    std::free(line);
    std::fclose(maps);
    return found;
}

bool LeadsToLoadedFile(const std::string& name, const LoadedFile& loaded) {
    struct stat now {};
    if (name.ends_with(" (deleted)") || ::stat(name.c_str(), &now) != 0) return false;
    return (loaded.device == 0 && loaded.inode == 0) || (now.st_dev == loaded.device && now.st_ino == loaded.inode);
}

}  // namespace tamberlo::com
