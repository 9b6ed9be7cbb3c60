// The family fixed-fee column bills, each made by the template factory and
// written for a fixture bill whose hearing is claimed at its total: the
// advocacy rows in italics, the enhancement rows in bold, the section
// total split into a plain core line and a bold enhancement line when the
// bill asks for it, the work-done entries, and the two summaries.

#include "export/columnbills/fffbills.h"
#include "export/columnbills/tests/columnbillfixture.h"

namespace {

using namespace kr::test::columns;

// One family fixed-fee template as the tests ask for it. Most tests loop over a table of these,
// make the template with Make, write it into a fresh RTF writer and compare the result by layout.
// Table and Six pick the expectation where layouts differ: table rows against traditional
// paragraphs, and one funding against inter-partes and legal-aid columns side by side.
struct TFFFCase
{
    // Names the class to the factory. The pointer is not owned, so a name built at run time must
    // outlive the case that holds it.
    const char* ClassName;
    const char* Name;
    bool Table;
    bool Six;
};
// The class names mix "col" and "Col" on purpose of the lookup: the factory finds a class whatever
// the case of the letters, as the first test below checks.
const TFFFCase FFFCases[] = {
    {"T3colFFFTable", "3 Column LA Family Fixed Fee Bill", true, false},
    {"T3ColFFFTrad", "3 Column LA Traditional Family Fixed Fee Bill", false, false},
    {"T4ColFFFTable", "4 Column LA Family Fixed Fee Bill", true, false},
    {"T4ColFFFTrad", "4 Column LA Traditional Family Fixed Fee Bill", false, false},
    {"T6colFFFTable", "6 Column IP-LA Family Fixed Fee Bill", true, true},
    {"T6ColFFFTrad", "6 Column IP-LA Traditional Family Fixed Fee Bill", false, true},
};

// Tells the four-column layouts by the start of their class name. They matter apart because their
// total row leaves no empty styled cells.
bool Four(const TFFFCase& C) { return QString::fromLatin1(C.ClassName).startsWith(Q("T4")); }

// The RTF between each "\trowd" and its "\row": one table row each.
QStringList RawRows(QString Rtf)
{
    // Raw line breaks mean nothing in RTF and could fall inside a text the tests search for, so
    // they go first.
    Rtf.remove(u'\r').remove(u'\n');
    QStringList Out;
    static const QRegularExpression RowRx(QStringLiteral("\\\\trowd(.*?)\\\\row(?![a-z])"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // The lazy group ends at the nearest closing mark, and the lookahead refuses a longer control
    // word that merely starts with "\row". What is kept lies between the two marks, without them.
    for (auto It = RowRx.globalMatch(Rtf); It.hasNext();)
        Out.append(It.next().captured(1));
    return Out;
}

// The visible lines of the RTF that hold Text, not as the end of a longer
// number.
QStringList LinesWith(const QString& Rtf, const char* Text)
{
    // The lookbehind keeps "30.00" from being found in "130.00", while "£30.00" still counts.
    // Escaping makes the point literal, so a column figure with blanks between pounds and pence,
    // such as "30  00", does not match either.
    const QRegularExpression Rx(Q("(?<![0-9])") + QRegularExpression::escape(Q(Text)));
    QStringList Out;
    for (const QString& Line : kr::test::RTFVisibleText(Rtf).split(u'\n'))
        if (Line.contains(Rx))
            Out.append(Line.simplified());
    return Out;
}

// The first run of the body that holds Text between tabs, in a row or a
// paragraph.
const kr::test::TRTFRun* RunOf(const kr::test::TRTFDocument& Doc, const QString& Text)
{
    // Compares whole tab-separated pieces, trimmed, so a figure of 20 is not found inside 120. The
    // pointer returned leads into the document passed in, which must therefore stay alive in a
    // variable of the caller while the run is used.
    auto Find = [&](const kr::test::TRTFPara& Para) -> const kr::test::TRTFRun* {
        for (const kr::test::TRTFRun& Run : Para.Runs)
            for (const QString& Piece : Run.Text.split(u'\t'))
                if (Piece.trimmed() == Text)
                    return &Run;
        return nullptr;
    };
    for (const kr::test::TRTFSection& S : Doc.Sections)
        for (const kr::test::TRTFBlock& B : S.Body) {
            // A block is either a row or a single paragraph. Paragraphs are searched directly and
            // rows cell by cell, which lets one lookup serve both the table and the traditional
            // layouts.
            if (!B.IsRow) {
                if (const auto* Run = Find(B.Para))
                    return Run;
                continue;
            }
            for (const kr::test::TRTFCell& Cell : B.Row.Cells)
                for (const kr::test::TRTFPara& Para : Cell.Paras)
                    if (const auto* Run = Find(Para))
                        return Run;
        }
    return nullptr;
}

// The RTF before the bill summary, whose labels carry styles of their own.
QString BodyOf(const QString& Rtf) { return Rtf.left(Rtf.indexOf(Q("Bill summary"))); }

// A legal-aid fixed-fee bill with one part and one hearing of two attendances, whose figures are
// claimed at the hearing's total. Both split switches are on, so by default the total is written
// as a core line and an enhancement line; tests change single settings from there.
class FamilyFixedFee : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        // The base set-up registers the classes and adds the first part, so it has to run before
        // the bill, its part or its hearing is touched.
        ColumnBillFixture::SetUp();
        Bill->SetFFF(true);
        // This switch and the next are both needed for a total to split; turning either off leaves
        // the total whole.
        Bill->SetFFFSeparateSubtotals(true);
        Bill->SetFFFEnhOnCoreCosts(true);
        Bill->SetWantCLS(true);
        TExportingBillSectionProperties* S = Bill->ProcProperties();
        // Claiming and numbering at the total, in place of the base fixture's items, puts the
        // figures and the item number on the hearing's total line, which is the line that splits.
        S->SetClaimInColumns(bitTotal);
        S->SetNumbering(bitTotal);
        S->SetShowTotal(true);
        S->SetCLSIPSection(cisDoubleTotal);
        Part = dynamic_cast<TExportingBillPart*>(Bill->Schedules()->Parts()->GetItem(0));
        Part->SetClaimType(ctCLS);
        Step = dynamic_cast<TExportingBillProcSchItem*>(Part->ProcSteps()->GetItem(0));
        // The second attendance gives the tests an ordinary item after the first, to show that a
        // style set for one item does not run on into the next.
        auto* Second = Step->Items()->Append(
            std::make_unique<TExportingBillSchItem>(Step, 1, Step->Items(), dtProcStepAtts));
        Second->SetWorkType(ewtProfit);
        Second->SetDescription(Q("att extra"));
        // Both attendances are marked as legal aid because the split depends on it: with the split
        // flag set and the marks off, the total stays whole.
        for (int i = 0; i < Step->Items()->Count(); ++i)
            dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(i))->SetCLS(true);
        // The section's whole, core and enhancement figures.
        Step->SetAmount(Currency::FromPounds(130));
        Step->SetAmountCLS(Currency::FromPounds(130));
        // The halves add up to the whole by hand, as no calculation is run here: 100 + 30 = 130,
        // and VAT 20 + 6 = 26, each at 20%. Change one figure and its partners must follow, along
        // with the texts the tests look for.
        Step->SetCoreAmount(Currency::FromPounds(100));
        Step->SetEnhAmount(Currency::FromPounds(30));
        Step->SetVat(Currency::FromPounds(26));
        Step->SetVATCLS(Currency::FromPounds(26));
        Step->SetCoreVat(Currency::FromPounds(20));
        Step->SetEnhVat(Currency::FromPounds(6));
    }
    // Makes the template and gives it known phrases, or returns null if the factory does.
    // Six-column bills carry both fundings by nature, so they get the inter-partes flag as well;
    // Split sets that flag and the split flag for the narrower layouts.
    std::unique_ptr<TExportingTemplate> Make(const TFFFCase& C, bool Split = false)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(C.Name);
        Args.CLS = true;
        Args.IP = C.Six || Split;
        Args.SplitCLSIP = Split;
        auto T = kr::CreateTemplate(Q(C.ClassName), Args);
        if (T) {
            T->DefaultValues();
            // Quiet has to come after the defaults, which it overwrites, and before the phrases
            // below, which it would blank. Labels a test does not set itself then cannot turn up
            // in the text it searches.
            Quiet(*T);
            Say(T->ExportOptions()->BillEP()->ScheduleReference(), "See schedule");
            Say(T->ExportOptions()->BillEP()->BillSummaryHeading(), "Bill summary");
            Say(T->ExportOptions()->BillEP()->LSCSummaryHeading(), "Legal aid summary");
        }
        return T;
    }
    // Writes the bill's body into a writer that lives only for this call, so each result starts
    // empty. The item counter is not reset and runs on from one write to the next within a test,
    // which is why the tests match item numbers as any digits.
    QString Write(TExportingTemplate& T)
    {
        TestRTFSource Source;
        // The cast to a reference throws if the template is not a column bill, so a wrong class
        // fails the test instead of passing a null on.
        dynamic_cast<TColumnBill&>(T).ExportBillBody(Bill, deNone);
        return Source.Rtf();
    }
    // The first part and its hearing, found again in SetUp. Both belong to the bill's lists and
    // are not deleted here.
    TExportingBillPart* Part = nullptr;
    TExportingBillProcSchItem* Step = nullptr;
};

