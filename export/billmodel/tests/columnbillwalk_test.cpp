// The walk of a column bill over a fixture bill, as a recording column
// writer sees it: the order of the writer calls with their flags, the
// numbers taken in the writing and the exploring pass, the legal-aid
// schedule repeating the host bill's numbers, the state left after a
// writer that throws, and data text with RTF's own characters reaching
// the RTF verbatim.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "core/casefile/file.h"
#include "core/framework/tokenservices.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/partyworklines.h"
#include "export/billmodel/tests/recordingcolumnbill.h"
#include "export/options/billexportchoices.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportphrase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using kr::test::Q;

// Sends what the templates write through kr::ExportRTFWriter into a writer the test can read. The
// previous source returns on destruction, so a test that makes one in a loop gets an empty writer
// each time round.
class TestRTFSource final : public TExportRTFWriterSource
{
public:
    TestRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TestRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

// Hands out numbers from two separate counters. Resetting the schedule number leaves the item
// number running, so a test that wants to number from 1 again sets Item back to 0 itself.
class TestNumbers final : public TExportNumberService
{
public:
    TestNumbers() { FPrevious = InstallExportNumberService(this); }
    ~TestNumbers() override { InstallExportNumberService(FPrevious); }
    QString NextExportNumberStr() override { return QString::number(++Item); }
    QString CurrentExportNumberStr() const override { return QString::number(Item); }
    QString NextExportScheduleNumberStr() override { return QString::number(++Schedule); }
    QString CurrentExportScheduleNumberStr() const override { return QString::number(Schedule); }
    void ResetExportScheduleNumber() override { Schedule = 0; }
    int Item = 0;
    int Schedule = 0;

private:
    TExportNumberService* FPrevious = nullptr;
};

// Every bill phrase of a template empty, then the few a test names.
void QuietPhrases(TExportingTemplate& T)
{
    // The simple texts are cleared along with the phrase and the local flag is raised, so that the
    // emptied text is what the template uses. What then appears between the brackets of a log line
    // comes from the phrases a test sets, or from texts fixed in the code. This has to run before
    // Say, whose text it would otherwise wipe.
    for (const auto& Phrase : T.ExportOptions()->BillEP()->OwnPhrases()) {
        Phrase->SetPhrase(QString());
        Phrase->SetSimpleText(QString());
        Phrase->SetSimpleText2(QString());
        Phrase->SetUseLocal(true);
    }
}
void Say(TExportPhrase* Phrase, const char* Text)
{
    Phrase->SetPhrase(Q(Text));
    Phrase->SetUseLocal(true);
}

// A bill of one part: a hearing with two attendances and counsel's fee,
// a documents section of one line, and a court fee.
class ColumnBillWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registrations come before NewFile because the exporting bill is fetched from the new
        // file's case details, which make it from the registered classes. If the cast below gives
        // null, the fatal assertion in SetUp keeps the test body from running.
        RegisterModelClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        File = Current->NewFile();
        Bill = dynamic_cast<TExportingBill*>(Current->Bill()->CaseDetails()->ExportingBill());
        ASSERT_NE(Bill, nullptr);
        // Start settings for both sections: every item is claimed in the columns and numbered,
        // nothing goes to a schedule and no total is written. Tests change single settings from
        // here, so a difference in the log can be traced to the setting they changed.
        for (TExportingBillSectionProperties* S : {Bill->ProcProperties(), Bill->DocsProperties()}) {
            S->SetClaimType(bacAmounts);
            S->SetClaimInColumns(bitItem);
            S->SetNumbering(bitItem);
            S->SetShowInSchedule(bssNever);
            S->SetShowTotal(false);
            S->SetItemSpacing(bsSingle);
            S->SetSummarySpacing(bsSingle);
        }
        Part = AddPart();
        Step = Part->ProcSteps()->Append(
            std::make_unique<TExportingBillProcSchItem>(Part, 0, Part->ProcSteps(), dtProcSteps));
        Step->SetDescription(Q("Hearing"));
        Att1 = AddLine(Step, Step->Items(), dtProcStepAtts, ewtProfit, "att one");
        Att2 = AddLine(Step, Step->Items(), dtProcStepAtts, ewtProfit, "att two");
        // Counsel's fee belongs to the step but goes into its list of disbursements, not among the
        // attendances. The walk can thus place it before or after them.
        Counsel = AddLine(Step, Step->Disbs(), dtProcStepDisbs, ewtCounselDisb, "counsel");
        Counsel->SetCounsel(Currency::FromPounds(300));
        Docs = Part->DocumentsList()->Append(
            std::make_unique<TExportingBillContainerItem>(Part, 0, Part->DocumentsList(), dtDocuments));
        Doc1 = AddLine(Docs, Docs->Items(), dtDocuments, ewtProfit, "doc one");
        CourtFee = AddLine(Part, Part->MiscDisbs(), dtMiscDisbs, ewtDisb, "court fee");
        CourtFee->SetDisbursement(Currency::FromPounds(50));
        Setup(Template);
    }
    // The fixture's pointers lead into the current file's bill, so the file is let go only after
    // the test body has ended.
    void TearDown() override { Current->SetMyFile(nullptr); }

    // Parts count in the order they are added. The one made in SetUp is part one, and a test that
    // calls this again gets part two.
    TExportingBillPart* AddPart()
    {
        TExportingList* Parts = Bill->Schedules()->Parts();
        return Parts->Append(std::make_unique<TExportingBillPart>(Bill->Schedules()));
    }
    // Owner and list are passed separately because one owner has several lists, as a step has its
    // items and its disbursements. The returned pointer is a view: the list owns the line.
    static TExportingBillSchItem* AddLine(TGridObject* Owner, TExportingList* List, TkrDataType DT,
                                          TExportWorkType Kind, const char* Desc)
    {
        auto* Line = List->Append(std::make_unique<TExportingBillSchItem>(Owner, 0, List, DT));
        Line->SetWorkType(Kind);
        Line->SetDescription(Q(Desc));
        return Line;
    }
    // The order matters: defaults first, then the phrases emptied, then the few that are spoken.
    // Each further template a test makes goes through the same steps, so its log can be compared
    // with that of the fixture's own template.
    static void Setup(TRecordingColumnBill& T)
    {
        T.DefaultValues();
        QuietPhrases(T);
        TBillExportOptions* P = T.ExportOptions()->BillEP();
        Say(P->ProcItem(), "|$DATA.Description$|");
        Say(P->DocumentsItem(), "|$DATA.Description$|");
        Say(P->DocumentsHeading(), "Documents");
        Say(P->ProcDescription(), "|$DATA.Description$|");
    }
    // The log without the exploring pass's lines.
    static QStringList Written(const QStringList& Log)
    {
        QStringList Out;
        for (const QString& Line : Log)
            if (!Line.startsWith(Q("Explore")))
                Out.append(Line);
        return Out;
    }
    // The item numbers printed, in order.
    static QStringList Numbers(const QStringList& Log)
    {
        // Turns a log line into number and description. From "Att no=1 col=1 ... [att one|]" the
        // piece between the first two equals signs is "1 col", cut at the blank to "1", and the
        // bracket gives "att one", so the entry is "1:att one". Lines of the exploring pass begin
        // with "Explore" and are left out.
        QStringList Out;
        for (const QString& Line : Log)
            if (Line.startsWith(Q("Att no=")) || Line.startsWith(Q("Disb no=")))
                Out.append(Line.section(u'=', 1, 1).section(u' ', 0, 0) + u':' +
                           Line.section(u'[', 1).chopped(1).section(u'|', 0, 0));
        return Out;
    }

    // Members are built from the top down and destroyed in reverse: the application comes first
    // and goes last, and the template is gone before the number service is put back.
    TTestKarvell Karvell;
    TestNumbers Counter;
    TFile* File = nullptr;
    TExportingBill* Bill = nullptr;
    TExportingBillPart* Part = nullptr;
    TExportingBillProcSchItem* Step = nullptr;
    TExportingBillSchItem* Att1 = nullptr;
    TExportingBillSchItem* Att2 = nullptr;
    TExportingBillSchItem* Counsel = nullptr;
    TExportingBillContainerItem* Docs = nullptr;
    TExportingBillSchItem* Doc1 = nullptr;
    TExportingBillSchItem* CourtFee = nullptr;
    TRecordingColumnBill Template;
};

