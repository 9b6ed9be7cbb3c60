// Categories: rate-display texts, merges that never hide rates, unique
// numbering of all three descriptions, the legal-aid default, and their
// fields in the body and in XML.

#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/model/tests/legacyrateset.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/taggedform.h"

#include <gtest/gtest.h>

namespace {

// A bill with a funding display, under the bill's class name.
class TTestBill : public TKRWork, public TCategoryBill
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestBill, TKRWork>("TBill"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }

    // These three values are what the overrides below hand back, so a test steers the category's
    // behaviour by setting them before the step it checks.
    uint8_t View = 0;
    bool DefaultCLS = false;
    bool EmbeddedDisbs = false;
    // The notifications from a category land here in the order they arrive. Tests compare either
    // the whole list or a single entry, so both the wording and the order matter.
    QStringList Calls;
    uint8_t ShowCLSIP() const override { return View; }
    bool GetDefaultIsCLS() const override { return DefaultCLS; }
    bool CategoryHasEmbeddedDisbs(const QString&) const override { return EmbeddedDisbs; }
    void UpdateEmbeddedDisbsForCategory(const QString& D, bool CLS) override
    {
        // A bool passed to arg is printed as a number, so turning legal aid on for Partner is
        // recorded as "embedded Partner 1".
        Calls << QStringLiteral("embedded %1 %2").arg(D).arg(CLS);
    }
    void UpdateFEOnMergeCategories(TCategory*, TCategory*, const QString& Old) override { Calls << "fe " + Old; }
    void UpdateRatesOnMergeCategories(TCategory*, TCategory*) override { Calls << "rates"; }
    void UpdateDefaultCategories(const QString& Old, const QString& New) override
    {
        Calls << "default " + Old + ">" + New;
    }

    // Each part's rates list; a null entry is a gap in the list.
    std::vector<std::vector<std::unique_ptr<TRates>>> PartRates;
    int CategoryPartCount() const override { return static_cast<int>(PartRates.size()); }
    // Two outcomes must stay distinct: false means the part's list ends before Position, while
    // true with a null Rates means the entry exists but is a gap. PartIndex is not checked, so
    // callers must keep it below CategoryPartCount.
    bool CategoryPartRates(int PartIndex, int Position, TRates*& Rates) const override
    {
        const auto& List = PartRates[static_cast<size_t>(PartIndex)];
        if (Position < 0 || static_cast<size_t>(Position) >= List.size())
            return false;
        Rates = List[static_cast<size_t>(Position)].get();
        return true;
    }
};

// Makes a chosen bill the current one for as long as the object lives. The constructor installs it
// and keeps the service it displaced, and the destructor puts that one back, so nested instances
// must end in reverse order. Until Bill is set, there is no current bill.
class TBillHub final : public TWorkUIService
{
public:
    TBillHub() { FPrevious = InstallWorkUIService(this); }
    ~TBillHub() override { InstallWorkUIService(FPrevious); }
    TKRWork* Bill = nullptr;
    TKRWork* CurrentBill() const override { return Bill; }

private:
    TWorkUIService* FPrevious = nullptr;
};

class Categories : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        // The cache is reached through a static call and so outlives a single fixture; emptying it
        // here keeps one test's entries from reaching the next.
        TKRGlobal::ClearEnhancementCache(false);
    }

    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Answers;
};

} // namespace

