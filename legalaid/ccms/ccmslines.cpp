// The claim lines, part by part, and the visual equivalent's rows: which
// lists of a part are written and in what order, each line's attributes
// (one table, by fee scheme), the line row's columns and the coloured
// verdict cells.
#include "legalaid/ccms/ccmstemplate.h"

#include "core/framework/prompt.h"
#include "core/framework/tokenservices.h"
#include "core/model/krdate.h"
#include "core/model/natureofproceedings.h"
#include "export/model/exportdate.h"
#include "legalaid/ccms/ccmscolours.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "writers/rtfengine.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using kr::ccms::Blue;
using kr::ccms::PaleGreen;
using kr::ccms::Red;
using kr::ccms::Silver;
using kr::ccms::White;
using kr::ccms::Yellow;
constexpr int32_t RuleWidth = 15;
// The right edge of a full-width row. The last column of each group in ColumnEdges ends here too
// (10700), so headings, spacers and claim rows share one right margin. Change both together.
constexpr int32_t RowEdge = 10700;

// One bit for each fee scheme, taken from its ordinal, so a row of LineAttrRows can name its
// schemes as an OR of bits. The result is 16 bits wide, so an ordinal above 15 would be lost in
// the cast and match nothing.
constexpr uint16_t Bit(TCCMSFeeScheme s) { return uint16_t(1u << s); }
constexpr uint16_t HourlySchemes = Bit(cfsPRES) | Bit(cfsCARE) | Bit(cfsNFAM) | Bit(cfsIMM) | Bit(cfsMH);
// Thirteen bits, for the ordinals 0 to 12. A scheme added with a higher ordinal needs this mask
// widened, or its lines would lose the attributes meant for all schemes, such as DATE, ACTIVITY
// and VAT.
constexpr uint16_t AllSchemes = 0x1FFF;

// ---- Columns ------------------------------------------------------------------------

// The column groups of CellPos: the schemes that share their columns.
enum TColumnGroup : uint8_t { cgPFLRS, cgCPGFS, cgHourly, cgFTT, cgFASH, cgFASNH, cgVHCC, cgDISB, cgExpert, cgNone };

// Picks the column of ColumnEdges for a line. A disbursement line has two layouts: an expert's fee
// gets the wide one with the cost and rate cells, any other disbursement the short one. A scheme
// not named here gives cgNone, which has no column in the table and must not be used as an index.
TColumnGroup GroupOf(const TCCMSSchItem* Sch)
{
    switch (Sch->FeeScheme()) {
    case cfsPFLRS: return cgPFLRS;
    case cfsCPGFS: return cgCPGFS;
    case cfsPRES:
    case cfsCARE:
    case cfsNFAM:
    case cfsIMM:
    case cfsMH: return cgHourly;
    case cfsFTT: return cgFTT;
    case cfsFAS_H: return cgFASH;
    case cfsFAS_NH: return cgFASNH;
    case cfsVHCC: return cgVHCC;
    case cfsDISB: return Sch->ExpertFee() ? cgExpert : cgDISB;
    default: return cgNone;
    }
}

// Right edges by column kind (rows) and group (columns); 0: no such column.
constexpr int16_t ColumnEdges[][9] = {
    //  PFLRS CPGFS HourlySchemes FTT  FAS_H FAS_NH VHCC  DISB Expert
    {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1100},   // cctDate
    {2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 2000},   // cctFeeEarner
    {0, 0, 4200, 0, 4000, 4500, 0, 0, 0},                     // cctCourtType
    {5000, 6000, 8200, 8200, 6500, 7900, 8200, 5800, 3000},   // cctActivity
    {6000, 7500, 0, 0, 0, 0, 0, 0, 0},                        // cctEscape
    {7300, 10000, 0, 0, 0, 0, 0, 0, 0},                       // cctActualProfitCosts
    {0, 0, 9100, 9100, 0, 0, 9100, 0, 0},                     // cctItem
    {0, 0, 9100, 9100, 0, 0, 9100, 0, 0},                     // cctTime
    {0, 0, 0, 0, 0, 0, 10000, 0, 0},                          // cctRate
    {0, 0, 0, 0, 0, 0, 10000, 7300, 4000},                    // cctNetValue
    {0, 0, 10000, 10000, 0, 0, 0, 0, 0},                      // cctUplift
    {8000, 10700, 10700, 10700, 7200, 8600, 10700, 8000, 4700}, // cctVat
    {10700, 0, 0, 0, 9000, 10700, 0, 10700, 6000},            // cctCategoryofWork
    {0, 0, 0, 0, 9500, 0, 0, 0, 0},                           // cctAllegationaHarm
    {0, 0, 0, 0, 10100, 0, 0, 0, 0},                          // cctClientDifficulty
    {0, 0, 0, 0, 10700, 0, 0, 0, 0},                          // cctExpertCrosExam
    {0, 0, 0, 0, 0, 0, 0, 0, 7000},                           // cctExpertCourtCosts
    {0, 0, 0, 0, 0, 0, 0, 0, 7850},                           // cctExpertCourtRate
    {0, 0, 0, 0, 0, 0, 0, 0, 8850},                           // cctExpertPrepCosts
    {0, 0, 0, 0, 0, 0, 0, 0, 9700},                           // cctExpertPrepRate
    {0, 0, 0, 0, 0, 0, 0, 0, 10700},                          // cctExpertTravelCosts
};
// Rows are found by the ordinal of the column kind, so a new kind needs its row at the same
// position. This check catches a missing or extra row but not two rows swapped. Kinds that share
// an edge within a group are alternatives: a VHCC line shows either an item count or a time at
// 9100, and either a rate or a net value at 10000.
static_assert(std::size(ColumnEdges) == cctExpertTravelCosts + 1);

// ---- Line attributes ----------------------------------------------------------------

struct TLineValue
{
    // Out goes into the markup and Shown into the table row. Where HasShown is false the row shows
    // Out, so a row of the table sets Shown only when the two texts differ.
    QString Out;
    QString Shown;
    bool HasShown = false;
};

// Tells CheckLine how to treat a row: lakActivity takes the line's own warning and is remembered,
// lakActivityChecked is validated against that remembered activity, and lakExpertAmount becomes an
// empty cell when its amount is zero.
enum TLineAttrKind : uint8_t { lakPlain, lakActivity, lakActivityChecked, lakExpertAmount };

struct TLineAttrRow
{
    const char16_t* Name;
    uint16_t Schemes;
    // Further condition on the line; null: none.
    bool (*When)(const TCCMSSchItem&);
    // The date is passed in beside the line because CheckLine shares one date object over a run of
    // lines; a row should use it instead of asking the line for another.
    void (*Value)(const TCCMSTemplate&, const TCCMSSchItem&, const TkrDate&, TLineValue&);
    TCCMSColType Col;
    TLineAttrKind Kind;
};

