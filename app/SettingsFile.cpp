/*
 * Reads and writes Tamberlo.ini in the program folder: seven CR LF lines holding the language
 * flag, the network address and the port. LeesInstellingen fills the shared language, address and
 * port, falling back to defaults; when the file is missing it writes a new one. WriteSettings
 * rewrites the whole file through ReplaceFile, but never replaces a file that exists and cannot be
 * read. Whether an address can be stored is decided by a round trip in SettingsAddressRefusal,
 * which TakePeerAddress, WriteSettings and the ladder file's peer import all consult.
 */
#include "SettingsFile.h"

#include <cerrno>
#include <limits>

#include "CodePage.h"
#include "Controls.h"
#include "Dialogs.h"
#include "FileReading.h"
#include "FileReason.h"
#include "FileReplacement.h"
#include "LanguageText.h"
#include "MessageQuote.h"
#include "ProgramFolder.h"
#include "SettingsFileFormat.h"

namespace tamberlo {

namespace {

// Seven short lines; anything far larger is no settings file, and is
// neither read nor written.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// A number as the program prints it: sign position, digits, trailing blank.
QByteArray NumberForm(Long v) {
    // The negation is done in qint64, so the minimum Long cannot overflow. For example, -5 gives
    // "-5 " and 7 gives " 7 ".
    return (v < 0 ? QByteArray("-") : QByteArray(" ")) + QByteArray::number(v < 0 ? -static_cast<qint64>(v) : v) + ' ';
}

ParsedSettings Parse(QByteArrayView bytes) {
    return ParseSettingsFile(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

// The address the file gives, as the program takes it at its start: the
// default for none.
QString AddressGiven(const ParsedSettings& read) {
    const QString host = FromCodePage(read.host);
    // An empty host, given or not, becomes the default address.
    return host.isEmpty() ? DefaultNetworkAddress() : host;
}

}  // namespace

QString DefaultNetworkAddress() { return QStringLiteral("192.168.1.100"); }

QString SettingsPath() { return AppPath() + QStringLiteral("/Tamberlo.ini"); }

// These are the exact bytes WriteSettings stores, and the same text SettingsAddressRefusal parses
// back to test an address.
QByteArray SettingsText(bool english, const QString& host, Long port) {
    QByteArray t;
    t += "Instellingen voor Tamberlo\r\n";
    t += "Laatst geselecteerde taal. 0 = Nederlands 1 = Engels\r\n";
    t += NumberForm(english ? 1 : 0) + "\r\n";
    t += "Ip-adres\r\n";
    t += QByteArray::fromStdString(ToCodePageLine(host)) + "\r\n";
    t += "Poort\r\n";
    t += NumberForm(port) + "\r\n";
    return t;
}

AddressRefusal SettingsAddressRefusal(const QString& host) {
    // The minimum Long as port gives the longest port line, so a text that fits within 64 KB with
    // it fits with any port.
    const QByteArray text = SettingsText(false, host, std::numeric_limits<Long>::min());
    if (text.size() > kMaxSettingsBytes) return AddressRefusal::TooLong;
    if (AddressGiven(Parse(text)) == host) return AddressRefusal::None;
    // A host that is blank after trimming counts as Empty; any other host that fails the round
    // trip counts as Unkept.
    return host.trimmed().isEmpty() ? AddressRefusal::Empty : AddressRefusal::Unkept;
}

QString TextAddressRefused(const QString& host, AddressRefusal why) {
    const QString quoted = Quotable(host, 80);
    switch (why) {
    case AddressRefusal::None: break;
    case AddressRefusal::Empty: return T("Het netwerkadres is leeg.", "The network address is empty.");
    case AddressRefusal::TooLong:
        return T("Het netwerkadres \"%1\" is te lang voor het instellingenbestand (%2 tekens).",
                 "The network address \"%1\" is too long for the settings file (%2 characters).")
            .arg(quoted)
            .arg(host.size());
    case AddressRefusal::Unkept:
        return T("Het netwerkadres \"%1\" bevat tekens die het instellingenbestand niet kan bewaren.",
                 "The network address \"%1\" has characters the settings file cannot hold.")
            .arg(quoted);
    }
    return {};
}

bool WriteSettings(bool english, const QString& host, Long port, SettingsWriteFailure* why) {
    SettingsWriteFailure failure;
    // A file that is there but cannot be read (no regular file, no permission
    // to read it) is the user's to mend: it is never replaced.
    const FileRead file = ReadRegularFile(SettingsPath(), kMaxSettingsBytes);
    // A missing file is simply created. Any other read fault, such as a folder or a file without
    // read permission, stops before writing and is reported as that fault.
    if (file.fault != ReadFault::None && file.fault != ReadFault::Missing) failure = {file.fault, file.error};
    else {
        // A refused address is not written: the file keeps the one it gives,
        // or the default when it is new or gives none it could keep.
        QString kept = host;
        if (SettingsAddressRefusal(host) != AddressRefusal::None) {
            kept = file.ok() ? AddressGiven(Parse(file.bytes)) : DefaultNetworkAddress();
            if (SettingsAddressRefusal(kept) != AddressRefusal::None) kept = DefaultNetworkAddress();
        }
        failure.error = ReplaceFile(SettingsPath(), SettingsText(english, kept, port), kMaxSettingsBytes);
    }
    if (why) *why = failure;
    // Success needs both no read fault and a zero write error.
    return failure.fault == ReadFault::None && failure.error == 0;
}

bool WriteSettingsFromWinsock(SettingsWriteFailure* why) {
    return WriteSettings(shared.TaalVlag, WinsockHost().RemoteHost(), WinsockHost().RemotePort(), why);
}

bool TakePeerAddress(const QString& host) {
    // A refused host is not applied; the message names the reason and the address that stays in
    // use.
    if (const AddressRefusal why = SettingsAddressRefusal(host); why != AddressRefusal::None) {
        dialogs().MsgBox(TextAddressRefused(host, why) + QLatin1Char(' ') +
                             T("Het adres %1 blijft in gebruik.", "The address %1 stays in use.")
                                 .arg(Quotable(WinsockHost().RemoteHost(), 80)),
                         MsgButtons::Ok);
        return false;
    }
    WinsockHost().SetRemoteHost(host);
    return true;
}

void LeesInstellingen() {
    const QString path = SettingsPath();
    const FileRead file = ReadRegularFile(path, kMaxSettingsBytes);
    if (!file.ok()) {
        shared.TaalVlag = false;
        shared.NetwerkAdres = DefaultNetworkAddress();
        shared.NetwerkPoort = kDefaultPort;
        // An existing file that cannot be read is only reported and never overwritten. A missing
        // file is written with the defaults, and a failure there is reported as applying to this
        // session only.
        if (file.fault != ReadFault::Missing)
            dialogs().MsgBox(TextCannotReadSettings(path, FileReadReason(file.fault, file.error)), MsgButtons::Ok);
        else if (SettingsWriteFailure why; !WriteSettings(false, shared.NetwerkAdres, shared.NetwerkPoort, &why))
            dialogs().MsgBox(TextSettingsNotWritten(TextLanguageForSession(), why), MsgButtons::Ok);
        return;
    }

    const ParsedSettings read = Parse(file.bytes);

    // Anything but 1 or 0 keeps the language as it is.
    if (read.english) shared.TaalVlag = *read.english;
    shared.NetwerkAdres = AddressGiven(read);
    // Without a port the default port is used.
    shared.NetwerkPoort = read.port ? static_cast<Long>(*read.port) : kDefaultPort;
}

QString TextLanguageForSession() { return T("Taal voor deze sessie is aangepast.", "Language settings only for this session."); }

QString TextAddressForSession() {
    return T("IP-adres voor deze sessie is aangepast.", "IP-address applied only for this session.");
}

QString TextPortForSession() { return T("Poort voor deze sessie is aangepast.", "Port applied only for this session."); }

QString TextSettingsNotWritten(const QString& forSession, const SettingsWriteFailure& why) {
    // The short permission text is used only when the read side had no fault.
    if (why.fault == ReadFault::None && (why.error == EACCES || why.error == EPERM))
        return T("Er zijn geen schrijfrechten.", "File write protected.") + QLatin1Char(' ') + forSession;
    // A read fault, when present, gives the reason; otherwise the write's error number does.
    const QString reason = why.fault != ReadFault::None ? FileReadReason(why.fault, why.error) : FileErrorReason(why.error);
    return T("Het instellingenbestand %1 kan niet geschreven worden.", "The settings file %1 cannot be written.")
               .arg(SettingsPath()) +
           QLatin1Char('\n') + reason + QLatin1Char('\n') + forSession;
}

QString TextCannotReadSettings(const QString& path, const QString& reason) {
    return T("Het instellingenbestand %1 kan niet gelezen worden.\n%2\nDe standaardinstellingen gelden voor deze sessie; "
             "het bestand wordt niet vervangen.",
             "The settings file %1 cannot be read.\n%2\nThe default settings apply for this session; the file is not replaced.")
        .arg(path, reason);
}

}  // namespace tamberlo
