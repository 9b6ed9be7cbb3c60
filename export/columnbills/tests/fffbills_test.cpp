// The family fixed-fee column bills, each made by the template factory and
// written for a fixture bill whose hearing is claimed at its total: the
// advocacy rows in italics, the enhancement rows in bold, the section
// total split into a plain core line and a bold enhancement line when the
// bill asks for it, the work-done entries, and the two summaries.

#include "export/columnbills/fffbills.h"
#include "export/columnbills/tests/columnbillfixture.h"

#include <QtCore/QFile>

namespace {

using namespace kr::test::columns;

struct TFFFCase
{
    const char* ClassName;
    const char* Name;
    bool Table;
    bool Six;
};
const TFFFCase FFFCases[] = {
    {"T3colFFFTable", "3 Column LA Family Fixed Fee Bill", true, false},
    {"T3ColFFFTrad", "3 Column LA Traditional Family Fixed Fee Bill", false, false},
    {"T4ColFFFTable", "4 Column LA Family Fixed Fee Bill", true, false},
    {"T4ColFFFTrad", "4 Column LA Traditional Family Fixed Fee Bill", false, false},
    {"T6colFFFTable", "6 Column IP-LA Family Fixed Fee Bill", true, true},
    {"T6ColFFFTrad", "6 Column IP-LA Traditional Family Fixed Fee Bill", false, true},
};

bool Four(const TFFFCase& C) { return QString::fromLatin1(C.ClassName).startsWith(Q("T4")); }

// The RTF between each "\trowd" and its "\row": one table row each.
QStringList RawRows(QString Rtf)
{
    Rtf.remove(u'\r').remove(u'\n');
    QStringList Out;
    static const QRegularExpression RowRx(QStringLiteral("\\\\trowd(.*?)\\\\row(?![a-z])"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto It = RowRx.globalMatch(Rtf); It.hasNext();)
        Out.append(It.next().captured(1));
    return Out;
}

// The visible lines of the RTF that hold Text.
QStringList LinesWith(const QString& Rtf, const char* Text)
{
    QStringList Out;
    for (const QString& Line : kr::test::RTFVisibleText(Rtf).split(u'\n'))
        if (Line.contains(Q(Text)))
            Out.append(Line.simplified());
    return Out;
}

// The RTF before the bill summary, whose labels carry styles of their own.
QString BodyOf(const QString& Rtf) { return Rtf.left(Rtf.indexOf(Q("Bill summary"))); }

class FamilyFixedFee : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Bill->SetFFF(true);
        Bill->SetFFFSeparateSubtotals(true);
        Bill->SetFFFEnhOnCoreCosts(true);
        Bill->SetWantCLS(true);
        TExportingBillSectionProperties* S = Bill->ProcProperties();
        S->SetClaimInColumns(bitTotal);
        S->SetNumbering(bitTotal);
        S->SetShowTotal(true);
        S->SetCLSIPSection(cisDoubleTotal);
        Part = dynamic_cast<TExportingBillPart*>(Bill->Schedules()->Parts()->GetItem(0));
        Part->SetClaimType(ctCLS);
        Step = dynamic_cast<TExportingBillProcSchItem*>(Part->ProcSteps()->GetItem(0));
        auto* Second = Step->Items()->Append(
            std::make_unique<TExportingBillSchItem>(Step, 1, Step->Items(), dtProcStepAtts));
        Second->SetWorkType(ewtProfit);
        Second->SetDescription(Q("att extra"));
        for (int i = 0; i < Step->Items()->Count(); ++i)
            dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(i))->SetCLS(true);
        // The section's whole, core and enhancement figures.
        Step->SetAmount(Currency::FromPounds(130));
        Step->SetAmountCLS(Currency::FromPounds(130));
        Step->SetCoreAmount(Currency::FromPounds(100));
        Step->SetEnhAmount(Currency::FromPounds(30));
        Step->SetVat(Currency::FromPounds(26));
        Step->SetVATCLS(Currency::FromPounds(26));
        Step->SetCoreVat(Currency::FromPounds(20));
        Step->SetEnhVat(Currency::FromPounds(6));
    }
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
            Quiet(*T);
            Say(T->ExportOptions()->BillEP()->ScheduleReference(), "See schedule");
            Say(T->ExportOptions()->BillEP()->BillSummaryHeading(), "Bill summary");
            Say(T->ExportOptions()->BillEP()->LSCSummaryHeading(), "Legal aid summary");
        }
        return T;
    }
    QString Write(TExportingTemplate& T)
    {
        TestRTFSource Source;
        dynamic_cast<TColumnBill&>(T).ExportBillBody(Bill, deNone);
        return Source.Rtf();
    }
    TExportingBillPart* Part = nullptr;
    TExportingBillProcSchItem* Step = nullptr;
};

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
        T->SetTemplateVariables(Bill);
        EXPECT_TRUE(Bill->Schedules()->VatFromCoreEnh()) << C.Asked;
        Bill->Schedules()->SetVatFromCoreEnh(false);
    }
}