void LineMoney(TLineValue& V, Currency c) { V.Out = c.ToFixedText(2); }
void LineCheck(TLineValue& V, bool b)
{
    TCCMSTemplate::XMLBool(b, V.Out, V.Shown, true);
    V.HasShown = true;
}
bool Unitary(const TCCMSSchItem& L) { return L.CalcType() == rccUnitary; }
// False only for a VHCC line with a lump sum, which then has neither an item count nor a time.
// Lines of the other schemes pass even when they carry a lump sum.
bool NoLumpSumUnlessHourly(const TCCMSSchItem& L)
{
    return L.FeeScheme() != cfsVHCC || L.LumpSum().IsZero();
}
// A disbursement states its net value even when it is zero; a VHCC line does so only for a lump
// sum. With the condition on HR_RATE this gives a VHCC line exactly one of the two: a lump sum of
// 250 writes NET_VALUE 250.00 and no rate, a lump sum of zero writes the rate.
bool LineNetValue(const TCCMSSchItem& L) { return L.FeeScheme() == cfsDISB || !L.LumpSum().IsZero(); }
bool ExpertLine(const TCCMSSchItem& L) { return L.ExpertFee(); }

// A line's attributes in the order written; each only for the schemes
// named and when its condition holds. The expert amounts are left out
// when zero, with an empty cell in their place.
const TLineAttrRow LineAttrRows[] = {
    {u"DATE", AllSchemes, nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem&, const TkrDate& D, TLineValue& V) {
         V.Out = D.XMLDate();
         V.Shown = D.EarliestRealDateStr();
         V.HasShown = true;
     },
     cctDate, lakPlain},
    {u"FEE_EARNER", AllSchemes, nullptr,
     [](const TCCMSTemplate& T, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { V.Out = T.StrToXML(L.FeeEarnerInitials()); },
     cctFeeEarner, lakPlain},
    {u"COURT_TYPE_LINE_INPUT", HourlySchemes, nullptr,
     [](const TCCMSTemplate& T, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { V.Out = T.StrToXML(L.CourtType()); },
     cctCourtType, lakPlain},
    {u"COURT_TYPE", Bit(cfsFAS_H) | Bit(cfsFAS_NH), nullptr,
     [](const TCCMSTemplate& T, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { V.Out = T.StrToXML(L.CourtType()); },
     cctCourtType, lakPlain},
    {u"ACTIVITY", AllSchemes, nullptr,
     [](const TCCMSTemplate& T, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) {
         // The markup takes the converted text, while the row keeps the activity as it stands,
         // since VerdictText does its own conversion for RTF. Showing Out here would put XML
         // conversions into the printed table.
         V.Out = T.StrToXML(L.Activity());
         V.Shown = L.Activity();
         V.HasShown = true;
     },
     cctActivity, lakActivity},
    {u"ITEM", HourlySchemes | Bit(cfsFTT) | Bit(cfsVHCC),
     [](const TCCMSSchItem& L) { return NoLumpSumUnlessHourly(L) && Unitary(L); },
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { V.Out = QString::number(L.Time()); }, cctItem,
     lakActivityChecked},
    {u"TIME", HourlySchemes | Bit(cfsFTT) | Bit(cfsVHCC),
     [](const TCCMSSchItem& L) { return NoLumpSumUnlessHourly(L) && !Unitary(L); },
     [](const TCCMSTemplate& T, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) {
         V.Out = T.XMLTimeStr(L.Time());
         V.Shown = L.TimeStr();
         V.HasShown = true;
     },
     cctTime, lakActivityChecked},
    {u"HR_RATE", Bit(cfsVHCC), [](const TCCMSSchItem& L) { return L.LumpSum().IsZero(); },
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.Rate()); }, cctRate,
     lakActivityChecked},
    {u"NET_VALUE", Bit(cfsDISB) | Bit(cfsVHCC), LineNetValue,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) {
         LineMoney(V, L.FeeScheme() == cfsDISB ? L.Expert() + L.Disbursement() : L.LumpSum());
     },
     cctNetValue, lakPlain},
    {u"UPLIFT", HourlySchemes | Bit(cfsFTT), nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.EnhRate()); }, cctUplift, lakPlain},
    {u"PROV_ESCAPE", Bit(cfsPFLRS) | Bit(cfsCPGFS), nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineCheck(V, L.SpecialEscape()); }, cctEscape,
     lakPlain},
    {u"ACTUAL_PROFIT_COST", Bit(cfsPFLRS) | Bit(cfsCPGFS), nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.ActualprofitCost()); },
     cctActualProfitCosts, lakPlain},
    {u"VAT", AllSchemes, nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { V.Out = L.VatRateStr(); }, cctVat, lakPlain},
    {u"CATEGORY_OF_WORK", Bit(cfsPFLRS) | Bit(cfsFAS_H) | Bit(cfsFAS_NH) | Bit(cfsDISB), nullptr,
     [](const TCCMSTemplate& T, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { V.Out = T.StrToXML(L.CategoryOfWork()); },
     cctCategoryofWork, lakPlain},
    {u"ALLEGATIONS_SIGNIF_HARM", Bit(cfsFAS_H), nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineCheck(V, L.AllegationsOfHarm()); },
     cctAllegationaHarm, lakPlain},
    {u"CLIENT_DIFFIC_INSTRUCT", Bit(cfsFAS_H), nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineCheck(V, L.ClientDifficulty()); },
     cctClientDifficulty, lakPlain},
    {u"EXPERTS_CROSS_EXAM", Bit(cfsFAS_H), nullptr,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineCheck(V, L.ExpertCrossExamined()); },
     cctExpertCrosExam, lakPlain},
    {u"NET_COURT_COSTS", Bit(cfsDISB), ExpertLine,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.ExpertCourtCost()); },
     cctExpertCourtCosts, lakExpertAmount},
    {u"COURT_WORK_H_RATE", Bit(cfsDISB), ExpertLine,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.ExpertCourtRate()); },
     cctExpertCourtRate, lakExpertAmount},
    {u"NET_PREP_COST", Bit(cfsDISB), ExpertLine,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.ExpertPrepCost()); },
     cctExpertPrepCosts, lakExpertAmount},
    {u"PREP_HOURLY_RATE", Bit(cfsDISB), ExpertLine,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.ExpertPrepRate()); },
     cctExpertPrepRate, lakExpertAmount},
    {u"NET_TRAVEL_COSTS", Bit(cfsDISB), ExpertLine,
     [](const TCCMSTemplate&, const TCCMSSchItem& L, const TkrDate&, TLineValue& V) { LineMoney(V, L.ExpertTravelCosts()); },
     cctExpertTravelCosts, lakExpertAmount},
};
// CheckLine walks the table from top to bottom, so its order is the order of the markup and of the
// cells. ACTIVITY must stay above ITEM, TIME and HR_RATE, which are checked against its value, and
// the columns a scheme uses must keep rising edges.
static_assert(std::size(LineAttrRows) == 22);

// Gives the amount behind an expert column so that CheckLine can test it for zero before
// formatting it. The cases must agree with the values in LineAttrRows; a new expert column without
// a case here would be tested by the travel costs.
Currency ExpertAmount(const TCCMSSchItem& L, TCCMSColType Col)
{
    switch (Col) {
    case cctExpertCourtCosts: return L.ExpertCourtCost();
    case cctExpertCourtRate: return L.ExpertCourtRate();
    case cctExpertPrepCosts: return L.ExpertPrepCost();
    case cctExpertPrepRate: return L.ExpertPrepRate();
    default: return L.ExpertTravelCosts();
    }
}

using TColumns = QList<QPair<QString, int32_t>>;

