/*
 * Writes the lines of a costs breakdown to the current RTF writer in two layouts: one builds table
 * rows from cell edges, the other tabbed paragraphs in named styles. Each layout describes its
 * adjustable positions in one static table of key, label and member pointer, which shared helpers
 * walk to save, load, list and edit them. Settings methods and the item and disbursement lines
 * call the base template first, then add their own part. The SAS and COP kinds derive from either
 * layout and set the breakdown type; the SAS kinds also switch the document's schedules.
 */
#include "forms/breakdownlayouts.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "export/billmodel/columnbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tablehelpers.h"
#include "export/model/templateclasses.h"
#include "export/options/exportphrase.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "writers/rtfengine.h"

#include <array>

namespace {

// The text is handed over as ready-made RTF, which is what lets the underline groups and tab codes
// added below work. Callers must therefore pass data that is already escaped.
TRTFText LayoutFrag(const QString& s) { return TRTFText::Fragment(s); }

// The member pointer in each table entry picks the field of t to write, so one helper serves both
// layouts. A position added to a layout's table is saved, loaded, listed, edited and copied
// without further code.
template <class T, size_t N>
void SaveLayoutPositions(const std::array<TBreakdownColumnField<T>, N>& Fields, const T& t, TXmlNode Node)
{
    for (const TBreakdownColumnField<T>& F : Fields)
        kr::WriteOptionInt(Node, F.Key, t.*F.Field);
}

// A key that is missing, holds no number or a negative one keeps the
// position it had.
template <class T, size_t N>
void LoadLayoutPositions(const std::array<TBreakdownColumnField<T>, N>& Fields, T& t, TXmlNode Node)
{
    for (const TBreakdownColumnField<T>& F : Fields) {
        // Starting from -1 lets the test below tell a position that was read from one that was
        // not. A stored 0 is accepted; a stored -5 is passed over like a missing key.
        int32_t Value = -1;
        kr::ReadOptionInt(Node, F.Key, Value);
        if (Value >= 0)
            t.*F.Field = Value;
    }
}

// Rows are appended in table order after whatever the list already holds, each being the label
// followed by the position as centimetres text.
template <class T, size_t N>
void ListLayoutPositions(const std::array<TBreakdownColumnField<T>, N>& Fields, const T& t, QStringList& List)
{
    for (const TBreakdownColumnField<T>& F : Fields)
        List.append(QString::fromLatin1(F.Label) + kr::columns::CentimetresText(t.*F.Field));
}

// Index counts from 0 in the order of the layout's table, so for the table layout 2 means
// FAmountCol. An index outside the table leaves the object alone and returns false. The result
// otherwise comes from StorePosition, and callers mark the template as changed only when it is
// true.
template <class T, size_t N>
bool StoreLayoutPositionAt(const std::array<TBreakdownColumnField<T>, N>& Fields, T& t, int Index, const QString& Value)
{
    if (Index < 0 || Index >= int(N))
        return false;
    return kr::columns::detail::StorePosition(Value, t.*Fields[size_t(Index)].Field);
}

// A cell without borders, or with a rule above or below drawn at the
// writer's width.
void LayoutCell(TkrRTFEngine& RTF, int32_t Edge, TVerticalAlignment Align, bool RuleAbove = false, bool RuleBelow = false)
{
    RTF.CellDef(Edge, -1, -1, RuleAbove ? 0 : -1, RuleBelow ? 0 : -1, mtNone, Align, 0, -1, kr::columns::White, 100);
}

// Every row of the table layout is indented 680 twips and sized to its
// contents.
void LayoutRow(TkrRTFEngine& RTF) { RTF.MakeRow(680, 0, false, pkNone, -1); }

// Notes are turned into RTF lines first, and the writer gets a null pointer rather than an empty
// list when there are none. Lines is a local, so the pointer is good only for the length of the
// call.
void LayoutContents(TkrRTFEngine& RTF, const QString& s, TParagraphAlignment Align, const QStringList* Notes = nullptr)
{
    const TRTFLines Lines = TColumnBill::NotesRTF(Notes);
    RTF.CellContents(LayoutFrag(s), pkNone, Align, Lines.isEmpty() ? nullptr : &Lines);
}

void LayoutUnderline(bool Closing, QString& Amount, QString& Vat)
{
    if (!Closing)
        return;
    Amount = QStringLiteral("{\\ul ") + Amount + QStringLiteral("}");
    Vat = QStringLiteral("{\\ul ") + Vat + QStringLiteral("}");
}

// The traditional lines are joined with a real tab character, which LayoutPara later turns into
// the RTF code.
const QString LayoutTab = QStringLiteral("\t");
const QString LayoutRule = QString(74, u'_');

// The traditional layout's lines: tabs as the writer's tab.
void LayoutPara(const QString& s, const QString& Style)
{
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter()) {
        QString Rtf = s;
        // The space after \tab ends the control word; without it, letters that follow would be
        // read as part of its name. A tab inside the data is converted as well and so uses up one
        // of the style's tab stops.
        Rtf.replace(LayoutTab, QStringLiteral("\\tab "));
        RTF->Para(LayoutFrag(Rtf), Style);
    }
}

} // namespace

