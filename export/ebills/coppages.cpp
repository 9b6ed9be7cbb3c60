// The Court of Protection bill's print-version pages: the matter page that
// opens it, the bill detail, the certificates and the front sheet with the
// summary the costs officer completes.
//
// Phrases arrive as RTF with their data escaped by the evaluator; every
// other data text is escaped here as it goes into a cell.
#include "core/framework/formatpatterns.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/jbpages.h"
#include "export/model/exportdate.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "core/framework/appnames.h"
#include "core/framework/textconvert.h"
#include "writers/rtfengine.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

using namespace kr::ebills;

// Named, as a unity batch joins this file's helpers with its neighbours'.
namespace coppages {

// Edge is where the cell ends, measured from the start of the row, not its width: Open(7455)
// followed by Open(12246) makes a second cell 4791 wide. The edges of a row must therefore rise
// from left to right. The builders from here to LeftOnly differ only in which sides get a line.
TRowCell Open(int32_t Edge, const TRTFText& Text = {}, TParagraphAlignment Align = paLeft)
{
    return {Edge, Text, Align, rsNone, PageWhite};
}
TRowCell Boxed(int32_t Edge, const TRTFText& Text = {}, TParagraphAlignment Align = paLeft)
{
    return {Edge, Text, Align, rsAll, PageWhite};
}
// Stands to the left of a boxed cell and draws the line the two share, so both neighbours state
// the same border. LeftOnly does the same on the other side of the box.
TRowCell RightOnly(int32_t Edge, const TRTFText& Text = {}, TParagraphAlignment Align = paLeft)
{
    return {Edge, Text, Align, rsRight, PageWhite};
}
TRowCell LeftOnly(int32_t Edge, const TRTFText& Text = {}, TParagraphAlignment Align = paLeft)
{
    return {Edge, Text, Align, rsLeft, PageWhite};
}

// For fixed wording only. The text is read as Latin-1, so a literal with characters beyond that
// set would come out garbled; data from the document goes through BoldPlain or Plain instead.
TRTFText BoldText(const char* Text) { return Bold(QString::fromLatin1(Text)); }

// The pale blue of the boxes and columns left for the costs officer.
constexpr TColor AssessorBlue = 0xF3EEDA;

// The fill is held blue first, so 0xF3EEDA is red DA, green EE, blue F3. Called without a text it
// gives an empty box to write in.
TRowCell Assessor(int32_t Edge, const TRTFText& Text = {})
{
    return {Edge, Text, paLeft, rsAll, AssessorBlue};
}

// A cell of the bill summary's figures table: red side lines, double where
// asked, and black lines above and below of the given widths (0 for none).
struct TSummaryCell
{
    int32_t Edge;
    TRTFText Text;
    TParagraphAlignment Align;
    // Two neighbours describe the same line between them, so a double line needs DoubleRight on
    // the left cell and DoubleLeft on the right one.
    bool DoubleLeft, DoubleRight;
};
// Defines all the cells of the row, then fills them in the same order, then closes the row with
// MakeRow; the contents are matched to the definitions by position alone, so both loops must run
// over the same list. A Top or Bottom of 0 is turned into -1, which stands for no line, and a
// double side is given three times the thin width, 45 instead of 15.
void SummaryRow(TkrRTFEngine& RTF, const std::vector<TSummaryCell>& Cells, int32_t Top, int32_t Bottom)
{
    constexpr TColor Red = 0x0000FF, Black = 0;
    constexpr int32_t Thin = 15;
    for (const TSummaryCell& C : Cells)
        RTF.CellDefEx(C.Edge, C.DoubleLeft ? Thin * 3 : Thin, C.DoubleRight ? Thin * 3 : Thin, Top > 0 ? Top : -1,
                      Bottom > 0 ? Bottom : -1, Red, Red, Black, Black, C.DoubleLeft ? pbsDouble : pbsSingle,
                      C.DoubleRight ? pbsDouble : pbsSingle, pbsSingle, pbsSingle, mtNone, vaTop, -1, PageWhite, 100);
    for (const TSummaryCell& C : Cells)
        RTF.CellContents(C.Text, pkNone, C.Align);
    RTF.MakeRow(0, 0, false, pkNone, -1);
}

// A row of empty cells at Edges with thin lines on the sides named.
void BoxRow(TkrRTFEngine& RTF, std::initializer_list<int32_t> Edges, const TRTFText& First, bool Top, bool Bottom,
            bool Inner, int32_t Height = 0)
{
    constexpr int32_t Thin = 15;
    // Edges must hold at least one value, as its first and last are read without a test. Without
    // Inner only the outer sides are drawn: for {2830, 4530, 6240} the first cell gets a left
    // line, the middle one neither and the last a right line, so rows set under each other look
    // like one box.
    const int32_t Last = *(Edges.end() - 1), Start = *Edges.begin();
    for (const int32_t Edge : Edges)
        RTF.CellDef(Edge, Edge == Start || Inner ? Thin : -1, Edge == Last || Inner ? Thin : -1, Top ? Thin : -1,
                    Bottom ? Thin : -1, mtNone, vaTop, 0, -1, PageWhite, 100);
    bool FirstCell = true;
    // The edge itself is not used here; the loop runs once for each cell defined above, since
    // every cell needs contents even when they are empty. Only the first one gets the text.
    for ([[maybe_unused]] const int32_t Edge : Edges) {
        RTF.CellContents(FirstCell ? First : TRTFText(), pkNone, paLeft);
        FirstCell = false;
    }
    RTF.MakeRow(0, Height, false, pkNone, -1);
}

} // namespace coppages

