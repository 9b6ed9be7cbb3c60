// Opening version-2 files: one bill with its parts, rates, steps, success
// fees and summary-assessment parts; the errors-and-warnings list; and the
// files that must not open (a read error, a party-setup fault, several
// bills), which leave nothing behind.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/model/kr2records.h"
#include "core/casefile/tests/kr2writer.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// Runs whole version-2 files through the importer without touching the disk. Each test builds a
// FileObj in memory, edits it to hold the case in question, has KR2Writer turn it into bytes and
// loads those into a new TFile. What comes out is judged in three places: the document itself, the
// messages caught by Prompts, and the errors-and-warnings list kept behind FileUI.
class KR2Import : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        FileUI->ClearLastList();
    }
    // Loads Bytes into a new document; null when the load fails.
    std::unique_ptr<TFile> Load(const QByteArray& Bytes)
    {
        // The document is held by the unique_ptr from the start, so a failed load destroys
        // whatever had been read into it before null is returned.
        auto Doc = std::make_unique<TFile>();
        Doc->SetFilename(QStringLiteral("old.kvd"));
        if (!Doc->LoadFromBytes(Bytes, false, false))
            return nullptr;
        return Doc;
    }
    // Members are built in this order and destroyed in reverse, so Hub exists before App and
    // Prompts and outlives them. All three are ready by the time SetUp uses FileUI.
    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Prompts;
};

// Gives null unless the document holds exactly one bill. The pointer is borrowed: it must not be
// deleted, nor used once Doc has gone.
TBill* BillOf(const TFile& Doc)
{
    return Doc.Bills()->Count() == 1 ? dynamic_cast<TBill*>(Doc.Bills()->GetItem(0)) : nullptr;
}
// Counts from 0, while messages and FRateIndex count parts from 1: the part reported as "part 2"
// is PartOf(Bill, 1).
TPart* PartOf(const TBill& Bill, int i)
{
    return dynamic_cast<TPart*>(Bill.Parts()->GetItem(i));
}

// Takes whole pounds. The TW rate is half by integer division, so 300 gives 150, and an odd figure
// would lose its 50p.
RatesObj Grade(const char* Desc, int Hourly)
{
    RatesObj R;
    R.Desc = QString::fromLatin1(Desc);
    R.Hourly = Currency::FromPounds(Hourly);
    R.TW = Currency::FromPounds(Hourly / 2);
    return R;
}

// A part whose party work matches the bill's one party and two fee earners.
PartObj Part(const char* Desc, int RateIndex)
{
    PartObj P;
    P.Desc = QString::fromLatin1(Desc);
    // 0 means the bill's global rates and n means the rates of the nth part, counted from 1. A
    // part that gives its own number uses the "own" grade added below.
    P.FRateIndex = RateIndex;
    P.PartVAT = VATObj{0, Currency::FromPounds(20), true, {}};
    P.RatesList << Grade("own", 300);
    PartyWorkObj W;
    // One entry for each fee earner in BaseFile. Adding a fee earner there means adding an entry
    // here.
    W.PartyRateList << PartyRateObj{} << PartyRateObj{};
    // One party work for the one party in BaseFile. A second one is what makes the "party setup"
    // case refuse to open.
    P.PartyList << W;
    return P;
}

// A step left with the default Date of 0 is an undated one, and is reported as such. Every step
// gets one attendance, which a test may then rename.
ProcObj Step(const char* Desc, int ProcType, const char* Code, double Date = 0)
{
    ProcObj S;
    S.Desc = QString::fromLatin1(Desc);
    S.ProcType = ProcType;
    S.Code = QString::fromLatin1(Code);
    S.Date = Date;
    S.EngList << ProcEngObj{QStringLiteral("attending"), 60};
    return S;
}

// The bill comes without parts, so that each test adds only those it is about.
FileObj BaseFile()
{
    FileObj F;
    F.FileDesc = QStringLiteral("Old file");
    BillObj B;
    B.billtype = 2;
    B.BillVAT = VATObj{0, Currency::FromPounds(20), true, {}};
    FeeEarnerObj Ann;
    Ann.FeeEarnerName = QStringLiteral("Ann");
    Ann.RatesIndex = 0;
    Ann.DisplayIndex = 1;
    // Bob starts as a copy of Ann and so shares her RatesIndex, which is why one global grade
    // serves both. Their DisplayIndex values are the reverse of their list order.
    FeeEarnerObj Bob = Ann;
    Bob.FeeEarnerName = QStringLiteral("Bob");
    Bob.DisplayIndex = 0;
    B.GlobalFeeEarnerList << Ann << Bob;
    B.GlobalRatesList << Grade("Partner", 200);
    PartyObj Client;
    Client.PartyName = QStringLiteral("Client");
    B.GlobalPartyList << Client;
    F.BillList << B;
    return F;
}

