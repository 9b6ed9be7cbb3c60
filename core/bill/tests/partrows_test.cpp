// The part and the bill as grid rows (column texts written and read back),
// the question before a new nature of proceedings, the part's other texts,
// the search walk and find/replace over a part's work, ids for what a new
// part holds, draw attention and the conversion to one funding.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/scan.h"
#include "core/model/category.h"
#include "core/model/natureofproceedings.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/tw.h"
#include "core/work/vat.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the literal as Latin-1, one byte to one character, so it serves plain ASCII texts.
// Expected texts with a pound sign take two bytes in UTF-8 and go through fromUtf8 instead.
QString Q(const char* Text) { return QString::fromLatin1(Text); }

// A hub whose scan enters every section and collects the text of every
// column it is offered; Replace, when set, is what a replacing scan writes
// back into a column holding the text sought.
class WalkingUI final : public TUIService
{
public:
    // Installing hands back the hub in use before, and the destructor puts that one back. Hubs
    // that overlap must therefore go in the reverse of the order they came.
    WalkingUI() { FPrevious = InstallUIService(this); }
    ~WalkingUI() override { InstallUIService(FPrevious); }

    // Grows over successive scans; a test that looks at a single walk has to clear it first.
    QStringList Texts;
    QString Find;
    QString Replace;
    bool Replacing = false;

    bool StartScan(TScanSection) override { return true; }
    void ScanStrGridItem(TGridRowItem* Ob, TkrGridCol ColType) override
    {
        const QString Text = Ob->DataString(ColType, false, true);
        if (Text.isEmpty())
            return;
        Texts << Text;
        if (Replacing && Text.contains(Find))
            Ob->SaveCellData(ColType, QString(Text).replace(Find, Replace));
    }
    // Texts held outside the grid columns land in the same list, so a test can tell that a text
    // was reached but not by which of the two routes.
    void ScanStrNonGridItem(QString& Text, int32_t, int, TkrObj*) override
    {
        if (!Text.isEmpty())
            Texts << Text;
    }

private:
    TUIService* FPrevious = nullptr;
};

class PartRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered before the first item is added to any list of the bill.
        RegisterBillClasses();
        // Adding at -1 appends, so Partner is category 0 and Assistant category 1; the replacing
        // test relies on Partner being first.
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q(Name));
        // Conditional is success fee 0 and Uplift is 1. Both go in before the part, because a
        // later test expects the fresh part to read "Uplift" without having been given a fee.
        for (const char* Name : {"Conditional", "Uplift"})
            static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1))->SetDescription(Q(Name));
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    }
    TAttendance* AddAtt(TkrDataList* List, const char* Description)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q(Description));
        return A;
    }
    TDisbursement* AddDisb(TkrDataList* List, const char* Description)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        return D;
    }
    // One text in every list of the part's work.
    void FillWork(TPart& P)
    {
        // The texts differ from list to list, so a text that is missed by a walk or wrongly
        // replaced points to the one list it came from.
        auto* Step = static_cast<TProceduralStep*>(P.ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(Q("step hearing"));
        AddAtt(Step->Attendances(), "step attendance");
        AddDisb(Step->Disbursements(), "step fee");
        // The part may already hold party work, so an entry is added just when there is none;
        // PartyWorkAt(0) below needs one.
        if (P.PartyWork()->Count() == 0)
            P.PartyWork()->Add(nullptr, -1);
        AddAtt(P.PartyWorkAt(0)->Attendances(), "party call");
        AddAtt(P.Documents(), "document review");
        AddAtt(P.TWAttendances(), "travel to court");
        AddDisb(P.MiscDisbs(), "misc courier");
        AddAtt(P.CostsAtts(), "costs drafting");
        AddDisb(P.CostsDisbs(), "costs fee");
    }

    // Members are destroyed in reverse order, so the bill goes first, while the prompt and the
    // application object still exist.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;
};

