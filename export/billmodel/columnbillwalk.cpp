// The order of a column bill: the document from the front sheet to the
// marked summaries, the body part by part, and inside each part the
// sections in their fixed order, with the separate schedules as a pass of
// their own.
//
// A walk runs in one of three numbering passes. Exploring (deExplore)
// writes nothing at all, but every line writer it reaches takes its item
// number exactly where the writing pass would, so the legal-aid schedule
// written afterwards (deStored) can print the inter-partes bill's numbers.
// So every heading, blank line and text line is guarded by "writing", and
// every numbered line is reached in both passes alike.

#include "export/billmodel/columnbill.h"

#include "core/framework/ownercast.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/ownerwalk.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportchoices.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

#include <utility>
#include <vector>

namespace {

// Writes Body into a new section of the RTF writer, and closes the section
// again however Body ends, so that a failing writer never leaves a section
// open; After runs once the section has ended, on either path.
template <class TBody, class TAfter>
void InSection(bool NewPage, bool RestartPageNumbering, TBody&& Body, TAfter&& After)
{
    // Shared by the normal and the failing path, so both end the section before After runs. The
    // writer is asked for again here instead of being kept from the start.
    auto End = [&] {
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->EndSection(RestartPageNumbering);
        After();
    };
    // Without an RTF writer no section is opened, but Body and After still run, so they must cope
    // with a missing writer themselves.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->StartSection(NewPage);
    try {
        Body();
    } catch (...) {
        // The section is closed before the exception travels on; After runs here too, so it must
        // not rely on Body having finished.
        End();
        throw;
    }
    End();
}
template <class TBody>
void InSection(bool NewPage, bool RestartPageNumbering, TBody&& Body)
{
    InSection(NewPage, RestartPageNumbering, std::forward<TBody>(Body), [] {});
}

// The line that closes the bill's body: the program that produced it. It
// keeps with the paragraph that ends the section, so that the body's last
// line, kept with it, never leaves it alone on a page.
void WriteProducedBy()
{
    // The leading \par puts an empty line above, and \fs16 is 8 point, since RTF counts half
    // points. The program's name is escaped as data between the two fragments, and the last
    // fragment closes the group the first one opened.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->Para(TRTFText::Fragment(QStringLiteral("\\par {\\fs16")) + TRTFText::Plain(kr::AppID()) +
                      TRTFText::Fragment(QStringLiteral("}")),
                  pkNext, paLeft);
}

bool ScheduleWithBill()
{
    // The choice is read from the current bill, not from the bill being exported. No current bill,
    // or options of another type, counts as no separate schedule.
    const TBill* Bill = Current->Bill();
    const auto* Choices =
        Bill ? dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions()) : nullptr;
    return Choices && Choices->ScheduleWithBill();
}

template <class T>
T* ItemAt(TExportingList* List, int i)
{
    return kr::OwnerCast<T>(List->GetItem(i));
}

} // namespace

// Gives null when there is no schedule template or when it is of another kind, so callers test the
// result before writing a heading.
TBillScheduleWriter* TColumnBill::ScheduleWriter() const { return dynamic_cast<TBillScheduleWriter*>(FSchTemplate); }

// Document assembly

void TColumnBill::RTFExport(TExportingDocument* Doc)
{
    // The base class's export runs for any document; what follows is for bills, and another kind
    // of document stops at the cast.
    TExportingTemplate::RTFExport(Doc);
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    if (!Bill)
        return;
    // Each line's fields find the line's bill once for the whole walk.
    const kr::billmodel::TOwnerWalk Walk;
    // The bill is the template's only for the length of the export, so no
    // later call reads a bill that may be gone.
    struct TClearBill
    {
        TColumnBill& Template;
        // Runs on an exception as well as on a normal return, so a failed export does not leave
        // the template pointing at its bill.
        ~TClearBill()
        {
            Template.FEXportingBill = nullptr;
            Template.FWalkFormats = {};
        }
    } Clear{*this};
    // Set before ExportDocument because the chronology, which has no part to ask, finds its bill
    // through this member. The formats are emptied here as well as at the end, so this walk starts
    // with none from an earlier one.
    FEXportingBill = Bill;
    FWalkFormats = {};
    // The walk asks the same phrases for line after line, and nothing
    // changes them while it writes.
    const TExportPhrasesHeld Phrases;
    ExportDocument(Bill);
}

