// One section of a column bill: a list of lines with its summary lines
// and its total. Which lines are listed, which go to the separate
// schedules and leave a reference line behind, when summary and total
// lines appear, and which lines are numbered, underlined, spread over the
// money columns or given a blank line before; and the phrase that
// describes each line.

#include "export/billmodel/columnbill.h"

#include "core/framework/ownercast.h"

#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"

#include <QtCore/QHash>

#include <vector>

namespace {

TRTFText Underlined(const TRTFText& Text)
{
    return TRTFText::Fragment(QStringLiteral("{\\ul ")) + Text + TRTFText::Fragment(QStringLiteral("}"));
}

// A null list and an index outside 0 to Count() - 1 give nullptr, as does an item the cast
// rejects, so callers test the pointer instead of checking bounds first.
template <class T>
T* ItemAt(TExportingList* List, int i)
{
    return List && i >= 0 && i < List->Count() ? kr::OwnerCast<T>(List->GetItem(i)) : nullptr;
}

// The nearest owner of Obj (itself included) of class T.
template <class T>
T* OwnerOf(TGridObject* Obj)
{
    // The walk starts at Obj itself. A caller that wants a strict ancestor passes
    // Obj->ParentObject(), as ExportSection does for ordinary lines and for the work above a party
    // category. A null Obj gives nullptr.
    for (TGridObject* Ob = Obj; Ob; Ob = Ob->ParentObject())
        if (auto* Found = kr::OwnerCast<T>(Ob))
            return Found;
    return nullptr;
}

// Routine work belongs to this set, but the standard kinds do not: they have their own test below,
// and ExportSection accepts either where it looks up the party category. A new kind of party work
// has to be added here, in KindPhrase, in the count headings and among the reference amount
// fields.
bool IsPartyWorkKind(TkrDataType DT)
{
    switch (DT) {
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtPartyWorkROutines:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep: return true;
    default: return false;
    }
}

// This is a range test, so it relies on the enumerators between these two being the standard kinds
// and nothing else. Inserting or reordering values of TkrDataType there changes the result.
bool IsStandardPartyKind(TkrDataType DT) { return DT >= dtPartyWorkStandardTCs && DT <= dtPartyWorkStandardLIs; }

// The party-work kinds whose lines carry a reference amount.
bool HasReferenceAmount(TkrDataType DT) { return IsPartyWorkKind(DT) && DT != dtPartyWorkROutines; }

// A line that is not a TExportingBillSchItem counts as having no enhancement, so the callers treat
// it as an ordinary line.
TEnhSummaryType EnhTypeOf(TExportingSchItem* Obj)
{
    auto* Line = kr::OwnerCast<TExportingBillSchItem>(Obj);
    return Line ? Line->EnhType() : estNone;
}

// Splits a section's list in two: lines that pass go through ExportItem and can be numbered,
// underlined or sent to a schedule. The rest are written by ExportDisbursementLine, and only in
// the body pass.
bool IsAttendance(const TExportingSchItem* Line)
{
    return Line->WorkType() == ewtProfit || Line->WorkType() == ewtCounselAtts;
}

// Whether lines of DT are described by phrases of their kind.
bool HasKindPhrases(TkrDataType DT)
{
    // A kind that fails this test gets neither description nor amount from step 3 of ExportItem.
    // The standard party kinds are such a case, as neither this list nor IsPartyWorkKind names
    // them.
    switch (DT) {
    case dtProcStepAtts:
    case dtPartyWork:
    case dtDocuments:
    case dtTWAtts:
    case dtCostsAtts: return true;
    default: return IsPartyWorkKind(DT);
    }
}

// The phrase describing a line of DT: its kind's summary phrase, or its item
// phrase (a routine party-work line's by its rate class and time). Only the
// one phrase the line needs is looked up.
const TExportPhrase* KindPhrase(const TBillExportOptions* P, TkrDataType DT, const TExportingSchItem* Obj,
                                bool Summary)
{
    switch (DT) {
    case dtProcStepAtts: return Summary ? P->ProcSummary() : P->ProcItem();
    case dtDocuments: return Summary ? P->DocumentsSummary() : P->DocumentsItem();
    case dtTWAtts: return Summary ? P->TWSummary() : P->TWItem();
    case dtCostsAtts: return Summary ? P->CostsSummary() : P->CostsItem();
    default: break;
    }
    // Any kind not handled above reaches this point, so the party-work summary phrase would be
    // returned for an unrelated kind as well. The HasKindPhrases check in ExportItem is what keeps
    // those out.
    if (Summary)
        return P->PartyWorkSummary();
    // Routine work leaves this switch by break and goes on to the rate class below. dtPartyWork
    // has a summary phrase but no item phrase, so as an item it ends in the default and yields
    // nullptr.
    switch (DT) {
    case dtPartyWorkAtts: return P->PartyWorkAttendanceItem();
    case dtPartyWorkLongTCs: return P->PartyWorkLongTCItem();
    case dtPartyWorkMisc: return P->PartyWorkMiscItem();
    case dtPartyWorkLongLOs: return P->PartyWorkLongLOItem();
    case dtPartyWorkLongEOs: return P->PartyWorkLongEOItem();
    case dtPartyWorkLongLIs: return P->PartyWorkLongLIItem();
    case dtPartyWorkPrep: return P->PartyWorkPrepItem();
    case dtPartyWorkROutines: break;
    default: return nullptr;
    }
    // Only routine lines need the object, for its time and rate class. The other kinds have
    // already returned without looking at it.
    if (!Obj)
        return nullptr;
    // Exactly 1 selects the singular wording. A time of 0 or 2 takes the general phrase.
    const bool One = Obj->Time() == 1;
    switch (Obj->RateClass()) {
    case rcTC: return One ? P->PartyWorkTCSingle() : P->PartyWorkTC();
    case rcLO: return One ? P->PartyWorkLOSingle() : P->PartyWorkLO();
    case rcLI: return One ? P->PartyWorkLISingle() : P->PartyWorkLI();
    case rcRLO: return One ? P->PartyWorkrLOSingle() : P->PartyWorkrLO();
    case rcEmail: return One ? P->PartyWorkEmailSingle() : P->PartyWorkEmail();
    default: return nullptr;
    }
}

// The marker a summary pass remembers after an enhancement line.
const QString EnhancementMarker = QStringLiteral("eNhAnCeMeNt");

} // namespace

