/*
 * Loads, holds, copies and saves the local settings, kept in one XML file, and the folder
 * settings, kept in an optional second one. A table ties element names to TkrOptions members, each
 * with a rule for a missing element; ReadKeys, WriteKeys and CopyKeys walk it and pick the code by
 * the member's type. Windows, toolbars, recent files and dock layouts do not fit the table, so
 * LoadSettings and SaveSettings handle them by hand. Load reads the folder file last, so its
 * folders win. The default folders and FFileSettingsPath must be set before Load to have a part in
 * it.
 */
#include "core/framework/kroptions.h"

#include "core/framework/filesystem.h"
#include "core/framework/keepaside.h"
#include "core/framework/prompt.h"

#include <pugixml.hpp>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <span>
#include <variant>

namespace kr {

// The keys of the local settings file, spelt once for the reader, the writer
// and Assign, in the order the file holds them.
class TkrOptionsFile
{
public:
    // Value reads through ReadSettingString, the other two through ReadSettingWholeString, and
    // Chars then stores through SetDateDelimiters. Writing treats all three alike.
    enum class TextForm { Value, Whole, Chars };
    // What reading does when the element is missing or does not read.
    enum class Missing { Default, Keep, BeepTextInDate, ReadApart };

    using Field = std::variant<bool TkrOptions::*, int32_t TkrOptions::*, uint8_t TkrOptions::*,
                               Currency TkrOptions::*, QString TkrOptions::*, TkrFont TkrOptions::*,
                               TColor TkrOptions::*>;

    // One row of the table. Member points into the class, not at an object, so the same row serves
    // any TkrOptions. The member's type alone decides how the value is read and written, so
    // changing a type in TkrOptions can change the form of the file as well.
    struct Key
    {
        const char* Name;
        Field Member;
        Missing Rule = Missing::Default;
        int64_t Default = 0;                   // numbers, flags, enumerations, money (raw)
        const char16_t* DefaultText = nullptr; // texts
        TextForm Form = TextForm::Value;
        // When set, a false flag leaves no element in the file, and on the next reading the
        // Missing rule supplies the value.
        bool OnlyWhenTrue = false;
    };

