/*
 * Writes a bill breakdown as RTF: headings, rates, profit costs, disbursements and totals for each
 * part, then a grand total and a closing block chosen by FBreakdownType. RTFExport opens the
 * section and hands over to ExportBreakdownBody, which walks the parts and ends with the totals.
 * Wording and figures come from the phrases in the export options, evaluated by Text against the
 * object being printed. Rows go through ItemLine, DisbLine and Simple, which also keep
 * FLastClosed, the shared note of whether the last row closed a block. The block writers learn
 * which row closes by comparing their list with the part's last profit or disbursement list.
 */
#include "forms/breakdownprint.h"

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/tokens.h"
#include "core/work/timedattendance.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "writers/rtfengine.h"
#include "writers/rtftypes.h"

#include <array>

namespace {

using TBreakdownPhraseOf = TExportPhrase* (TBreakdownExportOptions::*)() const;
using BEO = TBreakdownExportOptions;

// The closing lines of a statement of costs and a short-form bill.
const QString BreakdownSignedLine = QStringLiteral("Signed") + QString(47, u'.') + QString(8, u' ') + QStringLiteral("Dated")
                           + QString(31, u'.');
// Rules off the certification that follows it in the closing block of a btCOP breakdown.
const QString BreakdownCOPRule = QString(74, u'.');

// A profit-costs section by its index in the printing order (8, the
// success fees, has a block of its own).
struct TBreakdownSectionRow
{
    // The key for lookups, not the position in the table: the two part company after 7.
    int Index;
    TBreakdownSectionType Kind;
    // Printed above the itemised lines when categories are shown, and evaluated without an object,
    // so it can't draw on the section's data. Line is used in the other mode and is evaluated
    // against the section itself.
    TBreakdownPhraseOf Heading;
    TBreakdownPhraseOf Line;
};
// Index 8 has no row, so the ninth element, at array position 8, carries Index 9. Fetch rows
// through BreakdownSectionRow and not by subscript, or a request for 8 would yield the costs
// section.
constexpr std::array<TBreakdownSectionRow, 9> BreakdownSectionRows{{
    {0, bsHearingsWithoutCounsel, &BEO::HearingsWithoutCounselHeading, &BEO::HearingsWithoutCounsel},
    {1, bsHearingsWithCounsel, &BEO::HearingsWithCounselHeading, &BEO::HearingsWithCounsel},
    {2, bsConferencesWithoutCounsel, &BEO::ConferencesWithoutCounselHeading, &BEO::ConferencesWithoutCounsel},
    {3, bsConferencesWithCounsel, &BEO::ConferencesWithCounselHeading, &BEO::ConferencesWithCounsel},
    {4, bsAdvocatesMeetings, &BEO::AdvocatesMeetingsHeading, &BEO::AdvocatesMeetings},
    {5, bsOtherProcSteps, &BEO::OtherProcStepsHeading, &BEO::OtherProcSteps},
    {6, bsDocuments, &BEO::DocumentsHeading, &BEO::Documents},
    {7, bsTW, &BEO::TWHeading, &BEO::TW},
    {9, bsCosts, &BEO::CostsHeading, &BEO::Costs},
}};

// Finds a row by its Index. Asking for 9 gives the bsCosts row; asking for 8, or a number outside
// the table, gives nullptr, which ExportSection takes as nothing to print.
const TBreakdownSectionRow* BreakdownSectionRow(int Index)
{
    for (const TBreakdownSectionRow& Row : BreakdownSectionRows)
        if (Row.Index == Index)
            return &Row;
    return nullptr;
}

// The kinds of party work in printing order: the party's list, its line
// phrase, its heading under a party, its heading combined over parties and
// the kind's name for the last combined line.
struct TBreakdownPartyKindRow
{
    // Selects the same kind of work both from a single party and from the part's lists combined
    // over parties.
    TBreakdownPartyList List;
    TBreakdownPhraseOf Line;
    TBreakdownPhraseOf PartyHeading;
    TBreakdownPhraseOf SingleHeading;
    // Compared with the part's LastSinglePartySection to tell whether the combined line of this
    // kind is the one that closes the profit costs.
    TBreakdownPartySections Section;
};
// The array is sized by BreakdownPartyListCount, not by the rows given. If that count grows
// without a new row here, the missing element is filled with null member pointers, and calling a
// phrase through one is undefined behaviour. The order of the rows is the order of printing, both
// under a party and combined.
constexpr std::array<TBreakdownPartyKindRow, BreakdownPartyListCount> BreakdownPartyKindRows{{
    {bplAttendances, &BEO::PartyAtts, &BEO::PartyAttsHeading, &BEO::SinglePartyAttsHeading, bpsAtts},
    {bplLongTCs, &BEO::PartyLongTCs, &BEO::PartyLongTCsHeading, &BEO::SinglePartyLongTCsHeading, bpsLongTCs},
    {bplLongLOs, &BEO::PartyLongLOs, &BEO::PartyLongLOsHeading, &BEO::SinglePartyLongLOsHeading, bpsLongLOs},
    {bplLongEOs, &BEO::PartyLongEOs, &BEO::PartyLongEOsHeading, &BEO::SinglePartyLongEOsHeading, bpsLongEOs},
    {bplLongLIs, &BEO::PartyLongLIs, &BEO::PartyLongLIsHeading, &BEO::SinglePartyLongLIsHeading, bpsLongLIs},
    {bplTelephoneCalls, &BEO::PartyTC, &BEO::PartyTCHeading, &BEO::SinglePartyTCHeading, bpsTC},
    {bplLettersOut, &BEO::PartyLO, &BEO::PartyLOHeading, &BEO::SinglePartyLOHeading, bpsLO},
    {bplRoutineLettersOut, &BEO::PartyrLO, &BEO::PartyrLOHeading, &BEO::SinglePartyrLOHeading, bpsrLO},
    {bplEmailsOut, &BEO::PartyEmails, &BEO::PartyEmailsHeading, &BEO::SinglePartyEmailsHeading, bpsEO},
    {bplLettersIn, &BEO::PartyLI, &BEO::PartyLIHeading, &BEO::SinglePartyLIHeading, bpsLI},
    {bplPrep, &BEO::PartyPrep, &BEO::PartyPrepHeading, &BEO::SinglePartyPrepHeading, bpsPrep},
    {bplMiscAtts, &BEO::PartyMisc, &BEO::PartyMiscHeading, &BEO::SinglePartyMiscHeading, bpsMisc},
}};

// The disbursement sections in printing order, counsel's success fees
// coming between the first and the second.
struct TBreakdownDisbRow
{
    TBreakdownSectionType Kind;
    TBreakdownPhraseOf Heading;
    TBreakdownPhraseOf Line;
    // Name of the item's field that holds the net figure. ExportDisbSection splices it into a
    // phrase as text, so a misspelt name is not caught when the code is built.
    const char* AmountField;
};
// The position in this table is the Kind passed to ExportDisbSection. Position 0 must stay
// counsel's fees, because ExportBreakdownPart writes that one by itself and loops over the rest
// from 1.
constexpr std::array<TBreakdownDisbRow, 4> BreakdownDisbRows{{
    {bsCounselFees, &BEO::CounselFeesHeading, &BEO::CounselFees, "CounselAmount"},
    {bsExpertFees, &BEO::ExpertFeesHeading, &BEO::ExpertFees, "ExpertAmount"},
    {bsOtherDisbs, &BEO::OtherDisbsHeading, &BEO::OtherDisbs, "DisbursementAmount"},
    {bsSFDisbs, &BEO::SFDisbsHeading, &BEO::SFDisbs, "DisbursementAmount"},
}};

// The description phrase of a rate line by its class; none for the user
// classes, which print their own names.
TBreakdownPhraseOf BreakdownRatesPhrase(TRateClass RC)
{
    switch (RC) {
    case rcPreparation: return &BEO::RatesHourly;
    case rcAdvocacy: return &BEO::RatesAdvocacy;
    case rcCounsel: return &BEO::RatesCounsel;
    case rcTW: return &BEO::RatesTW;
    case rcTC: return &BEO::RatesTC;
    case rcLO: return &BEO::RatesLO;
    case rcLI: return &BEO::RatesLI;
    case rcRLO: return &BEO::RatesrLO;
    case rcEmail: return &BEO::RatesEmail;
    // The user classes are listed one by one, with no default, so that a compiler can warn when a
    // new rate class is added without a choice being made here.
    case rcUSer1:
    case rcUser2:
    case rcUser3:
    case rcUser4: break;
    }
    return nullptr;
}

// A user class has no phrase: the line's own name for it ("User 1" when it
// has none), which is data.
QString UserRateClassName(const TExportingSchItem& Rate)
{
    const QString Name = Rate.Description().isEmpty() ? kr::RateClassShortName(Rate.RateClass()) : Rate.Description();
    // A name can hold braces or backslashes, which are markup in RTF, so it goes through
    // TRTFText::Plain and not straight into the output.
    return TRTFText::Plain(Name).Rtf();
}

// Treats a null list and an empty one alike, so callers can pass on whatever a section or part
// returns without testing it first.
bool BreakdownListHasItems(const TGridList* List) { return List && List->Count() > 0; }

} // namespace

