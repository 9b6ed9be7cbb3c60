// The events tally of an events-model case plan: for one event-rate set
// of one advocate kind, how many events of each of the seven priced kinds
// were held (or, in future-work parts, are expected), at what rate, with
// what net amount, 5% uplift, VAT and counsel's travel. The case-plan
// export builds one tally per rate set for each part, counts the events of
// the part's lines into them, works out uplift and VAT at the part's rate,
// and adds the parts' tallies into whole-plan ones. Tallies live for one
// export calculation and are never saved.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "legalaid/caseplanschedules.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TCasePlan;
class TCasePlanPart;
class TCasePlanSchItem;
class TCounselEventRate;
class TEventRate;
class TSolicitorEventRate;

// One kind of event in a tally.
class TCasePlanEventItem : public TkrObj
{
public:
    using TkrObj::TkrObj;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency Rate() const { return FRate; }
    void SetRate(Currency Value) { FRate = Value; }
    int32_t AnticipatedItems() const { return FAnticipatedItems; }
    void SetAnticipatedItems(int32_t Value) { FAnticipatedItems = Value; }
    int32_t ActualItems() const { return FActualItems; }
    void SetActualItems(int32_t Value) { FActualItems = Value; }
    Currency NetAmount() const { return FNetAmount; }
    void SetNetAmount(Currency Value) { FNetAmount = Value; }
    Currency VATAmount() const { return FVATAmount; }
    void SetVATAmount(Currency Value) { FVATAmount = Value; }
    Currency NetUplift() const { return FNetUplift; }
    void SetNetUplift(Currency Value) { FNetUplift = Value; }
    Currency VATUplift() const { return FVATUplift; }
    void SetVATUplift(Currency Value) { FVATUplift = Value; }
    Currency TravelNet() const { return FTravelNet; }
    void SetTravelNet(Currency Value) { FTravelNet = Value; }
    Currency TravelVAT() const { return FTravelVAT; }
    void SetTravelVAT(Currency Value) { FTravelVAT = Value; }
    // Both counts; a sum past 32 bits raises the overflow error.
    int32_t TotalItems() const;
    // Net plus VAT, without uplift or travel.
    Currency TotalAmount() const { return FNetAmount + FVATAmount; }

    // Texts for the templates: money by the default pattern with "0.00"
    // for zero, counts as plain numbers ("0" for none).
    QString RateStr() const;
    QString NetAmountStr() const;
    QString VATAmountStr() const;
    QString TravelNetStr() const;
    QString TravelVATStr() const;
    QString TotalAmountStr() const;
    QString AnticipatedItemsStr() const { return QString::number(FAnticipatedItems); }
    QString ActualItemsStr() const { return QString::number(FActualItems); }
    QString TotalItemsStr() const { return QString::number(TotalItems()); }

    // Counts one event at Rate: anticipated in a future-work part, actual
    // in any other. Only in a care case fee scheme plan (Plan given) the
    // travel is counted too and the rate goes to the counsel fee of the
    // account. A count past 32 bits raises the overflow error.
    void AddEvent(Currency aRate, TCPType PartType, TCasePlan* Plan, const QString& AccountNumber,
                  Currency aTravelNet, Currency aTravelVAT);
    // Adds the other item's amounts and counts (not its rate).
    void AddValues(const TCasePlanEventItem& Other);
    // The 5% uplift on the net amount (0 without Uplift), and VAT on both
    // at VatRate percent, each to the ten-thousandth with ties to even.
    void CalculateUpliftAndVAT(bool Uplift, Currency VatRate);

private:
    Currency FRate;
    Currency FNetAmount;
    Currency FVATAmount;
    Currency FNetUplift;
    Currency FVATUplift;
    Currency FTravelNet;
    Currency FTravelVAT;
    int32_t FAnticipatedItems = 0;
    int32_t FActualItems = 0;
};

