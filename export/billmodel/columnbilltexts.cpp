// The texts and tables of a column bill that belong to the bill or to a
// part as a whole: the narrative with the fee-earner information, the
// rates claimed, the enhancement justification and the post-narrative, the
// part headings, the bill summary, the legal-aid summary's marked
// companion and the phase summary against the budget.

#include "export/billmodel/columnbill.h"

#include "core/framework/ownercast.h"
#include "core/model/rateclass.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace {

// Wraps text that is already RTF, so the braces and control words in it take effect. Data from the
// bill goes through TRTFText::Plain instead; a brace in a name passed here would be read as markup
// and could unbalance the group around it.
TRTFText F(const char* Rtf) { return TRTFText::Fragment(QString::fromUtf8(Rtf)); }

template <class T>
T* ItemAt(TExportingList* List, int i)
{
    // The functions below test the result for null before they use it, so an entry that yields no
    // T does not end the walk.
    return kr::OwnerCast<T>(List->GetItem(i));
}

// The parts a walk of the bill sees: the legal-aid schedule's while it is
// written, else the bill's.
TExportingList* WalkedParts(TExportingBillSchedules* Sch)
{
    // The switch is read from the schedules object, not from the template's own IsCLSSchedule. The
    // part heading and the bill summary both count through here, so they agree on which list is
    // being written.
    return Sch->CLSSchedule() ? Sch->CLSScheduleParts() : Sch->Parts();
}

} // namespace

// Narrative, rates and enhancement

