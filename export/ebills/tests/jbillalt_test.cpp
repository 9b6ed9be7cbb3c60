// The alternative Precedent S layout of both alternative templates: its
// colours, fills and names in the three shadings, its sheet map against
// the generated workbooks, its groupings, its two print-version pages read
// back from the RTF (merged cells included) and the preview workbook's
// four summaries.

#include "export/billmodel/tests/ebillcase.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/tests/writersources.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/model/exportingsummaryitem.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxstyles.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

namespace {

// #RRGGBB as the writers hold it, blue in the high byte.
constexpr TColor Bgr(uint32_t Rgb) { return ((Rgb >> 16) & 0xFF) | (Rgb & 0xFF00) | ((Rgb & 0xFF) << 16); }

const TCostsBudgetColourType Shadings[] = {cbcColour, cbcGrey, cbcBW};

// The text goes into failure messages only, so a failing case shows its shading. Anything other
// than colour or grey reads as None, matching the N of the workbook names.
const char* ShadingName(TCostsBudgetColourType C)
{
    return C == cbcColour ? "Colour" : C == cbcGrey ? "Grey" : "None";
}

// Fixture holding both alternative templates and the second-generation standard one as a control.
// The templates are asked about the bill through Doc, so a test changes the bill and asks the same
// template objects again instead of building new ones.
class JBAlt : public TEBillCase
{
protected:
    void SetUp() override
    {
        TEBillCase::SetUp();
        // The first parameter carries a type and nothing else: T is taken from the pointer's type
        // and the null pointer is never dereferenced. This lets one lambda build three different
        // template classes with the same constructor arguments.
        auto Make = [](auto* Dummy, const char16_t* Name) {
            using T = std::remove_pointer_t<decltype(Dummy)>;
            auto t = std::make_unique<T>(QString::fromUtf16(Name), u"Electronic Bill Templates"_s, QString(), false,
                                         true, false, false, false, QString());
            t->ResetToDefault();
            return t;
        };
        V1 = Make(static_cast<TJBillTemplateAlt*>(nullptr), u"New Bill (Precedent S Alt)");
        V2 = Make(static_cast<TJBillTemplatev2Alt*>(nullptr), u"Precedent S v2 Alt");
        Standard = Make(static_cast<TJBillTemplatev2*>(nullptr), u"Precedent S v2");
    }

    // Both alternative templates, as the base they are reached through.
    QList<TJBTemplate*> Alts() const { return {V1.get(), V2.get()}; }

    // The rate is 60 an hour, so the profit costs in money equal the minutes: 30 minutes show as
    // 0.50 hours and 30.00. The line is returned so a caller can chain a phase code or part number
    // onto it. Summaries built from these lines need S->Calculate afterwards.
    TJBillSchItem* AddWork(const char* Party, const char* Method, const char* Task, int Minutes)
    {
        TJBillSchItem* Line = NewLine(ewtProfit);
        Line->SetPartyName(QString::fromUtf8(Party));
        Line->SetCommunicationMethod(QString::fromUtf8(Method));
        Line->SetTaskCode(QString::fromLatin1(Task));
        Line->SetTime(Minutes);
        Line->SetRate(Money("60"));
        Line->SetVATRate(Money("20"));
        return Line;
    }

    // Builds a summary tree by hand, without S->Calculate. The level comes from the list passed
    // in: phase, then task, then activity, then grade. Each item carries its own 100 and nothing
    // is added up from its children, so a parent with four grades beneath it still holds 100.
    TJBillSummaryItem* AddSummary(TExportingList* List, const char* Task = "", const char* Grade = "")
    {
        auto* Item = List->Append(std::make_unique<TJBillSummaryItem>(S, ++Natural, List, dtFiles));
        Item->SetAutoSetPhaseFromTask(false);
        Item->SetTaskCode(QString::fromLatin1(Task));
        Item->SetCategoryName(QString::fromUtf8(Grade));
        Item->SetPhaseSummaryProfit(Money("100"));
        return Item;
    }

    // Latin-1 turns each byte into one character, so the RTF reaches the reader unaltered. Call
    // Src.Fresh() before each export: the tests address rows by index and count from that export's
    // own title row.
    TRTFDocument Read() const { return kr::test::RTFStructure(QString::fromLatin1(Src.RTF->RTFBytes())); }
    // The colour a cell of the document is shaded with.
    static TColor Shade(const TRTFDocument& D, const kr::test::TRTFCell& Cell)
    {
        // A shading index of 0 means the cell names no colour of the document's table and is taken
        // as white. So an unshaded cell and one shaded explicitly in white compare equal here.
        return Cell.Shading > 0 ? TColor(D.Colours.at(Cell.Shading)) : TColor(0xFFFFFF);
    }