TEST_F(ColumnBillWalk, WritesThePartsSectionsInOrderWithTheirFlags)
{
    Template.ExportBillBody(Bill, deNone);
    const QStringList Expected = {
        // The hearing: its description, its attendances, then counsel.
        Q("Blank sch=0"),
        Q("Text ind=1 sch=0 [Hearing]"),
        Q("Blank sch=0"),
        Q("Att no=1 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [att one|]"),
        Q("Att no=2 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [att two|]"),
        Q("Disb no=3 blank=1 [counsel]"),
        // The documents section.
        Q("Blank sch=0"),
        Q("Text ind=1 sch=0 [Documents]"),
        Q("Blank sch=0"),
        Q("Att no=4 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [doc one|]"),
        // The court fee, then the part's totals and the bill summary.
        Q("Blank sch=0"),
        Q("Disb no=5 blank=1 [court fee]"),
        Q("PartTotals"),
    };
    // The comparison stops after the part's totals, as the bill summary that follows is tested
    // elsewhere. One counter runs through the whole part: 1 and 2 for the attendances, 3 for
    // counsel, 4 for the document and 5 for the court fee.
    const QStringList Log = Template.Log.mid(0, Expected.size());
    EXPECT_EQ(Log, Expected) << Template.Log.join(u'\n').toStdString();
}

TEST_F(ColumnBillWalk, ExploringTakesTheNumbersWhereWritingDoes)
{
    // Puts the fee ahead of the attendances, so the numbers no longer follow the default order.
    // The exploring pass has to make the same turn to agree.
    Bill->SetProcCounselbeforeAttendances(true);
    Template.ExportBillBody(Bill, deNone);
    const QStringList Printed = Numbers(Template.Log);
    // Counsel comes first when the bill says so.
    EXPECT_EQ(Printed, (QStringList{Q("1:counsel"), Q("2:att one"), Q("3:att two"), Q("4:doc one"),
                                    Q("5:court fee")}));

    TRecordingColumnBill Host;
    Setup(Host);
    // Writing the bill has just taken five numbers. Without this the exploring pass would begin at
    // 6 and the two passes could not be compared.
    Counter.Item = 0;
    Host.ExportBillBody(Bill, deExplore);
    // Nothing is written while exploring: no heading, text or blank line.
    for (const QString& Line : Host.Log)
        EXPECT_TRUE(Line.startsWith(Q("Explore"))) << Line.toStdString();
    // Exploring leaves its numbers on the lines themselves. They must be the ones printed above,
    // counsel 1 and the court fee 5, with five taken in all.
    EXPECT_EQ(Counsel->StoredItemNumber(), Q("1"));
    EXPECT_EQ(Att1->StoredItemNumber(), Q("2"));
    EXPECT_EQ(Att2->StoredItemNumber(), Q("3"));
    EXPECT_EQ(Doc1->StoredItemNumber(), Q("4"));
    EXPECT_EQ(CourtFee->StoredItemNumber(), Q("5"));
    EXPECT_EQ(Counter.Item, 5);
}

TEST_F(ColumnBillWalk, ExploringSkipsTheStepsTextAndAmountLines)
{
    // A summarily assessed step brings text and amount lines that carry no item number, in
    // addition to its attendances.
    Step->SAS = true;
    Step->SASProfitNet = Currency::FromPounds(100);
    Bill->SetWantIP(true);
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->ProcSASDesc(), "Summarily assessed");
    Say(P->ProcSASProfit(), "Profit");
    Say(P->InnerColumnAmountFormat(), "[xx.oo]");
    Template.ExportBillBody(Bill, deNone);
    // Shows first that writing does produce such a line. Otherwise the check on the exploring pass
    // would hold for a bill that had none to skip.
    EXPECT_TRUE(Template.Log.join(u'\n').contains(Q("Body no=0"))) << Template.Log.join(u'\n').toStdString();
    Template.Log.clear();
    Template.ExportBillBody(Bill, deExplore);
    for (const QString& Line : Template.Log)
        EXPECT_TRUE(Line.startsWith(Q("Explore Att")) || Line.startsWith(Q("Explore Disb"))) << Line.toStdString();
}

// Data with RTF's own characters, as a reader of the RTF sees it.
const QString Raw = QStringLiteral("a{b}c\\d");

TEST_F(ColumnBillWalk, FeeEarnerDetailsInTheNarrativeReadVerbatim)
{
    // Fee earner details in the narrative, and the narrative in the bill rather than on the front
    // sheet. With no front sheet writer passed, the text lands in this template's own log as a
    // single call.
    Bill->SetFeeEarnerInfoInBill(fiNarrative);
    Bill->SetNarrativePosition(ndBill);
    TExportingList* Lines = Bill->FeeEarnerInfo();
    auto* Line = Lines->Append(std::make_unique<TExportingBillSchItem>(Bill, 0, Lines, dtFeeEarners));
    Line->SetFeeEarnerName(Q("Ann ") + Raw);
    Line->SetFeeEarnerInitials(Raw);
    Line->SetCategoryName(Q("Partner ") + Raw);
    Line->SetLTMStatus(Q("Info ") + Raw);
    Template.ExportNarrativeRatesEnh(Bill, deNone, nullptr);
    ASSERT_EQ(Template.Log.size(), 1) << Template.Log.join(u'\n').toStdString();
    // Takes the RTF from between the first bracket and the closing one. The check is made on what
    // a reader would show, so it passes for whichever escape the code chooses.
    const QString Rtf = Template.Log[0].section(u'[', 1).chopped(1);
    const QString Text = kr::test::RTFVisibleText(Rtf);
    for (const QString& Expected : {Q("Fee Earner Information"), Q("Ann ") + Raw + Q(" (") + Raw + Q(")"),
                                    Q("Partner ") + Raw, Q("Info ") + Raw})
        EXPECT_TRUE(Text.contains(Expected)) << Expected.toStdString() << " in " << Text.toStdString();

    // Without the fee earners in the narrative, the schedule is named.
    Bill->SetFeeEarnerInfoInBill(fiSchedule);
    Template.Log.clear();
    Template.ExportNarrativeRatesEnh(Bill, deNone, nullptr);
    ASSERT_EQ(Template.Log.size(), 1);
    EXPECT_TRUE(Template.Log[0].endsWith(Q("Please see separate schedule]")));
    EXPECT_FALSE(Template.Log[0].contains(Q("Ann")));
}

// A phase template: each phase-summary call is one table row.
class TPhaseRows final : public TRecordingColumnBill
{
public:
    void ExportPhaseGroup(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post, const TRTFText& Total,
                          const TRTFText& Budget, bool ShowBudget, bool IsHeading, bool IsTotal) override
    {
        // Heading and total change places here: this method receives the heading flag first, while
        // the row writer expects the total flag first. Passing them straight through would mark
        // headings as totals.
        ExportPhaseSummaryRow(Desc, Pre, Post, Total, Budget, ShowBudget, IsTotal, IsHeading, 0);
    }
};

TEST_F(ColumnBillWalk, PhaseNamesInThePhaseSummaryReadVerbatim)
{
    // The rows are written straight to the RTF writer and not to the log, so the test needs a
    // writer to read them back from.
    TestRTFSource Source;
    TExportingList* Rows = Bill->Schedules()->PhaseSummary();
    auto* Row = Rows->Append(std::make_unique<TBillPhaseSummaryItem>(Bill->Schedules()));
    Row->SetPhaseName(Q("Issue ") + Raw);
    Row->SetPhaseID(1);
    TPhaseRows T;
    Setup(T);
    // The phase summary works out its column edges from the end of the description column, which
    // therefore has to be set before the call.
    T.PSDescCol = 4000;
    T.ExportPhaseSummary(Bill, false, true);
    const QString Text = kr::test::RTFVisibleText(QString::fromLatin1(Source.Writer.RTFBytes()));
    EXPECT_TRUE(Text.contains(Q("Issue ") + Raw)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(Q("Pre-Budget")));
    EXPECT_TRUE(Text.contains(Q("Totals")));
}