// The section

void TColumnBill::ExportSection(TExportingList* Items, TExportingList* Summary, TExportingBillPart* Part,
                                TkrDataType DT, bool Schedules, TDummyExport DummyExport, TClaimType ClaimType,
                                bool& PageStarted, bool BlankLineBefore)
{
    (void)PageStarted;
    // An empty list ends the section here, before its heading, summary and total, even if Summary
    // holds lines.
    if (!Items || Items->Count() == 0)
        return;
    TExportingBill* Bill = Part ? Part->ExportingBill() : nullptr;
    if (!Bill)
        return;
    // The section properties are shared state of TExportingBill, not a parameter. ListSectionItems
    // and ExportItem fetch them again for themselves, so the current section must stay the same
    // until this call ends.
    TExportingBillSectionProperties* Section = TExportingBill::CurrentBillSection();
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // Guards the count headings, which belong to the body alone and are left out of the exploring
    // run. That run still goes through the item and summary lines below, because it gathers the
    // numbers stored on them.
    const bool Writing = !Schedules && DummyExport != deExplore;
    // The first line stands for the whole list: the container, the party category and, for split
    // bills, the funding of the total are all taken from it. The lines of one call must therefore
    // share the same owner.
    auto* First = ItemAt<TExportingSchItem>(Items, 0);

    // 1. The section's container and its counts.
    TExportingBillContainerItem* Container = nullptr;
    TExportingBillPartyCatSchItem* Cat = nullptr;
    TExportingBillPartyWorkSchItem* Work = nullptr;
    // The two counts have different jobs. ItemCount decides the singular or plural heading, the
    // single-line case and whether a total appears, while ActualCount decides in this method
    // whether the items go to a schedule.
    int32_t ItemCount = 0;
    int32_t ActualCount = 0;
    bool MultipleWork = false;
    bool MultipleCategories = false;
    bool TotalWanted = true;
    bool UnderlineLast = true;
    const bool PartyKind = IsPartyWorkKind(DT) || IsStandardPartyKind(DT);
    if (DT == dtProcStepAtts) {
        Container = OwnerOf<TExportingBillProcSchItem>(First);
        if (Container) {
            // Procedural steps are counted over all funding whatever ClaimType is, unlike the
            // other branches, which pass ClaimType on.
            const auto Counts = Container->AttsCounts(ctAll, ctAll);
            ItemCount = Counts.Count;
            ActualCount = Counts.Actual;
        }
    } else if (PartyKind) {
        // The category is found first and the work is then looked for above it. Container becomes
        // the work, so a total written for party work covers the whole work and not just this
        // category.
        Cat = OwnerOf<TExportingBillPartyCatSchItem>(First);
        Work = Cat ? OwnerOf<TExportingBillPartyWorkSchItem>(Cat->ParentObject()) : nullptr;
        Container = Work;
        if (Cat) {
            MultipleWork = Cat->HasMultipleWork(ClaimType);
            if (Work)
                MultipleCategories = Work->HasWorkFromMultipleCategories(ClaimType);
            // Standard kinds skip the counting and keep both counts at 0. Step 6.4 then writes no
            // total for them, since it passes over a count of 0.
            if (!IsStandardPartyKind(DT)) {
                const auto Kind = static_cast<TExportingBillPartyCatSchItem::TKind>(
                    TExportingBillPartyCatSchItem::KindOfDataType(DT));
                // Whether the kind goes to a schedule is decided on all its
                // work, as the walk decides where a schedule starts.
                if (DT == dtPartyWorkROutines) {
                    ItemCount = ActualCount = Cat->KindCount(Kind, ClaimType);
                } else {
                    const auto Counts = Cat->KindCounts(Kind, ClaimType, ctAll);
                    ItemCount = Counts.Count;
                    ActualCount = Counts.Actual;
                }
                if (Cat->HasFurtherWork(DT, ClaimType) || (Work && Work->HasFurtherWork(Cat, ClaimType))) {
                    // More work of the category follows: its total comes
                    // after the last of it.
                    TotalWanted = false;
                    // ExportItem underlines an amount only if this flag is set too, so clearing it
                    // removes the underline from the items, the summary lines and the reference
                    // amount of this kind. The rule is left for the last kind, directly above the
                    // total.
                    UnderlineLast = false;
                }
            }
        }
    } else {
        // Ordinary lines take the nearest container above the line, starting at the parent so that
        // the line itself cannot be picked.
        Container = OwnerOf<TExportingBillContainerItem>(First ? First->ParentObject() : nullptr);
        if (Container) {
            const auto Counts = Container->AttsCounts(ClaimType, ClaimType);
            ItemCount = Counts.Count;
            ActualCount = Counts.Actual;
        }
    }
    if (!Section)
        return;

    // 2. The count heading of a kind of party work.
    if (Cat && IsPartyWorkKind(DT) && Writing) {
        // Routine work has no count heading. It gets just the blank line that would have stood
        // before one, and only with double item spacing.
        if (DT == dtPartyWorkROutines) {
            if (ItemCount >= 1 && Section->ItemSpacing() == bsDouble && BlankLineBefore)
                ExportBlankLine(false);
        } else {
            struct TCountHeading
            {
                TkrDataType DT;
                bool Flag;
                const TExportPhrase* Plural;
                const TExportPhrase* Single;
            };
            // The table is built on each call because its flags and phrases come from the current
            // section and options. At most one row matches DT, so at most one heading is written.
            const TCountHeading Headings[] = {
                {dtPartyWorkAtts, Section->PartyAttsCount(), P->PartyWorkAttendance(),
                 P->PartyWorkAttendanceSingle()},
                {dtPartyWorkLongTCs, Section->PartyLongTCCount(), P->PartyWorkLongTC(), P->PartyWorkLongTCSingle()},
                {dtPartyWorkMisc, Section->PartyMiscAttsCount(), P->PartyWorkMisc(), P->PartyWorkMiscSingle()},
                {dtPartyWorkLongLOs, Section->PartyLongLOCount(), P->PartyWorkLongLO(), P->PartyWorkLongLOSingle()},
                {dtPartyWorkLongEOs, Section->PartyLongEOCount(), P->PartyWorkLongEO(), P->PartyWorkLongEOSingle()},
                {dtPartyWorkLongLIs, Section->PartyLongLICount(), P->PartyWorkLongLI(), P->PartyWorkLongLISingle()},
                {dtPartyWorkPrep, Section->PartyPrepCount(), P->PartyWorkPrep(), P->PartyWorkPrepSingle()},
            };
            for (const TCountHeading& H : Headings) {
                // The attendance heading is exempt from the minimum count: with its flag set it is
                // written even for 0 items, in the plural. The other kinds need at least one item.
                if (H.DT != DT || !H.Flag || (DT != dtPartyWorkAtts && ItemCount < 1))
                    continue;
                if (DT != dtPartyWorkAtts && BlankLineBefore && Section->ItemSpacing() == bsDouble)
                    ExportBlankLine(false);
                ExportTextLine(EvaluateBillPhrase(ItemCount == 1 ? H.Single : H.Plural, Cat), true, Schedules,
                               nullptr);
            }
        }
    }

    // 3. Flags.
    const bool InSched = Section->InSchedule(ActualCount);
    // A single section shows its one line as item, summary and total at once, so the later passes
    // are skipped for it. One item with two summary lines, such as its profit and an enhancement,
    // has ItemCount 1 but Summary->Count() 2 and is not single, so both summary lines still
    // appear.
    bool Single = ItemCount == 1 && (!Summary || Summary->Count() < 2);
    // A line in a schedule, or one of several pieces of work, cannot stand for the section's
    // total, so the summary and total passes must stay open to it.
    if (InSched || MultipleWork || MultipleCategories || IsCLSSchedule)
        Single = false;
    // When each item is itself claimed in the columns, steps 6.1 and 6.4 write no sum below the
    // items, so there is nothing to rule off.
    if (Section->ClaimInColumns() == bitItem)
        UnderlineLast = false;
    const TBillAttsClaimType SectionClaim = Section->ClaimType();
    const TBillItemType InColumns = Section->ClaimInColumns();

    // 4. and 5. The items.
    if (!Schedules) {
        if (!InSched || IsCLSSchedule) {
            // In a CLS schedule the attendances are listed only if the section is claimed by
            // amounts or has a single line. Otherwise the call below runs in reference mode, which
            // passes over attendances and writes just the disbursements.
            if (!IsCLSSchedule || SectionClaim == bacAmounts || Single) {
                if (ItemCount == 0 && DummyExport != deExplore)
                    ExportBlankLine(false);
                ListSectionItems(Items, Summary, Part, Container, DT, Single, false, UnderlineLast, ItemCount,
                                 DummyExport, false);
            } else {
                ListSectionItems(Items, Summary, Part, Container, DT, Single, false, UnderlineLast, ItemCount,
                                 DummyExport, true);
            }
        } else {
            // The items go to the separate schedules; a reference line
            // stays in the body.
            TRTFText Desc;
            TRTFText Amount;
            // A section claimed by summary gets the bare reference, and party work with a
            // reference amount gets both texts. For the remaining kinds claimed by amounts both
            // texts stay empty here, and step 4 of ExportItem puts the reference on the total line
            // instead.
            if (SectionClaim == bacSummary) {
                Desc = GetScheduleReference();
            } else if (HasReferenceAmount(DT) && Cat) {
                Desc = GetScheduleReference();
                static const QHash<int, QString> Fields = {
                    {dtPartyWorkAtts, QStringLiteral("AttsAmount")},
                    {dtPartyWorkLongTCs, QStringLiteral("LongTCAmount")},
                    {dtPartyWorkMisc, QStringLiteral("MiscAmount")},
                    {dtPartyWorkLongLOs, QStringLiteral("LongLOAmount")},
                    {dtPartyWorkLongEOs, QStringLiteral("LongEOAmount")},
                    {dtPartyWorkLongLIs, QStringLiteral("LongLIAmount")},
                    {dtPartyWorkPrep, QStringLiteral("PrepAmount")},
                };
                // The amount is read through a temporary phrase holding one field token. For
                // dtPartyWorkPrep the token names PrepAmount, evaluated on the category. The
                // underline group is written into the phrase itself, so Underlined is not applied
                // to the result as well.
                TExportPhrase Scratch(-1);
                const QString Token = QStringLiteral("|$DATA.") + Fields.value(DT) + QStringLiteral("[£stxx.oo]$|");
                Scratch.SetPhrase(UnderlineLast ? QStringLiteral("{\\ul ") + Token + QStringLiteral("}") : Token);
                Amount = EvaluateBillPhrase(&Scratch, Cat);
            }
            ExportAttendanceLine(Desc, Amount, nullptr, Part, false, false, true, true, false, false, false, false,
                                 DummyExport, ClaimType, nullptr);
            // Disbursements are not moved to the schedules, so they are still listed in the body
            // after the reference line. Reference mode makes the attendances drop out here.
            ListSectionItems(Items, Summary, Part, Container, DT, Single, false, UnderlineLast, ItemCount,
                             DummyExport, true);
        }
    } else if (InSched) {
        // The schedules pass writes what the body pass replaced by a reference. With Schedules
        // set, ListSectionItems leaves out the disbursements, which the body already holds.
        ListSectionItems(Items, Summary, Part, Container, DT, Single, true, UnderlineLast, ItemCount, DummyExport,
                         false);
    } else {
        // The items were written in full in the body, so the schedules pass has nothing to add,
        // neither summary nor total.
        return;
    }

    // 6. Summary and total passes.
    const bool TwoPasses = !Work && FIsCLSIPBill && Section->CLSIPSection() == cisRepeat &&
                           SectionClaim == bacSummary;
    // In the repeat layout the summary and total are written once for IP and then once for CLS, in
    // that order. Otherwise there is one pass, using the caller's ClaimType for party work and
    // ctAll for the rest.
    const std::vector<TClaimType> Passes = TwoPasses ? std::vector<TClaimType>{ctIP, ctCLS}
                                                     : std::vector<TClaimType>{Work ? ClaimType : ctAll};
    const int SummaryCount = Summary ? Summary->Count() : 0;
    // With ctAll every line matches, even a null one, so the loops test for null separately. With
    // ctIP a line matches when its CLS() is false.
    auto OfFunding = [](TExportingSchItem* Line, TClaimType Pass) {
        return Pass == ctAll || (Line && Line->CLS() == (Pass == ctCLS));
    };
    for (const TClaimType Pass : Passes) {
        int FirstIndex = 0;
        int LastIndex = SummaryCount - 1;
        if (TwoPasses) {
            // A funding without summary lines is skipped altogether, its total included.
            if (CountClaimType(Summary, Pass) == 0)
                continue;
            // The bounds are narrowed to the pass's own lines so that first-line spacing and
            // last-line underlining fit each block. With summary lines IP, CLS, IP the IP pass
            // runs from 0 to 2 and the CLS pass from 1 to 1. Lines of the other funding inside the
            // range are filtered out again in the loop.
            FirstIndex = -1;
            for (int i = 0; i < SummaryCount; ++i)
                if (OfFunding(ItemAt<TExportingSchItem>(Summary, i), Pass)) {
                    if (FirstIndex < 0)
                        FirstIndex = i;
                    LastIndex = i;
                }
        }

        // 6.1 Summary lines in the body.
        bool SingleSummary = false;
        if (!Schedules && SectionClaim == bacSummary && !Single && Summary && InColumns != bitItem) {
            if (Section->LineBeforeSummary() && !IsCLSSchedule && DummyExport != deExplore)
                ExportBlankLine(false);
            // When the pass has one summary line and no other work shares the total, that line
            // serves as the total, and step 6.3 leaves out the separate one.
            SingleSummary = CountClaimType(Summary, Pass) == 1 && !MultipleWork && !MultipleCategories;
            QString RememberedCategory;
            QString RememberedFeeEarner;
            const bool ByFeeEarner = Bill->GroupWorkByFeeEarner();
            for (int i = FirstIndex; i <= LastIndex; ++i) {
                auto* Line = ItemAt<TExportingSchItem>(Summary, i);
                if (!Line || !OfFunding(Line, Pass))
                    continue;
                const bool Enhancement = EnhTypeOf(Line) != estNone;
                if (Section->LineBetweenCategories() && i > FirstIndex && DummyExport != deExplore &&
                    !IsCLSSchedule) {
                    const QString Key = ByFeeEarner ? Line->FeeEarnerName() : Line->CategoryName();
                    const QString& Remembered = ByFeeEarner ? RememberedFeeEarner : RememberedCategory;
                    bool Blank = false;
                    // Party work starts a new group on a changed key, except right after an
                    // enhancement. Other kinds put a blank before the first enhancement of a run
                    // and again when the key changes. Grouped by category, the lines A, A,
                    // enhancement, enhancement, B get a blank before the first enhancement and
                    // before B, because the marker left behind differs from B.
                    if (IsPartyWorkKind(DT))
                        Blank = Key != Remembered && RememberedCategory != EnhancementMarker;
                    else if (Enhancement)
                        Blank = RememberedCategory != EnhancementMarker;
                    else
                        Blank = Key != Remembered;
                    if (Blank)
                        ExportBlankLine(false);
                }
                // The last summary line is ruled off only when a total or the work done carries
                // the claim into the columns, as it is then the last figure of the sum.
                const bool UnderlineThis =
                    UnderlineLast && i == LastIndex && (InColumns == bitTotal || InColumns == bitWorkDone);
                // A CLS schedule repeats a line that has no number of its own yet, so it borrows
                // the container's number before ExportItem writes it. A number already stored is
                // kept.
                if (DummyExport == deStored && IsCLSSchedule && SingleSummary && Container &&
                    Line->StoredItemNumber().isEmpty())
                    Line->SetStoredItemNumber(Container->StoredItemNumber());
                ExportItem(Line, Part, DT, SingleSummary, UnderlineThis, bitSummary, false, UnderlineLast, InSched,
                           i == FirstIndex, i == LastIndex, DummyExport, Pass, false);
                // An enhancement overwrites the remembered category but not the fee earner. When
                // grouping by fee earner, a later line of the same fee earner therefore still
                // counts as the same group.
                if (!Enhancement) {
                    RememberedCategory = Line->CategoryName();
                    RememberedFeeEarner = Line->FeeEarnerName();
                } else {
                    RememberedCategory = EnhancementMarker;
                }
                // The exploring run hands the number of a lone summary line up to the container,
                // where the CLS schedule looks for it. The CLS pass is excluded, so it cannot
                // replace the number taken from the IP pass.
                if (DummyExport == deExplore && SingleSummary && Pass != ctCLS && Container)
                    Container->SetStoredItemNumber(Line->StoredItemNumber());
            }
        }

        // 6.2 Summary lines in the schedules pass.
        if (Schedules && InSched && ScheduleWriter() && !IsCLSSchedule && SectionClaim == bacSummary && !Single &&
            Summary && InColumns != bitItem) {
            TBillScheduleWriter* Writer = ScheduleWriter();
            Writer->ExportBlankLine();
            // The whole list is walked here, not the narrowed range, since the funding test
            // already selects the lines. Enhancement lines are left out of the schedule's summary.
            for (int i = 0; i < SummaryCount; ++i) {
                auto* Line = ItemAt<TExportingSchItem>(Summary, i);
                if (!Line || !OfFunding(Line, Pass) || EnhTypeOf(Line) != estNone)
                    continue;
                Writer->ExportSummaryItem(Line, SectionClaim == bacAmounts,
                                          Section->SummarySpacing() == bsDouble && i > 0);
            }
        }

        // 6.3 A single summary line is its own total.
        if (SingleSummary)
            continue;

        // 6.4 Totals.
        std::vector<TClaimType> TotalPasses;
        // The double layout puts an IP and a CLS total under one common summary. In the repeat
        // layout each pass adds only its own total, and on a split bill the first line's funding
        // decides.
        if (FIsCLSIPBill && Section->CLSIPSection() == cisDoubleTotal && !TwoPasses)
            TotalPasses = {ctIP, ctCLS};
        else if (!TwoPasses && SplitCLSIP() && First)
            TotalPasses = {First->CLS() ? ctCLS : ctIP};
        else
            TotalPasses = {Pass};
        // The loop overwrites ItemCount with the count of each funding, so it is put back
        // afterwards. With 3 IP and 2 CLS items it becomes 3, then 2, then 5 again. A funding
        // whose count is 0 gets no total.
        const int32_t SavedCount = ItemCount;
        for (const TClaimType TotalClaim : TotalPasses) {
            // Party work is not recounted per funding: the container there is the whole work, and
            // its count would not be that of this kind.
            if (TotalPasses.size() > 1 && Container && !Work)
                ItemCount = Container->AttsCount(TotalClaim);
            if (Schedules || ItemCount == 0 || Single || !TotalWanted || !Section->ShowTotal() ||
                !(InColumns == bitTotal || InColumns == bitWorkDone) || !Container)
                continue;
            // The container itself is passed as the object of the line, so the amount fields are
            // evaluated on it and not on any single item.
            ExportItem(Container, Part, DT, false, false, bitTotal, Schedules, UnderlineLast,
                       Section->InSchedule(ItemCount), true, true, DummyExport, TotalClaim, false);
        }
        ItemCount = SavedCount;
    }
}