void TColumnBill::ExportNarrativeRatesEnh(TExportingBill* Bill, TDummyExport DummyExport,
                                          TBillFrontSheetWriter* FrontSheet)
{
    // The exploring pass leaves at once, so nothing written below may take an item number: the two
    // passes would drift apart. The deStored pass is accepted for the legal-aid schedule alone.
    if (!Bill || DummyExport == deExplore || (DummyExport == deStored && !IsCLSSchedule))
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    const TNarrativeDisplayPosition Position = Bill->NarrativePosition();
    // Writes for the two front-sheet positions and drops the text for any other, so callers need
    // not test the position first. It uses FrontSheet without a null test and may be called only
    // where FrontSheet is known to be set.
    auto FrontSheetPara = [&](const TRTFText& Text) {
        if (Position == ndFrontSheet)
            FrontSheet->ExportText(Text, false, paLeft, nullptr);
        else if (Position == ndFrontSheetJustified)
            FrontSheet->ExportText(Text, false, paJustify, nullptr);
    };

    bool RatesWanted = false;
    if (IsCLSSchedule) {
        // The legal-aid schedule carries no narrative, and it takes the rates whether they were
        // placed in the bill or on the front sheet. Rates placed in the parts are left out here
        // because ExportPart writes those.
        RatesWanted = Bill->RatesInCLSSch() &&
                      (Bill->RatesPosition() == rdBill || Bill->RatesPosition() == rdFrontSheet);
    } else {
        TRTFText Narrative = EvaluateBillPhrase(P->Narrative(), Bill);
        // The fee-earner block is joined to the narrative text rather than written by itself, so
        // it follows the narrative's position and is written even when the narrative phrase is
        // empty.
        if (Bill->FeeEarnerInfoInBill() != fiNone) {
            Narrative += F("\r\n\r\n{\\b\\ul Fee Earner Information}");
            if (Bill->FeeEarnerInfoInNarrative()) {
                // The fee earners' details are data: each escaped as it
                // joins the narrative.
                TExportingList* Lines = Bill->FeeEarnerInfo();
                for (int i = 0; i < Lines->Count(); ++i) {
                    auto* Line = ItemAt<TExportingSchItem>(Lines, i);
                    if (!Line)
                        continue;
                    // Opens an underlined group that stays open over the optional initials and is
                    // closed by the lone brace below. Anything added in between must keep its own
                    // braces balanced, or the underline runs on into the category and status.
                    Narrative += F("\r\n\r\n{\\ul ") + TRTFText::Plain(Line->FeeEarnerName());
                    const QString& Initials = Line->FeeEarnerInitials();
                    // Initials that merely repeat the description are left out, ignoring case:
                    // "AB" with the description "ab" gives the name alone, while "AB" with
                    // "Partner" gives the name followed by (AB).
                    if (!Initials.isEmpty() && Initials.compare(Line->Description(), Qt::CaseInsensitive) != 0)
                        Narrative += F(" (") + TRTFText::Plain(Initials) + F(")");
                    Narrative += F("}");
                    if (!Line->CategoryName().isEmpty())
                        Narrative += F("\r\n") + TRTFText::Plain(Line->CategoryName());
                    if (!Line->LTMStatus().isEmpty())
                        Narrative += F("\r\n") + TRTFText::Plain(Line->LTMStatus());
                }
            } else {
                Narrative += F("\r\n\r\nPlease see separate schedule");
            }
        }
        // The front sheet and the body use this same function, told apart by FrontSheet. Rates at
        // rdFrontSheet are written by the call that has a front sheet and rates at rdBill by the
        // call without one, so they do not appear twice.
        if (FrontSheet) {
            RatesWanted = Bill->RatesPosition() == rdFrontSheet;
            if (!Narrative.IsEmpty())
                FrontSheetPara(Narrative);
        } else {
            RatesWanted = Bill->RatesPosition() == rdBill;
            if (!Narrative.IsEmpty() && Position == ndBill)
                ExportTextLine(Narrative, false, false, nullptr);
        }
    }

    if (RatesWanted) {
        TExportingBillSchedules* Sch = Bill->Schedules();
        TExportingList* Parts = IsCLSSchedule ? Sch->CLSScheduleParts() : Sch->Parts();
        // Worked out once before the loop, because the answer depends on the parts taken together
        // and decides whether category headings are written under each of them.
        const bool SameRates = RatesSameForAllParts(Bill);
        for (int i = 0; i < Parts->Count(); ++i) {
            auto* Part = ItemAt<TExportingBillPart>(Parts, i);
            if (!Part)
                continue;
            ExportPartHeading(Part, false, FrontSheet);
            if (Part->HasRates())
                ExportPartRates(Part, false, SameRates, false, DummyExport, FrontSheet);
            ExportPartEnhJustification(Part, false, FrontSheet);
        }
    }

    // Needs a legal-aid claim, and inside the legal-aid schedule also EnhInCLSSch. With ISCLS
    // true, an ordinary bill passes whatever EnhInCLSSch says, and a schedule with EnhInCLSSch
    // false does not.
    if (ISCLS() && !(IsCLSSchedule && !Bill->EnhInCLSSch())) {
        const TRTFText Text = EvaluateBillPhrase(P->EnhancementJustification(), Bill);
        if (!Text.IsEmpty()) {
            if (FrontSheet) {
                if (Position != ndBill) {
                    // The empty paragraph stands in for a blank line on the front sheet, where the
                    // body branch calls ExportBlankLine.
                    FrontSheetPara(TRTFText());
                    FrontSheetPara(Text);
                }
            } else if (Position == ndBill || IsCLSSchedule) {
                // Reached for the legal-aid schedule even when the narrative is placed on the
                // front sheet, as the schedule's own text has to stand in its body.
                ExportBlankLine(false);
                ExportTextLine(Text, false, false, nullptr);
            }
        }
    }

    // Comes after the rates and the enhancement text so that it closes the opening matter. It
    // follows the narrative's position, and the legal-aid schedule goes without it.
    if (!IsCLSSchedule) {
        const TRTFText Text = EvaluateBillPhrase(P->PostNarrative(), Bill);
        if (!Text.IsEmpty()) {
            if (FrontSheet)
                FrontSheetPara(Text);
            else if (Position == ndBill)
                ExportTextLine(Text, false, false, nullptr);
        }
    }
}

// Part texts