TEST_F(ColumnBillWalk, TheLegalAidScheduleRepeatsTheHostBillsNumbers)
{
    TestRTFSource Source;
    // Counsel first is not the default order, so the schedule's numbers show that host and
    // schedule follow the bill's setting alike.
    Bill->SetProcCounselbeforeAttendances(true);
    // Marks the part as belonging to the legal-aid schedule, which is written from such parts.
    Part->SetInCLSSchedule(true);
    TRecordingColumnBill Host(Q("Host"));
    Setup(Host);
    TRecordingColumnBill Schedule(Q("Legal Aid Schedule"));
    Setup(Schedule);
    Schedule.IsCLSSchedule = true;
    // Before the schedule writes, the host template walks the bill in the exploring pass and
    // leaves the numbers on the lines. The schedule then prints those stored numbers instead of
    // taking new ones.
    Schedule.SetHostBillForCLSSchedule(&Host);
    Schedule.RTFExport(Bill);

    // The host must have explored and nothing more. A line without the prefix would mean it had
    // written the bill a second time.
    for (const QString& Line : Host.Log)
        EXPECT_TRUE(Line.startsWith(Q("Explore"))) << Line.toStdString();
    EXPECT_EQ(Numbers(Schedule.Log), (QStringList{Q("1:counsel"), Q("2:att one"), Q("3:att two"),
                                                   Q("4:doc one"), Q("5:court fee")}))
        << Schedule.Log.join(u'\n').toStdString();
    // The schedule has no legal-aid summary and leaves the flag down.
    EXPECT_FALSE(Bill->Schedules()->CLSSchedule());
    // The export gives up the bill at its end, so the template can be used again without holding
    // on to a document.
    EXPECT_EQ(Schedule.ExportingBill(), nullptr);
}

TEST_F(ColumnBillWalk, AfterAWriterThrowsTheNextExportWritesTheBillsOwnParts)
{
    TestRTFSource Source;
    Part->SetInCLSSchedule(true);
    TRecordingColumnBill Host(Q("Host"));
    Setup(Host);
    TRecordingColumnBill Schedule(Q("Legal Aid Schedule"));
    Setup(Schedule);
    Schedule.IsCLSSchedule = true;
    Schedule.SetHostBillForCLSSchedule(&Host);
    // The hook runs before a recorded call and throws at the first attendance line. By then the
    // export has taken the bill, raised the schedule flag and opened its RTF sections, which is
    // the state that has to be undone.
    Schedule.BeforeCall = [](const QString& Call) {
        if (Call.startsWith(Q("Att")))
            throw std::runtime_error("disk full");
    };
    EXPECT_THROW(Schedule.RTFExport(Bill), std::runtime_error);
    // What a normal end would leave must be left here too: the flag down and no bill held. The
    // budget column is shown again, as it is for a template that has no bill.
    EXPECT_FALSE(Bill->Schedules()->CLSSchedule());
    EXPECT_EQ(Schedule.ExportingBill(), nullptr);
    EXPECT_TRUE(Schedule.ShowBudgetColumn());

    // The bill's own parts, numbered from the start again.
    Counter.Item = 0;
    TRecordingColumnBill Next(Q("Next"));
    Setup(Next);
    Next.RTFExport(Bill);
    // The bill's own order applies again, with the attendances ahead of counsel, since this test
    // leaves the counsel setting alone. Had the schedule flag stayed up, the walk would have gone
    // over the schedule's parts instead.
    EXPECT_EQ(Numbers(Next.Log), (QStringList{Q("1:att one"), Q("2:att two"), Q("3:counsel"), Q("4:doc one"),
                                               Q("5:court fee")}))
        << Next.Log.join(u'\n').toStdString();
    // Every section the failed export opened was closed: the document
    // still reads to its end.
    const QString Text = kr::test::RTFVisibleText(QString::fromLatin1(Source.Writer.RTFBytes()));
    // The failed export and the next one share this writer. A section left open by the first would
    // keep the text at the end of the second from being read.
    EXPECT_TRUE(Text.contains(Q("Produced by")));
}

TEST_F(ColumnBillWalk, LineTextsAndMarkersReadVerbatim)
{
    Bill->SetGroupWorkByFeeEarner(true);
    Bill->SetCategoryDescMarker(cdiDescription1);
    // Description, fee earner and category get the same awkward text, and the phrase joins three
    // fields with slashes. The visible text must then be the raw text three times, whichever way
    // each field reaches the RTF.
    Att1->SetDescription(Raw);
    Att1->SetFeeEarnerName(Raw);
    Att1->SetCategoryName(Raw);
    Say(Template.ExportOptions()->BillEP()->ProcItem(),
        "|$DATA.Description$|/|$DATA.CategoryFENameNonDefault$|/|$DATA.CategoryRatesName$|");
    Template.ExportBillBody(Bill, deNone);
    // The blank after the 1 keeps numbers such as 10 from matching. value(0) gives an empty string
    // if no line matches, so the test fails with a message instead of reading past the list.
    const QString Line = Template.Log.filter(Q("Att no=1 ")).value(0);
    const QString Text = kr::test::RTFVisibleText(Line.section(u'[', 1).section(u'|', 0, 0));
    EXPECT_EQ(Text, Raw + u'/' + Raw + u'/' + Raw) << Line.toStdString();
}

// The companion templates as the bill calls them, each logging into the
// bill template's log with the column lines in force at the time.
class TLoggingCompanion : public TExportingTemplate, public TBillScheduleWriter, public TBillFrontSheetWriter
{
public:
    // Keeps a reference to the bill template for its log, so that template has to outlive the
    // companion.
    TLoggingCompanion(const char* Name, TRecordingColumnBill& Bill)
        : TExportingTemplate(Q(Name), QString(), QString(), true, true, false, false, false, QString()),
          FName(Q(Name)), FBill(Bill)
    {
    }
    // Records the bill template's line flags at the moment of the call, as two digits: table
    // lines, then graphic lines. The companion named FS also calls back into the bill and passes
    // itself as the front sheet writer, so the narrative arrives at its own ExportText.
    void RTFExport(TExportingDocument* Doc) override
    {
        Log(QStringLiteral("RTFExport lines=%1%2").arg(int(FBill.DoTableLines())).arg(int(FBill.DoGraphicLines())));
        if (FName == u"FS")
            FBill.ExportNarrativeRatesEnh(dynamic_cast<TExportingBill*>(Doc), deNone, this);
    }
    void ExportBlankLine() override { Log(Q("Blank")); }
    void ExportHeading(TExportingSchItem* Ob) override { Log(Q("Heading [") + Ob->Description() + u']'); }
    void ExportItem(TExportingBill*, TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore) override
    {
        Log(QStringLiteral("Item amt=%1 blank=%2 [%3]").arg(int(Amounts)).arg(int(BlankLineBefore)).arg(Ob->Description()));
    }
    void ExportSummaryItem(TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore) override
    {
        Log(QStringLiteral("Summary amt=%1 blank=%2 [%3]").arg(int(Amounts)).arg(int(BlankLineBefore)).arg(Ob->Description()));
    }
    void ExportText(const TRTFText& Text, bool, TParagraphAlignment Alignment, const QStringList*) override
    {
        Log(QStringLiteral("Text align=%1 [%2]").arg(int(Alignment)).arg(Text.Rtf()));
    }
    void ExportRatesText(const TRTFText& Text, const TRTFText& Amount, const QStringList*) override
    {
        Log(QStringLiteral("Rates [%1|%2]").arg(Text.Rtf(), Amount.Rtf()));
    }

private:
    // The companions add to the bill template's log under their own names. One list thus shows the
    // order of calls across the templates, which separate logs could not.
    void Log(const QString& Call) { FBill.Add(FName + u' ' + Call); }
    QString FName;
    TRecordingColumnBill& FBill;
};

TEST_F(ColumnBillWalk, EachExportReadsTheFigureFormatsAfresh)
{
    TestRTFSource Source;
    Att1->SetTime(60);
    Att1->SetRate(Currency::FromPounds(100));
    // 60 minutes at 100 an hour give 100.00 in the first format.
    Att1->Calculate();
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    // The line's amount as each export writes it, the format changed
    // between the exports.
    const struct
    {
        const char* Format;
        const char* Amount;
    } Cases[] = {{"[xx.oo]", "100.00"}, {"[xx  oo]", "100  00"}, {"[xx.oo]", "100.00"}};
    // The same template is exported three times with the format changed in between. A figure kept
    // from the export before would show 100.00 where "100  00" is due. Going back to the first
    // format catches a figure that stays on from the second.
    for (const auto& C : Cases) {
        Say(P->InnerColumnAmountFormat(), C.Format);
        Template.Log.clear();
        Template.RTFExport(Bill);
        const QString Log = Template.Log.join(u'\n');
        EXPECT_TRUE(Log.contains(Q("[att one|") + Q(C.Amount) + u']')) << C.Format << "\n" << Log.toStdString();
    }
}

