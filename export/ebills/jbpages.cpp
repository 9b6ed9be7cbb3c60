// The print-version pages every Precedent S template shares: the front
// sheet, the certificates, the master chronology, the summary of
// communications, the budget comparison and the detailed bill.
//
// Phrases arrive as RTF with their data already escaped by the evaluator;
// the lines' RTF descriptions are escaped by the lines; every other data
// text is escaped here as it goes into a cell.
#include "export/ebills/jbpages.h"

#include "core/framework/appnames.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/model/exportdate.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingsummaryitem.h"
#include "export/model/notelines.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "writers/rtfengine.h"

#include <QtCore/QStringList>

namespace kr::ebills {

namespace {
constexpr int32_t PageBorderWidth = 15;
// Red sits in the low byte of a TColor, the reverse of the RRGGBB order used on the web.
constexpr TColor PageRed = 0x0000FF;
} // namespace

// A missing phrase gives empty text, so callers need no null check of their own. Obj supplies the
// values for the phrase's tokens. The result is wrapped as a fragment because it is RTF already;
// escaping it again would print its control words.
TRTFText PhraseRTF(TXLSXTemplate* T, TExportPhrase* P, TkrObj* Obj)
{
    if (!P)
        return {};
    TkrObjTokenData Data(Obj);
    return TRTFText::Fragment(EvaluatePhrase(T, P, &Data));
}

// Makes the text bold and nothing more; the centring comes from the paCentre that callers give the
// cell. The heading goes in as RTF without escaping, so it must not hold braces or backslashes.
TRTFText Centred(const char* Heading) { return Bold(QString::fromLatin1(Heading)); }
TRTFText Plain(const QString& Text) { return TRTFText::Plain(Text); }
// Turns a percentage into the share a spreadsheet cell holds: 20 becomes 0.2.
double Fraction(Currency Percentage) { return Percentage.ToDouble() / 100.0; }

// A row has one cell for the VAT rate on success fees but two rates that may differ. The
// solicitor's rate is used unless counsel alone has a fee: with a solicitor's fee of 0 and a
// counsel's fee of 500 the counsel's rate is returned, and with both at 0 the solicitor's.
Currency SACVatRate(const TJBillSACItem& Row)
{
    if (!Row.SolicitorSFAmount().IsZero() || Row.CounselSFAmount().IsZero())
        return Row.SFVatRate();
    return Row.CounselSFVatRate();
}

// True when the success fees' rate is not the row's general VAT rate, for example 0 against 20.
// SACFormula then withholds the formula of column 12.
bool SACStatesOwnVatRate(const TJBillSACItem& Row) { return SACVatRate(Row) != Row.VATRate(); }

// Can be true only when both fees are present and their rates differ. With 100 for the solicitor
// at 20 and 50 for counsel at 0, SACVatRate gives 20, which is wrong for counsel's VAT. If the
// solicitor's fee is 0, SACVatRate returns counsel's own rate and the two agree.
bool SACStatesOwnCounselSFVat(const TJBillSACItem& Row)
{
    return Row.CounselSFVatRate() != SACVatRate(Row) && !Row.CounselSFAmount().IsZero();
}

// An empty result means that the prepared formula would not give this row's figure, so the cell
// has to carry a stated value. Columns 8 and 10 are withheld together, since both hang on the same
// test; columns not named here keep their formula.
QString SACFormula(const TJBillSACItem& Row, int Col, const QString& Prepared)
{
    if ((Col == 12 && SACStatesOwnVatRate(Row)) || (Col == 14 && SACStatesOwnCounselSFVat(Row))
        || ((Col == 8 || Col == 10) && SACStatesOwnSF(Row)))
        return {};
    return Prepared;
}

namespace {

// The characters that may belong to a table name standing before a bracket. Anything else, such as
// an operator, a comma or an opening parenthesis, ends the name when RowFormula walks backwards
// over it.
bool IsNameChar(QChar C) { return C.isLetterOrNumber() || C == u'_' || C == u'.' || C == u'\\'; }

// The index just past the bracket that closes the one at Open; a quote
// escapes the character after it. Formula.size() when it is never closed.
qsizetype ClosingBracket(const QString& Formula, qsizetype Open)
{
    // Counts nesting, because a structured reference can hold bracketed parts. For "[[A],[B]]+1"
    // opened at 0 the depth returns to zero at index 8 and the result is 9.
    int Depth = 0;
    for (qsizetype i = Open; i < Formula.size(); ++i) {
        const QChar C = Formula.at(i);
        if (C == u'\'') {
            // Together with the loop's own step this passes over the quote and the character it
            // escapes, so in "[a']b]" the first closing bracket is not counted and the result is
            // 6.
            ++i;
            continue;
        }
        if (C == u'[')
            ++Depth;
        else if (C == u']' && --Depth == 0)
            return i + 1;
    }
    return Formula.size();
}

} // namespace

// Turns references to the table's own columns into references to the current row. With Table "T",
// "=[Time]*T[Rate]+SUM(Other[Cost])" becomes "=T[[#This Row],[Time]]*T[[#This
// Row],[Rate]]+SUM(Other[Cost])". A whole-column reference to the table itself must carry a #
// item, such as [[#Data],[Cost]], or it is narrowed to the row too.
QString RowFormula(const QString& Table, const QString& Formula)
{
    QString Out;
    Out.reserve(Formula.size() + 32);
    bool InText = false;
    for (qsizetype i = 0; i < Formula.size();) {
        const QChar C = Formula.at(i);
        if (C == u'"') {
            // Brackets inside a quoted string are text and must stay as written. A doubled quote
            // inside a string flips the flag twice and so leaves it unchanged.
            InText = !InText;
            Out += C;
            ++i;
            continue;
        }
        if (InText || C != u'[') {
            Out += C;
            ++i;
            continue;
        }
        // The name written before the bracket, if any.
        qsizetype Start = Out.size();
        // The name has already been copied to Out character by character, so it is looked for
        // there and not in Formula.
        while (Start > 0 && IsNameChar(Out.at(Start - 1)))
            --Start;
        const QString Owner = Out.mid(Start);
        const qsizetype End = ClosingBracket(Formula, i);
        const QString Reference = Formula.mid(i, End - i);
        const QString Inner = Reference.mid(1, Reference.size() - 2);
        const bool Own = Owner.isEmpty() || Owner.compare(Table, Qt::CaseInsensitive) == 0;
        // Copied unchanged are references to another table, brackets that are not closed, and
        // references with a # item, such as [#Totals] or one that already says [#This Row].
        if (!Own || Reference.size() < 2 || !Reference.endsWith(u']') || Inner.contains(u'#')) {
            Out += Reference;
        } else {
            // Drops the name as it was written and puts Table in its place, so the spelling is
            // uniform and a bare reference gains its owner. An inner part that has its own
            // brackets is kept whole: [[A]:[B]] becomes T[[#This Row],[A]:[B]].
            Out.truncate(Start);
            Out += Table + QStringLiteral("[[#This Row],") + (Inner.startsWith(u'[') ? Inner : u'[' + Inner + u']')
                   + u']';
        }
        // Goes on behind the whole reference, so that its inner brackets are not taken for
        // references of their own.
        i = End;
    }
    return Out;
}

QString Escaped(const QString& Text) { return TRTFText::Plain(Text).Rtf(); }

TRTFText Bold(const QString& Rtf)
{
    // Empty input stays empty instead of becoming an empty bold group, so later tests for missing
    // text still work. The braces end the bold with the text. The input must be RTF already;
    // unescaped data goes through BoldPlain.
    return Rtf.isEmpty() ? TRTFText() : TRTFText::Fragment(QStringLiteral("{\\b ") + Rtf + QStringLiteral("}"));
}
TRTFText BoldPlain(const QString& Text) { return Bold(TRTFText::Plain(Text).Rtf()); }

// RTF wants all cell definitions of a row before the first cell's contents, hence two loops over
// the same list in the same order. Edge is a cell's right boundary, so the cells must come in
// rising order. Notes is a pointer, and the list behind it has to live until this call returns.
void WriteRow(TkrRTFEngine& RTF, const std::vector<TRowCell>& Cells, bool Heading, int32_t Height)
{
    for (const TRowCell& C : Cells) {
        // Gives a side its border when the cell asks for all sides or for just that one; -1 stands
        // for no border, which is what rsNone yields on all four sides.
        auto Side = [&C](TRowSides One) { return C.Sides == rsAll || C.Sides == One ? PageBorderWidth : -1; };
        RTF.CellDef(C.Edge, Side(rsLeft), Side(rsRight), Side(rsTop), Side(rsBottom), C.Merge, vaTop, 0, -1, C.Colour,
                    100);
    }
    for (const TRowCell& C : Cells)
        RTF.CellContents(C.Text, pkNone, C.Align, C.Notes);
    if (Heading)
        RTF.MakeHeadingRow(0, Height, pkNone, -1);
    else
        RTF.MakeRow(0, Height, false, pkNone, -1);
}

// Gives one cell without text per edge, for spacer rows that must line up with the rows around
// them.
std::vector<TRowCell> EmptyCells(std::initializer_list<int32_t> Edges, TRowSides Sides, TColor Colour)
{
    std::vector<TRowCell> Cells;
    for (const int32_t Edge : Edges)
        Cells.push_back({Edge, {}, paLeft, Sides, Colour});
    return Cells;
}

QList<TRTFText> NotesRTF(const QStringList& Notes)
{
    return kr::NoteLinesRTF(Notes);
}

// A phrase can come out as control words or spaces with nothing to see. IsEmpty misses that case,
// so the text is converted and trimmed before it is judged.
bool IsBlankRTF(const TRTFText& Text) { return Text.IsEmpty() || RTFToHTML(Text.Rtf(), false).trimmed().isEmpty(); }

// Presets and bill are linked by the description text, compared without regard to case. The first
// match wins, and null means that the bill names a group the presets do not have.
const TCertificateGroup* CertificateGroupOf(const TJBill* Doc)
{
    const auto& Groups = kr::CurrentPresets().CertificateGroups();
    for (int i = 0; i < Groups.Count(); ++i)
        if (Groups.Items(i)->Description().compare(Doc->CertificateGroup(), Qt::CaseInsensitive) == 0)
            return Groups.Items(i);
    return nullptr;
}

// Decides which certificate lines appear and in what order; WriteCertificateRows lays them out.
// The line kinds carry the structure across, above all clPassGap, which marks where one signature
// block ends and the next set begins.
QList<TCertificateLine> CertificateLines(TXLSXTemplate* T, TJBill* Doc)
{
    QList<TCertificateLine> Lines;
    // May be null. The preset branch needs it for its phrases and gives no lines without it, while
    // the bill's own certificates are still written.
    const TJBillExportOptions* EP = T->ExportOptions() ? T->ExportOptions()->JBillEP() : nullptr;
    auto Phrase = [T](TExportPhrase* P, TkrObj* Obj) { return PhraseRTF(T, P, Obj); };
    if (Doc->UsePresetCertificates()) {
        const TCertificateGroup* Group = CertificateGroupOf(Doc);
        if (!Group || !EP)
            return Lines;
        // Slot 0 stands for certificates before assessment, slot 1 for those after it. They are
        // counted ahead of the writing so that a pass with no certificates prints neither heading
        // nor signature block, and so that the first pass knows whether a second follows.
        bool HasPass[2] = {false, false};
        for (int i = 0; i < Group->CertList().Count(); ++i)
            HasPass[Group->CertList().Items(i)->PostAssessment() ? 1 : 0] = true;
        for (const bool Post : {false, true}) {
            if (!HasPass[Post ? 1 : 0])
                continue;
            Lines.append(TCertificateLine{TCertificateLine::clHeading,
                          Phrase(Post ? EP->FSCertificatePAHeading() : EP->FSCertificateHeading(), Doc)});
            Lines.append(TCertificateLine{TCertificateLine::clHeading, Phrase(EP->FSCertificateCertify(), Doc)});
            // Starts afresh in each pass, so the first certificate of a pass gets no conjunction
            // before it, whatever its Join says.
            bool Written = false;
            for (int i = 0; i < Group->CertList().Count(); ++i) {
                TCertificateGrouping* Cert = Group->CertList().Items(i);
                if (Cert->PostAssessment() != Post)
                    continue;
                // Only cjOr puts a line between two certificates. For A followed by B joined with
                // cjOr the lines are A, the conjunction, B; with another join B follows A
                // directly.
                if (Written && Cert->Join() == cjOr)
                    Lines.append(TCertificateLine{TCertificateLine::clConjunction, Phrase(EP->FSCertificateConjunction(), Doc)});
                Lines.append(TCertificateLine{TCertificateLine::clText, Phrase(EP->FSCertificate(), Cert)});
                Written = true;
            }
            Lines.append(TCertificateLine{TCertificateLine::clText, Phrase(EP->FSCertificateSignature(), Doc)});
            Lines.append(TCertificateLine{TCertificateLine::clBlank, {}});
            Lines.append(TCertificateLine{TCertificateLine::clText, Phrase(EP->FSCertificateSignatureName(), Doc)});
            Lines.append(TCertificateLine{TCertificateLine::clBlank, {}});
            Lines.append(TCertificateLine{TCertificateLine::clText, Phrase(EP->FSCertificateSignatory(), Doc)});
            // The gap belongs between two passes, so it is left out after the later one and when
            // there is nothing to follow.
            if (!Post && HasPass[1])
                Lines.append(TCertificateLine{TCertificateLine::clPassGap, {}});
        }
        return Lines;
    }
    // Own certificates are the user's (or an imported bill's) plain text.
    const TJBillCertificates* Own = Doc->CustomCertificates();
    if (!Own)
        return Lines;
    Lines.append(TCertificateLine{TCertificateLine::clHeading, TRTFText::Plain(Own->Certify())});
    for (int i = 0; i < Own->Count(); ++i) {
        // A conjunction is stored with the certificate it stands before. The one at index 0 is not
        // read, and an empty one takes up no line.
        if (i > 0 && !Own->GetConjunction(i).isEmpty())
            Lines.append(TCertificateLine{TCertificateLine::clConjunction, TRTFText::Plain(Own->GetConjunction(i))});
        Lines.append(TCertificateLine{TCertificateLine::clText, TRTFText::Plain(Own->GetDescription(i))});
    }
    Lines.append(TCertificateLine{TCertificateLine::clText, TRTFText::Plain(Own->Signature())});
    Lines.append(TCertificateLine{TCertificateLine::clText, TRTFText::Plain(Own->Signatory())});
    return Lines;
}

} // namespace kr::ebills

