// The addenda of the Precedent H budget (the phases' assumptions, the
// itemised disbursements, the schedule of experts' fees) and the expert
// report fee summary the wide layouts print as a page of their own; and the
// budget discussion report, a page per party.
//
// Addenda are numbered in the order written, from 1 in every export. The
// itemised rows number from 1 in each numbered addendum.
#include "budget/cbrows.h"
#include "budget/cbtemplatev3.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/tokens.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"

#include <vector>

using namespace kr::cbrows;

namespace {

// Writes the budget's addenda, the expert fee summary and the discussion reports to the current
// RTF writer. ExportAddenda() decides which of the three addenda are due; the summary and the
// discussions are entered separately. Each page exporter returns without output if there is no
// writer or no budget, then starts a new page and builds its table through TAddendumRows. There a
// row's cells are declared first with Cell(), then filled from left to right with Text() and
// closed with EndRow(). The two expert pages read FExpertSummaryList, which has to be filled
// beforehand.
constexpr const char* SummaryFields[] = {"ExpertIncurredAmount", "ExpertReportAmount", "ExpertConferenceAmount",
                                         "ExpertStatementAmount", "ExpertFutureAmount"};

} // namespace

// The order of the three tests settles the numbering: if the assumptions stay out of the addenda
// and the other two are due, the disbursements become 1 and the experts' fees 2.
void TCostsBudgetTemplatev3::ExportAddenda(TCostsBudget* Budget)
{
    if (!Budget)
        return;
    if (Budget->AssumptionsAreInAddendum())
        ExportAssumptionsAddendum(Budget);
    if (Budget->Schedules()->NeedsDisbursementAddendum())
        ExportDisbursementsAddendum(Budget);
    if (Budget->ShowExpertFeeSummary())
        ExportExpertFeeSchedule(Budget);
}

void TCostsBudgetTemplatev3::ExportAssumptionsAddendum(TCostsBudget* Budget)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Budget)
        return;
    TAddendumRows Rows(*this, *RTF);
    RTF->NewPage();
    ExportBudgetHeading(Budget);
    Rows.TitleRow(QStringLiteral("ASSUMPTIONS"));
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        // A phase without assumptions leaves no trace, neither its shaded heading nor an empty
        // row.
        if (!Part || Part->Assumptions().isEmpty())
            continue;
        Rows.Cell(AddendumWidth, AddendumThin, AddendumThin, AddendumThin, AddendumThin, LightShading());
        // "\line" is an RTF control word for a line break, so it is joined on outside PlainRtf(),
        // which is given only the plain text.
        Rows.Text(QStringLiteral("\\line ") + BoldRtf(PlainRtf(Part->PhaseStr())) + QStringLiteral("\\line "));
        Rows.EndRow();
        Rows.Cell(AddendumWidth, AddendumThin, AddendumThin, AddendumThin, AddendumThin);
        Rows.Text(PlainRtf(Part->Assumptions()) + QStringLiteral("\\line "));
        Rows.EndRow();
    }
}

void TCostsBudgetTemplatev3::ExportDisbursementsAddendum(TCostsBudget* Budget)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Budget)
        return;
    TAddendumRows Rows(*this, *RTF);
    // Reset once for the addendum and not per phase, so the item numbers run on through the phases
    // and groups.
    ResetItemNo();
    RTF->NewPage();
    ExportBudgetHeading(Budget);
    bool Titled = false;
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part || !Part->NeedsDisbursementAddendum())
            continue;
        // The title waits for the first phase that has something to itemise, which need not be
        // phase 0. If only phases 2 and 5 qualify, it is written once, just before the heading of
        // phase 2.
        if (!Titled)
            Rows.TitleRow(QStringLiteral("DISBURSEMENTS"));
        Titled = true;
        Rows.ColumnHeadingRow(PlainRtf(Part->PhaseStr()));
        if (Part->HasExpertFees()) {
            for (int e = 0; e < Part->ExpertFees()->Count(); ++e) {
                TCostsBudgetSchItem* Line = LineAt(Part->ExpertFees(), e);
                if (!Line || Line->AddendumItems()->Count() == 0)
                    continue;
                // Experts get a group heading per line, and only for lines with items. The payee
                // must be exactly "Disbursements" to be headed as such; any other payee falls
                // under "Expert Fees".
                Rows.GroupHeadingRow(Line->Payee() == QLatin1String("Disbursements") ? QStringLiteral("Expert Disbursements")
                                                                                    : QStringLiteral("Expert Fees"));
                for (int a = 0; a < Line->AddendumItems()->Count(); ++a)
                    if (TCostsBudgetSchItem* Item = LineAt(Line->AddendumItems(), a))
                        Rows.ItemRow(*Item, true);
            }
        }
        // Counsel's lines share one heading, unlike the experts'. The null test sits in the inner
        // loop's condition, so a null line simply adds no rows.
        if (Part->HasCounselFees()) {
            Rows.GroupHeadingRow(QStringLiteral("Counsel's Fees"));
            for (int c = 0; c < Part->CounselFees()->Count(); ++c) {
                TCostsBudgetSchItem* Line = LineAt(Part->CounselFees(), c);
                for (int a = 0; Line && a < Line->AddendumItems()->Count(); ++a)
                    if (TCostsBudgetSchItem* Item = LineAt(Line->AddendumItems(), a))
                        Rows.ItemRow(*Item, true);
            }
        }
        // These two lists have no inner level: their entries are printed as item rows themselves.
        // A null or empty list also drops its heading.
        const std::pair<const char*, TExportingList*> Lists[] = {{"Court fees", Part->CourtFees()},
                                                                 {"Other Disbursements", Part->DisbsList()}};
        for (const auto& [Group, List] : Lists) {
            if (!List || List->Count() == 0)
                continue;
            Rows.GroupHeadingRow(QString::fromLatin1(Group));
            for (int d = 0; d < List->Count(); ++d)
                if (TCostsBudgetSchItem* Item = LineAt(List, d))
                    Rows.ItemRow(*Item, true);
        }
    }
}

