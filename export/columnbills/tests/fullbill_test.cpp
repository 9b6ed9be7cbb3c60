// The six column bills, each writing the whole fixture bill, read back with
// the tests' RTF reader: paper and margins; the table's heading and closing
// rows or the traditional page header, styles and underscore rules; the
// numbered lines running on across the parts with each figure in its column;
// the limited part's bracketed totals; the summary of parts with the
// blank-disbursement figures italic, and red in the separate summary; the
// bill and legal-aid summaries. Every figure is the export model's.

#include "export/columnbills/tests/fullbillfixture.h"

namespace {

using namespace kr::test::columns;
using kr::test::TRTFDocument;
using kr::test::TRTFSection;
using kr::test::TRTFTabStop;

// A header paragraph of a traditional bill: how its text ends, its stops.
struct THeaderLine
{
    const char* Ends;
    QList<TRTFTabStop> Stops;
};

// The paragraph styles of a traditional bill.
struct TStyles
{
    int NumberedFirst, IndentLeft, NumberedRight, DisbRight, TextLeft;
    QList<int> MoneyStops;
    int SummaryStop; // the rules' left stop
    int Rule;        // underscores in a totals rule
};

struct TCase
{
    TBillKind Kind;
    // The column of the inter-partes costs, which the limitation brackets;
    // whether the column adds the disbursements in.
    QString Costs;
    bool CostsWithDisbs;
    // The columns a blank disbursement total marks in the summary of parts.
    QStringList Marked;
    // Table: the heading rows' edges and texts, and their height.
    QList<QList<int>> HeadingEdges;
    QStringList Headings;
    int HeadingHeight;
    // Traditional: the header lines and the styles.
    QList<THeaderLine> Header;
    TStyles Styles;
    int Margins[4]; // left, right, top, bottom
    bool LegalAid;
};

const QStringList Three{Q("VAT"), Q("Disbs"), Q("Profit")};
const QStringList Six{Q("LA VAT"), Q("LA Disbs"), Q("LA Profit"), Q("IP VAT"), Q("IP Disbs"), Q("IP Profit")};

QList<TRTFTabStop> Stops(std::initializer_list<std::pair<char, int>> List)
{
    QList<TRTFTabStop> Out;
    for (const auto& [Kind, Pos] : List)
        Out.append({Pos, Kind});
    return Out;
}

const TCase Cases[] = {
    {{"T3ColTable", "3 Column Bill", true, Three},
     Q("Profit"), false, {Q("VAT"), Q("Disbs")},
     {{600, 7087, 8504, 9780, 11282}}, {Q("VAT Disbts. Profit Costs")}, 684,
     {}, {}, {283, 283, 283, 283}, false},
    {{"T3ColTrad", "3 Column Traditional Bill", false, Three},
     Q("Profit"), false, {Q("VAT"), Q("Disbs")},
     {}, {}, 0,
     {{"\t\t\tVAT\tDisbts.\tProfit Costs",
       Stops({{'c', 3925}, {'r', 7188}, {'c', 7950}, {'c', 9219}, {'c', 10573}})}},
     {-1149, 1191, 5386, 4519, 624, {7188, 8533, 9781, 11198}, 7326, 40}, {312, 193, 1500, 750}, false},
    {{"T4ColTable", "4 Column IP CPR Bill", true, {Q("Costs"), Q("VAT"), Q("-"), Q("-")}},
     Q("Costs"), true, {Q("VAT"), Q("Costs")},
     {{600, 6208, 9128, 11282}, {600, 6208, 7625, 9128, 10205, 11282}},
     {Q("Amount Claimed Amount Allowed"), Q("Costs VAT Costs VAT")}, 342,
     {}, {}, {283, 283, 283, 283}, false},
    // Only "CPR" in capitals asks for the CPR order.
    {{"T4ColTable", "4 Column IP cpr Bill", true, {Q("VAT"), Q("Costs"), Q("-"), Q("-")}},
     Q("Costs"), true, {Q("VAT"), Q("Costs")},
     {{600, 6208, 9128, 11282}, {600, 6208, 7625, 9128, 10205, 11282}},
     {Q("Amount Claimed Amount Allowed"), Q("VAT Costs VAT Costs")}, 342,
     {}, {}, {283, 283, 283, 283}, false},
    {{"T4ColTrad", "4 Column IP Traditional Bill", false, {Q("VAT"), Q("Costs")}},
     Q("Costs"), true, {Q("VAT"), Q("Costs")},
     {}, {}, 0,
     {{"\t\tAmount Claimed\tAmount Allowed", Stops({{'c', 3412}, {'r', 6160}, {'c', 7750}, {'c', 10241}})},
      {"\t\t\tVAT\tCosts\tVAT\tCosts",
       Stops({{'c', 3412}, {'r', 6160}, {'c', 7000}, {'c', 8450}, {'c', 9750}, {'c', 10791}})}},
     {-1149, 1191, 6412, 5545, 624, {6160, 7600, 9100}, 6300, 57}, {312, 193, 1500, 750}, false},
    {{"T6ColTable", "6 Column IP-LA Bill", true, Six},
     Q("IP Profit"), false, {Q("IP VAT"), Q("IP Disbs")},
     {{600, 5160, 8220, 11280}, {600, 5160, 6180, 7200, 8220, 9240, 10260, 11280}},
     {Q("Legal Aid Inter Partes"), Q("VAT Disbts. Profit Costs VAT Disbts. Profit Costs")}, 342,
     {}, {}, {283, 283, 283, 283}, true},
    {{"T6ColTrad", "6 Column IP-LA Traditional Bill", false, Six},
     Q("IP Profit"), false, {Q("IP VAT"), Q("IP Disbs")},
     {}, {}, 0,
     {{"\t\tLegal Aid\tInter Partes", Stops({{'c', 2847}, {'r', 5090}, {'c', 6724}, {'c', 9775}})},
      {"\t\t\tVAT\tDisbts.\tProfit\tVAT\tDisbts.\tProfit",
       Stops({{'c', 2847}, {'r', 5090}, {'c', 5731}, {'c', 6731}, {'c', 7724}, {'c', 8787}, {'c', 9850},
              {'c', 10838}})}},
     {-950, 992, 7370, 6220, 567, {5090, 6151, 7143, 8135, 9269, 10261, 11253}, 5228, 83},
     {312, 193, 1500, 750}, true},
};

// The section holding a line whose description starts with Desc, from the
// section From on; -1 when none.
int SectionWith(const TRTFDocument& D, const TCase& C, const QString& Desc, int From = 0)
{
    for (int s = From; s < D.Sections.size(); ++s)
        for (const TLine& L : Lines(D.Sections[s], C.Kind.Table, C.Kind.Columns.size()))
            if (L.Desc.startsWith(Desc))
                return s;
    return -1;
}

// The summary-of-parts row of a part: its description and figures.
const TLine* SummaryRow(const QList<TLine>& All, const QString& Desc)
{
    for (const TLine& L : All)
        if (L.Desc == Desc && L.Number.isEmpty())
            for (const TField& F : L.Money)
                if (!F.Text.isEmpty())
                    return &L;
    return nullptr;
}

class FullBill : public FullBillFixture
{
protected:
    // Word is the one destination that shows graphic lines.
    TRTFDocument Export(const TCase& C, bool Word = false)
    {
        TestRTFSource Source;
        if (Word)
            Source.Writer.SetDestination(wpdWord);
        Counter.Item = 0;
        auto T = MakeBill(C.Kind);
        EXPECT_NE(T, nullptr) << C.Kind.Name;
        if (!T)
            return {};
        // As an export file does: the template's font first.
        T->ApplyFontSettings();
        T->RTFExport(Bill);
        return kr::test::RTFStructure(Source.Rtf());
    }