using namespace kr::ebills;


// ---- Front sheet -------------------------------------------------------------

void TJBTemplate::ExportFrontSheetRTF(TJBill* Doc)
{
    // Starts no new page, unlike the other pages written below, and so begins wherever the writer
    // stands.
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    if (!RTF || !EP)
        return;
    constexpr int32_t A = 12246, B = 14910;
    auto Row = [&](const TRTFText& Left, TParagraphAlignment LeftAlign, const TRTFText& Right = {},
                   TParagraphAlignment RightAlign = paLeft) {
        // Both cells are written even when the right one has no text, so that the rows keep the
        // same two columns: the left up to 12246, the right up to 14910.
        WriteRow(*RTF, {{A, Left, LeftAlign, rsNone, PageWhite}, {B, Right, RightAlign, rsNone, PageWhite}});
    };
    auto Empty = [&] { Row({}, paLeft); };
    Row(Bold(QStringLiteral("VAT NUMBER")), paRight, PhraseRTF(this, EP->FSVatNo(), Doc), paLeft);
    QStringList Court;
    Doc->CourtTitleLines(Court);
    for (const QString& Line : Court)
        Row(TRTFText::Plain(Line), paLeft);
    // A blank phrase leaves out the whole row, not just its text.
    if (const TRTFText MatterOf = PhraseRTF(this, EP->FSMatterOf(), Doc); !IsBlankRTF(MatterOf))
        Row(MatterOf, paLeft);
    Row(Bold(QStringLiteral("Claim No.")), paRight, PhraseRTF(this, EP->FSCaseNo(), Doc), paLeft);
    Empty();
    Row(PhraseRTF(this, EP->FSBetween(), Doc), paLeft);
    Empty();
    const int Parties = Doc->CasePartyCount();
    for (int i = 0; i < Parties; ++i) {
        TExportingCasePartyItem* Party = Doc->CasePartyLine(i);
        Row(PhraseRTF(this, EP->FSCasePartyName(), Party), paCentre, PhraseRTF(this, EP->FSCasePartyStatus(), Party),
            paLeft);
        Empty();
        // The conjunction comes from the party above it and is skipped after the last: three
        // parties give two conjunctions.
        if (i + 1 < Parties) {
            Row(PhraseRTF(this, EP->FSCasePartyConjunction(), Party), paCentre);
            Empty();
        }
    }
    Row(PhraseRTF(this, EP->FSDescription(), Doc), paLeft);
    Empty();
    Empty();
    // The list order is the print order. Details that come out blank, such as a missing fax
    // number, are skipped and leave no hole in the block.
    for (TExportPhrase* P : {EP->FSSolicitorName(), EP->FSSolicitorAddress(), EP->FSSolicitorDX(),
                             EP->FSSolicitorTel(), EP->FSSolicitorFax(), EP->FSSolicitorEmail(), EP->FSSolicitorWeb(),
                             EP->FSSolicitorRef(), EP->FSDraftsmanRef()})
        if (const TRTFText Text = PhraseRTF(this, P, Doc); !IsBlankRTF(Text))
            Row(Text, paLeft);
    Empty();
    // RTF counts font sizes in half points, so fs16 is 8 point. The braces keep the small size to
    // this line.
    Row(TRTFText::Fragment(QStringLiteral("{\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + QStringLiteral("}")),
        paLeft);
}

// ---- Certificates -----------------------------------------------------------

void TJBTemplate::ExportCertificatesRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    WriteCertificateRows(*RTF, CertificateLines(this, Doc));
}

