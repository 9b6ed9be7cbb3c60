// The template: its defaults, the batch and claim elements, the claim's
// attributes (one table, in the order the layout fixes), the texts as
// written and the checked save.
#include "legalaid/ccms/ccmstemplate.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/diskfile.h"
#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "core/framework/filesystem.h"
#include "core/framework/prompt.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/krdate.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "writers/rtfengine.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <exception>
#include <future>
#include <utility>

#ifndef KR_CCMS_CLAIM_HOST
#error "KR_CCMS_CLAIM_HOST is set by the build (legalaid/ccms/CMakeLists.txt)"
#endif

QString kr::ccms::ClaimNamespace()
{
    // Used both for the xmlns of the batch and for the checks in SaveChecked. The two have to be
    // the same string, or the file would not match its own schema; the host part is set by the
    // build.
    return QStringLiteral(KR_CCMS_CLAIM_HOST) + QStringLiteral("/CCMS/ClaimManagement/Claim/1.0/XXCCMSClaimUploadABO");
}

// Handed to the checks together with the schema folder, so the name must match the file there to
// the letter, spaces included.
QString kr::ccms::ClaimSchemaFile() { return QStringLiteral("CR005 Claim Bulk Upload Interface Layout v1.2.xsd"); }

QString kr::ccms::NotSavedText() { return QStringLiteral("The CCMS file was not saved."); }

