// comregister [-u] <library>: calls the library's DllRegisterServer (or, with
// -u, DllUnregisterServer), as a registering tool does, and reports the result.
// The library is loaded as the program's class loader loads it: a regular
// file only (LibraryLoading.h). Paths in its messages are quoted as in every
// message (MessageQuote.h), so that none breaks the line it is told on.

#include <QFile>
#include <QString>

#include <dlfcn.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "ComRegistry.h"
#include "Dispatch.h"
#include "LibraryLoading.h"
#include "MessageQuote.h"

namespace {

namespace com = tamberlo::com;

std::string Quoted(const std::string& path) {
    return tamberlo::QuotablePath(QFile::decodeName(QByteArray::fromStdString(path))).toLocal8Bit().toStdString();
}

// Why a registration failed, naming the registration file. A file that
// cannot be read is looked at again here, as the library saw it; otherwise
// its write failed, and the reason is the errno it left (the system's last
// error, as a registering tool reads it).
std::string FailureReason(int lastError) {
    const std::string file = Quoted(com::RegistryFilePath());
    com::RegistryFault why;
    com::ReadRegistry(&why);
    switch (why.fault) {
    case tamberlo::ReadFault::None:
    case tamberlo::ReadFault::Missing: break;
    case tamberlo::ReadFault::NotAFile:
        return file + " cannot be read: it is no regular file (a FIFO, a device or a socket) and is left as it is";
    case tamberlo::ReadFault::TooLarge: return file + " cannot be read: it is too large, and is left as it is";
    case tamberlo::ReadFault::Unreadable: return file + " cannot be read: " + std::strerror(why.error) + "; it is left as it is";
    }
    if (lastError == 0) return file + " cannot be written";
    return file + " cannot be written: " + std::strerror(lastError);
}

// Why the library was not loaded, naming it. A FIFO or a device is never
// opened: the tool would wait for a writer for good, or act on the device.
std::string LoadFailure(const std::string& library, const com::LibraryFault& why) {
    if (why.noProcFiles)
        return Quoted(library) + " cannot be loaded: /proc is not mounted, and the loader is handed the file through /proc";
    switch (why.fault) {
    case tamberlo::ReadFault::None: return why.loaderWords;  // names the library itself
    case tamberlo::ReadFault::NotAFile:
        return Quoted(library) + " cannot be loaded: it is no regular file (a FIFO, a device or a socket) and is not opened";
    case tamberlo::ReadFault::Missing:
    case tamberlo::ReadFault::TooLarge:
    case tamberlo::ReadFault::Unreadable: break;
    }
    return Quoted(library) + " cannot be loaded: " + std::strerror(why.error);
}

// Whether the library registers itself under a name of its own file: it
// records the kernel's name for it, which for a file renamed over since it
// was loaded (a reinstall, a rebuild) leads to another file, or to none.
bool RegistersItsOwnFile(const void* code, const com::LoadedFile& loaded) {
    const auto name = com::MappedFileName(code);
    return !name || com::LeadsToLoadedFile(*name, loaded);
}

std::string ReplacedLibrary(const std::string& library) {
    return Quoted(library) +
           " was replaced or removed after it was loaded: the name it registers under leads to another file or to none, so "
           "nothing is recorded";
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit the registration file's write fails and is
    // reported, rather than the signal ending the tool halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    bool unregister = false;
    const char* library = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0) unregister = true;
        else library = argv[i];
    }
    if (!library) {
        std::fprintf(stderr, "usage: comregister [-u] <library>\n");
        return 2;
    }
    com::LibraryFault unloaded;
    com::LoadedFile loaded;
    void* handle = com::LoadRegularLibrary(library, RTLD_NOW | RTLD_LOCAL, unloaded, &loaded);
    if (!handle) {
        std::fprintf(stderr, "comregister: %s\n", LoadFailure(library, unloaded).c_str());
        return 1;
    }
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto fn = reinterpret_cast<tamberlo::com::DllRegisterServerFn>(::dlsym(handle, name));
    if (!fn) {
        std::fprintf(stderr, "comregister: %s has no %s\n", Quoted(library).c_str(), name);
        return 1;
    }
    if (!unregister && !RegistersItsOwnFile(reinterpret_cast<const void*>(fn), loaded)) {
        std::fprintf(stderr, "comregister: %s\n", ReplacedLibrary(library).c_str());
        return 1;
    }
    errno = 0;
    const tamberlo::com::HResult hr = fn();
    const int lastError = errno;
    if (hr != tamberlo::com::S_Ok) {
        // Replaced in the meantime, the library refuses to register itself.
        const std::string reason = !unregister && !RegistersItsOwnFile(reinterpret_cast<const void*>(fn), loaded)
                                       ? ReplacedLibrary(library)
                                       : FailureReason(lastError);
        std::fprintf(stderr, "comregister: %s failed (0x%08X): %s\n", name, static_cast<unsigned>(hr), reason.c_str());
        return 1;
    }
    std::printf("%s: %s succeeded (%s)\n", Quoted(library).c_str(), name, Quoted(com::RegistryFilePath()).c_str());
    return 0;
}