// Table layout

const TkrClassInfo& TBreakdownTableTemplate::StaticClass()
{
    // Built on the first call, when asking for the parent's info makes sure that it exists first.
    // The object lives until the program ends, so references to it may be kept.
    static const TkrClassInfo Info{"TBreakdownTableTemplate", &TBreakdownTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBreakdownTableTemplate::ClassType() const { return StaticClass(); }

// The single list of this layout's positions. Its order fixes both the rows shown by ColumnValues
// and the Index taken by SaveColumnValue, so the two must keep using the same table. The first
// string of an entry is the key in saved settings: changing it makes older saved positions load as
// missing.
const std::array<TBreakdownColumnField<TBreakdownTableTemplate>, 4>& TBreakdownTableTemplate::PositionFields()
{
    using T = TBreakdownTableTemplate;
    static const std::array<TBreakdownColumnField<T>, 4> Fields{{
        {"DescCol", "Description=", &T::FDescCol},
        {"TimeCol", "Time=", &T::FTimeCol},
        {"AmountCol", "Amount=", &T::FAmountCol},
        {"VatCol", "VAT=", &T::FVatCol},
    }};
    return Fields;
}

void TBreakdownTableTemplate::Assign(const TGridItem* Source)
{
    TBreakdownTemplate::Assign(Source);
    // A source of another class, or a null one, gives a null pointer here, and the column
    // positions then stay as they are.
    const auto* Other = dynamic_cast<const TBreakdownTableTemplate*>(Source);
    if (!Other || Other == this)
        return;
    for (const auto& F : PositionFields())
        this->*F.Field = Other->*F.Field;
}

void TBreakdownTableTemplate::DefaultValues()
{
    TBreakdownTemplate::DefaultValues();
    // These are the right edges of the cells, measured from one origin rather than as widths, and
    // they rise from left to right. With these values the time cell runs from 4000 to 7800, and
    // the amount and VAT cells are 1600 wide each.
    FDescCol = 4000;
    FTimeCol = 7800;
    FAmountCol = 9400;
    FVatCol = 11000;
}

void TBreakdownTableTemplate::ColumnValues(QStringList& List)
{
    TBreakdownTemplate::ColumnValues(List);
    ListLayoutPositions(PositionFields(), *this, List);
}

// The same Index goes to the base and to this layout's own table, where 0 is the description edge
// and 3 the VAT edge.
void TBreakdownTableTemplate::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    TBreakdownTemplate::SaveColumnValue(Index, Key, Value);
    if (StoreLayoutPositionAt(PositionFields(), *this, Index, Value))
        SetHasChanged(true);
}

void TBreakdownTableTemplate::SaveSettingsToNode(TXmlNode Node)
{
    TBreakdownTemplate::SaveSettingsToNode(Node);
    SaveLayoutPositions(PositionFields(), *this, Node);
}

void TBreakdownTableTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TBreakdownTemplate::LoadSettingsFromNode(Node);
    LoadLayoutPositions(PositionFields(), *this, Node);
}