TEST_F(Categories, RateDisplayTextsAreExact)
{
    struct Case
    {
        const char* Text;
        TRateClassDisplay Expected;
    };
    // Matching is exact and case-sensitive, and a text that matches nothing falls back to
    // rcdAlways: "never" in lower case and the empty string both end there.
    for (const Case C : {Case{"Always", rcdAlways}, Case{"When not zero", rcdNonZero},
                         Case{"When different from Preparation", rcdNotPrep}, Case{"When work is recorded", rcdWork},
                         Case{"Never", rcdNever}, Case{"never", rcdAlways}, Case{"", rcdAlways}})
        EXPECT_EQ(TCategory::StrToRateDisplay(QString::fromLatin1(C.Text)), C.Expected) << C.Text;

    // A category with nothing set shows the built-in display of each rate class, which is what the
    // next checks read.
    TCategory Cat;
    EXPECT_EQ(Cat.RateDisplayStr(0), "Always");
    EXPECT_EQ(Cat.RateDisplayStr(2), "When different from Preparation");
    EXPECT_EQ(Cat.RateDisplayStr(12), "When work is recorded");
    EXPECT_EQ(Cat.RateDisplayStr(9), "Always") << "user classes follow preparation";
    // The grid column and the rate class are two routes to one setting: text saved in the
    // cgcRateDisplayTC column is read back as the display of class 4.
    Cat.SaveCellData(cgcRateDisplayTC, "Never");
    EXPECT_EQ(Cat.RateClassDisplay(4), rcdNever);

    Cat.SetDisplayType(rdAlways);
    // Cleared after the setter above, so the flag can report only what SaveCellData does. Saving
    // the value already held must leave it down.
    Hub.SetDataChangedFlag(false);
    Cat.SaveCellData(cgcCategoryDisplay, "Always");
    EXPECT_FALSE(Hub.DataChangedFlag());
    Cat.SaveCellData(cgcCategoryDisplay, "Sometimes");
    EXPECT_EQ(Cat.DisplayType(), rdAlways);
    EXPECT_EQ(Cat.DataString(cgcCategoryDisplay, false, false), "Always");
}

TEST_F(Categories, MergesNeverHideRatesEitherShowed)
{
    struct Case
    {
        TRateClassDisplay Own, Other, Result;
    };
    // The more visible setting wins whichever side holds it: Never with NotPrep gives NotPrep, and
    // Always with Never stays Always. Rows with the winner on either side guard against a merge
    // that simply copies one of the two.
    for (const Case C : {Case{rcdNever, rcdNotPrep, rcdNotPrep}, Case{rcdWork, rcdAlways, rcdAlways},
                         Case{rcdNonZero, rcdWork, rcdNonZero}, Case{rcdAlways, rcdNever, rcdAlways}}) {
        // Neither category is in a list here, so no bill is involved and only the settings are
        // merged.
        TCategory Into, From;
        Into.SetRateClassDisplay(1, C.Own);
        From.SetRateClassDisplay(1, C.Other);
        Into.Merge(&From);
        EXPECT_EQ(Into.RateClassDisplay(1), C.Result) << int(C.Own) << " " << int(C.Other);
    }
    struct DisplayCase
    {
        TRatesDisplay Own, Other, Result;
    };
    // The category-wide display follows the same principle, with Never giving way to Work and Work
    // giving way to Always.
    for (const DisplayCase C : {DisplayCase{rdWork, rdAlways, rdAlways}, DisplayCase{rdWork, rdNever, rdWork},
                                DisplayCase{rdNever, rdWork, rdWork}, DisplayCase{rdAlways, rdNever, rdAlways}}) {
        TCategory Into, From;
        Into.SetDisplayType(C.Own);
        From.SetDisplayType(C.Other);
        Into.Merge(&From);
        EXPECT_EQ(Into.DisplayType(), C.Result);
    }

    // The owning bill moves fee earners and rates; texts are appended.
    TTestBill Bill;
    // The list is given the bill as its owner, which is how a category in it reaches the bill when
    // it merges.
    TkrDataList List(&Bill, dtCategories, true);
    auto* Into = static_cast<TCategory*>(List.Add(nullptr, -1));
    Into->SetDescription("Partner");
    Into->SetDescription2("P");
    Into->SetLTMID("T1");
    TCategory From;
    From.SetDescription("Senior");
    From.SetDescription2("S");
    From.SetLTMID("T2");
    // Drops whatever the setup recorded, since the last check compares the complete list of calls.
    Bill.Calls.clear();
    Into->Merge(&From);
    // The main description is joined with a full stop and two spaces, the second description and
    // the LTMID with one space.
    EXPECT_EQ(Into->Description(), "Partner.  Senior");
    EXPECT_EQ(Into->Description2(), "P S");
    EXPECT_EQ(Into->LTMID(), "T1 T2");
    // The fee earners are moved first and are told the name from before the merge, "Partner",
    // although the description has become "Partner.  Senior" by the end.
    EXPECT_EQ(Bill.Calls, QStringList({"fe Partner", "rates"}));
}

