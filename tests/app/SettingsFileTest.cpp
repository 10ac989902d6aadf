// Tamberlo.ini and Poortsettings.dat in a temporary program folder.
#include <QFile>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>
#include <functional>
#include <limits>

#include "Controls.h"
#include "FakeDialogs.h"
#include "FullFileSystem.h"
#include "InstalledServices.h"
#include "PortSettingsFile.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempHome.h"

using namespace tamberlo;
using tamberlo::test::FakeDialogs;
using tamberlo::test::InstalledServices;
using tamberlo::test::TempHome;

namespace {

// Fixture giving each test a temporary program folder and a FakeDialogs that collects every
// message the code under test shows, installed as its dialog service.
class SettingsFileTest : public ::testing::Test {
protected:
    // The global `shared` is reset here because LeesInstellingen writes its results into it; tests
    // that expect a field to be kept, such as TaalVlag after a bad language line, rely on starting
    // from the default struct.
    void SetUp() override { shared = SharedState{}; }

    // Writes an ini file of the given seven lines (CR LF) and reads it.
    void Read(const QByteArray& bytes) {
        // The whole file is written before reading so the reader sees exactly these bytes;
        // `shared` is not reset, so fields a garbled file leaves alone keep what the previous Read
        // set.
        home.write("Tamberlo.ini", bytes);
        LeesInstellingen();
    }

    TempHome home;
    FakeDialogs fake;
    // Members are built in declaration order, so `fake` already exists when `installed` takes its
    // address; moving this field above `fake` would hand over a pointer to an unconstructed
    // object.
    InstalledServices installed{{.dialogs = &fake}};
};

// Exact bytes expected when a missing file is created: label lines alternate with values, language
// and port are padded by one blank on each side, and the address is bare.
const QByteArray kDefault =
    "Instellingen voor Tamberlo\r\n"
    "Laatst geselecteerde taal. 0 = Nederlands 1 = Engels\r\n"
    " 0 \r\n"
    "Ip-adres\r\n"
    "192.168.1.100\r\n"
    "Poort\r\n"
    " 120 \r\n";

QByteArray Ini(const char* language, const char* host, const char* port) {
    return QByteArray("Instellingen voor Tamberlo\r\nLaatst geselecteerde taal. 0 = Nederlands 1 = Engels\r\n") + language +
           "\r\nIp-adres\r\n" + host + "\r\nPoort\r\n" + port + "\r\n";
}

}  // namespace

TEST_F(SettingsFileTest, MissingFileIsCreatedByteExactWithTheDefaults) {
    // TaalVlag is set first so the test proves the reader clears it, rather than leaving an
    // untouched false.
    shared.TaalVlag = true;
    LeesInstellingen();
    EXPECT_EQ(home.read("Tamberlo.ini"), kDefault);
    EXPECT_FALSE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "192.168.1.100");
    EXPECT_EQ(shared.NetwerkPoort, 120);
    EXPECT_TRUE(fake.messages.isEmpty());

    // Reading the file just made gives the same values.
    shared = SharedState{};
    // Starting from a fresh SharedState means the address and port can only come from the file
    // just created.
    LeesInstellingen();
    EXPECT_EQ(shared.NetwerkAdres, "192.168.1.100");
    EXPECT_EQ(shared.NetwerkPoort, 120);
}