using namespace coppages;

// ---- Matter page --------------------------------------------------------------

void TCOPEBillTemplate::ExportMatterRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    if (!RTF || !EP)
        return;
    // Edges of the title, label and value columns. Nothing has been written before the return
    // above, so without a writer or bill options the page is left out whole.
    constexpr int32_t A = 7455, B = 12246, C = 14910;
    QStringList Titles;
    Doc->CourtTitleLines(Titles);
    Titles.append(Doc->MatterOf());
    // The OPG case number, the SCCO reference and the reminder stand beside
    // the title rows by their place from the first; those the rows do not
    // reach follow on rows of their own.
    bool Placed[3] = {false, false, false};
    // Writes one title row with the item that stands beside it: 0 for the OPG case number, 1 for
    // the SCCO reference, 2 for the reminder and -1 for none. The reminder takes the label and
    // value columns as one cell to be centred over both. Marking the item as placed is what keeps
    // the loop after the titles from writing it twice.
    auto Row = [&](const TRTFText& Title, int Item) {
        if (Item == 2) {
            WriteRow(*RTF, {Open(A, Title), Open(C, BoldText("(Complete if known)"), paCentre)});
        } else if (Item < 0) {
            WriteRow(*RTF, {Open(A, Title), Open(B), Open(C)});
        } else {
            const TRTFText Label = Item == 0 ? BoldText("OPG Case No.") : BoldText("SCCO Reference:");
            const TRTFText Value = Item == 0 ? PhraseRTF(this, EP->FSCaseNo(), Doc) : Plain(Doc->SCCORef());
            WriteRow(*RTF, {Open(A, Title), Open(B, Label, paRight), Boxed(C, Value)});
        }
        if (Item >= 0)
            Placed[Item] = true;
    };
    // Rows 0, 2 and 3 carry items 0, 1 and 2, and row 1 stands alone. With three titles the case
    // number and the SCCO reference are placed and the reminder gets a row of its own below, with
    // an empty title; with a single title both the reference and the reminder follow that way.
    for (qsizetype i = 0; i < Titles.size(); ++i)
        Row(BoldPlain(Titles.at(i)), i == 0 ? 0 : i == 2 ? 1 : i == 3 ? 2 : -1);
    for (int Item = 0; Item < 3; ++Item)
        if (!Placed[Item])
            Row({}, Item);

    // An empty row and not an empty paragraph: rows that follow each other directly stay one
    // table, which a paragraph between them would split.
    auto Gap = [&] { WriteRow(*RTF, {Open(A), Open(C)}); };
    Gap();
    WriteRow(*RTF, {Open(C, BoldText("IN THE MATTER OF"), paCentre)});
    WriteRow(*RTF, {Boxed(C, BoldPlain(Doc->ProtectedParties()), paCentre)});
    WriteRow(*RTF, {Open(C, BoldText("(A Protected Party)"), paCentre)});
    Gap();
    WriteRow(*RTF, {Open(C, Plain(Doc->COPBillDescription()))});
    WriteRow(*RTF, {Open(C)});
    WriteRow(*RTF, {Open(C)});

    constexpr int32_t L = 4000, V = 9000;
    // The empty third cell carries the row on to the page's full width and repeats the right side
    // of the value's box.
    auto Solicitor = [&](const TRTFText& Label, const TRTFText& Value) {
        WriteRow(*RTF, {RightOnly(L, Label), Boxed(V, Value), LeftOnly(C)});
    };
    Solicitor(BoldText("Solicitor's Firm"), PhraseRTF(this, EP->FSSolicitorName(), Doc));
    Solicitor(BoldText("Address"), Plain(Doc->SolicitorAddress()));
    Solicitor(BoldText("DX Address"), Plain(Doc->SolicitorDX()));
    const TRTFText SolicitorRef = PhraseRTF(this, EP->FSSolicitorRef(), Doc);
    const TRTFText DraftsmanRef = PhraseRTF(this, EP->FSDraftsmanRef(), Doc);
    // Either reference may be blank. With only one filled in, that one is shown; with both, the
    // solicitor's stands above the draftsman's in the same cell, parted by \line, which breaks the
    // line without starting a new paragraph. The two are joined as RTF because phrases arrive
    // escaped already, and escaping them again would print their control words.
    TRTFText Reference = IsBlankRTF(SolicitorRef) ? DraftsmanRef : SolicitorRef;
    if (!IsBlankRTF(SolicitorRef) && !IsBlankRTF(DraftsmanRef))
        Reference = TRTFText::Fragment(SolicitorRef.Rtf() + QStringLiteral("\r\n\\line ") + DraftsmanRef.Rtf());
    // Tests the combined reference, so the plain label appears only when both are blank; a
    // draftsman's reference alone is still headed as the solicitor's.
    Solicitor(IsBlankRTF(Reference) ? BoldText("Reference") : BoldText("Solicitor's Reference"), Reference);
    Solicitor(BoldText("Email"), PhraseRTF(this, EP->FSSolicitorEmail(), Doc));
    WriteRow(*RTF, {Open(L, BoldText("(for return of assessed bill)")), Open(V), Open(C)});
    WriteRow(*RTF, {Open(L), Open(V), Open(C)});
    Solicitor(BoldText("VAT No."), PhraseRTF(this, EP->FSVatNo(), Doc));
    Gap();
    // \fs counts half points, so 16 is 8 point type. The braces keep the size from running on into
    // later text, and the name is escaped by hand because it is built into a raw fragment.
    WriteRow(*RTF, {Open(A, TRTFText::Fragment(QStringLiteral("{\\fs16 ") + Escaped(kr::AppID()) + u'}')), Open(C)});
}