namespace {

// Counted in characters, not in UTF-16 units, so a text of pairs alone may hold 4000 units.
// StrToXML cuts what goes beyond it without a message.
constexpr int32_t MaxValueLength = 2000;
// Also counted in characters. StartClaim cuts a longer reference and, unlike the general limit,
// reports it on the line.
constexpr int32_t MaxClaimRefLength = 30;

const QString& WriteErrorText()
{
    static const QString Text = QStringLiteral(
        "Error creating the XML file. Please check that you are saving to a valid location. If it is a network "
        "location please verify that the location exists.");
    return Text;
}

bool IsXMLChar(char32_t c)
{
    // These are the characters XML 1.0 allows: tab, line feed and carriage return, but no other
    // control below 0x20, no surrogates, and neither 0xFFFE nor 0xFFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// ---- The claim attributes ---------------------------------------------------------

// Which of the two court-type rows a claim gets, and the court row's text
// and scheme: the first branch that applies.
struct TCourtBlock
{
    // Row22 lets in the question about work in both lower and higher courts, Row23 the court type
    // itself. Both start false, so a claim that meets no branch of CourtBlock gets neither.
    bool Row22 = false;
    bool Row23 = false;
    QString Text;
    TCCMSFeeScheme Scheme = cfsPFLRS;
};

TCCMSFeeScheme AssessedScheme(TNatureOfProceedings Nature)
{
    // The default takes each nature not named above, so a new value counts as care until it gets a
    // case of its own.
    switch (Nature) {
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010:
    case cnpPrivatelaw: return cfsPRES;
    case cnpNonFamily: return cfsNFAM;
    case cnpTribunals: return cfsFTT;
    case cnpImmigration: return cfsIMM;
    case cnpMentalHealth: return cfsMH;
    default: return cfsCARE;
    }
}

TCourtBlock CourtBlock(const TClaim1& C, const TCCMSSchedules& S)
{
    TCourtBlock B;
    // Fixed fees come first, even when hourly work is present too: the hourly schedules then only
    // decide whether the lower and higher courts question is asked.
    if (S.CommonSettings() && S.HasFixedFees()) {
        B.Row22 = S.HasPrescHR() || S.HasCareHR();
        B.Row23 = true;
        B.Text = S.CommonSettings()->FinishedStr();
        // CPGFS is chosen only when there is no PFLRS beside it; a claim with both goes under
        // PFLRS.
        B.Scheme = S.HasCPGFS() && !S.HasPFLRS() ? cfsCPGFS : cfsPFLRS;
    } else if (S.HasPrescHR() || S.HasCareHR() || S.HasNonFamHR() || S.HasImmigration() || S.HasMentalHealth()) {
        B.Row22 = true;
        // Family hourly work always gives the court type. The others give it only while the work
        // stayed at one level: a non-family claim covering lower and higher courts gets Row22 but
        // not Row23.
        B.Row23 = S.HasPrescHR() || S.HasCareHR() || !S.HasLowerHigherCourts();
        B.Text = S.LACourtType();
        // The order settles mixed claims: non-family before immigration, mental health and
        // prescribed rates, with care as what remains.
        B.Scheme = S.HasNonFamHR()       ? cfsNFAM
                   : S.HasImmigration()  ? cfsIMM
                   : S.HasMentalHealth() ? cfsMH
                   : S.HasPrescHR()      ? cfsPRES
                                         : cfsCARE;
    } else if (C.ASsessedCosts()) {
        // Reached when the costs were assessed and no earlier branch applied, so the scheme has to
        // come from the nature given for the assessment and not from the schedules.
        const TNatureOfProceedings Nature = C.AssessedNatureOfProceedings();
        B.Row22 = Nature != cnpAny && Nature != cnpTribunals;
        B.Row23 = true;
        B.Text = S.LACourtType();
        B.Scheme = AssessedScheme(Nature);
    } else if (!C.HCCCosts() && !S.HasFTT()) {
        B.Row23 = true;
        B.Text = S.LACourtType();
        B.Scheme = S.HasPFLRS()          ? cfsPFLRS
                   : S.HasCPGFS()        ? cfsCPGFS
                   : S.HasPrescHR()      ? cfsPRES
                   : S.HasCareHR()       ? cfsCARE
                   : S.HasNonFamHR()     ? cfsNFAM
                   : S.HasImmigration()  ? cfsIMM
                   : S.HasMentalHealth() ? cfsMH
                                         : cfsPFLRS;
    }
    return B;
}

struct TAttrContext
{
    // Mostly references and borrowed pointers, so a context is good only while the template, claim
    // and schedules live. WriteClaimAttributes builds one on its stack and drops it at the end.
    const TCCMSTemplate& T;
    const TClaim1& C;
    const TCCMSSchedules& S;
    // The claim-level fixed-fee settings; null when the schedules chose
    // none (then the rows that read them are left out).
    const TClaim12010Settings* Common;
    // The public-law settings of the exported claim.
    const TPublicLaw2010* Care;
    // Worked out once, since two rows read it: one for its condition, the other for its condition,
    // text and scheme.
    TCourtBlock Court;
};

struct TAttrValue
{
    // Out goes into the XML and Shown into the visual copy. They differ for yes or no answers and
    // dates: "true" against "Yes", for instance.
    QString Out;
    QString Shown;
    // Borrowed from the claim and passed on to the validation; null for rows that hold no date and
    // for a date that is not there.
    const TkrDate* Dt = nullptr;
    TCCMSFeeScheme Scheme = cfsPFLRS;
};

struct TClaimAttrRow
{
    // The row holds plain function pointers, so the lambdas in the table can capture nothing and
    // must get what they need from the context.
    const char16_t* Name;
    bool (*When)(const TAttrContext&);
    void (*Value)(const TAttrContext&, TAttrValue&);
    const char16_t* Label;
};

void AttrBool(TAttrValue& V, bool b) { TCCMSTemplate::XMLBool(b, V.Out, V.Shown, false); }
void AttrText(const TAttrContext& X, TAttrValue& V, const QString& s) { V.Out = V.Shown = X.T.StrToXML(s); }
void AttrDate(TAttrValue& V, const TkrDate* D)
{
    // A missing date gives two empty texts and a null pointer. The row is still written, so the
    // validation gets to see the gap.
    V.Out = D ? D->XMLDate() : QString();
    V.Shown = D ? D->DateStr() : QString();
    V.Dt = D;
}

bool Always(const TAttrContext&) { return true; }
bool NotAppeal(const TAttrContext& X) { return X.C.CCMSBilLType() != cbtAppeal; }
// Builds on NotAppeal, so the date and the client's response can appear only after the question
// whether the claim was sent, and only if the answer was yes.
bool SentToClient(const TAttrContext& X) { return NotAppeal(X) && X.C.BillSentToClient(); }
bool Assessed(const TAttrContext& X) { return X.C.ASsessedCosts(); }
// The test for Care is what lets the public-law rows read X.Care without a check of their own. A
// new row that uses it must have this condition or one built on it.
bool AttrCare(const TAttrContext& X) { return X.S.HasCPGFS() && X.Care; }
bool AttrCareSCA(const TAttrContext& X) { return AttrCare(X) && X.S.HasCare2010() && X.Care->SCA(); }
bool Location(const TAttrContext& X)
{
    const TCCMSSchedules& S = X.S;
    return S.HasPFLRS() || S.HasPrescHR() || S.HasCareHR() || S.HasNonFamHR() || S.HasFTT() || S.HasImmigration()
           || S.HasMentalHealth() || S.HasFAS() || S.HasVHCC() || S.HasDisbs();
}
// Does for X.Common what AttrCare does for X.Care: the rows on clients and change of solicitor
// read the settings without testing them again.
bool FixedFeeAttrs(const TAttrContext& X) { return X.S.WantFixedFeeAttributes() && X.Common; }
bool AttrClientsAtStart(const TAttrContext& X) { return FixedFeeAttrs(X) && (X.S.HasCPGFS() || X.S.HasPFLRS()); }
// Asked only when another provider acted before, so it follows the answer of the change of
// solicitor row.
bool ClientsRetained(const TAttrContext& X) { return AttrClientsAtStart(X) && X.Common->OtherProvidersActed(); }
bool HourlyFamily(const TAttrContext& X) { return X.S.HasPrescHR() || X.S.HasCareHR(); }
bool NotHCC(const TAttrContext& X) { return !X.C.HCCCosts(); }
bool PFLRSAspects(const TAttrContext& X) { return NotHCC(X) && X.S.HasPFLRS(); }
bool FASQuestion(const TAttrContext& X)
{
    // The first four tests find a claim that could have advocacy work, the last a claim type that
    // includes it. The question is asked even if the answer is no; FASAspects then asks for the
    // details only if it is yes.
    const TCCMSSchedules& S = X.S;
    return NotHCC(X)
           && (S.HasPFLRS() || S.HasCPGFS() || S.HasCareHR() || S.HasPrescHR() || X.C.ClaimType() == cctCourtWithFAS);
}
bool FASAspects(const TAttrContext& X) { return FASQuestion(X) && X.S.HasFAS(); }
// With both kinds of fixed fee CPGFS wins here, whereas CourtBlock chooses PFLRS for the same
// claim. The two are separate rules.
TCCMSFeeScheme ClientsScheme(const TAttrContext& X) { return X.S.HasCPGFS() ? cfsCPGFS : cfsPFLRS; }

// The claim's questions, in the order the layout fixes; each row is
// written only when its condition holds.
const TClaimAttrRow ClaimAttrRows[] = {
    {u"GB_BILL_BEFORE_HIGH_COST_CASE", Always, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.C.BillForPreHCC()); },
     u"Are you claiming costs for work done prior to your case being subject to a High Cost Case Contract?"},
    {u"BILL_SENT_FOR_APPROVAL", NotAppeal, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.C.BillSentToClient()); },
     u"Have you sent this claim to your client and allowed 21 days for a response?"},
    {u"GB_DATE_CLIENT_APPROVAL", SentToClient,
     [](const TAttrContext& X, TAttrValue& V) { AttrDate(V, X.C.DateClientApproval()); },
     u"What date was this claim sent to your client?"},
    {u"CLIENT_RESPONSE", SentToClient, [](const TAttrContext& X, TAttrValue& V) { AttrText(X, V, X.C.ClientResponseStr()); },
     u"The client response"},
    {u"GB_CLAIM_ASSESSED_BY_COURT", Always, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.C.ASsessedCosts()); },
     u"Has this claim been assessed by the court, or will you be sending it to the court for assessment?"},
    {u"COURT_ASSESSED_BILL", Assessed, [](const TAttrContext&, TAttrValue& V) { AttrBool(V, true); },
     u"Has this claim now been assessed by the courts?"},
    {u"GB_DATE_COURT_ASSESS_TOOKPLACE", Assessed,
     [](const TAttrContext& X, TAttrValue& V) { AttrDate(V, X.C.DateOfCourtAssessment()); },
     u"What was the date the court assessment took place?"},
    {u"GB_COURT_ASSESS_VOLUNTARY", [](const TAttrContext& X) { return !X.C.ASsessedCosts(); },
     [](const TAttrContext& X, TAttrValue& V) {
         // Only asked for claims not assessed by the court; these three claim types are the ones
         // that answer yes.
         const TClaim1ClaimType T = X.C.ClaimType();
         AttrBool(V, T == cctLSCCourtBill || T == cctCourtBillSummary || T == cctCourtBillSummaryFAS);
     },
     u"Does your claim qualify for assessment by the court but you are volunteering for assessment by LAA?"},
    {u"GB_PREV_BILL_REF_SOL_APPEALS", [](const TAttrContext& X) { return X.C.CCMSBilLType() == cbtAppeal; },
     [](const TAttrContext& X, TAttrValue& V) {
         // The prefix comes from the validation class, so what is written here and what is checked
         // there share one source.
         AttrText(X, V, TCCMSValidation::AppealReferencePrefix() + X.C.BillRefAppeal());
     },
     u"Appeal reference"},
    {u"GB_CPGFS_REGION_BY_PROVIDER", AttrCare,
     [](const TAttrContext& X, TAttrValue& V) { AttrText(X, V, X.Care->RegionStr()), V.Scheme = cfsCPGFS; }, u"Region"},
    {u"GB_CLIENT_PARTY_TYPE", AttrCare,
     [](const TAttrContext& X, TAttrValue& V) { AttrText(X, V, X.Care->ClientStr()), V.Scheme = cfsCPGFS; },
     u"What is your client's party status?"},
    {u"GB_SOL_FIRM_FIRST_ACTING_SOL", AttrCare,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.Care->SolicitorFirstActing()), V.Scheme = cfsCPGFS; },
     u"Are you the first solicitor firm acting on this case?"},
    {u"GB_HEARING_ATTENDED", AttrCare, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.Care->Acting() == puaMulti); },
     u"Have you attended at least one hearing where you have represented more than one client?"},
    {u"GB_SCA_OTHER_FAMILY", AttrCareSCA,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.Care->SCARepresentingOthers()), V.Scheme = cfsCPGFS; },
     u"Are you representing any other family members in this case?"},
    {u"GB_SCA_GUID_SPECIFIC_LINKING", AttrCareSCA,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.Care->SCAConsideredGuidance()), V.Scheme = cfsCPGFS; },
     u"Have you considered the specific Special Children Act guidance and our guidance on linking cases?"},
    {u"GB_OUTCOME_BILL_GUIDANCE", AttrCareSCA,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.Care->SCALinkedCases()), V.Scheme = cfsCPGFS; },
     u"Please confirm you are aware the outcomes and nil bills need to be submitted on all linked cases in line with "
     u"the guidance?"},
    {u"GB_PROVIDER_LOCATION_BY_PROV", Location,
     [](const TAttrContext& X, TAttrValue& V) { AttrText(X, V, X.C.ProviderLocationStr()); }, u"Region"},
    {u"GB_CHANGE_OF_SOLICITOR_ON_CASE", FixedFeeAttrs,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.Common->OtherProvidersActed()); },
     u"Has there been a change of solicitor on this case?"},
    {u"GB_NO_CLIENTS_REPRES_AT_START", AttrClientsAtStart,
     [](const TAttrContext& X, TAttrValue& V) {
         AttrText(X, V, X.Common->NoofClientsAtStartStr()), V.Scheme = ClientsScheme(X);
     },
     u"Number of Clients represented at start of case"},
    {u"GB_NO_CLIENTS_REP_CHANGE_SOL", ClientsRetained,
     [](const TAttrContext& X, TAttrValue& V) {
         AttrText(X, V, X.Common->NoofClientsAtRetainedStr()), V.Scheme = ClientsScheme(X);
     },
     u"Number of Clients Retained after change of solicitor"},
    {u"GB_PANEL_MEMBERSHIP_UPLIFT", HourlyFamily,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.C.PanelMemberSFLA() || X.C.PanelMemberChildrenAct()); },
     u"Are any of the fee earners who have worked on this case eligible for panel membership uplift?"},
    {u"GB_BILL_COVERS_WORK_L_H_COURTS", [](const TAttrContext& X) { return X.Court.Row22; },
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasLowerHigherCourts()); },
     u"Does the bill cover work carried out in both lower and higher courts?"},
    {u"GB_MANUAL_COURT_TYPE", [](const TAttrContext& X) { return X.Court.Row23; },
     [](const TAttrContext& X, TAttrValue& V) { AttrText(X, V, X.Court.Text), V.Scheme = X.Court.Scheme; },
     u"Court Type"},
    {u"GB_WOULD_BILL_CPGFS", NotHCC,
     [](const TAttrContext& X, TAttrValue& V) {
         // Says yes by the kind of care part present, but an omitted fixed fee turns the answer to
         // no. The PFLRS row below applies the same rule to its three kinds of part.
         AttrBool(V, (X.S.HasCare2007() || X.S.HasCare2010()) && !X.S.OmitFixedFee());
     },
     u"Would you like to bill for CPGFS?"},
    {u"GB_WOULD_BILL_CARE", NotHCC, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasCareHR()); },
     u"Would you like to bill for Care Remuneration?"},
    {u"GB_WOULD_BILL_IMMIGRATION", NotHCC, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasImmigration()); },
     u"Would you like to bill for Immigration?"},
    {u"GB_WOULD_BILL_NON_FAMILY", NotHCC, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasNonFamHR()); },
     u"Would you like to bill for Non Family Hourly Rates?"},
    {u"GB_WOULD_BILL_PFLRS", NotHCC,
     [](const TAttrContext& X, TAttrValue& V) {
         AttrBool(V, (X.S.HasChildren2010() || X.S.HasFinance2010() || X.S.HasDomesticAbuse2010()) && !X.S.OmitFixedFee());
     },
     u"Would you like to bill for PFLRS?"},
    {u"GB_WOULD_BILL_PRESCRIBED", NotHCC, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasPrescHR()); },
     u"Would you like to bill for Prescribed Family?"},
    {u"GB_WOULD_BILL_CODIFIED", NotHCC, [](const TAttrContext&, TAttrValue& V) { AttrBool(V, false); },
     u"Would you like to bill for Codified Barrister Rates?"},
    {u"GB_WOULD_BILL_COUNSEL_OWN", NotHCC, [](const TAttrContext&, TAttrValue& V) { AttrBool(V, false); },
     u"Would you like to bill for Counsel own Rates?"},
    {u"GB_AW_PRIVATE_LAW_CHILDREN", PFLRSAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasChildren2010()); },
     u"Are you claiming for work in relation to Private Law Children?"},
    {u"GB_AW_FINANCE", PFLRSAspects, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFinance2010()); },
     u"Are you claiming for work in relation to Finance?"},
    {u"GB_AW_DOMESTIC_ABUSE", PFLRSAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasDomesticAbuse2010()); },
     u"Are you claiming for work in relation to Domestic Abuse?"},
    {u"GB_WOULD_BILL_FAS", FASQuestion, [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFAS()); },
     u"Would you like to bill for FAS?"},
    {u"GB_CLAIM_FAS_WORK_PUBLC", FASAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFASCare2010()); },
     u"Are you claiming for FAS work in relation to Public Law Children?"},
    {u"GB_CLAIM_FAS_WORK_OPLC", FASAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFASPublicLaw2010()); },
     u"Are you claiming for FAS work in relation to Other Public Law Children?"},
    {u"GB_CLAIM_FAS_WORK_PRIVLC", FASAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFASChildren2010()); },
     u"Are you claiming for FAS work in relation to Private Law Children?"},
    {u"GB_CLAIM_FAS_WORK_PLF", FASAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFASFinance2010()); },
     u"Are you claiming for FAS work in relation to Finance?"},
    {u"GB_CLAIM_FAS_WORK_DA", FASAspects,
     [](const TAttrContext& X, TAttrValue& V) { AttrBool(V, X.S.HasFASDomesticAbuse2010()); },
     u"Are you claiming for FAS work in relation to Domestic Abuse?"},
    {u"GB_WOULD_BILL_DISBURSE", Always,
     [](const TAttrContext& X, TAttrValue& V) {
         AttrBool(V, X.S.HasDisbs());
         // The note goes into the shown text alone. The XML still carries a plain "false", because
         // the disbursements are claimed under the other scheme.
         if (!X.S.HasDisbs() && X.S.HasVHCC() && X.S.HasDisbsInList())
             V.Shown += QStringLiteral(" [note: in VHCC disbursements are claimed within the VHCC scheme]");
     },
     u"Would you like to bill for Disbursements?"},
};
// Stops the build when a row is added or lost by accident. After an intended change the number has
// to be altered with it.
static_assert(std::size(ClaimAttrRows) == 41);

} // namespace