// Decides only whether the hourly and routine headings name a court type column. The cells of the
// lines themselves follow the line's fee scheme through LineAttrRows.
bool ShowsCourtType(const TCCMSPart* Pt)
{
    return Pt->NatureOfProceedings() != cnpAny && Pt->NatureOfProceedings() != cnpTribunals;
}

} // namespace

// ---- Rows and cells ---------------------------------------------------------------

QString TCCMSTemplate::MissingColumnText()
{
    return QStringLiteral("The program tried to export a column that does not exist for this fee scheme. The "
                          "resulting document will be corrupt or at least incorrect.");
}

// Looks up the right edge of a line's cell: an activity on a cfsCARE line falls in cgHourly and
// gives 8200. It may set a member and show a message, so it belongs on the writing thread and is
// called from WriteLineRow, not from CheckLine.
int32_t TCCMSTemplate::CellPos(TCCMSColType ColType, const TCCMSSchItem* Sch)
{
    const TColumnGroup Group = GroupOf(Sch);
    // This test has to come before the lookup, since cgNone is one past the last column of the
    // table.
    if (Group == cgNone)
        return 0;
    const int32_t Edge = ColumnEdges[ColType][Group];
    // A zero edge means the scheme has no such column. The user is told once for the life of the
    // template, not for each cell, and for the two fixed fee groups not at all; the zero is still
    // returned.
    if (Edge == 0 && Group != cgPFLRS && Group != cgCPGFS && !FColumnMessageShown) {
        FColumnMessageShown = true;
        ShowMessage(MissingColumnText());
    }
    return Edge;
}

// Ends the row whose cells have been defined and filled. It looks only for an engine and not at
// DoRTF, so callers test DoRTF themselves before they start a row.
void TCCMSTemplate::CloseRow()
{
    if (TkrRTFEngine* W = RTF())
        W->MakeRow(0, 0, false, pkNone, -1);
}

// A borderless row the full width of the table, which keeps one block apart from the next. Does
// nothing when no RTF is being written.
void TCCMSTemplate::SpacerLine()
{
    TkrRTFEngine* W = DoRTF() ? RTF() : nullptr;
    if (!W)
        return;
    W->CellDef(RowEdge, -1, -1, -1, -1, mtNone, vaTop, 0, -1, White, 100);
    W->EmptyCell();
    CloseRow();
}

void TCCMSTemplate::FullLine(const QString& s)
{
    TkrRTFEngine* W = DoRTF() ? RTF() : nullptr;
    if (!W)
        return;
    W->CellDef(RowEdge, RuleWidth, RuleWidth, RuleWidth, RuleWidth, mtNone, vaTop, 0, -1, White, 100);
    W->CellContents(TRTFText::Plain(s), pkNone, paLeft);
    CloseRow();
}

// Adds one bordered cell without text to the row being built and leaves the row open, so the cells
// after it keep their places. The caller closes the row.
void TCCMSTemplate::EmptyField(int32_t Col)
{
    TkrRTFEngine* W = DoRTF() ? RTF() : nullptr;
    if (!W)
        return;
    W->CellDef(Col, RuleWidth, RuleWidth, RuleWidth, RuleWidth, mtNone, vaTop, 0, -1, White, 100);
    W->EmptyCell();
}

// Defines the cell only; its text must follow. Warnings are yellow and errors red at half shading,
// and any other verdict is plain white. Advice turns blue only where the caller asks: ClaimField
// and WriteLineRow both pass false, so advice stays white in their rows.
void TCCMSTemplate::VerdictCellDef(int32_t Col, TCCMSWarningType Warning, bool AdviceColoured)
{
    TColor Colour = White;
    int32_t Shading = 100;
    switch (Warning) {
    case warWarning: Colour = Yellow, Shading = 50; break;
    case warError: Colour = Red, Shading = 50; break;
    case warAdvice:
        if (AdviceColoured)
            Colour = Blue, Shading = 50;
        break;
    default: break;
    }
    if (TkrRTFEngine* W = RTF())
        W->CellDef(Col, RuleWidth, RuleWidth, RuleWidth, RuleWidth, mtNone, vaTop, 0, -1, Colour, Shading);
}

TRTFText TCCMSTemplate::VerdictText(const QString& DisplayValue, const QString& Message, bool AsComment)
{
    // What the user typed and the checker said is text, never RTF.
    QString Rtf = QStringLiteral("{\\fs20 ");
    // Plain converts the text before it joins the fragment, so a brace typed by the user cannot
    // close the group opened above. A value of 12.00 with the message "Check rate" gives "12.00
    // [Check rate]", or just 12.00 when the message goes into a comment.
    Rtf += TRTFText::Plain(DisplayValue).Rtf();
    if (!Message.isEmpty() && !AsComment)
        Rtf += TRTFText::Plain(QStringLiteral(" [") + Message + QStringLiteral("]")).Rtf();
    Rtf += u'}';
    return TRTFText::Fragment(std::move(Rtf));
}

void TCCMSTemplate::VerdictCellContents(const TRTFText& Text, const QString& Message, bool AsComment,
                                        TParagraphAlignment Alignment)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    if (!AsComment) {
        W->CellContents(Text, pkNone, Alignment);
        return;
    }
    const TRTFLines Notes{TRTFText::Plain(Message)};
    W->CellContents(Text, pkNone, Alignment, &Notes);
    // Set only once a comment has really been written. It changes shared wizard options, which is
    // one more reason why cells are written by a single thread.
    ExportWizardOptions().SetTempNotes(true);
}

void TCCMSTemplate::VerdictCellText(const QString& DisplayValue, const QString& Message,
                                    TParagraphAlignment Alignment)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // Comments are used only for a Word destination; elsewhere the message is printed in brackets
    // after the value. ExportLines and CheckLine apply the same rule for the lines, so a change
    // here belongs there too.
    const bool AsComment = !Message.isEmpty() && W->Destination() == wpdWord;
    VerdictCellContents(VerdictText(DisplayValue, Message, AsComment), Message, AsComment, Alignment);
}

// Writes the grey title row and then a row of column titles. The edges are literals given by the
// caller and are not read from ColumnEdges, so moving a column means changing both places.
void TCCMSTemplate::SectionHeading(const QString& Heading, const TColumns& Columns, bool LeadingSpace,
                                   bool SmallHeadings)
{
    TkrRTFEngine* W = DoRTF() ? RTF() : nullptr;
    if (!W)
        return;
    if (LeadingSpace)
        SpacerLine();
    W->CellDef(RowEdge, RuleWidth, RuleWidth, RuleWidth, RuleWidth, mtNone, vaTop, 0, -1, Silver, 100);
    W->CellContents(TRTFText::Fragment(QStringLiteral("{\\fs28 \\b ")) + TRTFText::Plain(Heading)
                        + TRTFText::Fragment(QStringLiteral("}")),
                    pkNone, paLeft);
    CloseRow();
    // All the cells of the row are defined first and filled afterwards, in the same order, so the
    // two loops must run over the same list.
    for (const auto& [Title, Edge] : Columns)
        W->CellDef(Edge, RuleWidth, RuleWidth, RuleWidth, RuleWidth, mtNone, vaTop, 0, -1, White, 100);
    // The space after the bold control word ends it and is not printed. With small headings
    // FontSize() follows the control word directly instead.
    const QString Open = SmallHeadings ? QStringLiteral("{\\b") + FontSize() : QStringLiteral("{\\b ");
    for (const auto& Column : Columns)
        W->CellContents(TRTFText::Fragment(Open) + TRTFText::Plain(Column.first)
                            + TRTFText::Fragment(QStringLiteral("}")),
                        pkNone, paLeft);
    CloseRow();
}