    // The writers the templates export to. The export calls take only the document, so the tests
    // reach the output through this member: RTF for the print version, XLS for the preview
    // workbook.
    TWriterSources Src;
    std::unique_ptr<TJBillTemplateAlt> V1;
    std::unique_ptr<TJBillTemplatev2Alt> V2;
    std::unique_ptr<TJBillTemplatev2> Standard;
};

// ---- Colours, fills and names ------------------------------------------------

TEST_F(JBAlt, HeaderAndCalculatedColoursByShadingAndTableKind)
{
    struct TCase
    {
        TCostsBudgetColourType Shading;
        int32_t Kind;
        // Written as #RRGGBB and passed through Bgr before comparing: 0xD99594 becomes 0x9495D9.
        // The greys and white read the same both ways, so a forgotten conversion would show up
        // only in the colour cases.
        uint32_t Header, Calculated;
    };
    // In colour, kinds 5 to 8 use as their header the pale calculated colour of kinds 3, 4, 1 and
    // 2, in that order, and leave their calculated cells white. A change to one of those pale
    // shades therefore touches two rows of this table.
    const TCase Cases[] = {
        {cbcColour, 0, 0xD99594, 0xF2DBDB}, {cbcColour, 1, 0xC2D69B, 0xEAF1DD}, {cbcColour, 2, 0xFABF8F, 0xFDE9D9},
        {cbcColour, 3, 0x92CDDC, 0xDAEEF3}, {cbcColour, 4, 0xB2A1C7, 0xE5DFEC}, {cbcColour, 5, 0xDAEEF3, 0xFFFFFF},
        {cbcColour, 6, 0xE5DFEC, 0xFFFFFF}, {cbcColour, 7, 0xEAF1DD, 0xFFFFFF}, {cbcColour, 8, 0xFDE9D9, 0xFFFFFF},
        // A kind outside 0 to 8: white in colour, the header grey in grey.
        {cbcColour, 9, 0xFFFFFF, 0xFFFFFF}, {cbcColour, -1, 0xFFFFFF, 0xFFFFFF},
        {cbcGrey, 0, 0xA6A6A6, 0xD9D9D9},   {cbcGrey, 4, 0xA6A6A6, 0xD9D9D9},   {cbcGrey, 8, 0xA6A6A6, 0xD9D9D9},
        {cbcGrey, 9, 0xA6A6A6, 0xD9D9D9},   {cbcGrey, -1, 0xA6A6A6, 0xD9D9D9},
        {cbcBW, 0, 0xFFFFFF, 0xFFFFFF},     {cbcBW, 3, 0xFFFFFF, 0xFFFFFF},     {cbcBW, 8, 0xFFFFFF, 0xFFFFFF},
        {cbcBW, 9, 0xFFFFFF, 0xFFFFFF},
    };
    for (const TCase& C : Cases) {
        // The shading belongs to the bill, not to the template. The templates are not told of the
        // change, so their answers must be worked out from Doc at each call.
        Doc->SetColourType(C.Shading);
        for (TJBTemplate* T : Alts()) {
            EXPECT_EQ(T->HeaderColour(Doc, C.Kind), Bgr(C.Header)) << ShadingName(C.Shading) << " " << C.Kind;
            EXPECT_EQ(T->CalculatedColour(Doc, C.Kind), Bgr(C.Calculated)) << ShadingName(C.Shading) << " " << C.Kind;
        }
        // The standard layout is white whatever the shading.
        EXPECT_EQ(Standard->HeaderColour(Doc, C.Kind), 0xFFFFFFu);
        EXPECT_EQ(Standard->CalculatedColour(Doc, C.Kind), 0xFFFFFFu);
    }
}

TEST_F(JBAlt, TheBandAndBlockColoursByShading)
{
    struct TCase
    {
        TCostsBudgetColourType Shading;
        uint32_t Totals, Chronology, Part, Phase, Party;
    };
    // The colour row reuses the pale calculated shades of the table kinds: totals that of kind 0,
    // chronology of 3, part of 1, phase of 4 and party of 2. Grey gives one shade for all five and
    // no shading gives white.
    const TCase Cases[] = {{cbcColour, 0xF2DBDB, 0xDAEEF3, 0xEAF1DD, 0xE5DFEC, 0xFDE9D9},
                           {cbcGrey, 0xD9D9D9, 0xD9D9D9, 0xD9D9D9, 0xD9D9D9, 0xD9D9D9},
                           {cbcBW, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}};
    for (const TCase& C : Cases) {
        Doc->SetColourType(C.Shading);
        for (TJBTemplate* T : Alts()) {
            EXPECT_EQ(T->TotalsColour(Doc), Bgr(C.Totals)) << ShadingName(C.Shading);
            EXPECT_EQ(T->ChronologyHeaderColour(Doc), Bgr(C.Chronology)) << ShadingName(C.Shading);
            EXPECT_EQ(T->PartBandColour(Doc), Bgr(C.Part)) << ShadingName(C.Shading);
            EXPECT_EQ(T->PhaseBandColour(Doc), Bgr(C.Phase)) << ShadingName(C.Shading);
            EXPECT_EQ(T->PartyBandColour(Doc), Bgr(C.Party)) << ShadingName(C.Shading);
        }
        // The standard layout has its own fixed grey for part bands. Checking it inside the loop
        // shows that it stays the same under each shading.
        EXPECT_EQ(Standard->PartBandColour(Doc), 0xC0C0C0u);
        EXPECT_EQ(Standard->TotalsColour(Doc), 0xFFFFFFu);
    }
}

TEST_F(JBAlt, TheFillerFillsCalculatedCellsByThemeInColourGreyInGreyAndNotAtAllInNone)
{
    struct TCase
    {
        TCostsBudgetColourType Shading;
        // Theme is an index into the workbook's theme colours, with -1 for no fill at all. A
        // positive tint lightens the theme colour and a negative one darkens it.
        int32_t Kind, Theme;
        double Tint;
    };
    // The grey cases use theme colour 0 darkened by about 15 per cent. Where that colour is white,
    // 255 * 0.85 is about 217, or 0xD9, which agrees with the 0xD9D9D9 that CalculatedColour gives
    // for the same kinds.
    const TCase Cases[] = {{cbcColour, 0, 5, 0.799981688894314}, {cbcColour, 1, 6, 0.799981688894314},
                           {cbcColour, 2, 9, 0.799981688894314}, {cbcColour, 3, 8, 0.799981688894314},
                           {cbcColour, 4, 7, 0.799981688894314}, {cbcGrey, 0, 0, -0.1499984740745262},
                           {cbcGrey, 4, 0, -0.1499984740745262}, {cbcBW, 0, -1, 0},
                           {cbcBW, 4, -1, 0}};
    for (const TCase& C : Cases) {
        Doc->SetColourType(C.Shading);
        for (TJBTemplate* T : Alts()) {
            const TJBTemplate::TCalculatedFill F = T->CalculatedFill(Doc, C.Kind);
            EXPECT_EQ(F.Theme, C.Theme) << ShadingName(C.Shading) << " " << C.Kind;
            // Without a fill the tint has no meaning, so it is compared only when a theme colour
            // is asked for.
            if (C.Theme >= 0)
                EXPECT_DOUBLE_EQ(F.Tint, C.Tint) << ShadingName(C.Shading) << " " << C.Kind;
        }
        // The standard layout answers with the same theme colour for each kind and shading in the
        // table, so its fill depends on neither.
        EXPECT_EQ(Standard->CalculatedFill(Doc, C.Kind).Theme, 7);
    }
}

// The filler adds no fill of its own: each calculated cell's fill must be
// one its first-generation workbook already holds, or the cell is plain.
TEST_F(JBAlt, EveryFirstGenerationWorkbookHoldsTheFillsItsCalculatedCellsAskFor)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // The fixture's Standard is the second-generation template. The first-generation standard
    // workbook needs its own template, which is built here for this test alone.
    auto V1Standard = std::make_unique<TJBillTemplate>(u"New Bill (Precedent S)"_s, QString(), QString(), false, true,
                                                       false, false, false, QString());
    struct TCase
    {
        const char16_t* File;
        TCostsBudgetColourType Shading;
        TJBTemplate* T;
    };
    const TCase Cases[] = {{u"New Bill Template.xlsx", cbcColour, V1Standard.get()},
                           {u"New Bill Template Alt-C.xlsx", cbcColour, V1.get()},
                           {u"New Bill Template Alt-G.xlsx", cbcGrey, V1.get()},
                           {u"New Bill Template Alt-N.xlsx", cbcBW, V1.get()}};
    for (const TCase& C : Cases) {
        const QString File = QString::fromUtf16(C.File);
        // The workbook is generated into the temporary folder when its name matches. A file name
        // that matches no entry writes nothing, and the test then stops at the Opened check below.
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == File)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        TXLSXInjector Filler(Dir.filePath(File), Dir.filePath(u"out.xlsx"_s));
        ASSERT_TRUE(Filler.Opened()) << File.toStdString();
        Doc->SetColourType(C.Shading);
        for (int32_t Kind = TJBTemplate::tkLegalTeam; Kind <= TJBTemplate::tkBudgetComparison; ++Kind) {
            // A new style for each kind, so that no fill is carried over from the kind before.
            TXLSXiStyle Style(&Filler);
            C.T->ApplyCalculatedFill(Doc, Style, Kind);
            // FindStyleID gives an index into the cell formats, and the format there names the
            // fill in use. In an xlsx file fills 0 and 1 are reserved, for none and for a fixed
            // grey pattern, so a real colour must have an index above 1.
            const int Fill = Filler.CellFormats().at(size_t(Filler.FindStyleID(Style))).FillID;
            if (C.Shading == cbcBW)
                EXPECT_EQ(Fill, 0) << "no fill";
            else
                EXPECT_GT(Fill, 1) << File.toStdString() << " " << Kind;
        }
    }
}

