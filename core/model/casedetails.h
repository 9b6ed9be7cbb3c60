// The case details of a bill: everything about the case that is not work.
// The matter (court and parties to the action), the instruments the
// assessment rests on, the basis of assessment, the figures of the notice of
// commencement, the Court of Protection bill details and the export
// documents of the bill. A bill owns exactly one; a version-2 file fills it
// through ConvertKR2File.
//
// The export documents are classes of their own folders. Each has a slot
// here, filled at construction from the class registry when its class is
// registered; an empty slot is neither transferred nor copied.
#pragma once

#include "core/framework/currency.h"
#include "core/model/caseparty.h"
#include "core/model/work.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <memory>

class TkrDataList;
class TkrDate;
class TMatter;
struct FrontSheetObj;
struct BillObj;

enum TAssessmentBasis : uint8_t { abStandard = 0, abIndemnity = 1, abSolicitorClient = 2 };

// The export documents the case details own, in their order of release.
enum class TCaseDocument : int {
    CasePlan = 0,
    Claim1 = 1,
    ExportingBill = 2,
    Report = 3,
    Breakdown = 4,
    CostsBudget = 5,
    JBill = 6,
};
inline constexpr int CaseDocumentCount = 7;

// What the bill asks of the case plan: whether counsel's events are billed
// as the solicitor's (they then are no counsel's fees of their own), and,
// after another file's plan was merged into it, where a rate set of that
// plan now lies (FEType 0 solicitor, 1 junior, 2 leader).
class TCasePlanCounselEvents
{
public:
    virtual ~TCasePlanCounselEvents() = default;
    virtual bool JuniorCounselEventsBillAsSolicitor() const = 0;
    virtual bool LeadingCounselEventsBillAsSolicitor() const = 0;
    virtual int MergedRatePosition(int FEType, int IncomingPosition) const = 0;
};

class TCaseDetails : public TKRWork
{
public:
    explicit TCaseDetails(TGridObject* aParent = nullptr);
    ~TCaseDetails() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Lists
    TkrDataList* Instruments() const { return FInstruments.get(); }
    TkrDataList* Matters() const { return FMatters.get(); }
    // The first matter; null when the list is empty.
    TMatter* Matter() const;

    // Export documents: the object in the slot, or null while its class is
    // not registered.
    TKRPersistent* Document(TCaseDocument Which) const;
    TKRPersistent* CasePlan() const { return Document(TCaseDocument::CasePlan); }
    TKRPersistent* CLAIM1() const { return Document(TCaseDocument::Claim1); }
    TKRPersistent* ExportingBill() const { return Document(TCaseDocument::ExportingBill); }
    TKRPersistent* Report() const { return Document(TCaseDocument::Report); }
    TKRPersistent* Breakdown() const { return Document(TCaseDocument::Breakdown); }
    TKRPersistent* CostsBudget() const { return Document(TCaseDocument::CostsBudget); }
    TKRPersistent* JBill() const { return Document(TCaseDocument::JBill); }
    // The class and the element name of each document.
    static const char* DocumentClassName(TCaseDocument Which);
    static const char* DocumentKey(TCaseDocument Which);

    // Fields
    TAssessmentBasis AssessmentBasis() const { return FAssessmentBasis; }
    void SetAssessmentBasis(TAssessmentBasis Value);
    Currency NOCDefCostsCertCosts() const { return FNOCDefCostsCertCosts; }
    void SetNOCDefCostsCertCosts(Currency Value);
    Currency NOCCourtFee() const { return FNOCCourtFee; }
    void SetNOCCourtFee(Currency Value);
    Currency NOCDefCostsCertFee() const { return FNOCDefCostsCertFee; }
    void SetNOCDefCostsCertFee(Currency Value);
    TkrDate* NOCServiceDate() const { return FNOCServiceDate.get(); }
    const QString& NOCHearingEstimate() const { return FNOCHearingEstimate; }
    void SetNOCHearingEstimate(const QString& Value);
    const QString& SCCORef() const { return FSCCORef; }
    void SetSCCORef(const QString& Value);
    Currency OPGEstimate() const { return FOPGEstimate; }
    void SetOPGEstimate(Currency Value);
    const QString& COPBillType() const { return FCOPBillType; }
    void SetCOPBillType(const QString& Value);
    const QString& PropertyAddress() const { return FPropertyAddress; }
    void SetPropertyAddress(const QString& Value);
    TkrDate* GMStartDate() const { return FGMStartDate.get(); }
    TkrDate* GMEndDate() const { return FGMEndDate.get(); }

