/*
 * The action editor's panel for a play-sound action, with a drive box, a folder list, a file list,
 * a name line and test, refresh and program-folder buttons. Every change of folder goes through
 * setMapPath, which refills both lists, remembers the folder for its drive and then calls
 * Map_Change. Map_Change puts the folder into the edited row and clears its file; Bestand_Click
 * later puts the chosen file there. While MapVulBezig is set, as it is under FillGuard, Map_Change
 * does nothing, so showing a folder does not touch the row.
 */
#include "SoundPanel.h"

#include <QDir>
#include <QFileInfo>

#include "ActionEditCell.h"
#include "ActionEditorLanguage.h"
#include "CodeSetting.h"
#include "Dialogs.h"
#include "EditorHooks.h"
#include "ExplanatoryPictureSurfaces.h"
#include "LanguageText.h"
#include "ProgramFolder.h"
#include "SoundFolders.h"
#include "SoundPlayer.h"
#include "SoundRefusal.h"
#include "WholeCaption.h"
#include "WholeEntries.h"

namespace tamberlo {

namespace {

// A folder item's text is an indented name, so its full path is kept under this role; the folder
// list's activation handler reads it back.
constexpr int kPathRole = Qt::UserRole;

// The one message for any folder or file name that storableSoundName refuses.
void refuseName() {
    dialogs().MsgBox(T("Deze naam bevat een tab, een regeleinde of een teken dat het ladderprogramma niet kan bewaren.",
                       "This name holds a tab, a line break or a character the ladder program cannot store."),
                     MsgButtons::Ok);
}

// Passed through cleanFolder, like mapPath_, so that a plain comparison such as the one in
// CommandBestandsPad_Click can match.
QString programFolder() { return cleanFolder(AppPath()); }

}  // namespace

SoundPanel::SoundPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("PanelActieBewerkGeluid");
    SSPanel83 = new Panel3D(QStringLiteral("Speel een geluid af."), this);
    SSPanel83->setGeometry(0, 0, 181, 18);
    showsExplanatoryPicture(SSPanel83, 6, 1);
    Drive = new PathBox(this);
    Drive->setObjectName("Drive");
    Drive->setGeometry(0, 22, 181, 22);
    Map = new ListBox(this);
    Map->setObjectName("Map");
    Map->setGeometry(0, 48, 181, 200);
    SSPanel84 = new Panel3D(QStringLiteral("Bestand"), this);
    SSPanel84->setGeometry(0, 252, 181, 18);
    Bestand = new ListBox(this);
    Bestand->setObjectName("Bestand");
    Bestand->setGeometry(0, 272, 181, 200);
    PanelGeluidBestandsnaam = new NamePanel(this);
    PanelGeluidBestandsnaam->setObjectName("PanelGeluidBestandsnaam");
    PanelGeluidBestandsnaam->setGeometry(0, 476, 181, 22);
    PanelGeluidBestandsnaam->SetBackColor(0xFFFFFF);
    CommandTest = new QPushButton(QStringLiteral("Test"), this);
    CommandTest->setGeometry(0, 502, 88, 28);
    CommandVerversMap = new QPushButton(QStringLiteral("Ververs"), this);
    CommandVerversMap->setGeometry(93, 502, 88, 28);
    CommandBestandsPad = new QPushButton(QStringLiteral("Bestands pad"), this);
    CommandBestandsPad->setGeometry(0, 534, 181, 28);

    connect(Drive, &QComboBox::activated, this, [this](int i) { chooseDrive(Drive->itemText(i)); });
    connect(Map, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openFolder(item->data(kPathRole).toString()); });
    connect(Bestand, &QListWidget::itemClicked, this, [this] { Bestand_Click(); });
    connect(Bestand, &QListWidget::itemDoubleClicked, this, [this] { Bestand_DblClick(); });
    connect(CommandTest, &QPushButton::clicked, this, [this] { CommandTest_Click(); });
    connect(CommandVerversMap, &QPushButton::clicked, this, [this] { CommandVerversMap_Click(); });
    connect(CommandBestandsPad, &QPushButton::clicked, this, [this] { CommandBestandsPad_Click(); });
}

void SoundPanel::caption() {
    SSPanel83->SetCaption(actionEditorCaption("SSPanel83"));
    SSPanel84->SetCaption(actionEditorCaption("SSPanel84"));
    SetButtonCaption(CommandVerversMap, actionEditorCaption("CommandVerversMap"));
    SetButtonCaption(CommandBestandsPad, actionEditorCaption("CommandBestandsPad"));
}

// ---- the lists ---------------------------------------------------------------

