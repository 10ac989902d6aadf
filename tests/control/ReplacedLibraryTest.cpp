// The control library replaced on disk while a host has it loaded, as a
// reinstall or a rebuild does (a new copy renamed over it): the loaded code
// still tells its own version.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>
#include <memory>

#include "ControlFixture.h"
#include "Dispatch.h"
#include "KelvanorDispatchClient.h"

namespace kelvanor::test {
namespace {

namespace com = tamberlo::com;

using ReplacedLibraryTest = EmulatedModulesTest;

constexpr const char* kControlClassId = "{6B1F4C21-3D7A-4E52-9A0B-5C2E8D4F7A11}";

// Puts a fresh copy of the built library at `path` under a temporary name
// first, then renames it into place, as an installer does.
bool InstallCopy(const QString& path) {
    const QString spare = path + QStringLiteral(".new");
    return QFile::copy(QStringLiteral(KELVANOR_LIBRARY), spare) &&
           std::rename(QFile::encodeName(spare).constData(), QFile::encodeName(path).constData()) == 0;
}

// Closes the next modal dialog once it runs and gives its version line.
std::shared_ptr<QString> ReadNextVersionLine() {
    auto line = std::make_shared<QString>();
    QTimer::singleShot(0, [line] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            for (const QLabel* label : w->findChildren<QLabel*>())
                if (label->text().contains(QStringLiteral("Version"))) *line = label->text();
            w->close();
        }
    });
    return line;
}

TEST_F(ReplacedLibraryTest, TheAboutBoxTellsTheLoadedVersionAfterTheFileWasReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("libkelvanor.so"));
    ASSERT_TRUE(InstallCopy(path));
    // Stays loaded, as the class loader leaves it.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    const auto getClassObject = reinterpret_cast<com::DllGetClassObjectFn>(::dlsym(handle, "DllGetClassObject"));
    ASSERT_NE(getClassObject, nullptr);
    com::ClassFactory* factory = nullptr;
    ASSERT_EQ(getClassObject(kControlClassId, &factory), com::S_Ok);
    com::DispatchObject* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(&object), com::S_Ok);

    ASSERT_TRUE(InstallCopy(path));
    const auto line = ReadNextVersionLine();
    EXPECT_EQ(object->Invoke(tamberlo::kelvanor_dispid::AboutBox, {}, nullptr), com::S_Ok);
    EXPECT_EQ(line->toStdString(), "Brask Kelvanor ActiveX Control, Version 2.5.0.0");
    object->Release();
}

}  // namespace
}  // namespace kelvanor::test
