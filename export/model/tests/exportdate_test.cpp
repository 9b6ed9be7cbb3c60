// The export line's date kept as values answers as the bill's date of the
// same entries does: texts in every format, earliest and latest days, sort
// days, sameness, and typed text read the same way.

#include "core/framework/textconvert.h"
#include "core/model/krdate.h"
#include "export/model/exportdate.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Now, for dates without a day.
class TFixedClock : public TDateServices
{
public:
    double Now() const override { return 45000.25; }
};

class ExportDate : public ::testing::Test
{
protected:
    void SetUp() override { Previous = InstallDateServices(&Clock); }
    void TearDown() override { InstallDateServices(Previous); }

    TTestKarvell App;
    TFixedClock Clock;
    TDateServices* Previous = nullptr;
};

// Typed dates of every kind: full, partial, ranges, lists and free text.
const char* const Typed[] = {
    "",
    "05/03/2019",
    "March 2019",
    "2019",
    "12th - 15th March 2019",
    "1/3/2019 to 4/3/2019",
    "Spring 2019",
    "3rd and 5th May 2020",
    "Between 01/02/2020 and March 2020",
    "29/02/2020",
};

const char* const Formats[] = {"", "dd/mm/yy", "d mmmm yyyy", "dd mmm", "[mmmm] yyyy", "dddd d", "yyyy"};

TEST_F(ExportDate, AnswersAsTheBillsDate)
{
    for (const char* Text : Typed) {
        TkrDate Bill(nullptr, true);
        Bill.SetDateStr(QString::fromLatin1(Text));
        TExportDate Line(nullptr);
        Line.Assign(&Bill);
        SCOPED_TRACE(Text);
        EXPECT_EQ(Line.Count(), Bill.Count());
        EXPECT_EQ(Line.IsBlankDate(), Bill.IsBlankDate());
        EXPECT_EQ(Line.DateStr(), Bill.DateStr());
        for (const char* Format : Formats)
            EXPECT_EQ(Line.FormatDate(QString::fromLatin1(Format)), Bill.FormatDate(QString::fromLatin1(Format)))
                << Format;
        EXPECT_EQ(Line.EarliestDate(), Bill.EarliestDate());
        EXPECT_EQ(Line.LatestDate(), Bill.LatestDate());
        EXPECT_EQ(Line.SortDate(), Bill.SortDate());
        EXPECT_EQ(Line.SortDate2(), Bill.SortDate2());
        for (double Carried : {-1.0, 0.0, 43000.0}) {
            Line.CalculateSortDate(Carried);
            Bill.CalculateSortDate(Carried);
            EXPECT_EQ(Line.SortDate(), Bill.SortDate()) << Carried;
            EXPECT_EQ(Line.SortDate2(), Bill.SortDate2()) << Carried;
        }
    }
}

// The texts of single dates are kept per thread by what makes them: dates
// that differ only in their day, month, year or leading text, asked in turn
// in several formats and over again, each answer as the bill's date does.
TEST_F(ExportDate, KeptTextsAnswerOnlyTheirOwnDateAndFormat)
{
    const char* const Single[] = {"05/03/2019", "06/03/2019", "05/04/2019", "05/03/2020", "March 2019",
                                  "April 2019", "2019", "Spring 2019", "Summer 2019", "05/03/2019"};
    std::vector<std::unique_ptr<TkrDate>> Bills;
    std::vector<std::unique_ptr<TExportDate>> Lines;
    for (const char* Text : Single) {
        Bills.push_back(std::make_unique<TkrDate>(nullptr, true));
        Bills.back()->SetDateStr(QString::fromLatin1(Text));
        Lines.push_back(std::make_unique<TExportDate>(nullptr));
        Lines.back()->Assign(Bills.back().get());
    }
    // The texts escaped for RTF too, asked for before or after the plain
    // text, in formats whose literal text needs escaping as well.
    std::vector<QString> All;
    for (const char* Format : Formats)
        All.push_back(QString::fromLatin1(Format));
    All.push_back(QStringLiteral("{dd} mm\\yy"));
    ASSERT_NE(Lines[0]->FormatDateRTF(All.back()), Lines[0]->FormatDate(All.back())) << "a text that escaping changes";
    for (int Pass = 0; Pass < 3; ++Pass)
        for (const QString& F : All)
            for (size_t i = 0; i < Lines.size(); ++i) {
                // Every other pass the other way round.
                const size_t k = Pass % 2 ? Lines.size() - 1 - i : i;
                if (Pass == 1)
                    EXPECT_EQ(Lines[k]->FormatDateRTF(F), RTFEscape(Bills[k]->FormatDate(F))) << Single[k] << " / " << F.toStdString();
                EXPECT_EQ(Lines[k]->FormatDate(F), Bills[k]->FormatDate(F)) << Single[k] << " / " << F.toStdString();
                EXPECT_EQ(Lines[k]->FormatDateRTF(F), RTFEscape(Bills[k]->FormatDate(F))) << Single[k] << " / " << F.toStdString();
            }
}