// The record is built on the first call and lives until the program ends, so references to it stay
// valid. Asking for the base's StaticClass while building it makes sure the parent record exists
// first.
const TkrClassInfo& TBreakdownTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBreakdownTemplate", &TBreakdownCommonTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBreakdownTemplate::ClassType() const { return StaticClass(); }

// The CLS and IP arguments reach the base constructor, but the setters in the body are then called
// with fixed values, false and true. FBreakdownType starts as the plain breakdown; the title, the
// narrative and the closing block all branch on it.
TBreakdownTemplate::TBreakdownTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                       bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                       const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownCommonTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                               aParent)
{
    FBreakdownType = TBreakdownType::btBreakdown;
    SetIsForm(false);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edBreakdown);
    SetISCLS(false);
    SetISIP(true);
}

// Sixteen RTF non-breaking spaces. Ordinary text would show as a figure, while these give an empty
// figure some width for an underline to be drawn under.
QString TBreakdownTemplate::UnderlineFiller() { return QStringLiteral("\\~").repeated(16); }

// The space after the control word ends it and is not printed, and the braces confine the
// underline to the figure. Figure must already be RTF, since it is inserted as it stands.
QString TBreakdownTemplate::Underlined(const QString& Figure)
{
    return QStringLiteral("{\\ul ") + Figure + QStringLiteral("}");
}

