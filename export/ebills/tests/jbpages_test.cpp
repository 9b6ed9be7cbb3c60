// The sheets every Precedent S template shares: the print-version pages
// read back from the RTF, and the filler's cells, formulas and validation
// in a generated "New Bill Template.xlsx".

#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/limitation.h"
#include "export/billmodel/tests/ebillcase.h"
#include "export/billmodel/tests/feeclaimcase.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/ebills/tests/writersources.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingsummaryitem.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "writers/rtfengine.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsx/tests/xlsxcheck.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstrings.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

namespace {

using TSources = TWriterSources;

// A part whose own description holds RTF's characters: it must print as
// typed wherever it lands.
const QString Braces = uR"(Fee {agreed} \ not \par a paragraph)"_s;

// Common fixture for the printed pages and base of the two workbook fixtures below. A test fills
// the export model S, the document Doc or the bill itself, calls one of T's export methods and
// reads the output back through Src: Read turns the RTF written so far into rows and cells, which
// are then compared by position. Output adds up in Src until Fresh is called, so a test that
// exports twice must decide whether it wants both results or only the last.
class JBPages : public TEBillCase
{
protected:
    // Run by the framework before each test, but some tests of the derived fixtures call their
    // SetUp again in the body to go on with an empty case. Whatever is added here must therefore
    // bear being run twice on the same object.
    void SetUp() override
    {
        // The presets are registered before the base class builds the case, the mirror image of
        // the order in TearDown.
        App.SetPresets(&Presets);
        TEBillCase::SetUp();
        T = std::make_unique<TJBillTemplate>(u"New Bill (Precedent S)"_s, u"Electronic Bill Templates"_s, QString(),
                                             false, true, false, false, false, QString());
        T->ResetToDefault();
    }

    // The presets the program points at go last, after the bill and the
    // template that may still reach them.
    void TearDown() override
    {
        T.reset();
        // Bill is inherited, and members of a base class are destroyed after those of the derived
        // class. Left to itself the bill would outlive Presets, so it is dropped by hand while
        // they still exist.
        Bill.reset();
    }

    // Natural is a running number raised for each item made, so parties added one after the other
    // have numbers of their own. The list takes the line over.
    void AddParty(const char* Name)
    {
        auto Line = std::make_unique<TExportingCasePartyItem>(Doc, ++Natural, Doc->CaseParties(), dtCaseParty);
        Line->SetDescription(QString::fromUtf8(Name));
        Doc->CaseParties()->Append(std::move(Line));
    }

    // Makes a preset in two halves tied by the same description: the certificate with its wording,
    // and the entry in the group that picks it. The wording is the name with " text" added, so a
    // test can tell that the certificate's value was printed and not its name. Join governs the
    // conjunction printed before this certificate, not after it.
    void AddPreset(TCertificateGroup* Group, const char* Name, TCertificateJoin Join, bool Post)
    {
        TValuePreset* Cert = Presets.Certificates().AddNew();
        Cert->SetDescription(QString::fromUtf8(Name));
        Cert->SetValue(QString::fromUtf8(Name) + u" text"_s);
        TCertificateGrouping* G = Group->CertList().AddNew();
        G->SetDescription(QString::fromUtf8(Name));
        G->SetJoin(Join);
        G->SetPostAssessment(Post);
    }

    // No is the number that prints, counted from one, while AddWork reaches the same reference by
    // its place in the list, counted from zero: the part added first with No 1 is RefID 0. The
    // list owns the part; the pointer is only for setting more on it.
    TJBillPart* AddRef(int32_t No, const char* Description, const char* Vat)
    {
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(No);
        Ref->SetDescription(QString::fromUtf8(Description));
        Ref->SetVatRate(Money(Vat));
        return Ref;
    }

    // The line has no time, rate or lump sum yet. A test that needs amounts sets these on the
    // returned line and then calls Calculate; the VAT rate of 20 stands unless the test sets
    // another.
    TJBillSchItem* AddWork(int32_t RefID, const QString& Description)
    {
        TJBillSchItem* Line = NewLine(ewtProfit, "20");
        Line->SetPartRefID(RefID);
        Line->Date()->SetDateStr(u"05/01/2024"_s);
        Line->SetDescription(Description);
        Line->SetVATRate(Money("20"));
        return Line;
    }

    // Latin-1 maps each byte to one character, so the RTF reaches the reader unchanged. The whole
    // output is parsed each time, including what earlier exports wrote since the last Fresh.
    TRTFDocument Read() const { return kr::test::RTFStructure(QString::fromLatin1(Src.RTF->RTFBytes())); }

    static QStringList RowTexts(const TRTFDocument& D)
    {
        QStringList Out;
        for (const TRTFRow& Row : D.Rows())
            Out << Row.Text();
        return Out;
    }