// ---- TCCMSTemplate ------------------------------------------------------------------

const TkrClassInfo& TCCMSTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCCMSTemplate", &TEBillXMLTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCCMSTemplate::ClassType() const { return StaticClass(); }

TCCMSTemplate::TCCMSTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                             bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                             TGridObject* aParent)
    : TEBillXMLTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent),
      FSchemaFolder(DefaultSchemaFolder())
{
    // Run here, with the base already built: during the base's constructor a call would not reach
    // this class's version.
    DefaultValues();
    // The claim's figures are the claim's own: no exported-totals file.
    SetCanHaveTotals(false);
}

TCCMSTemplate::~TCCMSTemplate() = default;

void TCCMSTemplate::DefaultValues()
{
    // The base sets its defaults first and the lines below replace those that differ. In the other
    // order the base would undo them.
    TEBillXMLTemplate::DefaultValues();
    // Assigned and not added to, so this template is offered for the one document type only.
    FDocTypes = ExportDocumentBit(edCLAIM1);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(22);
    // With side margins of 500 each, 10907 remains between them, and the rows of the visual copy,
    // which end at 10700, fit inside.
    SetPaperWidth(11907);
    SetPaperHeight(16834);
    SetLeftMargin(500);
    SetRightMargin(500);
    SetTopMargin(700);
    SetBottomMargin(283);
    SetHeaderMargin(0);
    SetFooterMargin(283);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(true);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
}

void TCCMSTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TEBillXMLTemplate::SetTemplateVariables(Doc);
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    // For a document that is not a claim only the base's settings apply, and the template's own
    // flags stay as they were.
    if (!Claim)
        return;
    Claim->SetFormType(cftCCMS);
    Claim->SetVersion12(true);
    Claim->SetVersion13(true);
    // Set on the template and on the claim alike, so that both sides agree on CLS without IP.
    SetISCLS(true);
    SetISIP(false);
    Claim->SetWantCLS(true);
    Claim->SetWantIP(false);
}

void TCCMSTemplate::SetFilename(const QString& Value) { TEBillXMLTemplate::SetFilename(Value); }

QString TCCMSTemplate::StrToXML(const QString& Text) const
{
    // The base's conversion comes first, so the length limit and the character test apply to the
    // text as it will be written.
    QString In = TEBillXMLTemplate::StrToXML(Text);
    // Nearly every text is short and holds only characters XML carries.
    const char16_t* P = reinterpret_cast<const char16_t*>(In.utf16());
    // The size is in units and never less than the number of characters, so a text that passes is
    // within the limit. One with surrogates goes the long way, where pairs are checked.
    if (In.size() <= MaxValueLength && std::all_of(P, P + In.size(), [](char16_t u) {
            return (u >= 0x20 && u < 0xD800) || u == 0x9 || u == 0xA || u == 0xD || (u >= 0xE000 && u <= 0xFFFD);
        }))
        return In;
    QString Out;
    // Enough for the longest result: 2000 characters of two units each make 4000.
    Out.reserve(std::min<qsizetype>(In.size(), MaxValueLength * 2));
    int32_t Count = 0;
    for (qsizetype i = 0; i < In.size() && Count < MaxValueLength; ++i) {
        const QChar c = In[i];
        char32_t Code = c.unicode();
        qsizetype Units = 1;
        // Both halves are taken as one character, so the cut at the limit cannot fall between
        // them.
        if (c.isHighSurrogate() && i + 1 < In.size() && In[i + 1].isLowSurrogate()) {
            Code = QChar::surrogateToUcs4(c, In[i + 1]);
            Units = 2;
        } else if (c.isSurrogate()) {
            continue; // half a pair carries no character
        }
        if (IsXMLChar(Code)) {
            Out.append(In.constData() + i, Units);
            // Counts only what was kept. Characters that XML forbids are dropped without using up
            // the limit.
            ++Count;
        }
        // Steps over the second half of a pair; the loop's own step covers the first.
        i += Units - 1;
    }
    return Out;
}

