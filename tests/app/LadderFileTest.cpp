// The ladder file on disk and the three file commands, with real files in a
// temporary program folder and scripted dialogs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <tuple>

#include "Controls.h"
#include "EveryKindLadder.h"
#include "FakeDialogs.h"
#include "FifoWatchdog.h"
#include "FileCommands.h"
#include "FileMode.h"
#include "FileSizeLimit.h"
#include "FullFileSystem.h"
#include "InstalledServices.h"
#include "LadderFile.h"
#include "LadderStore.h"
#include "LadderView.h"
#include "MessageQuote.h"
#include "ProcessSetup.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "TempHome.h"
#include "UnsavedLadder.h"

using namespace tamberlo;
using tamberlo::test::FakeDialogs;
using tamberlo::test::InstalledServices;
using tamberlo::test::TempHome;

namespace {

// Reads a reference file through test::ReadGolden and hands its bytes back as a QByteArray, so
// they can be compared with what was written or edited before a read.
QByteArray Golden(const char* name) { return QByteArray::fromStdString(test::ReadGolden(name)); }

// The tables of golden/every_kind.vpp, over a cleared state.
void LoadEveryKind() {
    // Copies the reference ladder into the shared tables. Condition rows start at 1, so row 0 of
    // Condities is never set here. Action rows run from 0 up to and including kRungs.
    const LadderData d = test::EveryKind();
    for (int i = 1; i <= kConditions; ++i)
        for (int k = 0; k < kConditionColumns; ++k) shared.Condities[i][k] = d.conditions[i][k];
    for (int r = 0; r <= kRungs; ++r) {
        for (int k = 0; k < kActionColumns; ++k) shared.Acties[r][k] = d.actions[r][k];
        // Only non-empty sound names are copied. Rows the reference ladder leaves empty keep
        // whatever the caller put there; callers start from a reset state.
        if (!d.soundFolders[r].empty()) shared.GeluidMappen[r] = QString::fromStdString(d.soundFolders[r]);
        if (!d.soundFiles[r].empty()) shared.GeluidBestanden[r] = QString::fromStdString(d.soundFiles[r]);
    }
    // A name of a row that is no sound row is not written.
    shared.GeluidMappen[8] = "/oud";
    WinsockHost().SetRemoteHost("127.0.0.1");
    WinsockHost().SetRemotePort(120);
}

// Each test runs against the process-wide shared and ladderView objects. The fixture resets them
// and the peer before every test.
class LadderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared = SharedState{};
        ladderView = LadderView{};
        WinsockHost().SetRemoteHost("10.0.0.1");
        WinsockHost().SetRemotePort(4000);
    }
    // Holds what a refused read or a refused command must leave alone: the two tables, the sound
    // folders, the window caption and the peer. GeluidBestanden and the other view fields are not
    // part of it.
    struct Snapshot {
        decltype(shared.Condities) c;
        decltype(shared.Acties) a;
        decltype(shared.GeluidMappen) m;
        QString caption;
        QString host;
        int port;
    };
    // Copies the current state so that ExpectUnchanged can compare against it later.
    Snapshot Take() {
        return {shared.Condities,           shared.Acties,
                shared.GeluidMappen,        ladderView.windowCaption,
                WinsockHost().RemoteHost(), WinsockHost().RemotePort()};
    }
    // Compares each field with the snapshot separately, so a failure points at the field that
    // moved.
    void ExpectUnchanged(const Snapshot& s) {
        EXPECT_EQ(shared.Condities, s.c);
        EXPECT_EQ(shared.Acties, s.a);
        EXPECT_EQ(shared.GeluidMappen, s.m);
        EXPECT_EQ(ladderView.windowCaption, s.caption);
        EXPECT_EQ(WinsockHost().RemoteHost(), s.host);
        EXPECT_EQ(WinsockHost().RemotePort(), s.port);
    }

    // Members are built in declaration order, so fake exists before installed takes its address,
    // and installed is destroyed first.
    TempHome home;
    FakeDialogs fake;
    InstalledServices installed{{.dialogs = &fake}};
};

}  // namespace

// The writer must reproduce the golden file byte for byte from the tables that LoadEveryKind sets.
TEST_F(LadderFileTest, WriterProducesTheGoldenBytes) {
    LoadEveryKind();
    const QString path = home.file("les.vpp");
    ASSERT_TRUE(SchrijfLadderOpDisk(path));
    EXPECT_EQ(home.read("les.vpp"), Golden("every_kind.vpp"));
    // Nothing but the file is left behind in the folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"les.vpp"});
}

// The file name is 251 letters plus ".vpp", which makes 255 bytes. The two links use relative
// targets: laatste.vpp points at a name in its own folder, and les.vpp points through "lessen/".
TEST_F(LadderFileTest, SavingOntoALinkWritesTheFileItNames) {
    LoadEveryKind();
    // A chain of two links to a file only its owner and group may read,
    // whose name is as long as a name can be (255 bytes).
    const QString file = "lessen/" + QString(251, 'l') + ".vpp";
    QDir(home.path()).mkdir("lessen");
    home.write(file, "oud");
    ASSERT_TRUE(test::SetFileMode(home.file(file), 0640));
    ASSERT_TRUE(QFile::link(QFileInfo(file).fileName(), home.file("lessen/laatste.vpp")));
    ASSERT_TRUE(QFile::link("lessen/laatste.vpp", home.file("les.vpp")));
    // The save goes through les.vpp. The test then expects both links still to be links, the
    // target to hold the new bytes, and its 0640 mode to be kept.
    ASSERT_TRUE(SchrijfLadderOpDisk(home.file("les.vpp")));
    EXPECT_TRUE(QFileInfo(home.file("les.vpp")).isSymLink());
    EXPECT_TRUE(QFileInfo(home.file("lessen/laatste.vpp")).isSymLink());
    EXPECT_EQ(home.read(file), Golden("every_kind.vpp"));
    EXPECT_EQ(test::FileMode(home.file(file)), 0640u);
}