// Asks for each class in one or more spellings and checks the name the object gives itself, so
// "t6colfffTABLE" must come back as "T6ColFFFTable". Of these classes, the 3- and 4-column tables
// alone name an old settings file.
TEST_F(FamilyFixedFee, TheFactoryMakesEachClassUnderItsNames)
{
    const struct
    {
        const char* Asked;
        const char* Class;
        const char* OldFile;
    } Cases[] = {
        {"T3colFFFTable", "T3ColFFFTable", "3ColFixedFeeTableTemplate.xml"},
        {"T3ColFFFTable", "T3ColFFFTable", "3ColFixedFeeTableTemplate.xml"},
        {"T3ColFFFTrad", "T3ColFFFTrad", ""},
        {"T4ColFFFTable", "T4ColFFFTable", "4ColFixedFeeTableTemplate.xml"},
        {"T4ColFFFTrad", "T4ColFFFTrad", ""},
        {"T6colFFFTable", "T6ColFFFTable", ""},
        {"t6colfffTABLE", "T6ColFFFTable", ""},
        {"T6ColFFFTrad", "T6ColFFFTrad", ""},
    };
    for (const auto& C : Cases) {
        TExportingTemplateArgs Args;
        auto T = kr::CreateTemplate(Q(C.Asked), Args);
        ASSERT_NE(T, nullptr) << C.Asked;
        EXPECT_EQ(T->ClassName(), Q(C.Class)) << C.Asked;
        EXPECT_EQ(T->OldSettingsFileName(), Q(C.OldFile)) << C.Asked;
        EXPECT_TRUE(T->IsFFF()) << C.Asked;
        // Setting the template's variables must switch the schedules to taking VAT from the core
        // and enhancement figures.
        T->SetTemplateVariables(Bill);
        EXPECT_TRUE(Bill->Schedules()->VatFromCoreEnh()) << C.Asked;
        // Cleared again because the schedules are shared by the cases; otherwise the first
        // template's setting would let the later ones pass without doing anything.
        Bill->Schedules()->SetVatFromCoreEnh(false);
    }
}

