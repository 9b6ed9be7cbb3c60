/*
 * Builds the Local Settings dialog from one table, in which a row ties a key, a page and a kind of
 * control to a getter and a setter of TkrOptions. Fill reads the live options into the controls as
 * text and remembers that text; OKBtnClick compares the controls with it and passes only the
 * differences to the setters, once CheckInput has accepted the input. The settings are then saved
 * and the other top-level windows are told. The table must be final before BuildPages makes the
 * controls, and the controls must exist before Fill writes to them.
 */
#include "app/localsettingsform.h"

#include "app/karvellapp.h"
#include "app/soundplayer.h"
#include "app/uihub.h"
#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "core/framework/settingsvalues.h"
#include "core/framework/kroptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/windowtypes.h"
#include "grid/frame/gridsettingsforms.h"
#include "import/cmsio.h"
#include "import/windows/importmappingform.h"
#include "windows/base/formmessages.h"
#include "windows/base/mnemonics.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>

#include <functional>
#include <type_traits>

using TKind = TLocalSettingsForm::TKind;

// One setting of the window: its key, page, words, control and the way to
// and from the live settings. Values travel as text: "1"/"0" for a switch,
// the number, the choice's index, the amount as typed, the folder as stored.
struct TLocalSettingsForm::TSetting
{
    // Also the object name of the control, and the handle that Find and the special cases in this
    // form look up. A viewer choice and its program are tied by name alone: "ViewExportPDF" finds
    // its partner by adding "Path" to its own key, so the two must be renamed together.
    QString Key;
    // A TPage value, which is also the row in the section list and the index into FPages.
    int Page = 0;
    QString Caption;
    TKind Kind = TKind::Check;
    // Inclusive limits. A Number gets them as the range of its spin box, so it cannot leave them;
    // a Money row is a free text field, and CheckInput compares it with them as whole pounds.
    int Min = 0;
    int Max = 0;
    // The position of an entry is the value that is stored, so the order must follow the values of
    // the option and a new entry belongs at the end.
    QStringList Choices;
    // Only the drafting edition shows it.
    bool DraftingOnly = false;
    // Takes the options object as a parameter, so that one row can read both the live settings and
    // the freshly made object that DefaultValue uses.
    std::function<QString(const TkrOptions&)> Get;
    std::function<void(TkrOptions&, const QString&)> Set;
    // The initial value when it is not that of a new settings object (the
    // folders).
    std::function<QString(const TkrOptions& Live)> Initial;
    // For folders: the message when the folder cannot be made.
    QString CreateError;
    // The control that holds the value, which is not always the widget placed in the form: for a
    // folder or program it is the line edit inside the row, for Units the box around both parts.
    // It stays null until BuildPages has run, and its Qt parent owns it.
    QWidget* Widget = nullptr;
    // Stays null for a switch, whose check box carries the caption itself.
    QWidget* Label = nullptr;
    // The text the control gave back right after Fill. A setting counts as changed when
    // ReadControl now gives something else, so this must be set anew whenever the live settings
    // are loaded into the window.
    QString Filled;
};

namespace {

// The order is shared with PageCaptions, the section list and FPages, so a new page needs its
// caption at the same position. BuildPages makes as many pages as there are captions; a setting on
// a page beyond them would get no control, and Fill would then use a null pointer.
enum TPage {
    pgDraftsman,
    pgFiles,
    pgExported,
    pgChecks,
    pgDates,
    pgMoney,
    pgWork,
    pgGrids,
    pgCoding,
    pgSpelling,
    pgSounds,
};

// Read as Latin-1 by BuildPages, so the captions must keep to that character set.
const char* const PageCaptions[] = {
    "Costs Draftsman", "Files & Backups", "Exported Documents", "Checks Before Export",
    "Dates & Time Entry", "Money & VAT", "Work Items", "Grids & Display",
    "Coding & Import", "Spelling", "Sounds",
};

// Fonts travel as one text.
QString FontText(const TkrFont& F)
{
    // Name, size, colour, then the four styles. A bold Arial of 10 points with colour 0 gives
    // "Arial|10|0|1|0|0|0". FontFromText reads the parts by position, so both functions must
    // change together.
    return QStringList{F.Name,
                       QString::number(F.Size),
                       QString::number(F.Color),
                       F.Bold ? QStringLiteral("1") : QStringLiteral("0"),
                       F.Italic ? QStringLiteral("1") : QStringLiteral("0"),
                       F.Underline ? QStringLiteral("1") : QStringLiteral("0"),
                       F.Strikeout ? QStringLiteral("1") : QStringLiteral("0")}
        .join(u'|');
}

TkrFont FontFromText(const QString& Text)
{
    // Splits on every bar and accepts exactly seven parts. A text with fewer or more, for instance
    // because the font name itself holds a bar, gives a default TkrFont rather than a half-filled
    // one.
    const QStringList P = Text.split(u'|');
    TkrFont F;
    if (P.size() != 7)
        return F;
    F.Name = P[0];
    F.Size = P[1].toInt();
    F.Color = P[2].toUInt();
    F.Bold = P[3] == u"1";
    F.Italic = P[4] == u"1";
    F.Underline = P[5] == u"1";
    F.Strikeout = P[6] == u"1";
    return F;
}

// Picks the text form from the type the getter returns. Anything that is not a switch, text,
// amount or font goes through a 64-bit integer, which is how enumerations, colours and plain
// numbers share one branch. FromText must stay its mirror image, since a value goes out through
// one and comes back through the other.
template <typename V>
QString ToText(const V& Value)
{
    using T = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<T, bool>)
        return Value ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (std::is_same_v<T, QString>)
        return Value;
    else if constexpr (std::is_same_v<T, Currency>)
        return Value.ToPlainText();
    else if constexpr (std::is_same_v<T, TkrFont>)
        return FontText(Value);
    else
        return QString::number(static_cast<qlonglong>(Value));
}

// T cannot be deduced from the argument, so the caller names it; Row takes it from the setter. A
// number that does not parse becomes 0, as toLongLong gives 0 on failure.
template <typename T>
T FromText(const QString& Text)
{
    if constexpr (std::is_same_v<T, bool>)
        return Text == u"1";
    else if constexpr (std::is_same_v<T, QString>)
        return Text;
    else if constexpr (std::is_same_v<T, Currency>) {
        // The result of the parse is not looked at here. On the way from the window CheckInput has
        // already refused a changed amount that TryStrToMoney does not accept, so that check must
        // stay ahead of the setters.
        Currency Amount;
        TryStrToMoney(Text, Amount);
        return Amount;
    } else if constexpr (std::is_same_v<T, TkrFont>)
        return FontFromText(Text);
    else
        return static_cast<T>(Text.toLongLong());
}

// Finds the plain type a setter takes: for void SetX(const QString&) it is QString, for void
// SetX(bool) it is bool. Only the form below is defined, so a setter that returns something or
// takes two arguments does not compile as a row.
template <typename A>
struct TSetterArg;
template <typename A>
struct TSetterArg<void (TkrOptions::*)(A)>
{
    using Type = std::remove_cvref_t<A>;
};

// A setting read and written through its property.
template <typename G, typename S>
TLocalSettingsForm::TSetting Row(TKind Kind, int Page, const char* Key, const char* Caption, G Get, S Set)
{
    using Arg = typename TSetterArg<S>::Type;
    // Fills in what every kind has in common; Number, Money, Choice and Folder start from this and
    // add their own fields. Min, Max and Choices keep their empty defaults for the kinds that need
    // none.
    TLocalSettingsForm::TSetting R;
    R.Key = QString::fromLatin1(Key);
    R.Page = Page;
    R.Caption = QString::fromUtf8(Caption);
    R.Kind = Kind;
    // The member pointers are captured by value and no options object is bound, so the row stays
    // usable after the table is copied or moved.
    R.Get = [Get](const TkrOptions& O) { return ToText((O.*Get)()); };
    // The text is turned into the type the setter wants, not the one the getter returns. For a
    // choice, "2" becomes the enumeration value 2.
    R.Set = [Set](TkrOptions& O, const QString& Text) { (O.*Set)(FromText<Arg>(Text)); };
    return R;
}

