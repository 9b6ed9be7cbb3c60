// The tables of a claim part in the CCMS supporting documentation: the
// assessed costs, the two fixed fees, hourly and routine work, the advocacy
// scheme items, disbursements, experts and the parties to a joint expert.
#include "export/model/notelines.h"
#include "legalaid/ccms/ccmssupportingdoc.h"

#include "core/framework/tokens.h"
#include "export/model/exportingschitem.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportphrase.h"
#include "legalaid/ccms/ccmscolours.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"

#include <iterator>

namespace {

using S = TSDSource;
using namespace kr::sdtext;

using kr::ccms::Yellow;

// A column whose header takes the column's alignment.
constexpr TSDColumn Col(int32_t With, int32_t Without, const char* Header, TSDSource Source,
                        TParagraphAlignment Align, TVerticalAlignment VAlign = vaTop, bool Merged = false)
{
    // Align is passed twice, once for the header cell and once for the cells below it. The two
    // element columns of ExpertTable need the two apart, so they are written out in full instead
    // of going through this helper.
    return {With, Without, Header, Source, Align, Align, VAlign, Merged};
}
// A column of the same edge with and without pricing.
constexpr TSDColumn Fix(int32_t Edge, const char* Header, TSDSource Source, TParagraphAlignment Align,
                        TVerticalAlignment VAlign = vaTop, bool Merged = false)
{
    // With and Without get the same edge, so the column stands in the same place whatever the
    // pricing setting. Tables built from Fix alone are printed with Pricing passed as true.
    return Col(Edge, Edge, Header, Source, Align, VAlign, Merged);
}

// Each number is the right edge of its cell, measured from the left of the row, so the edges must
// rise down the list. Description runs from 500 to 8130 and is thus 7630 wide.
const TSDColumn AssessedCostsTable[] = {
    Fix(500, nullptr, S::Number, paCentre),
    Fix(8130, "{\\fs20\\b Description}", S::Description, paLeft),
    Fix(8740, "{\\fs20\\b VAT %}", S::VatRate, paCentre),
    Fix(9930, "{\\fs20\\b Amount}", S::Disbursement, paRight),
    Fix(11000, "{\\fs20\\b VAT}", S::Vat, paRight),
};

// An edge of 0 in the second place drops the column when pricing is off, and the columns that stay
// move right to fill the row: VAT % ends at 8740 with pricing and at 11000 without, where Amount
// and VAT are gone.
const TSDColumn CPGFSFixedFeeTable[] = {
    Col(500, 500, nullptr, S::Number, paCentre),
    Col(6970, 9260, "{\\fs20\\b Description}", S::Description, paLeft),
    Col(8130, 10420, "{\\fs20\\b Actual Profit Costs}", S::ActualProfit, paCentre),
    Col(8740, 11000, "{\\fs20\\b VAT %}", S::VatRate, paCentre),
    Col(9930, 0, "{\\fs20\\b Amount}", S::Profit, paRight),
    Col(11000, 0, "{\\fs20\\b VAT}", S::Vat, paRight),
};

// The Aspect column takes its room from Description. With pricing, Description is 3970 wide and
// Aspect 2500, together the 6470 that Description has in CPGFSFixedFeeTable. Aspect keeps its 2500
// without pricing as well (6760 to 9260).
const TSDColumn PFLRSFixedFeeTable[] = {
    Col(500, 500, nullptr, S::Number, paCentre),
    Col(4470, 6760, "{\\fs20\\b Description}", S::Description, paLeft),
    Col(6970, 9260, "{\\fs20\\b Aspect}", S::Aspect, paCentre),
    Col(8130, 10420, "{\\fs20\\b Actual Profit Costs}", S::ActualProfit, paCentre),
    Col(8740, 11000, "{\\fs20\\b VAT %}", S::VatRate, paCentre),
    Col(9930, 0, "{\\fs20\\b Amount}", S::Profit, paRight),
    Col(11000, 0, "{\\fs20\\b VAT}", S::Vat, paRight),
};

// Without pricing the five columns from Rate to VAT go, and nearly all their room passes to
// Description, which grows from 3560 (2420 to 5980) to 7900 (2420 to 10320). Time then becomes the
// last column and ends at 11000.
const TSDColumn HourlyWorkTable[] = {
    Col(500, 500, nullptr, S::Number, paCentre),
    Col(1800, 1800, "{\\fs20\\b Date}", S::Date, paCentre),
    Col(2420, 2420, "{\\fs20\\b FE}", S::FeeEarner, paCentre),
    Col(5980, 10320, "{\\fs20\\b Description}", S::Description, paLeft),
    Col(6690, 11000, "{\\fs20\\b Time \\par h:m}", S::Time, paRight),
    Col(7540, 0, "{\\fs20\\b Rate}", S::Rate, paRight),
    Col(8130, 0, "{\\fs20\\b Enh %}", S::Enh, paCentre),
    Col(8740, 0, "{\\fs20\\b VAT %}", S::VatRate, paCentre),
    Col(9930, 0, "{\\fs20\\b Amount}", S::Profit, paRight),
    Col(11000, 0, "{\\fs20\\b VAT}", S::Vat, paRight),
};

// The "No." column reads the same source as the hourly table's time column, so LineRow fills it
// from the line's TimeStr. The edges from Description onwards equal those of HourlyWorkTable; the
// room of the date and fee earner goes to Description.
const TSDColumn RoutineWorkTable[] = {
    Col(500, 500, nullptr, S::Number, paCentre),
    Col(5980, 10320, "{\\fs20\\b Description}", S::Description, paLeft),
    Col(6690, 11000, "{\\fs20\\b No.}", S::Time, paRight),
    Col(7540, 0, "{\\fs20\\b Rate}", S::Rate, paRight),
    Col(8130, 0, "{\\fs20\\b Enh %}", S::Enh, paCentre),
    Col(8740, 0, "{\\fs20\\b VAT %}", S::VatRate, paCentre),
    Col(9930, 0, "{\\fs20\\b Amount}", S::Profit, paRight),
    Col(11000, 0, "{\\fs20\\b VAT}", S::Vat, paRight),
};

// VAT % stays when pricing is off and moves to the right end of the row; only Amount and VAT are
// dropped. Description gains most of the room, from 3560 to 5960.
const TSDColumn FASTable[] = {
    Col(500, 500, nullptr, S::Number, paCentre),
    Col(1800, 1800, "{\\fs20\\b Date}", S::Date, paCentre),
    Col(2420, 2420, "{\\fs20\\b FE}", S::FeeEarner, paCentre),
    Col(5980, 8380, "{\\fs20\\b Description}", S::Description, paLeft),
    Col(8130, 10420, "{\\fs20\\b Court}", S::Court, paLeft),
    Col(8740, 11000, "{\\fs20\\b VAT %}", S::VatRate, paCentre),
    Col(9930, 0, "{\\fs20\\b Amount}", S::Profit, paRight),
    Col(11000, 0, "{\\fs20\\b VAT}", S::Vat, paRight),
};

// The last three cells of a line's row stand at the foot of the cell.
const TSDColumn DisbsTable[] = {
    Fix(500, nullptr, S::Number, paCentre),
    Fix(1800, "{\\fs20\\b Date}", S::Date, paCentre),
    Fix(8130, "{\\fs20\\b Description}", S::Description, paLeft),
    Fix(8740, "{\\fs20\\b VAT %}", S::VatRate, paCentre, vaBottom),
    Fix(9930, "{\\fs20\\b Amount}", S::Disbursement, paRight, vaBottom),
    Fix(11000, "{\\fs20\\b VAT}", S::Vat, paRight, vaBottom),
};

// One expert line can take several rows, one for each cost element. The columns marked merged
// (date, VAT %, amount and VAT) then run as one cell down those rows, while number, description,
// rate and item amount are filled on each row.
const TSDColumn ExpertTable[] = {
    Fix(500, nullptr, S::Number, paCentre),
    Fix(1800, "{\\fs20\\b Date}", S::Date, paCentre, vaTop, true),
    Fix(6280, "{\\fs20\\b Description}", S::Description, paLeft),
    {7130, 7130, "{\\fs20\\b Rate}", S::ElementRate, paCentre, paLeft, vaTop, false},
    {8130, 8130, "{\\fs20\\b Item Amount}", S::ElementAmount, paCentre, paLeft, vaTop, false},
    Fix(8740, "{\\fs20\\b VAT %}", S::VatRate, paCentre, vaBottom, true),
    Fix(9930, "{\\fs20\\b Amount}", S::Expert, paRight, vaBottom, true),
    Fix(11000, "{\\fs20\\b VAT}", S::Vat, paRight, vaBottom, true),
};

// The array's length is deduced from its type, so a column added to a table is counted without a
// second number to keep in step.
template <size_t N>
TSDTable Table(const TSDColumn (&Columns)[N])
{
    // The result points into the array and copies nothing, so the array must outlive it; the
    // tables above are static. LineRow also compares this address to tell one table from another.
    return {Columns, int(N)};
}

// A result of 0 or less means that the column does not exist in this layout. HeaderRow and LineRow
// both skip such columns and must go on doing so alike, or headers and cells would no longer line
// up.
int32_t EdgeOf(const TSDColumn& C, bool Pricing) { return Pricing ? C.With : C.Without; }

template <class Fn>
void ForEachLine(TExportingList* List, Fn&& Do)
{
    // A null list is treated as an empty one, so callers may pass a list straight from the part.
    if (!List)
        return;
    // The count is read once before the loop, so Do must not add or remove items. Items that are
    // not TCCMSSchItem are passed over.
    for (int i = 0, n = List->Count(); i < n; ++i)
        if (auto* Line = dynamic_cast<TCCMSSchItem*>(List->GetItem(i)))
            Do(Line);
}

bool IsEmptyList(const TExportingList* List) { return !List || List->Count() == 0; }

// The part's fixed fee is left out when its schedules say so.
bool FixedFeeOmitted(TCCMSPart* Part)
{
    // A part without schedules has nothing that could omit the fee, so the answer is false and the
    // fixed fee table is printed.
    const TCCMSSchedules* S = Part->OwningCCMSSchedules();
    return S && S->OmitFixedFee();
}

} // namespace