// The hearing's 130 must appear as 100 and 30 in each layout, with the enhancement's amount and
// VAT in bold and the core's plain.
TEST_F(FamilyFixedFee, ASectionTotalSplitsIntoPlainCoreAndBoldEnhancement)
{
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        ASSERT_NE(T, nullptr) << C.ClassName;
        const QString Rtf = Write(*T);
        // The amounts with a point stand in the description area, so one line each is expected.
        // The columns print the same money with blanks between pounds and pence and do not add to
        // the count.
        EXPECT_FALSE(kr::test::RTFVisibleText(Rtf).contains(Q("130.00"))) << C.ClassName;
        EXPECT_EQ(LinesWith(Rtf, "100.00").size(), 1) << C.ClassName;
        EXPECT_EQ(LinesWith(Rtf, "30.00").size(), 1) << C.ClassName;
        const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        for (const auto& [Figure, Bold] :
             {std::pair{Q("30.00"), true}, {ColumnFigure(Currency::FromPounds(6)), true}, {Q("100.00"), false},
              {ColumnFigure(Currency::FromPounds(20)), false}}) {
            // The VAT is looked up as ColumnFigure gives it, with non-breaking blanks, because the
            // reader keeps them inside the run's text.
            const kr::test::TRTFRun* Run = RunOf(Doc, Figure);
            ASSERT_NE(Run, nullptr) << C.ClassName << " " << Figure.toStdString();
            EXPECT_EQ(Run->Bold, Bold) << C.ClassName << " " << Figure.toStdString();
            EXPECT_FALSE(Run->Italic) << C.ClassName << " " << Figure.toStdString();
        }
        // The item number of the enhancement half is bold too.
        EXPECT_TRUE(Rtf.contains(QRegularExpression(Q("\\{\\\\b \\d+\\}")))) << C.ClassName;
        // Table layouts style the empty cells of the bold row (the 4-column
        // total fills all of its own); traditional ones leave empty texts
        // alone.
        EXPECT_EQ(BodyOf(Rtf).contains(Q("{\\b }")), C.Table && !Four(C)) << C.ClassName;
    }
}

TEST_F(FamilyFixedFee, TheScheduleReferenceStaysOnTheCoreHalf)
{
    // The base fixture sets this to never, so the reference seen below can only come from this
    // line together with the phrase set in Make.
    Bill->ProcProperties()->SetShowInSchedule(bssAlways);
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        const QString Rtf = Write(*T);
        const QStringList Core = LinesWith(Rtf, "100.00");
        const QStringList Enh = LinesWith(Rtf, "30.00");
        // Exactly one line of each half is required before the first entry is read, so a missing
        // half stops the test instead of reading past the end of the list.
        ASSERT_EQ(Core.size(), 1) << C.ClassName;
        ASSERT_EQ(Enh.size(), 1) << C.ClassName;
        EXPECT_TRUE(Core[0].contains(Q("See schedule"))) << C.ClassName << Core[0].toStdString();
        EXPECT_FALSE(Enh[0].contains(Q("See schedule"))) << C.ClassName << Enh[0].toStdString();
    }
}

// Takes away one condition of the split at a time and expects the 130 in one piece. The advocacy
// case keeps both switches on, showing that an advocacy hearing is not split even then and is set
// in italics instead.
TEST_F(FamilyFixedFee, TotalsStayWholeWithoutBothSwitchesOrForAdvocacy)
{
    const struct
    {
        const char* Name;
        bool Separate, OnCore, Advocacy;
    } Cases[] = {
        {"no separate subtotals", false, true, false},
        {"no enhancement on core", true, false, false},
        {"advocacy", true, true, true},
    };
    for (const auto& K : Cases) {
        // Each case sets the three values afresh, so nothing carries over from the case before.
        Bill->SetFFFSeparateSubtotals(K.Separate);
        Bill->SetFFFEnhOnCoreCosts(K.OnCore);
        Step->SetIsAdvocacy(K.Advocacy);
        for (const TFFFCase& C : FFFCases) {
            auto T = Make(C);
            const QString Rtf = Write(*T);
            EXPECT_EQ(LinesWith(Rtf, "130.00").size(), 1) << K.Name << " " << C.ClassName;
            EXPECT_TRUE(LinesWith(Rtf, "100.00").isEmpty()) << K.Name << " " << C.ClassName;
            EXPECT_EQ(Rtf.contains(Q("{\\i 130.00}")), K.Advocacy) << K.Name << " " << C.ClassName;
            // Empty italic cells are expected only where a table row is styled throughout:
            // advocacy, in a table, and not in the four-column layouts, whose total fills its
            // cells.
            EXPECT_EQ(BodyOf(Rtf).contains(Q("{\\i }")), K.Advocacy && C.Table && !Four(C))
                << K.Name << " " << C.ClassName;
            EXPECT_FALSE(Rtf.contains(Q("{\\b 130.00}"))) << K.Name << " " << C.ClassName;
        }
    }
}