void TColumnBill::ExportPartText(const TRTFText& Text, TBillFrontSheetWriter* FrontSheet, TExportingBillPart* Part)
{
    // An empty text writes nothing, not even the blank line, so callers can pass an evaluated
    // phrase without testing it.
    if (Text.IsEmpty())
        return;
    // The part heading is the one text that passes its part. The narrative and enhancement texts
    // pass null, which keeps the part's notes from being repeated under them.
    const QStringList* Notes = Part ? &Part->Notes() : nullptr;
    ExportBlankLine(false);
    if (FrontSheet)
        FrontSheet->ExportText(Text, false, paLeft, Notes);
    else
        ExportTextLine(Text, false, false, Notes);
}

// Writes the texts that open a part. With InBody false it introduces the part's rates ahead of the
// body and gives at most the heading; with InBody true it opens the part itself and adds the
// narrative and the default category.
void TColumnBill::ExportPartHeading(TExportingBillPart* Part, bool InBody, TBillFrontSheetWriter* FrontSheet)
{
    TExportingBill* Bill = Part ? Part->ExportingBill() : nullptr;
    if (!Bill)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // A bill of one part gets no part heading. With several, the body heads each part it is called
    // for, but ahead of the body the heading is dropped when rates are global, or when this part's
    // rates repeat part one's and the option hides that. So part 2 with part one's rates may lack
    // a heading among the rates yet still has one in the body.
    if (WalkedParts(Bill->Schedules())->Count() > 1 && (InBody || !Bill->DoRatesAsGlobal()) &&
        (InBody || !(Bill->DontDescribeRatesWhenSameAsPartOne() && Part->RatesAreAsPartOne())))
        ExportPartText(EvaluateBillPhrase(P->PartHeading(), Part), FrontSheet, Part);
    // A narrative assigned pnaInPart belongs here. One assigned pnaWithPartRates is written by
    // ExportPartRates, so the two places do not both print it.
    if (InBody && Part->PartNarrativeAssignment() == pnaInPart)
        ExportPartText(EvaluateBillPhrase(P->PartNarrative(), Part), FrontSheet, nullptr);
    if (InBody && !IsCLSSchedule) {
        const TRTFText Text = EvaluateBillPhrase(P->PartDefaultCategory(), Part);
        if (!Text.IsEmpty()) {
            if (FrontSheet) {
                FrontSheet->ExportText(TRTFText(), false, paLeft, nullptr);
                FrontSheet->ExportText(Text, false, paLeft, nullptr);
            } else {
                ExportBlankLine(false);
                ExportTextLine(Text, false, false, nullptr);
            }
        }
    }
}

// Has an effect only in the body and for a part whose narrative is assigned pnaInPart. The
// pnaWithPartRates case is handled at the end of ExportPartRates.
void TColumnBill::ExportPartEnhJustification(TExportingBillPart* Part, bool InBody,
                                             TBillFrontSheetWriter* FrontSheet)
{
    if (InBody && Part && Part->PartNarrativeAssignment() == pnaInPart)
        ExportPartText(EvaluateBillPhrase(ExportOptions()->BillEP()->PartEnhancementJustification(), Part),
                       FrontSheet, nullptr);
}

// Rates of a part