TEST_F(PartRows, ColumnTextsRoundTrip)
{
    Part->SetNatureOfProceedings(1);
    // Written is what a user would type and Shown is what the cell reads afterwards. They differ
    // where the part normalises the text: "2500" comes back with a pound sign, a thousands comma
    // and two decimals.
    struct Case
    {
        TkrGridCol Col;
        const char* Written;
        const char* Shown;
    };
    // The dates are read day first: "1/2/2020" is 1 February and comes back padded as
    // "01/02/2020". The named values, such as "uplift" and "finance", are typed in lower case to
    // show that matching ignores case.
    const Case Cases[] = {
        {cgcExtraDesc, "Costs of the appeal", "Costs of the appeal"},
        {cgcVatRate, "17.5", "17.5"},
        {cgcCLSLtdAmount, "2500", "\u00a32,500.00"},
        {cgcIPLtdAmount, "1,200.50", "\u00a31,200.50"},
        {cgcStartDate, "1/2/2020", "01/02/2020"},
        {cgcEndDate, "31/12/2020", "31/12/2020"},
        {cgcSASDate, "5/6/2020", "05/06/2020"},
        {cgcSuccessFeeAssignment, "uplift", "Uplift"},
        {cgcPartNarrative, "The narrative", "The narrative"},
        {cgcPartEnhJust, "Urgency", "Urgency"},
        {cgcNatureOfProceedings, "finance", "Finance"},
        {cgcSASHearingType, "Trial", "Trial"},
        {cgcSASJudge, "DJ Smith", "DJ Smith"},
        {cgcBudgetAssumptions, "Two experts", "Two experts"},
        {cgcPartCostsType, "anticipated", "Anticipated"},
        {cgcLACourtType, "high court judge", "Family Court - High court judge"},
    };
    // The cases all write to the same part, so a column that overwrote an earlier one would show
    // up in the checks after the loop.
    for (const Case& C : Cases) {
        Part->SaveCellData(C.Col, Q(C.Written));
        EXPECT_EQ(Part->DataString(C.Col, false, false), QString::fromUtf8(C.Shown)) << int(C.Col);
    }
    // The raw form of a Currency counts ten-thousandths: 17.5 is 175000 and 1,200.50 is 12005000.
    // Comparing it shows that the typed text became an exact amount and not just a text that reads
    // well.
    EXPECT_EQ(Part->VAT()->Amount(), Currency::FromRaw(175000));
    EXPECT_EQ(Part->IPLimitation()->Amount(), Currency::FromRaw(12005000));
    EXPECT_EQ(Part->DataString(cgcIPLtdAmount, false, true), Part->IPLimitation()->AmountStr());
    // The stored values behind the texts: "uplift" became position 1 in the bill's success fees,
    // and "finance" became nature 5.
    EXPECT_EQ(Part->SuccessFeeAssignment(), 1);
    EXPECT_EQ(Part->NatureOfProceedings(), 5);
    EXPECT_EQ(Part->PartCostsType(), pcAnticipated);
    EXPECT_EQ(Part->LACourtType(), lctFamilyHJ);
    EXPECT_EQ(Part->DataString(cgcDefaultPhase, false, false), Part->DefaultPhaseStr());
    // Texts that name nothing: no success fee, no nature, the court kept.
    Part->SaveCellData(cgcSuccessFeeAssignment, Q("Other"));
    EXPECT_EQ(Part->DataString(cgcSuccessFeeAssignment, false, false), Q("None"));
    Part->SaveCellData(cgcNatureOfProceedings, Q("Nothing like it"));
    EXPECT_EQ(Part->NatureOfProceedings(), 0);
    // This names the court without the kind of judge, so it selects nothing and the type stored
    // earlier stays. "high court judge" was enough in the table above because it picks out one
    // entry.
    Part->SaveCellData(cgcLACourtType, Q("Family court"));
    EXPECT_EQ(Part->LACourtType(), lctFamilyHJ);
    // The stored form carries them.
    TPart Copy;
    // The copy belongs to no bill. The start date sits in the nested options object, so reading it
    // back shows that Assign reaches below the part's own fields.
    Copy.Assign(Part);
    EXPECT_EQ(Copy.ExtraDesc(), Q("Costs of the appeal"));
    EXPECT_EQ(Copy.Options()->StartDate()->DateStr(), Q("01/02/2020"));
}

