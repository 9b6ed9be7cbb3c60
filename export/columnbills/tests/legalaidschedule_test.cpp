// The schedule of inter partes costs at legal-aid rates: its own court
// heading and title before anything else, each item with the number its
// host bill prints for it when exported alone (counsel's fees written
// before the attendances, a summarily assessed step, numbered party work),
// no legal-aid summary, the table on a page of its own under graphic
// column lines, and its own numbering without a host.

#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "export/billmodel/partyworklines.h"
#include "export/columnbills/legalaidschedule.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/templateclasses.h"

#include <QtCore/QMap>

namespace {

using namespace kr::test::columns;

// The number printed before each of Descriptions, by the description.
QMap<QString, QString> NumbersOf(const QString& Rtf, const QStringList& Descriptions)
{
    QMap<QString, QString> Out;
    // Raw line ends in RTF source are no part of the text, so they go first; the split is then at
    // the line ends the reader itself puts out. Cell bars and tabs become spaces, so that a table
    // row and a tabbed paragraph both read as, say, "4 att two 120.00".
    for (QString Line : kr::test::RTFVisibleText(QString(Rtf).remove(u'\r').remove(u'\n')).split(u'\n')) {
        Line.replace(u'|', u' ').replace(u'\t', u' ');
        Line = Line.simplified();
        for (const QString& D : Descriptions) {
            const qsizetype At = Line.indexOf(D);
            // Skips a line without the description (-1) and one that starts with it (0), where no
            // number can stand in front.
            if (At <= 0)
                continue;
            // The last word before the description must be a whole number. In "4 att two" that is
            // "4", which is kept; a line with some other word there adds nothing. When a
            // description is numbered on several lines, the last one wins.
            const QString Before = Line.left(At).trimmed();
            bool Number = false;
            Before.section(u' ', -1).toInt(&Number);
            if (Number)
                Out.insert(D, Before.section(u' ', -1));
        }
    }
    return Out;
}

// Builds one bill with two parts, where whatever the schedule leaves out still uses up numbers in
// the host, and keeps one schedule template to export it with. The same phrases go to hosts and
// schedule, so that their printed lines can be compared by description.
class LegalAidSchedule : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        ColumnBillFixture::SetUp();
        TExportingList* Parts = Bill->Schedules()->Parts();
        // The first part stays out of the schedule; the second goes in.
        First = dynamic_cast<TExportingBillPart*>(Parts->GetItem(0));
        First->SetClaimType(ctIP);
        Second = AddPart("att two", "fee two");
        Second->SetClaimType(ctIP);
        Second->SetInCLSSchedule(true);

        // Counsel's fees before the attendances; then a summarily assessed
        // step with its family advocacy lines, which the schedule leaves
        // out, but whose numbers in the bill move every number after it.
        Bill->SetProcCounselbeforeAttendances(true);
        auto* Step = dynamic_cast<TExportingBillProcSchItem*>(Second->ProcSteps()->GetItem(0));
        auto* Counsel = Step->Disbs()->Append(
            std::make_unique<TExportingBillSchItem>(Step, 0, Step->Disbs(), dtProcStepDisbs));
        Counsel->SetWorkType(ewtCounselDisb);
        Counsel->SetDescription(Q("counsel two"));
        Counsel->SetCounsel(Currency::FromPounds(300));
        auto* Assessed = Second->ProcSteps()->Append(
            std::make_unique<TExportingBillProcSchItem>(Second, 0, Second->ProcSteps(), dtProcSteps));
        Assessed->SetDescription(Q("Assessed hearing"));
        auto* SASLine = Assessed->Items()->Append(
            std::make_unique<TExportingBillSchItem>(Assessed, 0, Assessed->Items(), dtProcStepAtts));
        SASLine->SetWorkType(ewtProfit);
        SASLine->SetDescription(Q("att assessed"));
        Assessed->SAS = true;
        Assessed->SASProfitNet = Currency::FromPounds(100);
        Assessed->SetFAS(true);
        Assessed->FASStandardFeeNet = Currency::FromPounds(80);