void TColumnBill::ExportDocument(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const TBillColumnLines Lines = RequestedColumnLines(Bill);
    // Drawn lines serve two cases: when they are asked for, and when table lines are asked for but
    // this template cannot make them.
    if (Lines == bclGraphic || (Lines == bclTable && !SupportsTableLines()))
        SetupGraphicColumnLines(Bill);

    // A run for the schedules alone skips the front sheet, the body and the phase summary here,
    // and the closing template and marked summaries further down.
    if (!SchedulesOnly) {
        if (FFSTemplate) {
            SetColumnLines(false);
            FFSTemplate->RTFExport(Bill);
        }
        // When a phase summary section follows, the body's section ends without restarting the
        // page numbers and the summary's section does it instead.
        InSection(
            true, PartsByPhase() != pbpBill,
            [&] {
                // Switched on again here because the front sheet was written with the lines off.
                // The other templates below likewise switch them off before they write.
                SetColumnLines(true);
                ApplyPageSettings(Bill);
                // The single writing pass covers an ordinary bill and also a legal-aid schedule
                // that has no host bill to take its numbers from.
                if (!IsCLSSchedule || !FHostBillForCLSSchedule) {
                    ExportBillBody(Bill, deNone);
                    return;
                }
                // The host bill hands out its item numbers without
                // writing; the legal-aid schedule then prints them.
                FHostBillForCLSSchedule->ExportBillBody(Bill, deExplore);
                // The exploring pass has to be finished before this conversion. It walks the
                // bill's own parts to hand out the numbers, while the deStored pass walks the
                // legal-aid parts and prints them.
                TExportingBillSchedules* Sch = Bill->Schedules();
                const TCLSScheduleScope Scope(Sch);
                Sch->ConvertToCLSSchedule();
                ExportBillBody(Bill, deStored);
            },
            WriteProducedBy);
        if (PartsByPhase() == pbpBill)
            InSection(true, true, [&] {
                if (RTF) {
                    // The phase table sets columns of its own, so the body's drawn lines and its
                    // header would not match it.
                    RTF->SetDoGraphicColumnLines(false);
                    RTF->SetHeaderText(TRTFText());
                }
                ExportPhaseSummary(Bill, false, true);
            });
    }

    // The fee earners' schedule accompanies the separate schedules of a full export. It is left
    // out of the legal-aid schedule and of a run for the schedules alone.
    if (!IsCLSSchedule && ScheduleWithBill() && !SchedulesOnly && FFETemplate && Bill->FeeEarnerInfoInSchedule()) {
        SetColumnLines(false);
        FFETemplate->RTFExport(Bill);
    }

    // SchedulesOnly is enough by itself, even when the bill's choices do not ask for a schedule
    // with the bill. The legal-aid schedule has no schedules of its own.
    if (!IsCLSSchedule && (ScheduleWithBill() || SchedulesOnly))
        InSection(true, false, [&] {
            SetColumnLines(false);
            ApplyPageSettings(Bill);
            if (FSchTemplate && RTF) {
                // The schedules carry the schedule template's own header
                // and footer.
                const TBillExportOptions* P = FSchTemplate->ExportOptions()->BillEP();
                // The header and footer phrases come from the schedule template but their tokens
                // are filled from this bill. What comes back is already RTF, hence Fragment and
                // not Plain.
                TkrObjTokenData Data(Bill);
                RTF->SetHeaderText(TRTFText::Fragment(EvaluatePhrase(FSchTemplate, P->Header(), &Data)));
                RTF->SetFooterText(TRTFText::Fragment(EvaluatePhrase(FSchTemplate, P->Footer(), &Data)));
            }
            ExportSchedules(Bill);
        });

    if (!SchedulesOnly) {
        if (FBSTemplate) {
            SetColumnLines(false);
            FBSTemplate->RTFExport(Bill);
        }
        // Declared outside the section because the result is needed once it has closed: a marked
        // phase summary follows only if marked summaries were written, and it gets a section to
        // itself.
        bool Marked = false;
        InSection(true, false, [&] {
            SetColumnLines(true);
            Marked = ExportMarkedSummaries(Bill);
        });
        if (Marked && PartsByPhase() == pbpBill)
            InSection(true, true, [&] { ExportPhaseSummary(Bill, true, true); });
    }
}

// Bill body

void TColumnBill::ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch)
        return;
    TExportingList* Parts = nullptr;
    // Exploring and plain writing walk the same list, which is what lets the numbers of one pass
    // match the other. Stored numbers are printed from the legal-aid parts.
    if (DummyExport != deStored)
        Parts = Sch->Parts();
    else if (IsCLSSchedule)
        Parts = Sch->CLSScheduleParts();
    else
        return; // only the legal-aid schedule prints stored numbers
    bool PageStarted = false;
    Sch->SetDoingChronology(false);
    ExportNarrativeRatesEnh(Bill, DummyExport, nullptr);
    // The chronology is written in the plain pass alone. It asks for psdInfo, which skips items,
    // disbursements and amounts, so leaving it out of the exploring pass does not shift any
    // number.
    if (PartsByPhase() == pbpBill && Bill->ShowChronology() && DummyExport == deNone)
        ExportChronology(Bill);
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Part = ItemAt<TExportingBillPart>(Parts, i);
        if (!Part)
            continue;
        // The schedules object holds one value at a time, so it is set for each part before that
        // part is written.
        Sch->SetNatureOfProceedings(Part->NatureOfProceedings());
        ExportPart(Part, false, DummyExport, PageStarted, true);
    }
    // The exploring pass ends here. A line that takes an item number must not be added below this
    // point, as exploring would not count it.
    if (DummyExport == deExplore)
        return;
    // The summary of the parts, the bill's breakdown and the legal-aid
    // summary each stand on one page with their totals and headings; the
    // body's last line keeps with what follows it (the table's closing
    // rows, the "Produced by" line). Kept as one, they would be more than a
    // page, which LibreOffice then breaks anywhere, leaving the last line
    // alone on a page.
    const bool LegalAidSummary = !IsCLSSchedule && WritesLegalAidSummary();
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->StartTableForKeptRows();
    {
        TRTFKeepWithNext Keep(kr::ExportRTFWriter());
        struct TEndsBody
        {
            // Cleared by a destructor so that an exception in a summary cannot leave the flag set
            // for a later export.
            bool& Flag;
            ~TEndsBody() { Flag = false; }
        } EndsBody{FSummaryEndsBody};
        // Read by ExportBillSummary at its last line. When a legal-aid summary follows, the flag
        // is false and that line lets go, leaving the legal-aid summary to end the body.
        FSummaryEndsBody = !LegalAidSummary;
        if (Parts->Count() > 1)
            ExportPartSummary(Bill, false);
        ExportBillSummary(Bill, false);
    }
    if (LegalAidSummary) {
        // A second block, separate from the one above, so that a page break may fall between the
        // two summaries.
        TRTFKeepWithNext Keep(kr::ExportRTFWriter());
        ExportLegalAidSummary(Bill);
    }
}

// One part

