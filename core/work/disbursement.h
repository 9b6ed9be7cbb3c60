// A disbursement: one out-of-pocket item of a bill (counsel's fee, an
// expert's fee, a court fee or any other payment) with its amount and VAT
// as entered, the percentage of it that is claimed, its payee and invoice
// details, an expert's cost breakdown and the amounts allowed on
// assessment. Every disbursement is a grid row as well.
//
// The bill, the part and the container around a disbursement answer it
// through the small interfaces below, found by walking up its owners; the
// bill, the parts, the procedural steps, the party works and the success
// fees implement them.
#pragma once

#include "core/framework/ondemand.h"
#include "core/framework/ownercast.h"
#include "core/framework/currency.h"
#include "core/model/krdate.h"
#include "core/model/work.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TDisbursement;
class TVAT;

enum TExpertWorkType : uint8_t { ewtReport = 0, ewtConference = 1, ewtJointStatement = 2, ewtDisbursement = 3 };
enum TCounselN260Type : uint8_t { cntNone = 0, cntAdvice = 1, cntConference = 2, cntDocuments = 3, cntHearing = 4 };

// The funding views of a bill (stored by their ordinal values).
enum TBillType : uint8_t { btAll = 0, btIP = 1, btCLS = 2, btCOP = 3, btCrim = 4, btPTA = 5 };

// What a disbursement asks of the bill it lies in. The counsel answers
// are the bill's counsel assignments; until the bill holds counsel they
// answer "no counsel".
class TDisbursementBill
{
public:
    virtual ~TDisbursementBill();

    // Counsel
    virtual int CounselAssignmentCount() const;
    // The counsel of the assignment: false when the link resolves to none.
    virtual bool CounselFromCA(int CA, bool& IsCLS, bool& IsLeader) const;
    // The counsel's name, "Unassigned Work #" + position for an assignment
    // without counsel, "Unassigned" for an invalid link.
    virtual QString CounselNameFromCA(int CA) const;
    // The assignment of the counsel named so; -1 for none.
    virtual int FindCAIndex(const QString& Name) const;
    // Adds a counsel with the name as its description; false when the bill
    // cannot.
    virtual bool AddCounselNamed(const QString& Name);
    // The assignment here for the counsel of another bill's assignment,
    // found by name ignoring case or created (copying the other bill's
    // counsel); -1 for an empty name, "Unidentified Counsel", "Unassigned".
    virtual int CAIndex(const QString& Name, int SourceCA, TDisbursementBill* SourceBill);
    // Links a disbursement to counsel (older files, version-2 conversion).
    virtual void SetCounselIndex(TDisbursement& Disb, bool CLS, Currency SFPercentage,
                                 const QString& SFName, const QString& ProcStepDescription);
    // Adds to the counsel's assessed CLAIM 1 costs and VAT.
    virtual void AddCounselAssessedClaim1(int CA, Currency Amount, Currency Vat);

    // Funding: the funding view and the default legal-aid flag.
    virtual uint8_t ShowCLSIP() const;
    virtual bool GetDefaultIsCLS() const;

    // Contingent budget phases
    virtual QString GetContingentPhaseNameFromPhaseID(int PhaseID) const;
    virtual int GetContingentPhaseCodeFromName(const QString& Name, bool Create);

    // Success fees: how many parts have the success fee at the position as
    // their assignment, and how many of them are excluded.
    virtual void SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const;

    // The costs-budget calculation adds a disbursement.
    virtual void CBCalcDisb(int Phase, Currency Amount, int WorkType, bool SolicitorClient,
                            const QString& TaskCode);
};

// What a disbursement asks of the part it lies in.
class TDisbursementPart
{
public:
    virtual ~TDisbursementPart();
    virtual TVAT* VAT() const = 0;
};

// A container whose state excludes the disbursements inside it (a
// procedural step whose costs were summarily assessed, a success fee that
// no part uses, the party work of an excluded party).
class TDisbursementOwner
{
public:
    virtual ~TDisbursementOwner();
    virtual bool DisbursementsExcluded() const = 0;
};

namespace kr {
// The nearest owner of Obj (not Obj itself) that implements T, or null.
template <class T>
T* NearestOwner(const TGridObject* Obj)
{
    for (TGridObject* P = Obj ? Obj->Parent() : nullptr; P; P = P->Parent())
        if (auto* Found = OwnerCast<T>(P))
            return Found;
    return nullptr;
}
} // namespace kr