// ---- Front sheet ------------------------------------------------------------

void TCOPEBillTemplate::ExportFrontSheetRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    if (!RTF || !EP)
        return;
    RTF->NewPage();
    // These four edges come back in the summary's five, {P, 4880, A, B, C}, so the table's columns
    // line up with the rows above and below it. A change to one list needs the same change in the
    // other.
    constexpr int32_t A = 7260, B = 9180, C = 11900, P = 2830;
    WriteRow(*RTF, {Open(A, BoldText("IN THE COURT OF PROTECTION")), RightOnly(B, BoldText("Claim No")),
                    Boxed(C, PhraseRTF(this, EP->FSCaseNo(), Doc))});
    WriteRow(*RTF, {Open(A, BoldText("MENTAL CAPACITY ACT 2005")), RightOnly(B, BoldText("SCCO Reference")),
                    Boxed(C, Plain(Doc->SCCORef()))});
    WriteRow(*RTF, {Open(C)});
    WriteRow(*RTF, {Open(P, BoldText("PATIENT:")), Open(A, Plain(Doc->ProtectedParties()), paCentre), Open(C)});
    WriteRow(*RTF, {Open(C)});
    WriteRow(*RTF, {Open(C, BoldText("PLEASE COMPLETE THE SUMMARY BELOW BEFORE SUBMITTING YOUR BILL FOR A "
                                     "CERTIFICATE."))});
    WriteRow(*RTF, {Open(C, BoldText("FAILURE TO COMPLETE THE SUMMARY, WILL RESULT IN YOUR BILL BEING RETURNED."))});
    // An empty row with only a bottom line gives the summary table its upper edge; the closing row
    // after the table does the same below with top lines.
    WriteRow(*RTF, {TRowCell{C, {}, paLeft, rsBottom, PageWhite}});

    // The summary for the costs officer: the bill's figures, the rest left
    // to be filled in.
    constexpr int32_t E[5] = {2830, 4880, 7260, 9180, 11900};
    // Rest is a reference to an array of exactly four, so a call with more texts does not compile
    // and one with fewer leaves the others empty: {} gives four blank boxes, and {{}, X, {}, {}}
    // puts X under Disbursements. Align applies to these four, while the first column keeps to the
    // left.
    auto Summary = [&](const TRTFText& First, const TRTFText (&Rest)[4], TParagraphAlignment Align) {
        std::vector<TRowCell> Cells{Boxed(E[0], First)};
        for (int i = 0; i < 4; ++i)
            Cells.push_back(Boxed(E[i + 1], Rest[i], Align));
        WriteRow(*RTF, Cells);
    };
    Summary({}, {BoldText("Profit Costs"),
                 TRTFText::Fragment(QStringLiteral("{\\b Disbursements} \\par {\\fs16 (excluding assessment fee)}")),
                 BoldText("VAT"), BoldText("Total Costs")},
            paCentre);
    const TJBillSchedules* S = Doc->Schedules();
    // The order must follow the headings above: profit costs, disbursements, VAT, total. The bill
    // summary page lists VAT before disbursements, so its order cannot be copied here.
    Summary(BoldText("Amount of Original Bill"),
            {Plain(S->ActualProfitStr()), Plain(S->TotalDisbsStr()), Plain(S->VatTotalStr()), Plain(S->GrandTotalStr())},
            paRight);
    Summary(BoldText("- Amount Disallowed"), {}, paRight);
    Summary(BoldText("Allowed Amount"), {}, paRight);
    Summary({}, {{}, Plain(QStringLiteral("Cost of Assessment")), {}, {}}, paLeft);
    Summary({}, {{}, BoldText("Grand Total"), {}, {}}, paLeft);
    std::vector<TRowCell> Closing;
    for (const int32_t Edge : E)
        Closing.push_back({Edge, {}, paLeft, rsTop, PageWhite});
    WriteRow(*RTF, Closing);

    WriteRow(*RTF, {RightOnly(A, TRTFText::Fragment(QStringLiteral("Have you complied with the Costs officer's "
                                                                   "directions, if any? \\par (if not please give "
                                                                   "reasons)"))),
                    Boxed(C)});
    WriteRow(*RTF, {Open(C)});
    WriteRow(*RTF, {RightOnly(A, Plain(QStringLiteral("If required by the Costs officer to serve the bill on "
                                                      "interested party/parties please give date of service."))),
                    Boxed(B), LeftOnly(C)});
}