// The cells set before the read check three rules: what the file covers is replaced, and a sound
// folder on a row that is not a sound row in the file is kept.
TEST_F(LadderFileTest, ReaderFillsTablesPeerAndCaption) {
    const QString path = home.write("les.vpp", Golden("every_kind.vpp"));
    shared.Condities[200] = {3, 1, 1, 0, 0, 0};  // replaced by the file's empty cell
    shared.GeluidMappen[9] = "/blijft";          // not a sound row in the file: kept
    shared.GeheugenToestand[2] = true;           // cleared with the ladder

    ASSERT_TRUE(LeesLadderVanDisk(path));
    EXPECT_TRUE(fake.messages.isEmpty());

    // The tables are copied out before the state is rebuilt from LoadEveryKind for comparison. Row
    // 8's "/oud" is then cleared, because the file never holds it.
    const auto conditions = shared.Condities;
    const auto actions = shared.Acties;
    const auto folders = shared.GeluidMappen;
    shared = SharedState{};
    LoadEveryKind();
    shared.GeluidMappen[8].clear();
    EXPECT_EQ(conditions, shared.Condities);
    EXPECT_EQ(actions, shared.Acties);
    EXPECT_EQ(folders[6], "/home/leerling/Geluiden");
    EXPECT_EQ(folders[7], "/snd/a,b");
    EXPECT_EQ(folders[9], "/blijft");
    EXPECT_EQ(WinsockHost().RemoteHost(), "127.0.0.1");
    EXPECT_EQ(WinsockHost().RemotePort(), 120);
    // A successful read also fills the panel fields with the file's peer; the port appears as
    // text.
    EXPECT_EQ(ladderView.panelIpAddress, "127.0.0.1");
    EXPECT_EQ(ladderView.panelPort, "120");
    // After the read, the caption is the fixed title, a space, and the path that was read.
    EXPECT_EQ(ladderView.windowCaption, FixedTitle() + " " + path);
}

// Row 9 is turned into a sound row (4 in column 0) so that its non-ASCII folder and file names are
// written and must come back unchanged.
TEST_F(LadderFileTest, RoundTripKeepsTablesNamesAndPeer) {
    LoadEveryKind();
    shared.Acties[9] = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    shared.GeluidMappen[9] = QString::fromUtf8("/muziek/été");
    shared.GeluidBestanden[9] = QString::fromUtf8("déjà vu.wav");
    const auto before = Take();
    const QString path = home.file("rond.vpp");
    ASSERT_TRUE(SchrijfLadderOpDisk(path));
    // The ladder is cleared and the host is changed before reading, so the expectations can only
    // pass if the read restores them.
    WisLadderProgramma();
    WinsockHost().SetRemoteHost("x");
    ASSERT_TRUE(LeesLadderVanDisk(path));
    EXPECT_EQ(shared.Condities, before.c);
    EXPECT_EQ(shared.Acties, before.a);
    EXPECT_EQ(shared.GeluidMappen[9], QString::fromUtf8("/muziek/été"));
    EXPECT_EQ(shared.GeluidBestanden[9], QString::fromUtf8("déjà vu.wav"));
    EXPECT_EQ(WinsockHost().RemoteHost(), before.host);
}

TEST_F(LadderFileTest, LineEndsInNamesCannotBreakTheFile) {
    LoadEveryKind();
    shared.GeluidBestanden[6] = "bel\r\n 7 4 0.wav";
    WinsockHost().SetRemoteHost("pc\n1");
    const QString path = home.file("namen.vpp");
    ASSERT_TRUE(SchrijfLadderOpDisk(path));
    ASSERT_TRUE(LeesLadderVanDisk(path));
    EXPECT_EQ(shared.GeluidBestanden[6], "bel?? 7 4 0.wav");
    // Row 7's folder, which follows in the file, must come through intact.
    EXPECT_EQ(shared.GeluidMappen[7], "/snd/a,b");
    EXPECT_EQ(WinsockHost().RemoteHost(), "pc?1");
}

TEST_F(LadderFileTest, FileWithoutSettingsKeepsThePeer) {
    QByteArray bytes = Golden("every_kind.vpp");
    // Cutting the golden file at "Instellingen" leaves a file with tables but no settings section.
    bytes.truncate(bytes.indexOf("Instellingen"));
    const QString path = home.write("oud.vpp", bytes);
    ASSERT_TRUE(LeesLadderVanDisk(path));
    // Without settings, the SetUp peer stays. Acties[90][1] equal to 43 shows the action section
    // was still read.
    EXPECT_EQ(WinsockHost().RemoteHost(), "10.0.0.1");
    EXPECT_EQ(WinsockHost().RemotePort(), 4000);
    EXPECT_EQ(shared.Acties[90][1], 43);
}