TEST_F(PartRows, NatureTextsInEnumerationOrder)
{
    // The list starts with an entry of its own to show that the call replaces what it is given:
    // appending would leave 13 entries with "old" in front.
    QStringList List{Q("old")};
    kr::GetNAtureOfProceedings(List);
    ASSERT_EQ(List.size(), 12);
    EXPECT_EQ(List.first(), Q("Not Specified"));
    EXPECT_EQ(List[2], Q("Care (2011)"));
    EXPECT_EQ(List.last(), Q("Mental Health"));
    // Position in the list and enumeration value have to agree, since the lookup must return i for
    // entry i. Upper case checks that case is ignored, and the loop also proves that no two texts
    // name the same nature.
    for (int i = 0; i < List.size(); ++i)
        EXPECT_EQ(kr::NatureOfProceedingsFromStr(List[i].toUpper()), i);
    // The valid values run from 0 to 11, so 12 is the first one past the end and gives an empty
    // text.
    EXPECT_EQ(kr::NatureOfProceedingsStr(12), QString());
}

TEST_F(PartRows, ANewSchemeNatureAsksFirstWhenThePartHasSchemeFees)
{
    // Without scheme fees nothing is asked.
    Part->SetNatureOfProceedings(2);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_EQ(Part->NatureOfProceedings(), 2);

    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    // The part counts as having scheme fees once a step of this type has its FAS enabled. The
    // assertion below confirms that, as the questions expected afterwards depend on it.
    Step->SetProcType(stHearingWithoutCounsel);
    Step->FAS()->SetEnabled(true);
    ASSERT_TRUE(Part->HasFASFees());
    // The answer is queued before the call that asks. Cancel leaves the nature at 2, although
    // "Children" named another one.
    Prompts.Script({TPromptAnswer::Cancel});
    Part->SetNatureOfProceedingsStr(Q("Children"));
    // Stops the test here if nothing was asked, because the next lines index the first question.
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(Q("If you alter the Aspect for a part any FAS fixed fees")));
    EXPECT_TRUE(Prompts.Questions[0].endsWith(Q("Click Cancel if you do not want to change the Aspect for this part.")));
    EXPECT_EQ(Part->NatureOfProceedings(), 2);
    // No still stores the new nature, unlike Cancel: the part goes from 2 to 4.
    Prompts.Script({TPromptAnswer::No});
    Part->SetNatureOfProceedings(4);
    EXPECT_EQ(Part->NatureOfProceedings(), 4);
    // A nature outside the scheme is stored without a question.
    Part->SetNatureOfProceedings(8);
    // The two questions are those for "Children" and for nature 4. The step still has its scheme
    // fee, so it is the new nature, 8, that makes asking unnecessary.
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Part->NatureOfProceedings(), 8);
}

TEST_F(PartRows, SuccessFeePreviousSolicitorAndClaimTexts)
{
    EXPECT_EQ(Part->SuccessFeeAssignmentStr(), Q("Uplift"));
    Part->SetSuccessFeeAssignmentStr(Q("None"));
    EXPECT_EQ(Part->SuccessFeeAssignment(), -1);
    // A part outside any bill has no list of success fees to look in, and its text falls back to
    // "None".
    TPart Loose;
    EXPECT_EQ(Loose.SuccessFeeAssignmentStr(), Q("None"));

    // A thousands comma is accepted on the way in but not written on the way out: "1,234.5" reads
    // back as "1234.50". The limitation columns, by contrast, show the comma and the pound sign.
    Part->SetPrevSolProfitStr(Q("1,234.5"));
    EXPECT_EQ(Part->PrevSolProfitStr(), Q("1234.50"));
    // Text that cannot be read as an amount is stored as zero; no error is raised.
    Part->SetPrevSolCounselVatStr(Q("not money"));
    EXPECT_EQ(Part->PrevSolCounselVatStr(), Q("0.00"));
    Part->SetPrevSolDisbsVatStr(Q("12"));
    EXPECT_EQ(Part->PrevSolDisbsVat(), Currency::FromPounds(12));

    EXPECT_EQ(Part->WorkClaimType(), ctIP);
    TkrDate Inside(nullptr, true);
    Inside.SetDateStr(Q("1/3/2020"));
    // The range is entered through the grid cells, which ties them to the dates DateIsInRange
    // uses. With 1 February to 1 April set, 1 March lies inside and 1 May outside.
    Part->SaveCellData(cgcStartDate, Q("1/2/2020"));
    Part->SaveCellData(cgcEndDate, Q("1/4/2020"));
    EXPECT_TRUE(Part->DateIsInRange(Inside, false));
    Inside.SetDateStr(Q("1/5/2020"));
    EXPECT_FALSE(Part->DateIsInRange(Inside, false));
}