// ---- Certificates -------------------------------------------------------------

void TCOPEBillTemplate::ExportCertificatesRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    // The certificate's wording is gathered by CertificateLines and laid out by
    // WriteCertificateRows, so this page adds nothing but the page break.
    WriteCertificateRows(*RTF, CertificateLines(this, Doc));
}

// ---- Bill detail ------------------------------------------------------------------

void TCOPEBillTemplate::ExportBillDetailRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The bill detail has a section of its own, which its title and
    // headings open: so they stand at the top of every page it runs over,
    // both where a table's heading rows repeat and in LibreOffice, which
    // shows a section's opening headings in its page header instead.
    auto NextSection = [RTF] {
        RTF->EndSection(false);
        RTF->StartSection(true);
    };
    // Called here and once more at the end, and each call closes one section and opens one, so the
    // number of open sections is the same after the method as before it. The return for a missing
    // writer comes ahead of both.
    NextSection();
    const TColor Header = HeaderShading(Doc, 3);
    const TColor Limit = LimitationShading(Doc);
    WriteRow(*RTF, {TRowCell{15870, BoldText("Bill Detail (print)"), paCentre, rsBottom, PageWhite}}, true);
    // Edges and Headings are paired by index, and the cells of each line below use the same
    // indexes, so a column added to one must be added to all three. Description, for example, runs
    // from 1800 to 6070 and is 4270 wide.
    static constexpr int32_t Edges[10] = {500, 1800, 6070, 7870, 9870, 11070, 12270, 13470, 14670, 15870};
    static constexpr const char* Headings[10] = {"No",           "Date", "Description", "Party",  "Finding Text",
                                                 "FE",           "FE Rate", "Time",     "Profit", "Disbs"};
    std::vector<TRowCell> Heading;
    for (int i = 0; i < 10; ++i)
        Heading.push_back({Edges[i], BoldText(Headings[i]), paCentre, rsAll, Header});
    WriteRow(*RTF, Heading, true);
    // LibreOffice runs a section that opens with a table on after the
    // section before, header and all; a hairline paragraph in front of the
    // lines (the headings went to the page header) keeps it on pages of its
    // own.
    if (RTF->LaidOutByLibreOffice())
        RTF->BreakPageBefore();

    TJBillSchedules* S = Doc->Schedules();
    TJBillPart* Part = S->FirstExportPart();
    // Lines is null when there is no part to export. That case and an empty list both print one
    // row of empty boxes under the headings, and the loop further down tests the pointer again
    // before it counts.
    TExportingList* Lines = Part ? Part->Items() : nullptr;
    if (!Lines || Lines->Count() == 0) {
        std::vector<TRowCell> Empty;
        for (const int32_t Edge : Edges)
            Empty.push_back(Boxed(Edge));
        WriteRow(*RTF, Empty);
    }
    for (int i = 0; Lines && i < Lines->Count(); ++i) {
        const auto& L = *static_cast<TJBillSchItem*>(Lines->GetItem(i));
        const bool Limitation = L.IsCOPLimitation();
        // The cell keeps only a pointer to this list, so the list must live until WriteRow has
        // written the row. A line without notes gets a null pointer and not an empty list.
        const QList<TRTFText> Notes = NotesRTF(L.Notes());
        TRowCell No = Boxed(Edges[0], Plain(L.ItemNoStr()), paRight);
        No.Notes = Notes.isEmpty() ? nullptr : &Notes;
        // The description is RTF already and goes in as a fragment; the other texts of the line
        // are plain data and pass through Plain to be escaped.
        TRowCell Description = Boxed(Edges[2], TRTFText::Fragment(L.DescriptionRTF()));
        if (Limitation)
            Description.Colour = Limit;
        // The row's blanks depend on the line: a limitation has no date, a lump sum shows no time,
        // and the fifth column, Finding Text, is empty on every line. The notes hang on the number
        // cell, the first of the row.
        WriteRow(*RTF, {No, Boxed(Edges[1], Limitation ? TRTFText() : Plain(L.Date()->DateStr()), paRight),
                        Description, Boxed(Edges[3], Plain(L.PartyName())), Boxed(Edges[4]),
                        Boxed(Edges[5], Plain(L.FeeEarner())), Boxed(Edges[6], Plain(L.RateStr()), paRight),
                        Boxed(Edges[7], L.HasLumpSum() ? TRTFText() : Plain(L.Time_FractionalHoursStr()), paRight),
                        Boxed(Edges[8], Plain(L.BasePCStr()), paRight),
                        Boxed(Edges[9], Plain(L.DisbTotalStr()), paRight)});
    }
    // What follows goes on in a section like the one before the bill
    // detail.
    NextSection();
}

