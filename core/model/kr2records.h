// The records of a version-2 case file (".kvd", ".kvt") as its reader fills
// them, read only by the conversion into the current model: the file, its
// front sheet, the bills with their grades, fee earners, parties, parts and
// summary assessments. Plain values; nothing writes this format.
#pragma once

#include "core/model/kr2claim1.h"
#include "core/model/kr2parts.h"
#include "core/framework/currency.h"
#include "core/model/krdate.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace kr {
class ByteStream;
}

// The receiving solicitors of the front sheet.
struct SolrObj
{
    QString Name;
    QString Address; // lines separated by line breaks, the post code last
    QString Addressee;
    QString DX;
    QString Tel;
    QString Ref;
    bool IsFirm = true;
};

// Notice of commencement: court fees and the costs of the default costs
// certificate.
struct NOCObj
{
    bool DetailsHaveBeenSet = false;
    QString Instrument;
    QString InstrumentDate;
    QString PayingParty;
    Currency CourtFee;
    Currency DefCostsCertFee;
    Currency DefCostsCertCosts;
    int32_t BillType = 0;
    int32_t Court = 0;
    QString COPPatient;
};

struct CasePartyObj
{
    QString Name;
    QString PartyStatus;
};

// A party for whom party work is recorded.
struct PartyObj
{
    QString PartyName;
    int32_t ShortCut = -1;
    int32_t Enh = 0; // whole-number percentage
    bool ExclEnh = false;
    bool Exclude = false;
    int32_t Tag = 0;
    QString Code;
    QString Notes;
    bool TreatAsAdvocacy = false;
};

// A summary assessment of costs at a hearing.
struct TSummaryAssessment
{
    QString FPartyName;
    double FHearingDate = 0; // below 1: none
    QString FPartHearingDate; // the date as text when it is not a whole date
    QString FHearingType;
    QString FNameOfJudge;
    bool FAssessed = false;
    Currency FAssessedProfit;
    Currency FAssessedVAT;
    Currency FAssessedDisbs;
    VATObj FVAT{0, Currency::FromRaw(175000), true, QString()};
    QList<int32_t> FFeeEarnerArray; // positions in the bill's fee earners
    QList<DisbsObj> FDisbsList;      // not in the stream

    // The hearing date as short date text when there is one, else the
    // stored text.
    QString HearingDate() const { return FHearingDate >= 1 ? kr::ShortDateText(FHearingDate) : FPartHearingDate; }
    const QString& HearingType() const { return FHearingType; }
    bool Assessed() const { return FAssessed; }
};

// A version-2 bill.
struct BillObj
{
    // 5 is the CLAIM1/CLAIM1A bill type; 0 and 5 make disbursements legal
    // aid, 1 and 4 inter partes.
    int32_t billtype = 0;
    int32_t CurrentPart = 0;
    int32_t DefaultFeeEarner = 0;
    bool CCBill = false;
    int32_t CCDefRate = 0;
    QString FNarrative;
    QString Notes;
    bool ClaimEnh = false;
    bool PartsAtStart = false;
    bool PartExtraDesc = false;
    bool RatesAtStart = false;
    int32_t AttsSch = 0;
    int32_t AttsSchNo = 10;
    int32_t DocsSch = 0;
    int32_t DocsSchNo = 10;
    EnhObj BillEnhancement;
    VATObj BillVAT;
    SuccessFeeObj BillSF;
    QList<FeeEarnerObj> GlobalFeeEarnerList;
    QList<RatesObj> GlobalRatesList;
    QList<PartyObj> GlobalPartyList;
    QList<PartObj> PartsList;
    Tkr2Claim1 Claim1;
    QList<TSummaryAssessment> SASList;

    const QString& Narrative() const { return FNarrative; }
    // Gives each part's own rates the description choices of the grades.
    void VerifyRatesDescriptions();
    // At least one part uses the bill's own grades.
    bool GlobalRatesAreUsedByPart() const;
};

struct FrontSheetObj
{
    QString Court = QStringLiteral("-");
    QString CaseNo = QStringLiteral("-");
    QString Matter = QStringLiteral("-");
    QString CertificateDetails = QStringLiteral("-");
    QString AssessmentDetails = QStringLiteral("-");
    QString Ref;
    int32_t BacksheetType = 0;
    SolrObj Solicitor;
    QList<CasePartyObj> PartyList;
    QString VATDetails = QStringLiteral("-"); // the solicitors' VAT number, with any text around it
    QString BackAssessmentDetails = QStringLiteral("-");
    NOCObj NOC;
};

struct FileObj
{
    int32_t TimeSpent = 0; // minutes of recorded working time
    QString FileDesc;
    QList<BillObj> BillList;
    int32_t CurrentBill = 0; // position in BillList
    int32_t DocsTag = 1;     // the last document tag handed out
    bool RecordAgainstFeeEarners = false;
    QString Notes;
    QString LetterNotes;
    FrontSheetObj FrontSheet;

    // The current bill, or null when the position is outside the list.
    const BillObj* CurrentBillObj() const
    {
        return CurrentBill >= 0 && CurrentBill < BillList.size() ? &BillList[CurrentBill] : nullptr;
    }
    BillObj* CurrentBillObj()
    {
        return CurrentBill >= 0 && CurrentBill < BillList.size() ? &BillList[CurrentBill] : nullptr;
    }

    // Reads the file record from the stream just after the header of
    // stream version Version (116 to 153), replacing the bills held. A
    // stream that ends early or holds an impossible count or length raises
    // the stream's read error; what was read stays.
    void LoadFromStream(kr::ByteStream& Stream, int32_t ProgramVersion, int32_t Version);
};
