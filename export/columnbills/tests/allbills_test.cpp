// Each of the six column bills made by the template factory and written
// end to end for a fixture bill of two parts, one of them limited: the RTF
// is well formed, the heading rows or page header are there, the numbered
// lines run on across the parts, the limited part's totals are bracketed,
// the summary of parts appears, and a failure mid-body still closes the
// table and reaches the caller.

#include "export/columnbills/tests/columnbillfixture.h"
#include "export/billmodel/columnbill.h"
#include "export/model/templateclasses.h"
#include "core/framework/appnames.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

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
        // The limited part: its full profit bracketed, then the limited one.
        EXPECT_TRUE(Text.contains(Q("(") + ColumnFigure(First->TotalProfitIP()) + Q(")")))
            << C.ClassName << " " << Text.toStdString();
        EXPECT_TRUE(Text.contains(ColumnFigure(First->ActualProfitIP()))) << C.ClassName;
        // A figure never breaks across lines: its blanks are non-breaking in
        // the RTF, and the italic group's control word keeps its delimiter.
        const QString Pattern = PhraseFigure(BillExportOptions().ColumnFormat(), First->TotalProfitIP());
        ASSERT_TRUE(Pattern.contains(u' '));
        const QString Unwrapped = QString(Rtf).remove(u'\r').remove(u'\n'); // line ends mean nothing in RTF
        EXPECT_FALSE(Unwrapped.contains(Pattern)) << C.ClassName;
        EXPECT_TRUE(Unwrapped.contains(QString(Pattern).replace(Q(" "), Q("\\~")))) << C.ClassName;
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

// The column headings at the top of every page: Word repeats the table's
// marked first rows; LibreOffice (the PDF route and its own destination)
// does not, so there they are the page header's, and the body opens with
// the first line of the bill.
TEST_F(AllBills, TheHeadingsAreInThePageHeaderWhereLibreOfficeLaysTheBillOut)
{
    // The page header's group and the body after it.
    const auto Split = [](const QString& Rtf) {
        const QString Unwrapped = QString(Rtf).remove(u'\r').remove(u'\n');
        const qsizetype From = Unwrapped.indexOf(Q("{\\header"));
        int Depth = 0;
        qsizetype To = From;
        for (; To < Unwrapped.size(); ++To) {
            if (Unwrapped[To] == u'\\')
                ++To;
            else if (Unwrapped[To] == u'{')
                ++Depth;
            else if (Unwrapped[To] == u'}' && --Depth == 0)
                break;
        }
        return std::pair{Unwrapped.mid(From, To + 1 - From), Unwrapped.mid(To + 1)};
    };
    const struct
    {
        const char* ClassName;
        int HeadingRows;
    } Cases[] = {{"T3ColTable", 1}, {"T4ColTable", 2}, {"T6ColTable", 2}};
    for (const auto& C : Cases)
        for (const TWPDestination To : {wpdWord, wpdWPT, wpdOpenOffice}) {
            SCOPED_TRACE(std::string(C.ClassName) + " " + std::to_string(int(To)));
            TestRTFSource Source;
            Source.Writer.SetDestination(To);
            auto T = Make({C.ClassName, "Bill", true});
            T->RTFExport(Bill);
            const auto [Header, Body] = Split(Source.Rtf());
            ASSERT_FALSE(Header.isEmpty());
            const QString FirstRow = Body.mid(Body.indexOf(Q("\\trowd")), 400);
            if (To == wpdWord) {
                EXPECT_FALSE(Header.contains(Q("\\trowd"))) << Header.toStdString();
                EXPECT_TRUE(FirstRow.contains(Q("\\trhdr"))) << FirstRow.toStdString();
                continue;
            }
            EXPECT_EQ(Header.count(Q("\\row")), C.HeadingRows) << Header.toStdString();
            EXPECT_TRUE(Header.contains(Q("{\\fs24 VAT}\\cell"))) << Header.toStdString();
            EXPECT_FALSE(FirstRow.contains(Q("\\trhdr"))) << FirstRow.toStdString();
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
        TestRTFSource Source;
        TFailingNumbers Numbers;
        auto T = Make(C);
        EXPECT_THROW(T->RTFExport(Bill), std::runtime_error) << C.ClassName;
        // The section written so far is closed.
        EXPECT_TRUE(BracesBalance(Source.Rtf())) << C.ClassName;
        EXPECT_TRUE(kr::test::RTFVisibleText(Source.Rtf()).contains(Q("att one"))) << C.ClassName;
        if (!C.Table)
            continue;
        const QList<TRow> R = Rows(Source.Rtf());
        ASSERT_GE(R.size(), 3) << C.ClassName;
        EXPECT_TRUE(R.last().Header) << C.ClassName;
        EXPECT_TRUE(BracesBalance(Source.Rtf())) << C.ClassName;
    }
}

// The graphic lines handed to the writer, as the shapes it draws: left,
// top, right, bottom.
QList<QList<int>> Shapes(const QString& Rtf)
{
    QList<QList<int>> Out;
    for (const kr::test::TRTFSection& S : kr::test::RTFStructure(Rtf).Sections)
        for (const kr::test::TRTFShape& Shape : S.Shapes)
            Out.append({Shape.Left, Shape.Top, Shape.Right, Shape.Bottom});
    return Out;
}

