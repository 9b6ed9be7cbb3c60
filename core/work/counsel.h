// A counsel (barrister) instructed in the case. Counsel's fees and timed
// work reach a counsel through a counsel assignment. A counsel has a name
// (the description), an account number, leader and legal-aid flags, a set
// of rates, a success fee (percentage, where it stands in the bill and at
// which VAT rate), the fixed-graduated-fee flag, the costs and VAT assessed
// on a CLAIM 1 legal-aid claim, and texts for the electronic bill and the
// work import.
#pragma once

#include "core/framework/currency.h"
#include "core/model/rates.h"
#include "core/model/work.h"

#include <memory>

class TCounsel;

// Counsel's rates: a rate set with no behaviour of its own.
class TCounselRates : public TRatesClass
{
public:
    using TRatesClass::TRatesClass;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

// Where a counsel's success fee stands in the bill.
enum TSuccessFeeCounselLocation : uint8_t { sfclEndoFBill = 0, sfclEachPart = 1, sfclSuccessFee = 2 };

// What a counsel asks of the bill that owns it.
class TCounselBill
{
public:
    virtual ~TCounselBill();
    virtual bool CounselHasWork(TCounsel* Counsel, bool ExportOnly, bool Flag1, bool Flag2) = 0;
    // Moves the merged counsel's work to the kept one's assignment.
    virtual void ReassignCAOnMergeCol(TCounsel* Kept, TCounsel* Merged) = 0;
};

class TCounsel : public TKRWork
{
public:
    // Legal aid starts from the current bill's funding display.
    explicit TCounsel(TGridObject* aParent = nullptr);
    ~TCounsel() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Flags: a fixed graduated fee is legal aid; inter partes has none.
    bool Leader() const { return FLeader; }
    void SetLeader(bool Value);
    bool CLS() const { return FCLS; }
    void SetCLS(bool Value);
    bool FGF() const { return FFGF; }
    void SetFGF(bool Value);

    const QString& AccountNumber() const { return FAccountNumber; }
    void SetAccountNumber(const QString& Value);

    // The text setters below take what the user types: text that is no
    // number, or a number outside the field's range (money from 0, a
    // percentage from 0 to 100), is refused with a message to the user and
    // the old value stays.

    // Rates
    TCounselRates* Rates() const { return FRates.get(); }
    // The counsel takes over the rate set (null is ignored).
    void SetRates(std::unique_ptr<TCounselRates> Value);
    QString RateStr() const;
    void SetRateStr(const QString& Value);
    // The preparation rate; setting it completes the other classes.
    Currency BudgetRates() const;
    void SetBudgetRates(Currency Value);
    QString BudgetRatesStr() const { return BudgetRates().ToFixedText(2); }
    void SetBudgetRatesStr(const QString& Value);

    // Success fee
    // 0 for legal-aid counsel, else the stored percentage.
    Currency SuccessFeePercentage() const;
    void SetSuccessFeePercentage(Currency Value);
    // The stored percentage in the general number format ("20", "12.5").
    QString SuccessFeePercentageStr() const;
    void SetSuccessFeePercentageStr(const QString& Value);
    TSuccessFeeCounselLocation SFLocation() const { return FSFLocation; }
    void SetSFLocation(TSuccessFeeCounselLocation Value);
    QString SFLocationStr() const;
    void SetSFLocationStr(const QString& Value);
    // -1 is "As Part": the part's rate.
    Currency SFVatRate() const { return FSFVatRate; }
    void SetSFVatRate(Currency Value);
    QString SFVatRateStr() const;
    void SetSFVatRateStr(const QString& Value);

    // The legal-aid claim's assessment
    Currency AssessedClaim1Costs() const { return FAssessedClaim1Costs; }
    void SetAssessedClaim1Costs(Currency Value);
    QString AssessedClaim1CostsStr() const { return FAssessedClaim1Costs.ToFixedText(2); }
    void SetAssessedClaim1CostsStr(const QString& Value);
    Currency AssessedClaim1Vat() const { return FAssessedClaim1Vat; }
    void SetAssessedClaim1Vat(Currency Value);
    QString AssessedClaim1VatStr() const { return FAssessedClaim1Vat.ToFixedText(2); }
    void SetAssessedClaim1VatStr(const QString& Value);

    // Texts
    const QString& FurtherInfo() const { return FFurtherInfo; }
    void SetFurtherInfo(const QString& Value);
    const QString& LTMID() const { return FLTMID; }
    void SetLTMID(const QString& Value);
    // Not saved.
    const QString& LTM() const { return FLTM; }
    void SetLTM(const QString& Value) { FLTM = Value; }
    QString Initials() const;

    bool HasWork(bool ExportOnly);

    // Overrides
    void SetDescription(const QString& Value) override;
    // Counsel cannot be excluded.
    void SetExcluded(bool Value) override;
    bool Exporting() const override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ScanStr() override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TCounselBill* OwningBill() const;

    bool FLeader = false;
    QString FAccountNumber;
    std::unique_ptr<TCounselRates> FRates;
    bool FFGF = false;
    bool FCLS = false;
    Currency FSuccessFeePercentage;
    TSuccessFeeCounselLocation FSFLocation = sfclSuccessFee;
    Currency FAssessedClaim1Costs;
    Currency FAssessedClaim1Vat;
    Currency FSFVatRate = Currency::FromPounds(-1);
    QString FLTM;
    QString FFurtherInfo;
    QString FLTMID;
};