// The columns

TSDTable TCCMSSupportingDocumentation::AssessedCostsColumns() { return Table(AssessedCostsTable); }
TSDTable TCCMSSupportingDocumentation::CPGFSFixedFeeColumns() { return Table(CPGFSFixedFeeTable); }
TSDTable TCCMSSupportingDocumentation::PFLRSFixedFeeColumns() { return Table(PFLRSFixedFeeTable); }
TSDTable TCCMSSupportingDocumentation::HourlyWorkColumns() { return Table(HourlyWorkTable); }
TSDTable TCCMSSupportingDocumentation::RoutineWorkColumns() { return Table(RoutineWorkTable); }
TSDTable TCCMSSupportingDocumentation::FASColumns() { return Table(FASTable); }
TSDTable TCCMSSupportingDocumentation::DisbsColumns() { return Table(DisbsTable); }
TSDTable TCCMSSupportingDocumentation::ExpertColumns() { return Table(ExpertTable); }

// The rows every table shares

void TCCMSSupportingDocumentation::HeaderRow(const TSDTable& T, bool Pricing)
{
    // The header row is built from the same table and the same pricing flag as the lines below it.
    // Callers must hand both the same values, or the header's edges would differ from those of the
    // rows.
    QList<TCell> Cells;
    Cells.reserve(T.Count);
    for (int c = 0; c < T.Count; ++c) {
        const TSDColumn& Column = T.Columns[c];
        const int32_t Edge = EdgeOf(Column, Pricing);
        // Skipped before a cell is made: an edge of 0 would put a cell's end to the left of its
        // neighbour.
        if (Edge <= 0)
            continue;
        TCell Cell;
        Cell.Edge = Edge;
        // The number column has a null header. Its cell is still added, with no text, so that the
        // following headers keep their places.
        if (Column.Header)
            Cell.Text = F(Column.Header);
        Cell.Align = Column.HeaderAlign;
        Cells.append(Cell);
    }
    Row(Cells);
}

