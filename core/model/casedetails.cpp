/*
 * Holds the case-level data of a bill: its matters, assessment instruments, a fixed set of
 * attached documents, and the dates, amounts and texts of the case details window. The party
 * names, captions, counts and court lists are worked out on each call from the first matter, so
 * they follow its parties without a cache. The constructor makes the children, and the copying,
 * merging, scanning, replacing, XML and stream routines each pass their work down to them.
 * Documents are made by class name and may be absent, so they are reached through Document() and
 * tested for null. The stream reader and the XML routine depend on the data version.
 */
#include "core/model/casedetails.h"

#include "core/model/kr2records.h"
#include "core/model/kr2conversion.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/scan.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"

#include <QtCore/QDate>

namespace {

// Data versions from which the later fields are stored.
constexpr int CaseDetailsSCCORefVersion = 232;
constexpr int CaseDetailsOPGEstimateVersion = 236;
// One version gate covers four fields in XMLTransfer: the bill type, the property address and the
// two GM dates.
constexpr int CaseDetailsCOPVersion = 238;

// ClassName finds the class in the registry when the document is made; Key names its XML node and
// appears in the read error. Changing a key would stop existing XML from being matched to its
// document.
struct CaseDocumentInfo
{
    const char* ClassName;
    const char* Key;
};

// The rows are indexed by the numeric value of TCaseDocument, so their order must follow that
// enumeration. A new document needs a row at the matching position, or it would be built as one
// class and stored under another's key.
constexpr CaseDocumentInfo CaseDocuments[CaseDocumentCount] = {
    {"TCasePlan", "CasePlan"},   {"TClaim1", "Claim1"},         {"TExportingBill", "ExportingBill"},
    {"TReport", "Report"},       {"TBreakdown", "Breakdown"},   {"TCostsBudget", "CostsBudget"},
    {"TJBill", "JBill"},
};

const QString CaseDetailsCertificateHolder =
    QStringLiteral("Created by Karvell to hold certificate details from a Karvell 2 file.");

// Zero and negative amounts give an empty text, so an edit field shows nothing for an amount that
// was not entered.
QString CaseDetailsAmountStr(Currency Amount)
{
    return Amount > Currency() ? RoundedMoneyToStr(Amount) : QString();
}

// A version-2 date (days since 30 December 1899) as the short date text the
// date parser reads; empty for none.
QString CaseDetailsKR2DateText(double Days)
{
    if (Days <= 0)
        return QString();
    // The cast drops the time of day: 36526.75 becomes 36526 days and gives "01/01/2000". The
    // month must be written MM, as mm means minutes in Qt's formats.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(Days)).toString(QStringLiteral("dd/MM/yyyy"));
}

void CaseDetailsCopyClient(TCaseParty& Party, const Tkr2Claim1& Claim)
{
    Party.CLSFundingCertificate()->SetCertificateNumber(Claim.FCertNo);
    // The apportionment text can list several amounts. The first belongs to this client's own
    // certificate; ConvertKR2File hands the later ones to the other certificates.
    Party.CLSFundingCertificate()->SetApportionment(
        Currency::FromPounds(ExtractNthNumber(Claim.FApportionment, 1, true)));
    Party.SetTitle(Claim.FTitle);
    Party.SetFirstName(Claim.FInitials);
    Party.SetLastName(Claim.FSurname);
    Party.SetBirthSurname(Claim.FSurnameAtBirth);
    Party.SetDateOfBirth(CaseDetailsKR2DateText(Claim.FDateOfBirth));
}

// The claim's client by the party's name: the surname inside the name and
// the first letter of the name that of the initials. An empty surname would
// be inside every name, so it matches none.
bool CaseDetailsIsClaimClient(const QString& Name, const Tkr2Claim1& Claim)
{
    // The name must begin with the person's own initial: one with "Mr" in front starts with M and
    // matches only initials that begin with M. The surname is compared with case, the initial
    // without.
    return !Name.isEmpty() && !Claim.FInitials.isEmpty() && !Claim.FSurname.isEmpty() &&
           Name.contains(Claim.FSurname, Qt::CaseSensitive) &&
           Name.left(1).compare(Claim.FInitials.left(1), Qt::CaseInsensitive) == 0;
}

} // namespace

const TkrClassInfo& TCaseDetails::StaticClass() { return kr::ClassInfoFor<TCaseDetails, TKRWork>("TCaseDetails"); }
const TkrClassInfo& TCaseDetails::ClassType() const { return StaticClass(); }

const char* TCaseDetails::DocumentClassName(TCaseDocument Which) { return CaseDocuments[int(Which)].ClassName; }
const char* TCaseDetails::DocumentKey(TCaseDocument Which) { return CaseDocuments[int(Which)].Key; }

