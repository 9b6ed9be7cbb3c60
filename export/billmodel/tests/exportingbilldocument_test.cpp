// What the bill document answers while a bill is exported: the section and
// claim type of each kind of work, the fee-earner lines and where they go,
// the part narratives, the document-tag and property legends, and the
// ownership of its sections and schedules (the current bill section never
// outlives its section).

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/propertyphrases.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Asks bill documents held in memory the questions an export asks, without writing any output.
// Some tests build a document of their own and hang parts on its schedules. Others open a case
// file through Current and use the document its case details hold, because fee earners, document
// tags and the fallback for the current section come from there. The open file and the current
// bill section are shared between documents, so a test that opens a file ends by setting it to
// null.
class PlainPart : public TExportingPart
{
public:
    using TExportingPart::TExportingPart;
    // A fixed answer keeps rate comparison out of the tests that use this part. The test about
    // rates uses TExportingBillPart instead.
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
};

// Gives each test an application object and registered classes, and a short way to add a part with
// its narrative.
class BillDocument : public ::testing::Test
{
protected:
    // Runs before every test, after App has been constructed, so the registrations are repeated
    // within one process and have to bear that.
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBillModelClasses();
    }
    // Appends a part to the document's schedules, whose list takes ownership. The returned pointer
    // is borrowed and is good for as long as the part stays in that list.
    PlainPart* AddPart(TExportingBill& Doc, TPartNarrativeAssignment A, const char* Narrative, const char* Enh)
    {
        auto* P = Doc.Schedules()->Parts()->Append(std::make_unique<PlainPart>(Doc.Schedules()));
        P->SetPartNarrativeAssignment(A);
        P->SetPartNarrative(QString::fromLatin1(Narrative));
        P->SetPartEnhJustification(QString::fromLatin1(Enh));
        return P;
    }
    TTestKarvell App;
};

// Goes through the kinds of work and party positions in one table, and checks the claim type
// against the section found.
TEST_F(BillDocument, SectionAndClaimTypeByKindAndPosition)
{
    TExportingBill Doc;
    // The three sections get claim types that differ, so the answer shows which one was used:
    // miscellaneous party work gives bacAmounts after the timed work section's position and
    // bacSummary without a position.
    Doc.PartyAfterTWProperties()->SetClaimType(bacAmounts);
    Doc.PartyWorkProperties()->SetClaimType(bacSummary);
    Doc.TWProperties()->SetClaimType(bacAmounts);
    struct Case
    {
        TkrDataType DT;
        TPartyPosition PP;
        // Borrowed from Doc, so the table is good while its sections are not replaced. Null means
        // that the kind of work has no section.
        TExportingBillSectionProperties* Section;
    };
    // Positions move party work alone: documents asked for at ppAfterTW still give the documents
    // section. Party disbursements are the exception among the party kinds, with no section even
    // at a valid position.
    const Case Cases[] = {
        {dtProcStepAtts, ppAfterTW, Doc.ProcProperties()},
        {dtPartyWork, ppPartySection, Doc.PartyWorkProperties()},
        {dtPartyWorkAtts, ppAfterProc, Doc.PartyAfterProcProperties()},
        {dtPartyWorkLongTCs, ppAfterDocuments, Doc.PartyAfterDocumentsProperties()},
        {dtPartyWorkMisc, ppAfterTW, Doc.PartyAfterTWProperties()},
        {dtPartyWorkROutines, ppAfterWorkDone, Doc.PartyAfterWorkDoneProperties()},
        {dtPartyWorkLongLOs, ppAfterDisbs, Doc.PartyAfterDisbsProperties()},
        {dtPartyWorkLongEOs, ppAfterSF, Doc.PartyAfterSFProperties()},
        {dtPartyWorkLongLIs, ppAfterCosts, Doc.PartyAfterCostsProperties()},
        {dtPartyWorkPrep, ppBeforeProc, Doc.PartyBeforeProcProperties()},
        {dtPartyWorkAtts, ppNone, Doc.PartyWorkProperties()},
        {dtDocuments, ppAfterTW, Doc.DocsProperties()},
        {dtTWAtts, ppNone, Doc.TWProperties()},
        {dtCostsAtts, ppNone, Doc.CostsProperties()},
        {dtPartyWorkDisbs, ppAfterTW, nullptr},
        {dtMiscDisbs, ppNone, nullptr},
        {dtCostsDisbs, ppNone, nullptr},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Doc.SectionProps(C.DT, C.PP), C.Section) << int(C.DT) << " at " << int(C.PP);
        // Without a section the claim type must be bacSummary, so callers can ask for it without
        // testing for null first.
        EXPECT_EQ(Doc.ClaimType(C.DT, C.PP), C.Section ? C.Section->ClaimType() : bacSummary)
            << int(C.DT) << " at " << int(C.PP);
    }
    EXPECT_EQ(Doc.ClaimType(dtPartyWorkMisc, ppAfterTW), bacAmounts);
    EXPECT_EQ(Doc.ClaimType(dtPartyWorkMisc, ppNone), bacSummary);
}