QString TCCMSSupportingDocumentation::DatePhrase(TCCMSSchItem* Line)
{
    // The form of the date is not fixed here: it comes from the SchDate phrase of the claim's
    // export options, evaluated with this line as the source of its tokens.
    TkrObjTokenData Data(Line);
    return EvaluatePhrase(this, ExportOptions()->CLAIM1EP()->SchDate(), &Data);
}

// The cell definitions of a table's plain rows, kept from its first such
// row for the rest: a long table repeats them on every line.
struct TSDKeptRows
{
    // Columns, Pricing and Shaded together are the key. They are what a plain row's cell
    // definitions depend on, so a new input to the definitions in LineRow has to join the key too,
    // or rows would take over the wrong layout.
    struct TKept
    {
        // Compared by address, not by content, which works because each table is one static array.
        const TSDColumn* Columns;
        bool Pricing;
        bool Shaded;
        // The writer's own record of the definitions. It can be refused later, in which case
        // LineRow writes the definitions out and replaces this record.
        TRTFKeptCellDefs Defs;
    };
    // Adding an entry may move the others, so a pointer into this vector holds only until the next
    // addition. LineRow keeps its pointer no longer than one call.
    std::vector<TKept> Rows;
};

// Defined here and not in the class, because destroying the kept rows needs the full definition of
// TSDKeptRows, which stands just above.
TCCMSSupportingDocumentation::~TCCMSSupportingDocumentation() = default;

// After this the next plain row of each table finds no entry, writes its definitions in full and
// keeps them afresh.
void TCCMSSupportingDocumentation::ClearKeptRows() { FKept.reset(); }