        // The schedule prices party work by its fee earner's legal-aid
        // category.
        TBill* B = Current->Bill();
        // The links here go by name. Partner must be in the list before CategoryIndex looks it up,
        // and the name given to SetSchCategoryName must match the description of the legal-aid
        // category exactly.
        auto* Partner = static_cast<TCategory*>(B->Categories()->Add(nullptr, -1));
        Partner->SetDescription(Q("Partner"));
        auto* Grade = static_cast<TCategory*>(B->Categories()->Add(nullptr, -1));
        Grade->SetDescription(Q("Grade A (legal aid)"));
        Grade->SetCLS(true);
        auto* Ann = static_cast<TFeeEarner*>(B->FeeEarners()->Add(nullptr, -1));
        Ann->SetDescription(Q("Ann Hill"));
        Ann->SetCategoryIndex(B->CategoryIndex(Q("Partner")));
        Ann->SetSchCategoryName(Q("Grade A (legal aid)"));

        // Numbered party work.
        TExportingList* List = Second->PartyWork();
        // Party work nests three deep: the party, a category under it, and the attendance line
        // under that. The line reaches Ann's categories by her name, so the name must equal her
        // description above.
        auto* Work = List->Append(std::make_unique<TExportingBillPartyWorkSchItem>(Second, 0, List, dtPartyWork));
        Work->SetDescription(Q("Claimant"));
        TExportingList* Cats = Work->Items();
        auto* Cat =
            Cats->Append(std::make_unique<TExportingBillPartyCatSchItem>(Work, 0, Cats, dtPartyWorkAtts));
        auto* Line = Cat->Items()->Append(
            std::make_unique<TExportingBillSchItem>(Cat, 0, Cat->Items(), dtPartyWorkAtts));
        Line->SetWorkType(ewtProfit);
        Line->SetDescription(Q("party att"));
        Line->SetFeeEarnerName(Q("Ann Hill"));
        // These settings belong to the section at this party's position. Claiming and numbering by
        // item gives the attendance line a number of its own, which the host test needs in order
        // to find "party att" among the numbered lines.
        TExportingBillSectionProperties* Props = Bill->SectionProps(dtPartyWork, Work->PartyPosition());
        Props->SetClaimType(bacAmounts);
        Props->SetClaimInColumns(bitItem);
        Props->SetNumbering(bitItem);
        // This setting does not keep the line out of the legal-aid schedule: the host test expects
        // "party att" there, with the host's number.
        Props->SetShowInSchedule(bssNever);
        Props->SetShowTotal(false);

        // Defaults first and the tests' phrases after, as in MakeHost, so that the phrases are
        // what the export finds.
        Schedule.DefaultValues();
        Prepare(Schedule);
    }
    void Prepare(TExportingTemplate& T)
    {
        Quiet(T);
        TBillExportOptions* P = T.ExportOptions()->BillEP();
        // The field prints the item's own description, which is the text NumbersOf searches for.
        Say(P->PartyWorkAttendanceItem(), "|$DATA.Description$|");
        // The assessed step's lines need words: a body line with empty text takes no number, as
        // the exploring test below shows, and then they would not move the numbers after them.
        Say(P->ProcSASDesc(), "Summarily assessed");
        Say(P->ProcSASProfit(), "SAS profit");
        Say(P->ProcFASDesc(), "Advocacy");
        Say(P->ProcFASStd(), "FAS standard");
        Say(P->FSCourt(), "In the County Court");
        Say(P->FSCaseNo(), "Claim no 1");
        // Set although no test wants to see it. With a known heading in place, a summary written
        // by mistake would show up in the text; with a blank one, the checks for its absence would
        // prove nothing.
        Say(P->LSCSummaryHeading(), "Legal aid summary");
        Say(P->CLSScheduleDescription(), "IP at LA rates");
    }
    // Gives null when the class name makes no template. The callers cast the result and assert on
    // it, which catches that case as well.
    std::unique_ptr<TExportingTemplate> MakeHost(const char* ClassName, bool CLS)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q("Host");
        Args.IP = true;
        Args.CLS = CLS;
        auto T = kr::CreateTemplate(Q(ClassName), Args);
        if (T) {
            T->DefaultValues();
            Prepare(*T);
        }
        return T;
    }
    // NumbersOf finds these by plain search, so none of them may be contained in another. Their
    // count matters too: the host test requires a number for each.
    const QStringList Items{Q("att one"),      Q("fee one"),   Q("counsel two"), Q("att two"),
                            Q("att assessed"), Q("party att"), Q("fee two")};

    // Plain pointers to parts that the bill's part list owns.
    TExportingBillPart* First = nullptr;
    TExportingBillPart* Second = nullptr;
    // Each test gets a new one, but within a test it is reused from export to export, so a setting
    // made in one turn of a loop is still there in the next.
    TCLSScheduleTableTemplate Schedule{Q("Schedule of IP costs at LA rates"), QString(), QString(), true, true,
                                       false, false, false, QString()};
};