void TBreakdownTableTemplate::ExportSimpleText(const QString& s)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // A single cell up to the VAT edge, so plain text spans the full width of the item rows.
    LayoutCell(*RTF, FVatCol, vaTop);
    LayoutContents(*RTF, s, paLeft);
    LayoutRow(*RTF);
}

void TBreakdownTableTemplate::ExportCourtText(const QString& s, const QString& s2, bool, const QStringList*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The left cell covers the description and time columns together, and the right one covers
    // both money columns, which puts s2 flush with the VAT figures below it.
    LayoutCell(*RTF, FTimeCol, vaBottom);
    LayoutCell(*RTF, FVatCol, vaBottom);
    LayoutContents(*RTF, s, paLeft);
    LayoutContents(*RTF, s2, paRight);
    LayoutRow(*RTF);
}

void TBreakdownTableTemplate::ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                                  const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The party cells' edges are fixed.
    LayoutCell(*RTF, 2250, vaBottom);
    // Only the last cell follows the user's VAT edge. The notes are attached to the text in that
    // cell.
    LayoutCell(*RTF, 7840, vaBottom);
    LayoutCell(*RTF, FVatCol, vaBottom);
    LayoutContents(*RTF, s, paLeft);
    LayoutContents(*RTF, s2, paLeft);
    LayoutContents(*RTF, s3, paRight, Notes);
    LayoutRow(*RTF);
}

void TBreakdownTableTemplate::ExportItemLine(const QString& Description, const QString& Time, QString& Amount,
                                             QString& Vat, bool Closing, bool NoTime, const QStringList* Notes)
{
    // The base runs before the underline is added, so it receives the figures without RTF codes in
    // them.
    TBreakdownTemplate::ExportItemLine(Description, Time, Amount, Vat, Closing, NoTime, Notes);
    LayoutUnderline(Closing, Amount, Vat);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Figures sit at the foot of their cells, level with the last line of
    // a description that wraps.
    if (!NoTime)
        LayoutCell(*RTF, FDescCol, vaTop);
    // When there is no time this is the first cell and takes the description, which then runs to
    // 7800 instead of 4000 with the default edges. The contents below skip the time under the same
    // test, so that the number of cells defined and filled agrees: four with a time, three
    // without.
    LayoutCell(*RTF, FTimeCol, vaTop);
    LayoutCell(*RTF, FAmountCol, vaBottom);
    LayoutCell(*RTF, FVatCol, vaBottom);
    LayoutContents(*RTF, Description, paLeft, Notes);
    if (!NoTime)
        LayoutContents(*RTF, Time, paLeft);
    LayoutContents(*RTF, Amount, paRight);
    LayoutContents(*RTF, Vat, paRight);
    LayoutRow(*RTF);
}

// Lays the row out like an item line without a time, with the description running up to the time
// edge, but goes through the base's disbursement method instead of its item method.
void TBreakdownTableTemplate::ExportDisbLine(const QString& Description, QString& Amount, QString& Vat,
                                             bool Closing, const QStringList* Notes)
{
    TBreakdownTemplate::ExportDisbLine(Description, Amount, Vat, Closing, Notes);
    LayoutUnderline(Closing, Amount, Vat);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    LayoutCell(*RTF, FTimeCol, vaTop);
    LayoutCell(*RTF, FAmountCol, vaBottom);
    LayoutCell(*RTF, FVatCol, vaBottom);
    LayoutContents(*RTF, Description, paLeft, Notes);
    LayoutContents(*RTF, Amount, paRight);
    LayoutContents(*RTF, Vat, paRight);
    LayoutRow(*RTF);
}

