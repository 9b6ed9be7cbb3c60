// The family fixed-fee and phase-grouped column bills, each writing the
// whole fixture bill, read back with the tests' RTF reader: the numbered
// lines with each figure the export model computed in its column; in the
// fixed-fee bills an advocacy line in italics, the bill summary's
// advocacy, core and enhancement figures, the legal-aid summary with no
// amounts, and a section claimed at its total split into a plain core line
// and a bold enhancement line; in the phase bills the phase summary as a
// table in a section of its own after the body, and a second one after the
// summaries with missing disbursements.

#include "export/billmodel/columnbill.h"
#include "export/columnbills/tests/fullbillfixture.h"

namespace {

using namespace kr::test::columns;
using kr::test::TRTFDocument;

struct TVariant
{
    TBillKind Kind;
    bool FFF;
    bool CLS, IP;
    // The phase summary's description column.
    int PhaseDesc;
};

const QStringList Three{Q("VAT"), Q("Disbs"), Q("Profit")};
const QStringList FourTable{Q("VAT"), Q("Costs"), Q("-"), Q("-")};
const QStringList FourTrad{Q("VAT"), Q("Costs")};
const QStringList Six{Q("LA VAT"), Q("LA Disbs"), Q("LA Profit"), Q("IP VAT"), Q("IP Disbs"), Q("IP Profit")};

const TVariant Variants[] = {
    {{"T3colFFFTable", "3 Column LA Family Fixed Fee Bill", true, Three}, true, true, false, 0},
    {{"T3ColFFFTrad", "3 Column LA Traditional Family Fixed Fee Bill", false, Three}, true, true, false, 0},
    {{"T4ColFFFTable", "4 Column LA Family Fixed Fee Bill", true, FourTable}, true, true, false, 0},
    {{"T4ColFFFTrad", "4 Column LA Traditional Family Fixed Fee Bill", false, FourTrad}, true, true, false, 0},
    {{"T6colFFFTable", "6 Column IP-LA Family Fixed Fee Bill", true, Six}, true, true, true, 0},
    {{"T6ColFFFTrad", "6 Column IP-LA Traditional Family Fixed Fee Bill", false, Six}, true, true, true, 0},
    {{"T3ColPhaseTable", "3 Column IP Phase Bill", true, Three}, false, false, true, 5641},
    {{"T3ColPhaseTrad", "3 Column IP Traditional Phase Bill", false, Three}, false, false, true, 0},
    {{"T4ColPhaseTable", "4 Column IP Phase Bill", true, FourTable}, false, false, true, 0},
    {{"T4ColPhaseTrad", "4 Column IP Traditional Phase Bill", false, FourTrad}, false, false, true, 0},
    {{"T6ColPhaseTable", "6 Column IP-LA Phase Bill", true, Six}, false, true, true, 0},
    {{"T6ColPhaseTrad", "6 Column IP-LA Traditional Phase Bill", false, Six}, false, true, true, 0},
};

// The section holding a line whose description starts with Desc, from the
// section From on; -1 when none.
int SectionWith(const TRTFDocument& D, const TVariant& V, const QString& Desc, int From = 0)
{
    for (int s = From; s < D.Sections.size(); ++s)
        for (const TLine& L : Lines(D.Sections[s], V.Kind.Table, V.Kind.Columns.size()))
            if (L.Desc.startsWith(Desc))
                return s;
    return -1;
}

// The sections whose body holds a row with Text in its first cell.
QList<int> SectionsWithRow(const TRTFDocument& D, const QString& Text)
{
    QList<int> Out;
    for (int s = 0; s < D.Sections.size(); ++s)
        for (const kr::test::TRTFBlock& B : D.Sections[s].Body)
            if (B.IsRow && !B.Row.Cells.isEmpty() && B.Row.Cells.first().Text().contains(Text)) {
                Out.append(s);
                break;
            }
    return Out;
}

class FullVariantBill : public FullBillFixture
{
protected:
    std::unique_ptr<TExportingTemplate> Make(const TVariant& V)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(V.Kind.Name);
        Args.CLS = V.CLS;
        Args.IP = V.IP;
        auto T = kr::CreateTemplate(Q(V.Kind.ClassName), Args);
        EXPECT_NE(T, nullptr) << V.Kind.Name;
        if (!T)
            return T;
        T->DefaultValues();
        TBillExportOptions* P = T->ExportOptions()->BillEP();
        auto Say = [](TExportPhrase* Phrase, const char* Text) {
            kr::test::columns::Say(Phrase, Text);
            Phrase->SetSimpleText(QString());
        };
        Say(P->BillSummaryHeading(), "Bill summary");
        Say(P->BillSummaryAdv(), "Advocacy");
        Say(P->BillSummaryAdvVat(), "Advocacy VAT");
        Say(P->BillSummaryCore(), "Core costs");
        Say(P->BillSummaryCoreVat(), "Core VAT");
        Say(P->BillSummaryEnh(), "Enhancement");
        Say(P->BillSummaryEnhVat(), "Enhancement VAT");
        Say(P->LSCSummaryHeading(), "Legal aid summary");
        Say(P->PhaseSummaryHeading(), "Phase summary");
        return T;
    }
    TRTFDocument Export(TExportingTemplate& T)
    {
        TestRTFSource Source;
        Counter.Item = 0;
        T.ApplyFontSettings();
        T.RTFExport(Bill);
        return kr::test::RTFStructure(Source.Rtf());
    }
    // As the export run has it: the template's switches set before the
    // bill is calculated.
    void Calculate(TExportingTemplate& T, bool FFF)
    {
        Bill->SetFFF(FFF);
        Bill->SetFFFSeparateSubtotals(FFF);
        Bill->SetFFFEnhOnCoreCosts(FFF);
        T.SetTemplateVariables(Bill);
        Bill->Schedules()->Calculate(false, dtBills);
    }
};

