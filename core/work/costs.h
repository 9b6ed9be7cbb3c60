// The costs of assessment of a part: TCosts holds the attendances and
// disbursements of preparing and attending the assessment, three switches,
// and the costs draftsman's fee of the part (TCDFee), a percentage of the
// part's profit costs (or of a run of parts ending with it) claimed as a
// disbursement, a lump-sum profit cost or a pseudo-hourly profit cost.
// TCostsOb is the claimed work item with an amount and funding flags that
// the fee derives from.
#pragma once

#include "core/framework/currency.h"
#include "core/model/recordeditem.h"
#include "core/model/work.h"

#include <QtCore/QStringList>

#include <memory>

class TAttendanceList;
class TDisbursementList;
class TkrDate;

class TCostsOb : public TKRWork
{
public:
    explicit TCostsOb(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Enabled() const { return FEnabled; }
    // Enabling takes the funding flags from the bill's funding display.
    void SetEnabled(bool Value);
    bool InterPartes() const { return FInterPartes; }
    void SetInterPartes(bool Value);
    bool CLS() const { return FCLS; }
    void SetCLS(bool Value);
    // For a costs draftsman's fee, the percentage (12.5 is 12.5 %).
    Currency Amount() const { return FAmount; }
    void SetAmount(Currency Value);
    QString AmountStr() const;
    void SetAmountStr(const QString& Value);
    QString AmountCurrStr() const;
    void SetAmountCurrStr(const QString& Value) { SetAmountStr(Value); }

    // Raises the invalid-cast error for a source of another class.
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FEnabled = false;
    bool FInterPartes = true;
    bool FCLS = true;
    Currency FAmount;
};

// How the costs draftsman's fee is claimed.
enum TCDFeeType : uint8_t { cfDisbursement = 0, cfLumpSumProfit = 1, cfHourlyProfit = 2 };

namespace kr {
// A costs draftsman's fee at Percentage of Profit, to the ten-thousandth;
// the hourly kind comes down to whole minutes at HourlyRate (nothing where
// the rate is not above nothing), which Minutes receives. Raises the range
// error when the minutes do not fit in 32 bits.
Currency DraftsmanFeeOn(TCDFeeType Type, Currency Percentage, Currency HourlyRate, Currency Profit,
                        int64_t* Minutes = nullptr);
} // namespace kr

class TCDFee : public TCostsOb
{
public:
    explicit TCDFee(TGridObject* aParent = nullptr);
    ~TCDFee() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The first part the fee is worked on, as a position; -1 this part only.
    int32_t PartStart() const { return FPartStart; }
    void SetPartStart(int32_t Value);
    QString PartStartStr() const;
    void SetPartStartStr(const QString& Value);
    // "This part only", then "Part 1" up to the part before this one.
    void GetPartNames(QStringList& Names) const;
    bool AsDisbursement() const { return FAsDisbursement; }
    Currency HourlyRate() const { return FHourlyRate; }
    void SetHourlyRate(Currency Value);
    QString HourlyRateStr() const;
    void SetHourlyRateStr(const QString& Value);
    TCDFeeType FeeType() const { return FFeeType; }
    void SetFeeType(TCDFeeType Value);
    const QString& Initials() const { return FInitials; }
    void SetInitials(const QString& Value);
    TkrDate* Date() const { return FDate.get(); }
    // The fee's own date takes the values of Value (the caller keeps it).
    void SetDate(const TkrDate* Value);
    const QString& SecondLAActivity() const { return FLAActivity; }

    // Export working values
    int32_t ExportPartStart() const { return FExportPartStart; }
    void SetExportPartStart(int32_t Value) { FExportPartStart = Value; }
    int32_t ExportPartEnd() const { return FExportPartEnd; }
    void SetExportPartEnd(int32_t Value) { FExportPartEnd = Value; }
    void ApplyExportParts();

    // The fee on a profit amount; pseudo-hourly fees come down to whole
    // minutes at the hourly rate. Raises the range error when the minutes
    // do not fit in 32 bits.
    Currency CDFeeOn(Currency Profit) const;

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    int OwnPartPosition() const;

    int32_t FPartStart = -1;
    bool FAsDisbursement = true;
    Currency FHourlyRate;
    TCDFeeType FFeeType = cfDisbursement;
    std::unique_ptr<TkrDate> FDate;
    QString FInitials;
    int32_t FExportPartEnd = 0;
    int32_t FExportPartStart = 0;
    QString FLAActivity;
};

class TCosts : public TkrAssessment
{
public:
    explicit TCosts(TGridObject* aParent = nullptr);
    ~TCosts() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TCDFee* CDFee() const { return FCDFee.get(); }
    TAttendanceList* Attendances() const { return FCostsList.get(); }
    TDisbursementList* Disbursements() const { return FCostsDisbursements.get(); }
    bool AttendingAssessment() const { return FAttendingAssessment; }
    void SetAttendingAssessment(bool Value);
    bool ScheduleCostsAtPrescribedRates() const { return FScheduleCostsAtPrescribedRates; }
    void SetScheduleCostsAtPrescribedRates(bool Value);
    bool ClaimCasePlanCostsAsSeparateStage() const { return FClaimCasePlanCostsAsSeparateStage; }
    void SetClaimCasePlanCostsAsSeparateStage(bool Value);

    // The fee is enabled, or the lists have work.
    bool HasWork(bool ExportOnly) const;
    void AssignEx(const TCosts* Source, bool CreateContingentPhases);

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FAttendingAssessment = false;
    std::unique_ptr<TCDFee> FCDFee;
    std::unique_ptr<TAttendanceList> FCostsList;
    std::unique_ptr<TDisbursementList> FCostsDisbursements;
    bool FScheduleCostsAtPrescribedRates = false;
    bool FClaimCasePlanCostsAsSeparateStage = false;
};
