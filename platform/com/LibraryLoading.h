#pragma once
// Loads a shared library by path as the class loader and the registering
// tool both do: a regular file only, and exactly the file that was looked
// at. Opening a FIFO would wait for a writer (for good if none comes) and a
// device may act when opened, so the file is opened without waiting, its
// open descriptor looked at, and the loader handed that descriptor's file
// (/proc/self/fd/N): a FIFO put in the path's place after the look is never
// opened. A name without a slash is the loader's to search for.
// Also whether the name the kernel gives a loaded library's file, which the
// library records for itself, still leads to that file.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "FileReading.h"

namespace tamberlo::com {

// Why a library was not loaded: what is wrong with its file (`fault` and
// `error`, as the file reader tells it); for a regular file that was opened
// but not shown under /proc/self/fd (/proc is not mounted, as in a bare
// chroot), `noProcFiles`; or, for a regular file the loader refused, the
// loader's own words, naming the library by its path, every character of
// them one a message can show (MessageQuote.h).
struct LibraryFault {
    ReadFault fault = ReadFault::None;
    int error = 0;
    bool noProcFiles = false;
    std::string loaderWords{};
};

// The file a library was loaded from, as the system told it when it was
// looked at; zeros for a name the loader searched for. Not the device and
// inode /proc/self/maps shows: on btrfs (a subvolume's device) and older
// overlay file systems those differ from what stat() says of the same file.
struct LoadedFile {
    dev_t device = 0;
    ino_t inode = 0;
};

// The loader's handle (dlopen's, with `mode`), or nullptr with the reason.
// `loaded` (when given) receives the file's identity. `afterLook` runs
// between the look and the load, for tests of what a change of the path
// then does.
void* LoadRegularLibrary(const std::string& path, int mode, LibraryFault& why, LoadedFile* loaded = nullptr,
                         const std::function<void()>& afterLook = {});

// The name the kernel gives the file that the code at `address` was loaded
// from (/proc/self/maps); nothing without /proc, or where no file is mapped.
std::optional<std::string> MappedFileName(const void* address);

// Whether `name` leads to the file `loaded` (nothing to compare for zeros):
// not for a file renamed over or removed since it was loaded, which the
// kernel names "<name> (deleted)", nor where the name now leads to another
// file or to none.
bool LeadsToLoadedFile(const std::string& name, const LoadedFile& loaded);

}  // namespace tamberlo::com