TEST_F(JBAlt, TheWorkbookNameFollowsTheShadingAndThePreview)
{
    struct TCase
    {
        TCostsBudgetColourType Shading;
        const char16_t *Version1, *Version2, *Preview;
    };
    const TCase Cases[] = {
        {cbcColour, u"New Bill Template Alt-C.xlsx", u"Precedent S Template v2 Alt-C.xlsx",
         u"Precedent S Template v2 Alt-C-P.xlsx"},
        {cbcGrey, u"New Bill Template Alt-G.xlsx", u"Precedent S Template v2 Alt-G.xlsx",
         u"Precedent S Template v2 Alt-G-P.xlsx"},
        {cbcBW, u"New Bill Template Alt-N.xlsx", u"Precedent S Template v2 Alt-N.xlsx",
         u"Precedent S Template v2 Alt-N-P.xlsx"},
    };
    // The names of the generated workbooks, gathered once. They tie the expected names to files
    // that exist, so a template and this table cannot agree on a name for which no workbook is
    // written.
    QStringList Shipped;
    for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
        Shipped << W.FileName;
    for (const TCase& C : Cases) {
        Doc->SetColourType(C.Shading);
        EXPECT_EQ(V1->XLSXTemplateName(Doc, false), QString::fromUtf16(C.Version1));
        // The first generation gives the same name with and without the preview flag. Only the
        // second generation has separate workbooks ending in -P.
        EXPECT_EQ(V1->XLSXTemplateName(Doc, true), QString::fromUtf16(C.Version1)) << "the preview flag is ignored";
        EXPECT_EQ(V2->XLSXTemplateName(Doc, false), QString::fromUtf16(C.Version2));
        EXPECT_EQ(V2->XLSXTemplateName(Doc, true), QString::fromUtf16(C.Preview));
        // Every name is a workbook the build writes.
        for (const QString& Name : {V1->XLSXTemplateName(Doc, false), V2->XLSXTemplateName(Doc, false),
                                    V2->XLSXTemplateName(Doc, true)})
            EXPECT_TRUE(Shipped.contains(Name)) << Name.toStdString();
    }
}