void TBreakdownTemplate::DefaultValues()
{
    // The base goes first so that the settings below replace its defaults; called last, it could
    // undo them.
    TBreakdownCommonTemplate::DefaultValues();
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(20);
    SetPaperWidth(11907);
    SetPaperHeight(16834);
    SetLeftMargin(283);
    SetRightMargin(283);
    SetTopMargin(750);
    SetBottomMargin(750);
    SetHeaderMargin(750);
    SetFooterMargin(750);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(false);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
    SetCellPadding(100);
}

TExportTemplateKind TBreakdownTemplate::ExportTemplateKind() const { return etkBreakdown; }

// Evaluates a phrase to text. With an object, its data is wrapped in a local TkrObjTokenData that
// lives just long enough for the evaluation; with null the phrase is evaluated without data, which
// is how headings that belong to no object are printed.
QString TBreakdownTemplate::Text(const TExportPhrase* Phrase, TkrObj* Obj)
{
    if (!Obj)
        return EvaluatePhrase(this, Phrase, nullptr);
    TkrObjTokenData Data(Obj);
    return EvaluatePhrase(this, Phrase, &Data);
}

void TBreakdownTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    // The header and footer come from the breakdown options and are set before the base applies
    // the page settings.
    SetPageTexts(P->Header(), P->Footer(), Doc);
    TBreakdownCommonTemplate::ApplyPageSettings(Doc);
}

// The base export runs for whatever document is given. The breakdown itself is written only when
// the document is a TBreakdown and a writer is at hand; otherwise the method returns before a
// section has been opened, so there is none to end.
void TBreakdownTemplate::RTFExport(TExportingDocument* Doc)
{
    TBreakdownCommonTemplate::RTFExport(Doc);
    auto* Breakdown = dynamic_cast<TBreakdown*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Breakdown || !RTF)
        return;
    RTF->StartSection(true);
    // Ended however the writing ends, so that an error leaves a sound
    // document behind for the engine to report on.
    struct TEnd
    {
        TkrRTFEngine* RTF;
        ~TEnd() { RTF->EndSection(false); }
    } End{RTF};
    // The flag is a member and may still hold the state of an earlier export by the same template.
    FLastClosed = false;
    ExportCourtHeading(Breakdown);
    ExportBreakdownBody(Breakdown);
}

// Writes the title with an empty paragraph after it. The btSummary type shares the title of the
// plain breakdown, and a title that evaluates to nothing leaves out the empty paragraph as well.
void TBreakdownTemplate::ExportHeadingTail(TExportingDocument* Doc)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    const TExportPhrase* Phrase = FBreakdownType == TBreakdownType::btSAS   ? P->SASTitle()
                                  : FBreakdownType == TBreakdownType::btCOP ? P->COPTitle()
                                                            : P->Title();
    const QString Title = Text(Phrase, Doc);
    if (Title.isEmpty())
        return;
    ExportTitleBlock(Title, true, nullptr);
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->EmptyPara();
}

// Writes nothing here; it only prepares the figures, which is why they come by reference. On a
// closing line an empty amount or VAT becomes the filler, so that there is something to underline
// above the total. On other lines an empty figure stays empty.
void TBreakdownTemplate::ExportItemLine(const QString&, const QString&, QString& Amount, QString& Vat, bool Closing,
                                        bool, const QStringList*)
{
    if (!Closing)
        return;
    if (Amount.isEmpty())
        Amount = UnderlineFiller();
    if (Vat.isEmpty())
        Vat = UnderlineFiller();
}

// The same rule as in ExportItemLine, for disbursement rows.
void TBreakdownTemplate::ExportDisbLine(const QString&, QString& Amount, QString& Vat, bool Closing,
                                        const QStringList*)
{
    if (!Closing)
        return;
    if (Amount.isEmpty())
        Amount = UnderlineFiller();
    if (Vat.isEmpty())
        Vat = UnderlineFiller();
}

// The way to write an item row: it calls the ExportItemLine hook and then records whether the row
// closed a block. Calling the hook directly would leave FLastClosed out of date and put the next
// blank row wrong. Amount and Vat are taken by value because the hook may alter them.
void TBreakdownTemplate::ItemLine(const QString& Description, const QString& Time, QString Amount, QString Vat,
                                  bool Closing, bool NoTime, const QStringList* Notes)
{
    // The line that closes a block stands on the page of the total under it.
    TRTFKeepWithNext Keep(Closing ? kr::ExportRTFWriter() : nullptr);
    ExportItemLine(Description, Time, Amount, Vat, Closing, NoTime, Notes);
    FLastClosed = Closing;
}

// Counterpart of ItemLine for disbursements, with the same record of closing.
void TBreakdownTemplate::DisbLine(const QString& Description, QString Amount, QString Vat, bool Closing,
                                  const QStringList* Notes)
{
    TRTFKeepWithNext Keep(Closing ? kr::ExportRTFWriter() : nullptr);
    ExportDisbLine(Description, Amount, Vat, Closing, Notes);
    FLastClosed = Closing;
}