TEST_F(FullVariantBill, EachVariantWritesTheWholeBillAsTheModelComputedIt)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    // The first part's legal-aid attendance is advocacy.
    TExportingBillSchItem* Advocacy = Full.Lines[1];
    Advocacy->SetIsAdvocacy(true);
    for (const TVariant& V : Variants) {
        SCOPED_TRACE(V.Kind.Name);
        auto T = Make(V);
        ASSERT_NE(T, nullptr);
        Calculate(*T, V.FFF);
        const TRTFDocument D = Export(*T);
        const int Columns = int(V.Kind.Columns.size());
        const int Body = SectionWith(D, V, Full.Lines.front()->Description());
        ASSERT_GE(Body, 0);
        const QList<TLine> All = Lines(D.Sections[Body], V.Kind.Table, Columns);
        QList<const TLine*> Numbered;
        for (const TLine& L : All)
            if (!L.Number.isEmpty())
                Numbered.append(&L);
        ASSERT_EQ(Numbered.size(), qsizetype(Full.Lines.size()));
        for (size_t i = 0; i < Full.Lines.size(); ++i) {
            const TLine& L = *Numbered[qsizetype(i)];
            const TExportingBillSchItem* Item = Full.Lines[i];
            EXPECT_EQ(L.Number, QString::number(i + 1));
            EXPECT_TRUE(L.Desc.startsWith(Item->Description())) << L.Desc.toStdString();
            QStringList Expected;
            for (const QString& Column : V.Kind.Columns)
                Expected.append(ExpectedFigure(Column, Item));
            EXPECT_EQ(Texts(L.Money), Expected) << L.Raw.toStdString();
            // Only a fixed-fee bill writes advocacy in italics, every
            // figure of the line too; nothing in the body is bold.
            const bool Italic = V.FFF && Item == Advocacy;
            const kr::test::TRTFRun* Run =
                V.Kind.Table ? L.Row.RunWith(Item->Description()) : L.Para.RunWith(Item->Description());
            ASSERT_NE(Run, nullptr);
            EXPECT_EQ(Run->Italic, Italic) << L.Raw.toStdString();
            for (const TField& F : L.Money)
                if (!F.Text.isEmpty()) {
                    EXPECT_EQ(F.Italic, Italic) << L.Raw.toStdString();
                    EXPECT_FALSE(F.Bold) << L.Raw.toStdString();
                }
        }

        auto Find = [&](const QList<TLine>& In, const QString& Desc) -> const TLine* {
            for (const TLine& L : In)
                if (L.Desc == Desc)
                    return &L;
            return nullptr;
        };
        const QList<int> Phase = SectionsWithRow(D, Q("Phase summary"));
        if (!V.FFF) {
            // The phase summary in a section of its own after the body, and
            // again after the summaries with missing disbursements; a table
            // in every layout.
            const int Marked = SectionWith(D, V, Q("Totals where disbursements are missing"), Body + 1);
            ASSERT_GT(Marked, Body);
            ASSERT_EQ(Phase.size(), 2);
            EXPECT_GT(Phase[0], Body);
            EXPECT_LT(Phase[0], Marked);
            EXPECT_GT(Phase[1], Marked);
            const auto* Column = dynamic_cast<const TColumnBill*>(T.get());
            ASSERT_NE(Column, nullptr);
            const bool Budget = Bill->ShowBudgetInSummary();
            QList<int> Edges{Column->PSDescCol};
            for (int i = 0; i < (Budget ? 4 : 3); ++i)
                Edges.append(Edges.last() + Column->PSDescCol / (Budget ? 4 : 3));
            if (V.PhaseDesc)
                EXPECT_EQ(Column->PSDescCol, V.PhaseDesc);
            for (const int s : Phase) {
                QList<kr::test::TRTFRow> Rows;
                for (const auto& B : D.Sections[s].Body)
                    if (B.IsRow && !B.Row.Text().isEmpty())
                        Rows.append(B.Row);
                // The heading, the column headings ruled below and the
                // totals ruled above: the new file's bill has no phases.
                ASSERT_EQ(Rows.size(), 3) << s;
                const kr::test::TRTFRow& Heads = Rows[1];
                const kr::test::TRTFRow& Totals = Rows[2];
                EXPECT_EQ(Heads.Texts().first(), Q("Phase"));
                EXPECT_EQ(Heads.Edges(), Edges);
                EXPECT_EQ(Totals.Texts().first(), Q("Totals"));
                EXPECT_EQ(Totals.Edges(), Edges);
                for (const kr::test::TRTFCell& Cell : Heads.Cells)
                    EXPECT_TRUE(Cell.Bottom.On && !Cell.Top.On && !Cell.Left.On && !Cell.Right.On);
                for (const kr::test::TRTFCell& Cell : Totals.Cells)
                    EXPECT_TRUE(Cell.Top.On && !Cell.Bottom.On);
            }
            continue;
        }
        EXPECT_TRUE(Phase.isEmpty());
        // A limited bill shows its whole profit under the heading that says
        // why, and no advocacy, core or enhancement rows.
        ASSERT_TRUE(Sch->LimitedParts());
        const TLine* Heading = nullptr;
        for (const TLine& L : All)
            if (L.Desc.contains(Q("Bill summary")))
                Heading = &L;
        ASSERT_NE(Heading, nullptr);
        EXPECT_TRUE(Heading->Desc.endsWith(Q("for core, advocacy and enhancement."))) << Heading->Raw.toStdString();
        const TLine* Profit = Find(All, Q("Profit Costs"));
        ASSERT_NE(Profit, nullptr);
        EXPECT_EQ(Profit->Amount, Money(Sch->ActualProfit()));
        for (const char* Desc : {"Advocacy", "CLS Advocacy", "Core costs", "CLS Core costs", "Enhancement"})
            EXPECT_EQ(Find(All, Q(Desc)), nullptr) << Desc;
        // The legal-aid summary: advocacy in italics, the enhancement in
        // bold, and never an amount.
        qsizetype At = -1;
        for (qsizetype i = 0; i < All.size(); ++i)
            if (All[i].Desc.contains(Q("Legal aid summary")))
                At = i;
        ASSERT_GE(At, 0);
        const QList<TLine> LA = All.mid(At + 1);
        ASSERT_GE(LA.size(), 14);
        for (qsizetype i = 0; i < 14; ++i) {
            const TLine& L = LA[i];
            EXPECT_TRUE(L.Amount.isEmpty()) << L.Raw.toStdString();
            EXPECT_TRUE(Texts(L.Money).join(QString()).isEmpty()) << L.Raw.toStdString();
            const kr::test::TRTFRun* Run = V.Kind.Table ? L.Row.RunWith(L.Desc.left(5)) : L.Para.RunWith(L.Desc.left(5));
            ASSERT_NE(Run, nullptr) << L.Raw.toStdString();
            EXPECT_EQ(Run->Italic, i < 2) << L.Raw.toStdString();
            EXPECT_EQ(Run->Bold, i == 4 || i == 5) << L.Raw.toStdString();
        }
        EXPECT_TRUE(LA[13].Desc.startsWith(Q("VAT"))) << LA[13].Raw.toStdString();
    }
}