    static std::span<const Key> Keys();
    static void ReadKeys(TkrOptions& O, TXmlNode Node);
    static void WriteKeys(const TkrOptions& O, TXmlNode Node);
    static void CopyKeys(TkrOptions& O, const TkrOptions& Source);

private:
    // Flag, Number, Choice, Money and Text overwrite the member with the row's default when the
    // element is missing or does not read, whatever the member held before. The Kept forms leave
    // the member as it was, so their default is the value the object had before loading.
    static Key Flag(const char* Name, bool TkrOptions::*M, bool Default)
    {
        return {Name, M, Missing::Default, Default};
    }
    static Key FlagKept(const char* Name, bool TkrOptions::*M) { return {Name, M, Missing::Keep}; }
    static Key Number(const char* Name, int32_t TkrOptions::*M, int32_t Default)
    {
        return {Name, M, Missing::Default, Default};
    }
    static Key NumberKept(const char* Name, int32_t TkrOptions::*M) { return {Name, M, Missing::Keep}; }
    static Key Choice(const char* Name, uint8_t TkrOptions::*M, int32_t Default)
    {
        return {Name, M, Missing::Default, Default};
    }
    static Key ChoiceKept(const char* Name, uint8_t TkrOptions::*M) { return {Name, M, Missing::Keep}; }
    // The default is given in whole units and stored as the raw number Currency works with: the 20
    // of DefaultVATRate becomes 20 * Currency::Scale, which ReadKeys turns back with FromRaw.
    static Key Money(const char* Name, Currency TkrOptions::*M, int64_t Pounds)
    {
        return {Name, M, Missing::Default, Pounds * Currency::Scale};
    }
    static Key Text(const char* Name, QString TkrOptions::*M, const char16_t* Default, TextForm Form)
    {
        return {Name, M, Missing::Default, 0, Default, Form};
    }
    static Key TextKept(const char* Name, QString TkrOptions::*M, TextForm Form)
    {
        return {Name, M, Missing::Keep, 0, nullptr, Form};
    }
    // ReadKeys hands the member itself to ReadSettingFont and does not look at the rule of a font
    // row.
    static Key Font(const char* Name, TkrFont TkrOptions::*M) { return {Name, M, Missing::Keep}; }
    static Key Colour(const char* Name, TColor TkrOptions::*M) { return {Name, M, Missing::Keep}; }
};

std::span<const TkrOptionsFile::Key> TkrOptionsFile::Keys()
{
    using O = TkrOptions;
    constexpr auto Whole = TextForm::Whole;
    constexpr auto Value = TextForm::Value;
    // Static, so the span handed out stays valid. The order of the rows matters twice: it is the
    // order of the elements in the file, and BeepTextInDate must be read before PreventTextInDate,
    // which borrows its value when it has none of its own.
    static const Key Table[] = {
        // General, safety and autosave
        Number("InterpretUnits", &O::FInterpretUnits, 1),
        Number("EULAVersion", &O::FEULAVersion, 0),
        Number("NoOfBackups", &O::FNoOfBackups, 10),
        Flag("VerifySavedFiles", &O::FVerifySavedFiles, false),
        Flag("EnhancementExcludeAlways", &O::FEnhancementExcludeAlways, false),
        Flag("AutoSavePrompt", &O::FAutoSavePrompt, true),
        Flag("AutoSaveBeep", &O::FAutoSaveBeep, false),
        Flag("AutoSave", &O::FAutosave, true),
        // A file without it gets one minute, not the initial fifteen.
        Number("AutoSaveTime", &O::FAutosaveTime, 1),
        Flag("CommitOnAutoSave", &O::FCommitOnAutoSave, true),
        Flag("EnableHistory", &O::FEnableHistory, true),
        Number("DateWindow", &O::FDateWindow, 90),
        Money("DefaultVATRate", &O::FDefaultVATRate, 20),
        Text("CurrencySymbol", &O::FCurrencySymbol, u"\u00A3", Value),
        Flag("LockFiles", &O::FLockFiles, false),
        Flag("SuppressAssistant", &O::FSuppressAssistant, false),
        // Date warnings and sounds
        Flag("BeepTextInDate", &O::FBeepTextInDate, true),
        Flag("BeepDateOutsidePart", &O::FBeepDateOutsidePart, true),
        Flag("BeepNotChronological", &O::FBeepNotChronological, false),
        Flag("BeepNotCompleteDate", &O::FBeepNotCompleteDate, false),
        {"PreventTextInDate", &O::FPreventTextInDate, Missing::BeepTextInDate},
        Flag("BeepTCLOLI", &O::FBeepTCLOLI, true),
        Choice("SoundSystemType", &O::FSoundSystemType, sstSoundCard),
        Text("SoundSet", &O::FSoundSet, u"Default", Value),
        // Display
        Flag("AlwaysShowTotals", &O::FAlwaysShowTotals, true),
        Flag("LiveSpelling", &O::FLiveSpelling, true),
        Flag("ColourFE", &O::FColourFE, true),
        Flag("ColourProc", &O::FColourProc, true),
        Flag("BlankGridZeros", &O::FBlankGridZeros, false),
        Flag("HintsForMenus", &O::FHintsForMenus, true),
        // The costs draftsman
        Flag("DraftsmanVAT", &O::FDraftsmanVAT, true),
        Text("DraftsmansFirm", &O::FDraftsmansFirm, u"<Your Firm Name>", Whole),
        Text("DraftsmansName", &O::FDraftsmansName, u"<Your Name>", Whole),
        Text("DraftsmansInitials", &O::FDraftsmansInitials, u"<Your Initials>", Whole),
        Text("DraftsmansGrade", &O::FDraftsmansGrade, u"D", Whole),
        Text("DraftsmansStatus", &O::FDraftsmansStatus, u"Costs Draftsman", Whole),
        Text("DraftsmansDescription", &O::FDraftsmansDescription, u"Law Costs Draftsmen", Whole),
        Money("DraftsmansMinFee", &O::FDraftsmansMinFee, 0),
        // Windows, money and dates
        Flag("AutoSizeWindowWidth", &O::FAutosizeWindowWidth, true),
        Choice("RoundingMethod", &O::FRoundingMethod, rmCommon),
        Flag("RoundRates", &O::FRoundRates, false),
        Text("DateDelimiters", &O::FDateDelimiters, u"/.:", TextForm::Chars),
        Choice("DateWarning", &O::FDateWarning, dwMessage),
        Flag("PropertiesInColumns", &O::FPropertiesInColumns, false),
        Flag("FullMRUPath", &O::FFullMRUPath, false),
        Text("DocsTagPhrase", &O::FDocsTagPhrase, u" (^1)", Whole),
        Choice("DocsTagType", &O::FDocsTagType, dttRomanLower),
        Text("MileagePhrase", &O::FMileagePhrase, u"Paid travel expenses (^1 miles at ^2 pence per mile)", Whole),
        Money("MileageRate", &O::FmileageRate, 45),
        Choice("ProcStepDates", &O::FProcStepDates, 2),
        Choice("ProcStepPhases", &O::FProcPartyPTA, 1),
        Choice("PartyN260", &O::FPartyN260, 0),
        // The Control Centre
        Flag("CCCOunsel", &O::FCCCounsel, false),
        Flag("CCProfit", &O::FCCProfit, false),
        Flag("CCVat", &O::FCCVAT, true),
        Flag("CCCLS", &O::FCCCLS, true),
        Number("CCRecoverability", &O::FCCRecoverability, 0),
        Flag("CCDisbs", &O::FCCDisbs, false),
        Flag("CCPanelExpanded", &O::FCCPanelExpanded, true),
        {"CCViewType", &O::FCCViewType, Missing::ReadApart},
        // Spelling
        Flag("SpellCaseDetails", &O::FSpellCaseDetails, false),
        Flag("SpellParties", &O::FSpellParties, true),
        Flag("SpellNotes", &O::FSpellNotes, true),
        Flag("SpellExcluded", &O::FSpellExcluded, true),
        Flag("SpellPendingWork", &O::FSpellPendingWork, true),
        Flag("SpellCostsBudget", &O::FSpellCostsBudget, true),
        Flag("SpellFixedCosts", &O::FSpellFixedCosts, true),
        Flag("SpellCategories", &O::FSpellCategories, true),
        Flag("SpellFeeEarners", &O::FSpellFeeEarners, false),
        // Grid look
        Font("GridFont", &O::FGridFont),
        Font("NarrativeFont", &O::FNarrativeFont),
        Colour("GridBackground", &O::FGridBackground),
        Colour("GridSelection", &O::FGridSelection),
        Colour("GridBand", &O::FGridBand),
        // Phase, task and activity coding
        FlagKept("FullActivityExpenseList", &O::FFullActivityExpenseList),
        FlagKept("PTAPresetShortcuts", &O::FPTAPresetShortcuts),
        FlagKept("OldActivityOrder", &O::FOldActivityOrder),
        FlagKept("TrialPrepFirst", &O::FTrialPrepFirst),
        // Recent files and tips
        Number("MRUCount", &O::FMRUCount, 10),
        Flag("ShowTipsAtStartup", &O::FTipsAtStartup, true),
        Number("NextTip", &O::FNextTip, 1),
        Number("NextTipBrevane", &O::FNextTipBrevane, 1),
        // Import and output
        FlagKept("UseExtendedShortcuts", &O::FUseExtendedShortcuts),
        FlagKept("DeleteResolvedNegItems", &O::FDeleteResolvedNegItems),
        FlagKept("RoundXLSMinutes", &O::FRoundXLSMinutes),
        FlagKept("IncludeCSVHeader", &O::FIncludeCSVHeader),
        TextKept("DefaultImportMapping", &O::FDefaultImportMapping, Whole),
        FlagKept("RoutinesAsStandard", &O::FRoutinesAsStandard),
        FlagKept("ImportBudgetPhases", &O::FImportBudgetPhases),
        // Checks run before export
        Flag("BlankDisbCheck", &O::FBlankDisbCheck, false),
        Flag("SpellCheck", &O::FSpellCheck, false),
        Flag("BlankTimeCheck", &O::FBlankTimeCheck, false),
        Flag("CounselsFeeCheck", &O::FCounselsFeeCheck, false),
        Flag("CacheKRXLSXi", &O::FCacheKRXLSXi, false),
        Flag("EstTimeCheck", &O::FEstTimeCheck, false),
        Flag("UnassignedPhaseAttsCheck", &O::FUnassignedPhaseAttsCheck, false),
        Flag("UnassignedPhaseDisbsCheck", &O::FUnassignedPhaseDisbsCheck, false),
        Flag("UnassignedTaskAttsCheck", &O::FUnassignedTaskAttsCheck, false),
        Flag("UnassignedTaskDisbsCheck", &O::FUnassignedTaskDisbsCheck, false),
        Flag("UnassignedActivityAttsCheck", &O::FUnassignedActivityAttsCheck, false),
        Flag("UnassignedExpenseDisbsCheck", &O::FUnassignedExpenseDisbsCheck, false),
        Flag("ExcludedAttendancesCheck", &O::FExcludedAttendancesCheck, false),
        Flag("ExcludedDisbursementsCheck", &O::FExcludedDisbursementsCheck, false),
        Flag("LAActivityCheck", &O::FLAActivityCheck, false),
        // Hints, budget colours, viewers and the rest
        FlagKept("ShowHints", &O::FShowHints),
        NumberKept("HintPause", &O::FHintPause),
        NumberKept("HintHidePause", &O::FHintHidePause),
        ChoiceKept("BudgetColours", &O::FBudgetColours),
        ChoiceKept("ViewExportRTF", &O::FViewExportRTF),
        TextKept("ViewExportRTFPath", &O::FViewExportRTFPath, Value),
        ChoiceKept("ViewExportPDF", &O::FViewExportPDF),
        TextKept("ViewExportPDFPath", &O::FViewExportPDFPath, Value),
        ChoiceKept("ViewExportXLS", &O::FViewExportXLS),
        TextKept("ViewExportXLSPath", &O::FViewExportXLSPath, Value),
        FlagKept("RTFExportDoc", &O::FRTFExportDoc),
        {"AdvancedPhraseEditor", &O::FAdvancedPhraseEditor, Missing::Keep, 0, nullptr, Value, true},
        NumberKept("DTCCacheSize", &O::FDTCCacheSize),
        FlagKept("OutputGridCodes", &O::FOutputGridCodes),
        FlagKept("PendingWorkMultiSelect", &O::FPendingWindowMultiSelect),
        FlagKept("PendingWorkUsePartyShortcuts", &O::FPendingWindowUsePartyShortCuts),
        FlagKept("PendingWorkUseRoutineShortcuts", &O::FPendingWindowUseRoutineShortCuts),
        NumberKept("LastExeDateCheck", &O::FLastExeDateCheck),
    };
    return Table;
}

// Fills the members in table order. For each row std::visit calls the lambda with the kind of
// member pointer the row holds; T is then the type of that member, and if constexpr compiles just
// the branch that fits it. A type added to Field needs a branch here and in WriteKeys, or its rows
// would be passed over in silence.
void TkrOptionsFile::ReadKeys(TkrOptions& O, TXmlNode Node)
{
    for (const Key& K : Keys()) {
        // CCViewType has to be weighed against the older CCView element, which LoadSettings does
        // after this loop.
        if (K.Rule == Missing::ReadApart)
            continue;
        std::visit(
            [&](auto Member) {
                using T = std::remove_cvref_t<decltype(O.*Member)>;
                T& Target = O.*Member;
                const TXmlNode Child = Node.FindChild(K.Name);
                if constexpr (std::is_same_v<T, bool>) {
                    // With AutoSave missing, its default of 1 gives true; with ShowHints missing,
                    // the flag keeps the value it has now.
                    bool Fallback = K.Rule == Missing::Keep ? Target : K.Default != 0;
                    // The earlier row has been read by now, so a file that turns BeepTextInDate
                    // off and has no PreventTextInDate gives false for both.
                    if (K.Rule == Missing::BeepTextInDate)
                        Fallback = O.FBeepTextInDate;
                    bool Value = Fallback;
                    // Fallback is named again for a failed read, so the result does not rest on
                    // what such a read leaves in Value.
                    Target = Child && TryReadSettingBool(Child.Text(), Value) ? Value : Fallback;
                } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t>
                                     || std::is_same_v<T, TColor>) {
                    // Kept rows fall back to the member's present value, the others to the row's
                    // default. Colours come through here as plain integers too, so what
                    // WriteSettingColor writes has to be something TryReadSettingInt accepts.
                    const int32_t Fallback = K.Rule == Missing::Keep ? int32_t(Target) : int32_t(K.Default);
                    int32_t Value = Fallback;
                    if (!(Child && TryReadSettingInt(Child.Text(), Value)))
                        Value = Fallback;
                    // Enumerations are held in one byte, as read.
                    Target = static_cast<T>(Value);
                } else if constexpr (std::is_same_v<T, Currency>) {
                    // Amounts have no kept form: a missing or unreadable MileageRate becomes 45 *
                    // Currency::Scale raw, whatever the member held.
                    Currency Value = Currency::FromRaw(K.Default);
                    if (!(Child && TryReadSettingCurrency(Child.Text(), Value)))
                        Value = Currency::FromRaw(K.Default);
                    Target = Value;
                } else if constexpr (std::is_same_v<T, QString>) {
                    // A kept text has a null DefaultText, which is not touched because its rule
                    // picks the present value.
                    const QString Fallback = K.Rule == Missing::Keep ? Target : QString::fromUtf16(K.DefaultText);
                    QString Value = K.Form == TextForm::Value ? ReadSettingString(Node, K.Name, Fallback)
                                                              : ReadSettingWholeString(Node, K.Name, Fallback);
                    // The delimiters go through their setter instead of straight into the member,
                    // so a loaded text is treated like one set by any other caller.
                    if (K.Form == TextForm::Chars)
                        O.SetDateDelimiters(Value);
                    else
                        Target = Value;
                } else if constexpr (std::is_same_v<T, TkrFont>) {
                    ReadSettingFont(Node, K.Name, Target);
                }
            },
            K.Member);
    }
}