// Builds a bill with five fee earners, four of whom have work, and checks the lines made from them
// and where the settings send those lines.
TEST_F(BillDocument, FeeEarnerLinesAndWhereTheyGo)
{
    TFile* File = Current->NewFile();
    (void)File;
    TBill* Bill = Current->Bill();
    // The first category has index 0, which four of the fee earners refer to below. Index 7 has
    // nothing behind it.
    auto* Partner = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
    Partner->SetDescription(QStringLiteral("Partner"));
    Partner->SetDescription2(QStringLiteral("Grade A"));
    auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    const char* Names[] = {"Ann Hill", "Tom Lee", "Sue Bell", "Max Idle", "Ray Ford"};
    TFeeEarner* Uncategorised = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        if (i == 1)
            Uncategorised = FE;
        FE->SetDescription(QString::fromLatin1(Names[i]));
        // The second fee earner's category is missing.
        FE->SetCategoryIndex(i == 1 ? 7 : 0);
        FE->SetFurtherRelevantInfo(QStringLiteral("note %1").arg(i));
        if (i == 3)
            continue; // no work
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Perusal"));
        // Work is tied to a fee earner by name, so the description has to be set before it is
        // copied here. A different spelling would leave the fee earner without work and so without
        // a line.
        A->SetFeeEarnerName(FE->Description());
        A->SetTime(6);
    }
    auto* Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    ASSERT_NE(Doc, nullptr);
    // Has to come before AddFeeEarners, which puts the text together as it makes the lines. With
    // this choice the second description follows in brackets: "Partner (Grade A)".
    Doc->SetCategoryDescWithFeeEarnerInfo(ficDescription2);
    Doc->AddFeeEarners(Bill);
    ASSERT_EQ(Doc->FeeEarnerInfoCount(), 4) << "the fee earner without work has no line";
    auto* First = static_cast<TExportingBillSchItem*>(Doc->FeeEarnerInfo()->GetItem(0));
    EXPECT_EQ(First->FeeEarnerName(), QStringLiteral("Ann Hill"));
    EXPECT_EQ(First->Initials(), QStringLiteral("AH"));
    EXPECT_EQ(First->CategoryName(), QStringLiteral("Partner (Grade A)"));
    EXPECT_EQ(First->LTMStatus(), QStringLiteral("note 0"));
    EXPECT_EQ(First->DataType(), dtFeeEarners);
    auto* NoCategory = static_cast<TExportingBillSchItem*>(Doc->FeeEarnerInfo()->GetItem(1));
    EXPECT_EQ(NoCategory->CategoryName(), Uncategorised->CategoryName()) << "the bare name without a category";
    EXPECT_FALSE(NoCategory->CategoryName().contains(u'('));
    // The fee earner without work leaves a gap: the line at index 3 belongs to Ray Ford, who is at
    // index 4 in the bill. The order kept is 4, not the line's own index.
    EXPECT_EQ(static_cast<TExportingBillSchItem*>(Doc->FeeEarnerInfo()->GetItem(3))->NaturalOrder(), 4);

    struct Case
    {
        TFeeEarnerInfo Info;
        // Lines is how many lines should be left when the question is asked, not a setting of the
        // document.
        int Threshold, Lines;
        bool Narrative, Schedule;
    };
    // The threshold is inclusive: with 3, three lines stay in the narrative and four go to the
    // schedule. It counts for fiScheduleThreshold alone, so fiNarrative keeps four lines at
    // threshold 0 and fiSchedule moves four at threshold 10.
    const Case Cases[] = {
        {fiScheduleThreshold, 3, 3, true, false}, {fiScheduleThreshold, 3, 4, false, true},
        {fiNarrative, 0, 4, true, false},         {fiSchedule, 10, 4, false, true},
        {fiNone, 3, 4, false, false},
    };
    for (const Case& C : Cases) {
        // Deletes from the end until the wanted number is left. Only the first case needs it, as
        // each round starts with four lines.
        while (Doc->FeeEarnerInfoCount() > C.Lines)
            Doc->FeeEarnerInfo()->Delete(Doc->FeeEarnerInfoCount() - 1, true);
        Doc->SetFeeEarnerInfoInBill(C.Info);
        Doc->SetFeeEarnerThreshold(C.Threshold);
        EXPECT_EQ(Doc->FeeEarnerInfoInNarrative(), C.Narrative) << C.Threshold << "/" << C.Lines;
        EXPECT_EQ(Doc->FeeEarnerInfoInSchedule(), C.Schedule) << C.Threshold << "/" << C.Lines;
        // Refills the list for the next case. The call replaces the lines and does not add to
        // them, which is why the count is still 4 after the loop.
        Doc->AddFeeEarners(Bill);
    }
    TkrObj NotABill;
    Doc->AddFeeEarners(&NotABill);
    EXPECT_EQ(Doc->FeeEarnerInfoCount(), 4) << "anything but a bill changes nothing";
    // Bill and Doc were reached through the open file, so they must not be used after this.
    Current->SetMyFile(nullptr);
}