void TCostsBudgetTemplatev3::ExportExpertFeeSchedule(TCostsBudget* Budget)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Budget || !Budget->ShowExpertFeeSummary())
        return;
    TAddendumRows Rows(*this, *RTF);
    // Starts the rows at 1 again; otherwise they would carry on from the disbursements addendum,
    // at 13 if that had ended at 12.
    ResetItemNo();
    RTF->NewPage();
    ExportBudgetHeading(Budget);
    TExportingList* List = FExpertSummaryList;
    for (int i = 0; List && i < List->Count(); ++i) {
        TCostsBudgetSchItem* Entry = LineAt(List, i);
        if (!Entry)
            continue;
        if (i == 0)
            Rows.TitleRow(QStringLiteral("Schedule of Experts' Fees"));
        // Each entry stands for one type of expert: its type becomes the heading, and its own
        // ExpertSummary() list supplies the rows below.
        Rows.ColumnHeadingRow(PlainRtf(Entry->ExpertType()));
        for (int l = 0; l < Entry->ExpertSummary()->Count(); ++l)
            if (TCostsBudgetSchItem* Line = LineAt(Entry->ExpertSummary(), l))
                Rows.ItemRow(*Line, false);
    }
}

// ExportAddenda() does not lead here. Unlike ExportExpertFeeSchedule(), this method does not test
// ShowExpertFeeSummary(), so that choice rests with the caller.
void TCostsBudgetTemplatev3::ExportExpertFeeSummary(TCostsBudget* Budget)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Budget)
        return;
    TAddendumRows Rows(*this, *RTF);
    RTF->NewPage();
    Rows.HeadingRows(*Budget, RateEdge(), PageRightEdge(), HighlightColour());
    const int32_t H = AddendumHeavy;
    // Two rows of one full-width cell: the title, then an empty one from the null string.
    for (const QString& Title : {BoldRtf(QStringLiteral("Expert Report Fee Summary")), QString()}) {
        Rows.Cell(ExpertTotalEdge(), H, H, H, H);
        Rows.Text(Title, paCentre);
        Rows.EndRow();
    }
    // Right-hand edges of the six columns, from left to right. Backgrounds is indexed by the same
    // column number, so a change of columns has to be made in both, and in the loops that count to
    // 6.
    const int32_t Edges[] = {ExpertTypeEdge(), ExpertIncurredEdge(), ExpertReportEdge(), ExpertConferenceEdge(),
                             ExpertStatementEdge(), ExpertTotalEdge()};
    const TColor Backgrounds[] = {AddendumWhite, IncurredColour(0), EstimatedColour(0), EstimatedColour(0),
                                  EstimatedColour(0), EstimatedColour(0)};
    // The two heading rows.
    for (int c = 0; c < 6; ++c)
        Rows.Cell(Edges[c], H, H, H, c == 5 ? AddendumNone : H, Backgrounds[c],
                  c == 0 ? vaTop : c == 5 ? vaBottom : vaCentre);
    // Six texts for six cells. An empty cell still needs its Text() call, or the words after it
    // would move one column to the left.
    Rows.Text(QString(), paCentre);
    Rows.Text(BoldRtf(QStringLiteral("incurred")), paCentre);
    for (int c = 0; c < 3; ++c)
        Rows.Text(BoldRtf(QStringLiteral("estimated")), paCentre);
    Rows.Text(BoldRtf(QStringLiteral("Total")), paCentre);
    Rows.EndRow();
    // The border arguments run left, right, top, bottom. In the last column the first heading row
    // drops its bottom line and this row its top one, so "Total" and "estimated" read as one cell.
    for (int c = 0; c < 6; ++c)
        Rows.Cell(Edges[c], H, H, c == 5 ? AddendumNone : H, H, Backgrounds[c], c == 0 || c == 5 ? vaTop : vaCentre);
    for (const char* Word : {"Type", "", "report", "conference", "joint stms", "estimated"})
        Rows.Text(*Word ? BoldRtf(QString::fromLatin1(Word)) : QString(), paCentre);
    Rows.EndRow();

    // The entries, empty rows to 21, the sub total.
    const auto SummaryCells = [&] {
        // Only the table's outer sides are heavy: the left of column 0 and the right of column 5.
        for (int c = 0; c < 6; ++c)
            Rows.Cell(Edges[c], c == 0 ? H : AddendumThin, c == 5 ? H : AddendumThin, AddendumThin, AddendumThin,
                      Backgrounds[c]);
    };
    const auto Figures = [&](TCostsBudgetSchItem* Line, const QString& LabelRtf) {
        SummaryCells();
        Rows.Text(LabelRtf);
        // SummaryFields follows the order of columns 1 to 5, after the label in column 0. A null
        // Line still writes five empty texts, which is how the blank rows keep their shape.
        for (const char* Field : SummaryFields)
            Rows.Text(Line ? Rows.Money(Field, Line) : QString(), paRight);
        Rows.EndRow();
    };
    TExportingList* List = FExpertSummaryList;
    const int Entries = List ? List->Count() : 0;
    for (int i = 0; i < Entries; ++i)
        if (TCostsBudgetSchItem* Entry = LineAt(List, i))
            Figures(Entry, PlainRtf(Entry->ExpertType()));
    // Pads the table to a fixed height: 4 entries are followed by 17 blank rows. With 21 entries
    // or more the loop does not run and the table grows.
    for (int i = Entries; i < 21; ++i)
        Figures(nullptr, QString());
    // FExpertItem carries the sums over the entries. When it is null the row is still drawn, but
    // without label or figures.
    Figures(FExpertItem, FExpertItem ? BoldRtf(QStringLiteral("Sub total")) : QString());
    // Only two cells here: the first reaches to ExpertStatementEdge() and so spans the first five
    // columns, leaving the last column for the amount.
    Rows.Cell(ExpertStatementEdge(), H, H, H, H, HighlightColour());
    Rows.Cell(ExpertTotalEdge(), H, H, H, H, HighlightColour());
    Rows.Text(BoldRtf(QStringLiteral("Total Expert Report fees (incurred and estimated)")));
    Rows.Text(FExpertItem ? PlainRtf(FExpertItem->ExpertTotalAmtStr()) : QString(), paRight);
    Rows.EndRow();
}

