/*
 * Holds the program's settings for the run and moves them between memory and the files of one
 * settings folder. FSettingsFolder must be set before the folder's files are addressed, and
 * FDefaultProfile decides which file FOptions is read from, so profiles load before local
 * settings. Saving first gathers what lives elsewhere, such as toolbar positions and recent files,
 * and then writes. Switching a profile or importing version-2 settings reuses these load and save
 * steps in a fixed order and calls the window hooks around them. Abbreviation expansion also
 * passes through here, held back during loading, undo and redo.
 */
#include "app/karvellapp.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/framework/appnames.h"
#include "core/model/global.h"
#include "core/framework/inifile.h"
#include "core/framework/filehelpers.h"
#include "core/framework/keepaside.h"
#include "core/framework/filesystem.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "reference/presets/presets.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QTextCursor>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include <algorithm>

#include <pugixml.hpp>

#include <stdexcept>

// Both installs return what was there before; the destructor needs those pointers to put the
// earlier services back.
TKarvell::TKarvell() : FPresets(std::make_unique<TkrPresets>())
{
    FPreviousExportOptions = kr::InstallExportOptions(&FExportOptions);
    FPreviousWizardOptions = InstallExportWizardOptionsService(&FExportWizardOptions);
    // Legal-aid codes stay codes in a bill that says so.
    FPresets->SetCLSExpansionAllowed([] {
        // Asked through a callback, so the answer follows whichever bill is current at that
        // moment; with no bill open, expansion is allowed.
        const TBill* Bill = Current->Bill();
        return !Bill || Bill->ExpandCLSAbbreviations();
    });
}

TKarvell::~TKarvell()
{
    // Restored in the reverse order of the constructor, before the option members these services
    // point to are destroyed.
    InstallExportWizardOptionsService(FPreviousWizardOptions);
    kr::InstallExportOptions(FPreviousExportOptions);
}

TkrPresets* TKarvell::Presets() { return FPresets.get(); }
TkrPresetsBase* TKarvell::PresetsBase() { return FPresets.get(); }

namespace {

constexpr const char* ExportPhrasesRoot = "ExportPhrases";

} // namespace

void TKarvell::LoadExportPhrases()
{
    bool FromPhrasesFile = false;
    try {
        TXmlDocument Doc;
        if (!FExportPhrasesPath.isEmpty() && QFileInfo::exists(FExportPhrasesPath)) {
            // Set before the load, so that an exception from it is known in the handler to concern
            // the phrases file and not the local settings file.
            FromPhrasesFile = true;
            Doc.LoadFromFile(FExportPhrasesPath);
            FExportOptions.LoadSettings(Doc.Root());
            return;
        }
        // Older settings kept the phrases inside the local settings file.
        if (!FOptions.FileName().isEmpty() && QFileInfo::exists(FOptions.FileName())) {
            Doc.LoadFromFile(FOptions.FileName());
            // An empty root skips the read, and the phrases keep the values they already hold.
            if (const TXmlNode Root = Doc.Root())
                FExportOptions.LoadSettings(Root.FindChild(ExportPhrasesRoot));
        }
    } catch (const std::exception&) {
        // The close writes the phrases again: the user's damaged file is kept
        // under another name rather than overwritten. (The local settings
        // file is its own loader's to keep.)
        const QString Message = QStringLiteral("Error loading export phrases - using defaults instead.");
        Prompt().ShowMessage(FromPhrasesFile ? kr::KeepAsideSaying(FExportPhrasesPath, Message) : Message,
                             TPromptKind::Error);
    }
}

bool TKarvell::SaveExportPhrases()
{
    TXmlDocument Doc;
    const TXmlNode Root = Doc.CreateRoot(ExportPhrasesRoot);
    pugi::xml_node Node(Root.Handle());
    // The root's parent is the document itself, so the comment lands above the root element and
    // not inside it.
    Node.parent().insert_child_before(pugi::node_comment, Node).set_value(
        "Karvell Export Phrases - Alter at your own risk!");
    FExportOptions.SaveSettings(Root);
    // The bytes are complete before the file on disk is touched; a failed replacement is reported
    // and returned as false.
    if (kr::ReplaceSettingsFile(FExportPhrasesPath, Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252)))
        return true;
    Prompt().ShowMessage(QStringLiteral("The export phrases file could not be saved. Please check your access "
                                        "permissions. \r\n\r\nAny changes you have made to the phrases will not be "
                                        "saved."),
                         TPromptKind::Error);
    return false;
}