// The tally of one event-rate set: its seven kinds of event.
class TCasePlanEvents : public TkrObj
{
public:
    explicit TCasePlanEvents(TGridObject* aParent = nullptr);
    ~TCasePlanEvents() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TCasePlanEventItem* Event() const { return FEvent.get(); }
    TCasePlanEventItem* EventWithCounsel() const { return FEventWithCounsel.get(); }
    TCasePlanEventItem* OverRun() const { return FOverRun.get(); }
    TCasePlanEventItem* OverRunWithCounsel() const { return FOverRunWithCounsel.get(); }
    TCasePlanEventItem* UnderRun() const { return FUnderRun.get(); }
    TCasePlanEventItem* UnderRunWithCounsel() const { return FUnderRunWithCounsel.get(); }
    TCasePlanEventItem* NoAttendance() const { return FNoAttendance.get(); }
    bool Uplift() const { return FUplift; }
    void SetUplift(bool Value) { FUplift = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    // The short description, else the initials of the description's words
    // ("Junior Counsel" gives "JC").
    QString ShortDesc() const;
    void SetShortDesc(const QString& Value) { FShortDesc = Value; }

    // The rates of the set; a counsel set knows only the attended event,
    // the over-run and the under-run.
    void AddRates(const TEventRate* Rates);
    // Counts the share of the line's event that the advocate had, at the
    // set's amount for its kind; a share of no priced kind counts nothing.
    // The solicitor's share carries no travel. Outside a solicitor-advocate
    // plan a solicitor with counsel counts as attending alone, as the
    // windows and the claim price it.
    void AddSolicitorEvent(const TCasePlanSchItem* Line, const TSolicitorEventRate* Rates, TCPType PartType);
    // Counsel's shares; in a care case fee scheme plan their travel also
    // reaches the part's travel totals, whether or not an event is counted.
    void AddJuniorEvent(const TCasePlanSchItem* Line, const TCounselEventRate* Rates, TCPType PartType,
                        TCasePlanPart* Part, const QString& AccountNumber, TCasePlan* Plan);
    void AddLeaderEvent(const TCasePlanSchItem* Line, const TCounselEventRate* Rates, TCPType PartType,
                        TCasePlanPart* Part, const QString& AccountNumber, TCasePlan* Plan);
    // Uplift (when the tally has it) and VAT of every item.
    void CalculateUpliftAndVAT(Currency VatRate);
    // Kind by kind, the other tally's amounts and counts.
    void AddValues(const TCasePlanEvents& Other);
    // Adds the items' net uplifts to NetTotal and their VAT to VatTotal.
    void AddUpliftValues(Currency& NetTotal, Currency& VatTotal) const;

    // Sums over the seven items.
    int32_t ActualItems() const;
    int32_t AnticipatedItems() const;
    Currency NetAmount() const;
    Currency VATAmount() const;
    Currency TravelNet() const;
    Currency TravelVAT() const;

private:
    enum class TCounselKind { Junior, Leader };
    void AddCounselEvent(TCounselKind Kind, const TCasePlanSchItem* Line, const TCounselEventRate* Rates,
                         TCPType PartType, TCasePlanPart* Part, const QString& AccountNumber, TCasePlan* Plan);

    std::unique_ptr<TCasePlanEventItem> FEvent;
    std::unique_ptr<TCasePlanEventItem> FEventWithCounsel;
    std::unique_ptr<TCasePlanEventItem> FOverRun;
    std::unique_ptr<TCasePlanEventItem> FOverRunWithCounsel;
    std::unique_ptr<TCasePlanEventItem> FUnderRun;
    std::unique_ptr<TCasePlanEventItem> FUnderRunWithCounsel;
    std::unique_ptr<TCasePlanEventItem> FNoAttendance;
    bool FUplift = false;
    QString FDescription;
    QString FShortDesc;
    // The seven items in field order.
    TCasePlanEventItem* FItems[7] = {};
};