void TColumnBill::ExportPart(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport,
                             bool& PageStarted, bool WithHeaderFooter)
{
    TExportingBill* Bill = Part ? Part->ExportingBill() : nullptr;
    if (!Bill)
        return;
    // Headings, blank lines and plain text depend on this. The section calls below do not, because
    // the exploring pass has to reach the numbered lines inside them.
    const bool Writing = DummyExport != deExplore;
    const TBillExportOptions* P = ExportOptions()->BillEP();

    // WithHeaderFooter is false when ExportPhaseParts calls back in with a piece of a phase, so
    // the part's heading, rates and totals appear once for the part and not again for every piece.
    if (WithHeaderFooter && Writing) {
        if (!Schedules)
            ExportPartHeading(Part, true, nullptr);
        if (Bill->RatesPosition() == rdPart && !Schedules && Part->HasRates())
            ExportPartRates(Part, Schedules, RatesSameForAllParts(Bill), true, DummyExport, nullptr);
        if (!Schedules)
            ExportPartEnhJustification(Part, true, nullptr);
    }

    // Shared by both branches below: after the phases in one, and between the costs and the last
    // party work in the other.
    auto AttendingAssessment = [&] {
        if (Part->AttendingAssessment() && !Schedules && Writing) {
            ExportBlankLine(false);
            ExportTextLine(EvaluateBillPhrase(P->CostsAttendingAssessment(), Part), false, false, nullptr);
        }
    };

    // The test is on the part's own setting. ExportPhaseParts comes back to ExportPart for the
    // incurred, anticipated and non-budgeted pieces, and a piece that is not itself split by phase
    // takes the section order in the else branch.
    if (Part->PartsByPhase() == pbpBill) {
        ExportPhaseParts(Part, Schedules, DummyExport, PageStarted);
        AttendingAssessment();
    } else {
        // One pass object serves all the container sections of this part. It points at the
        // caller's PageStarted, so a page begun in one section is known to the next, and it starts
        // with no costs success fee written.
        TPartPass Pass{Schedules, DummyExport, &PageStarted, false};
        // The order of these calls is both the printing order and the numbering order. Exploring,
        // writing and the separate schedules come through the same sequence, so moving a call
        // changes the numbers as well as the layout.
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkBeforeProc());
        // When the chronology has already told the story at the head of the bill, the steps here
        // are cut down to those with work. Without it they are given in full.
        ExportProcSteps(Part, Schedules, DummyExport, PageStarted,
                        PartsByPhase() == pbpBill && Bill->ShowChronology() ? psdWork : psdEverything);
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterProc());
        if (Part->HasWorkDone() && !Schedules && Bill->WorkDoneSection() && Writing) {
            const TRTFText Heading = EvaluateBillPhrase(P->WorkDoneHeading(), Part);
            if (!Heading.IsEmpty()) {
                ExportBlankLine(false);
                ExportTextLine(Heading, false, false, nullptr);
            }
        }
        if (Part->HasPartyWork() && !Schedules && Writing) {
            const TRTFText Heading = EvaluateBillPhrase(P->PartyWorkSectionHeading(), Part);
            const TRTFText SubHeading = EvaluateBillPhrase(P->PartyWorkSectionSubHeading(), Part);
            if (!Heading.IsEmpty() || !SubHeading.IsEmpty()) {
                ExportBlankLine(false);
                if (!Heading.IsEmpty())
                    ExportTextLine(Heading, true, false, nullptr);
                if (!SubHeading.IsEmpty())
                    ExportTextLine(SubHeading, true, false, nullptr);
            }
        }
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWork());
        ExportContainerSection(Part, Part->DocumentsList(), dtDocuments, P->DocumentsHeading(),
                               P->DocumentsSubHeading(), Pass);
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterDocuments());
        ExportContainerSection(Part, Part->TWList(), dtTWAtts, P->TWHeading(), P->TWSubHeading(), Pass);
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterTW());
        // Not guarded by Writing: the exploring pass must reach these lines too. They belong to
        // the body, so the separate schedules skip them.
        if (!Schedules && Bill->WorkDoneSection())
            ExportSubItems(Part, DummyExport);
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterWorkDone());
        ExportDisbursementSection(Part, Part->MiscDisbs(), P->DisbursementsHeading(), P->DisbursementsSubHeading(),
                                  Pass);
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterDisbs());
        // Covers the success fees except those on costs when they are placed in the costs section;
        // the costs section below picks those up.
        ExportSuccessFees(Part, Schedules, DummyExport);
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterSF());
        ExportContainerSection(Part, Part->CostsList(), dtCostsAtts, P->CostsHeading(), P->CostsSubHeading(),
                               Pass);
        AttendingAssessment();
        ExportPartyWork(Part, Schedules, DummyExport, PageStarted, Part->PartyWorkAfterCosts());
    }

    if (WithHeaderFooter && !Schedules && Writing)
        ExportPartTotals(Bill, Part);
}

// Phase parts

void TColumnBill::ExportPhaseParts(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport,
                                   bool& PageStarted)
{
    TExportingBill* Bill = Part->ExportingBill();
    if (!Bill)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // Governs headings and totals only. The pieces themselves go to ExportPart in every pass, the
    // exploring one included.
    const bool Headed = !Schedules && DummyExport != deExplore;
    const bool ShowParts = Bill->ShowPhaseParts();
    TExportingList* Phases = Part->Phases();
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = ItemAt<TExportingBillPhase>(Phases, i);
        // A phase without work is skipped before any heading, so no title stands over nothing.
        if (!Phase || !Phase->HasWork(false))
            continue;
        // The blank line is written after the text is known, so an empty phrase leaves no gap
        // either.
        auto Heading = [&](const TExportPhrase* Phrase) {
            if (!Headed)
                return;
            const TRTFText Text = EvaluateBillPhrase(Phrase, Phase);
            if (Text.IsEmpty())
                return;
            ExportBlankLine(Schedules);
            ExportTextLine(Text, false, Schedules, nullptr);
        };
        const bool Incurred = Phase->HasIncurredWork(true);
        const bool Anticipated = Phase->HasAnticipatedWork(true);
        const bool NonBudgeted = Phase->HasNonBudgetedWork(true);
        // The phase's own heading appears when parts are shown and at least one of the three kinds
        // has work. Phase 0 holds what has no phase and has a heading phrase to itself.
        if (ShowParts && (Incurred || Anticipated || NonBudgeted))
            Heading(Phase->PhaseID() == 0 ? P->PhasePartHeadingUnassigned() : P->PhasePartHeading());
        if (Incurred) {
            Heading(ShowParts ? P->PhasePartHeadingIncurred() : P->PhaseHeadingIncurred());
            ExportPart(Phase->IncurredPart(), Schedules, DummyExport, PageStarted, false);
        }
        if (Anticipated) {
            Heading(ShowParts ? P->PhasePartHeadingAnticipated() : P->PhaseHeadingAnticipated());
            ExportPart(Phase->AnticipatedPart(), Schedules, DummyExport, PageStarted, false);
        }
        if (NonBudgeted) {
            // With parts shown, the heading above has already told phase 0 from the others, so one
            // phrase serves both. Without them this heading has to do it: phase 0 uses the
            // unassigned phrase and phase 4, say, the non-budgeted one.
            Heading(ShowParts                ? P->PhasePartHeadingNonBudgeted()
                    : Phase->PhaseID() != 0 ? P->PhaseHeadingNonBudgeted()
                                            : P->PhaseHeadingUnassigned());
            ExportPart(Phase->NonBudgetedPart(), Schedules, DummyExport, PageStarted, false);
        }
        if (Headed && ShowParts) {
            ExportBlankLine(Schedules);
            ExportPhaseTotals(Part, Phase);
        }
    }
}