void kr::ebills::WriteCertificateRows(TkrRTFEngine& RTF, const QList<TCertificateLine>& Lines)
{
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        // A pass's certificates and its signature block stand on one page:
        // every line but the pass's last is kept with the next.
        const bool LastOfPass = Lines[i].Kind == TCertificateLine::clPassGap || i + 1 == Lines.size()
                                || Lines[i + 1].Kind == TCertificateLine::clPassGap;
        // Lives until the end of the loop body and so covers both the text row and the spacer row
        // below it. A page break between those two would otherwise part a certificate from its
        // signature block.
        TRTFKeepWithNext Keep(LastOfPass ? nullptr : &RTF);
        // The gap between the passes is one blank certificate line, as
        // the blank lines of the signature block are.
        WriteRow(RTF, {{850, {}, paLeft, rsNone, PageWhite}, {13000, Lines[i].Text, paLeft, rsNone, PageWhite}});
        // The spacer follows lines of every kind, so a blank line or a pass gap takes up two empty
        // rows.
        WriteRow(RTF, EmptyCells({850, 13000}, rsNone, PageWhite));
    }
}

// ---- Master chronology --------------------------------------------------------

void TJBTemplate::ExportChronologyRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    constexpr int32_t A = 1758, B = 13720;
    WriteRow(*RTF, {{A, {}, paLeft, rsNone, PageWhite}, {B, Centred("MASTER CHRONOLOGY"), paCentre, rsNone, PageWhite}});
    WriteRow(*RTF, EmptyCells({A, B}, rsBottom, PageWhite));
    const TColor Heading = ChronologyHeaderColour(Doc);
    WriteRow(*RTF, {{A, Centred("Date"), paCentre, rsAll, Heading}, {B, Centred("Details"), paCentre, rsAll, Heading}});
    WriteRow(*RTF, EmptyCells({A, B}, rsAll, PageWhite));
    TExportingList* List = Doc->Schedules()->Chronology();
    for (int i = 0; i < List->Count(); ++i) {
        // The list hands out its items by a general type and the cast is unchecked, so the
        // chronology must hold nothing but TJBillSchItem.
        auto* Line = static_cast<TJBillSchItem*>(List->GetItem(i));
        // Needs a name of its own because the cell below stores its address; a temporary would be
        // gone before WriteRow reads it. An empty list is passed as null.
        const QList<TRTFText> Notes = NotesRTF(Line->Notes());
        WriteRow(*RTF, {{A, TRTFText::Plain(Line->Date()->DateStr()), paLeft, rsAll, PageWhite},
                        {B, TRTFText::Fragment(Line->DescriptionRTF()), paLeft, rsAll, PageWhite,
                         Notes.isEmpty() ? nullptr : &Notes}});
        WriteRow(*RTF, EmptyCells({A, B}, rsAll, PageWhite));
    }
}