// The map of every logical sheet, and the generated workbooks have their
// sheets where it says, the preview's as well.
TEST_F(JBAlt, TheSheetMapMatchesEveryAlternativeWorkbookNormalAndPreview)
{
    // Each pair is a logical sheet number and its place in the workbook. The two orders differ:
    // logical 6 and 7 change places, and logical 14 stands ninth, ahead of 8 to 13.
    const int32_t Map[][2] = {{1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 8},   {7, 7},
                              {8, 11},  {9, 12},  {10, 10}, {11, 13}, {12, 14}, {13, 15}, {14, 9}};
    // Counts the workbooks checked. If the family filter matched nothing, the loop would pass
    // without testing anything; the count of 6 is three shadings, each with a normal and a preview
    // workbook.
    int Workbooks = 0;
    for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks()) {
        if (W.Family != kr::ebills::TShippedFamily::Version2Alt)
            continue;
        ++Workbooks;
        for (const auto& M : Map) {
            // The map is held in two places, the template and the description of the generated
            // workbook. Both are compared with the same table, so moving a sheet in one of them
            // alone fails here.
            EXPECT_EQ(V2->SheetNumber(M[0], W.Preview), M[1]) << M[0];
            EXPECT_EQ(W.SheetNumberOf(M[0]), M[1]) << W.FileName.toStdString() << " " << M[0];
        }
    }
    EXPECT_EQ(Workbooks, 6);
    // Other numbers map as in the standard layout.
    EXPECT_EQ(V2->SheetNumber(15, false), Standard->SheetNumber(15, false));
    // Logical 15 is not in the map above, so it shows that numbers the alternative layout does not
    // move give the standard layout's answer, with and without the preview.
    EXPECT_EQ(V2->SheetNumber(15, true), Standard->SheetNumber(15, true));
    // The preview's tab of the detailed bill, sheet 9, is the one zoomed.
    const QList<double> Zoom = V2->PreviewInfo();
    // Tab indexes start at 0 with workbook sheet 2, hence the subtraction of 2 below: the detailed
    // bill on sheet 9 is tab 7, the one with a zoom of 3.0. The size must hold before the entries
    // are read.
    ASSERT_EQ(Zoom.size(), 17);
    for (int Tab = 0; Tab < Zoom.size(); ++Tab)
        EXPECT_EQ(Zoom.at(Tab), Tab == V2->SheetNumber(TJBTemplate::lsDetailedBill, true) - 2 ? 3.0 : 1.0) << Tab;
}

// The first-generation filler looks its parts up by name and its links
// name the assessed costs sheet by title: both must be the generated
// workbook's.
TEST_F(JBAlt, TheFirstGenerationNamesAreThoseOfItsGeneratedWorkbooks)
{
    int Workbooks = 0;
    for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks()) {
        if (W.Family != kr::ebills::TShippedFamily::NewBillAlt)
            continue;
        ++Workbooks;
        const std::pair<int, QString> Sheets[] = {
            {1, V1->FrontSheetName()},          {2, V1->CertificatesSheetName()}, {3, V1->NarrativeSheetName()},
            {4, V1->ChronologySheetName()},     {8, V1->PhaseSummarySheetName()}, {9, V1->TaskSummarySheetName()},
            {11, V1->PartSummarySheetName()}};
        for (const auto& [Logical, Part] : Sheets)
            EXPECT_EQ(W.SheetOf(Logical)->PartName, Part) << W.FileName.toStdString() << " " << Logical;
        // Titles and part names are separate things: the sheets above are compared by part name,
        // while this one is compared by the title that the links spell out. Renaming the sheet
        // would break those links.
        EXPECT_EQ(W.SheetOf(TJBTemplate::lsSAC)->Title, V1->SACSheetTitle());
        const std::pair<QString, QString> Tables[] = {{u"LTM_List"_s, V1->LTMTableName()},
                                                      {u"SAC_Table"_s, V1->SACTableName()},
                                                      {u"Funding_List"_s, V1->FundingTableName()},
                                                      {u"BillDetail_List"_s, V1->DetailTableName()},
                                                      {u"SumCosts"_s, V1->BudgetTableName()}};
        for (const auto& [Name, Part] : Tables) {
            // A table missing from the workbook would otherwise pass unnoticed, as the comparison
            // in the loop runs only for a name that matches.
            bool Found = false;
            for (const kr::ebills::TShippedTable& t : W.Tables)
                if (t.Name == Name) {
                    EXPECT_EQ(t.PartName, Part) << Name.toStdString();
                    Found = true;
                }
            EXPECT_TRUE(Found) << Name.toStdString();
        }
    }
    EXPECT_EQ(Workbooks, 3);
    EXPECT_EQ(V1->SACSheetTitle(), u"SAC"_s);
    for (TJBTemplate* T : Alts()) {
        EXPECT_EQ(T->FundingTableTitle(), u"FUNDING & PARTS"_s);
        EXPECT_EQ(T->SACTitle(), u"SUMMARILY ASSESSED COSTS"_s);
        EXPECT_TRUE(T->WantPartyOrderColumn());
    }
    EXPECT_FALSE(Standard->WantPartyOrderColumn());
}

