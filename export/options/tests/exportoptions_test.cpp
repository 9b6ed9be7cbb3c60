// The export options container and its phrases: lookups by id and name in
// the application's and in templates' containers, the use-local rule, the
// XML node of the phrases file and its round trip, clearing, the upgrades
// and legacy values read on loading, the version-2 import, the bill section
// defaults and the editor's lists by bill kind.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/kr2settings.h"
#include "core/framework/kroptions.h"
#include "core/framework/krxml.h"
#include "core/framework/tokens.h"
#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/generalexportoptions.h"
#include "export/options/propertyphrases.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// An export template as a container sees its owner.
class FakeTemplate : public TGridObject, public TExportTemplateKindOwner
{
public:
    // The kind is fixed when the template is made; a container given this owner reads it to choose
    // which option sets a search by name goes through.
    explicit FakeTemplate(TExportTemplateKind Kind) : FKind(Kind) {}
    TExportTemplateKind ExportTemplateKind() const override { return FKind; }

private:
    TExportTemplateKind FKind;
};

// Installs a fresh application container for each test.
class ExportOptions : public ::testing::Test
{
protected:
    // Installing returns the container that was installed before, which is kept so that TearDown
    // can put it back. App is a member, made before SetUp and destroyed after TearDown, so the
    // installed pointer never outlives it.
    void SetUp() override { FPrevious = kr::InstallExportOptions(&App); }
    void TearDown() override { kr::InstallExportOptions(FPrevious); }

    // Declared before App, so it is constructed first and destroyed last. Tests reach it for the
    // local spell check setting and the budgeting edition switch.
    TTestKarvell Karvell;
    TExportOptions App;
    TExportOptions* FPrevious = nullptr;
};

QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

// The element Path ("BillExport/ItemID2220/Phrase") of a document made
// from Xml, the root being "ExportPhrases".
struct TPhrasesDocument
{
    // The document is a member so that it lives as long as this struct, and with it the nodes that
    // Root hands out.
    explicit TPhrasesDocument(const char* Xml) { Doc.LoadFromBytes(QByteArray(Xml)); }
    TXmlNode Root() const { return Doc.Root(); }
    TXmlDocument Doc;
};

TEST_F(ExportOptions, LookupsByID)
{
    // These comparisons are of pointers, not texts: a lookup must give the very object that the
    // accessor returns, not an equal copy.
    EXPECT_EQ(App.PhraseByID(3), App.PropertyPhrases()->ClaimVAT());
    // Property phrases hold IDs on both sides of 8, such as 3 and 15, but none holds 8 itself. A
    // gap must give null rather than a neighbour.
    EXPECT_EQ(App.PhraseByID(8), nullptr);
    EXPECT_EQ(App.PhraseByID(15), App.PropertyPhrases()->Paid());
    // The bill's common phrases sit at base 2800 plus a fixed offset: 2800 + 3 is the column
    // format and 2800 + 15 the header.
    EXPECT_EQ(App.PhraseByID(2803), App.BillEP()->ColumnFormat());
    EXPECT_EQ(App.PhraseByID(2815), App.BillEP()->Header());
    EXPECT_EQ(App.PhraseByID(-1), nullptr);

    // Each kind answers its common ids as its table says.
    struct Case
    {
        const char* Kind;
        const TkrExportOptions* Options;
        // Start of the kind's block of common IDs; a common phrase has the ID Base plus its
        // offset.
        int Base;
        // Whether a lookup answers Base + 3. It does not say whether the kind has a column format
        // object, since each kind here has one.
        bool ColumnFormat;
        // Whether a lookup answers Base + 11.
        bool Fees;
    };
    const Case Cases[] = {
        {"CLAIM 1", App.CLAIM1EP(), 1800, true, true},        {"bill", App.BillEP(), 2800, true, true},
        {"case plan", App.CasePlanEP(), 3800, true, true},   {"notice", App.NOCEP(), 4800, false, false},
        {"report", App.ReportEP(), 5800, false, true},       {"breakdown", App.BreakdownEP(), 6800, false, true},
        {"costs budget", App.CostsBudgetEP(), 8800, false, true}, {"e-bill", App.JBillEP(), 9800, false, true},
        {"general", App.GeneralExportOptions(), 0, false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Kind);
        EXPECT_EQ(C.Options->PhraseBase(), C.Base);
        EXPECT_EQ(C.Options->Header()->ID(), C.Base + 15);
        // The object carries its ID even where the lookup below refuses it: the report's column
        // format says 5803, yet PhraseByID(5803) gives null.
        EXPECT_EQ(C.Options->ColumnFormat()->ID(), C.Base + 3);
        EXPECT_EQ(C.Options->PhraseByID(C.Base + 3) != nullptr, C.ColumnFormat);
        EXPECT_EQ(C.Options->PhraseByID(C.Base + 11) != nullptr, C.Fees);
        // The general options have base 0 and do not answer 16; the other kinds answer Base + 16,
        // for the bill 2816.
        EXPECT_EQ(C.Options->PhraseByID(C.Base + 16) != nullptr, C.Base != 0);
        // Base and Base + 17 lie just outside the common IDs, so for the bill both 2800 and 2817
        // must give null.
        EXPECT_EQ(C.Options->PhraseByID(C.Base), nullptr);
        EXPECT_EQ(C.Options->PhraseByID(C.Base + 17), nullptr);
    }
    // The notice options' column format has a text but no id answers it.
    EXPECT_EQ(App.NOCEP()->ColumnFormat()->InternalPhrase(), Text("[xx  oo]"));
    // InternalPhrase reads the stored text and Phrase the resolved one. As no lookup answers 4803,
    // the resolved text is empty although the stored one is not.
    EXPECT_EQ(App.NOCEP()->ColumnFormat()->Phrase(), QString());
    // A kind's own phrases need not lie above its base: 6036 is below the breakdown's 6800, and
    // 3019 below the case plan's 3800.
    EXPECT_EQ(App.BreakdownEP()->PhraseByID(6036)->ID(), 6036);
    EXPECT_EQ(App.CasePlanEP()->PhraseByID(3019), App.CasePlanEP()->UnidentifiedrLO());
    EXPECT_EQ(App.CLAIM1EP()->PhraseByID(1117), nullptr);
}