// Each host writes the bill alone, then the schedule is written with that host attached, and the
// numbers are compared by description.
TEST_F(LegalAidSchedule, ItemsCarryTheNumbersTheHostPrints)
{
    const struct
    {
        const char* Host;
        bool CLS;
    } Hosts[] = {
        {"T3ColTable", false}, {"T3ColTrad", false}, {"T4ColTable", false},
        {"T4ColTrad", false},  {"T6ColTable", true}, {"T6ColTrad", true},
    };
    for (const auto& H : Hosts) {
        SCOPED_TRACE(H.Host);
        auto Host = MakeHost(H.Host, H.CLS);
        auto* Column = dynamic_cast<TColumnBill*>(Host.get());
        ASSERT_NE(Column, nullptr);
        // All hosts share one bill, so each must put its own switches on it before exporting.
        Column->SetTemplateVariables(Bill);

        // The counter outlives an export. Without this reset, and the one before the schedule, the
        // numbers would run on from the export before.
        Counter.Item = 0;
        QMap<QString, QString> Alone;
        {
            TestRTFSource Source;
            Column->RTFExport(Bill);
            Alone = NumbersOf(Source.Rtf(), Items);
        }
        // The map gives an empty string for a missing description, so without this check a line
        // absent from both exports would pass as equal numbers.
        ASSERT_EQ(Alone.size(), Items.size()) << QStringList(Alone.keys()).join(u',').toStdString();

        Counter.Item = 0;
        Schedule.SetHostBillForCLSSchedule(Column);
        TestRTFSource Source;
        Schedule.RTFExport(Bill);
        // The schedule outlives this turn's host, which is destroyed at the end of the loop body,
        // so the pointer must not stay behind.
        Schedule.SetHostBillForCLSSchedule(nullptr);
        const QString Rtf = Source.Rtf();
        const QMap<QString, QString> InSchedule = NumbersOf(Rtf, Items);
        // Only the second part is in the schedule, with the host's numbers.
        for (const char* D : {"counsel two", "att two", "party att", "fee two"})
            EXPECT_EQ(InSchedule.value(Q(D)), Alone.value(Q(D))) << D;
        EXPECT_FALSE(InSchedule.contains(Q("att one")));
        EXPECT_FALSE(InSchedule.contains(Q("att assessed")));
        // The first part's lines come earlier in the host, so a count carried through cannot give
        // 1 here.
        EXPECT_NE(Alone.value(Q("att two")), Q("1"));

        // Nothing of the host comes before the schedule's own heading.
        const QList<TRow> R = Rows(Rtf);
        ASSERT_GE(R.size(), 4);
        EXPECT_EQ(R[0].Edges(), (QList<int>{6800, 10090}));
        EXPECT_EQ(R[0].Texts(), (QStringList{Q("In the County Court"), Q("Claim no 1")}));
        const QString Flat = QString(Rtf).remove(u'\r').remove(u'\n');
        // In RTF a row's definition opens with trowd, so a cell mark ahead of the first one would
        // be a leftover piece of the host's output.
        EXPECT_TRUE(Flat.indexOf(Q("\\trowd")) < Flat.indexOf(Q("\\cell")));
        EXPECT_FALSE(kr::test::RTFVisibleText(Rtf).contains(Q("Legal aid summary")));
        // The next host exports the same bill, so the schedule must leave this switch off when it
        // is done.
        EXPECT_FALSE(Bill->Schedules()->CLSSchedule());
    }
}

// Exploring must count exactly as writing does while putting nothing out. A line takes a number
// only when it is to be numbered, has text and is not in the stored pass.
TEST_F(LegalAidSchedule, ExploringANumberedBodyLineTakesTheNumberWritingTakes)
{
    for (const char* Name : {"T3ColTable", "T3ColTrad", "T4ColTable", "T4ColTrad", "T6ColTable", "T6ColTrad"}) {
        auto T = MakeHost(Name, true);
        auto* Column = dynamic_cast<TColumnBill*>(T.get());
        ASSERT_NE(Column, nullptr) << Name;
        const struct
        {
            TDummyExport Pass;
            bool DoNumber;
            const char* Text;
            int Taken;
        } Cases[] = {
            {deNone, true, "line", 1}, {deExplore, true, "line", 1}, {deStored, true, "line", 0},
            {deExplore, false, "line", 0}, {deExplore, true, "", 0},
        };
        for (const auto& C : Cases) {
            TestRTFSource Source;
            const QString Before = Source.Rtf();
            Counter.Item = 0;
            Column->ExportBodyLine(TRTFText::Plain(Q(C.Text)), TRTFText(), C.DoNumber, true, false, false, C.Pass,
                                   nullptr);
            EXPECT_EQ(Counter.Item, C.Taken) << Name << " " << int(C.Pass);
            if (C.Pass == deExplore)
                EXPECT_EQ(Source.Rtf(), Before) << Name;
        }
    }
}