// SetTemplateVariables runs once, before the flag is changed, and the answers must still follow
// each change. The grouping is therefore read from the bill at the time of the call. Party
// grouping has no setting of its own here and goes with the phases.
TEST_F(JBAlt, ThePhaseAndPartyGroupingsFollowTheBill)
{
    for (TJBTemplate* T : Alts())
        T->SetTemplateVariables(Doc);
    for (const bool ByPhases : {true, false}) {
        Doc->SetGroupByPhases(ByPhases);
        for (TJBTemplate* T : Alts()) {
            EXPECT_EQ(T->GroupByPhase(Doc), ByPhases);
            EXPECT_EQ(T->GroupByParty(Doc), ByPhases) << "parties group only within phases";
        }
        EXPECT_FALSE(Standard->GroupByPhase(Doc));
        EXPECT_FALSE(Standard->GroupByParty(Doc));
    }
}

// An Alt export with the phases ungrouped keeps the phase and party
// columns and writes no band rows.
TEST_F(JBAlt, TheDetailedBillBandsByPhaseAndPartyOnlyWhileThePhasesGroup)
{
    V2->SetTemplateVariables(Doc);
    // Both lines share a phase and differ in party, which gives one phase band with two party
    // bands under it. That is 2 heading rows, 3 bands and 2 lines, or 7 rows; ungrouped, the bands
    // go and 4 remain.
    AddWork("Court", "Letter", "JA10", 6)->SetPhaseCode(u"JA00"_s);
    AddWork("Insurer", "Letter", "JA10", 6)->SetPhaseCode(u"JA00"_s);
    for (const bool ByPhases : {true, false}) {
        Src.Fresh();
        Doc->SetGroupByPhases(ByPhases);
        V2->ExportDetailedBillRTF(Doc);
        const QList<TRTFRow> Rows = Read().Rows();
        // Title and header, then a phase band and two party bands.
        ASSERT_EQ(Rows.size(), ByPhases ? 7 : 4) << ByPhases;
        // While the bands name the phase and the party, the lines need no columns for them, so
        // there are 10 cells. Ungrouped, both columns come back and there are 12. The last row is
        // a bill line and must have as many cells as the header.
        EXPECT_EQ(Rows.at(1).Cells.size(), ByPhases ? 10 : 12);
        EXPECT_EQ(Rows.last().Cells.size(), ByPhases ? 10 : 12);
    }
}

// ---- Print version ---------------------------------------------------------------