// Each kind finds every phrase of its own by its ID, and nothing of its
// own for the IDs just outside them or in the gaps between them.
TEST_F(ExportOptions, OwnPhrasesAreFoundByTheirIDsOnly)
{
    const struct
    {
        const char* Kind;
        const TkrExportOptions* Options;
    } Cases[] = {{"bill", App.BillEP()}, {"costs budget", App.CostsBudgetEP()}, {"e-bill", App.JBillEP()}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Kind);
        const auto& Own = C.Options->OwnPhrases();
        // Stops the test before front() is called on an empty list, which would be undefined.
        ASSERT_FALSE(Own.empty());
        int First = Own.front()->ID(), Last = First;
        QSet<int> IDs;
        for (const auto& P : Own) {
            // Two phrases sharing an ID would fail here as well, because the lookup can return
            // only one of them.
            EXPECT_EQ(C.Options->PhraseByID(P->ID()), P.get()) << P->ID();
            First = std::min(First, P->ID());
            Last = std::max(Last, P->ID());
            IDs.insert(P->ID());
        }
        const int Base = C.Options->PhraseBase();
        // Walks from three below the lowest own ID to three above the highest. IDs from Base to
        // Base + 16 are left out, because a common phrase may answer there: for the bill that is
        // 2800 to 2816.
        for (int ID = First - 3; ID <= Last + 3; ++ID)
            if (!IDs.contains(ID) && (ID < Base || ID > Base + 16))
                EXPECT_EQ(C.Options->PhraseByID(ID), nullptr) << ID;
        // The extreme values would show up a lookup whose offset arithmetic wraps round into the
        // valid range.
        EXPECT_EQ(C.Options->PhraseByID(std::numeric_limits<int>::min()), nullptr);
        EXPECT_EQ(C.Options->PhraseByID(std::numeric_limits<int>::max()), nullptr);
    }
}

// The container's lookup by id gives what asking the property phrases and
// then each object in turn gives, for every id in and around theirs, and a
// second container answers with its own phrases.
TEST_F(ExportOptions, LookupByIDAnswersAsEachObjectInTurn)
{
    // A plain model of the lookup to compare against: the first object with an answer wins. The
    // property phrases come first because the general options have base 0, so their column format
    // also carries ID 3, which must give ClaimVAT.
    const auto InTurn = [](const TExportOptions& O, int ID) -> TExportPhrase* {
        if (TExportPhrase* P = O.PropertyPhrases()->PhraseByID(ID))
            return P;
        const TkrExportOptions* const Order[] = {O.GeneralExportOptions(), O.BillEP(),   O.JBillEP(),
                                                 O.CostsBudgetEP(),        O.NOCEP(),    O.CLAIM1EP(),
                                                 O.CasePlanEP(),           O.BreakdownEP(), O.ReportEP()};
        for (const TkrExportOptions* Options : Order)
            if (TExportPhrase* P = Options->PhraseByID(ID))
                return P;
        return nullptr;
    };
    // Lives beside App without being installed, so an index of phrases shared between containers
    // would show as a wrong pointer in the second round.
    TExportOptions Other;
    for (const TExportOptions* O : {&App, &Other}) {
        int Found = 0;
        // The range starts below zero and ends far above the highest common ID in use, 9816, so
        // the gaps between the blocks are covered too.
        for (int ID = -20; ID <= 20000; ++ID) {
            TExportPhrase* Expected = InTurn(*O, ID);
            // An assertion rather than an expectation, so one broken block stops the test at its
            // first ID instead of reporting thousands of failures.
            ASSERT_EQ(O->PhraseByID(ID), Expected) << ID;
            Found += Expected != nullptr;
        }
        // Without this the loop would also pass if both sides gave null for every ID.
        EXPECT_GT(Found, 100);
        EXPECT_EQ(O->PhraseByID(std::numeric_limits<int>::min()), nullptr);
        EXPECT_EQ(O->PhraseByID(std::numeric_limits<int>::max()), nullptr);
    }
    EXPECT_EQ(Other.PhraseByID(2803), Other.BillEP()->ColumnFormat());
    EXPECT_NE(Other.PhraseByID(2803), App.PhraseByID(2803));
}

TEST_F(ExportOptions, LookupsByNameFollowTheSearchOrder)
{
    // Several kinds have a header, so the name alone is ambiguous; the container's search order
    // settles it in favour of the general options.
    EXPECT_EQ(App.PhraseByName(Text("Header")), App.GeneralExportOptions()->Header());
    // Names match in any letter case, as this and the next lookup show.
    EXPECT_EQ(App.PhraseByName(Text("estimated")), App.PropertyPhrases()->Estimated());
    EXPECT_EQ(App.PhraseByName(Text("billsummaryEXPERT")), App.BillEP()->BillSummaryExpertFees());
    // Lookup names are separate from the accessors' names. This phrase answers to
    // BillSummaryExpert, so the longer accessor name finds nothing.
    EXPECT_EQ(App.BillEP()->PhraseByName(Text("BillSummaryExpertFees")), nullptr);
    EXPECT_EQ(App.BillEP()->PhraseByName(Text("ScheduleHeading")), App.BillEP()->ScheduleHEading());
    // The lookup name has no "s" after Email although the accessor has one. Phrase references in
    // templates use the lookup name, so changing it would break them.
    EXPECT_EQ(App.BreakdownEP()->PhraseByName(Text("SinglePartyEmailHeading")),
              App.BreakdownEP()->SinglePartyEmailsHeading());
    EXPECT_EQ(App.BreakdownEP()->PhraseByName(Text("SinglePartyEmailsHeading")), nullptr);
    EXPECT_EQ(App.JBillEP()->PhraseByName(Text("fscertificatesignature")), App.JBillEP()->FSCertificateSignature());
    // Asked directly, the report options do not answer for their common header by name, although
    // they do by ID (5815).
    EXPECT_EQ(App.ReportEP()->PhraseByName(Text("Header")), nullptr);
    // A lookup name may contain a space, so a name must not be cut at the first blank.
    EXPECT_EQ(App.PhraseByName(Text("disbursement heading")), App.ReportEP()->DisbursementHeading());

    // A bill template's container looks among the bill and report options
    // only; the application's searches every kind.
    FakeTemplate BillTemplate(etkBill);
    // The container is given the owner's address. The owner is declared first and therefore
    // outlives it; keep that order for the pairs below.
    TExportOptions InBill(&BillTemplate);
    EXPECT_EQ(InBill.PhraseByName(Text("UnidentifiedrLO")), nullptr);
    EXPECT_EQ(App.PhraseByName(Text("UnidentifiedrLO")), App.CasePlanEP()->UnidentifiedrLO());
    FakeTemplate CasePlanTemplate(etkCasePlan);
    TExportOptions InCasePlan(&CasePlanTemplate);
    EXPECT_EQ(InCasePlan.PhraseByName(Text("UnidentifiedrLO")), InCasePlan.CasePlanEP()->UnidentifiedrLO());
    EXPECT_EQ(InCasePlan.PhraseByName(Text("Header")), InCasePlan.GeneralExportOptions()->Header());
    // A costs-budget template finds the solicitor's details among the bill's.
    FakeTemplate BudgetTemplate(etkCostsBudget);
    TExportOptions InBudget(&BudgetTemplate);
    // The phrase exists in more than one option set, so this checks which copy answers: a
    // costs-budget owner gives the bill's, the e-bill owner below its own.
    EXPECT_EQ(InBudget.PhraseByName(Text("FSSolicitorName")), InBudget.BillEP()->FSSolicitorName());
    FakeTemplate EBillTemplate(etkJBill);
    TExportOptions InEBill(&EBillTemplate);
    EXPECT_EQ(InEBill.PhraseByName(Text("FSSolicitorName")), InEBill.JBillEP()->FSSolicitorName());
}