    void CheckPage(const TCase& C, const TRTFSection& S)
    {
        EXPECT_EQ(S.PaperWidth, 11907) << C.Kind.Name;
        EXPECT_EQ(S.PaperHeight, 16834) << C.Kind.Name;
        EXPECT_EQ((QList<int>{S.LeftMargin, S.RightMargin, S.TopMargin, S.BottomMargin}),
                  (QList<int>{C.Margins[0], C.Margins[1], C.Margins[2], C.Margins[3]}))
            << C.Kind.Name;
    }

    // The heading rows first, the closing row last, after a blank row.
    void CheckTableFrame(const TCase& C, const TRTFSection& S)
    {
        QList<kr::test::TRTFRow> Rows;
        for (const auto& B : S.Body)
            if (B.IsRow)
                Rows.append(B.Row);
        const qsizetype n = C.HeadingEdges.size();
        ASSERT_GT(Rows.size(), n + 2) << C.Kind.Name;
        for (qsizetype i = 0; i < n; ++i) {
            EXPECT_TRUE(Rows[i].Header) << C.Kind.Name << " " << i;
            EXPECT_EQ(Rows[i].Height, C.HeadingHeight) << C.Kind.Name << " " << i;
            EXPECT_EQ(Rows[i].Edges(), C.HeadingEdges[i]) << C.Kind.Name << " " << i;
            EXPECT_EQ(Rows[i].Text(), C.Headings[i]) << C.Kind.Name << " " << i;
            // Ruled all round; in the two-row heading of the six-column bill
            // the number and description cells make one box.
            for (qsizetype c = 0; c < Rows[i].Cells.size(); ++c) {
                const kr::test::TRTFCell& Cell = Rows[i].Cells[c];
                const bool Box = C.Kind.Columns.size() == 6 && c < 2;
                EXPECT_TRUE(Cell.Left.On && Cell.Right.On) << C.Kind.Name << " " << i << " " << c;
                EXPECT_EQ(Cell.Top.On, !(Box && i == 1)) << C.Kind.Name << " " << i << " " << c;
                EXPECT_EQ(Cell.Bottom.On, !(Box && i == 0)) << C.Kind.Name << " " << i << " " << c;
                EXPECT_EQ(Cell.VAlign, c == 0 ? 'b' : c == 1 ? 't' : 'c') << C.Kind.Name << " " << i << " " << c;
            }
        }
        const kr::test::TRTFRow& Closing = Rows.last();
        EXPECT_TRUE(Closing.Header) << C.Kind.Name;
        EXPECT_EQ(Closing.Height, 0) << C.Kind.Name;
        EXPECT_EQ(Closing.Edges(), C.HeadingEdges.last()) << C.Kind.Name;
        EXPECT_EQ(Closing.Text(), QString()) << C.Kind.Name;
        for (const kr::test::TRTFCell& Cell : Closing.Cells) {
            EXPECT_FALSE(Cell.Top.On) << C.Kind.Name;
            EXPECT_TRUE(Cell.Left.On && Cell.Right.On && Cell.Bottom.On) << C.Kind.Name;
            EXPECT_EQ(Cell.VAlign, 'b') << C.Kind.Name;
        }
        EXPECT_EQ(Rows[Rows.size() - 2].Text(), QString()) << C.Kind.Name;
        for (qsizetype i = n; i + 1 < Rows.size(); ++i)
            EXPECT_FALSE(Rows[i].Header) << C.Kind.Name << " row " << i;
    }