    // Members are destroyed in reverse order, so Presets, declared first, is still there while Src
    // and T go.
    TkrPresetsBase Presets;
    TSources Src;
    std::unique_ptr<TJBillTemplate> T;
};

// ---- Front sheet -------------------------------------------------------------

TEST_F(JBPages, TheFrontSheetJoinsPartiesWithAConjunctionBetweenEachPair)
{
    // A conjunction stands between neighbours only, so the count is one less than the parties:
    // three parties give two, and a single party gives none.
    struct TCase
    {
        int Parties;
        int Conjunctions;
    };
    for (const TCase C : {TCase{3, 2}, TCase{1, 0}}) {
        // Both passes share one document, so the output and the parties of the pass before are
        // cleared first; otherwise the second pass would count the conjunctions of the first.
        Src.Fresh();
        Doc->CaseParties()->Clear();
        for (int i = 0; i < C.Parties; ++i)
            AddParty(QStringLiteral("Party %1").arg(i + 1).toUtf8().constData());
        T->ExportFrontSheetRTF(Doc);
        const QStringList Rows = RowTexts(Read());
        EXPECT_EQ(Rows.count(u"- and -"_s), C.Conjunctions) << C.Parties;
        EXPECT_EQ(Rows.first(), u"VAT NUMBER"_s);
        // No matter is named: its phrase's row is left out, while the empty
        // "between" phrase still has its own.
        EXPECT_FALSE(Rows.join(u'|').contains(u"IN THE MATTER OF"_s));
        EXPECT_TRUE(Rows.contains(u"B E T W E E N"_s));
        EXPECT_TRUE(Rows.last().startsWith(u"Produced by "_s)) << Rows.last().toStdString();
    }
}

// ---- Certificates -----------------------------------------------------------

TEST_F(JBPages, APresetAlternativePrintsTheConjunctionAndAnAdditionNone)
{
    // Four certificates, three before assessment and one after it, cover the joins: "or" between
    // two, a plain addition, and an "or" on the first of a pass, where there is nothing to join
    // to.
    TCertificateGroup* Group = Presets.CertificateGroups().AddNew();
    Group->SetDescription(u"Inter Partes"_s);
    AddPreset(Group, "First", cjOr, false);
    AddPreset(Group, "Second", cjOr, false);
    AddPreset(Group, "Third", cjAnd, false);
    AddPreset(Group, "After", cjOr, true);
    Doc->SetUsePresetCertificates(true);
    // The group was named "Inter Partes" above: the document finds it whatever the case of the
    // letters.
    Doc->SetCertificateGroup(u"INTER PARTES"_s);
    T->ExportCertificatesRTF(Doc);
    QStringList Rows = RowTexts(Read());
    // The empty rows between certificates are dropped so that neighbours can be compared by index.
    // A null QString equals an empty one, so this removes each row without text.
    Rows.removeAll(QString());
    const qsizetype Second = Rows.indexOf(u"Second text"_s);
    // A missing row gives -1, and the assertion ends the test before that is used to reach the
    // neighbouring rows.
    ASSERT_GT(Second, 0) << Rows.join(u'|').toStdString();
    // Second carries the "or" and it prints right above its text. Third is an addition and follows
    // Second directly. First also carries "or" but opens its pass, so it has none above it; that
    // leaves one "or" on the whole page, as counted below.
    EXPECT_EQ(Rows.at(Second - 1), u"or"_s);
    EXPECT_EQ(Rows.at(Second - 2), u"First text"_s);
    EXPECT_EQ(Rows.at(Second + 1), u"Third text"_s);
    // The post-assessment pass opens with its own heading and its first
    // certificate takes no conjunction.
    const qsizetype Post = Rows.indexOf(u"POST ASSESSMENT CERTIFICATES"_s);
    ASSERT_GT(Post, Second);
    // Two rows on, because one other row with text stands between the heading and the first
    // certificate. Here too the certificate's own "or" must not print, for nothing precedes it in
    // this pass.
    EXPECT_EQ(Rows.at(Post + 2), u"After text"_s);
    EXPECT_EQ(Rows.first(), u"PRE ASSESSMENT CERTIFICATES"_s);
    EXPECT_EQ(Rows.count(u"or"_s), 1);

    // Each pass stands on one page with its signature block: every row of
    // a pass is kept with the next but the rows of its last line.
    const QList<TRTFRow> All = Read().Rows();
    // The heading is looked up again, since All still holds the empty rows and the indices found
    // in Rows do not fit it. The loop stops at the first match.
    qsizetype PostRow = -1;
    for (qsizetype i = 0; i < All.size() && PostRow < 0; ++i)
        if (All[i].Text().contains(u"POST ASSESSMENT CERTIFICATES"_s))
            PostRow = i;
    // The checks below count back four rows from the heading; with more than four above it the
    // first loop has at least one row to look at.
    ASSERT_GT(PostRow, 4);
    // The pre-assessment pass, its gap line (two rows), and the post pass.
    for (qsizetype i = 0; i < PostRow - 4; ++i)
        EXPECT_TRUE(All[i].KeepWithNext) << i << " " << All[i].Text().toStdString();
    // These four rows are the two of the pass's last line and the two of the gap. If they too were
    // kept with the next row, the chain would run on and tie both passes to one page.
    for (qsizetype i = PostRow - 4; i < PostRow; ++i)
        EXPECT_FALSE(All[i].KeepWithNext) << i << " " << All[i].Text().toStdString();
    // The last two rows belong to the signature block's last line, where the chain ends, so the
    // loop stops short of them.
    for (qsizetype i = PostRow; i < All.size() - 2; ++i)
        EXPECT_TRUE(All[i].KeepWithNext) << i << " " << All[i].Text().toStdString();
    EXPECT_FALSE(All.last().KeepWithNext);
}

// Add takes a certificate and the conjunction that goes before it: "Three" brings "and also",
// which prints above it, and the other two bring none. The second text is the one with RTF's
// characters; were its backslash and braces not escaped, \par would be read as a control word and
// break the row in two.
TEST_F(JBPages, OwnCertificatesPrintAsTypedAndSkipAnEmptyConjunction)
{
    Doc->SetUsePresetCertificates(false);
    TJBillCertificates* Own = Doc->CustomCertificates();
    Own->SetCertify(u"I certify"_s);
    Own->Add(u"One"_s, QString());
    Own->Add(Braces, QString());
    Own->Add(u"Three"_s, u"and also"_s);
    Own->SetSignature(u"Signed"_s);
    Own->SetSignatory(u"A Solicitor"_s);
    T->ExportCertificatesRTF(Doc);
    QStringList Rows = RowTexts(Read());
    Rows.removeAll(QString());
    EXPECT_EQ(Rows, (QStringList{u"I certify"_s, u"One"_s, Braces, u"and also"_s, u"Three"_s, u"Signed"_s,
                                 u"A Solicitor"_s}));
}

// ---- Chronology and detailed bill ----------------------------------------------

TEST_F(JBPages, DescriptionsWithRTFCharactersPrintVerbatim)
{
    auto* Event = S->Chronology()->Append(std::make_unique<TJBillSchItem>(S, ++Natural, S->Chronology(), dtProcSteps));
    Event->Date()->SetDateStr(u"01/02/2024"_s);
    Event->SetDescription(Braces);
    AddWork(0, Braces);
    // No Fresh between the two exports: both tables land in one output, and the two matches
    // counted below are one from the chronology and one from the detailed bill.
    T->ExportChronologyRTF(Doc);
    T->ExportDetailedBillRTF(Doc);
    const TRTFDocument D = Read();
    int Found = 0;
    // Whole cells are compared, so a description that lost a brace or was split into two
    // paragraphs does not count as found.
    for (const TRTFRow& Row : D.Rows())
        for (const QString& Text : Row.Texts())
            Found += Text == Braces ? 1 : 0;
    EXPECT_EQ(Found, 2) << RowTexts(D).join(u'|').toStdString();
    EXPECT_TRUE(RowTexts(D).contains(u"01/02/2024 "_s + Braces));
}

// The two lines belong to different parts, so each part's heading band precedes its own line. Six
// rows result: the title, the column headings, then band and line twice.
TEST_F(JBPages, TheDetailedBillBandsEachPartReferenceAndLeavesALumpSumWithoutTime)
{
    AddRef(1, "Pre-issue", "20");
    AddRef(2, "Post-issue", "20");
    TJBillSchItem* A = AddWork(0, u"Attending"_s);
    A->SetTime(90);
    A->Calculate();
    TJBillSchItem* Lump = AddWork(1, u"Fixed fee"_s);
    // The time is set on purpose: the line has 30 minutes, yet its time cell must stay empty
    // because a lump sum is charged.
    Lump->SetTime(30);
    Lump->SetLumpSum(Money("400"));
    Lump->Calculate();
    T->ExportDetailedBillRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    ASSERT_EQ(Rows.size(), 6);
    EXPECT_EQ(Rows.at(1).Cells.size(), 12);
    EXPECT_EQ(Rows.at(2).Text(), u"Part 1 - Pre-issue"_s);
    // Column 9, counted from zero, is the time in hours: 90 minutes print as 1.50.
    EXPECT_EQ(Rows.at(3).Texts().at(9), u"1.50"_s);
    EXPECT_EQ(Rows.at(4).Text(), u"Part 2 - Post-issue"_s);
    EXPECT_EQ(Rows.at(5).Texts().at(9), QString());
    EXPECT_EQ(Rows.at(5).Cells.last().Edge, 15874);
}

TEST_F(JBPages, AnEmptyBillHasItsHeadingAndOneEmptyRowOfTwelveColumns)
{
    T->ExportDetailedBillRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    // Title, headings and one row of empty cells. The count tells a table with its empty row from
    // one that stops after the headings.
    ASSERT_EQ(Rows.size(), 3);
    EXPECT_EQ(Rows.at(2).Cells.size(), 12);
    EXPECT_EQ(Rows.at(2).Text(), QString());
}

// ---- Summary of communications ------------------------------------------------

TEST_F(JBPages, ATasksPartiesAndMethodsGiveOneRowEachAndATotalRowWhenWanted)
{
    // Three pieces of work under one unnamed task: two methods for the Court and one for the
    // Insurer, which is three rows of the summary.
    struct TWork
    {
        const char* Party;
        const char* Method;
        int Minutes;
    };
    for (const TWork W : {TWork{"Court", "Letter", 30}, TWork{"Court", "Telephone", 12}, TWork{"Insurer", "Letter", 6}}) {
        TJBillSchItem* Line = AddWork(0, u"Work"_s);
        Line->SetPartyName(QString::fromUtf8(W.Party));
        Line->SetCommunicationMethod(QString::fromUtf8(W.Method));
        Line->SetTime(W.Minutes);
        // Each line is added to the summary by hand here. The lines name no task, so they gather
        // under one task item, the one the loop below fetches with index 0; it exists only once a
        // line has been added.
        S->AddToCommsSummary(Line);
    }
    for (const bool Total : {false, true}) {
        Src.Fresh();
        static_cast<TExportingSummaryItem*>(S->CommsSummary()->GetItem(0))->SetWantSummary(Total);
        T->ExportCommsSummaryRTF(Doc);
        const QList<TRTFRow> Rows = Read().Rows();
        // Two rows above the figures, three for the methods and the closing row make six; the
        // task's total row makes seven.
        ASSERT_EQ(Rows.size(), Total ? 7 : 6) << Total;
        // The first cell, the task, is skipped. The Court's letters took 30 minutes, printed as
        // 0.50.
        EXPECT_EQ(Rows.at(2).Texts().mid(1, 3), (QStringList{u"Court"_s, u"Letter"_s, u"0.50"_s}));
        // The second method of the same party leaves the party's cell empty; the name prints on
        // the party's first row only.
        EXPECT_EQ(Rows.at(3).Texts().mid(1, 2), (QStringList{QString(), u"Telephone"_s}));
        EXPECT_EQ(Rows.at(4).Texts().mid(1, 2), (QStringList{u"Insurer"_s, u"Letter"_s}));
        // Without its total row the task's own figures are bold; its empty
        // cells are empty, with no bold group round nothing.
        EXPECT_EQ(Rows.at(2).RunWith(u"0.50"_s)->Bold, !Total);
        EXPECT_FALSE(Src.RTF->RTFBytes().contains("{\\b }"));
        if (Total)
            EXPECT_EQ(Rows.at(5).Texts().at(0), u"Total"_s); // a task without a name
        EXPECT_EQ(Rows.last().Cells.size(), 5);
    }
}

// ---- Budget comparison --------------------------------------------------------

TEST_F(JBPages, APositiveDepartureIsRedWithItsSignAndANegativeOneIsPlain)
{
    struct TCase
    {
        const char* Budget;
        const char* Post;
        QString Expected; // with %1 for the colour number of red
    };
    // The departure is the post-budget figure less the budget. 250.00 against 100.00 is 150.00
    // over, printed with a plus sign and in red; 80.00 against 100.00 is -20.00, printed without a
    // colour.
    const TCase Cases[] = {{"100", "250", u"{\\cf%1 +150.00}"_s}, {"100", "80", u"-20.00"_s}};
    for (const TCase& C : Cases) {
        TJBillBudgetPhase Phase(S, 1, S->BudgetPhases(), dtFiles);
        Phase.SetBudgetAmount(Money(C.Budget));
        Phase.SetPostBudget(Money(C.Post));
        TkrRTFEngine RTF;
        // Registered first only to learn the colour's number. The comparison holds because the
        // engine gives the same number again when DepartureRTF asks for the same red.
        const int RedNumber = RTF.AddColour(0x0000FF);
        // arg is applied only where there is a %1 to replace, because QString::arg prints a
        // warning when the text has no place marker.
        EXPECT_EQ(kr::ebills::DepartureRTF(RTF, Phase).Rtf(), C.Expected.contains(u"%1"_s)
                                                                  ? C.Expected.arg(RedNumber)
                                                                  : C.Expected);
    }
}

// The model's phase has a budget from the start, but that is not what decides: the page stays out
// until the bill itself has a costs budget phase with an amount.
TEST_F(JBPages, TheBudgetPageIsPrintedOnlyWhenABudgetIsSet)
{
    auto* Phase = S->BudgetPhases()->Append(std::make_unique<TJBillBudgetPhase>(S, ++Natural, S->BudgetPhases(), dtFiles));
    Phase->SetDescription(u"Pre-Action"_s);
    Phase->SetBudgetAmount(Money("5000"));
    T->ExportBudgetComparisonRTF(Doc);
    EXPECT_TRUE(Read().Rows().isEmpty());

    // The first export wrote no rows, so the second can go into the same output and still be
    // counted from row 0.
    static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1))->SetBudget(Money("5000"));
    T->ExportBudgetComparisonRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    ASSERT_EQ(Rows.size(), 3);
    EXPECT_EQ(Rows.at(2).Texts().at(0), u"Pre-Action"_s);
    EXPECT_EQ(Rows.at(2).Texts().at(2), u"5000.00"_s);
}