// ---- Lines --------------------------------------------------------------------------

QString TCCMSTemplate::ClaimField(TGridObject* Ob, const QString& FieldName, QString OutputValue,
                                  QString DisplayValue, const QString& WarningMsg, int32_t Col, TRateClass RC,
                                  TCCMSFeeScheme FeeScheme, const TkrDate* Dt, const QString& ActValue)
{
    QString Message = WarningMsg;
    TCCMSWarningType Warning = Message.isEmpty() ? warNone : warWarning;
    TParagraphAlignment Alignment = paLeft;
    // The verdict, message, texts and alignment are passed as locals and used again below, so the
    // markup, the cell and the returned value all hold what the validation left in them. A message
    // given by the caller starts the field off as a warning.
    FValidation.Validate(Ob, this, Warning, Message, FieldName, OutputValue, DisplayValue, FeeScheme, Alignment, RC,
                         Dt, ActValue);
    AddAttribute(FieldName, OutputValue);
    if (DoRTF() && RTF()) {
        VerdictCellDef(Col, Warning, false);
        VerdictCellText(DisplayValue, Message, Alignment);
    }
    return OutputValue;
}

// ---- Checking lines side by side --------------------------------------------------

struct TCCMSTemplate::TCheckedLine
{
    // One cell of the line as checked: what its row shows of it.
    struct TCell
    {
        // An index, not a pointer: WriteLineRow uses it to find the cell's column kind again. One
        // byte is ample for the 22 rows.
        uint8_t Row = 0; // of LineAttrRows
        bool Empty = false; // an expert amount of zero: an empty cell only
        TCCMSWarningType Warning = warNone;
        TParagraphAlignment Alignment = paLeft;
        bool AsComment = false; // the message goes in a comment
        QString Message;
        TRTFText Text; // in the row
    };
    // Not owned. The line must stay alive and unchanged until ExportLines returns, since the
    // checking threads and then the writing thread read it.
    TCCMSSchItem* Sch = nullptr;
    std::vector<TCell> Cells;
    // Faults the check met that are not about a value, by cell, shown by
    // the writing thread in the order they were met.
    QList<QPair<int, QString>> CheckMessages;
};

namespace {

// The template as the checker of one line sees it: the texts as written,
// and the faults kept for the writing thread instead of shown.
class TLineCheckSink final : public TCCMSValidationTemplate
{
public:
    // Holds references only: the template and the message list must outlive it. CheckLine makes
    // one for each line on its own stack, so no two threads share a sink, though they do share the
    // template behind it.
    TLineCheckSink(const TCCMSValidationTemplate& Template, QList<QPair<int, QString>>& Messages)
        : FTemplate(Template), FMessages(Messages)
    {
    }
    QString StrToXML(const QString& Text) const override { return FTemplate.StrToXML(Text); }
    void ShowCheckMessage(const QString& Message) override { FMessages.append({Cell, Message}); }

    // The index of the cell being checked. It must be set before each call of Validate, because a
    // message is filed under it and WriteLineRow shows messages by that index.
    int Cell = 0;

private:
    const TCCMSValidationTemplate& FTemplate;
    QList<QPair<int, QString>>& FMessages;
};

// The line attributes' names and their checker's rules, made once.
struct TLineAttrNames
{
    // Both arrays run parallel to LineAttrRows: entry r belongs to row r. Keeping the rule saves
    // looking it up by name for each attribute of each line.
    std::array<QString, std::size(LineAttrRows)> Name;
    std::array<TCCMSValidation::TRule, std::size(LineAttrRows)> Rule;
};

const TLineAttrNames& LineAttrNames()
{
    // A function-local static is initialised once even when several checking threads arrive
    // together; the others wait until it is complete. After that it is only read.
    static const TLineAttrNames Names = [] {
        TLineAttrNames N;
        for (size_t i = 0; i < N.Name.size(); ++i) {
            N.Name[i] = QString::fromUtf16(LineAttrRows[i].Name);
            N.Rule[i] = TCCMSValidation::RuleFor(N.Name[i]);
        }
        return N;
    }();
    return Names;
}

// The threads that may check lines beside the writing one.
int LineCheckThreads()
{
    cpu_set_t Set;
    CPU_ZERO(&Set);
    // Counts the cores this process may run on, not those of the machine. If the call fails one
    // core is assumed, which gives no extra threads. The writing thread takes a core itself: 4
    // cores give 3 threads, 1 gives 0, and 16 are capped at 7.
    const int Cores = sched_getaffinity(0, sizeof(Set), &Set) == 0 ? CPU_COUNT(&Set) : 1;
    return std::clamp(Cores - 1, 0, 7);
}

} // namespace

// The pieces of a line's markup round its attributes' values, made once
// for the lines of a section: most of the file is these names, and copying
// them whole spares checking each again.
struct TCCMSTemplate::TLinePieces
{
    // For lines written at Depth.
    explicit TLinePieces(int Depth)
    {
        for (size_t r = 0; r < std::size(LineAttrRows); ++r) {
            // An attribute lies two levels below its CLAIM_LINE, inside CLAIM_LINE_ATTRIBUTES. The
            // piece ends with ATTR_VALUE still open; CheckLine adds the text, closes it and
            // appends AttrEnd, which is laid out one level deeper because it starts inside the
            // attribute. If the nesting in CheckLine changes, both depths must follow.
            Attr[r].ResetIndented(Depth + 2);
            Attr[r].Open(u"CLAIM_LINE_ATTR");
            Attr[r].Element(u"ATTR_NAME", QStringView(LineAttrRows[r].Name));
            Attr[r].Open(u"ATTR_VALUE");
        }
        AttrEnd.ResetIndented(Depth + 3);
        AttrEnd.Close(u"CLAIM_LINE_ATTR");
    }
    std::array<TXmlMarkup, std::size(LineAttrRows)> Attr; // <CLAIM_LINE_ATTR>...<ATTR_VALUE
    TXmlMarkup AttrEnd; // </CLAIM_LINE_ATTR>
};

// The checker reads a line's date as a date object. Making one is far
// dearer than the rest of a line, and lines one after another mostly share
// their date, so one object is kept for a run of lines and made again only
// when a line's entries differ from the last line's.
struct TCCMSTemplate::TLineDate
{
    // The reference stays good only until the next call, which may replace the object. An instance
    // is not for sharing between threads; ExportLines makes one for each slice.
    const TkrDate& For(const TExportDate& Line)
    {
        // Made keeps the first call from matching the empty starting state: a line with no entries
        // and a sort date of 0 would otherwise return a null object.
        if (Made && Line.SortDate() == Sort && Line.Count() == int(Entries.size())) {
            bool Same = true;
            for (int i = 0; i < Line.Count() && Same; ++i) {
                const TDateEntryValue& A = Line.Entry(i);
                const TDateEntryValue& B = Entries[size_t(i)];
                Same = A.Date == B.Date && A.Day == B.Day && A.Month == B.Month && A.Year == B.Year
                       && A.LeadingText == B.LeadingText;
            }
            if (Same)
                return *Date;
        }
        // A new object, as the line would make for itself.
        Date = std::make_unique<TkrDate>();
        // The entries are copied, since the line they came from need not be the one compared next.
        // Anything added to the date object later must also be compared above, or a line could be
        // given its predecessor's date.
        Entries.clear();
        for (int i = 0; i < Line.Count(); ++i) {
            Date->AppendEntry(Line.Entry(i));
            Entries.push_back(Line.Entry(i));
        }
        // Set after the entries, so the object ends with the line's own sort date whatever
        // appending did to it.
        Date->SetSortDate(Line.SortDate());
        Sort = Line.SortDate();
        Made = true;
        return *Date;
    }

private:
    std::unique_ptr<TkrDate> Date;
    std::vector<TDateEntryValue> Entries;
    double Sort = 0;
    bool Made = false;
};

