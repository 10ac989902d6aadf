#include "AboutDlg.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <dlfcn.h>

#include <cstdint>

#include "ControlMessages.h"
#include "LibraryLoading.h"

namespace kelvanor {
namespace {

// The library's version block. The marker bytes in front make it findable in
// the file; the search below builds its pattern at run time so that only the
// block itself carries the whole marker.
extern "C" __attribute__((used, visibility("hidden"))) const char kelvanorVersionBlock[] =
    "\xFE\xEF\x04\xBD"
    "VS_VERSION_INFO;FileVersion=2.5.0.0;ProductVersion=2.5.0.0;Translation=0409,04B0;"
    "FileDescription=Brask Kelvanor ActiveX Control;ProductName=Brask Kelvanor ActiveX Control;"
    "InternalName=Kelvanor;OriginalFilename=Kelvanor.ocx;";

QByteArray field(const QByteArray& block, const QByteArray& name) {
    const QByteArray key = name + '=';
    const int at = static_cast<int>(block.indexOf(';' + key));
    if (at < 0) return {};
    const int start = at + 1 + static_cast<int>(key.size());
    const int end = static_cast<int>(block.indexOf(';', start));
    return end < 0 ? QByteArray() : block.mid(start, end - start);
}

// The marker that opens a version block, put together here so that only
// the block itself carries it whole.
QByteArray blockMarker() {
    QByteArray marker("\xFE\xEF\x04");
    marker += '\xBD';
    marker += "VS_VERSION_INFO";
    return marker;
}

// The version and first translation of a block's text after its marker.
bool parseBlock(const QByteArray& block, std::array<std::uint16_t, 4>* version, VersionTranslation* translation) {
    const QList<QByteArray> parts = field(block, "FileVersion").split('.');
    const QList<QByteArray> lang = field(block, "Translation").split(',');
    if (parts.size() != 4 || lang.size() != 2) return false;
    for (int i = 0; i < 4; ++i) (*version)[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(parts[i].toUInt());
    if (translation) {
        translation->language = static_cast<std::uint16_t>(lang[0].toUInt(nullptr, 16));
        translation->codePage = static_cast<std::uint16_t>(lang[1].toUInt(nullptr, 16));
    }
    return true;
}

}  // namespace

QString OwnLibraryPath() {
    // The kernel's name of the file this code is mapped from: the loader's
    // name for it may be relative to the folder the loading program ran in,
    // or a descriptor's (/proc/self/fd/N) that was closed once the library
    // was loaded (the class loader loads exactly the file it looked at so).
    // A file renamed over or removed since it was loaded has no name: the
    // kernel's, "<name> (deleted)", and the loader's lead to another file
    // or to none.
    QString path;
    if (const auto mapped = tamberlo::com::MappedFileName(reinterpret_cast<const void*>(&GetOwnVersion))) {
        path = QFile::decodeName(QByteArray::fromStdString(*mapped));
        if (path.endsWith(QStringLiteral(" (deleted)"))) return {};
    }
    Dl_info info{};
    if (path.isEmpty() && ::dladdr(reinterpret_cast<void*>(&GetOwnVersion), &info) && info.dli_fname)
        path = QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
    return path;
}

bool GetVersionTranslation(const QString& path, std::array<std::uint16_t, 4>* version, VersionTranslation* translation) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    const QByteArray marker = blockMarker();
    const qsizetype at = data.indexOf(marker);
    if (at < 0) return false;
    const qsizetype end = data.indexOf('\0', at);
    const QByteArray block = data.mid(at + marker.size(), end < 0 ? 512 : end - at - marker.size());
    return parseBlock(block, version, translation);
}

std::array<std::uint16_t, 4> GetOwnVersion() {
    // The block this code was loaded with: the file by our name may since
    // have been replaced (a reinstall or a rebuild) or be out of reach.
    std::array<std::uint16_t, 4> v{};
    const QByteArray own = QByteArray::fromRawData(kelvanorVersionBlock, sizeof kelvanorVersionBlock - 1);
    if (!parseBlock(own.mid(blockMarker().size()), &v, nullptr)) v = {};
    return v;
}

QPixmap KelvanorLogo(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(0, 64, 128));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(255, 192, 0));
    const int r = std::min(width, height) / 3;
    p.drawEllipse(QPoint(r + 8, height / 2), r, r);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), std::max(8, height / 5), QFont::Bold));
    p.drawText(QRect(2 * r + 16, 0, width - 2 * r - 16, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Kelvanor"));
    return pixmap;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Brask Kelvanor ActiveX Control"));
    version_ = new QLabel(QStringLiteral("Brask Kelvanor ActiveX Control, Version "), this);
    auto* notice = new QLabel(QStringLiteral("Copyright (C) Brask. All rights reserved."), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* logo = new QLabel(this);
    logo->setPixmap(KelvanorLogo(300, 120));
    auto* layout = new QGridLayout(this);
    layout->addWidget(version_, 0, 0);
    layout->addWidget(ok, 0, 1);
    layout->addWidget(notice, 1, 0, 1, 2);
    layout->addWidget(logo, 2, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // OnInitDialog: the version follows the line's own text.
    const auto v = GetOwnVersion();
    version_->setText(version_->text() + QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
}

QString CAboutDlg::VersionLine() const { return version_->text(); }

void ShowAboutBox() {
    CAboutDlg dialog;
    RunModal(dialog);
}

}  // namespace kelvanor
