/*
 * Moves a ladder between the shared condition and action tables and a .vpp file on disk. Saving
 * copies the tables, plus the sound names of rows whose column 0 is 4, into a LadderData, formats
 * it with WinsockHost's host and port, and replaces the file whole. Loading reads a regular file
 * of at most 16 MB and parses it without touching any state. Only when the parse succeeds does it
 * call WisLadderProgramma, fill the tables and panel captions, and then try the file's peer. Both
 * paths mark the ladder as saved only on success, so the unsaved-changes check measures against
 * what is on disk.
 */
#include "LadderFile.h"

#include <variant>

#include "ActionCaptions.h"
#include "CodePage.h"
#include "ConditionCaptions.h"
#include "Controls.h"
#include "Dialogs.h"
#include "FileReading.h"
#include "FileReason.h"
#include "FileReplacement.h"
#include "LadderFileFormat.h"
#include "LadderStore.h"
#include "LadderView.h"
#include "LanguageText.h"
#include "MessageQuote.h"
#include "SettingsFile.h"
#include "SharedState.h"
#include "SoundPlayer.h"
#include "UnsavedLadder.h"

namespace tamberlo {

namespace {

// A valid file is some 30 KB; anything far larger is not a ladder file and
// is not read into memory, nor written (it could not be read back).
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// Gives the sentence that follows "Error in line N:", with the offending field converted from the
// file's code page and quoted. EndsEarly carries no field, so its text names none. A kind outside
// the enum falls past the switch and gives an empty detail.
QString Reason(const LadderFileError& e) {
    const QString field = Quotable(FromCodePage(e.field));
    switch (e.kind) {
    case LadderFileErrorKind::NotANumber: return T("\"%1\" is geen geheel getal.", "\"%1\" is not a whole number.").arg(field);
    case LadderFileErrorKind::TooLarge:
        return T("%1 is te groot voor een getal van het ladderprogramma (-32768 tot 32767).",
                 "%1 is too large for a number of the ladder program (-32768 to 32767).")
            .arg(field);
    case LadderFileErrorKind::EndsEarly: return T("het bestand houdt te vroeg op.", "the file ends too early.");
    case LadderFileErrorKind::NoSoundSeparator:
        return T("bij het geluid ontbreekt \"/\\\" tussen map en bestand.", "the sound lacks \"/\\\" between folder and file.");
    case LadderFileErrorKind::InvalidValue:
        return T("de waarde %1 is hier niet geldig.", "the value %1 is not valid here.").arg(field);
    }
    return {};
}

// Serves every read failure. The closing sentence holds because LeesLadderVanDisk returns before
// WisLadderProgramma on every failing path.
void ShowCannotRead(const QString& path, const QString& detail) {
    dialogs().MsgBox(T("Het ladderprogramma %1 kan niet gelezen worden.\n%2\nHet huidige ladderprogramma blijft staan.",
                       "The ladder program %1 cannot be read.\n%2\nThe current ladder program is kept.")
                         .arg(QuotablePath(path), detail),
                     MsgButtons::Ok);
}

// The ladder's peer is one: its address and port are taken together or not
// at all, so that the next Start and the settings file never pair the
// ladder's port with another address. A file without them keeps the peer.
void TakeLadderPeer(const QString& path, const ParsedLadder& p) {
    // A settings section that stops before both the address and the port line gives neither, and
    // the peer in use stays without any message.
    if (!p.host && !p.portLine) return;
    const QString host = p.host ? FromCodePage(*p.host) : QString();
    const AddressRefusal refusal = SettingsAddressRefusal(host);
    if (p.host && refusal == AddressRefusal::None && p.port) {
        WinsockHost().SetRemoteHost(host);
        WinsockHost().SetRemotePort(*p.port);
        // The panel reads back from WinsockHost, so it shows what the socket object now holds.
        ladderView.panelIpAddress = WinsockHost().RemoteHost();
        ladderView.panelPort = QString::number(WinsockHost().RemotePort());
        return;
    }
    // The first failing check gives the reason: a missing address is named before a refused one,
    // and that before a bad port.
    const QString why = !p.host                           ? T("Het netwerkadres ontbreekt.", "The network address is missing.")
                        : refusal != AddressRefusal::None ? TextAddressRefused(host, refusal)
                                                          : T("De poort ontbreekt of is geen poortnummer (0 tot 65535).",
                                                              "The port is missing or is no port number (0 to 65535).");
    dialogs().MsgBox(T("Het ladderprogramma \"%1\" is gelezen, maar zijn netwerkadres en poort worden niet overgenomen.",
                       "The ladder program \"%1\" has been read, but its network address and port are not taken.")
                             .arg(QuotablePath(path)) +
                         QLatin1Char('\n') + why + QLatin1Char('\n') +
                         T("Het adres %1 en de poort %2 blijven in gebruik.", "The address %1 and the port %2 stay in use.")
                             .arg(Quotable(WinsockHost().RemoteHost(), 80))
                             .arg(WinsockHost().RemotePort()),
                     MsgButtons::Ok);
}

}  // namespace

// Condition element 0 is skipped, as in the tables. Sound names are copied only for rows with
// column 0 = 4; the others stay empty, which matches the formatter printing names only for those
// rows.
bool SchrijfLadderOpDisk(const QString& path, int* error) {
    LadderData d;
    for (int i = 1; i <= kConditions; ++i)
        for (int k = 0; k < kConditionColumns; ++k) d.conditions[i][k] = shared.Condities[i][k];
    for (int r = 0; r <= kRungs; ++r) {
        for (int k = 0; k < kActionColumns; ++k) d.actions[r][k] = shared.Acties[r][k];
        if (shared.Acties[r][0] == 4) {
            d.soundFolders[r] = ToCodePageLine(shared.GeluidMappen[r]);
            d.soundFiles[r] = ToCodePageLine(shared.GeluidBestanden[r]);
        }
    }
    const std::string bytes = FormatLadderFile(d, ToCodePageLine(WinsockHost().RemoteHost()), WinsockHost().RemotePort());

    // The 16 MB limit keeps a ladder from being written that the reader would refuse. The result
    // is 0 on success, otherwise the system's error number.
    const int failed = ReplaceFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), kMaxFileSize);
    if (error) *error = failed;
    if (failed != 0) return false;
    // Only a completed replace counts as saved, so after a failed write the ladder still counts as
    // unsaved.
    RememberLadderAsSaved();
    return true;
}

