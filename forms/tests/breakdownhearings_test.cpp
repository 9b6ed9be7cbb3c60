// The summary-assessment hearings of the breakdown document: which parts add
// one, the hearing texts the N260 and the statements of costs print, and
// that data in them reaches the RTF once escaped.

#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "forms/breakdown.h"
#include "tests/support/testkarvell.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

namespace {

// Gives a breakdown lists of hearings and checks the texts it builds from them: the statement's
// heading, the judges and the hearing detail. AddHearings enters the hearings in order; the
// parameterized test compares the plain texts case by case, and the document tests read the same
// texts as RTF fields and check what Clear leaves. The breakdowns here are made on their own,
// without a bill.
struct Hearing
{
    const char* Date; // empty for a blank date
    const char* Type;
    const char* Judge;
};

struct HearingCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* Name;
    std::vector<Hearing> Hearings;
    QString Description;
    QString Judge;
    QString SASDetail;
};

const QString Format = QStringLiteral("dd/mm/yyyy");

void AddHearings(TBreakdown& B, const std::vector<Hearing>& Hearings)
{
    for (const Hearing& H : Hearings) {
        // A hearing with no date text leaves this as constructed, which is the blank date.
        TkrDate Date;
        if (*H.Date)
            Date.SetDateStr(QString::fromUtf8(H.Date));
        B.AddSASItem(&Date, QString::fromUtf8(H.Type), QString::fromUtf8(H.Judge));
    }
}

class BreakdownHearingsTest : public ::testing::TestWithParam<HearingCase>
{
protected:
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
};

TEST_P(BreakdownHearingsTest, TheTextsFollowTheHearingsInOrder)
{
    const HearingCase& C = GetParam();
    TBreakdown B;
    AddHearings(B, C.Hearings);
    // One hearing gives "hearing on", two or more "hearings on". Dates are joined by commas with
    // "and" before the last, types by "/". With no hearing, a gap stands for the date and a set
    // text for the type; a blank date with a type keeps the gap but prints the type.
    EXPECT_EQ(B.N260HearingDetail(Format), C.Description);
    // When no hearing gives a judge the text is "Judge/Master". A judge entered with neither date
    // nor type is dropped with its hearing, so "DJ Lane" gives way to it there.
    EXPECT_EQ(B.N260Judge(), C.Judge);
    // Empty without hearings. A missing type reads "hearing", and " and the " stands between all
    // the hearings, where the heading uses commas.
    EXPECT_EQ(B.SASHearingDetailStr(Format), C.SASDetail);
}

// The gaps that stand for a blank date: 18 spaces in the heading and 10 in the hearing detail.
const QString Dates18(18, u' ');
const QString Dates10(10, u' ');

INSTANTIATE_TEST_SUITE_P(
    Hearings, BreakdownHearingsTest,
    ::testing::Values(
        HearingCase{"None", {},
                    QStringLiteral("Statement of Costs for the hearing on ") + Dates18 +
                        QStringLiteral(" (Interim Application/Fast Track Trial)"),
                    QStringLiteral("Judge/Master"), QString()},
        // A blank date with no hearing type is no hearing at all.
        HearingCase{"BlankAndUntyped", {{"", "", "DJ Lane"}},
                    QStringLiteral("Statement of Costs for the hearing on ") + Dates18 +
                        QStringLiteral(" (Interim Application/Fast Track Trial)"),
                    QStringLiteral("Judge/Master"), QString()},
        HearingCase{"BlankButTyped", {{"", "Trial", ""}},
                    QStringLiteral("Statement of Costs for the hearing on ") + Dates18 + QStringLiteral(" (Trial)"),
                    QStringLiteral("Judge/Master"), QStringLiteral("Trial dated ") + Dates10},
        HearingCase{"DatedButUntyped", {{"05/06/2021", "", "DJ Lane"}},
                    QStringLiteral("Statement of Costs for the hearing on 05/06/2021 ()"), QStringLiteral("DJ Lane"),
                    QStringLiteral("hearing dated 05/06/2021")},
        HearingCase{"Two", {{"01/02/2021", "Interim", "DJ Lane"}, {"03/04/2021", "Trial", "HHJ Moss"}},
                    QStringLiteral("Statement of Costs for the hearings on 01/02/2021 and 03/04/2021 (Interim/Trial)"),
                    QStringLiteral("DJ Lane and HHJ Moss"),
                    QStringLiteral("Interim dated 01/02/2021 and the Trial dated 03/04/2021")},
        HearingCase{"Three",
                    {{"01/02/2021", "A", "DJ Lane"}, {"03/04/2021", "B", "HHJ Moss"}, {"05/06/2021", "C", "Master Fry"}},
                    QStringLiteral("Statement of Costs for the hearings on 01/02/2021, 03/04/2021 and 05/06/2021 (A/B/C)"),
                    QStringLiteral("DJ Lane, HHJ Moss and Master Fry"),
                    QStringLiteral("A dated 01/02/2021 and the B dated 03/04/2021 and the C dated 05/06/2021")},
        // An empty first judge leaves no separator; an empty later one keeps
        // the separator written before it.
        HearingCase{"EmptyJudges",
                    {{"01/02/2021", "A", ""}, {"03/04/2021", "B", "HHJ Moss"}, {"05/06/2021", "C", ""}},
                    QStringLiteral("Statement of Costs for the hearings on 01/02/2021, 03/04/2021 and 05/06/2021 (A/B/C)"),
                    QStringLiteral("HHJ Moss and "),
                    QStringLiteral("A dated 01/02/2021 and the B dated 03/04/2021 and the C dated 05/06/2021")}),
    [](const ::testing::TestParamInfo<HearingCase>& Info) { return std::string(Info.param.Name); });

class BreakdownDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
};

// The three fields answer RTF with the data escaped once: read back, the
// braces and backslash of the data are there as typed.
TEST_F(BreakdownDocumentTest, DataWithRTFCharactersReadsVerbatim)
{
    TBreakdown B;
    // Each piece of data has braces and a backslash before a letter. Unescaped, "\b" would be read
    // as a control word and vanish from the visible text; escaped twice, extra backslashes would
    // show.
    AddHearings(B, {{"01/02/2021", "Costs {a}\\b", "DJ {x}\\y"}});
    struct Field
    {
        const char16_t* Name;
        QString Visible;
    };
    for (const Field& F : {Field{u"N260HEARINGDESCRIPTION",
                                 QStringLiteral("Statement of Costs for the hearing on 01/02/2021 (Costs {a}\\b)")},
                           Field{u"N260JUDGE", QStringLiteral("DJ {x}\\y")},
                           Field{u"SASHEARINGDETAIL", QStringLiteral("Costs {a}\\b dated 01/02/2021")}}) {
        const QString Name = QString::fromUtf16(F.Name);
        const TDataAnswer A = B.TranslateDataObj(nullptr, {}, {}, {}, Name, Format);
        // The kind marks the text as RTF already, so it is not to be escaped again.
        EXPECT_EQ(A.Kind(), TDataAnswerKind::RTFFragment) << Name.toStdString();
        // The answer is a fragment, so it is wrapped in a document group before the reader takes
        // it.
        EXPECT_EQ(kr::test::RTFVisibleText(QStringLiteral("{\\rtf1 ") + A.Text() + u'}'), F.Visible)
            << Name.toStdString();
    }
}

TEST_F(BreakdownDocumentTest, ClearEmptiesTheHearingsAndPartNarrativesStayOut)
{
    TBreakdown B;
    // The second hearing has no date, but its type is enough to make it count, hence two items.
    AddHearings(B, {{"01/02/2021", "Interim", "DJ Lane"}, {"", "Trial", ""}});
    ASSERT_EQ(B.SASItemCount(), 2);
    EXPECT_EQ(B.SASItem(1).HearingType(), QStringLiteral("Trial"));
    B.Clear();
    EXPECT_EQ(B.SASItemCount(), 0);
    // With the hearings gone the judge falls back to the set text, as it does for a breakdown that
    // never had one.
    EXPECT_EQ(B.N260Judge(), QStringLiteral("Judge/Master"));
    EXPECT_FALSE(B.HasAppendedPartNarratives());
    EXPECT_FALSE(B.PartNarrativesReplaceNarrative());
    EXPECT_TRUE(B.AppendedPartNarratives().isEmpty());
    EXPECT_TRUE(B.ReplacingPartEnhJustifications().isEmpty());
    // Without case details there is no bill export document to read.
    EXPECT_EQ(B.BillSettings(), nullptr);
}

} // namespace