    void CheckHeader(const TCase& C, const TRTFSection& S)
    {
        for (const THeaderLine& H : C.Header) {
            const kr::test::TRTFPara* Found = nullptr;
            for (const auto& P : S.Header)
                if (P.Text().endsWith(Q(H.Ends)))
                    Found = &P;
            ASSERT_NE(Found, nullptr) << C.Kind.Name << " " << H.Ends;
            EXPECT_EQ(Found->Tabs, H.Stops) << C.Kind.Name << " " << H.Ends;
            EXPECT_EQ(Found->LeftIndent, C.Styles.TextLeft) << C.Kind.Name;
            EXPECT_EQ(Found->Runs.last().FontSize, 22) << C.Kind.Name;
        }
        // The page number on a line of its own or beside the group
        // headings, at the stop centred over the description.
        int Pages = 0;
        for (const auto& P : S.Header)
            if (P.PageNumber) {
                ++Pages;
                EXPECT_TRUE(P.Text().startsWith(u'\t')) << C.Kind.Name;
                EXPECT_EQ(P.Tabs.value(0), C.Header.first().Stops.first()) << C.Kind.Name;
            }
        EXPECT_EQ(Pages, 1) << C.Kind.Name;
    }
};

TEST_F(FullBill, EachBillWritesTheWholeBillAsTheModelComputedIt)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    TExportingBillPart* One = Full.Limited;
    TExportingBillPart* Two = Full.Second;
    ASSERT_TRUE(One->ProfitLimited());
    ASSERT_TRUE(Two->BlankTotalDisbsIP());
    ASSERT_FALSE(One->BlankTotalDisbsIP());
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Kind.Name);
        const TRTFDocument D = Export(C);
        const int Columns = int(C.Kind.Columns.size());
        const int Body = SectionWith(D, C, Full.Lines.front()->Description());
        ASSERT_GE(Body, 0);
        // The separate summary of the blank disbursements is a later section.
        const int Marked = SectionWith(D, C, Q("Totals where disbursements are missing"), Body + 1);
        ASSERT_GT(Marked, Body);
        const TRTFSection& S = D.Sections[Body];
        EXPECT_EQ(D.Fonts.value(D.DefaultFont), Q("Times New Roman"));
        CheckPage(C, S);
        CheckPage(C, D.Sections[Marked]);
        if (C.Kind.Table) {
            CheckTableFrame(C, S);
            CheckTableFrame(C, D.Sections[Marked]);
            // The page header: the bill's header line, then the page centred.
            ASSERT_EQ(S.Header.size(), 2);
            EXPECT_TRUE(S.Header[0].Text().contains(Karvell.Options().DraftsmansFirm()));
            EXPECT_EQ(S.Header[1].Align, 'c');
            EXPECT_TRUE(S.Header[1].PageNumber);
        } else {
            CheckHeader(C, S);
        }

        // The numbered lines run on across the parts; each figure stands in
        // its own column.
        const QList<TLine> All = Lines(S, C.Kind.Table, Columns);
        QList<qsizetype> Numbered;
        for (qsizetype i = 0; i < All.size(); ++i)
            if (!All[i].Number.isEmpty())
                Numbered.append(i);
        ASSERT_EQ(Numbered.size(), qsizetype(Full.Lines.size()));
        for (size_t i = 0; i < Full.Lines.size(); ++i) {
            const TLine& L = All[Numbered[qsizetype(i)]];
            const TExportingBillSchItem* Item = Full.Lines[i];
            EXPECT_EQ(L.Number, QString::number(i + 1));
            EXPECT_TRUE(L.Desc.startsWith(Item->Description())) << L.Desc.toStdString();
            QStringList Expected;
            for (const QString& Column : C.Kind.Columns)
                Expected.append(ExpectedFigure(Column, Item));
            EXPECT_EQ(Texts(L.Money), Expected) << L.Raw.toStdString();
            // The six-column bill's smaller type.
            const kr::test::TRTFRun* Run = C.Kind.Table ? L.Row.RunWith(Item->Description()) : L.Para.RunWith(Item->Description());
            ASSERT_NE(Run, nullptr);
            EXPECT_EQ(Run->FontSize, Columns == 6 ? 20 : 24);
            if (!C.Kind.Table) {
                // The style carries the hanging number; no tab after the last figure.
                const bool Disb = Item->WorkType() != ewtProfit;
                EXPECT_EQ(L.Para.FirstIndent, C.Styles.NumberedFirst);
                EXPECT_EQ(L.Para.LeftIndent, C.Styles.IndentLeft);
                EXPECT_EQ(L.Para.RightIndent, Disb ? C.Styles.DisbRight : C.Styles.NumberedRight);
                QList<TRTFTabStop> MoneyStops;
                for (int Pos : C.Styles.MoneyStops)
                    MoneyStops.append({Pos, 'r'});
                EXPECT_EQ(L.Para.Tabs, MoneyStops);
                EXPECT_FALSE(L.Para.Text().endsWith(u'\t')) << L.Raw.toStdString();
            }
        }

        // The limited part: its full totals bracketed under a rule, then the
        // limitation with the limited figures over a rule.
        const qsizetype Costs = C.Kind.Columns.indexOf(C.Costs);
        const Currency Disbs = C.CostsWithDisbs ? One->TotalDisbsIP() : Currency();
        // The first part's last line is its court fee.
        const qsizetype After = Numbered[2];
        ASSERT_LT(After + 2, All.size());
        const TLine& Full1 = All[After + 1];
        const TLine& Limit1 = All[After + 2];
        EXPECT_EQ(Full1.Money[Costs].Text, Q("(") + CellFigure(One->TotalProfitIP() + Disbs) + Q(")")) << Full1.Raw.toStdString();
        EXPECT_TRUE(Full1.RuleAbove);
        EXPECT_FALSE(Full1.RuleBelow);
        EXPECT_EQ(Limit1.Money[Costs].Text, CellFigure(One->ActualProfitIP() + Disbs)) << Limit1.Raw.toStdString();
        EXPECT_FALSE(Limit1.Desc.isEmpty());
        EXPECT_FALSE(Limit1.RuleAbove);
        EXPECT_TRUE(Limit1.RuleBelow);
        if (C.Kind.Table)
            for (const TLine* L : {&Full1, &Limit1})
                for (qsizetype c = 0; c < L->Row.Cells.size() - Columns; ++c)
                    EXPECT_FALSE(L->Row.Cells[c].Top.On || L->Row.Cells[c].Bottom.On) << L->Raw.toStdString();
        if (C.Kind.Columns.contains(Q("LA Profit")))
            EXPECT_EQ(Full1.Money[C.Kind.Columns.indexOf(Q("LA Profit"))].Text, CellFigure(One->ActualProfitCLS()));

        // The summary of parts: the second part's blank disbursements make
        // its marked figures italic, in the automatic colour here.
        for (const TExportingBillPart* Part : {One, Two}) {
            const TLine* Row = SummaryRow(All, Q("Part ") + QString::number(Part->PartNo()));
            ASSERT_NE(Row, nullptr) << Part->PartNo();
            for (qsizetype k = 0; k < Columns; ++k) {
                const TField& F = Row->Money[k];
                const QString& Column = C.Kind.Columns[k];
                EXPECT_EQ(F.Italic, Part == Two && C.Marked.contains(Column))
                    << Column.toStdString() << " " << Row->Raw.toStdString();
                EXPECT_EQ(F.Colour, 0) << Column.toStdString();
            }
        }
        // The bill summary.
        auto AmountOf = [&](const QList<TLine>& In, const char* Desc) {
            for (const TLine& L : In)
                if (L.Desc == Q(Desc))
                    return L.Amount;
            return Q("(none)");
        };
        EXPECT_EQ(AmountOf(All, "Profit Costs"), Money(Sch->ActualProfit()));
        EXPECT_EQ(AmountOf(All, "VAT thereon"), Money(Sch->ActualProfitVat()));
        // The legal-aid summary only in a legal-aid bill.
        EXPECT_EQ(AmountOf(All, "Costs of Assessment") != Q("(none)"), C.LegalAid);

        // The separate summary: the marked figures red and italic, without
        // the blank mark; the grand total in full.
        const QList<TLine> Sep = Lines(D.Sections[Marked], C.Kind.Table, Columns);
        const TLine* Row = SummaryRow(Sep, Q("Part 2"));
        ASSERT_NE(Row, nullptr);
        for (qsizetype k = 0; k < Columns; ++k) {
            const TField& F = Row->Money[k];
            const QString& Column = C.Kind.Columns[k];
            const bool Mark = C.Marked.contains(Column);
            EXPECT_EQ(F.Italic, Mark) << Column.toStdString();
            EXPECT_EQ(D.Colours.value(F.Colour), Mark ? 255 : 0) << Column.toStdString();
            EXPECT_FALSE(F.Text.contains(kr::exportmodel::BlankDisbMarkText.simplified())) << F.Text.toStdString();
        }
        const QString Disbursements = C.Marked.last();
        EXPECT_EQ(Row->Money[C.Kind.Columns.indexOf(Disbursements)].Text,
                  CellFigure(C.CostsWithDisbs ? Two->ActualProfit() + Two->TotalDisbs() : Two->TotalDisbs()));
        QString Grand;
        for (const TLine& L : Sep)
            if (!L.Amount.isEmpty())
                Grand = L.Amount;
        EXPECT_EQ(Grand, Q("\u00a3") + Money(Sch->GrandTotal()));

        // No line, total or summary writes into a column left empty.
        for (const QList<TLine>* In : {&All, &Sep})
            for (const TLine& L : *In)
                for (qsizetype k = 0; k < Columns; ++k)
                    if (C.Kind.Columns[k] == Q("-"))
                        EXPECT_EQ(L.Money[k].Text, QString()) << L.Raw.toStdString();

        if (!C.Kind.Table) {
            // Totals are framed by rules of underscores standing at the
            // amount column.
            int Rules = 0;
            for (const auto& B : S.Body)
                if (!B.IsRow && IsRule(B.Para) && B.Para.Text().size() > 15) {
                    ++Rules;
                    EXPECT_EQ(B.Para.Text().size(), C.Styles.Rule + 1);
                    EXPECT_EQ(B.Para.Tabs, (QList<TRTFTabStop>{{C.Styles.SummaryStop, 'l'}}));
                    EXPECT_EQ(B.Para.LeftIndent, C.Styles.TextLeft);
                }
            EXPECT_GE(Rules, 6);
            // Only the three-column bill spaces its summary's part rows (the
            // last paragraphs of each part's name: the headings come first).
            qsizetype At[2] = {-1, -1};
            for (size_t b = 0; b < S.Body.size(); ++b)
                for (int k = 0; k < 2; ++k)
                    if (!S.Body[b].IsRow && S.Body[b].Para.Text().startsWith(Q("Part %1\t").arg(k + 1)))
                        At[k] = qsizetype(b);
            ASSERT_GT(At[0], 0);
            EXPECT_EQ(At[1] - At[0], Columns == 3 ? 2 : 1);
        }
    }
}