TEST_F(SettingsFileTest, FolderThatCannotHoldTheFileGivesDefaultsAndAMessageWithTheReason) {
    // SettingsPath() is evaluated when the lambda runs, so each expected message names the folder
    // TAMBERLO_HOME points at after the qputenv that comes before it.
    const auto notWritten = [](const char* reason) {
        return "Het instellingenbestand " + SettingsPath() + " kan niet geschreven worden.\n" + reason +
               "\nTaal voor deze sessie is aangepast.";
    };
    // A folder that does not exist cannot be created into; the defaults still hold for the session
    // and the message gives the missing-path reason.
    qputenv("TAMBERLO_HOME", home.file("geen/map").toLocal8Bit());
    LeesInstellingen();
    EXPECT_EQ(shared.NetwerkAdres, "192.168.1.100");
    EXPECT_EQ(shared.NetwerkPoort, 120);
    EXPECT_EQ(fake.messages, QStringList{notWritten("Het bestand of zijn map bestaat niet.")});

    // A full file system: no file, not even an empty one.
    test::FullFileSystem disk;
    qputenv("TAMBERLO_HOME", QFile::encodeName(disk.path()));
    disk.Fill();
    LeesInstellingen();
    // The expected reason depends on whether the full file system is really mounted: out of space
    // if it is, file size limit otherwise.
    EXPECT_EQ(fake.messages.last(),
              notWritten(disk.mounted() ? "Er is geen ruimte meer op de schijf." : "Het bestand wordt te groot."));
    // An empty Files list shows a failed write leaves no file behind, not even a truncated one.
    EXPECT_TRUE(QDir(disk.path()).entryList(QDir::Files).isEmpty());

    // A read-only file system is no missing write permission.
    test::FullFileSystem readOnly;
    // When a read-only file system cannot be made, the test ends as skipped here; the checks above
    // have already run.
    if (!readOnly.MakeReadOnly()) GTEST_SKIP() << "the read-only file system: " << readOnly.why();
    qputenv("TAMBERLO_HOME", QFile::encodeName(readOnly.path()));
    LeesInstellingen();
    EXPECT_EQ(fake.messages.last(), notWritten("Het bestandssysteem is alleen-lezen."));
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadGivesDefaultsAndAMessageAndIsNeverReplaced) {
    const QString path = home.file("Tamberlo.ini");
    // A valid seven-line file followed by 64 KiB of blanks, so it is refused for its size alone
    // and its language 1 and port 2400 must not be taken.
    const QByteArray large = Ini(" 1 ", "10.0.0.7", " 2400 ") + QByteArray(64 * 1024, ' ');
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool()> kept;
        const char* reason;
    } files[] = {
        {"far larger than seven lines", [&] { home.write("Tamberlo.ini", large); },
         [&] { return home.read("Tamberlo.ini") == large; }, "Het bestand is te groot."},
        {"a folder", [&] { QDir(home.path()).mkdir("Tamberlo.ini"); }, [&] { return QFileInfo(path).isDir(); },
         "Het pad is een map, geen bestand."},
    };
    for (const auto& file : files) {
        file.make();
        // Non-default values are set before each read so the expectations prove the defaults are
        // written over them; clearing messages keeps each row to its own message.
        shared.TaalVlag = true;
        shared.NetwerkPoort = 1;
        fake.messages.clear();
        LeesInstellingen();
        EXPECT_FALSE(shared.TaalVlag) << file.what;
        EXPECT_EQ(shared.NetwerkAdres, "192.168.1.100") << file.what;
        EXPECT_EQ(shared.NetwerkPoort, 120) << file.what;
        EXPECT_EQ(fake.messages,
                  QStringList{"Het instellingenbestand " + path + " kan niet gelezen worden.\n" + file.reason +
                              "\nDe standaardinstellingen gelden voor deze sessie; het bestand wordt niet vervangen."})
            << file.what;
        // Not by a change of language or address either.
        EXPECT_FALSE(WriteSettings(true, "pc3", 8080)) << file.what;
        // The file's bytes, or the folder, must survive both the refused read and the refused
        // write.
        EXPECT_TRUE(file.kept()) << file.what;
        // remove frees the path for the file row and rmdir for the folder row; the path must be
        // free before the next row's make runs.
        ASSERT_TRUE(QFile::remove(path) || QDir(home.path()).rmdir("Tamberlo.ini")) << file.what;
    }
}

TEST_F(SettingsFileTest, LanguageHostAndPortAreRead) {
    Read(Ini(" 1 ", "10.0.0.7", " 2400 "));
    EXPECT_TRUE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "10.0.0.7");
    EXPECT_EQ(shared.NetwerkPoort, 2400);

    // A quoted host comes back without its quotes, and an unpadded port reads like a padded one.
    Read(Ini(" 0 ", "\"pc-lokaal\"", "80"));
    EXPECT_FALSE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "pc-lokaal");
    EXPECT_EQ(shared.NetwerkPoort, 80);
}