// Chronology and procedural steps

void TColumnBill::ExportChronology(TExportingBill* Bill)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    // The flag sits on the shared schedules object and changes how the bill is read while it is
    // set. It is put back on both paths, so a failing writer does not leave the parts to be
    // written as chronology.
    Sch->SetDoingChronology(true);
    try {
        ExportTextLine(EvaluateBillPhrase(ExportOptions()->BillEP()->ChronologyHeading(), Bill), false, false,
                       nullptr);
        bool PageStarted = false;
        // The missing part makes ExportProcSteps take the bill from the template and the steps
        // from the chronology list. PageStarted is a local placeholder here, as this is not a
        // schedule pass.
        ExportProcSteps(nullptr, false, deNone, PageStarted, psdInfo);
    } catch (...) {
        Sch->SetDoingChronology(false);
        throw;
    }
    Sch->SetDoingChronology(false);
}

void TColumnBill::ExportProcSteps(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport,
                                  bool& PageStarted, TProcStepDetail Detail)
{
    // The part's own bill; without a part (the chronology), the bill being
    // written.
    TExportingBill* Bill = Part ? Part->ExportingBill() : FEXportingBill;
    // The chronology has a bill only while RTFExport is running, since the member is cleared when
    // it ends.
    if (!Bill)
        return;
    // This is a static setting, shared beyond this bill, so the sections set their own before they
    // write and must not count on what the last one left.
    TExportingBill::SetCurrentBillSection(Bill->ProcProperties());
    const bool Writing = !Schedules && DummyExport != deExplore;
    const TBillExportOptions* P = ExportOptions()->BillEP();

    if (Part && Part->HasProcSteps(Detail) && Writing && Detail == psdEverything) {
        const TRTFText Heading = EvaluateBillPhrase(P->ProcHeading(), Part);
        const TRTFText SubHeading = EvaluateBillPhrase(P->ProcSubHeading(), Part);
        if (!Heading.IsEmpty() || !SubHeading.IsEmpty()) {
            ExportBlankLine(false);
            if (!Heading.IsEmpty())
                ExportTextLine(Heading, false, false, nullptr);
            if (!SubHeading.IsEmpty())
                ExportTextLine(SubHeading, false, false, nullptr);
        }
    }

    TExportingList* Steps = Part ? Part->ProcSteps() : Bill->Schedules()->Chronology();
    // These hold the last dates written, so a run of steps under the same dates shows them once.
    QString LastD1;
    QString LastD2;
    for (int i = 0; i < Steps->Count(); ++i) {
        auto* Step = ItemAt<TExportingBillProcSchItem>(Steps, i);
        if (!Step || (Detail == psdWork && !Step->HasWork()))
            continue;
        TRTFText LastText;
        if (Writing) {
            ExportBlankLine(false);
            TRTFText D1 = EvaluateBillPhrase(P->ProcDate1(), Step);
            TRTFText D2 = EvaluateBillPhrase(P->ProcDate2(), Step);
            bool D1Written = false;
            // Take the pairs A/x, A/x, A/y, B/y. The first writes both, the second neither, the
            // third y alone, and the fourth both, because a new first date brings the second with
            // it. When the two dates are equal the first is dropped and the second alone is
            // considered.
            if (D1.Rtf() != LastD1 && D1.Rtf() != D2.Rtf()) {
                // Remembered before DecorateItemText can change the text. Otherwise an undecorated
                // date in the next step would be compared with a decorated one and written again.
                LastD1 = D1.Rtf();
                DecorateItemText(D1, Step);
                ExportTextLine(D1, false, Schedules, nullptr);
                ExportBlankLine(false);
                D1Written = true;
            }
            if (D1Written || D2.Rtf() != LastD2) {
                LastD2 = D2.Rtf();
                DecorateItemText(D2, Step);
                ExportTextLine(D2, false, Schedules, nullptr);
                ExportBlankLine(false);
            }

            // The legal-aid schedule takes the brief phrase. After a chronology a step does so
            // only if it has a brief description; lacking one, it falls back to the full phrase
            // rather than stand without a text.
            const bool Brief = IsCLSSchedule || (Detail == psdWork && !Step->BriefDescription().isEmpty());
            TRTFText Desc = EvaluateBillPhrase(Brief ? P->ProcBriefDescription() : P->ProcDescription(), Step);
            DecorateItemText(Desc, Step);
            LastText = Desc;
            // Notes need a line to hang on, so a step that has notes gets one even when its
            // description is empty.
            if (!Desc.IsEmpty() || !Step->Notes().isEmpty()) {
                ExportTextLine(Desc, true, Schedules, &Step->Notes());
                if (Step->HasAtts(IsCLSSchedule ? ctCLS : ctAll))
                    ExportBlankLine(false);
            }

            // Summarily assessed and fixed-fee figures are body lines
            // without numbers: the exploring pass has nothing to take here.
            auto AmountLines = [&](std::initializer_list<std::pair<const TExportPhrase*, const char*>> Lines) {
                // An amount that comes out empty drops its line. A pair without a phrase prints an
                // amount with no description, as the FAS total does, and leaves LastText as it
                // was.
                for (const auto& [Phrase, Field] : Lines) {
                    const TRTFText Amount = ColumnAmountOf(QString::fromLatin1(Field), Step);
                    const TRTFText Text = Phrase ? EvaluateBillPhrase(Phrase, Step) : TRTFText();
                    if (Phrase)
                        LastText = Text;
                    if (!Amount.IsEmpty())
                        ExportBodyLine(Text, Amount, false, true, false, false, DummyExport, nullptr);
                }
            };
            if (Bill->WantIP() && Step->SAS && Detail != psdInfo) {
                if (!Desc.IsEmpty())
                    ExportBlankLine(false);
                const TRTFText SASDesc = EvaluateBillPhrase(P->ProcSASDesc(), Step);
                if (!SASDesc.IsEmpty())
                    ExportTextLine(SASDesc, true, false, nullptr);
                AmountLines({{P->ProcSASProfit(), "SASProfitNet"},
                             {P->ProcSASVatProfit(), "SASProfitVat"},
                             {P->ProcSASDisbs(), "SASDisbsNet"},
                             {P->ProcSASVatDisbs(), "SASDisbsVat"},
                             {P->ProcSASCounsel(), "SASCounselNet"},
                             {P->ProcSASVatCounsel(), "SASCounselVat"}});
            }
            // FAS figures shown in the bill's columns are not repeated as lines here. The blank
            // line before them depends on LastText, which by now may be the description or the
            // last summary-assessment text.
            if (Bill->WantCLS() && Step->FAS() && !Bill->FFFShowFASInColumns()) {
                if (!LastText.IsEmpty())
                    ExportBlankLine(false);
                const TRTFText FASDesc = EvaluateBillPhrase(P->ProcFASDesc(), Step);
                if (!FASDesc.IsEmpty())
                    ExportTextLine(FASDesc, true, Schedules, nullptr);
                // The chronology stops at the description; the cancellation note and the amounts
                // belong to the passes that deal with work.
                if (Detail != psdInfo) {
                    if (Step->FASCancelledHearing)
                        ExportTextLine(TRTFText::Fragment(QStringLiteral("(Cancelled Hearing)")), true, Schedules,
                                       nullptr);
                    AmountLines({{P->ProcFASStd(), "FASStandardFee"},
                                 {P->ProcFASSettlement(), "FASSettlementFee"},
                                 {P->ProcFASBoltOn(), "FASBoltOns"},
                                 {P->ProcFASBundle(), "FASBundleBoltOns"},
                                 {P->ProcFASTravel(), "FASTravelBoltOns"},
                                 {nullptr, "FASTotal"}});
                }
            }
        }

        // Counsel first. The exploring pass comes here too: its line
        // writers take the counsel lines' numbers where the writing pass
        // takes them, or every number after them would be one out.
        const bool CounselFirst = Bill->ProcCounselbeforeAttendances();
        // The call stands first in the condition on purpose. With the exploring test in front of
        // it, the exploring pass would skip the call and lose counsel's numbers; as it is, only
        // the blank line is held back.
        if (CounselFirst && !Schedules && Detail != psdInfo)
            if (ExportDisbursements(Step->Disbs(), Part, DummyExport, true, false, false, true) &&
                DummyExport != deExplore)
                ExportBlankLine(false);

        if (Schedules && Step->HasAtts(ctAll) && !IsCLSSchedule && DummyExport != deExplore &&
            Detail != psdInfo && ScheduleWriter() && Bill->ProcProperties()->InSchedule(Step->ActualAttsCount(ctAll))) {
            // The first heading written starts a new page and sets the flag. Later ones, in this
            // part or the next, find it set and are parted by a blank line.
            if (PageStarted) {
                ExportBlankLine(true);
            } else {
                PageStarted = true;
                if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
                    RTF->NewPage();
            }
            auto* First = ItemAt<TExportingSchItem>(Step->Items(), 0);
            if (TBillScheduleWriter* Writer = ScheduleWriter())
                Writer->ExportHeading(First);
            const TRTFText Sub = EvaluateBillPhrase(P->ProcSubHeading(), First);
            if (!Sub.IsEmpty())
                ExportTextLine(Sub, false, true, nullptr);
        }

        // Outside the writing guard, so the exploring pass takes the items' numbers here as well.
        if (Detail != psdInfo)
            ExportSection(Step->Items(), Step->Summary(), Part, dtProcStepAtts, Schedules, DummyExport, ctAll,
                          PageStarted, false);
        // Counsel is asked for here only if it was not written ahead of the attendances, so
        // counsel's lines come once whichever order the bill uses.
        if (!Schedules && Detail != psdInfo)
            ExportDisbursements(Step->Disbs(), Part, DummyExport, !CounselFirst, true, true, false);
    }
}

