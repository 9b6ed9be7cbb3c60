/*
 * Keeps a period as two owned date objects and carries each operation on the period over to them
 * after the inherited part has run. The grid reads and writes the dates as text, while copying,
 * merging and loading work on the date objects themselves. Whether a date is blank decides how the
 * period is described and what it takes in, so blankness is tested before the dates are compared.
 */
#include "core/bill/periodenh.h"

#include "core/framework/krstream.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"

namespace {

// Files before this version hold the two dates as plain date-times.
constexpr uint16_t PeriodEnhDateObjectsVersion = 12;

} // namespace

const TkrClassInfo& TPeriodEnh::StaticClass()
{
    return kr::ClassInfoFor<TPeriodEnh, TKRGlobal>("TPeriodEnh");
}
const TkrClassInfo& TPeriodEnh::ClassType() const { return StaticClass(); }

TPeriodEnh::TPeriodEnh(TGridObject* aParent)
    : TKRGlobal(aParent), FStartDate(std::make_unique<TkrDate>(this, true)),
      FEndDate(std::make_unique<TkrDate>(this, true))
{
}

TPeriodEnh::~TPeriodEnh()
{
    // The dates were given this period as their parent. Releasing them here destroys them while
    // the period's own members still exist, the start before the end; left to the compiler they
    // would go in reverse order of declaration.
    FStartDate.reset();
    FEndDate.reset();
}

// The period

void TPeriodEnh::SetStartDateStr(const QString& Value) { FStartDate->SetDateStr(Value); }
void TPeriodEnh::SetEndDateStr(const QString& Value) { FEndDate->SetDateStr(Value); }

bool TPeriodEnh::IsBlank() const { return FStartDate->IsBlankDate() && FEndDate->IsBlankDate(); }

bool TPeriodEnh::DateIsInRange(const TkrDate& D) const
{
    // A blank start reads as day 0 and a blank end as the far-future day,
    // so an open end takes in everything on that side.
    return !IsBlank() && D.IsInRange(*FStartDate, *FEndDate, false, false);
}

QString TPeriodEnh::FullDescription() const
{
    if (IsBlank())
        return QString();
    QString Result = Description().isEmpty() ? QStringLiteral("work carried out") : Description();
    // With both dates blank already ruled out, at most one is blank here. The blank tests come
    // before IsSameDate, so that the last two wordings are reached only with two real dates. A
    // start alone, with no description, gives "work carried out after" and the start.
    if (FEndDate->IsBlankDate())
        Result += QStringLiteral(" after ") + StartDateStr();
    else if (FStartDate->IsBlankDate())
        Result += QStringLiteral(" before ") + EndDateStr();
    else if (FStartDate->IsSameDate(*FEndDate))
        Result += QStringLiteral(" on ") + StartDateStr();
    else
        Result += QStringLiteral(" between ") + StartDateStr() + QStringLiteral(" and ") + EndDateStr();
    return Result;
}

// Copying, merging and the grid

void TPeriodEnh::Assign(const TGridItem* Source)
{
    TKRGlobal::Assign(Source);
    // An item of another kind gives only its inherited fields; the null cast leaves both dates as
    // they are.
    const auto* Other = dynamic_cast<const TPeriodEnh*>(Source);
    if (!Other || Other == this)
        return;
    FStartDate->Assign(Other->FStartDate.get());
    FEndDate->Assign(Other->FEndDate.get());
}

void TPeriodEnh::Merge(TGridItem* Ob)
{
    TKRGlobal::Merge(Ob);
    const auto* Other = dynamic_cast<const TPeriodEnh*>(Ob);
    if (!Other || Other == this)
        return;
    // Start and end are judged separately by their earliest possible day, so the result also
    // covers a gap between the periods: days 1 to 5 merged with days 10 to 15 give 1 to 15.
    if (FStartDate->IsBlankDate() || Other->FStartDate->EarliestDate() < FStartDate->EarliestDate())
        FStartDate->Assign(Other->FStartDate.get());
    if (Other->FEndDate->EarliestDate() > FEndDate->EarliestDate())
        FEndDate->Assign(Other->FEndDate.get());
}

QString TPeriodEnh::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcStartDate: return Raw ? FStartDate->RawDateStr() : StartDateStr();
    case cgcEndDate: return Raw ? FEndDate->RawDateStr() : EndDateStr();
    default: return TKRGlobal::DataString(ColType, IsActive, Raw);
    }
}

void TPeriodEnh::SaveCellData(int ColType, const QString& Value)
{
    // Only the two date columns are handled here; the inherited save deals with the rest and does
    // its own notifying.
    if (ColType != cgcStartDate && ColType != cgcEndDate) {
        TKRGlobal::SaveCellData(ColType, Value);
        return;
    }
    if (ColType == cgcStartDate)
        SetStartDateStr(Value);
    else
        SetEndDateStr(Value);
    // Either date is reported under the one date column, whichever of the two was typed.
    FieldUpdated(cgcDate);
    UI->UpdateVisibleColumn(cgcEnhancement);
}

void TPeriodEnh::ScanStr()
{
    if (SkipScan())
        return;
    TKRGlobal::ScanStr();
    UI->ScanStrGridItem(this, cgcStartDate);
    UI->ScanStrGridItem(this, cgcEndDate);
}

void TPeriodEnh::ItemAdded()
{
    TKRGlobal::ItemAdded();
    FStartDate->ItemAdded();
    FEndDate->ItemAdded();
}

// Persistence

void TPeriodEnh::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRGlobal::XMLTransfer(ToXML, Node);
    // Both dates are of one class, so each gets a node of its own to keep their fields apart.
    FStartDate->XMLTransfer(ToXML, FindTransferNode(Node, "Start", -1));
    FEndDate->XMLTransfer(ToXML, FindTransferNode(Node, "End", -1));
}

void TPeriodEnh::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRGlobal::LoadFromStream(FS, Version);
    // A version 11 file holds two date-times here and a version 12 file two date objects. The
    // early return matters: reading on would take bytes that belong to whatever follows the
    // period.
    if (Version < PeriodEnhDateObjectsVersion) {
        FStartDate->SetDate(StreamReadDateTime(FS));
        FEndDate->SetDate(StreamReadDateTime(FS));
        return;
    }
    StreamReadObject(FS, FStartDate.get(), Version);
    StreamReadObject(FS, FEndDate.get(), Version);
}