// Plain text never closes a block, so writing it clears the flag. The text must be RTF already:
// callers pass evaluated phrases or markup.
void TBreakdownTemplate::Simple(const QString& s)
{
    ExportSimpleText(s);
    FLastClosed = false;
}

// The row holds a non-breaking space, so it is not empty. Since it goes through Simple it also
// clears FLastClosed.
void TBreakdownTemplate::ExportBlankRow() { Simple(QStringLiteral("\\~")); }

// Ends a list of lines. After a closing line the total follows at once, and a blank row would part
// the two; after other lines the blank row separates the list from the next heading.
void TBreakdownTemplate::BlankUnlessClosed()
{
    if (!FLastClosed)
        ExportBlankRow();
}

// The body

void TBreakdownTemplate::ExportBreakdownBody(TBreakdown* Doc)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    TBreakdownSchedules* S = Doc->Schedules();
    // Only this type has a narrative. A heading or narrative that evaluates to nothing is skipped
    // together with its blank row, so no gap is left in its place.
    if (FBreakdownType == TBreakdownType::btCOP) {
        for (const TExportPhrase* Phrase : {P->COPNarrativeHeading(), P->COPNarrative()}) {
            const QString s = Text(Phrase, Doc);
            if (s.isEmpty())
                continue;
            Simple(s);
            ExportBlankRow();
        }
    }
    // Without schedules there are no parts: the loop is passed over and the totals are evaluated
    // with no object.
    const int n = S ? S->PartCount() : 0;
    for (int i = 0; i < n; ++i) {
        auto* Part = dynamic_cast<TBreakdownPart*>(S->Part(i));
        if (!Part)
            continue;
        if (n > 1)
            Simple(Text(P->PartTitle(), Part));
        ExportBreakdownPart(Doc, Part);
    }
    // With one part, no part title is printed and the total line here serves for the whole bill.
    // With three parts, each gets its title and its own total, and ExportPartSummary then lists
    // the three with their sum.
    if (n < 2)
        ItemLine(Text(P->Total(), S), QString(), Text(P->NetTotal(), S), Text(P->VatTotal(), S), false);
    else
        ExportPartSummary(Doc);
    ExportBlankRow();
    ItemLine(Text(P->GrandTotal(), S), QString(), Text(P->GrandTotalAmount(), S), QString(), false);
    ExportClosingBlock(Doc);
    // Three paragraph breaks and the produced-by line in 8-point type end
    // every breakdown.
    Simple(QStringLiteral("\\par\\par\\par {\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + QStringLiteral("}"));
}

// Adds what has to stand after the grand total for the type in hand: a statement of truth with a
// line to sign, or a certification. The order of the calls is the order on the page.
void TBreakdownTemplate::ExportClosingBlock(TBreakdown* Doc)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    switch (FBreakdownType) {
    case TBreakdownType::btSAS:
        ExportBlankRow();
        Simple(Text(P->BDStatementOfTruth(), Doc));
        ExportBlankRow();
        Simple(BreakdownSignedLine);
        ExportBlankRow();
        Simple(Text(P->SASSolicitor(), Doc));
        break;
    case TBreakdownType::btCOP:
        ExportBlankRow();
        Simple(BreakdownCOPRule);
        Simple(Text(P->COPCertification(), Doc));
        ExportBlankRow();
        Simple(Text(P->COPSolicitor(), Doc));
        break;
    case TBreakdownType::btBreakdown:
    case TBreakdownType::btSummary: break;
    }
}