void TColumnBill::ListSectionItems(TExportingList* Items, TExportingList* Summary, TExportingBillPart* Part,
                                   TExportingBillContainerItem* Container, TkrDataType DT, bool Single,
                                   bool Schedules, bool UnderlineLast, int32_t ItemCount, TDummyExport DummyExport,
                                   bool ReferenceMode)
{
    TExportingBillSectionProperties* Section = TExportingBill::CurrentBillSection();
    if (!Section)
        return;
    const bool InSched = Section->InSchedule(ItemCount);
    // Found from the end: it is nearly always the last line.
    int LastAttendance = Items->Count() - 1;
    // The search skips disbursements at the end of the list, so the underline falls on the last
    // attendance even when disbursements follow it. If there is no attendance the index ends at -1
    // and no line matches it.
    for (; LastAttendance >= 0; --LastAttendance)
        if (auto* Line = ItemAt<TExportingSchItem>(Items, LastAttendance); Line && IsAttendance(Line))
            break;
    for (int i = 0; i < Items->Count(); ++i) {
        // The lines lie apart from the texts they hold: the one after next
        // is fetched while this one is written, and the next one's texts.
        TExportingSchItem::PrefetchLineAt(Items, i + 2);
        if (i + 1 < Items->Count())
            if (auto* Next = ItemAt<TExportingSchItem>(Items, i + 1))
                Next->PrefetchTexts();
        auto* Line = ItemAt<TExportingSchItem>(Items, i);
        if (!Line)
            continue;
        if (IsAttendance(Line)) {
            if (ReferenceMode)
                continue;
            // Funding is told apart per line only on a bill that carries both kinds or is split by
            // them. On other bills the line is passed with ctAll.
            const TClaimType Claim = FIsCLSIPBill || SplitCLSIP() ? (Line->CLS() ? ctCLS : ctIP) : ctAll;
            ExportItem(Line, Part, DT, Single, i == LastAttendance, bitItem, Schedules, UnderlineLast, InSched,
                       i == 0, i == Items->Count() - 1, DummyExport, Claim, true);
            // Only the exploring run does this, after ExportItem, because the number may be stored
            // on the line during that call. An empty number is not copied, so it cannot wipe out
            // one already held.
            if (DummyExport == deExplore && Single && !Line->StoredItemNumber().isEmpty()) {
                // A single line speaks for its section: the section's
                // container and its one summary line carry its number.
                if (Container)
                    Container->SetStoredItemNumber(Line->StoredItemNumber());
                if (Summary && Summary->Count() == 1)
                    if (auto* Only = ItemAt<TExportingSchItem>(Summary, 0))
                        Only->SetStoredItemNumber(Line->StoredItemNumber());
            }
        } else if (!Schedules) {
            ExportDisbursementLine(Line, Part, Section->ItemSpacing() == bsDouble, DummyExport, nullptr);
        }
    }
}