// Adds parts one at a time and checks how their texts join and when they take the place of the
// bill's own narrative.
TEST_F(BillDocument, PartNarrativesJoinByAssignment)
{
    TExportingBill Doc;
    EXPECT_FALSE(Doc.HasAppendedPartNarratives());
    EXPECT_FALSE(Doc.PartNarrativesReplaceNarrative());
    AddPart(Doc, pnaInsteadOfNarrative, "First instead", "");
    AddPart(Doc, pnaInPart, "In part", "In part enh");
    // Narratives and enhancement texts are collected separately. This part has no narrative and
    // adds just its enhancement text, while the first part does the opposite.
    AddPart(Doc, pnaInsteadOfNarrative, "", "Enh instead");
    AddPart(Doc, pnaInsteadOfNarrative, "Second instead", "Enh two");
    EXPECT_TRUE(Doc.PartNarrativesReplaceNarrative());
    EXPECT_FALSE(Doc.HasAppendedPartNarratives());
    // Texts are joined with one blank line between them, and an empty text brings no separator.
    // The part marked pnaInPart appears in neither result.
    EXPECT_EQ(Doc.ReplacingPartNarratives(), QStringLiteral("First instead\r\n\r\nSecond instead"));
    EXPECT_EQ(Doc.ReplacingPartEnhJustifications(), QStringLiteral("Enh instead\r\n\r\nEnh two"));
    EXPECT_EQ(Doc.AppendedPartNarratives(), QString());
    // One appended part is enough to switch replacement off, although the three parts marked as
    // replacing are still there.
    AddPart(Doc, pnaAppendedToNarrative, "Appended", "Enh appended");
    EXPECT_TRUE(Doc.HasAppendedPartNarratives());
    EXPECT_FALSE(Doc.PartNarrativesReplaceNarrative()) << "an appended narrative keeps the bill's own";
    EXPECT_EQ(Doc.AppendedPartNarratives(), QStringLiteral("Appended"));
    EXPECT_EQ(Doc.AppendedPartEnhJustifications(), QStringLiteral("Enh appended"));
}