void TCCMSSupportingDocumentation::LineRow(TClaim1* Claim, const TSDTable& T, bool Pricing, const TSDLineRow& R)
{
    (void)Claim;
    // Without a writer the row ends here, before NextItemNo is called, so no item number is asked
    // for.
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // Comes before the first cell definition, so that whatever it writes stands ahead of this row
    // and does not fall between the row's definitions and its contents.
    WriteHeldSpacers();
    TCCMSSchItem* Line = R.Line;

    // The cells' definitions: those of the table's earlier plain row when
    // the writer still takes them.
    const bool Plain = R.Merge == mtNone;
    // Only rows without a merge look for kept definitions. The merge state is part of a cell's
    // definition and differs between the first row of an expert and the rows that continue it.
    TSDKeptRows::TKept* Kept = nullptr;
    if (Plain && FKept)
        for (TSDKeptRows::TKept& K : FKept->Rows)
            if (K.Columns == T.Columns && K.Pricing == Pricing && K.Shaded == R.Shaded) {
                Kept = &K;
                break;
            }
    // Two cases lead to full definitions: no entry matches, or the writer refuses the one that
    // does. In the second case Kept stays set, so the entry is refreshed below and not added
    // twice.
    if (!Kept || !W->AddKeptCellDefs(Kept->Defs)) {
        for (int c = 0; c < T.Count; ++c) {
            const TSDColumn& Column = T.Columns[c];
            const int32_t Edge = EdgeOf(Column, Pricing);
            if (Edge <= 0)
                continue;
            // Only the description cell can turn yellow; the others stay white in a shaded row
            // too. This is the reason Shaded belongs to the key of the kept rows.
            const TColor Shade = Column.Source == S::Description && R.Shaded ? Yellow : 0xFFFFFF;
            // The row's merge state reaches only the columns marked merged. The rest get mtNone,
            // so they stay separate cells even in the rows of one expert.
            W->CellDef(Edge, 0, 0, 0, 0, Column.Merged ? R.Merge : mtNone, Column.VAlign, 0, -1, Shade, 100);
        }
        if (Plain) {
            if (!FKept)
                FKept = std::make_unique<TSDKeptRows>();
            if (!Kept)
                Kept = &FKept->Rows.emplace_back(TSDKeptRows::TKept{T.Columns, Pricing, R.Shaded, {}});
            // Taken directly after the definitions and before any contents, while the writer holds
            // exactly this row's cells.
            Kept->Defs = W->KeepCellDefs();
        }
    }

    // The braces keep the font size inside the cell. RTF counts font sizes in half points, so 20
    // is 10 point. Both strings are static because they are used for each cell of long tables.
    static const QString Open = QStringLiteral("{\\fs20 ");
    static const QString Close = QStringLiteral("}");
    for (int c = 0; c < T.Count; ++c) {
        const TSDColumn& Column = T.Columns[c];
        // Must be the same test as in the definition loop: contents are matched to cells by their
        // order, so one cell too many or too few would shift the rest of the row.
        if (EdgeOf(Column, Pricing) <= 0)
            continue;
        // A cell that continues a merge holds nothing of its own.
        const bool Continued = Column.Merged && R.Merge == mtMerge;
        QString Text;
        switch (Column.Source) {
        // Asked for on each row, including the rows that continue a merge, as the number column is
        // not merged. An expert with three cost elements therefore asks for three numbers.
        case S::Number: Text = NextItemNo(); break;
        case S::Date:
            if (!Continued)
                Text = DatePhrase(Line);
            break;
        case S::FeeEarner: Text = kr::RTFEscapePlain(Line->FeeEarnerInitials()); break;
        // The description is RTF already, built by the row methods with its own escaping, so it
        // goes in as it is. Escaping it again would print its control words as text.
        case S::Description: Text = R.Description.Rtf(); break;
        case S::Time: Text = kr::RTFEscapePlain(Line->TimeStr()); break;
        case S::Rate: Text = kr::RTFEscapePlain(Line->RateStrEx()); break;
        case S::Enh: Text = kr::RTFEscapePlain(Line->EnhRateStr()); break;
        case S::VatRate:
            if (!Continued)
                Text = kr::RTFEscapePlain(Line->VatRateStr());
            break;
        case S::Profit: Text = kr::RTFEscapePlain(Line->profitStrEx()); break;
        case S::Disbursement: Text = kr::RTFEscapePlain(Line->DisbursementStrEx()); break;
        case S::Expert:
            if (!Continued)
                Text = kr::RTFEscapePlain(Line->ExpertStrEx());
            break;
        case S::Vat:
            if (!Continued)
                Text = kr::RTFEscapePlain(Line->VatAmountStrEx());
            break;
        case S::Aspect: Text = kr::RTFEscapePlain(Line->CategoryOfWork()); break;
        // Written with a point whatever the machine's locale: the authority
        // reads the figure as it stands.
        case S::ActualProfit: Text = kr::RTFEscapePlain(Line->ActualprofitCost().ToFixedText(2)); break;
        case S::Court: Text = kr::RTFEscapePlain(Line->CourtType()); break;
        // The rate and amount of an element come from the row and not from the line, since one
        // expert line is spread over several rows with different figures.
        case S::ElementRate: Text = kr::RTFEscapePlain(R.ElementRate); break;
        case S::ElementAmount: Text = kr::RTFEscapePlain(R.ElementAmount); break;
        }
        // Declared as ready RTF because the text inside the braces was escaped above or built as
        // RTF. Raw text must not reach this point: a brace in it would upset the row.
        const TRTFText Cell = TRTFText::Fragment(Open + Text + Close);
        // Notes belong to the description cell and go in beside its text. They are passed by
        // pointer, so the local Notes has to live until CellContents returns.
        if (Column.Source == S::Description && !Line->Notes().isEmpty()) {
            const TRTFLines Notes = kr::NoteLinesRTF(Line->Notes());
            W->CellContents(Cell, pkNone, Column.Align, &Notes);
        } else {
            W->CellContents(Cell, pkNone, Column.Align, nullptr);
        }
    }
    W->MakeRow(0, 0, false, pkNone, -1);
}