TCaseDetails::TCaseDetails(TGridObject* aParent)
    : TKRWork(aParent), FInstruments(std::make_unique<TkrDataList>(this, dtAssessmentInstruments, true)),
      FMatters(std::make_unique<TkrDataList>(this, dtMatters, true))
{
    // The item classes are set before anything is added, since Add is given no item and the list
    // has to make one of its own class.
    FInstruments->SetDataType(&TAssessmentInstrument::StaticClass());
    FMatters->SetDataType(&TMatter::StaticClass());
    // New details start with one matter, so Matter() has something to return at once. Assign has
    // to clear this matter before it copies another list in.
    FMatters->Add(nullptr, -1);
    // Making the documents by name keeps this code free of their headers, but their classes must
    // be registered before the first TCaseDetails is made. A class that is not found or has no
    // Construct leaves its slot empty.
    for (int i = 0; i < CaseDocumentCount; ++i)
        if (TkrObjClass Class = kr::FindClass(QString::fromLatin1(CaseDocuments[i].ClassName));
            Class && Class->Construct)
            FDocuments[size_t(i)] = Class->Construct(this);
    FNOCServiceDate = std::make_unique<TkrDate>(this);
    FGMStartDate = std::make_unique<TkrDate>(this);
    FGMEndDate = std::make_unique<TkrDate>(this);
}

// The resets fix the order in which the children go, whatever the order of the members. A
// unique_ptr is emptied before its object is deleted, so a child that asks for a document already
// released gets null from Document().
TCaseDetails::~TCaseDetails()
{
    FInstruments.reset();
    FMatters.reset();
    for (auto& Document : FDocuments)
        Document.reset();
    FNOCServiceDate.reset();
    FGMStartDate.reset();
    FGMEndDate.reset();
}

// The party and court methods work on the first matter only. The result is null when the list is
// empty or its first item is not a TMatter, so callers test it.
TMatter* TCaseDetails::Matter() const
{
    return FMatters->Count() > 0 ? dynamic_cast<TMatter*>(FMatters->GetItem(0)) : nullptr;
}

// The cast gives null for an empty slot as well as for an object that is not a TKRPersistent, so
// one test by the caller covers both.
TKRPersistent* TCaseDetails::Document(TCaseDocument Which) const
{
    return dynamic_cast<TKRPersistent*>(FDocuments[size_t(Which)].get());
}

// Setters

void TCaseDetails::SetAssessmentBasis(TAssessmentBasis Value) { SetField(FAssessmentBasis, Value); }
void TCaseDetails::SetNOCDefCostsCertCosts(Currency Value) { SetField(FNOCDefCostsCertCosts, Value); }
void TCaseDetails::SetNOCCourtFee(Currency Value) { SetField(FNOCCourtFee, Value); }
void TCaseDetails::SetNOCDefCostsCertFee(Currency Value) { SetField(FNOCDefCostsCertFee, Value); }
void TCaseDetails::SetNOCHearingEstimate(const QString& Value) { SetField(FNOCHearingEstimate, Value); }
void TCaseDetails::SetSCCORef(const QString& Value) { SetField(FSCCORef, Value); }
void TCaseDetails::SetOPGEstimate(Currency Value) { SetField(FOPGEstimate, Value); }
void TCaseDetails::SetCOPBillType(const QString& Value) { SetField(FCOPBillType, Value); }
void TCaseDetails::SetPropertyAddress(const QString& Value) { SetField(FPropertyAddress, Value); }

// Shared by the text setters of the amounts. Field is a reference to the member itself, and text
// that is not an amount shows a message and leaves the old value in place.
void TCaseDetails::SetMoneyText(Currency& Field, const QString& Value)
{
    Currency Amount;
    if (!TryStrToMoney(Value, Amount)) {
        ShowMessage(QStringLiteral("Sorry, only numbers are permitted."));
        return;
    }
    SetField(Field, Amount);
}