// The limits end up in a spin box, which pulls a stored value outside them to the nearer end when
// it is shown.
template <typename G, typename S>
TLocalSettingsForm::TSetting Number(int Page, const char* Key, const char* Caption, G Get, S Set, int Min, int Max)
{
    TLocalSettingsForm::TSetting R = Row(TKind::Number, Page, Key, Caption, Get, Set);
    R.Min = Min;
    R.Max = Max;
    return R;
}

// The limits are whole pounds even where the amount is a rate: the VAT rate with 0 and 100 accepts
// 100 and refuses 100.01.
template <typename G, typename S>
TLocalSettingsForm::TSetting Money(int Page, const char* Key, const char* Caption, G Get, S Set, int Min, int Max)
{
    TLocalSettingsForm::TSetting R = Row(TKind::Money, Page, Key, Caption, Get, Set);
    R.Min = Min;
    R.Max = Max;
    return R;
}

// The setting is the index of the chosen entry, so Choices must list the option's values from 0
// upwards without a gap.
template <typename G, typename S>
TLocalSettingsForm::TSetting Choice(int Page, const char* Key, const char* Caption, G Get, S Set, QStringList Choices)
{
    TLocalSettingsForm::TSetting R = Row(TKind::Choice, Page, Key, Caption, Get, Set);
    R.Choices = std::move(Choices);
    return R;
}

// Get yields the path in use, while Initial names the member of TkrDefaultFolders that Restore
// Defaults puts back. Several rows may share one member: the import and exported documents folders
// both fall back to DocsPath.
TLocalSettingsForm::TSetting Folder(const char* Key, const char* Caption, int Page,
                                    const QString& (TkrOptions::*Get)() const,
                                    void (TkrOptions::*Set)(const QString&),
                                    QString kr::TkrDefaultFolders::*Initial, const char* CreateError)
{
    TLocalSettingsForm::TSetting R = Row(TKind::Folder, Page, Key, Caption, Get, Set);
    // The default comes from the live object, not from a new one, as DefaultFolders is asked of
    // the options the program runs with. The closing slash is added only when it is missing, so
    // "/home/docs" and "/home/docs/" both give "/home/docs/", the same form the browse button
    // produces.
    R.Initial = [Initial](const TkrOptions& Live) {
        QString Path = Live.DefaultFolders().*Initial;
        if (!Path.endsWith(u'/'))
            Path += u'/';
        return Path;
    };
    // Ends with a blank, because CheckFolder puts the quoted folder directly after it.
    R.CreateError = QString::fromLatin1(CreateError);
    return R;
}

// Wraps a finished row of any kind. The constructor removes the marked rows in budget mode, before
// any control is made.
TLocalSettingsForm::TSetting DraftingOnly(TLocalSettingsForm::TSetting R)
{
    R.DraftingOnly = true;
    return R;
}