TEST_F(PartRows, TheSearchReachesEveryListOfThePartAndSkipsExcludedParts)
{
    FillWork(*Part);
    Part->SetExtraDesc(Q("extra text"));
    WalkingUI Hub;
    TScanString Scan(scsopSpellCheck);
    Hub.SetScan(&Scan);
    Bill.ScanStr();
    for (const char* Text : {"extra text", "step hearing", "step attendance", "step fee", "party call",
                             "document review", "travel to court", "misc courier", "costs drafting", "costs fee"})
        EXPECT_TRUE(Hub.Texts.contains(Q(Text))) << Text;
    // The scan carries the part being walked, and that pointer has to be empty again once the walk
    // ends.
    EXPECT_EQ(Scan.ScanningPart, nullptr);

    // A spelling check leaves an excluded part out unless the settings
    // include excluded work.
    App.Options().SetSpellExcluded(false);
    Part->SetExcluded(true);
    // The first walk already collected "document review", so without clearing the list the next
    // check would fail whatever the second walk did.
    Hub.Texts.clear();
    Bill.ScanStr();
    EXPECT_FALSE(Hub.Texts.contains(Q("document review")));
    App.Options().SetSpellExcluded(true);
    Bill.ScanStr();
    EXPECT_TRUE(Hub.Texts.contains(Q("document review")));
    // Scan is declared after Hub and is destroyed before it; detaching it keeps the hub from
    // holding a pointer to a scan that has gone.
    Hub.SetScan(nullptr);
}

TEST_F(PartRows, FindReplaceChangesExactlyTheTextsHoldingTheWord)
{
    FillWork(*Part);
    // Becomes document 1, after "document review", and holds none of the words sought.
    AddAtt(Part->Documents(), "unrelated");
    TFindReplaceOptions Options;
    // The same options object serves all the calls below, so these two settings stay in force and
    // whatever a call leaves in it is carried into the next.
    Options.DoAll = true;
    Options.Operation = frReplace;
    Bill.FindReplace(Q("costs"), Q("COSTS"), Options);
    EXPECT_EQ(Options.CurrPart, 0);
    EXPECT_EQ(static_cast<TKRWork*>(Part->CostsAtts()->ItemAt(0))->Description(), Q("COSTS drafting"));
    EXPECT_EQ(static_cast<TKRWork*>(Part->CostsDisbs()->ItemAt(0))->Description(), Q("COSTS fee"));
    EXPECT_EQ(static_cast<TKRWork*>(Part->Documents()->ItemAt(1))->Description(), Q("unrelated"));
    Bill.FindReplace(Q("court"), Q("tribunal"), Options);
    EXPECT_EQ(static_cast<TKRWork*>(Part->TWAttendances()->ItemAt(0))->Description(), Q("travel to tribunal"));
    // The steps, the party work and the bill's own lists are reached item by item.
    Bill.FindReplace(Q("step"), Q("stage"), Options);
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(0));
    EXPECT_EQ(Step->Description(), Q("stage hearing"));
    EXPECT_EQ(static_cast<TKRWork*>(Step->Attendances()->ItemAt(0))->Description(), Q("stage attendance"));
    Bill.FindReplace(Q("call"), Q("telephone"), Options);
    EXPECT_EQ(static_cast<TKRWork*>(Part->PartyWorkAt(0)->Attendances()->ItemAt(0))->Description(),
              Q("party telephone"));
    Bill.FindReplace(Q("Partner"), Q("Senior"), Options);
    EXPECT_EQ(static_cast<TCategory*>(Bill.Categories()->ItemAt(0))->Description(), Q("Senior"));
    // With the flag set the call does nothing, although "party telephone" contains the word
    // sought. It comes last because the flag stays set in the shared options.
    Options.Aborting = true;
    Bill.FindReplace(Q("party"), Q("x"), Options);
    EXPECT_EQ(static_cast<TKRWork*>(Part->PartyWorkAt(0)->Attendances()->ItemAt(0))->Description(),
              Q("party telephone"));
}