// The same model can be written in the layout of any version, which lets one FileObj serve a whole
// run of versions.
QByteArray FileBytes(const FileObj& F, int32_t Version)
{
    return KR2Writer(Version).File(F);
}

} // namespace

TEST_F(KR2Import, FilesOfEveryGateOpenAsOneBill)
{
    FileObj F = BaseFile();
    BillObj& B = F.BillList[0];
    PartObj Own = Part("own rates", 1);
    // The four steps reach their type by different routes. "Meeting" has nothing but its code to
    // make it a conference; the last two have no code and rely on the word "conference", in the
    // step's description or in its attendance. ProcType 2 gives the types with counsel, 1 the type
    // without.
    Own.ProcList << Step("Hearing", 2, "HS") << Step("Meeting", 2, "ACO") << Step("", 1, "")
                 << Step("A Conference with counsel", 2, "");
    // The odd capitals check that the word is found whatever its case. Changes to Own must come
    // before it is added to PartsList, which takes a copy.
    Own.ProcList[2].EngList[0].Desc = QStringLiteral("conFerence");
    Own.PartSF.SuccessFee = true;
    Own.PartSF.SuccessFeePercentage = Currency::FromPounds(25);
    B.PartsList << Own << Part("global", 0) << Part("shares part 1", 1) << Part("global again", 0);
    for (int32_t V : {116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 127, 128, 129, 131, 132, 134, 135, 136, 137,
                      139, 140, 141, 142, 146, 147, 148, 149, 151, 152, 153}) {
        SCOPED_TRACE(V);
        // SetUp clears only once per test, so the list and messages are emptied for each version;
        // otherwise one version's output could pass or fail the next.
        FileUI->ClearLastList();
        Prompts.Messages.clear();
        auto Doc = Load(FileBytes(F, V));
        ASSERT_TRUE(Doc);
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        TBill* Bill = BillOf(*Doc);
        ASSERT_TRUE(Bill);
        ASSERT_EQ(Bill->Parts()->Count(), 4);
        EXPECT_EQ(Bill->FeeEarners()->Count(), 2);
        EXPECT_EQ(Bill->Categories()->Count(), 1);
        // Own rates, the bill's grades on the first part that names them,
        // a shared part, and the second global part using the first's.
        auto Hourly = [&](int p) {
            auto* R = dynamic_cast<TRates*>(PartOf(*Bill, p)->UsingRates()->GetItem(0));
            return R->Preparation()->Amount();
        };
        EXPECT_EQ(Hourly(0), Currency::FromPounds(300));
        EXPECT_EQ(Hourly(1), Currency::FromPounds(200));
        // The file's number from 1 becomes a position from 0: part 3 names part 1 and gets 0. Part
        // 4 asked for the global rates, which part 2 already holds, and gets 1.
        EXPECT_EQ(PartOf(*Bill, 2)->GetUseRatesFromPart(), 0);
        EXPECT_EQ(PartOf(*Bill, 3)->GetUseRatesFromPart(), 1);
        TkrDataList* Steps = PartOf(*Bill, 0)->ProceduralSteps();
        ASSERT_EQ(Steps->Count(), 4);
        auto TypeOf = [&](int s) { return dynamic_cast<TProceduralStep*>(Steps->GetItem(s))->ProcType(); };
        EXPECT_EQ(TypeOf(0), stHearingWithCounsel);
        EXPECT_EQ(TypeOf(1), stConferenceWithCounsel);
        EXPECT_EQ(TypeOf(2), stConferenceWithoutCounsel);
        EXPECT_EQ(TypeOf(3), stConferenceWithCounsel);
        // The attendance that settled the step's type is still kept as an attendance.
        EXPECT_EQ(dynamic_cast<TProceduralStep*>(Steps->GetItem(2))->Attendances()->Count(), 1);
        // A part of 115 or below would carry no success fee: 116 is the oldest read.
        ASSERT_EQ(Bill->SuccessFees()->Count(), 1);
        EXPECT_EQ(dynamic_cast<TSuccessFee*>(Bill->SuccessFees()->GetItem(0))->Description(),
                  QStringLiteral("Converted from Part 1 in a Karvell 2 file."));
        EXPECT_EQ(PartOf(*Bill, 0)->SuccessFeeAssignment(), 0);

        EXPECT_EQ(FileUI->LastListCaption(), QStringLiteral("Errors & warnings on conversion of a Karvell 2 file."));
        const QStringList& Lines = FileUI->LastList();
        ASSERT_GE(Lines.size(), 3);
        // With no errors the blank line follows the heading at once, so the warnings heading
        // stands at index 2.
        EXPECT_EQ(Lines[0], QStringLiteral("0 errors:"));
        EXPECT_EQ(Lines[1], QString());
        EXPECT_TRUE(Lines.contains(QStringLiteral("Information - Global rates transferred to part 2")));
        // Part 4 shares the rates given to part 2, so no second transfer is reported.
        EXPECT_EQ(Lines.count(QStringLiteral("Information - Global rates transferred to part 4")), 0);
        EXPECT_EQ(FileUI->LastStatus(), QStringLiteral("File Conversion finished."));
    }
}

