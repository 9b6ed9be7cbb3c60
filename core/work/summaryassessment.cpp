/*
 * Holds the figures of a summary assessment: profit costs, disbursements and counsel, each with
 * its VAT, plus an on/off switch and links by index to a counsel and a work assignment. A link of
 * -1 means none, and the two delete methods keep the links in step when assignments are removed.
 * Setters go through SetField, and switching the assessment on or off also tells the owner.
 * Copying and merging use those setters, while the XML and stream methods work on the fields
 * directly and so do not notify the owner.
 */
#include "core/work/summaryassessment.h"

#include "core/calc/fas.h"

#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/transfer.h"

namespace {

// A link to a deleted assignment is dropped; links above it move down one.
int32_t SummaryAssessmentLinkAfterDelete(int32_t Link, int Index)
{
    // With Index 1, a link of 2 becomes 1, a link of 1 becomes -1 and a link of 0 stays. A link of
    // -1 also stays, as it is not above any valid index.
    if (Link == Index)
        return -1;
    return Link > Index ? Link - 1 : Link;
}

} // namespace

const TkrClassInfo& TSummaryAssessmentDetails::StaticClass()
{
    return kr::ClassInfoFor<TSummaryAssessmentDetails, TkrAssessment>("TSummaryAssessmentDetails");
}
const TkrClassInfo& TSummaryAssessmentDetails::ClassType() const { return StaticClass(); }

TSummaryAssessmentDetails::TSummaryAssessmentDetails(TGridObject* aParent) : TkrAssessment(aParent) {}

void TSummaryAssessmentDetails::SetEnabled(bool Value)
{
    // Without a real change the owner is not told, so setting the same value twice calls
    // StepClaimSwitched once at most. A parent that is no TStepClaimOwner is passed over.
    if (!SetField(FEnabled, Value))
        return;
    if (auto* Owner = dynamic_cast<TStepClaimOwner*>(Parent()))
        Owner->StepClaimSwitched();
}
void TSummaryAssessmentDetails::SetProfit(Currency Value) { SetField(FProfit, Value); }
void TSummaryAssessmentDetails::SetProfitVat(Currency Value) { SetField(FProfitVat, Value); }
void TSummaryAssessmentDetails::SetDisbs(Currency Value) { SetField(FDisbs, Value); }
void TSummaryAssessmentDetails::SetDisbsVat(Currency Value) { SetField(FDisbsVat, Value); }
void TSummaryAssessmentDetails::SetCounsel(Currency Value) { SetField(FCounsel, Value); }
void TSummaryAssessmentDetails::SetCounselVat(Currency Value) { SetField(FCounselVat, Value); }

void TSummaryAssessmentDetails::SetProfitStr(const QString& Value) { SetProfit(StrToMoney(Value)); }
void TSummaryAssessmentDetails::SetProfitVatStr(const QString& Value) { SetProfitVat(StrToMoney(Value)); }
void TSummaryAssessmentDetails::SetDisbsStr(const QString& Value) { SetDisbs(StrToMoney(Value)); }
void TSummaryAssessmentDetails::SetDisbsVatStr(const QString& Value) { SetDisbsVat(StrToMoney(Value)); }
void TSummaryAssessmentDetails::SetCounselStr(const QString& Value) { SetCounsel(StrToMoney(Value)); }
void TSummaryAssessmentDetails::SetCounselVatStr(const QString& Value) { SetCounselVat(StrToMoney(Value)); }

void TSummaryAssessmentDetails::SetCounselAssignmentIndex(int32_t Value)
{
    SetField(FCounselAssignmentIndex, Value);
}

void TSummaryAssessmentDetails::SetWorkAssignmentIndex(int32_t Value)
{
    SetField(FWorkAssignmentIndex, Value);
}

// With profit 100, disbursements 50 and VAT of 20 and 10 the text is "150.00 (30.00)". Counsel of
// 40 with VAT of 8 makes it "190.00 (38.00)", but only while a counsel assignment is linked. A
// switched-off assessment gives an empty text.
QString TSummaryAssessmentDetails::CombinedStr() const
{
    if (!FEnabled)
        return QString();
    Currency Total = FProfit + FDisbs;
    Currency Vat = FProfitVat + FDisbsVat;
    if (FCounselAssignmentIndex >= 0) {
        Total += FCounsel;
        Vat += FCounselVat;
    }
    QString Text = Total.ToFixedText(2);
    if (Vat > Currency())
        Text += QLatin1String(" (") + Vat.ToFixedText(2) + QLatin1Char(')');
    return Text;
}