// ---- The filler ------------------------------------------------------------------

class JBFiller : public JBPages
{
protected:
    // Writes the shipped workbook into the test's own folder and opens the filler on that copy,
    // with a second file in the same folder as its target. A further call replaces the filler, so
    // a test that calls SetUp again starts from an unfilled workbook.
    void SetUp() override
    {
        JBPages::SetUp();
        ASSERT_TRUE(Dir.isValid());
        const auto& Books = kr::ebills::ShippedWorkbooks();
        for (const kr::ebills::TShippedWorkbook& W : Books)
            if (W.FileName == u"New Bill Template.xlsx"_s)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        Src.Filler = std::make_unique<TXLSXInjector>(Dir.filePath(u"New Bill Template.xlsx"_s),
                                                     Dir.filePath(u"out.xlsx"_s));
        // After a fatal failure in SetUp the framework skips the test body, so the tests use the
        // filler without asking again whether it opened.
        ASSERT_TRUE(Src.Filler->Opened());
    }

    // Gives null both when the table is not found and when the cell was not filled, and the tests
    // use null to show that nothing was written at a place. Column comes before row here, the
    // other way round from Value(Row, Col) in the spreadsheet writer's tests. Both count from one.
    const TXLSXiCell* Cell(const QString& TablePart, int Col, int Row) const
    {
        TXLSXiTable* Table = Src.Filler->FindTable(TablePart);
        return Table ? FilledCell(Table->Worksheet(), Col, Row) : nullptr;
    }

    // Saves the filled workbook, reads it back from disk and returns the XML of the table's
    // worksheet. The package check runs on each call, so a test may call this for the check alone
    // and ignore the result. TablePart must name a table the workbook has; a worksheet entry not
    // found in the saved package gives an empty array, which fails a search for text.
    QByteArray SavedSheet(const QString& TablePart)
    {
        const QString Part = Src.Filler->FindTable(TablePart)->Worksheet()->PartName();
        EXPECT_TRUE(Src.Filler->InjectAndSave());
        const TXLSXiPackage Saved = TXLSXiPackage::FromFile(Dir.filePath(u"out.xlsx"_s));
        EXPECT_EQ(kr::test::CheckXlsxPackage(Saved), QStringList());
        const TXLSXiPackage::TEntry* E = Saved.Find(TXLSXInjector::WorksheetEntry(Part));
        return E ? E->Data : QByteArray();
    }

    QTemporaryDir Dir;
};

// A single line still takes three table rows: the line itself in row 3 and two filler rows below
// it, filled across the 55 columns and no further.
TEST_F(JBFiller, OneLineFillsRowThreeFillerRowsToFiveAndValidatesColumnM)
{
    AddRef(1, "Whole claim", "20");
    TJBillSchItem* Line = AddWork(0, Braces);
    Line->SetItemNo(1);
    Line->SetTime(60);
    Line->SetRate(Money("200"));
    Line->SetBudgetType(btBudgeted);
    Line->Calculate();
    T->ExportDetailedBillXLSXi(Doc);
    const QString Detail = T->DetailTableName();
    for (int Row = 3; Row <= 5; ++Row)
        for (int Col = 1; Col <= 55; ++Col)
            ASSERT_NE(Cell(Detail, Col, Row), nullptr) << Col << " " << Row;
    EXPECT_EQ(Cell(Detail, 56, 3), nullptr);
    // The formulas in the form a file holds: the table's own columns in
    // the same row.
    EXPECT_EQ(Cell(Detail, 24, 3)->Formula(), u"VLOOKUP(BillDetail_List[[#This Row],[Part ID]],FundingList,2,FALSE)"_s);
    EXPECT_TRUE(
        Cell(Detail, 33, 3)->Formula().endsWith(u"VLOOKUP(BillDetail_List[[#This Row],[LTM]],LTMList,8,FALSE))"_s));
    EXPECT_EQ(Cell(Detail, 34, 3)->Formula(), u"VLOOKUP(BillDetail_List[[#This Row],[Part ID]],FundingList,4,FALSE)"_s);
    // 60 minutes at 200 an hour: the figure the model worked out, stored in the cell.
    EXPECT_EQ(Cell(Detail, 36, 3)->Value(), u"200"_s);
    // A filler row has the cell but no lookup in it, as there is no part to look up.
    EXPECT_TRUE(Cell(Detail, 24, 4)->Formula().isEmpty());
    // The filler rows carry their columns' styles: the centred marker, a
    // calculated fill.
    EXPECT_EQ(Cell(Detail, 8, 4)->StyleID(), Cell(Detail, 8, 3)->StyleID());
    EXPECT_EQ(Cell(Detail, 40, 5)->StyleID(), Cell(Detail, 40, 3)->StyleID());
    const QByteArray Sheet = SavedSheet(Detail);
    // The list of permitted values covers the one real line only; the filler rows 4 and 5 are
    // outside its range.
    EXPECT_TRUE(Sheet.contains("<xm:sqref>M3:M3</xm:sqref>")) << Sheet.right(1500).constData();
    EXPECT_TRUE(Sheet.contains("errorTitle=\"Incorrect Value\""));
    EXPECT_TRUE(Sheet.contains("Data Validation Source"));
}

TEST_F(JBFiller, ALumpSumAndAnOwnVATRateLeaveTheirFormulasOut)
{
    AddRef(1, "Whole claim", "20");
    TJBillSchItem* Lump = AddWork(0, u"Fixed fee"_s);
    Lump->SetLumpSum(Money("400"));
    // This replaces the 20 that AddWork sets. The part's rate is still 20, so the two differ,
    // which is what the check on column 34 needs.
    Lump->SetVATRate(Money("0"));
    Lump->Calculate();
    T->ExportDetailedBillXLSXi(Doc);
    const QString Detail = T->DetailTableName();
    EXPECT_TRUE(Cell(Detail, 7, 3)->Value().isEmpty());
    EXPECT_TRUE(Cell(Detail, 31, 3)->Formula().isEmpty());
    // Column 34 usually looks the VAT rate up by the part. Here that would bring back the part's
    // 20 % in place of the line's own 0, so the cell holds no formula.
    EXPECT_TRUE(Cell(Detail, 34, 3)->Formula().isEmpty());
    EXPECT_TRUE(Cell(Detail, 35, 3)->Formula().isEmpty());
    EXPECT_TRUE(Cell(Detail, 36, 3)->Formula().isEmpty());
    // Not every formula goes with a lump sum: this column keeps its own while 31, 35 and 36 have
    // none.
    EXPECT_FALSE(Cell(Detail, 37, 3)->Formula().isEmpty());
}

