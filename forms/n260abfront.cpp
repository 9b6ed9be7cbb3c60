// The front sheet of an N260A/N260B statement: the court heading, the
// parties, the hearing, the form's title, the statement of truth, the
// certificate as to recovery of VAT and the signature block, in the RTF and
// on the worksheet "Front Sheet". Case data reaches the RTF escaped once.

#include "forms/n260ab.h"

#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingtemplate.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <QtCore/QStringList>

namespace {

// All three bytes are equal, so this is white whichever end the red byte is at.
constexpr TColor FrontWhite = 0xFFFFFF;

// Template text or data in an RTF group of the given control words,
// escaped.
TRTFText FrontGroup(const char* Words, const QString& Text)
{
    // The space ends the last control word and is not printed. Without it, \fs24 followed by a
    // text starting with 7 would be read as \fs247. The braces keep the formatting from reaching
    // later text.
    return TRTFText::Fragment(u'{' + QLatin1String(Words) + u' ' + kr::RTFEscapePlain(Text) + u'}');
}

QString FrontTitle(TBreakdown* Doc)
{
    const TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    // A missing document or missing schedules fall back to the interim title.
    return S && S->N260ABType() == nabTrial ? QStringLiteral("N260B - Trial")
                                            : QStringLiteral("N260A - Interim Application");
}

// An evaluated phrase, already RTF, in a group of the given control words.
TRTFText FrontPhraseGroup(const char* Words, const QString& Rtf)
{
    // The phrase is not escaped here: its control words and braces would then be printed as text.
    return TRTFText::Fragment(u'{' + QLatin1String(Words) + u' ' + Rtf + u'}');
}

} // namespace

// Returns plain text for both the RTF and the worksheet, so the RTF side has to escape it. The
// alternatives in square brackets are output as they stand; nothing here chooses between them.
QString TN260AB::VATCertificate(TBreakdown* Doc)
{
    if (!Doc)
        return {};
    // The middle of the fixed clause is the published form's own wording:
    // only its given beginning, alternatives and end are written.
    return QStringLiteral("CERTIFICATE AS TO RECOVERY OF VAT: With reference to the pending assessment of ") +
           Doc->ReceivingPartiesPossessive() +
           QStringLiteral(" costs and disbursements herein which are payable by ") + Doc->PayingParties() +
           QStringLiteral(" we the undersigned [legal representative of] [auditors of] ") + Doc->ReceivingParties() +
           QStringLiteral(" hereby certify that ") + Doc->ReceivingParties() + VATCertificateClause() +
           QStringLiteral("as input tax pursuant to section 24 of the Value Added Tax Act 1994.");
}

// Fits between the party's name and the closing words with its own leading space and its own
// trailing comma and space, so VATCertificate adds none. The run of spaces before "percent" is a
// gap in the text and must not be collapsed.
QString TN260AB::VATCertificateClause()
{
    // Source: form N260A/N260B as published; wording to be confirmed.
    return QStringLiteral(" on the basis of its last completed VAT return") +
           QStringLiteral(" [would/would not be able to recover]") +
           QStringLiteral(" [would be entitled to recover only     percent of the]") +
           QStringLiteral(" Value Added Tax on such costs and disbursements, ");
}

// Hearing picks the hearing description, otherwise the statement of truth. The result is RTF,
// which callers must wrap or convert but not escape. It is empty when there is no document or no
// export options.
QString TN260AB::FrontSheetPhrase(TBreakdown* Doc, bool Hearing)
{
    TExportOptions* Options = ExportOptions();
    TBreakdownExportOptions* Phrases = Options ? Options->BreakdownEP() : nullptr;
    if (!Doc || !Phrases)
        return {};
    // The token data lives on the stack and is passed by address, so it serves this one evaluation
    // only.
    TkrObjTokenData Data(Doc);
    return EvaluatePhrase(this, Hearing ? Phrases->N260HearingDescription() : Phrases->BDStatementOfTruth(), &Data);
}

// ---- RTF ----------------------------------------------------------------------