// ---- Final costs certificate ------------------------------------------------------

// The page the costs office seals: the case's details in the boxes on the
// right, the amounts left blank for the court. It opens a portrait section
// of its own, so it starts no new page.
void TCOPEBillTemplate::ExportFinalCertificateRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const TJBillExportOptions* EP = ExportOptions() ? ExportOptions()->JBillEP() : nullptr;
    if (!RTF || !EP)
        return;
    // The strip from A to B is a gutter between the address on the left and the case boxes on the
    // right; C parts the labels of those boxes from their values.
    constexpr int32_t A = 3970, B = 4360, C = 6800, D = 9920;
    // Takes the cell by value, so the changed copy can be used straight in a row's list. mtFirst
    // starts a cell that runs down over rows and mtMerge continues it.
    auto Merged = [](TRowCell Cell, TMergeType Merge) {
        Cell.Merge = Merge;
        return Cell;
    };
    auto Fragment = [](const char* Rtf) { return TRTFText::Fragment(QString::fromLatin1(Rtf)); };
    WriteRow(*RTF, {Open(A, BoldText("FINAL COSTS CERTIFICATE")), Open(B),
                    Boxed(D, Fragment("{\\b In the High Court of Justice \\par Senior Courts Costs Office}"), paCentre)});
    WriteRow(*RTF, {Open(A), Open(B), Boxed(C, Plain(QStringLiteral("S.C.C.O. Ref:"))), Boxed(D, Plain(Doc->SCCORef()))});
    WriteRow(*RTF, {Open(A), Open(B), Boxed(D, Fragment("{\\b Sent from: Court of Protection \\par}"))});
    WriteRow(*RTF, {Open(A, Fragment("To the Deputy's solicitors \\par")), Open(B),
                    Boxed(C, Plain(QStringLiteral("Case No.:"))), Boxed(D, PhraseRTF(this, EP->FSCaseNo(), Doc))});
    // The merges overlap by one row. The patient's label and name start here and end on the next
    // row, while the solicitor's address starts on the next row and ends on the one after, beside
    // the reference. Each continuing cell must sit directly under its start and at the same edge,
    // so no row can be put in between.
    WriteRow(*RTF, {Boxed(A, PhraseRTF(this, EP->FSSolicitorName(), Doc)), Open(B),
                    Merged(Boxed(C, Plain(QStringLiteral("Patient/Donor"))), mtFirst),
                    Merged(Boxed(D, Plain(Doc->ProtectedParties())), mtFirst)});
    WriteRow(*RTF, {Merged(Boxed(A, Plain(Doc->SolicitorAddress())), mtFirst), Open(B), Merged(Boxed(C), mtMerge),
                    Merged(Boxed(D), mtMerge)});
    const TRTFText SolicitorRef = PhraseRTF(this, EP->FSSolicitorRef(), Doc);
    const TRTFText DraftsmanRef = PhraseRTF(this, EP->FSDraftsmanRef(), Doc);
    // The same choice between the two references as on the matter page, made from the same
    // phrases, so both pages show the same text; a change to one belongs in the other.
    TRTFText Reference = IsBlankRTF(SolicitorRef) ? DraftsmanRef : SolicitorRef;
    if (!IsBlankRTF(SolicitorRef) && !IsBlankRTF(DraftsmanRef))
        Reference = TRTFText::Fragment(SolicitorRef.Rtf() + QStringLiteral("\r\n\\line ") + DraftsmanRef.Rtf());
    WriteRow(*RTF, {Merged(Boxed(A), mtMerge), Open(B),
                    Boxed(C, IsBlankRTF(Reference) ? Fragment("Reference \\par") : Fragment("Solicitors Ref. \\par")),
                    Boxed(D, Reference)});
    WriteRow(*RTF, {Open(A), Open(B), Boxed(C, Fragment("Date \\par")), Boxed(D)});

    // Ten empty rows hold the space between the case boxes and the certificate's wording.
    for (int i = 0; i < 10; ++i)
        WriteRow(*RTF, {Open(D)});
    WriteRow(*RTF, {Open(D, Plain(QStringLiteral("In accordance with ") +
                                  Doc->AssessmentAuthoritiesStr(this, QStringLiteral("dd/mm/yyyy"))))});
    WriteRow(*RTF, {Open(D)});
    WriteRow(*RTF, {Open(D, Plain(Doc->COPBillCertDescription()))});
    for (int i = 0; i < 3; ++i)
        WriteRow(*RTF, {Open(D)});

    // The amounts stay blank: the costs officer writes them in.
    const char* Lines[4][2] = {{"Costs Officer", ""},
                               {"has assessed the total costs at", ""},
                               {"inclusive of", "V.A.T."},
                               {"(including", "for the costs of the detailed assessment)"}};
    // The middle cell is the room for writing, 2830 wide from A to C. The second text of each line
    // continues the sentence after that gap, as in "inclusive of", a blank, "V.A.T.".
    for (const auto& L : Lines)
        WriteRow(*RTF, {Open(A, Plain(QString::fromLatin1(L[0]))), Open(C), Open(D, Plain(QString::fromLatin1(L[1])))});

    // This row's bottom line and the next row's top line fall together and rule the small print
    // off from the certificate.
    WriteRow(*RTF, {TRowCell{D, {}, paLeft, rsBottom, PageWhite}});
    WriteRow(*RTF, {TRowCell{D,
                             Fragment("{\\fs16 The Senior Courts Costs Office, Court of Protection Section, Thomas "
                                      "More Building, Royal Courts of Justice, Strand, London, WC2A 2LL is open "
                                      "between 10.00 a.m. and 4.30 p.m. Monday to Friday. When corresponding with "
                                      "the court, please address forms and letters to the Court Manager and quote "
                                      "the SCCO reference number.}"),
                             paLeft, rsTop, PageWhite}});
}