TEST_F(LadderFileTest, MalformedFileKeepsTheLoadedLadderAndNamesTheLine) {
    LoadEveryKind();
    // Row 50 and the caption are changed away from the reference so the snapshot differs from
    // anything a read could produce.
    shared.Condities[50] = {3, 2, 2, 0, 0, 0};
    ladderView.windowCaption = "vorige";
    const auto before = Take();

    QByteArray bad = Golden("every_kind.vpp");
    // One numeric field becomes "X". The message must name the file line of that record and quote
    // the field in double quotes.
    bad.replace(" 9    3     2     8 ", " 9    3     2     X ");
    const QString path = home.write("kapot.vpp", bad);
    EXPECT_FALSE(LeesLadderVanDisk(path));
    ExpectUnchanged(before);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].contains("regel 14")) << fake.messages[0].toStdString();
    EXPECT_TRUE(fake.messages[0].contains("\"X\"")) << fake.messages[0].toStdString();

    // With TaalVlag set the message is in English. A file cut at 2000 bytes must be reported as
    // ending too early, again with a line named.
    shared.TaalVlag = true;
    EXPECT_FALSE(LeesLadderVanDisk(home.write("kort.vpp", Golden("every_kind.vpp").left(2000))));
    ExpectUnchanged(before);
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.messages[1].contains("line ")) << fake.messages[1].toStdString();
    EXPECT_TRUE(fake.messages[1].contains("ends too early")) << fake.messages[1].toStdString();

    // A file that cannot be read: the message gives the reason. A FIFO is
    // not waited on, and stays a FIFO.
    shared.TaalVlag = false;
    // A FIFO made with mkfifo must be refused as "not an ordinary file" without the read blocking
    // on it.
    const QString fifo = home.file("pijp.vpp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char* reason;
    } unreadable[] = {
        {home.file("bestaat-niet.vpp"), "Het bestand of zijn map bestaat niet."},
        {fifo, "Het pad leidt niet naar een gewoon bestand, maar bijvoorbeeld naar een pipe of een apparaat."},
    };
    // Messages are cleared on each pass, so each path must give exactly one message with the fixed
    // wording around the reason.
    for (const auto& file : unreadable) {
        fake.messages.clear();
        EXPECT_FALSE(LeesLadderVanDisk(file.path));
        ExpectUnchanged(before);
        EXPECT_EQ(fake.messages, QStringList{"Het ladderprogramma " + file.path +
                                             " kan niet gelezen worden.\nHet bestand kan niet geopend worden. " + file.reason +
                                             "\nHet huidige ladderprogramma blijft staan."});
    }
    // lstat, which does not follow links, confirms the FIFO still exists as a FIFO after the
    // reads.
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(LadderFileTest, MessagesQuoteOnlyPrintableCharactersOfAShortenedField) {
    QByteArray bad = Golden("every_kind.vpp");
    // The bad field is seven unprintable or control bytes, then 200 'A's, then a space.
    bad.replace(" 9    3     2     8 ", " 9    3     2     \x01\x1b[2J\x7f\x81" + QByteArray(200, 'A') + " ");
    EXPECT_FALSE(LeesLadderVanDisk(home.write("binary.vpp", bad)));
    ASSERT_EQ(fake.messages.size(), 1);
    const QString m = fake.messages[0];
    const QString quoted = m.section(QLatin1Char('"'), 1, 1);
    // The quote is cut to 40 characters plus "...": 7 characters from the leading bytes, each
    // unprintable one shown as '?', and then 33 'A's.
    EXPECT_EQ(quoted.toStdString(), "??[2J??" + std::string(33, 'A') + "...");
    // The whole message may hold only printable characters and '\n', so the raw bytes cannot reach
    // the message box.
    for (QChar c : m) EXPECT_TRUE(c.isPrint() || c == QLatin1Char('\n')) << m.toStdString();
}

TEST(MessageQuote, LineAndParagraphBreaksAreQuotedAsUnprintable) {
    // U+2028, U+2029 and U+0085 break a message box's line as a line end does.
    EXPECT_EQ(Quotable(QString::fromUtf8("10.0\u20280.5\u2029x\u0085y\nz\u000b\u000c")), "10.0?0.5?x?y?z??");
    // Printable non-ASCII text, including a character outside the BMP, is left as it is.
    EXPECT_EQ(Quotable(QString::fromUtf8("pc-Ω 𝄞")), QString::fromUtf8("pc-Ω 𝄞"));
}

TEST_F(LadderFileTest, FailedWriteReturnsFalseAndLeavesNoFile) {
    LoadEveryKind();
    // The save into a folder that does not exist must fail, and must not create that folder.
    EXPECT_FALSE(SchrijfLadderOpDisk(home.file("geen-map/les.vpp")));
    EXPECT_FALSE(QFileInfo::exists(home.file("geen-map")));
    // A folder in place of the file: the folder stays as it was.
    QDir(home.path()).mkdir("map.vpp");
    // When a folder has the target name, the save must fail and the folder must stay a folder.
    EXPECT_FALSE(SchrijfLadderOpDisk(home.file("map.vpp")));
    EXPECT_TRUE(QFileInfo(home.file("map.vpp")).isDir());
    // A loop of links names no file: both stay links.
    ASSERT_TRUE(QFile::link("loop2.vpp", home.file("loop1.vpp")) && QFile::link("loop1.vpp", home.file("loop2.vpp")));
    EXPECT_FALSE(SchrijfLadderOpDisk(home.file("loop1.vpp")));
    EXPECT_TRUE(QFileInfo(home.file("loop1.vpp")).isSymLink());
    EXPECT_TRUE(QFileInfo(home.file("loop2.vpp")).isSymLink());
    // Larger than a ladder file is read: not written.
    ASSERT_EQ(shared.Acties[6][0], 4);
    shared.GeluidBestanden[6] = QString(16 * 1024 * 1024, 'a');
    EXPECT_FALSE(SchrijfLadderOpDisk(home.file("groot.vpp")));
    // Afterwards only the two loop links may be left in the folder: no groot.vpp, no partial or
    // temporary file.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::System), (QStringList{"loop1.vpp", "loop2.vpp"}));
}

// ---- the commands ----------------------------------------------------------

TEST_F(LadderFileTest, CommandsRefuseWhileARunIsOnOrPaused) {
    // The status values 1 and 2 are the two cases the test name calls a run that is on and a run
    // that is paused.
    LoadEveryKind();
    for (Integer status : {Integer(1), Integer(2)}) {
        shared.ProgrammaStatus = status;
        const auto before = Take();
        // Each of the three commands must refuse with one message, open no file dialog and change
        // nothing.
        CommandLezen();
        CommandSchrijven();
        CommandWissen();
        ExpectUnchanged(before);
        EXPECT_TRUE(fake.fileDialogs.isEmpty());
    }
    // Two statuses times three commands gives six identical messages.
    ASSERT_EQ(fake.messages.size(), 6);
    for (const QString& m : fake.messages) EXPECT_EQ(m, "Het programma 'loopt' op dit moment, u moet het eerst stoppen.");
    shared.TaalVlag = true;
    CommandWissen();
    EXPECT_EQ(fake.messages.last(), "The program is currently 'running', you'll have to stop it first.");
    EXPECT_TRUE(fake.titles.last().isEmpty()) << "the program's own title";
}