// A template that hands the token language one container.
class PhraseTemplate final : public TTokenTemplate
{
public:
    // Only a reference is kept, so the container must outlive the template.
    explicit PhraseTemplate(const TExportOptions& Options) : FOptions(Options) {}
    TExportingTemplate* ExportingTemplate() override { return nullptr; }
    // An empty answer for each field, which leaves phrase references and simple texts as the only
    // sources of output.
    TDataAnswer TranslateDataObj(const QString&, const QString&) override { return {}; }
    const TTokenPhraseOptions* Options() const override { return &FOptions; }

private:
    const TExportOptions& FOptions;
};

TEST_F(ExportOptions, PhraseReferencesResolveThroughTheContainer)
{
    // A bill template's solicitor's details quote other phrases by name;
    // their simple texts print because no data object answers the fields.
    FakeTemplate Owner(etkBill);
    // Its phrases are not marked local, so they answer with the application's texts. That is why
    // the edits below go to App although the evaluation runs through Local.
    TExportOptions Local(&Owner);
    PhraseTemplate Template(Local);
    TBillExportOptions& Bill = *App.BillEP();
    // Blanks the other solicitor's details, so that the telephone line is the only one left to
    // print.
    for (TExportPhrase* P : {Bill.FSSolicitorName(), Bill.FSSolicitorAddress(), Bill.FSSolicitorDX(),
                             Bill.FSSolicitorFax(), Bill.FSSolicitorEmail(), Bill.FSSolicitorWeb(), Bill.FSSolicitorRef(),
                             Bill.FSDraftsmanRef()})
        P->SetSimpleText(QString());
    Bill.FSSolicitorTel()->SetPhrase(Text("|$SIMPLETEXT$|"));
    Bill.FSSolicitorTel()->SetSimpleText(Text("Phone 01"));
    // The paragraph marks belong to the details phrase and not to the quoted one: the telephone
    // phrase quoted alone below gives just "Phone 01".
    EXPECT_EQ(EvaluatePhrase(&Template, Local.BillEP()->FSSolicitorDetails(), nullptr), Text("Phone 01 \\par\\par "));
    // By id as well; the application's container, searching every kind,
    // finds the electronic bill's phrase of that name first.
    TExportPhrase Quote(-1);
    // 2370 is the ID of the bill's telephone phrase, so the reference by number must print the
    // same text as the one by name.
    Quote.SetPhrase(Text("|$PHRASE.2370$|"));
    EXPECT_EQ(EvaluatePhrase(&Template, &Quote, nullptr), Text("Phone 01"));
    EXPECT_EQ(App.PhraseByName(Text("FSSolicitorTel")), App.JBillEP()->FSSolicitorTel());
}

TEST_F(ExportOptions, UseLocalRule)
{
    // A throw-away phrase is local from the start.
    TExportPhrase Own(-1);
    Own.SetPhrase(Text("mine"));
    EXPECT_TRUE(Own.UseLocal());
    EXPECT_EQ(Own.Phrase(), Text("mine"));
    // No description belongs to -1, so the answer is a general wording with the ID put in.
    EXPECT_EQ(Own.Description(), Text("Phrase Description -1"));

    // A template's phrase answers with the application's text unless local,
    // and follows later changes of it.
    FakeTemplate Template(etkBill);
    TExportOptions Local(&Template);
    TExportPhrase* Heading = Local.BillEP()->ProcHeading();
    // Stored in the template's phrase but not visible through Phrase until the phrase is marked
    // local.
    Heading->SetPhrase(Text("X"));
    App.BillEP()->ProcHeading()->SetPhrase(Text("global"));
    EXPECT_EQ(Heading->Phrase(), Text("global"));
    Heading->SetUseLocal(true);
    // The hidden text was kept all along: reading the application's answer does not overwrite the
    // template's own.
    EXPECT_EQ(Heading->Phrase(), Text("X"));

    // An owned application phrase answers its own text even when empty; an
    // ownerless one falls back on its simple text.
    App.BillEP()->Header()->SetPhrase(QString());
    EXPECT_EQ(App.BillEP()->Header()->Phrase(), QString());
    App.BillEP()->ColumnFormat()->SetPhrase(QString());
    App.BillEP()->ColumnFormat()->SetSimpleText(Text("[simple]"));
    EXPECT_EQ(App.BillEP()->ColumnFormat()->Phrase(), Text("[simple]"));
    // A template's phrase takes over the application's finished answer, its fallback on the simple
    // text included, and not just the stored phrase, which is empty here.
    EXPECT_EQ(Local.BillEP()->ColumnFormat()->Phrase(), Text("[simple]"));
    // Breakdown phrases have no owner: a default with only a simple text
    // prints that.
    EXPECT_EQ(App.BreakdownEP()->RatesHourly()->Phrase(), Text("Preparation"));
    EXPECT_EQ(App.BreakdownEP()->PartSummaryTotal()->Phrase(), QString());
    // Only the opening is compared; 23 is the length of the expected text, so the two must change
    // together.
    EXPECT_EQ(App.CostsBudgetEP()->StatementOfTruth()->Phrase().left(23), Text("This budget is a fair a"));

    // Explanations follow the same rule.
    TPropertyPhrase* Estimated = Local.PropertyPhrases()->Estimated();
    Estimated->SetExplanation(Text("template's"));
    App.PropertyPhrases()->Estimated()->SetExplanation(Text("application's"));
    EXPECT_EQ(Estimated->Explanation(), Text("application's"));
    // Unlike Explanation, RTFDescription gives the template's own text even though the phrase is
    // not marked local.
    EXPECT_EQ(Estimated->RTFDescription(), Text("template's"));

    // General ownerless phrases read as the property phrases of their ids.
    App.PropertyPhrases()->ClaimVAT()->SetSimpleText(Text("vat mark"));
    // The general column format has ID 0 + 3 = 3, which is also the ID of ClaimVAT, so a simple
    // text set on the property phrase is read here.
    EXPECT_EQ(App.GeneralExportOptions()->ColumnFormat()->SimpleText(), Text("vat mark"));
    EXPECT_FALSE(Own.UsesSimpleText2());
    Own.SetPhrase(Text("|$simpletext2$|"));
    // The marker is matched by exact letter case: the lower-case form does not count, the
    // upper-case one below does.
    EXPECT_FALSE(Own.UsesSimpleText2());
    Own.SetPhrase(Text("|$SIMPLETEXT2$|"));
    EXPECT_TRUE(Own.UsesSimpleText2());
}