// Checks one line, appends its markup to Xml and leaves in Out what its table row needs. It is
// const and runs on several threads at once, so it must write only to its arguments, with Xml and
// Date belonging to one slice. Messages and RTF are left to WriteLineRow.
void TCCMSTemplate::CheckLine(TCCMSSchItem* Sch, TCheckedLine& Out, TXmlMarkup& Xml, const TLinePieces& M,
                              TLineDate& Date, bool Rows, bool Comments) const
{
    const TLineAttrNames& Names = LineAttrNames();
    Out.Sch = Sch;
    Out.Cells.clear();
    Out.CheckMessages.clear();
    Xml.Open(u"CLAIM_LINE");
    Xml.Element(u"PROV_LINE_REF", StrToXML(Sch->LineRef()));
    Xml.Element(u"FEE_SCHEME", Sch->FeeSchemeStr());
    Xml.Element(u"LINE_PRIOR_AUTH_ID", StrToXML(Sch->PriorAuthID()));
    Xml.Open(u"CLAIM_LINE_ATTRIBUTES");

    const TkrDate& LineDate = Date.For(*Sch->Date());
    TLineCheckSink Sink(*this, Out.CheckMessages);
    const uint16_t Scheme = Bit(Sch->FeeScheme());
    QString Activity;
    for (size_t r = 0; r < std::size(LineAttrRows); ++r) {
        const TLineAttrRow& Row = LineAttrRows[r];
        // Tests the scheme first, so a row's condition is asked only for lines of its own schemes.
        // LineNetValue relies on this, as it would accept a lump sum of any scheme.
        if (!(Row.Schemes & Scheme) || (Row.When && !Row.When(*Sch)))
            continue;
        TCheckedLine::TCell& Cell = Out.Cells.emplace_back();
        Cell.Row = uint8_t(r);
        // The attribute is left out of the markup, but its cell is kept so that the columns after
        // it do not shift. An expert with only a preparation cost and rate writes two of the five
        // attributes and still fills five cells. No check runs for an empty cell, so it can have
        // no messages.
        if (Row.Kind == lakExpertAmount && ExpertAmount(*Sch, Row.Col).IsZero()) {
            Cell.Empty = true;
            continue;
        }
        TLineValue V;
        Row.Value(*this, *Sch, LineDate, V);
        // Taken before the check, so that Validate receives the markup's value and the row's text
        // as two separate strings.
        QString Shown = V.HasShown ? V.Shown : V.Out;
        // The line's own warning is attached to its activity cell alone. It goes into the check as
        // the starting message and already counts as a warning there.
        if (Row.Kind == lakActivity)
            Cell.Message = Sch->Warning();
        Cell.Warning = Cell.Message.isEmpty() ? warNone : warWarning;
        Sink.Cell = int(Out.Cells.size()) - 1;
        // The date object is passed only for the date row, and the activity only for the rows
        // checked against it; the other rows get null and an empty text.
        FValidation.Validate(Names.Rule[r], Sch, &Sink, Cell.Warning, Cell.Message, V.Out, Shown,
                             Sch->FeeScheme(), Cell.Alignment, Sch->RateClass(),
                             Row.Col == cctDate ? &LineDate : nullptr,
                             Row.Kind == lakActivityChecked ? Activity : QString());
        // An empty value closes as "<ATTR_VALUE/>".
        Xml.Append(M.Attr[r]);
        Xml.Text(V.Out);
        Xml.Close(u"ATTR_VALUE");
        Xml.Append(M.AttrEnd);
        // The cell's text is built here, on the checking thread, to keep the writing thread's
        // share small. Without a table the work is skipped and only the markup is made.
        if (Rows) {
            Cell.AsComment = Comments && !Cell.Message.isEmpty();
            Cell.Text = VerdictText(Shown, Cell.Message, Cell.AsComment);
        }
        // Remembered after the check, so the item, time and rate rows are compared with the
        // activity as it was written, not as it was entered.
        if (Row.Kind == lakActivity)
            Activity = V.Out;
    }
    Xml.Close(u"CLAIM_LINE_ATTRIBUTES");
    Xml.Close(u"CLAIM_LINE");
}

// Turns the cells of a checked line into a table row. It runs only on the writing thread, since it
// shows messages, may set the missing-column flag and drives the RTF engine.
void TCCMSTemplate::WriteLineRow(const TCheckedLine& Line)
{
    const TCCMSSchItem* Sch = Line.Sch;
    qsizetype Message = 0;
    for (size_t c = 0; c < Line.Cells.size(); ++c) {
        const TCheckedLine::TCell& Cell = Line.Cells[c];
        const TCCMSColType ColType = LineAttrRows[Cell.Row].Col;
        if (Cell.Empty) {
            if (DoRTF())
                EmptyField(CellPos(ColType, Sch));
            continue;
        }
        const int32_t Col = CellPos(ColType, Sch);
        // Messages were stored in cell order, so one index moving forward is enough to show each
        // just before its cell. This happens without RTF as well, so an export of markup alone
        // still reports faults.
        for (; Message < Line.CheckMessages.size() && Line.CheckMessages[Message].first == int(c); ++Message)
            ShowCheckMessage(Line.CheckMessages[Message].second);
        if (DoRTF() && RTF()) {
            VerdictCellDef(Col, Cell.Warning, false);
            VerdictCellContents(Cell.Text, Cell.Message, Cell.AsComment, Cell.Alignment);
        }
    }
    if (DoRTF())
        CloseRow();
}

// A single line makes a single slice, so it is checked and written on the calling thread without
// starting any others.
void TCCMSTemplate::AddClaimLine(TCCMSSchItem* Sch) { ExportLines({Sch}); }

