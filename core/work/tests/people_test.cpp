/*
 * Checks the people of a bill one object at a time: assignments, fee earners, counsel and the
 * enhancement settings, with their made-up texts, merges and stored forms. The stored forms are
 * the binary body, XML and the older tagged stream; the round-trip helpers write one object and
 * read into another through the same XMLTransfer, whose flag gives the direction. Older streams
 * are written value by value in the loader's order, and reaching their end shows that nothing was
 * skipped. Where an object asks its surroundings, a small bill or a service that installs itself
 * for the length of the test gives the answers.
 */
#include "core/work/counsel.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "core/work/people.h"
#include "core/work/peopleui.h"
#include "core/work/workassignment.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/tests/legacypeople.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/model/kr2people.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/partywork.h"

#include "tests/support/versionscope.h"

#include <gtest/gtest.h>

namespace {

using kr::test::StreamingVersionScope;

using kr::test::StreamingVersionScope;

class People : public ::testing::Test
{
protected:
    // Registration happens before the test body makes its first object, and again for every test.
    void SetUp() override { RegisterWorkClasses(); }
    TTestKarvell App;
};

// The object written in the binary body, then read into Into.
template <class T>
void BodyRoundTrip(T& From, T& Into, int Version = kr::CurrentDataVersion)
{
    // The bytes are copied out so that the writing scope can close before the reading one opens;
    // both use the same version, and fields that depend on it are written and read alike.
    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer, Version);
        // An empty node goes along because the open streaming scope, not a document, receives the
        // data.
        From.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    Into.XMLTransfer(false, TXmlNode());
    // Bytes left over mean that a field was written but not read back, or read in another size.
    EXPECT_TRUE(Buffer.AtEnd());
}

template <class T>
void XmlRoundTrip(T& From, T& Into)
{
    // No streaming scope is open, so the values go into the node. They are read from the document
    // in memory; no text is written or parsed in between.
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    From.XMLTransfer(true, Root);
    Into.XMLTransfer(false, Root);
}

// Assignments

TEST_F(People, AssignmentsOutsideABillAndTheirStoredForm)
{
    TWorkAssignment WA;
    // A new assignment points at fee earner 0, but without a bill there is no list to look the
    // name up in. The name is then the same as for -1, which links to nobody.
    EXPECT_EQ(WA.FeeEarnerIndex(), 0);
    EXPECT_EQ(WA.FeeEarnerName(), "Unassigned") << "no bill";
    WA.SetFeeEarnerIndex(-1);
    EXPECT_EQ(WA.FeeEarnerName(), "Unassigned");

    for (int32_t Linked : {0, 3, -1}) {
        TCounselAssignment CA;
        CA.SetCOunselIndex(Linked);
        TCounselAssignment FromBody;
        // The target starts at 7, a value no case uses, so a read that left the index alone would
        // show. This matters most for 0, which XML does not store: the missing child must turn 7
        // into 0.
        FromBody.SetCOunselIndex(7);
        BodyRoundTrip(CA, FromBody);
        EXPECT_EQ(FromBody.COunselIndex(), Linked);
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Item");
        CA.XMLTransfer(true, Root);
        EXPECT_EQ(bool(Root.FindChild("LinkedIndex")), Linked != 0) << "0 is the default";
        TCounselAssignment FromXml;
        FromXml.SetCOunselIndex(7);
        FromXml.XMLTransfer(false, Root);
        EXPECT_EQ(FromXml.COunselIndex(), Linked);
    }

    kr::ByteStream S;
    // The oldest layout here is the list item's head followed by the index alone.
    TagLegacyListItemHead(S);
    TagInt(S, 4);
    kr::ByteStream Read(S.Data());
    TWorkAssignment Old;
    Old.LoadFromStream(Read, 100);
    EXPECT_TRUE(Read.AtEnd());
    EXPECT_EQ(Old.FeeEarnerIndex(), 4);

    TWorkAssignment Copy;
    Copy.Assign(&Old);
    EXPECT_EQ(Copy.FeeEarnerIndex(), 4);
    TWorkAssignment Untouched;
    Untouched.SetFeeEarnerIndex(2);
    // An object of another class has no fee earner index to give, so the 2 must survive the call.
    TPartyWork NotAnAssignment;
    Untouched.Assign(&NotAnAssignment);
    EXPECT_EQ(Untouched.FeeEarnerIndex(), 2) << "only the inherited fields are copied";
}

// Fee earners

TEST_F(People, InitialsFromTheName)
{
    struct Case
    {
        const char* Name;
        const char* Initials;
    };
    // Names of three characters such as "Bob" and "A B" stand as they are. Longer ones give the
    // first letter of each word and the digits: "Trainee Clerk 2" becomes "TC2", and "12b" adds 12
    // without the b. An asterisk is dropped. The double space in "Partner  Two" makes the second
    // initial a space, giving "P ".
    for (const Case C : {Case{"Trainee Clerk 2", "TC2"}, Case{"Bob", "Bob"}, Case{"A B", "A B"},
                         Case{"Jane Mary Smith", "JMS"}, Case{"Grade A*", "GA"}, Case{"Partner  Two", "P "},
                         Case{"Senior Associate 12b", "SA12"}, Case{"Ann*e Hill", "AH"}}) {
        TFeeEarner FE;
        FE.SetDescription(QString::fromUtf8(C.Name));
        EXPECT_EQ(FE.Initials(), QString::fromUtf8(C.Initials)) << C.Name;
    }
    TFeeEarner Star;
    Star.SetDescription(QStringLiteral("A*"));
    EXPECT_EQ(Star.Initials(), "A^") << "a short name is the initials, asterisks replaced";
}