class TDisbursement : public TKRWork
{
public:
    // Construction: see the body for the defaults the bill decides.
    explicit TDisbursement(TGridObject* aParent = nullptr);
    ~TDisbursement() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Owners
    TDisbursementBill* OwningBill() const { return kr::NearestOwner<TDisbursementBill>(this); }
    TDisbursementPart* OwningPart() const { return kr::NearestOwner<TDisbursementPart>(this); }

    // Money, scaled by the percentage and rounded to pence
    Currency Amount() const { return Scaled(FAmount); }
    Currency VAT() const { return Scaled(FVAT); }
    Currency ExpertPrepCost() const { return Scaled(FExpertPrepCost); }
    Currency ExpertCourtCost() const { return Scaled(FExpertCourtCost); }
    Currency ExpertTravelCosts() const { return Scaled(FExpertTravelCosts); }
    Currency ExpertOtherCosts() const { return Scaled(FExpertOtherCosts); }
    // The stored values, unscaled
    Currency ActiveAmount() const { return FAmount; }
    Currency ActiveVat() const { return FVAT; }
    Currency ActiveExpertPrepCost() const { return FExpertPrepCost; }
    Currency ActiveExpertCourtCost() const { return FExpertCourtCost; }
    Currency ActiveExpertTravelCosts() const { return FExpertTravelCosts; }
    Currency ActiveExpertOtherCosts() const { return FExpertOtherCosts; }
    Currency AssessedAmount() const { return FAssessedAmount; }
    Currency AssessedVAT() const { return FAssessedVat; }
    Currency ExpertPrepRate() const { return FExpertPrepRate; }
    Currency ExpertCourtRate() const { return FExpertCourtRate; }
    Currency Percentage() const { return FPercentage; }

    void SetAmount(Currency Value);
    void SetVAT(Currency Value);
    void SetExpertPrepCost(Currency Value);
    void SetExpertCourtCost(Currency Value);
    void SetExpertTravelCosts(Currency Value);
    void SetExpertOtherCosts(Currency Value);
    void SetExpertPrepRate(Currency Value);
    void SetExpertCourtRate(Currency Value);
    void SetPercentage(Currency Value);
    void SetAssessedAmount(Currency Value);
    void SetAssessedVAT(Currency Value);

    // Kinds and links
    // The entered flag, or the linked counsel's legal-aid flag.
    bool CLS() const;
    void SetCLS(bool Value);
    bool EnteredCLS() const { return FCLS; }
    // The link is a valid counsel assignment of the owning bill.
    bool Counsel() const;
    bool LeadingCounsel() const;
    // Counsel, CLS and LeadingCounsel at once, given the owning bill and its
    // count of counsel assignments (a list's walk finds them once).
    struct TCounselLink
    {
        bool Counsel = false;
        bool CLS = false;
        bool Leader = false;
    };
    TCounselLink CounselLinkIn(const TDisbursementBill* Bill, int CounselCount) const;
    QString CounselName() const;
    // By name: the bill's assignment of that counsel, asking to create a
    // missing counsel.
    void SetCounselName(const QString& Value);
    int32_t CounselAssignmentIndex() const { return FCounselAssignmentIndex; }
    void SetCounselAssignmentIndex(int32_t Value);
    // The link made by converting an older or version-2 file: nothing is
    // asked, and the other kinds go as for any counsel's fee (files have
    // always let the counsel link win over the expert flag).
    void LinkCounselForConversion(int32_t CA);
    bool ExpertFees() const { return FExpertFees; }
    void SetExpertFees(bool Value);
    bool ExpertAuthorityToExceedRate() const { return FExpertAuthorityToExceedRate; }
    void SetExpertAuthorityToExceedRate(bool Value);
    bool CourtFees() const { return FCourtFees; }
    void SetCourtFees(bool Value);
    bool OldCounsel() const { return FOldCounsel; }
    bool HasExpertCostBreakdown() const;