// Checks the lines in slices, on several threads where that pays, and writes them strictly in the
// order given. Slices pass through four steps: claimed through Next, checked and marked Ready,
// written by the calling thread, then dropped. Only the calling thread touches the RTF engine and
// FMarkup, so the result does not depend on the number of threads.
void TCCMSTemplate::ExportLines(const std::vector<TCCMSSchItem*>& Lines)
{
    // Slices small enough to keep the checked cells of a few of them only,
    // large enough that handing them over costs little.
    constexpr size_t SliceLines = 256;
    // Rounds up: 256 lines make 1 slice, 257 make 2, and 1000 make 4. No lines make no slices and
    // nothing is written.
    const size_t Slices = (Lines.size() + SliceLines - 1) / SliceLines;
    struct TSlice
    {
        std::vector<TCheckedLine> Done;
        std::unique_ptr<TXmlMarkup> Xml = std::make_unique<TXmlMarkup>();
        bool Ready = false;
    };
    std::vector<TSlice> Work(Slices);
    // The engine and its destination are asked for once, before any thread starts; the checking
    // threads see only the two flags.
    TkrRTFEngine* W = DoRTF() ? RTF() : nullptr;
    const bool Rows = W != nullptr;
    const bool Comments = W && W->Destination() == wpdWord;
    // Each slice's markup is laid out for where its lines join the file.
    const int Depth = FMarkup.Depth();
    // Built before the threads start and only read by them. The depth is the same for all slices,
    // because each one is appended at the same level of FMarkup.
    const TLinePieces Pieces(Depth);
    const auto Check = [&](size_t i) {
        TSlice& S = Work[i];
        const size_t First = i * SliceLines;
        const size_t Last = std::min(Lines.size(), First + SliceLines);
        S.Done.resize(Last - First);
        S.Xml->ResetIndented(Depth);
        // A run of equal dates that crosses a slice boundary costs one more date object, in
        // exchange for no sharing between threads.
        TLineDate Date;
        for (size_t n = First; n < Last; ++n)
            CheckLine(Lines[n], S.Done[n - First], *S.Xml, Pieces, Date, Rows, Comments);
    };
    const auto Write = [&](size_t i) {
        TSlice& S = Work[i];
        for (const TCheckedLine& Line : S.Done)
            WriteLineRow(Line);
        // The slice's markup joins the file after its rows. Calling Write in slice order is what
        // keeps the claim lines in order in both outputs.
        FMarkup.Append(*S.Xml);
    };
    const auto Drop = [&](size_t i) {
        Work[i].Done = {};
        Work[i].Xml.reset();
    };
    // A negative FLineThreads means choose by the cores; 0 keeps all the work on the calling
    // thread. The calling thread checks slices too, so at most one thread fewer than there are
    // slices is started: 1000 lines make 4 slices and at most 3 threads, however many cores there
    // are.
    const int Available = FLineThreads < 0 ? LineCheckThreads() : FLineThreads;
    const int Threads = Slices > 1 ? int(std::min<size_t>(size_t(Available), Slices - 1)) : 0;
    if (Threads == 0) {
        for (size_t i = 0; i < Slices; ++i) {
            Check(i);
            Write(i);
            Drop(i);
        }
        return;
    }
    // The checking threads keep at most Ahead slices beyond the one being
    // written, so the checked cells never pile up.
    const size_t Ahead = size_t(4 * Threads);
    std::mutex Lock;
    std::condition_variable Changed;
    // Next is the first unclaimed slice, Written the number written and Freed the number handed
    // out for dropping, so Freed <= Written <= Next. These, Stop, Failure and the Ready flags are
    // guarded by Lock while the threads run. A slice's contents need no lock, since one thread at
    // a time has them: the checker, then the writer, then the dropper.
    size_t Next = 0;
    size_t Written = 0;
    size_t Freed = 0;
    bool Stop = false;
    std::exception_ptr Failure;
    const auto CheckAndMark = [&](size_t i) {
        try {
            Check(i);
        } catch (...) {
            // An exception may not leave a thread's function, as that would end the program. The
            // first one is kept for the calling thread to rethrow, and Stop keeps the pool from
            // claiming more.
            const std::lock_guard<std::mutex> Hold(Lock);
            if (!Failure)
                Failure = std::current_exception();
            Stop = true;
        }
        {
            const std::lock_guard<std::mutex> Hold(Lock);
            // Set after the slice's contents are complete and under the lock, so a thread that
            // sees Ready also sees the contents. It is set after a failure too; the writing loop
            // therefore looks at Failure before it writes.
            Work[i].Ready = true;
        }
        Changed.notify_all();
    };
    const auto Run = [&] {
        for (;;) {
            size_t i = Slices;
            size_t FreeFrom, FreeTo;
            {
                std::unique_lock<std::mutex> Hold(Lock);
                // Wakes for any of three reasons: to finish, because a slice may be claimed, or
                // because written slices wait to be dropped. Whatever changes one of these must
                // notify, or a thread could sleep on.
                Changed.wait(Hold, [&] {
                    return Stop || Next >= Slices || Next < Written + Ahead || Freed < Written;
                });
                FreeFrom = Freed;
                // Takes all the slices waiting to be dropped and marks them as taken in one step
                // under the lock, so no two threads drop the same one. With Freed at 2 and Written
                // at 5, this thread drops slices 2, 3 and 4.
                FreeTo = Freed = Written;
                // Claims at most one slice. A thread returns only when there is nothing left to
                // claim and it has nothing to drop; slices written after the last thread has gone
                // are released with Work.
                if (!Stop && Next < Slices && Next < Written + Ahead)
                    i = Next++;
                else if (FreeFrom == FreeTo && (Stop || Next >= Slices))
                    return;
            }
            // The slices written are dropped here, off the writing thread.
            for (size_t f = FreeFrom; f < FreeTo; ++f)
                Drop(f);
            if (i != Slices)
                CheckAndMark(i);
        }
    };
    std::vector<std::thread> Pool;
    // The threads use this function's locals by reference, so both the normal end and the
    // exception path below join them before those locals go.
    const auto Finish = [&] {
        {
            const std::lock_guard<std::mutex> Hold(Lock);
            Stop = true;
        }
        Changed.notify_all();
        for (std::thread& t : Pool)
            t.join();
        Pool.clear();
    };
    for (int t = 0; t < Threads; ++t)
        Pool.emplace_back(Run);
    try {
        for (size_t i = 0; i < Slices; ++i) {
            // Until its slice is checked this thread checks slices too.
            for (;;) {
                size_t Mine = Slices;
                {
                    std::unique_lock<std::mutex> Hold(Lock);
                    // Leaves the inner loop only. If the slice is ready it is written below; if a
                    // check failed, the next test ends the outer loop.
                    if (Work[i].Ready || Failure)
                        break;
                    // Waiting below cannot go on for ever: slice i always lies inside the window,
                    // so when nothing can be claimed it is already in another thread's hands and
                    // will be marked Ready.
                    if (Next < Slices && Next < Written + Ahead)
                        Mine = Next++;
                    else
                        Changed.wait(Hold, [&] { return Work[i].Ready || Failure; });
                }
                if (Mine != Slices)
                    CheckAndMark(Mine);
            }
            {
                // Also catches a failure in a later slice, in which case slice i stays unwritten.
                // What earlier slices added to the table and the markup is not taken back.
                const std::lock_guard<std::mutex> Hold(Lock);
                if (Failure)
                    break;
            }
            // Done without the lock, so the checking threads carry on while the rows are written.
            Write(i);
            {
                const std::lock_guard<std::mutex> Hold(Lock);
                // Moves the window forward by one slice and releases slice i for dropping, so
                // nothing here may use its contents after this point.
                Written = i + 1;
            }
            Changed.notify_all();
        }
    } catch (...) {
        // Reached when writing throws, or a wait or lock in the loop. The pool is joined first,
        // then the same exception goes on to the caller.
        Finish();
        throw;
    }
    Finish();
    // Read without the lock, since Finish has joined the other threads.
    if (Failure)
        std::rethrow_exception(Failure);
}

