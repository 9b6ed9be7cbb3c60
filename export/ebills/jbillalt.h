// The alternative Precedent S layout, which both alternative templates
// share: the first-generation one on the filler's route and version 2 on
// the spreadsheet writer's route answer every layout question alike.
//
// Against the standard layout it comes in three shadings (the bill's
// ColourType), puts the summarily assessed costs, funding and detailed
// bill before the budget comparison and the summaries (in the workbook
// and in the print version), bands the print version's detailed bill by
// phase and external party, carries the party order in the detailed
// bill's last column, groups the summary of communications by party and
// lays out the summary by task with task bands and merged activity cells.
#pragma once

#include "export/ebills/jbtemplate.h"
#include "export/model/exportingsummaryitem.h"

#include <QtCore/QList>

namespace kr::ebills {

// The item of a summary list.
inline TExportingSummaryItem* SummaryItemOf(TExportingList* List, int i)
{
    return static_cast<TExportingSummaryItem*>(List->GetItem(i));
}

// ---- The answers, for a bill being exported --------------------------------
TColor AltHeaderColour(const TJBill* Doc, int32_t Kind);
TColor AltCalculatedColour(const TJBill* Doc, int32_t Kind);
TColor AltTotalsColour(const TJBill* Doc);
TColor AltChronologyHeaderColour(const TJBill* Doc);
TColor AltPartBandColour(const TJBill* Doc);
TColor AltPhaseBandColour(const TJBill* Doc);
TColor AltPartyBandColour(const TJBill* Doc);
// The filler's fill of a calculated cell: a theme colour and tint by
// kind, a grey for every kind, or none.
TJBTemplate::TCalculatedFill AltCalculatedFill(const TJBill* Doc, int32_t Kind);
// The bill's own groupings: phases, and parties within them.
bool AltGroupByPhase(const TJBill* Doc);
bool AltGroupByParty(const TJBill* Doc);
// The workbook sheet of a logical sheet: the same in the normal and the
// preview workbook.
int32_t AltSheetNumber(int32_t Logical, bool Preview);
// The preview's zoom factor per tab: the detailed bill's tab at three.
QList<double> AltPreviewInfo();

// ---- The print version ------------------------------------------------------
void AltPrintVersion(TJBTemplate& T, TJBill* Doc);
// The summary by task with a band row per task, the activity merged over
// its grade rows and an unlabelled subtotal after every task.
void AltSummaryByTaskRTF(TJBTemplate& T, TJBill* Doc);
// The summary of communications by party, method and task, the repeated
// names merged, with a shaded subtotal after every party.
void AltCommsSummaryRTF(TJBTemplate& T, TJBill* Doc);

} // namespace kr::ebills

// The layout operations over either base of the two alternative templates.
template <class TBase>
class TJBAltLayout : public TBase
{
public:
    using TBase::TBase;

    QList<double> PreviewInfo() const override { return kr::ebills::AltPreviewInfo(); }
    void ExportPrintVersion(TJBill* Doc) override { kr::ebills::AltPrintVersion(*this, Doc); }
    void ExportSummaryByTaskRTF(TJBill* Doc) override { kr::ebills::AltSummaryByTaskRTF(*this, Doc); }
    void ExportCommsSummaryRTF(TJBill* Doc) override { kr::ebills::AltCommsSummaryRTF(*this, Doc); }

    // The first-generation workbook's parts: the summaries follow the
    // detailed bill and the budget comparison, and the filler's links
    // name the summarily assessed costs sheet by its short title.
    QString PhaseSummarySheetName() const override { return QStringLiteral("sheet11"); }
    QString TaskSummarySheetName() const override { return QStringLiteral("sheet12"); }
    QString PartSummarySheetName() const override { return QStringLiteral("sheet13"); }
    QString SACSheetTitle() const override { return QStringLiteral("SAC"); }
    QString BudgetTableName() const override { return QStringLiteral("table5"); }
    QString FundingTableName() const override { return QStringLiteral("table3"); }
    QString SACTableName() const override { return QStringLiteral("table2"); }
    QString DetailTableName() const override { return QStringLiteral("table4"); }

    TJBTemplate::TCalculatedFill CalculatedFill(TJBill* Doc, int32_t Kind) const override
    {
        return kr::ebills::AltCalculatedFill(Doc, Kind);
    }
    TColor HeaderColour(TJBill* Doc, int32_t Kind) const override { return kr::ebills::AltHeaderColour(Doc, Kind); }
    TColor CalculatedColour(TJBill* Doc, int32_t Kind) const override
    {
        return kr::ebills::AltCalculatedColour(Doc, Kind);
    }
    TColor TotalsColour(TJBill* Doc) const override { return kr::ebills::AltTotalsColour(Doc); }
    TColor ChronologyHeaderColour(TJBill* Doc) const override { return kr::ebills::AltChronologyHeaderColour(Doc); }
    TColor PartBandColour(TJBill* Doc) const override { return kr::ebills::AltPartBandColour(Doc); }
    TColor PhaseBandColour(TJBill* Doc) const override { return kr::ebills::AltPhaseBandColour(Doc); }
    TColor PartyBandColour(TJBill* Doc) const override { return kr::ebills::AltPartyBandColour(Doc); }

    bool GroupByPhase(TJBill* Doc) const override { return kr::ebills::AltGroupByPhase(Doc); }
    bool GroupByParty(TJBill* Doc) const override { return kr::ebills::AltGroupByParty(Doc); }
    bool WantPartyOrderColumn() const override { return true; }
    QString FundingTableTitle() const override { return QStringLiteral("FUNDING & PARTS"); }
    QString SACTitle() const override { return QStringLiteral("SUMMARILY ASSESSED COSTS"); }
    int32_t SheetNumber(int32_t Logical, bool Preview) const override
    {
        return kr::ebills::AltSheetNumber(Logical, Preview);
    }
};