QString TCCMSTemplate::RejectionMethodStr(TCCMSRejectionMethod RejectionMethod)
{
    return RejectionMethod == crmClaim ? QStringLiteral("CLAIM") : QStringLiteral("BATCH");
}

void TCCMSTemplate::XMLBool(bool b, QString& OutputValue, QString& DisplayValue, bool Check)
{
    // The XML value is the same in both modes. Check changes only what the reader sees: an X or
    // nothing for a tick box, otherwise Yes or No.
    OutputValue = b ? QStringLiteral("true") : QStringLiteral("false");
    if (Check)
        DisplayValue = b ? QStringLiteral("X") : QString();
    else
        DisplayValue = b ? QStringLiteral("Yes") : QStringLiteral("No");
}

void TCCMSTemplate::AddAttribute(const QString& Name, const QString& Value)
{
    // There are two ways out. While BuildEBill runs, the pair is streamed into the markup; at
    // other times it is added to the tree under the current node, or dropped if there is none.
    if (FBuilding) {
        FMarkup.Open(FAttrName);
        FMarkup.Element(u"ATTR_NAME", Name);
        FMarkup.Element(u"ATTR_VALUE", Value);
        FMarkup.Close(FAttrName);
        return;
    }
    if (!FCurrNode)
        return;
    TXmlNode Attr = FCurrNode.AppendChild(FAttrName);
    Attr.AppendChild(u"ATTR_NAME").SetText(Name);
    Attr.AppendChild(u"ATTR_VALUE").SetText(Value);
}