// Reuses the item row with the rate in the time column and both money cells blank. The empty
// strings are locals because ExportItemLine takes its figures by reference, and Closing is false
// so that no underline group is wrapped round nothing.
void TBreakdownTableTemplate::ExportRatesLine(const QString& Description, const QString& Rate)
{
    QString Amount, Vat;
    ExportItemLine(Description, Rate, Amount, Vat, false, false, nullptr);
}

void TBreakdownTableTemplate::ExportTitleBlock(const QString& Title, bool Ruled, const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The title cell leaves 2000 on both sides: with the default VAT edge of 11000 it runs from
    // 2000 to 9000.
    const int32_t Middle = kr::columns::Sub(FVatCol, 2000);
    // Three rows of three cells, with the title in the middle cell of the middle row. When ruled,
    // the line above belongs to the first row and the line below to the last, which leaves a blank
    // row between each line and the title.
    for (int r = 0; r < 3; ++r) {
        LayoutCell(*RTF, 2000, vaBottom);
        LayoutCell(*RTF, Middle, vaBottom, Ruled && r == 0, Ruled && r == 2);
        LayoutCell(*RTF, FVatCol, vaBottom);
        LayoutContents(*RTF, QString(), paLeft);
        if (r == 1)
            LayoutContents(*RTF, Title, paCentre, Notes);
        else
            LayoutContents(*RTF, QString(), paLeft);
        LayoutContents(*RTF, QString(), paLeft);
        LayoutRow(*RTF);
    }
}

// Traditional layout

const TkrClassInfo& TBreakdownTradTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBreakdownTradTemplate", &TBreakdownTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBreakdownTradTemplate::ClassType() const { return StaticClass(); }

// The order here sets the row numbers for editing, as in the table layout: 3 is the party position
// and 4 the rates position, although the defaults are set in another order.
const std::array<TBreakdownColumnField<TBreakdownTradTemplate>, 5>& TBreakdownTradTemplate::PositionFields()
{
    using T = TBreakdownTradTemplate;
    static const std::array<TBreakdownColumnField<T>, 5> Fields{{
        {"TimeLeft", "Time Left=", &T::FTimeLeft},
        {"AmountRight", "Amount Right=", &T::FAmountRight},
        {"VatRight", "VAT Right=", &T::FVatRight},
        {"PartyLeft", "Party Left=", &T::FPartyLeft},
        {"RatesRight", "Rates Right=", &T::FRatesRight},
    }};
    return Fields;
}

void TBreakdownTradTemplate::Assign(const TGridItem* Source)
{
    TBreakdownTemplate::Assign(Source);
    const auto* Other = dynamic_cast<const TBreakdownTradTemplate*>(Source);
    if (!Other || Other == this)
        return;
    for (const auto& F : PositionFields())
        this->*F.Field = Other->*F.Field;
}

void TBreakdownTradTemplate::DefaultValues()
{
    TBreakdownTemplate::DefaultValues();
    // These are tab stops, not cell edges. A "Left" position is where text starts and a "Right"
    // one is where it ends, so with these values VAT figures finish at 9780.
    FTimeLeft = 4800;
    FAmountRight = 7940;
    FVatRight = 9780;
    FRatesRight = 4000;
    FPartyLeft = 1500;
    // The margins and the traditional flag are set along with the tab stops, so restoring the
    // defaults also undoes any change to the margins.
    SetLeftMargin(1130);
    SetRightMargin(1130);
    SetIsTraditionalTemplate(true);
}

