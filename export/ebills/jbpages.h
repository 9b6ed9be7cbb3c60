// What the print-version pages and the workbook sheets of the Precedent S
// templates share: one row of an RTF table, the certificate lines in the
// order both forms print them, and small text helpers.
#pragma once

#include "export/ebills/jbtemplate.h"
#include "export/model/exportingsummaryitem.h"
#include "writers/rtftypes.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <array>
#include <initializer_list>
#include <vector>

class TCertificateGroup;
class TExportPhrase;
class TkrObj;
class TJBillBudgetPhase;
class TJBillPart;
class TJBillSACItem;
class TJBillSchItem;
class TJBillSchedules;
class TXLSXiStyle;
class TXLSXiTable;
class TkrRTFEngine;
class TkrXLSEngine;

namespace kr::ebills {

// The thin borders of a cell: none, one side, or all four.
enum TRowSides { rsNone, rsBottom, rsAll, rsLeft, rsRight, rsTop };

inline constexpr TColor PageWhite = 0xFFFFFF;

// A cell of a table row: its right edge in twips, its text, alignment,
// thin borders and background.
struct TRowCell
{
    int32_t Edge = 0;
    TRTFText Text;
    TParagraphAlignment Align = paLeft;
    TRowSides Sides = rsNone;
    TColor Colour = 0xFFFFFF;
    const QList<TRTFText>* Notes = nullptr;
    // A vertical merge: the first cell of a merged run, or one under it.
    TMergeType Merge = mtNone;
};

// With Heading, a row of column headings shown at the top of every page
// the table runs over; a Height above 0 is the row's least height in twips.
void WriteRow(TkrRTFEngine& RTF, const std::vector<TRowCell>& Cells, bool Heading = false, int32_t Height = 0);
std::vector<TRowCell> EmptyCells(std::initializer_list<int32_t> Edges, TRowSides Sides, TColor Colour);

// "{\b " Rtf "}" (an empty Rtf stays empty: a group round nothing shows
// nothing); BoldPlain escapes its data text first.
TRTFText Bold(const QString& Rtf);
TRTFText BoldPlain(const QString& Text);
// The writer's sheet of a logical sheet made active, with zero values
// hidden and its default column width; null when the workbook lacks it.
TkrXLSEngine* SelectSheet(const TJBTemplate& T, int32_t Logical);
// The same by the workbook's own sheet number (from 1).
TkrXLSEngine* SelectSheet(int Sheet);

// A heading's bold text; a data text escaped.
TRTFText Centred(const char* Heading);
TRTFText Plain(const QString& Text);
// A money-typed percentage (25 is 25 %) as the workbook's fraction.
double Fraction(Currency Percentage);
// The VAT rate a summarily assessed item's row states: its solicitor's
// success fee's, else its counsel's, the rate its VAT formulas multiply by.
Currency SACVatRate(const TJBillSACItem& Row);
// Whether the row states that rate as a value rather than its part's by
// look-up; and whether it states the VAT on its counsel's success fee as a
// value, where that fee is charged at another rate than the one the row
// states (its formulas use the rate it states).
bool SACStatesOwnVatRate(const TJBillSACItem& Row);
bool SACStatesOwnCounselSFVat(const TJBillSACItem& Row);
// The formula of the row's column Col (8 to 15): the table's own, Prepared,
// none where the row states the figure as a value.
QString SACFormula(const TJBillSACItem& Row, int Col, const QString& Prepared);
// A phrase of the template's e-bill phrases evaluated on Obj, as RTF (its
// data text escaped by the evaluator); empty for no phrase.
TRTFText PhraseRTF(TXLSXTemplate* T, TExportPhrase* P, TkrObj* Obj);
// Data text as the filler, which reads RTF, takes it.
QString Escaped(const QString& Text);
// A summarily assessed item's figures of the table's calculated columns 8
// to 15, the formulas' cached results.
std::array<double, 8> SACResults(const TJBillSACItem& Item);
// Its input columns 1 to 7 through the filler, the date in DateStyle.
void AddSACInputs(TXLSXiTable& Table, const TJBillSACItem& Item, int Row, const TXLSXiStyle& Text,
                  const TXLSXiStyle& DateStyle, const TXLSXiStyle& Money);
// A line's notes as the RTF writer takes them.
QList<TRTFText> NotesRTF(const QStringList& Notes);
// Whether the text shows nothing once its codes are gone.
bool IsBlankRTF(const TRTFText& Text);
// A departure above zero in red with its sign, as the budget page prints it.
TRTFText DepartureRTF(TkrRTFEngine& RTF, const TJBillBudgetPhase& Phase);

// The summary of communications' grand total row: three empty cells, then
// the total time and profit in bold, at the five edges.
void CommsGrandTotalRow(TkrRTFEngine& RTF, const TJBillSchedules& S, const std::array<int32_t, 5>& Edges);

// One method row of the summary of communications.
struct TCommsRow
{
    TExportingSummaryItem* Task;
    TExportingSummaryItem* Party;
    TExportingSummaryItem* Method;
    bool FirstOfTask;
    bool FirstOfParty;
};
// Walks the summary's tasks in order: Row for each method of each party of
// a task, then TaskEnd for the task.
template <class TRow, class TTaskEnd>
void WalkCommsSummary(TExportingList* Tasks, TRow Row, TTaskEnd TaskEnd)
{
    for (int t = 0; t < Tasks->Count(); ++t) {
        auto* Task = static_cast<TExportingSummaryItem*>(Tasks->GetItem(t));
        bool FirstOfTask = true;
        for (int p = 0; p < Task->Items()->Count(); ++p) {
            auto* Party = static_cast<TExportingSummaryItem*>(Task->Items()->GetItem(p));
            for (int m = 0; m < Party->Items()->Count(); ++m) {
                Row(TCommsRow{Task, Party, static_cast<TExportingSummaryItem*>(Party->Items()->GetItem(m)),
                              FirstOfTask, m == 0});
                FirstOfTask = false;
            }
        }
        TaskEnd(Task);
    }
}

// A table formula in the form a file holds: a column of the formula's own
// table (written "[Col]" or "Table[Col]") becomes that column in the same
// row, "Table[[#This Row],[Col]]", as spreadsheet programs read it from a
// file; columns of other tables, names and texts stay as they are.
QString RowFormula(const QString& Table, const QString& Formula);

// The funding table's recoverable-percentage formula of a part: the
// limit over the profit incurred where the part has no limit; empty where
// it has one, and the table states the share of its costs the claim's
// limits leave as a number (a limit takes the success fee before the
// costs, and a part may state bill parts each under its own limit, which
// no one formula over the part's row can follow).
QString RecoverableFormula(const TJBillPart& Ref);

// A line of the detailed bill whose own bill part recovers another share
// of its costs, or claims another percentage of success fee, than its part
// of the e-bill as a whole states: its row states that share or percentage
// itself, so that its formulas give the claim.
bool StatesOwnFunding(const TJBillSchItem& Line);
// The part of the e-bill a line belongs to (its row of the funding table).
const TJBillPart* PartRefOf(const TJBillSchItem& Line);
bool StatesOwnSFPercent(const TJBillSchItem& Line);
// A row of the summarily assessed costs whose percentage is not its part's
// row's, or whose part's recoverable share the claim has already taken
// from the fee it states: it states its percentage and its fee.
bool SACStatesOwnSF(const TJBillSACItem& Row);

// The preset group whose description is the bill's, without regard to case.
const TCertificateGroup* CertificateGroupOf(const TJBill* Doc);

// One text of the certificates page, in print order. Headings and the
// certify text are clHeading; the blank lines of the signature block
// clBlank; the blank line between the two passes of a preset group
// clPassGap.
struct TCertificateLine
{
    enum TKind { clHeading, clConjunction, clText, clBlank, clPassGap };
    TKind Kind = clText;
    TRTFText Text;
};
QList<TCertificateLine> CertificateLines(TXLSXTemplate* T, TJBill* Doc);
// The certificates page's rows: each line in the text cell of a row,
// an empty row after it; a pass is kept on one page.
void WriteCertificateRows(TkrRTFEngine& RTF, const QList<TCertificateLine>& Lines);

} // namespace kr::ebills