// ---- Summary of communications ------------------------------------------------

void kr::ebills::CommsGrandTotalRow(TkrRTFEngine& RTF, const TJBillSchedules& S, const std::array<int32_t, 5>& E)
{
    // Takes the caller's five edges so that the row closes that table without a step. The totals
    // are fetched by name, and a misspelt name would not be caught by the compiler.
    WriteRow(RTF, {{E[0], {}, paLeft, rsAll, PageWhite},
                   {E[1], {}, paLeft, rsAll, PageWhite},
                   {E[2], {}, paLeft, rsAll, PageWhite},
                   {E[3], BoldPlain(S.TotalStr(QStringLiteral("CommsSummaryTotalTimeFractionalHoursStr"))), paRight,
                    rsAll, PageWhite},
                   {E[4], BoldPlain(S.TotalStr(QStringLiteral("CommsSummaryTotalProfitStr"))), paRight, rsAll,
                    PageWhite}});
}

void TJBTemplate::ExportCommsSummaryRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    TJBillSchedules* S = Doc->Schedules();
    constexpr int32_t E1 = 6520, E2 = 10204, E3 = 12359, E4 = 13379, E5 = 15420;
    WriteRow(*RTF, {{E5, Centred("SUMMARY OF COMMUNICATIONS"), paCentre, rsBottom, PageWhite}});
    const TColor H = HeaderColour(Doc, tkCommsSummary);
    WriteRow(*RTF, {{E1, Centred("Task Name"), paCentre, rsAll, H},
                    {E2, Centred("External Party Name"), paCentre, rsAll, H},
                    {E3, Centred("Communication Method"), paCentre, rsAll, H},
                    {E4, Centred("Time"), paCentre, rsAll, H},
                    {E5, Centred("Base Profit Costs"), paCentre, rsAll, H}});
    // A task without a total row stands out by its own rows in bold.
    auto Mark = [](const TExportingSummaryItem* Task, const QString& Text) {
        return Task->WantSummary() ? TRTFText::Plain(Text) : BoldPlain(Text);
    };
    // The walk over tasks, parties and methods is done elsewhere and calls back here: the first
    // function writes a row for one communication method, the second closes a task.
    WalkCommsSummary(
        S->CommsSummary(),
        [&](const TCommsRow& R) {
            // Task and party names stand only on the first row of their run; a party with two
            // methods shows its name on the first and an empty cell on the second.
            WriteRow(*RTF, {{E1, R.FirstOfTask ? Mark(R.Task, R.Task->Taskname()) : TRTFText(), paLeft, rsAll,
                             PageWhite},
                            {E2, R.FirstOfParty ? TRTFText::Plain(R.Party->Description()) : TRTFText(), paLeft, rsAll,
                             PageWhite},
                            {E3, TRTFText::Plain(R.Method->Description()), paLeft, rsAll, PageWhite},
                            {E4, Mark(R.Task, R.Method->CommsSummaryTimeFractionalHoursStr()), paRight, rsAll,
                             PageWhite},
                            {E5, Mark(R.Task, R.Method->CommsSummaryProfitStr()), paRight, rsAll, PageWhite}});
        },
        [&](TExportingSummaryItem* Task) {
            if (!Task->WantSummary())
                return;
            WriteRow(*RTF, {{E1, BoldPlain(Task->Taskname() + QStringLiteral(" Total")), paLeft, rsAll, PageWhite},
                            {E2, {}, paLeft, rsAll, PageWhite},
                            {E3, {}, paLeft, rsAll, PageWhite},
                            {E4, BoldPlain(Task->CommsSummaryTimeFractionalHoursStr()), paRight, rsAll, PageWhite},
                            {E5, BoldPlain(Task->CommsSummaryProfitStr()), paRight, rsAll, PageWhite}});
        });
    CommsGrandTotalRow(*RTF, *S, {E1, E2, E3, E4, E5});
}

