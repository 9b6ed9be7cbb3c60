// The CCFS forms' list tables: the schedule of events, the expert fees, the
// disbursements, and the costs summary.
#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

#include "core/bill/bill.h"
#include "export/options/caseplanexportoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/procstepevents.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::ccfs;

namespace {

// "\fs18 " and the text; the prefix made once, as the schedule of events
// writes it into every cell of a row an event.
TRTFText Small(const TRTFText& Text)
{
    // The space after \fs18 ends the control word and is not printed. Without it a cell holding
    // the row number 1 would read \fs181, a font size, and the number would vanish. The size is in
    // half-points, so 18 is 9 point.
    static const TRTFText Prefix = F("\\fs18 ");
    return Prefix + Text;
}
// For plain case text, which is converted first and then takes the same prefix. Text that already
// carries RTF must come in as TRTFText and use the overload above.
TRTFText Small(const QString& DataText) { return Small(D(DataText)); }

// Takes right-hand edges, not widths: {520, 1760} gives a second cell 1240 wide. The edges must
// rise from left to right and match the table's filled rows, or the blank rows will not line up
// with them.
QList<TClaimCell> EmptyCells(std::initializer_list<int32_t> Edges)
{
    QList<TClaimCell> Cells;
    for (int32_t Edge : Edges)
        Cells << Empty(Edge, Box);
    return Cells;
}

// The one test behind the A/E marks in all three list tables: a cptFuture part is estimated, and a
// part of any other type counts as actual.
bool Estimated(const TCasePlanPart* Part) { return Part->PartType() == cptFuture; }

} // namespace