TEST_F(ColumnBillWalk, TheDocumentFromFrontSheetToBackSheet)
{
    TestRTFSource Source;
    Source.Writer.SetDestination(wpdWord);
    Bill->SetColumnLines(bclTable);
    Bill->SetFeeEarnerInfoInBill(fiSchedule);
    // With the narrative on the front sheet and the fee earners in a schedule, the text ends by
    // pointing to that schedule. The expected FS line shows both.
    Bill->SetNarrativePosition(ndFrontSheet);
    // The documents go to a separate schedule.
    Bill->DocsProperties()->SetShowInSchedule(bssAlways);
    // The documents are claimed in a total, and their items go to the schedule. The bill itself
    // then keeps two lines for them, an empty one without a number and the numbered reference.
    Bill->DocsProperties()->SetClaimInColumns(bitTotal);
    Bill->DocsProperties()->SetShowTotal(true);
    TLoggingCompanion FS("FS", Template), BS("BS", Template), Sch("Sch", Template), FE("FE", Template);
    Template.SetFSTemplate(&FS);
    Template.SetBSTemplate(&BS);
    Template.SetSchTemplate(&Sch);
    Template.SetFETemplate(&FE);
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->Narrative(), "The narrative");
    Say(P->ScheduleTitle(), "Schedules");
    Say(P->ScheduleReference(), "See schedule");
    Template.RTFExport(Bill);

    QStringList Seen;
    // Keeps the companions' calls, the attendance lines and the part totals. Disbursements are
    // dropped, which is why the expected numbers go from 2 to 4: counsel's fee took 3.
    for (const QString& Line : Template.Log)
        if (Line.startsWith(Q("FS ")) || Line.startsWith(Q("BS ")) || Line.startsWith(Q("Sch ")) ||
            Line.startsWith(Q("FE ")) || Line.startsWith(Q("Att")) || Line.startsWith(Q("PartTotals")))
            Seen.append(Line);
    const QStringList Expected = {
        // The front sheet with the column lines off; the narrative on it.
        Q("FS RTFExport lines=00"),
        Q("FS Text align=0 [The narrative\r\n\r\n{\\b\\ul Fee Earner Information}\r\n\r\nPlease see separate schedule]"),
        // The body with table lines.
        Q("Att no=1 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [att one|]"),
        Q("Att no=2 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [att two|]"),
        // The documents leave a reference line behind.
        // Claimed by amounts, the reference goes on the total line.
        Q("Att no= col=0 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [|]"),
        Q("Att no=4 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [See schedule|]"),
        Q("PartTotals"),
        Q("FE RTFExport lines=00"),
        Q("Sch Heading []"),
        Q("Sch Item amt=1 blank=0 [doc one]"),
        Q("BS RTFExport lines=00"),
    };
    EXPECT_EQ(Seen, Expected) << Template.Log.join(u'\n').toStdString();
    // The schedules' page has its title, centred, after its page header.
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
    // The assertions guard the calls to front() below, which need at least one block in the last
    // section's body.
    ASSERT_FALSE(Doc.Sections.back().Header.isEmpty());
    ASSERT_FALSE(Doc.Sections.back().Body.empty());
    const kr::test::TRTFPara& Title = Doc.Sections.back().Body.front().Para;
    EXPECT_EQ(Title.Text(), Q("Schedules"));
    EXPECT_EQ(Title.Align, 'c');
    // The companions log instead of writing RTF, so nothing can follow the title in the document.
    EXPECT_TRUE(Doc.Text.endsWith(Q("Schedules\n")));
}

// One documents section written on its own, as ExportSection lays it out.
class ColumnBillSection : public ColumnBillWalk
{
protected:
    QStringList Section(TExportingBillSectionProperties* Props)
    {
        // The current section is shared, static state of the exporting bill. The walk is bypassed
        // here, so the helper sets the section itself before it calls ExportSection.
        TExportingBill::SetCurrentBillSection(Props);
        // The log starts empty on each call but the number counter does not. Calls within one test
        // go on counting: the first takes 1, the second 2 and 3, the third 4.
        Template.Log.clear();
        bool PageStarted = false;
        Template.ExportSection(Docs->Items(), Docs->Summary(), Part, dtDocuments, false, deNone, ctAll, PageStarted,
                               false);
        return Template.Log.filter(Q("Att "));
    }
    TExportingBillSchItem* AddSummary(const char* Category)
    {
        // The category also serves as the description, so the summary phrase shows in the log
        // which summary was written.
        TExportingBillSchItem* Line = AddLine(Docs, Docs->Summary(), dtDocuments, ewtProfit, Category);
        Line->SetCategoryName(Q(Category));
        return Line;
    }
};

TEST_F(ColumnBillSection, LinesSummariesAndTotals)
{
    TExportingBillSectionProperties* Props = Bill->DocsProperties();
    Say(Template.ExportOptions()->BillEP()->DocumentsSummary(), "sum |$DATA.Description$|");

    // One item and no summary is a single line: spread over the columns,
    // numbered and ruled off whatever the settings say.
    Props->SetClaimType(bacSummary);
    Props->SetClaimInColumns(bitTotal);
    Props->SetNumbering(bitTotal);
    Props->SetShowTotal(true);
    EXPECT_EQ(Section(Props), (QStringList{Q("Att no=1 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 "
                                             "[doc one|{\\ul }]")}));

    // Two items claimed on their summaries by category, with a total.
    AddLine(Docs, Docs->Items(), dtDocuments, ewtProfit, "doc two");
    AddSummary("Partner");
    AddSummary("Trainee");
    // Numbers and columns move to the summaries. The two items keep their text without a number,
    // and the summaries take 2 and 3.
    Props->SetNumbering(bitSummary);
    Props->SetClaimInColumns(bitSummary);
    Props->SetShortItems(true);
    EXPECT_EQ(Section(Props),
              (QStringList{Q("Att no= col=0 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [doc one|]"),
                           // The last item is ruled off, its amount cell empty.
                           Q("Att no= col=0 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [doc two|{\\ul }]"),
                           Q("Att no=2 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [sum Partner|]"),
                           Q("Att no=3 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 [sum Trainee|]")}));

    // Claimed in the total: the total line is numbered and carries the
    // container's amount.
    Props->SetClaimInColumns(bitTotal);
    Props->SetNumbering(bitTotal);
    const QStringList Lines = Section(Props);
    // Two items, two summaries and the total make five lines. The total takes 4, the next number
    // after the summaries of the section before.
    ASSERT_EQ(Lines.size(), 5);
    EXPECT_TRUE(Lines[4].startsWith(Q("Att no=4 col=1 "))) << Lines[4].toStdString();
}

TEST_F(ColumnBillSection, RepeatedFundingsWriteTheSummaryTwice)
{
    TExportingBillSectionProperties* Props = Bill->DocsProperties();
    Say(Template.ExportOptions()->BillEP()->DocumentsSummary(), "|$DATA.Description$|");
    AddLine(Docs, Docs->Items(), dtDocuments, ewtProfit, "doc two")->SetCLS(true);
    // The summaries are added with the fundings alternating. Output grouped by funding can
    // therefore not come from the order in the list.
    AddSummary("ip one");
    AddSummary("cls one")->SetCLS(true);
    AddSummary("ip two");
    Props->SetClaimType(bacSummary);
    Props->SetClaimInColumns(bitSummary);
    Props->SetNumbering(bitSummary);
    // The section is written once for each funding, and each time only that funding's summaries
    // pass. The digit after "cls=" tells them apart in the log: 1 for inter partes, 2 for legal
    // aid.
    Props->SetCLSIPSection(cisRepeat);
    Template.SetIsCLSIPBill(true);
    QStringList Summaries;
    // Items without a number log as "Att no= " with a blank after the equals sign, and are skipped
    // so that the summaries remain.
    for (const QString& Line : Section(Props))
        if (Line.startsWith(Q("Att no=")) && !Line.startsWith(Q("Att no= ")))
            Summaries.append(Line.section(u'[', 1).section(u'|', 0, 0) + u' ' + Line.section(Q("cls="), 1).left(1));
    // Inter partes first, then legal aid.
    EXPECT_EQ(Summaries, (QStringList{Q("ip one 1"), Q("ip two 1"), Q("cls one 2")}));
}