// ---- The budget discussion report -------------------------------------------------

void TCostsBudgetTemplatev3::ForEachDiscussion(
    TCostsBudget* Budget, const std::function<void(TCostsBudgetOpponentBudget*, int)>& Report) const
{
    if (!Budget)
        return;
    // Without standalone discussions there is exactly one call, with no opponent and index -1, and
    // the list is not looked at.
    if (!Budget->WantDiscussionStandalone()) {
        Report(nullptr, -1);
        return;
    }
    for (size_t i = 0; i < FBudgetDiscussionList.size(); ++i) {
        // A null entry stands for the own budget, so its place in the list decides when its report
        // comes. For a list of opponent, null, opponent, all included, the calls carry the indexes
        // 0, 0 and 2: an opponent passes its position, the own budget 0.
        TCostsBudgetOpponentBudget* Entry = FBudgetDiscussionList[i];
        if (Entry) {
            if (Entry->IncludeInDiscussion())
                Report(Entry, int(i));
        } else if (Budget->IncludeOwnBudgetInDiscussion()) {
            Report(nullptr, 0);
        }
    }
}

void TCostsBudgetTemplatev3::ExportBudgetDiscussions(TCostsBudget* Budget)
{
    ForEachDiscussion(Budget, [&](TCostsBudgetOpponentBudget* O, int i) { RTFBudgetDiscussion(Budget, O, i); });
}