// Party work

void TColumnBill::ExportPartyWork(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport,
                                  bool& PageStarted, TExportingList* List)
{
    TExportingBill* Bill = Part ? Part->ExportingBill() : nullptr;
    if (!Bill || !List)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // Used for the party's heading only. In the legal-aid schedule a party with nothing but
    // inter-partes work gets no heading, yet the walk still goes on to its lines, and
    // ExportSection is called for them as in the other passes.
    const TClaimType DocClaim = IsCLSSchedule ? ctCLS : ctAll;
    const bool Writing = !Schedules && DummyExport != deExplore;
    for (int i = 0; i < List->Count(); ++i) {
        auto* Work = ItemAt<TExportingBillPartyWorkSchItem>(List, i);
        if (!Work || !Work->HasWork(ctAll))
            continue;
        if (Writing && Work->HasWork(DocClaim)) {
            ExportBlankLine(false);
            // The heading carries the party's notes, so it is written even
            // when its text is empty.
            ExportTextLine(EvaluateBillPhrase(P->PartyWorkHeading(), Work), true, false, &Work->Notes());
            const TRTFText Additional = EvaluateBillPhrase(P->PartyWorkAdditionalDescription(), Work);
            if (!Additional.IsEmpty())
                ExportTextLine(Additional, true, false, nullptr);
            const TRTFText Narrative = EvaluateBillPhrase(P->PartyWorkNarrative(), Work);
            if (!Narrative.IsEmpty()) {
                ExportBlankLine(false);
                ExportTextLine(Narrative, true, false, nullptr);
            }
            ExportBlankLine(false);
        }
        TExportingBillSectionProperties* Section = Bill->SectionProps(dtPartyWork, Work->PartyPosition());
        TExportingBill::SetCurrentBillSection(Section);
        // In a combined bill whose section is set to repeat, the inter-partes categories go first
        // and the legal-aid ones second. Categories A (inter partes), B (legal aid) and C (inter
        // partes) then come out as A, C, B; in a single pass they stay A, B, C.
        const bool TwoPasses = FIsCLSIPBill && Section && Section->CLSIPSection() == cisRepeat;
        const std::vector<TClaimType> Passes =
            TwoPasses ? std::vector<TClaimType>{ctIP, ctCLS} : std::vector<TClaimType>{ctAll};
        for (const TClaimType Pass : Passes) {
            TExportingList* Cats = Work->Items();
            for (int k = 0; k < Cats->Count(); ++k) {
                auto* Cat = ItemAt<TExportingBillPartyCatSchItem>(Cats, k);
                // The single ctAll pass filters nothing by side. In the two-pass case a category
                // matches one of the passes, so its lines are not written twice.
                if (!Cat || (Pass == ctIP && Cat->CLS()) || (Pass == ctCLS && !Cat->CLS()) || !Cat->HasWork(Pass))
                    continue;
                if (Writing) {
                    const TRTFText Heading = EvaluateBillPhrase(P->PartyWorkCategoryHeading(), Cat);
                    if (!Heading.IsEmpty()) {
                        if (Section && Section->LineBetweenCategories() && k > 0)
                            ExportBlankLine(false);
                        ExportTextLine(Heading, true, false, nullptr);
                    }
                }
                // Starts afresh with each category and tells ExportSection whether lines of the
                // same category already stand above.
                bool WrittenAny = false;
                struct TKindRow
                {
                    TExportingBillPartyCatSchItem::TKind Kind;
                    TExportingList* List;
                    TExportingList* Summary;
                    TkrDataType DT;
                    const TExportPhrase* Heading;
                };
                using K = TExportingBillPartyCatSchItem;
                // The rows are written in this order, which is also their numbering order.
                // Routines have neither summary nor heading and are handled apart, before the code
                // that would evaluate a heading.
                const TKindRow Rows[] = {
                    {K::kAtts, Cat->Items(), Cat->Summary(), dtPartyWorkAtts, P->PartyWorkAttsHeading()},
                    {K::kLongTCs, Cat->LongTCs(), Cat->LongTCSummary(), dtPartyWorkLongTCs,
                     P->PartyWorkLongTCHeading()},
                    {K::kLongLOs, Cat->LongLOs(), Cat->LongLOSummary(), dtPartyWorkLongLOs,
                     P->PartyWorkLongLOHeading()},
                    {K::kLongEOs, Cat->LongEOs(), Cat->LongEOSummary(), dtPartyWorkLongEOs,
                     P->PartyWorkLongEOHeading()},
                    {K::kLongLIs, Cat->LongLIs(), Cat->LongLISummary(), dtPartyWorkLongLIs,
                     P->PartyWorkLongLIHeading()},
                    {K::kRoutines, Cat->Routines(), nullptr, dtPartyWorkROutines, nullptr},
                    {K::kPrep, Cat->Preparation(), Cat->PrepSummary(), dtPartyWorkPrep, P->PartyWorkPrepHeading()},
                    {K::kMisc, Cat->MiscAtts(), Cat->MiscAttsSummary(), dtPartyWorkMisc, P->PartyWorkMiscHeading()},
                };
                for (const TKindRow& Row : Rows) {
                    const bool HasLines = Row.List && Row.List->Count() > 0;
                    if (Row.Kind == K::kRoutines) {
                        if (!Section)
                            continue;
                        // Routine items are always claimed by amounts in the
                        // body; the section's settings are put back after.
                        const TBillAttsClaimType OldClaim = Section->ClaimType();
                        const TBillShowInSchedule OldSchedule = Section->ShowInSchedule();
                        const bool OldShort = Section->ShortItems();
                        const TBillItemType OldColumns = Section->ClaimInColumns();
                        struct TRestore
                        {
                            // Puts the four settings back when the block is left, by the continue
                            // below or by an exception. The section object belongs to the bill, so
                            // settings left changed would carry over to the kinds and parties that
                            // follow.
                            TExportingBillSectionProperties* S;
                            TBillAttsClaimType Claim;
                            TBillShowInSchedule Schedule;
                            bool Short;
                            TBillItemType Columns;
                            ~TRestore()
                            {
                                S->SetClaimType(Claim);
                                S->SetShowInSchedule(Schedule);
                                S->SetShortItems(Short);
                                S->SetClaimInColumns(Columns);
                            }
                        } Restore{Section, OldClaim, OldSchedule, OldShort, OldColumns};
                        Section->SetClaimType(bacAmounts);
                        Section->SetShowInSchedule(bssNever);
                        Section->SetShortItems(true);
                        // Claims in the total or work-done column stay where they are; any other
                        // setting becomes the item column for the length of this call.
                        if (OldColumns != bitTotal && OldColumns != bitWorkDone)
                            Section->SetClaimInColumns(bitItem);
                        ExportSection(Row.List, nullptr, Part, Row.DT, Schedules, DummyExport, Pass, PageStarted,
                                      WrittenAny);
                        // Counted from the category rather than from the list, so the kinds after
                        // the routines know that something stands above them.
                        if (Cat->RoutineCount(ctAll) > 0)
                            WrittenAny = true;
                        continue;
                    }
                    const int Count = Cat->KindCount(Row.Kind, Pass);
                    // The schedule template writes the schedule's lines:
                    // without one nothing would stand under the title, so
                    // no page is started (as for the other sections).
                    TBillScheduleWriter* Writer = ScheduleWriter();
                    // Whether the lines go to a schedule is decided on the count for both sides
                    // together, while Count looks at this pass alone. A pass with no lines of its
                    // own therefore writes no title, even if the other side's lines reach the
                    // limit.
                    if (Schedules && Count > 0 && DummyExport != deExplore && Section && Writer &&
                        Section->InSchedule(Cat->ActualKindCount(Row.Kind, ctAll))) {
                        // Comes before the heading, so that the page break and the schedules'
                        // title stand above it.
                        ScheduleStartPage(Bill, PageStarted);
                        Writer->ExportHeading(HasLines ? ItemAt<TExportingSchItem>(Row.List, 0) : nullptr);
                    }
                    // Attendances need lines in this pass to get a heading. In a bill by phase the
                    // other kinds also get one when the list holds lines that the count leaves at
                    // zero.
                    if (Writing && (Count > 0 || (Row.Kind != K::kAtts && PartsByPhase() == pbpBill && HasLines))) {
                        const TRTFText Heading = EvaluateBillPhrase(Row.Heading, Work);
                        if (!Heading.IsEmpty())
                            ExportTextLine(Heading, true, false, nullptr);
                    }
                    if (HasLines) {
                        ExportSection(Row.List, Row.Summary, Part, Row.DT, Schedules, DummyExport, Pass,
                                      PageStarted, WrittenAny);
                        WrittenAny = true;
                    }
                }
            }
        }
        // Disbursements follow once per party, after its categories. The separate schedules do not
        // show them.
        if (!Schedules)
            ExportDisbursements(Work->Disbs(), Part, DummyExport, true, true, true, false);
    }
}