TEST_F(JBFiller, ADescriptionWithRTFCharactersLandsInItsCellAsTyped)
{
    AddWork(0, Braces);
    auto* Event = S->Chronology()->Append(std::make_unique<TJBillSchItem>(S, ++Natural, S->Chronology(), dtProcSteps));
    Event->SetDescription(Braces);
    T->ExportDetailedBillXLSXi(Doc);
    T->ExportChronologyXLSXi(Doc);
    int Found = 0;
    for (const TXLSXiSharedString& String : Src.Filler->SharedStrings())
        Found += String.PlainText() == Braces ? 1 : 0;
    // At least one and not two: a workbook's shared strings may hold a text once however many
    // cells use it, so the line and the event can point at the same entry.
    EXPECT_GE(Found, 1);
}

// Each of these cells has a formula and beside it the result the model worked out, so the figures
// can be read before the file is recalculated. The departure shows both: 5150 less 5000 is stored
// as 150.
TEST_F(JBFiller, TheBudgetFormulasCarryTheModelsFigures)
{
    // The bill's own budget phase is set as in the test of the printed page, which leaves the page
    // out without one. The figures checked below come from the model's phase.
    static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1))->SetBudget(Money("5000"));
    auto* Phase = S->BudgetPhases()->Append(std::make_unique<TJBillBudgetPhase>(S, ++Natural, S->BudgetPhases(), dtFiles));
    Phase->SetDescription(u"Pre-Action"_s);
    Phase->SetBudgetAmount(Money("5000"));
    Phase->SetPreBudgetProfit(Money("120"));
    Phase->SetPostBudget(Money("5150"));
    T->ExportBudgetComparisonXLSXi(Doc);
    const QString Budget = T->BudgetTableName();
    EXPECT_EQ(Cell(Budget, 2, 3)->Value(), u"120"_s);
    EXPECT_EQ(Cell(Budget, 4, 3)->Value(), u"5150"_s);
    EXPECT_EQ(Cell(Budget, 5, 3)->Value(), u"150"_s);
    EXPECT_TRUE(Cell(Budget, 2, 3)->Formula().startsWith(u"SUMIFS(BillDetail_List[Total Base Costs]"_s));
    EXPECT_TRUE(Cell(Budget, 2, 3)->Formula().endsWith(u"\"Pre-Budget\")"_s));
    EXPECT_EQ(Cell(Budget, 5, 3)->Formula(), u"SumCosts[[#This Row],[Incurred Post-Budget]]-SumCosts[[#This "
                                              u"Row],[Last Approved Budget / Agreed Budget Figure]]"_s);
}

// ---- The spreadsheet writer's route ----------------------------------------------

class JBWriter : public JBPages
{
protected:
    // Works with the v2 workbook and its template V2. The base's T stays available for the printed
    // pages, so a test can set a page from T beside a sheet from V2, both made from the same
    // model.
    void SetUp() override
    {
        JBPages::SetUp();
        ASSERT_TRUE(Dir.isValid());
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == u"Precedent S Template v2.xlsx"_s)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        Src.XLS = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Src.XLS, Dir.filePath(u"Precedent S Template v2.xlsx"_s));
        V2 = std::make_unique<TJBillTemplatev2>(u"Precedent S v2"_s, u"Electronic Bill Templates"_s, QString(), false,
                                                true, false, false, false, QString());
        V2->ResetToDefault();
    }
    // The logical sheet is turned into the workbook's own sheet number by the template. Row comes
    // before column.
    QString Text(int32_t Logical, int Row, int Col) const
    {
        return Src.XLS->Workbook().Sheet(V2->SheetNumber(Logical, false)).Value(Row, Col).AsText();
    }
    // The reference points into the workbook Src.XLS holds. SetUp replaces that engine, so a sheet
    // fetched before a second SetUp must not be read after it; fetch it again.
    const kr::TWorksheet& Sheet(int32_t Logical) const
    {
        return Src.XLS->Workbook().Sheet(V2->SheetNumber(Logical, false));
    }

    QTemporaryDir Dir;
    std::unique_ptr<TJBillTemplatev2> V2;
};

TEST_F(JBWriter, AnEmptyCommunicationsSummaryIsTheGrandTotalInRowFour)
{
    Doc->SetWantXLSSummaries(true);
    V2->ExportCommsSummaryXLS(Doc);
    EXPECT_EQ(Text(TJBTemplate::lsCommsSummary, 4, 1), u"Grand Total"_s);
    EXPECT_TRUE(Sheet(TJBTemplate::lsCommsSummary).HideZeros());
    EXPECT_TRUE(Src.XLS->Workbook().Sheet(V2->SheetNumber(TJBTemplate::lsCommsSummary, false)).Format(4, 1).Bold);
}

// In this mode the departure counts the costs incurred before the budget too: 5 + 130 - 100 = 35
// for each phase. The post-budget costs alone would give 30, so the figure shows which rule was
// applied.
TEST_F(JBWriter, TheAllCostsModeWritesTheDepartureFormulaWithTheModelsFigure)
{
    Bill->SetBudgetCalcMode(bcmAllCosts);
    for (const char* Name : {"Pre-Action", "Issue", "CMC", "Disclosure"}) {
        auto* Phase =
            S->BudgetPhases()->Append(std::make_unique<TJBillBudgetPhase>(S, ++Natural, S->BudgetPhases(), dtFiles));
        Phase->SetDescription(QString::fromUtf8(Name));
        Phase->SetBudgetAmount(Money("100"));
        Phase->SetPostBudget(Money("130"));
        Phase->SetPreBudgetProfit(Money("5"));
    }
    static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1))->SetBudget(Money("400"));
    V2->ExportBudgetComparisonXLS(Doc);
    // Four phases: the prepared rows 3 and 4 and two copies of row 3.
    EXPECT_EQ(Text(TJBTemplate::lsBudgetComparison, 6, 1), u"Disclosure"_s);
    const kr::TXLValue E = Sheet(TJBTemplate::lsBudgetComparison).Value(6, 5);
    EXPECT_EQ(E.Kind(), kr::TXLValueKind::Formula);
    EXPECT_TRUE(E.Text().contains(u"SumCosts[[#This Row],[Incurred Pre-Budget]]+SumCosts[[#This Row],[Incurred Post-Budget]]"_s))
        << E.Text().toStdString();
    EXPECT_EQ(E.Result().Number(), 35.0);
    // The incurred columns' formulas carry the model's figures too.
    EXPECT_EQ(Sheet(TJBTemplate::lsBudgetComparison).Value(6, 2).Result().Number(), 5.0);
    EXPECT_EQ(Sheet(TJBTemplate::lsBudgetComparison).Value(6, 4).Result().Number(), 130.0);
    // The budget is typed in and not computed, so it is read as a plain number; the neighbours are
    // formulas and are read through Result.
    EXPECT_EQ(Sheet(TJBTemplate::lsBudgetComparison).Value(6, 3).Number(), 100.0);
}

TEST_F(JBWriter, AnEmptySignatureNameLeavesNoGapInTheCertificatesSheet)
{
    Doc->SetUsePresetCertificates(false);
    TJBillCertificates* Own = Doc->CustomCertificates();
    Own->SetCertify(u"I certify"_s);
    Own->Add(u"One"_s, QString());
    Own->Add(u"Two"_s, u"or"_s);
    Own->SetSignature(u"Signed"_s);
    Own->SetSignatory(u"A Solicitor"_s);
    // The template's variables are set from the document before the sheet is written, and the
    // assertion after it makes sure the certificates are wanted at all.
    V2->SetTemplateVariables(Doc);
    ASSERT_TRUE(Doc->WantCertificates());
    V2->ExportCertificatesXLS(Doc);
    const QStringList Expected{u"I certify"_s, u"One"_s, u"or"_s, u"Two"_s, u"Signed"_s, u"A Solicitor"_s};
    // Texts stand on every second row from row 3 in column 2: the conjunction, index 2, is on row
    // 7 and the signatory, index 5, on row 13. No signature name was given, and the signatory
    // follows the signature at the usual distance, with no row held open.
    for (int i = 0; i < Expected.size(); ++i)
        EXPECT_EQ(Text(TJBTemplate::lsCertificates, 3 + 2 * i, 2), Expected.at(i)) << i;
    // Row 7 is the conjunction "or", set in italics.
    EXPECT_TRUE(Sheet(TJBTemplate::lsCertificates).Format(7, 2).Italic);
}