// While a document is written its phrases are held, and each works out once
// which copy answers it: it answers as without the hold, follows later
// changes of the texts, and whatever could make another copy answer (a
// phrase marked local or cleared, a phrase loaded, other application
// options, a phrase gone) is followed at once.
TEST_F(ExportOptions, HeldPhrasesAnswerAsTheUseLocalRuleSays)
{
    FakeTemplate Template(etkBill);
    TExportOptions Local(&Template);
    TExportPhrase* Heading = Local.BillEP()->ProcHeading();
    TExportPhrase* AppHeading = App.BillEP()->ProcHeading();
    Heading->SetPhrase(Text("template's"));
    AppHeading->SetPhrase(Text("application's"));
    AppHeading->SetSimpleText(Text("simple"));
    // An empty phrase with a simple text, so that the fallback is tested under the hold as well.
    App.BillEP()->ColumnFormat()->SetPhrase(QString());
    App.BillEP()->ColumnFormat()->SetSimpleText(Text("[simple]"));

    // The hold lasts as long as this object, here to the end of the test. The nested one checks
    // that a second hold may begin while the first is active.
    const TExportPhrasesHeld Held;
    const TExportPhrasesHeld Nested;
    // The first pass works out which copy answers, the second reads through the remembered choice;
    // both must give the same texts.
    for (int Pass = 0; Pass < 2; ++Pass) {
        EXPECT_EQ(Heading->Phrase(), Text("application's"));
        EXPECT_EQ(Heading->SimpleText(), Text("simple"));
        EXPECT_EQ(AppHeading->Phrase(), Text("application's"));
        EXPECT_EQ(Local.BillEP()->ColumnFormat()->Phrase(), Text("[simple]"));
        EXPECT_EQ(App.BillEP()->ColumnFormat()->Phrase(), Text("[simple]"));
    }
    AppHeading->SetPhrase(Text("changed"));
    // What is remembered is the copy that answers and not its text; otherwise the old
    // "application's" would still come back.
    EXPECT_EQ(Heading->Phrase(), Text("changed"));

    Heading->SetUseLocal(true);
    EXPECT_EQ(Heading->Phrase(), Text("template's"));
    // Clearing also takes the local mark away, so the phrase answers with the application's text
    // again rather than with its own emptied one.
    Heading->Clear();
    EXPECT_EQ(Heading->Phrase(), Text("changed"));

    const TPhrasesDocument Doc("<ExportPhrases><ItemID2220><Phrase>loaded</Phrase>"
                               "<UseLocal>1</UseLocal></ItemID2220></ExportPhrases>");
    // The phrase is given the parent node and finds its own ItemID2220 child there. Loading sets
    // the local mark from UseLocal, which must drop the remembered choice.
    Heading->LoadSettings(Doc.Root());
    ASSERT_TRUE(Heading->UseLocal());
    EXPECT_EQ(Heading->Phrase(), Text("loaded"));
    Heading->SetUseLocal(false);
    EXPECT_EQ(Heading->Phrase(), Text("changed"));

    {
        TExportOptions Other;
        Other.BillEP()->ProcHeading()->SetPhrase(Text("other application's"));
        // The template's phrase resolves through whichever container is installed, not through the
        // one it first met. App must be installed again before Other is destroyed at the end of
        // the block.
        kr::InstallExportOptions(&Other);
        EXPECT_EQ(Heading->Phrase(), Text("other application's"));
        kr::InstallExportOptions(&App);
    }
    // Read after Other is gone, so a remembered pointer into that container would now be dangling.
    EXPECT_EQ(Heading->Phrase(), Text("changed"));

    // A phrase of the template's own, made and gone while the hold lasts,
    // leaves nothing behind for one made in its place.
    for (int i = 0; i < 3; ++i) {
        // With ID 2220 and the template's container as owner, this phrase follows the
        // application's heading, just as Heading does.
        auto Throwaway = std::make_unique<TExportPhrase>(2220, &Local);
        EXPECT_EQ(Throwaway->Phrase(), Text("changed"));
        // Freed before the next phrase is made, so the allocator may well give the same address
        // again. A choice left behind for that address would make the new phrase answer "changed"
        // instead of "own". Repeating the round gives that more chances to happen.
        Throwaway.reset();
        auto Own = std::make_unique<TExportPhrase>(-1, &Local);
        Own->SetPhrase(Text("own"));
        EXPECT_EQ(Own->Phrase(), Text("own"));
    }
}

// Every leaf of a saved node changed to another value it can hold: Booleans
// inverted, numbers swapped between 0 and 1, texts made unique.
void ChangeEveryValue(TXmlNode Node, const QString& Path)
{
    // A node without children is a leaf whose text is changed; other nodes only pass the call on.
    // The tests by form run in order: Booleans, then "$" colours, then a leading digit (600
    // becomes 0, and 0 becomes 1), and what is left counts as text.
    const QList<TXmlNode> Children = Node.Children();
    if (Children.isEmpty()) {
        const QString Value = Node.Text();
        if (Value == u"true" || Value == u"false")
            Node.SetText(Value == u"true" ? Text("false") : Text("true"));
        else if (Value.startsWith(u'$'))
            Node.SetText(Text("$00ABCDEF"));
        else if (!Value.isEmpty() && Value[0].isDigit())
            Node.SetText(Value == u"0" ? Text("1") : Text("0"));
        else
            Node.SetText(Path + u'=' + QString::fromUtf8("\xC5\x91"));
        return;
    }
    // The path grows with each level, so each text names its own place. A value loaded into the
    // wrong phrase then shows up as a difference.
    for (const TXmlNode& Child : Children)
        ChangeEveryValue(Child, Path + u'/' + Child.Name());
}

TEST_F(ExportOptions, PhrasesFileNodeRoundTripsEveryValue)
{
    TXmlDocument Saved;
    App.SaveSettings(Saved.CreateRoot("ExportPhrases"));
    const TXmlNode Root = Saved.Root();
    QStringList Children;
    for (const TXmlNode& Child : Root.Children())
        Children << Child.Name();
    // The order counts as well as the names, since the round trip below compares whole files byte
    // by byte.
    EXPECT_EQ(Children, QStringList({"Properties", "GeneralExport", "BillExport", "CLAIM1Export", "CasePlanExport",
                                     "BreakdownExport", "NOCExport", "ReportExport", "CostsBudgetExport",
                                     "JBillExport"}));
    // The bill's section defaults are nested in an element for each section, not written directly
    // under BillExport.
    EXPECT_TRUE(Root.FindChild("BillExport").FindChild("DefaultDocsProperties").FindChild("DefaultItemSpacing"));
    EXPECT_EQ(Root.FindChild("BillExport").FindChild("DefaultLineColour").Text(), Text("$000000FF"));

    // After this the values differ from the defaults, so one that loading skips is written back as
    // its default and breaks the final comparison.
    ChangeEveryValue(Root, Text("ExportPhrases"));
    const QByteArray Changed = Saved.SaveToBytes(TXmlDocument::Encoding::Windows1252);
    TXmlDocument Read;
    Read.LoadFromBytes(Changed);

    TExportOptions Loaded;
    // Installed while it loads and saves, so that it acts as the application's set for that time.
    // App is put back before Loaded goes out of scope.
    kr::InstallExportOptions(&Loaded);
    Loaded.LoadSettings(Read.Root());
    TXmlDocument Again;
    Loaded.SaveSettings(Again.CreateRoot("ExportPhrases"));
    kr::InstallExportOptions(&App);
    const QByteArray Written = Again.SaveToBytes(TXmlDocument::Encoding::Windows1252);
    // Saved, changed, read, loaded and saved again: equal bytes mean that no value was lost, moved
    // or reformatted on the way.
    EXPECT_EQ(Written.toStdString(), Changed.toStdString());
    // Text outside the code page comes back as written.
    EXPECT_EQ(Loaded.BillEP()->ProcHeading()->InternalPhrase(),
              Text("ExportPhrases/BillExport/ItemID2220/Phrase=") + QString::fromUtf8("\xC5\x91"));
    // Both defaults were altered by the walk: the switch was true and became false, and the row
    // height, a number other than 0, became 0.
    EXPECT_FALSE(Loaded.GeneralExportOptions()->AttsSort());
    EXPECT_EQ(Loaded.CLAIM1EP()->DefaultScheduleRowHeight(), 0);
}