// ---- B. The schedule of events ----------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportScheduleOfEvents(TCasePlan* Doc)
{
    // Any team size other than 3 gets the layout for two fee earners, without the leading counsel
    // columns.
    const bool Three = EventsTeamSize(Doc) == 3;
    // The event type column gives up the space from 4080 to 6180 for the extra pair of columns.
    // The edges from 6180 rightwards are then the same in both layouts.
    const int32_t TypeEdge = Three ? 4080 : 6180;
    // The initials and price edges of each fee earner, in column order.
    const QList<int32_t> Earners = Three ? QList<int32_t>{4930, 6180, 7030, 8280, 9130, TableEdge}
                                         : QList<int32_t>{7030, 8280, 9130, TableEdge};
    auto Heading = [](const QString& Description) { return F("{\\b\\fs18 ") + D(Description) + F("}"); };

    Row({}, {Text(TableEdge, Box, "{\\b B. Chronological Schedule of Events}")});
    // The heading takes two rows. The number, date and event type cells start a vertical merge
    // here and are continued by the mtMerge cells of Second, so their edges must be the same in
    // both.
    QList<TClaimCell> First{M(Empty(520, Box), mtFirst), M(Text(1760, Box, "{\\b\\fs18 Date}", paCentre), mtFirst),
                            M(Text(TypeEdge, Box, "{\\fs18 {\\b Event Type}\\par 1 event can be claimed per day}"),
                              mtFirst)};
    if (Three) {
        // Each name spans its earner's initials and price columns, so its edge is the price edge
        // of the pair: 6180 for the solicitor, 8280 for leading counsel and TableEdge for junior
        // counsel.
        First << Cell(6180, Box, Heading(Doc->SolicitorEventsDescription()))
              << Cell(8280, Box, Heading(Doc->LeadingCounselEventsDescription()), paCentre);
    } else {
        // Without leading counsel the solicitor moves one pair to the right, to initials at 7030
        // and price at 8280, so the name ends at 8280 here.
        First << Cell(8280, Box, Heading(Doc->SolicitorEventsDescription()));
    }
    First << Cell(TableEdge, Box, Heading(Doc->JuniorCounselEventsDescription()), paCentre);
    Row({}, First);
    QList<TClaimCell> Second{M(Empty(520, Box), mtMerge), M(Empty(1760, Box), mtMerge),
                             M(Empty(TypeEdge, Box), mtMerge)};
    // Steps by two because Earners holds pairs, initials then price. The list must keep an even
    // length, as i + 1 is read without a check.
    for (int i = 0; i < Earners.size(); i += 2)
        Second << Text(Earners[i], Box, "\\fs18 Initials") << Text(Earners[i + 1], Box, "\\fs18 Price \xC2\xA3");
    Row({}, Second);

    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    // The advocates are the plan's bill's: found once for the schedule, not
    // through every event's owners.
    const auto* Bill = dynamic_cast<const TBill*>(Doc->FindOwner(u"TBill"));
    // One fee earner's initials and price on a line.
    auto Advocate = [&](const TCasePlanSchItem& Line, kr::eventplan::TAdvocate Who, TEventFEType Kind,
                        bool FASCounsel) -> std::pair<QString, QString> {
        // An enabled advocate comes first, so a line that also has counsel under FAS shows the
        // initials and the price, not the word FAS.
        if (const TAdvocateEvent* On = kr::eventplan::EnabledAdvocate(Line, Who))
            return {On->InitialsEx(Bill), Doc->EventRatesStr(Line.Events(), Kind, false)};
        const TProcStepEvent* E = Line.Events();
        // An empty pair still produces two cells, which keeps the row's columns in place. The
        // solicitor is asked for with FASCounsel false, so a line with no enabled solicitor always
        // ends here.
        if (!FASCounsel || !E || !Line.EventsCounselFAS())
            return {};
        // Anyone but leading counsel is read as junior counsel. That holds because the solicitor's
        // call has already returned above.
        const TAdvocateEvent* A =
            Who == kr::eventplan::TAdvocate::LeadingCounsel ? E->LeadingCounsel() : E->JuniorCounsel();
        // A negative index counts as nobody assigned, while 0 is a valid assignment. In the first
        // case the cells stay empty, with no FAS against a missing name.
        if (!A || A->AssignmentIndex() < 0)
            return {};
        return {A->Initials(), QStringLiteral("FAS")};
    };
    // Declared outside the walk because PadRows needs the final count afterwards. If no part is
    // visited it stays 0 and the table is made of blank rows alone.
    int Counter = 0;
    WalkFormParts(Doc, [&](TCasePlanPart* Part, int Before) {
        // The numbering runs on from part to part: when Before is 4, this part's first row is
        // number 5.
        Counter = Before;
        TExportingList* Items = Part->Items();
        const TRTFText Mark = F(Estimated(Part) ? " (E)" : " (A)");
        for (int i = 0; i < Items->Count(); ++i) {
            // The cast is unchecked, so it relies on the part's list holding TCasePlanSchItem
            // objects. The disbursement lists further down are read on the same terms.
            auto& Line = *static_cast<TCasePlanSchItem*>(Items->GetItem(i));
            QList<TClaimCell> Cells{
                Cell(520, Box, Small(QString::number(Counter + 1))),
                Cell(1760, Box, Small(Phrase(Phrases->Date(), &Line) + Mark)),
                Cell(TypeEdge, Box, Small(Line.Description()))};
            // j is the index of the pair's initials edge, and the price takes j + 1. The calls
            // below must go from left to right, since each one appends to the end of the row.
            auto Pair = [&](int j, const std::pair<QString, QString>& P) {
                Cells << Cell(Earners[j], Box, Small(P.first), paCentre)
                      << Cell(Earners[j + 1], Box, Small(P.second), paRight);
            };
            Pair(0, Advocate(Line, kr::eventplan::TAdvocate::Solicitor, ertSolicitor, false));
            if (Three)
                Pair(2, Advocate(Line, kr::eventplan::TAdvocate::LeadingCounsel, ertLeader, true));
            // Junior counsel has the last pair in both layouts: index 4 of six edges with three
            // fee earners, index 2 of four with two.
            Pair(Three ? 4 : 2, Advocate(Line, kr::eventplan::TAdvocate::JuniorCounsel, ertJunior, true));
            Row({}, Cells);
            ++Counter;
        }
        // The walk needs the number of rows this part wrote. Every item gets a row here, so that
        // is the whole list; the expert and disbursement tables skip lines and must count their
        // own.
        return int(Items->Count());
    });
    // Built from the same edges as the filled rows: three fixed cells and the earners' pairs,
    // which makes nine cells with three fee earners and seven with two.
    QList<TClaimCell> Blank = EmptyCells({520, 1760, TypeEdge});
    for (int32_t Edge : Earners)
        Blank << Empty(Edge, Box);
    PadRows(Counter, ScheduleRows, Blank);
    Row({}, {Empty(TableEdge, kr::eventplan::TopAndBottom)});
    // The certification is one row, its heading, sentence and signature
    // line kept on one page.
    Row({0, 0, pkTogether},
        {Cell(TableEdge, Box,
              F("{\\b Certification to be signed when submitting Final CCFS Form:} \\line\\line I confirm the "
                "events listed in Section B above actually occurred & were attended as indicated. "
                "\\line\\line Signed:")
                  + F(QString(47, u' ')) + F("Date: \\line "))});
}