// A certificate's row is as high as its text wraps to: a spreadsheet
// program opening the file would show its first line alone.
TEST_F(JBWriter, ACertificateRowIsAsHighAsItsWrappedText)
{
    Doc->SetUsePresetCertificates(false);
    TJBillCertificates* Own = Doc->CustomCertificates();
    Own->SetCertify(u"I certify"_s);
    // One unbroken run of 150 characters: it has no space to wrap at, so the height has to come
    // from the width of the text.
    Own->Add(QString(150, u'x'), QString());
    Own->Add(u"Signed\n\n...."_s, QString());
    V2->SetTemplateVariables(Doc);
    V2->ExportCertificatesXLS(Doc);
    const kr::TWorksheet& Certificates = Sheet(TJBTemplate::lsCertificates);
    // Heights are in points and grow by whole lines of 18.75: one line, then 37.5 for the text
    // that wraps once, then 56.25 for the three paragraphs, where the empty one counts as a line.
    EXPECT_EQ(Certificates.RowHeight(3), 375.0 / 20) << "one line";
    EXPECT_EQ(Certificates.RowHeight(5), 2 * 375.0 / 20) << "wrapped once";
    EXPECT_EQ(Certificates.RowHeight(7), 3 * 375.0 / 20) << "three paragraphs, one empty";
}

} // namespace

// ---- Synopsis, legal team, funding, summarily assessed costs, summaries ------------

TEST(JBRowFormula, OwnColumnsBecomeTheSameRowAndEverythingElseStays)
{
    struct TCase
    {
        QString Formula, Expected;
    };
    // The rules, for a table named T: a bare [Column] becomes the same row's cell, and doubled
    // brackets are unwrapped first. Spaces and doubled apostrophes in a column's name are kept.
    // The table's own name is matched in either case and written as T. Left alone are another
    // table's columns, a reference that already says #This Row, brackets inside quoted text and a
    // quoted sheet name.
    const TCase Cases[] = {
        {u"[Time]*[LTM Rate]"_s, u"T[[#This Row],[Time]]*T[[#This Row],[LTM Rate]]"_s},
        {u"VLOOKUP([[Phase Code ]],PhaseTaskList,3,FALSE)"_s, u"VLOOKUP(T[[#This Row],[Phase Code ]],PhaseTaskList,3,FALSE)"_s},
        {u"[Counsel''s Base Fees]=0"_s, u"T[[#This Row],[Counsel''s Base Fees]]=0"_s},
        {u"SUMIF(Other[Part ID],T[Part ID],Other[Total])"_s, u"SUMIF(Other[Part ID],T[[#This Row],[Part ID]],Other[Total])"_s},
        {u"t[Limit ]>0"_s, u"T[[#This Row],[Limit ]]>0"_s},
        {u"T[[#This Row],[Time]]"_s, u"T[[#This Row],[Time]]"_s},
        {u"IF(A1=\"[x]\",1,0)"_s, u"IF(A1=\"[x]\",1,0)"_s},
        {u"'12. Sheet'!O6"_s, u"'12. Sheet'!O6"_s},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(kr::ebills::RowFormula(u"T"_s, C.Formula), C.Expected) << C.Formula.toStdString();
}

TEST_F(JBPages, TheSynopsisAndTheLegalTeamPrintTheirTextsAsTyped)
{
    // The line break in the narrative starts a new row of output, while the \par typed inside the
    // first text must not.
    Bill->SetNarrative(Braces + u"\r\nSecond line"_s);
    T->ExportNarrativeRTF(Doc);
    EXPECT_EQ(RowTexts(Read()), QStringList({Braces, u"Second line"_s}));

    // No members: the title, the header and one empty row of eight cells.
    Src.Fresh();
    T->ExportLTMRTF(Doc);
    QList<TRTFRow> Rows = Read().Rows();
    ASSERT_EQ(Rows.size(), 3);
    EXPECT_EQ(Rows.at(1).Texts().size(), 8);
    EXPECT_EQ(Rows.at(2).Texts(), QStringList(8, QString()));

    // The first member takes the place of the empty row, so the table has three rows again and not
    // four.
    auto* Member = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
    Member->SetID(u"JC"_s);
    Member->SetName(u"Mr {Owen} Marsh"_s);
    Member->SetCounselSF(Money("25"));
    Src.Fresh();
    T->ExportLTMRTF(Doc);
    Rows = Read().Rows();
    ASSERT_EQ(Rows.size(), 3);
    EXPECT_EQ(Rows.at(2).Texts().at(1), u"Mr {Owen} Marsh"_s);
    EXPECT_EQ(Rows.at(2).Texts().at(5), QString()) << "a rate of 0 prints nothing";
    EXPECT_EQ(Rows.at(2).Texts().at(7), u"25%"_s);
}

TEST_F(JBPages, TheFundingTableLeavesAPercentageLimitOutAndTheSummaryPageEndsWithItsGrandTotal)
{
    TJBillPart* Limited = AddRef(1, "Limited by percentage", "20");
    // The two parts differ in the kind of limit: this one is limited to 60 %, and the 60 must not
    // show up as an amount of money; the other has a limit of 500.00, which must.
    Limited->SetLimitation(Money("60"));
    Limited->SetLimitType(ltPercentage);
    Limited->SetRecoverablePercentage(60);
    Limited->SetSF(Money("50"));
    TJBillPart* Capped = AddRef(2, "Capped", "20");
    Capped->SetLimitation(Money("500"));
    T->ExportFundingTableRTF(Doc);
    QList<TRTFRow> Rows = Read().Rows();
    ASSERT_EQ(Rows.size(), 4);
    // Cell 2 is the success fee as a percentage, cell 5 the limit as an amount.
    EXPECT_EQ(Rows.at(2).Texts().at(2), u"50%"_s);
    EXPECT_EQ(Rows.at(2).Texts().at(5), QString()) << "a percentage limit has no amount";
    EXPECT_EQ(Rows.at(3).Texts().at(5), u"500.00"_s);

    Src.Fresh();
    T->ExportSummaryByPartRTF(Doc);
    Rows = Read().Rows();
    // Title, the Total Bill block, the header, two parts, the grand total.
    ASSERT_EQ(Rows.size(), 7);
    EXPECT_EQ(Rows.at(1).Texts().at(1), u"Total Bill"_s);
    EXPECT_EQ(Rows.at(2).Texts().at(1).trimmed(), u"Success Fees on Summarily Assessed Costs"_s);
    EXPECT_EQ(Rows.at(4).Texts().at(0), u"Limited by percentage"_s);
    // The grand total has ten cells against the eleven of a part's row, as the empty row checked
    // below shows.
    EXPECT_EQ(Rows.at(6).Texts().size(), 10);
    EXPECT_EQ(Rows.at(6).Texts().at(0), u"Grand Total"_s);

    // The parts belong to this list, so Limited and Capped are not to be used from here on.
    S->PartRefs()->Clear();
    Src.Fresh();
    T->ExportSummaryByPartRTF(Doc);
    Rows = Read().Rows();
    // The title, the two rows of the Total Bill block, the headings, the empty row and the grand
    // total.
    ASSERT_EQ(Rows.size(), 6) << "no parts: one empty row";
    EXPECT_EQ(Rows.at(4).Texts(), QStringList(11, QString()));
}

// A part's profit incurred and claimed as the print states them: the
// bill's, the sum of its rows each to the penny, before and after its limit;
// never the sum of the lines' unrounded figures. Without a limit and with
// one that cuts the costs.
TEST_F(JBPages, TheFundingTableStatesThePartsProfitAsTheBillRoundsIt)
{
    kr::test::feeclaims::AddFeeEarner(*Bill);
    auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Money("200"));
    P->VAT()->SetEnabled(true);
    P->VAT()->SetAmount(Money("20"));
    // Three items of seven minutes at 200.00 an hour, 23.3333 each, at
    // steps of their own: a row of the bill each.
    constexpr int Items = 3, Minutes = 7;
    for (int n = 0; n < Items; ++n) {
        auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(stOtherAttendance);
        Step->SetDescription(u"Meeting %1"_s.arg(n + 1));
        auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
        A->SetDescription(u"Attending the client"_s);
        A->SetDate(u"12/3/2019"_s);
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(u"Ann Hill"_s);
        A->SetTime(Minutes);
    }
    // Rounded per item and then added: 200.00 x 7 / 60 is 23.3333, which rounds to 23.33, and
    // three of them make 69.99. Adding first and rounding last would give 70.00, so the penny
    // shows which way the page was worked out.
    const Currency Incurred = RoundMoney(Currency::FromRaw(Money("200").Raw() * Minutes / 60)) * Items;
    // A zero amount stands for no limit. The other, 50.00, is below the 69.99 incurred and so cuts
    // the claim.
    for (const Currency Limit : {Currency(), Money("50")}) {
        SCOPED_TRACE(Limit.ToFixedText(2).toStdString());
        P->IPLimitation()->SetLimitType(ltMaximum);
        P->IPLimitation()->SetAmount(Limit);
        // The model is built again for each limit: the limit goes on the part first, then the
        // document is emptied and the work is added anew, so that the rows are worked out under
        // the limit in force.
        Doc->Clear();
        Doc->SetJBillType(jbtIP);
        bool NotClaimed = false;
        Bill->CommitExportParts(bekJBill, false);
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
        Src.Fresh();
        T->ExportFundingTableRTF(Doc);
        const QList<TRTFRow> Rows = Read().Rows();
        ASSERT_EQ(Rows.size(), 3);
        EXPECT_EQ(Rows.at(2).Texts().at(4), Incurred.ToFixedText(2)) << "Profit Costs Incurred";
        // The costs incurred read 69.99 in both passes. Only the claimed column follows the limit:
        // 69.99 without one and 50.00 with it.
        EXPECT_EQ(Rows.at(2).Texts().at(7), (Limit.IsZero() ? Incurred : Limit).ToFixedText(2))
            << "Profit Costs as Claimed";
    }
}