// Writes the rows in table order, CCViewType included although ReadKeys passes over it. Values
// equal to their default are written as well, so changing a default in the table does not alter
// what an existing file says.
void TkrOptionsFile::WriteKeys(const TkrOptions& O, TXmlNode Node)
{
    for (const Key& K : Keys()) {
        std::visit(
            [&](auto Member) {
                using T = std::remove_cvref_t<decltype(O.*Member)>;
                const T& Value = O.*Member;
                if constexpr (std::is_same_v<T, bool>) {
                    // AdvancedPhraseEditor is the one row that asks for this: true writes the
                    // element and false writes nothing.
                    if (!K.OnlyWhenTrue || Value)
                        WriteSettingBool(Node, K.Name, Value);
                } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t>) {
                    WriteSettingInt(Node, K.Name, Value);
                } else if constexpr (std::is_same_v<T, TColor>) {
                    WriteSettingColor(Node, K.Name, Value);
                } else if constexpr (std::is_same_v<T, Currency>) {
                    WriteSettingCurrency(Node, K.Name, Value);
                } else if constexpr (std::is_same_v<T, QString>) {
                    WriteSettingString(Node, K.Name, Value);
                } else if constexpr (std::is_same_v<T, TkrFont>) {
                    WriteSettingFont(Node, K.Name, Value);
                }
            },
            K.Member);
    }
}

// Copies every row by plain assignment, whatever its rule, so no setter runs and the date
// delimiters are taken over as they stand. A setting added to the table is copied with no further
// work.
void TkrOptionsFile::CopyKeys(TkrOptions& O, const TkrOptions& Source)
{
    for (const Key& K : Keys())
        std::visit([&](auto Member) { O.*Member = Source.*Member; }, K.Member);
}

} // namespace kr

// ---------------------------------------------------------------------------