// Documents, travel and waiting, costs

void TColumnBill::ExportContainerSection(TExportingBillPart* Part, TExportingList* List, TkrDataType DT,
                                         const TExportPhrase* Heading, const TExportPhrase* SubHeading,
                                         TPartPass& Pass)
{
    TExportingBill* Bill = Part->ExportingBill();
    if (!Bill || !List)
        return;
    TExportingBillSectionProperties* Section = Bill->SectionProps(DT, ppNone);
    TExportingBill::SetCurrentBillSection(Section);
    const TClaimType Claim = IsCLSSchedule ? ctCLS : ctAll;
    const bool Writing = Pass.DummyExport != deExplore;
    // Takes the object to evaluate on, because the headings come from a container when there is
    // one and from the part when the costs section holds nothing but success fees.
    auto WriteHeadings = [&](TkrObj* On) {
        // A heading stands on the page of the first line under it.
        TRTFKeepWithNext Keep(kr::ExportRTFWriter());
        const TRTFText Head = EvaluateBillPhrase(Heading, On);
        if (!Head.IsEmpty()) {
            ExportBlankLine(false);
            ExportTextLine(Head, true, false, nullptr);
        }
        const TRTFText Sub = EvaluateBillPhrase(SubHeading, On);
        if (!Sub.IsEmpty())
            ExportTextLine(Sub, true, false, nullptr);
        ExportBlankLine(false);
    };
    const bool CostsSF = DT == dtCostsAtts && !Pass.Schedules && Bill->CostsSFInCostsSection();
    for (int i = 0; i < List->Count(); ++i) {
        auto* C = ItemAt<TExportingBillContainerItem>(List, i);
        // A container with neither items nor disbursements is skipped in every pass, so it cannot
        // leave a heading behind.
        if (!C || (C->Items()->Count() == 0 && C->Disbs()->Count() == 0))
            continue;
        if (Writing) {
            if (Pass.Schedules) {
                // Goes by the number of items for both sides together. The page is started before
                // the heading, and the caller's flag keeps a second container from starting
                // another.
                if (C->Items()->Count() > 0 && FSchTemplate && Section && Section->InSchedule(C->ActualAttsCount(ctAll))) {
                    ScheduleStartPage(Bill, *Pass.PageStarted);
                    if (TBillScheduleWriter* Writer = ScheduleWriter())
                        Writer->ExportHeading(C);
                    const TRTFText Sub = EvaluateBillPhrase(SubHeading, C);
                    if (!Sub.IsEmpty())
                        ExportTextLine(Sub, true, false, nullptr);
                }
            } else if (C->HasAtts(Claim) || C->DisbsCount(Claim) > 0) {
                WriteHeadings(C);
            }
        }
        ExportSection(C->Items(), C->Summary(), Part, DT, Pass.Schedules, Pass.DummyExport, ctAll,
                      *Pass.PageStarted, false);
        // The success fees on costs come after the items of the last container and before its
        // disbursements. The flag in the pass prevents a second writing.
        if (CostsSF && i == List->Count() - 1 && !Pass.CostsSFWritten)
            ExportCostsSuccessFees(Part, true, Pass);
        if (!Pass.Schedules && C->Disbs()->Count() > 0)
            ExportDisbursements(C->Disbs(), Part, Pass.DummyExport, true, true, true, false);
    }
    if (List->Count() == 0 && CostsSF && !Pass.CostsSFWritten) {
        // With no containers the section would not appear at all, so the fees are searched first
        // and the heading is written only if an enabled one on costs exists.
        bool HasCostsFee = false;
        TExportingList* Fees = Part->SuccessFees();
        for (int k = 0; k < Fees->Count() && !HasCostsFee; ++k)
            if (auto* Fee = ItemAt<TExportingSolicitorSuccessFee>(Fees, k))
                HasCostsFee = Fee->Enabled() && Fee->Costs();
        if (HasCostsFee) {
            if (Writing)
                WriteHeadings(Part);
            // Runs in the exploring pass too; only the heading above is held back there. No blank
            // line is asked for, since the heading ends with one.
            ExportCostsSuccessFees(Part, false, Pass);
        }
    }
}