// Looks at the net amounts only, not at the VAT. Counsel counts here even without a linked
// assignment, unlike in CombinedStr.
bool TSummaryAssessmentDetails::IsAllZero() const
{
    return FProfit.IsZero() && FDisbs.IsZero() && FCounsel.IsZero();
}

// Index is the position the assignment had before its removal. This has to run once for each
// deletion, or the link ends up on a neighbouring assignment.
void TSummaryAssessmentDetails::DeleteByCounselAssignment(int Index, bool /*FreeMem*/)
{
    SetCounselAssignmentIndex(SummaryAssessmentLinkAfterDelete(FCounselAssignmentIndex, Index));
}

void TSummaryAssessmentDetails::DeleteByWorkAssignment(int Index, bool /*FreeMem*/)
{
    SetWorkAssignmentIndex(SummaryAssessmentLinkAfterDelete(FWorkAssignmentIndex, Index));
}

void TSummaryAssessmentDetails::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* Other = dynamic_cast<const TSummaryAssessmentDetails*>(Source);
    if (!Other)
        return;
    // Goes through the setter, so a change reaches the owner at this point, before the amounts
    // below are copied.
    SetEnabled(Other->FEnabled);
    SetProfit(Other->FProfit);
    SetProfitVat(Other->FProfitVat);
    SetDisbs(Other->FDisbs);
    SetDisbsVat(Other->FDisbsVat);
    SetCounsel(Other->FCounsel);
    SetCounselVat(Other->FCounselVat);
    SetCounselAssignmentIndex(Other->FCounselAssignmentIndex);
    SetWorkAssignmentIndex(Other->FWorkAssignmentIndex);
}

void TSummaryAssessmentDetails::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    const auto* Other = dynamic_cast<const TSummaryAssessmentDetails*>(Ob);
    if (!Other)
        return;
    // Merging can switch the assessment on but never off.
    if (!FEnabled)
        SetEnabled(Other->FEnabled);
    // Amounts are added up, so profits of 100 and 50 become 150.
    SetProfit(FProfit + Other->FProfit);
    SetProfitVat(FProfitVat + Other->FProfitVat);
    SetDisbs(FDisbs + Other->FDisbs);
    SetDisbsVat(FDisbsVat + Other->FDisbsVat);
    SetCounsel(FCounsel + Other->FCounsel);
    SetCounselVat(FCounselVat + Other->FCounselVat);
    // A link already set here is kept; the other's is taken only where this one has none.
    if (FCounselAssignmentIndex == -1)
        SetCounselAssignmentIndex(Other->FCounselAssignmentIndex);
    if (FWorkAssignmentIndex == -1)
        SetWorkAssignmentIndex(Other->FWorkAssignmentIndex);
}

void TSummaryAssessmentDetails::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrAssessment::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled, false);
    TransferCurrency(ToXML, Node, "Profit", FProfit);
    TransferCurrency(ToXML, Node, "Disbs", FDisbs);
    TransferCurrency(ToXML, Node, "ProfitVat", FProfitVat);
    TransferCurrency(ToXML, Node, "DisbsVat", FDisbsVat);
    TransferCurrency(ToXML, Node, "Counsel", FCounsel);
    TransferCurrency(ToXML, Node, "CounselVat", FCounselVat);
    TransferInteger(ToXML, Node, "CounselAssignmentIndex", FCounselAssignmentIndex, 0);
    TransferInteger(ToXML, Node, "WorkAssignmentIndex", FWorkAssignmentIndex, 0);
}

void TSummaryAssessmentDetails::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    // Streams before version 92 hold none of these values. Reading on would consume bytes that
    // belong to whatever follows.
    if (Version < 92)
        return;
    FEnabled = StreamReadBoolean(FS);
    FProfit = StreamReadCurrency(FS);
    FDisbs = StreamReadCurrency(FS);
    // The profit VAT comes after the disbursements in the stream, unlike the order in Assign;
    // swapping the reads would mix up the amounts.
    FProfitVat = StreamReadCurrency(FS);
    // The stream grew in steps: version 92 ends with the profit VAT, 93 adds the next three
    // amounts, 99 the counsel link and 139 the work link. A field the version lacks keeps the
    // value it had before loading.
    if (Version > 92) {
        FDisbsVat = StreamReadCurrency(FS);
        FCounsel = StreamReadCurrency(FS);
        FCounselVat = StreamReadCurrency(FS);
    }
    if (Version > 98)
        FCounselAssignmentIndex = StreamReadInteger(FS);
    if (Version > 138)
        FWorkAssignmentIndex = StreamReadInteger(FS);
}