// One line

void TColumnBill::ExportItem(TExportingSchItem* Obj, TExportingBillPart* Part, TkrDataType DT, bool Single,
                             bool Underline, TBillItemType ItemType, bool Schedules, bool UnderlineLast,
                             bool InSchedule, bool IsFirst, bool IsLast, TDummyExport DummyExport,
                             TClaimType ClaimType, bool WithNotes)
{
    (void)IsLast;
    TExportingBill* Bill = Part ? Part->ExportingBill() : nullptr;
    TExportingBillSectionProperties* Section = TExportingBill::CurrentBillSection();
    if (!Bill || !Section)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    const TBillAttsClaimType SectionClaim = Section->ClaimType();
    const TBillItemType InColumns = Section->ClaimInColumns();

    // 1. A line of a separate schedule is the schedule template's.
    if (Schedules && ItemType == bitItem && InSchedule && InColumns != bitItem) {
        // Without a schedule writer the line falls through and is written by the ordinary path
        // below.
        if (TBillScheduleWriter* Writer = ScheduleWriter()) {
            Writer->ExportItem(Bill, Obj, SectionClaim == bacAmounts,
                               Section->ItemSpacing() == bsDouble && !IsFirst);
            return;
        }
    }

    // 2. The total's amount field.
    QString TotalField = QStringLiteral("Amount");
    // The separate amount fields are used only on a bill with both fundings. On other bills Amount
    // stands for the whole, whatever ClaimType says.
    if (FIsCLSIPBill && ClaimType == ctIP)
        TotalField = QStringLiteral("AmountIP");
    else if (FIsCLSIPBill && ClaimType == ctCLS)
        TotalField = QStringLiteral("AmountCLS");

    // 3. Texts by data kind.
    TRTFText Desc;
    TRTFText Amount;
    const TEnhSummaryType Enh = EnhTypeOf(Obj);
    if (!Obj || Enh == estNone) {
        if (HasKindPhrases(DT)) {
            switch (ItemType) {
            case bitSummary:
                Desc = EvaluateBillPhrase(KindPhrase(P, DT, Obj, true), Obj);
                Amount = ColumnAmountOf(QStringLiteral("ProfitAmount"), Obj);
                break;
            // A total has an amount but no description here. The only text it can get is the
            // schedule reference in step 4.
            case bitTotal: Amount = ColumnAmountOf(TotalField, Obj); break;
            default:
                Desc = EvaluateBillPhrase(KindPhrase(P, DT, Obj, false), Obj);
                Amount = ColumnAmountOf(QStringLiteral("ProfitAmount"), Obj);
                break;
            }
        }
    }

    // 4. The schedule reference on the total of a section claimed by
    // amounts.
    if (!Schedules && !IsCLSSchedule && ItemType == bitTotal && InSchedule && SectionClaim == bacAmounts &&
        !HasReferenceAmount(DT))
        Desc = GetScheduleReference();

    // 5. Enhancement lines.
    if (Obj && Enh != estNone) {
        const TExportPhrase* Phrase = nullptr;
        switch (Enh) {
        case estCumulative: Phrase = P->EnhCumulative(); break;
        case estBill: Phrase = P->EnhBill(); break;
        case estPart: Phrase = P->EnhPart(); break;
        case estCategory: Phrase = P->EnhCategory(); break;
        case estFeeEarner: Phrase = P->EnhFeeEarner(); break;
        case estParty: Phrase = P->EnhParty(); break;
        case estPeriodic: Phrase = P->EnhPeriodic(); break;
        case estSpecific: Phrase = P->EnhSpecific(); break;
        default: break;
        }
        Desc = EvaluateBillPhrase(Phrase, Obj);
        // An enhancement shows its amount at the level where the section is claimed: on summary
        // lines when claimed by summary, on items when claimed by amounts. Elsewhere just its
        // phrase is written.
        if ((SectionClaim == bacSummary && ItemType == bitSummary) ||
            (SectionClaim == bacAmounts && ItemType == bitItem))
            Amount = ColumnAmountOf(QStringLiteral("EnhAmount"), Obj);
    }

    // 6. to 11. Flags.
    bool DoAmount = ItemType == bitSummary || ItemType == bitTotal || SectionClaim == bacAmounts || Single;
    // An item whose amount would not be shown is still written as a line with an amount when
    // ShortItems is set, but with the text emptied so that no figure appears.
    if (!DoAmount && Section->ShortItems()) {
        DoAmount = true;
        Amount = TRTFText();
    }
    // The columns are filled at one level only, the one chosen by ClaimInColumns, or by a single
    // line standing for all levels. Filling them at two levels would show the same money twice. If
    // both the bill and the section use a work-done section, the columns stay empty here.
    const bool DoColumns = !Schedules && !(Bill->WorkDoneSection() && Section->WorkDoneSection()) &&
                           (Single || InColumns == ItemType);
    if (Single)
        Underline = true;
    // Single forces Underline, but UnderlineLast still has the last word: a single line followed
    // by further work of its category is not underlined.
    if (Underline && UnderlineLast && !Schedules)
        Amount = Underlined(Amount);
    const QStringList* Notes = WithNotes && Obj ? &Obj->Notes() : nullptr;
    const TBillItemType Numbering = Section->Numbering();
    bool DoNumber = false;
    // A line with money in the columns is always numbered. Otherwise the section's numbering level
    // decides: with items numbered but moved to a schedule, the number passes to the summary or
    // total line, and with summaries numbered, an item gets one only if it is single or routine
    // work.
    if (DoColumns)
        DoNumber = true;
    else if (!Schedules && (Numbering == ItemType || (Single && Numbering != bitWorkDone)))
        DoNumber = true;
    else if (Numbering == bitItem && InSchedule)
        DoNumber = (ItemType == bitSummary && SectionClaim == bacSummary) ||
                   (ItemType == bitTotal && SectionClaim == bacAmounts);
    else
        DoNumber = Numbering == bitSummary && ItemType == bitItem && (Single || DT == dtPartyWorkROutines);
    // Summary lines get the blank even when first, while the first item does not, as the section
    // has already dealt with the space before it.
    const bool DoBlankLineBefore = (ItemType == bitSummary && Section->SummarySpacing() == bsDouble) ||
                                   (ItemType == bitItem && Section->ItemSpacing() == bsDouble && !IsFirst);

    // 12. The object the line stands for.
    TExportingSchItem* Passed = Obj;
    // OwnerOf includes the object itself, so a total of a step or a work passes that same
    // container, while a container nested inside one passes the step or work around it.
    if (ItemType == bitTotal) {
        if (auto* Step = OwnerOf<TExportingBillProcSchItem>(Obj))
            Passed = Step;
        else if (auto* Work = OwnerOf<TExportingBillPartyWorkSchItem>(Obj))
            Passed = Work;
    } else if (DoNumber && IsCLSSchedule && Obj && Obj->StoredItemNumber().isEmpty()) {
        // In a CLS schedule a numbered line without a stored number takes over that of its nearest
        // container. The search starts at the parent, as the line could otherwise find itself.
        if (auto* Owner = OwnerOf<TExportingBillContainerItem>(Obj->ParentObject()))
            Obj->SetStoredItemNumber(Owner->StoredItemNumber());
    }

    ExportAttendanceLine(Desc, Amount, Passed, Part, DoColumns, DoNumber, true, DoAmount, Schedules, false, false,
                         DoBlankLineBefore, DummyExport, ClaimType, Notes);
}

