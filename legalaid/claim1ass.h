// One line of a claim's assessed costs: a kind of costs with the net amount
// and VAT as the court assessed them. The claim prints these in place of
// the bill's own totals when the court has assessed the costs. A line made
// from the bill's assessed disbursements is automatic: its amounts then
// follow the bill and typing over them does nothing.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>

#include <cstdint>

class TClaim1Ass : public TKRPersistent
{
public:
    explicit TClaim1Ass(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TClaim1AssWorkType WorkType() const { return FWorkType; }
    void SetWorkType(TClaim1AssWorkType Value);
    // Refused silently on an automatic expert or disbursement line.
    Currency Net() const { return FNet; }
    void SetNet(Currency Value);
    Currency Vat() const { return FVat; }
    void SetVat(Currency Value);
    bool Auto() const { return FAuto; }
    void SetAuto(bool Value) { FAuto = Value; }

    // Texts of the assessed-costs grid: two decimals ("0.00" for 0); typed
    // money goes through the setters above. An empty text is 0; a text that
    // is no number keeps the amount and gives false (the window says so).
    QString NetStr() const;
    bool SetNetStr(const QString& Value);
    QString VatStr() const;
    bool SetVatStr(const QString& Value);
    // "Profit Costs", "Advocacy (inc enhancement)" ... A typed text is
    // matched ignoring case, profit costs when none matches; the setter of
    // WorkType stores it, so a retyped line marks the file changed.
    QString WorkTypeStr() const;
    void SetWorkTypeStr(const QString& Value);

    // Overrides
    void Assign(const TGridItem* Source) override;
    // Adds the other line's amounts.
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    bool AmountsFollowTheBill() const;

    Currency FVat;
    TClaim1AssWorkType FWorkType = awtProfit;
    Currency FNet;
    bool FAuto = false;
};