// ---- D. Expert fees and disbursements ---------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportExpertFees(TCasePlan* Doc)
{
    Row({}, {Text(TableEdge, NoRules, "{\\b Expert Fees}")});
    // Edges and Heads are read by the same index and must both keep nine entries, as the loop's
    // limit is a plain 9. The filled rows and the blank row below repeat these edges, so a column
    // has to be moved in all three places.
    const int32_t Edges[] = {2500, 3235, 4200, 5160, 6350, 7310, 8280, 9410, TableEdge};
    const char* Heads[] = {"{\\b\\fs18 Expert Name and if A/E}", "{\\b\\fs18 Apportionment (%)}",
                           "{\\b\\fs18 Expert Type}",            "{\\b\\fs18 Hourly Rate (\xC2\xA3)}",
                           "{\\b\\fs18 Total Prep Cost (\xC2\xA3)}", "{\\b\\fs18 Travel Time Costs (\xC2\xA3)}",
                           "{\\b\\fs18 Other Costs (\xC2\xA3)}", "{\\b\\fs18 Net Cost (\xC2\xA3)}",
                           "{\\fs18 {\\b Vat (\xC2\xA3)} (if applicable)}"};
    QList<TClaimCell> HeadCells;
    // The index starts at 0, so the one head left out of the merge is Total Prep Cost.
    for (int i = 0; i < 9; ++i)
        HeadCells << M(Text(Edges[i], Box, Heads[i], paCentre), i == 4 ? mtNone : mtFirst);
    Row({}, HeadCells);
    const int Written = WalkFormParts(Doc, [&](TCasePlanPart* Part, int) {
        int n = 0;
        // Plain text here, unlike the schedule's mark, because it is joined to the payee's name
        // before Small converts the two together.
        const QString Mark = QString::fromLatin1(Estimated(Part) ? " (E)" : " (A)");
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            const auto& Line = *static_cast<TCasePlanSchItem*>(Disbs->GetItem(i));
            // This table and the disbursements table read the same list and divide it by work
            // type. A line lands in at most one of them, and a line of a third type in neither.
            if (Line.WorkType() != ewtExpert)
                continue;
            Row({}, {N(Cell(2500, Box, Small(Line.Payee() + Mark)), Line.Notes()),
                     Cell(3235, Box, Small(Line.PercentageStr(QString(), false)), paCentre),
                     Cell(4200, Box, Small(Line.ExpertTypeCode()), paCentre),
                     Cell(5160, Box, Small(Line.ExpertPrepRateStr()), paRight),
                     Cell(6350, Box, Small(Line.ExpertPrepCostStrEx()), paRight),
                     Cell(7310, Box, Small(Line.ExpertTravelCostsStrEx()), paRight),
                     Cell(8280, Box, Small(Line.ExpertOtherCostsStrEx()), paRight),
                     Cell(9410, Box, Small(Line.ExpertStrEx()), paRight),
                     Cell(TableEdge, Box, Small(Line.VatAmountStrEx()), paRight)});
            ++n;
        }
        // Returns the rows written, not the lines looked at. With ten lines of which two are
        // experts it returns 2, and PadRows is then told of the rows that are really on the page.
        return n;
    });
    PadRows(Written, ExpertRows, EmptyCells({2500, 3235, 4200, 5160, 6350, 7310, 8280, 9410, TableEdge}));
    // The total comes from the schedules and is not added up from the rows above, so a change to
    // the row filter does not change it. The VAT column has no total, and its cell is shaded
    // instead.
    Row({}, {Text(8280, Box, "{\\b\\fs18 Net Total}", paRight),
             Cell(9410, Box, Small(Doc->Schedules()->ExpertEventsNetAmountStrEx()), paRight),
             Shaded(Empty(TableEdge, Box), 0x808080, 100)});
}

