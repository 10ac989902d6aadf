// The program's message when the Kelvanor control cannot be hosted: the file
// it names is quoted as every path in a message is, so that a line or
// paragraph separator in it cannot break the message's line.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "InstalledServices.h"
#include "KelvanorHost.h"
#include "ScopedEnv.h"
#include "SharedState.h"

namespace tamberlo::test {
namespace {

TEST(KelvanorHost, TheMessageQuotesTheFileItNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString separator(QChar(0x2028));
    // A registration file that is a folder, and a registered library that is not there.
    const QString folder = dir.filePath(QStringLiteral("Com") + separator + QStringLiteral("Classes.reg"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString registry = dir.filePath(QStringLiteral("ComClasses.reg"));
    {
        QFile file(registry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("ProgID\\QORLAN32.Qorlan32Ctrl.1\\CLSID={1}\nCLSID\\{1}\\InprocServer32=%1\n")
                       .arg(dir.filePath(QStringLiteral("lib kelvanor") + separator + QStringLiteral(".so")))
                       .toUtf8());
    }
    const struct {
        QString registry;
        QString reason;
    } rows[] = {
        {folder, QStringLiteral("het registratiebestand %1/Com?Classes.reg kan niet gelezen worden: het pad is een map, "
                                "geen bestand")
                     .arg(dir.path())},
        {registry,
         QStringLiteral("%1/lib kelvanor?.so kan niet geladen worden: het bestand of zijn map bestaat niet").arg(dir.path())},
    };
    shared.TaalVlag = false;
    FakeDialogs dialogs;
    InstalledServices installed{{.dialogs = &dialogs}};
    for (const auto& row : rows) {
        const ScopedEnv env("TAMBERLO_COM_REGISTRY", QFile::encodeName(row.registry));
        ResetKelvanorHosting();
        dialogs.messages.clear();
        EXPECT_FALSE(HostKelvanorControl());
        EXPECT_EQ(dialogs.messages.join(QLatin1Char('|')).toStdString(),
                  QStringLiteral("De Kelvanor-besturing is niet beschikbaar (%1). Het programma werkt zonder Kelvanor-module.")
                      .arg(row.reason)
                      .toStdString());
    }
    ResetKelvanorHosting();
}

}  // namespace
}  // namespace tamberlo::test