// Writes one part in a fixed order: rates, profit costs, disbursements and, if there are several
// parts, the part's total. The order must agree with the one behind LastProfitList and
// LastDisbsList, since the row that closes a block is recognised from them and not from what is
// written next.
void TBreakdownTemplate::ExportBreakdownPart(TBreakdown* Doc, TBreakdownPart* Part)
{
    // A part that finds no TBreakdown among its owners is left out altogether.
    if (!Part->FindOwner(u"TBreakdown"))
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    // L and D mark the last list of each block and are compared by address. Null means the part
    // has no such block, and then its heading and total are left out too.
    const TGridObject* L = Part->LastProfitList();
    const TGridObject* D = Part->LastDisbsList();
    const bool Parties = Doc->ShowParties();

    ExportRatesUtilised(Doc, Part);
    // The rates may write nothing at all, so the flag is cleared here for the blocks that follow.
    FLastClosed = false;

    if (L) {
        // When categories are shown, the sections print headings of their own, and this general
        // one is not needed.
        if (!Doc->ShowCategories()) {
            Simple(Text(P->ProfitHeading(), Part));
            ExportBlankRow();
        }
        if (Parties)
            ExportPartySection(Doc, Part->PartyWorkBeforeProc(), L);
        // Indexes 0 to 5 all have rows in the table, so the lookup can't return null here. The
        // later sections are called one at a time because other blocks come between them.
        for (int Index = 0; Index <= 5; ++Index)
            ExportSection(Doc, Part->Section(BreakdownSectionRow(Index)->Kind), Index, L);
        ExportSACBlock(Doc, Part);
        // Work on parties is printed in one of two ways: party by party, at several points among
        // the other sections, or once here as lines combined over all parties.
        if (Parties) {
            ExportPartySection(Doc, Part->PartyWorkAfterProc(), L);
            ExportPartySection(Doc, Part->PartyWork(), L);
        } else {
            ExportSinglePartyWork(Doc, Part, L);
        }
        ExportSection(Doc, Part->Documents(), 6, L);
        if (Parties)
            ExportPartySection(Doc, Part->PartyWorkAfterDocs(), L);
        ExportSection(Doc, Part->TW(), 7, L);
        if (Parties)
            for (TBreakdownSection* Section :
                 {Part->PartyWorkAfterTW(), Part->PartyWorkAfterWorkDone(), Part->PartyWorkAfterDisbs()})
                ExportPartySection(Doc, Section, L);
        // Success fees are written in two goes: those not on costs before the costs section, and
        // those on costs after it.
        ExportSuccessFeeBlock(Doc, Part, L, false);
        if (Parties)
            ExportPartySection(Doc, Part->PartyWorkAfterSF(), L);
        ExportSection(Doc, Part->Costs(), 9, L);
        ExportSuccessFeeBlock(Doc, Part, L, true);
        if (Parties)
            ExportPartySection(Doc, Part->PartyWorkAfterCosts(), L);

        // When the profit costs are limited, the total before the limit is shown without VAT, and
        // the limited total below it carries both the amount and the VAT.
        if (Part->ProfitLimitedIP()) {
            ItemLine(Text(P->ProfitTotal(), Part), QString(), Text(P->ProfitPreLimitation(), Part), QString(),
                     false);
            ItemLine(Text(P->ProfitLimited(), Part), QString(), Text(P->ProfitTotalAmount(), Part),
                     Text(P->ProfitTotalVat(), Part), false);
        } else {
            ItemLine(Text(P->ProfitTotal(), Part), QString(), Text(P->ProfitTotalAmount(), Part),
                     Text(P->ProfitTotalVat(), Part), false);
        }
        ExportBlankRow();
    }

    if (D) {
        // A line for each kind of disbursement: the heading, the lines and
        // their total stand on one page.
        TRTFKeepWithNext Keep(Doc->ShowDisbs() ? nullptr : kr::ExportRTFWriter());
        if (!Doc->ShowDisbs()) {
            Simple(Text(P->DisbsHeading(), Part));
            ExportBlankRow();
        }
        ExportDisbSection(Doc, Part->CounselFees(), 0, D);
        ExportCounselSuccessFees(Doc, Part, D);
        // Starts at 1 because counsel's fees, row 0, are already written, with counsel's success
        // fees after them.
        for (int Kind = 1; Kind < int(BreakdownDisbRows.size()); ++Kind)
            ExportDisbSection(Doc, Part->Section(BreakdownDisbRows[Kind].Kind), Kind, D);
        // Keeping with the next row stops before the total. The rows above stay tied to it, but
        // the total itself must not be tied to whatever comes after the disbursements.
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->SetKeepWithNext(false);
        ItemLine(Text(P->DisbsTotal(), Part), QString(), Text(P->DisbsTotalAmount(), Part),
                 Text(P->DisbsTotalVat(), Part), false);
        ExportBlankRow();
    }

    TBreakdownSchedules* S = Doc->Schedules();
    // With a single part the body's own total line gives this figure, so it is not printed twice.
    if (S && S->PartCount() > 1) {
        ItemLine(Text(P->PartTotal(), Part), QString(), Text(P->NetTotal(), Part), Text(P->VatTotal(), Part), true);
        ExportBlankRow();
    }
}

// Prints the rates in one of two forms. When the only entry is a TExportingRatesItem, a single
// RatesFromPart line stands for the whole table. Otherwise each category with rates is listed, a
// row for each rate.
void TBreakdownTemplate::ExportRatesUtilised(TBreakdown* Doc, TBreakdownPart* Part)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    TExportingList* Rates = Part->Rates();
    if (Rates && Rates->Count() == 1) {
        if (auto* Other = dynamic_cast<TExportingRatesItem*>(Rates->ItemAt(0))) {
            Simple(Text(P->RatesFromPart(), Other));
            ExportBlankRow();
            return;
        }
    }
    const QString Heading = Text(P->RatesHeading(), nullptr);
    if (!Heading.isEmpty()) {
        Simple(Heading);
        ExportBlankRow();
    }
    if (!Rates)
        return;
    // Decided over the whole breakdown, not for this part alone, so that the parts agree on
    // whether category headings are shown.
    const bool Single = HasSingleRatesCategory(Doc);
    for (int i = 0; i < Rates->Count(); ++i) {
        auto* Category = dynamic_cast<TExportingRatesCatItem*>(Rates->ItemAt(i));
        if (!Category || !BreakdownListHasItems(Category->Items()))
            continue;
        if (!Single) {
            Simple(Text(P->RatesCategoryHeading(), Category));
            ExportBlankRow();
        }
        TExportingList* Items = Category->Items();
        for (int r = 0; r < Items->Count(); ++r) {
            auto* Rate = dynamic_cast<TExportingSchItem*>(Items->ItemAt(r));
            if (!Rate)
                continue;
            const TBreakdownPhraseOf Description = BreakdownRatesPhrase(Rate->RateClass());
            const QString Name = Description ? Text((P->*Description)(), Rate) : UserRateClassName(*Rate);
            ExportRatesLine(Name, Text(P->RatesItemAmount(), Rate));
        }
        ExportBlankRow();
    }
}