namespace {

// The root element names used when writing. Load takes whatever root it finds and does not compare
// its name.
const QString LocalSettingsRoot = QStringLiteral("LocalSettings");
const QString FileSettingsRoot = QStringLiteral("LocalFileSettings");

// An initializer_list does not own its elements. They last here because the table is a constant at
// namespace scope; a copy of the list kept from a local object would be left pointing at nothing.
struct KrOptionsDefaultToolbar
{
    const char* Name;
    bool Visible;
    // In the order added; a leading "-" marks a button hidden.
    std::initializer_list<const char*> Buttons;
};

// The first state of a toolbar that has no stored settings, applied by ToolbarSettings. The dock
// layouts come from KrOptionsDockDefaults instead, so a button added or renamed belongs in both
// tables.
const KrOptionsDefaultToolbar KrOptionsToolbarDefaults[] = {
    {"MainFileBar",
     true,
     {"NewBtn", "OpenBtn", "-ReOpenBtn", "SaveBtn", "-SaveAsBtn", "UserEditBtn", "-NewFromTemplateBtn",
      "-SaveAsTemplateBtn", "ExportBtn", "PreviewBtn", "ImportXMLBtn", "-OutputXMLBtn", "-ScratchPadBtn",
      "InstructingSolicitorBtn", "-ViewTotalsBtn", "-ExitBtn"}},
    {"MainBillBar",
     true,
     {"BillsBtn", "CaseDetailsDropBtn", "CaseDetailsBudgetBtn", "BudgetSettingsBtn", "NarrativeBtn",
      "CostsBudgetBtn", "FeeEarnersBtn", "CategoriesBtn", "RatesBtn", "CounselBtn", "-EnhancementBtn",
      "PartiesBtn", "SuccessFeesBtn", "PartsBtn", "-PendingWorkBtn"}},
    {"MainWorkBar",
     true,
     {"PartRatesBtn", "ProcStepsBtn", "PartyWorkBtn", "DocumentsBtn", "TWBtn", "MiscDisbsBtn", "CostsBtn",
      "PartAttsBtn", "PartDisbsBtn"}},
    {"MainOptionsBar",
     false,
     {"LocalSettingsBtn", "AbbreviationsBtn", "PresetsBtn", "ExportPhrasesBtn", "ExportTemplatesBtn",
      "ProfilesBtn", "ToolBarBtn"}},
    {"MainToolsBar",
     false,
     {"SearchAndReplaceBtn", "BlankTimeSearchBtn", "BlankDisbsSearchBtn", "EstimatedTimeSearchBtn",
      "ExcludedAttsSearchBtn", "ExcludedDisbsSearchBtn", "UnassignedPhaseAttsSearchBtn",
      "UnassignedPhaseDisbsSearchBtn", "UnassignedTaskAttsSearchBtn", "UnassignedTaskDisbsSearchBtn",
      "UnassignedActivityAttsSearchbtn", "UnassignedActivityDisbsSearchBtn", "SortAttsBtn",
      "MarkDisbsAssessedBtn", "SpellCheckBtn", "VerifyCounselSearchBtn", "TimeRecBtn", "CalcBtn",
      "BackupSettingsBtn"}},
    {"MainHelpBar",
     false,
     {"HelpBtn", "UserGuideBtn", "TipOfTheDayBtn", "CheckForUpdatesBtn", "ConfigureUpdatesBtn",
      "EmailSupportBtn", "SupportHomePageBtn", "HomePageBtn", "AboutBtn"}},
};

// One toolbar of the default dock layouts.
struct KrOptionsDockDefault
{
    const char* Name;
    int Row;
    int Left[2]; // drafting, budgeting
    int Top;
    int Width[2];
    int Height;
    int Visible;
    // Buttons shown in both editions, shown in the drafting edition only,
    // hidden in both.
    std::initializer_list<const char*> Shown;
    // Written as 1 for drafting and 0 for budgeting, so both layouts name the same buttons and
    // differ just in the value.
    std::initializer_list<const char*> DraftingOnly;
    std::initializer_list<const char*> Hidden;
};

// Bars on row 0 follow each other with a gap of 2: MainBillBar starts at 3 + 343 + 2 = 348, and
// MainWorkBar at 348 + 463 + 2 = 813 for drafting or 348 + 263 + 2 = 613 for budgeting. When a
// width changes, the bars to its right have to move with it.
const KrOptionsDockDefault KrOptionsDockDefaults[] = {
    {"MainFileBar",
     0, {3, 3}, 1, {343, 343}, 44, 1,
     {"NewBtn", "OpenBtn", "SaveBtn", "UserEditBtn", "InstructingSolicitorBtn", "ExportBtn", "ImportXMLBtn",
      "PreviewBtn"},
     {},
     {"ReOpenBtn", "SaveAsBtn", "NewFromTemplateBtn", "SaveAsTemplateBtn", "OutputXMLBtn", "ScratchPadBtn",
      "ViewTotalsBtn", "ExitBtn"}},
    {"MainBillBar",
     0, {348, 348}, 1, {463, 263}, 44, 1,
     {"CaseDetailsDropBtn", "PartsBtn", "CostsBudgetBtn", "FeeEarnersBtn", "CategoriesBtn", "CounselBtn"},
     {"BillsBtn", "NarrativeBtn", "RatesBtn", "SuccessFeesBtn", "PartiesBtn"},
     {"EnhancementBtn", "PendingWorkBtn"}},
    {"MainWorkBar",
     0, {813, 613}, 1, {383, 103}, 44, 1,
     {"DocumentsBtn", "MiscDisbsBtn"},
     {"PartRatesBtn", "ProcStepsBtn", "PartyWorkBtn", "CostsBtn", "TWBtn", "PartAttsBtn", "PartDisbsBtn"},
     {}},
    {"MainOptionsBar",
     2, {3, 3}, 91, {0, 0}, 26, 0,
     {"LocalSettingsBtn", "PresetsBtn", "AbbreviationsBtn", "ExportPhrasesBtn", "ExportTemplatesBtn",
      "ProfilesBtn", "ToolBarBtn"},
     {},
     {}},
    {"MainToolsBar",
     1, {388, 3}, 46, {0, 0}, 26, 0,
     {"SearchAndReplaceBtn", "BlankTimeSearchBtn", "SortAttsBtn", "UnassignedPhaseAttsSearchBtn",
      "EstimatedTimeSearchBtn", "UnassignedPhaseDisbsSearchBtn", "CalcBtn", "ExcludedAttsSearchBtn",
      "SpellCheckBtn", "ExcludedDisbsSearchBtn", "TimeRecBtn", "BackupSettingsBtn", "BlankDisbsSearchBtn"},
     {"MarkDisbsAssessedBtn", "VerifyCounselSearchBtn"},
     {"UnassignedTaskAttsSearchBtn", "UnassignedTaskDisbsSearchBtn", "UnassignedActivityDisbsSearchBtn",
      "UnassignedActivityAttsSearchbtn"}},
    {"MainHelpBar",
     2, {308, 308}, 91, {0, 0}, 26, 0,
     {"HelpBtn", "UserGuideBtn", "SupportHomePageBtn", "EmailSupportBtn", "HomePageBtn", "TipOfTheDayBtn",
      "AboutBtn", "CheckForUpdatesBtn", "ConfigureUpdatesBtn"},
     {},
     {}},
};

// The comment is placed beside the root, just before it, so the root must already belong to a
// document, as it does straight after CreateRoot.
void KrOptionsAddComment(TXmlNode Root, const char* Text)
{
    pugi::xml_node Node(Root.Handle());
    Node.parent().insert_child_before(pugi::node_comment, Node).set_value(Text);
}

void KrOptionsWriteList(TXmlNode Node, const char* Name, const QStringList& List, int32_t MaxItems)
{
    TXmlNode Element = Node.AppendChild(Name);
    // With 14 entries and a limit of 10, Count is 10 and Item0 to Item9 are written, the front of
    // the list. A negative limit is raised to 0, which leaves an element holding just its Count.
    const int32_t Count = std::max(0, std::min<int32_t>(MaxItems, static_cast<int32_t>(List.size())));
    kr::WriteSettingInt(Element, "Count", Count);
    for (int32_t i = 0; i < Count; ++i)
        kr::WriteSettingString(Element, QStringLiteral("Item%1").arg(i), List[i]);
}

void KrOptionsReadList(TXmlNode Node, const char* Name, QStringList& List)
{
    // Emptied before the element is looked for, so a file without it gives an empty list and not
    // the one held before.
    List.clear();
    const TXmlNode Element = Node.FindChild(Name);
    if (!Element)
        return;
    // The cap bounds the loop whatever number the file gives, and a negative Count runs it not at
    // all. The numbering from 0 has to match KrOptionsWriteList.
    const int32_t Count = std::min(kr::ReadSettingInt(Element, "Count", 0), kr::MaxStoredListCount);
    for (int32_t i = 0; i < Count; ++i)
        List << kr::ReadSettingWholeString(Element, QStringLiteral("Item%1").arg(i), QString());
}

void KrOptionsWriteLines(TXmlNode Node, const char* Name, const QStringList& Lines)
{
    TXmlNode Element = Node.AppendChild(Name);
    // Lines are numbered from 1 here, unlike the Item0 onwards of KrOptionsWriteList.
    for (qsizetype i = 0; i < Lines.size(); ++i)
        Element.AppendChild(QString::number(i + 1)).SetText(Lines[i]);
}

// Adds to whatever Lines already holds, so the caller must empty it first; LoadSettings does so
// through Clear. A missing element adds nothing.
void KrOptionsReadLines(TXmlNode Node, const char* Name, QStringList& Lines)
{
    const TXmlNode Element = Node.FindChild(Name);
    if (!Element)
        return;
    // The children are taken in the order they stand in the file, without looking at their
    // numbers.
    for (TXmlNode Line = Element.FirstChild(); Line; Line = Line.NextSibling())
        Lines << Line.Text();
}

} // namespace