TEST_F(JBAlt, TheTaskPageBandsEachTaskMergesAnActivitysGradesAndSubtotalsEveryTask)
{
    // No shading is chosen on purpose: the task band must show its colour even here, while the
    // header and the Total Bill block turn white.
    Doc->SetColourType(cbcBW);
    TJBillSummaryItem* Phase = AddSummary(S->PhaseSummary());
    TJBillSummaryItem* Task = AddSummary(Phase->Items(), "JA10");
    TJBillSummaryItem* One = AddSummary(Task->Items());
    AddSummary(One->Items(), "", "A");
    TJBillSummaryItem* Three = AddSummary(Task->Items());
    for (const char* Grade : {"B", "C", "D"})
        AddSummary(Three->Items(), "", Grade);
    TJBillSummaryItem* Second = AddSummary(Phase->Items(), "JA20");
    // The inner call adds the activity and the outer one its grade, so this task has a single
    // grade row.
    AddSummary(AddSummary(Second->Items())->Items(), "", "E");
    // The band rows are compared with the task's name. An empty name would let a blank band pass.
    ASSERT_FALSE(Task->Taskname().isEmpty());
    for (TJBTemplate* T : Alts()) {
        Src.Fresh();
        T->ExportSummaryByTaskRTF(Doc);
        const TRTFDocument D = Read();
        const QList<TRTFRow> Rows = D.Rows();
        // Title, Total Bill block, header; band, four grade rows, subtotal;
        // band, one grade row, subtotal; grand total.
        ASSERT_EQ(Rows.size(), 14);
        // The right edges of the twelve header cells. The grand total at the end of the page is
        // checked against the same positions.
        EXPECT_EQ(Rows.at(3).Edges(), (QList<int>{3400, 4025, 4820, 6066, 7200, 8390, 9580, 10715, 11850, 12926,
                                                   14110, 15590}));
        EXPECT_EQ(Rows.at(3).Texts().at(1), u"LTM"_s);
        // The band keeps its colour with no shading; the header is white.
        EXPECT_EQ(Rows.at(4).Cells.size(), 1);
        EXPECT_EQ(Rows.at(4).Text(), Task->Taskname());
        EXPECT_TRUE(Rows.at(4).Cells.at(0).RunWith(Task->Taskname())->Bold);
        EXPECT_EQ(Shade(D, Rows.at(4).Cells.at(0)), Bgr(0xDAEEF3));
        EXPECT_EQ(Shade(D, Rows.at(3).Cells.at(0)), 0xFFFFFFu);
        EXPECT_EQ(Shade(D, Rows.at(1).Cells.at(1)), 0xFFFFFFu) << "the Total Bill block";
        // One grade: not merged; three: one merged cell over three rows.
        const std::pair<int, char> Merges[] = {{5, 0}, {6, 'f'}, {7, 'm'}, {8, 'm'}};
        for (const auto& [Row, Merge] : Merges)
            EXPECT_EQ(Rows.at(Row).Cells.at(0).VMerge, Merge) << Row;
        EXPECT_EQ(Rows.at(6).Texts().mid(1, 2), (QStringList{u"B"_s, QString()}));
        // A continuing cell is written empty, as the text stands in the first cell of the merge.
        EXPECT_TRUE(Rows.at(7).Texts().at(0).isEmpty());
        EXPECT_FALSE(Rows.at(5).RunWith(u"100.00"_s)->Bold) << "grade rows are never bold";
        // Every task gets its subtotal, without a label, figures bold.
        for (const int Sub : {9, 12}) {
            EXPECT_EQ(Rows.at(Sub).Cells.size(), 12);
            EXPECT_TRUE(Rows.at(Sub).Texts().at(0).isEmpty() && Rows.at(Sub).Texts().at(1).isEmpty());
            EXPECT_TRUE(Rows.at(Sub).RunWith(u"100.00"_s)->Bold) << Sub;
        }
        EXPECT_EQ(Rows.at(10).Text(), Second->Taskname());
        const TRTFRow& Grand = Rows.last();
        EXPECT_EQ(Grand.Cells.size(), 11);
        EXPECT_EQ(Grand.Texts().at(0), u"Grand Total"_s);
        // The edge at 4025 is missing: after the label, one cell spans the second and third
        // columns. That is why this row has 11 cells and not 12.
        EXPECT_EQ(Grand.Edges().mid(0, 3), (QList<int>{3400, 4820, 6066}));
    }
}

TEST_F(JBAlt, TheCommunicationsPageMergesPartiesAndMethodsAndShadesEachPartysSubtotal)
{
    // Set before S->Calculate, so that the calculation below already sees the party-based layout
    // of the communications summary.
    Doc->SetAltCommsSummary(true);
    // One party with one method of one task; one with two methods of two
    // tasks each.
    AddWork("Court", "Letter", "JA10", 30);
    for (const char* Method : {"Letter", "Telephone"})
        for (const char* Task : {"JA10", "JA20"})
            AddWork("Insurer", Method, Task, 6);
    S->Calculate(false, dtFiles);
    // One top-level entry for each party. The row positions used below depend on this, so the test
    // stops here if the grouping differs.
    ASSERT_EQ(S->CommsSummary()->Count(), 2);
    Doc->SetColourType(cbcColour);
    for (TJBTemplate* T : Alts()) {
        Src.Fresh();
        T->ExportCommsSummaryRTF(Doc);
        const TRTFDocument D = Read();
        const QList<TRTFRow> Rows = D.Rows();
        // Title, header; one row and its subtotal; four rows and theirs;
        // the grand total.
        ASSERT_EQ(Rows.size(), 10);
        EXPECT_EQ(Rows.at(1).Texts(), (QStringList{u"External Party Name"_s, u"Communication Method"_s,
                                                   u"Task Name"_s, u"Time"_s, u"Base Profit Costs"_s}));
        EXPECT_EQ(Rows.at(1).Edges(), (QList<int>{3684, 5839, 12359, 13379, 15420}));
        EXPECT_EQ(Rows.at(2).Texts().mid(0, 2), (QStringList{u"Court"_s, u"Letter"_s}));
        EXPECT_EQ(Rows.at(2).Cells.at(0).VMerge, 0);
        EXPECT_EQ(Rows.at(2).Cells.at(1).VMerge, 0);
        EXPECT_FALSE(Rows.at(2).RunWith(u"0.50"_s)->Bold) << "rows are never bold";
        // The subtotal repeats the one row's figures, shaded, unlabelled.
        const TRTFRow& Court = Rows.at(3);
        // The first three columns are joined into a single cell ending at 12359, and the time and
        // cost columns keep the header's edges.
        EXPECT_EQ(Court.Edges(), (QList<int>{12359, 13379, 15420}));
        EXPECT_EQ(Court.Texts(), (QStringList{QString(), u"0.50"_s, u"30.00"_s}));
        EXPECT_TRUE(Court.RunWith(u"0.50"_s)->Bold);
        for (const kr::test::TRTFCell& Cell : Court.Cells)
            EXPECT_EQ(Shade(D, Cell), Bgr(0xFDE9D9));
        // The party one merged cell over its four rows, each method one
        // over its two.
        const char Party[] = {'f', 'm', 'm', 'm'}, Method[] = {'f', 'm', 'f', 'm'};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Rows.at(4 + i).Cells.at(0).VMerge, Party[i]) << i;
            EXPECT_EQ(Rows.at(4 + i).Cells.at(1).VMerge, Method[i]) << i;
            EXPECT_EQ(Shade(D, Rows.at(4 + i).Cells.at(0)), 0xFFFFFFu);
        }
        EXPECT_EQ(Rows.at(4).Texts().at(0), u"Insurer"_s);
        EXPECT_EQ(Rows.at(6).Texts().mid(0, 2), (QStringList{QString(), u"Telephone"_s}));
        // Four lines of 6 minutes make 24 minutes, 0.40 hours and 24.00. With Court's 30 minutes
        // the grand total is 54 minutes, 0.90 hours and 54.00.
        EXPECT_EQ(Rows.at(8).Texts(), (QStringList{QString(), u"0.40"_s, u"24.00"_s}));
        EXPECT_EQ(Rows.at(9).Texts().mid(3), (QStringList{u"0.90"_s, u"54.00"_s}));
        EXPECT_TRUE(Rows.at(9).RunWith(u"0.90"_s)->Bold);
    }
    // Without shading the subtotal is white.
    Doc->SetColourType(cbcBW);
    Src.Fresh();
    V2->ExportCommsSummaryRTF(Doc);
    const TRTFDocument D = Read();
    EXPECT_EQ(Shade(D, D.Rows().at(3).Cells.at(1)), 0xFFFFFFu);
}