std::optional<TKR2Settings> TKarvell::ImportKR2Settings(const QString& IniPath)
{
    // The leading :: picks the free function; without it the name would resolve to this class's
    // own members.
    std::optional<TKR2Settings> Settings = ::ImportKR2Settings(FOptions, IniPath);
    // The export options are taken over only when the local settings import gave a result and the
    // same file can be loaded as an INI file.
    if (Settings)
        if (const std::optional<kr::TIniFile> Ini = kr::TIniFile::Load(IniPath))
            FExportOptions.ImportKR2Settings(*Ini);
    return Settings;
}

uint8_t TKarvell::FixedFeePresets(uint8_t NatureOfProceedings) const
{
    const TBill* Bill = Current->Bill();
    if (!Bill || !Bill->CaseDetails())
        return ffp2010;
    // The cast gives null for a missing claim or one of another class, and the answer then falls
    // through to ffp2010, as it does when the claim has no settings for this nature.
    const auto* Claim = dynamic_cast<const TClaim1*>(Bill->CaseDetails()->CLAIM1());
    const TClaim12010Settings* Settings = Claim ? Claim->FixedFeeSettings(NatureOfProceedings) : nullptr;
    return Settings ? Settings->FixedFeePresets() : ffp2010;
}

QString TKarvell::ExpandString(const QString& Text, TkrObj* Obj, QString& LACode)
{
    // On this early return LACode is left as the caller passed it, so it must hold a sensible
    // value beforehand.
    if (UI->LoadingFile() || UndoUI->GetUndoRedoInProgress())
        return Text;
    return FPresets->ExpandString(Text, Obj, LACode);
}

QString TKarvell::ExpandStringWithCursorAdjust(const QString& Text, TGridObject* Obj, QString& LACode, int& Caret,
                                               int& SelEnd)
{
    // Caret and SelEnd stay as given here, which still fits because the text is returned
    // unchanged.
    if (UI->LoadingFile() || UndoUI->GetUndoRedoInProgress())
        return Text;
    return FPresets->ExpandStringWithCursorAdjust(Text, Obj, LACode, Caret, SelEnd, false);
}