    // Other fields
    bool Invoice() const { return FInvoice; }
    void SetInvoice(bool Value);
    bool Paid() const { return FPaid; }
    void SetPaid(bool Value);
    bool Receipt() const { return FReceipt; }
    void SetReceipt(bool Value);
    const QString& InvoiceNo() const { return FTexts.Get().InvoiceNo; }
    void SetInvoiceNo(const QString& Value);
    const QString& Payee() const { return FTexts.Get().Payee; }
    void SetPayee(const QString& Value);
    TkrDate* DatePaid() const { return &FDatePaid; }
    TkrDate* InvoiceDate() const { return &FInvoiceDate; }
    void SetDatePaidStr(const QString& Value);
    void SetInvoiceDateStr(const QString& Value);
    const QString& Location() const { return FTexts.Get().Location; }
    // Cut to 97 characters and "..." beyond 100; no change of the file.
    void SetLocation(const QString& Value);
    const QString& DisbGroup() const { return FTexts.Get().DisbGroup; }
    void SetDisbGroup(const QString& Value);
    const QString& DisbType() const { return FTexts.Get().DisbType; }
    void SetDisbType(const QString& Value);
    const QString& DisbTypeOther() const { return FTexts.Get().DisbTypeOther; }
    void SetDisbTypeOther(const QString& Value);
    const QString& Explanation() const { return FTexts.Get().Explanation; }
    void SetExplanation(const QString& Value);
    int32_t ExpertTime() const { return FExpertTime; }
    void SetExpertTime(int32_t Value);
    TExpertWorkType ExpertWorkType() const { return FExpertWorkType; }
    void SetExpertWorkType(TExpertWorkType Value);
    TCounselN260Type CounselN260Type() const { return FCounselN260Type; }
    void SetCounselN260Type(TCounselN260Type Value);
    int32_t KR2SASIndex() const { return FKR2SASIndex; }
    void SetKR2SASIndex(int32_t Value) { FKR2SASIndex = Value; }
    void SetDescription(const QString& Value) override;

    // Texts: "Str" two fixed decimals, "CurrStr" the currency format.
    QString AmountStr() const { return Amount().ToFixedText(2); }
    void SetAmountStr(const QString& Value);
    QString AmountCurrStr() const;
    QString VATStr() const { return VAT().ToFixedText(2); }
    void SetVATStr(const QString& Value);
    QString VATCurrStr() const;
    // The amounts as entered (before the percentage) and the assessed
    // ones, in the currency format ("£1,250.50", which the setters read
    // back as the same amount).
    QString ActiveAmountCurrStr() const;
    QString ActiveVatCurrStr() const;
    QString AssessedAmountCurrStr() const;
    QString AssessedVATCurrStr() const;
    // The expert's rates and costs as entered: two decimals, empty for
    // none; written as money text.
    QString ExpertPrepRateStr() const;
    void SetExpertPrepRateStr(const QString& Value);
    QString ExpertCourtRateStr() const;
    void SetExpertCourtRateStr(const QString& Value);
    QString ActiveExpertPrepCostStr() const;
    void SetExpertPrepCostStr(const QString& Value);
    QString ActiveExpertCourtCostStr() const;
    void SetExpertCourtCostStr(const QString& Value);
    QString ActiveExpertTravelCostsStr() const;
    void SetExpertTravelCostsStr(const QString& Value);
    QString ActiveExpertOtherCostsStr() const;
    void SetExpertOtherCostsStr(const QString& Value);
    QString AssessedAmountStr() const { return FAssessedAmount.ToFixedText(2); }
    QString AssessedVATStr() const { return FAssessedVat.ToFixedText(2); }
    // The setters also have the legal-aid claim rebuild its assessed lines.
    void SetAssessedAmountStr(const QString& Value);
    void SetAssessedVATStr(const QString& Value);
    // 100, 33.3333; typed "/3" gives a third, "" 100, "80%" 80.
    QString PercentageStr() const;
    void SetPercentageStr(const QString& Value);
    QString PercentageStrEx() const { return PercentageStr() + QLatin1Char('%'); }
    // Hours, colon, two-digit minutes ("2:05").
    QString ExpertTimeStr() const;
    void SetExpertTimeStr(const QString& Value);
    // Empty unless an expert's fee.
    QString ExpertWorkTypeStr() const;
    void SetExpertWorkTypeStr(const QString& Value);
    // Empty unless counsel's fee.
    QString CounselN260TypeStr() const;
    void SetCounselN260TypeStr(const QString& Value);
    QString CLSStr() const { return YesNo(CLS()); }
    void SetCLSStr(const QString& Value) { SetCLS(Value == QLatin1String("Yes")); }
    QString PaidStr() const { return YesNo(FPaid); }
    void SetPaidStr(const QString& Value) { SetPaid(Value == QLatin1String("Yes")); }
    QString InvoiceStr() const { return YesNo(FInvoice); }
    void SetInvoiceStr(const QString& Value) { SetInvoice(Value == QLatin1String("Yes")); }
    QString ReceiptStr() const { return YesNo(FReceipt); }
    void SetReceiptStr(const QString& Value) { SetReceipt(Value == QLatin1String("Yes")); }
    QString CourtFeesStr() const { return YesNo(FCourtFees); }
    void SetCourtFeesStr(const QString& Value) { SetCourtFees(Value == QLatin1String("Yes")); }
    QString ExpertFeesStr() const { return YesNo(FExpertFees); }
    void SetExpertFeesStr(const QString& Value) { SetExpertFees(Value == QLatin1String("Yes")); }