void TN260AB::ExportFrontSheetRTF(TBreakdown* Doc)
{
    // Rows are written strictly from top to bottom. Each declares its cell edges, then gives one
    // content per cell, then closes with Row or, inside the parties block, with EndRow.
    TkrRTFEngine* Writer = RTF();
    if (!Doc || !Writer)
        return;
    const auto Row = [&] { Writer->MakeRow(730, 0, false, pkNone, -1); };
    const auto Cell = [&](int32_t Edge) { RTFCell(Edge, false, false, false, false, false); };
    const auto EmptyRow = [&](int32_t Edge) {
        Cell(Edge);
        Writer->EmptyCell();
    };
    // RTF counts font sizes in half points, so \fs24 is 12 point, the size the worksheet gives
    // most of its text.
    const auto Bold = [](const QString& Text) { return FrontGroup("\\b\\fs24", Text); };
    const auto Plain = [](const QString& Text) { return FrontGroup("\\fs24", Text); };

    PageHeadingRTF(Doc, 730, 15160);
    QStringList Lines;
    Doc->CourtTitleLines(Lines);
    for (int i = 0; i < Lines.size(); ++i) {
        // The claim number shares the row of the first title line, so it is printed only if
        // CourtTitleLines gives at least one line. Later lines take the full width.
        if (i == 0) {
            Cell(11050);
            Cell(13100);
            Cell(15160);
            Writer->CellContents(Bold(Lines.at(i)), pkNone, paLeft);
            Writer->CellContents(Bold(QStringLiteral("Claim No:")), pkNone, paRight);
            Writer->CellContents(Bold(Doc->CaseNo()), pkNone, paLeft);
        } else {
            Cell(15160);
            Writer->CellContents(Bold(Lines.at(i)), pkNone, paLeft);
        }
        Row();
    }
    if (const QString Matter = Doc->MatterOf(); !Matter.isEmpty()) {
        Cell(15160);
        Writer->CellContents(Bold(Matter), pkNone, paLeft);
        Row();
    }

    // The parties block; each row offers the costs summary its cells.
    int N = 0;
    // The parties' cells stop at this edge, short of the page's right side, which leaves room for
    // the costs summary beside them.
    const int32_t Block = PartiesBlockEdge();
    // The summary's cell has to be added before the row is closed. N is passed along by the same
    // variable each time and ties the rows of the block together, so no row in the block may
    // bypass this.
    const auto EndRow = [&] {
        AddCostsSummaryCell(Doc, N);
        Row();
    };
    const auto BlockEmpty = [&] {
        EmptyRow(Block);
        EndRow();
    };
    // The first cell is an empty indent; the party's name is centred in the second and the status
    // stands in the third.
    const auto Three = [&](const TRTFText& Middle, const TRTFText& Right) {
        Cell(PartiesIndentEdge());
        Cell(PartyNameColumnEdge());
        Cell(Block);
        Writer->EmptyCell();
        Writer->CellContents(Middle, pkNone, paCentre);
        Writer->CellContents(Right, pkNone, paLeft);
        EndRow();
    };
    Cell(Block);
    Writer->CellContents(Bold(QStringLiteral("B E T W E E N")), pkNone, paLeft);
    EndRow();
    BlockEmpty();
    TExportingList* Parties = Doc->CaseParties();
    const int Count = Parties ? Parties->Count() : 0;
    for (int i = 0; i < Count; ++i) {
        // An entry of another type still takes its rows, with empty texts, so the spacing stays
        // the same.
        auto* P = dynamic_cast<TExportingCasePartyItem*>(Parties->GetItem(i));
        Three(Bold(P ? P->Description() : QString()), Bold(P ? P->PartyStatus() : QString()));
        BlockEmpty();
        // The joining line goes between parties only. Two parties give four rows for the first and
        // three for the second.
        if (i < Count - 1)
            Three(Bold(QStringLiteral("- and -")), TRTFText());
        BlockEmpty();
    }
    BlockEmpty();
    // Nothing but the summary call in EndRow can change N, so this loop ends only because that
    // call advances it. It carries the block on with blank rows when there are few parties.
    while (N < 9)
        BlockEmpty();

    // The hearing box.
    for (int r = 0; r < 3; ++r) {
        // The box is three rows with a line above the first and below the last and none at the
        // sides. The phrase stands in the middle row, between edges 3800 and 12020.
        for (int32_t Edge : {3800, 12020, 15160})
            RTFCell(Edge, false, false, r == 0, r == 2, false);
        Writer->EmptyCell();
        if (r == 1)
            Writer->CellContents(FrontPhraseGroup("\\b\\fs24", FrontSheetPhrase(Doc, true)), pkNone, paCentre);
        else
            Writer->EmptyCell();
        Writer->EmptyCell();
        Row();
    }
    const auto Empty = [&] {
        EmptyRow(15160);
        Row();
    };
    const auto One = [&](const TRTFText& Text, TParagraphAlignment Align) {
        Cell(15160);
        Writer->CellContents(Text, pkNone, Align);
        Row();
    };
    Empty();
    One(Bold(FrontTitle(Doc)), paCentre);
    Empty();
    One(FrontPhraseGroup("\\fs24", FrontSheetPhrase(Doc, false)), paLeft);
    Empty();
    One(Plain(VATCertificate(Doc)), paLeft);
    Empty();
    Cell(11050);
    Cell(15160);
    Writer->CellContents(Plain(QStringLiteral("Signed")), pkNone, paLeft);
    Writer->CellContents(Plain(QStringLiteral("Dated")), pkNone, paLeft);
    Row();
    Empty();
    // The braced list needs both pairs to be of one type, so the two document methods must return
    // the same type.
    for (const auto& [Label, Value] : {std::pair{QStringLiteral("Name of Partner signing:"),
                                                 Doc->SolicitorConductingSolicitor()},
                                       std::pair{QStringLiteral("Name of firm of solicitors:"), Doc->SolicitorName()}}) {
        Cell(4820);
        Cell(15160);
        Writer->CellContents(Plain(Label), pkNone, paLeft);
        Writer->CellContents(Plain(Value), pkNone, paLeft);
        Row();
    }
    Empty();
    Empty();
    // \fs16 is 8 point, matching the size of the same line on the worksheet.
    One(FrontGroup("\\fs16", kr::AppID()), paLeft);
}