void TColumnBill::ExportPartRates(TExportingBillPart* Part, bool Schedules, bool SameRates, bool InPart,
                                  TDummyExport DummyExport, TBillFrontSheetWriter* FrontSheet)
{
    // Same rule as for the narrative: nothing here may take an item number, since the exploring
    // pass does not get past this test.
    if (!Part || DummyExport == deExplore || (DummyExport == deStored && !IsCLSSchedule))
        return;
    TExportingBill* Bill = Part->ExportingBill();
    if (!Bill)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // Written even when the text is empty.
    auto HeadingLine = [&](const TRTFText& Text, const QStringList* Notes) {
        if (FrontSheet) {
            FrontSheet->ExportText(TRTFText(), false, paLeft, nullptr);
            FrontSheet->ExportText(Text, false, paLeft, Notes);
        } else {
            ExportBlankLine(false);
            ExportTextLine(Text, false, Schedules, Notes);
        }
    };
    // In this case the part's narrative goes before the rates and its enhancement justification
    // after them, so the rates stand between the two. The flag is tested again at the end for the
    // second text.
    const bool WithPartRates = Part->PartNarrativeAssignment() == pnaWithPartRates;
    if (WithPartRates)
        ExportPartText(EvaluateBillPhrase(P->PartNarrative(), Part), FrontSheet, nullptr);

    TExportingList* Rates = Part->Rates();
    // A single entry may be a reference to another part's rates instead of a category. When the
    // cast gives nothing, or the list holds none or several entries, the rates are written out by
    // category.
    auto* Reference = Rates->Count() == 1 ? ItemAt<TExportingRatesItem>(Rates, 0) : nullptr;
    if (Reference) {
        // A reference to part 1 is passed over in silence when the option asks for that; a
        // reference to part 3, say, still gets its line.
        if (!(Bill->DontDescribeRatesWhenSameAsPartOne() && Reference->RatesFromPart() == 1))
            HeadingLine(EvaluateBillPhrase(P->RatesFromPart(), Reference), nullptr);
    } else {
        HeadingLine(EvaluateBillPhrase(P->RatesHeading(), Part), nullptr);
        const TClaimType Claim = Part->EffectiveClaimType();
        for (int e = 0; e < Rates->Count(); ++e) {
            auto* Entry = ItemAt<TExportingRatesCatItem>(Rates, e);
            if (!Entry || Entry->Items()->Count() == 0)
                continue;
            // Legal-aid entries need a part not claimed as ctIP in a bill with ISCLS, except that
            // the legal-aid schedule takes them regardless. Other entries need a part not claimed
            // as ctCLS and one of ISIP, ISCOP or ISCrim. A legal-aid entry under a ctIP part is
            // therefore missing from the bill but present in the schedule.
            const bool Applies = Entry->CLS() ? (Claim != ctIP && ISCLS()) || IsCLSSchedule
                                              : Claim != ctCLS && (ISIP() || ISCOP() || ISCrim());
            if (!Applies)
                continue;
            if (!SameRates) {
                const TRTFText Heading = EvaluateBillPhrase(
                    InPart ? P->RatesCategoryHeading() : P->RatesCategoryHeadingBill(), Entry);
                if (!Heading.IsEmpty()) {
                    if (FrontSheet) {
                        FrontSheet->ExportText(TRTFText(), false, paLeft, nullptr);
                        FrontSheet->ExportText(Heading, false, paLeft, &Entry->Notes());
                    } else {
                        ExportBlankLine(false);
                        ExportTextLine(Heading, false, Schedules, &Entry->Notes());
                    }
                }
            }
            TExportingList* Lines = Entry->Items();
            for (int i = 0; i < Lines->Count(); ++i) {
                auto* Line = ItemAt<TExportingSchItem>(Lines, i);
                if (!Line)
                    continue;
                // Stays null for a class not listed below, which is what selects the class name as
                // the description. A new class with a phrase of its own needs a case here.
                const TExportPhrase* Phrase = nullptr;
                switch (Line->RateClass()) {
                case rcPreparation: Phrase = P->RatesHourly(); break;
                case rcAdvocacy: Phrase = P->RatesAdvocacy(); break;
                case rcCounsel: Phrase = P->RatesCounsel(); break;
                case rcTW: Phrase = P->RatesTW(); break;
                case rcTC: Phrase = P->RatesTC(); break;
                case rcLO: Phrase = P->RatesLO(); break;
                case rcLI: Phrase = P->RatesLI(); break;
                case rcRLO: Phrase = P->RatesrLO(); break;
                case rcEmail: Phrase = P->RatesEmail(); break;
                default: break;
                }
                // A user-defined rate class has no phrase of its own: the
                // line names its class.
                const TRTFText Desc =
                    Phrase ? EvaluateBillPhrase(Phrase, Line) : TRTFText::Plain(Line->RateClassStr());
                const TRTFText Amount = EvaluateBillPhrase(P->RatesItemAmount(), Line);
                // With the category heading left out, its notes go on the
                // first hourly rate.
                const QStringList* Notes =
                    SameRates && i == 0 && Line->RateClass() == rcPreparation ? &Entry->Notes() : nullptr;
                if (FrontSheet)
                    FrontSheet->ExportRatesText(Desc, Amount, Notes);
                else
                    ExportSimpleLine(Desc, Amount, false, false, true, false, false, false, false, Notes);
            }
        }
    }
    if (WithPartRates)
        ExportPartText(EvaluateBillPhrase(P->PartEnhancementJustification(), Part), FrontSheet, nullptr);
}

