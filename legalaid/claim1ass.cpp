/*
 * Edits, copies, merges and streams one assessed-costs line. Text typed in the grid is parsed
 * first and then handed to SetNet or SetVat, so the guard on automatic lines covers typed and
 * programmed changes alike. Assign, Merge and XMLTransfer write the fields directly and so pass
 * round that guard, which lets an automatic line still be copied, added up and loaded.
 */
#include "legalaid/claim1ass.h"

#include "core/framework/moneyhelpers.h"

#include <iterator>

#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

namespace {

// Files of this version hold the lines without their values.
constexpr int Claim1AssValuesVersion = 200;

} // namespace

const TkrClassInfo& TClaim1Ass::StaticClass() { return kr::ClassInfoFor<TClaim1Ass, TKRPersistent>("TClaim1Ass"); }
const TkrClassInfo& TClaim1Ass::ClassType() const { return StaticClass(); }

TClaim1Ass::TClaim1Ass(TGridObject* aParent) : TKRPersistent(aParent) {}

// Both conditions must hold: an automatic line of profit costs, for instance, can still be edited.
bool TClaim1Ass::AmountsFollowTheBill() const
{
    return FAuto && (FWorkType == awtExpert || FWorkType == awtOtherDisbs);
}

void TClaim1Ass::SetWorkType(TClaim1AssWorkType Value) { SetField(FWorkType, Value); }

void TClaim1Ass::SetNet(Currency Value)
{
    if (!AmountsFollowTheBill())
        SetField(FNet, Value);
}

void TClaim1Ass::SetVat(Currency Value)
{
    if (!AmountsFollowTheBill())
        SetField(FVat, Value);
}

void TClaim1Ass::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    // A source of another class leaves the four fields below as they were; only the base part of
    // the copy has happened by then.
    const auto* Other = dynamic_cast<const TClaim1Ass*>(Source);
    if (!Other)
        return;
    FWorkType = Other->FWorkType;
    FNet = Other->FNet;
    FVat = Other->FVat;
    FAuto = Other->FAuto;
}

// The line keeps its own work type, so the caller must pair lines of one kind. 100.00 merged with
// 50.00 gives 150.00, and one automatic line makes the result automatic.
void TClaim1Ass::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    const auto* Other = dynamic_cast<const TClaim1Ass*>(Ob);
    if (!Other)
        return;
    FNet += Other->FNet;
    FVat += Other->FVat;
    FAuto = FAuto || Other->FAuto;
}

void TClaim1Ass::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    if (kr::Streaming().StreamingVersion() < Claim1AssValuesVersion)
        return;
    TransferByte(ToXML, Node, "WorkType", FWorkType);
    TransferCurrency(ToXML, Node, "Net", FNet);
    TransferCurrency(ToXML, Node, "Vat", FVat);
    TransferBoolean(ToXML, Node, "Auto", FAuto);
}

namespace {
// The position in this table is the enum value, for reading and for writing, so the order must
// follow TClaim1AssWorkType.
const char* const AssWorkTypeTexts[] = {"Profit Costs",        "Advocacy (inc enhancement)", "Enhancement",
                                        "Costs of Assessment", "Expert Fees",                "Other Disbursements"};
} // namespace

QString TClaim1Ass::NetStr() const { return FNet.ToFixedText(2); }
bool TClaim1Ass::SetNetStr(const QString& Value)
{
    Currency Amount = FNet;
    if (!LegalAidReadMoney(Value, Amount))
        return false;
    SetNet(Amount);
    // True means that the text could be read, not that the amount was stored: SetNet may still
    // have refused it.
    return true;
}
QString TClaim1Ass::VatStr() const { return FVat.ToFixedText(2); }
bool TClaim1Ass::SetVatStr(const QString& Value)
{
    Currency Amount = FVat;
    if (!LegalAidReadMoney(Value, Amount))
        return false;
    SetVat(Amount);
    return true;
}

QString TClaim1Ass::WorkTypeStr() const
{
    const auto Index = static_cast<size_t>(FWorkType);
    return Index < std::size(AssWorkTypeTexts) ? QString::fromLatin1(AssWorkTypeTexts[Index]) : QString();
}

void TClaim1Ass::SetWorkTypeStr(const QString& Value)
{
    TClaim1AssWorkType Type = awtProfit;
    for (size_t I = 0; I < std::size(AssWorkTypeTexts); ++I)
        if (Value.compare(QLatin1String(AssWorkTypeTexts[I]), Qt::CaseInsensitive) == 0)
            Type = static_cast<TClaim1AssWorkType>(I);
    SetWorkType(Type);
}
