#include "LibraryLoading.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace tamberlo::com {
namespace {

// The loader's words for its last failure, with the descriptor's name it
// was handed replaced by the library's own.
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
    return words;
}

}  // namespace

void* LoadRegularLibrary(const std::string& path, int mode, LibraryFault& why) {
    why = {};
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
    void* handle = ::dlopen(handed.c_str(), mode);
    if (handle) handedNames.try_emplace(handed, info.st_dev, info.st_ino);
    else why.loaderWords = LoaderWords(handed, path);
    ::close(fd);
    return handle;
}

}  // namespace tamberlo::com