// ---- The preview workbook ------------------------------------------------------------

class JBAltPreview : public JBAlt
{
protected:
    // The workbook is written to disk once for each test and then opened. Reopen reads that file,
    // so it has to come after the loop that generates it.
    void SetUp() override
    {
        JBAlt::SetUp();
        ASSERT_TRUE(Dir.isValid());
        const QString Name = u"Precedent S Template v2 Alt-C-P.xlsx"_s;
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == Name)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        Reopen();
        Doc->SetWantXLSSummaries(true);
    }
    // Replaces the engine with a new one read from the file, which drops all that was written or
    // marked before. References obtained from Sheet belong to the old engine and must not be kept
    // across this call.
    void Reopen()
    {
        Src.XLS = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Src.XLS, Dir.filePath(u"Precedent S Template v2 Alt-C-P.xlsx"_s));
    }
    // Goes through the preview's sheet map, so the tests name sheets by logical number and follow
    // the map if it changes.
    kr::TWorksheet& Sheet(int32_t Logical) { return Src.XLS->Workbook().Sheet(V2->SheetNumber(Logical, true)); }
    QString Text(int32_t Logical, int Row, int Col) { return Sheet(Logical).Value(Row, Col).AsText(); }
    // Marks rows First to 8 of column 1, to see which the writer leaves
    // alone.
    void Mark(int32_t Logical, int First = 5)
    {
        for (int r = First; r <= 8; ++r)
            Sheet(Logical).SetValue(r, 1, kr::TXLValue(u"kept"_s));
    }

    QTemporaryDir Dir;
};

TEST_F(JBAltPreview, ThePartSummaryHasNoPartNumberAndItsGrandTotalNeverAboveRowSeven)
{
    struct TCase
    {
        int Parts;
        int GrandRow;
    };
    // Parts are listed from row 5 and the grand total follows them, but not above row 7. One part
    // fills row 5 and leaves row 6 alone; four fill rows 5 to 8 and push the total to 9; none
    // still puts it on 7.
    for (const TCase C : {TCase{1, 7}, TCase{4, 9}, TCase{0, 7}}) {
        Reopen();
        // Reopen renews the workbook but not the bill, so the parts and lines of the previous case
        // are removed here. Otherwise they would be counted again.
        S->PartRefs()->Clear();
        if (S->PartCount() > 0)
            S->FirstExportPart()->Items()->Clear();
        for (int i = 0; i < C.Parts; ++i) {
            auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
            Ref->SetIsPartRef(true);
            Ref->SetPartNo(i + 1);
            Ref->SetDescription(u"Part %1"_s.arg(i + 1));
            Ref->SetVatRate(Money("20"));
            TJBillSchItem* Line = AddWork("", "", "JA10", 100);
            // The reference is the part's position in the list, from 0, while the part number
            // counts from 1: the first part has reference 0 and number 1.
            Line->SetPartRefID(i);
            Line->AddATEPartNo(i + 1);
        }
        // A line outside every part counts in the phases but not the parts.
        AddWork("", "", "JA10", 60)->AddATEPartNo(99);
        S->Calculate(false, dtFiles);
        Mark(TJBTemplate::lsSummaryByPart);
        V2->ExportSummaryByPartXLS(Doc);
        for (int i = 0; i < C.Parts; ++i)
            EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 5 + i, 1), u"Part %1"_s.arg(i + 1)) << C.Parts;
        if (C.Parts == 1)
            EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 6, 1), u"kept"_s);
        EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, C.GrandRow, 1), u"Grand Total"_s) << C.Parts;
        // Each part has one line of 100 minutes at 60 an hour, hence 100 for each part. The 60
        // from the line outside the parts must not appear.
        EXPECT_EQ(Sheet(TJBTemplate::lsSummaryByPart).Value(C.GrandRow, 4).Number(), 100.0 * C.Parts);
        EXPECT_EQ(Sheet(TJBTemplate::lsSummaryByPart).Value(C.GrandRow, 10).Number(), S->PartRefGrandTotal().ToDouble());
        EXPECT_TRUE(Sheet(TJBTemplate::lsSummaryByPart).Format(C.GrandRow, 10).Bold);
        // The Total Bill is the parts' figure, not the phases' (none here).
        EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 2, 10), S->TotalStr(u"PartRefTotalBillStr"_s));
        // Guards the check above: if the two strings were equal, writing the wrong one would go
        // unnoticed.
        EXPECT_NE(S->TotalStr(u"PartRefTotalBillStr"_s), S->TotalStr(u"PhaseSummaryTotalBillStr"_s));
        EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 4, 1), u"Part Name"_s) << "the workbook's own heading";
    }
}