    // Amounts as text: a plain number, empty for 0 or less. The setters tell
    // the user when the text is no number and keep the amount.
    QString NOCCourtFeeStr() const;
    void SetNOCCourtFeeStr(const QString& Value);
    QString NOCDefCostsCertFeeStr() const;
    void SetNOCDefCostsCertFeeStr(const QString& Value);
    QString NOCDefCostsCertCostsStr() const;
    void SetNOCDefCostsCertCostsStr(const QString& Value);
    QString OPGEstimateStr() const;
    void SetOPGEstimateStr(const QString& Value);
    // Amounts as currency with two decimals, also for 0.
    QString NOCCourtFeeCurrStr() const;
    QString NOCDefCostsCertFeeCurrStr() const;
    QString NOCDefCostsCertCostsCurrStr() const;
    QString OPGEstimateCurrStr() const;

    // Any party of the matter has legal-aid funding.
    bool ISCLSFUnded() const;

    // Parties of the first matter
    // The status contains (ignoring case) Claimant, Petitioner, Applicant or Appellant.
    static bool IsClaimantStatus(const QString& Status);
    QString FirstClaimant(bool IndicateOthers) const;
    QString FirstDefendant(bool IndicateOthers) const;
    QString ShortParties() const;
    QString FullParties() const;
    QString SideNames(bool Claimants) const;
    QString PayingPartiesNames() const;
    QString ReceivingPartiesNames() const;
    QString ProtectedPartiesNames() const;
    QString PayingPartiesStatus() const;
    QString ReceivingPartiesStatus() const;
    // "the A, the B and the C" of the parties of one case-party type, by name
    // or by status (equal statuses once, in the plural when repeated).
    QString PartiesText(TCasePartyType Type, bool ByStatus) const;
    // Adds the names of that type to List, in list order, without clearing it.
    void PayingPartyNames(QStringList& List) const;
    void ReceivingPartyNames(QStringList& List) const;
    int ClientCount() const;
    int NoOfLACertificates() const;

    // Pick lists of the case details window; each clears the list first.
    static void CourtTypes(QStringList& List);
    void CourtDivisions(QStringList& List) const;
    void CourtSubDivisions(QStringList& List) const;

    // Fills these details from the case part of a version-2 file. Every
    // message goes to Warnings; the conversion never fails.
    void ConvertKR2File(const FrontSheetObj& FrontSheet, const BillObj& Bill, QStringList& Errors,
                        QStringList& Warnings);

    // Overrides
    bool GetChildDrawAttention() const override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    void SetMoneyText(Currency& Field, const QString& Value);
    QString FirstOnSide(bool Claimants, bool IndicateOthers) const;

    std::unique_ptr<TkrDataList> FInstruments;
    TAssessmentBasis FAssessmentBasis = abStandard;
    std::unique_ptr<TkrDataList> FMatters;
    std::array<std::unique_ptr<TGridObject>, CaseDocumentCount> FDocuments;
    Currency FNOCDefCostsCertCosts;
    Currency FNOCCourtFee;
    Currency FNOCDefCostsCertFee;
    std::unique_ptr<TkrDate> FNOCServiceDate;
    QString FNOCHearingEstimate;
    QString FSCCORef;
    Currency FOPGEstimate;
    QString FCOPBillType;
    QString FPropertyAddress;
    std::unique_ptr<TkrDate> FGMStartDate;
    std::unique_ptr<TkrDate> FGMEndDate;
};