// ---------------------------------------------------------------------------

kr::TkrDefaultFolders kr::StandardDefaultFolders()
{
    // A documents folder of /home/u/Documents gives /home/u/Documents/Karvell Files/, with Program
    // Templates/ and Backups/ inside it. Just the names are put together here; the folders are
    // created once SetDefaultFolders passes them to the setters.
    const QString Docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         + QStringLiteral("/Karvell Files/");
    return {Docs, Docs + QStringLiteral("Program Templates/"), Docs + QStringLiteral("Backups/")};
}

void TkrOptions::SetDefaultFolders(const kr::TkrDefaultFolders& Value)
{
    // Kept as well as applied, because LoadFileSettings falls back to these for a folder its file
    // does not name. The setters below create missing folders, so this call can touch the disk and
    // show messages. Exports and imports both start in the documents folder.
    FDefaultFolders = Value;
    SetDocsPath(Value.DocsPath);
    SetExportedDocumentsPath(Value.DocsPath);
    SetImportPath(Value.DocsPath);
    SetProgramTemplatesPath(Value.ProgramTemplatesPath);
    SetBackupsPath(Value.BackupsPath);
    FExportedDocumentsLocation = edlDefinedPath;
}

// Folders ------------------------------------------------------------------

QString TkrOptions::ExpandedFolder(const QString& Stored) const
{
    // Expanded anew at each call, so the result follows the environment of the moment while the
    // stored text keeps its %NAME% parts. Text without a percent sign is returned as it is.
    return Stored.contains(u'%') ? kr::ExpandPercentEnvironment(Stored) : Stored;
}

// Stores the folder unexpanded with a closing slash, then makes sure the expanded folder exists:
// "%HOME%/Bills" is stored as "%HOME%/Bills/" and expanded just for the look at the disk. Field is
// set before that look, so a folder that cannot be created is reported but stays the setting.
void TkrOptions::SetFolder(QString& Field, const QString& Value, const char* ErrorText)
{
    // An empty folder stays empty ("beside the case file", or the default):
    // as "/" it would send backups and exports to the root folder.
    QString Stored = Value;
    if (!Stored.isEmpty() && !Stored.endsWith(u'/'))
        Stored += u'/';
    Field = Stored;
    if (Stored.isEmpty())
        return;
    const QString Folder = ExpandedFolder(Stored);
    // mkpath creates missing parents too, so the folders can be set in any order.
    if (!QFileInfo(Folder).isDir() && !QDir().mkpath(Folder))
        ShowMessage(QString::fromLatin1(ErrorText) + u'"' + Stored + u'"');
}

// The getters give the expanded path while the setters take and keep the unexpanded one. Passing a
// getter's result back to its setter would replace the %NAME% parts with their present values for
// good.
QString TkrOptions::DocsPath() const { return ExpandedFolder(FDocsPath); }
void TkrOptions::SetDocsPath(const QString& Value)
{
    SetFolder(FDocsPath, Value, "Error creating default save directory ");
}
QString TkrOptions::BackupsPath() const { return ExpandedFolder(FBackupsPath); }
void TkrOptions::SetBackupsPath(const QString& Value)
{
    SetFolder(FBackupsPath, Value, "Error creating backup directory ");
}
QString TkrOptions::ProgramTemplatesPath() const { return ExpandedFolder(FProgramTemplatesPath); }
void TkrOptions::SetProgramTemplatesPath(const QString& Value)
{
    SetFolder(FProgramTemplatesPath, Value, "Error creating program templates directory ");
}
QString TkrOptions::ImportPath() const { return ExpandedFolder(FImportPath); }
void TkrOptions::SetImportPath(const QString& Value)
{
    SetFolder(FImportPath, Value, "Error creating Import directory ");
}
void TkrOptions::SetExportedDocumentsPath(const QString& Value)
{
    SetFolder(FExportedDocumentsPath, Value, "Error creating exported documents directory ");
}

// Lists ----------------------------------------------------------------------

void TkrOptions::Clear()
{
    // Destroys the window and toolbar objects, so pointers got from AddWindowOptions,
    // GetFormOptions or ToolbarSettings must not be used afterwards. The two layouts are emptied
    // because KrOptionsReadLines appends to them.
    FWindows.clear();
    FToolbars.clear();
    FTBIniFile.clear();
    FTBIniFileBM.clear();
}

