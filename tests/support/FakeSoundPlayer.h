#pragma once
// Records every sound the program plays instead of playing it; and sound
// files of any size that take no room, for the player's limit.

#include <QFile>
#include <QStringList>

#include "SoundPlayer.h"

namespace tamberlo::test {

class FakeSoundPlayer final : public SoundPlayer {
public:
    void PlayAsync(const QString& path) override { played << path; }
    QStringList played;
};

// 4 GiB: what a real player would take whole into memory.
constexpr qint64 kHugeSoundBytes = qint64(4) << 30;

// Makes the file `path` hold `size` bytes without storing them (a sparse
// file) and returns the path; empty when the file system refuses.
inline QString SparseSound(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size) ? path : QString();
}

}  // namespace tamberlo::test