TEST_F(PartRows, ANewPartGivesIdsToEverythingItSavesWithOne)
{
    // The fixture's part already exists, so this one draws its ids in a bill where others are
    // taken.
    auto* New = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    // The casts give the list one element type, so that parts, options and holders can be checked
    // in one loop. An id of 0 stands for none.
    for (TkrObj* Own : {static_cast<TkrObj*>(New), static_cast<TkrObj*>(New->VAT()),
                        static_cast<TkrObj*>(New->Options()), static_cast<TkrObj*>(New->CLSLimitation()),
                        static_cast<TkrObj*>(New->IPLimitation()), static_cast<TkrObj*>(New->CostsHolder()),
                        static_cast<TkrObj*>(New->TWHolder())})
        EXPECT_NE(Own->krID(), 0u);
    EXPECT_NE(New->VAT()->krID(), New->Options()->krID());
}

TEST_F(PartRows, DrawAttentionFromAnyListAndTheBillsAnswers)
{
    FillWork(*Part);
    EXPECT_FALSE(Bill.ChildDrawAttention());
    // One flag on a costs disbursement, deep inside the part, must be seen by the part and through
    // it by the bill. The check before it shows that nothing else had raised the answer.
    static_cast<TkrRecordedItem*>(Part->CostsDisbs()->ItemAt(0))->SetDrawAttention(true);
    EXPECT_TRUE(Part->ChildDrawAttention());
    EXPECT_TRUE(Bill.ChildDrawAttention());

    // The first flag decides what this cell gives: a prompt to edit when it is set, and nothing
    // when it is not.
    EXPECT_EQ(Bill.DataString(cgcCaseDetails, true, false), Q("edit..."));
    EXPECT_EQ(Bill.DataString(cgcCaseDetails, false, false), QString());
    Bill.SaveCellData(cgcVatRate, Q("15"));
    EXPECT_EQ(Bill.DataString(cgcVatRate, false, false), Q("15"));
    TKRExplorationList Details;
    Bill.ExploreDetails(Details);
    // The checks below count from the end of the list, so the entries before them may change
    // without breaking the test; the size check guards that indexing.
    ASSERT_GE(Details.size(), 4);
    EXPECT_EQ(Details[Details.size() - 2].FField, Q("VAT enabled"));
    EXPECT_EQ(Details.last().FValue, Q("15.00"));
}

TEST_F(PartRows, ConvertingToOneFundingSetsTheCategoriesAndConvertsTheWork)
{
    FillWork(*Part);
    // The last two conversions run in opposite directions on the same bill, so the change to ctIP
    // starts from a bill just converted to ctCLS.
    Bill.ConvertToCLSorIP(ctAll);
    EXPECT_FALSE(Bill.HasCLSCategories());
    Bill.ConvertToCLSorIP(ctCLS);
    EXPECT_FALSE(Bill.HasIPCategories());
    Bill.ConvertToCLSorIP(ctIP);
    EXPECT_FALSE(Bill.HasCLSCategories());
}

} // namespace