// The order here is the order on the page and also the order in which CheckInput tests and
// OKBtnClick applies the settings. Adding a setting normally takes one row. Some keys are also
// used by name further down, among them RoundingMethod, RoundRates, MRUCount, FullMRUPath,
// SoundSet and DefaultImportMapping, so renaming one of those means changing it there too.
std::vector<TLocalSettingsForm::TSetting> SettingsTable()
{
    using O = TkrOptions;
    using F = kr::TkrDefaultFolders;
    const TKind Check = TKind::Check;
    const TKind Text = TKind::Text;
    // CheckViewer compares the index with evSpecificApp, so the position of the second entry
    // matters.
    const QStringList Viewers{QStringLiteral("Default program"), QStringLiteral("Specific program")};
    // Shared by three settings, whose stored values must all follow this order: "Ask" is 1 and
    // "Change all" is 4.
    const QStringList StepDates{QStringLiteral("Never change them"), QStringLiteral("Ask"),
                                QStringLiteral("Change those that are the same, ask about the others"),
                                QStringLiteral("Change those that are the same"), QStringLiteral("Change all")};
    std::vector<TLocalSettingsForm::TSetting> T{
        // The costs draftsman
        Row(Text, pgDraftsman, "DraftsmansName", "Name", &O::DraftsmansName, &O::SetDraftsmansName),
        Row(Text, pgDraftsman, "DraftsmansInitials", "Initials", &O::DraftsmansInitials, &O::SetDraftsmansInitials),
        Row(Text, pgDraftsman, "DraftsmansFirm", "Firm name", &O::DraftsmansFirm, &O::SetDraftsmansFirm),
        Row(Text, pgDraftsman, "DraftsmansDescription", "Description of the firm", &O::DraftsmansDescription,
            &O::SetDraftsmansDescription),
        Row(Text, pgDraftsman, "DraftsmansStatus", "Status", &O::DraftsmansStatus, &O::SetDraftsmansStatus),
        Row(Text, pgDraftsman, "DraftsmansGrade", "Fee-earner grade", &O::DraftsmansGrade, &O::SetDraftsmansGrade),
        Row(Check, pgDraftsman, "DraftsmanVAT", "The draftsman is VAT registered", &O::DraftsmanVAT,
            &O::SetDraftsmanVAT),
        Money(pgDraftsman, "DraftsmansMinFee", "Minimum fee in pounds", &O::DraftsmansMinFee, &O::SetDraftsmansMinFee,
              0, 10000000),
        // Files and backups
        Folder("DocsPath", "Folder of case files", pgFiles, &O::ActualDocsPath, &O::SetDocsPath, &F::DocsPath,
               "Error creating default save directory "),
        Folder("ProgramTemplatesPath", "Folder of case-file templates", pgFiles, &O::ActualProgramTemplatesPath,
               &O::SetProgramTemplatesPath, &F::ProgramTemplatesPath, "Error creating program templates directory "),
        Folder("BackupsPath", "Folder of backup copies", pgFiles, &O::ActualBackupsPath, &O::SetBackupsPath,
               &F::BackupsPath, "Error creating backup directory "),
        Folder("ImportPath", "Folder offered for files to import", pgFiles, &O::ActualImportPath, &O::SetImportPath,
               &F::DocsPath, "Error creating Import directory "),
        Number(pgFiles, "NoOfBackups", "Earlier saved copies kept when saving", &O::NoOfBackups, &O::SetNoOfBackups, 0,
               99),
        Row(Check, pgFiles, "VerifySavedFiles", "Verify case files after saving", &O::VerifySavedFiles,
            &O::SetVerifySavedFiles),
        Row(Check, pgFiles, "AutoSave", "Autosave on", &O::Autosave, &O::SetAutosave),
        Number(pgFiles, "AutoSaveTime", "Minutes between autosaves", &O::AutosaveTime, &O::SetAutosaveTime, 1, 35791),
        Row(Check, pgFiles, "AutoSavePrompt", "Show a message when autosaving", &O::AutoSavePrompt,
            &O::SetAutoSavePrompt),
        Row(Check, pgFiles, "AutoSaveBeep", "Sound when autosaving", &O::AutoSaveBeep, &O::SetAutoSaveBeep),
        Row(Check, pgFiles, "CommitOnAutoSave", "Commit pending edits before an autosave", &O::CommitOnAutoSave,
            &O::SetCommitOnAutoSave),
        Row(Check, pgFiles, "EnableHistory", "Keep the undo and redo history", &O::EnableHistory,
            &O::SetEnableHistory),
        Row(Check, pgFiles, "LockFiles", "Lock open case files", &O::LockFiles, &O::SetLockFiles),
        Number(pgFiles, "MRUCount", "Number of file names in the recent-files list", &O::MRUCount, &O::SetMRUCount, 1,
               30),
        Row(Check, pgFiles, "FullMRUPath", "Show the full path in the recent-files menu", &O::FullMRUPath,
            &O::SetFullMRUPath),
        // Exported documents
        Choice(pgExported, "ExportedDocumentsLocation", "Exported documents go", &O::ExportedDocumentsLocation,
               &O::SetExportedDocumentsLocation,
               {QStringLiteral("Beside the case file"), QStringLiteral("To the folder below")}),
        Folder("ExportedDocumentsPath", "Folder for exported documents", pgExported, &O::ActualExportedDocumentsPath,
               &O::SetExportedDocumentsPath, &F::DocsPath, "Error creating exported documents directory "),
        Choice(pgExported, "ViewExportRTF", "Viewer of exported word-processor files", &O::ViewExportRTF,
               &O::SetViewExportRTF, Viewers),
        Row(TKind::Program, pgExported, "ViewExportRTFPath", "Its program", &O::ViewExportRTFPath,
            &O::SetViewExportRTFPath),
        Choice(pgExported, "ViewExportPDF", "Viewer of exported PDF files", &O::ViewExportPDF, &O::SetViewExportPDF,
               Viewers),
        Row(TKind::Program, pgExported, "ViewExportPDFPath", "Its program", &O::ViewExportPDFPath,
            &O::SetViewExportPDFPath),
        Choice(pgExported, "ViewExportXLS", "Viewer of exported spreadsheets", &O::ViewExportXLS,
               &O::SetViewExportXLS, Viewers),
        Row(TKind::Program, pgExported, "ViewExportXLSPath", "Its program", &O::ViewExportXLSPath,
            &O::SetViewExportXLSPath),
        Row(Check, pgExported, "RTFExportDoc", "Give exported word-processor files the extension \".doc\"",
            &O::RTFExportDoc, &O::SetRTFExportDoc),
        Row(Check, pgExported, "AdvancedPhraseEditor", "Advanced editing in the export phrases editor",
            &O::AdvancedPhraseEditor, &O::SetAdvancedPhraseEditor),
        Row(Check, pgExported, "CacheKRXLSXi", "Keep the spreadsheet preview cache", &O::CacheKRXLSXi,
            &O::SetCacheKRXLSXi),
        // Checks before export
        Row(Check, pgChecks, "BlankDisbCheck", "Blank disbursements", &O::BlankDisbCheck, &O::SetBlankDisbCheck),
        Row(Check, pgChecks, "SpellCheck", "Spelling", &O::SpellCheck, &O::SetSpellCheck),
        Row(Check, pgChecks, "BlankTimeCheck", "Blank attendances", &O::BlankTimeCheck, &O::SetBlankTimeCheck),
        Row(Check, pgChecks, "CounselsFeeCheck", "Verify counsel's fees", &O::CounselsFeeCheck,
            &O::SetCounselsFeeCheck),
        Row(Check, pgChecks, "EstTimeCheck", "Estimated time", &O::EstTimeCheck, &O::SetEstTimeCheck),
        Row(Check, pgChecks, "UnassignedPhaseAttsCheck", "Attendances without a phase", &O::UnassignedPhaseAttsCheck,
            &O::SetUnassignedPhaseAttsCheck),
        Row(Check, pgChecks, "UnassignedPhaseDisbsCheck", "Disbursements without a phase",
            &O::UnassignedPhaseDisbsCheck, &O::SetUnassignedPhaseDisbsCheck),
        Row(Check, pgChecks, "UnassignedTaskAttsCheck", "Attendances without a task", &O::UnassignedTaskAttsCheck,
            &O::SetUnassignedTaskAttsCheck),
        Row(Check, pgChecks, "UnassignedTaskDisbsCheck", "Disbursements without a task", &O::UnassignedTaskDisbsCheck,
            &O::SetUnassignedTaskDisbsCheck),
        Row(Check, pgChecks, "UnassignedActivityAttsCheck", "Attendances without an activity",
            &O::UnassignedActivityAttsCheck, &O::SetUnassignedActivityAttsCheck),
        Row(Check, pgChecks, "UnassignedExpenseDisbsCheck", "Disbursements without an expense code",
            &O::UnassignedExpenseDisbsCheck, &O::SetUnassignedExpenseDisbsCheck),
        Row(Check, pgChecks, "ExcludedAttendancesCheck", "Excluded attendances", &O::ExcludedAttendancesCheck,
            &O::SetExcludedAttendancesCheck),
        Row(Check, pgChecks, "ExcludedDisbursementsCheck", "Excluded disbursements", &O::ExcludedDisbursementsCheck,
            &O::SetExcludedDisbursementsCheck),
        DraftingOnly(Row(Check, pgChecks, "LAActivityCheck", "Items with conflicting legal-aid activities",
                         &O::LAActivityCheck, &O::SetLAActivityCheck)),
        // Dates and time entry
        Row(TKind::Units, pgDates, "InterpretUnits", "Assume whole numbers are", &O::InterpretUnits,
            &O::SetInterpretUnits),
        Number(pgDates, "DateWindow", "Days within which a date typed without a year is placed before the previous "
                                      "date",
               &O::DateWindow, &O::SetDateWindow, 0, 366),
        Row(TKind::Delimiters, pgDates, "DateDelimiters", "Characters accepted as date separators", &O::DateDelimiters,
            &O::SetDateDelimiters),
        Choice(pgDates, "DateWarning", "An invalid date is warned by", &O::DateWarning, &O::SetDateWarning,
               {QStringLiteral("A message"), QStringLiteral("A sound"), QStringLiteral("Both")}),
        Row(Check, pgDates, "BeepTextInDate", "Warn when text is typed instead of a date", &O::BeepTextInDate,
            &O::SetBeepTextInDate),
        Row(Check, pgDates, "PreventTextInDate", "Refuse text in date columns", &O::PreventTextInDate,
            &O::SetPreventTextInDate),
        Row(Check, pgDates, "BeepDateOutsidePart", "Warn when a date lies outside the part's start and end dates",
            &O::BeepDateOutsidePart, &O::SetBeepDateOutsidePart),
        Row(Check, pgDates, "BeepNotChronological", "Warn when a date is not chronological", &O::BeepNotChronological,
            &O::SetBeepNotChronological),
        Row(Check, pgDates, "BeepNotCompleteDate", "Warn when a date is incomplete", &O::BeepNotCompleteDate,
            &O::SetBeepNotCompleteDate),
        // Money and VAT
        Money(pgMoney, "DefaultVATRate", "Current VAT rate in per cent", &O::DefaultVATRate, &O::SetDefaultVATRate, 0,
              100),
        Row(Text, pgMoney, "CurrencySymbol", "Currency symbol", &O::CurrencySymbol, &O::SetCurrencySymbol),
        Choice(pgMoney, "RoundingMethod", "Rounding of money", &O::RoundingMethod, &O::SetRoundingMethod,
               {QStringLiteral("Common Rounding"), QStringLiteral("Bankers' Rounding")}),
        Row(Check, pgMoney, "RoundRates", "Round rates to 2 decimal places", &O::RoundRates, &O::SetRoundRates),
        // Work items
        Row(Check, pgWork, "EnhancementExcludeAlways", "An X typed in an enhancement box means \"Always\"",
            &O::EnhancementExcludeAlways, &O::SetEnhancementExcludeAlways),
        Row(Text, pgWork, "DocsTagPhrase", "Text added for a document tag (^1 is the tag)", &O::DocsTagPhrase,
            &O::SetDocsTagPhrase),
        Choice(pgWork, "DocsTagType", "Numbering of document tags", &O::DocsTagType, &O::SetDocsTagType,
               {QStringLiteral("i, ii, iii"), QStringLiteral("I, II, III"), QStringLiteral("1, 2, 3"),
                QStringLiteral("a, b, c"), QStringLiteral("A, B, C"), QStringLiteral("Aa, Bb, Cc")}),
        Row(Text, pgWork, "MileagePhrase", "Mileage text (^1 miles, ^2 rate)", &O::MileagePhrase,
            &O::SetMileagePhrase),
        Money(pgWork, "MileageRate", "Mileage rate in pence per mile", &O::mileageRate, &O::SetmileageRate, 0, 10000),
        Choice(pgWork, "ProcStepDates", "When a procedural step's date changes, its attendances' dates",
               &O::ProcStepDates, &O::SetProcStepDates, StepDates),
        Choice(pgWork, "ProcStepPhases",
               "When a party's or step's phase, task or activity changes, those of its work", &O::ProcPartyPTA,
               &O::SetProcPartyPTA, StepDates),
        DraftingOnly(Choice(pgWork, "PartyN260", "When a party's N260 section changes, that of its attendances",
                            &O::PartyN260, &O::SetPartyN260, StepDates)),
        Row(Check, pgWork, "DeleteResolvedNegItems", "When negative time is resolved, delete entries reduced to zero",
            &O::DeleteResolvedNegItems, &O::SetDeleteResolvedNegItems),
        DraftingOnly(Row(Check, pgWork, "PendingWorkMultiSelect", "The pending-work window opens in multi-select mode",
                         &O::PendingWindowMultiSelect, &O::SetPendingWindowMultiSelect)),
        DraftingOnly(Row(Check, pgWork, "PendingWorkUsePartyShortcuts",
                         "Party shortcuts set proposed parties in the pending-work window",
                         &O::PendingWindowUsePartyShortCuts, &O::SetPendingWindowUsePartyShortCuts)),
        DraftingOnly(Row(Check, pgWork, "PendingWorkUseRoutineShortcuts",
                         "Routine shortcuts enter routines in the pending-work window",
                         &O::PendingWindowUseRoutineShortCuts, &O::SetPendingWindowUseRoutineShortCuts)),
        // Grids and display
        Row(TKind::Font, pgGrids, "GridFont", "Font of the grids", &O::GridFont, &O::SetGridFont),
        Row(TKind::Font, pgGrids, "NarrativeFont", "Font of narrative texts", &O::NarrativeFont, &O::SetNarrativeFont),
        Row(TKind::Colour, pgGrids, "GridBackground", "Grid background", &O::GridBackground, &O::SetGridBackground),
        Row(TKind::Colour, pgGrids, "GridSelection", "Selected cell colour", &O::GridSelection, &O::SetGridSelection),
        Row(TKind::Colour, pgGrids, "GridBand", "Band colour of alternate rows", &O::GridBand, &O::SetGridBand),
        Row(Check, pgGrids, "AlwaysShowTotals", "Always show the Control Centre", &O::AlwaysShowTotals,
            &O::SetAlwaysShowTotals),
        Row(Check, pgGrids, "ColourFE", "Show fee earners with no work in colour", &O::ColourFE, &O::SetColourFE),
        Row(Check, pgGrids, "ColourProc", "Show procedural steps in colour", &O::ColourProc, &O::SetColourProc),
        Row(Check, pgGrids, "BlankGridZeros", "Hide zero values in grids", &O::BlankGridZeros, &O::SetBlankGridZeros),
        Row(Check, pgGrids, "AutoSizeWindowWidth", "Re-size windows when grid widths change", &O::AutosizeWindowWidth,
            &O::SetAutosizeWindowWidth),
        Row(Check, pgGrids, "PropertiesInColumns", "Show property icons as grid columns", &O::PropertiesInColumns,
            &O::SetPropertiesInColumns),
        Row(Check, pgGrids, "ShowTipsAtStartup", "Show a tip at start-up", &O::TipsAtStartup, &O::SetTipsAtStartup),
        Row(Check, pgGrids, "UseExtendedShortcuts", "Extended shortcuts with the right Shift and Control keys",
            &O::UseExtendedShortcuts, &O::SetUseExtendedShortcuts),
        Row(Check, pgGrids, "ShowHints", "Show hints", &O::ShowHints, &O::SetShowHints),
        Row(Check, pgGrids, "HintsForMenus", "Show hints for menu items", &O::HintsForMenus, &O::SetHintsForMenus),
        Number(pgGrids, "HintPause", "Milliseconds before a hint shows", &O::HintPause, &O::SetHintPause, 0, 10000),
        Number(pgGrids, "HintHidePause", "Milliseconds a hint stays", &O::HintHidePause, &O::SetHintHidePause, 0,
               60000),
        Choice(pgGrids, "BudgetColours", "Colouring of costs-budget percentages", &O::BudgetColours,
               &O::SetBudgetColours, {QStringLiteral("None"), QStringLiteral("Solid"), QStringLiteral("Gradient")}),
        Number(pgGrids, "DTCCacheSize", "Size of the grid's text-drawing cache", &O::DTCCacheSize, &O::SetDTCCacheSize,
               0, 100000),
        // Coding and import
        Row(Check, pgCoding, "FullActivityExpenseList", "Extended list of activities and expenses",
            &O::FullActivityExpenseList, &O::SetFullActivityExpenseList),
        Row(Check, pgCoding, "PTAPresetShortcuts", "Presets usable as keyboard shortcuts in grids",
            &O::PTAPresetShortcuts, &O::SetPTAPresetShortcuts),
        Row(Check, pgCoding, "OldActivityOrder", "List activities in the old order", &O::OldActivityOrder,
            &O::SetOldActivityOrder),
        Row(Check, pgCoding, "TrialPrepFirst", "Show the trial preparation phase before trial in lists",
            &O::TrialPrepFirst, &O::SetTrialPrepFirst),
        Row(Check, pgCoding, "OutputGridCodes", "Output phase, task and activity as codes from grids",
            &O::OutputGridCodes, &O::SetOutputGridCodes),
        Row(Check, pgCoding, "RoundXLSMinutes", "Round imported time values to the nearest minute",
            &O::RoundXLSMinutes, &O::SetRoundXLSMinutes),
        Row(Check, pgCoding, "IncludeCSVHeader", "Header line in CSV grid exports", &O::IncludeCSVHeader,
            &O::SetIncludeCSVHeader),
        Row(TKind::List, pgCoding, "DefaultImportMapping", "Default import file mapping", &O::DefaultImportMapping,
            &O::SetDefaultImportMapping),
        Row(Check, pgCoding, "RoutinesAsStandard",
            "Bill XML import: party work items over 6 minutes become standard routines", &O::RoutinesAsStandard,
            &O::SetRoutinesAsStandard),
        Row(Check, pgCoding, "ImportBudgetPhases", "Bill XML import: import budget phases", &O::ImportBudgetPhases,
            &O::SetImportBudgetPhases),
        // Spelling
        Row(Check, pgSpelling, "LiveSpelling", "Live spelling check in grids and text boxes", &O::LiveSpelling,
            &O::SetLiveSpelling),
        Row(Check, pgSpelling, "SpellCaseDetails", "A full check covers the case details", &O::SpellCaseDetails,
            &O::SetSpellCaseDetails),
        Row(Check, pgSpelling, "SpellParties", "... the parties", &O::SpellParties, &O::SetSpellParties),
        Row(Check, pgSpelling, "SpellNotes", "... the notes", &O::SpellNotes, &O::SetSpellNotes),
        Row(Check, pgSpelling, "SpellExcluded", "... excluded items", &O::SpellExcluded, &O::SetSpellExcluded),
        DraftingOnly(Row(Check, pgSpelling, "SpellPendingWork", "... pending work", &O::SpellPendingWork,
                         &O::SetSpellPendingWork)),
        Row(Check, pgSpelling, "SpellCostsBudget", "... the costs budget", &O::SpellCostsBudget,
            &O::SetSpellCostsBudget),
        Row(Check, pgSpelling, "SpellFixedCosts", "... fixed costs", &O::SpellFixedCosts, &O::SetSpellFixedCosts),
        Row(Check, pgSpelling, "SpellCategories", "... the categories", &O::SpellCategories, &O::SetSpellCategories),
        Row(Check, pgSpelling, "SpellFeeEarners", "... the fee earners", &O::SpellFeeEarners, &O::SetSpellFeeEarners),
        // Sounds
        Row(Check, pgSounds, "BeepTCLOLI", "Sound when calls, letters and e-mails are recorded by keyboard",
            &O::BeepTCLOLI, &O::SetBeepTCLOLI),
        Choice(pgSounds, "SoundSystemType", "Play sounds", &O::SoundSystemType, &O::SetSoundSystemType,
               {QStringLiteral("From the sound files"), QStringLiteral("As beeps")}),
        Row(TKind::List, pgSounds, "SoundSet", "Sound set (taken at the next start)", &O::SoundSet, &O::SetSoundSet),
    };
    return T;
}