TEST_F(JBPages, ATaskSummaryWithASubtotalHasPlainRowsAndOneWithoutIsBold)
{
    // Appends an item to the list and returns it, so that its own Items can be filled next. Each
    // item states 100 whatever lies beneath it; the figures are not sums of the level below.
    auto Add = [&](TExportingList* List, const char* Grade = "") {
        auto* Item = List->Append(std::make_unique<TJBillSummaryItem>(S, ++Natural, List, dtFiles));
        Item->SetCategoryName(QString::fromUtf8(Grade));
        Item->SetPhaseSummaryProfit(Money("100"));
        return Item;
    };
    TExportingSummaryItem* Phase = Add(S->PhaseSummary());
    TExportingSummaryItem* Totalled = Add(Phase->Items());
    Totalled->SetWantSummary(true);
    // Two activities with grades A and B each: four grade rows, to be followed by the task's
    // subtotal.
    for (int a = 0; a < 2; ++a) {
        TExportingSummaryItem* Activity = Add(Totalled->Items());
        Add(Activity->Items(), "A");
        Add(Activity->Items(), "B");
    }
    TExportingSummaryItem* Plain = Add(Phase->Items());
    // The nested call makes the activity first and then the grade C inside it, so this task has a
    // single row and no subtotal asked for.
    Add(Add(Plain->Items())->Items(), "C");
    T->ExportSummaryByTaskRTF(Doc);
    // The bold groups are looked for in the raw RTF, where they show as braces with \b round the
    // text.
    const QString Rtf = QString::fromLatin1(Src.RTF->RTFBytes());
    const QList<TRTFRow> Rows = Read().Rows();
    // Title, Total Bill block, header, four grade rows, the subtotal, one
    // bold row, the grand total.
    ASSERT_EQ(Rows.size(), 11);
    EXPECT_EQ(Rows.at(4).Texts().at(2), u"A"_s);
    EXPECT_EQ(Rows.at(8).Texts().at(0).trimmed(), u"Total"_s);
    EXPECT_EQ(Rows.at(9).Texts().at(2), u"C"_s);
    EXPECT_TRUE(Rtf.contains(u"{\\b C}"_s)) << "the task without a subtotal is bold";
    EXPECT_FALSE(Rtf.contains(u"{\\b A}"_s));
    EXPECT_EQ(Rows.at(10).Texts().size(), 12);
}

TEST_F(JBFiller, TheLegalTeamAndFundingTablesWriteFractionsAndTheirFormulasCarryTheModelsFigures)
{
    // Exported once without members to see the empty row, and again below with one: the member
    // then fills the same row 3.
    T->ExportLTMXLSXi(Doc);
    const QString Team = T->LTMTableName();
    for (int Col = 1; Col <= 8; ++Col)
        ASSERT_NE(Cell(Team, Col, 3), nullptr) << "no members: one empty row";
    auto* Member = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
    Member->SetID(u"JC"_s);
    Member->SetRate(Money("180"));
    Member->SetCounselSF(Money("25"));
    T->ExportLTMXLSXi(Doc);
    EXPECT_EQ(Cell(Team, 6, 3)->Value(), u"180"_s);
    // The model holds 25 per cent; the cell holds the fraction 0.25.
    EXPECT_EQ(Cell(Team, 8, 3)->Value(), u"0.25"_s);

    TJBillPart* Limited = AddRef(1, "Limited", "20");
    Limited->SetLimitation(Money("60"));
    Limited->SetLimitType(ltPercentage);
    Limited->SetRecoverablePercentage(60);
    Limited->SetSF(Money("50"));
    // Three parts for the three ways the share in column 7 is given: a percentage limit on row 3,
    // no limit on row 4 and a maximum on row 5. Only the part without a limit has a formula there.
    TJBillPart* Plain = AddRef(2, "Plain", "20");
    Plain->SetPartRefProfitPreLimitation(Money("300"));
    // A limited part states the share of its costs the claim's limit
    // leaves as a number: the limit takes the fee before the costs, which
    // no formula over the row follows.
    TJBillPart* Capped = AddRef(3, "Capped", "20");
    Capped->SetLimitation(Money("600"));
    Capped->SetLimitType(ltMaximum);
    Capped->SetSF(Money("50"));
    T->ExportFundingTableXLSXi(Doc);
    const QString Funding = T->FundingTableName();
    EXPECT_EQ(Cell(Funding, 3, 3)->Value(), u"0.5"_s);
    EXPECT_EQ(Cell(Funding, 4, 3)->Value(), u"0.2"_s);
    EXPECT_TRUE(Cell(Funding, 6, 3)->Value().isEmpty()) << "a percentage limit has no amount";
    EXPECT_TRUE(Cell(Funding, 7, 3)->Formula().isEmpty()) << "the percentage is a plain number";
    EXPECT_EQ(Cell(Funding, 7, 3)->Value(), u"0.6"_s);
    EXPECT_TRUE(Cell(Funding, 7, 4)->Formula().startsWith(u"IF(AND(Funding_List[[#This Row],[Indemnity Principle Limit ]]>0"_s));
    EXPECT_TRUE(Cell(Funding, 7, 4)->Formula().contains(u"]<Funding_List"_s)) << "no limit: the maximum's formula";
    EXPECT_TRUE(Cell(Funding, 5, 4)->Formula().startsWith(
        u"SUMIF(BillDetail_List[Part ID],Funding_List[[#This Row],[Part ID]],"_s));
    // The profit before any limit, set above, stored as the result beside the SUMIF.
    EXPECT_EQ(Cell(Funding, 5, 4)->Value(), u"300"_s);
    EXPECT_FALSE(Cell(Funding, 7, 4)->Formula().contains(u"Success Fee %"_s)) << "no fee, no limit";
    EXPECT_TRUE(Cell(Funding, 7, 5)->Formula().isEmpty());
    // The part has no costs for its limit of 600 to cut, so the share is whole.
    EXPECT_EQ(Cell(Funding, 7, 5)->Value(), u"1"_s);
}

