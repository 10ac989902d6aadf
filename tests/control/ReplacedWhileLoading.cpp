// A library renamed over while it loads, as a reinstall or a rebuild may do
// between a registering tool's load and its registration: its constructor
// puts a copy of its own file in its place. It registers as the control
// does, under the kernel's name for its file, whatever that has become.

#include <cstdio>
#include <filesystem>
#include <string>

#include "ComRegistry.h"
#include "Dispatch.h"
#include "LibraryLoading.h"

namespace com = tamberlo::com;

namespace {

std::string OwnName() { return com::MappedFileName(reinterpret_cast<const void*>(&OwnName)).value_or(std::string()); }

__attribute__((constructor)) void PutACopyInItsPlace() {
    const std::string name = OwnName();
    std::error_code failed;
    if (name.empty() || !std::filesystem::copy_file(name, name + ".new", failed)) return;
    std::rename((name + ".new").c_str(), name.c_str());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) com::HResult DllRegisterServer() {
    const std::string name = OwnName();
    return com::SetRegistryValues({{"CLSID\\{0}\\InprocServer32", name}}) ? com::S_Ok : com::SelfReg_E_TypeLib;
}