TEST_F(FamilyFixedFee, ASectionTotalSplitsIntoPlainCoreAndBoldEnhancement)
{
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        ASSERT_NE(T, nullptr) << C.ClassName;
        const QString Rtf = Write(*T);
        EXPECT_FALSE(kr::test::RTFVisibleText(Rtf).contains(Q("130.00"))) << C.ClassName;
        EXPECT_EQ(LinesWith(Rtf, "100.00").size(), 1) << C.ClassName;
        EXPECT_EQ(LinesWith(Rtf, "30.00").size(), 1) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\b 30.00}"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\b 6.00}"))) << C.ClassName;
        EXPECT_FALSE(Rtf.contains(Q("{\\b 100.00}"))) << C.ClassName;
        EXPECT_FALSE(Rtf.contains(Q("{\\b 20.00}"))) << C.ClassName;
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
    Bill->ProcProperties()->SetShowInSchedule(bssAlways);
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        const QString Rtf = Write(*T);
        const QStringList Core = LinesWith(Rtf, "100.00");
        const QStringList Enh = LinesWith(Rtf, "30.00");
        ASSERT_EQ(Core.size(), 1) << C.ClassName;
        ASSERT_EQ(Enh.size(), 1) << C.ClassName;
        EXPECT_TRUE(Core[0].contains(Q("See schedule"))) << C.ClassName << Core[0].toStdString();
        EXPECT_FALSE(Enh[0].contains(Q("See schedule"))) << C.ClassName << Enh[0].toStdString();
    }
}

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
        Bill->SetFFFSeparateSubtotals(K.Separate);
        Bill->SetFFFEnhOnCoreCosts(K.OnCore);
        Step->SetIsAdvocacy(K.Advocacy);
        for (const TFFFCase& C : FFFCases) {
            auto T = Make(C);
            const QString Rtf = Write(*T);
            EXPECT_EQ(LinesWith(Rtf, "130.00").size(), 1) << K.Name << " " << C.ClassName;
            EXPECT_TRUE(LinesWith(Rtf, "100.00").isEmpty()) << K.Name << " " << C.ClassName;
            EXPECT_EQ(Rtf.contains(Q("{\\i 130.00}")), K.Advocacy) << K.Name << " " << C.ClassName;
            EXPECT_EQ(BodyOf(Rtf).contains(Q("{\\i }")), K.Advocacy && C.Table && !Four(C))
                << K.Name << " " << C.ClassName;
            EXPECT_FALSE(Rtf.contains(Q("{\\b 130.00}"))) << K.Name << " " << C.ClassName;
        }
    }
}