TEST_F(JBFiller, SummarilyAssessedCostsTotalBelowTheLastLineAndLinkIntoTheSummaries)
{
    // Where the totals stand depends on the number of lines. Two lines fill rows 3 and 4, so the
    // label is on row 5 and the success fees' total on row 6. Without lines the table keeps one
    // empty row, so they move up to rows 4 and 5 and the sums cover row 3 alone.
    struct TCase
    {
        int Hearings, LabelRow, TotalRow;
        QString ProfitSum, SFSum;
    };
    const TCase Cases[] = {{2, 5, 6, u"SUM(E3:E4)"_s, u"SUM(O3:O4)"_s}, {0, 4, 5, u"SUM(E3:E3)"_s, u"SUM(O3:O3)"_s}};
    for (const TCase& C : Cases) {
        // Each case needs an unfilled workbook and an empty model, or the lines and totals of the
        // case before would still be there.
        SetUp();
        TJBillPart* Ref = AddRef(1, "Whole claim", "20");
        Ref->SetSF(Money("50"));
        for (int h = 0; h < C.Hearings; ++h) {
            auto* Line = S->SAC()->Append(
                std::make_unique<TJBillSACItem>(S, ++Natural, S->SAC(), dtProcSteps, Ref, nullptr));
            Line->SetPartID(u"Part 1"_s);
            Line->SetLumpSum(Money("600"));
            Line->SetVATRate(Money("20"));
        }
        T->ExportSACXLSXi(Doc);
        const QString SAC = T->SACTableName();
        ASSERT_NE(Cell(SAC, 15, 3), nullptr) << C.Hearings;
        EXPECT_FALSE(Cell(SAC, 15, 3)->Formula().isEmpty());
        if (C.Hearings > 0) {
            // 50 % of the lump sum of 600 is 300; with 20 % VAT on it, the total in column 15 is
            // 360.
            EXPECT_EQ(Cell(SAC, 10, 3)->Value(), u"300"_s) << "the solicitor's success fee as the model has it";
            EXPECT_EQ(Cell(SAC, 15, 3)->Value(), u"360"_s);
        }
        ASSERT_NE(Cell(SAC, 1, C.LabelRow), nullptr);
        EXPECT_EQ(Cell(SAC, 5, C.LabelRow)->Formula(), C.ProfitSum);
        EXPECT_EQ(Cell(SAC, 15, C.TotalRow)->Formula(), C.SFSum);
        // The three summaries point at the total's cell itself, whose row moves with the number of
        // lines; a link to a fixed row would miss it in one of the two cases.
        const QString Link = u"'12. Summarily Assessed Costs'!O"_s + QString::number(C.TotalRow);
        // Looks at row 4 of a summary sheet. An unfilled cell gives an empty text, so a missing
        // link fails the comparison instead of ending the test run.
        const auto LinkIn = [&](const QString& Sheet, int Col) -> QString {
            const TXLSXiCell* Link = FilledCell(Src.Filler->FindWorksheet(Sheet), Col, 4);
            return Link ? Link->Formula() : QString();
        };
        EXPECT_EQ(LinkIn(T->PhaseSummarySheetName(), 11), Link);
        EXPECT_EQ(LinkIn(T->TaskSummarySheetName(), 15), Link);
        EXPECT_EQ(LinkIn(T->PartSummarySheetName(), 11), Link);
    }
}

TEST_F(JBWriter, ThreePartsFillRowsFiveToSevenWithTheGrandTotalOnRowEightOnlyWhenSummariesAreWanted)
{
    for (int p = 1; p <= 3; ++p)
        AddRef(p, "A part", "20")->SetPartRefProfit(Money("100"));
    // Run first without asking for summaries: the exporter must leave the sheet alone. The same
    // call after the switch below does write it.
    V2->ExportSummaryByPartXLS(Doc);
    EXPECT_TRUE(Text(TJBTemplate::lsSummaryByPart, 8, 1).isEmpty()) << "summaries not wanted: nothing written";

    Doc->SetWantXLSSummaries(true);
    V2->ExportSummaryByPartXLS(Doc);
    for (int Row = 5; Row <= 7; ++Row)
        EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, Row, 2), u"A part"_s) << Row;
    EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 8, 1), u"Grand Total"_s);
    // Row 7 is the third part, beyond the first prepared row; its profit must land in the same
    // column as in the rows above.
    EXPECT_EQ(Sheet(TJBTemplate::lsSummaryByPart).Value(7, 5).Number(), 100.0);
    EXPECT_TRUE(Sheet(TJBTemplate::lsSummaryByPart).Format(8, 11).Bold);
    // The shipped sheet's headings and formats: the grown rows look like
    // the first prepared row, the grand total keeps its own.
    EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 4, 1), u"Part ID"_s);
    EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 4, 11), u"Total Costs"_s);
    EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 2, 10), u"Total Bill"_s);
    EXPECT_EQ(Sheet(TJBTemplate::lsSummaryByPart).Format(7, 5).NumberFormat, u"#,##0.00"_s);
    EXPECT_FALSE(Sheet(TJBTemplate::lsSummaryByPart).Format(7, 5).Bold);
    EXPECT_EQ(Sheet(TJBTemplate::lsSummaryByPart).Format(8, 5).NumberFormat, u"#,##0.00"_s);
}

// ---- The summaries by phase and by task ------------------------------------------

namespace {

// The task tree of the summaries: a phase with a task of two activities
// of two grades each, totalled, and a task of one activity and grade
// without a subtotal.
void AddTaskTree(TJBillSchedules* S, int32_t& Natural)
{
    // As well as 100 of profit each item gets 90 minutes, which the sheets show as 1.5 hours.
    // Parents state the same figures as their children, so a subtotal of 100 is the task's own
    // figure and not the 400 its four grades would add up to.
    auto Add = [&](TExportingList* List, const char* Grade = "") {
        auto* Item = List->Append(std::make_unique<TJBillSummaryItem>(S, ++Natural, List, dtFiles));
        Item->SetCategoryName(QString::fromUtf8(Grade));
        Item->SetPhaseSummaryProfit(Money("100"));
        Item->SetPhaseSummaryTime(90);
        return Item;
    };
    TExportingSummaryItem* Phase = Add(S->PhaseSummary());
    Phase->SetPhaseCode(u"P1"_s);
    TExportingSummaryItem* Totalled = Add(Phase->Items());
    Totalled->SetTaskCode(u"T1"_s);
    Totalled->SetWantSummary(true);
    for (const char* Code : {"A1", "A2"}) {
        TExportingSummaryItem* Activity = Add(Totalled->Items());
        Activity->SetActivityCode(QString::fromUtf8(Code));
        // The two grades are chosen for the signs that mean something in a spreadsheet: an
        // asterisk is a wildcard in a SUMIFS criterion, and a leading equals sign starts a formula
        // in a cell or a comparison in a criterion.
        Add(Activity->Items(), "Grade *A");
        Add(Activity->Items(), "=B");
    }
    TExportingSummaryItem* Plain = Add(Phase->Items());
    Plain->SetTaskCode(u"T2"_s);
    // This item has an expense code and no activity code, the other way a row of the summary can
    // be keyed.
    TExportingSummaryItem* Expense = Add(Plain->Items());
    Expense->SetExpenseCode(u"E1"_s);
    Add(Expense->Items(), "C");
}

} // namespace

TEST_F(JBWriter, TheTaskSummaryWritesAGroupPerTaskWithItsSubtotalAndTheGrandTotalBelow)
{
    Doc->SetWantXLSSummaries(true);
    V2->ExportSummaryByTaskXLS(Doc);
    const kr::TWorksheet& Empty = Sheet(TJBTemplate::lsSummaryByTask);
    EXPECT_EQ(Empty.Value(5, 1).AsText(), u"Grand Total"_s) << "no work: the grand total on row 5";
    EXPECT_TRUE(Empty.Value(6, 1).AsText().isEmpty());

    // Starts again with a clean workbook. Empty refers to the workbook this replaces and is not
    // read below; the wish for summaries is set anew with the new case.
    SetUp();
    Doc->SetWantXLSSummaries(true);
    AddTaskTree(S, Natural);
    V2->ExportSummaryByTaskXLS(Doc);
    const kr::TWorksheet& W = Sheet(TJBTemplate::lsSummaryByTask);
    // Four plain grade rows, the subtotal, one bold row, the grand total.
    EXPECT_EQ(W.Value(5, 4).AsText(), u"Grade *A"_s);
    EXPECT_EQ(W.Value(5, 5).Number(), 1.5) << "90 minutes";
    // The grade that begins with an equals sign must arrive as text and not be taken for a
    // formula.
    EXPECT_EQ(W.Value(8, 4).AsText(), u"=B"_s);
    EXPECT_TRUE(W.Value(6, 1).AsText().isEmpty()) << "the task's name on its first row only";
    EXPECT_TRUE(W.Value(6, 2).AsText().isEmpty()) << "the activity's name on its first row only";
    EXPECT_TRUE(W.Value(9, 1).AsText().endsWith(u" Total"_s));
    EXPECT_EQ(W.Value(10, 4).AsText(), u"C"_s);
    EXPECT_EQ(W.Value(11, 1).AsText(), u"Grand Total"_s);
    EXPECT_FALSE(W.Format(5, 6).Bold);
    EXPECT_TRUE(W.Format(9, 6).Bold);
    EXPECT_TRUE(W.Format(10, 4).Bold) << "a task without a subtotal is bold";
    EXPECT_TRUE(W.Format(11, 14).Bold);
    EXPECT_EQ(W.Value(4, 5).AsText(), u"Time"_s);
    EXPECT_EQ(W.Format(6, 5).NumberFormat, u"0.00"_s) << "hours";
    EXPECT_EQ(W.Format(6, 14).NumberFormat, u"#,##0.00"_s);
}