// A column class that notes the column lines in force when its part
// totals are written (inside the bill's body).
class TLinesAtTotals final : public TRecordingColumnBill
{
public:
    using TRecordingColumnBill::TRecordingColumnBill;
    // Runs while the body is being written, when the line settings of the export are in force.
    // Read after RTFExport they would tell nothing about the body.
    void ExportPartTotals(TExportingBill*, TExportingBillPart*) override
    {
        TkrRTFEngine* RTF = kr::ExportRTFWriter();
        // A missing writer is logged as 0, the same as one that draws no graphic lines.
        Add(QStringLiteral("table=%1 graphic=%2 colour=%3 graphiccolour=%4 writer=%5")
                .arg(int(DoTableLines()))
                .arg(int(DoGraphicLines()))
                .arg(DefaultLineColour())
                .arg(GraphicLineColour())
                .arg(int(RTF && RTF->DoGraphicColumnLines())));
    }
};

TEST_F(ColumnBillWalk, ColumnLinesByKindLayoutAndWordProcessor)
{
    struct Case
    {
        const char* Name;
        // Kind is what the bill asks for, TableLayout what the template can do and Destination the
        // word processor. InBody is the outcome: graphic lines need Word, and for OpenOffice the
        // export falls back to table lines although the graphic setup is still called. A layout
        // without tables draws its lines graphically even when table lines are asked for.
        TBillColumnLines Kind;
        bool TableLayout;
        TWPDestination Destination;
        bool CLSSchedule;
        const char* InBody;
        bool GraphicSetUp;
    };
    // The bill's colour is 100, the legal-aid schedule's 200.
    const Case Cases[] = {
        {"table", bclTable, true, wpdWord, false, "table=1 graphic=0 colour=100 graphiccolour=255 writer=0", false},
        {"graphic", bclGraphic, true, wpdWord, false, "table=0 graphic=1 colour=0 graphiccolour=100 writer=1", true},
        {"graphic elsewhere", bclGraphic, true, wpdOpenOffice, false,
         "table=1 graphic=0 colour=100 graphiccolour=255 writer=0", true},
        {"traditional", bclTable, false, wpdWord, false, "table=0 graphic=1 colour=0 graphiccolour=100 writer=1",
         true},
        {"none", bclNone, true, wpdWord, false, "table=0 graphic=0 colour=0 graphiccolour=255 writer=0", false},
        {"legal-aid schedule", bclNone, true, wpdWord, true,
         "table=1 graphic=0 colour=200 graphiccolour=255 writer=0", false},
    };
    Bill->SetLineColour(100);
    Bill->SetCLSSchLineColour(200);
    // The schedule has a line kind and colour of its own. In the last case the bill asks for no
    // lines, yet the schedule gets table lines in colour 200.
    Bill->SetCLSSchColumnLines(bclTable);
    for (const Case& C : Cases) {
        // A new writer for each case, so that graphic lines switched on in one cannot show up in
        // the next.
        TestRTFSource Source;
        Source.Writer.SetDestination(C.Destination);
        // The kind is set on the bill, which the cases share, while the template is made afresh.
        // That way the last check can tell whether the export marked the template as changed.
        Bill->SetColumnLines(C.Kind);
        TLinesAtTotals T;
        Setup(T);
        T.TableLines = C.TableLayout;
        T.IsCLSSchedule = C.CLSSchedule;
        T.RTFExport(Bill);
        EXPECT_EQ(T.Log.filter(Q("table=")).value(0), Q(C.InBody)) << C.Name;
        EXPECT_EQ(T.Log.contains(Q("SetupGraphicColumnLines")), C.GraphicSetUp) << C.Name;
        // The export's line settings are not a change of the template.
        EXPECT_FALSE(T.HasChanged()) << C.Name;
    }
}

TEST_F(ColumnBillWalk, BillSummaryLinesAndMarkedTotals)
{
    TestRTFSource Source;
    TExportingBillSchedules* Sch = Bill->Schedules();
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->BillSummaryHeading(), "Summary");
    Say(P->BillSummaryProfit(), "Profit");
    Say(P->BillSummaryExpertFees(), "Experts");
    Say(P->BillSummaryDisbs(), "Disbursements");
    Sch->SetActualProfitIP(Currency::FromPounds(1000));
    Sch->SetTotalOtherDisbsIP(Currency::FromPounds(50));
    // Lists the summary lines by description. Lines whose phrase was emptied appear as empty
    // strings, so their number and places are still checked.
    auto Descriptions = [&] {
        QStringList Out;
        for (const QString& Line : Template.Log.filter(Q("Simple ")))
            Out.append(Line.section(u'[', 1).section(u'|', 0, 0));
        return Out;
    };
    Template.ExportBillSummary(Bill, false);
    // No expert lines while the experts' total is 0, and no FAS line.
    EXPECT_EQ(Descriptions(), (QStringList{Q("Profit"), QString(), QString(), QString(), Q("Disbursements"),
                                           QString(), QString()}));
    EXPECT_TRUE(Template.Log.last().contains(Q("rule=1 lines=0 blank=0"))) << Template.Log.last().toStdString();

    // An expert total and an FAS amount take the summary from 7 lines to 10, with the experts at
    // index 4 and FAS at the end.
    Sch->SetTotalExpertIP(Currency::FromPounds(70));
    Sch->SetFAS(Currency::FromPounds(5));
    Template.Log.clear();
    Template.ExportBillSummary(Bill, false);
    const QStringList With = Descriptions();
    ASSERT_EQ(With.size(), 10);
    EXPECT_EQ(With[4], Q("Experts"));
    EXPECT_EQ(With[9], Q("FAS"));

    // Marked: missing disbursements make their totals red and italic.
    Bill->SetBlankDisbMark(true);
    Bill->SetBlankDisbSeparateSummary(true);
    Bill->SetWantIP(true);
    // Marking is switched on but no disbursement is missing yet, so there is nothing to mark and
    // the call reports false.
    EXPECT_FALSE(Template.ExportMarkedSummaries(Bill));
    // The flag stands for a missing disbursement that is neither counsel's nor an expert's. Of the
    // three named lines, that of the disbursements must turn red and the other two must not.
    Sch->SetBlankOtherDisbsIP(true);
    Template.Log.clear();
    EXPECT_TRUE(Template.ExportMarkedSummaries(Bill));
    EXPECT_EQ(Template.Log.value(0), Q("Text ind=0 sch=0 [Totals where disbursements are missing are shown in red and "
                                       "italic]"));
    const QStringList Simple = Template.Log.filter(Q("Simple "));
    // RTF names a colour by its place in the document's colour table. The writer is asked for that
    // place, so the test does not depend on which other colours were added before.
    const QString Red = QStringLiteral("{\\cf%1\\i ").arg(Source.Writer.AddColour(255));
    for (const QString& Line : Simple) {
        if (Line.contains(Q("[Profit|")) || Line.contains(Q("[Experts|")))
            EXPECT_FALSE(Line.contains(Red)) << Line.toStdString();
        if (Line.contains(Q("[Disbursements|")))
            EXPECT_TRUE(Line.contains(Red)) << Line.toStdString();
    }
    // The grand total is marked too.
    EXPECT_TRUE(Simple.filter(Q("rule=1")).value(0).contains(Red)) << Simple.join(u'\n').toStdString();
}