TEST_F(Categories, UniqueNumbersReachTheOtherDescriptions)
{
    struct Case
    {
        const char* Description2;
        const char* Expected2;
    };
    // A number already at the end is replaced, not extended: P and P1 both become P2, and P2 stays
    // as it is. An empty text stays empty and does not become a bare "2".
    for (const Case C : {Case{"P", "P2"}, Case{"P1", "P2"}, Case{"P2", "P2"}, Case{"", ""}}) {
        TkrDataList List(nullptr, dtCategories, true);
        static_cast<TCategory*>(List.Add(nullptr, -1))->SetDescription("Partner");
        auto* Second = static_cast<TCategory*>(List.Add(nullptr, -1));
        Second->SetDescription2(QString::fromLatin1(C.Description2));
        Second->SetDescription3("Grade A");
        // Set last on purpose: the clash with the first Partner triggers the numbering, and the
        // other two descriptions must already hold their texts for the number to reach them. The
        // main description gets a space before the 2, the others do not.
        Second->SetDescription("Partner");
        EXPECT_EQ(Second->Description(), "Partner 2");
        EXPECT_EQ(Second->Description2(), QString::fromLatin1(C.Expected2)) << C.Description2;
        EXPECT_EQ(Second->Description3(), "Grade A2");
    }
}

TEST_F(Categories, LegalAidFollowsTheCurrentBillsView)
{
    TBillHub Hubs;
    EXPECT_FALSE(TCategory().CLS()) << "no bill";
    TTestBill Bill;
    Hubs.Bill = &Bill;
    Bill.View = 2; // legal aid only
    // A new category is made for each check, so that its default comes from the bill as it is set
    // at that moment.
    EXPECT_TRUE(TCategory().CLS());
    Bill.View = 1;
    EXPECT_FALSE(TCategory().CLS());
    // With View at 0 the bill's own default decides, hence true here although no view asks for
    // legal aid.
    Bill.View = 0;
    Bill.DefaultCLS = true;
    EXPECT_TRUE(TCategory().CLS());
}

TEST_F(Categories, ChangingLegalAidWarnsAboutEmbeddedDisbursements)
{
    TTestBill Bill;
    TkrDataList List(&Bill, dtCategories, true);
    auto* Cat = static_cast<TCategory*>(List.Add(nullptr, -1));
    Cat->SetDescription("Partner");
    Bill.EmbeddedDisbs = true;
    // The answers are used up in order: the first SetCLS meets Cancel and leaves the setting
    // false, the second meets Ok and goes through. The later count of two shows that each attempt
    // asked once.
    Answers.Script({TPromptAnswer::Cancel, TPromptAnswer::Ok});
    Cat->SetCLS(true);
    EXPECT_FALSE(Cat->CLS());
    Cat->SetCLS(true);
    EXPECT_TRUE(Cat->CLS());
    EXPECT_EQ(Answers.Questions.size(), 2);
    // Calls was not cleared after the setup, so this looks for the one entry and leaves the rest
    // of the list open.
    EXPECT_TRUE(Bill.Calls.contains("embedded Partner 1"));
}

TEST_F(Categories, FieldsRoundTripInTheBodyAndInXml)
{
    auto Fill = [](TCategory& C) {
        C.SetDescription("Trainee");
        C.SetDescription2("T");
        C.SetDescription3("Grade D");
        C.SetCLS(true);
        C.SetDisplayType(rdNever);
        // Class 12 would show rcdWork if left alone, so reading back rcdNever proves that the
        // value was really carried over.
        C.SetRateClassDisplay(12, rcdNever);
        C.SetRateClassDisplay(3, rcdAlways);
        C.SetLTMID("LTM7");
    };
    auto Check = [](const TCategory& R, bool WithLTMID) {
        EXPECT_EQ(R.Description(), "Trainee");
        EXPECT_EQ(R.Description2(), "T");
        EXPECT_EQ(R.Description3(), "Grade D");
        EXPECT_TRUE(R.CLS());
        EXPECT_EQ(R.DisplayType(), rdNever);
        EXPECT_EQ(R.RateClassDisplay(12), rcdNever);
        EXPECT_EQ(R.RateClassDisplay(3), rcdAlways);
        // Fill never touches class 4, so its built-in display has to survive the trip unchanged.
        EXPECT_EQ(R.RateClassDisplay(4), rcdNonZero);
        EXPECT_EQ(R.LTMID(), WithLTMID ? "LTM7" : "");
    };
    TCategory C;
    Fill(C);
    kr::ByteStream Buffer;
    {
        kr::StreamingScope Scope(Buffer);
        // With an empty node the transfer goes through the byte stream of the current scope; the
        // XML loop further down passes a real node to the same method.
        C.XMLTransfer(true, TXmlNode());
    }
    TCategory R;
    {
        kr::ByteStream In(Buffer.Data());
        kr::StreamingScope Scope(In);
        R.XMLTransfer(false, TXmlNode());
        // The reader must use up exactly what the writer produced; bytes left over would mean that
        // the two directions disagree about the fields.
        EXPECT_TRUE(In.AtEnd());
    }
    Check(R, true);

    // The two versions lie on either side of 256, from which the LTMID is read. At 255 the other
    // fields still arrive and the LTMID stays empty.
    for (const int Version : {279, 255}) {
        TXmlDocument Doc;
        TXmlNode Root = Doc.CreateRoot(u"Category");
        C.XMLTransfer(true, Root);
        // The version is shared state. The document above is written before it changes, so only
        // the reading sees the older number, and it is put back before the next round writes
        // again.
        const int Previous = kr::Streaming().StreamingVersion();
        kr::Streaming().SetStreamingVersion(Version);
        TCategory X;
        X.XMLTransfer(false, Root);
        kr::Streaming().SetStreamingVersion(Previous);
        Check(X, Version >= 256);
    }
}