// ---- Budget comparison --------------------------------------------------------

TRTFText kr::ebills::DepartureRTF(TkrRTFEngine& RTF, const TJBillBudgetPhase& Phase)
{
    // A positive departure, one above the budget, is shown in red with a plus sign; zero and
    // negative ones stay plain. AddColour returns the number by which the text refers to the
    // colour, so if that is 3, a departure of 1,250.00 becomes "{\cf3 +1,250.00}". The space ends
    // the control word and is not printed.
    if (Phase.Departure() > Currency())
        return TRTFText::Fragment(QStringLiteral("{\\cf") + QString::number(RTF.AddColour(PageRed)) + QStringLiteral(" +")
                                  + TRTFText::Plain(Phase.DepartureStr()).Rtf() + QStringLiteral("}"));
    return TRTFText::Plain(Phase.DepartureStr());
}

void TJBTemplate::ExportBudgetComparisonRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    TJBillSchedules* S = Doc->Schedules();
    // Tested before NewPage, so a bill without a budget gets no empty page.
    if (!RTF || !S->BudgetHasBeenSet())
        return;
    RTF->NewPage();
    constexpr int32_t E1 = 3118, E2 = 5328, E3 = 8220, E4 = 10374, E5 = 13266;
    WriteRow(*RTF, {{E5,
                     Centred("SUMMARY OF COSTS CLAIMED VS AMOUNTS IN LAST APPROVED / AGREED / SUBMITTED BUDGET"),
                     paCentre, rsBottom, PageWhite}});
    const TColor H = HeaderColour(Doc, tkBudgetComparison);
    // Shades the pre-budget, post-budget and departure columns; the budget figure itself stays
    // white.
    const TColor C = CalculatedColour(Doc, tkBudgetComparison);
    WriteRow(*RTF, {{E1, Centred("Precedent H Phase"), paCentre, rsAll, H},
                    {E2, Centred("Incurred Pre-Budget"), paCentre, rsAll, H},
                    {E3, Centred("Last Approved Budget / Agreed Budget Figure"), paCentre, rsAll, H},
                    {E4, Centred("Incurred Post-Budget"), paCentre, rsAll, H},
                    {E5, Centred("Departure from Last Approved / Agreed Budget"), paCentre, rsAll, H}});
    TExportingList* Phases = S->BudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TJBillBudgetPhase*>(Phases->GetItem(i));
        WriteRow(*RTF, {{E1, TRTFText::Fragment(Phase->DescriptionRTF()), paLeft, rsAll, PageWhite},
                        {E2, TRTFText::Plain(Phase->PreBudgetStr()), paRight, rsAll, C},
                        {E3, TRTFText::Plain(Phase->BudgetAmountStr()), paRight, rsAll, PageWhite},
                        {E4, TRTFText::Plain(Phase->PostBudgetStr()), paRight, rsAll, C},
                        {E5, DepartureRTF(*RTF, *Phase), paRight, rsAll, C}});
    }
    // Without phases the heading still gets one empty row beneath it.
    if (Phases->Count() == 0)
        WriteRow(*RTF, EmptyCells({E1, E2, E3, E4, E5}, rsAll, PageWhite));
}