// Compares category names, not amounts. More than one entry in any part gives false; a part
// without a usable category entry is passed over. Parts with "Grade A", nothing and "grade a" give
// true, and so does a bill without parts.
bool TColumnBill::RatesSameForAllParts(TExportingBill* Bill) const
{
    TExportingList* Parts = Bill->Schedules()->Parts();
    QString Category;
    bool First = true;
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Part = ItemAt<TExportingPart>(Parts, i);
        if (!Part)
            continue;
        TExportingList* Rates = Part->Rates();
        if (Rates->Count() > 1)
            return false;
        auto* Entry = Rates->Count() == 1 ? ItemAt<TExportingRatesCatItem>(Rates, 0) : nullptr;
        if (!Entry)
            continue;
        // A flag is used rather than an empty Category, because the first category's name may
        // itself be empty and must still be compared with the next.
        if (First) {
            Category = Entry->CategoryName();
            First = false;
        } else if (Category.compare(Entry->CategoryName(), Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    return true;
}

// Bill summary

void TColumnBill::ExportBillSummary(TExportingBill* Bill, bool MarkBlanks)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch || WalkedParts(Sch)->Count() == 0)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // The summary of the parts before, on a page of its own if need be.
    ExportBlankLineBetweenBlocks();
    ExportTextLine(EvaluateBillPhrase(P->BillSummaryHeading(), Bill), false, false, nullptr);

    // The legal-aid and inter-partes sides share one summary line, so a blank on either side marks
    // it.
    const bool BlankCounsel = Sch->BlankTotalCounselCLS() || Sch->BlankTotalCounselIP();
    const bool BlankExpert = Sch->BlankTotalExpertCLS() || Sch->BlankTotalExpertIP();
    const bool BlankOther = Sch->BlankOtherDisbsCLS() || Sch->BlankOtherDisbsIP();
    // Keeps the plain and the marked summary in step: both come from the same calls, and
    // MarkBlanks merely picks the field and the decoration. A line whose figure cannot be blank
    // passes the same field twice and Blank as false.
    auto Line = [&](const TRTFText& Desc, const QString& Field, const QString& MarkedField, const char* Format,
                    bool Blank, bool Rule = false, bool BlankBefore = true) {
        TRTFText Amount = AmountOf(MarkBlanks ? MarkedField : Field, QString::fromUtf8(Format), Sch);
        if (MarkBlanks && Blank)
            Amount = MarkRedItalic(Amount);
        ExportSimpleLine(Desc, Amount, false, true, true, false, Rule, false, BlankBefore, nullptr);
    };
    auto D = [&](const TExportPhrase* Phrase) { return EvaluateBillPhrase(Phrase, Bill); };
    const QString S = QStringLiteral("ActualProfit");
    Line(D(P->BillSummaryProfit()), S, S, "[txx.oo]", false);
    const QString SV = QStringLiteral("ActualProfitVat");
    Line(D(P->BillSummaryProfitVat()), SV, SV, "[txx.oo]", false);
    Line(D(P->BillSummaryCounsel()), QStringLiteral("TotalCounsel"), QStringLiteral("TotalCounselNoMarker"),
         "[txx.oo]", BlankCounsel);
    Line(D(P->BillSummaryCounselVat()), QStringLiteral("TotalCounselVat"), QStringLiteral("TotalCounselVatNoMarker"),
         "[txx.oo]", BlankCounsel);
    // The expert lines are left out when their total is zero, unlike the counsel and disbursement
    // lines around them.
    if (!Sch->TotalExpert().IsZero()) {
        Line(D(P->BillSummaryExpertFees()), QStringLiteral("TotalExpert"), QStringLiteral("TotalExpertNoMarker"),
             "[txx.oo]", BlankExpert);
        Line(D(P->BillSummaryExpertFeesVat()), QStringLiteral("TotalExpertVat"),
             QStringLiteral("TotalExpertVatNoMarker"), "[txx.oo]", BlankExpert);
    }
    Line(D(P->BillSummaryDisbs()), QStringLiteral("TotalOtherDisbs"), QStringLiteral("TotalOtherDisbsNoMarker"),
         "[txx.oo]", BlankOther);
    Line(D(P->BillSummaryDisbsVat()), QStringLiteral("TotalOtherDisbsVat"),
         QStringLiteral("TotalOtherDisbsVatNoMarker"), "[txx.oo]", BlankOther);
    // Whatever keeps the summary with what follows ends with its last line.
    const bool FASLine = !Bill->FFFShowFASInColumns() && !Sch->FAS().IsZero();
    // Empty both when the fee is not to be shown and when its amount formats to nothing, so the
    // later tests need look at this text alone.
    const TRTFText Lodgment = Bill->ShowLodgmentFee()
                                  ? AmountOf(QStringLiteral("NOCCourtFee"), QStringLiteral("[£txx.oo]"), Bill)
                                  : TRTFText();
    // Must run just before whichever line turns out to be the last. ExportBillBody sets
    // FSummaryEndsBody when nothing but the closing line follows; then the last line keeps with
    // it, otherwise the hold ends here.
    const auto LastLine = [this] {
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->SetKeepWithNext(FSummaryEndsBody);
    };
    if (!FASLine && Lodgment.IsEmpty())
        LastLine();
    // Takes in counsel, experts and other disbursements, so a blank in any one of them marks it.
    Line(TRTFText(), QStringLiteral("GrandTotal"), QStringLiteral("GrandTotalNomarker"), "[£txx.oo]",
         BlankCounsel || BlankExpert || BlankOther, true, false);
    if (FASLine) {
        if (Lodgment.IsEmpty())
            LastLine();
        ExportSimpleLine(F("FAS"), AmountOf(QStringLiteral("FAS"), QStringLiteral("[£txx.oo]"), Sch), false, true,
                         true, false, false, false, true, nullptr);
        ExportBlankLine(false);
    }
    if (!Lodgment.IsEmpty()) {
        // With a lodgment amount this is the last line, whether or not the FAS line came before.
        // The grand total and the FAS line skipped LastLine in that case, so it runs once for each
        // summary.
        LastLine();
        ExportSimpleLine(D(P->BillSummaryAssessmentFee()), Lodgment, false, true, true, false, false, false, true,
                         nullptr);
    }
}