// ---- Bill summary -----------------------------------------------------------------

// The bill's figures claimed, the allowed column and the costs officer's
// box left for the court. The assessment fee is the case's; without case
// details it is blank and the grand total is the bill's own.
void TCOPEBillTemplate::ExportBillSummaryRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    // The page opens the section after the bill detail's, which LibreOffice
    // would run on after the bill detail, header and all, were its first
    // line a table's; at the top of a page the hairline adds no page.
    if (RTF->LaidOutByLibreOffice())
        RTF->BreakPageBefore();
    constexpr int32_t L = 2830, M = 4530, R = 6240;
    WriteRow(*RTF, {Open(R, BoldText("Bill Summary"), paCentre)});
    WriteRow(*RTF, {TRowCell{R, {}, paLeft, rsBottom, PageWhite}});

    const TJBillSchedules* S = Doc->Schedules();
    // The cast gives null both when no owner is found and when it is of another class. Fee then
    // stays at its default, so adding it leaves the grand total unchanged.
    const auto* Details = dynamic_cast<const TCaseDetails*>(Doc->FindOwner(u"TCaseDetails"));
    const Currency Fee = Details ? Details->NOCCourtFee() : Currency();
    constexpr int32_t Thin = 15, Heavy = 30;
    // Writes one row under the headings. The label's right side and the claimed figure's left side
    // are both marked double because they are the same line, and the allowed cell is always passed
    // empty.
    auto Figures = [&](const TRTFText& Label, const TRTFText& Claimed, TParagraphAlignment Align, int32_t Top,
                       int32_t Bottom) {
        SummaryRow(*RTF,
                   {{L, Label, paLeft, false, true}, {M, Claimed, Align, true, false}, {R, {}, Align, false, true}},
                   Top, Bottom);
    };
    SummaryRow(*RTF,
               {{L, {}, paLeft, false, true}, {M, BoldText("Claimed"), paCentre, true, false},
                {R, BoldText("Allowed"), paCentre, false, true}},
               Thin, Thin);
    Figures(Plain(QStringLiteral("Profit Costs")), Plain(S->ActualProfitStr()), paRight, Thin, Thin);
    // All the VAT claimed, on disbursements too, as the workbook's summary
    // and the front sheet state it: the rows then add up to the total.
    Figures(Plain(QStringLiteral("VAT")), Plain(S->VatTotalStr()), paRight, Thin, Thin);
    Figures(Plain(QStringLiteral("Disbursements")), Plain(S->TotalDisbsStr()), paRight, Thin, Thin);
    Figures(Plain(QStringLiteral("Total")), Plain(S->GrandTotalStr()), paRight, Thin, Heavy);
    // The test is on Details and not on the amount, so a case with a fee of nil still goes through
    // the formatter, and only missing case details leave the cell empty.
    Figures(Plain(QStringLiteral("Assessment Fee")),
            Plain(Details ? FormatMoneyPattern(Fee, QString(), 0) : QString()), paRight, Thin, Heavy);
    Figures(Plain(QStringLiteral("Grand Total")), Plain(FormatMoneyPattern(S->GrandTotal() + Fee, QString(), 0)),
            paRight, Heavy, Thin);

    // Five rows drawn as one box: only the first has a top line and only the last a bottom line,
    // and none has lines between its cells.
    BoxRow(*RTF, {L, M, R}, {}, true, false, false);
    BoxRow(*RTF, {L, M, R}, Plain(QStringLiteral("Provisionally assessed:")), false, false, false);
    BoxRow(*RTF, {L, M, R}, {}, false, false, false);
    BoxRow(*RTF, {L, M, R}, Plain(QStringLiteral("By Costs Officer")), false, false, false);
    BoxRow(*RTF, {L, M, R}, {}, false, true, false);
    WriteRow(*RTF, {TRowCell{R, {}, paLeft, rsTop, PageWhite}});
    WriteRow(*RTF, {Open(R, Plain(QStringLiteral("Directions/comments/subject to:")))});
    WriteRow(*RTF, {TRowCell{R, {}, paLeft, rsBottom, PageWhite}});
    // The boxes for written directions reach 11340, well past the figures' edge at R, and their
    // height of 500 leaves room for handwriting.
    for (int i = 0; i < 4; ++i)
        BoxRow(*RTF, {L, 11340}, {}, true, true, true, 500);
}

