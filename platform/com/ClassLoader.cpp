/*
 * Resolves a ProgID to a library and a class id, loads that library as a regular file only, asks
 * its DllGetClassObject for the class's factory, and asks the factory for the object. Each failing
 * step returns nullptr through `fail`.
 */
#include "ClassLoader.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

#include "LibraryLoading.h"

namespace tamberlo::com {

DispatchObject* CreateObjectByProgId(const std::string& progId, CreateFailure* failure) {
    using Kind = CreateFailure::Kind;
    // Fills `failure` only when the caller passed one, so a null `failure` still yields nullptr.
    auto fail = [failure](CreateFailure why) -> DispatchObject* {
        if (failure) *failure = std::move(why);
        return nullptr;
    };
    std::string classId;
    RegistryFault unreadable;
    const auto library = LibraryForProgId(progId, &classId, &unreadable);
    // Checked before `library`, so an unreadable registration file is reported as such rather than
    // as NotRegistered.
    if (unreadable) return fail({.kind = Kind::RegistryUnreadable, .name = RegistryFilePath(), .registry = unreadable});
    if (!library) return fail({.kind = Kind::NotRegistered, .name = progId});
    LibraryFault unloaded;
    void* handle = LoadRegularLibrary(*library, RTLD_NOW | RTLD_LOCAL, unloaded);
    if (!handle) {
        // EISDIR catches a folder, which the file reader reports as Unreadable rather than
        // NotAFile.
        if (unloaded.fault == ReadFault::NotAFile || unloaded.error == EISDIR)
            return fail({.kind = Kind::NoRegularFile, .name = *library});
        if (unloaded.noProcFiles) return fail({.kind = Kind::ProcNotMounted, .name = *library});
        // With no file fault the loader itself refused, so its words are kept; otherwise the errno
        // text is used.
        const std::string detail = unloaded.fault == ReadFault::None ? unloaded.loaderWords : std::strerror(unloaded.error);
        return fail({.kind = Kind::CannotLoad, .name = *library, .detail = detail});
    }
    auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(::dlsym(handle, "DllGetClassObject"));
    if (!getClassObject) return fail({.kind = Kind::ServesNoClasses, .name = *library});
    ClassFactory* factory = nullptr;
    // A success code that leaves `factory` null also counts as ClassNotServed.
    if (getClassObject(classId.c_str(), &factory) != S_Ok || !factory)
        return fail({.kind = Kind::ClassNotServed, .name = *library, .classId = classId});
    DispatchObject* object = nullptr;
    if (factory->CreateInstance(&object) != S_Ok || !object) return fail({.kind = Kind::NotCreated, .classId = classId});
    return object;
}

}  // namespace tamberlo::com