// Defines the paragraph styles that the export methods below refer to by name, so a name changed
// here must be changed there too. The tab stops are copied at the time of the call: a position
// altered afterwards does not reach the writer until the styles are applied again.
void TBreakdownTradTemplate::ApplyStyles()
{
    TBreakdownTemplate::ApplyStyles();
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    struct TStyle
    {
        const char* Name;
        TTabPosArray Tabs;
        TTabAlignmentArray Alignments;
    };
    // Stops and alignments pair up by place, and a style needs as many stops as its lines have
    // tabs. "Item" has three: time starts at 4800, the amount ends at 7940 and VAT at 9780 with
    // the defaults.
    const TStyle Styles[] = {
        {"Normal", {}, {}},
        {"Item", {FTimeLeft, FAmountRight, FVatRight}, {taLeft, taRight, taRight}},
        {"DisbItem", {FAmountRight, FVatRight}, {taRight, taRight}},
        {"CourtText", {FVatRight}, {taRight}},
        {"RatesItem", {FRatesRight}, {taRight}},
        {"CasePartyText", {FPartyLeft, FVatRight}, {taLeft, taRight}},
    };
    for (const TStyle& S : Styles)
        RTF->AddStyle(QString::fromLatin1(S.Name), S.Tabs, S.Alignments, pkTogether, paLeft, -1, -1, -1);
}

void TBreakdownTradTemplate::ColumnValues(QStringList& List)
{
    TBreakdownTemplate::ColumnValues(List);
    ListLayoutPositions(PositionFields(), *this, List);
}

void TBreakdownTradTemplate::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    TBreakdownTemplate::SaveColumnValue(Index, Key, Value);
    if (StoreLayoutPositionAt(PositionFields(), *this, Index, Value))
        SetHasChanged(true);
}

void TBreakdownTradTemplate::SaveSettingsToNode(TXmlNode Node)
{
    TBreakdownTemplate::SaveSettingsToNode(Node);
    SaveLayoutPositions(PositionFields(), *this, Node);
}

void TBreakdownTradTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TBreakdownTemplate::LoadSettingsFromNode(Node);
    LoadLayoutPositions(PositionFields(), *this, Node);
}

void TBreakdownTradTemplate::ExportSimpleText(const QString& s) { LayoutPara(s, QStringLiteral("Normal")); }

void TBreakdownTradTemplate::ExportCourtText(const QString& s, const QString& s2, bool, const QStringList*)
{
    // One tab carries s2 to the style's single stop, so that it ends level with the VAT figures.
    LayoutPara(s + LayoutTab + s2, QStringLiteral("CourtText"));
}

void TBreakdownTradTemplate::ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                                 const QStringList*)
{
    LayoutPara(s + LayoutTab + s2 + LayoutTab + s3, QStringLiteral("CasePartyText"));
}

void TBreakdownTradTemplate::ExportItemLine(const QString& Description, const QString& Time, QString& Amount,
                                            QString& Vat, bool Closing, bool NoTime, const QStringList* Notes)
{
    TBreakdownTemplate::ExportItemLine(Description, Time, Amount, Vat, Closing, NoTime, Notes);
    LayoutUnderline(Closing, Amount, Vat);
    // A line without a time borrows the disbursement style, which has no time stop. In the "Item"
    // style its first tab would stop at the time position and put the amount there.
    if (NoTime)
        LayoutPara(Description + LayoutTab + Amount + LayoutTab + Vat, QStringLiteral("DisbItem"));
    else
        LayoutPara(Description + LayoutTab + Time + LayoutTab + Amount + LayoutTab + Vat, QStringLiteral("Item"));
}

void TBreakdownTradTemplate::ExportDisbLine(const QString& Description, QString& Amount, QString& Vat,
                                            bool Closing, const QStringList* Notes)
{
    TBreakdownTemplate::ExportDisbLine(Description, Amount, Vat, Closing, Notes);
    LayoutUnderline(Closing, Amount, Vat);
    LayoutPara(Description + LayoutTab + Amount + LayoutTab + Vat, QStringLiteral("DisbItem"));
}

void TBreakdownTradTemplate::ExportRatesLine(const QString& Description, const QString& Rate)
{
    // Written directly rather than through ExportItemLine, as the rate has its own right-aligned
    // stop at FRatesRight and no money columns follow it.
    LayoutPara(Description + LayoutTab + Rate, QStringLiteral("RatesItem"));
}