TEST_F(FamilyFixedFee, AdvocacyRowsItalicEnhancementRowsBold)
{
    // Only the first attendance becomes advocacy; the second stays as it was and serves as the
    // comparison.
    auto* Adv = dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(0));
    Adv->SetIsAdvocacy(true);
    // Without the total line, the styles found below belong to the attendances themselves.
    Bill->ProcProperties()->SetShowTotal(false);
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        const QString Rtf = Write(*T);
        const QStringList Rows = RawRows(Rtf);
        if (C.Table) {
            // Records that the row was met at all; without it the checks in the loop would pass if
            // no row held the attendance.
            bool Found = false;
            for (const QString& Row : Rows)
                if (kr::test::RTFVisibleText(Row).contains(Q("att one"))) {
                    Found = true;
                    EXPECT_TRUE(Row.contains(Q("{\\i att one}"))) << C.ClassName;
                    EXPECT_TRUE(Row.contains(Q("{\\i }"))) << C.ClassName;
                }
            EXPECT_TRUE(Found) << C.ClassName;
        } else {
            EXPECT_TRUE(Rtf.contains(Q("{\\i att one}"))) << C.ClassName;
            EXPECT_FALSE(BodyOf(Rtf).contains(Q("{\\i }"))) << C.ClassName;
        }
        // The next item is plain again.
        EXPECT_FALSE(Rtf.contains(Q("{\\i att extra}"))) << C.ClassName;
        // The check before this one would also hold if the second attendance had not been written,
        // so its presence is checked too.
        EXPECT_TRUE(Rtf.contains(Q("att extra"))) << C.ClassName;
    }
}

// The labels of the visible lines from Heading on, figures left out.
QStringList SummaryLabels(const QString& Rtf, const char* Heading, int Count)
{
    // Matches an amount with an optional pound sign, minus and grouping, such as "£1,250.00", so
    // that a summary line is reduced to its label.
    static const QRegularExpression Figure(QStringLiteral("£?-?[0-9,]+\\.[0-9][0-9]"));
    QStringList Lines;
    bool In = false;
    for (QString Line : kr::test::RTFVisibleText(Rtf).split(u'\n')) {
        // The bars mark cell edges in the visible text. They go before the blanks are closed up,
        // so a row holding only bars and a figure becomes empty and is skipped.
        Line = Line.remove(u'|').remove(Figure).simplified();
        if (Line.contains(Q(Heading)))
            In = true;
        // The heading's own line is the first one kept. Collection ends at Count lines or at the
        // end of the text, so a large count such as 100 asks for the rest of the document.
        if (In && !Line.isEmpty())
            Lines.append(Line);
        if (Lines.size() == Count)
            break;
    }
    return Lines;
}