void TCCMSSupportingDocumentation::TotalRow(const QString& Net, const QString& Vat)
{
    // The label cell reaches to 8740, so the two sums stand under the Amount and VAT columns,
    // which end at 9930 and at the right of the row in the priced layouts. Without pricing those
    // columns are absent, which is why callers then leave the total out.
    TCell L;
    L.Edge = 8740;
    L.Text = F("{\\fs20\\b Total}");
    TCell N;
    N.Edge = 9930;
    N.Text = F("{\\fs20\\b ") + D(Net) + F("}");
    N.Align = paRight;
    TCell V;
    V.Edge = FullWidth;
    V.Text = F("{\\fs20\\b ") + D(Vat) + F("}");
    V.Align = paRight;
    Row({L, N, V});
}

bool TCCMSSupportingDocumentation::HasExtraInfo(const TClaim1* Claim, const TCCMSSchItem* Line)
{
    // For property attendances the line's own flag decides and the text is not looked at; for the
    // others any description counts as extra information. HourlyWorkRow and the filter in
    // ExportHourlyWork both ask here, so the rows chosen and the text shown agree.
    return Claim->SDAttendances() == sdaProperty ? Line->AdditionalInfo() : !Line->Description().isEmpty();
}

// Assessed costs

void TCCMSSupportingDocumentation::AssessedCostsRow(TCCMSSchItem* Line)
{
    // No claim is passed on, as LineRow does not read it. Pricing is fixed to true because this
    // table has one layout.
    TSDLineRow R;
    R.Line = Line;
    R.Description = D(Line->Activity());
    LineRow(nullptr, AssessedCostsColumns(), true, R);
}

void TCCMSSupportingDocumentation::ExportAssessedCosts(TClaim1* Claim, TCCMSPart* Part, bool LeaveOutProfitSummary)
{
    // Left out when only extra information is wanted, as these lines carry none that this table
    // would show.
    if (Claim->SDExtraInfo() != sdeAll || IsEmptyList(Part->AssessedCosts()))
        return;
    const bool BillSummary = Claim->ClaimType() == cctCourtBillSummary || Claim->ClaimType() == cctCourtBillSummaryFAS;
    SectionTitle(BillSummary ? "Summary of Bill" : "Costs Assessed By The Court");
    HeaderRow(AssessedCostsColumns(), true);
    ForEachLine(Part->AssessedCosts(), [&](TCCMSSchItem* Line) {
        // Found by its exact wording, so a change to the activity's text elsewhere would bring the
        // line back into the table.
        if (LeaveOutProfitSummary && Line->Activity() == u"Profit Costs (Summary)")
            return;
        AssessedCostsRow(Line);
    });
    SpacerRow();
}

// Fixed fees

void TCCMSSupportingDocumentation::CPGFSFixedFeeRow(TClaim1* Claim, TCCMSSchItem* Line)
{
    TSDLineRow R;
    R.Line = Line;
    // The code is the fee's suffix (a half fee's, for one): no separator.
    R.Description = D(Line->Activity() + Line->Code());
    LineRow(Claim, CPGFSFixedFeeColumns(), Claim->SDPricing(), R);
}

// Prints the activity alone, without the code that the CPGFS row appends. The aspect gets a column
// of its own, filled from the line's category of work.
void TCCMSSupportingDocumentation::PFLRSFixedFeeRow(TClaim1* Claim, TCCMSSchItem* Line)
{
    TSDLineRow R;
    R.Line = Line;
    R.Description = D(Line->Activity());
    LineRow(Claim, PFLRSFixedFeeColumns(), Claim->SDPricing(), R);
}

void TCCMSSupportingDocumentation::ExportCPGFSFixedFee(TClaim1* Claim, TCCMSPart* Part)
{
    // Reads the same FixedFees list as ExportPFLRSFixedFee, so for any one part the caller has to
    // choose one of the two; calling both would print the same lines twice.
    if (Claim->SDExtraInfo() != sdeAll || IsEmptyList(Part->FixedFees()) || FixedFeeOmitted(Part))
        return;
    const bool Pricing = Claim->SDPricing();
    SectionTitle("CPGFS Fixed Fee");
    HeaderRow(CPGFSFixedFeeColumns(), Pricing);
    ForEachLine(Part->FixedFees(), [&](TCCMSSchItem* Line) { CPGFSFixedFeeRow(Claim, Line); });
    // Without pricing the amount columns are gone and a total would have nothing to stand under.
    if (Pricing)
        TotalRow(Part->NetFixedFeeStr(), Part->FixedFeeVatStr());
    SpacerRow();
}

void TCCMSSupportingDocumentation::ExportPFLRSFixedFee(TClaim1* Claim, TCCMSPart* Part)
{
    if (Claim->SDExtraInfo() != sdeAll || IsEmptyList(Part->FixedFees()) || FixedFeeOmitted(Part))
        return;
    const bool Pricing = Claim->SDPricing();
    SectionTitle("PFLRS Fixed Fee");
    HeaderRow(PFLRSFixedFeeColumns(), Pricing);
    ForEachLine(Part->FixedFees(), [&](TCCMSSchItem* Line) { PFLRSFixedFeeRow(Claim, Line); });
    if (Pricing)
        TotalRow(Part->NetFixedFeeStr(), Part->FixedFeeVatStr());
    SpacerRow();
}

// Hourly work