QString TCaseDetails::NOCCourtFeeStr() const { return CaseDetailsAmountStr(FNOCCourtFee); }
void TCaseDetails::SetNOCCourtFeeStr(const QString& Value) { SetMoneyText(FNOCCourtFee, Value); }
QString TCaseDetails::NOCDefCostsCertFeeStr() const { return CaseDetailsAmountStr(FNOCDefCostsCertFee); }
void TCaseDetails::SetNOCDefCostsCertFeeStr(const QString& Value) { SetMoneyText(FNOCDefCostsCertFee, Value); }
QString TCaseDetails::NOCDefCostsCertCostsStr() const { return CaseDetailsAmountStr(FNOCDefCostsCertCosts); }
void TCaseDetails::SetNOCDefCostsCertCostsStr(const QString& Value) { SetMoneyText(FNOCDefCostsCertCosts, Value); }
QString TCaseDetails::OPGEstimateStr() const { return CaseDetailsAmountStr(FOPGEstimate); }
void TCaseDetails::SetOPGEstimateStr(const QString& Value) { SetMoneyText(FOPGEstimate, Value); }
// Unlike the plain text getters above, these pass zero and negative amounts on to be formatted
// instead of returning an empty text.
QString TCaseDetails::NOCCourtFeeCurrStr() const { return MoneyToCurrencyStr(FNOCCourtFee); }
QString TCaseDetails::NOCDefCostsCertFeeCurrStr() const { return MoneyToCurrencyStr(FNOCDefCostsCertFee); }
QString TCaseDetails::NOCDefCostsCertCostsCurrStr() const { return MoneyToCurrencyStr(FNOCDefCostsCertCosts); }
QString TCaseDetails::OPGEstimateCurrStr() const { return MoneyToCurrencyStr(FOPGEstimate); }

// Parties

bool TCaseDetails::ISCLSFUnded() const
{
    const TMatter* M = Matter();
    if (!M)
        return false;
    for (int i = 0; i < M->Parties()->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TCaseParty*>(M->Parties()->GetItem(i));
            Party && Party->HasCLSFunding())
            return true;
    return false;
}

