/*
 * Defines two sets of export options, one for the costs budget and one for the electronic bill, as
 * tables of phrase names, default texts and editor lists. Each constructor creates its phrases
 * from a name table and then calls DefaultValues, which runs the common defaults, replaces the
 * header and footer, and applies the default table. Settings pass through the base class first and
 * then the own phrases. Ids join the tables to each other and to the header's getters, so adding a
 * phrase means a row in the name table, one in the defaults, one in an editor list and a getter.
 */
#include "export/options/costsbudgetexportoptions.h"

#include "core/framework/settingsvalues.h"

#include <iterator>

namespace {

// Each row makes one own phrase, findable by its id or its name. The rows are not in numeric order
// and the ids have gaps, so a position in the table says nothing about an id. The names are also
// what PhraseByName searches, so renaming one changes which lookups succeed.
constexpr TPhraseName CostsBudgetPhraseNames[] = {
    {8000, u"PartPhase"},
    {8001, u"EstimateDate"},
    {8002, u"OtherExclusions"},
    {8024, u"StatementOfTruth"},
    {8022, u"PartyFiling"},
    {8005, u"Assumptions"},
    {8050, u"BudgetCosts"},
    {8051, u"BudgetProcedureCosts"},
    {8006, u"Court"},
    {8007, u"CaseNo"},
    {8008, u"Parties"},
    {8009, u"AmountFormat"},
    {8026, u"TimeFormat"},
    {8020, u"ReportTitle"},
    {8021, u"ReportCaseTitle"},
    {8054, u"PrecTDate"},
    {8011, u"SDIncurredPartHeading"},
    {8012, u"SDAnticipatedPartHeading"},
    {8027, u"SDCategoryDescription"},
    {8044, u"SDCounselDescription"},
    {8028, u"SDLocationHeading"},
    {8029, u"SDPartyHeading"},
    {8045, u"SDExpertDescription"},
    {8039, u"SDCourtFeeHeading"},
    {8040, u"SDOtherDisbsHeading"},
    {8041, u"SDProfitTaskHeading"},
    {8042, u"SDProfitActivityHeading"},
    {8048, u"SDDisbsTaskHeading"},
    {8049, u"SDDisbsActivityHeading"},
    {8018, u"SDItem"},
    {8061, u"SDLimitedItem"},
    {8052, u"SDAmount"},
    {8053, u"SDDisbsItem"},
    {8016, u"SDFSPrivilege"},
    {8017, u"SDFSSolicitor"},
};

// Columns run id, explanation, fixed wording, an unused null, format and flags. $SIMPLETEXT$ in a
// format stands for the row's fixed wording: 8011 sets "Incurred" in brackets after the
// description. The 1% and 2% in 8050 and 8051 are plain words, so a changed rate means editing the
// text. Rows 8009 and 8026 hold a bare number or time picture with no data field, hence their
// pdFormatOnly flag. Row 8061 differs from 8018 in quoting the original time, items and amount
// before "but limited to". In RTF, \fs36 in 8020 is 18 point.
constexpr TPhraseDefault CostsBudgetPhraseDefaults[] = {
    {8000, u"The phase description for each section in the costs budget.", nullptr, nullptr, u"|$DATA.Phase$|", 0},
    {8001, u"The date of the costs estimate.", nullptr, nullptr, u"|$DATA.EstimateDate[dd/mm/yy]$|", 0},
    {8002, u"Description of other items not included in the budget.", nullptr, nullptr, u"|$DATA.OtherExclusion$|", 0},
    {8024, u"The wording of the statement of truth included in the budget.", u"This budget is a fair and accurate statement of incurred and estimated costs which it would be reasonable and proportionate for my client to incur in this litigation.", nullptr, u"", 0},
    {8022, u"The name of the party filing the costs estimate.", nullptr, nullptr, u"|$DATA.ReceivingParties$|", 0},
    {8005, u"The assumptions recorded for each section in the costs budget.", nullptr, nullptr, u"|$DATA.BudgetAssumptions$|", 0},
    {8050, u"The 1% allowed for the costs of the budget.", u"Costs of budget at 1%", nullptr, u"|$SIMPLETEXT$|", 0},
    {8051, u"The 2% allowed for the costs of the budget procedure.", u"Costs of budget procedure at 2%", nullptr, u"|$SIMPLETEXT$|", 0},
    {8006, u"The Court title.", nullptr, nullptr, u"|$DATA.CourtName$|", 0},
    {8007, u"The case number.", nullptr, nullptr, u"|$DATA.CaseNo$|", 0},
    {8008, u"The parties to the action.", nullptr, nullptr, u"|$DATA.PartiesShort$|", 0},
    {8009, u"The format for amounts in the budget.", nullptr, nullptr, u"[xx.oo]", pdFormatOnly | pdNoStyleFormatting},
    {8026, u"The format for time in the budget.", nullptr, nullptr, u"[h.ff]", pdFormatOnly | pdNoStyleFormatting},
    {8020, u"Title of the Costs Budget Report.", u"Analysis of Work incurred and anticipated broken down by phase", nullptr, u"{\\b\\ul\\fs36 |$SIMPLETEXT$|| as at |$DATA.EXPORTDATE[dd/mm/yyyy]$|}", 0},
    {8021, u"Title of action in a costs budget Report.", nullptr, nullptr, u"{\\ul |$DATA.PartiesShort$|}", 0},
    {8054, u"The date of service of the Precedent T.", nullptr, nullptr, u"|$DATA.PrecTDate[dd/mm/yy]$|", 0},
    {8011, u"The text for the phase heading for incurred costs.", u"Incurred", nullptr, u"{\\b\\ul |$DATA.Description$|| ($SIMPLETEXT$)|}", 0},
    {8012, u"The text for the phase heading for anticipated costs.", u"Anticipated", nullptr, u"{\\b\\ul |$DATA.Description$|| ($SIMPLETEXT$)|}", 0},
    {8027, u"The description for each category", nullptr, nullptr, u"{\\ul |$DATA.CategoryName$|}  |($DATA.SDTime[h:mm]$)|", 0},
    {8044, u"The description for each Counsel", nullptr, nullptr, u"{\\ul |$DATA.CategoryName$|}  |($DATA.SDAmount[£txx.oo]$)|", 0},
    {8028, u" The Heading for location if appriopriate", nullptr, nullptr, u"{\\b |$DATA.Description$|}  |($DATA.SDTime[h:mm]$)|", 0},
    {8029, u" The Heading for the Party, if appropriate", nullptr, nullptr, u"{\\b |$DATA.Description$|}  |($DATA.SDTime[h:mm]$)|", 0},
    {8045, u" The description for each Expert", nullptr, nullptr, u"{\\ul |$DATA.Payee$|}  |($DATA.SDAmount[£txx.oo]$)|", 0},
    {8039, u" The Heading for the Court Fees section", u"Court Fees", nullptr, u"{\\ul |$SIMPLETEXT$|}  |($DATA.SDAmount[£txx.oo]$)|", 0},
    {8040, u" The Heading for the Other Disbursements section", u"Other Disbursements", nullptr, u"{\\ul |$SIMPLETEXT$|}  |($DATA.SDAmount[£txx.oo]$)|", 0},
    {8041, u" The Heading for the task, if appriopriate. for profit costs", nullptr, nullptr, u"{\\b |$DATA.Description$|}  |($DATA.SDTime[h:mm]$)|", 0},
    {8042, u" The Heading for the activity, if appriopriate, for profit costs", nullptr, nullptr, u"{\\b |$DATA.Description$|}  |($DATA.SDTime[h:mm]$)|", 0},
    {8048, u" The Heading for the task, if appriopriate, for disbursements", nullptr, nullptr, u"{\\b |$DATA.Description$|}  |($DATA.SDAmount[£txx.oo]$)|", 0},
    {8049, u" The Heading for the activity, if appriopriate, for disbursements", nullptr, nullptr, u"{\\b |$DATA.Description$|}  |($DATA.SDAmount[£txx.oo]$)|", 0},
    {8018, u" The attendance description (if appriopriate)", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {8061, u" The attendance description (where limited)", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.OriginalTimeRC[hhhh_mmmm]$ ||: $DATA.OriginalItemsRC[o]$ ||($DATA.OriginalAmount[£txx.oo]$) ||but limited to $DATA.LumpSum[£txx.oo]$ ||$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {8052, u" The formatting for amounts in Supporting Documentation (if shown)", nullptr, nullptr, u"| $DATA.SDAmount[(£txx.oo)]$|", 0},
    {8053, u" The disbursement description (if appriopriate)", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||($DATA.PercentageIfActive[xx.o]$% claimed) ||: $DATA.SDAmount[£txx.oo]$ ||$DATA.Estimated$ |", 0},
    {8016, u"Text used to assert privilege over the contents of the docuement", u"This document contains privileged information and is not for disclosure to other parties.", nullptr, u"{\\fs24 |$SIMPLETEXT$|}", 0},
    {8017, u"The solicitor's details as they appear on the front of the supporting documentation and report.", nullptr, nullptr, u"|$PHRASE.FSSolicitorName$ \\par ||$PHRASE.FSSolicitorAddress$ \\par\\par ||$PHRASE.FSSolicitorDX$ \\par\\par ||$PHRASE.FSSolicitorTel$ \\par\\par ||$PHRASE.FSSolicitorFax$ \\par\\par ||$PHRASE.FSSolicitorEmail$ \\par\\par ||$PHRASE.FSSolicitorWeb$ \\par\\par ||$PHRASE.FSSolicitorRef$|| $PHRASE.FSDraftsmanRef$|", 0},
};

// The ids run from 9000 to 9047 without 9020 and 9023, which gives 46 phrases. These names serve a
// second purpose: the format of 9007 in the defaults below pulls in other phrases through
// $PHRASE.name$, so renaming FSReceivingParties, for example, means changing that format too.
constexpr TPhraseName JBillPhraseNames[] = {
    {9000, u"FSCasePartyConjunction"},
    {9001, u"FSMatterOf"},
    {9002, u"FSCourt"},
    {9003, u"FSCaseNo"},
    {9004, u"FSCasePartyName"},
    {9005, u"FSVatNo"},
    {9006, u"FSBetween"},
    {9007, u"FSDescription"},
    {9008, u"FSCasePartyStatus"},
    {9011, u"FSPayingPartiesIP"},
    {9009, u"FSReceivingParties"},
    {9010, u"FSAssessmentBasis"},
    {9012, u"FSAssessmentAuthorities"},
    {9013, u"FSSolicitorAddress"},
    {9014, u"FSCertificateCertify"},
    {9015, u"FSSolicitorDX"},
    {9016, u"FSSolicitorName"},
    {9017, u"FSCErtificateSignature"},
    {9046, u"FSCErtificateSignatureName"},
    {9018, u"FSSolicitorEmail"},
    {9019, u"FSSolicitorFax"},
    {9029, u"FSCertificateHeading"},
    {9021, u"FSCertificatePAHeading"},
    {9022, u"FSDraftsmanRef"},
    {9047, u"FSCertificateSignatory"},
    {9024, u"FSCertificateConjunction"},
    {9025, u"FSSolicitorRef"},
    {9026, u"FSSolicitorTel"},
    {9027, u"FSSolicitorWeb"},
    {9028, u"FSCertificate"},
    {9030, u"RoutineTC"},
    {9031, u"RoutineTCSingle"},
    {9032, u"RoutineLO"},
    {9033, u"RoutineLOSingle"},
    {9034, u"RoutineEO"},
    {9035, u"RoutineEOSingle"},
    {9036, u"RoutineLOEO"},
    {9037, u"RoutineLOEOSingle"},
    {9040, u"RoutineLI"},
    {9041, u"RoutineLISingle"},
    {9042, u"RoutineRLO"},
    {9043, u"RoutineRLOSingle"},
    {9038, u"RoutineLOEOCOP"},
    {9039, u"RoutineLOEOCOPSingle"},
    {9044, u"RoutineRLOCOP"},
    {9045, u"RoutineRLOCOPSingle"},
};

// Row 9007 has no wording of its own; it joins the receiving parties, assessment basis, paying
// parties and authorities into one description, so a change to any of those four phrases shows
// there as well. The routine rows 9030 to 9045 come in pairs, plural on the even id and singular
// on the odd one: 9030 is "Telephone Calls" and 9031 "Telephone Call". Row 9017 contains non-ASCII
// dots, so the file's encoding must be the one the compiler reads it in.
constexpr TPhraseDefault JBillPhraseDefaults[] = {
    {9000, nullptr, u"- and -", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {9001, nullptr, u"IN THE MATTER OF", nullptr, u"{\\b ||$SIMPLETEXT$| $DATA.Matterof$|}", 0},
    {9002, nullptr, nullptr, nullptr, u"{\\b\\ul |$DATA.CourtTitle$|}", 0},
    {9003, nullptr, nullptr, nullptr, u"{\\b |$SIMPLETEXT$ ||$DATA.CaseNo$|}", 0},
    {9004, nullptr, nullptr, nullptr, u"{\\b |$DATA.Description$|}", 0},
    {9005, nullptr, nullptr, nullptr, u"{\\b |$SIMPLETEXT$ ||$DATA.SolicitorVatNo$|}", 0},
    {9006, nullptr, u"B E T W E E N", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {9007, nullptr, nullptr, nullptr, u"|$PHRASE.FSReceivingParties$ ||$PHRASE.FSAssessmentBasis$ ||$PHRASE.FSPayingPartiesIP$ ||$PHRASE.FSAssessmentAuthorities$|", 0},
    {9008, nullptr, nullptr, nullptr, u"{\\b\\ul |$DATA.PARTYSTATUS$|}", 0},
    {9011, nullptr, u"and paid by", nullptr, u"||$SIMPLETEXT$ |$DATA.PayingParties$|", 0},
    {9009, nullptr, u"Bill of Costs of", nullptr, u"{\\b |$SIMPLETEXT$ ||$DATA.ReceivingParties$|}", 0},
    {9010, nullptr, u"to be assessed on the", nullptr, u"|$SIMPLETEXT$ ||$DATA.AssessmentBasis$|", 0},
    {9012, nullptr, u"pursuant to", nullptr, u"|$SIMPLETEXT$ ||$DATA.AssessmentAuthorities[ddd mmmm yyyy]$|", 0},
    {9013, nullptr, nullptr, nullptr, u"|$DATA.SolicitorAddress$|", 0},
    {9014, nullptr, u"I certify that:", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {9015, nullptr, u"DX:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorDX$|", 0},
    {9016, nullptr, nullptr, nullptr, u"|$DATA.SolicitorName$|", 0},
    {9017, nullptr, u"Signed …………………………………………………", nullptr, u"\\par |$SIMPLETEXT$|", 0},
    {9046, nullptr, u"Name:", nullptr, u"|$SIMPLETEXT$ ||$DATA.SolicitorConductingSolicitorDot$|.", 0},
    {9018, nullptr, u"Email:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorEmail$|", 0},
    {9019, nullptr, u"Fax:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorFax$|", 0},
    {9029, nullptr, u"PRE ASSESSMENT CERTIFICATES", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {9021, nullptr, u"POST ASSESSMENT CERTIFICATES", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {9022, nullptr, nullptr, nullptr, u"| ($DATA.DraftsmanRef$)|", 0},
    {9047, nullptr, u" in the firm of ", nullptr, u"|$DATA.SolicitorStatusDot$||$SIMPLETEXT$||$DATA.SolicitorNameDot$|.", 0},
    {9024, nullptr, u"or", nullptr, u"{\\b\\i |$SIMPLETEXT$|}", 0},
    {9025, nullptr, u"Ref:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorRef$|", 0},
    {9026, nullptr, u"Tel:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorTel$|", 0},
    {9027, nullptr, nullptr, nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorWeb$|", 0},
    {9028, nullptr, nullptr, nullptr, u"|$DATA.CertificateText$|", 0},
    {9030, nullptr, u"Telephone Calls", nullptr, u"|$SIMPLETEXT$|", 0},
    {9031, nullptr, u"Telephone Call", nullptr, u"|$SIMPLETEXT$|", 0},
    {9032, nullptr, u"Letters", nullptr, u"|$SIMPLETEXT$|", 0},
    {9033, nullptr, u"Letter", nullptr, u"|$SIMPLETEXT$|", 0},
    {9034, nullptr, u"Emails", nullptr, u"|$SIMPLETEXT$|", 0},
    {9035, nullptr, u"Email", nullptr, u"|$SIMPLETEXT$|", 0},
    {9036, nullptr, u"Letters", nullptr, u"|$SIMPLETEXT$|", 0},
    {9037, nullptr, u"Letter", nullptr, u"|$SIMPLETEXT$|", 0},
    {9040, nullptr, u"Letters In", nullptr, u"|$SIMPLETEXT$|", 0},
    {9041, nullptr, u"Letter In", nullptr, u"|$SIMPLETEXT$|", 0},
    {9042, nullptr, u"Enclosure Letters (COP)", nullptr, u"|$SIMPLETEXT$|", 0},
    {9043, nullptr, u"Enclosure Letter (COP)", nullptr, u"|$SIMPLETEXT$|", 0},
    {9038, nullptr, u"Letters/Emails", nullptr, u"|$SIMPLETEXT$|", 0},
    {9039, nullptr, u"Letter/Email", nullptr, u"|$SIMPLETEXT$|", 0},
    {9044, nullptr, u"Enclosure Letters/Emails Out", nullptr, u"|$SIMPLETEXT$|", 0},
    {9045, nullptr, u"Enclosure Letter/Email Out", nullptr, u"|$SIMPLETEXT$|", 0},
};

// The fourteen phrases of the budget form itself. Together with the twenty-one in the next table
// they cover each id in CostsBudgetPhraseNames once, so a new phrase belongs in one of the two
// lists.
constexpr TPhraseListEntry CostsBudgetExportPhrases[] = {
    {u"Court Name", 8006, lcAlways},
    {u"Parties To Action", 8008, lcAlways},
    {u"Claim Number", 8007, lcAlways},
    {u"Party Filing Estimate", 8022, lcAlways},
    {u"Date of Costs Estimate", 8001, lcAlways},
    {u"Phase Description", 8000, lcAlways},
    {u"Assumptions", 8005, lcAlways},
    {u"BudgetCosts", 8050, lcAlways},
    {u"BudgetProcedureCosts", 8051, lcAlways},
    {u"Other Exclusions", 8002, lcAlways},
    {u"Statement of Truth", 8024, lcAlways},
    {u"Amount Format", 8009, lcAlways},
    {u"Time Format", 8026, lcAlways},
    {u"Precedent T Date", 8054, lcAlways},
};

// The phrases of the supporting documentation, with the two report titles 8020 and 8021 at the
// end. The labels are separate from the names in the name table: 8018 is "Attendance Item" here
// and SDItem there.
constexpr TPhraseListEntry CostsBudgetSDExportPhrases[] = {
    {u"Incurred Part Heading", 8011, lcAlways},
    {u"Anticipated Part Heading", 8012, lcAlways},
    {u"Category Description", 8027, lcAlways},
    {u"Counsel Description", 8044, lcAlways},
    {u"Location Heading", 8028, lcAlways},
    {u"Party Heading", 8029, lcAlways},
    {u"Expert Description", 8045, lcAlways},
    {u"Court Fees Heading", 8039, lcAlways},
    {u"Other Disbursements Heading", 8040, lcAlways},
    {u"Profit Task Heading", 8041, lcAlways},
    {u"Profit Activity Heading", 8042, lcAlways},
    {u"Disbursement Task Heading", 8048, lcAlways},
    {u"Disbursement Activity Heading", 8049, lcAlways},
    {u"Attendance Item", 8018, lcAlways},
    {u"Limited Attendance Item", 8061, lcAlways},
    {u"Amount Formatting", 8052, lcAlways},
    {u"Disbursement Item", 8053, lcAlways},
    {u"Privilege Statement", 8016, lcAlways},
    {u"Solicitor Details", 8017, lcAlways},
    {u"Report Title", 8020, lcAlways},
    {u"Report Case Title", 8021, lcAlways},
};

// First of four lists that divide the 46 bill phrases without overlap: 13 here, 9 for the
// solicitor, 8 for the certificates and 16 for routine items. An id left out of all four would
// still work but would not be handed out by any of the list methods.
constexpr TPhraseListEntry JBillFrontSheetExportPhrases[] = {
    {u"Vat No", 9005, lcAlways},
    {u"Court", 9002, lcAlways},
    {u"Case No", 9003, lcAlways},
    {u"Matter Of", 9001, lcAlways},
    {u"Between", 9006, lcAlways},
    {u"Case Party Name", 9004, lcAlways},
    {u"Case Party Status", 9008, lcAlways},
    {u"Case Party Conjunction", 9000, lcAlways},
    {u"Description", 9007, lcAlways},
    {u"AssessmentAuthorities", 9012, lcAlways},
    {u"Paying Parties", 9011, lcAlways},
    {u"Assessment Basis", 9010, lcAlways},
    {u"Receiving Parties", 9009, lcAlways},
};

// Row 9022, the draftsman's reference, is listed with the solicitor's details although its data
// comes from a different field, DraftsmanRef.
constexpr TPhraseListEntry JBillSolicitorExportPhrases[] = {
    {u"Solicitor Name", 9016, lcAlways},
    {u"Solicitor Address", 9013, lcAlways},
    {u"Solicitor DX", 9015, lcAlways},
    {u"Solicitor Telephone", 9026, lcAlways},
    {u"Solicitor Fax", 9019, lcAlways},
    {u"Solicitor Email", 9018, lcAlways},
    {u"Solicitor Web", 9027, lcAlways},
    {u"Solicitor Ref", 9025, lcAlways},
    {u"Draftsman Ref", 9022, lcAlways},
};

// Holds both certificate headings: 9029 defaults to the pre-assessment wording and 9021 to the
// post-assessment one, so the plain label "Certificate Heading" means the first.
constexpr TPhraseListEntry JBillCertificateExportPhrases[] = {
    {u"Certificate", 9028, lcAlways},
    {u"Certificate Heading", 9029, lcAlways},
    {u"Certificate Heading (Post Assessment)", 9021, lcAlways},
    {u"Certificate Conjunction", 9024, lcAlways},
    {u"Certificate Signature", 9017, lcAlways},
    {u"Certificate Signature Name", 9046, lcAlways},
    {u"Certificate Signatory", 9047, lcAlways},
    {u"Certificate Certify", 9014, lcAlways},
};

// Each plural row is followed by its singular, which is the next id. Both have to be edited to
// keep a changed wording consistent between one item and several.
constexpr TPhraseListEntry JBillRoutineExportPhrases[] = {
    {u"Telephone Calls", 9030, lcAlways},
    {u"Telephone Calls Single", 9031, lcAlways},
    {u"Letters Out", 9032, lcAlways},
    {u"Letters Out Single", 9033, lcAlways},
    {u"Emails Out", 9034, lcAlways},
    {u"Emails Out Single", 9035, lcAlways},
    {u"Letters/Emails Out", 9036, lcAlways},
    {u"Letters/Emails Out Single", 9037, lcAlways},
    {u"Letters/Emails Out (COP)", 9038, lcAlways},
    {u"Letters/Emails Out Single (COP)", 9039, lcAlways},
    {u"Letters In", 9040, lcAlways},
    {u"Letters In Single", 9041, lcAlways},
    {u"Enclosure Letters", 9042, lcAlways},
    {u"Enclosure Letters Single", 9043, lcAlways},
    {u"Enclosure Letters (COP)", 9044, lcAlways},
    {u"Enclosure Letters Single (COP)", 9045, lcAlways},
};
} // namespace

// TCostsBudgetExportOptions

const TkrClassInfo& TCostsBudgetExportOptions::StaticClass()
{
    // The template arguments name the class and its direct base, and the string repeats the class
    // name; a rename or a new base has to be carried through here.
    return kr::ClassInfoFor<TCostsBudgetExportOptions, TkrExportOptions>("TCostsBudgetExportOptions");
}
// Virtual, so code holding only a TkrExportOptions reference gets the description of the actual
// class.
const TkrClassInfo& TCostsBudgetExportOptions::ClassType() const { return StaticClass(); }

TCostsBudgetExportOptions::TCostsBudgetExportOptions(TGridObject* aParent) : TkrExportOptions(8800, aParent)
{
    // The last argument is false, unlike in the CLAIM 1 options, which pass true. This step must
    // come before DefaultValues, which has no own phrases to fill until it has run.
    CreateOwnPhrases(CostsBudgetPhraseNames, std::size(CostsBudgetPhraseNames), false);
    // The base constructor has finished by now but could not have reached this override, since
    // virtual calls made there stop at the base version. Hence the explicit call.
    DefaultValues();
}

void TCostsBudgetExportOptions::DefaultValues()
{
    // Goes first so that the header, footer and table below have the last word over the common
    // defaults.
    TkrExportOptions::DefaultValues();
    // The header and footer are common phrases, not rows of the name table, so they are set
    // through their accessors instead of the defaults table.
    Header()->SetPhrase(QStringLiteral("|$DATA.BillHeader[dd/mm/yy]$|"));
    Footer()->SetPhrase(QStringLiteral("|$DATA.BillFooter[dd/mm/yy]$|"));
    // Matches rows to phrases by id, so the order of the table does not have to follow that of the
    // names.
    ApplyDefaults(CostsBudgetPhraseDefaults, std::size(CostsBudgetPhraseDefaults));
}

void TCostsBudgetExportOptions::LoadSettings(TXmlNode Node)
{
    // Called before the test, so the base class also sees a null node and decides for itself what
    // to do with it.
    TkrExportOptions::LoadSettings(Node);
    // With a null node the own phrases keep the texts they had, which after construction are the
    // defaults.
    if (Node)
        LoadOwnPhrases(Node);
}

void TCostsBudgetExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    // OverriddenOnly is passed on unchanged, so the own phrases are saved under the same choice as
    // the common ones.
    if (Node)
        SaveOwnPhrases(Node, OverriddenOnly);
}

TExportPhrase* TCostsBudgetExportOptions::PhraseByID(int ID) const
{
    // The own table has priority; the common lookup is reached only for ids outside it, so 8006
    // stops here.
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    // The mask combines two kinds of common phrase, fees and header or footer. It is narrower than
    // the ciAll used by the CLAIM 1 options, so an id of another common kind is not looked for.
    return CommonPhraseByID(ID, ciFees | ciHeaderFooter);
}

// Narrower than PhraseByID: a fee or header phrase that can be found by its id is not found by its
// name here.
TExportPhrase* TCostsBudgetExportOptions::PhraseByName(const QString& Name) const { return OwnPhraseByName(Name); }

void TCostsBudgetExportOptions::GetExportPhrases(TExportPhraseList& List) const
{
    // Hands over the table with a count taken at compile time; it works only while the table is a
    // real array, as std::size rejects a plain pointer.
    AppendPhraseList(List, CostsBudgetExportPhrases, std::size(CostsBudgetExportPhrases));
}

void TCostsBudgetExportOptions::GetSDExportPhrases(TExportPhraseList& List) const
{
    // Kept apart from GetExportPhrases, so a caller wanting all 35 budget phrases has to call both
    // with the same list.
    AppendPhraseList(List, CostsBudgetSDExportPhrases, std::size(CostsBudgetSDExportPhrases));
}

// TJBillExportOptions

const TkrClassInfo& TJBillExportOptions::StaticClass()
{
    // Describes the bill options as a direct child of TkrExportOptions, a sibling of the budget
    // options and not a kind of them.
    return kr::ClassInfoFor<TJBillExportOptions, TkrExportOptions>("TJBillExportOptions");
}
const TkrClassInfo& TJBillExportOptions::ClassType() const { return StaticClass(); }

TJBillExportOptions::TJBillExportOptions(TGridObject* aParent) : TkrExportOptions(9800, aParent)
{
    // Creates the 46 bill phrases, again with false as the last argument. Until this has run, the
    // FS and Routine getters have nothing to find.
    CreateOwnPhrases(JBillPhraseNames, std::size(JBillPhraseNames), false);
    DefaultValues();
}

void TJBillExportOptions::DefaultValues()
{
    // The common defaults also cover the header and footer, so they must run before the two
    // SetPhrase calls or could undo them.
    TkrExportOptions::DefaultValues();
    Header()->SetPhrase(QStringLiteral("|$DATA.BillHeader[dd/mm/yy]$|"));
    Footer()->SetPhrase(QStringLiteral("|$DATA.BillFooter[dd/mm/yy]$|"));
    // Fills texts only; FDefaultCertificateGroup is not a phrase and keeps its value when the
    // defaults are restored.
    ApplyDefaults(JBillPhraseDefaults, std::size(JBillPhraseDefaults));
}

void TJBillExportOptions::LoadSettings(TXmlNode Node)
{
    TkrExportOptions::LoadSettings(Node);
    // Returns before both the phrases and the certificate group, so without a node neither is
    // changed by this class.
    if (!Node)
        return;
    LoadOwnPhrases(Node);
    // The current value is passed in and the result assigned back, so the member is always
    // replaced by what the reader returns.
    FDefaultCertificateGroup = kr::ReadSettingWholeString(Node, "DefaultCertificateGroup", FDefaultCertificateGroup);
}

void TJBillExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    if (!Node)
        return;
    SaveOwnPhrases(Node, OverriddenOnly);
    // Written even when OverriddenOnly is true, since the group has no overridden state of its own
    // in this class.
    kr::WriteOptionString(Node, "DefaultCertificateGroup", FDefaultCertificateGroup);
}

void TJBillExportOptions::Clear()
{
    TkrExportOptions::Clear();
    // Empties the texts of the bill's phrases without restoring defaults; call DefaultValues
    // afterwards to get the standard wording back. The certificate group is left as it is.
    ClearOwnPhrases();
}

TExportPhrase* TJBillExportOptions::PhraseByID(int ID) const
{
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    // Reached only for ids outside 9000 to 9047 or for the two gaps, 9020 and 9023, and limited to
    // the fee and header or footer phrases.
    return CommonPhraseByID(ID, ciFees | ciHeaderFooter);
}

// Searches the names in JBillPhraseNames without going on to the base class, so common phrases
// have to be asked for by id.
TExportPhrase* TJBillExportOptions::PhraseByName(const QString& Name) const { return OwnPhraseByName(Name); }

void TJBillExportOptions::GetFrontSheetExportPhrases(TExportPhraseList& List) const
{
    // Adds to the caller's list, as the other three list methods do, so one list can collect
    // several groups; the rows go over in table order.
    AppendPhraseList(List, JBillFrontSheetExportPhrases, std::size(JBillFrontSheetExportPhrases));
}

void TJBillExportOptions::GetSolicitorExportPhrases(TExportPhraseList& List) const
{
    // The nine rows include phrases whose default is a short label plus data, such as "Tel:"
    // before the number, and others, such as the name, that are data alone.
    AppendPhraseList(List, JBillSolicitorExportPhrases, std::size(JBillSolicitorExportPhrases));
}

void TJBillExportOptions::GetCertificateExportPhrases(TExportPhraseList& List) const
{
    // Covers the headings, the joining "or", the certificate text itself and the signature lines,
    // so the whole certificate block can be edited from one list.
    AppendPhraseList(List, JBillCertificateExportPhrases, std::size(JBillCertificateExportPhrases));
}

void TJBillExportOptions::GetRoutineExportPhrases(TExportPhraseList& List) const
{
    // These sixteen are labels only: their default format is $SIMPLETEXT$ alone, with no data
    // field, so editing the wording changes the entire text.
    AppendPhraseList(List, JBillRoutineExportPhrases, std::size(JBillRoutineExportPhrases));
}
