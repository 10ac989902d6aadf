#pragma once
// Tests that act as another user (nobody) need a folder that user can
// reach: a clone or a temporary folder under root's home (mode 0700) it
// cannot enter, nor run, load or write what lies there, so TMPDIR alone
// will not always serve.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tamberlo::test {

constexpr unsigned kNobody = 65534;

// Whether user nobody may search the folder at `path` and every folder
// above it; asked of a child that has become nobody, so only as root.
bool NobodyReaches(const QString& path);

// A fresh folder of mode 0755 that nobody can reach, under the first of
// $TMPDIR, /tmp, /var/tmp and /dev/shm that serves (for `programs`, on a file
// system that lets programs and libraries run: /tmp is often mounted noexec);
// nullptr when none does, with every folder tried named in `tried`.
std::unique_ptr<QTemporaryDir> FolderNobodyReaches(QStringList& tried, bool programs = false);

}  // namespace tamberlo::test