TEST_F(People, TypedInitials)
{
    // The prompt object has to exist before the asterisk is typed, since it collects the message
    // that would otherwise go to the user.
    TScriptedPrompt Prompts;
    TFeeEarner FE;
    FE.SetDescription(QStringLiteral("Trainee Clerk 2"));
    // The typed "tc2" matches the made "TC2" apart from its case, so nothing is stored and the
    // initials go on following the name. Renaming to "Paralegal 2" gives "P2"; stored initials
    // would have stayed.
    FE.SetInitials(QStringLiteral("tc2"));
    EXPECT_TRUE(FE.RawInitials().isEmpty()) << "typing the made initials stores nothing";
    FE.SetDescription(QStringLiteral("Trainee Costs 2"));
    EXPECT_EQ(FE.Initials(), "TC2");
    FE.SetDescription(QStringLiteral("Paralegal 2"));
    EXPECT_EQ(FE.Initials(), "P2");
    FE.SetInitials(QStringLiteral("J*S"));
    // The text is still accepted, with the asterisk turned into a caret, and the user is told
    // once.
    EXPECT_EQ(FE.RawInitials(), "J^S");
    EXPECT_EQ(Prompts.Messages, QStringList({"Sorry, the asterisk character is not allowed here."}));
}

TEST_F(People, UniqueNamesRenumberStoredInitials)
{
    TkrDataList List(nullptr, dtFeeEarners, true);
    for (const char* Name : {"Trainee Clerk 1", "Trainee Clerk 2"})
        static_cast<TFeeEarner*>(List.Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    auto* FE = static_cast<TFeeEarner*>(List.Add(nullptr, -1));
    // The initials are set while the name is still empty, so "TC1" is stored as typed. Naming the
    // person then meets two taken names, 1 and 2, and ends at 3; the number in the stored initials
    // moves along to "TC3".
    FE->SetInitials(QStringLiteral("TC1"));
    FE->SetDescription(QStringLiteral("Trainee Clerk 1"));
    EXPECT_EQ(FE->Description(), "Trainee Clerk 3");
    EXPECT_EQ(FE->Initials(), "TC3");
}

TEST_F(People, FeeEarnerMergeJoinsTexts)
{
    struct Case
    {
        const char* Own;
        const char* Other;
        const char* Result;
    };
    // Different initials are joined with a backslash, equal ones are kept once, and empty ones
    // give way to the other's. What counts is the stored text: with "" the kept person still shows
    // made initials, but these are not joined.
    for (const Case C : {Case{"CD", "AB", "CD \\ AB"}, Case{"AB", "AB", "AB"}, Case{"", "AB", "AB"}}) {
        TFeeEarner Kept;
        Kept.SetDescription(QStringLiteral("Kept person"));
        Kept.SetInitials(QString::fromLatin1(C.Own));
        TFeeEarner Merged;
        Merged.SetDescription(QStringLiteral("Merged person"));
        Merged.SetInitials(QString::fromLatin1(C.Other));
        Merged.SetFurtherRelevantInfo(QStringLiteral("Joined in May"));
        Kept.SetFurtherRelevantInfo(QStringLiteral("Works part time"));
        Kept.Merge(&Merged);
        EXPECT_EQ(Kept.RawInitials(), QString::fromLatin1(C.Result)) << C.Own << " + " << C.Other;
        // The two notes are joined by a full stop and two spaces, the kept person's first.
        EXPECT_EQ(Kept.FurtherRelevantInfo(), "Works part time.  Joined in May");
    }
}

TEST_F(People, FeeEarnerWithoutABill)
{
    TFeeEarner FE;
    // -1 stands for no category, and both category names then read "Unassigned".
    EXPECT_EQ(FE.CategoryIndex(), -1);
    EXPECT_EQ(FE.CategoryName(), "Unassigned");
    EXPECT_EQ(FE.SchCategoryName(), "Unassigned");
    // With no bill to search, the answer leans towards having work. The cached answer is -1, not
    // yet known, so this guess is not kept as a result.
    EXPECT_TRUE(FE.HasWork(true)) << "without a bill";
    EXPECT_EQ(FE.HasWorkCache(true), -1) << "nothing is cached without a bill";
    // -2 asks for a new category to be added. That needs a bill, so the index ends at -1 and the
    // -2 is not stored.
    FE.SetCategoryIndex(-2);
    EXPECT_EQ(FE.CategoryIndex(), -1) << "no bill to add a category to";
    EXPECT_FALSE(FE.Exporting());
}

TEST_F(People, FeeEarnerStoredForms)
{
    TFeeEarner FE;
    FE.SetDescription(QStringLiteral("Ann Hill"));
    // "AH1" differs from the "AH" made from the name; typing "AH" would have stored nothing and
    // left the initials untested. The two category indexes differ as well, so a swap on reading
    // would show.
    FE.SetInitials(QStringLiteral("AH1"));
    FE.SetCategoryIndex(2);
    FE.SetSchCategoryIndex(0);
    FE.SetFurtherRelevantInfo(QStringLiteral("Costs lawyer"));
    FE.EnhancementW()->SetActualValue(rcPreparation, Currency::FromPounds(15));
    FE.SaveEnhancement();

    TFeeEarner FromBody;
    BodyRoundTrip(FE, FromBody);
    TFeeEarner FromXml;
    XmlRoundTrip(FE, FromXml);
    // The loop checks what both forms carry by themselves. The enhancement is left out of it
    // because only one of them holds the amounts.
    for (TFeeEarner* Read : {&FromBody, &FromXml}) {
        EXPECT_EQ(Read->Description(), "Ann Hill");
        EXPECT_EQ(Read->RawInitials(), "AH1");
        EXPECT_EQ(Read->CategoryIndex(), 2);
        EXPECT_EQ(Read->SchCategoryIndex(), 0);
        EXPECT_EQ(Read->FurtherRelevantInfo(), "Costs lawyer");
    }
    // In the body the enhancement is an index into the shared table, which
    // the file writes ahead of the tree; in XML it stands inline.
    EXPECT_EQ(FromXml.EnhancementR()->ActualValue(rcPreparation), Currency::FromPounds(15));

    // Files up to data version 210 could hold an asterisk.
    TFeeEarner Old;
    FeeEarnerObj KR2;
    KR2.FeeEarnerName = QStringLiteral("Old Hand");
    // The conversion keeps the asterisk, whereas SetInitials would replace it. That makes it the
    // way to get "A*B" into the node written below.
    KR2.Initials = QStringLiteral("A*B");
    QStringList Errors;
    QStringList Warnings;
    Old.ConvertKR2File(KR2, Errors, Warnings, false, false);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    Old.XMLTransfer(true, Root);
    for (const auto& [Version, Initials] : {std::pair{210, "A^B"}, std::pair{211, "A*B"}}) {
        // The node is the same both times and only the version differs. Reading at 210 turns "A*B"
        // into "A^B"; at 211 the text is taken as it stands.
        StreamingVersionScope At(Version);
        TFeeEarner Read;
        Read.XMLTransfer(false, Root);
        EXPECT_EQ(Read.RawInitials(), QString::fromLatin1(Initials)) << Version;
    }
}

TEST_F(People, FeeEarnerOlderTaggedForm)
{
    // The two versions lie on either side of the point where the further information joined the
    // stream. At 189 the field must come out empty and the stream still end exactly.
    for (int Version : {189, 190}) {
        kr::ByteStream S;
        TagLegacyWork(S, Version, QStringLiteral("Ann Hill"));
        WriteTag(S, 0, 0); // the enhancement object
        TagLegacyListItemHead(S, 0);
        kr::test::TagLegacySetUnits(S, Currency::FromPounds(20), Version);
        TagInt(S, 0); // exclusion
        TagText(S, QStringLiteral("AH"));
        // The order is easily swapped: the first number, 1, is the Sch category and the second, 3,
        // the category.
        TagInt(S, 1);
        TagInt(S, 3);
        if (Version >= 190)
            TagText(S, QStringLiteral("Notes for the bill"));
        kr::ByteStream Read(S.Data());
        TFeeEarner FE;
        FE.LoadFromStream(Read, Version);
        EXPECT_TRUE(Read.AtEnd()) << Version;
        EXPECT_EQ(FE.Description(), "Ann Hill");
        EXPECT_EQ(FE.RawInitials(), "AH");
        EXPECT_EQ(FE.SchCategoryIndex(), 1);
        EXPECT_EQ(FE.CategoryIndex(), 3);
        EXPECT_EQ(FE.FurtherRelevantInfo(), Version >= 190 ? "Notes for the bill" : "");
        // The rate set written after the item head becomes the enhancement, so its 20 shows up as
        // the preparation amount.
        EXPECT_EQ(FE.EnhancementR()->ActualValue(rcPreparation), Currency::FromPounds(20));
    }
}

TEST_F(People, FeeEarnerFromAVersion2File)
{
    struct Case
    {
        bool ExclEnh;
        bool Keep;
        TExcludeEnh Exclude;
    };
    // ExclEnh decides first: true gives "yes" even with Keep on. When it is false, Keep chooses
    // between "never" and "no".
    for (const Case C : {Case{true, true, eeYes}, Case{false, true, eeNever}, Case{false, false, eeNo}}) {
        FeeEarnerObj KR2;
        KR2.FeeEarnerName = QStringLiteral("Partner");
        KR2.Initials = QStringLiteral("PT");
        KR2.RatesIndex = 1;
        KR2.LARatesIndex = 2;
        // This excludes the person and is separate from ExclEnh, which concerns the enhancement
        // alone. It stays true in all three cases while the expected exclusion setting changes.
        KR2.Exclude = true;
        KR2.DisplayIndex = 5;
        KR2.PrepEnh = 30;
        KR2.ProcEnh = 10;
        KR2.ExclEnh = C.ExclEnh;
        TFeeEarner FE;
        QStringList Errors;
        QStringList Warnings;
        FE.ConvertKR2File(KR2, Errors, Warnings, C.Keep, true);
        EXPECT_EQ(FE.Description(), "Partner");
        EXPECT_EQ(FE.RawInitials(), "PT");
        EXPECT_EQ(FE.CategoryIndex(), 1);
        EXPECT_EQ(FE.SchCategoryIndex(), 2);
        EXPECT_TRUE(FE.ActuallyExcluded());
        EXPECT_EQ(FE.KR2DisplayIndex(), 5);
        const TEnhancementItem* E = FE.EnhancementR();
        // The older file has two enhancement figures for many rate classes. Preparation takes the
        // 30, advocacy and counsel both take the 10, and rcTW is left at 0.
        EXPECT_EQ(E->ActualValue(rcPreparation), Currency::FromPounds(30));
        EXPECT_EQ(E->ActualValue(rcAdvocacy), Currency::FromPounds(10));
        EXPECT_EQ(E->ActualValue(rcCounsel), Currency::FromPounds(10));
        EXPECT_EQ(E->ActualValue(rcTW), Currency());
        EXPECT_EQ(E->Exclude(), C.Exclude);
        EXPECT_TRUE(Errors.isEmpty() && Warnings.isEmpty());
    }
}

// Counsel

// A current bill with a funding display, for the legal-aid flag of new
// counsel.
class FundingBill final : public TKRWork, public TCategoryBill
{
public:
    // The test sets these two before it makes each counsel; the other answers of this bill do
    // nothing.
    uint8_t Display = 0;
    bool DefaultCLS = false;
    uint8_t ShowCLSIP() const override { return Display; }
    bool GetDefaultIsCLS() const override { return DefaultCLS; }
    bool CategoryHasEmbeddedDisbs(const QString&) const override { return false; }
    void UpdateEmbeddedDisbsForCategory(const QString&, bool) override {}
    void UpdateFEOnMergeCategories(TCategory*, TCategory*, const QString&) override {}
    void UpdateRatesOnMergeCategories(TCategory*, TCategory*) override {}
    void UpdateDefaultCategories(const QString&, const QString&) override {}
};

class CurrentBillHub final : public TWorkUIService
{
public:
    // The hub keeps a plain pointer, so the bill must outlive it. Declaring the bill first ensures
    // this, as locals are destroyed in reverse order.
    explicit CurrentBillHub(TKRWork* Bill) : FBill(Bill) { FPrevious = InstallWorkUIService(this); }
    ~CurrentBillHub() override { InstallWorkUIService(FPrevious); }
    TKRWork* CurrentBill() const override { return FBill; }

private:
    TKRWork* FBill;
    TWorkUIService* FPrevious = nullptr;
};

TEST_F(People, NewCounselTakesLegalAidFromTheBill)
{
    // This counsel is made before any hub is installed, so there is no bill to ask and the flag
    // stays off.
    EXPECT_FALSE(TCounsel().CLS()) << "no current bill";
    FundingBill Bill;
    CurrentBillHub Hub(&Bill);
    struct Case
    {
        uint8_t Display;
        bool DefaultCLS;
        bool CLS;
    };
    // With display 0 the bill's default decides, so both its values are tried. Display 2 makes
    // legal-aid counsel, and 1, 3, 4 and 5 do not. For these the default is set to the opposite of
    // the expected flag, so the result cannot have come from it.
    for (const Case C : {Case{0, true, true}, Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                         Case{3, true, false}, Case{4, true, false}, Case{5, true, false}}) {
        Bill.Display = C.Display;
        Bill.DefaultCLS = C.DefaultCLS;
        // The flag is taken on creation, so both bill settings must be in place before this line.
        TCounsel Counsel;
        EXPECT_EQ(Counsel.CLS(), C.CLS) << int(C.Display);
        EXPECT_EQ(Counsel.SFVatRateStr(), "As Part");
        EXPECT_EQ(Counsel.SFLocation(), sfclSuccessFee);
    }
}

TEST_F(People, CounselFlagsAndTexts)
{
    TCounsel Counsel;
    // The two flags are tied in both directions: switching the fixed fee on brings legal aid with
    // it, and switching legal aid off takes the fixed fee away.
    Counsel.SetFGF(true);
    EXPECT_TRUE(Counsel.CLS()) << "a fixed graduated fee is legal aid";
    Counsel.SetCLS(false);
    EXPECT_FALSE(Counsel.FGF());

    Counsel.SetSuccessFeePercentageStr(QStringLiteral("25"));
    EXPECT_EQ(Counsel.SuccessFeePercentage(), Currency::FromPounds(25));
    Counsel.SetCLS(true);
    // Only this getter hides the percentage. The 25 is still stored, as DataString shows, and the
    // 12.5 set next can be read as text while the counsel is still legal aid.
    EXPECT_EQ(Counsel.SuccessFeePercentage(), Currency()) << "legal-aid counsel has no success fee";
    EXPECT_EQ(Counsel.DataString(cgcSuccessFeePercentage, false, false), "25");
    Counsel.SetSuccessFeePercentage(Money("12.5"));
    EXPECT_EQ(Counsel.SuccessFeePercentageStr(), "12.5");

    Counsel.SetSFVatRateStr(QStringLiteral("20"));
    EXPECT_EQ(Counsel.SFVatRateStr(), "20");
    Counsel.SetSFVatRateStr(QStringLiteral("as part"));
    // "As Part" is stored as -1 pound and recognised in any case, so code using the rate must
    // treat -1 as a marker and not as a percentage.
    EXPECT_EQ(Counsel.SFVatRate(), Currency::FromPounds(-1));

    struct LocationCase
    {
        const char* Text;
        TSuccessFeeCounselLocation Location;
    };
    // Unlike the VAT text, these texts must match in case: "end of bill" is not recognised and
    // falls back to the success-fee location, as the empty text does.
    for (const LocationCase C : {LocationCase{"End of Bill", sfclEndoFBill},
                                 LocationCase{"End of each relevant Part", sfclEachPart},
                                 LocationCase{"end of bill", sfclSuccessFee}, LocationCase{"", sfclSuccessFee}}) {
        // The location is first set to something other than the expected one, so a call that
        // changed nothing would fail. If "each part" is expected it starts at the end of the bill,
        // otherwise at each part.
        Counsel.SetSFLocation(sfclEachPart == C.Location ? sfclEndoFBill : sfclEachPart);
        Counsel.SetSFLocationStr(QString::fromLatin1(C.Text));
        EXPECT_EQ(Counsel.SFLocation(), C.Location) << C.Text;
    }
    EXPECT_EQ(Counsel.SFLocationStr(), "With Solicitor's Success Fee");

    struct InitialsCase
    {
        const char* Name;
        const char* Initials;
    };
    // A name of three characters is kept whole. Otherwise each word gives one letter, so "QC" adds
    // only its Q and four words make "MAJQ".
    for (const InitialsCase C : {InitialsCase{"", ""}, InitialsCase{"Joe", "Joe"},
                                 InitialsCase{"Mary Anne Jones QC", "MAJQ"}}) {
        TCounsel Named;
        Named.SetDescription(QString::fromLatin1(C.Name));
        EXPECT_EQ(Named.Initials(), QString::fromLatin1(C.Initials)) << C.Name;
    }
    TCounsel Unassigned;
    Unassigned.SetDescription(QStringLiteral("Unassigned"));
    EXPECT_FALSE(Unassigned.Exporting());
    Unassigned.SetExcluded(true);
    EXPECT_FALSE(Unassigned.ActuallyExcluded()) << "counsel cannot be excluded";
}

TEST_F(People, CounselSettersMarkTheFileChanged)
{
    // The success-fee VAT rate and location used to be stored silently.
    TCounsel Counsel;
    // The recorder starts after the counsel exists, so it sees only calls made by the setters
    // below.
    TRecordingUI Hub;
    Counsel.SetSFVatRate(Currency::FromPounds(20));
    // Setting the same rate again must not mark the file as changed, hence one call in total.
    Counsel.SetSFVatRate(Currency::FromPounds(20));
    EXPECT_EQ(Hub.Calls.count("ChangeData"), 1);
    Hub.Calls.clear();
    Counsel.SetSFLocationStr(QStringLiteral("End of Bill"));
    Counsel.SetSFLocationStr(QStringLiteral("End of Bill"));
    EXPECT_EQ(Hub.Calls.count("ChangeData"), 1);
    // The calculation thread is stopped before anything else is called, so it is not running while
    // the value changes.
    EXPECT_EQ(Hub.Calls.first(), "StopCalcThread");
}

TEST_F(People, CounselTakesOverANewRateSet)
{
    TCounsel Counsel;
    auto Rates = std::make_unique<TCounselRates>();
    Rates->Preparation()->SetAmount(Currency::FromPounds(300));
    // After the move Rates is empty, so the plain pointer is kept to recognise the set afterwards.
    // The counsel owns it from then on and has become its parent.
    TCounselRates* Given = Rates.get();
    TRecordingUI Hub;
    Counsel.SetRates(std::move(Rates));
    EXPECT_EQ(Counsel.Rates(), Given);
    EXPECT_EQ(Given->Parent(), &Counsel);
    EXPECT_EQ(Counsel.RateStr(), Given->SingleStr());
    EXPECT_TRUE(Hub.Calls.contains("ChangeData"));
    Counsel.SetBudgetRatesStr(QStringLiteral("250"));
    EXPECT_EQ(Counsel.BudgetRates(), Currency::FromPounds(250));
    // Budget rates show two decimals, so "250" comes back as "250.00", while the success fee
    // percentage shows "12.5" as it is.
    EXPECT_EQ(Counsel.BudgetRatesStr(), "250.00");
}

TEST_F(People, CounselMerge)
{
    struct Case
    {
        const char* Name;
        const char* OwnSF;
        const char* OwnCosts;
        const char* OwnVat;
        const char* SF;
        TSuccessFeeCounselLocation Location;
        const char* Costs;
        const char* Vat;
    };
    // Values that belong together are taken together or not at all. An own success fee of 10 keeps
    // its location too. Own costs of 300 leave the VAT at 0 instead of taking the other's 100, and
    // an own VAT of 60 leaves the costs at 0 instead of 500.
    const Case Cases[] = {
        {"no own success fee", "0", "0", "0", "20", sfclEndoFBill, "500", "100"},
        {"own success fee kept", "10", "0", "0", "10", sfclSuccessFee, "500", "100"},
        {"own assessed costs kept", "0", "300", "0", "20", sfclEndoFBill, "300", "0"},
        {"own assessed VAT kept", "0", "0", "60", "20", sfclEndoFBill, "0", "60"},
    };
    for (const Case& C : Cases) {
        TCounsel A;
        A.SetAccountNumber(QStringLiteral("1A"));
        A.SetSuccessFeePercentage(Money(C.OwnSF));
        A.SetAssessedClaim1Costs(Money(C.OwnCosts));
        A.SetAssessedClaim1Vat(Money(C.OwnVat));
        TCounsel B;
        B.SetAccountNumber(QStringLiteral("2B"));
        B.SetLeader(true);
        B.SetSuccessFeePercentage(Currency::FromPounds(20));
        B.SetSFLocation(sfclEndoFBill);
        B.SetAssessedClaim1Costs(Currency::FromPounds(500));
        B.SetAssessedClaim1Vat(Currency::FromPounds(100));
        B.SetLTMID(QStringLiteral("L2"));
        A.Merge(&B);
        EXPECT_EQ(A.SuccessFeePercentage(), Money(C.SF)) << C.Name;
        EXPECT_EQ(A.SFLocation(), C.Location) << C.Name;
        EXPECT_EQ(A.AssessedClaim1Costs(), Money(C.Costs)) << C.Name;
        EXPECT_EQ(A.AssessedClaim1Vat(), Money(C.Vat)) << C.Name;
        // The remaining fields do not depend on the case: being a leader carries over, account
        // numbers are joined with a plus sign, and an empty LTMID takes the other's.
        EXPECT_TRUE(A.Leader());
        EXPECT_EQ(A.AccountNumber(), "1A + 2B");
        EXPECT_EQ(A.LTMID(), "L2");
    }
}

TEST_F(People, CounselStoredForms)
{
    TCounsel Counsel;
    Counsel.SetDescription(QStringLiteral("Mary Jones"));
    Counsel.SetLeader(true);
    Counsel.SetAccountNumber(QStringLiteral("0A123"));
    Counsel.SetBudgetRates(Currency::FromPounds(200));
    // Legal-aid counsel would report a success fee of 0, so the flag is set off explicitly before
    // the 25 is given.
    Counsel.SetCLS(false);
    Counsel.SetSuccessFeePercentage(Currency::FromPounds(25));
    Counsel.SetSFLocation(sfclEachPart);
    Counsel.SetAssessedClaim1Costs(Money("1000.5"));
    Counsel.SetAssessedClaim1Vat(Money("200.1"));
    Counsel.SetSFVatRate(Currency::FromPounds(20));
    Counsel.SetFurtherInfo(QStringLiteral("Of the Inner Temple"));
    Counsel.SetLTMID(QStringLiteral("LTM7"));

    // The two flags say whether the later texts are expected; a body written for an older version
    // leaves them out, and they must then read as empty.
    auto Check = [](const TCounsel& Read, bool Info, bool Ltmid, const char* Where) {
        EXPECT_EQ(Read.Description(), "Mary Jones") << Where;
        EXPECT_TRUE(Read.Leader()) << Where;
        EXPECT_EQ(Read.AccountNumber(), "0A123") << Where;
        EXPECT_EQ(Read.BudgetRates(), Currency::FromPounds(200)) << Where;
        // The budget rate of 200 is also found as the counsel rate in the rate set, so both must
        // come back together.
        EXPECT_EQ(Read.Rates()->Counsel()->Amount(), Currency::FromPounds(200)) << Where;
        EXPECT_EQ(Read.SuccessFeePercentage(), Currency::FromPounds(25)) << Where;
        EXPECT_EQ(Read.SFLocation(), sfclEachPart) << Where;
        EXPECT_EQ(Read.AssessedClaim1Costs(), Money("1000.5")) << Where;
        EXPECT_EQ(Read.AssessedClaim1Vat(), Money("200.1")) << Where;
        EXPECT_EQ(Read.SFVatRate(), Currency::FromPounds(20)) << Where;
        EXPECT_EQ(Read.FurtherInfo(), Info ? "Of the Inner Temple" : "") << Where;
        EXPECT_EQ(Read.LTMID(), Ltmid ? "LTM7" : "") << Where;
    };
    TCounsel FromBody;
    BodyRoundTrip(Counsel, FromBody);
    Check(FromBody, true, true, "body");
    TCounsel FromXml;
    XmlRoundTrip(Counsel, FromXml);
    Check(FromXml, true, true, "xml");
    // The texts' version gates, in the body.
    for (const auto& [Version, Info, Ltmid] : {std::tuple{227, false, false}, std::tuple{228, true, false},
                                               std::tuple{254, true, false}, std::tuple{255, true, true}}) {
        // A new counsel is read for each version, so no text is left over from the previous round.
        // 227 and 228 lie on either side of the further information, 254 and 255 of the LTMID.
        TCounsel Read;
        BodyRoundTrip(Counsel, Read, Version);
        Check(Read, Info, Ltmid, "gate");
    }
}

// The older tagged form of a counsel of that version.
QByteArray LegacyCounsel(int Version)
{
    // Each version test adds the values that entered the stream at that point. A value in the
    // wrong place would shift all later ones, so the order of the blocks matters as much as their
    // conditions.
    kr::ByteStream S;
    TagLegacyWork(S, Version, QStringLiteral("Old Counsel"));
    auto Rates = [&] {
        TagLegacyListItemHead(S, 0);
        kr::test::TagLegacySetUnits(S, Currency::FromPounds(150), Version);
    };
    if (Version >= 26) {
        TagBool(S, true);
        TagText(S, QStringLiteral("AC1"));
    }
    // Versions 30 to 34 take this branch, with the rates straight after the account number and at
    // most one flag. Version 32 therefore writes the rates and a true flag, then nothing more.
    // Versions 26 to 29 and from 35 on go through the other branch.
    if (Version >= 30 && Version <= 34) {
        Rates();
        if (Version >= 31)
            TagBool(S, true);
    } else if (Version >= 26) {
        // The cases do not look for this 9, but it stands ahead of the rates and has to be read
        // past for the rest to line up.
        if (Version >= 27)
            TagMoney(S, Currency::FromPounds(9));
        if (Version >= 30)
            Rates();
        if (Version >= 31)
            TagBool(S, false);
        if (Version >= 68)
            TagBool(S, false);
        if (Version >= 92)
            TagMoney(S, Currency::FromPounds(15));
        // The number has a bit set above the lowest byte, and the expected location is still the
        // end of the bill. Only the low part may count when it is read.
        if (Version >= 94)
            TagInt(S, 0x0100 | sfclEndoFBill);
    }
    if (Version >= 102) {
        // The 700 is expected as the assessed costs from version 102 on; older streams leave them
        // at 0.
        TagMoney(S, Currency::FromPounds(700));
        TagMoney(S, Currency::FromPounds(140));
    }
    if (Version >= 103)
        TagMoney(S, Currency::FromPounds(20));
    return S.Data();
}

TEST_F(People, CounselOlderTaggedForm)
{
    struct Case
    {
        int Version;
        bool CLS;
        bool FGF;
        const char* SF;
        TSuccessFeeCounselLocation Location;
        const char* Costs;
        const char* SFVat;
    };
    // Version 32 reads no legal-aid flag: creation's value (false) stays.
    const Case Cases[] = {
        {32, false, true, "0", sfclSuccessFee, "0", "-1"},  {67, true, false, "0", sfclSuccessFee, "0", "-1"},
        {93, false, false, "15", sfclSuccessFee, "0", "-1"}, {102, false, false, "15", sfclEndoFBill, "700", "-1"},
        {110, false, false, "15", sfclEndoFBill, "700", "20"},
    };
    // The versions show what each step adds. The success fee is 0 at 67 and 15 at 93. The location
    // is the default at 93 and the end of the bill at 102. The VAT rate is still -1, as the part,
    // at 102 and becomes 20 at 110.
    for (const Case& C : Cases) {
        kr::ByteStream Read(LegacyCounsel(C.Version));
        TCounsel Counsel;
        Counsel.LoadFromStream(Read, C.Version);
        EXPECT_TRUE(Read.AtEnd()) << C.Version;
        EXPECT_EQ(Counsel.Description(), "Old Counsel") << C.Version;
        EXPECT_TRUE(Counsel.Leader()) << C.Version;
        EXPECT_EQ(Counsel.AccountNumber(), "AC1") << C.Version;
        EXPECT_EQ(Counsel.Rates()->Preparation()->Amount(), Currency::FromPounds(150)) << C.Version;
        EXPECT_EQ(Counsel.CLS(), C.CLS) << C.Version;
        EXPECT_EQ(Counsel.FGF(), C.FGF) << C.Version;
        EXPECT_EQ(Counsel.SuccessFeePercentageStr(), C.SF) << C.Version;
        EXPECT_EQ(Counsel.SFLocation(), C.Location) << C.Version;
        EXPECT_EQ(Counsel.AssessedClaim1Costs(), Money(C.Costs)) << C.Version;
        EXPECT_EQ(Counsel.SFVatRate(), Money(C.SFVat)) << C.Version;
    }
}

// Enhancement settings

class UndoHub final : public TPeopleUIService
{
public:
    // Like the other hubs, this one takes over the service and hands it back when it goes out of
    // scope.
    UndoHub() { FPrevious = InstallPeopleUIService(this); }
    ~UndoHub() override { InstallPeopleUIService(FPrevious); }
    QStringList Edits;
    void CreateUserEdit(TPeopleUndoType, const QString& OldValue, const QString& NewValue) override
    {
        // Old and new text are joined into one line, so a change from an empty text starts with a
        // space and the arrow.
        Edits << OldValue + QStringLiteral(" -> ") + NewValue;
    }

private:
    TPeopleUIService* FPrevious = nullptr;
};

TEST_F(People, EnhancementSettingsPickListsAndJustification)
{
    TEnhancementSettings Settings;
    EXPECT_TRUE(Settings.Enabled());
    QStringList Values;
    Settings.GetAttendanceEnhancementValues(Values);
    // The two fixed choices come first and are there even without any individual enhancement;
    // those follow as the marker with the amount in brackets.
    EXPECT_EQ(Values, QStringList({"Exclude", "None"}));
    auto* E = static_cast<TIndividualEnh*>(Settings.Individuals()->Add(nullptr, -1));
    E->SetMarker(QStringLiteral("M"));
    E->SetEnhAmountStr(QStringLiteral("25"));
    // Text that is not a number is ignored and the 25 stays, as "M(25)" shows below.
    E->SetEnhAmountStr(QStringLiteral("lots"));
    // The list is emptied between calls so that each comparison sees the values of one call alone.
    Values.clear();
    Settings.GetAttendanceEnhancementValues(Values);
    EXPECT_EQ(Values, QStringList({"Exclude", "None", "M(25)"}));
    Values.clear();
    TEnhancementSettings::GetExcludeEnhValues(Values);
    EXPECT_EQ(Values, QStringList({"No", "Yes", "Never", "Always"}));

    // The recorder is installed only now, so just the two description changes can reach it.
    UndoHub Undo;
    Settings.SetDescription(QStringLiteral("Complex case"));
    Settings.SetDescription(QStringLiteral("Complex case"));
    EXPECT_EQ(Undo.Edits, QStringList({" -> Complex case"})) << "the same text records nothing";
}

TEST_F(People, EnhancementSettingsStoredForms)
{
    TEnhancementSettings Settings;
    Settings.SetDescription(QStringLiteral("Urgency"));
    // The entries are in order neither by name nor by amount, so a form that sorted them would
    // fail the comparison.
    for (const auto& [Marker, Amount] : {std::pair{"Urgent", 50}, std::pair{"Novel", 25}}) {
        auto* E = static_cast<TIndividualEnh*>(Settings.Individuals()->Add(nullptr, -1));
        E->SetMarker(QString::fromLatin1(Marker));
        E->SetEnhAmount(Amount);
    }
    auto Check = [](TEnhancementSettings& Read, const char* Where) {
        EXPECT_EQ(Read.Description(), "Urgency") << Where;
        QStringList Values;
        Read.GetAttendanceEnhancementValues(Values);
        EXPECT_EQ(Values, QStringList({"Exclude", "None", "Urgent(50)", "Novel(25)"})) << Where;
    };
    TEnhancementSettings FromBody;
    BodyRoundTrip(Settings, FromBody);
    Check(FromBody, "body");
    EXPECT_TRUE(FromBody.Enabled());
    TEnhancementSettings FromXml;
    XmlRoundTrip(Settings, FromXml);
    Check(FromXml, "xml");
    EXPECT_TRUE(FromXml.Enabled());

    // A node without "Enabled" reads as off, although new settings are on.
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Item");
    TEnhancementSettings Bare;
    Bare.XMLTransfer(false, Root);
    EXPECT_FALSE(Bare.Enabled());

    kr::ByteStream S;
    TagLegacyListItemHead(S);
    // The layout holds more than the settings still keep: two texts, a number and an empty list
    // have to be read past before the individual enhancements. The false after the description
    // does not turn the settings off, as Enabled() is expected to be true.
    TagText(S, QStringLiteral("Old justification"));
    TagBool(S, false);
    TagText(S, QStringLiteral("dropped"));
    TagText(S, QStringLiteral("dropped"));
    TagInt(S, 7);
    TagEmptyList(S, dtPeriodicEnh);
    WriteTag(S, 0, 0);
    WriteTaggedByte(dtIndividualEnh, S, 0);
    TagInt(S, 1);
    TagLegacyListItemHead(S, 3002);
    // The amount comes before the marker, and together they give "Old(40)".
    TagInt(S, 40);
    TagText(S, QStringLiteral("Old"));
    TagInt(S, -1);
    kr::ByteStream Read(S.Data());
    TEnhancementSettings Old;
    Old.LoadFromStream(Read, 100);
    EXPECT_TRUE(Read.AtEnd());
    EXPECT_EQ(Old.Description(), "Old justification");
    EXPECT_TRUE(Old.Enabled());
    QStringList Values;
    Old.GetAttendanceEnhancementValues(Values);
    EXPECT_EQ(Values, QStringList({"Exclude", "None", "Old(40)"}));
}

TEST_F(People, EnhancementSettingsMerge)
{
    TEnhancementSettings A;
    A.SetDescription(QStringLiteral("First"));
    TEnhancementSettings B;
    B.SetDescription(QStringLiteral("Second"));
    // The enhancement is added to B alone, so a count of 1 in A afterwards shows that merging
    // carried it over.
    static_cast<TIndividualEnh*>(B.Individuals()->Add(nullptr, -1))->SetEnhAmount(10);
    A.Merge(&B);
    // The descriptions are joined with a blank line between them.
    EXPECT_EQ(A.Description(), "First\r\n\r\nSecond");
    EXPECT_EQ(A.Individuals()->Count(), 1);

    TIndividualEnh X;
    X.SetMarker(QStringLiteral("X"));
    X.SetEnhAmount(10);
    TIndividualEnh Y;
    Y.SetMarker(QStringLiteral("Y"));
    Y.SetEnhAmount(30);
    X.Merge(&Y);
    // Amounts are not added up: 10 and 30 give 30 and not 40. The markers are joined with a
    // backslash, as initials are when fee earners merge.
    EXPECT_EQ(X.EnhAmount(), 30);
    EXPECT_EQ(X.Marker(), "X \\ Y");
}

// A bill as fee earners see it: categories, and fee earners with
// disbursements embedded in their attendances.
class EmbeddingBill final : public TKRWork, public TFeeEarnerBill
{
public:
    static const TkrClassInfo& StaticClass()
    {
        // The record is made on the first call and lasts for the rest of the run, so the returned
        // reference stays valid.
        static const TkrClassInfo Info{"TBill", &TKRWork::StaticClass(), nullptr};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }

    // Both lists have the bill as parent, which places the fee earners and categories added to
    // them inside a bill. In the tests above they had none.
    TkrDataList Categories{this, dtCategories, true};
    TkrDataList FeeEarners{this, dtFeeEarners, true};
    QStringList Updated;

    QString FeeEarnerName(int) const override { return QString(); }
    TCategory* FeeEarnerCategory(int Position) const override
    {
        // A position outside the list, such as the -1 of a fee earner without a category, gives
        // null.
        return Categories.IndexInRange(Position) ? static_cast<TCategory*>(Categories.GetItem(Position)) : nullptr;
    }
    int FeeEarnerCategoryIndex(const QString&) const override { return -1; }
    int AddFeeEarnerCategory(const QString&, bool) override { return -1; }
    // Saying yes for every fee earner leaves the change of funding, the check setting and the
    // presence of both categories to decide whether the question is asked.
    bool FeeEarnerHasEmbeddedDisbs(int) const override { return true; }
    void UpdateEmbeddedDisbs(const QString& Name, bool CLS) override
    {
        // The funding is written behind the name, so the list shows whose disbursements were
        // updated and to what.
        Updated << Name + (CLS ? QStringLiteral(" CLS") : QStringLiteral(" IP"));
    }
    bool FeeEarnerHasWork(TFeeEarner*, bool) override { return false; }
    void ReassignWAOnMergeFE(TFeeEarner*, TFeeEarner*) override {}
};

TEST_F(People, ChangingFundingAsksAboutEmbeddedDisbursements)
{
    TScriptedPrompt Prompts;
    EmbeddingBill Bill;
    // Categories 0 and 2 are not legal aid and category 1 is, so moving from 0 to 1 and from 1 to
    // 2 both change the funding.
    for (bool CLS : {false, true, false})
        static_cast<TCategory*>(Bill.Categories.Add(nullptr, -1))->SetCLS(CLS);
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners.Add(nullptr, -1));
    FE->SetDescription(QStringLiteral("Ann"));
    FE->SetCategoryIndex(0);
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << "no category before";
    // Answers are laid out before the call that asks. Cancelling must leave the category at 0 and
    // update nothing: the list checked further down holds only the entry from the accepted change.
    Prompts.Script({TPromptAnswer::Cancel});
    FE->SetCategoryIndex(1);
    EXPECT_EQ(FE->CategoryIndex(), 0) << "cancelled";
    EXPECT_EQ(Prompts.Questions.size(), 1);
    Prompts.Script({TPromptAnswer::Ok});
    FE->SetCategoryIndex(1);
    EXPECT_EQ(FE->CategoryIndex(), 1);
    EXPECT_EQ(Bill.Updated, QStringList({"Ann CLS"}));
    // Going from 1 to 2 changes the funding back, which would bring up a third question if the
    // check were still on.
    FE->SetCheckDisbs(false);
    FE->SetCategoryIndex(2);
    EXPECT_EQ(Prompts.Questions.size(), 2) << "not asked with the check off";
    // The check is on again, so the missing question below is due to -1 alone.
    FE->SetCheckDisbs(true);
    FE->SetCategoryIndex(-1);
    EXPECT_EQ(Prompts.Questions.size(), 2) << "no new category, no question";
}

} // namespace