TEST_F(LegalAidSchedule, HeadingRowsAndTitle)
{
    TestRTFSource Source;
    Schedule.ExportBillBody(Bill, deNone);
    const QString Rtf = QString(Source.Rtf()).remove(u'\r').remove(u'\n');
    const QList<TRow> R = Rows(Rtf);
    ASSERT_GE(R.size(), 5);
    // Court row, its empty row, the court lines' empty row, the ruled
    // title and its empty row; then the table's heading row.
    EXPECT_EQ(R[0].Edges(), (QList<int>{6800, 10090}));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(R[i].Edges(), (QList<int>{10090})) << i;
    EXPECT_EQ(R[3].Text(), Q("IP at LA rates"));
    EXPECT_TRUE(R[5].Header);
    EXPECT_EQ(Rtf.count(Q("\\trleft964")), 5);
    // Field 0 is whatever precedes the first trowd, so field 4 belongs to the fourth row, R[3],
    // which is the title, and field 5 to the empty row after it. The title carries borders above
    // and below; the empty row must not repeat one at its top.
    const QString Title = Rtf.section(Q("\\trowd"), 4, 4);
    EXPECT_TRUE(Title.contains(Q("\\clbrdrt\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"))) << Title.toStdString();
    EXPECT_FALSE(Rtf.section(Q("\\trowd"), 5, 5).contains(Q("\\clbrdrt")));
    // A paragraph stands between the heading's rows and the table's, so
    // that no reader joins them into one table.
    const qsizetype Table = Rtf.indexOf(Q("\\trhdr"));
    // The trhdr mark sits inside the table's first row, so the nearest row end before it closes
    // the heading's last row.
    const qsizetype LastHeadingRow = Rtf.lastIndexOf(Q("\\row"), Table);
    EXPECT_TRUE(Rtf.mid(LastHeadingRow, Table - LastHeadingRow).contains(Q("\\par"))) << Rtf.toStdString();
}

// With no host the first part is written too, although it is not marked for the schedule: its two
// lines take 1 and 2. Counsel's fee then takes 3, ahead of the second part's attendance.
TEST_F(LegalAidSchedule, WithoutAHostItNumbersItsOwnItems)
{
    TestRTFSource Source;
    Schedule.RTFExport(Bill);
    const QMap<QString, QString> N = NumbersOf(Source.Rtf(), Items);
    EXPECT_EQ(N.value(Q("att one")), Q("1"));
    EXPECT_EQ(N.value(Q("fee one")), Q("2"));
    EXPECT_EQ(N.value(Q("counsel two")), Q("3"));
    EXPECT_FALSE(kr::test::RTFVisibleText(Source.Rtf()).contains(Q("Legal aid summary")));
}