// Work done and success fees

void TColumnBill::ExportWorkDoneItem(TExportingBillPart* Part, TExportingBillContainerItem* Item,
                                     TDummyExport DummyExport, bool DoHeading, bool SplitByClaim,
                                     TClaimType ClaimType)
{
    if (!Item)
        return;
    // The section left by the last section written decides the split.
    TExportingBillSectionProperties* Section = TExportingBill::CurrentBillSection();
    // With no section written yet the work done is treated as a single total.
    const bool SingleTotal = !Section || Section->CLSIPSection() == cisSingleTotal;
    std::vector<TClaimType> Passes;
    // Two lines result only if the caller asks for the split, the bill has both fundings and the
    // layout is not a single total. Without SplitByClaim the caller's own ClaimType is used as it
    // is.
    if (SplitByClaim && FIsCLSIPBill && !SingleTotal)
        Passes = {ctIP, ctCLS};
    else if (SplitByClaim)
        Passes = {ctAll};
    else
        Passes = {ClaimType};
    for (const TClaimType Pass : Passes) {
        // A funding with no amount gets neither line nor heading. The test comes before the blank
        // line, so a skipped pass leaves no gap behind.
        const Currency Value = Pass == ctIP ? Item->AmountIP() : Pass == ctCLS ? Item->AmountCLS() : Item->Amount();
        if (Value.IsZero())
            continue;
        if (DoHeading && DummyExport != deExplore)
            ExportBlankLine(false);
        const TRTFText Desc =
            DoHeading ? EvaluateBillPhrase(ExportOptions()->BillEP()->WorkDoneTotal(), Item) : TRTFText();
        QString Field = QStringLiteral("Amount");
        if (FIsCLSIPBill && Pass == ctIP)
            Field = QStringLiteral("AmountIP");
        else if (FIsCLSIPBill && Pass == ctCLS)
            Field = QStringLiteral("AmountCLS");
        // The work-done line is always numbered, underlined and put in the columns, whatever the
        // section's settings, because it is written directly and not through ExportItem.
        ExportAttendanceLine(Desc, Underlined(ColumnAmountOf(Field, Item)), Item, Part, true, true, true, true,
                             false, false, false, false, DummyExport, Pass, nullptr);
    }
}

void TColumnBill::ExportSuccessFee(TExportingSolicitorSuccessFee* Fee, TExportingBillPart* Part,
                                   TDummyExport DummyExport)
{
    // A fee that is not in effect leaves no trace on the bill, not even a line with a zero amount.
    if (!Fee || !Fee->SFEffective())
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    const TRTFText Desc = EvaluateBillPhrase(Fee->Costs() ? P->SolicitorCostsSF() : P->SolicitorSF(), Fee);
    // The fee is passed with ctIP whatever the bill's funding. Its notes go along as a pointer to
    // the fee's own list, so the fee has to outlive the call.
    ExportAttendanceLine(Desc, Underlined(ColumnAmountOf(QStringLiteral("Amount"), Fee)), Fee, Part, true, true,
                         true, true, false, false, false, false, DummyExport, ctIP, &Fee->Notes());
}