void TCasePlanEventsCCFSJune2019Template::ExportDisbursements(TCasePlan* Doc)
{
    Row({}, {Text(TableEdge, OpenBottom, "{\\b Disbursements}")});
    Row({}, {Text(5270, Box, "{\\fs18 {\\b Disbursement Type} (please quote any applicable rates (\xC2\xA3) and dates)}"),
             Text(6520, Box, "{\\b\\fs18 Apportionment (%)}", paCentre),
             Text(7770, Box, "{\\b\\fs18 Net Cost (\xC2\xA3)}", paCentre),
             Text(8960, Box, "{\\fs18 {\\b VAT (\xC2\xA3)} (if applicable)}", paCentre),
             Text(TableEdge, Box, "{\\b\\fs18 Estimate or actual (A/E)}", paCentre)});
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    const int Written = WalkFormParts(Doc, [&](TCasePlanPart* Part, int) {
        int n = 0;
        // A bare letter, without the brackets of the other two tables, because here the mark has a
        // column of its own.
        const QString Mark = QString::fromLatin1(Estimated(Part) ? "E" : "A");
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* Line = static_cast<TCasePlanSchItem*>(Disbs->GetItem(i));
            if (Line->WorkType() != ewtDisb)
                continue;
            Row({}, {Cell(5270, Box, Small(Phrase(Phrases->Disbs(), Line))),
                     Cell(6520, Box, Small(Line->PercentageStr(QString(), false)), paCentre),
                     Cell(7770, Box, Small(Line->DisbursementStrEx()), paRight),
                     Cell(8960, Box, Small(Line->VatAmountStrEx()), paRight),
                     Cell(TableEdge, Box, Small(Mark), paCentre)});
            ++n;
        }
        return n;
    });
    // The five edges are those of the filled rows and must change along with them.
    PadRows(Written, DisbursementRows, EmptyCells({5270, 6520, 7770, 8960, TableEdge}));
    // Only the net cost is totalled, again from the schedules. The VAT and A/E cells are shaded to
    // show that no figure belongs there.
    Row({}, {Text(6520, Box, "{\\b\\fs18 Net total}", paRight),
             Cell(7770, Box, Small(Doc->Schedules()->OtherDisbsEventsNetAmountStrEx()), paRight),
             Shaded(Empty(8960, Box), 0x808080, 100), Shaded(Empty(TableEdge, Box), 0x808080, 100)});
}