// Disbursements

void TColumnBill::ExportDisbursementSection(TExportingBillPart* Part, TExportingList* List,
                                            const TExportPhrase* Heading, const TExportPhrase* SubHeading,
                                            TPartPass& Pass)
{
    if (Pass.Schedules || !List || List->Count() == 0)
        return;
    bool Wanted = true;
    if (IsCLSSchedule) {
        // A legal-aid schedule heads its disbursements only when some are
        // not legal aid.
        Wanted = false;
        for (int i = 0; i < List->Count() && !Wanted; ++i)
            if (auto* Line = ItemAt<TExportingSchItem>(List, i))
                Wanted = !Line->CLS();
    }
    // Only the heading depends on Wanted. The disbursements themselves are handed on below in
    // either case, and in the exploring pass as well, so their numbers are taken.
    if (Wanted && Pass.DummyExport != deExplore) {
        ExportBlankLine(false);
        const TRTFText Head = EvaluateBillPhrase(Heading, nullptr);
        if (!Head.IsEmpty())
            ExportTextLine(Head, true, false, nullptr);
        const TRTFText Sub = EvaluateBillPhrase(SubHeading, nullptr);
        if (!Sub.IsEmpty())
            ExportTextLine(Sub, true, false, nullptr);
    }
    ExportDisbursements(List, Part, Pass.DummyExport, true, true, true, false);
}