// Checks the legends that explain marks on the lines, first for a document on its own and then for
// one in an open case file.
TEST_F(BillDocument, PropertyAndDocumentTagLegends)
{
    TExportingTemplate T{QStringLiteral("T"), QString(), QString(), true, true, false, false, false, QString()};
    ASSERT_NE(T.ExportOptions(), nullptr);
    TPropertyPhrases* Phrases = T.ExportOptions()->PropertyPhrases();
    Phrases->Estimated()->SetUseLocal(true);
    Phrases->Estimated()->SetExplanation(QStringLiteral("* estimated {time}"));
    Phrases->Receipt()->SetUseLocal(true);
    // The second line below has the receipt mark, so this empty text tests that such a legend
    // leaves no blank line.
    Phrases->Receipt()->SetExplanation(QString());
    Phrases->Invoice()->SetUseLocal(true);
    Phrases->Invoice()->SetExplanation(QStringLiteral("Invoice"));

    TExportingBill Doc;
    EXPECT_EQ(Doc.PropertyDescription(nullptr, QString()), QString());
    PlainPart* P = AddPart(Doc, pnaUnused, "", "");
    EXPECT_EQ(Doc.PropertyDescription(&T, QString()), QString()) << "no line has a property";
    // The first line is estimated, and the second has both the receipt and the invoice mark, so
    // all three legends are called for.
    for (bool Estimated : {true, false}) {
        auto* Line = P->Items()->Append(std::make_unique<TExportingBillSchItem>(P, 1, P->Items(), dtDocuments));
        Line->SetEstimated(Estimated);
        Line->SetReceipt(!Estimated);
        Line->SetInvoice(!Estimated);
    }
    // Each legend starts on a new line with a space. The braces of "{time}" become \'7b and \'7d,
    // their hexadecimal codes, since a bare brace would open or close a group in RTF.
    EXPECT_EQ(Doc.PropertyDescription(&T, QString()), QStringLiteral("\r\n * estimated \\'7btime\\'7d\r\n Invoice"))
        << "an empty legend adds nothing; data text is escaped";
    // The same text has to be reachable by its field name, which is how a template asks for it.
    EXPECT_EQ(Doc.TranslateDataObj(&T, QString(), QString(), QStringLiteral("DATA"),
                                   QStringLiteral("PROPERTYDESCRIPTION"), QString())
                  .Text(),
              Doc.PropertyDescription(&T, QString()));
    EXPECT_EQ(Doc.DocsTagDescription(&T, QString()), QString()) << "no case file";

    TFile* File = Current->NewFile();
    auto* Owned = dynamic_cast<TExportingBill*>(Current->Bill()->CaseDetails()->ExportingBill());
    ASSERT_NE(Owned, nullptr);
    EXPECT_EQ(Owned->DocsTagDescription(&T, QString()), QString()) << "no tag issued yet";
    // Called for its effect on the file: once a tag has been issued, the document has something to
    // explain. The returned tag is not needed.
    File->NextDocsTag();
    T.ExportOptions()->BillEP()->DocsTagRomanLower()->SetUseLocal(true);
    T.ExportOptions()->BillEP()->DocsTagRomanLower()->SetPhrase(QStringLiteral("Tags are numbered (i), (ii)"));
    // Without a template there is no phrase to use, so the answer is empty even though a tag has
    // been issued.
    EXPECT_EQ(Owned->DocsTagDescription(nullptr, QString()), QString());
    EXPECT_TRUE(Owned->DocsTagDescription(&T, QString()).contains(QStringLiteral("Tags are numbered")));
    Current->SetMyFile(nullptr);
}

// Follows the shared pointer to the current bill section while sections are replaced and documents
// freed, with and without an open case file.
TEST_F(BillDocument, SectionsAndSchedulesAreOwnedOnceAndTheCurrentSectionNeverDangles)
{
    auto Doc = std::make_unique<TExportingBill>();
    // Constructing a document makes its documents section current, with no separate call.
    EXPECT_EQ(TExportingBill::CurrentBillSection(), Doc->DocsProperties());
    auto Replacement = std::make_unique<TExportingBillSectionProperties>(dtDocuments, ppNone, Doc.get());
    // The move below empties Replacement, so the address is kept here for the comparison.
    TExportingBillSectionProperties* New = Replacement.get();
    Doc->SetDocsProperties(std::move(Replacement));
    EXPECT_EQ(Doc->DocsProperties(), New);
    EXPECT_EQ(TExportingBill::CurrentBillSection(), nullptr) << "the replaced section was current";

    // Makes another section current, so that freeing the document is tested with a section other
    // than the one its constructor chose.
    TExportingBill::SetCurrentBillSection(Doc->TWProperties());
    Doc->SetSchedules(std::make_unique<TExportingBillSchedules>(Doc.get()));
    EXPECT_NE(Doc->Schedules(), nullptr);
    Doc.reset();
    EXPECT_EQ(TExportingBill::CurrentBillSection(), nullptr) << "a freed document leaves no current section";

    // A scratch document made and freed while a case file is open: the
    // reader falls back to the current bill's documents section.
    Current->NewFile();
    auto* Owned = dynamic_cast<TExportingBill*>(Current->Bill()->CaseDetails()->ExportingBill());
    ASSERT_NE(Owned, nullptr);
    { TExportingBill Scratch; }
    // Scratch became current when it was built and took its section with it when it was freed.
    // With a file open the answer is that file's documents section, whereas without one it was
    // null above.
    EXPECT_EQ(TExportingBill::CurrentBillSection(), Owned->DocsProperties());
    // Closing the file ends the fallback as well, so the next question must give null and not the
    // address of the old section.
    Current->SetMyFile(nullptr);
    EXPECT_EQ(TExportingBill::CurrentBillSection(), nullptr);
}