// The export phrases file keeps every character typed into a phrase: one
// within the code page gives the same Windows-1252 bytes as a plain text
// would, one outside it reads back the same.
TEST_F(ExportOptions, PhrasesOutsideTheCodePageReadBackFromTheFile)
{
    // The euro sign is the one character here that Windows-1252 has. The last lies outside the
    // basic plane and takes two UTF-16 units, so it must not be split in writing.
    for (const char16_t* T : {u"\u20ac", u"\u0141", u"\u0151", u"\u2192", u"\U0001F600"}) {
        const QString Typed = Text("Schedule ") + QString::fromUtf16(T);
        App.BillEP()->ProcHeading()->SetSimpleText(Typed);
        // The phrase must differ from the simple text, because a phrase equal to its simple text
        // is emptied on loading and could not be compared.
        App.BillEP()->ProcHeading()->SetPhrase(Typed + Text(" {b}"));
        TXmlDocument Saved;
        App.SaveSettings(Saved.CreateRoot("ExportPhrases"));
        const QByteArray Bytes = Saved.SaveToBytes(TXmlDocument::Encoding::Windows1252);
        EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
        // 0x80 is the euro sign in Windows-1252. That raw byte must appear for the euro and for
        // none of the other characters, which have no byte of their own.
        EXPECT_EQ(Bytes.contains("Schedule \x80"), T[0] == u'\u20ac');
        TXmlDocument Read;
        Read.LoadFromBytes(Bytes);
        TExportOptions Loaded;
        kr::InstallExportOptions(&Loaded);
        Loaded.LoadSettings(Read.Root());
        kr::InstallExportOptions(&App);
        // The Internal getters read what Loaded itself holds; App is installed again by now, and a
        // resolved text could hide a failed load.
        EXPECT_EQ(Loaded.BillEP()->ProcHeading()->InternalSimpleText(), Typed);
        EXPECT_EQ(Loaded.BillEP()->ProcHeading()->InternalPhrase(), Typed + Text(" {b}"));
    }
}

TEST_F(ExportOptions, LoadingKeepsWhatTheNodeLacks)
{
    // Child names in any letter case; only the bill options change. A
    // phrase text equal to its simple text comes back empty.
    TPhrasesDocument Doc("<ExportPhrases><billexport><itemid2220><Phrase>Same</Phrase>"
                         "<SimpleText>Same</SimpleText><UseLocal>1</UseLocal></itemid2220>"
                         "<DefaultPadPoundSigns>FALSE</DefaultPadPoundSigns></billexport></ExportPhrases>");
    // The node has a bill section only, with two values in it; the other option sets must come
    // through untouched.
    App.LoadSettings(Doc.Root());
    TExportPhrase* Heading = App.BillEP()->ProcHeading();
    EXPECT_EQ(Heading->InternalPhrase(), QString());
    EXPECT_EQ(Heading->InternalSimpleText(), Text("Same"));
    EXPECT_TRUE(Heading->UseLocal());
    EXPECT_FALSE(App.BillEP()->DefaultPadPoundSigns());

    TExportOptions Fresh;
    TXmlDocument Expected, Actual;
    Fresh.SaveSettings(Expected.CreateRoot("ExportPhrases"));
    App.SaveSettings(Actual.CreateRoot("ExportPhrases"));
    // The bill options were changed on purpose, so they are removed from both documents before the
    // rest is compared with a fresh container's output.
    Expected.Root().RemoveChild(Expected.Root().FindChild("BillExport"));
    Actual.Root().RemoveChild(Actual.Root().FindChild("BillExport"));
    EXPECT_EQ(Actual.SaveToBytes(), Expected.SaveToBytes());
    EXPECT_EQ(App.CasePlanEP()->Routine()->Phrase(), Text("routine work"));

    // A template's set writes only the local phrases, and every switch.
    FakeTemplate Template(etkCLAIM1);
    TExportOptions Local(&Template);
    Local.CLAIM1EP()->SchDate()->SetUseLocal(true);
    TXmlDocument Overridden;
    const TXmlNode Node = Overridden.CreateRoot("CLAIM1Export");
    // With true as the second argument only phrases marked local are written; the application's
    // own set is saved with false.
    Local.CLAIM1EP()->SaveSettings(Node, true);
    QStringList Names;
    // The switches are written into the same node, so the phrases are picked out by their element
    // prefix.
    for (const TXmlNode& Child : Node.Children())
        if (Child.Name().startsWith(u"ItemID"))
            Names << Child.Name();
    EXPECT_EQ(Names, QStringList({"ItemID1114"}));
    EXPECT_TRUE(Node.FindChild("DefaultScheduleRowHeight"));
    EXPECT_TRUE(Node.FindChild("DefaultHeaderFooterPageNo"));

    Local.PropertyPhrases()->Receipt()->SetUseLocal(true);
    const TXmlNode Properties = Overridden.Root().AppendChild("Properties");
    Local.PropertyPhrases()->SaveSettings(Properties, true);
    // Asserted first because the lines below rely on there being a first child.
    ASSERT_EQ(Properties.ChildCount(), 1);
    EXPECT_EQ(Properties.FirstChild().Name(), Text("ItemID9"));
    // Marking a phrase local is enough to have its default explanation written; no text was
    // edited.
    EXPECT_EQ(Properties.FirstChild().FindChild("Explanation").Text(),
              Text("Disbursements with a receipt are marked (r)"));
    const TXmlNode EBill = Overridden.Root().AppendChild("JBillExport");
    Local.JBillEP()->SaveSettings(EBill, true);
    // No e-bill phrase is marked local, so none is written, while the kind's switches still are.
    EXPECT_FALSE(EBill.FindChild("ItemID9000"));
    EXPECT_TRUE(EBill.FindChild("DefaultCertificateGroup"));
    EXPECT_TRUE(EBill.FindChild("DefaultBlankDisbMark"));
}