// Compares the labels of both summaries in order. The bill summary carries the amounts, the
// legal-aid summary the same headings with none.
TEST_F(FamilyFixedFee, TheSummariesListAdvocacyCoreAndEnhancement)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    // The summary totals are set directly on the schedules, since nothing is calculated in this
    // test. No advocacy total is given, yet its rows are still expected.
    Sch->SetTotalCore(Currency::FromPounds(100));
    Sch->SetTotalEnh(Currency::FromPounds(30));
    const QStringList Tail = {Q("Counsel"), Q("Counsel VAT"), Q("Experts"), Q("Experts VAT"), Q("Disbs"),
                              Q("Disbs VAT")};
    const QStringList Common = QStringList{Q("Advocacy"), Q("Advocacy VAT"), Q("Core"), Q("Core VAT"),
                                           Q("Enhancement"), Q("Enhancement VAT")} +
                               Tail;
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        TBillExportOptions* P = T->ExportOptions()->BillEP();
        // Profit and its VAT get labels although the single-funding bills must not show them: a
        // stray profit row would then appear in the list and break the comparison, where an
        // unlabelled one might go unseen.
        const std::pair<TExportPhrase*, const char*> Labels[] = {
            {P->BillSummaryAdv(), "Advocacy"},       {P->BillSummaryAdvVat(), "Advocacy VAT"},
            {P->BillSummaryCore(), "Core"},          {P->BillSummaryCoreVat(), "Core VAT"},
            {P->BillSummaryEnh(), "Enhancement"},    {P->BillSummaryEnhVat(), "Enhancement VAT"},
            {P->BillSummaryProfit(), "Profit"},      {P->BillSummaryProfitVat(), "Profit VAT"},
            {P->BillSummaryCounsel(), "Counsel"},    {P->BillSummaryCounselVat(), "Counsel VAT"},
            {P->BillSummaryExpertFees(), "Experts"}, {P->BillSummaryExpertFeesVat(), "Experts VAT"},
            {P->BillSummaryDisbs(), "Disbs"},        {P->BillSummaryDisbsVat(), "Disbs VAT"},
            {P->LSCSummaryAdv(), "Advocacy"},        {P->LSCSummaryAdvVat(), "Advocacy VAT"},
            {P->LSCSummaryCore(), "Core"},           {P->LSCSummaryCoreVat(), "Core VAT"},
            {P->LSCSummaryEnh(), "Enhancement"},     {P->LSCSummaryEnhVat(), "Enhancement VAT"},
            {P->LSCSummaryCounsel(), "Counsel"},     {P->LSCSummaryCounselVat(), "Counsel VAT"},
            {P->LSCSummaryExpertFees(), "Experts"},  {P->LSCSummaryExpertFeesVat(), "Experts VAT"},
            {P->LSCSummaryDisbs(), "Disbs"},         {P->LSCSummaryDisbsVat(), "Disbs VAT"},
            {P->LSCSummaryCosts(), "Costs"},         {P->LSCSummaryCostsVat(), "Costs VAT"},
        };
        for (const auto& [Phrase, Text] : Labels)
            Say(Phrase, Text);
        const QString Rtf = Write(*T);

        // From here to the end of the loop body Bill means the expected labels and hides the
        // fixture's bill, which Write has already used.
        QStringList Bill = QStringList{Q("Bill summary")} + Common;
        if (C.Six) {
            // Inter-partes rows always, and the legal-aid labels marked.
            Bill = QStringList{Q("Bill summary"), Q("Inter Partes Profit"), Q("Profit VAT"), Q("CLS Advocacy"),
                               Q("Advocacy VAT"), Q("CLS Core"), Q("Core VAT"), Q("Enhancement"),
                               Q("Enhancement VAT")} +
                   Tail;
        }
        // Passing the expected length as the limit stops the reading before the legal-aid summary
        // that follows.
        EXPECT_EQ(SummaryLabels(Rtf, "Bill summary", Bill.size()), Bill) << C.ClassName;
        // The first line holding "Core" is taken with a default of an empty string, so a missing
        // row fails the check and does not read outside the list.
        EXPECT_TRUE(LinesWith(Rtf, "Core").value(0).contains(Q("100.00"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\i ") + (C.Six ? Q("CLS ") : QString()) + Q("Advocacy}"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\b Enhancement}"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\b 30.00}"))) << C.ClassName;

        // The legal-aid summary lists the same headings with no amounts.
        const QStringList LA = QStringList{Q("Legal aid summary")} + Common + QStringList{Q("Costs"), Q("Costs VAT")};
        if (C.Table) {
            // The limit of 100 is beyond the list's length, so this also proves that no further
            // labels follow the last one expected.
            EXPECT_EQ(SummaryLabels(Rtf, "Legal aid summary", 100), LA) << C.ClassName;
            // It ends in an empty total box ruled above and below, before
            // the table's own blank and closing rows.
            const QStringList Rows = RawRows(Rtf);
            // The box is looked for third from the end, which needs at least three rows.
            ASSERT_GE(Rows.size(), 3);
            const QString Box = Rows[Rows.size() - 3];
            EXPECT_TRUE(kr::test::RTFVisibleText(Box).remove(u'|').trimmed().isEmpty()) << C.ClassName;
            // The two control words are the top and bottom borders of a cell.
            EXPECT_TRUE(Box.contains(Q("\\clbrdrt")) && Box.contains(Q("\\clbrdrb"))) << C.ClassName;
        } else {
            // The traditional box is a rule of underscores above and below.
            const QString Rule(14, u'_');
            EXPECT_EQ(SummaryLabels(Rtf, "Legal aid summary", 100), LA + (QStringList{Rule, Rule})) << C.ClassName;
        }
        const QString Visible = kr::test::RTFVisibleText(Rtf);
        // Everything from the heading to the end of the document is searched, since this summary
        // comes last.
        const QString After = Visible.mid(Visible.indexOf(Q("Legal aid summary")));
        EXPECT_FALSE(After.contains(QRegularExpression(Q("[0-9]\\.[0-9][0-9]")))) << C.ClassName;
    }
}

// With both fundings in one narrow bill, the marks on the attendances decide. Legal-aid
// attendances give one line of 30.00 and none of 130.00; inter-partes ones give the reverse. The
// zero counts mean something because LinesWith does not see 30.00 inside 130.00.
TEST_F(FamilyFixedFee, WithTheSplitFlagOnlyLegalAidTotalsSplit)
{
    const TFFFCase SplitCases[] = {
        {"T3colFFFTable", "3 Column IP-LA Family Fixed Fee Bill", true, false},
        {"T3ColFFFTrad", "3 Column IP-LA Traditional Family Fixed Fee Bill", false, false},
        {"T4ColFFFTable", "4 Column IP-LA Family Fixed Fee Bill", true, false},
        {"T4ColFFFTrad", "4 Column IP-LA Traditional Family Fixed Fee Bill", false, false},
    };
    // The part is opened to both fundings and the hearing gets an inter-partes amount, so the same
    // bill has a figure to show in either round.
    Part->SetClaimType(ctAll);
    Step->SetAmountIP(Currency::FromPounds(130));
    for (const bool LegalAid : {true, false}) {
        for (int i = 0; i < Step->Items()->Count(); ++i)
            dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(i))->SetCLS(LegalAid);
        for (const TFFFCase& C : SplitCases) {
            auto T = Make(C, true);
            const QString Rtf = Write(*T);
            EXPECT_EQ(LinesWith(Rtf, "30.00").size(), LegalAid ? 1 : 0) << C.ClassName << " " << LegalAid;
            EXPECT_EQ(LinesWith(Rtf, "130.00").size(), LegalAid ? 0 : 1) << C.ClassName << " " << LegalAid;
        }
    }
}

// A work-done line as WorkDoneLines gives it: the description (if any), the
// amount inside the description area as written and the column's figure.
QString WorkLine(const char* Desc, const char* Amount, int Pounds, bool Bold = false)
{
    // For "Work done ", "50.00" and 50 this gives "Work done 50.00 50 00". The description brings
    // its own trailing blank, so an empty one leaves none at the front, as in "*30.00 30 00" for a
    // bold line.
    const QString Text = Q(Desc) + Q(Amount) + u' ' + CellFigure(Currency::FromPounds(Pounds));
    return Bold ? Q("*") + Text : Text;
}