// A day's text is kept in a place of its own for years of days: days that
// share a place (five and a half years apart), and a format whose text its
// owner writes over, each answer as the bill's date does.
TEST_F(ExportDate, KeptTextsOfDaysYearsApartAndFormatsWrittenOver)
{
    const char* const Days[] = {"05/03/2019", "07/09/2024", "05/03/2019", "08/09/2024", "07/09/2024"};
    for (int Pass = 0; Pass < 2; ++Pass)
        for (const char* Text : Days) {
            TkrDate Bill(nullptr, true);
            Bill.SetDateStr(QString::fromLatin1(Text));
            TExportDate Line(nullptr);
            Line.Assign(&Bill);
            for (const char* Format : {"dd/mm/yyyy", "d mmmm yyyy"})
                EXPECT_EQ(Line.FormatDate(QString::fromLatin1(Format)), Bill.FormatDate(QString::fromLatin1(Format)))
                    << Text << " / " << Format;
        }
    TkrDate Bill(nullptr, true);
    Bill.SetDateStr(QStringLiteral("05/03/2019"));
    TExportDate Line(nullptr);
    Line.Assign(&Bill);
    char16_t Raw[] = u"dd/mm/yy";
    const QString Over = QString::fromRawData(reinterpret_cast<const QChar*>(Raw), 8);
    EXPECT_EQ(Line.FormatDate(Over), QStringLiteral("05/03/19"));
    Raw[2] = u'-';
    Raw[5] = u'-';
    EXPECT_EQ(Line.FormatDate(Over), QStringLiteral("05-03-19"));
}

TEST_F(ExportDate, SameAsTheBillsDatesAreSame)
{
    for (const char* A : Typed)
        for (const char* B : Typed) {
            TkrDate BillA(nullptr, true), BillB(nullptr, true);
            BillA.SetDateStr(QString::fromLatin1(A));
            BillB.SetDateStr(QString::fromLatin1(B));
            TExportDate LineA(nullptr), LineB(nullptr);
            LineA.Assign(&BillA);
            LineB.Assign(&BillB);
            EXPECT_EQ(LineA.IsSameDate(LineB), BillA.IsSameDate(BillB)) << A << " / " << B;
        }
}

TEST_F(ExportDate, TypedTextAndDayCountsReadAsTheBillsDate)
{
    for (const char* Text : Typed) {
        TkrDate Bill(nullptr, true);
        const bool BillTook = Bill.SetDateStr(QString::fromLatin1(Text));
        TExportDate Line(nullptr);
        EXPECT_EQ(Line.SetDateStr(QString::fromLatin1(Text)), BillTook) << Text;
        EXPECT_EQ(Line.DateStr(), Bill.DateStr()) << Text;
        EXPECT_EQ(Line.SortDate(), Bill.SortDate()) << Text;
        EXPECT_EQ(Line.SortDate2(), Bill.SortDate2()) << Text;
    }
    // A day count, the day before every real date among them.
    TkrDate Bill(nullptr, true);
    Bill.SetDate(1.0);
    TExportDate Line(nullptr);
    Line.SetDate(1.0);
    EXPECT_EQ(Line.DateStr(), Bill.DateStr());
    EXPECT_EQ(Line.EarliestDate(), 1.0);
    // Typing over a date replaces it as in the bill's; clearing leaves it
    // blank.
    Bill.SetDateStr(QStringLiteral("March 2019"));
    Line.SetDateStr(QStringLiteral("March 2019"));
    EXPECT_EQ(Line.Count(), Bill.Count());
    EXPECT_EQ(Line.DateStr(), Bill.DateStr());
    EXPECT_EQ(Line.EarliestDate(), Bill.EarliestDate());
    Line.SetDateStr(QString());
    EXPECT_TRUE(Line.IsBlankDate());
}

TEST_F(ExportDate, CopiesAndClears)
{
    TkrDate Bill(nullptr, true);
    Bill.SetDateStr(QStringLiteral("3rd and 5th May 2020"));
    TExportDate First(nullptr), Second(nullptr);
    First.Assign(&Bill);
    Second.Assign(&First);
    EXPECT_TRUE(Second.IsSameDate(First));
    EXPECT_EQ(Second.DateStr(), Bill.DateStr());
    EXPECT_EQ(Second.SortDate2(), Bill.SortDate2());
    // A copy of one entry over one of several drops the others.
    TkrDate One(nullptr, true);
    One.SetDateStr(QStringLiteral("05/03/2019"));
    TExportDate Single(nullptr);
    Single.Assign(&One);
    Second.Assign(&Single);
    EXPECT_EQ(Second.Count(), 1);
    EXPECT_EQ(Second.DateStr(), One.DateStr());
    Second.Clear();
    EXPECT_TRUE(Second.IsBlankDate());
    EXPECT_EQ(Second.DateStr(), QString());
    EXPECT_THROW(Second.Assign(static_cast<const TkrDate*>(nullptr)), std::bad_cast);
}

} // namespace