void SoundPanel::setDrive(const QString& root, bool raise) {
    // The drive box is rebuilt from volumeRoots on every call. A root not among them is added so
    // that setCurrentText can still show it.
    const QStringList roots = volumeRoots();
    Drive->clear();
    Drive->addItems(roots);
    if (!roots.contains(root)) Drive->addItem(root);
    Drive->setCurrentText(root);
    FitFont(Drive);
    // drive_ is updated before Drive_Change runs, so that handler reads the new drive; with raise
    // false it is not called at all.
    const bool changed = root != drive_;
    drive_ = root;
    if (changed && raise) Drive_Change();
}

// An empty, missing or unreadable folder returns false and changes nothing. On success the
// previous folder is kept for Map_Change to go back to, and the folder is recorded for its drive
// so that Drive_Change can return there.
bool SoundPanel::setMapPath(const QString& path) {
    const QString folder = cleanFolder(path);
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable()) return false;
    previousMapPath_ = mapPath_;
    mapPath_ = folder;
    driveFolder_[driveOfFolder(folder)] = folder;
    // raise is false here, because Drive_Change would call setMapPath again.
    setDrive(driveOfFolder(folder), false);  // the drive list shows where the folder lies
    fillFolderList();
    fillFileList();
    if (!MapVulBezig) Map_Change();
    return true;
}

void SoundPanel::fillFolderList() {
    Map->clear();
    // The way down from the drive's root to the folder, then its sub-folders.
    QStringList way;
    // The loop walks up the path until it reaches drive_ or "/". For example, /media/x/sounds on
    // drive /media/x gives /media/x and then /media/x/sounds.
    for (QString p = mapPath_; !p.isEmpty(); p = QFileInfo(p).path()) {
        way.prepend(p);
        if (p == drive_ || p == QLatin1String("/")) break;
    }
    // Each level is indented by two more spaces; in the example the sub-folders end up at depth 2,
    // which is four spaces.
    int depth = 0;
    for (const QString& p : way) {
        const QString name = depth == 0 ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, Map);
        item->setData(kPathRole, p);
        if (p == mapPath_) Map->setCurrentItem(item);
        ++depth;
    }
    for (const QString& sub : subfolders(mapPath_)) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, Map);
        item->setData(kPathRole, QDir(mapPath_).filePath(sub));
    }
    FitFont(Map);
}

void SoundPanel::fillFileList() {
    Bestand->clear();
    Bestand->addItems(wavFiles(mapPath_));
    FitFont(Bestand);
    // No row is current after a refill, so a file that was chosen earlier does not look chosen.
    Bestand->setCurrentRow(-1);
}

bool SoundPanel::selectFile(const QString& name) {
    // Only an exact match counts. False tells the caller that the file is not in the folder shown.
    const auto found = Bestand->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    Bestand->setCurrentItem(found.first());
    found.first()->setSelected(true);
    return true;
}

void SoundPanel::clearFileSelection() {
    Bestand->clearSelection();
    Bestand->setCurrentRow(-1);
}

QString SoundPanel::selectedFile() const {
    const int row = Bestand->selectedRow();
    return row >= 0 ? Bestand->item(row)->text() : QString();
}

QStringList SoundPanel::listedFiles() const {
    QStringList names;
    for (int i = 0; i < Bestand->count(); ++i) names << Bestand->item(i)->text();
    return names;
}

void SoundPanel::play(const QString& name) {
    if (name.isEmpty()) return;  // no file chosen
    // The file is looked for in the folder shown (mapPath_). When it cannot be played, the message
    // gives the path and the result of the read.
    const QString path = SoundPath(mapPath_, name);
    const FileRead look = PlaySoundFile(path);
    if (!look.ok()) dialogs().MsgBox(SoundNotPlayedText(path, look), MsgButtons::Ok);
}

// ---- the operations of the editor frame ---------------------------------------

void SoundPanel::showProgramFolder() {
    // Because of the guard, the lists move to the program folder but the edited row is left
    // unchanged.
    FillGuard guard(MapVulBezig);
    setDrive(driveOfFolder(programFolder()), false);
    setMapPath(programFolder());
}

void SoundPanel::ResetPanelActieBewerkGeluid() {
    // With raise true, a change of drive first runs Drive_Change, which may open the folder
    // remembered for that drive; the next line then goes to the program folder. After that the
    // row's fields are reset.
    setDrive(driveOfFolder(programFolder()), true);
    setMapPath(programFolder());
    editedSoundFile().clear();
    editedSoundFolder().clear();
    setLine(kActionInterface, QString());
    setLine(kActionNumber, QString());
    setLine(kActionSignal, T("Speel geluid", "Play sound"));
    setLine(kActionValue, QString());
    actionColumn(0) = 4;
    for (int c = 1; c <= 5; ++c) actionColumn(c) = 0;
}