TEST_F(FamilyFixedFee, AdvocacyRowsItalicEnhancementRowsBold)
{
    auto* Adv = dynamic_cast<TExportingSchItem*>(Step->Items()->GetItem(0));
    Adv->SetIsAdvocacy(true);
    Bill->ProcProperties()->SetShowTotal(false);
    for (const TFFFCase& C : FFFCases) {
        auto T = Make(C);
        const QString Rtf = Write(*T);
        const QStringList Rows = RawRows(Rtf);
        if (C.Table) {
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
        EXPECT_TRUE(Rtf.contains(Q("att extra"))) << C.ClassName;
    }
}

// The labels of the visible lines from Heading on, figures left out.
QStringList SummaryLabels(const QString& Rtf, const char* Heading, int Count)
{
    static const QRegularExpression Figure(QStringLiteral("£?-?[0-9,]+\\.[0-9][0-9]"));
    QStringList Lines;
    bool In = false;
    for (QString Line : kr::test::RTFVisibleText(Rtf).split(u'\n')) {
        Line = Line.remove(u'|').remove(Figure).simplified();
        if (Line.contains(Q(Heading)))
            In = true;
        if (In && !Line.isEmpty())
            Lines.append(Line);
        if (Lines.size() == Count)
            break;
    }
    return Lines;
}

TEST_F(FamilyFixedFee, TheSummariesListAdvocacyCoreAndEnhancement)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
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
        if (qEnvironmentVariableIsSet("FFF_DUMP")) {
            QFile Out(Q("/tmp/fff_") + Q(C.ClassName) + Q(".rtf"));
            Out.open(QIODevice::WriteOnly);
            Out.write(Rtf.toLatin1());
        }

        QStringList Bill = QStringList{Q("Bill summary")} + Common;
        if (C.Six) {
            // Inter-partes rows always, and the legal-aid labels marked.
            Bill = QStringList{Q("Bill summary"), Q("Inter Partes Profit"), Q("Profit VAT"), Q("CLS Advocacy"),
                               Q("Advocacy VAT"), Q("CLS Core"), Q("Core VAT"), Q("Enhancement"),
                               Q("Enhancement VAT")} +
                   Tail;
        }
        EXPECT_EQ(SummaryLabels(Rtf, "Bill summary", Bill.size()), Bill) << C.ClassName;
        EXPECT_TRUE(LinesWith(Rtf, "Core").value(0).contains(Q("100.00"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\i ") + (C.Six ? Q("CLS ") : QString()) + Q("Advocacy}"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\b Enhancement}"))) << C.ClassName;
        EXPECT_TRUE(Rtf.contains(Q("{\\b 30.00}"))) << C.ClassName;

        // The legal-aid summary lists the same headings with no amounts.
        const QStringList LA = QStringList{Q("Legal aid summary")} + Common + QStringList{Q("Costs"), Q("Costs VAT")};
        if (C.Table) {
            EXPECT_EQ(SummaryLabels(Rtf, "Legal aid summary", 100), LA) << C.ClassName;
            // It ends in an empty total box ruled above and below, before
            // the table's own blank and closing rows.
            const QStringList Rows = RawRows(Rtf);
            ASSERT_GE(Rows.size(), 3);
            const QString Box = Rows[Rows.size() - 3];
            EXPECT_TRUE(kr::test::RTFVisibleText(Box).remove(u'|').trimmed().isEmpty()) << C.ClassName;
            EXPECT_TRUE(Box.contains(Q("\\clbrdrt")) && Box.contains(Q("\\clbrdrb"))) << C.ClassName;
        } else {
            // The traditional box is a rule of underscores above and below.
            const QString Rule(14, u'_');
            EXPECT_EQ(SummaryLabels(Rtf, "Legal aid summary", 100), LA + (QStringList{Rule, Rule})) << C.ClassName;
        }
        const QString Visible = kr::test::RTFVisibleText(Rtf);
        const QString After = Visible.mid(Visible.indexOf(Q("Legal aid summary")));
        EXPECT_FALSE(After.contains(QRegularExpression(Q("[0-9]\\.[0-9][0-9]")))) << C.ClassName;
    }
}

} // namespace