    // Status
    bool GetExcluded() const override;
    bool Exporting() const override;
    bool IsSolicitorClient() const override;
    bool IsLegalAidWork() const override { return CLS(); }
    // An owning part, a stored VAT and the part's VAT effectively on.
    bool AttractsVAT() const;
    // The stored VAT was charged at the rate (always with no VAT or rate 0).
    bool VatIsAt(Currency Rate) const;
    double EffectiveDate() const;
    bool GetIsBlank() const override;

    // Operations
    void UpdateAll();
    void ConvertCounselFees();
    void ReassignCounselAssignment(int32_t OldIndex, int32_t NewIndex, bool Decrement);
    void MarkAssessedAsDrawn(bool Overwrite);
    void UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                   const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                   const QString& ToActivity) override;
    // The type of older files made to fit the type pick-list.
    void ConvertLegacyDisbType();

    // Grid row
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;

    // Copying and merging
    // Copies every field but the old counsel flag and the version-2 index,
    // without setters; another class gives only the work item.
    void Assign(const TGridItem* Source) override;
    // Assign, then the counsel link and a contingent phase translated into
    // this item's bill.
    virtual void AssignEx(const TDisbursement& Source, bool CreateContingentPhases);
    void Merge(TGridItem* Ob) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The texts few disbursements hold, kept apart from the item.
    struct TDisbTexts
    {
        QString InvoiceNo;
        QString Payee;
        QString Location;
        QString DisbType;
        QString DisbGroup;
        QString DisbTypeOther;
        QString Explanation;
    };
    // A text of TDisbTexts through SetField (compare, stop the totals,
    // store, notify).
    bool SetTextField(QString TDisbTexts::*Field, const QString& Value, TkrGridCol ColType);
    enum class TKind : uint8_t { Counsel, Expert, CourtFee };

    static QString YesNo(bool Value) { return Value ? QStringLiteral("Yes") : QStringLiteral("No"); }
    // The phase, task and legal-aid flag a new item takes from its owners.
    void SetDefaults();
    Currency Scaled(Currency Stored) const;
    // Asks for each other kind the item has; false on refusal. On
    // acceptance the other kinds are cleared directly.
    bool ConfirmKindChange(TKind NewKind);
    bool ConfirmDropCounselFee();
    void ClearCounselLink();
    void RecalcAmountFromExpertCosts();
    void SetExpertCost(Currency& Field, Currency Value, TkrGridCol ColType);
    void SetExpertRate(Currency& Field, Currency Value, TkrGridCol ColType);
    void RefreshAmountColumns();
    void MarkPaidFromDescription();
    void SetExpertWorkTypeFromDescription();

    bool FCLS = false;
    bool FOldCounsel = false;
    Currency FVAT;
    Currency FAmount;
    bool FInvoice = false;
    bool FPaid = false;
    bool FReceipt = false;
    kr::TOnDemand<TDisbTexts> FTexts;
    // Held in the item, as a dated item holds its date (mutable: the const
    // queries hand them out for changing).
    mutable TkrDate FDatePaid{this, true};
    mutable TkrDate FInvoiceDate{this, true};
    bool FExpertFees = false;
    int32_t FCounselAssignmentIndex = -1;
    Currency FExpertCourtRate;
    bool FExpertAuthorityToExceedRate = false;
    Currency FExpertCourtCost;
    Currency FExpertOtherCosts;
    Currency FExpertPrepRate;
    Currency FExpertTravelCosts;
    Currency FExpertPrepCost;
    Currency FPercentage = Currency::FromPounds(100);
    int32_t FKR2SASIndex = -1;
    Currency FAssessedAmount;
    Currency FAssessedVat;
    bool FCourtFees = false;
    int32_t FExpertTime = 0;
    TExpertWorkType FExpertWorkType = ewtReport;
    TCounselN260Type FCounselN260Type = cntNone;
};

// Makes the disbursement classes known (called from RegisterWorkClasses).
void RegisterDisbursementClasses();