// Takes ownership and returns a plain pointer for the caller to use. The vector may move its
// unique_ptrs as it grows but not the objects behind them, so the pointer holds until Clear.
// Options must not be null, since GetFormOptions looks into each entry. Names are not checked for
// doubles here.
TWindowOptions* TkrOptions::AddWindowOptions(std::unique_ptr<TWindowOptions> Options)
{
    FWindows.push_back(std::move(Options));
    return FWindows.back().get();
}

// Case counts in the name, unlike for toolbars. With two windows of one name the first added is
// found; null means there is none.
TWindowOptions* TkrOptions::GetFormOptions(const QString& WindowName) const
{
    for (const auto& Window : FWindows)
        if (Window->WindowName() == WindowName)
            return Window.get();
    return nullptr;
}

// Does not return null: an unknown toolbar is created, given its defaults if
// KrOptionsToolbarDefaults names it, and added to FToolbars, so merely asking for a toolbar makes
// SaveSettings write it. The pointer holds until Clear or a reset of that toolbar.
TToolbarSettings* TkrOptions::ToolbarSettings(const QString& Name)
{
    // Drops the eight characters of the prefix, so RibbonQAMainFileBar shares its settings with
    // MainFileBar.
    const QString Wanted = Name.toUpper().contains(u"RIBBONQA") ? Name.mid(8) : Name;
    for (const auto& Toolbar : FToolbars)
        if (Toolbar->Name().compare(Wanted, Qt::CaseInsensitive) == 0)
            return Toolbar.get();
    auto Toolbar = std::make_unique<TToolbarSettings>();
    Toolbar->SetName(Wanted);
    for (const KrOptionsDefaultToolbar& Default : KrOptionsToolbarDefaults) {
        if (Wanted.compare(QLatin1String(Default.Name), Qt::CaseInsensitive) != 0)
            continue;
        Toolbar->SetVisible(Default.Visible);
        for (const char* Button : Default.Buttons) {
            // "-SaveAsBtn" sets up SaveAsBtn as hidden, with the dash skipped by Button + 1, and
            // "SaveBtn" sets up SaveBtn as shown.
            const bool Hidden = Button[0] == '-';
            Toolbar->ButtonSettings(QString::fromLatin1(Hidden ? Button + 1 : Button), true)->SetVisible(!Hidden);
        }
    }
    FToolbars.push_back(std::move(Toolbar));
    return FToolbars.back().get();
}

// Removes the entry instead of refilling it; the next ToolbarSettings call for the name builds it
// again from the defaults. Pointers to the old entry are dead after this. No RIBBONQA prefix is
// taken off here, so the plain name has to be passed.
void TkrOptions::ResetToolbarSettings(const QString& Name)
{
    std::erase_if(FToolbars, [&Name](const auto& Toolbar) {
        return Toolbar->Name().compare(Name, Qt::CaseInsensitive) == 0;
    });
}

// Builds a layout as the lines of an INI text: a section with the place and size of each bar, then
// one with a line for each button. The same table serves both editions.
QStringList TkrOptions::DefaultToolbarPositions(bool BudgetEdition)
{
    // Picks from the paired Left and Width values: 0 for drafting, 1 for budgeting.
    const int E = BudgetEdition ? 1 : 0;
    // The count is fixed text, so it has to be changed together with the six rows of
    // KrOptionsDockDefaults.
    QStringList Lines{QStringLiteral("[KR4TOOLBARS]"), QStringLiteral("ToolBarCount=6"), QStringLiteral("RowCount=1")};
    int i = 0;
    for (const KrOptionsDockDefault& D : KrOptionsDockDefaults) {
        const QString Name = QString::fromLatin1(D.Name);
        // The second row gives Name2=MainBillBar, MainBillBar.Row=0 and MainBillBar.Left=348, with
        // a width of 463 for drafting and 263 for budgeting.
        Lines << QStringLiteral("Name%1=%2").arg(++i).arg(Name);
        Lines << Name + QStringLiteral(".Row=%1").arg(D.Row);
        Lines << Name + QStringLiteral(".Left=%1").arg(D.Left[E]);
        Lines << Name + QStringLiteral(".Top=%1").arg(D.Top);
        Lines << Name + QStringLiteral(".Width=%1").arg(D.Width[E]);
        Lines << Name + QStringLiteral(".Height=%1").arg(D.Height);
        Lines << Name + QStringLiteral(".Visible=%1").arg(D.Visible);
    }
    Lines << QString() << QStringLiteral("[UnDockedAdvToolBars]");
    for (const KrOptionsDockDefault& D : KrOptionsDockDefaults) {
        const QString Prefix = QString::fromLatin1(D.Name) + u'.';
        for (const char* Button : D.Shown)
            Lines << Prefix + QLatin1String(Button) + QStringLiteral("=1");
        // NarrativeBtn comes out as MainBillBar.NarrativeBtn=1 for drafting and
        // MainBillBar.NarrativeBtn=0 for budgeting.
        for (const char* Button : D.DraftingOnly)
            Lines << Prefix + QLatin1String(Button) + (BudgetEdition ? QStringLiteral("=0") : QStringLiteral("=1"));
        for (const char* Button : D.Hidden)
            Lines << Prefix + QLatin1String(Button) + QStringLiteral("=0");
    }
    return Lines;
}

void TkrOptions::SetDefaultToolbarPositions()
{
    // Replaces both layouts whole: FTBIniFile holds the drafting one and FTBIniFileBM the
    // budgeting one.
    FTBIniFile = DefaultToolbarPositions(false);
    FTBIniFileBM = DefaultToolbarPositions(true);
}

// Copying ----------------------------------------------------------------------

void TkrOptions::Assign(const TkrOptions& Source)
{
    if (&Source == this)
        return;
    // EULAVersion is a row of the table, so CopyKeys overwrites it; the receiver's own value is
    // put back afterwards.
    const int32_t KeptEULAVersion = FEULAVersion;
    kr::TkrOptionsFile::CopyKeys(*this, Source);
    FEULAVersion = KeptEULAVersion;
    // Members outside the table are copied one by one from here on, so a new one has to be added
    // by hand. The folders go straight into their members: no setter runs, no folder is created
    // and no message shown. FWindows and FToolbars are not copied; the receiver keeps its own, and
    // pointers to them stay good.
    FDocsPath = Source.FDocsPath;
    FExportedDocumentsLocation = Source.FExportedDocumentsLocation;
    FExportedDocumentsPath = Source.FExportedDocumentsPath;
    FProgramTemplatesPath = Source.FProgramTemplatesPath;
    FBackupsPath = Source.FBackupsPath;
    FImportPath = Source.FImportPath;
    FKR2Toolbars = Source.FKR2Toolbars;
    FTBImageCaptions = Source.FTBImageCaptions;
    FTBToolbarCaptions = Source.FTBToolbarCaptions;
    FTBAutoArrange = Source.FTBAutoArrange;
    FTBIconSize = Source.FTBIconSize;
    FTBStyle = Source.FTBStyle;
    FPellordMRU = Source.FPellordMRU;
    FBudgetMRU = Source.FBudgetMRU;
    FTBIniFile = Source.FTBIniFile;
    FTBIniFileBM = Source.FTBIniFileBM;
    // The file names come along too, so a Save on the receiver afterwards writes to the source's
    // files.
    FFileName = Source.FFileName;
    FFileSettingsPath = Source.FFileSettingsPath;
    FDefaultFolders = Source.FDefaultFolders;
    FDebugging = Source.FDebugging;
    FSetSASProcDisbs = Source.FSetSASProcDisbs;
    FMRUMaxItems = Source.FMRUMaxItems;
}