// The sound sets: the sub-folders of the sounds folder.
QStringList SoundSets()
{
    // "Default" comes first and is offered even when the sounds folder is missing or empty. The
    // comparison ignores case, so a sub-folder called "default" does not appear as a second entry.
    QStringList Sets{QStringLiteral("Default")};
    const QDir Sounds(AudioFilesPath());
    for (const QString& Name : Sounds.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!Sets.contains(Name, Qt::CaseInsensitive))
            Sets << Name;
    return Sets;
}

// A line edit with a "..." button beside it, for a folder or a program.
QWidget* PathEdit(QWidget* Parent, const QString& Key, bool IsFolder, QLineEdit*& Edit)
{
    // Returns the outer box for the form and hands the line edit back through Edit, because the
    // value lives in the edit and the layout needs the box. The edit takes the bare key as its
    // object name, the button the key with "Btn" added.
    auto* Box = new QWidget(Parent);
    auto* L = new QHBoxLayout(Box);
    L->setContentsMargins(0, 0, 0, 0);
    Edit = new QLineEdit(Box);
    Edit->setObjectName(Key);
    auto* Browse = new QPushButton(QStringLiteral("..."), Box);
    Browse->setObjectName(Key + QStringLiteral("Btn"));
    Browse->setFixedWidth(Browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    Browse->setToolTip(IsFolder ? QStringLiteral("Choose the folder") : QStringLiteral("Choose the program"));
    L->addWidget(Edit, 1);
    L->addWidget(Browse);
    // The edit is the context object, so the connection ends when the edit is destroyed and the
    // captured pointer is not used after that.
    QObject::connect(Browse, &QPushButton::clicked, Edit, [Edit, IsFolder] {
        const QString Chosen = IsFolder ? QFileDialog::getExistingDirectory(Edit, QStringLiteral("Choose a folder"),
                                                                            Edit->text())
                                        : QFileDialog::getOpenFileName(Edit, QStringLiteral("Choose the program"),
                                                                       Edit->text());
        // A cancelled dialog returns an empty string, and the text then stays as it was. A folder
        // gets its closing slash here, a program does not.
        if (!Chosen.isEmpty())
            Edit->setText(IsFolder && !Chosen.endsWith(u'/') ? Chosen + u'/' : Chosen);
    });
    return Box;
}

} // namespace