// Success fees

void TColumnBill::ExportSuccessFees(TExportingBillPart* Part, bool Schedules, TDummyExport DummyExport)
{
    if (Schedules || !ISIP())
        return;
    TExportingBill* Bill = Part->ExportingBill();
    if (!Bill || Part->ClaimType() == ctCLS || !Part->IsExportingSuccessFees())
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    const TRTFText Heading = EvaluateBillPhrase(P->SFHeading(), Part);
    const TRTFText SubHeading = EvaluateBillPhrase(P->SFSubHeading(), Part);
    if ((!Heading.IsEmpty() || !SubHeading.IsEmpty()) && DummyExport != deExplore) {
        ExportBlankLine(false);
        if (!Heading.IsEmpty())
            ExportTextLine(Heading, true, false, nullptr);
        if (!SubHeading.IsEmpty())
            ExportTextLine(SubHeading, true, false, nullptr);
        ExportBlankLine(false);
    }
    TExportingList* Fees = Part->SuccessFees();
    for (int k = 0; k < Fees->Count(); ++k) {
        auto* Fee = ItemAt<TExportingSolicitorSuccessFee>(Fees, k);
        if (!Fee || !Fee->Enabled())
            continue;
        // A fee on costs is left to ExportCostsSuccessFees when the bill places it in the costs
        // section. Its disbursements are still written here.
        if (!(Fee->Costs() && Bill->CostsSFInCostsSection()))
            ExportSuccessFee(Fee, Part, DummyExport);
        TExportingList* Disbs = Fee->Disbursements();
        ExportDisbursements(Disbs, Part, DummyExport, true, true, true, false);
        // Parts a fee's disbursements from the next fee, so nothing is added after the last one.
        if (Disbs && Disbs->Count() > 0 && k != Fees->Count() - 1 && DummyExport != deExplore)
            ExportBlankLine(false);
    }
    TExportingList* CounselFees = Part->CounselsSuccessFees();
    for (int k = 0; k < CounselFees->Count(); ++k) {
        auto* Fee = ItemAt<TExportingSchItem>(CounselFees, k);
        if (!Fee)
            continue;
        if (DummyExport != deExplore && Fees->Count() > 0)
            ExportBlankLine(false);
        // Counsel's success fees are written as disbursement lines with their own notes. The call
        // is made in the exploring pass too, while the blank line before it is not.
        ExportDisbursementLine(Fee, Part, false, DummyExport, &Fee->Notes());
    }
}

// Writes the enabled fees on costs and records in the pass that it did, which keeps the costs
// section from writing them again. The record is made in the exploring pass as well; each run of
// ExportPart starts a new one.
void TColumnBill::ExportCostsSuccessFees(TExportingBillPart* Part, bool WithBlankLine, TPartPass& Pass)
{
    TExportingList* Fees = Part->SuccessFees();
    for (int k = 0; k < Fees->Count(); ++k) {
        auto* Fee = ItemAt<TExportingSolicitorSuccessFee>(Fees, k);
        if (!Fee || !Fee->Enabled() || !Fee->Costs())
            continue;
        if (WithBlankLine && Pass.DummyExport != deExplore)
            ExportBlankLine(false);
        ExportSuccessFee(Fee, Part, Pass.DummyExport);
        Pass.CostsSFWritten = true;
    }
}

// Work done

void TColumnBill::ExportSubItems(TExportingBillPart* Part, TDummyExport DummyExport)
{
    TExportingList* List = Part->WorkDoneList();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = ItemAt<TExportingBillContainerItem>(List, i);
        // Lines with no positive amount are passed over in the exploring pass just as in the
        // writing pass, so they take no number in either.
        if (Line && Line->Amount() > Currency())
            ExportWorkDoneItem(Part, Line, DummyExport, true, true, ctAll);
    }
}

// Separate schedules

void TColumnBill::ExportSchedules(TExportingBill* Bill)
{
    // The schedules are numbered again from the first, in the body's order.
    ExportNumbers().ResetExportScheduleNumber();
    // One flag for the whole run: the first section that reaches a schedule starts the page, and
    // those of later parts follow on it. ExportPart is called with Schedules true, which leaves
    // out the headings, rates and totals of the body.
    bool PageStarted = false;
    TExportingList* Parts = Bill->Schedules()->Parts();
    for (int i = 0; i < Parts->Count(); ++i)
        if (auto* Part = ItemAt<TExportingBillPart>(Parts, i))
            ExportPart(Part, true, deNone, PageStarted, true);
}

void TColumnBill::ScheduleStartPage(TExportingBill* Bill, bool& PageStarted)
{
    if (PageStarted) {
        ExportBlankLine(true);
        return;
    }
    // Set before the writer is looked for, so the schedules count as begun even when there is no
    // RTF writer. The title that follows is therefore written at most once for each flag.
    PageStarted = true;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (RTF)
        RTF->NewPage();
    const TRTFText Title = EvaluateBillPhrase(ExportOptions()->BillEP()->ScheduleTitle(), Bill);
    if (!Title.IsEmpty() && RTF) {
        RTF->Para(Title, pkNone, paCentre);
        ExportBlankLine(true);
    }
}