bool TColumnBill::ExportMarkedSummaries(TExportingBill* Bill)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    // A blank counts only on a side the bill wants: missing legal-aid disbursements in a bill that
    // wants inter-partes costs alone do not bring up this companion. The result tells
    // ExportDocument whether a marked phase summary should follow.
    if (!Sch || !Bill->BlankDisbMark() || !Bill->BlankDisbSeparateSummary() ||
        !((Bill->WantCLS() && Sch->BlankTotalDisbsCLS()) || (Bill->WantIP() && Sch->BlankTotalDisbsIP())))
        return false;
    ExportTextLine(F("Totals where disbursements are missing are shown in red and italic"), false, false, nullptr);
    ExportBlankLine(false);
    if (Sch->Parts()->Count() >= 2) {
        ExportPartSummary(Bill, true);
        ExportBlankLine(false);
    }
    ExportBillSummary(Bill, true);
    return true;
}

// Phase summary

void TColumnBill::ExportPhaseSummary(TExportingBill* Bill, bool MarkBlanks, bool WithHeading)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch)
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    // The same answer sets the columns and is passed with the rows, which keeps the cells of a row
    // in line with the layout.
    const bool ShowBudget = ShowBudgetColumn();
    SetPhaseSummaryColumns(ShowBudget);
    BeforePhaseSummary();
    // The phases are few: their table stands on one page with its heading
    // and its totals.
    TRTFKeepWithNext Keep(kr::ExportRTFWriter());
    const TRTFText None;
    if (WithHeading) {
        ExportPhaseGroup(None, None, None, None, None, false, false, false);
        ExportPhaseGroup(EvaluateBillPhrase(P->PhaseSummaryHeading(), Bill), None, None, None, None, false, false,
                         false);
        ExportPhaseGroup(None, None, None, None, None, false, false, false);
    }
    ExportPhaseGroup(F("{\\b Phase}"), F("{\\b Pre-Budget}"), F("{\\b Budgeted}"), F("{\\b Total}"),
                     F("{\\b Budget}"), ShowBudget, true, false);

    // Turns "PreBudgetCosts" into "PreBudgetCostsNoMarker" for the marked companion. Amount reads
    // a row or the schedules this way, and Total does the same for the last row.
    const QString Suffix = MarkBlanks ? QStringLiteral("NoMarker") : QString();
    auto Amount = [&](const char* Field, TkrObj* On, bool Mark) {
        const TRTFText Text = Column(QString::fromLatin1(Field) + Suffix, On);
        return MarkBlanks && Mark ? MarkRedItalic(Text) : Text;
    };
    TExportingList* Rows = Sch->PhaseSummary();
    TBillPhaseSummaryItem* Unassigned = nullptr;
    for (int i = 0; i < Rows->Count(); ++i) {
        auto* Row = ItemAt<TBillPhaseSummaryItem>(Rows, i);
        if (!Row)
            continue;
        // Costs without a phase are held back and written after the named phases, wherever their
        // row stands in the list.
        if (Row->PhaseID() == 0) {
            Unassigned = Row;
            continue;
        }
        // The two sides are marked separately, and the row's total is marked if either is blank. A
        // blank before the budget alone marks the first and third amounts and leaves the second as
        // it is.
        const bool PreBlank = Row->HasBlankDisbsPreBudget();
        const bool PostBlank = Row->HasBlankDisbsPostBudget();
        const TRTFText Budget = ShowBudget ? Column(QStringLiteral("Budget"), Row) : TRTFText();
        // The phase's name is data.
        ExportPhaseGroup(TRTFText::Plain(Row->PhaseName()), Amount("PreBudgetCosts", Row, PreBlank),
                         Amount("PostBudgetCosts", Row, PostBlank), Amount("TotalBudgetCosts", Row, PreBlank || PostBlank),
                         Budget, ShowBudget, false, false);
    }
    if (Unassigned) {
        // The row supplies the blank flags only; the amount comes from the schedules, and it
        // stands in the total column because these costs have no budget split.
        const bool Blank = Unassigned->HasBlankDisbsPreBudget() || Unassigned->HasBlankDisbsPostBudget();
        ExportPhaseGroup(F("Non-Budgeted Costs"), None, None, Amount("NonBudgetCosts", Sch, Blank), None, ShowBudget,
                         false, false);
        if (IsTraditionalTemplate())
            ExportBlankLine(false);
    }
    auto Bold = [](const TRTFText& Text) { return F("{\\b ") + Text + F("}"); };
    auto Total = [&](const char* Field, bool Mark) {
        const TRTFText Text = Bold(Column(QString::fromLatin1(Field) + Suffix, Sch));
        return MarkBlanks && Mark ? MarkRedItalic(Text) : Text;
    };
    const bool PreBlank = Sch->HasBlankDisbsPreBudget();
    const bool PostBlank = Sch->HasBlankDisbsPostBudget();
    // The totals are the table's last row. Without this they would be held to whatever paragraph
    // follows the table.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->SetKeepWithNext(false);
    ExportPhaseGroup(F("{\\b Totals}"), Total("PreBudgetCosts", PreBlank), Total("PostBudgetCosts", PostBlank),
                     Total("TotalBudgetCosts", PreBlank || PostBlank),
                     ShowBudget ? Bold(Column(QStringLiteral("Budget"), Sch)) : TRTFText(), ShowBudget, false,
                     true);
}