// Tells whether the category heading can be dropped because it would say the same throughout.
// Parts without rates, or whose one entry is not a category, don't count. Parts with "Standard",
// no rates and "STANDARD" give true, since case is ignored; a part with two entries gives false.
// If no category is found at all, the answer is true, but without schedules it is false.
bool TBreakdownTemplate::HasSingleRatesCategory(const TBreakdown* Breakdown)
{
    if (!Breakdown || !Breakdown->Schedules())
        return false;
    const TBreakdownSchedules* S = Breakdown->Schedules();
    QString Name;
    bool Seen = false;
    for (int i = 0; i < S->PartCount(); ++i) {
        TExportingList* Rates = S->Part(i)->Rates();
        if (!Rates || Rates->Count() == 0)
            continue;
        if (Rates->Count() > 1)
            return false;
        const auto* Category = dynamic_cast<const TExportingRatesCatItem*>(Rates->ItemAt(0));
        if (!Category)
            continue;
        if (!Seen) {
            Name = Category->CategoryName();
            Seen = true;
        } else if (Name.compare(Category->CategoryName(), Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    return true;
}

// Prints a section either as a heading with a line for each item, or as one line with the
// section's time and amount. An empty or null section leaves no trace.
void TBreakdownTemplate::ExportSection(TBreakdown* Doc, TBreakdownSection* Section, int Index, const TGridObject* L)
{
    const TBreakdownSectionRow* Row = BreakdownSectionRow(Index);
    if (!Row || !Section || !BreakdownListHasItems(Section->Items()))
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    if (Doc->ShowCategories()) {
        ExportCategoryLines(Section->Items(), Text((P->*Row->Heading)(), nullptr), L);
        return;
    }
    // HasLastList decides whether this one line closes the profit costs. The cast gives null when
    // L is not a list.
    ItemLine(Text((P->*Row->Line)(), Section), Text(P->Time(), Section), Text(P->ItemAmount(), Section), QString(),
             Section->HasLastList(dynamic_cast<const TGridList*>(L)));
}

// Writes a heading and a row for each schedule item. The last row closes the block only if this
// very list is the part's last: with three items and L == List, the row at i = 2 closes. A null or
// empty list still gets its heading and a blank row.
void TBreakdownTemplate::ExportCategoryLines(TExportingList* List, const QString& Heading, const TGridObject* L)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    Simple(Heading);
    const int Count = List ? List->Count() : 0;
    for (int i = 0; i < Count; ++i) {
        auto* Item = dynamic_cast<TExportingSchItem*>(List->ItemAt(i));
        if (!Item)
            continue;
        const QStringList& Notes = Item->Notes();
        ItemLine(Text(P->CategoryName(), Item), Text(P->Time(), Item), Text(P->ItemAmount(), Item), QString(),
                 L == List && i == Count - 1, false, Notes.isEmpty() ? nullptr : &Notes);
    }
    BlankUnlessClosed();
}

// Prints the work for each party in a section, with the kinds in table order and kinds without
// items left out. Sections that are null, not for parties or without work are skipped, so the
// caller can offer each position in turn without testing it.
void TBreakdownTemplate::ExportPartySection(TBreakdown* Doc, TBreakdownSection* Section, const TGridObject* L)
{
    if (!Section || !Section->IsParty() || !Section->HasWork())
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    const bool Categories = Doc->ShowCategories();
    TExportingList* Parties = Section->Items();
    for (int i = 0; i < Parties->Count(); ++i) {
        auto* Party = dynamic_cast<TBreakdownPartySchItem*>(Parties->ItemAt(i));
        if (!Party)
            continue;
        Simple(Text(Categories ? P->PartyWorkHeading() : P->PartyWork(), Party));
        for (const TBreakdownPartyKindRow& Row : BreakdownPartyKindRows) {
            TExportingList* List = Party->List(Row.List);
            if (!BreakdownListHasItems(List))
                continue;
            if (Categories) {
                ExportCategoryLines(List, Text((P->*Row.PartyHeading)(), Party), L);
                continue;
            }
            TBreakdownSinglePartyItem* Single = Party->Single(Row.List);
            ItemLine(Text((P->*Row.Line)(), Single), Text(P->Time(), Single), Text(P->ItemAmount(), Single),
                     QString(), L == List);
        }
        // With categories, ExportCategoryLines has already put a blank row after each kind where
        // one is needed; in the line form there is one for each party.
        if (!Categories)
            ExportBlankRow();
    }
}

// Prints work combined over the parties, for documents that don't show parties. A kind with work
// becomes a list of category lines or a single line, and both forms draw on the same table row.
void TBreakdownTemplate::ExportSinglePartyWork(TBreakdown* Doc, TBreakdownPart* Part, const TGridObject* L)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    const bool Categories = Doc->ShowCategories();
    for (const TBreakdownPartyKindRow& Row : BreakdownPartyKindRows) {
        TBreakdownSinglePartyItem* Single = Part->Single(Row.List);
        if (!Single || !Single->HasWork())
            continue;
        if (Categories) {
            ExportCategoryLines(Part->SingleByCat(Row.List), Text((P->*Row.SingleHeading)(), Part), L);
            continue;
        }
        ExportSinglePartyLine(Doc, Part, Single, (P->*Row.Line)(), Row.Section, L);
    }
}

// Combined lines sum up several lists, so no single list can mark the last one. L pointing at the
// document itself is the sign instead, and the kind then picks out the closing line.
void TBreakdownTemplate::ExportSinglePartyLine(TBreakdown* Doc, TBreakdownPart* Part, TBreakdownSinglePartyItem* Single,
                                               const TExportPhrase* Phrase, TBreakdownPartySections Kind,
                                               const TGridObject* L)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    // The combined line closes the profit costs when it is the last of them.
    const bool Closing = L == Doc && Part->LastSinglePartySection() == Kind;
    ItemLine(Text(Phrase, Single), Text(P->Time(), Single), Text(P->ItemAmount(), Single), QString(), Closing);
}