TEST_F(JBAltPreview, ThePhaseAndTaskSummariesPutAShortGrandTotalOnRowSeven)
{
    Mark(TJBTemplate::lsSummaryByPhase);
    Mark(TJBTemplate::lsSummaryByTask);
    TJBillSummaryItem* Phase = AddSummary(S->PhaseSummary());
    // One item at each level, so each summary has a single data row on row 5. Row 6 then stays as
    // it was between that row and the grand total.
    AddSummary(AddSummary(AddSummary(Phase->Items(), "JA10")->Items())->Items(), "", "A");
    V2->ExportSummaryByPhaseXLS(Doc);
    V2->ExportSummaryByTaskXLS(Doc);
    for (const int32_t Logical : {TJBTemplate::lsSummaryByPhase, TJBTemplate::lsSummaryByTask}) {
        EXPECT_EQ(Text(Logical, 6, 1), u"kept"_s) << Logical;
        EXPECT_EQ(Text(Logical, 7, 1), u"Grand Total"_s) << Logical;
        EXPECT_EQ(Text(Logical, 8, 1), u"kept"_s) << Logical;
    }
    EXPECT_EQ(Text(TJBTemplate::lsSummaryByTask, 5, 4), u"A"_s);
}

TEST_F(JBAltPreview, TheCommunicationsSummaryGroupsByPartyFromRowFour)
{
    // This sheet's data starts on row 4, one row higher than in the other summaries, so the marks
    // start there too.
    Mark(TJBTemplate::lsCommsSummary, 4);
    V2->ExportCommsSummaryXLS(Doc);
    EXPECT_EQ(Text(TJBTemplate::lsCommsSummary, 4, 1), u"kept"_s) << "no communications: row 4 untouched";
    EXPECT_EQ(Text(TJBTemplate::lsCommsSummary, 5, 1), u"Grand Total"_s);
    EXPECT_EQ(Text(TJBTemplate::lsCommsSummary, 3, 1), u"External Party Name"_s);

    Doc->SetAltCommsSummary(true);
    AddWork("Court", "Letter", "JA10", 30);
    for (const char* Task : {"JA10", "JA20"})
        AddWork("Insurer", "Letter", Task, 6);
    S->Calculate(false, dtFiles);
    // Written over the first export without reopening. Row 5 changes from the grand total to
    // Insurer, and the mark in row 6 must give way to an empty cell, so the writer has to clear
    // the repeated party name and not merely skip it.
    V2->ExportCommsSummaryXLS(Doc);
    // The one-row party in bold without a total; the other's two rows and
    // its total; then the grand total.
    const QStringList Column1 = {u"Court"_s, u"Insurer"_s, QString(), u"Insurer Total"_s, u"Grand Total"_s};
    for (int i = 0; i < Column1.size(); ++i)
        EXPECT_EQ(Text(TJBTemplate::lsCommsSummary, 4 + i, 1), Column1.at(i)) << i;
    EXPECT_EQ(Text(TJBTemplate::lsCommsSummary, 6, 2), QString()) << "the method on its first row only";
    // With no total row of its own, the one-row party is in bold because its row serves as the
    // total. The print version differs: there a party with one row still gets a subtotal.
    EXPECT_TRUE(Sheet(TJBTemplate::lsCommsSummary).Format(4, 3).Bold);
    EXPECT_FALSE(Sheet(TJBTemplate::lsCommsSummary).Format(5, 3).Bold);
    // Two lines of 6 minutes are 12 minutes, or 0.2 hours. Adding Court's 30 gives 42 minutes, or
    // 0.7, in the grand total.
    EXPECT_DOUBLE_EQ(Sheet(TJBTemplate::lsCommsSummary).Value(7, 4).Number(), 0.2);
    EXPECT_DOUBLE_EQ(Sheet(TJBTemplate::lsCommsSummary).Value(8, 4).Number(), 0.7);
}

} // namespace