TEST_F(ExportOptions, ClearEmptiesOrRestoresByKind)
{
    std::vector<TExportPhrase*> Touched;
    // Gives a phrase a text and a local mark, so that the checks below can tell apart kinds that
    // empty a phrase, restore its default or leave it alone.
    auto Touch = [&](TExportPhrase* P) {
        P->SetPhrase(Text("user"));
        P->SetUseLocal(true);
        Touched.push_back(P);
        return P;
    };
    TExportPhrase* BillOwn = Touch(App.BillEP()->ProcHeading());
    TExportPhrase* Claim = Touch(App.CLAIM1EP()->SchDate());
    TExportPhrase* Breakdown = Touch(App.BreakdownEP()->Title());
    TExportPhrase* EBill = Touch(App.JBillEP()->FSBetween());
    TExportPhrase* Budget = Touch(App.CostsBudgetEP()->StatementOfTruth());
    TExportPhrase* CasePlan = Touch(App.CasePlanEP()->UnidentifiedAdvocacy());
    TExportPhrase* Report = Touch(App.ReportEP()->DisbursementHeading());
    TExportPhrase* NOCFooter = Touch(App.NOCEP()->Footer());
    // Values other than phrases, set away from their defaults to show which of them Clear resets.
    App.JBillEP()->SetDefaultCertificateGroup(Text("Group"));
    App.BillEP()->SetOldRateClassNonDefaultTW(false);
    App.BillEP()->SetDefaultPadPoundSigns(false);
    App.CLAIM1EP()->SetDefaultScheduleRowHeight(600);
    App.Clear();

    for (TExportPhrase* Emptied : {BillOwn, Claim, Breakdown, EBill}) {
        EXPECT_EQ(Emptied->InternalPhrase(), QString()) << Emptied->ID();
        EXPECT_EQ(Emptied->InternalSimpleText(), QString()) << Emptied->ID();
        EXPECT_FALSE(Emptied->UseLocal());
    }
    // Even for kinds whose own phrases are emptied, the common header gets its default text back.
    EXPECT_EQ(App.BillEP()->Header()->InternalPhrase(), Text("|$DATA.BillHeader[dd/mm/yy]$|"));
    // Of the switches set above only this one returns to its default; the pound sign switch, the
    // row height and the certificate group keep what the user chose.
    EXPECT_TRUE(App.BillEP()->OldRateClassNonDefaultTW());
    EXPECT_FALSE(App.BillEP()->DefaultPadPoundSigns());
    EXPECT_EQ(App.CLAIM1EP()->DefaultScheduleRowHeight(), 600);
    EXPECT_EQ(App.JBillEP()->DefaultCertificateGroup(), Text("Group"));

    // These return to their defaults; texts the defaults do not name, and
    // the local marks of own phrases, stay.
    EXPECT_EQ(Budget->InternalPhrase(), QString());
    EXPECT_TRUE(Budget->InternalSimpleText().startsWith(u"This budget is"));
    // The case plan's default gives a simple text only, so the user's phrase stays beside the
    // restored simple text.
    EXPECT_EQ(CasePlan->InternalPhrase(), Text("user"));
    EXPECT_EQ(CasePlan->InternalSimpleText(), Text("advocacy"));
    EXPECT_TRUE(CasePlan->UseLocal());
    EXPECT_EQ(Report->InternalPhrase(), Text("{\\b\\ul\\fs32 |$SIMPLETEXT$|| for $DATA.FILENAMEID$|}"));
    EXPECT_EQ(NOCFooter->InternalPhrase().left(12), Text("\\qr\\f0\\fs12 "));
    // The footer is a common phrase, and here its local mark is cleared; the case plan's own
    // phrase above keeps its mark.
    EXPECT_FALSE(NOCFooter->UseLocal());
    // The general options' common phrases get the base texts only now.
    EXPECT_EQ(TGeneralExportOptions().ColumnFormat()->InternalPhrase(), QString());
    EXPECT_EQ(App.GeneralExportOptions()->ColumnFormat()->InternalPhrase(), Text("[xx  oo]"));
}