TEST_F(FullBill, ColumnLinesDecideHeadingsBordersAndShapes)
{
    for (TBillColumnLines Lines : {bclNone, bclTable, bclGraphic}) {
        Bill->SetColumnLines(Lines);
        for (const TCase& C : Cases) {
            SCOPED_TRACE(C.Kind.Name);
            const TRTFDocument D = Export(C, true);
            const int Body = SectionWith(D, C, Full.Lines.front()->Description());
            ASSERT_GE(Body, 0);
            const TRTFSection& S = D.Sections[Body];
            // The table draws its rules as borders; graphic lines, and any
            // lines of a traditional bill, are shapes on every page.
            const bool Shapes = Lines == bclGraphic || (Lines == bclTable && !C.Kind.Table);
            EXPECT_EQ(!S.Shapes.isEmpty(), Shapes) << int(Lines);
            if (Shapes) {
                // The number column's rule from the top header rule (up in
                // the page header for a traditional bill) to the foot of the
                // text area; a double rule is a pair half the spacing apart.
                const int X = C.Kind.Table ? 600 : C.Kind.Columns.size() == 6 ? 467 : 525;
                const int Top = C.Kind.Table ? 0 : -850;
                const int Bottom = C.Kind.Table ? 16834 - 2 * 283 : 16834 - (1500 + 750);
                const int d = Lines == bclGraphic ? 21 : 0;
                EXPECT_TRUE(S.Shapes.contains(kr::test::TRTFShape{X - d, Top, X - d, Bottom})) << int(Lines);
                EXPECT_TRUE(S.Shapes.contains(kr::test::TRTFShape{X + d, Top, X + d, Bottom})) << int(Lines);
            }
            if (!C.Kind.Table)
                continue;
            for (qsizetype i = 0; i < C.HeadingEdges.size(); ++i) {
                const kr::test::TRTFRow& Heading = S.Body[size_t(i)].Row;
                EXPECT_EQ(Heading.Text(), Lines == bclNone ? QString() : C.Headings[i]) << int(Lines);
                EXPECT_EQ(Heading.Edges(), C.HeadingEdges[i]);
                for (const kr::test::TRTFCell& Cell : Heading.Cells)
                    EXPECT_EQ(Cell.Left.On, Lines == bclTable) << int(Lines);
            }
        }
    }
}