TEST_F(LadderFileTest, ReadCommandStartsInTheWorkFolder) {
    const QString path = home.write("les.vpp", Golden("every_kind.vpp"));
    // The default start folder is a fixed folder under the home folder.
    const QString workFolder = QDir::homePath() + "/Tamberlo";
    ladderView.fileDialogName = "/oud/les.vpp";  // the printed header names the file last opened

    // Even a cancelled dialog leaves the work folder created and opened at, and keeps the
    // remembered name and the empty ladder.
    CommandLezen();  // cancelled
    EXPECT_TRUE(MapBestaat(workFolder));
    EXPECT_EQ(fake.fileDialogs, QStringList{"open:" + workFolder});
    EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp");
    EXPECT_EQ(shared.Condities[1][0], 0);

    // A path to a missing file fails the read. The clear button keeps its empty picture, and the
    // remembered name stays as it was.
    fake.fileAnswers = {home.file("weg.vpp")};  // a name that does not exist
    CommandLezen();
    EXPECT_EQ(shared.Condities[1][0], 0);
    EXPECT_EQ(ladderView.clearPicture, "BtnWissenLeeg.bmp");
    EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].contains("Het bestand of zijn map bestaat niet.")) << fake.messages[0].toStdString();

    // A good read changes the clear button to its non-empty picture and remembers the path. No new
    // message is added.
    fake.fileAnswers = {path};
    CommandLezen();
    EXPECT_EQ(shared.Condities[1][1], 10);
    EXPECT_EQ(ladderView.fileDialogName, path);
    EXPECT_EQ(ladderView.clearPicture, "BtnWissen.bmp");
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(LadderFileTest, ReadCommandWithABadFileKeepsLadderNameAndPicture) {
    LoadEveryKind();
    RememberLadderAsSaved();  // as if read from that file: no question about unsaved work
    ladderView.fileDialogName = "/oud/les.vpp";
    const auto before = Take();
    // The file starts with a plausible header but then fails to parse. Ladder, name and picture
    // stay, and one message is shown.
    fake.fileAnswers = {home.write("slecht.vpp", "Ladderprogramma\r\nkapot\r\n")};
    CommandLezen();
    ExpectUnchanged(before);
    EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp");
    EXPECT_EQ(ladderView.clearPicture, "BtnWissenLeeg.bmp");
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(LadderFileTest, ReadCommandRefusesWhatIsNoLadderFileWithTheReason) {
    LoadEveryKind();
    RememberLadderAsSaved();
    ladderView.fileDialogName = "/oud/les.vpp";
    const auto before = Take();
    // The pipe, a link to /dev/zero and a folder each get a fixed reason. The pipe and the device
    // share a reason; the folder has its own.
    const test::FifoWatchdog fifo(home.file("pijp.vpp"));
    ASSERT_TRUE(fifo.Made());
    ASSERT_TRUE(QFile::link("/dev/zero", home.file("nul.vpp")));
    ASSERT_TRUE(QDir(home.path()).mkdir("map.vpp"));
    const QString notAFile = "Het pad leidt niet naar een gewoon bestand, maar bijvoorbeeld naar een pipe of een apparaat.";
    const struct {
        const char* name;
        QString reason;
    } files[] = {
        {"pijp.vpp", notAFile},
        {"nul.vpp", notAFile},
        {"map.vpp", "Het pad is een map, geen bestand."},
    };
    for (const auto& file : files) {
        fake.messages.clear();
        fake.fileAnswers = {home.file(file.name)};
        CommandLezen();
        EXPECT_EQ(fake.messages, QStringList{"Het ladderprogramma " + home.file(file.name) +
                                             " kan niet gelezen worden.\nHet bestand kan niet geopend worden. " + file.reason +
                                             "\nHet huidige ladderprogramma blijft staan."})
            << file.name;
        ExpectUnchanged(before);
        EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp") << file.name;
    }
    // The watchdog must not have fired by the end of the loop over the three refused paths.
    EXPECT_FALSE(fifo.Fired());
}

// A ladder's peer is taken whole or not at all: a refused address keeps the
// port in use too, and the message names the ladder and says why.
TEST_F(LadderFileTest, ALadderPeerIsTakenWholeOrNotAtAll) {
    // The 70000-character address is quoted as its first 80 characters plus "...", and its full
    // length is stated.
    const QString tooLong(70000, 'a');
    const struct {
        QByteArray settings;
        QString why;
    } rows[] = {
        {"IP-adres: \r\nPoort: 46121", "Het netwerkadres is leeg."},
        {"IP-adres: " + tooLong.toLatin1() + "\r\nPoort: 46121",
         "Het netwerkadres \"" + tooLong.left(80) + "...\" is te lang voor het instellingenbestand (70000 tekens)."},
        {"IP-adres: 127.0.0.1,6\r\nPoort: 46121",
         "Het netwerkadres \"127.0.0.1,6\" bevat tekens die het instellingenbestand niet kan bewaren."},
        {"IP-adres: \"127.0.0.1\r\nPoort: 46121",
         "Het netwerkadres \"\"127.0.0.1\" bevat tekens die het instellingenbestand niet kan bewaren."},
        {"IP-adres: 127.0.0.1\r\nPoort: 99999", "De poort ontbreekt of is geen poortnummer (0 tot 65535)."},
        // A port but no address line: its digits are no address either.
        {"Poort: 46121", "Het netwerkadres ontbreekt."},
    };
    // A name with a paragraph separator is quoted on the message's one line.
    const QString path = home.file(QString::fromUtf8("peer\u2029les.vpp"));
    // The U+2029 in the file name appears as '?' in the message, with the path in double quotes.
    const QString quoted = home.file("peer?les.vpp");
    // The peer in use before the reads; each refused row must leave exactly this peer.
    WinsockHost().SetRemoteHost("127.0.0.2");
    WinsockHost().SetRemotePort(46120);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings.left(40).toStdString());
        fake.messages.clear();
        // This cell is zeroed before each read, so reading 10 back proves the ladder part was
        // taken even though the peer was refused.
        shared.Condities[1][1] = 0;
        QByteArray bytes = Golden("every_kind.vpp");
        // Only the address and port lines of the golden file are replaced by the row's text.
        bytes.replace("IP-adres: 127.0.0.1\r\nPoort: 120", row.settings);
        home.write(QFileInfo(path).fileName(), bytes);
        ASSERT_TRUE(LeesLadderVanDisk(path));
        EXPECT_EQ(shared.Condities[1][1], 10);  // the ladder itself is read
        EXPECT_EQ(WinsockHost().RemoteHost(), "127.0.0.2");
        EXPECT_EQ(WinsockHost().RemotePort(), 46120);
        // The panel fields were reset in SetUp and are expected to stay empty, because a refused
        // peer is not shown.
        EXPECT_TRUE(ladderView.panelIpAddress.isEmpty());
        EXPECT_TRUE(ladderView.panelPort.isEmpty());
        EXPECT_EQ(fake.messages, QStringList{"Het ladderprogramma \"" + quoted +
                                             "\" is gelezen, maar zijn netwerkadres en poort worden niet overgenomen.\n" +
                                             row.why + "\nHet adres 127.0.0.2 en de poort 46120 blijven in gebruik."});
    }
    // A file that ends after its address has no port: the same.
    QByteArray noPort = Golden("every_kind.vpp");
    // The cut falls after the address line, so the file ends without any port line.
    noPort.truncate(noPort.indexOf("Poort: 120"));
    fake.messages.clear();
    ASSERT_TRUE(LeesLadderVanDisk(home.write("zonder-poort.vpp", noPort)));
    EXPECT_EQ(WinsockHost().RemoteHost(), "127.0.0.2");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].contains("\nDe poort ontbreekt")) << fake.messages[0].toStdString();

    shared.TaalVlag = true;
    // The same two refusals in English. The bindings unpack name, settings text and reason from
    // each tuple.
    for (const auto& [name, settings, why] : {std::tuple{"leeg.vpp", "IP-adres: \r\nPoort: 120", "is empty"},
                                              std::tuple{"zonder-adres.vpp", "Poort: 12x", "is missing"}}) {
        fake.messages.clear();
        QByteArray bytes = Golden("every_kind.vpp");
        bytes.replace("IP-adres: 127.0.0.1\r\nPoort: 120", settings);
        ASSERT_TRUE(LeesLadderVanDisk(home.write(name, bytes)));
        EXPECT_EQ(fake.messages, QStringList{"The ladder program \"" + home.file(name) +
                                             "\" has been read, but its network address and port are not taken.\nThe "
                                             "network address " +
                                             why + ".\nThe address 127.0.0.2 and the port 46120 stay in use."});
    }

    // The language button keeps the peer in use, and the next start reads it.
    ASSERT_TRUE(WriteSettingsFromWinsock());
    shared = SharedState{};
    LeesInstellingen();
    EXPECT_EQ(shared.NetwerkAdres, "127.0.0.2");
    EXPECT_EQ(shared.NetwerkPoort, 46120);
}