TEST_F(JBWriter, ThePhaseSummaryWritesAPhasePerRowAndItsTotalBillText)
{
    // Two phases fill rows 5 and 6, which puts the grand total on row 7; the check before the
    // summaries are asked for looks at that same cell.
    for (const char* Code : {"P1", "P2"}) {
        auto* Phase = S->PhaseSummary()->Append(
            std::make_unique<TJBillSummaryItem>(S, ++Natural, S->PhaseSummary(), dtFiles));
        Phase->SetPhaseCode(QString::fromUtf8(Code));
        Phase->SetPhaseSummaryProfit(Money("250"));
    }
    V2->ExportSummaryByPhaseXLS(Doc);
    EXPECT_TRUE(Text(TJBTemplate::lsSummaryByPhase, 7, 1).isEmpty()) << "summaries not wanted: nothing written";

    Doc->SetWantXLSSummaries(true);
    V2->ExportSummaryByPhaseXLS(Doc);
    const kr::TWorksheet& W = Sheet(TJBTemplate::lsSummaryByPhase);
    EXPECT_EQ(W.Value(5, 4).Number(), 250.0);
    // Profit is the only figure set on the phase, so its total costs in column 10 equal the 250 in
    // column 4.
    EXPECT_EQ(W.Value(6, 10).Number(), 250.0) << "the phase's total costs";
    EXPECT_EQ(W.Value(7, 1).AsText(), u"Grand Total"_s);
    EXPECT_TRUE(W.Format(7, 10).Bold);
    EXPECT_EQ(W.Value(4, 1).AsText(), u"Phase Name"_s);
    EXPECT_EQ(W.Format(5, 4).NumberFormat, u"#,##0.00"_s);
    EXPECT_EQ(W.Value(2, 10).AsText(), S->TotalStr(u"PhaseSummaryTotalBillStr"_s));
}

TEST_F(JBFiller, TheTaskSummaryRowsSumTheDetailedBillByTheirKeysAndCarryTheModelsFigures)
{
    const QString Sheet = T->TaskSummarySheetName();
    // The worksheet is looked up at each call and not once, because SetUp below replaces the
    // filler and a pointer kept from before would belong to the old one.
    auto CellOf = [&](int Col, int Row) { return FilledCell(Src.Filler->FindWorksheet(Sheet), Col, Row); };
    // A text cell's value is an index into the shared strings, followed here to the text itself. A
    // cell that was not filled gives -1 and so an empty text. Meant for text cells only: a number
    // would be taken for an index.
    auto TextOf = [&](int Col, int Row) {
        const TXLSXiCell* C = CellOf(Col, Row);
        const int Index = C ? C->Value().toInt() : -1;
        return Index >= 0 && Index < int(Src.Filler->SharedStrings().size())
                   ? Src.Filler->SharedStrings().at(size_t(Index)).PlainText()
                   : QString();
    };
    T->ExportSummaryByTaskXLSXi(Doc);
    ASSERT_NE(CellOf(14, 7), nullptr);
    EXPECT_EQ(CellOf(14, 7)->Formula(), u"SUM(I7:M7)"_s) << "no work: the grand total on the first row";
    EXPECT_EQ(CellOf(6, 7)->Formula(), u"SUM(BillDetail_List[Base Profit Costs (including any indemnity cap)])"_s);
    // The total bill is the grand total plus O4, the cell of this sheet where the summarily
    // assessed costs put the link to their success fees.
    EXPECT_EQ(CellOf(14, 2)->Formula(), u"N7+O4"_s);

    SetUp();
    AddTaskTree(S, Natural);
    T->ExportSummaryByTaskXLSXi(Doc);
    // Rows 7 to 10 the grades, 11 the subtotal, 12 the bold task, 13 the
    // grand total.
    ASSERT_NE(CellOf(6, 7), nullptr);
    EXPECT_EQ(CellOf(6, 7)->Formula(),
              u"SUMIFS(BillDetail_List[Base Profit Costs (including any indemnity cap)],"
              u"BillDetail_List[[Phase Code ]],\"=P1\",BillDetail_List[Task Code],\"=T1\","
              u"BillDetail_List[Activity Code],\"=A1\",BillDetail_List[LTM Grade],\"=Grade ~*A\")"_s)
        << "a wildcard in a grade is literal";
    EXPECT_EQ(CellOf(6, 7)->Value(), u"100"_s) << "the model's figure as the result";
    EXPECT_EQ(CellOf(5, 7)->Value(), u"1.5"_s);
    EXPECT_TRUE(CellOf(7, 8)->Formula().endsWith(u"BillDetail_List[LTM Grade],\"==B\")"_s))
        << "a grade beginning with = is no comparison";
    // The row's total adds its own cells, while the amounts themselves are summed from the
    // detailed bill.
    EXPECT_EQ(CellOf(9, 9)->Formula(), u"F9+G9+H9"_s);
    EXPECT_TRUE(TextOf(1, 11).endsWith(u" Total"_s));
    // The subtotal asks the detailed bill by phase and task alone. It does not add up the rows
    // above it, so it needs no range that would have to grow with them.
    EXPECT_EQ(CellOf(6, 11)->Formula(),
              u"SUMIFS(BillDetail_List[Base Profit Costs (including any indemnity cap)],"
              u"BillDetail_List[[Phase Code ]],\"=P1\",BillDetail_List[Task Code],\"=T1\")"_s);
    EXPECT_EQ(CellOf(6, 11)->Value(), u"100"_s) << "the task's own figure";
    EXPECT_TRUE(CellOf(6, 12)->Formula().contains(
        u"BillDetail_List[Activity Code],\"\",BillDetail_List[Expense Code],\"=E1\""_s))
        << "an expense row takes only the lines without an activity";
    EXPECT_EQ(TextOf(1, 13), u"Grand Total"_s);
    EXPECT_EQ(TextOf(4, 10), u"=B"_s);
    // The grand total has moved from row 7 to row 13, and the total bill's formula must follow it.
    EXPECT_EQ(CellOf(14, 2)->Formula(), u"N13+O4"_s);
    EXPECT_EQ(CellOf(14, 2)->Value(), QString::number(S->PhaseSummaryTotalBill().ToDouble(), 'g', 15));
    // The filled workbook is a sound package.
    SavedSheet(T->DetailTableName());
}

TEST_F(JBWriter, ThePartSheetsTotalBillIsThePartPagesOnALimitedAndAllocatedBill)
{
    // AddRef returns the part, so the limit goes on at once. The second part has none, which keeps
    // the effect of the limit to part 1.
    AddRef(1, "Limited", "20")->SetLimitation(Money("500"));
    AddRef(2, "Open", "20");
    // Entry 7 is shared by the two parts, so the allocation splits it;
    // part 1's profit of 1,000 is limited to 500.
    const struct
    {
        int32_t Ref;
        int64_t Entry;
        int32_t Minutes;
    } Lines[] = {{0, 7, 180}, {1, 7, 60}, {0, 0, 120}};
    // At 200 an hour, part 1 has 180 and 120 minutes, five hours or 1,000, and part 2 has 60
    // minutes or 200.
    for (const auto& L : Lines) {
        TJBillSchItem* Line = AddWork(L.Ref, u"Attending"_s);
        Line->SetEntryNo(L.Entry);
        Line->SetTime(L.Minutes);
        Line->SetRate(Money("200"));
        Line->Calculate();
    }
    // Working out each line is not enough: the limit and the split of the shared entry belong to
    // the parts as a whole, so the schedules are calculated once the lines are complete.
    S->Calculate(true, dtFiles);
    ASSERT_NE(S->PartRefTotalBill(), S->PhaseSummaryTotalBill()) << "the fixture must tell the two figures apart";

    // T prints the page and V2 fills the sheet from the same schedules; the page's text is then
    // held against the sheet's cell. The last cell of the page's Total Bill row is the figure.
    T->ExportSummaryByPartRTF(Doc);
    const QList<TRTFRow> Rows = Read().Rows();
    ASSERT_GE(Rows.size(), 2);
    const QString PageTotal = Rows.at(1).Texts().last();
    Doc->SetWantXLSSummaries(true);
    V2->ExportSummaryByPartXLS(Doc);
    EXPECT_EQ(Text(TJBTemplate::lsSummaryByPart, 2, 11), PageTotal);
    // Both could agree on the wrong figure, so the text is also compared with the parts' own
    // total, which the assertion above has shown to differ from the phases'.
    EXPECT_EQ(PageTotal, S->TotalStr(u"PartRefTotalBillStr"_s));
}