TEST_F(ColumnBillWalk, PartyWorkHeadingsRoutinesAndTheSectionAfter)
{
    TExportingList* List = Part->PartyWork();
    auto* Work = List->Append(std::make_unique<TExportingBillPartyWorkSchItem>(Part, 0, List, dtPartyWork));
    Work->SetDescription(Q("Claimant"));
    TExportingList* Cats = Work->Items();
    auto* Cat = Cats->Append(std::make_unique<TExportingBillPartyCatSchItem>(Work, 0, Cats, dtPartyWorkAtts));
    AddLine(Cat, Cat->Items(), dtPartyWorkAtts, ewtProfit, "party att");
    TExportingBillSchItem* Letters = AddLine(Cat, Cat->Routines(), dtPartyWorkROutines, ewtProfit, "letters");
    // The rate class sends the line to the phrase for letters set below, which prints its
    // description.
    Letters->SetRateClass(rcLO);
    TExportingBillSectionProperties* Props = Bill->SectionProps(dtPartyWork, Work->PartyPosition());
    ASSERT_NE(Props, nullptr);
    // These settings are unlike those the routine items are written with. The walk changes them
    // for the routines and has to put them back, and the checks at the end would notice a value
    // that stayed changed.
    Props->SetClaimType(bacSummary);
    Props->SetShowInSchedule(bssAlways);
    Props->SetShortItems(false);
    Props->SetClaimInColumns(bitSummary);
    Props->SetPartyAttsCount(false);
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->PartyWorkAttendanceItem(), "|$DATA.Description$|");
    Say(P->PartyWorkLO(), "|$DATA.Description$|");

    Template.ExportBillBody(Bill, deNone);
    const QStringList Log = Template.Log;
    // With its phrase empty the party's heading logs as an empty pair of brackets, and that exact
    // line marks where the party work begins.
    const int Heading = Log.indexOf(Q("Text ind=1 sch=0 []"));
    // The party's heading is written though its phrase is empty.
    ASSERT_GE(Heading, 1) << Log.join(u'\n').toStdString();
    EXPECT_EQ(Log[Heading - 1], Q("Blank sch=0"));
    // The attendances go to the schedule and leave a reference behind;
    // the routine items never do: claimed by their amounts, numbered after
    // the hearing's three lines.
    const QStringList Lines = Log.mid(Heading).filter(Q("Att "));
    ASSERT_GE(Lines.size(), 2) << Log.join(u'\n').toStdString();
    EXPECT_TRUE(Lines[0].startsWith(Q("Att no= col=0 "))) << Lines[0].toStdString();
    EXPECT_TRUE(Lines[1].contains(Q("[letters|"))) << Lines[1].toStdString();
    EXPECT_TRUE(Lines[1].startsWith(Q("Att no=4 col=1 ind=1 amt=1 "))) << Lines[1].toStdString();
    // The section's settings are back as they were.
    EXPECT_EQ(Props->ClaimType(), bacSummary);
    EXPECT_EQ(Props->ShowInSchedule(), bssAlways);
    EXPECT_FALSE(Props->ShortItems());
    EXPECT_EQ(Props->ClaimInColumns(), bitSummary);
}

// Party work sent to the schedule: with a schedule template, its page
// opens with the title and the template's heading and lines; without one,
// which would write nothing under it, no page or title is written.
TEST_F(ColumnBillWalk, AScheduleTitleOnlyWithTheTemplateThatWritesItsLines)
{
    TExportingList* List = Part->PartyWork();
    auto* Work = List->Append(std::make_unique<TExportingBillPartyWorkSchItem>(Part, 0, List, dtPartyWork));
    TExportingList* Cats = Work->Items();
    auto* Cat = Cats->Append(std::make_unique<TExportingBillPartyCatSchItem>(Work, 0, Cats, dtPartyWorkAtts));
    AddLine(Cat, Cat->Items(), dtPartyWorkAtts, ewtProfit, "party att");
    TExportingBillSectionProperties* Props = Bill->SectionProps(dtPartyWork, Work->PartyPosition());
    ASSERT_NE(Props, nullptr);
    Props->SetShowInSchedule(bssAlways);
    Say(Template.ExportOptions()->BillEP()->ScheduleTitle(), "Schedules");
    for (const bool WithTemplate : {false, true}) {
        SCOPED_TRACE(WithTemplate);
        // Made anew for each round, so the bytes searched below come from this round alone.
        TestRTFSource Source;
        TLoggingCompanion Sch("Sch", Template);
        Template.SetSchTemplate(WithTemplate ? &Sch : nullptr);
        Template.Log.clear();
        Template.ExportSchedules(Bill);
        EXPECT_EQ(Source.Writer.RTFBytes().contains("Schedules"), WithTemplate);
        EXPECT_EQ(Template.Log.contains(Q("Sch Heading [party att]")), WithTemplate) << Template.Log.join(u'\n').toStdString();
        // The companion ends with this round while the template lives on. The pointer is cleared
        // first so that it does not outlast what it points to.
        Template.SetSchTemplate(nullptr);
    }
}

// The rates of a part: one entry per category, or one pointing at the
// part whose rates apply.
class ColumnBillRates : public ColumnBillWalk
{
protected:
    // Builds one category with a note and two rates, one for preparation and one for letters. They
    // show up in the log as the "hourly" and the "letters" line.
    TExportingRatesCatItem* AddCategory(TExportingBillPart* Pt, const char* Name)
    {
        TExportingList* Rates = Pt->Rates();
        auto* Entry = Rates->Append(std::make_unique<TExportingRatesCatItem>(Pt, 0, Rates, dtRates));
        Entry->SetCategoryName(Q(Name));
        Entry->NotesRef().append(Q("rate note"));
        for (TRateClass RC : {rcPreparation, rcLO}) {
            auto* Line = Entry->Items()->Append(
                std::make_unique<TExportingRatesItem>(Entry, 0, Entry->Items(), dtRates));
            Line->SetRateClass(RC);
        }
        return Entry;
    }
    // SameRates says that one set of rates serves the whole bill, in which case the category's
    // name is not needed and its heading is left out.
    QStringList Rates(TExportingBillPart* Pt, bool SameRates)
    {
        Template.Log.clear();
        Template.ExportPartRates(Pt, false, SameRates, true, deNone, nullptr);
        return Template.Log;
    }
};

TEST_F(ColumnBillRates, HeadingsCategoriesAndLines)
{
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->RatesHeading(), "Rates");
    Say(P->RatesCategoryHeading(), "|$DATA.CategoryName$|");
    Say(P->RatesHourly(), "hourly");
    Say(P->RatesLO(), "letters");
    Say(P->RatesItemAmount(), "rate");
    AddCategory(Part, "Partner");

    // With the category heading written, the note is attached to it. Each rate then takes its text
    // from its own phrase and its amount from the shared one.
    EXPECT_EQ(Rates(Part, false), (QStringList{Q("Blank sch=0"), Q("Text ind=0 sch=0 [Rates]"), Q("Blank sch=0"),
                                              Q("Text ind=0 sch=0 notes=rate note [Partner]"),
                                              Q("Simple no=0 ind=0 amt=1 sch=0 rule=0 lines=0 blank=0 [hourly|rate]"),
                                              Q("Simple no=0 ind=0 amt=1 sch=0 rule=0 lines=0 blank=0 [letters|rate]")}));
    // Rates the same for every part: no category heading, and its notes go
    // on the first hourly rate.
    EXPECT_EQ(Rates(Part, true),
              (QStringList{Q("Blank sch=0"), Q("Text ind=0 sch=0 [Rates]"),
                           Q("Simple no=0 ind=0 amt=1 sch=0 rule=0 lines=0 blank=0 notes=rate note [hourly|rate]"),
                           Q("Simple no=0 ind=0 amt=1 sch=0 rule=0 lines=0 blank=0 [letters|rate]")}));
    // Nothing while exploring.
    Template.Log.clear();
    Template.ExportPartRates(Part, false, false, true, deExplore, nullptr);
    EXPECT_TRUE(Template.Log.isEmpty());
}

TEST_F(ColumnBillRates, APartWithPartOnesRates)
{
    Say(Template.ExportOptions()->BillEP()->RatesFromPart(), "As part 1");
    TExportingBillPart* Second = AddPart();
    TExportingList* List = Second->Rates();
    // An entry of this plain kind, in place of a category, says that the rates of part 1 apply.
    // One line saying so replaces the list of rates.
    List->Append(std::make_unique<TExportingRatesItem>(Second, 0, List, dtRates))->SetRatesFromPart(1);
    EXPECT_EQ(Rates(Second, false), (QStringList{Q("Blank sch=0"), Q("Text ind=0 sch=0 [As part 1]")}));
    // With this setting even the reference goes, and the blank line before it too, so no gap is
    // left in the bill.
    Bill->SetDontDescribeRatesWhenSameAsPartOne(true);
    EXPECT_TRUE(Rates(Second, false).isEmpty());
}