// Looks for the word anywhere in the status, so "Second claimant" counts. A status with none of
// the four words, even an empty one, puts the party on the other side.
bool TCaseDetails::IsClaimantStatus(const QString& Status)
{
    for (const char* Word : {"Claimant", "Petitioner", "Applicant", "Appellant"})
        if (Status.contains(QLatin1String(Word), Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {

// Splits the parties into two groups that leave nobody out: whoever is not on the claimant side is
// listed as a defendant. The order is that of the matter's party list, which decides who is named
// first.
QStringList CaseDetailsSideNames(const TMatter* M, bool Claimants)
{
    QStringList Names;
    if (!M)
        return Names;
    for (int i = 0; i < M->Parties()->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TCaseParty*>(M->Parties()->GetItem(i));
            Party && TCaseDetails::IsClaimantStatus(Party->Status()) == Claimants)
            Names << Party->PartyName();
    return Names;
}

} // namespace

QString TCaseDetails::FirstOnSide(bool Claimants, bool IndicateOthers) const
{
    const QStringList Names = CaseDetailsSideNames(Matter(), Claimants);
    if (Names.isEmpty())
        return QString();
    // Three names A, B and C give "A & ors." when others are to be indicated, otherwise just "A".
    return IndicateOthers && Names.size() > 1 ? Names.first() + QStringLiteral(" & ors.") : Names.first();
}

QString TCaseDetails::FirstClaimant(bool IndicateOthers) const { return FirstOnSide(true, IndicateOthers); }
QString TCaseDetails::FirstDefendant(bool IndicateOthers) const { return FirstOnSide(false, IndicateOthers); }

// The " -v- " appears only when both sides have a name, so a case with one side known reads as
// that side alone. FullParties writes it in every case.
QString TCaseDetails::ShortParties() const
{
    QString Text = FirstClaimant(true);
    const QString Defendant = FirstDefendant(true);
    if (!Text.isEmpty() && !Defendant.isEmpty())
        Text += QStringLiteral(" -v- ");
    return Text + Defendant;
}

QString TCaseDetails::FullParties() const { return SideNames(true) + QStringLiteral(" -v- ") + SideNames(false); }

QString TCaseDetails::SideNames(bool Claimants) const
{
    const QStringList Names = CaseDetailsSideNames(Matter(), Claimants);
    QString Text;
    for (int i = 0; i < Names.size(); ++i) {
        // Names A, B and C give "A, B & C". The test for i > 0 comes first because a single name
        // is also the last one and must get no separator.
        if (i > 0)
            Text += i == Names.size() - 1 ? QStringLiteral(" & ") : QStringLiteral(", ");
        Text += Names[i];
    }
    return Text;
}

// Builds a phrase for running text, such as "the A, the B and the C", from the parties of one
// type. Without a matter or a matching party the result is empty.
QString TCaseDetails::PartiesText(TCasePartyType Type, bool ByStatus) const
{
    QStringList Entries;
    if (const TMatter* M = Matter())
        for (int i = 0; i < M->Parties()->Count(); ++i)
            if (const auto* Party = dynamic_cast<const TCaseParty*>(M->Parties()->GetItem(i));
                Party && Party->CasePartyType() == Type)
                Entries << (ByStatus ? Party->Status() : Party->PartyName());
    // Statuses are grouped so that equal ones are named once in the plural; names are not grouped.
    // Claimant, claimant and Defendant become two entries with counts 2 and 1, and only the first
    // is made plural. Case is ignored, the first spelling is kept, and the entries stay in order
    // of first appearance.
    if (ByStatus && Entries.size() > 1) {
        QStringList Distinct;
        QList<int> Counts;
        for (const QString& Status : Entries) {
            qsizetype Found = -1;
            for (qsizetype j = 0; j < Distinct.size() && Found < 0; ++j)
                if (Distinct[j].compare(Status, Qt::CaseInsensitive) == 0)
                    Found = j;
            if (Found < 0) {
                Distinct << Status;
                Counts << 1;
            } else {
                ++Counts[Found];
            }
        }
        for (qsizetype j = 0; j < Distinct.size(); ++j)
            if (Counts[j] > 1)
                Distinct[j] = PluralOf(Distinct[j]);
        Entries = Distinct;
    }
    QString Text;
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        // The first entry is tested before the last, so that a single entry gets "the " and not "
        // and the ".
        if (i == 0)
            Text += QStringLiteral("the ");
        else if (i == Entries.size() - 1)
            Text += QStringLiteral(" and the ");
        else
            Text += QStringLiteral(", the ");
        Text += Entries[i];
    }
    return Text;
}

QString TCaseDetails::PayingPartiesNames() const { return PartiesText(cptPaying, false); }
QString TCaseDetails::ReceivingPartiesNames() const { return PartiesText(cptReceiving, false); }
QString TCaseDetails::ProtectedPartiesNames() const { return PartiesText(cptProtected, false); }
QString TCaseDetails::PayingPartiesStatus() const { return PartiesText(cptPaying, true); }
QString TCaseDetails::ReceivingPartiesStatus() const { return PartiesText(cptReceiving, true); }

namespace {

// Appends to List without clearing it, so a caller can gather several types in one list but must
// empty a list it reuses.
void CaseDetailsNamesOfType(const TMatter* M, TCasePartyType Type, QStringList& List)
{
    if (!M)
        return;
    for (int i = 0; i < M->Parties()->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TCaseParty*>(M->Parties()->GetItem(i));
            Party && Party->CasePartyType() == Type)
            List << Party->PartyName();
}

} // namespace

void TCaseDetails::PayingPartyNames(QStringList& List) const { CaseDetailsNamesOfType(Matter(), cptPaying, List); }
void TCaseDetails::ReceivingPartyNames(QStringList& List) const
{
    CaseDetailsNamesOfType(Matter(), cptReceiving, List);
}

// Pick lists

void TCaseDetails::CourtTypes(QStringList& List)
{
    List = QStringList{QStringLiteral("Unspecified"), QStringLiteral("High Court"), QStringLiteral("County Court"),
                       QStringLiteral("Family Court"), QStringLiteral("Family Proceedings Court"),
                       QStringLiteral("Principal Registry"), QStringLiteral("Court of Appeal"),
                       QStringLiteral("Supreme Court"), QStringLiteral("Crown Court"),
                       QStringLiteral("Magistrates' Court"), QStringLiteral("Court of Protection"),
                       QStringLiteral("Employment Appeal Tribunal"), QStringLiteral("Non Contentious"),
                       QStringLiteral("House of Lords"), QStringLiteral("Upper Tribunal")};
}

// "None" closes the list for every court type, and it is the only entry when there is no matter or
// the court has no divisions here.
void TCaseDetails::CourtDivisions(QStringList& List) const
{
    List.clear();
    switch (const TMatter* M = Matter(); M ? M->Court()->CourtType() : ctUndefined) {
    case ctHighCourt:
        List << QStringLiteral("King's Bench") << QStringLiteral("Chancery")
             << QStringLiteral("Business and Property Court") << QStringLiteral("Principal Registry")
             << QStringLiteral("Family") << QStringLiteral("Deprivation Of Liberty Court");
        break;
    case ctUpperTribunal:
        List << QStringLiteral("Administrative Appeals Chamber") << QStringLiteral("Immigration and Asylum Chamber")
             << QStringLiteral("Lands Chamber") << QStringLiteral("Tax and Chancery Chamber");
        break;
    case ctFamilyCourt:
        List << QStringLiteral("High Court") << QStringLiteral("County Court")
             << QStringLiteral("FPC/Magistrates Court");
        break;
    default:
        break;
    }
    List << QStringLiteral("None");
}

// No matter, or a division without an entry here, leaves the list empty, so callers must cope with
// no choices at all. The business and property list is the one filled list that offers no "None".
void TCaseDetails::CourtSubDivisions(QStringList& List) const
{
    List.clear();
    const TMatter* M = Matter();
    if (!M)
        return;
    switch (M->Court()->Division()) {
    case ctdQueensBench:
        List << QStringLiteral("None") << QStringLiteral("District Registry") << QStringLiteral("Crown Office List")
             << QStringLiteral("Admiralty Court") << QStringLiteral("Commercial Court")
             << QStringLiteral("Administrative Court") << QStringLiteral("London Mercantile")
             << QStringLiteral("Technology Court") << QStringLiteral("Media & Communications List");
        break;
    case ctdChancery:
        List << QStringLiteral("None") << QStringLiteral("District Registry") << QStringLiteral("Companies Court")
             << QStringLiteral("Patents Court");
        break;
    case ctdPrincipalRegistry:
        List << QStringLiteral("None") << QStringLiteral("District Registry");
        break;
    case ctdFamily:
        List << QStringLiteral("None") << QStringLiteral("District Registry") << QStringLiteral("Principal Registry");
        break;
    case ctdBusinessProperty:
        for (const char* Text :
             {"Admiralty Court", "Business List", "Financial Services List", "Pensions List", "Commercial Court",
              "London Circuit Commercial Court", "Circuit Commercial Court", "Competition List", "Financial List",
              "Insolvency List", "Companies Court", "Intellectual Property List", "IPEC", "Patents Court",
              "Property, Trusts & Probate List", "Revenue List", "Technology and Construction Court", "Appeals"})
            List << QString::fromUtf8(Text);
        break;
    default:
        break;
    }
}

int TCaseDetails::ClientCount() const
{
    int Count = 0;
    if (const TMatter* M = Matter())
        for (int i = 0; i < M->Parties()->Count(); ++i)
            if (const auto* Party = dynamic_cast<const TCaseParty*>(M->Parties()->GetItem(i));
                Party && Party->IsClient())
                ++Count;
    return Count;
}

// Counts clients that have a certificate number, not certificates as such. The extra parties that
// ConvertKR2File makes to hold a certificate are marked as clients, so each of them with a number
// adds one.
int TCaseDetails::NoOfLACertificates() const
{
    int Count = 0;
    if (const TMatter* M = Matter())
        for (int i = 0; i < M->Parties()->Count(); ++i)
            if (const auto* Party = dynamic_cast<const TCaseParty*>(M->Parties()->GetItem(i));
                Party && Party->IsClient() && !Party->CLSFundingCertificate()->CertificateNumber().isEmpty())
                ++Count;
    return Count;
}

// Conversion of a version-2 file

void TCaseDetails::ConvertKR2File(const FrontSheetObj& FrontSheet, const BillObj& Bill, QStringList& /*Errors*/,
                                  QStringList& Warnings)
{
    // The matter made by the constructor is reused. Adding one regardless would leave an empty
    // matter in first place, where the party and court methods look.
    TMatter* M = Matter();
    if (!M)
        M = static_cast<TMatter*>(FMatters->Add(nullptr, -1));
    TCourt* Court = M->Court();
    // For a claim bill the court name, the case number and the client come from the Claim1 record;
    // for other bills the front sheet supplies the court, the case number and any certificate.
    const bool ClaimBill = Bill.billtype == 5;
    const Tkr2Claim1& Claim = Bill.Claim1;
    if (auto* ClaimDocument = dynamic_cast<TKR2Claim1Conversion*>(CLAIM1()))
        ClaimDocument->ConvertKR2File(Claim);

    // The user is warned on both outcomes, because a court type read from free text is only an
    // estimate.
    if (Court->SetupCourtFromString(ClaimBill ? Claim.FCourtName : FrontSheet.Court))
        Warnings << QStringLiteral("Warning - The Court type was estimated by reading the textual description. "
                                   "Please check the Case Details window to ensure it is correct.");
    else
        Warnings << QStringLiteral("Warning - The Court type could not be detected. Please set this manually in "
                                   "the case details window.");
    // A field equal to its bare caption was left unfilled. The comparison is exact, trailing space
    // included, and any other text is stored whole with its caption.
    if (FrontSheet.Matter != QStringLiteral("IN THE MATTER OF "))
        Court->SetMatterOf(FrontSheet.Matter);
    if (ClaimBill)
        Court->SetCaseNo(Claim.FCaseNo);
    else if (FrontSheet.CaseNo != QStringLiteral("Case No. "))
        Court->SetCaseNo(FrontSheet.CaseNo);
    M->SetCaseType(Claim.FCaseType);

    // Adds to the matter's own list and returns the new party for further filling. The cast relies
    // on that list making TCaseParty items.
    auto AddParty = [M](const QString& Name) {
        auto* Party = static_cast<TCaseParty*>(M->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Name);
        return Party;
    };
    bool ClientFound = false;
    for (const CasePartyObj& Entry : FrontSheet.PartyList) {
        TCaseParty* Party = AddParty(Entry.Name);
        Party->SetStatus(Entry.PartyStatus);
        // Only the first party that matches becomes the client; a later one with the same initial
        // and surname stays an ordinary party. The user is told which was chosen, since the match
        // is a guess from the name.
        if (ClaimBill && !ClientFound && CaseDetailsIsClaimClient(Entry.Name, Claim)) {
            ClientFound = true;
            Party->SetIsClient(true);
            Warnings << QStringLiteral("Warning - Client assumed to be ") + Entry.Name;
            CaseDetailsCopyClient(*Party, Claim);
        }
    }

    if (!ClaimBill) {
        // A front sheet carries no client name to match, so its certificate goes to a separate
        // party under an explanatory name. The literal ends in two spaces and must keep both, or
        // an unfilled field would be taken for a certificate.
        if (FrontSheet.CertificateDetails != QStringLiteral("CLS Funding Certificate No.  ")) {
            TCaseParty* Holder = AddParty(CaseDetailsCertificateHolder);
            Holder->SetIsClient(true);
            Holder->CLSFundingCertificate()->SetCertificateNumber(FrontSheet.CertificateDetails);
            Warnings << QStringLiteral(
                "Warning - The client could not be located among the parties to the action. A separate party has "
                "been created in order to hold the CLS certificate details. You will have to convert this into "
                "your client or move it to your client entry.");
        }
    } else if (!ClientFound) {
        TCaseParty* Client = AddParty(Claim.FInitials + QLatin1Char(' ') + Claim.FSurname);
        Client->SetIsClient(true);
        CaseDetailsCopyClient(*Client, Claim);
        Warnings << QStringLiteral(
            "Warning - The client could not be located among the parties to the action. A separate party has been "
            "created with the details extracted from the CLAIM1 fields.");
        for (int i = 0; i < Claim.FOtherCerts.size(); ++i) {
            TCaseParty* Holder = AddParty(CaseDetailsCertificateHolder);
            Holder->SetIsClient(true);
            Holder->CLSFundingCertificate()->SetCertificateNumber(Claim.FOtherCerts[i]);
            // Number 1 of the apportionment text went to the client's own certificate, so the
            // other certificate at index 0 takes number 2 and the one at index 1 takes number 3.
            Holder->CLSFundingCertificate()->SetApportionment(
                Currency::FromPounds(ExtractNthNumber(Claim.FApportionment, i + 2, true)));
        }
    }

    FNOCCourtFee = FrontSheet.NOC.CourtFee;
    FNOCDefCostsCertCosts = FrontSheet.NOC.DefCostsCertCosts;
    FNOCDefCostsCertFee = FrontSheet.NOC.DefCostsCertFee;
}

// Overrides

bool TCaseDetails::GetChildDrawAttention() const
{
    if (TKRWork::GetChildDrawAttention())
        return true;
    // Goes through every matter, not just the first, so a warning in a later one still shows at
    // this level.
    for (int i = 0; i < FMatters->Count(); ++i)
        if (const auto* M = dynamic_cast<const TMatter*>(FMatters->GetItem(i)); M && M->ChildDrawAttention())
            return true;
    return false;
}

// A source of another class gives only what TKRWork copies. The dates and documents are assigned
// by content, so this object keeps its own children and their parent; a document is skipped when
// either side lacks it.
void TCaseDetails::Assign(const TGridItem* Source)
{
    TKRWork::Assign(Source);
    const auto* Other = dynamic_cast<const TCaseDetails*>(Source);
    if (!Other)
        return;
    FAssessmentBasis = Other->FAssessmentBasis;
    // A list assignment appends; the copy replaces what was here, or the
    // matter made with these details would stay first and hide the copied one.
    FInstruments->Clear();
    FInstruments->Assign(Other->FInstruments.get(), alCopy);
    FMatters->Clear();
    FMatters->Assign(Other->FMatters.get(), alCopy);
    // The exporting bill and the report belong to this bill's own exports.
    for (TCaseDocument Which : {TCaseDocument::CasePlan, TCaseDocument::Claim1, TCaseDocument::Breakdown,
                                TCaseDocument::CostsBudget, TCaseDocument::JBill})
        if (TKRPersistent* Own = Document(Which); Own && Other->Document(Which))
            Own->Assign(Other->Document(Which));
    FNOCServiceDate->Assign(Other->FNOCServiceDate.get());
    FNOCCourtFee = Other->FNOCCourtFee;
    FNOCDefCostsCertCosts = Other->FNOCDefCostsCertCosts;
    FNOCDefCostsCertFee = Other->FNOCDefCostsCertFee;
    FNOCHearingEstimate = Other->FNOCHearingEstimate;
    FSCCORef = Other->FSCCORef;
    FOPGEstimate = Other->FOPGEstimate;
    FCOPBillType = Other->FCOPBillType;
    FPropertyAddress = Other->FPropertyAddress;
    FGMStartDate->Assign(Other->FGMStartDate.get());
    FGMEndDate->Assign(Other->FGMEndDate.get());
}

// Adds the other details to these without replacing what is set here. The assessment basis is not
// merged beyond what TKRWork does. All documents take part, including the exporting bill and the
// report, which Assign leaves out.
void TCaseDetails::Merge(TGridItem* Ob)
{
    TKRWork::Merge(Ob);
    auto* Other = dynamic_cast<TCaseDetails*>(Ob);
    if (!Other)
        return;
    FInstruments->Merge(Other->FInstruments.get());
    FMatters->Merge(Other->FMatters.get());
    for (int i = 0; i < CaseDocumentCount; ++i)
        if (TKRPersistent* Own = Document(TCaseDocument(i)); Own && Other->Document(TCaseDocument(i)))
            Own->Merge(Other->Document(TCaseDocument(i)));
    FNOCServiceDate->Merge(Other->FNOCServiceDate.get());
    for (auto [Own, Theirs] : {std::pair{&FNOCCourtFee, Other->FNOCCourtFee},
                               std::pair{&FNOCDefCostsCertCosts, Other->FNOCDefCostsCertCosts},
                               std::pair{&FNOCDefCostsCertFee, Other->FNOCDefCostsCertFee},
                               std::pair{&FOPGEstimate, Other->FOPGEstimate}})
        if (*Own == Currency())
            *Own = Theirs;
    AppendPhrase(FNOCHearingEstimate, Other->FNOCHearingEstimate, psLineBreak);
    AppendPhrase(FSCCORef, Other->FSCCORef, psSentence);
    AppendPhrase(FCOPBillType, Other->FCOPBillType, psLineBreak);
    AppendPhrase(FPropertyAddress, Other->FPropertyAddress, psLineBreak);
    FGMStartDate->Merge(Other->FGMStartDate.get());
    FGMEndDate->Merge(Other->FGMEndDate.get());
}

void TCaseDetails::ItemAdded()
{
    TkrAssessment::ItemAdded();
    FInstruments->ItemAdded();
    FMatters->ItemAdded();
    for (TCaseDocument Which : {TCaseDocument::CasePlan, TCaseDocument::Claim1})
        if (TKRPersistent* D = Document(Which))
            D->ItemAdded();
}

void TCaseDetails::ScanStr()
{
    // SkipScan is asked first, so that no scan is opened when there is nothing to do. A scan that
    // StartScan accepted must reach EndScan at the bottom; a new early return in between would
    // leave it open.
    if (SkipScan() || !UI->StartScan(ssCaseDetails))
        return;
    TKRWork::ScanStr();
    FInstruments->ScanStr();
    FMatters->ScanStr();
    for (TCaseDocument Which : {TCaseDocument::ExportingBill, TCaseDocument::Claim1, TCaseDocument::Breakdown})
        if (TKRPersistent* D = Document(Which))
            D->ScanStr();
    // The dates and the property address of the case details window.
    TkrDate* Dates[] = {FNOCServiceDate.get(), FGMStartDate.get(), FGMEndDate.get()};
    for (int i = 0; i < 3; ++i) {
        TkrDate* Date = Dates[i];
        if (!Date)
            continue;
        QString Text = Date->DateStr();
        // The scan may change Text, which is a copy, so it has to be put back through SetDateStr.
        // The data is marked as changed only when both calls report success.
        if (UI->ScanStrNonGridDate(Text, wtCaseDetails, 4 + i, this) && Date->SetDateStr(Text))
            DataChanged();
    }
    UI->ScanStrNonGridItem(FPropertyAddress, wtCaseDetails, 7, this);
    UI->EndScan();
}

// The same Options object goes to every child, so they share its state. An abort requested earlier
// stops this method before it touches anything.
void TCaseDetails::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TKRWork::FindReplace(Find, Replace, Options);
    for (int i = 0; i < FMatters->Count(); ++i)
        if (auto* M = dynamic_cast<TMatter*>(FMatters->GetItem(i)))
            M->FindReplace(Find, Replace, Options);
    for (int i = 0; i < FInstruments->Count(); ++i)
        if (auto* Instrument = dynamic_cast<TKRPersistent*>(FInstruments->GetItem(i)))
            Instrument->FindReplace(Find, Replace, Options);
    for (TCaseDocument Which : {TCaseDocument::CasePlan, TCaseDocument::Claim1})
        if (TKRPersistent* D = Document(Which))
            D->FindReplace(Find, Replace, Options);
}

// One routine serves both directions, which keeps writing and reading on the same node names.
// Renaming a key here breaks the reading of files written before.
void TCaseDetails::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRWork::XMLTransfer(ToXML, Node);
    auto TransferDocument = [&](TCaseDocument Which) {
        // An empty slot has nothing to give or take.
        if (TKRPersistent* D = Document(Which))
            D->XMLTransfer(ToXML, FindTransferNode(Node, DocumentKey(Which), -1));
    };
    TransferByte(ToXML, Node, "AssessmentBasis", FAssessmentBasis);
    FInstruments->XMLTransfer(ToXML, Node);
    FMatters->XMLTransfer(ToXML, Node);
    TransferDocument(TCaseDocument::CasePlan);
    TransferDocument(TCaseDocument::Claim1);
    TransferDocument(TCaseDocument::ExportingBill);
    TransferCurrency(ToXML, Node, "NOCCourtFee", FNOCCourtFee);
    TransferCurrency(ToXML, Node, "NOCDefCostsCertCosts", FNOCDefCostsCertCosts);
    TransferCurrency(ToXML, Node, "NOCDefCostsCertFee", FNOCDefCostsCertFee);
    TransferDocument(TCaseDocument::Report);
    TransferDocument(TCaseDocument::Breakdown);
    TransferDocument(TCaseDocument::CostsBudget);
    TransferString(ToXML, Node, "NOCHearingEstimate", FNOCHearingEstimate);
    FNOCServiceDate->XMLTransfer(ToXML, FindTransferNode(Node, "NOCServiceDate", -1));
    TransferDocument(TCaseDocument::JBill);
    // Fields newer than the data version are left out in both directions, and on reading they keep
    // the value they had. Version 237, for example, carries SCCORef and OPGEstimate but none of
    // the four fields that begin with 238.
    const int Version = kr::Streaming().StreamingVersion();
    if (Version >= CaseDetailsSCCORefVersion)
        TransferString(ToXML, Node, "SCCORef", FSCCORef);
    if (Version >= CaseDetailsOPGEstimateVersion)
        TransferCurrency(ToXML, Node, "OPGEstimate", FOPGEstimate);
    if (Version >= CaseDetailsCOPVersion) {
        TransferString(ToXML, Node, "COPBillType", FCOPBillType);
        TransferString(ToXML, Node, "PropertyAddress", FPropertyAddress);
        FGMStartDate->XMLTransfer(ToXML, FindTransferNode(Node, "GMStartDate", -1));
        FGMEndDate->XMLTransfer(ToXML, FindTransferNode(Node, "GMEndDate", -1));
    }
}