// The lines a template writes for the part's work-done entries, item
// numbers left out, "*" marking a line whose column figure is bold.
QStringList WorkDoneLines(TExportingTemplate& T, TExportingBillPart* Part)
{
    Say(T.ExportOptions()->BillEP()->WorkDoneTotal(), "Work done");
    TestRTFSource Source;
    // Writes the part's entries alone, without the rest of the bill, so the lines gathered below
    // come from them.
    dynamic_cast<TColumnBill&>(T).ExportSubItems(Part, deNone);
    const QString Rtf = Source.Rtf();
    // Needs a blank right after the digits. An item number "12 " is dropped, but a line that
    // starts with the amount "30.00" keeps it, as a point follows the 30.
    static const QRegularExpression Number(Q("^\\s*\\d+\\s"));
    QStringList Got;
    for (const QString& Line : kr::test::RTFVisibleText(Rtf).split(u'\n')) {
        QString Text = Line;
        // The bars become blanks before the number is removed, because the pattern would not
        // recognise a number that runs straight into a cell edge.
        Text = Text.replace(u'|', u' ').remove(Number).simplified();
        // The column's figure is the line's last two words, pounds and pence.
        const QRegularExpression Bold(Q("\\{\\\\b ") + QRegularExpression::escape(Text.section(u' ', -2, -2)) +
                                      Q("( |\\\\~)+") + QRegularExpression::escape(Text.section(u' ', -1)) +
                                      Q("\\}"));
        // The pattern accepts plain blanks or RTF's non-breaking ones between pounds and pence. It
        // is searched for in the whole RTF and not in this line only, so the figures of a case
        // must differ from each other for the mark to fall on the right line.
        if (!Text.isEmpty())
            Got.append(Rtf.contains(Bold) ? Q("*") + Text : Text);
    }
    return Got;
}

TEST_F(FamilyFixedFee, AWorkDoneEntryGivesItsFundingCoreAndEnhancementLines)
{
    // The list takes ownership and hands back a pointer, and the one entry is filled anew for each
    // case.
    auto* Entry = Part->WorkDoneList()->Append(
        std::make_unique<TExportingBillContainerItem>(Part, 0, Part->WorkDoneList(), dtFiles));
    const QString Core50 = WorkLine("Work done ", "50.00", 50), Core100 = WorkLine("Work done ", "100.00", 100),
                  Enh30 = WorkLine("", "30.00", 30, true);
    const struct
    {
        const char* Name;
        // Amounts in pounds. In the first case 180 less 50 inter partes leaves 130 of legal aid,
        // which is the core of 100 and the enhancement of 30. In the third the whole is 0, and no
        // line may appear although its pieces are not zero.
        int Amount, IP, Core, Enh;
        TClaimType PartClaim;
        // The lines of a 3- or 4-column and of a 6-column bill, in order,
        // "*" marking a bold one; each figure stands in the description
        // area and in its column.
        QStringList Lines, SixLines;
    } Cases[] = {
        {"all three", 180, 50, 100, 30, ctCLS, {Core100, Enh30}, {Core50, Core100, Enh30}},
        {"no core", 80, 50, 0, 30, ctCLS, {Enh30}, {Core50, Enh30}},
        {"nothing claimed", 0, 50, 100, 30, ctCLS, {}, {}},
        {"inter partes part", 180, 50, 100, 30, ctIP, {}, {}},
    };
    for (const auto& K : Cases) {
        Entry->SetAmount(Currency::FromPounds(K.Amount));
        Entry->SetAmountIP(Currency::FromPounds(K.IP));
        Entry->SetAmountCLS(Currency::FromPounds(K.Amount - K.IP));
        Entry->SetCoreAmount(Currency::FromPounds(K.Core));
        Entry->SetEnhAmount(Currency::FromPounds(K.Enh));
        Part->SetClaimType(K.PartClaim);
        for (const TFFFCase& C : FFFCases) {
            auto T = Make(C);
            const QStringList Got = WorkDoneLines(*T, Part);
            // The export writes the halves by changing the entry's own total type, so the entry
            // must be back to whole afterwards or the next template would start from a half.
            EXPECT_EQ(Entry->TotalType(), bttWhole) << K.Name << " " << C.ClassName;
            if (K.PartClaim == ctIP) {
                // An inter-partes part gets the layout's own lines.
                TFFFCase Plain = C;
                // Taking "FFF" out of the class name gives the plain layout it builds on:
                // "T3colFFFTable" becomes "T3colTable".
                const QString Layout = QString::fromLatin1(C.ClassName).replace(Q("FFF"), QString(),
                                                                                Qt::CaseInsensitive);
                const QByteArray Name = Layout.toLatin1();
                // The case only borrows the characters, so the byte array above has to stay in
                // scope until Make has used them.
                Plain.ClassName = Name.constData();
                auto Base = Make(Plain);
                EXPECT_EQ(Got, WorkDoneLines(*Base, Part)) << K.Name << " " << C.ClassName;
                // Two empty lists would be equal as well, so the lines must also exist.
                EXPECT_FALSE(Got.isEmpty()) << K.Name << " " << C.ClassName;
                continue;
            }
            EXPECT_EQ(Got, C.Six ? K.SixLines : K.Lines) << K.Name << " " << C.ClassName;
        }
    }
}