TEST_F(FullVariantBill, FixedFeeTotalsSplitIntoCoreAndEnhancement)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    Full.Limited->IPLimitation()->SetAmount(Currency());
    // The first part's hearing carries an enhancement of a half on its
    // legal-aid attendance.
    auto* Step = dynamic_cast<TExportingBillContainerItem*>(Full.Limited->ProcSteps()->GetItem(0));
    ASSERT_NE(Step, nullptr);
    auto* Uplift = Step->Items()->Append(
        std::make_unique<TExportingBillSchItem>(Step, 0, Step->Items(), dtProcStepAtts));
    Uplift->SetWorkType(ewtProfit);
    Uplift->SetCLS(true);
    Uplift->SetEnhType(estPart);
    Uplift->SetPartEnh(Currency::FromPounds(50));
    Uplift->SetEnhOn(Full.Lines[1]->LumpSum());
    Uplift->SetVATRate(Currency::FromPounds(20));
    TExportingBillSectionProperties* S = Bill->ProcProperties();
    S->SetClaimInColumns(bitTotal);
    S->SetNumbering(bitTotal);
    S->SetShowTotal(true);
    S->SetCLSIPSection(cisDoubleTotal);
    for (const TVariant& V : Variants) {
        if (!V.FFF)
            continue;
        SCOPED_TRACE(V.Kind.Name);
        auto T = Make(V);
        ASSERT_NE(T, nullptr);
        Calculate(*T, true);
        ASSERT_FALSE(Sch->LimitedParts());
        ASSERT_FALSE(Step->EnhAmount().IsZero());
        ASSERT_FALSE(Step->CoreAmount().IsZero());
        const TRTFDocument D = Export(*T);
        const int Columns = int(V.Kind.Columns.size());
        const int Body = SectionWith(D, V, Full.Lines.front()->Description());
        ASSERT_GE(Body, 0);
        const QList<TLine> All = Lines(D.Sections[Body], V.Kind.Table, Columns);

        // The hearing's totals, before the first court fee: in the 6-column
        // bills the inter-partes total whole, then the legal-aid total as a
        // plain core line and a bold enhancement line.
        const bool SixColumns = Columns == 6;
        const qsizetype Profit =
            V.Kind.Columns.indexOf(SixColumns ? Q("LA Profit") : Columns == 3 ? Q("Profit") : Q("Costs"));
        ASSERT_GE(Profit, 0);
        QList<const TLine*> Totals;
        for (const TLine& L : All) {
            if (L.Desc.startsWith(Full.Lines[2]->Description()))
                break;
            if (!L.Number.isEmpty())
                Totals.append(&L);
        }
        ASSERT_EQ(Totals.size(), SixColumns ? 3 : 2);
        if (SixColumns) {
            const TLine& IP = *Totals.takeFirst();
            EXPECT_EQ(IP.Money[5].Text, CellFigure(Step->AmountIP())) << IP.Raw.toStdString();
            EXPECT_FALSE(IP.Money[5].Bold);
            EXPECT_EQ(IP.Money[Profit].Text, QString()) << IP.Raw.toStdString();
        }
        const TLine& Core = *Totals[0];
        const TLine& Enh = *Totals[1];
        EXPECT_EQ(Core.Money[Profit].Text, CellFigure(Step->CoreAmount())) << Core.Raw.toStdString();
        EXPECT_FALSE(Core.Money[Profit].Bold);
        EXPECT_EQ(Enh.Money[Profit].Text, CellFigure(Step->EnhAmount())) << Enh.Raw.toStdString();
        EXPECT_TRUE(Enh.Money[Profit].Bold) << Enh.Raw.toStdString();
        EXPECT_TRUE(Enh.Desc.isEmpty()) << Enh.Raw.toStdString();

        // The bill summary: core costs plain, the enhancement in bold, each
        // with the model's figures.
        auto Row = [&](const QString& Label) -> const TLine* {
            for (const TLine& L : All)
                if (L.Number.isEmpty() && L.Desc == Label)
                    return &L;
            return nullptr;
        };
        const QString Prefix = SixColumns ? Q("CLS ") : QString();
        const struct
        {
            QString Desc;
            Currency Figure;
            bool Italic, Bold;
        } Rows[] = {
            {Prefix + Q("Advocacy"), Sch->TotalAdv(), true, false},
            {Prefix + Q("Core costs"), Sch->TotalCore(), false, false},
            {Q("Core VAT"), Sch->CoreVat(), false, false},
            {Q("Enhancement"), Sch->TotalEnh(), false, true},
            {Q("Enhancement VAT"), Sch->EnhVat(), false, true},
        };
        for (const auto& R : Rows) {
            const TLine* L = Row(R.Desc);
            ASSERT_NE(L, nullptr) << R.Desc.toStdString();
            EXPECT_EQ(L->Amount, Money(R.Figure)) << L->Raw.toStdString();
            const kr::test::TRTFRun* Run = V.Kind.Table ? L->Row.RunWith(R.Desc) : L->Para.RunWith(R.Desc);
            ASSERT_NE(Run, nullptr) << L->Raw.toStdString();
            EXPECT_EQ(Run->Italic, R.Italic) << L->Raw.toStdString();
            EXPECT_EQ(Run->Bold, R.Bold) << L->Raw.toStdString();
        }
        EXPECT_FALSE(Sch->TotalEnh().IsZero());
    }
}

} // namespace