// ---- Detailed bill ----------------------------------------------------------------

void TJBTemplate::ExportDetailedBillRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    // The title and the bands span the whole table, so this must stay equal to the edge of the
    // last column below.
    constexpr int32_t Right = 15874;
    const bool ByPhase = GroupByPhase(Doc);
    const bool ByParty = GroupByParty(Doc);
    WriteRow(*RTF, {{Right, Centred("DETAILED BILL - (PRINT VERSION)"), paCentre, rsBottom, PageWhite}});

    // The twelve columns; the phase and party columns give way to bands.
    enum TCol { cNo, cDate, cPhase, cTask, cActivity, cBudget, cDescription, cParty, cGrade, cTime, cProfit, cDisbs };
    struct TColumn
    {
        TCol Col;
        int32_t Edge;
        const char* Heading;
    };
    static constexpr TColumn All[] = {
        {cNo, 850, "No"},          {cDate, 2250, "Date"},         {cPhase, 3628, "Phase Name"},
        {cTask, 5896, "Task Name"}, {cActivity, 7483, "Activity/ Expense Name"},
        {cBudget, 8164, "Pre Post Non"}, {cDescription, 10545, "Description of Work"},
        {cParty, 12076, "External Party Name"}, {cGrade, 12699, "Grd"}, {cTime, 13493, "Time"},
        {cProfit, 14683, "Base Profit Costs"}, {cDisbs, 15874, "Disbs"},
    };
    // A left-out column's edge is dropped: the next column reaches back
    // over it.
    std::vector<TColumn> Cols;
    // With the phase column gone, the task cell runs from 2250 to 5896, so it is 3646 wide instead
    // of 2268. The space of a dropped party column goes to the grade in the same way.
    for (const TColumn& C : All) {
        if ((C.Col == cPhase && ByPhase) || (C.Col == cParty && ByParty))
            continue;
        Cols.push_back(C);
    }
    const TColor H = HeaderColour(Doc, tkDetailedBill);
    std::vector<TRowCell> Heading;
    for (const TColumn& C : Cols)
        Heading.push_back({C.Edge, Bold(QString::fromLatin1(C.Heading)), paCentre, rsAll, H});
    WriteRow(*RTF, Heading);

    TJBillSchedules* S = Doc->Schedules();
    TJBillPart* Part = S->FirstExportPart();
    // The body is made of the first export part's lines; the part headings come from PartRefs,
    // through the reference number on each line.
    TExportingList* Lines = Part ? Part->Items() : nullptr;
    if (!Lines || Lines->Count() == 0) {
        std::vector<TRowCell> Empty;
        for (const TColumn& C : All)
            Empty.push_back({C.Edge, {}, paLeft, rsAll, PageWhite});
        WriteRow(*RTF, Empty);
        return;
    }
    const bool PartHeadings = WantPartHeadings(Doc);
    TExportingList* Refs = S->PartRefs();
    // The references index a list from 0, so this start value matches no entry in it and a valid
    // first reference counts as a change.
    int32_t LastRef = -2; // no part reference yet
    // Must differ from the empty string: a first line without a phase then still counts as a
    // change and gets its "Non-Phase Costs" band.
    QString LastPhase = QStringLiteral("-");
    QString LastParty = QStringLiteral("-");
    for (int i = 0; i < Lines->Count(); ++i) {
        auto* Line = static_cast<TJBillSchItem*>(Lines->GetItem(i));
        if (PartHeadings && Line->PartRefID() != LastRef) {
            // A reference outside the list gets no heading and leaves the phase and party bands
            // running.
            if (Refs->IndexInRange(Line->PartRefID())) {
                auto* Ref = static_cast<TJBillPart*>(Refs->GetItem(Line->PartRefID()));
                WriteRow(*RTF, {{Right, TRTFText::Plain(Ref->PartNoStr() + QStringLiteral(" - ") + Ref->Description()),
                                 paLeft, rsAll, PartBandColour(Doc)}});
                // Forgets the phase and party so that their bands are printed again under the new
                // part heading, even if the names have not changed.
                LastPhase = LastParty = QStringLiteral("-");
            }
            LastRef = Line->PartRefID();
        }
        if (ByPhase && Line->PhaseName() != LastPhase) {
            const QString Name = Line->PhaseName().isEmpty() ? QStringLiteral("Non-Phase Costs") : Line->PhaseName();
            WriteRow(*RTF, {{Right, TRTFText::Plain(Name), paLeft, rsAll, PhaseBandColour(Doc)}});
            // A new phase band makes the party band repeat below it. LastPhase then takes the
            // line's own name, not the printed label, because that is what the next line is
            // compared with.
            LastParty = QStringLiteral("-");
            LastPhase = Line->PhaseName();
        }
        if (ByParty) {
            // The band leaves the number column empty and so stands indented under the phase band.
            if (!Line->PartyName().isEmpty() && Line->PartyName() != LastParty)
                WriteRow(*RTF, {{850, {}, paLeft, rsAll, PageWhite},
                                {Right, TRTFText::Plain(Line->PartyName()), paLeft, rsAll, PartyBandColour(Doc)}});
            // A line without a party gets no band but ends the run. For parties A, A, none, A the
            // band is written before the first and the fourth line.
            LastParty = Line->PartyName().isEmpty() ? QStringLiteral("-") : Line->PartyName();
        }
        const QList<TRTFText> Notes = NotesRTF(Line->Notes());
        std::vector<TRowCell> Row;
        for (const TColumn& C : Cols) {
            // Columns start out left-aligned with no text; the time and money cases change the
            // alignment.
            TRowCell Cell{C.Edge, {}, paLeft, rsAll, PageWhite};
            switch (C.Col) {
            case cNo:
                Cell.Text = TRTFText::Plain(Line->ItemNoStr());
                // The notes hang on the item number here, not on the description as in the
                // chronology.
                Cell.Notes = Notes.isEmpty() ? nullptr : &Notes;
                break;
            case cDate: Cell.Text = TRTFText::Plain(Line->Date()->DateStr()); break;
            case cPhase: Cell.Text = TRTFText::Plain(Line->PhaseName()); break;
            case cTask: Cell.Text = TRTFText::Plain(Line->Taskname()); break;
            case cActivity: Cell.Text = TRTFText::Plain(Line->ActivityExpenseName()); break;
            case cBudget: Cell.Text = TRTFText::Plain(Line->BudgetTypeShortStr()); break;
            // The description is RTF already and goes in as a fragment; the other columns are
            // plain data and are escaped.
            case cDescription: Cell.Text = TRTFText::Fragment(Line->DescriptionAlloc()); break;
            case cParty: Cell.Text = TRTFText::Plain(Line->PartyName()); break;
            case cGrade: Cell.Text = TRTFText::Plain(Line->CategoryName()); break;
            case cTime:
                // A lump sum line shows no time. Its cell is still added, left empty.
                if (!Line->HasLumpSum())
                    Cell.Text = TRTFText::Plain(Line->Time_FractionalHoursStr());
                Cell.Align = paRight;
                break;
            case cProfit:
                Cell.Text = TRTFText::Plain(Line->BasePCStr());
                Cell.Align = paRight;
                break;
            case cDisbs:
                Cell.Text = TRTFText::Plain(Line->DisbTotalStr());
                Cell.Align = paRight;
                break;
            }
            // Runs for all the columns kept in Cols, empty or not, so the row has as many cells as
            // the heading and the figures stay under their titles.
            Row.push_back(Cell);
        }
        WriteRow(*RTF, Row);
    }
}