TEST_F(FullBill, TheSixColumnBillsLimitEachFundingOnItsOwnSide)
{
    TExportingBillPart* One = Full.Limited;
    One->CLSLimitation()->SetLimitType(ltMaximum);
    One->CLSLimitation()->SetAmount(Currency::FromPounds(50));
    Bill->Schedules()->Calculate(false, dtBills);
    ASSERT_TRUE(One->ProfitLimitedCLS());
    ASSERT_TRUE(One->ProfitLimitedIP());
    for (const TCase& C : Cases) {
        if (C.Kind.Columns != Six)
            continue;
        SCOPED_TRACE(C.Kind.Name);
        const TRTFDocument D = Export(C);
        const int Body = SectionWith(D, C, Full.Lines.front()->Description());
        ASSERT_GE(Body, 0);
        const QList<TLine> All = Lines(D.Sections[Body], C.Kind.Table, 6);
        qsizetype After = -1;
        for (qsizetype i = 0; i < All.size(); ++i)
            if (All[i].Number == Q("3"))
                After = i;
        ASSERT_GE(After, 0);
        ASSERT_LT(After + 2, All.size());
        // Both fundings bracketed with their disbursements, then each
        // limited figure with the two limitations, legal aid first.
        EXPECT_EQ(Texts(All[After + 1].Money),
                  (QStringList{Q("(") + CellFigure(One->VatTotalCLS()) + Q(")"), CellFigure(One->TotalDisbsCLS()),
                               Q("(") + CellFigure(One->TotalProfitCLS()) + Q(")"),
                               Q("(") + CellFigure(One->VatTotalIP()) + Q(")"), CellFigure(One->TotalDisbsIP()),
                               Q("(") + CellFigure(One->TotalProfitIP()) + Q(")")}));
        const TLine& Limit = All[After + 2];
        EXPECT_EQ(Texts(Limit.Money),
                  (QStringList{CellFigure(One->ActualVatTotalCLS()), QString(), CellFigure(One->ActualProfitCLS()),
                               CellFigure(One->ActualVatTotalIP()), QString(), CellFigure(One->ActualProfitIP())}));
        const qsizetype LA = Limit.Desc.indexOf(One->CLSLimitation()->AmountCurrStr());
        const qsizetype IP = Limit.Desc.indexOf(One->IPLimitation()->AmountCurrStr());
        EXPECT_GE(LA, 0) << Limit.Desc.toStdString();
        EXPECT_GT(IP, LA) << Limit.Desc.toStdString();
    }
}