// A listed error does not stop the file from opening.
TEST_F(KR2Import, TheListCountsErrorsAndWarnings)
{
    FileObj F = BaseFile();
    F.BillList[0].PartsList << Part("bad party", 1);
    F.BillList[0].PartsList[0].PartyList[0].PartyNameindex = 7; // no such party
    auto Doc = Load(FileBytes(F, 153));
    ASSERT_TRUE(Doc);
    const QStringList& Lines = FileUI->LastList();
    ASSERT_GE(Lines.size(), 4);
    EXPECT_EQ(Lines[0], QStringLiteral("1 error:"));
    EXPECT_EQ(Lines[1], QStringLiteral("Unable to assign party to party work with index 7"));
    EXPECT_EQ(Lines[2], QString());
    // Four lines are not warnings: the error heading, the error, the blank line and this heading.
    // A list of 6 lines must therefore say 2 warnings.
    EXPECT_EQ(Lines[3], QString::number(Lines.size() - 4) + QStringLiteral(" warnings:"));
}

TEST_F(KR2Import, FilesThatMustNotOpenSayWhyOnceAndLeaveNothing)
{
    const QString ReadError = QStringLiteral("Unexpected error loading Karvell 2 file.");
    FileObj Good = BaseFile();
    Good.BillList[0].PartsList << Part("one", 1);
    // Each bad file starts as a copy of Good and changes one thing, so its message can have only
    // that cause.
    FileObj TwoBills = Good;
    TwoBills.BillList << TwoBills.BillList[0];
    FileObj NoCurrent = Good;
    // There is only one bill, so 3 points past the end of the list.
    NoCurrent.CurrentBill = 3;
    FileObj Parties = Good;
    Parties.BillList[0].PartsList[0].PartyList << PartyWorkObj{};
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        QString Message;
    };
    QByteArray Huge = KR2Writer(140).Header();
    // The length is given because the zero bytes would otherwise end the string at once. No bill
    // follows the count, so it can never be met.
    Huge += QByteArray("\0\0\0\0\0\0\0\0\xff\xff\xff\x7f", 12); // time, no description, 2^31-1 bills
    // 115 and 154 lie just outside the 116 to 153 that open. Those two cases are a bare header, so
    // the version must be refused before any body is looked for.
    const Case Cases[] = {
        {"two bills", FileBytes(TwoBills, 150), QStringLiteral("Cannot load this file as it contains multiple Bills")},
        {"no current bill", FileBytes(NoCurrent, 150), ReadError},
        {"party setup", FileBytes(Parties, 150),
         QStringLiteral("Error - The program has detected a problem with the setup of the parties in the file you "
                        "have just loaded. Please email the file to support@karvell.co.uk for investigation. You are "
                        "advised not to continue using the file until it has been checked out.")},
        {"huge count", Huge, ReadError},
        {"version 115", KR2Writer(115).Header(),
         QStringLiteral("Sorry, this file is too old to convert. Please open and save it in a recent version of "
                        "Karvell 2, then try again.")},
        {"version 154", KR2Writer(154).Header(),
         QStringLiteral("Karvell cannot open this type of Karvell 2 file. Please see if there is an update available "
                        "from our web site.")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Prompts.Messages.clear();
        FileUI->ClearLastList();
        EXPECT_FALSE(Load(C.Bytes));
        // Comparing whole lists also fails on a second message, not just on a wrong one.
        EXPECT_EQ(Prompts.Messages, QStringList{C.Message});
    }
    // A copy cut anywhere after its header fails with the read error.
    const QByteArray Whole = FileBytes(Good, 153);
    // Measured with the same version as Whole, so the first cut leaves a header and no body. The
    // loop then tries every third length and stops short of the full file.
    const qsizetype Header = KR2Writer(153).Header().size();
    for (qsizetype Cut = Header; Cut < Whole.size(); Cut += 3) {
        Prompts.Messages.clear();
        EXPECT_FALSE(Load(Whole.left(Cut))) << Cut;
        EXPECT_EQ(Prompts.Messages, QStringList{ReadError}) << Cut;
    }
}