// ---- Worksheet --------------------------------------------------------------------

void TN260AB::ExportFrontSheetXLS(TBreakdown* Doc)
{
    TkrXLSEngine* Writer = XLS();
    if (!Doc || !Writer)
        return;
    Writer->SetActiveSheet(1);
    SheetOptions(Doc);
    // One running row number serves the whole sheet. The heading methods and the parties block
    // receive it in turn, and the lambdas below capture it by reference, so each writes where the
    // last one stopped.
    int Row = 1;
    SheetHeadingXLS(Doc, Row);
    ExportFrontSheetHeadingXLS(Doc, Row);
    ExportPartiesXLS(Doc, Row);

    const QString Font = DefaultFontName();
    // Writes a single cell in the current row and does not move on, so several calls can fill one
    // row; the caller merges and advances.
    const auto Put = [&](int Col, const kr::TXLValue& Value, bool Wrap, TXLSHorizontalAlignment Align, int Size,
                         bool Bold, TXLSLineType Top = xltNone, TXLSLineType Bottom = xltNone) {
        Writer->Cell(Col, Row, Value, QString(), Wrap, Align, xvaTop, xltNone, xltNone, Top, Bottom, FrontWhite, Font,
                     Size, Bold, false);
    };
    const auto Wide = [&](const kr::TXLValue& Value, bool Wrap, TXLSHorizontalAlignment Align, int Size, bool Bold) {
        Put(1, Value, Wrap, Align, Size, Bold);
        Writer->HMerge(Row, 1, 14);
        ++Row;
    };
    // RTF in an evaluated phrase becomes the cell's formatted text.
    const auto Phrase = [&](const QString& Rtf, TXLSHorizontalAlignment Align, int Size, bool Bold) {
        Writer->CellHTML(1, Row, kr::RTFTextToHTML(TRTFText::Fragment(Rtf)), QString(), true, Align, xvaTop, xltNone,
                         FrontWhite, Font, Size, Bold, false);
        Writer->HMerge(Row, 1, 14);
        ++Row;
    };
    // Only columns 2 to 13 get a line, leaving one clear column at each side. The line is set cell
    // by cell before the row is merged, at the top of the first edge row and the bottom of the
    // second.
    const auto BoxEdge = [&](bool TopEdge) {
        for (int c = 1; c <= 14; ++c) {
            const TXLSLineType Line = c >= 2 && c <= 13 ? xltThin : xltNone;
            Put(c, QString(), true, xhaLeft, 0, true, TopEdge ? Line : xltNone, TopEdge ? xltNone : Line);
        }
        Writer->HMerge(Row, 1, 14);
        ++Row;
    };
    const auto Empty = [&] { Wide(QString(), true, xhaLeft, 12, false); };

    BoxEdge(true);
    Phrase(FrontSheetPhrase(Doc, true), xhaCentre, 12, true);
    BoxEdge(false);
    Empty();
    // The height must be set before the text is written, because Wide and Phrase move Row on. It
    // is given by hand since Excel does not fit a row to wrapped text in merged cells.
    Writer->RowHeight(Row, 400);
    Wide(FrontTitle(Doc), true, xhaCentre, 14, false);
    Empty();
    Writer->RowHeight(Row, 800);
    Phrase(FrontSheetPhrase(Doc, false), xhaLeft, 12, false);
    Empty();
    Writer->RowHeight(Row, 1600);
    Wide(VATCertificate(Doc), true, xhaLeft, 12, false);
    Empty();
    // Both labels share this row, columns 1 to 10 and 11 to 14, so Row moves on only after the
    // second.
    Put(1, QStringLiteral("Signed"), false, xhaLeft, 12, false);
    Writer->HMerge(Row, 1, 10);
    Put(11, QStringLiteral("Dated"), false, xhaLeft, 12, false);
    Writer->HMerge(Row, 11, 14);
    ++Row;
    Empty();
    for (const auto& [Label, Value] :
         {std::pair{QStringLiteral("Name of legal representative signing:"), Doc->SolicitorConductingSolicitor()},
          std::pair{QStringLiteral("Name of firm of solicitors:"), Doc->SolicitorName()}}) {
        Put(1, Label, false, xhaLeft, 12, false);
        Writer->HMerge(Row, 1, 4);
        Put(5, Value, false, xhaLeft, 12, false);
        Writer->HMerge(Row, 5, 14);
        ++Row;
    }
    Empty();
    Empty();
    Wide(kr::AppID(), true, xhaLeft, 8, false);
    kr::TXLPageSetup& P = Writer->Workbook().Active().PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
}