// ---- I. The costs summary ---------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportCostsSummary(TCasePlan* Doc)
{
    // All the amounts below come from here ready made, and nothing is summed in this method.
    // Adding or dropping a row therefore leaves the totals as they are.
    TCasePlanSchedules* S = Doc->Schedules();
    const QString Sol = Doc->SolicitorEventsDescription();
    const QString Jun = Doc->JuniorCounselEventsDescription();
    const QString Lead = Doc->LeadingCounselEventsDescription();
    using TList = std::vector<std::unique_ptr<TCasePlanEvents>>;
    using TKind = TCasePlanEventItem* (TCasePlanEvents::*)() const;
    // One pass over a list for one kind of event: the first tally's row
    // always when FirstAlways, every other only with events.
    auto Kinds = [&](const TList& List, TKind Kind, const char* Label, bool FirstAlways) {
        // Kind is a pointer to a member function, called through get() because unique_ptr has no
        // ->* of its own. The last argument means "only with events": with FirstAlways it is false
        // for tally 0 and true for tally 1 onwards. An empty list writes no row at all, even with
        // FirstAlways.
        for (size_t i = 0; i < List.size(); ++i)
            ExportEventKindRow((List[i].get()->*Kind)(), D(List[i]->Description()) + F(Label),
                               !(FirstAlways && i == 0));
    };
    auto Money = [&](const TRTFText& Caption, const TRTFText& Net, const TRTFText& Vat) {
        // The caption cell runs to 7320, across the heading's first three columns, so the amounts
        // fall under Net total and VAT.
        Row({}, {Cell(7320, Box, Caption), Cell(9130, Box, Net, paRight), Cell(TableEdge, Box, Vat, paRight)});
    };
    auto Plain = [&](const QString& Who, const char* Caption, const QString& Net, const QString& Vat) {
        // Who and Caption are joined with nothing between them, which is why captions that follow
        // a name begin with a space.
        Money(D(Who) + F(Caption), D(Net), D(Vat));
    };
    // A total: its caption inside CaptionOpen ... "}", both amounts inside
    // Open ... "}".
    auto Totals = [&](const char* CaptionOpen, const char* Open, const TRTFText& Caption, const QString& Net,
                      const QString& Vat) {
        // The opening strings bring their own "{" and the "}" is added here. A caller that passes
        // a string without the brace would leave the RTF groups unbalanced.
        Money(F(CaptionOpen) + Caption + F("}"), F(Open) + D(Net) + F("}"), F(Open) + D(Vat) + F("}"));
    };
    auto Total = [&](const char* Open, const TRTFText& Caption, const QString& Net, const QString& Vat) {
        Totals(Open, Open, Caption, Net, Vat);
    };
    auto Uplift = [&](const QString& Who, const QString& Net, const QString& Vat) {
        // Keeps all five columns of the heading, with the number and price cells left empty, since
        // an uplift has neither.
        Row({}, {Cell(3520, Box, D(Who) + F(" uplift @ 5%")), Empty(5330, Box), Empty(7320, Box),
                 Cell(9130, Box, D(Net), paRight), Cell(TableEdge, Box, D(Vat), paRight)});
    };

    Row({}, {Text(TableEdge, Box, "{\\b I. Costs Summary (all figures excluding VAT)}")});
    Row({}, {Empty(3520, Box), Text(5330, Box, "{\\b No. of Events}", paCentre),
             Text(7320, Box, "{\\b Event Price (\xC2\xA3)}", paCentre),
             Text(9130, Box, "{\\b Net total (\xC2\xA3)}", paCentre), Text(TableEdge, Box, "{\\b VAT (\xC2\xA3)}", paCentre)});

    const TList& SolList = S->SolicitorEvents();
    // Rows are grouped by kind, not by tally: with two tallies, both Full Events rows come before
    // any non-attendance row. Full events, under run and over run pass true and so keep a row at
    // zero; the other kinds show only when they have events.
    Kinds(SolList, &TCasePlanEvents::Event, " Full Events", true);
    Kinds(SolList, &TCasePlanEvents::NoAttendance, " Non-attendance events", false);
    Kinds(SolList, &TCasePlanEvents::EventWithCounsel, " events with Counsel", false);
    Kinds(SolList, &TCasePlanEvents::UnderRun, " under run days", true);
    Kinds(SolList, &TCasePlanEvents::UnderRunWithCounsel, " under run days with Counsel", false);
    Kinds(SolList, &TCasePlanEvents::OverRun, " over run days", true);
    Kinds(SolList, &TCasePlanEvents::OverRunWithCounsel, " over run days with Counsel", false);
    // Tests the amount itself, not its formatted text, so the row is left out only when the uplift
    // is exactly zero.
    if (!S->SolicitorUplift().IsZero())
        Uplift(Sol, S->SolicitorUpliftStr(), S->SolicitorUpliftVatStr());
    // The literal is split before 707 because a hex escape takes in every hex digit that follows
    // it; joined up, the digits would become part of \xA3.
    if (WantSolicitorFAS() || S->HasEventsFAS())
        Plain(Sol, " Advocacy FAS (only applicable if using \xC2\xA3" "707 + FAS model)", S->EventsFASNetAmountStr(),
              S->EventsFASVatAmountStr());
    Plain(Sol, " Escaped hourly rate work (Section F)", S->EscapedProfitAndDisbsStr(), S->EscapedProfitAndDisbsVatStr());
    // This total comes before the expert fees and disbursements, which are listed next and
    // followed by the overall total. The order of the rows shows the reader which figures each
    // total covers.
    Total("{\\b\\i ", D(Sol) + F(" Total"), S->SolicitorEventsAndEscapedNetStr(), S->SolicitorEventsAndEscapedVatStr());
    Plain(QString(), "Expert Fees", S->ExpertEventsNetAmountStrEx(), S->ExpertEventsVatAmountStrEx());
    Plain(QString(), "Disbursements", S->OtherDisbsEventsNetAmountStrEx(), S->OtherDisbsEventsVatAmountStrEx());
    Total("{\\b ", D(Sol) + F(" Overall Total"), S->SolicitorEventsAndDisbsAndEscapedNetStrEx(),
          S->SolicitorEventsAndDisbsAndEscapedVatStrEx());

    const TList& JunList = S->JuniorEvents();
    // Counsel's lists ask for three kinds only; the non-attendance and with-counsel kinds are
    // asked for the solicitor alone.
    Kinds(JunList, &TCasePlanEvents::Event, " Full Events", true);
    Kinds(JunList, &TCasePlanEvents::UnderRun, " under run days", true);
    Kinds(JunList, &TCasePlanEvents::OverRun, " over run days", true);
    if (!S->JuniorCounselUplift().IsZero())
        Uplift(Jun, S->JuniorCounselUpliftStr(), S->JuniorCounselUpliftVatStr());
    Plain(Jun, " FAS fees", S->JuniorCounselFGFEventsAmountStr(), S->JuniorCounselFGFEventsVatAmountStr());
    Plain(Jun, " disbursements/travel time", S->JuniorCounselDisbsAndTravelEventsAmountStr(),
          S->JuniorCounselDisbsAndTravelEventsVatAmountStr());
    Plain(Jun, " Escaped hourly rate work (Section F)", S->EscapedJuniorCounselStrEx(),
          S->EscapedJuniorCounselVatStrEx());
    Total("{\\b ", D(Jun) + F(" Total"), S->JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelNetStrEx(),
          S->JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelVatStrEx());

    const bool Leader = HasLeadingCounsel();
    // The detail rows depend only on whether the form has leading counsel, so a form without one
    // skips the whole block, whatever the amounts are.
    if (Leader) {
        const TList& LeadList = S->LeaderEvents();
        Kinds(LeadList, &TCasePlanEvents::Event, " Full Events", true);
        Kinds(LeadList, &TCasePlanEvents::UnderRun, " under run days", true);
        Kinds(LeadList, &TCasePlanEvents::OverRun, " over run days", true);
        if (!S->LeadingCounselUplift().IsZero())
            Uplift(Lead, S->LeadingCounselUpliftStr(), S->LeadingCounselUpliftVatStr());
        Plain(Lead, " FAS / FGF fees", S->LeadingCounselFGFEventsAmountStr(),
              S->LeadingCounselFGFEventsVatAmountStr());
        Plain(Lead, " disbursements/travel time", S->LeadingCounselDisbsAndTravelEventsAmountStr(),
              S->LeadingCounselDisbsAndTravelEventsVatAmountStr());
        Plain(Lead, " Escaped hourly rate work (Section F)", S->EscapedLeadingCounselStrEx(),
              S->EscapedLeadingCounselVatStrEx());
    }
    // The total has a wider test than the rows above it. Without leading counsel on the form, a
    // net amount that is not zero still gets its total row, so it does not enter the costs unseen;
    // with leading counsel the row appears even at zero.
    if (Leader || !S->LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelNet().IsZero())
        Total("{\\b ", D(Lead) + F(" Total"), S->LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelNetStrEx(),
              S->LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelVatStrEx());
    Total("{\\b ", F("Previous Solicitor Costs"), S->PrevSolEventsAmountStr(), S->PrevSolEventsVatAmountStr());
    // The one total whose caption and amounts differ in style: the caption is bold, and the
    // amounts are bold and underlined. That is why it calls Totals directly.
    Totals("{\\b ", "{\\b\\ul ", F("Total Costs"), S->TotalEventsAmountStrEx(), S->TotalEventsVatAmountStrEx());
}