QStringList NamesTheFileCannotHold() {
    QStringList out;
    for (int r = 0; r <= kRungs; ++r) {
        if (shared.Acties[r][0] != 4) continue;  // only sound rows carry their names
        const QString& folder = shared.GeluidMappen[r];
        const QString& file = shared.GeluidBestanden[r];
        // Each sound row is listed at most once, even when both its folder and its file fail.
        if (CodePageLineHolds(folder) && CodePageLineHolds(file)) continue;
        const QString name = Quotable(SoundPath(folder, file), 80);
        // Row 0 is the start rung and gets its own label; other rows are named by their number.
        out << (r == 0 ? T("Startregel: geluid \"%1\"", "Start rung: sound \"%1\"").arg(name)
                       : T("Regel %1: geluid \"%2\"", "Rung %1: sound \"%2\"").arg(r).arg(name));
    }
    // The host is checked too, since FormatLadderFile writes it into the settings section.
    const QString host = WinsockHost().RemoteHost();
    if (!CodePageLineHolds(host)) out << T("Netwerkadres: \"%1\"", "Network address: \"%1\"").arg(Quotable(host, 80));
    return out;
}

bool LeesLadderVanDisk(const QString& path) {
    const FileRead file = ReadRegularFile(path, kMaxFileSize);
    if (!file.ok()) {
        const QString reason = FileReadReason(file.fault, file.error);
        // A TooLarge reason stands alone; any other fault is preceded by "cannot be opened".
        ShowCannotRead(path, file.fault == ReadFault::TooLarge
                                 ? reason
                                 : T("Het bestand kan niet geopend worden.", "The file cannot be opened.") + ' ' + reason);
        return false;
    }
    const QByteArray& bytes = file.bytes;

    // The parse fills only a temporary ladder, so an error found at any line leaves the shared
    // tables as they were.
    const LadderParseResult result = ParseLadderFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* e = std::get_if<LadderFileError>(&result)) {
        ShowCannotRead(path, T("Fout in regel %1: %2", "Error in line %1: %2").arg(e->line).arg(Reason(*e)));
        return false;
    }
    const ParsedLadder& p = std::get<ParsedLadder>(result);

    // Records beyond conditionRecords or actionRecords of a shorter file are not copied, so they
    // keep what WisLadderProgramma left rather than values from the previous ladder.
    WisLadderProgramma();
    for (int i = 1; i <= p.conditionRecords; ++i) {
        for (int k = 0; k < kConditionColumns; ++k) shared.Condities[i][k] = p.ladder.conditions[i][k];
        SetPanelConditieBijLezen(i);
    }
    for (int r = 0; r < p.actionRecords; ++r) {
        for (int k = 0; k < kActionColumns; ++k) shared.Acties[r][k] = p.ladder.actions[r][k];
        if (shared.Acties[r][0] == 4) {
            shared.GeluidMappen[r] = FromCodePage(p.ladder.soundFolders[r]);
            shared.GeluidBestanden[r] = FromCodePage(p.ladder.soundFiles[r]);
        }
        SetPanelActieBijLezen(r);
    }
    // The ladder counts as saved before the peer is tried, so a refused peer does not mark the
    // fresh ladder as changed.
    RememberLadderAsSaved();
    TakeLadderPeer(path, p);
    // The caption gets the path even when the peer was refused, since the ladder itself was read.
    ladderView.windowCaption = FixedTitle() + QLatin1Char(' ') + path;
    ladderView.changed();
    return true;
}

}  // namespace tamberlo