// TFontButton ----------------------------------------------------------------

struct TFontButton::TState
{
    // Kept behind a pointer, so the type is complete only in this file.
    TkrFont Font;
};

// FState is made in the initialiser list because SetFont at the end already writes to it; FBtn
// likewise has to exist before that call, which sets its caption.
TFontButton::TFontButton(QWidget* Parent) : QWidget(Parent), FState(std::make_unique<TState>())
{
    auto* L = new QHBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    FBtn = new QPushButton(this);
    FBtn->setObjectName(QStringLiteral("Btn"));
    L->addWidget(FBtn);
    L->addStretch(1);
    // Focus given to this widget goes on to the button, so code outside need not know about the
    // inner button.
    setFocusProxy(FBtn);
    connect(FBtn, &QPushButton::clicked, this, &TFontButton::BtnClick);
    SetFont(FState->Font);
}

// Defined here and not in the class, since unique_ptr needs the complete TState to delete it.
TFontButton::~TFontButton() = default;

const TkrFont& TFontButton::Font() const { return FState->Font; }

// Stores the font and rewrites the caption, for example "Arial, 10 point, bold". Underline,
// strikeout and colour are stored but do not appear in the caption. It emits no signal: the form
// finds a change by reading Font() when OK is pressed.
void TFontButton::SetFont(const TkrFont& Value)
{
    FState->Font = Value;
    QString Style;
    if (Value.Bold)
        Style += QStringLiteral(", bold");
    if (Value.Italic)
        Style += QStringLiteral(", italic");
    FBtn->setText(QStringLiteral("%1, %2 point%3").arg(Value.Name).arg(Value.Size).arg(Style));
}

void TFontButton::BtnClick()
{
    QFont Current(FState->Font.Name, FState->Font.Size);
    Current.setBold(FState->Font.Bold);
    Current.setItalic(FState->Font.Italic);
    Current.setUnderline(FState->Font.Underline);
    Current.setStrikeOut(FState->Font.Strikeout);
    bool Ok = false;
    const QFont Chosen = QFontDialog::getFont(&Ok, Current, this);
    if (!Ok)
        return;
    // Starts from the old font and overwrites only what the dialog can answer. QFont has no
    // colour, so Color would be lost if a new TkrFont were filled instead.
    TkrFont F = FState->Font;
    F.Name = Chosen.family();
    // pointSize() is -1 for a font whose size was given in pixels; the former size is kept then.
    F.Size = Chosen.pointSize() > 0 ? Chosen.pointSize() : F.Size;
    F.Bold = Chosen.bold();
    F.Italic = Chosen.italic();
    F.Underline = Chosen.underline();
    F.Strikeout = Chosen.strikeOut();
    SetFont(F);
}

// TLocalSettingsForm -----------------------------------------------------------