void TKarvell::ExpandAbbreviationsInComponent(QWidget* Control, bool RemoveTabs)
{
    if (UI->LoadingFile() || UndoUI->GetUndoRedoInProgress())
        return;
    QString Code;
    // Shared by all the control kinds below: it passes no grid object, and Code only receives the
    // presets' output, which is dropped. Caret and SelEnd are passed by reference and come back
    // moved to match the new text.
    const auto Expand = [&](const QString& Text, int& Caret, int& SelEnd) {
        return FPresets->ExpandStringWithCursorAdjust(Text, nullptr, Code, Caret, SelEnd, RemoveTabs);
    };
    if (auto* Edit = qobject_cast<QLineEdit*>(Control)) {
        // QLineEdit gives -1 as the selection start when nothing is selected, so the cursor
        // position is used instead and both ends coincide.
        int Caret = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
        int SelEnd = Edit->hasSelectedText() ? Edit->selectionEnd() : Caret;
        const QString Text = Expand(Edit->text(), Caret, SelEnd);
        // Leaving early matters: setText would clear the selection and the undo history and move
        // the cursor to the end even for identical text.
        if (Text == Edit->text())
            return;
        Edit->setText(Text);
        // setSelection takes a start and a length: Caret 4 and SelEnd 9 select five characters
        // from position 4. Equal ends only place the cursor.
        if (SelEnd > Caret)
            Edit->setSelection(Caret, SelEnd - Caret);
        else
            Edit->setCursorPosition(Caret);
        return;
    }
    // A generic lambda, because QTextEdit and QPlainTextEdit offer the same calls but share no
    // base class that declares them.
    const auto ExpandDocument = [&](auto* Box) {
        QTextCursor Cursor = Box->textCursor();
        int Caret = Cursor.selectionStart();
        int SelEnd = Cursor.selectionEnd();
        const QString Old = Box->toPlainText();
        const QString Text = Expand(Old, Caret, SelEnd);
        if (Text == Old)
            return;
        Box->setPlainText(Text);
        // The cursor is fetched again because setPlainText has replaced the document's content
        // that the old one pointed into.
        Cursor = Box->textCursor();
        // The first call sets anchor and position together, the second moves the position alone
        // and so selects the span between. QTextCursor ignores a position beyond the document,
        // hence the clamps: with 10 characters, a Caret of 12 becomes 10.
        Cursor.setPosition(std::clamp(Caret, 0, static_cast<int>(Text.size())));
        Cursor.setPosition(std::clamp(SelEnd, 0, static_cast<int>(Text.size())), QTextCursor::KeepAnchor);
        Box->setTextCursor(Cursor);
    };
    if (auto* Rich = qobject_cast<QTextEdit*>(Control)) {
        ExpandDocument(Rich);
        return;
    }
    if (auto* Plain = qobject_cast<QPlainTextEdit*>(Control)) {
        ExpandDocument(Plain);
        return;
    }
    // A combo box that is not editable has no free text to replace and falls through to the
    // message below. The caret values are placeholders here, as the lambda needs two variables to
    // write to.
    if (auto* Combo = qobject_cast<QComboBox*>(Control); Combo && Combo->isEditable()) {
        int Caret = 0;
        int SelEnd = 0;
        const QString Text = Expand(Combo->currentText(), Caret, SelEnd);
        if (Text != Combo->currentText())
            Combo->setEditText(Text);
        return;
    }
    Prompt().ShowMessage(QStringLiteral("Control type error - please report"), TPromptKind::Error);
}

QString TKarvell::AbbreviationsPath(const QString& SettingsFolder)
{
    return QDir(SettingsFolder).filePath(QStringLiteral("abbreviations.dat"));
}

QString TKarvell::CLSAbbreviationsPath(const QString& SettingsFolder)
{
    return QDir(SettingsFolder).filePath(QStringLiteral("clsabbrev.dat"));
}

QString TKarvell::PresetsPath(const QString& SettingsFolder)
{
    return QDir(SettingsFolder).filePath(QString::fromLatin1(kr::PresetsFileName));
}

void TKarvell::LoadPresets(const QString& SettingsFolder, const QString& KR2IniPath)
{
    FPresets->LoadAbbreviations(AbbreviationsPath(SettingsFolder), CLSAbbreviationsPath(SettingsFolder));
    // Version-2 presets are read only if our own file did not load and a path was given; the
    // abbreviations above are loaded in either case.
    if (!FPresets->LoadFromFile(PresetsPath(SettingsFolder)) && !KR2IniPath.isEmpty())
        FPresets->LoadKR2Presets(KR2IniPath);
}

void TKarvell::SavePresets(const QString& SettingsFolder)
{
    FPresets->SaveAbbreviations(AbbreviationsPath(SettingsFolder), CLSAbbreviationsPath(SettingsFolder));
    FPresets->SaveToFile(PresetsPath(SettingsFolder));
}

void TKarvell::SetFixedPaths(const QString& SettingsFolder)
{
    FSettingsFolder = SettingsFolder.isEmpty() ? kr::SettingsDir() : SettingsFolder;
    // mkpath also creates missing parent folders and succeeds when the folder already exists. Its
    // result is not examined, so a folder that cannot be made shows up later, when files are
    // written.
    QDir().mkpath(FSettingsFolder);
    FExportPhrasesPath = QDir(FSettingsFolder).filePath(QStringLiteral("Export Phrases.xml"));
}

QString TKarvell::LocalFileSettingsPath() const
{
    return QDir(FSettingsFolder).filePath(QStringLiteral("File Settings.xml"));
}

QString TKarvell::ProfilesPath() const { return QDir(FSettingsFolder).filePath(QStringLiteral("Profiles.xml")); }