// Reading ----------------------------------------------------------------------

void TkrOptions::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    // A null node has returned by now with the settings untouched. The lists must be emptied
    // before the reading below, which adds windows, toolbars and layout lines to what is there.
    Clear();
    // Folders of older files, which kept them here.
    const struct
    {
        const char* Key;
        void (TkrOptions::*Set)(const QString&);
    } Folders[] = {
        {"DocsPath", &TkrOptions::SetDocsPath},
        {"ExportedDocumentsPath", &TkrOptions::SetExportedDocumentsPath},
        {"ProgramTemplatesPath", &TkrOptions::SetProgramTemplatesPath},
        {"BackupsPath", &TkrOptions::SetBackupsPath},
        {"ImportPath", &TkrOptions::SetImportPath},
    };
    // Just the keys present in the file reach their setter, so a file without folders leaves the
    // current ones alone. The setters also create the folder on disk if need be.
    for (const auto& F : Folders)
        if (Node.FindChild(F.Key))
            (this->*F.Set)(kr::ReadSettingWholeString(Node, F.Key, QString()));
    if (Node.FindChild("ExportedDocumentsLocation"))
        FExportedDocumentsLocation =
            static_cast<uint8_t>(kr::ReadSettingInt(Node, "ExportedDocumentsLocation", edlDefinedPath));

    kr::TkrOptionsFile::ReadKeys(*this, Node);
    ApplyHints();

    // An older file's view index counts from 1, 0 meaning the first view.
    const int32_t OldView = kr::ReadSettingInt(Node, "CCView", -1);
    if (OldView == -1)
        FCCViewType = kr::ReadSettingInt(Node, "CCViewType", 0);
    else
        FCCViewType = OldView == 0 ? 0 : OldView - 1;

    KrOptionsReadList(Node, "MRU", FPellordMRU);
    KrOptionsReadList(Node, "BudgetMRU", FBudgetMRU);

    // The main window's toolbar and the Control Centre were stored under
    // older names too; the first entry under either name wins.
    if (const TXmlNode Windows = Node.FindChild("Windows")) {
        const QString MainToolbar = QStringLiteral("Main Toolbar");
        const QString ControlCentre = QStringLiteral("Control Centre");
        for (TXmlNode Child = Windows.FirstChild(); Child; Child = Child.NextSibling()) {
            // An entry without children has no settings to load and would only add an empty
            // window.
            if (Child.ChildCount() == 0)
                continue;
            auto Window = std::make_unique<TWindowOptions>();
            Window->LoadSettings(Child);
            const QString Name = Window->WindowName();
            // Decided against the windows stored so far, before this one joins them. A file with
            // Main Form followed by Main Toolbar keeps the first, renamed Main Toolbar, and drops
            // the second. Other names are kept without a check for doubles.
            bool Keep = true;
            if (Name == MainToolbar || Name == ControlCentre) {
                Keep = !GetFormOptions(Name);
            } else if (Name == u"Main Form" || Name == u"Budget Main Form") {
                Keep = !GetFormOptions(MainToolbar);
                Window->SetWindowName(MainToolbar);
            } else if (Name == u"Totals Window") {
                Keep = !GetFormOptions(ControlCentre);
                Window->SetWindowName(ControlCentre);
            }
            if (Keep)
                FWindows.push_back(std::move(Window));
        }
    }

    // The keys, recent files and windows above are already stored when this throws, and they stay.
    // SaveSettings writes the element even when there are no toolbars, so its own files get past
    // this point.
    const TXmlNode Toolbars = Node.FindChild("Toolbars");
    if (!Toolbars)
        throw EkrXmlReadError(QStringLiteral("the local settings have no toolbar settings"));
    FKR2Toolbars = false;
    FTBImageCaptions = kr::ReadSettingBool(Toolbars, "TBImageCaptions", false);
    FTBToolbarCaptions = kr::ReadSettingBool(Toolbars, "TBToolbarCaptions", false);
    FTBAutoArrange = kr::ReadSettingBool(Toolbars, "TBAutoArrange", true);
    FTBIconSize = static_cast<uint8_t>(kr::ReadSettingInt(Toolbars, "TBIconSize", isMedium));
    // Capped like the lists in KrOptionsReadList. Entries are found by number from Item0, not by
    // their order in the file, so the numbering must agree with SaveSettings.
    const int32_t Count = std::min(kr::ReadSettingInt(Toolbars, "ToolbarCount", 0), kr::MaxStoredListCount);
    for (int32_t i = 0; i < Count; ++i) {
        auto Toolbar = std::make_unique<TToolbarSettings>();
        Toolbar->LoadSettings(Toolbars.FindChild(QStringLiteral("Item%1").arg(i)));
        FToolbars.push_back(std::move(Toolbar));
    }
    // Clear has emptied both lists, so a file without these elements leaves the layouts empty.
    KrOptionsReadLines(Node, "AdvToolbarPositions", FTBIniFile);
    KrOptionsReadLines(Node, "AdvToolbarPositionsBM", FTBIniFileBM);
}

void TkrOptions::LoadFileSettings(TXmlNode Node)
{
    if (!Node)
        return;
    // A folder missing from the file falls back to the default folder; with
    // no default folders known the setting stays as it is.
    auto Read = [&](const char* Key, const QString& Default, void (TkrOptions::*Set)(const QString&)) {
        // Without this test a missing key with no default known would pass an empty text to the
        // setter and wipe the folder. With a default known, a missing BackupsPath sends that
        // default through SetBackupsPath, which creates the folder too.
        if (Node.FindChild(Key) || !Default.isEmpty())
            (this->*Set)(kr::ReadSettingWholeString(Node, Key, Default));
    };
    Read("DocsPath", FDefaultFolders.DocsPath, &TkrOptions::SetDocsPath);
    // Not guarded like the folders: a missing element sets edlDefinedPath whatever was held
    // before.
    FExportedDocumentsLocation = static_cast<uint8_t>(kr::ReadSettingInt(Node, "ExportedDocumentsLocation", edlDefinedPath));
    Read("ExportedDocumentsPath", FDefaultFolders.DocsPath, &TkrOptions::SetExportedDocumentsPath);
    Read("ProgramTemplatesPath", FDefaultFolders.ProgramTemplatesPath, &TkrOptions::SetProgramTemplatesPath);
    Read("BackupsPath", FDefaultFolders.BackupsPath, &TkrOptions::SetBackupsPath);
    Read("ImportPath", FDefaultFolders.DocsPath, &TkrOptions::SetImportPath);
}