namespace {

// The claim lines of List that Keep keeps, added to Lines in order.
template <class F>
void CollectLines(TExportingList* List, std::vector<TCCMSSchItem*>& Lines, F&& Keep)
{
    if (!List)
        return;
    // Adds to what Lines already holds, so several lists can be gathered for one export, as
    // ExportRoutineWork does. A null list adds nothing, and items of another class are passed
    // over.
    Lines.reserve(Lines.size() + size_t(List->Count()));
    for (int i = 0; i < List->Count(); ++i)
        if (auto* L = dynamic_cast<TCCMSSchItem*>(List->ItemAt(i)); L && Keep(L))
            Lines.push_back(L);
}

void CollectLines(TExportingList* List, std::vector<TCCMSSchItem*>& Lines)
{
    CollectLines(List, Lines, [](TCCMSSchItem*) { return true; });
}

bool IsEmpty(TExportingList* List) { return !List || List->Count() == 0; }

} // namespace

void TCCMSTemplate::ExportFixedFee(TCCMSPart* Pt, const QString& Heading, bool PFLRS)
{
    const TCCMSSchedules* S = Pt->OwningCCMSSchedules();
    // Written for a fixed fee case or an exceptional one, unless the schedules leave the fixed fee
    // out. A part without schedules is treated as not leaving it out.
    if (!(Pt->FixedFeeCase() || Pt->ExceptionalCase()) || (S && S->OmitFixedFee()) || IsEmpty(Pt->FixedFees()))
        return;
    SectionHeading(Heading,
                   PFLRS ? TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 5000},
                                    {u"Special Escape"_qs, 6000}, {u"Actual profit Costs"_qs, 7300},
                                    {u"Vat Rate"_qs, 8000}, {u"Aspect of Work"_qs, 10700}}
                         : TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 6000},
                                    {u"Special Escape"_qs, 7500}, {u"Actual profit Costs"_qs, 10000},
                                    {u"Vat Rate"_qs, 10700}},
                   true);
    std::vector<TCCMSSchItem*> Lines;
    CollectLines(Pt->FixedFees(), Lines);
    ExportLines(Lines);
    SpacerLine();
}

void TCCMSTemplate::ExportCPGFSFixedFee(TCCMSPart* Pt)
{
    ExportFixedFee(Pt, QStringLiteral("Fixed Fee Claimed under the CPGFS Fee Scheme"), false);
}

void TCCMSTemplate::ExportPFLRSFixedFee(TCCMSPart* Pt)
{
    ExportFixedFee(Pt, QStringLiteral("Fixed Fee Claimed under the PFLRS Fee Scheme"), true);
}

void TCCMSTemplate::ExportHourlyWork(TCCMSPart* Pt, bool VHCC)
{
    if (IsEmpty(Pt->Items()) || !Pt->OwningClaim())
        return;
    TColumns Columns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}};
    if (VHCC) {
        Columns << qMakePair(u"Activity"_qs, 8200) << qMakePair(u"Time"_qs, 9100) << qMakePair(u"Rate"_qs, 10000);
    } else {
        if (ShowsCourtType(Pt))
            Columns << qMakePair(u"Court Type"_qs, 4200);
        Columns << qMakePair(u"Activity"_qs, 8200) << qMakePair(u"Time"_qs, 9100) << qMakePair(u"Uplift"_qs, 10000);
    }
    Columns << qMakePair(u"Vat Rate"_qs, 10700);
    SectionHeading(QStringLiteral("Schedule of Work Done"), Columns, true);
    const bool FixedFee = Pt->FixedFeeCase();
    std::vector<TCCMSSchItem*> Lines;
    // Whether the part is a fixed fee case is handed to each line, which decides for itself
    // whether it is exported.
    CollectLines(Pt->Items(), Lines, [FixedFee](TCCMSSchItem* L) { return L->IsExporting(FixedFee); });
    ExportLines(Lines);
    SpacerLine();
}

void TCCMSTemplate::ExportRoutineWork(TCCMSPart* Pt, bool VHCC)
{
    if (IsEmpty(Pt->TCList()) && IsEmpty(Pt->LOList()) && IsEmpty(Pt->LIList()))
        return;
    TColumns Columns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}};
    if (VHCC) {
        Columns << qMakePair(u"Activity"_qs, 8200) << qMakePair(u"Time"_qs, 9100) << qMakePair(u"Rate"_qs, 10000);
    } else {
        if (ShowsCourtType(Pt))
            Columns << qMakePair(u"Court Type"_qs, 4200);
        Columns << qMakePair(u"Activity"_qs, 8200) << qMakePair(u"Number"_qs, 9100)
                << qMakePair(u"Uplift"_qs, 10000);
    }
    Columns << qMakePair(u"Vat Rate"_qs, 10700);
    SectionHeading(QStringLiteral("Routine Work"), Columns, false, VHCC);
    std::vector<TCCMSSchItem*> Lines;
    CollectLines(Pt->TCList(), Lines);
    CollectLines(Pt->LOList(), Lines);
    const uint8_t Nature = Pt->NatureOfProceedings();
    // A range test, so it relies on the order of the enum: a nature inserted between the two ends
    // would list its letters in as well. The lists are joined before the export, which gives one
    // run of calls, letters out and then letters in.
    if (Nature >= cnpCare2007 && Nature <= cnpPrivatelaw)
        CollectLines(Pt->LIList(), Lines);
    ExportLines(Lines);
    SpacerLine();
}

void TCCMSTemplate::ExportFAS(TCCMSPart* Pt, bool VHCC)
{
    // Exports one list under the heading just written. Hearings and non-hearings go out separately
    // because their headings have different columns.
    const auto Add = [this](TExportingList* List) {
        std::vector<TCCMSSchItem*> Lines;
        CollectLines(List, Lines);
        ExportLines(Lines);
    };
    if (!IsEmpty(Pt->FASHearings())) {
        SectionHeading(QStringLiteral("Hearing Costs claimed under the Family Advocacy Scheme"),
                       VHCC ? TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 8200},
                                       {u"Time"_qs, 9100}, {u"Rate"_qs, 10000}, {u"Vat Rate"_qs, 10700}}
                            : TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Court Type"_qs, 4000},
                                       {u"Activity"_qs, 6500}, {u"Vat Rate"_qs, 7200}, {u"Aspect of Work"_qs, 9000},
                                       {u"S.H."_qs, 9500}, {u"D.I."_qs, 10100}, {u"E.C."_qs, 10700}},
                       true);
        Add(Pt->FASHearings());
        SpacerLine();
    }
    if (!IsEmpty(Pt->FASNonhearings())) {
        SectionHeading(QStringLiteral("Non-Hearing Costs claimed under the Family Advocacy Scheme"),
                       TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Court Type"_qs, 4500},
                                {u"Activity"_qs, 7900}, {u"Vat Rate"_qs, 8600}, {u"Aspect of Work"_qs, 10700}},
                       true);
        Add(Pt->FASNonhearings());
        SpacerLine();
    }
}