namespace {


// The recorded-item part of an object of the older tagged form.
void TagRecordedItem(kr::ByteStream& S)
{
    TagInt(S, 3001); // id
    TagInt(S, 0);    // display index
    // The 8 is the size in bytes of the double that follows.
    WriteTag(S, 0, 8);
    S.WriteDouble(45000.0);
    TagInt(S, 0); // tag
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
}

// A category of the older tagged form (versions 51 to 94), legal aid
// stored as false, an enhancement of 15 % on preparation, display type
// "Always" and every stored rate display "Never".
QByteArray LegacyCategory(int Version)
{
    // The fields carry no names, so the order of the writes below is the format itself; moving one
    // would shift everything after it for the reader.
    kr::ByteStream S;
    TagRecordedItem(S);
    TagText(S, QString());
    TagBool(S, false);
    TagBool(S, false);
    TagText(S, QStringLiteral("Partner"));
    TagBool(S, false);
    TagBool(S, false);
    for (int i = 0; i < 5; ++i)
        TagInt(S, 0);
    WriteTag(S, 0, 0); // the enhancement object
    // The enhancement is nested inside the category and starts with a recorded-item part of its
    // own, before its units.
    TagRecordedItem(S);
    kr::test::TagLegacySetUnits(S, Currency::FromPounds(15), Version);
    TagInt(S, eeNo);
    TagText(S, QStringLiteral("P"));
    TagText(S, QStringLiteral("Grade A"));
    TagBool(S, false);
    for (int i = 0; i < 5; ++i)
        TagInt(S, 0);
    TagInt(S, rdAlways);
    // The rate displays arrived in two steps: version 51 stores none, 57 stores seven and 60
    // stores all nine.
    if (Version >= 52)
        for (int i = 0; i < 7; ++i)
            TagInt(S, rcdNever);
    if (Version >= 58)
        for (int i = 0; i < 2; ++i)
            TagInt(S, rcdNever);
    return S.Data();
}

} // namespace

TEST_F(Categories, TheOlderTaggedFormGivesTodaysSettings)
{
    struct Case
    {
        int Version;
        bool CLS;
        TRateClassDisplay Advocacy, Telephone, Email;
    };
    // Displays that a version does not store keep their built-in values: at 51 all three do, at 57
    // only class 12 does, and from 60 on the stored Never is used. The legal-aid flag is stored as
    // false throughout, yet loads as true in the rows up to 60 and as false at 70.
    for (const Case C : {Case{51, true, rcdNotPrep, rcdNonZero, rcdWork}, Case{57, true, rcdNever, rcdNever, rcdWork},
                         Case{60, true, rcdNever, rcdNever, rcdNever}, Case{70, false, rcdNever, rcdNever, rcdNever}}) {
        kr::ByteStream S(LegacyCategory(C.Version));
        TCategory Cat;
        Cat.LoadFromStream(S, static_cast<uint16_t>(C.Version));
        EXPECT_TRUE(S.AtEnd()) << C.Version;
        EXPECT_EQ(Cat.Description(), "Partner");
        EXPECT_EQ(Cat.Description2(), "P");
        EXPECT_EQ(Cat.CLS(), C.CLS) << C.Version;
        EXPECT_EQ(Cat.DisplayType(), rdAlways);
        EXPECT_EQ(Cat.RateClassDisplay(1), C.Advocacy) << C.Version;
        EXPECT_EQ(Cat.RateClassDisplay(4), C.Telephone) << C.Version;
        EXPECT_EQ(Cat.RateClassDisplay(12), C.Email) << C.Version;
        // The percentage is held in a Currency, so 15 % compares equal to 15 pounds.
        EXPECT_EQ(Cat.EnhancementR()->ActualValue(rcPreparation), Currency::FromPounds(15));
    }
}