void TkrOptions::Load(const QString& Name)
{
    // Stored before any reading, so Save has its target even when the file is missing or fails to
    // load.
    FFileName = Name;
    if (QFileInfo::exists(Name)) {
        // Tells the two kinds of failure apart. Once the XML has parsed, an error thrown by
        // LoadSettings leaves the values read so far in place, and the default layouts are not put
        // over them.
        bool Parsed = false;
        try {
            TXmlDocument Doc;
            Doc.LoadFromFile(Name);
            Parsed = true;
            if (const TXmlNode Root = Doc.Root())
                LoadSettings(Root);
        } catch (const std::exception&) {
            // A file that is not XML at all gives what a missing one gives.
            if (!Parsed)
                SetDefaultToolbarPositions();
            // The next save must not overwrite what the user had.
            ShowMessage(kr::KeepAsideSaying(Name, QStringLiteral("Error loading local settings - using defaults "
                                                                 "instead.")));
        }
    } else {
        // No file yet: the members keep what they hold, and just the dock layouts need filling.
        SetDefaultToolbarPositions();
    }
    // Reached whether the local settings loaded, failed or were missing. An empty path means no
    // separate folder file is in use, and Save then writes none either.
    if (!FFileSettingsPath.isEmpty() && QFileInfo::exists(FFileSettingsPath)) {
        try {
            TXmlDocument Doc;
            Doc.LoadFromFile(FFileSettingsPath);
            if (const TXmlNode Root = Doc.Root())
                LoadFileSettings(Root);
        } catch (const std::exception&) {
            // Handled like the local settings, apart from the layouts, which this file does not
            // hold. Folders set before the error keep their new values.
            ShowMessage(kr::KeepAsideSaying(FFileSettingsPath,
                                            QStringLiteral("Error loading file settings - using defaults instead.")));
        }
    }
}

// Writing ----------------------------------------------------------------------

void TkrOptions::SaveSettings(TXmlNode Node)
{
    // Writes what LoadSettings reads, apart from the folders, which SaveFileSettings writes. Node
    // should be a fresh element: the AppendChild calls below would add a second Windows and a
    // second Toolbars to one already filled.
    if (!Node)
        return;
    kr::TkrOptionsFile::WriteKeys(*this, Node);
    // The limit cuts what is written, while the lists in memory keep their full length.
    KrOptionsWriteList(Node, "MRU", FPellordMRU, FMRUMaxItems);
    KrOptionsWriteList(Node, "BudgetMRU", FBudgetMRU, FMRUMaxItems);
    // LoadSettings accepts a file without Windows, so none is written for an empty list. Toolbars,
    // in contrast, must be written even with none to list, because LoadSettings throws when it is
    // absent.
    if (!FWindows.empty()) {
        TXmlNode Windows = Node.AppendChild("Windows");
        for (const auto& Window : FWindows)
            Window->SaveSettings(Windows);
    }
    TXmlNode Toolbars = Node.AppendChild("Toolbars");
    kr::WriteSettingBool(Toolbars, "KR2Toolbars", FKR2Toolbars);
    kr::WriteSettingBool(Toolbars, "TBImageCaptions", FTBImageCaptions);
    kr::WriteSettingBool(Toolbars, "TBToolbarCaptions", FTBToolbarCaptions);
    kr::WriteSettingBool(Toolbars, "TBAutoArrange", FTBAutoArrange);
    kr::WriteSettingInt(Toolbars, "TBIconSize", FTBIconSize);
    // The count and the numbers have to agree, since loading looks entries up by number: three
    // toolbars give a ToolbarCount of 3 with Item0, Item1 and Item2.
    kr::WriteSettingInt(Toolbars, "ToolbarCount", static_cast<int32_t>(FToolbars.size()));
    for (size_t i = 0; i < FToolbars.size(); ++i)
        FToolbars[i]->SaveSettings(Toolbars.AppendChild(QStringLiteral("Item%1").arg(i)));
    KrOptionsWriteLines(Node, "AdvToolbarPositions", FTBIniFile);
    KrOptionsWriteLines(Node, "AdvToolbarPositionsBM", FTBIniFileBM);
}

void TkrOptions::SaveFileSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    // The members are written, not the results of the getters, so %NAME% parts survive saving and
    // loading instead of being fixed to this machine's folders.
    kr::WriteSettingString(Node, "DocsPath", FDocsPath);
    kr::WriteSettingInt(Node, "ExportedDocumentsLocation", FExportedDocumentsLocation);
    kr::WriteSettingString(Node, "ExportedDocumentsPath", FExportedDocumentsPath);
    kr::WriteSettingString(Node, "ProgramTemplatesPath", FProgramTemplatesPath);
    kr::WriteSettingString(Node, "BackupsPath", FBackupsPath);
    kr::WriteSettingString(Node, "ImportPath", FImportPath);
}

bool TkrOptions::Save()
{
    // Gathers the outcome of both files. A failure of the first is reported and does not stop the
    // second, and the result is true when every file that had to be written was replaced.
    bool Ok = true;
    {
        TXmlDocument Doc;
        const TXmlNode Root = Doc.CreateRoot(LocalSettingsRoot);
        KrOptionsAddComment(Root, "Karvell Local Settings - Alter at your own risk!");
        SaveSettings(Root);
        // The whole document is turned into bytes first and handed over in one call, so building
        // it does not touch the existing file.
        if (!kr::ReplaceSettingsFile(FFileName, Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252))) {
            Ok = false;
            Prompt().ShowMessage(QStringLiteral("Error saving local settings - the previous file is kept: \"%1\"")
                                     .arg(FFileName),
                                 TPromptKind::Error);
        }
    }
    if (!FFileSettingsPath.isEmpty()) {
        // The folder settings get a document and root of their own; nothing from the local
        // settings goes into it.
        TXmlDocument Doc;
        const TXmlNode Root = Doc.CreateRoot(FileSettingsRoot);
        KrOptionsAddComment(Root, "Karvell File Settings - Alter at your own risk!");
        SaveFileSettings(Root);
        if (!kr::ReplaceSettingsFile(FFileSettingsPath, Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252))) {
            Ok = false;
            Prompt().ShowMessage(QStringLiteral("Error saving file settings - the previous file is kept: \"%1\"")
                                     .arg(FFileSettingsPath),
                                 TPromptKind::Error);
        }
    }
    return Ok;
}

bool TkrOptions::SaveAs(const QString& FileName)
{
    // The new name stays in force for later Save calls as well. FFileSettingsPath is not changed,
    // so the folder file is written again in its usual place.
    FFileName = FileName;
    return Save();
}