// Prints the assessed costs, if claimed, after the procedural sections: as rows under a heading
// when categories are shown, else gathered into one line. None of these rows closes a block.
void TBreakdownTemplate::ExportSACBlock(TBreakdown* Doc, TBreakdownPart* Part)
{
    TBreakdownSAC* SAC = Part->SAC();
    if (!SAC || !SAC->SACClaimed())
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    // The assessed figures stand in the time column, apart from the
    // claimed ones, and add to no total.
    struct TSACRow
    {
        Currency Amount, Vat;
        TBreakdownPhraseOf Label, Figure, VatLabel, VatFigure;
    };
    // Pairs each figure with its phrases, so both forms below run over the same rows. The amounts
    // and VAT held here only decide what to print; the printed text comes from the phrases.
    const TSACRow Rows[] = {
        {SAC->Profit(), SAC->ProfitVat(), &BEO::SACProfit, &BEO::SACProfitAmount, &BEO::SACProfitVat,
         &BEO::SACProfitVatAmount},
        {SAC->Disbs(), SAC->DisbsVat(), &BEO::SACDisbs, &BEO::SACDisbsAmount, &BEO::SACDisbsVat, &BEO::SACDisbsVatAmount},
        {SAC->Counsel(), SAC->CounselVat(), &BEO::SACCounsel, &BEO::SACCounselAmount, &BEO::SACCounselVat,
         &BEO::SACCounselVatAmount},
    };
    if (Doc->ShowCategories()) {
        Simple(Text(P->SACHeading(), nullptr));
        for (const TSACRow& Row : Rows) {
            // A zero amount drops the whole row, its VAT line included.
            if (Row.Amount.IsZero())
                continue;
            ItemLine(Text((P->*Row.Label)(), SAC), Text((P->*Row.Figure)(), SAC), QString(), QString(), false);
            if (!Row.Vat.IsZero())
                ItemLine(Text((P->*Row.VatLabel)(), SAC), Text((P->*Row.VatFigure)(), SAC), QString(), QString(),
                         false);
        }
        ExportBlankRow();
        return;
    }
    // Builds the single line's text from label and figure pairs. The label "Profit" with the
    // figure "100.00" adds "Profit: 100.00. "; a label that already ends in a colon gets no second
    // one. The VAT figures don't appear in this form.
    QString Time;
    for (const TSACRow& Row : Rows) {
        if (Row.Amount.IsZero())
            continue;
        const QString Label = Text((P->*Row.Label)(), SAC);
        Time += Label;
        if (!Label.endsWith(u':'))
            Time += QStringLiteral(": ");
        Time += Text((P->*Row.Figure)(), SAC) + QStringLiteral(". ");
    }
    ItemLine(Text(P->SAC(), SAC), Time, QString(), QString(), false);
}

// Writes one of the two groups of success fees, as OnCosts selects. Nothing is written, not even a
// heading, when the part counts no fees for that group.
void TBreakdownTemplate::ExportSuccessFeeBlock(TBreakdown* Doc, TBreakdownPart* Part, const TGridObject* L,
                                               bool OnCosts)
{
    if (Part->SuccessFeeCount(OnCosts) == 0)
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    const bool Categories = Doc->ShowCategories();
    if (Categories) {
        const QString Heading = Text(OnCosts ? P->SuccessFeeCostsHeading() : P->SuccessFeeHeading(), Part);
        if (!Heading.isEmpty())
            Simple(Heading);
    }
    TExportingList* Fees = Part->SuccessFees();
    // The fees to print are gathered first because the closing row is the last one printed, which
    // need not be the last in the list: later fees may be disabled, be on nothing or belong to the
    // other group.
    std::vector<TExportingSuccessFee*> Printed;
    for (int i = 0; Fees && i < Fees->Count(); ++i) {
        auto* Fee = dynamic_cast<TExportingSuccessFee*>(Fees->ItemAt(i));
        const auto* Solicitor = dynamic_cast<TExportingSolicitorSuccessFee*>(Fee);
        // Only a solicitor's fee can be on costs; a fee of another kind falls into the first
        // group.
        const bool Costs = Solicitor && Solicitor->Costs();
        if (Fee && Fee->Enabled() && !Fee->SFOn().IsZero() && Costs == OnCosts)
            Printed.push_back(Fee);
    }
    // Both groups come from the same list, so L == Fees alone can't tell which one ends the block.
    // If the part has fees on costs, the second group is last; if not, the first is.
    const bool LastBlock = Part->HasCostsSF() == OnCosts;
    const bool Closes = L == Fees && LastBlock;
    for (size_t i = 0; i < Printed.size(); ++i) {
        const TExportPhrase* Description = OnCosts && !Categories ? P->SuccessFeeCosts() : P->SuccessFee();
        ItemLine(Text(Description, Printed[i]), QString(), Text(P->ItemAmount(), Printed[i]), QString(),
                 Closes && i + 1 == Printed.size(), true);
    }
    if (Categories)
        BlankUnlessClosed();
}