TEST_F(ExportOptions, LoadingUpgradesOldTextsAndReadsLegacyValues)
{
    // Each phrase holds an old form that loading rewrites; the other elements hold values in
    // range, out of range or read for old files only.
    TPhrasesDocument Doc(
        "<ExportPhrases>"
        "<BillExport>"
        "<ItemID2220><Phrase>{\\B\\UL |$simpletext$|}</Phrase></ItemID2220>"
        "<ItemID2325><Phrase>|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on "
        "$DATA.SuccessFeeOn[\xC2\xA3txx.oo]$)||$DATA.SFLimit$|</Phrase></ItemID2325>"
        "<ItemID2293><Phrase>on $data.categoryitemname$ and $DATA.CategoryItemNameAbsolute$</Phrase></ItemID2293>"
        "<ItemID2384><Phrase>by $DATA.CategoryNameNonDefault$</Phrase></ItemID2384>"
        "<ItemID2421><Phrase>by $DATA.CategoryNameNonDefault$</Phrase></ItemID2421>"
        "<ItemID2347><Phrase>|$SIMPLETEXT$ | x</Phrase></ItemID2347>"
        "<RateClassNonDefaultDocs>false</RateClassNonDefaultDocs>"
        "<DefaultColumnLines>9</DefaultColumnLines><DefaultFeeEarnerInfoInBill>2</DefaultFeeEarnerInfoInBill>"
        "<DefaultLineColour>$00000010</DefaultLineColour>"
        "</BillExport>"
        "<GeneralExport><SpellCheck>true</SpellCheck><ProcStepCategoryPositionIP>9</ProcStepCategoryPositionIP>"
        "</GeneralExport>"
        "<ReportExport><ItemID5816><Phrase></Phrase></ItemID5816></ReportExport>"
        "</ExportPhrases>");
    // These four are set to the opposite of what a missing element should give, so that the result
    // can only come from loading.
    App.BillEP()->SetOldRateClassNonDefaultProc(false);
    App.GeneralExportOptions()->SetOldSuccessFeeOnSAS(false);
    App.GeneralExportOptions()->SetOldProcStepCategoryPositionIP(pcpEndDescription);
    App.GeneralExportOptions()->SetOldProcStepCategoryPositionCLS(pcpEndDescription);
    EXPECT_FALSE(Karvell.Options().SpellCheck());
    App.LoadSettings(Doc.Root());

    const TBillExportOptions& Bill = *App.BillEP();
    // Three changes at once: RTF words go to lower case, the field name to upper case, and the
    // bars move from inside the braces to outside.
    EXPECT_EQ(Bill.ProcHeading()->InternalPhrase(), Text("|{\\b\\ul $SIMPLETEXT$}|"));
    // The old text has no VAT part; loading adds one at the end and keeps the closing bar.
    EXPECT_TRUE(Bill.SolicitorSF()->InternalPhrase().endsWith(u"|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|"));
    // Only the first field is in the old form. The second already has the new name and must not
    // get "Absolute" added again.
    EXPECT_EQ(Bill.EnhCategory()->InternalPhrase(),
              Text("on $DATA.CategoryItemNameAbsolute$ and $DATA.CategoryItemNameAbsolute$"));
    // Two phrases with the same old text end up different: 2384 gets the FE field name while 2421
    // keeps the old one. The rewrite goes by phrase ID and not by text alone.
    EXPECT_EQ(Bill.PartyWorkAttsSchHeading()->InternalPhrase(), Text("by $DATA.CategoryFENameNonDefault$"));
    EXPECT_EQ(Bill.PartyWorkLongLISchHeading()->InternalPhrase(), Text("by $DATA.CategoryNameNonDefault$"));
    // The blank between the field and its closing bar is dropped, the one after the bar stays.
    EXPECT_EQ(Bill.DefaultCategoryDesc()->InternalPhrase(), Text("|$SIMPLETEXT$| x"));
    // Missing legacy flags read true, whatever they held.
    EXPECT_TRUE(Bill.OldRateClassNonDefaultProc());
    // This flag is in the node with the value false, so the rule for missing flags does not apply.
    EXPECT_FALSE(Bill.OldRateClassNonDefaultDocs());
    // An enumeration out of range keeps its value.
    EXPECT_EQ(Bill.DefaultColumnLines(), bclTable);
    // 2 is within range and is taken, unlike the 9 for the column lines above.
    EXPECT_EQ(Bill.DefaultFeeEarnerInfoInBill(), fiSchedule);
    // The text after the dollar sign is hexadecimal, so $00000010 is 16.
    EXPECT_EQ(Bill.DefaultLineColour(), 16);
    // The element holds 9, which is out of range, so the value set before loading stays. The one
    // below has no element and takes the fixed value instead.
    EXPECT_EQ(App.GeneralExportOptions()->OldProcStepCategoryPositionIP(), pcpEndDescription);
    EXPECT_EQ(App.GeneralExportOptions()->OldProcStepCategoryPositionCLS(), pcpBeforeDescription); // missing

    // The general switches take fixed values when missing; the legacy check
    // switches the local setting on and is never written.
    EXPECT_TRUE(App.GeneralExportOptions()->OldSuccessFeeOnSAS());
    // A fresh object starts with false, so the true above comes from loading a node without the
    // element and not from the constructor.
    EXPECT_FALSE(TGeneralExportOptions().OldSuccessFeeOnSAS());
    // The value goes to the user's local settings and not into the export options.
    EXPECT_TRUE(Karvell.Options().SpellCheck());
    TXmlDocument Saved;
    App.GeneralExportOptions()->SaveSettings(Saved.CreateRoot("GeneralExport"), false);
    EXPECT_FALSE(Saved.Root().FindChild("SpellCheck"));

    // An empty report footer is reset in the application's set only.
    EXPECT_EQ(App.ReportEP()->Footer()->InternalPhrase(), TReportExportOptions::DefaultFooter());
    FakeTemplate Template(etkReport);
    TExportOptions Local(&Template);
    Local.LoadSettings(Doc.Root());
    // The same node loaded under a template owner: an empty footer may be the template's own
    // choice, so it is left as it is.
    EXPECT_EQ(Local.ReportEP()->Footer()->InternalPhrase(), QString());
}

TEST_F(ExportOptions, VersionTwoImport)
{
    const kr::TIniFile Ini(QByteArray("[ExportDefs]\r\nProc=Steps\r\nBKTitle=Old Title\r\n"
                                      "[Export]\r\nNoSuccessFeeOnCostsOfAssessment=1\r\nAttsSort=0\r\n"
                                      "IncludeLodgementFee=0\r\n"));
    // Neither this phrase nor the next has a key in the file. The import gives this one a fixed
    // text, "Total Costs:", while TWHeading keeps what it had.
    App.BillEP()->WorkDoneTotal()->SetPhrase(Text("kept?"));
    App.BillEP()->TWHeading()->SetPhrase(Text("kept"));
    App.ImportKR2Settings(Ini);
    EXPECT_EQ(App.BillEP()->ProcHeading()->InternalPhrase(), Text("Steps"));
    EXPECT_EQ(App.BillEP()->WorkDoneTotal()->InternalPhrase(), Text("Total Costs:"));
    EXPECT_EQ(App.BillEP()->TWHeading()->InternalPhrase(), Text("kept"));
    EXPECT_EQ(App.BillEP()->DisbursementsHeading()->InternalPhrase(), Text("Miscellaneous Disbursements"));
    // The key is worded in the negative, so 1 in the file turns the option off.
    EXPECT_FALSE(App.GeneralExportOptions()->OldSuccessFeeOnCostsOfAssessment());
    EXPECT_FALSE(App.GeneralExportOptions()->AttsSort());
    EXPECT_FALSE(App.GeneralExportOptions()->OldShowLodgmentFee());
    // The key is missing from the file, and the option is then true.
    EXPECT_TRUE(App.GeneralExportOptions()->OldSuccessFeeOnSAS());
    // The breakdown's title goes into the simple text, whereas the bill's Proc heading above goes
    // into the phrase itself.
    EXPECT_EQ(App.BreakdownEP()->Title()->InternalSimpleText(), Text("Old Title"));
    EXPECT_EQ(App.BreakdownEP()->HearingsWithoutCounsel()->InternalSimpleText(), Text("Hearings without Counsel"));
}

