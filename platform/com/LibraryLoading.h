#pragma once
// Loads a shared library by path as the class loader and the registering
// tool both do: a regular file only, and exactly the file that was looked
// at. Opening a FIFO would wait for a writer (for good if none comes) and a
// device may act when opened, so the file is opened without waiting, its
// open descriptor looked at, and the loader handed that descriptor's file
// (/proc/self/fd/N): a FIFO put in the path's place after the look is never
// opened. A name without a slash is the loader's to search for.

#include <string>

#include "FileReading.h"

namespace tamberlo::com {

// Why a library was not loaded: what is wrong with its file (`fault` and
// `error`, as the file reader tells it), or, for a regular file the loader
// refused, the loader's own words, naming the library by its path.
struct LibraryFault {
    ReadFault fault = ReadFault::None;
    int error = 0;
    std::string loaderWords{};
};

// The loader's handle (dlopen's, with `mode`), or nullptr with the reason.
void* LoadRegularLibrary(const std::string& path, int mode, LibraryFault& why);

}  // namespace tamberlo::com