TEST_F(FullBill, TheLandscapeSixColumnBillsWidenTheirColumns)
{
    for (const bool Table : {true, false}) {
        const TBillKind Kind{Table ? "T6ColTable" : "T6ColTrad",
                             Table ? "6 Column IP-LA Bill (landscape)" : "6 Column IP-LA Traditional Bill (landscape)",
                             Table, Six};
        SCOPED_TRACE(Kind.Name);
        TestRTFSource Source;
        auto T = MakeBill(Kind);
        ASSERT_NE(T, nullptr);
        // As the catalogue makes it.
        T->AlternateDefaults(Q("Landscape"));
        T->SetPaperWidth(16834);
        T->SetPaperHeight(11907);
        T->ApplyFontSettings();
        T->RTFExport(Bill);
        const TRTFDocument D = kr::test::RTFStructure(Source.Rtf());
        const TRTFSection& S = D.Sections.value(0);
        EXPECT_TRUE(S.Landscape);
        EXPECT_EQ(S.PaperWidth, 16834);
        EXPECT_EQ(S.PaperHeight, 11907);
        if (Table) {
            ASSERT_GE(S.Body.size(), 2u);
            EXPECT_EQ(S.Body[0].Row.Edges(), (QList<int>{600, 8287, 12247, 16207}));
            EXPECT_EQ(S.Body[1].Row.Edges(), (QList<int>{600, 8287, 9607, 10927, 12247, 13567, 14887, 16207}));
        } else {
            ASSERT_FALSE(S.Header.isEmpty());
            EXPECT_EQ(S.Header.last().Tabs,
                      Stops({{'c', 4377}, {'r', 8160}, {'c', 8947}, {'c', 10267}, {'c', 11587}, {'c', 12907},
                             {'c', 14227}, {'c', 15547}}));
            int Numbered = 0;
            for (const TLine& L : Lines(S, false, 6))
                if (!L.Number.isEmpty()) {
                    ++Numbered;
                    EXPECT_EQ(L.Para.Tabs.last(), (TRTFTabStop{16067, 'r'}));
                }
            EXPECT_EQ(Numbered, int(Full.Lines.size()));
        }
    }
}

TEST_F(FullBill, OnePartWritesNoSummaryOfParts)
{
    Bill->Schedules()->Parts()->Delete(1, true);
    Bill->Schedules()->Calculate(false, dtBills);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Kind.Name);
        const TRTFDocument D = Export(C);
        for (const TRTFSection& S : D.Sections) {
            const QList<TLine> All = Lines(S, C.Kind.Table, C.Kind.Columns.size());
            EXPECT_EQ(SummaryRow(All, Q("Part 1")), nullptr);
        }
    }
}

} // namespace
