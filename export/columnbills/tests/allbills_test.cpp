// Each of the six column bills made by the template factory and written
// end to end for a fixture bill of two parts, one of them limited: the RTF
// is well formed, the heading rows or page header are there, the numbered
// lines run on across the parts, the limited part's totals are bracketed,
// the summary of parts appears, and a failure mid-body still closes the
// table and reaches the caller.

#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/templateclasses.h"

namespace {

using namespace kr::test::columns;

struct TBillCase
{
    const char* ClassName;
    const char* Name;
    bool Table;
};
const TBillCase BillCases[] = {
    {"T3ColTable", "3 Column Bill", true},        {"T3ColTrad", "3 Column Traditional Bill", false},
    {"T4ColTable", "4 Column IP Bill", true},     {"T4ColTrad", "4 Column IP Traditional Bill", false},
    {"T6ColTable", "6 Column IP-LA Bill", true},  {"T6ColTrad", "6 Column IP-LA Traditional Bill", false},
};

bool BracesBalance(const QString& Rtf)
{
    int Depth = 0;
    for (qsizetype i = 0; i < Rtf.size(); ++i) {
        if (Rtf[i] == u'\\')
            ++i;
        else if (Rtf[i] == u'{')
            ++Depth;
        else if (Rtf[i] == u'}' && --Depth < 0)
            return false;
    }
    return Depth == 0;
}

class AllBills : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Second = AddPart("att two", "fee two");
        Bill->SetWantIP(true);
        Bill->SetColumnLines(bclTable);
        First = dynamic_cast<TExportingBillPart*>(Bill->Schedules()->Parts()->GetItem(0));
        First->SetClaimType(ctIP);
        First->SetProfitLimitedIP(true);
        First->SetTotalProfitIP(Currency::FromPounds(200));
        First->SetActualProfitIP(Currency::FromPounds(150));
        Second->SetClaimType(ctIP);
        Second->SetActualProfitIP(Currency::FromPounds(100));
    }
    std::unique_ptr<TExportingTemplate> Make(const TBillCase& C)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(C.Name);
        Args.IP = true;
        Args.CLS = QString::fromLatin1(C.ClassName).startsWith(Q("T6"));
        auto T = kr::CreateTemplate(Q(C.ClassName), Args);
        if (T) {
            T->DefaultValues();
            Quiet(*T);
        }
        return T;
    }
    TExportingBillPart* First = nullptr;
    TExportingBillPart* Second = nullptr;
};

TEST_F(AllBills, EachClassWritesTheBill)
{
    static const QRegularExpression Bracketed(QStringLiteral("\\(\\d+\\.\\d\\d\\)"));
    for (const TBillCase& C : BillCases) {
        TestRTFSource Source;
        Counter.Item = 0;
        auto T = Make(C);
        ASSERT_NE(T, nullptr) << C.ClassName;
        T->RTFExport(Bill);
        const QString Rtf = Source.Rtf();
        EXPECT_TRUE(BracesBalance(Rtf)) << C.ClassName;
        const QString Text = kr::test::RTFVisibleText(Rtf);
        EXPECT_TRUE(Text.contains(Q("Summary of parts"))) << C.ClassName;
        EXPECT_TRUE(Bracketed.match(Text).hasMatch()) << C.ClassName << " " << Text.toStdString();
        EXPECT_TRUE(Text.contains(Q("150.00"))) << C.ClassName;
        // Item numbers run on across the parts.
        qsizetype At = 0;
        for (const char* Line : {"1", "att one", "2", "fee one", "3", "att two", "4", "fee two"}) {
            At = Text.indexOf(Q(Line), At);
            EXPECT_GE(At, 0) << C.ClassName << " " << Line;
        }
        const QList<TRow> R = Rows(Rtf);
        if (C.Table) {
            ASSERT_GE(R.size(), 3) << C.ClassName;
            EXPECT_TRUE(R.first().Header) << C.ClassName;
            EXPECT_TRUE(R.last().Header) << C.ClassName;
        } else {
            EXPECT_TRUE(R.isEmpty()) << C.ClassName;
            EXPECT_TRUE(Source.Writer.HeaderText().Rtf().contains(Q("\\tqr\\tx"))) << C.ClassName;
        }
    }
}

TEST_F(AllBills, AFailureMidBodyClosesTheTableAndReachesTheCaller)
{
    // The second part's attendance cannot be read.
    class TFailingNumbers final : public TExportNumberService
    {
    public:
        TFailingNumbers() { FPrevious = InstallExportNumberService(this); }
        ~TFailingNumbers() override { InstallExportNumberService(FPrevious); }
        QString NextExportNumberStr() override
        {
            if (++Item == 3)
                throw std::runtime_error("the case file went away");
            return QString::number(Item);
        }
        QString CurrentExportNumberStr() const override { return QString::number(Item); }
        QString NextExportScheduleNumberStr() override { return QString(); }
        QString CurrentExportScheduleNumberStr() const override { return QString(); }
        void ResetExportScheduleNumber() override {}
        int Item = 0;

    private:
        TExportNumberService* FPrevious = nullptr;
    };
    for (const TBillCase& C : BillCases) {
        if (!C.Table)
            continue;
        TestRTFSource Source;
        TFailingNumbers Numbers;
        auto T = Make(C);
        EXPECT_THROW(T->RTFExport(Bill), std::runtime_error) << C.ClassName;
        const QList<TRow> R = Rows(Source.Rtf());
        ASSERT_GE(R.size(), 3) << C.ClassName;
        EXPECT_TRUE(R.last().Header) << C.ClassName;
        EXPECT_TRUE(BracesBalance(Source.Rtf())) << C.ClassName;
    }
}

} // namespace