// The rules here are paragraphs of 74 underscores rather than cell borders. The blank paragraph
// above the title is written whether or not the block is ruled.
void TBreakdownTradTemplate::ExportTitleBlock(const QString& Title, bool Ruled, const QStringList*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    if (Ruled)
        RTF->Para(LayoutFrag(LayoutRule), pkNone, paLeft);
    RTF->EmptyPara();
    RTF->Para(LayoutFrag(Title), pkNone, paCentre);
    if (Ruled)
        RTF->Para(LayoutFrag(LayoutRule), pkNone, paLeft);
}

// The kinds

namespace {
// Puts a breakdown's schedules into summary-assessment mode, with no split of the parts by phase.
// Another kind of document, or a breakdown without schedules, is left untouched. Shared by the
// table and traditional SAS kinds, which have no common SAS base.
void MakeSAS(TExportingDocument* Doc)
{
    if (auto* Breakdown = dynamic_cast<TBreakdown*>(Doc); Breakdown && Breakdown->Schedules()) {
        Breakdown->Schedules()->SetPartsByPhase(pbpNone);
        Breakdown->Schedules()->SetIsSAS(true);
    }
}
} // namespace


TSASTableTemplate::TSASTableTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownTableTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetBreakdownType(TBreakdownType::btSAS);
}
const TkrClassInfo& TSASTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TSASTableTemplate", &TBreakdownTableTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSASTableTemplate::ClassType() const { return StaticClass(); }
void TSASTableTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TBreakdownTableTemplate::SetTemplateVariables(Doc);
    // Runs after the base so that the summary-assessment settings have the last word on the
    // schedules.
    MakeSAS(Doc);
}

TSASTradTemplate::TSASTradTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownTradTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetBreakdownType(TBreakdownType::btSAS);
}
const TkrClassInfo& TSASTradTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TSASTradTemplate", &TBreakdownTradTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSASTradTemplate::ClassType() const { return StaticClass(); }
void TSASTradTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TBreakdownTradTemplate::SetTemplateVariables(Doc);
    MakeSAS(Doc);
}

// The Court of Protection kinds change nothing but the breakdown type: rows, positions and
// template variables all come from the layout they derive from.
TCOPTableTemplate::TCOPTableTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownTableTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetBreakdownType(TBreakdownType::btCOP);
}
const TkrClassInfo& TCOPTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCOPTableTemplate", &TBreakdownTableTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCOPTableTemplate::ClassType() const { return StaticClass(); }

TCOPTradTemplate::TCOPTradTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownTradTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetBreakdownType(TBreakdownType::btCOP);
}
const TkrClassInfo& TCOPTradTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCOPTradTemplate", &TBreakdownTradTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCOPTradTemplate::ClassType() const { return StaticClass(); }

// Must run before templates of these classes are looked up by name. A new kind needs an entry in
// the table below as well as its own StaticClass.
void kr::RegisterBreakdownTemplateClasses()
{
    struct TEntry
    {
        // A reference is enough, since it points at the static object inside StaticClass, which
        // outlives this table.
        const TkrClassInfo& Info;
        TExportingTemplateMaker Maker;
    };
    const TEntry Entries[] = {
        {TBreakdownTableTemplate::StaticClass(), &kr::MakeTemplate<TBreakdownTableTemplate>},
        {TBreakdownTradTemplate::StaticClass(), &kr::MakeTemplate<TBreakdownTradTemplate>},
        {TSASTableTemplate::StaticClass(), &kr::MakeTemplate<TSASTableTemplate>},
        {TSASTradTemplate::StaticClass(), &kr::MakeTemplate<TSASTradTemplate>},
        {TCOPTableTemplate::StaticClass(), &kr::MakeTemplate<TCOPTableTemplate>},
        {TCOPTradTemplate::StaticClass(), &kr::MakeTemplate<TCOPTradTemplate>},
    };
    for (const TEntry& E : Entries) {
        kr::RegisterClass(E.Info);
        // The maker is filed under the name held in the class info, so the two registrations
        // cannot drift apart.
        kr::RegisterTemplateClass(E.Info.ClassName(), E.Maker);
    }
}