TEST_F(ColumnBillRates, SameForAllPartsByCategoryName)
{
    TExportingBillPart* Second = AddPart();
    EXPECT_TRUE(Template.RatesSameForAllParts(Bill)); // no rates at all
    AddCategory(Part, "Partner");
    // The name is in capitals to show that categories are matched without regard to case.
    AddCategory(Second, "PARTNER");
    EXPECT_TRUE(Template.RatesSameForAllParts(Bill));
    AddCategory(Second, "Trainee");
    EXPECT_FALSE(Template.RatesSameForAllParts(Bill)); // two entries in one part
    // Two entries in the part already gave a no. After clearing, both parts have a single entry,
    // so the second no can come only from the names.
    Second->Rates()->Clear();
    AddCategory(Second, "Trainee");
    EXPECT_FALSE(Template.RatesSameForAllParts(Bill));
}

TEST_F(ColumnBillWalk, APartByPhaseWritesItsHeadingAndTotalsOnce)
{
    Part->SetPartsByPhase(pbpBill);
    TExportingList* Phases = Part->Phases();
    auto* Phase = Phases->Append(std::make_unique<TExportingBillPhase>(Part, 0, Phases, dtFiles));
    Phase->SetPhaseID(3);
    // The phase has a part of its own for the costs incurred, and the document is added to that
    // one and not to the fixture's part.
    TExportingBillPart* Incurred = Phase->IncurredPart();
    ASSERT_NE(Incurred, nullptr);
    auto* Row = Incurred->DocumentsList()->Append(
        std::make_unique<TExportingBillContainerItem>(Incurred, 0, Incurred->DocumentsList(), dtDocuments));
    AddLine(Row, Row->Items(), dtDocuments, ewtProfit, "early doc");
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->PhasePartHeading(), "Phase");
    Say(P->PhasePartHeadingIncurred(), "Incurred");
    Bill->SetShowPhaseParts(true);

    Template.ExportBillBody(Bill, deNone);
    QStringList Seen;
    // Keeps texts, attendances and totals, and joins the text before the bracket with the
    // description. "Text ind=0 sch=0 [Phase]" becomes "Text ind=0 sch=0 Phase", and a line without
    // a bracket, such as "PartTotals", stays as it is.
    for (const QString& Line : Template.Log)
        if (Line.startsWith(Q("Text")) || Line.startsWith(Q("Att")) || Line.contains(Q("Totals")))
            Seen.append((Line.section(u'[', 0, 0).trimmed() + u' ' + Line.section(u'[', 1).chopped(
                             Line.contains(u'[') ? 1 : 0).section(u'|', 0, 0)).trimmed());
    // By phase, the walk goes through the phases in place of the part's own sections. The hearing
    // is therefore absent and the early document takes number 1.
    EXPECT_EQ(Seen.mid(0, 6), (QStringList{Q("Text ind=0 sch=0 Phase"), Q("Text ind=0 sch=0 Incurred"),
                                           Q("Text ind=1 sch=0 Documents"),
                                           Q("Att no=1 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=0 early doc"),
                                           Q("PhaseTotals"), Q("PartTotals")}))
        << Template.Log.join(u'\n').toStdString();
    // The phase's inner part ends with the phase's totals. Totals for the inner part as well would
    // make this two.
    EXPECT_EQ(Template.Log.filter(Q("PartTotals")).size(), 1);
}

TEST_F(ColumnBillWalk, WorkDoneSkipsAFundingWithNothing)
{
    TExportingList* List = Part->WorkDoneList();
    auto* Item = List->Append(std::make_unique<TExportingBillContainerItem>(Part, 0, List, dtParts));
    // The whole 30 is inter partes, which leaves nothing for legal aid. A second line for that
    // funding would claim 0 and must not appear.
    Item->SetAmount(Currency::FromPounds(30));
    Item->SetAmountIP(Currency::FromPounds(30));
    Say(Template.ExportOptions()->BillEP()->WorkDoneTotal(), "Work done");
    Template.SetIsCLSIPBill(true);
    Bill->DocsProperties()->SetCLSIPSection(cisRepeat);
    // ExportSubItems is called without the walk around it, so the section whose funding setting it
    // reads has to be made current first.
    TExportingBill::SetCurrentBillSection(Bill->DocsProperties());
    Template.ExportSubItems(Part, deNone);
    // Split by funding: the inter-partes line only, ruled off, numbered.
    const QStringList Lines = Template.Log.filter(Q("Att "));
    ASSERT_EQ(Lines.size(), 1) << Template.Log.join(u'\n').toStdString();
    EXPECT_TRUE(Lines[0].startsWith(Q("Att no=1 col=1 ind=1 amt=1 sch=0 rule=0 lines=0 blank=0 cls=1 [Work done|{\\ul ")))
        << Lines[0].toStdString();
    EXPECT_EQ(Template.Log.value(0), Q("Blank sch=0"));
}

TEST_F(ColumnBillWalk, ScheduledStepsStartTheirPageWithoutATitle)
{
    TestRTFSource Source;
    TLoggingCompanion Sch("Sch", Template);
    Template.SetSchTemplate(&Sch);
    Bill->ProcProperties()->SetShowInSchedule(bssAlways);
    Bill->ProcProperties()->SetClaimInColumns(bitTotal);
    Say(Template.ExportOptions()->BillEP()->ScheduleTitle(), "Schedules");
    // A second part with a step of its own gives the schedules a second block, without which the
    // separating blank line could not be seen.
    TExportingBillPart* Second = AddPart();
    auto* Step2 = Second->ProcSteps()->Append(
        std::make_unique<TExportingBillProcSchItem>(Second, 0, Second->ProcSteps(), dtProcSteps));
    AddLine(Step2, Step2->Items(), dtProcStepAtts, ewtProfit, "att three");
    Template.ExportSchedules(Bill);
    // The second step's schedule is set apart from the first by a blank
    // line of the schedules.
    EXPECT_EQ(Template.Log, (QStringList{Q("Sch Heading [att one]"), Q("Sch Item amt=1 blank=0 [att one]"),
                                         Q("Sch Item amt=1 blank=0 [att two]"), Q("Blank sch=1"),
                                         Q("Sch Heading [att three]"), Q("Sch Item amt=1 blank=0 [att three]")}));
    // Unlike party work, the steps begin their schedule page without the title, although the
    // phrase is set and a schedule template is there.
    EXPECT_FALSE(Source.Writer.RTFBytes().contains("Schedules"));
}

// A phase template that logs each row of the phase summary.
class TPhaseGroups final : public TRecordingColumnBill
{
public:
    void ExportPhaseGroup(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post, const TRTFText& Total,
                          const TRTFText& Budget, bool ShowBudget, bool IsHeading, bool IsTotal) override
    {
        // The figures are logged in the order of the parameters, with bars between them. After a
        // split, index 1 is the pre-budget figure, 2 the budgeted one, 3 the total and 4 the
        // budget.
        Add(QStringLiteral("Row %1|%2|%3|%4|%5 budget=%6 heading=%7 total=%8")
                .arg(Desc.Rtf(), Pre.Rtf(), Post.Rtf(), Total.Rtf(), Budget.Rtf())
                .arg(int(ShowBudget))
                .arg(int(IsHeading))
                .arg(int(IsTotal)));
    }
};

TEST_F(ColumnBillWalk, PhaseSummaryRowsInOrder)
{
    TExportingList* Rows = Bill->Schedules()->PhaseSummary();
    auto AddRow = [&](const char* Name, int ID) {
        auto* Row = Rows->Append(std::make_unique<TBillPhaseSummaryItem>(Bill->Schedules()));
        Row->SetPhaseName(Q(Name));
        Row->SetPhaseID(ID);
        return Row;
    };
    // Two rows have phase 0, work assigned to no phase. They stay out of the list where they were
    // added, and one line for non-budgeted costs follows the phases. The later of the two has the
    // mark and the earlier has not, so the colour shows which one was used.
    AddRow("Issue", 3);
    AddRow("Unassigned early", 0);
    AddRow("Trial", 7)->MarkBlankDisbs(false, true, false);
    AddRow("Unassigned", 0)->MarkBlankDisbs(true, false, false);
    TPhaseGroups T;
    Setup(T);
    Say(T.ExportOptions()->BillEP()->PhaseSummaryHeading(), "Costs against budget");
    T.SetIsTraditionalTemplate(true);
    T.PSDescCol = 3000;
    // Outside an export no bill is being written: the budget column shows.
    Bill->SetShowBudgetInSummary(false);
    T.ExportPhaseSummary(Bill, true, true);

    QStringList Descs;
    for (const QString& Line : T.Log)
        Descs.append(Line.startsWith(Q("Row ")) ? Line.mid(4).section(u'|', 0, 0) : Line);
    EXPECT_EQ(Descs, (QStringList{QString(), Q("Costs against budget"), QString(), Q("{\\b Phase}"), Q("Issue"),
                                  Q("Trial"), Q("Non-Budgeted Costs"), Q("Blank sch=0"), Q("{\\b Totals}")}))
        << T.Log.join(u'\n').toStdString();
    EXPECT_TRUE(T.Log[3].endsWith(Q("budget=1 heading=1 total=0")));
    // Starting from 3000, four columns of 750 end at 6000, so the summary set its columns with the
    // budget among them.
    EXPECT_EQ(T.PSTotalCostsCol, 6000);
    // Marked: the trial's budgeted and total figures, not its pre-budget
    // one; the non-budgeted total from the last unassigned row.
    const QString Red = Q("{\\cf");
    const QStringList Trial = T.Log[5].split(u'|');
    EXPECT_FALSE(Trial[1].contains(Red));
    EXPECT_TRUE(Trial[2].contains(Red));
    EXPECT_TRUE(Trial[3].contains(Red));
    EXPECT_TRUE(T.Log[6].split(u'|')[3].contains(Red));
    EXPECT_TRUE(T.Log[8].endsWith(Q("total=1")));
}