TLocalSettingsForm::TLocalSettingsForm(TKarvell& KR, TUI* Hub, QWidget* Parent)
    : TkrOptionDialog(Parent), FKR(KR), FHub(Hub)
{
    setObjectName(QStringLiteral("LocalSettingsForm"));
    SetWindowType(wtLocalSettings);
    SetCommonName(QStringLiteral("Local Settings"));
    // Relies on the button panel of the base class having a box layout, as the cast is not
    // checked. Inserting at 0 and 1 puts the two buttons ahead of those already in the panel.
    auto* Panel = static_cast<QBoxLayout*>(Panel1()->layout());
    FRestoreDefaultsBtn = new QPushButton(QStringLiteral("Restore &Defaults"), Panel1());
    FRestoreDefaultsBtn->setObjectName(QStringLiteral("RestoreDefaultsBtn"));
    Panel->insertWidget(0, FRestoreDefaultsBtn);
    FReloadKR2Btn = new QPushButton(QStringLiteral("Reload Karvell 2 Settings"), Panel1());
    FReloadKR2Btn->setObjectName(QStringLiteral("ReloadKR2SettingsBtn"));
    Panel->insertWidget(1, FReloadKR2Btn);
    FReloadKR2Btn->setVisible(TKarvell::CanReloadKR2Settings());
    connect(FRestoreDefaultsBtn, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    connect(FReloadKR2Btn, &QPushButton::clicked, this, [this] { ReloadKR2Settings(); });
    // From here the order is fixed: take the table, drop rows, build the controls, fill them. Once
    // BuildPages has run, FSettings must keep its size and order, because Find and OKBtnClick hand
    // out pointers to its elements.
    FSettings = SettingsTable();
    // In budget mode the rows are removed and not merely hidden, so Find returns null for their
    // keys, and their options are neither checked nor written.
    if (KR.BudgetMode())
        std::erase_if(FSettings, [](const TSetting& S) { return S.DraftingOnly; });
    BuildPages();
    Fill();
    SectionBox()->setMinimumWidth(170);
    Splitter1()->setSizes({190, 650});
    // The size the window opens at.
    setMinimumSize(840, 560);
}

TLocalSettingsForm::~TLocalSettingsForm() = default;

// Makes one scrolling page for each caption and goes through the whole table for each, taking the
// rows that belong to it. Page number, section row and index in FPages agree because all three are
// added once per turn of the loop.
void TLocalSettingsForm::BuildPages()
{
    for (int P = 0; P < int(std::size(PageCaptions)); ++P) {
        const QString Caption = QString::fromLatin1(PageCaptions[P]);
        FPageNames << Caption;
        auto* Scroll = new QScrollArea(PageControl());
        Scroll->setObjectName(QStringLiteral("Page%1").arg(P));
        Scroll->setWidgetResizable(true);
        Scroll->setFrameShape(QFrame::NoFrame);
        auto* Page = new QWidget(Scroll);
        auto* Form = new QFormLayout(Page);
        // A long caption puts its control on the line below.
        Form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        Form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        // The label shows rich text, so the ampersand in "Files & Backups" must be escaped before
        // it is put between the tags.
        auto* Title = new QLabel(QStringLiteral("<b>%1</b>").arg(Caption.toHtmlEscaped()), Page);
        Form->addRow(Title);
        for (TSetting& S : FSettings) {
            if (S.Page != P)
                continue;
            QWidget* Field = nullptr;
            switch (S.Kind) {
            case TKind::Check: {
                auto* Box = new QCheckBox(S.Caption, Page);
                Box->setObjectName(S.Key);
                S.Widget = Box;
                Form->addRow(Box);
                // The check box spans the row and shows its own caption, so the label code after
                // the switch is skipped.
                continue;
            }
            case TKind::Number: {
                auto* Spin = new QSpinBox(Page);
                // The range is set before Fill writes the value, so a stored number outside it is
                // clamped as it is shown.
                Spin->setRange(S.Min, S.Max);
                S.Widget = Field = Spin;
                break;
            }
            case TKind::Text:
            case TKind::Money:
            case TKind::Delimiters:
                S.Widget = Field = new QLineEdit(Page);
                break;
            case TKind::Choice: {
                auto* Box = new QComboBox(Page);
                Box->addItems(S.Choices);
                S.Widget = Field = Box;
                break;
            }
            case TKind::List: {
                auto* Box = new QComboBox(Page);
                // Editable, so that a stored name which is no longer among the entries can still
                // be shown and kept.
                Box->setEditable(true);
                if (S.Key == u"SoundSet")
                    Box->addItems(SoundSets());
                S.Widget = Field = Box;
                if (S.Key == u"DefaultImportMapping") {
                    // The names of the user's import mappings, and the
                    // mapping window beside them, after which the list is
                    // filled again with the name shown kept.
                    FillMappingNames(Box);
                    // The combo box remains the setting's control; this row only places the button
                    // beside it. Field, which goes into the form, and S.Widget, which is read and
                    // written, are therefore different widgets here.
                    auto* Row = new QWidget(Page);
                    auto* L = new QHBoxLayout(Row);
                    L->setContentsMargins(0, 0, 0, 0);
                    Box->setParent(Row);
                    L->addWidget(Box, 1);
                    auto* Manage = new QPushButton(QStringLiteral("Manage Mappings"), Row);
                    Manage->setObjectName(QStringLiteral("ManageMappingsBtn"));
                    Manage->setAutoDefault(true);
                    L->addWidget(Manage);
                    Row->setFocusProxy(Box);
                    connect(Manage, &QPushButton::clicked, this, [this, Box] {
                        // The hub is asked first; without a hub, or when it does not open the
                        // window, the mapping form is run directly from here.
                        if (!FHub || !FHub->OpenWindow(wtImportMapping))
                            ExecuteImportMappingForm(this);
                        // Must be read before the refill, as clearing an editable combo box
                        // empties its text as well. The text is put back even if that mapping is
                        // no longer in the list.
                        const QString Shown = Box->currentText();
                        FillMappingNames(Box);
                        Box->setCurrentText(Shown);
                    });
                    Field = Row;
                }
                break;
            }
            case TKind::Folder:
            case TKind::Program: {
                QLineEdit* Edit = nullptr;
                Field = PathEdit(Page, S.Key, S.Kind == TKind::Folder, Edit);
                S.Widget = Edit;
                break;
            }
            case TKind::Colour:
                S.Widget = Field = new TSwatch(Page);
                break;
            case TKind::Font:
                S.Widget = Field = new TFontButton(Page);
                break;
            case TKind::Units: {
                // "Hours", "Minutes" or "Units" of the length beside it.
                auto* Box = new QWidget(Page);
                auto* L = new QHBoxLayout(Box);
                L->setContentsMargins(0, 0, 0, 0);
                auto* Kind = new QComboBox(Box);
                Kind->setObjectName(QStringLiteral("InterpretUnitsBox"));
                Kind->addItems({QStringLiteral("Hours"), QStringLiteral("Minutes"), QStringLiteral("Units")});
                auto* Length = new QSpinBox(Box);
                Length->setObjectName(QStringLiteral("UnitLengthEdit"));
                Length->setRange(2, 60);
                // The length shown when the stored value is hours or minutes, since WriteControl
                // leaves the spin box alone in those cases.
                Length->setValue(6);
                Length->setSuffix(QStringLiteral(" minutes a unit"));
                L->addWidget(Kind);
                L->addWidget(Length);
                L->addStretch(1);
                Box->setFocusProxy(Kind);
                // Runs only when the index changes. The box already stands at 0 when this is
                // connected, so filling it with 0 sends nothing, and WriteControl sets the enabled
                // state itself.
                connect(Kind, &QComboBox::currentIndexChanged, Length, [Length](int Index) {
                    Length->setEnabled(Index == 2);
                });
                S.Widget = Field = Box;
                break;
            }
            }
            // Gives the key as name to controls that have none yet; the line edits of folders and
            // programs were already named in PathEdit.
            if (S.Widget->objectName().isEmpty())
                S.Widget->setObjectName(S.Key);
            auto* Label = new QLabel(S.Caption, Page);
            Label->setBuddy(S.Widget);
            S.Label = Label;
            Form->addRow(Label, Field);
        }
        // Alt and a letter reaches each setting of the page.
        kr::GiveMnemonics(Page);
        Scroll->setWidget(Page);
        AddSection(Caption, P);
        AddPage(Scroll);
        FPages << Scroll;
    }
}

// Used both when the page is built and after the mapping window closes. Blank names are dropped,
// and the box is cleared first so that a second call does not double the entries.
void TLocalSettingsForm::FillMappingNames(QComboBox* Box)
{
    QStringList Names;
    TCMSIO::GetMappingNames(Names);
    Names.removeAll(QString());
    Box->clear();
    Box->addItems(Names);
}

void TLocalSettingsForm::Execute(TKarvell& KR, TUI* Hub)
{
    // The form lives on the stack for the length of the modal loop. The result of exec is not
    // needed, because OKBtnClick has applied and saved everything by then.
    TLocalSettingsForm Form(KR, Hub, QApplication::activeWindow());
    Form.exec();
}

QStringList TLocalSettingsForm::Keys() const
{
    QStringList Out;
    for (const TSetting& S : FSettings)
        Out << S.Key;
    return Out;
}

// Null for an unknown key and for a row removed in budget mode, so callers have to test the
// result.
const TLocalSettingsForm::TSetting* TLocalSettingsForm::Find(const QString& Key) const
{
    for (const TSetting& S : FSettings)
        if (S.Key == Key)
            return &S;
    return nullptr;
}

QWidget* TLocalSettingsForm::Control(const QString& Key) const
{
    const TSetting* S = Find(Key);
    return S ? S->Widget : nullptr;
}

// An unknown key also gives Check, which cannot be told from a real switch; Control or PageOf
// tells whether the key exists.
TKind TLocalSettingsForm::Kind(const QString& Key) const
{
    const TSetting* S = Find(Key);
    return S ? S->Kind : TKind::Check;
}

// -1 stands for an unknown key, which no page has.
int TLocalSettingsForm::PageOf(const QString& Key) const
{
    const TSetting* S = Find(Key);
    return S ? S->Page : -1;
}

QStringList TLocalSettingsForm::PageNames() const { return FPageNames; }

// A number outside the section list is ignored and the present page stays.
void TLocalSettingsForm::ShowPage(int Page)
{
    if (Page >= 0 && Page < SectionBox()->count())
        SectionBox()->setCurrentRow(Page);
}

// Taken from the page widget that is actually shown, not from the selected row. It is -1 when that
// widget is not one of FPages.
int TLocalSettingsForm::CurrentPage() const { return FPages.indexOf(PageControl()->currentWidget()); }

void TLocalSettingsForm::FormShow()
{
    TkrOptionDialog::FormShow();
    // The first page is open, its list ready for the arrow keys.
    ShowPage(0);
    SectionBox()->setFocus();
}

// The counterpart of WriteControl: for each kind both must cast to the same widget class that
// BuildPages made, as the casts are not checked. It is used for the baseline in Fill, for the
// checks and for saving, so all three compare the same text form.
QString TLocalSettingsForm::ReadControl(const TSetting& S) const
{
    switch (S.Kind) {
    case TKind::Check:
        return static_cast<QCheckBox*>(S.Widget)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case TKind::Number:
        return QString::number(static_cast<QSpinBox*>(S.Widget)->value());
    case TKind::Text:
    case TKind::Money:
    case TKind::Delimiters:
    case TKind::Folder:
    case TKind::Program:
        return static_cast<QLineEdit*>(S.Widget)->text();
    case TKind::Choice:
        // "-1" when no entry is selected. If Fill got there from an unknown stored value, the
        // baseline is "-1" too, and the option is not overwritten unless the user picks an entry.
        return QString::number(static_cast<QComboBox*>(S.Widget)->currentIndex());
    case TKind::List:
        return static_cast<QComboBox*>(S.Widget)->currentText();
    case TKind::Colour:
        return QString::number(static_cast<TSwatch*>(S.Widget)->Colour());
    case TKind::Font:
        return FontText(static_cast<TFontButton*>(S.Widget)->Font());
    case TKind::Units: {
        // With "Units" selected and a length of 12 this gives "12"; with "Minutes" it gives "1"
        // whatever the disabled spin box shows. With nothing selected the baseline is returned, so
        // the setting counts as unchanged.
        const int Index = S.Widget->findChild<QComboBox*>()->currentIndex();
        if (Index < 0)
            return S.Filled;
        return Index < 2 ? QString::number(Index) : QString::number(S.Widget->findChild<QSpinBox*>()->value());
    }
    }
    return QString();
}

// Only puts the value on screen; neither the options nor Filled change here. That lets
// RestoreDefaults use it and still have the new values count as changes at OK.
void TLocalSettingsForm::WriteControl(const TSetting& S, const QString& Value)
{
    switch (S.Kind) {
    case TKind::Check:
        static_cast<QCheckBox*>(S.Widget)->setChecked(Value == u"1");
        break;
    case TKind::Number:
        static_cast<QSpinBox*>(S.Widget)->setValue(Value.toInt());
        break;
    case TKind::Text:
    case TKind::Money:
    case TKind::Delimiters:
    case TKind::Folder:
    case TKind::Program:
        static_cast<QLineEdit*>(S.Widget)->setText(Value);
        break;
    case TKind::Choice: {
        // A stored value that is none of the choices shows none.
        auto* Box = static_cast<QComboBox*>(S.Widget);
        const int Index = Value.toInt();
        Box->setCurrentIndex(Index >= 0 && Index < Box->count() ? Index : -1);
        break;
    }
    case TKind::List: {
        auto* Box = static_cast<QComboBox*>(S.Widget);
        // A name not in the list, such as a sound set whose folder is gone, is added so that it
        // can be selected. An empty value is not added as an entry.
        if (!Value.isEmpty() && Box->findText(Value) < 0)
            Box->addItem(Value);
        Box->setCurrentText(Value);
        break;
    }
    case TKind::Colour:
        static_cast<TSwatch*>(S.Widget)->SetColour(Value.toUInt());
        break;
    case TKind::Font:
        static_cast<TFontButton*>(S.Widget)->SetFont(FontFromText(Value));
        break;
    case TKind::Units: {
        auto* Box = S.Widget->findChild<QComboBox*>();
        auto* Length = S.Widget->findChild<QSpinBox*>();
        const int Units = Value.toInt();
        // 0 selects hours and 1 minutes; 6 selects "Units" with the spin box at 6. A negative
        // value selects nothing, and ReadControl then gives the stored text back unchanged.
        Box->setCurrentIndex(Units < 0 ? -1 : std::min(Units, 2));
        Length->setEnabled(Units >= 2);
        if (Units >= 2)
            Length->setValue(Units);
        break;
    }
    }
}

// Loads the live options into every control and sets a new baseline, discarding edits not yet
// applied. It runs at construction and again after ReloadKR2Settings.
void TLocalSettingsForm::Fill()
{
    const TkrOptions& Options = FKR.Options();
    for (TSetting& S : FSettings) {
        // Set before the controls are read, because ReadControl falls back on Filled when the
        // Units box has no selection.
        S.Filled = S.Get(Options);
        WriteControl(S, S.Filled);
        // What a control shows may differ from the stored text (a number
        // out of the control's range): only a change the user makes counts.
        S.Filled = ReadControl(S);
    }
}

// Tries three sources in turn: the row's own Initial, which the folders have, then the one fixed
// exception, then a TkrOptions object that nobody has changed.
QString TLocalSettingsForm::DefaultValue(const TSetting& S) const
{
    if (S.Initial)
        return S.Initial(FKR.Options());
    // Made once, at the first call that gets this far, and shared by later calls; it must stay
    // unmodified to serve as the source of defaults.
    static const TkrOptions Fresh;
    if (S.Key == u"ExportedDocumentsLocation")
        return QString::number(edlDefinedPath);
    return S.Get(Fresh);
}

// Affects only the page that is shown, and only its controls. The options follow when OK is
// pressed, where the restored values pass the same checks as typed ones.
void TLocalSettingsForm::RestoreDefaults()
{
    const int Page = CurrentPage();
    for (const TSetting& S : FSettings)
        if (S.Page == Page)
            WriteControl(S, DefaultValue(S));
}

void TLocalSettingsForm::ReloadKR2Settings()
{
    // No is the preselected answer, since this takes effect at once and does not wait for OK.
    if (Prompt().Ask(QStringLiteral("Do you want to overwrite the current settings and all profiles with your "
                                    "Karvell 2 settings?"),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return;
    // The calculation is stopped before the options are replaced under it and started again once
    // they are complete; the order of these calls has to stay.
    if (FHub)
        FHub->StopCalcThread(true);
    FKR.ReloadKR2Settings();
    // The window's own entry was read anew with the rest.
    ApplySettings();
    if (FHub)
        FHub->UpdateTotals(true);
    // Without this the controls would keep the former values and the old baseline, and OK could
    // write them over the settings just loaded.
    Fill();
}

// Leads the user to the faulty entry: its page is opened first, so that the control can be
// scrolled to and focused, and the message comes last, so that the field is already in view behind
// it. Callers return false afterwards to keep the window open.
void TLocalSettingsForm::Refuse(const TSetting& S, const QString& Message)
{
    ShowPage(S.Page);
    if (auto* Scroll = qobject_cast<QScrollArea*>(FPages.value(S.Page)))
        Scroll->ensureWidgetVisible(S.Widget);
    S.Widget->setFocus();
    if (auto* Edit = qobject_cast<QLineEdit*>(S.Widget))
        Edit->selectAll();
    Prompt().ShowMessage(Message, TPromptKind::Warning);
}

// Tests a folder as the program would use it and may create it after asking. Returns true only if
// the folder exists at the end and a file could be created in it; in the other cases Refuse has
// already told the user why.
bool TLocalSettingsForm::CheckFolder(const TSetting& S, const QString& Text)
{
    const QString Stored = Text.trimmed();
    if (Stored.isEmpty()) {
        Refuse(S, QStringLiteral("Please enter a folder."));
        return false;
    }
    // A path such as "%HOME%/docs" is expanded only for the tests. The setting keeps the text as
    // typed, and the creation error quotes that text.
    const QString Folder = Stored.contains(u'%') ? kr::ExpandPercentEnvironment(Stored) : Stored;
    const QFileInfo Info(Folder);
    if (!Info.exists()) {
        if (Prompt().Ask(QStringLiteral("The folder \"%1\" does not exist. Do you want to create it?")
                             .arg(QDir::toNativeSeparators(Folder)),
                         TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::Yes) != TPromptAnswer::Yes) {
            Refuse(S, QStringLiteral("Please choose a folder that exists."));
            return false;
        }
        // mkpath also creates missing parent folders.
        if (!QDir().mkpath(Folder)) {
            Refuse(S, S.CreateError + u'"' + Stored + u'"');
            return false;
        }
    } else if (!Info.isDir()) {
        Refuse(S, S.CreateError + u'"' + Stored + u'"');
        return false;
    }
    // Asked of the folder itself: permissions alone do not tell (a read-only
    // file system, or an administrator's account).
    QTemporaryFile Probe(QDir(Folder).filePath(QStringLiteral("karvell-XXXXXX.tmp")));
    if (!Probe.open()) {
        Refuse(S, QStringLiteral("The folder \"%1\" cannot be written to. Please choose another folder.")
                      .arg(QDir::toNativeSeparators(Folder)));
        return false;
    }
    return true;
}

// Takes the row of the choice, not that of the program. Choices without a partner row, and viewers
// not set to a specific program, pass at once. Otherwise the program must be an existing file that
// can be executed, and a refusal points at the program field, where the correction has to be made.
bool TLocalSettingsForm::CheckViewer(const TSetting& Choice)
{
    const TSetting* Path = Find(Choice.Key + QStringLiteral("Path"));
    if (!Path || ReadControl(Choice).toInt() != evSpecificApp)
        return true;
    const QString Program = ReadControl(*Path).trimmed();
    const QFileInfo Info(Program);
    if (Program.isEmpty() || !Info.isFile() || !Info.isExecutable()) {
        Refuse(*Path, Program.isEmpty()
                          ? QStringLiteral("Please choose the program that shows these documents.")
                          : QStringLiteral("\"%1\" is not a program. Please choose the program that shows these "
                                           "documents.")
                                .arg(QDir::toNativeSeparators(Program)));
        return false;
    }
    return true;
}

// Stops at the first refused entry in table order. Only what the user changed is tested, so an old
// stored value that would fail, such as a folder on a drive not connected now, does not block OK
// for other settings. Kinds without a case here rely on their controls or, for programs, on the
// viewer choice.
bool TLocalSettingsForm::CheckInput()
{
    for (const TSetting& S : FSettings) {
        const QString Value = ReadControl(S);
        const bool Changed = Value != S.Filled;
        switch (S.Kind) {
        case TKind::Money: {
            if (!Changed)
                break;
            Currency Amount;
            if (!TryStrToMoney(Value, Amount)) {
                Refuse(S, QStringLiteral("That is not a valid amount"));
                return false;
            }
            // Both limits are allowed: with 0 and 10000 the mileage rate may be exactly 0 or
            // exactly 10000.
            if (Amount < Currency::FromPounds(S.Min) || Amount > Currency::FromPounds(S.Max)) {
                Refuse(S, QStringLiteral("Please enter an amount from %1 to %2.").arg(S.Min).arg(S.Max));
                return false;
            }
            break;
        }
        case TKind::Folder:
            if (Changed && !CheckFolder(S, Value))
                return false;
            break;
        case TKind::Delimiters:
            if (!Changed)
                break;
            // At least one character is needed, and a digit would be indistinguishable from the
            // parts of the date it separates.
            if (Value.isEmpty() || std::any_of(Value.begin(), Value.end(), [](QChar C) { return C.isDigit(); })) {
                Refuse(S, QStringLiteral("Please enter the characters that separate the day, month and year of a "
                                         "date; digits cannot be separators."));
                return false;
            }
            break;
        case TKind::Choice: {
            const TSetting* Path = Find(S.Key + QStringLiteral("Path"));
            // The pair is tested when either half changed. Editing only ViewExportPDFPath
            // therefore still runs the check, here at ViewExportPDF; a pair left alone is not
            // tested even if its program has since been removed.
            if (Path && (Changed || ReadControl(*Path) != Path->Filled) && !CheckViewer(S))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

void TLocalSettingsForm::OKBtnClick()
{
    if (!CheckInput()) {
        // mrNone keeps the window open, and nothing has been written to the options at this point.
        SetModalResult(mrNone);
        return;
    }
    TkrOptions& Options = FKR.Options();
    // Collected before the first setter runs, as the thread has to be stopped ahead of the changes
    // and the later steps still need to know what changed. The pointers hold because FSettings is
    // not altered meanwhile.
    std::vector<const TSetting*> Changed;
    for (const TSetting& S : FSettings)
        if (ReadControl(S) != S.Filled)
            Changed.push_back(&S);
    const auto Has = [&Changed](const char* Key) {
        return std::any_of(Changed.begin(), Changed.end(),
                           [Key](const TSetting* S) { return S->Key == QLatin1String(Key); });
    };
    // The totals thread reads the rounding while it runs: it is stopped
    // before the change, and the change starts it again.
    const bool Totals = Has("RoundingMethod") || Has("RoundRates");
    if (Totals && FHub)
        FHub->StopCalcThread(true);
    for (const TSetting* S : Changed) {
        // Each setter is guarded on its own: if one throws, its message is shown and the remaining
        // settings are still applied and saved.
        try {
            S->Set(Options, ReadControl(*S));
        } catch (const std::exception& E) {
            Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
        }
    }
    // Covers the case where only RoundRates changed. When RoundingMethod is among the changes, its
    // setter has the calculation started again, and a call here would start it twice.
    if (Totals && FHub && !Has("RoundingMethod"))
        FHub->UpdateTotals(true);
    TkrOptionDialog::OKBtnClick();
    // Runs after all setters, and also when nothing changed.
    FKR.SaveLocalSettings();
    // The recent-files list is only rebuilt when one of the two settings that shape it changed.
    if (Has("MRUCount") || Has("FullMRUPath"))
        FKR.ApplyRecentFilesSettings();
    // Each open window shows the settings once.
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (Window == this)
            continue;
        // A new event for each window, so that one window accepting or ignoring it has no effect
        // on the next. sendEvent delivers at once and does not take ownership, which is why the
        // event may live on the stack.
        QEvent Event(FormEventType(TkrFormMessage::LocalSettingsChanged));
        QCoreApplication::sendEvent(Window, &Event);
    }
}

void RegisterLocalSettingsWindow(TUI& Hub)
{
    // The hub is captured by reference, so the opener must not be called after the hub is gone.
    // Without a TKarvell object in the hub the request does nothing, as the form needs one for its
    // options.
    Hub.RegisterOpener(wtLocalSettings, [&Hub] {
        if (Hub.KR())
            TLocalSettingsForm::Execute(*Hub.KR(), &Hub);
    });
}