void TCCMSSupportingDocumentation::HourlyWorkRow(TClaim1* Claim, TCCMSSchItem* Line)
{
    TSDLineRow R;
    R.Line = Line;
    QString Text = Line->Activity();
    // The description is added only when it counts as extra information, so for a property claim a
    // line whose flag is off prints just its activity. Colour marks the added text and is used
    // only if the claim asks for it.
    if (HasExtraInfo(Claim, Line)) {
        Text += QStringLiteral(" - ") + Line->Description();
        R.Shaded = Claim->SDColour();
    }
    R.Description = D(Text);
    LineRow(Claim, HourlyWorkColumns(), Claim->SDPricing(), R);
}

void TCCMSSupportingDocumentation::ExportHourlyWork(TClaim1* Claim, TCCMSPart* Part)
{
    TExportingList* Items = Part->Items();
    if (IsEmptyList(Items))
        return;
    const bool Extra = Claim->SDExtraInfo() == sdeExtra;
    const bool Fixed = Part->FixedFeeCase();
    // One test serves both the search for something to print and the printing itself. In the extra
    // mode it also asks for extra information; otherwise it is enough that the line is exporting
    // for this kind of fee.
    auto Listed = [&](const TCCMSSchItem* Line) {
        return Line->IsExporting(Fixed) && (!Extra || HasExtraInfo(Claim, Line));
    };
    // A first pass over the lines, so that a part with no extra information gets no title and
    // header with nothing beneath them.
    if (Extra) {
        bool Any = false;
        ForEachLine(Items, [&](TCCMSSchItem* Line) { Any = Any || Listed(Line); });
        if (!Any)
            return;
    }
    const bool Pricing = Claim->SDPricing();
    SectionTitle(Fixed && Part->NatureOfProceedings() == cnpCare2007 ? "Advocacy work" : "Schedule of work done");
    HeaderRow(HourlyWorkColumns(), Pricing);
    ForEachLine(Items, [&](TCCMSSchItem* Line) {
        if (Listed(Line))
            HourlyWorkRow(Claim, Line);
    });
    // The sums cover the part's hourly work as a whole. In the extra mode only some of the lines
    // are listed, so a total would not match the rows above it.
    if (Pricing && !Extra)
        TotalRow(Part->NetHourlyStr(), Part->HourlyVatStr());
    SpacerRow();
}

// Routine work

void TCCMSSupportingDocumentation::RoutineWorkRow(TClaim1* Claim, TCCMSSchItem* Line, const char* Label)
{
    TSDLineRow R;
    R.Line = Line;
    // The label stands in place of the line's activity, so each row names the kind of routine item
    // by the list it came from.
    R.Description = F(Label);
    LineRow(Claim, RoutineWorkColumns(), Claim->SDPricing(), R);
}

void TCCMSSupportingDocumentation::ExportRoutineWork(TClaim1* Claim, TCCMSPart* Part)
{
    // The section is dropped only when the three lists are all empty; one line in any of them is
    // enough for the title, header and total.
    if (Claim->SDExtraInfo() != sdeAll
        || (IsEmptyList(Part->TCList()) && IsEmptyList(Part->LOList()) && IsEmptyList(Part->LIList())))
        return;
    const bool Pricing = Claim->SDPricing();
    SectionTitle("Routine work done");
    HeaderRow(RoutineWorkColumns(), Pricing);
    // The order here is the order on the page: calls, letters out, letters in. They share one
    // header and one total.
    const std::pair<TExportingList*, const char*> Lists[] = {{Part->TCList(), "Standard Telephone Calls"},
                                                             {Part->LOList(), "Standard Letters Out"},
                                                             {Part->LIList(), "Standard Letters In"}};
    // The label is taken by value: clang before 16 cannot capture a
    // structured binding, and the fuzz build uses clang.
    for (const auto& [List, Label] : Lists)
        ForEachLine(List, [&, Label = Label](TCCMSSchItem* Line) { RoutineWorkRow(Claim, Line, Label); });
    if (Pricing)
        TotalRow(Part->NetRoutineStr(), Part->RoutineVatStr());
    SpacerRow();
}

// The family advocacy scheme

TRTFText TCCMSSupportingDocumentation::FASDescription(const TCCMSSchItem* Line)
{
    QString Text = Line->Activity();
    const QString& Distance = Line->FASTravelDistance();
    const QString& Reasons = Line->FASTravelReasons();
    // The brackets appear only if there is something to put in them. With distance 40 and reasons
    // "No local advocate" the text becomes "Exceptional Travel (Distance: 40 - No local
    // advocate)"; with reasons alone the dash and the distance label are left out.
    if (Line->Activity() == u"Exceptional Travel" && (!Distance.isEmpty() || !Reasons.isEmpty())) {
        Text += QStringLiteral(" (");
        if (!Distance.isEmpty())
            Text += QStringLiteral("Distance: ") + Distance;
        if (!Distance.isEmpty() && !Reasons.isEmpty())
            Text += QStringLiteral(" - ");
        Text += Reasons;
        Text += u')';
    }
    TRTFText Out = D(Text);
    // The two forms exclude each other: a VHCC line shows its description in square brackets, any
    // other line shows whichever of the three additions apply. Each starts a new paragraph inside
    // the same cell.
    if (Line->FeeScheme() == cfsVHCC) {
        Out += F("\\par [") + D(Line->Description()) + F("]");
    } else {
        if (Line->AllegationsOfHarm())
            Out += F("\\par + Allegations of significant harm");
        if (Line->ClientDifficulty())
            Out += F("\\par + Client has difficulty with instructions");
        if (Line->ExpertCrossExamined())
            Out += F("\\par + Experts Cross Examined");
    }
    return Out;
}