TEST_F(Categories, TheBudgetRateIsTheFirstPartsPreparationRateAndSetsEveryPart)
{
    TTestBill Bill;
    TBillHub Hubs;
    TkrDataList List(&Bill, dtCategories, true);
    // Fills position 0, so that the category under test sits at 1. That position selects its entry
    // in each part's rates list, and a mix-up with the first entry would show.
    List.Add(nullptr, -1);
    auto* Cat = static_cast<TCategory*>(List.Add(nullptr, -1));
    ASSERT_EQ(Cat->ListIndex(), 1);
    auto Part = [] {
        std::vector<std::unique_ptr<TRates>> Rates;
        // Added one by one because a unique_ptr cannot be copied out of an initializer list. There
        // is one entry for each of the two categories.
        Rates.push_back(std::make_unique<TRates>());
        Rates.push_back(std::make_unique<TRates>());
        return Rates;
    };
    for (int i = 0; i < 3; ++i)
        Bill.PartRates.push_back(Part());

    // No current bill: nothing to read or set.
    EXPECT_EQ(Cat->BudgetRatesStr(), "0.00");
    Cat->SetBudgetRatesStr(QStringLiteral("150"));
    // The rates exist but the bill holding them is not current, so the 150 must not reach them.
    EXPECT_EQ(Bill.PartRates[0][1]->Preparation()->Amount(), Currency());

    // A bill without parts has nowhere to keep a rate, and says so.
    TTestBill NoParts;
    Hubs.Bill = &NoParts;
    Cat->SaveCellData(cgcBudgetRates, QStringLiteral("250"));
    EXPECT_EQ(Answers.Messages, QStringList{QStringLiteral("Add a part first: rates are kept in the parts")});
    EXPECT_EQ(Cat->BudgetRatesStr(), "0.00");

    Hubs.Bill = &Bill;
    Hub.Calls.clear();
    Cat->SaveCellData(cgcBudgetRates, QStringLiteral("150"));
    for (const auto& Rates : Bill.PartRates) {
        // One saved figure fills several rates: preparation and counsel take the full 150, and TC
        // takes a tenth of it, 15.
        EXPECT_EQ(Rates[1]->Preparation()->Amount(), Currency::FromPounds(150));
        EXPECT_EQ(Rates[1]->Counsel()->Amount(), Currency::FromPounds(150));
        EXPECT_EQ(Rates[1]->TC()->Amount(), Currency::FromPounds(15)); // auto-completed
        EXPECT_EQ(Rates[0]->Preparation()->Amount(), Currency()); // another category
    }
    EXPECT_EQ(Cat->DataString(cgcBudgetRates, false, false), "150.00");
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleCell %1").arg(int(cgcBudgetRates))));

    // A part whose list is short is skipped; a gap ends the loop, without
    // the column update.
    Bill.PartRates[0].pop_back();
    // Now the first part has no position 1 at all, while the third has one that is null. The entry
    // added next puts the null in the middle of the list, not at its end.
    Bill.PartRates[2][1].reset();
    Bill.PartRates[2].push_back(std::make_unique<TRates>());
    Hub.Calls.clear();
    Cat->SetBudgetRates(Currency::FromPounds(90));
    // Only the second part can take the 90: the loop passes over the first and reaches this one
    // before it meets the gap in the third.
    EXPECT_EQ(Bill.PartRates[1][1]->Preparation()->Amount(), Currency::FromPounds(90));
    EXPECT_FALSE(Hub.Calls.contains(QStringLiteral("UpdateVisibleCell %1").arg(int(cgcBudgetRates))));
    // Reading looks at the first part alone, so the result is zero even though the second part now
    // holds 90.
    EXPECT_EQ(Cat->BudgetRates(), Currency()); // the first part has no rates for it
}