// The read and save messages name the file on one line, and whole: a long
// path cut short could be taken for another file.
TEST_F(LadderFileTest, ReadAndSaveMessagesQuoteTheWholePath) {
    // The folder name ends in U+2028 and the file name holds U+2029. Each must show as '?', and
    // the 200-character names must not be shortened.
    const QString folder = QString(200, 'm') + QString::fromUtf8("\u2028");
    const QString path = home.file(folder + "/" + QString(200, 'l') + QString::fromUtf8("\u2029x.vpp"));
    const QString quoted = home.file(QString(200, 'm') + "?/" + QString(200, 'l') + "?x.vpp");
    // The read fails because the folder was never created. The save that follows fails for the
    // same reason.
    EXPECT_FALSE(LeesLadderVanDisk(path));
    LoadEveryKind();
    fake.fileAnswers = {path};
    CommandSchrijven();
    EXPECT_EQ(fake.messages,
              (QStringList{
                  "Het ladderprogramma " + quoted +
                      " kan niet gelezen worden.\nHet bestand kan niet geopend worden. Het bestand of zijn map "
                      "bestaat niet.\nHet huidige ladderprogramma blijft staan.",
                  "Het ladderprogramma kan niet opgeslagen worden in " + quoted + ".\nHet bestand of zijn map bestaat niet."}));
}

TEST_F(LadderFileTest, ReadCommandAsksBeforeItDropsUnsavedWork) {
    const QString path = home.write("les.vpp", Golden("every_kind.vpp"));
    const QString question = "Het ladderprogramma is gewijzigd en niet opgeslagen.\nToch een ander ladderprogramma openen?";
    // Nothing changed since the start, since the read, since the write: no question.
    fake.fileAnswers = {path};
    CommandLezen();
    fake.fileAnswers = {path};
    CommandLezen();
    EXPECT_TRUE(fake.messages.isEmpty());

    // A changed cell: No keeps everything as it was.
    shared.Condities[1][1] = 11;
    const auto before = Take();
    ladderView.fileDialogName = "/oud/les.vpp";
    fake.fileAnswers = {path};
    // The question is answered with Cancel. The ladder, caption, peer and remembered name must
    // stay as they were.
    fake.msgAnswers = {MsgResult::Cancel};
    CommandLezen();
    ASSERT_EQ(fake.messages, QStringList{question});
    EXPECT_EQ(fake.titles, QStringList{"Let op"});
    ExpectUnchanged(before);
    EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp");

    // Yes reads the file over it.
    shared.TaalVlag = true;
    fake.fileAnswers = {path};
    CommandLezen();
    EXPECT_EQ(fake.messages.last(),
              "The ladder program has changed and has not been saved.\nOpen another ladder program anyway?");
    EXPECT_EQ(shared.Condities[1][1], 10);

    // Saved after a change, or cleared: nothing to lose again.
    fake.messages.clear();
    shared.Condities[1][1] = 11;
    // The first answer goes to the save dialog and the second to the read. After a save, the read
    // asks nothing.
    fake.fileAnswers = {home.file("nieuw.vpp"), path};
    CommandSchrijven();
    CommandLezen();
    shared.Condities[1][1] = 11;
    CommandWissen();  // answered OK
    fake.fileAnswers = {path};
    CommandLezen();
    // Over the save, the read, the clear and the final read, the only message is the clear
    // command's own question.
    EXPECT_EQ(fake.messages, QStringList{"Are you sure you want to delete the ladder program?"});
    EXPECT_EQ(shared.Condities[1][1], 10);
}

