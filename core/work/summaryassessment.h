// What was allowed when the costs of a hearing were summarily assessed: the
// profit costs, disbursements and counsel's fees, each with its VAT, linked
// to the fee earner and the counsel concerned.
//
// Every procedural step owns one. While it is enabled the step's own
// disbursements count as excluded and the totals use these figures.
#pragma once

#include "core/framework/currency.h"
#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <cstdint>

class TSummaryAssessmentDetails : public TkrAssessment
{
public:
    // Construction: disabled, all amounts 0, no links.
    explicit TSummaryAssessmentDetails(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The figures
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    Currency Profit() const { return FProfit; }
    void SetProfit(Currency Value);
    Currency ProfitVat() const { return FProfitVat; }
    void SetProfitVat(Currency Value);
    Currency Disbs() const { return FDisbs; }
    void SetDisbs(Currency Value);
    Currency DisbsVat() const { return FDisbsVat; }
    void SetDisbsVat(Currency Value);
    Currency Counsel() const { return FCounsel; }
    void SetCounsel(Currency Value);
    Currency CounselVat() const { return FCounselVat; }
    void SetCounselVat(Currency Value);

    // Texts of the amounts: two decimals; typed money read as amounts are.
    QString ProfitStr() const { return FProfit.ToFixedText(2); }
    void SetProfitStr(const QString& Value);
    QString ProfitVatStr() const { return FProfitVat.ToFixedText(2); }
    void SetProfitVatStr(const QString& Value);
    QString DisbsStr() const { return FDisbs.ToFixedText(2); }
    void SetDisbsStr(const QString& Value);
    QString DisbsVatStr() const { return FDisbsVat.ToFixedText(2); }
    void SetDisbsVatStr(const QString& Value);
    QString CounselStr() const { return FCounsel.ToFixedText(2); }
    void SetCounselStr(const QString& Value);
    QString CounselVatStr() const { return FCounselVat.ToFixedText(2); }
    void SetCounselVatStr(const QString& Value);

    // Links: positions in the bill's counsel and work assignments, -1 for none.
    int32_t CounselAssignmentIndex() const { return FCounselAssignmentIndex; }
    void SetCounselAssignmentIndex(int32_t Value);
    int32_t WorkAssignmentIndex() const { return FWorkAssignmentIndex; }
    void SetWorkAssignmentIndex(int32_t Value);

    // Queries
    // Empty while disabled; else profit + disbursements (+ counsel when
    // linked to counsel), then " (VAT)" when there is VAT: "800.00 (160.00)".
    QString CombinedStr() const;
    // Profit, disbursements and counsel are 0 (VAT is not looked at).
    bool IsAllZero() const;

    // An assignment was deleted: a link to it is dropped, links above it
    // move down one. FreeMem is not used.
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void DeleteByWorkAssignment(int Index, bool FreeMem);

    // Copying
    void Assign(const TGridItem* Source) override;
    // Enabled when either is, amounts added, a missing link taken over.
    void Merge(TGridItem* Ob) override;

    // Persistence, after the assessment's.
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    Currency FProfitVat;
    bool FEnabled = false;
    Currency FDisbs;
    Currency FProfit;
    Currency FDisbsVat;
    Currency FCounsel;
    Currency FCounselVat;
    int32_t FCounselAssignmentIndex = -1;
    int32_t FWorkAssignmentIndex = -1;
};