TEST_F(ExportOptions, SectionDefaultsByKindAndPosition)
{
    struct Case
    {
        TkrDataType Type;
        TBillAttsClaimType ClaimType;
        TBillSpacing ItemSpacing;
        TBillShowInSchedule Schedule;
        bool LineBeforeSummary;
        bool ShortItems;
        TCLSIPSectionType CLSIP;
    };
    const Case Cases[] = {
        {dtProcStepAtts, bacAmounts, bsSingle, bssNever, false, false, cisSingleTotal},
        {dtPartyWorkLongTCs, bacSummary, bsSingle, bssThreshold, false, true, cisRepeat},
        {dtPartyWorkROutines, bacAmounts, bsSingle, bssNever, false, true, cisRepeat},
        {dtDocuments, bacSummary, bsDouble, bssThreshold, true, false, cisRepeat},
        {dtCostsAtts, bacSummary, bsDouble, bssThreshold, true, false, cisRepeat},
    };
    for (const Case& C : Cases) {
        // The data type alone decides the defaults; no container or template is needed.
        const TBillSectionDefaults D(C.Type);
        SCOPED_TRACE(static_cast<int>(C.Type));
        EXPECT_EQ(D.DefaultClaimType(), C.ClaimType);
        EXPECT_EQ(D.DefaultItemSpacing(), C.ItemSpacing);
        EXPECT_EQ(D.DefaultShowInSchedule(), C.Schedule);
        EXPECT_EQ(D.DefaultLineBeforeSummary(), C.LineBeforeSummary);
        EXPECT_EQ(D.DefaultShortItems(), C.ShortItems);
        EXPECT_EQ(D.DefaultCLSIPSection(), C.CLSIP);
        // The threshold and the numbering are the same for the five types in the table, so they
        // have no column of their own.
        EXPECT_EQ(D.DefaultScheduleThreshold(), 10);
        EXPECT_EQ(D.DefaultNumbering(), bitTotal);
    }
    // Bills are no section of a bill, so this type gets a threshold of 0 instead of 10, and no
    // total.
    TBillSectionDefaults Other(dtBills);
    EXPECT_EQ(Other.DefaultScheduleThreshold(), 0);
    EXPECT_FALSE(Other.DefaultShowTotal());
    // The count switches answer fixed values whatever is assigned.
    Other.SetDefaultPartyPrepCount(true);
    Other.SetDefaultPartyAttsCount(false);
    EXPECT_FALSE(Other.DefaultPartyPrepCount());
    EXPECT_TRUE(Other.DefaultPartyAttsCount());

    const TBillExportOptions& Bill = *App.BillEP();
    // The position goes before the type: routine work placed after the disbursements takes that
    // position's set.
    EXPECT_EQ(Bill.SectionDefaults(dtPartyWorkROutines, ppAfterDisbs), Bill.DefaultPartyAfterDisbsProperties());
    // Party work needs a position to be found, while TW attendances below are found by type alone.
    // Callers must therefore be ready for null.
    EXPECT_EQ(Bill.SectionDefaults(dtPartyWork, ppNone), nullptr);
    EXPECT_EQ(Bill.SectionDefaults(dtTWAtts, ppNone), Bill.DefaultTWProperties());
    EXPECT_EQ(Bill.SectionDefaults(dtBills, ppPartySection), nullptr);
    EXPECT_EQ(&BillExportOptions(), &Bill);

    // Each section keeps its own values in the file; an older node with one
    // shared set gives it to all thirteen.
    App.BillEP()->DefaultDocsProperties()->SetDefaultScheduleThreshold(25);
    TXmlDocument Saved;
    App.BillEP()->SaveSettings(Saved.CreateRoot("BillExport"), false);
    TBillExportOptions Read;
    Read.LoadSettings(Saved.Root());
    EXPECT_EQ(Read.DefaultDocsProperties()->DefaultScheduleThreshold(), 25);
    EXPECT_EQ(Read.DefaultTWProperties()->DefaultScheduleThreshold(), 10);

    // The older form has the values directly under BillExport. The spacing 7 is out of range and
    // must be passed over.
    TPhrasesDocument Shared("<BillExport><DefaultScheduleThreshold>25</DefaultScheduleThreshold>"
                            "<DefaultItemSpacing>7</DefaultItemSpacing></BillExport>");
    TBillExportOptions Old;
    Old.LoadSettings(Shared.Root());
    for (int i = 0; i < TBillExportOptions::SectionCount; ++i) {
        EXPECT_EQ(Old.Section(i)->DefaultScheduleThreshold(), 25) << i;
        // The expected spacing is worked out for each section's own type, because the defaults
        // differ: single for process steps, double for documents.
        EXPECT_EQ(Old.Section(i)->DefaultItemSpacing(), TBillSectionDefaults(Old.Section(i)->DataType()).DefaultItemSpacing());
    }
}

TEST_F(ExportOptions, EditorListsByBillKind)
{
    RegisterCaseFileClasses();
    RegisterExportOptionsClasses();
    TCurrent Instance;
    // Instance is a local object, so the previous one must be installed again before the test
    // ends.
    TCurrent* Previous = InstallCurrent(&Instance);
    const TBillExportOptions& Bill = *App.BillEP();
    // Uses a new list for each call, because the fill methods add to the list they are given.
    auto Count = [](auto&& Fill) {
        TExportPhraseList List;
        Fill(List);
        return static_cast<int>(List.size());
    };
    using B = TBillExportOptions;
    // In the same order as the five numbers in Sizes.
    const std::function<void(TExportPhraseList&)> Lists[] = {
        [&](TExportPhraseList& L) { Bill.GetFrontSheetExportPhrases(L); },
        [&](TExportPhraseList& L) { Bill.GetExportPhrases(L); },
        [&](TExportPhraseList& L) { Bill.GetProcExportPhrases(L); },
        [&](TExportPhraseList& L) { Bill.GetPartSummaryExportPhrases(L); },
        [&](TExportPhraseList& L) { Bill.GetBillSummaryExportPhrases(L); },
    };
    struct Case
    {
        const char* Kind;
        int BillKind; // -1: no bill
        int Sizes[5];
    };
    // The row without a bill must come first: once a later row has made a file it stays for the
    // rest of the loop. It expects the same sizes as btAll.
    const Case Cases[] = {
        {"no bill", -1, {38, 34, 23, 10, 16}},  {"all", btAll, {38, 34, 23, 10, 16}},
        {"IP", btIP, {36, 32, 17, 6, 10}},      {"CLS", btCLS, {36, 34, 16, 6, 16}},
        {"COP", btCOP, {36, 32, 10, 6, 10}},    {"PTA", btPTA, {35, 32, 10, 2, 10}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Kind);
        if (C.BillKind >= 0) {
            // The file is made once, for the first row with a bill kind; later rows only change
            // the kind of the same bill.
            if (!Instance.MyFile())
                Instance.NewFile();
            Instance.Bill()->SetShowCLSIP(static_cast<uint8_t>(C.BillKind));
        }
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Count(Lists[i]), C.Sizes[i]) << i;
    }
    TExportPhraseList All;
    using TFill = void (B::*)(TExportPhraseList&) const;
    for (TFill Fill : {&B::GetRatesExportPhrases, &B::GetPartyExportPhrases, &B::GetDocsExportPhrases,
                       &B::GetTWExportPhrases, &B::GetSuccessFeeExportPhrases, &B::GetCostsExportPhrases,
                       &B::GetEnhancementExportPhrases, &B::GetLSCSummaryExportPhrases,
                       &B::GetPhaseExportPhrases})
        (Bill.*Fill)(All);
    // The nine methods fill one list in turn, so the sizes add up: 152 entries in all.
    EXPECT_EQ(All.size(), 14 + 54 + 6 + 6 + 6 + 11 + 21 + 17 + 17);
    // An entry without a phrase would give the editor a caption with nothing behind it to edit.
    for (const TExportPhraseEntry& E : All)
        EXPECT_NE(E.Phrase, nullptr) << E.Caption.toStdString();
    InstallCurrent(Previous);

    // The breakdown's statement of truth joins the N260 list in the
    // budgeting edition.
    TExportPhraseList N260;
    App.BreakdownEP()->GetN260ExportPhrases(N260);
    EXPECT_EQ(N260.size(), 3);
    Karvell.SetBudgetEdition(true);
    App.BreakdownEP()->GetN260ExportPhrases(N260);
    // The list is not emptied between the calls: the first adds 3 entries and the second 4, the
    // statement of truth being the last, which makes 7.
    EXPECT_EQ(N260.size(), 7);
    EXPECT_EQ(N260.last().Phrase, App.BreakdownEP()->BDStatementOfTruth());
}

} // namespace