TEST_F(LadderFileTest, WorkFolderThatCannotBeCreatedFallsBackToHome) {
    // HOME points at a nested path that does not exist.
    const QString home2 = home.file("bestaat/niet");
    qputenv("HOME", home2.toLocal8Bit());
    // SetPad cannot create the work folder there. The dialog folder falls back to the home path
    // itself, one message names the intended work folder, and nothing is created.
    SetPad();
    EXPECT_EQ(ladderView.fileDialogFolder, home2);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].contains(home2 + "/Tamberlo"));
    EXPECT_FALSE(MapBestaat(home2));
}

TEST_F(LadderFileTest, WriteCommandAsksForConditionsThenActions) {
    // The condition check comes first: an empty ladder and a ladder with only an action both ask
    // for conditions. A condition without an action asks for actions.
    CommandSchrijven();
    shared.Acties[5][0] = 3;
    CommandSchrijven();
    shared.Acties[5][0] = 0;
    shared.Condities[270][0] = 3;
    CommandSchrijven();
    EXPECT_EQ(fake.messages, (QStringList{"U moet nog wel Condities invoeren!.", "U moet nog wel Condities invoeren!.",
                                          "U moet nog wel Acties invoeren!."}));
    shared.TaalVlag = true;
    CommandSchrijven();
    EXPECT_EQ(fake.messages.last(), "You'll have to introduce Actions!.");
    // None of these refusals opens a save dialog.
    EXPECT_TRUE(fake.fileDialogs.isEmpty());
}

TEST_F(LadderFileTest, WriteCommandWritesNewFilesAndAsksBeforeOverwriting) {
    LoadEveryKind();
    // The save dialog opens at fileDialogFolder, recorded by the fake as "save:" followed by the
    // folder.
    ladderView.fileDialogFolder = "/start";
    ladderView.fileDialogName = "/oud/les.vpp";
    CommandSchrijven();  // cancelled
    EXPECT_EQ(fake.fileDialogs, QStringList{"save:/start"});
    EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp");
    // The caption was reset in SetUp, and a cancelled save leaves it empty.
    EXPECT_TRUE(ladderView.windowCaption.isEmpty());

    const QString updated = home.file("nieuw.vpp");
    fake.fileAnswers = {updated};
    CommandSchrijven();
    EXPECT_EQ(home.read("nieuw.vpp"), Golden("every_kind.vpp"));
    EXPECT_EQ(ladderView.windowCaption, FixedTitle() + " " + updated);
    EXPECT_EQ(ladderView.fileDialogName, updated);
    EXPECT_TRUE(fake.messages.isEmpty());

    // Cancelling the overwrite question keeps the old bytes, the caption and the remembered name
    // from the previous successful save.
    const QString existing = home.write("bestaand.vpp", "oud");
    fake.fileAnswers = {existing};
    fake.msgAnswers = {MsgResult::Cancel};
    CommandSchrijven();
    EXPECT_EQ(home.read("bestaand.vpp"), "oud");
    EXPECT_EQ(ladderView.windowCaption, FixedTitle() + " " + updated);
    EXPECT_EQ(ladderView.fileDialogName, updated);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0], "Het bestand bestaat al. Overschrijven?");
    EXPECT_EQ(fake.titles[0], "Let op");

    fake.fileAnswers = {existing};
    fake.msgAnswers = {MsgResult::Ok};
    CommandSchrijven();
    EXPECT_EQ(home.read("bestaand.vpp"), Golden("every_kind.vpp"));
    EXPECT_EQ(ladderView.windowCaption, FixedTitle() + " " + existing);
}

TEST_F(LadderFileTest, FirstSaveStartsInTheWorkFolder) {
    LoadEveryKind();
    CommandSchrijven();  // cancelled
    const QString workFolder = QDir::homePath() + "/Tamberlo";
    EXPECT_EQ(fake.fileDialogs, QStringList{"save:" + workFolder});
    EXPECT_TRUE(MapBestaat(workFolder));
}

TEST_F(LadderFileTest, WriteCommandFirstNamesWhatTheFileCannotHold) {
    LoadEveryKind();
    // Rows 0, 3 and 5 become sound rows: column 0 is 4 and the other columns are zero.
    for (int r : {0, 3, 5}) shared.Acties[r] = {4};
    shared.GeluidMappen[0] = "/home/jan/Dźwięki";  // Polish: not in the code page
    shared.GeluidBestanden[3] = "Звук.wav";        // Cyrillic
    shared.GeluidBestanden[5] = "café.wav";        // the code page holds é
    shared.GeluidMappen[8] = "/Ω";                 // not a sound row: not written
    WinsockHost().SetRemoteHost("pc-Ω");
    const QString path = home.file("names.vpp");

    // The question about names the file cannot hold comes before the file dialog. Cancelling it
    // therefore writes nothing and opens no dialog.
    fake.msgAnswers = {MsgResult::Cancel};
    fake.fileAnswers = {path};
    CommandSchrijven();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(fake.fileDialogs.isEmpty());  // asked before anything else
    ASSERT_EQ(fake.messages.size(), 1);
    const QString m = fake.messages[0];
    EXPECT_EQ(fake.titles[0], "Let op");
    // Row 0 is listed as the start line, and the host appears under the network address. Row 5's é
    // and row 8, which is not a sound row, are not listed.
    for (const char* part :
         {"Startregel: geluid \"/home/jan/Dźwięki/", "Regel 3: geluid \"Звук.wav\"", "Netwerkadres: \"pc-Ω\"", "Toch opslaan?"})
        EXPECT_TRUE(m.contains(QString::fromUtf8(part))) << part << "\n" << m.toStdString();
    EXPECT_FALSE(m.contains("Regel 5") || m.contains("Regel 8")) << m.toStdString();

    // The file does not exist yet, so the only question asked is the names question, answered Ok
    // here.
    fake.msgAnswers = {MsgResult::Ok};  // save anyway
    CommandSchrijven();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ladderView.windowCaption, FixedTitle() + " " + path);

    // A ladder whose names the file holds is saved without the question.
    shared.GeluidMappen[0] = "/home/jan";
    shared.GeluidBestanden[3] = "bel.wav";
    WinsockHost().SetRemoteHost("pc-1");
    fake.messages.clear();
    fake.msgAnswers = {MsgResult::Ok};  // the overwrite question
    fake.fileAnswers = {path};
    CommandSchrijven();
    // Once every name fits, only the overwrite question is asked.
    EXPECT_EQ(fake.messages, QStringList{"Het bestand bestaat al. Overschrijven?"});
}