void TCCMSSupportingDocumentation::FASRow(TClaim1* Claim, TCCMSSchItem* Line)
{
    TSDLineRow R;
    R.Line = Line;
    R.Description = FASDescription(Line);
    LineRow(Claim, FASColumns(), Claim->SDPricing(), R);
}

void TCCMSSupportingDocumentation::ExportFAS(TClaim1* Claim, TCCMSPart* Part)
{
    // Tests for the extra mode and not for sdeAll as the fixed fee and routine tables do, so this
    // section is dropped in that one mode only.
    if (Claim->SDExtraInfo() == sdeExtra)
        return;
    const bool Pricing = Claim->SDPricing();
    struct TFASTable
    {
        TExportingList* List;
        const char* Title;
        QString Net, Vat;
    };
    // Hearings and non-hearings are two complete tables, each with its own title, header and
    // total, and an empty one is skipped without affecting the other.
    const TFASTable Tables[] = {
        {Part->FASHearings(), "Hearing Costs claimed under the Family Advocacy Scheme", Part->NetFASHearingsStr(),
         Part->FASHearingsVatStr()},
        {Part->FASNonhearings(), "Non-Hearing Costs claimed under the Family Advocacy Scheme",
         Part->NetFASNonHearingsStr(), Part->FASNonHearingsVatStr()},
    };
    for (const TFASTable& T : Tables) {
        if (IsEmptyList(T.List))
            continue;
        SectionTitle(T.Title);
        HeaderRow(FASColumns(), Pricing);
        ForEachLine(T.List, [&](TCCMSSchItem* Line) { FASRow(Claim, Line); });
        if (Pricing)
            TotalRow(T.Net, T.Vat);
        SpacerRow();
    }
}

// Disbursements

void TCCMSSupportingDocumentation::DisbsRow(TClaim1* Claim, TCCMSSchItem* Line)
{
    TSDLineRow R;
    R.Line = Line;
    QString Text = Line->Activity();
    if (!Line->Description().isEmpty()) {
        Text += QStringLiteral(" - ") + Line->Description();
        R.Shaded = Claim->SDColour();
    }
    R.Description = D(Text);
    // Pricing is passed as true whatever the claim's setting, so disbursements show their amounts
    // even where the priced columns of the work tables are hidden.
    LineRow(Claim, DisbsColumns(), true, R);
}

void TCCMSSupportingDocumentation::ExportDisbs(TClaim1* Claim, TCCMSPart* Part)
{
    TExportingList* List = Part->DisbsList();
    if (IsEmptyList(List) || Claim->SDDisbursements() == sddNone)
        return;
    const bool Extra = Claim->SDExtraInfo() == sdeExtra;
    // Outside the extra mode each line is listed. In that mode a line needs a description, the
    // same text that DisbsRow adds and shades.
    auto Listed = [&](const TCCMSSchItem* Line) { return !Extra || !Line->Description().isEmpty(); };
    bool Any = false;
    ForEachLine(List, [&](TCCMSSchItem* Line) { Any = Any || Listed(Line); });
    if (!Any)
        return;
    SectionTitle("Disbursements");
    HeaderRow(DisbsColumns(), true);
    ForEachLine(List, [&](TCCMSSchItem* Line) {
        if (Listed(Line))
            DisbsRow(Claim, Line);
    });
    // The total covers the whole list, so it is left out when the extra mode has filtered the
    // lines.
    if (!Extra)
        TotalRow(Part->NetOtherDisbsStr(), Part->OtherDisbsVatStr());
    SpacerRow();
}

// Experts