void SoundPanel::SetPanelActieBewerkGeluid() {
    const QString folder = editedSoundFolder();
    const QString file = editedSoundFile();
    bool stale = false;
    // The lists may stay on the previous row's folder: its file must not
    // look chosen for this row.
    clearFileSelection();
    {
        FillGuard guard(MapVulBezig);
        // A folder that is gone leaves the lists where they were.
        if (!folder.isEmpty() && !setMapPath(folder)) stale = true;
    }
    PanelGeluidBestandsnaam->SetCaption(file);
    setLine(kActionInterface, file);
    // A file is only looked up when its folder could be opened. A missing folder or an unlisted
    // file leads to the message, which shows row 0 when no row is being edited.
    if (!stale && !file.isEmpty() && !selectFile(file)) stale = true;
    if (stale)
        dialogs().MsgBox(T("Het pad naar het geluidsbestand in regel %1 is niet meer geldig.",
                           "The path to the sound file in line %1 does not exist at this moment.")
                             .arg(editedRow().value_or(0)),
                         MsgButtons::Ok);
}

// ---- the handlers ---------------------------------------------------------------

void SoundPanel::chooseDrive(const QString& root) {
    if (root == drive_) return;
    setDrive(root, true);
}

void SoundPanel::Drive_Change() {
    const QString remembered = mapPath_;
    const auto known = driveFolder_.find(drive_);
    // The target is the folder last opened on this drive, or the drive's root when none was
    // recorded. The root is tried as a fallback only when it was not already the target.
    const QString target = known != driveFolder_.end() ? known->second : drive_;
    if (setMapPath(target) || (target != drive_ && setMapPath(drive_))) return;
    dialogs().MsgBox(T("Deze drive is niet beschikbaar.", "This drive is not available."), MsgButtons::Ok);
    // A failed setMapPath left mapPath_ as it was, so the drive box goes back to that folder's
    // drive. raise is false to avoid another Drive_Change.
    setDrive(driveOfFolder(remembered), false);
}

void SoundPanel::openFolder(const QString& path) {
    // Opening the folder already shown is ignored, so that Map_Change does not clear the row's
    // file.
    if (cleanFolder(path) == mapPath_) return;
    setMapPath(path);
}

void SoundPanel::Map_Change() {
    if (MapVulBezig) return;
    // When the new folder cannot be stored, the lists go back to the previous folder under the
    // guard and the row's file is selected again.
    if (!storableSoundName(mapPath_)) {
        refuseName();
        // Back to the folder before, without touching the row.
        const QString back = previousMapPath_;
        {
            FillGuard guard(MapVulBezig);
            setMapPath(back);
        }
        selectFile(editedSoundFile());
        return;
    }
    // An accepted folder becomes the row's folder, and its file, name line and number line are
    // cleared.
    PanelGeluidBestandsnaam->SetCaption(QString());
    setLine(kActionInterface, QString());
    setLine(kActionNumber, QString());
    editedSoundFile().clear();
    editedSoundFolder() = mapPath_;
}

void SoundPanel::clickFile(const QString& name) {
    // Selects the file as if by hand and then handles it as a click; nothing happens when the name
    // is not listed.
    if (selectFile(name)) Bestand_Click();
}

void SoundPanel::Bestand_Click() {
    const QString name = selectedFile();
    if (name.isEmpty()) return;
    if (!storableSoundName(name)) {
        refuseName();
        clearFileSelection();
        return;
    }
    PanelGeluidBestandsnaam->SetCaption(name);
    setLine(kActionInterface, name);
    // The number line gets the drive of the folder shown, and the row gets that folder together
    // with the file.
    setLine(kActionNumber, driveOfFolder(mapPath_));
    editedSoundFile() = name;
    editedSoundFolder() = mapPath_;
}

void SoundPanel::Bestand_DblClick() {
    const QString name = selectedFile();
    if (!name.isEmpty()) play(name);
}

// Plays the row's file from the folder shown, not from the row's stored folder.
void SoundPanel::CommandTest_Click() { play(editedSoundFile()); }

void SoundPanel::CommandVerversMap_Click() {
    // After a refill the selection is restored by name when the file is still listed.
    const QString chosen = selectedFile();
    fillFileList();
    if (!chosen.isEmpty()) selectFile(chosen);
}

void SoundPanel::CommandBestandsPad_Click() {
    setDrive(driveOfFolder(programFolder()), true);
    // When the program folder is already shown, the lists are not refilled; in both branches
    // Map_Change runs.
    if (mapPath_ == programFolder()) Map_Change();  // the row gets the folder and no file in any case
    else setMapPath(programFolder());
}

}  // namespace tamberlo