// A null OpponentBudget means the own budget. That one test selects the description in the
// heading, the source of the phase rows, the field for the claimed amount and the filling of empty
// cells.
void TCostsBudgetTemplatev3::RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                                                 int)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Budget)
        return;
    TAddendumRows Rows(*this, *RTF);
    RTF->NewPage();
    Rows.HeadingRows(*Budget, 3353, AddendumWidth, AddendumWhite,
                     {{"Concerning the Budget for:",
                       PlainRtf(OpponentBudget ? OpponentBudget->Description() : Budget->MainClientStatus())}});
    Rows.Cell(AddendumWidth, AddendumNone, AddendumNone, AddendumNone, AddendumNone, DiscussionShading(), vaCentre);
    Rows.Text(BoldRtf(QStringLiteral("Budget discussion report")), paCentre);
    Rows.EndRow(500);

    // Right-hand edges again, so the widths are the differences: 2170, 1183, 1183, 10131 and the
    // rest up to AddendumWidth. The second edge equals the 3353 passed to HeadingRows(), so change
    // the two together.
    const int32_t Edges[] = {2170, 3353, 4536, 14667, AddendumWidth};
    const int32_t H = AddendumHeavy, T = AddendumThin;
    for (int32_t Edge : Edges)
        Rows.Cell(Edge, H, H, H, H);
    for (const char* Title : {"Phase", "Claimed", "Offered", "", "Judge"})
        Rows.Text(*Title ? BoldRtf(QString::fromLatin1(Title)) : QString());
    Rows.EndRow();

    const TColor Fills[] = {AddendumWhite, HighlightColour(), OfferedColour(), AddendumWhite, JudgeColour()};
    // An opponent's empty cells hold a space; the own budget's stay empty.
    const auto Shown = [&](const QString& Rtf) { return OpponentBudget && Rtf.isEmpty() ? QStringLiteral(" ") : Rtf; };
    // Amounts are read by field name from whatever object is passed as On, so one row builder
    // serves both an opponent's phases and the own budget's parts. The judge's column gets no
    // figure in either case.
    const auto PhaseRow = [&](TkrObj* On, const QString& Description, const QString& Discussion, const char* Claimed) {
        Rows.Cell(Edges[0], H, T, T, T, Fills[0]);
        for (int c = 1; c < 4; ++c)
            Rows.Cell(Edges[c], T, T, T, T, Fills[c]);
        Rows.Cell(Edges[4], T, H, T, T, Fills[4]);
        Rows.Text(PlainRtf(Description));
        Rows.Text(Shown(Rows.Money(Claimed, On)), paRight);
        Rows.Text(Shown(Rows.Money("Offered", On)), paRight);
        Rows.Text(Shown(PlainRtf(Discussion)));
        Rows.Text(OpponentBudget ? QStringLiteral(" ") : QString());
        Rows.EndRow(500);
    };
    // Both branches below set these two, and the total row relies on it: it reads the same field
    // from the whole that the phase rows read from the parts.
    TkrObj* Totals = nullptr;
    const char* Claimed = nullptr;
    if (OpponentBudget) {
        Totals = OpponentBudget;
        Claimed = "NetTotal";
        // An opponent's phases are objects of the same class as the opponent's budget itself,
        // which is why "NetTotal" works for the rows and for the total.
        for (int i = 0; i < OpponentBudget->Phases()->Count(); ++i)
            if (auto* E = dynamic_cast<TCostsBudgetOpponentBudget*>(OpponentBudget->Phases()->GetItem(i)))
                PhaseRow(E, E->Description(), E->Discussion(), Claimed);
    } else {
        TCostsBudgetSchedules* S = Budget->Schedules();
        Totals = S;
        Claimed = "GrandTotal";
        for (int i = 0; i < S->PartCount(); ++i)
            if (auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i)))
                PhaseRow(Part, Part->Description(), Part->Discussion(), Claimed);
    }
    // The total row has heavy lines throughout. Its texts do not pass through Shown(), so its last
    // two cells stay empty for an opponent as well.
    for (int c = 0; c < 5; ++c)
        Rows.Cell(Edges[c], H, H, H, H, Fills[c]);
    Rows.Text(BoldRtf(QStringLiteral("Total")));
    Rows.Text(Rows.Money(Claimed, Totals), paRight);
    Rows.Text(Rows.Money("Offered", Totals), paRight);
    Rows.Text(QString());
    Rows.Text(QString());
    Rows.EndRow();
}