// The stream holds values in sequence without names, so the order of these reads is the file
// format. A read that is moved, added or dropped without its version test shifts everything after
// it. Fields that an older version lacks keep what the constructor gave them: version 100 reads as
// far as the report and takes no breakdown.
void TCaseDetails::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRWork::LoadFromStream(FS, Version);
    // A document whose class this program does not have cannot be stepped
    // over in the tagged form: stop with a clear message rather than read
    // what follows from the wrong place.
    auto ReadDocument = [&](TCaseDocument Which) {
        TKRPersistent* D = Document(Which);
        if (!D)
            throw EkrStreamReadError(QStringLiteral("case details: the %1 document cannot be read")
                                         .arg(QString::fromLatin1(DocumentKey(Which))));
        StreamReadObject(FS, D, Version);
    };
    // The basis is stored as a full integer, but only its low byte is used, so 258 would be read
    // as 2.
    FAssessmentBasis = static_cast<TAssessmentBasis>(StreamReadInteger(FS) & 0xFF);
    StreamReadObject(FS, FInstruments.get(), Version);
    StreamReadObject(FS, FMatters.get(), Version);
    ReadDocument(TCaseDocument::CasePlan);
    if (Version >= 25)
        ReadDocument(TCaseDocument::Claim1);
    if (Version >= 47)
        ReadDocument(TCaseDocument::ExportingBill);
    if (Version >= 63) {
        FNOCCourtFee = StreamReadCurrency(FS);
        FNOCDefCostsCertCosts = StreamReadCurrency(FS);
        FNOCDefCostsCertFee = StreamReadCurrency(FS);
    }
    if (Version >= 89)
        ReadDocument(TCaseDocument::Report);
    if (Version >= 101)
        ReadDocument(TCaseDocument::Breakdown);
    if (Version >= 124)
        ReadDocument(TCaseDocument::CostsBudget);
    // The hearing estimate and the service date came in together, and the text precedes the date.
    // A version from 130 to 188 ends here, without the JBill document.
    if (Version >= 130) {
        FNOCHearingEstimate = StreamReadString(FS, true);
        StreamReadObject(FS, FNOCServiceDate.get(), Version);
    }
    if (Version >= 189)
        ReadDocument(TCaseDocument::JBill);
}