// Separates what belongs to one export, which Clear removes, from the settings, which stay. It
// then checks the scope that switches the schedule flag on for a time.
TEST_F(BillDocument, ClearEmptiesTheSchedulesAndKeepsTheSettings)
{
    TExportingBill Doc;
    Doc.SetEnhMarker(QStringLiteral("+"));
    AddPart(Doc, pnaUnused, "", "");
    Doc.Schedules()->SetCLSSchedule(true);
    Doc.Clear();
    EXPECT_EQ(Doc.Schedules()->PartCount(), 0);
    EXPECT_FALSE(Doc.Schedules()->CLSSchedule());
    EXPECT_EQ(Doc.EnhMarker(), QStringLiteral("+"));
    EXPECT_EQ(Doc.ReceivingParties(), QString());
    // The field lookup has to bear a null template and give the same empty text as the direct
    // call.
    EXPECT_EQ(Doc.TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"),
                                   QStringLiteral("RECEIVINGPARTIES"), QString())
                  .Text(),
              QString());
    {
        // The flag is on for as long as the scope lives, so code that writes the schedule needs no
        // matching call to switch it off.
        TCLSScheduleScope Scope(Doc.Schedules());
        EXPECT_TRUE(Doc.Schedules()->CLSSchedule());
    }
    EXPECT_FALSE(Doc.Schedules()->CLSSchedule());
    // The exception has to be caught inside the test, so that the stack is unwound and the scope's
    // destructor runs before the flag is checked.
    try {
        TCLSScheduleScope Scope(Doc.Schedules());
        throw std::runtime_error("writer failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Doc.Schedules()->CLSSchedule()) << "an exception sets it back too";
}

// Checks when the rates can be described once for the whole bill, which needs the setting and
// agreement among the parts.
TEST_F(BillDocument, RatesAsGlobalWhenEveryLaterPartHasPartOnesRates)
{
    // Each part: -1 no rates line, else one rates line pointing to that part.
    struct Case
    {
        const char* Name;
        bool DontDescribe;
        std::vector<int> Parts;
        bool Global;
    };
    // Part numbers count from 1, and the first part is -1 because it has nothing to point back to.
    // Without later parts nothing disagrees, so no part and a single part both give true. In the
    // last case part three points to part two, and that chain is not followed back to part one.
    const Case Cases[] = {
        {"switched off", false, {-1, 1, 1}, false},
        {"no part", true, {}, true},
        {"a single part", true, {-1}, true},
        {"every later part points to part one", true, {-1, 1, 1}, true},
        {"one later part has its own rates", true, {-1, 1, -1}, false},
        {"one points to part two", true, {-1, 1, 2}, false},
    };
    for (const Case& C : Cases) {
        TExportingBill Doc;
        Doc.SetDontDescribeRatesWhenSameAsPartOne(C.DontDescribe);
        for (int From : C.Parts) {
            auto* P = Doc.Schedules()->Parts()->Append(std::make_unique<TExportingBillPart>(Doc.Schedules()));
            // Append returns the new line, so the part it points to is set in the same statement.
            // For -1 no line is added, which stands for a part with rates of its own.
            if (From > 0)
                P->Rates()->Append(std::make_unique<TExportingRatesItem>(P, 0, P->Rates()))->SetRatesFromPart(From);
        }
        EXPECT_EQ(Doc.DoRatesAsGlobal(), C.Global) << C.Name;
    }
}

} // namespace