TEST_F(KR2Import, PartsThatShareRatesInACircleKeepTheirOwn)
{
    FileObj F = BaseFile();
    // The next three lines replace these indices: the parts are written with 3, 1 and 1, whatever
    // their descriptions say.
    F.BillList[0].PartsList << Part("uses 2", 2) << Part("uses 3", 3) << Part("uses 1", 1);
    F.BillList[0].PartsList[2].FRateIndex = 1;
    F.BillList[0].PartsList[0].FRateIndex = 3;
    F.BillList[0].PartsList[1].FRateIndex = 1; // 1 -> 3 -> 1 would close a circle
    // None of these names a part. The lowest int32_t is there because taking 1 from it, or
    // negating it, would overflow.
    F.BillList[0].PartsList << Part("no such part", 40) << Part("before the first", -2)
                            << Part("the lowest index", std::numeric_limits<int32_t>::min());
    auto Doc = Load(FileBytes(F, 153));
    ASSERT_TRUE(Doc);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    TBill* Bill = BillOf(*Doc);
    for (int p = 0; p < 6; ++p)
        EXPECT_NE(PartOf(*Bill, p)->UsingRates(), nullptr) << p;
    // A part whose index cannot be used falls back on its own position, which means its own rates.
    EXPECT_EQ(PartOf(*Bill, 3)->GetUseRatesFromPart(), 3);
    EXPECT_EQ(PartOf(*Bill, 4)->GetUseRatesFromPart(), 4);
    EXPECT_EQ(PartOf(*Bill, 5)->GetUseRatesFromPart(), 5);
    EXPECT_TRUE(FileUI->LastList().join(u'\n').contains(QStringLiteral("would make a loop")));
}

