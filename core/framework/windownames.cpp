/*
 * Works out window captions and the data type behind each grid window from constant tables and a
 * few rules. FullWindowName tries three sources in turn: a switch for captions that depend on the
 * edition or on what is current, then the part lists, named after their data type through
 * WindowListDataType, and last the fixed captions. PartSuffix adds the part to the captions that
 * carry one. What is current comes in through the context argument, so nothing is remembered
 * between calls.
 */
#include "core/framework/windownames.h"

#include "core/framework/karvell.h"

namespace kr {

namespace {

// A row of the table that FullWindowName searches last. A kind that the switch or IsPartListWindow
// already handles does not get as far as this table.
struct TFixedCaption
{
    TkrWindowType Type;
    // Points to a string literal, which lives as long as the program. It must end in a null, as
    // fromUtf16 is given no length.
    const char16_t* Caption;
};

// Captions that depend on nothing but the kind.
constexpr TFixedCaption FixedCaptions[] = {
    {wtCaseDetails, u"Case Details"},
    {wtBillSections, u"Bill Settings"},
    {wtFRC, u"Fixed Recoverable Costs"},
    {wtSearch, u"Find and Replace"},
    {wtRedact, u"File Redaction"},
    {wtNarrative, u"Narratives"},
    {wtSolicitorFirm, u"Instructing Solicitor"},
    {wtRates, u"Rates"},
    {wtParts, u"Parts"},
    {wtPeriodicEnhancement, u"Periodic Enhancement"},
    {wtSuccessFees, u"Additional Liabilities"},
    {wtSuccessFeeDisbs, u"Additional Liability Disbursements"},
    {wtAssessmentInstruments, u"Assessment Instruments"},
    {wtList, u"List Window"},
    {wtEditAttendance, u"Edit Attendances"},
    {wtEditDisbursement, u"Edit Disbursements"},
    {wtEditPendingAttendance, u"Edit Pending Attendances"},
    {wtEditPendingDisbursement, u"Edit Pending Disbursements"},
    {wtPendingWork, u"Pending Work"},
    {wtMoveToPending, u"Move Items To Pending Work"},
    {wtSearchDA, u"\"Draw Attention\" items"},
    {wtScratchPad, u"Scratch Pad"},
    {wtColourPick, u"Colour Picker"},
    {wtEditNotes, u"Edit Notes"},
    {wtAssortedAtts, u"Search Results"},
    {wtAssortedDisbs, u"Search Results"},
    {wtEditPart, u"Edit Parts"},
    {wtEditBill, u"Edit Bills"},
    {wtEditProc, u"Edit Procedural Steps"},
    {wtEditParty, u"Edit Parties"},
    {wtPartExportOptions, u"Part Export Options"},
    {wtEditCaseParty, u"Edit Parties to the Action"},
    {wtSplitParts, u"Split Parts"},
    {wtMergePartsWizard, u"Merge Parts Wizard"},
    {wtPartEventsOptions, u"Part Events Options"},
    {wtEditRates, u"Edit Rates"},
    {wtEditEnhancement, u"Enhancement Set-up"},
    {wtEditCounselRates, u"Counsel Rates"},
    {wtEditFeeEarner, u"Edit Fee Earners"},
    {wtEditCounsel, u"Edit Counsel"},
    {wtEditVAT, u"Edit VAT"},
    {wtEditLimitation, u"Edit Limitation"},
    {wtEditSuccessFees, u"Edit Additional Liability"},
    {wtEditPeriodicEnh, u"Edit Periodic Enh."},
    {wtEditAssessmentInstruments, u"Edit Assessment Instruments"},
    {wtEditSAS, u"Edit Summarily Assessed Costs"},
    {wtEditFAS, u"Edit FAS"},
    {wtFundingCertificate, u"Legal Aid Certificate details"},
    {wtEditFundingItems, u"Edit Legal Aid Certificate"},
    {wtJBillCertificates, u"New Bill Certificates"},
    {wtUserEdit, u"Change History"},
    {wtTimeRecording, u"Time Recording"},
    {wtExportWizard, u"Export Wizard"},
    {wtJBillSettings, u"Electronic Bill Settings"},
    {wtExportPhrases, u"Export Phrases"},
    {wtExportTemplates, u"Export Templates"},
    {wtClaim1, u"Legal Aid Claim Settings"},
    {wtCasePlan, u"Case Plan Settings"},
    {wtEditProcEvents, u"Edit Events"},
    {wtReportSettings, u"Report Settings"},
    {wtXMLImportWizard, u"Karvell"},
    {wtImportMapping, u"Import File Format Mapping"},
    {wtTransferMapping, u"Transfer Mappings"},
    {wtGridColSettings, u"Column Settings"},
    {wtPresets, u"Presets"},
    {wtEmbeddedDisbs, u"Miscellaneous Disbursements"},
    {wtInstallTemplate, u"InstallTemplateForm"},
    // Windows without a caption of their own are named after the command
    // that opens them.
    {wtTotals, u"Control Centre"},
    {wtFeeEarners, u"Fee Earners"},
    {wtCounsel, u"Counsel"},
    {wtPreview, u"Preview"},
    {wtBills, u"Bills"},
    {wtParties, u"Parties"},
    {wtCostsBudget, u"Costs Budget"},
    {wtCostsBudgetSettings, u"Costs Budget Settings"},
    {wtBillSections, u"Bill Sections"},
    {wtCertificates, u"Certificates"},
    {wtPartAtts, u"Part Attendances"},
    {wtPartDisbs, u"Part Disbursements"},
    {wtLocalSettings, u"Local Settings"},
    {wtAbbreviations, u"Abbreviations and Legal Aid Codes"},
    {wtProfiles, u"Profiles"},
    {wtToolbarSettings, u"Toolbars"},
    {wtXMLOutputWizard, u"Data Output Wizard"},
};

// Pairs a grid window with its list. The table is needed because the two enums do not match name
// for name: wtTW shows dtTWAtts, and wtPendingWork shows dtPendingAtts.
struct TWindowList
{
    TkrWindowType Type;
    TkrDataType DataType;
};

// The grid windows and the list each shows.
constexpr TWindowList WindowLists[] = {
    {wtRates, dtRates},
    {wtPartRates, dtPartRates},
    {wtParts, dtParts},
    {wtCategories, dtCategories},
    {wtPeriodicEnhancement, dtPeriodicEnh},
    {wtSuccessFees, dtSuccessFees},
    {wtSuccessFeeDisbs, dtSuccessFeeDisbs},
    {wtAssessmentInstruments, dtAssessmentInstruments},
    {wtPartyWork, dtPartyWork},
    {wtProcSteps, dtProcSteps},
    {wtProcStepAtts, dtProcStepAtts},
    {wtProcStepDisbs, dtProcStepDisbs},
    {wtDocuments, dtDocuments},
    {wtMiscDisbs, dtMiscDisbs},
    {wtTW, dtTWAtts},
    {wtCostsAtts, dtCostsAtts},
    {wtCostsDisbs, dtCostsDisbs},
    {wtEmbeddedDisbs, dtEmbeddedDisbs},
    {wtPartyRateAtts, dtPartyWorkAtts},
    {wtPartyRateDisbs, dtPartyWorkDisbs},
    {wtPartyRateMisc, dtPartyWorkMisc},
    {wtPartyRatePrep, dtPartyWorkPrep},
    {wtPartyRateLongTCs, dtPartyWorkLongTCs},
    {wtPartyRateLongLOs, dtPartyWorkLongLOs},
    {wtPartyRateLongEOs, dtPartyWorkLongEOs},
    {wtPartyRateLongLIs, dtPartyWorkLongLIs},
    {wtPartyRateStandardTCs, dtPartyWorkStandardTCs},
    {wtPartyRateStandardLOs, dtPartyWorkStandardLOs},
    {wtPartyRateStandardEOs, dtPartyWorkStandardEOs},
    {wtPartyRateStandardRLOs, dtPartyWorkStandardRLOs},
    {wtPartyRateStandardLIs, dtPartyWorkStandardLIs},
    {wtFeeEarners, dtFeeEarners},
    {wtCounsel, dtCounsel},
    {wtBills, dtBills},
    {wtParties, dtParties},
    {wtPartyRate, dtBillPartyRoutines},
    {wtNotes, dtNotes},
    {wtUserEdit, dtUserEdits},
    {wtFundingCertificate, dtCLSFundingItems},
    {wtPendingWork, dtPendingAtts},
    {wtAssortedAtts, dtAssortedAtts},
    {wtAssortedDisbs, dtAssortedDisbs},
    {wtPartAtts, dtPartAtts},
    {wtPartDisbs, dtPartDisbs},
};

// The lists of one part whose windows are captioned with the list's name.
bool IsPartListWindow(TkrWindowType Type)
{
    // Each kind named here needs a row in WindowLists, since its caption is built from the data
    // type found there; without one the name would be asked for dtUnknown. Kinds such as
    // wtPartyWork and wtPartRates also show a part, but have their own text in FullWindowName and
    // so are absent here.
    switch (Type) {
    case wtProcSteps:
    case wtProcStepAtts:
    case wtProcStepDisbs:
    case wtDocuments:
    case wtMiscDisbs:
    case wtTW:
    case wtCostsAtts:
    case wtCostsDisbs:
    case wtPartyRateAtts:
    case wtPartyRateDisbs:
    case wtPartyRateMisc:
    case wtPartyRatePrep:
    case wtPartyRateLongTCs:
    case wtPartyRateLongLOs:
    case wtPartyRateLongEOs:
    case wtPartyRateLongLIs:
    case wtPartyRateStandardTCs:
    case wtPartyRateStandardLOs:
    case wtPartyRateStandardEOs:
    case wtPartyRateStandardRLOs:
    case wtPartyRateStandardLIs:
    case wtPartAtts:
    case wtPartDisbs: return true;
    default: return false;
    }
}

// Gives the tail of a part window's caption, with its leading space and dash, or an empty string,
// so callers can append it without a test.
QString PartSuffix(const TWindowNameContext& Context)
{
    // Tested first, so a pending item gets no suffix even while the work of all parts is shown. A
    // context left at its defaults has a part count of 0 and gets none either.
    if (Context.CurrentIsPending || Context.PartCount <= 1)
        return QString();
    if (Context.WorkForAllParts)
        return QStringLiteral(" - (All Parts)");
    // With three parts and the second one current, this gives " - Part 2". The number is shown as
    // it comes in, counted from 1.
    return QStringLiteral(" - Part ") + QString::number(Context.PartNumber);
}

} // namespace

// Searches the rows in order and returns at the first match. FullWindowName relies on it for the
// part lists, so changing a row there changes the window's caption as well as its list.
TkrDataType WindowListDataType(TkrWindowType WindowType)
{
    for (const TWindowList& Row : WindowLists)
        if (Row.Type == WindowType)
            return Row.DataType;
    return dtUnknown;
}

// The order of the steps decides the result: a case in the switch wins over the part lists, and
// those win over the fixed captions. To make a fixed caption depend on the context, give its kind
// a case in the switch.
QString FullWindowName(TkrWindowType WindowType, const TWindowNameContext& Context)
{
    // Asked on every call, whatever the kind, so Karvell must be usable before any caption is
    // requested. Three captions vary with the answer: the categories, their edit window and the
    // breakdown settings.
    const bool Budgeting = Karvell->BudgetEdition();
    switch (WindowType) {
    case wtCategories: return Budgeting ? QStringLiteral("Grades and Rates") : QStringLiteral("Categories");
    case wtEditCategory:
        return Budgeting ? QStringLiteral("Edit Grades and Rates") : QStringLiteral("Edit Categories");
    case wtBreakdownSettings:
        return Budgeting ? QStringLiteral("N260 Settings") : QStringLiteral("Breakdown, Statement & FRC Settings");
    // Nothing is put between the two, so NotesContext must bring its own leading space or dash.
    case wtNotes: return QStringLiteral("Notes") + Context.NotesContext;
    // This caption says whose budget is shown and takes no part suffix. The flag decides, not the
    // name: an opponent with an empty name still reads "(Opponent - )".
    case wtEditCostsBudgetPhases:
        return QStringLiteral("Edit Costs Budget Phases")
               + (Context.ShowsOpponentBudget
                      ? QStringLiteral(" (Opponent - ") + Context.OpponentBudgetName + QLatin1Char(')')
                      : QStringLiteral(" (Own Budget)"));
    case wtPartyRate:
        // For a party described as "Claimant" with the shortcut "C", in part 2 of several, this
        // reads "Party Details - Claimant (C) - Part 2".
        return QStringLiteral("Party Details - ") + Context.PartyDescription + QStringLiteral(" (")
               + Context.PartyShortcut + QLatin1Char(')') + PartSuffix(Context);
    case wtPartRates: return QStringLiteral("Part Rates") + PartSuffix(Context);
    case wtPartyWork: return QStringLiteral("Party Work") + PartSuffix(Context);
    case wtCosts: return QStringLiteral("Costs of Assessment") + PartSuffix(Context);
    case wtImportedAtts: return QStringLiteral("Attendances") + PartSuffix(Context);
    case wtImportedDisbs: return QStringLiteral("Disbursements") + PartSuffix(Context);
    default: break;
    }
    // Two steps: the window gives its data type, and the data type gives the list's name. Caption
    // and grid therefore follow the same row of WindowLists.
    if (IsPartListWindow(WindowType))
        return DataTypeListName(WindowListDataType(WindowType)) + PartSuffix(Context);
    for (const TFixedCaption& Row : FixedCaptions)
        if (Row.Type == WindowType)
            return QString::fromUtf16(Row.Caption);
    // Reached when none of the three sources knows the kind, so a new window type shows this text
    // until it is given a caption.
    return QStringLiteral("Unknown window");
}

} // namespace kr