void TCCMSTemplate::ExportDisbs(TCCMSPart* Pt, bool VHCC)
{
    if (IsEmpty(Pt->DisbsList()))
        return;
    SectionHeading(QStringLiteral("Disbursements"),
                   VHCC ? TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 8200},
                                   {u"Amount"_qs, 10000}, {u"Vat Rate"_qs, 10700}}
                        : TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 5800},
                                   {u"Amount"_qs, 7300}, {u"Vat Rate"_qs, 8000}, {u"Category of Work"_qs, 10700}},
                   true);
    std::vector<TCCMSSchItem*> Lines;
    CollectLines(Pt->DisbsList(), Lines);
    ExportLines(Lines);
    SpacerLine();
}

void TCCMSTemplate::ExportExperts(TCCMSPart* Pt, bool VHCC)
{
    if (IsEmpty(Pt->ExpertsList()))
        return;
    SectionHeading(QStringLiteral("Expert Fees"),
                   VHCC ? TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 8200},
                                   {u"Amount"_qs, 10000}, {u"Vat Rate"_qs, 10700}}
                        : TColumns{{u"Date"_qs, 1100}, {u"Fee Earner"_qs, 2000}, {u"Activity"_qs, 3000},
                                   {u"Amount"_qs, 4000}, {u"Vat Rate"_qs, 4700}, {u"Category of Work"_qs, 6000},
                                   {u"Expert Court Costs"_qs, 7000}, {u"Expert Court Rate"_qs, 7850},
                                   {u"Expert Prep Costs"_qs, 8850}, {u"Expert Prep Rate"_qs, 9700},
                                   {u"Expert Travel Costs"_qs, 10700}},
                   true);
    std::vector<TCCMSSchItem*> Lines;
    CollectLines(Pt->ExpertsList(), Lines);
    ExportLines(Lines);
    SpacerLine();
}

void TCCMSTemplate::ExportAssessedCosts(TCCMSPart* Pt, bool FixedFeeCase, bool WantNewPage)
{
    TClaim1* Claim = Pt->OwningClaim();
    if (!Claim)
        return;
    // Only for parts where no fixed fee block comes first; ExportPart passes the choice.
    if (WantNewPage && DoRTF() && RTF())
        RTF()->NewPage();
    const TClaim1ClaimType Type = Claim->ClaimType();
    SectionHeading(Type == cctCourtBillSummary || Type == cctCourtBillSummaryFAS
                       ? QStringLiteral("Summary of Bill")
                       : QStringLiteral("Costs Assessed By The Court"),
                   TColumns{{u"Date"_qs, 1200}, {u"Fee Earner"_qs, 2500}, {u"Activity"_qs, 5800},
                            {u"Amount"_qs, 7300}, {u"Vat Rate"_qs, 8000}, {u"Category of Work"_qs, 10700}},
                   true);
    std::vector<TCCMSSchItem*> Lines;
    CollectLines(Pt->AssessedCosts(), Lines, [FixedFeeCase](TCCMSSchItem* L) {
        // In a fixed fee case the profit costs summary is left out of the assessed costs. The line
        // is known only by this exact text, so a change to the wording where the line is made
        // would let it through.
        return !(FixedFeeCase && L->Activity() == u"Profit Costs (Summary)");
    });
    ExportLines(Lines);
    SpacerLine();
}

void TCCMSTemplate::ExportPart(TClaim1* Claim, TCCMSSchedules* S, TCCMSPart* Pt, int Index, int Count)
{
    if (DoRTF() && RTF())
        RTF()->NewPage();
    const uint8_t Nature = Pt->NatureOfProceedings();
    // The schedules are switched to the part's nature before any of its blocks is written, and
    // keep it afterwards until the next part sets its own.
    S->SetNatureOfProceedings(Nature);
    // The band naming the claim appears only when there are several parts. Index counts from 0, so
    // the first part prints as Claim No. 1.
    if (Count > 1 && DoRTF() && RTF()) {
        TkrRTFEngine& W = *RTF();
        W.CellDef(RowEdge, RuleWidth, RuleWidth, RuleWidth, RuleWidth, mtNone, vaTop, 0, -1, PaleGreen, 100);
        W.CellContents(TRTFText::Plain(QStringLiteral("Claim No. ") + QString::number(Index + 1)
                                       + QStringLiteral(" - ") + kr::NatureOfProceedingsStr(Nature)),
                       pkNone, paLeft);
        CloseRow();
    }
    const TClaim1ClaimType Type = Claim->ClaimType();
    // A VHCC part has its own fixed set of blocks and ends here: neither the fixed fee nor the
    // assessed costs blocks apply, and FAssessedDone is left as it was.
    if (Pt->HasVHCC()) {
        ExportHourlyWork(Pt, true);
        ExportRoutineWork(Pt, true);
        if (Type == cctHCCFAS || Type == cctHCCEventsFAS)
            ExportFAS(Pt, true);
        ExportDisbs(Pt, true);
        ExportExperts(Pt, true);
        return;
    }
    const bool FromGrid = Claim->WantCostsFromAssessedGrid();
    // The assessed-costs block, once a file; later parts write their work.
    const auto Assessed = [&](bool FixedFee, bool NewPage) {
        if (FromGrid && !FAssessedDone) {
            ExportAssessedCosts(Pt, FixedFee, NewPage);
            FAssessedDone = true;
        } else {
            ExportHourlyWork(Pt, false);
            ExportRoutineWork(Pt, false);
        }
    };
    // Unlike Assessed, this writes nothing when the costs do not come from the grid or the block
    // is already done. The fixed fee cases use it, so their hourly work is not listed as a
    // substitute.
    const auto AssessedOnce = [&](bool FixedFee) {
        if (FromGrid && !FAssessedDone) {
            ExportAssessedCosts(Pt, FixedFee, false);
            FAssessedDone = true;
        }
    };
    // With costs from the assessed grid, the advocacy scheme blocks are written only for the two
    // claim types that carry them beside the court's figures.
    const auto FASCheck = [&] {
        if (!FromGrid || Type == cctCourtWithFAS || Type == cctCourtBillSummaryFAS)
            ExportFAS(Pt, false);
    };
    const bool FixedFee = Pt->FixedFeeCase();
    switch (Nature) {
    case cnpCare2007:
        ExportCPGFSFixedFee(Pt);
        // This nature lists the hourly work beside the fixed fee, but not the routine work, and
        // has no advocacy scheme block. The natures below list no hourly work in a fixed fee case.
        if (FixedFee) {
            ExportHourlyWork(Pt, false);
            AssessedOnce(true);
        } else {
            Assessed(false, false);
        }
        break;
    case cnpCare2010:
        ExportCPGFSFixedFee(Pt);
        if (FixedFee)
            AssessedOnce(true);
        else
            Assessed(false, false);
        FASCheck();
        break;
    case cnpPublicLaw2010:
        Assessed(false, true);
        FASCheck();
        break;
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010:
        ExportPFLRSFixedFee(Pt);
        if (FixedFee)
            AssessedOnce(true);
        else
            Assessed(false, false);
        FASCheck();
        break;
    case cnpPrivatelaw:
    case cnpNonFamily:
    case cnpTribunals:
    case cnpImmigration:
    case cnpMentalHealth: Assessed(false, true); break;
    // A nature not named above writes no work, but its disbursements and experts still follow
    // below.
    default: break;
    }
    // When the costs come from the assessed grid these two blocks are left out for every non-VHCC
    // part, including later ones that list their work.
    if (!FromGrid) {
        ExportDisbs(Pt, false);
        ExportExperts(Pt, false);
    }
}