TEST_F(KR2Import, StepAndSummaryAssessmentDatesIgnoreLocaleAndZone)
{
    const double Day = kr::EncodeDate(2019, 3, 5);
    FileObj F = BaseFile();
    PartObj P = Part("dated", 1);
    P.ProcList << Step("Hearing", 1, "HS", Day);
    P.DocsList << DocsObj{};
    P.DocsList[0].Time = 6;
    P.DocsList[0].RateIndex = 0;
    F.BillList[0].PartsList << P;
    TSummaryAssessment S;
    S.FHearingDate = Day;
    S.FFeeEarnerArray << 0;
    F.BillList[0].SASList << S;
    // Written once, before the zone or locale is changed, so every pass reads identical bytes.
    const QByteArray Bytes = FileBytes(F, 153);

    const QByteArray OldTZ = qgetenv("TZ");
    qputenv("TZ", "Europe/London");
    // The C library may keep using the old zone until tzset reads TZ again, so it is called after
    // the change and after the restore.
    tzset();
    const QLocale OldLocale;
    for (const char* Name : {"en_GB", "en_US", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(Name);
        QLocale::setDefault(QLocale(QString::fromLatin1(Name)));
        FileUI->ClearLastList();
        auto Doc = Load(Bytes);
        ASSERT_TRUE(Doc);
        TBill* Bill = BillOf(*Doc);
        // The step and the document moved to a part of their own.
        ASSERT_EQ(Bill->Parts()->Count(), 2);
        TPart* SAS = PartOf(*Bill, 1);
        // Day comes first with slashes under every locale. The usual US order would give
        // 03/05/2019 and the German style 05.03.2019.
        EXPECT_EQ(SAS->Description(), QStringLiteral("Costs for Summary Assessment on 05/03/2019"));
        EXPECT_EQ(SAS->Options()->SASDate()->EarliestDate(), Day);
        ASSERT_EQ(SAS->ProceduralSteps()->Count(), 1);
        EXPECT_EQ(dynamic_cast<TProceduralStep*>(SAS->ProceduralSteps()->GetItem(0))->DateF()->EarliestDate(), Day);
        EXPECT_EQ(SAS->Documents()->Count(), 1);
        // The work is moved and not copied, so it cannot be charged in both parts.
        EXPECT_EQ(PartOf(*Bill, 0)->Documents()->Count(), 0);
        EXPECT_TRUE(FileUI->LastList().contains(
            QStringLiteral("Warning - Work assigned to Summary assessment schedule dated 05/03/2019 has been moved "
                           "to its own part.")));
    }
    QLocale::setDefault(OldLocale);
    // qgetenv returns an empty array for a variable that is not set, so an empty value is put back
    // by unsetting TZ.
    if (OldTZ.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", OldTZ);
    tzset();
}

TEST_F(KR2Import, SummaryAssessmentWorkJoinsPartsOfTheSameVATAndRates)
{
    FileObj F = BaseFile();
    PartObj A = Part("a", 1);
    A.DocsList << DocsObj{};
    A.DocsList[0].Time = 6;
    // Copied after the document was added, so each of the three parts brings one document to be
    // moved.
    PartObj B = A;
    B.Desc = QStringLiteral("b");
    B.FRateIndex = 1; // shares part 1's rates
    PartObj C = A;
    C.Desc = QStringLiteral("c");
    C.FRateIndex = 1;
    C.PartVAT.FVATAmount = Currency::FromRaw(175000);
    F.BillList[0].PartsList << A << B << C;
    TSummaryAssessment S;
    // A hearing date given as text is carried into the new part's description and the warning as
    // it stands.
    S.FPartHearingDate = QStringLiteral("Spring 2019");
    S.FFeeEarnerArray << 0 << 9; // 9 is no fee earner
    TSummaryAssessment None;
    // The bill's fee earners are 0 and 1, so this schedule has no work to take. It must yield
    // neither a part nor a line in the list.
    None.FFeeEarnerArray << 5;
    F.BillList[0].SASList << S << None;
    auto Doc = Load(FileBytes(F, 153));
    ASSERT_TRUE(Doc);
    TBill* Bill = BillOf(*Doc);
    // A and B join one new part; C, at another VAT rate, a second.
    ASSERT_EQ(Bill->Parts()->Count(), 5);
    // New parts go after the original three, so they are items 3 and 4. The first holds the
    // documents of both A and B.
    EXPECT_EQ(PartOf(*Bill, 3)->Documents()->Count(), 2);
    EXPECT_EQ(PartOf(*Bill, 4)->Documents()->Count(), 1);
    EXPECT_EQ(PartOf(*Bill, 3)->Description(), QStringLiteral("Costs for Summary Assessment on Spring 2019"));
    // One warning covers the schedule, though its work went to two new parts.
    EXPECT_EQ(FileUI->LastList().count(QStringLiteral("Warning - Work assigned to Summary assessment schedule dated "
                                                      "Spring 2019 has been moved to its own part.")),
              1);
    EXPECT_EQ(FileUI->LastList().filter(QStringLiteral("schedule dated")).size(), 1);
}

TEST_F(KR2Import, CounselSuccessFeesReachStepDisbursementsOrAreReported)
{
    FileObj F = BaseFile();
    PartObj P = Part("one", 1);
    P.PartSF.SuccessFee = true;
    P.PartSF.ColSuccessFee = true;
    P.PartSF.SuccessFeePartStart = -4; // before the first part: from the first
    P.PartSF.ColSuccessFeeList << ColSuccessFeeObj{QStringLiteral("Mr Brief"), Currency::FromPounds(50)};
    ProcObj Undated = Step("A very long description of a hearing that goes on", 1, "HS");
    DisbsObj Fee;
    Fee.Desc = QStringLiteral("Counsel's fee");
    Fee.Amount = Currency::FromPounds(100);
    Fee.Counsel = true;
    // Only one counsel success fee is listed above, so index 4 matches none.
    Fee.ColSFIndex = 4;
    Undated.ProcDisbsList << Fee;
    P.ProcList << Undated;
    F.BillList[0].PartsList << P;
    auto Doc = Load(FileBytes(F, 153));
    ASSERT_TRUE(Doc);
    // With no date to name the step by, the report uses the first 30 characters of its
    // description. The part and the disbursement are counted from 1.
    EXPECT_TRUE(FileUI->LastList().contains(
        QStringLiteral("Warning - Invalid assignment of success fee to Counsel fee in Part 1, undated procededural "
                       "step with description: A very long description of a h, disbursement No. 1")));
    // The bad counsel index costs the part nothing else: it keeps its own success fee, even with a
    // start part of -4.
    EXPECT_EQ(PartOf(*BillOf(*Doc), 0)->SuccessFeeAssignment(), 0);
}