TEST_F(LadderFileTest, WriteCommandReportsAFailedWriteWithTheReason) {
    LoadEveryKind();
    ladderView.windowCaption = "vorige";
    ladderView.fileDialogName = "/oud/les.vpp";
    // A loop of two links, used for the "too many symbolic links" row.
    ASSERT_TRUE(QFile::link("lus2.vpp", home.file("lus1.vpp")) && QFile::link("lus1.vpp", home.file("lus2.vpp")));
    // A file is written first, so that on a read-only mount it exists and the overwrite question
    // is asked. MakeReadOnly reports whether the mount worked.
    test::FullFileSystem readOnly;
    const QString onReadOnly = readOnly.file("les.vpp");
    {
        QFile old(onReadOnly);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("oud") == 3);
    }
    const bool mounted = readOnly.MakeReadOnly();
    // A link to a FIFO (as to a device): what it names is no file to replace.
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.file("pijp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("pijp", home.file("pijp.vpp")));
    const struct {
        QString path;
        const char* reason;
        bool existed;
    } failures[] = {
        {home.file("geen-map/les.vpp"), "Het bestand of zijn map bestaat niet.", false},
        {home.file("lus1.vpp"), "Het pad loopt via te veel symbolische koppelingen.", false},
        {home.file("pijp.vpp"), "Het pad leidt niet naar een gewoon bestand, maar bijvoorbeeld naar een pipe of een apparaat.",
         true},
        {onReadOnly, "Het bestandssysteem is alleen-lezen.", true},
    };
    for (const auto& failure : failures) {
        // When the mount failed, the read-only row is skipped here and reported through GTEST_SKIP
        // at the end.
        if (failure.path == onReadOnly && !mounted) continue;  // told as skipped at the end
        fake.messages.clear();
        fake.fileAnswers = {failure.path};
        CommandSchrijven();
        QStringList expected;
        // For paths that already name something, the overwrite question comes first. The failure
        // message then adds that the existing file is unchanged.
        if (failure.existed) expected << "Het bestand bestaat al. Overschrijven?";
        expected << "Het ladderprogramma kan niet opgeslagen worden in " + failure.path + ".\n" + failure.reason +
                        (failure.existed ? "\nHet bestaande bestand is niet veranderd." : "");
        EXPECT_EQ(fake.messages, expected);
        // A failed save keeps the old caption and the remembered name.
        EXPECT_EQ(ladderView.windowCaption, "vorige");
        EXPECT_EQ(ladderView.fileDialogName, "/oud/les.vpp");
    }
    shared.TaalVlag = true;
    fake.messages.clear();
    fake.fileAnswers = {home.file("geen-map/les.vpp")};
    CommandSchrijven();
    EXPECT_EQ(fake.messages, QStringList{"The ladder program cannot be saved in " + home.file("geen-map/les.vpp") +
                                         ".\nThe file or its folder does not exist."});
    fake.messages.clear();
    fake.fileAnswers = {home.file("pijp.vpp")};
    CommandSchrijven();
    EXPECT_EQ(fake.messages, QStringList({"The file already exists. Overwrite?",
                                          "The ladder program cannot be saved in " + home.file("pijp.vpp") +
                                              ".\nThe path leads to no ordinary file but to a pipe or a device, say."
                                              "\nThe existing file has not been changed."}));
    struct stat fifo {};
    // lstat confirms the FIFO is still a FIFO and was not replaced by a regular file.
    EXPECT_TRUE(::lstat(QFile::encodeName(home.file("pijp")).constData(), &fifo) == 0 && S_ISFIFO(fifo.st_mode));
    EXPECT_TRUE(QFileInfo(home.file("pijp.vpp")).isSymLink());
    if (!mounted) GTEST_SKIP() << "the row on a read-only file system: " << readOnly.why();
}

TEST_F(LadderFileTest, SaveUnderAFileSizeLimitFailsAndKeepsTheOldFile) {
    LoadEveryKind();
    const QString path = home.write("les.vpp", "oud");
    const auto before = Take();
    fake.fileAnswers = {path};
    fake.msgAnswers = {MsgResult::Ok};  // overwrite
    // The lambda runs each time a message is shown and overwrites the list. The final list is
    // therefore the folder, hidden files included, as seen while the failure message was on
    // screen.
    QStringList whileShown;             // the folder as the user reads each message
    fake.whileMessageShown = [&] { whileShown = QDir(home.path()).entryList(QDir::Files | QDir::Hidden); };
    {
        SetUpProcess();                         // as the program starts: the limit fails the write instead of ending the process
        const test::FileSizeLimit limit(4096);  // the file is some 30 KB
        CommandSchrijven();
    }
    // Two messages: the overwrite question, then the failure.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[1], "Het ladderprogramma kan niet opgeslagen worden in " + path +
                                    ".\nHet bestand wordt te groot.\nHet bestaande bestand is niet veranderd.");
    // The old three bytes survive, and no temporary file is visible while the failure is shown.
    EXPECT_EQ(home.read("les.vpp"), "oud");
    EXPECT_EQ(whileShown, QStringList{"les.vpp"});  // no temporary file left
    ExpectUnchanged(before);
    // A failed save leaves the ladder marked as unsaved.
    EXPECT_TRUE(LadderHasUnsavedChanges());
}