void TCCMSTemplate::BatchLine(TGridObject* Ob, const QString& FieldName, QString OutputValue,
                              const QString& FieldLabel, QString DisplayValue, TCCMSFeeScheme FeeScheme,
                              const TkrDate* Dt, int32_t Divider, const QString& WarningMsg)
{
    // A message from the caller starts the line as a warning, and the validation is given that
    // state to work with. It runs before any output, and the same variables are then used for the
    // XML and the visual copy.
    TCCMSWarningType Warning = WarningMsg.isEmpty() ? warNone : warWarning;
    QString Message = WarningMsg;
    TParagraphAlignment Alignment = paLeft;
    FValidation.Validate(Ob, this, Warning, Message, FieldName, OutputValue, DisplayValue, FeeScheme, Alignment,
                         rcUSer1, Dt, QString());
    // The shared FAttrName picks the form: when empty, the field is an element of its own name;
    // when set, it becomes a name and value pair inside an element called by FAttrName.
    if (FAttrName.isEmpty()) {
        if (FBuilding)
            FMarkup.Element(FieldName, OutputValue);
        else if (FCurrNode)
            FCurrNode.AppendChild(FieldName).SetText(OutputValue);
    } else {
        AddAttribute(FieldName, OutputValue);
    }
    // The XML is complete by now. The rest draws the visual row and is left out when none is
    // wanted.
    if (!DoRTF() || !RTF())
        return;
    TkrRTFEngine& W = *RTF();
    // A divider of 0 means the usual 7500, which leaves 3200 for the value. The batch fields pass
    // 3600 for their short labels and leave 7100.
    const int32_t LabelEdge = Divider == 0 ? 7500 : Divider;
    W.CellDef(LabelEdge, 15, 15, 15, 15, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
    VerdictCellDef(10700, Warning, true);
    // The brace closes the group that the preset formatting opens. The label goes in as plain text
    // between the two, so its characters are escaped.
    W.CellContents(TRTFText::Fragment(PresetFormat() + FontSize()) + TRTFText::Plain(FieldLabel)
                       + TRTFText::Fragment(QStringLiteral("}")),
                   pkNone, paLeft);
    VerdictCellText(DisplayValue, Message, Alignment);
    CloseRow();
}

void TCCMSTemplate::StartClaim(TClaim1* cl1)
{
    // Returns before anything is opened. BuildEBill makes the same cast before it closes
    // CLAIM_LINES and CLAIM, so the tags stay balanced.
    auto* S = dynamic_cast<TCCMSSchedules*>(cl1->Schedules());
    if (!S)
        return;
    FMarkup.Open(u"CLAIM");
    // The fields up to the attributes are plain elements, so no attribute name may be left over
    // from earlier.
    FAttrName.clear();

    const QString Ref = StrToXML(cl1->ClaimRef());
    QString Cut = Ref;
    QString CutMessage;
    // Only a quick test, as the size is in UTF-16 units. Twenty characters of which fifteen are
    // pairs make 35 units and come this far, but the loop then reaches the end of the text and
    // nothing is cut.
    if (Ref.size() > MaxClaimRefLength) {
        // Never inside a surrogate pair: the reference is counted in
        // characters, as the schema counts it.
        qsizetype Units = 0;
        for (int n = 0; n < MaxClaimRefLength && Units < Ref.size(); ++n)
            Units += Ref[Units].isHighSurrogate() && Units + 1 < Ref.size() ? 2 : 1;
        // Units now marks the end of the thirtieth character or the end of the text. Only in the
        // first case is something left over to cut, and only then is the message set.
        if (Units < Ref.size()) {
            Cut = Ref.left(Units);
            CutMessage = QStringLiteral("The reference was cut to its first 30 characters, the most CCMS accepts.");
        }
    }
    BatchLine(cl1, QStringLiteral("LAA_ACCOUNT_NUMBER"), StrToXML(cl1->LAAAccountno()),
              QStringLiteral("Solicitor's Office Account No (6 digits)"), StrToXML(cl1->LAAAccountno()), cfsPFLRS,
              nullptr, 0);
    BatchLine(cl1, QStringLiteral("PROV_CLAIM_REF"), Cut, QStringLiteral("Provider Claim Reference"), Cut, cfsPFLRS,
              nullptr, 0, CutMessage);
    const QString CaseRef = StrToXML(cl1->MainClientCCMSCertificateNo());
    BatchLine(cl1, QStringLiteral("CASE_REF"), CaseRef, QStringLiteral("CCMS Case Reference No."), CaseRef, cfsPFLRS,
              nullptr, 0);
    const QString Type = StrToXML(cl1->CCMSBillTypeStr());
    BatchLine(cl1, QStringLiteral("CLAIM_TYPE"), Type, QStringLiteral("Claim Type"), Type, cfsPFLRS, nullptr, 0);
    const QString Contact = StrToXML(cl1->SolicitorContactName());
    BatchLine(cl1, QStringLiteral("CLAIM_CONTACT"), Contact, QStringLiteral("Contact name"), Contact, cfsPFLRS,
              nullptr, 0);
    FMarkup.Element(u"POA_RECOUPMENT", QStringView());

    FMarkup.Open(u"CLAIM_ATTRIBUTES");
    // From here BatchLine writes pairs. The name is still set when StartClaim returns, so whoever
    // calls BatchLine next has to set or clear it to suit.
    FAttrName = QStringLiteral("CLAIM_ATTR");
    WriteClaimAttributes(cl1);
    FMarkup.Close(u"CLAIM_ATTRIBUTES");
    // The claim stays open for its lines.
    FMarkup.Open(u"CLAIM_LINES");
}

void TCCMSTemplate::WriteClaimAttributes(TClaim1* Claim)
{
    // The cast is used without a test because StartClaim, the caller, has made the same cast and
    // gone on only when it succeeded.
    const auto* S = dynamic_cast<const TCCMSSchedules*>(Claim->Schedules());
    // The exported claim's own public-law settings, whatever bill is open.
    const TPublicLaw2010* Care = S->HasCare2010() ? Claim->Care2010Settings() : Claim->Care2007Settings();
    // Built once for the whole table, so the rows answer from the same view of the claim.
    const TAttrContext X{*this, *Claim, *S, S->CommonSettings(), Care, CourtBlock(*Claim, *S)};
    for (const TClaimAttrRow& Row : ClaimAttrRows) {
        // The condition must come before the value: it holds the null tests for the settings that
        // the value functions read.
        if (!Row.When(X))
            continue;
        TAttrValue V;
        Row.Value(X, V);
        BatchLine(Claim, QString::fromUtf16(Row.Name), V.Out, QString::fromUtf16(Row.Label), V.Shown, V.Scheme, V.Dt,
                  0);
    }
}

void TCCMSTemplate::WriteHeading(TClaim1*)
{
    // The heading exists only in the visual copy and has no counterpart in the XML.
    TkrRTFEngine* W = DoRTF() ? RTF() : nullptr;
    if (!W)
        return;
    auto Borderless = [W](const TRTFText& Text) {
        // Reaches the same right edge, 10700, as the boxed rows that follow, so the centred text
        // sits in the middle of them.
        W->CellDef(10700, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        W->CellContents(Text, pkNone, paCentre);
        W->MakeRow(0, 0, false, pkNone, -1);
    };
    // Size 32 is 16 point in RTF's half points. The title passes through MakeValidFileName, so it
    // reads as it would in a file name.
    Borderless(TRTFText::Fragment(QStringLiteral("{\\fs32 "))
               + TRTFText::Plain(QStringLiteral("Visual equivalent to the CCMS E-Bill file ")
                                 + MakeValidFileName(W->Title()))
               + TRTFText::Fragment(QStringLiteral("}")));
    SpacerLine();
    Borderless(TRTFText::Plain(
        QStringLiteral("This document contains a visual representation of the CCMS E-Bill produced by Karvell. It is "
                       "produced to enable the draftsman and conducting solicitor to see what is in the XML file "
                       "before it is submitted via the CCMS system.\r\n\r\nPlease note that it is the accompanying "
                       "XML file that should be uploaded to CCMS and not this document. Any manual changes made to "
                       "this document will not be reflected in the accompanying XML file.")));
    SpacerLine();
    Borderless(TRTFText::Plain(QStringLiteral(
        "Any fields that have data that will cause the file to be rejected by the CCMS system are marked in red. Any "
        "fields marked in yellow indicate that the field may be rejected by the CCMS system or that Karvell has "
        "altered the value in order to make it compatible. Any fields marked in blue contain advice on factors that "
        "you may have overlooked.")));
    SpacerLine();
}

void TCCMSTemplate::BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual)
{
    // The base runs first and the state is reset after it. What it sets up as a root is replaced
    // further down by the claim batch.
    TEBillXMLTemplate::BuildEBill(Doc, Preview, WantVisual);
    // The template can build more than once, so messages, flags, markup state and kept text are
    // cleared here; otherwise a second run would carry over results of the first.
    ResetCheckMessages();
    FColumnMessageShown = false;
    FAssessedDone = false;
    FCurrNode = TXmlNode();
    FBuilding = false;
    FAttrName.clear();
    FText.clear();
    FTextIsDocument = false;
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    FClaim = Claim;
    if (!Claim)
        return;
    WriteHeading(Claim);

    // The claim batch in the claim namespace, in place of the base's root.
    FMarkup.ResetIndented();
    FMarkup.Reserve(qsizetype(1) << 16);
    // Until this is turned off near the end, BatchLine and AddAttribute write to the markup and
    // not to the tree.
    FBuilding = true;
    FMarkup.Open(u"CLAIM_BATCH");
    FMarkup.Attribute(u"xmlns", kr::ccms::ClaimNamespace());

    // Stays empty when no case file is open or it has no disk properties. The field is written all
    // the same and goes through the validation.
    QString BatchName;
    if (Current->MyFile() && Current->MyFile()->DiskFileProperties())
        BatchName = FileNameWithoutExt(Current->MyFile()->DiskFileProperties()->FileNameFull());
    BatchName = StrToXML(BatchName);
    BatchLine(Claim, QStringLiteral("BATCH_NAME"), BatchName, QStringLiteral("Batch Name"), BatchName, cfsPFLRS,
              nullptr, 3600);
    // The whole batch is rejected together: the method is fixed to crmBatch and is not an option
    // of the claim.
    const QString Method = RejectionMethodStr(crmBatch);
    BatchLine(Claim, QStringLiteral("REJECTION_METHOD"), Method, QStringLiteral("Rejection Method"), Method,
              cfsPFLRS, nullptr, 3600);
    const QString Version = kr::AppNAmeLong() + QStringLiteral(" - ") + kr::AppFullVersionStr();
    BatchLine(Claim, QStringLiteral("CMS_APPLICATION_VERSION"), Version, QStringLiteral("Created by"), Version,
              cfsPFLRS, nullptr, 3600);

    auto* S = dynamic_cast<TCCMSSchedules*>(Claim->Schedules());
    // Counts the slots of the schedules, and is 0 when they are of another kind. The claim list is
    // then written without a claim in it.
    const int Parts = S ? S->PartCount() : 0;
    if (DoRTF() && RTF()) {
        TkrRTFEngine& W = *RTF();
        W.CellDef(10700, 15, 15, 15, 15, mtNone, vaTop, 0, -1, 0xC0C0C0, 100);
        W.CellContents(TRTFText::Plain(QStringLiteral("This file contains a claim covering ")
                                       + QString::number(Parts) + QStringLiteral(" aspect")
                                       + (Parts == 1 ? QString() : QStringLiteral("s"))),
                       pkNone, paLeft);
        CloseRow();
    }
    FMarkup.Open(u"CLAIM_LIST");
    SpacerLine();
    if (S) {
        StartClaim(Claim);
        // Goes up only for parts that exist, so ExportPart gets numbers without gaps: with three
        // slots and the middle one null it receives 0 and 1. The total it is given still counts
        // the slots.
        int Index = 0;
        for (int i = 0; i < Parts; ++i)
            if (TCCMSPart* Pt = S->CCMSPart(i))
                ExportPart(Claim, S, Pt, Index++, Parts);
        // These two were left open by StartClaim so that the parts could write their lines into
        // them.
        FMarkup.Close(u"CLAIM_LINES");
        FMarkup.Close(u"CLAIM");
    }
    FMarkup.Close(u"CLAIM_LIST");
    FMarkup.Close(u"CLAIM_BATCH");
    FBuilding = false;
    FAttrName.clear();
    // Every element opened above is closed: the markup is a document. Its
    // text is the file; only a name the text cannot carry as written (none
    // of the file's) sends it through the tree.
    if (FMarkup.TakeText(FText)) {
        // The tree is emptied so that no earlier document stays in it, and the flag marks the text
        // as the current form. Parsing waits until somebody calls XML().
        FXML.Clear();
        FTextIsDocument = true;
    } else {
        FXML.LoadMarkup(std::move(FMarkup));
    }
}

TXmlDocument& TCCMSTemplate::XML()
{
    // The tree is made from the text on first use. As the caller gets it by reference and may
    // change it, the text is given up at the same moment, and later saves are taken from the tree.
    if (FTextIsDocument) {
        FTextIsDocument = false;
        FXML.LoadFromBytes(std::exchange(FText, QByteArray()));
    }
    return FXML;
}

QByteArray TCCMSTemplate::SavedText() const
{
    // While nobody has asked for the tree, the built text is the file as it stands and need not be
    // written out again from a tree.
    return FTextIsDocument ? FText : FXML.SaveToBytes(TXmlDocument::Encoding::Utf8, true);
}

// Gives no result of its own; a caller that needs the outcome has to use SaveChecked or look at
// what it recorded.
void TCCMSTemplate::SaveToFile() { SaveChecked(); }

bool TCCMSTemplate::SaveChecked()
{
    // Set before anything can go wrong and cleared only after a successful save, so a return or an
    // exception on the way counts as a failure.
    FSaveFailed = true;
    // Taken out of the member at once, so the work belongs to this save alone and is not run again
    // by the next one.
    TSaveBeside Beside = std::exchange(FSaveBeside, nullptr);
    if (Filename().isEmpty()) {
        ShowMessage(WriteErrorText());
        return false;
    }
    bool Rejected = false;
    // Local copies of folder and target, which the other threads read in place of the template's
    // members.
    const QString Folder = FSchemaFolder;
    const QString Target = Filename();
    bool Saved = false;
    // Work beside the save runs while the file is written, unless a file
    // system of the tests' own watches the steps (it expects one thread).
    const bool SideBySide = Beside && &kr::Files() == &kr::FileSystem::Real();
    // Holds a failure of the work beside until the save has been finished and reported.
    std::exception_ptr BesideFailure;
    try {
        // Declared before the futures that refer to it. They are destroyed first, and a future
        // from std::async waits for its thread, so the bytes outlive their readers even when an
        // exception leaves this block.
        const QByteArray Bytes = SavedText();
        // The text is checked in pieces side by side while it is written
        // and flushed. The file is renamed onto the target only when it
        // holds exactly the text shown valid; otherwise the file as written
        // is checked whole, which gives the verdict and the messages.
        std::future<bool> Pieces = std::async(std::launch::async, [&Bytes, &Folder] {
            // The text is divided at its CLAIM_LINE elements, which repeat and make up the bulk of
            // a large claim. False means only that validity was not shown this way; the whole
            // check decides.
            return XMLBytesShownValidInPieces(kr::ccms::ClaimSchemaFile(), Bytes, kr::ccms::ClaimNamespace(),
                                              "CLAIM_LINE", Folder);
        });
        const auto ShownValid = [&Pieces, &Bytes](const QString& TempName) {
            // The file is read back while the last pieces are checked.
            const bool AsShown = kr::HoldsBytes(TempName, Bytes);
            // The result is fetched before AsShown is looked at, so the check is always waited
            // for. A future gives its result once only, so ShownValid must not be called a second
            // time.
            return Pieces.get() && AsShown;
        };
        // The whole check shows its messages: on this thread only.
        const auto WholeCheck = [&Rejected, &Folder](const QString& TempName) {
            // Rejected separates a file the schema refused from one that could not be written,
            // which decides the message at the end.
            Rejected = !ValidateXMLFile(kr::ccms::ClaimSchemaFile(), TempName, kr::ccms::ClaimNamespace(), Folder);
            return !Rejected;
        };
        // In both branches a file reaches the target only after the pieces or the whole check have
        // accepted it. They differ in the thread that does the work.
        if (SideBySide) {
            // The file is written and its pieces checked on another thread
            // while the work beside goes on here; a file the pieces do not
            // show valid is written again here and checked whole.
            bool Whole = false;
            std::future<bool> Save = std::async(std::launch::async, [&] {
                return kr::DurableReplace(Target, Bytes, [&](const QString& TempName) {
                    if (ShownValid(TempName))
                        return true;
                    // Tells a refusal by the pieces from a failed write: only the former is worth
                    // a second attempt. It is read after Save.get(), which orders the two threads,
                    // so it needs no lock.
                    Whole = true;
                    return false;
                });
            });
            bool Done = false;
            const auto Verdict = [&] {
                // The work beside may ask for the verdict when it likes, more than once or not at
                // all. The first call waits for the save, later ones return the stored answer.
                if (!Done) {
                    Done = true;
                    try {
                        // Waits for the other thread. The second write below happens on the
                        // calling thread, because the whole check shows its messages there.
                        Saved = Save.get();
                        if (!Saved && Whole)
                            Saved = kr::DurableReplace(Target, Bytes, WholeCheck);
                    } catch (const std::exception&) {
                        Saved = false;
                    }
                }
                return Saved;
            };
            try {
                Beside(Verdict);
            } catch (...) {
                // Kept and not passed on yet: the save is still running and its outcome has to be
                // collected first.
                BesideFailure = std::current_exception();
            }
            // Makes sure that the result is fetched and the second attempt made even if the work
            // beside never asked or ended in an exception. If it did ask, this call changes
            // nothing.
            Verdict();
        } else {
            // On one thread both checks look at the same temporary file, so no second write is
            // needed. The whole check runs only if the pieces did not show the file valid.
            Saved = kr::DurableReplace(Target, Bytes, [&](const QString& TempName) {
                return ShownValid(TempName) || WholeCheck(TempName);
            });
        }
    } catch (const std::exception&) {
        // An exception from the write or the checks becomes an ordinary failed save, with its
        // message shown below.
        Saved = false;
    }
    if (!Saved) {
        // The check has given its own reason; a write that failed has not.
        ShowMessage(Rejected ? kr::ccms::NotSavedText() : WriteErrorText());
    } else {
        FSaveFailed = false;
    }
    // Passed on only now, when the save has its final state and the user has had any message, so a
    // failure beside it does not hide the result.
    if (BesideFailure)
        std::rethrow_exception(BesideFailure);
    // Where the two could not run side by side, the work follows the save and gets the finished
    // result, also when that is a failure.
    if (Beside && !SideBySide)
        Beside([Saved] { return Saved; });
    return Saved;
}

// The template holds no writer of its own but asks for the export's current one each time. It can
// be null, so callers test it before drawing.
TkrRTFEngine* TCCMSTemplate::RTF() { return kr::ExportRTFWriter(); }

void RegisterCCMSTemplateClass()
{
    // The name must equal the one given in StaticClass, so that a template looked up by its class
    // name is made as this type.
    kr::RegisterTemplateClass(QStringLiteral("TCCMSTemplate"), &kr::MakeTemplate<TCCMSTemplate>);
}