// Kind is a position in BreakdownDisbRows and must be from 0 to 3, as it is used without a check.
// Without ShowDisbs the section becomes one line of totals; with it, a heading and a row for each
// disbursement.
void TBreakdownTemplate::ExportDisbSection(TBreakdown* Doc, TBreakdownSection* Section, int Kind,
                                           const TGridObject* D)
{
    if (!Section || !BreakdownListHasItems(Section->Items()))
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    const TBreakdownDisbRow& Row = BreakdownDisbRows[Kind];
    if (!Doc->ShowDisbs()) {
        DisbLine(Text((P->*Row.Line)(), Section), Text(P->ItemAmount(), Section), Text(P->VatAmount(), Section),
                 Section->HasLastList(dynamic_cast<const TGridList*>(D)));
        return;
    }
    {
        // A heading stands on the page of its first line.
        TRTFKeepWithNext Keep(kr::ExportRTFWriter());
        Simple(Text((P->*Row.Heading)(), Section));
    }
    // One throw-away phrase for the figures of the single disbursements,
    // freed however the writing ends.
    TExportPhrase Figure(-1);
    // For the expert fees row this gives "|$DATA.ExpertAmount[£txx.oo]$|". The field differs
    // between sections, while the VAT field below is the same for them all.
    const QString AmountText = QStringLiteral("|$DATA.") + QLatin1StringView(Row.AmountField)
                               + QStringLiteral("[£txx.oo]$|");
    const QString VatText = QStringLiteral("|$DATA.VatAmount[£txx.oo]$|");
    TExportingList* Items = Section->Items();
    const int Count = Items->Count();
    for (int i = 0; i < Count; ++i) {
        auto* Item = dynamic_cast<TExportingSchItem*>(Items->ItemAt(i));
        if (!Item)
            continue;
        // One phrase object serves both figures, so the amount must be evaluated before the phrase
        // is changed to the VAT text, and it is set again for the next item.
        Figure.SetPhrase(AmountText);
        const QString Amount = Text(&Figure, Item);
        Figure.SetPhrase(VatText);
        const QString Vat = Text(&Figure, Item);
        const QStringList& Notes = Item->Notes();
        DisbLine(Text(P->DisbItem(), Item), Amount, Vat, D == Items && i == Count - 1,
                 Notes.isEmpty() ? nullptr : &Notes);
    }
    BlankUnlessClosed();
}

// Comes between counsel's fees and the expert fees. The same amount and VAT phrases serve both
// forms: evaluated against the part for the combined line, and against the fee for a single row.
void TBreakdownTemplate::ExportCounselSuccessFees(TBreakdown* Doc, TBreakdownPart* Part, const TGridObject* D)
{
    TExportingList* Fees = Part->CounselsSuccessFees();
    if (!BreakdownListHasItems(Fees))
        return;
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    if (!Doc->ShowDisbs()) {
        DisbLine(Text(P->CounselSFFees(), Part), Text(P->CounselSFAmount(), Part), Text(P->CounselSFVat(), Part),
                 D == Fees);
        return;
    }
    // The heading is written as a disbursement row with empty figures. As it doesn't close a
    // block, the figures stay empty and are not replaced by the filler.
    DisbLine(Text(P->CounselSFFeesHeading(), Part), QString(), QString(), false);
    const int Count = Fees->Count();
    for (int i = 0; i < Count; ++i) {
        auto* Fee = dynamic_cast<TkrObj*>(Fees->ItemAt(i));
        DisbLine(Text(P->CounselSFItem(), Fee), Text(P->CounselSFAmount(), Fee), Text(P->CounselSFVat(), Fee),
                 D == Fees && i == Count - 1);
    }
    BlankUnlessClosed();
}

// Lists the parts with their net and VAT totals and adds the sum. It uses the schedules without a
// null test, so it may be called only when there are parts, as the body does from two upwards.
void TBreakdownTemplate::ExportPartSummary(TBreakdown* Doc)
{
    const TBreakdownExportOptions* P = ExportOptions()->BreakdownEP();
    TBreakdownSchedules* S = Doc->Schedules();
    Simple(Text(P->PartSummaryHeading(), nullptr));
    ExportBlankRow();
    const int n = S->PartCount();
    for (int i = 0; i < n; ++i) {
        TExportingPart* Part = S->Part(i);
        // The last part's row closes the list, so it stays on the page of the sum below it: with
        // three parts, that is the row for i = 2.
        ItemLine(Text(P->PartSummaryItem(), Part), QString(), Text(P->NetTotal(), Part), Text(P->VatTotal(), Part),
                 i == n - 1);
    }
    ItemLine(Text(P->PartSummaryTotal(), S), QString(), Text(P->NetTotal(), S), Text(P->VatTotal(), S), false);
}