TEST_F(LadderFileTest, ClearCommandAsksAndClearsEverythingItOwns) {
    LoadEveryKind();
    ladderView.fileDialogName = "/x/les.vpp";
    ladderView.clearPicture = "BtnWissen.bmp";
    shared.PrintNaam = "Jan";
    shared.PrintAfdeling = "4B";
    shared.TaalVlag = true;

    // Cancel keeps the ladder and the remembered name. The English question is shown under the
    // English title.
    fake.msgAnswers = {MsgResult::Cancel};
    CommandWissen();
    EXPECT_EQ(shared.Condities[1][0], 1);
    EXPECT_EQ(ladderView.fileDialogName, "/x/les.vpp");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0], "Are you sure you want to delete the ladder program?");
    EXPECT_EQ(fake.titles[0], "Attention");

    // The second clear removes the tables, the remembered name and both print fields. It resets
    // the picture and the caption.
    CommandWissen();
    EXPECT_EQ(shared.Condities[1][0], 0);
    EXPECT_EQ(shared.Acties[90][0], 0);
    // Row 6's sound folder is expected to survive the clear.
    EXPECT_EQ(shared.GeluidMappen[6], "/home/leerling/Geluiden");
    EXPECT_TRUE(ladderView.fileDialogName.isEmpty());
    EXPECT_TRUE(shared.PrintNaam.isEmpty());
    EXPECT_TRUE(shared.PrintAfdeling.isEmpty());
    EXPECT_EQ(ladderView.clearPicture, "BtnWissenLeeg.bmp");
    EXPECT_EQ(ladderView.windowCaption, FixedTitle());
}

TEST_F(LadderFileTest, ReadCellsAreCaptionedAndCellsBeyondAShortFileStayCleared) {
    LoadEveryKind();
    shared.Condities[200] = {3, 2, 4, 0, 0, 0};
    ladderView.cell[200].frameVisible = true;
    ladderView.action[60].frameVisible = true;

    // Twelve condition records and eight action records, each section closed by its dash line.
    const QList<QByteArray> lines = Golden("every_kind.vpp").split('\n');
    QByteArray isShort;
    for (int i = 0; i < 5 + 12; ++i) isShort += lines[i] + '\n';
    for (int i = 275; i < 278 + 9; ++i) isShort += lines[i] + '\n';  // row 2 takes two lines
    isShort += QByteArray(62, '-') + "\r\n";
    ASSERT_TRUE(LeesLadderVanDisk(home.write("kort.vpp", isShort)));

    // Cells beyond what the short file holds must be cleared, not left from the previous ladder.
    // Row 7's action, which is in the file, is read.
    EXPECT_EQ(shared.Condities[200][0], 0);
    EXPECT_EQ(shared.Condities[270][0], 0);
    EXPECT_EQ(shared.Acties[7][0], 4);
    EXPECT_EQ(shared.Acties[90][0], 0);
    // Frames on cleared cells are hidden, while cell 1, which the file fills, is shown with its
    // caption.
    EXPECT_FALSE(ladderView.cell[200].frameVisible);
    EXPECT_FALSE(ladderView.action[60].frameVisible);
    EXPECT_TRUE(ladderView.cell[1].frameVisible);
    EXPECT_EQ(ladderView.cell[1].lines[0].caption, "Velleman. Kaart Nr.");
    // The vertical link of rung 2: cells hidden without wires, the link line
    // below cell 3 and rung 2's OR wire in place of its supply wire.
    EXPECT_FALSE(ladderView.cell[5].frameVisible);
    EXPECT_FALSE(ladderView.cell[5].wireVisible);
    EXPECT_TRUE(ladderView.cell[3].linkLineVisible);
    EXPECT_TRUE(ladderView.action[2].orWireVisible);
    EXPECT_FALSE(ladderView.action[2].supplyVisible);
    EXPECT_TRUE(ladderView.action[6].frameVisible);
    // No settings section: the peer stays.
    EXPECT_EQ(WinsockHost().RemoteHost(), "127.0.0.1");
}

TEST_F(LadderFileTest, EveryMalformedFileGivesOneMessageAndKeepsTheLadder) {
    LoadEveryKind();
    // Row 30's folder, the caption and cell 1's frame are set so any partial read would show.
    shared.GeluidMappen[30] = "/bewaard";
    ladderView.windowCaption = "vorige";
    ladderView.cell[1].frameVisible = true;
    const auto before = Take();
    const QByteArray good = Golden("every_kind.vpp");

    // Each entry is a copy of the golden file with one piece of text replaced.
    auto replace = [&good](const QByteArray& old, const QByteArray& updated) {
        QByteArray b = good;
        b.replace(old, updated);
        return b;
    };
    // The entries cover an empty file, two truncations, a letter in a number, several out-of-range
    // or inconsistent values, a sound folder without its separator, a filler of 70000 bytes, and a
    // short run of NUL bytes, line ends and commas.
    const QByteArray bad[] = {
        QByteArray(),
        good.left(good.indexOf("Acties")),
        good.left(good.indexOf(" 40   ")),
        replace(" 1    1     10    3 ", " 1    1     1O    3 "),
        replace(" 1    1     10    3 ", " 1    1     40000 3 "),
        replace(" 1    1     10    3 ", " 1    1     14    3 "),
        replace(" 1    1     10    3 ", " 1    1     10    9 "),
        replace(" 8    3     1     4 ", " 8    3     1     9 "),
        replace(" 0    1     31    1     9 ", " 0    1     31    1     10 "),
        replace("Geluiden/\\bel.wav", "Geluiden\\bel.wav"),
        replace(" 5    2     2     1     4 ", " 5    2     2     1     8 "),
        replace(" 7    2     2     2     5 ", " 7    4     0     0     0 "),
        QByteArray(70000, '\xff'),
        QByteArray("\0\0\0\r\n\r\n,,,,\"", 10),
    };
    int i = 0;
    for (const QByteArray& b : bad) {
        SCOPED_TRACE(i);
        // The index is incremented inside arg, so each file gets its own name, and i afterwards
        // equals the number of files read so far.
        EXPECT_FALSE(LeesLadderVanDisk(home.write(QString("slecht%1.vpp").arg(i++), b)));
        ExpectUnchanged(before);
        EXPECT_TRUE(ladderView.cell[1].frameVisible);
        EXPECT_EQ(shared.GeluidMappen[30], "/bewaard");
        // Messages are never cleared here, so their count growing by exactly one per file means
        // each bad file gives exactly one message.
        EXPECT_EQ(fake.messages.size(), i);
        EXPECT_TRUE(fake.messages.last().contains("Het huidige ladderprogramma blijft staan."))
            << fake.messages.last().toStdString();
    }
}