// ---- Fee earners and parts ------------------------------------------------------

void TCOPEBillTemplate::ExportFeeEarnersRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    constexpr int32_t Width = 15080;
    WriteRow(*RTF, {Open(Width, BoldText("Fee Earners & Rates"), paCentre)});
    // The comments box runs from 900 to 10950, which are also the first and seventh edges of the
    // table below, so it stands exactly over that table's second to seventh columns.
    WriteRow(*RTF, {RightOnly(900), Assessor(10950, Plain(QStringLiteral("Assessor's Comments"))), LeftOnly(Width)});
    WriteRow(*RTF, {RightOnly(900), Assessor(10950), LeftOnly(Width)}, false, 1000);
    WriteRow(*RTF, {Open(Width)});

    static constexpr int32_t Edges[8] = {900, 2950, 4950, 5750, 8050, 9020, 10950, Width};
    static constexpr const char* Headings[8] = {"FE",           "FE Name",
                                                "FE Status",    "FE Grade",
                                                "Further Relevant Information", "FE Rate",
                                                "FE Rate Effective From", "Assessor's Comments"};
    const TColor Header = HeaderShading(Doc, 0);
    std::vector<TRowCell> Heading;
    for (int i = 0; i < 8; ++i)
        Heading.push_back({Edges[i], BoldText(Headings[i]), paCentre, rsAll, Header});
    WriteRow(*RTF, Heading);

    TExportingList* Team = Doc->Schedules()->LTM();
    // With an empty team the page ends at the headings, unlike the parts page, which then prints
    // an empty row.
    for (int k = 0; k < Team->Count(); ++k) {
        const auto& M = *static_cast<TJBillLTMItem*>(Team->GetItem(k));
        // Declared inside the loop but ahead of the cell that points to it, so it is still alive
        // when the row is written.
        const QList<TRTFText> Notes = NotesRTF(M.Notes());
        TRowCell ID = Boxed(Edges[0], Plain(M.ID()));
        ID.Notes = Notes.isEmpty() ? nullptr : &Notes;
        WriteRow(*RTF, {ID, Boxed(Edges[1], Plain(M.Name())), Boxed(Edges[2], Plain(M.Status())),
                        Boxed(Edges[3], Plain(M.Grade()), paCentre), Boxed(Edges[4], Plain(M.FurtherInfo())),
                        Boxed(Edges[5], Plain(M.RateStr()), paRight), Boxed(Edges[6], Plain(M.RateFrom())),
                        Assessor(Edges[7])});
    }
}

void TCOPEBillTemplate::ExportPartsRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    constexpr int32_t A = 1360, B = 11880, C = 12958;
    WriteRow(*RTF, {Open(C, BoldText("Parts"), paCentre)});
    const TColor Header = HeaderShading(Doc, 1);
    WriteRow(*RTF, {{A, BoldText("Part ID"), paCentre, rsAll, Header},
                    {B, BoldText("Description"), paCentre, rsAll, Header},
                    {C, BoldText("VAT Rate"), paCentre, rsAll, Header}});
    TExportingList* Refs = Doc->Schedules()->PartRefs();
    // A bill without parts still gets one row of empty boxes, so that the headings do not stand
    // alone.
    if (Refs->Count() == 0)
        WriteRow(*RTF, {Boxed(A), Boxed(B), Boxed(C)});
    for (int k = 0; k < Refs->Count(); ++k) {
        const auto& Ref = *static_cast<TJBillPart*>(Refs->GetItem(k));
        const QList<TRTFText> Notes = NotesRTF(Ref.Notes());
        TRowCell ID = Boxed(A, Plain(Ref.PartNoStr()));
        ID.Notes = Notes.isEmpty() ? nullptr : &Notes;
        WriteRow(*RTF, {ID, Boxed(B, Plain(Ref.Description())), Boxed(C, Plain(Ref.VatRateStrEx()), paCentre)});
    }
}