TEST_F(SettingsFileTest, GarbledFilesFallBackLineByLine) {
    // A language other than 0 or 1 keeps the language; a host with a comma is cut there.
    Read(Ini(" 2 ", "10.0.0.8,extra", " 99999 "));
    EXPECT_FALSE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "10.0.0.8");
    EXPECT_EQ(shared.NetwerkPoort, 120);

    // TaalVlag is set true because a language line that is not 0 or 1 keeps the current value,
    // which shows only when it differs from the default.
    shared.TaalVlag = true;
    Read(Ini("Engels", "", "poort"));
    EXPECT_TRUE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "192.168.1.100");
    EXPECT_EQ(shared.NetwerkPoort, 120);

    // A comma in a label line does not shift the values (read line by line); LF line ends do.
    shared = SharedState{};
    Read("Instellingen, Tamberlo\nLaatst, taal\n1\nIp-adres\n10.9.9.9\nPoort\n-3\n");
    EXPECT_TRUE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "10.9.9.9");
    EXPECT_EQ(shared.NetwerkPoort, 120);

    // Too few lines, and an empty file: defaults, and the file stays as it was.
    shared = SharedState{};
    // The language on the third line is still taken, while the missing address and port lines give
    // their defaults.
    Read("Instellingen voor Tamberlo\r\nx\r\n 1 \r\n");
    EXPECT_TRUE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "192.168.1.100");
    EXPECT_EQ(shared.NetwerkPoort, 120);
    // An empty file is read silently and, unlike a missing one, is not rewritten with the
    // defaults.
    Read("");
    EXPECT_EQ(shared.NetwerkPoort, 120);
    EXPECT_EQ(home.read("Tamberlo.ini"), "");
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(SettingsFileTest, WriterWritesTheSevenLines) {
    ASSERT_TRUE(WriteSettings(true, "pc3", 8080));
    // A negative port gets no blank before its minus sign: 8080 is written as " 8080 " but -5 as
    // "-5 ".
    EXPECT_EQ(home.read("Tamberlo.ini"), Ini(" 1 ", "pc3", " 8080 "));
    ASSERT_TRUE(WriteSettings(false, "pc4", -5));
    EXPECT_EQ(home.read("Tamberlo.ini"), Ini(" 0 ", "pc4", "-5 "));

    shared.TaalVlag = true;
    WinsockHost().SetRemoteHost("10.1.2.3");
    WinsockHost().SetRemotePort(121);
    // The host and port come from WinsockHost() and the language from shared.TaalVlag.
    ASSERT_TRUE(WriteSettingsFromWinsock());
    EXPECT_EQ(home.read("Tamberlo.ini"), Ini(" 1 ", "10.1.2.3", " 121 "));

    qputenv("TAMBERLO_HOME", home.file("geen/map").toLocal8Bit());
    // The writer returns false rather than creating the missing folder.
    EXPECT_FALSE(WriteSettings(false, "x", 1));
}

TEST_F(SettingsFileTest, TheWriterKeepsTheFilesAddressForOneItWouldNotGiveBack) {
    const QString refused[] = {"10.0.0.5,6", "\"10.0.0.5", " 10.0.0.5", "10.0.0.5 ", "pc\r\n4", "pc-Ω", QString(70000, 'a'), ""};
    // A new file gets the default address.
    ASSERT_TRUE(WriteSettings(false, refused[0], 1));
    // With no file yet, a refused host is replaced by the default address rather than written.
    EXPECT_EQ(home.read("Tamberlo.ini"), Ini(" 0 ", "192.168.1.100", " 1 "));
    ASSERT_TRUE(WriteSettings(true, "pc3", 8080));
    for (const QString& host : refused) {
        SCOPED_TRACE(host.left(20).toStdString());
        // Each refused host leaves the address already in the file while the language and port are
        // still written.
        ASSERT_TRUE(WriteSettings(false, host, 1));
        EXPECT_EQ(home.read("Tamberlo.ini"), Ini(" 0 ", "pc3", " 1 "));
    }
    // A file of short lines whose own address would make it too large as the
    // program writes it: the default, not a write that fails every time.
    const QString large(64 * 1024 - 20, 'b');
    // Its own address fits this file of short lines, but with the program's label lines it would
    // pass the size the file is read to.
    home.write("Tamberlo.ini", "a\r\nb\r\n0\r\nc\r\n" + large.toLatin1() + "\r\nd\r\n1\r\n");
    ASSERT_TRUE(WriteSettings(false, large, 1));
    EXPECT_EQ(home.read("Tamberlo.ini"), Ini(" 0 ", "192.168.1.100", " 1 "));
}