// Row comes in as the block's first row and goes out as the first row after it, where the caller
// carries on.
void TN260AB::ExportPartiesXLS(TBreakdown* Doc, int& Row)
{
    TkrXLSEngine* Writer = XLS();
    if (!Doc || !Writer)
        return;
    const int Start = Row;
    const QString Font = DefaultFontName();
    const auto Put = [&](int Col, const kr::TXLValue& Value, bool Wrap, TXLSHorizontalAlignment Align) {
        Writer->Cell(Col, Row, Value, QString(), Wrap, Align, xvaTop, xltNone, FrontWhite, Font, 12, true, false);
    };
    // The summary gets the row's place in the block, counted from 0, and its row on the sheet. A
    // block starting at row 6 gives 0 and 6, then 1 and 7. Row must move on only after that.
    const auto Next = [&] {
        AddCostsSummaryRow(Doc, Row - Start, Row);
        ++Row;
    };
    const auto Wide = [&](const QString& Text, bool Wrap) {
        Put(1, Text, Wrap, xhaLeft);
        Writer->HMerge(Row, 1, 14);
        Next();
    };
    // Merges columns 1 to 3 as the indent, 4 to 11 for the name and 12 to 14 for the status.
    const auto Three = [&](const QString& Middle, const QString& Right) {
        Put(1, QString(), true, xhaLeft);
        Writer->HMerge(Row, 1, 3);
        Put(4, Middle, false, xhaCentre);
        Writer->HMerge(Row, 4, 11);
        Put(12, Right, false, xhaLeft);
        Writer->HMerge(Row, 12, 14);
        Next();
    };
    Wide(QStringLiteral("B E T W E E N"), false);
    Wide(QString(), true);
    Wide(QString(), true);
    TExportingList* Parties = Doc->CaseParties();
    const int Count = Parties ? Parties->Count() : 0;
    for (int i = 0; i < Count; ++i) {
        auto* P = dynamic_cast<TExportingCasePartyItem*>(Parties->GetItem(i));
        Three(P ? P->Description() : QString(), P ? P->PartyStatus() : QString());
        Three(QString(), QString());
        // The joining line and its blank row come between parties only, so two parties take 2 + 2
        // + 2 = 6 rows.
        if (i < Count - 1) {
            Three(QStringLiteral("- and -"), QString());
            Three(QString(), QString());
        }
    }
    for (int i = 0; i < 3; ++i)
        Wide(QString(), true);
    // Brings the block to at least eight rows, places 0 to 7, for the summary. No parties give 3 +
    // 3 = 6 rows and two are added here; one party already gives eight. These rows get no party
    // cells.
    while (Row - Start <= 7)
        Next();
}