TEST_F(FamilyFixedFee, ALegalAidAndInterPartesBillWritesAnEntrysInterPartesLineOnce)
{
    // A 3- or 4-column bill told to carry both fundings side by side splits
    // a work-done entry by funding unless the section asks for one total;
    // the inter-partes line then stands once, with its own figures, before
    // the legal-aid core and enhancement lines.
    auto* Entry = Part->WorkDoneList()->Append(
        std::make_unique<TExportingBillContainerItem>(Part, 0, Part->WorkDoneList(), dtFiles));
    Entry->SetAmount(Currency::FromPounds(180));
    Entry->SetAmountIP(Currency::FromPounds(50));
    Entry->SetAmountCLS(Currency::FromPounds(130));
    Entry->SetCoreAmount(Currency::FromPounds(100));
    Entry->SetEnhAmount(Currency::FromPounds(30));
    const QString Core50 = WorkLine("Work done ", "50.00", 50), Core100 = WorkLine("Work done ", "100.00", 100),
                  Enh30 = WorkLine("", "30.00", 30, true);
    const struct
    {
        TCLSIPSectionType Section;
        int Core;
        QStringList Lines;
    } Cases[] = {
        {cisDoubleTotal, 100, {Core50, Core100, Enh30}},
        {cisRepeat, 100, {Core50, Core100, Enh30}},
        {cisDoubleTotal, 0, {Core50, Enh30}},
        {cisSingleTotal, 100, {Core100, Enh30}},
    };
    TExportingBillSectionProperties* Section = Bill->ProcProperties();
    // The entries are written on their own here, outside a run over the bill's sections, so the
    // current section that decides the funding split is set by hand.
    TExportingBill::SetCurrentBillSection(Section);
    for (const auto& K : Cases) {
        Section->SetCLSIPSection(K.Section);
        Entry->SetCoreAmount(Currency::FromPounds(K.Core));
        for (const TFFFCase& C : FFFCases) {
            // The six-column bills are left out: they write the inter-partes line without being
            // told to, as the test before this one shows.
            if (C.Six)
                continue;
            auto T = Make(C);
            dynamic_cast<TColumnBill&>(*T).SetIsCLSIPBill(true);
            EXPECT_EQ(WorkDoneLines(*T, Part), K.Lines) << C.ClassName << " " << int(K.Section) << " " << K.Core;
            EXPECT_EQ(Entry->TotalType(), bttWhole) << C.ClassName;
        }
    }
    // The current section is shared by the whole class of bills, so it is cleared and not left
    // pointing at this fixture's bill once that is gone.
    TExportingBill::SetCurrentBillSection(nullptr);
}

TEST_F(FamilyFixedFee, ALimitedBillShowsItsWholeProfitAndTheSecondSummaryItsTotalsToDate)
{
    // A profit of 200 cut to 150 makes the part limited. The schedules learn of it only through
    // the recalculation, and the assertion confirms that before any summary is written.
    Part->SetTotalProfitCLS(Currency::FromPounds(200));
    Part->SetActualProfitCLS(Currency::FromPounds(150));
    Bill->Schedules()->CalculateScheduleTotals();
    ASSERT_TRUE(Bill->Schedules()->LimitedParts());
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        TBillExportOptions* P = T->ExportOptions()->BillEP();
        Say(P->BillSummaryProfit(), "Profit");
        Say(P->BillSummaryAdv(), "Advocacy");
        for (const bool Marked : {false, true}) {
            TestRTFSource Source;
            // The second argument adds "(totals to date)" to the heading; the rest of what is
            // checked is the same for both values.
            dynamic_cast<TColumnBill&>(*T).ExportBillSummary(Bill, Marked);
            const QString Text = kr::test::RTFVisibleText(Source.Rtf());
            const QString Heading = Marked ? Q("Bill summary (totals to date)\n") : Q("Bill summary\n");
            EXPECT_TRUE(Text.contains(Heading + Q("One or more of the parts in this bill has been limited \n"
                                                  "and as a result it is not possible to show separate totals\n"
                                                  "for core, advocacy and enhancement.")))
                << C.ClassName << Text.toStdString();
            EXPECT_TRUE(Text.contains(Q("Profit"))) << C.ClassName;
            // The profit row shows the limited 150, and the advocacy row is gone although it has a
            // label.
            EXPECT_TRUE(Text.contains(Q("150.00"))) << C.ClassName;
            EXPECT_FALSE(Text.contains(Q("Advocacy"))) << C.ClassName;
        }
    }
}