// An address is taken only when the file, as it is read at the next start,
// gives it back: not empty (that reads as the default), not past the size
// the file is read to with any port, not cut or changed by the reading.
TEST_F(SettingsFileTest, AnAddressIsRefusedWithItsReasonUnlessTheFileGivesItBack) {
    // Long's minimum has the most characters of any port, so `longest` is the largest address that
    // still fits in 64 KiB with whatever port is written.
    const Long widestPort = std::numeric_limits<Long>::min();
    const qsizetype longest = 64 * 1024 - SettingsText(false, "", widestPort).size();
    // The refusal quotes only the first 80 characters plus "..." and gives the full length; a
    // one-character host is quoted whole, as the English check below shows.
    const QString tooLong =
        "Het netwerkadres \"" + QString(80, 'a') + "...\" is te lang voor het instellingenbestand (%1 tekens).";
    const struct {
        QString host;
        AddressRefusal why;
        QString text;
    } rows[] = {
        {"", AddressRefusal::Empty, "Het netwerkadres is leeg."},
        {"  ", AddressRefusal::Empty, "Het netwerkadres is leeg."},
        {QString(70000, 'a'), AddressRefusal::TooLong, tooLong.arg(70000)},
        {QString(longest + 1, 'a'), AddressRefusal::TooLong, tooLong.arg(longest + 1)},
        {QString(longest, 'a'), AddressRefusal::None, ""},
        {"10.0.0.5,6", AddressRefusal::Unkept,
         "Het netwerkadres \"10.0.0.5,6\" bevat tekens die het instellingenbestand niet kan bewaren."},
        {"192.168.1.100", AddressRefusal::None, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.host.size());
        // Reset for each row because the read-back below sets TaalVlag from a file written with
        // language 1, which would turn the next row's texts English.
        shared.TaalVlag = false;
        EXPECT_EQ(SettingsAddressRefusal(row.host), row.why);
        EXPECT_EQ(TextAddressRefused(row.host, row.why), row.text);
        if (row.why != AddressRefusal::None) continue;
        // What is taken comes back at the next start, whatever the port.
        for (const Long port : {widestPort, Long(65535)}) {
            ASSERT_TRUE(WriteSettings(true, row.host, port));
            LeesInstellingen();
            EXPECT_EQ(shared.NetwerkAdres, row.host);
        }
    }
    shared.TaalVlag = true;
    EXPECT_EQ(TextAddressRefused("", AddressRefusal::Empty), "The network address is empty.");
    EXPECT_EQ(TextAddressRefused("a", AddressRefusal::TooLong),
              "The network address \"a\" is too long for the settings file (1 characters).");
    // Neither the refusal check nor its text shows a message itself.
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(SettingsFileTest, WriteFailureMessagesGiveTheReasonInTheLanguage) {
    // With EACCES the text is one short sentence without the path; the other failures give the
    // path, a reason line and the session text on separate lines.
    const SettingsWriteFailure noPermission{ReadFault::None, EACCES};
    EXPECT_EQ(TextSettingsNotWritten(TextAddressForSession(), noPermission),
              "Er zijn geen schrijfrechten. IP-adres voor deze sessie is aangepast.");
    // The reason comes from the ReadFault here, since errno is 0.
    EXPECT_EQ(TextSettingsNotWritten(TextPortForSession(), {ReadFault::NotAFile, 0}),
              "Het instellingenbestand " + SettingsPath() +
                  " kan niet geschreven worden.\nHet pad leidt niet naar een gewoon bestand, maar bijvoorbeeld naar een pipe "
                  "of een apparaat.\nPoort voor deze sessie is aangepast.");
    shared.TaalVlag = true;
    EXPECT_EQ(TextSettingsNotWritten(TextLanguageForSession(), noPermission),
              "File write protected. Language settings only for this session.");
    EXPECT_EQ(TextSettingsNotWritten(TextAddressForSession(), noPermission),
              "File write protected. IP-address applied only for this session.");
    EXPECT_EQ(TextSettingsNotWritten(TextLanguageForSession(), {ReadFault::None, EROFS}),
              "The settings file " + SettingsPath() +
                  " cannot be written.\nThe file system is read-only.\nLanguage settings only for this session.");
}

// ---- Poortsettings.dat -------------------------------------------------------

TEST_F(SettingsFileTest, TheSampleFilesRead) {
    // The preprocessor pastes the source folder onto the literal, so the shipped samples are
    // copied into the temporary folder as if installed.
    const QString samplesFolder = QStringLiteral(TAMBERLO_SOURCE_DIR "/assets/samples/");
    for (const char* name : {"Tamberlo.ini", "Poortsettings.dat"}) {
        QFile f(samplesFolder + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        home.write(name, f.readAll());
    }
    LeesInstellingen();
    ReadPortSettings();
    EXPECT_TRUE(shared.TaalVlag);
    EXPECT_EQ(shared.NetwerkAdres, "127.0.0.1");
    EXPECT_EQ(shared.NetwerkPoort, 120);
    // The sample's first address reads as 0xE010; the other two equal the defaults.
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0xE010, 0x278, 0x3BC}));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(SettingsFileTest, PortAddressesDefaultWithoutTheFile) {
    // {1, 2, 3} proves the defaults are written over the old addresses when there is no file.
    shared.ParallellePoortAdressen = {1, 2, 3};
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0x378, 0x278, 0x3BC}));
}

