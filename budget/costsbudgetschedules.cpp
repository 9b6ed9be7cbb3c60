#include "budget/costsbudgetschedules.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"
#include "core/model/workhub.h"
#include "export/model/exportingdocument.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "reference/codetables/phasetaskactivity.h"

// ---- TCostsBudgetSchItem -----------------------------------------------------

const TkrClassInfo& TCostsBudgetSchItem::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetSchItem, TExportingSchItem>("TCostsBudgetSchItem");
}
const TkrClassInfo& TCostsBudgetSchItem::ClassType() const { return StaticClass(); }

TCostsBudgetSchItem::TCostsBudgetSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TExportingPart* TCostsBudgetSchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

// ---- TCostsBudgetPart --------------------------------------------------------

const TkrClassInfo& TCostsBudgetPart::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetPart, TExportingPart>("TCostsBudgetPart");
}
const TkrClassInfo& TCostsBudgetPart::ClassType() const { return StaticClass(); }

TCostsBudgetPart::TCostsBudgetPart(TGridObject* aParent) : TExportingPart(aParent) {}

Currency TCostsBudgetPart::IncurredDisbs() const
{
    return FIncurredCounsel + FIncurredExpert + FIncurredCourtFees + FIncurredOtherDisbs;
}
Currency TCostsBudgetPart::AnticipatedDisbs() const
{
    return FAnticipatedCounsel + FAnticipatedExpert + FAnticipatedCOurtFees + FAnticipatedOtherDisbs;
}
Currency TCostsBudgetPart::VariationDisbs() const
{
    return FVariationCounsel + FVariationExpert + FVariationCOurtFees + FVariationOtherDisbs;
}
Currency TCostsBudgetPart::IncurredTotal() const { return IncurredDisbs() + FIncurredProfit; }
Currency TCostsBudgetPart::AnticipatedTotal() const { return AnticipatedDisbs() + FAnticipatedProfit; }
Currency TCostsBudgetPart::VariationTotal() const { return VariationDisbs() + FVariationProfit; }
Currency TCostsBudgetPart::TotalCourtFees() const
{
    return FIncurredCourtFees + FAnticipatedCOurtFees + FVariationCOurtFees;
}
Currency TCostsBudgetPart::TotalProfit() const { return FIncurredProfit + FAnticipatedProfit + FVariationProfit; }
Currency TCostsBudgetPart::TotalCounsel() const { return FIncurredCounsel + FAnticipatedCounsel + FVariationCounsel; }
Currency TCostsBudgetPart::TotalExpert() const { return FIncurredExpert + FAnticipatedExpert + FVariationExpert; }
Currency TCostsBudgetPart::TotalOtherDisbs() const
{
    return FIncurredOtherDisbs + FAnticipatedOtherDisbs + FVariationOtherDisbs;
}
Currency TCostsBudgetPart::TotalDisbs() const { return IncurredDisbs() + AnticipatedDisbs() + VariationDisbs(); }
Currency TCostsBudgetPart::NetTotal() const { return IncurredTotal() + AnticipatedTotal() + VariationTotal(); }

QString TCostsBudgetPart::PhaseStr() const { return kr::CBPhaseStr(Phase(), true, WorkUI->CodingBill()); }

QString TCostsBudgetPart::TarnwickCSVHeader()
{
    return QStringLiteral(
        "Description,Incurred Profit,Anticipated Profit,Total Profit,Incurred Counsel,Anticipated Counsel,"
        "Total Counsel,Incurred Expert,Anticipated Expert,Total Expert,Incurred Court Fees,Anticipated Court Fees,"
        "Total Court Fees,Incurred Other Disbs,Anticipated Other Disbs,Total Other Disbs,Incurred Disbs,"
        "Anticipated Disbs,Total Disbs,Incurred Total,Anticipated Total,Net Total,");
}

QString TCostsBudgetPart::TarnwickCSV() const
{
    const Currency Figures[] = {
        FIncurredProfit,       FAnticipatedProfit,     TotalProfit(),     FIncurredCounsel,   FAnticipatedCounsel,
        TotalCounsel(),        FIncurredExpert,        FAnticipatedExpert, TotalExpert(),     FIncurredCourtFees,
        FAnticipatedCOurtFees, TotalCourtFees(),       FIncurredOtherDisbs, FAnticipatedOtherDisbs,
        TotalOtherDisbs(),     IncurredDisbs(),        AnticipatedDisbs(), TotalDisbs(),      IncurredTotal(),
        AnticipatedTotal(),    NetTotal(),
    };
    QString Row = QuoteIfComma(PhaseStr());
    for (Currency Figure : Figures)
        Row += QLatin1Char(',') + RoundedMoneyToStr(Figure);
    return Row;
}

bool TCostsBudgetPart::MergedPartRatesDiffer(TPart*) const { return false; }

// ---- TCostsBudgetSchedules ---------------------------------------------------

const TkrClassInfo& TCostsBudgetSchedules::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetSchedules, TExportingSchedules>("TCostsBudgetSchedules");
}
const TkrClassInfo& TCostsBudgetSchedules::ClassType() const { return StaticClass(); }

TCostsBudgetSchedules::TCostsBudgetSchedules(TGridObject* aParent) : TExportingSchedules(aParent) {}

void TCostsBudgetSchedules::WriteTarnwickCSV(QStringList& sl, const QString&)
{
    if (const TExportingDocument* D = Document(); D && !D->WantXMLTotals())
        return;
    sl.append(TCostsBudgetPart::TarnwickCSVHeader());
    for (int i = 0; i < PartCount(); ++i)
        if (const auto* Phase = dynamic_cast<const TCostsBudgetPart*>(Part(i)))
            sl.append(Phase->TarnwickCSV());
}

void TCostsBudgetSchedules::AddDefaultCategory(TGridItem*) {}

std::unique_ptr<TExportingPart> TCostsBudgetSchedules::CreatePart(TGridItem*)
{
    auto P = std::make_unique<TCostsBudgetPart>(this);
    P->SetPartsByPhase(PartsByPhase());
    return P;
}

std::unique_ptr<TExportingSchItem> TCostsBudgetSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                     TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TCostsBudgetSchItem>(Parent, NaturalOrder, ParentList, DT);
}

int32_t TCostsBudgetSchedules::ExportPartNo(TPart* Pt)
{
    return Pt ? Pt->Options()->ExportSettings()->Committed().CostsBudgetActualExportPart : 0;
}

TkrExportOptions* TCostsBudgetSchedules::DocumentExportOptions() { return ApplicationExportOptions().CostsBudgetEP(); }