// The fixed fee needs its switch, an amount and nature 1 together. The FAS row stands at 75 even
// with the fixed fee switched off; it is absent at 0 and in the fourth case, where the nature is 2
// and the columns switch is on. The enhancement rows of both summaries follow the last switch
// alone.
TEST_F(FamilyFixedFee, TheFixedFeeFASAndEnhancementRowsFollowTheirSwitches)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    const struct
    {
        const char* Name;
        bool ShowFixedFee;
        int FixedFee;
        uint8_t Nature; // 1: care proceedings of 2007
        int FAS;
        bool FASInColumns, EnhOnCore;
        bool WantFixedFee, WantFAS;
    } Cases[] = {
        {"care fixed fee and FAS", true, 500, 1, 75, false, true, true, true},
        {"fixed fee not asked for", false, 500, 1, 75, false, true, false, true},
        {"no fixed fee", true, 0, 1, 0, false, true, false, false},
        {"no care case", true, 500, 2, 75, true, true, false, false},
        {"no enhancement on core", true, 500, 1, 75, false, false, true, true},
    };
    for (const auto& K : Cases) {
        Bill->SetFFFShowFixedFeeCare2007(K.ShowFixedFee);
        Sch->SetFixedFee(Currency::FromPounds(K.FixedFee));
        Part->SetNatureOfProceedings(K.Nature);
        Sch->SetFAS(Currency::FromPounds(K.FAS));
        Bill->SetFFFShowFASInColumns(K.FASInColumns);
        Bill->SetFFFEnhOnCoreCosts(K.EnhOnCore);
        for (const TFFFCase& C : FFFCases) {
            auto T = Make(C);
            TBillExportOptions* P = T->ExportOptions()->BillEP();
            Say(P->BillSummaryFixedFee(), "Fixed fee");
            Say(P->BillSummaryEnh(), "Enhancement");
            Say(P->LSCSummaryEnh(), "LA enhancement");
            TestRTFSource Source;
            auto& Column = dynamic_cast<TColumnBill&>(*T);
            // Both summaries go into the same writer, so one text holds the rows of each.
            Column.ExportBillSummary(Bill, false);
            Column.ExportLegalAidSummary(Bill);
            const QString Text = kr::test::RTFVisibleText(Source.Rtf());
            // Blanks and cell bars may stand between label and amount, which lets one pattern fit
            // the table and the traditional layouts.
            EXPECT_EQ(Text.contains(QRegularExpression(Q("Fixed fee[\\s|]*£500.00"))), K.WantFixedFee)
                << K.Name << " " << C.ClassName;
            EXPECT_EQ(Text.contains(QRegularExpression(Q("FAS[\\s|]*£75.00"))), K.WantFAS)
                << K.Name << " " << C.ClassName;
            // The search minds the case of letters, so "LA enhancement" in the other summary
            // cannot satisfy the check for "Enhancement".
            EXPECT_EQ(Text.contains(Q("Enhancement")), K.EnhOnCore) << K.Name << " " << C.ClassName;
            EXPECT_EQ(Text.contains(Q("LA enhancement")), K.EnhOnCore) << K.Name << " " << C.ClassName;
        }
    }
}

TEST_F(FamilyFixedFee, AnAdvocacyStepsDescriptionIsItalic)
{
    auto T = Make(FFFCases[0]);
    auto& Column = dynamic_cast<TColumnBill&>(*T);
    for (const bool Advocacy : {true, false}) {
        Step->SetIsAdvocacy(Advocacy);
        TRTFText Text = TRTFText::Plain(Q("Final hearing"));
        // The text is changed in place, so each round starts from a new one.
        Column.DecorateItemText(Text, Step);
        EXPECT_EQ(Text.Rtf(), Advocacy ? Q("{\\i Final hearing}") : Q("Final hearing"));
    }
    TRTFText Text = TRTFText::Plain(Q("No item"));
    // A text with no item behind it is allowed and must come back unchanged.
    Column.DecorateItemText(Text, nullptr);
    EXPECT_EQ(Text.Rtf(), Q("No item"));
}

// A table whose writer fails on the enhancement half of a total.
class TFailingFFFTable final : public T3ColFFFTable
{
public:
    using T3ColFFFTable::T3ColFFFTable;
    void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                              TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent, bool DoAmount,
                              bool DoSchedules, bool DoAmountLines, bool DoColumnLines, bool DoBlankLineBefore,
                              TDummyExport DummyExport, TClaimType CLSIP, const QStringList* Notes) override
    {
        // Only a container item in its enhancement state fails. The core half is written first and
        // passes through, so the failure falls in the middle of a split, while the line and the
        // template are still in their changed state.
        if (auto* Line = dynamic_cast<TExportingBillContainerItem*>(Obj); Line && Line->TotalType() == bttEnh)
            throw std::runtime_error("disk full");
        T3ColFFFTable::ExportAttendanceLine(Desc, Amount, Obj, Pt, DoColumns, DoNumber, DoIndent, DoAmount,
                                            DoSchedules, DoAmountLines, DoColumnLines, DoBlankLineBefore,
                                            DummyExport, CLSIP, Notes);
    }
};

TEST_F(FamilyFixedFee, AFailureMidSplitRestoresTheLineAndTheStyle)
{
    TestRTFSource Source;
    // Built directly, as the factory does not know this class; the defaults and phrases that Make
    // would set are therefore set here.
    TFailingFFFTable T(Q("f"), QString(), QString(), true, false, false, false, false, QString());
    T.DefaultValues();
    Quiet(T);
    EXPECT_THROW(T.ExportBillBody(Bill, deNone), std::runtime_error);
    // Unless the line returns to whole and both style flags are cleared when the exception passes,
    // a later export would write this line as a half or other rows in the wrong style.
    EXPECT_EQ(Step->TotalType(), bttWhole);
    EXPECT_FALSE(T.fIsEnh);
    EXPECT_FALSE(T.FIsAdv);

    // Added only after the first failure, so that one comes from the hearing's total and the next
    // from the work-done entry, which splits on a path of its own. The same template is used
    // again, having already failed once.
    auto* Entry = Part->WorkDoneList()->Append(
        std::make_unique<TExportingBillContainerItem>(Part, 0, Part->WorkDoneList(), dtFiles));
    Entry->SetAmount(Currency::FromPounds(130));
    Entry->SetCoreAmount(Currency::FromPounds(100));
    Entry->SetEnhAmount(Currency::FromPounds(30));
    EXPECT_THROW(T.ExportSubItems(Part, deNone), std::runtime_error);
    EXPECT_EQ(Entry->TotalType(), bttWhole);
    EXPECT_FALSE(T.fIsEnh);
}

} // namespace