// ---- Background -----------------------------------------------------------------

void TCOPEBillTemplate::ExportBackgroundRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    constexpr int32_t W = 13720;
    // A paragraph this time and not a row, so the boxes before and after it are separate tables
    // with white space between them.
    auto Gap = [&] { RTF->Para(QString(), pkNone, paLeft); };
    WriteRow(*RTF, {Open(W, TRTFText::Fragment(QStringLiteral("{\\b\\fs28 Background Information}")), paCentre)});
    Gap();
    WriteRow(*RTF, {Assessor(W, BoldText("Assessor's Comments"))});
    WriteRow(*RTF, {Assessor(W)}, false, 1000);
    Gap();
    WriteRow(*RTF, {Boxed(W, BoldText("OPG105 overall figure of estimated costs for this period (if general "
                                      "management):"))});
    WriteRow(*RTF, {Boxed(W, Plain(Doc->OPGEstimateCurrStr()))});
    Gap();
    WriteRow(*RTF, {Boxed(W, BoldText("Non-Welfare Cases - Value and breakdown of P's assets (if known)"))});
    WriteRow(*RTF, {Boxed(W, Plain(Doc->ValueOfAssets()))});
    Gap();
    const QString Narrative = Doc->Narrative();
    if (Narrative.isEmpty())
        return;
    // The pattern tries "\r\n" first, so a Windows line ending counts as one break and not two.
    // Empty pieces are kept: "a\r\n\r\nb" gives three rows, the middle one blank, and the
    // narrative's paragraph spacing survives. Each piece is escaped on its own after the split, as
    // it is plain data put into a raw fragment.
    for (const QString& Line : Narrative.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        WriteRow(*RTF, {Open(W, TRTFText::Fragment(RTFEscape(Line)))});
}

// ---- Parties and chronology ---------------------------------------------------

void TCOPEBillTemplate::ExportPartiesRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    constexpr int32_t A = 1758, B = 13720;
    const TColor Header = PartiesHeaderShading(Doc);
    auto Heading = [&](const char* First, const char* Second) {
        WriteRow(*RTF, {{A, BoldText(First), paCentre, rsAll, Header}, {B, BoldText(Second), paCentre, rsAll, Header}});
    };
    WriteRow(*RTF, {Open(A), Open(B, BoldText("PARTIES & CHRONOLOGY (where required)"), paCentre)});
    // The bottom lines of this empty row form the upper edge of the table that starts with the
    // next heading.
    WriteRow(*RTF, EmptyCells({A, B}, rsBottom, PageWhite));
    Heading("Party", "Name & Representative");
    // A copy, as NextPartyField shortens the text it reads from. Each pass takes two fields, so
    // "Deputy|Name A|Applicant|Name B|" gives two rows and ends with an empty text, which stops
    // the loop. A last status with no name after it gets a row with an empty name.
    QString Parties = Doc->NonProtectedParties();
    while (!Parties.isEmpty()) {
        const QString Status = NextPartyField(Parties);
        const QString Name = NextPartyField(Parties);
        WriteRow(*RTF, {Boxed(A, Plain(Status)), Boxed(B, Plain(Name))});
    }
    WriteRow(*RTF, {Open(A), Open(B)});
    Heading("Date", "Details");
    // One empty row comes before the entries and one after each of them, so three entries make
    // seven rows and an empty chronology still shows one.
    WriteRow(*RTF, EmptyCells({A, B}, rsAll, PageWhite));
    TExportingList* Chronology = Doc->Schedules()->Chronology();
    for (int k = 0; k < Chronology->Count(); ++k) {
        const auto& L = *static_cast<TJBillSchItem*>(Chronology->GetItem(k));
        const QList<TRTFText> Notes = NotesRTF(L.Notes());
        TRowCell Details = Boxed(B, TRTFText::Fragment(L.DescriptionRTF()));
        // The notes go with the details here, not with the first cell of the row as in the other
        // tables.
        Details.Notes = Notes.isEmpty() ? nullptr : &Notes;
        WriteRow(*RTF, {Boxed(A, Plain(L.Date()->DateStr())), Details});
        WriteRow(*RTF, EmptyCells({A, B}, rsAll, PageWhite));
    }
}