// Not const, because asking can change the profile in use. With profiles "A" and "B" and
// FDefaultProfile 1 the answer is "B.xml" if that file exists; if it does not, FDefaultProfile
// drops to -1 and "Local Settings.xml" is the answer. Callers should set the index before calling
// and read it again afterwards.
QString TKarvell::LocalSettingsPath()
{
    if (FDefaultProfile >= 0 && FDefaultProfile < FProfiles.size()) {
        const QString Path = QDir(FSettingsFolder).filePath(FProfiles.at(FDefaultProfile) + QStringLiteral(".xml"));
        if (QFileInfo::exists(Path))
            return Path;
    }
    FDefaultProfile = -1;
    return QDir(FSettingsFolder).filePath(QStringLiteral("Local Settings.xml"));
}

QString TKarvell::ProfileFilePath(const QString& Name) const
{
    return QDir(FSettingsFolder).filePath(Name + QStringLiteral(".xml"));
}

namespace {

// The program's own files in the settings folder, which a profile's file
// must never replace.
constexpr const char* SettingsFileNames[] = {
    "Local Settings", "File Settings", "Profiles", "Presets", "Settings", "Export Wizard Settings",
    "Export Settings", "Export Templates", "Export Phrases", "Import Mapping",
};

// Compares without regard to letter case or outer spaces, so " presets " matches "Presets". A new
// settings file in this folder needs its base name in the list above, or a profile could be given
// the same path.
bool KrIsSettingsFileName(const QString& Name)
{
    for (const char* Reserved : SettingsFileNames)
        if (Name.trimmed().compare(QLatin1String(Reserved), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString TKarvell::CheckProfileName(const QString& Name, int Except) const
{
    if (Name.trimmed().isEmpty())
        return QStringLiteral("Please enter a name for the profile.");
    // Names with outer spaces are refused rather than trimmed, so the name accepted is exactly the
    // one used in the file path.
    if (!IsSafeName(Name) || Name != Name.trimmed())
        return QStringLiteral("\"%1\" cannot be used as the name of a profile: it must be a plain file name.").arg(Name);
    if (KrIsSettingsFileName(Name))
        return QStringLiteral("\"%1\" is the name of one of Karvell's settings files. Please choose another name.")
            .arg(Name);
    // Except is the index of the profile being renamed, which lets "Smith" become "SMITH" without
    // clashing with itself. The default of -1 matches no index, so a new name is compared with
    // every profile.
    for (int I = 0; I < FProfiles.size(); ++I)
        if (I != Except && FProfiles.at(I).compare(Name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("There is already a profile called \"%1\".").arg(FProfiles.at(I));
    return QString();
}

QStringList TKarvell::SetProfiles(const QStringList& Names)
{
    QStringList Refused;
    FProfiles.clear();
    // The conditional yields one of the two lists itself, so the name is appended to FProfiles or
    // to Refused, with the order kept in both.
    for (const QString& Name : Names)
        (IsSafeName(Name) && !KrIsSettingsFileName(Name) ? FProfiles : Refused) << Name;
    // An index past the shortened list would name no profile: with three names left, 3 becomes -1
    // while 2 stays.
    if (FDefaultProfile >= FProfiles.size())
        FDefaultProfile = -1;
    return Refused;
}

namespace {

constexpr const char* ProfilesRoot = "Profiles";
constexpr const char* ProfileElement = "Profile";
constexpr const char* DefaultProfileAttribute = "DefaultProfile";

} // namespace

bool TKarvell::LoadProfiles()
{
    const QString Path = ProfilesPath();
    // Cleared before the file is looked for, so a missing file leaves no profiles from an earlier
    // load.
    FProfiles.clear();
    FDefaultProfile = -1;
    if (!QFileInfo::exists(Path))
        return false;
    try {
        TXmlDocument Doc;
        Doc.LoadFromFile(Path);
        const TXmlNode Root = Doc.Root();
        // Thrown into the handler below, so well-formed XML of another kind is treated just like a
        // file that cannot be parsed.
        if (!Root || !Root.NameIs(ProfilesRoot))
            throw std::runtime_error("not a profiles file");
        QStringList Names;
        for (const TXmlNode& Child : Root.FindChildren(ProfileElement))
            Names << Child.Text();
        SetProfiles(Names);
        bool Ok = false;
        const int Index = Root.Attribute(DefaultProfileAttribute).toInt(&Ok);
        // A missing or non-numeric attribute fails the conversion and gives -1, as does an index
        // outside the list.
        FDefaultProfile = Ok && Index >= 0 && Index < FProfiles.size() ? Index : -1;
    } catch (const std::exception&) {
        // The failure may come after part of the state was filled in, so both members are reset
        // before the message is shown.
        FProfiles.clear();
        FDefaultProfile = -1;
        Prompt().ShowMessage(
            kr::KeepAsideSaying(Path, QStringLiteral("Error loading profiles - using defaults instead.")),
            TPromptKind::Error);
    }
    return true;
}

bool TKarvell::SaveProfiles()
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(ProfilesRoot);
    Root.SetAttribute(DefaultProfileAttribute, QString::number(FDefaultProfile));
    for (const QString& Name : FProfiles)
        Root.AppendChild(ProfileElement).SetText(Name);
    if (kr::ReplaceSettingsFile(ProfilesPath(), Doc.SaveToBytes()))
        return true;
    Prompt().ShowMessage(QStringLiteral("The profiles file could not be saved. Please check your access "
                                        "permissions."),
                         TPromptKind::Error);
    return false;
}

// Switching the profile ------------------------------------------------------

void TKarvell::SetDefaultProfile(int Value)
{
    // Out-of-range values become -1 before the comparison below, so passing 99 with no profile in
    // use is no change and touches nothing.
    if (Value < 0 || Value >= FProfiles.size())
        Value = -1;
    if (Value == FDefaultProfile)
        return;
    const auto Call = [](const std::function<void()>& Hook) {
        if (Hook)
            Hook();
    };
    if (FWindowHooks.SetBusyCursor)
        FWindowHooks.SetBusyCursor(true);
    // The windows hand over their settings first, then SaveLocalSettings writes them while
    // FOptions still has the outgoing profile's file name. Changing FDefaultProfile or loading
    // earlier would lose them or mix them into the incoming profile.
    Call(FWindowHooks.CloseGridWindows);
    Call(FWindowHooks.StoreWindowSettings);
    SaveLocalSettings();
    FDefaultProfile = Value;
    // LocalSettingsPath depends on the index just set and may put it back to -1 when the profile's
    // file is missing; the default local settings are then loaded.
    FOptions.Load(LocalSettingsPath());
    TakeRecentFiles();
    RestartAutoSaveTimer();
    // The windows are brought up to date last, because these hooks need the new profile's options
    // in place.
    Call(FWindowHooks.ReloadToolbars);
    Call(FWindowHooks.ApplySettings);
    if (FWindowHooks.SetBusyCursor)
        FWindowHooks.SetBusyCursor(false);
}

void TKarvell::RestartAutoSaveTimer()
{
    // The exception ends here as a message, so a profile switch or a reload carries on with its
    // remaining steps.
    try {
        FOptions.ApplyAutoSaveTimer();
    } catch (const std::exception& E) {
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
    }
}

namespace {

// A file the user chose reads as local settings: XML whose root is
// "LocalSettings" with the toolbars in it (a file without them is read as
// broken and renamed aside by the load).
bool KrReadsAsLocalSettings(const QString& Path)
{
    try {
        TXmlDocument Doc;
        Doc.LoadFromFile(Path);
        const TXmlNode Root = Doc.Root();
        return Root && Root.NameIs("LocalSettings") && Root.FindChild("Toolbars");
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool TKarvell::AddProfile(const QString& Name, const QString& FromFile)
{
    if (const QString Refusal = CheckProfileName(Name); !Refusal.isEmpty()) {
        Prompt().ShowMessage(Refusal, TPromptKind::Warning);
        return false;
    }
    QString Source = FromFile;
    if (Source.isEmpty()) {
        // Saved first because the new profile is copied from the file on disk, not from the
        // options in memory.
        SaveLocalSettings();
        Source = FOptions.FileName();
    } else if (!KrReadsAsLocalSettings(Source)) {
        Prompt().ShowMessage(QStringLiteral("\"%1\" does not hold Karvell local settings, so no profile was made "
                                            "from it.")
                                 .arg(QDir::toNativeSeparators(Source)),
                             TPromptKind::Warning);
        return false;
    }
    // A separate options object does the copying, so FOptions keeps its values and file name and
    // the profile in use stays the same. It needs the default folders and the file settings path
    // before Load, as FOptions does in LoadSettings.
    TkrOptions Made;
    Made.SetDefaultFolders(FOptions.DefaultFolders());
    Made.SetFileSettingsPath(LocalFileSettingsPath());
    Made.Load(Source);
    if (!Made.SaveAs(ProfileFilePath(Name)))
        return false;
    // The name joins the list only after its file was written, so a failed SaveAs leaves no entry
    // without a file.
    FProfiles << Name;
    return SaveProfiles();
}

bool TKarvell::RenameProfile(int Index, const QString& Name)
{
    if (Index < 0 || Index >= FProfiles.size())
        return false;
    // An identical name counts as success and writes nothing; a change of letter case goes on to
    // the rename.
    if (Name == FProfiles.at(Index))
        return true;
    if (const QString Refusal = CheckProfileName(Name, Index); !Refusal.isEmpty()) {
        Prompt().ShowMessage(Refusal, TPromptKind::Warning);
        return false;
    }
    const QString OldPath = ProfileFilePath(FProfiles.at(Index));
    const QString NewPath = ProfileFilePath(Name);
    // A change of letter case alone renames through a name of its own.
    const QString Between = NewPath + QStringLiteral(".renaming");
    // A profile without a file needs no move and counts as moved. Otherwise the file goes to the
    // ".renaming" name and then to the new one. QFile::rename does not overwrite, so an existing
    // target fails the second step; the file is then moved back, and the comma expression gives
    // false whatever that attempt returned.
    const bool Moved = !QFileInfo::exists(OldPath) ||
                       (QFile::rename(OldPath, Between) && (QFile::rename(Between, NewPath) ||
                                                            (QFile::rename(Between, OldPath), false)));
    if (!Moved) {
        Prompt().ShowMessage(QStringLiteral("The profile could not be renamed: its file \"%1\" could not be "
                                            "renamed.")
                                 .arg(QDir::toNativeSeparators(OldPath)),
                             TPromptKind::Error);
        return false;
    }
    FProfiles[Index] = Name;
    // FOptions still holds the old path; without this the next save would create the old file
    // again under the former name.
    if (Index == FDefaultProfile)
        FOptions.SetFileName(NewPath);
    return SaveProfiles();
}

bool TKarvell::DeleteProfile(int Index)
{
    if (Index < 0 || Index >= FProfiles.size())
        return false;
    if (Index == FDefaultProfile) {
        Prompt().ShowMessage(QStringLiteral("The profile in use cannot be deleted. Please use another profile "
                                            "first."),
                             TPromptKind::Warning);
        return false;
    }
    const QString Path = ProfileFilePath(FProfiles.at(Index));
    // A file that is already gone is no obstacle, but one that cannot be removed keeps its profile
    // in the list.
    if (QFileInfo::exists(Path) && !QFile::remove(Path)) {
        Prompt().ShowMessage(QStringLiteral("The profile's file \"%1\" could not be deleted.")
                                 .arg(QDir::toNativeSeparators(Path)),
                             TPromptKind::Error);
        return false;
    }
    FProfiles.removeAt(Index);
    // Removing an entry shifts the later ones down by one: with profile 2 in use, deleting 0 makes
    // it 1, the same profile as before. Equality was refused above, and -1 is never greater than a
    // valid index.
    if (FDefaultProfile > Index)
        --FDefaultProfile;
    return SaveProfiles();
}

bool TKarvell::UseProfile(int Index)
{
    SetDefaultProfile(Index);
    return SaveProfiles();
}

bool TKarvell::SaveLocalSettings()
{
    // Toolbar positions and recent files are kept outside FOptions until now, so both must be
    // copied in before Save or the file would hold old values.
    if (FWindowHooks.SaveToolbarPositions)
        FWindowHooks.SaveToolbarPositions();
    GiveRecentFiles();
    return FOptions.Save();
}

void TKarvell::ApplyRecentFilesSettings()
{
    // Filling the menu's list again rebuilds the menu once.
    GiveRecentFiles();
    TakeRecentFiles();
}

bool TKarvell::CanReloadKR2Settings()
{
    const QDir Old(kr::SettingsDir2to4());
    return Old.exists(QStringLiteral("profiles.ini")) && !Old.exists(QStringLiteral("Local Settings.xml"));
}

void TKarvell::ReloadKR2Settings()
{
    // What this run changed is on disk first, so that reading everything
    // back keeps what the import does not replace.
    SaveSettings();
    // The version-2 main settings become "Local Settings.xml", not the file
    // of the profile in use; the profiles file then says which is used.
    FDefaultProfile = -1;
    ImportKR2Settings();
    FPresets->LoadKR2Presets(KR2IniPath());
    // Written at once because LoadSettings prefers the presets file to the version-2 one; without
    // this it would read back the presets saved at the top of this method.
    FPresets->SaveToFile(PresetsPath(FSettingsFolder));
    // This runs LoadProfiles, which sets the profile in use again from the file after it was put
    // to -1 above.
    LoadSettings();
    RestartAutoSaveTimer();
    const auto Call = [](const std::function<void()>& Hook) {
        if (Hook)
            Hook();
    };
    Call(FWindowHooks.ReloadToolbars);
    Call(FWindowHooks.ApplySettings);
}

// The version-2 settings -----------------------------------------------------

QString TKarvell::KR2IniPath() { return kr::KR2IniPath(); }

void TKarvell::Progress(const QString& Text) const
{
    if (FWindowHooks.Progress)
        FWindowHooks.Progress(Text);
}

void TKarvell::ImportKR2Settings()
{
    Progress(QStringLiteral("Importing Karvell 2 settings"));
    const QDir Old(kr::SettingsDir2to4());
    const QDir Folder(FSettingsFolder);
    // One settings file of the version-2 program saved as one of ours.
    const auto Convert = [this](const QString& IniPath, const QString& Target) {
        TkrOptions Converted;
        Converted.SetDefaultFolders(FOptions.DefaultFolders());
        if (::ImportKR2Settings(Converted, IniPath)) {
            Converted.SetFileName(Target);
            Converted.Save();
        }
    };
    // The main settings first, while no profile is chosen: they become
    // "Local Settings.xml".
    Convert(KR2IniPath(), LocalSettingsPath());
    if (const std::optional<kr::TIniFile> Ini = kr::TIniFile::Load(KR2IniPath()))
        FExportOptions.ImportKR2Settings(*Ini);
    if (const std::optional<kr::TIniFile> Profiles = kr::TIniFile::Load(Old.filePath(QStringLiteral("profiles.ini")))) {
        const QStringList Names = kr::KR2ProfileNames(*Profiles);
        SetProfiles(Names);
        FDefaultProfile = kr::KR2DefaultProfile(*Profiles, static_cast<int>(FProfiles.size()));
        // Walks the accepted names in FProfiles, not the names as read, so a refused name is never
        // used to build a file path. "Smith.ini" in the old folder becomes "Smith.xml" in ours.
        for (const QString& Name : FProfiles)
            Convert(Old.filePath(Name + QStringLiteral(".ini")), Folder.filePath(Name + QStringLiteral(".xml")));
        // The profiles are read back from their file by the settings that
        // follow.
        SaveProfiles();
    }
}

// The export wizard's file ----------------------------------------------------

namespace {

constexpr const char* ExportWizardSettingsRoot = "ExportWizardSettings";

} // namespace

QString TKarvell::ExportWizardSettingsPath() const
{
    return QDir(FSettingsFolder).filePath(QStringLiteral("Export Wizard Settings.xml"));
}

bool TKarvell::LoadExportWizardSettings()
{
    const QString Path = ExportWizardSettingsPath();
    // A missing file counts as success, since the options simply keep what they hold; false is
    // left for a file that exists but could not be read.
    if (!QFileInfo::exists(Path))
        return true;
    try {
        TXmlDocument Doc;
        Doc.LoadFromFile(Path);
        FExportWizardOptions.LoadSettings(Doc.Root());
        return true;
    } catch (const std::exception&) {
        Prompt().ShowMessage(
            kr::KeepAsideSaying(Path, QStringLiteral("Error loading export wizard settings - using defaults instead.")),
            TPromptKind::Error);
        return false;
    }
}

bool TKarvell::SaveExportWizardSettings()
{
    TXmlDocument Doc;
    FExportWizardOptions.SaveSettings(Doc.CreateRoot(ExportWizardSettingsRoot));
    if (kr::ReplaceSettingsFile(ExportWizardSettingsPath(), Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252)))
        return true;
    Prompt().ShowMessage(QStringLiteral("The export wizard settings file could not be saved. Please check your access "
                                        "permissions. \r\n\r\nAny changes you have made to your settings will not be "
                                        "saved."),
                         TPromptKind::Error);
    return false;
}

// All the settings ----------------------------------------------------------

void TKarvell::LoadSettings()
{
    // An empty folder means SetFixedPaths has not run; a folder chosen by an earlier call is kept.
    if (FSettingsFolder.isEmpty())
        SetFixedPaths();
    // The folders a settings file without them falls back on.
    if (FOptions.DefaultFolders().DocsPath.isEmpty())
        FOptions.SetDefaultFolders(kr::StandardDefaultFolders());
    // The question depends on the profiles file being absent. Answering No writes nothing here,
    // but a successful save of the profiles, as SaveSettings attempts, stops it from being asked
    // again.
    if (!QFileInfo::exists(ProfilesPath()) && QFileInfo::exists(KR2IniPath()) &&
        Prompt().Ask(QStringLiteral("Do you want to import your settings from Karvell 2?"), TPromptKind::Confirmation,
                     {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes) == TPromptAnswer::Yes)
        ImportKR2Settings();
    // From here each step relies on earlier ones: the profiles give the index LocalSettingsPath
    // uses, the recent files come from the loaded options, and the export phrases may fall back on
    // the file FOptions was loaded from.
    LoadProfiles();
    FOptions.SetFileSettingsPath(LocalFileSettingsPath());
    FOptions.Load(LocalSettingsPath());
    TakeRecentFiles();
    LoadExportWizardSettings();
    LoadExportPhrases();
    LoadPresets(FSettingsFolder, KR2IniPath());
}

bool TKarvell::SaveSettings()
{
    bool Ok = SaveProfiles();
    // The call stands to the left of && on purpose: with Ok first, one failure would short-circuit
    // and the remaining files would not be written.
    Ok = SaveLocalSettings() && Ok;
    Ok = SaveExportWizardSettings() && Ok;
    Ok = SaveExportPhrases() && Ok;
    FPresets->SaveAbbreviations(AbbreviationsPath(FSettingsFolder), CLSAbbreviationsPath(FSettingsFolder));
    return FPresets->SaveToFile(PresetsPath(FSettingsFolder)) && Ok;
}

// Recent files ---------------------------------------------------------------

void TKarvell::TakeRecentFiles()
{
    FMRU.SetMaxItems(FOptions.MRUCount());
    // The list may settle on another limit than the one requested, so its own figure is written
    // back and the options agree with it.
    FOptions.SetMRUMaxItems(FMRU.MaxItems());
    // The two editions keep separate lists in the same options; GiveRecentFiles must choose by the
    // same test, or files would move from one list to the other.
    FMRU.AddStrings(BudgetEdition() ? FOptions.BudgetMRU() : FOptions.PellordMRU());
}

void TKarvell::GiveRecentFiles()
{
    FMRU.SaveStrings(BudgetEdition() ? FOptions.BudgetMRU() : FOptions.PellordMRU());
}

void TKarvell::CreateNewFile() { TKRGlobal::ClearEnhancementCache(false); }