TEST_F(ColumnBillWalk, TemplateVariablesReachTheBillAndItsCompanions)
{
    TRecordingColumnBill T(Q("Phase Bill"), false, true);
    Setup(T);
    T.SetPartsByPhase(pbpBill);
    T.SetISCOP(true);
    T.SetSplitCLSIP(true);
    TLoggingCompanion Sch("Sch", T);
    Sch.SetISCLS(true);
    T.SetSchTemplate(&Sch);
    // Both flags start as true, so the false expected below must have been written by the
    // template.
    Bill->SetForceBudgetPhases(true);
    Bill->SetWantSchRates(true);
    T.SetTemplateVariables(Bill);
    EXPECT_EQ(Bill->Schedules()->PartsByPhase(), pbpBill);
    EXPECT_FALSE(Bill->ForceBudgetPhases());
    EXPECT_FALSE(Bill->WantCLS());
    EXPECT_TRUE(Bill->WantIP());
    EXPECT_FALSE(Bill->WantSchRates());
    EXPECT_TRUE(Bill->SplitCLSIP());
    // The companion takes the bill template's funding for the export, and
    // gets its own back afterwards.
    EXPECT_FALSE(Sch.ISCLS());
    EXPECT_TRUE(Sch.ISCOP());
    Sch.RestoreCLSIPState();
    EXPECT_TRUE(Sch.ISCLS());

    // A document that no bill owns is left alone.
    TExportingBill Loose;
    // The bill of the file lost this flag to the same template. Here it stays true, because the
    // call leaves a document without an owner as it was.
    Loose.SetWantCLS(true);
    T.SetTemplateVariables(&Loose);
    EXPECT_TRUE(Loose.WantCLS());
}

TEST_F(ColumnBillWalk, PartHeadingsOnlyWithTwoOrMoreParts)
{
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->PartHeading(), "Part |$DATA.PartNo$|");
    Say(P->PartDefaultCategory(), "Default category");
    // The note goes with the part heading. With a single part there is no heading, so the first
    // expected log has no trace of it.
    Part->NotesRef().append(Q("part note"));
    Template.ExportPartHeading(Part, true, nullptr);
    EXPECT_EQ(Template.Log, (QStringList{Q("Blank sch=0"), Q("Text ind=0 sch=0 [Default category]")}));

    AddPart();
    Template.Log.clear();
    Template.ExportPartHeading(Part, true, nullptr);
    // The two lines for the default category are joined by a blank line and the part heading with
    // its note.
    ASSERT_EQ(Template.Log.size(), 4) << Template.Log.join(u'\n').toStdString();
    EXPECT_EQ(Template.Log[0], Q("Blank sch=0"));
    EXPECT_TRUE(Template.Log[1].startsWith(Q("Text ind=0 sch=0 notes=part note [Part "))) << Template.Log[1].toStdString();

    // The legal-aid schedule has no default-category line.
    Template.Log.clear();
    // The default category and its blank line go, which takes the four lines down to two.
    Template.IsCLSSchedule = true;
    Template.ExportPartHeading(Part, true, nullptr);
    EXPECT_EQ(Template.Log.size(), 2);
}

TEST_F(ColumnBillWalk, PartyWorkCountHeadings)
{
    TExportingList* List = Part->PartyWork();
    auto* Work = List->Append(std::make_unique<TExportingBillPartyWorkSchItem>(Part, 0, List, dtPartyWork));
    TExportingList* Cats = Work->Items();
    auto* Cat = Cats->Append(std::make_unique<TExportingBillPartyCatSchItem>(Work, 0, Cats, dtPartyWorkAtts));
    AddLine(Cat, Cat->LongTCs(), dtPartyWorkLongTCs, ewtProfit, "call one");
    TExportingBillSectionProperties* Props = Bill->SectionProps(dtPartyWork, Work->PartyPosition());
    Props->SetClaimType(bacAmounts);
    Props->SetShowInSchedule(bssNever);
    Props->SetPartyLongTCCount(true);
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    Say(P->PartyWorkLongTC(), "calls");
    Say(P->PartyWorkLongTCSingle(), "one call");
    Template.ExportBillBody(Bill, deNone);
    // One call takes the phrase for a single one, and two calls the plural phrase below. The first
    // line mentioning a call is the one checked, so the count has to come ahead of the lines it
    // counts.
    EXPECT_EQ(Template.Log.filter(Q("call")).value(0), Q("Text ind=1 sch=0 [one call]"))
        << Template.Log.join(u'\n').toStdString();

    AddLine(Cat, Cat->LongTCs(), dtPartyWorkLongTCs, ewtProfit, "call two");
    Template.Log.clear();
    Template.ExportBillBody(Bill, deNone);
    EXPECT_EQ(Template.Log.filter(Q("call")).value(0), Q("Text ind=1 sch=0 [calls]"));

    // Not while exploring.
    Template.Log.clear();
    // The count is text without a number, so the exploring pass passes over it.
    Template.ExportBillBody(Bill, deExplore);
    EXPECT_TRUE(Template.Log.filter(Q("Text")).isEmpty());
}

TEST_F(ColumnBillWalk, StepDateHeadings)
{
    auto AddStep = [&](const char* Desc) {
        auto* S = Part->ProcSteps()->Append(
            std::make_unique<TExportingBillProcSchItem>(Part, 0, Part->ProcSteps(), dtProcSteps));
        S->SetDescription(Q(Desc));
    };
    // With the fixture's own step there are now three: Hearing, Hearing, Trial. The repeated first
    // value shows that a date is not written again, and the third that a change is.
    AddStep("Hearing");
    AddStep("Trial");
    TBillExportOptions* P = Template.ExportOptions()->BillEP();
    // The descriptions take the place of dates in this test, so the phrase that normally prints
    // them is emptied to keep them out of the log.
    Say(P->ProcDescription(), "");
    auto Headings = [&] {
        Template.Log.clear();
        Template.ExportBillBody(Bill, deNone);
        QStringList Out;
        // A date heading is a text without indent followed by a blank line. The loop stops one
        // short of the end because it looks at the next line as well.
        for (int i = 0; i + 1 < Template.Log.size(); ++i)
            if (Template.Log[i].startsWith(Q("Text ind=0")) && Template.Log[i + 1] == Q("Blank sch=0"))
                Out.append(Template.Log[i].section(u'[', 1).chopped(1));
        return Out;
    };
    // A new first date repeats the second beneath it.
    Say(P->ProcDate1(), "|$DATA.Description$|");
    Say(P->ProcDate2(), "May");
    // The second step changes neither date and adds nothing. At the third the first date changes,
    // so May is written again beneath it although it is the same.
    EXPECT_EQ(Headings(), (QStringList{Q("Hearing"), Q("May"), Q("Trial"), Q("May")}));
    // The same first date: only a changed second date is written.
    Say(P->ProcDate1(), "2024");
    Say(P->ProcDate2(), "|$DATA.Description$|");
    // Here the first date stays 2024 for the three steps and is written once. The second date
    // changes at the third step, and Trial follows without 2024 being repeated.
    EXPECT_EQ(Headings(), (QStringList{Q("2024"), Q("Hearing"), Q("Trial")}));
}

} // namespace