void TCCMSSupportingDocumentation::ExpertRows(TClaim1* Claim, TCCMSSchItem* Line)
{
    struct TElement
    {
        QString Label, Rate, Amount;
    };
    // Collected first, because the number of elements decides both the merge state and whether the
    // figures need more than one row.
    QList<TElement> Elements;
    // Either figure is enough, so a rate entered with no cost yet still gets its row. Travel and
    // other costs have no rate and depend on the amount alone.
    if (!Line->ExpertPrepRate().IsZero() || !Line->ExpertPrepCost().IsZero())
        Elements.append({QStringLiteral("Preparation Costs"), Line->ExpertPrepRateStr(), Line->ExpertPrepCostStrEx()});
    if (!Line->ExpertCourtRate().IsZero() || !Line->ExpertCourtCost().IsZero())
        Elements.append({QStringLiteral("Court Costs"), Line->ExpertCourtRateStr(), Line->ExpertCourtCostStrEx()});
    if (!Line->ExpertTravelCosts().IsZero())
        Elements.append({QStringLiteral("Travel Costs"), QString(), Line->ExpertTravelCostsStrEx()});
    if (!Line->ExpertOtherCosts().IsZero()) {
        QString Label = QStringLiteral("Other Costs");
        if (!Line->OtherExpertDescription().isEmpty())
            Label += QStringLiteral(" - ") + Line->OtherExpertDescription();
        Elements.append({Label, QString(), Line->ExpertOtherCostsStrEx()});
    }
    QString Lead = Line->Activity();
    if (!Line->Description().isEmpty())
        Lead += QStringLiteral(" - ") + Line->Description();
    const bool Shaded = !Line->Description().isEmpty() && Claim->SDColour();

    TSDLineRow R;
    R.Line = Line;
    R.Shaded = Shaded;
    // With no element to itemise, the expert takes one plain row: the rate and item amount cells
    // stay empty and the total still shows in the Amount column.
    if (Elements.isEmpty()) {
        R.Description = D(Lead);
        LineRow(Claim, ExpertColumns(), true, R);
        return;
    }
    for (int e = 0; e < Elements.size(); ++e) {
        const TElement& E = Elements[e];
        // Only the first row names the expert. A line "Psychologist" with the description "Report"
        // gives "Psychologist - Report - Preparation Costs" and then just "Court Costs" on the row
        // below.
        R.Description = D(e == 0 ? Lead + QStringLiteral(" - ") + E.Label : E.Label);
        R.ElementRate = E.Rate;
        R.ElementAmount = E.Amount;
        // The first row opens the merged cells and fills them; the following ones continue them
        // and LineRow leaves their text empty. A single element is written as mtFirst too.
        R.Merge = e == 0 ? mtFirst : mtMerge;
        LineRow(Claim, ExpertColumns(), true, R);
    }
}

void TCCMSSupportingDocumentation::ExportExperts(TClaim1* Claim, TCCMSPart* Part)
{
    // The table of parties at the end belongs to this section, so each return before the title
    // leaves it out as well.
    TExportingList* List = Part->ExpertsList();
    if (IsEmptyList(List) || Claim->SDDisbursements() == sddNone)
        return;
    const bool Extra = Claim->SDExtraInfo() == sdeExtra;
    auto Listed = [&](const TCCMSSchItem* Line) { return !Extra || !Line->Description().isEmpty(); };
    bool Any = false;
    ForEachLine(List, [&](TCCMSSchItem* Line) { Any = Any || Listed(Line); });
    if (!Any)
        return;
    SectionTitle("Expert Fees");
    HeaderRow(ExpertColumns(), true);
    ForEachLine(List, [&](TCCMSSchItem* Line) {
        if (Listed(Line))
            ExpertRows(Claim, Line);
    });
    if (!Extra)
        TotalRow(Part->NetExpertStr(), Part->ExpertVatStr());
    SpacerRow();

    // The parties to a joint instruction, on twelve rows at least.
    auto OpenRow = [this](const TRTFText& Text) {
        TCell C;
        C.Edge = FullWidth;
        C.Text = Text;
        C.Boxed = false;
        Row({C});
    };
    OpenRow(F("Where there is a joint instruction of an expert please list all other parties to the proceedings and "
              "the apportioned percentage share of the experts costs (if a party is not responsible for a share of "
              "the expert costs please list and enter 0% as their share)"));
    OpenRow(TRTFText());
    // Right edges again, so the columns are 1900, 2630, 2560, 2830 and 1080 wide. PartyRow walks
    // this array and its five texts together, so both must keep the same length.
    static constexpr int32_t PartyEdges[] = {1900, 4530, 7090, 9920, 11000};
    auto PartyRow = [this](const TRTFText (&Texts)[5], bool Header) {
        QList<TCell> Cells;
        for (int c = 0; c < 5; ++c) {
            TCell C;
            C.Edge = PartyEdges[c];
            C.Text = Texts[c];
            // Headers are centred, and so is the percentage in the last column; the names and
            // references are set left.
            C.Align = Header || c == 4 ? paCentre : paLeft;
            Cells.append(C);
        }
        Row(Cells);
    };
    PartyRow({F("Expert type"), F("Party name"), F("Solicitor"), F("Certificate ref"), F("{\\fs16 Apportioned\\par %}")},
             true);
    int Parties = 0;
    // The parties are held by the claim's schedules and not by the part, so the same list follows
    // the expert table of each part that has one.
    if (TExportingList* Joint = Claim->Schedules()->JointExperts())
        for (int i = 0, n = Joint->Count(); i < n; ++i)
            if (auto* P = dynamic_cast<TClaim1JointExpert*>(Joint->GetItem(i))) {
                PartyRow({D(P->ExpertType()), D(P->PartyName()), D(P->Solicitor()), D(P->CertificateRef()),
                          D(P->Apportionment())},
                         false);
                ++Parties;
            }
    // Parties goes on from the number already written: three parties are followed by nine empty
    // rows, and twelve or more by none.
    for (; Parties < 12; ++Parties)
        PartyRow({TRTFText(), TRTFText(), TRTFText(), TRTFText(), TRTFText()}, false);
    SpacerRow();
}