TEST_F(LegalAidSchedule, UnderGraphicLinesTheTableStartsOnTheNextPage)
{
    const struct
    {
        TBillColumnLines Lines;
        bool Break;
    } Cases[] = {{bclGraphic, true}, {bclTable, false}, {bclNone, false}};
    for (const auto& C : Cases) {
        Bill->SetCLSSchColumnLines(C.Lines);
        TestRTFSource Source;
        Source.Writer.SetDestination(wpdWord);
        Schedule.RTFExport(Bill);
        const QString Rtf = QString(Source.Rtf()).remove(u'\r').remove(u'\n');
        const qsizetype Title = Rtf.indexOf(Q("IP at LA rates"));
        const qsizetype Table = Rtf.indexOf(Q("\\trhdr"));
        ASSERT_GT(Title, 0);
        ASSERT_GT(Table, Title);
        const QString Between = Rtf.mid(Title, Table - Title);
        // The section break between title and table is what puts the table on a new page.
        EXPECT_EQ(Between.contains(Q("\\sect")), C.Break) << int(C.Lines);
    }

    // With the bill's lines graphic too, the heading's section has none and
    // the table's has them.
    Bill->SetColumnLines(bclGraphic);
    Bill->SetCLSSchColumnLines(bclGraphic);
    TestRTFSource Source;
    Source.Writer.SetDestination(wpdWord);
    Schedule.RTFExport(Bill);
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Source.Rtf());
    // Returns a pointer into Doc, so it is good only while Doc lives.
    auto SectionWith = [&](const QString& Text) -> const kr::test::TRTFSection* {
        for (const kr::test::TRTFSection& S : Doc.Sections)
            for (const kr::test::TRTFBlock& B : S.Body)
                if (B.Text().contains(Text))
                    return &S;
        return nullptr;
    };
    const kr::test::TRTFSection* Heading = SectionWith(Q("IP at LA rates"));
    const kr::test::TRTFSection* Body = SectionWith(Q("att two"));
    ASSERT_TRUE(Heading && Body);
    EXPECT_NE(Heading, Body);
    EXPECT_TRUE(Heading->Shapes.isEmpty());
    EXPECT_FALSE(Body->Shapes.isEmpty());
}

TEST_F(LegalAidSchedule, ItsGraphicLinesFollowItsOwnSettingNotTheBills)
{
    // Exports with the given pair of settings and returns the shapes of the first section whose
    // body holds the second part's attendance.
    auto ShapesOfBody = [&](TBillColumnLines BillLines, TBillColumnLines ScheduleLines) {
        Bill->SetColumnLines(BillLines);
        Bill->SetCLSSchColumnLines(ScheduleLines);
        TestRTFSource Source;
        Source.Writer.SetDestination(wpdWord);
        Schedule.RTFExport(Bill);
        const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Source.Rtf());
        for (const kr::test::TRTFSection& S : Doc.Sections)
            for (const kr::test::TRTFBlock& B : S.Body)
                if (B.Text().contains(Q("att two")))
                    return S.Shapes;
        return QList<kr::test::TRTFShape>();
    };
    const QList<kr::test::TRTFShape> Double = ShapesOfBody(bclGraphic, bclGraphic);
    // This list is the yardstick for the cases below, and it must hold shapes, since two empty
    // lists would compare equal.
    ASSERT_FALSE(Double.isEmpty());
    // In each case the two settings differ, so the result shows which of them was followed.
    const struct
    {
        TBillColumnLines Bill, Schedule;
        bool Drawn;
    } Cases[] = {
        {bclNone, bclGraphic, true},
        {bclTable, bclGraphic, true},
        {bclGraphic, bclTable, false},
        {bclGraphic, bclNone, false},
    };
    for (const auto& C : Cases) {
        const QList<kr::test::TRTFShape> Shapes = ShapesOfBody(C.Bill, C.Schedule);
        if (C.Drawn)
            EXPECT_EQ(Shapes, Double) << int(C.Bill) << " " << int(C.Schedule);
        else
            EXPECT_TRUE(Shapes.isEmpty()) << int(C.Bill) << " " << int(C.Schedule);
    }
}

TEST_F(LegalAidSchedule, FlagsAndTemplateVariables)
{
    EXPECT_TRUE(Schedule.IsCLSSchedule);
    EXPECT_TRUE(Schedule.ISCLS());
    EXPECT_FALSE(Schedule.ISIP());
    EXPECT_FALSE(Schedule.IsCLSIPBill());
    Schedule.SetTemplateVariables(Bill);
    EXPECT_TRUE(Bill->WantSchRates());
    EXPECT_TRUE(Bill->WantCLS());

    TExportingTemplateArgs Args;
    Args.TemplateName = Q("Schedule of IP costs at LA rates");
    // Inter partes is asked for here, yet the template made must still answer no to ISIP.
    Args.IP = true;
    auto Made = kr::CreateTemplate(Q("TCLSScheduleTableTemplate"), Args);
    ASSERT_NE(dynamic_cast<TCLSScheduleTableTemplate*>(Made.get()), nullptr);
    Made->DefaultValues();
    EXPECT_FALSE(Made->ISIP());
    // The name it reports is the one it was created by, so a template can be made again from that
    // name.
    EXPECT_EQ(QString::fromLatin1(Made->ClassType().Name), Q("TCLSScheduleTableTemplate"));
    EXPECT_TRUE(Made->OldSettingsFileName().isEmpty());
}

} // namespace