TEST_F(SettingsFileTest, PortAddressesAreReadInHexadecimal) {
    // The first line is a title; values are hexadecimal without a prefix and in either case.
    home.write("Poortsettings.dat", "Poortadressen LPT1 LPT2 LPT3\r\n378\r\n278\r\n3bc\r\n");
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0x378, 0x278, 0x3BC}));

    // Fields split at a comma as well as at a line end, and surrounding blanks and a leading zero
    // are allowed: "0c000" reads as 0xC000.
    home.write("Poortsettings.dat", "Poorten\r\nD010, 0c000 \r\nffff\r\n");
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0xD010, 0xC000, 0xFFFF}));
}

TEST_F(SettingsFileTest, PortFileNameIsMatchedWithoutRegardToCase) {
    // A name differing only in case is found, so this upper-case file is read.
    home.write("POORTSETTINGS.DAT", "x\r\nE800\r\nE880\r\nE900\r\n");
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0xE800, 0xE880, 0xE900}));
}

TEST_F(SettingsFileTest, BadPortFieldsKeepTheirDefaults) {
    // Neither "&H378" nor 12345 is taken, and the missing third field keeps its default.
    home.write("Poortsettings.dat", "titel\r\n&H378\r\n12345\r\n");
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0x378, 0x278, 0x3BC}));

    // A bad field costs only its own slot: "zz" leaves 0x378 while 2F8 in the second slot is
    // taken.
    home.write("Poortsettings.dat", "titel\r\nzz\r\n2F8\r\n");
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0x378, 0x2F8, 0x3BC}));

    home.write("Poortsettings.dat", "");
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0x378, 0x278, 0x3BC}));

    // A FIFO by the name is not waited on: it reads as no file.
    ASSERT_TRUE(QFile::remove(home.file("Poortsettings.dat")));
    // mkfifo returns 0 on success; the reader must return with the defaults instead of blocking on
    // a FIFO that has no writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.file("Poortsettings.dat")).constData(), 0600), 0);
    shared.ParallellePoortAdressen = {1, 2, 3};
    ReadPortSettings();
    EXPECT_EQ(shared.ParallellePoortAdressen, (std::array<Long, 3>{0x378, 0x278, 0x3BC}));
}