TEST_F(AllBills, GraphicLinesAreDoubleWithSinglePenceRulesBelowTheHeading)
{
    // The body's bottom on A4 with 283-twip margins.
    const int Bottom = 16834 - 566;
    const struct
    {
        const char* ClassName;
        QList<int> DoubleRule; // the first of the pair at the number column
        QList<int> PenceRule;  // the first pence rule
        int Shapes;
    } Cases[] = {
        // 4 verticals and 2 horizontals doubled, 3 pence rules.
        {"T3ColTable", {579, 0, 579, Bottom}, {8504 - 370, 640 + 21, 8504 - 370, Bottom}, 15},
        // 5 verticals, 2 horizontals doubled; the group rule and 4 pence rules single.
        {"T4ColTable", {579, 0, 579, Bottom}, {7625 - 370, 680 + 21, 7625 - 370, Bottom}, 19},
        // 7 verticals, 2 horizontals doubled; the group rule and 6 pence rules single.
        {"T6ColTable", {579, 0, 579, Bottom}, {9240 - 370, 870 + 21, 9240 - 370, Bottom}, 25},
    };
    Bill->SetColumnLines(bclGraphic);
    for (const auto& C : Cases) {
        TestRTFSource Source;
        Source.Writer.SetDestination(wpdWord);
        Source.Writer.SetDoGraphicColumnLines(true);
        auto Owned = Make({C.ClassName, "Bill", true});
        auto* T = dynamic_cast<TColumnBill*>(Owned.get());
        ASSERT_NE(T, nullptr);
        T->SetupGraphicColumnLines(Bill);
        Source.Writer.StartSection(true);
        Source.Writer.EmptyPara();
        Source.Writer.EndSection(false);
        const QList<QList<int>> S = Shapes(Source.Rtf());
        EXPECT_EQ(S.size(), C.Shapes) << C.ClassName;
        EXPECT_TRUE(S.contains(C.DoubleRule)) << C.ClassName;
        EXPECT_TRUE(S.contains(C.PenceRule)) << C.ClassName;
    }
}

TEST_F(AllBills, AnEarlierVersionsSettingsFileIsRead)
{
    const struct
    {
        const char* ClassName;
        const char* File;
    } Cases[] = {{"T3ColTable", "3ColTableTemplate.xml"}, {"T4ColTable", "4ColTableTemplate.xml"}};
    QDir().mkpath(kr::ExportTemplateSettingsDir());
    for (const auto& C : Cases) {
        TXmlDocument Doc;
        TXmlNode Root = Doc.CreateRoot("Template");
        kr::WriteOptionInt(Root, "NumberCol", 700);
        const QString Path = QDir(kr::ExportTemplateSettingsDir()).filePath(Q(C.File));
        ASSERT_TRUE(Doc.SaveToFile(Path));
        auto T = Make({C.ClassName, "Bill", true});
        T->LoadOldUserSettings();
        EXPECT_EQ(T->TranslateDataObj(Q("NUMBERCOL"), QString()).Text(), Q("700")) << C.ClassName;
        QFile::remove(Path);
    }
}

TEST_F(AllBills, AFirmNameWithRTFCharactersReadsVerbatimInThePageHeader)
{
    const QString Firm = Q("Smith {&} Co \\ Partners");
    const QString Reference = Q("AB\\{7}");
    Karvell.Options().SetDraftsmansFirm(Firm);
    Karvell.Options().SetDraftsmansInitials(Reference);
    for (const TBillCase& C : BillCases) {
        TestRTFSource Source;
        auto T = Make(C);
        T->RTFExport(Bill);
        const QString Header = Source.Writer.HeaderText().Rtf();
        EXPECT_TRUE(BracesBalance(Header)) << C.ClassName;
        EXPECT_TRUE(kr::test::RTFVisibleText(Header).contains(Firm))
            << C.ClassName << " " << Header.toStdString();
        // In the document, the page header's first paragraph.
        const kr::test::TRTFDocument D = kr::test::RTFStructure(Source.Rtf());
        bool Found = false;
        for (const kr::test::TRTFSection& S : D.Sections)
            if (!S.Header.isEmpty() && S.Header.first().Text().contains(Firm))
                Found = S.Header.first().Text().contains(Reference);
        EXPECT_TRUE(Found) << C.ClassName;
    }
}

} // namespace

namespace {

// A numbered line with no export line behind it (a heading or text line)
// takes its item number in the exploring pass exactly as the writing pass
// does, so the numbers the exploring pass stores for the lines after it
// are the ones the bill prints.
TEST_F(AllBills, ExploringTakesTheNumberOfALineWithoutAnObjectAsWritingDoes)
{
    for (const TBillCase& C : BillCases) {
        TestRTFSource Source;
        auto T = Make(C);
        auto* Bill3 = dynamic_cast<TColumnBill*>(T.get());
        ASSERT_NE(Bill3, nullptr) << C.ClassName;
        int Taken[2] = {};
        for (TDummyExport Pass : {deExplore, deNone}) {
            Counter.Item = 0;
            Bill3->ExportAttendanceLine(TRTFText::Plain(Q("Perusal of papers")), TRTFText(), nullptr, nullptr, false,
                                        true, false, false, false, false, false, false, Pass, ctAll, nullptr);
            Taken[Pass == deNone] = Counter.Item;
        }
        EXPECT_EQ(Taken[0], Taken[1]) << C.ClassName;
        EXPECT_EQ(Taken[1], 1) << C.ClassName;
    }
}

} // namespace
