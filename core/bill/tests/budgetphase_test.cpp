// The costs-budget phases: the standard set, the unassigned phase, figures,
// percentages and their texts, both transfers on each side of their version
// gates, the older tagged reader, and the contingent phases of a bill.

#include "core/bill/budgetphase.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/tests/phasefixture.h"
#include "core/framework/cells.h"
#include "core/work/tests/legacypeople.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, so a mode set on Hub or an answer scripted in Answers
// does not carry over to the next test's members. A TBill declared in a test body is destroyed
// before App and Hub are, because the fixture outlives the body.
class BudgetPhases : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }
    TTestKarvell App;
    TPhaseCodingHub Hub;
    TScriptedPrompt Answers;
};

// Index is a position in the bill's list, not a phase identifier: in a new bill 3 is CMC with
// identifier 50, and 10 is the settlement phase with identifier 130. The result is null when the
// item is of another class, and several callers dereference it at once, so pass only positions
// known to be filled.
TCostsBudgetPhase* PhaseAt(TBill& Bill, int Index)
{
    return dynamic_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(Index));
}

} // namespace

TEST_F(BudgetPhases, ANewBillHasTheStandardPhases)
{
    TBill Bill;
    // The order of the rows is part of the expectation. Other tests reach a standard phase by its
    // position, so a row inserted here shifts the indices used below.
    const struct
    {
        int32_t ID;
        const char* Name;
    } Expected[] = {{0, "Unassigned or Solicitor/Client costs"},
                    {20, "Pre-action costs"},
                    {30, "Issue / statements of case"},
                    {50, "CMC"},
                    {70, "Disclosure"},
                    {80, "Witness Statements"},
                    {90, "Expert Reports"},
                    {100, "PTR"},
                    {110, "Trial Preparation"},
                    {120, "Trial"},
                    {130, "ADR / Settlement discussions"}};
    ASSERT_EQ(Bill.CostsBudgetPhases()->Count(), 11);
    for (int i = 0; i < 11; ++i) {
        TCostsBudgetPhase* Phase = PhaseAt(Bill, i);
        ASSERT_NE(Phase, nullptr);
        EXPECT_EQ(Phase->PhaseID(), Expected[i].ID);
        EXPECT_EQ(Phase->PhaseName(), QLatin1String(Expected[i].Name));
        EXPECT_EQ(Phase->PhaseType(), bptStandard);
        EXPECT_FALSE(Phase->Removeable());
        // Identifier 0 is the one standard phase that is not exportable.
        EXPECT_EQ(Phase->Exportable(), Expected[i].ID > 0);
    }
    // Creating the set again replaces what is there.
    Bill.CostsBudgetPhases()->Add(nullptr, -1);
    // The list holds twelve phases at this point. Eleven afterwards means that the added phase
    // went with the old set; appending would have given twenty-three.
    TBill::CreateDefaultPhases(Bill.CostsBudgetPhases());
    EXPECT_EQ(Bill.CostsBudgetPhases()->Count(), 11);
}

TEST_F(BudgetPhases, TheUnassignedPhaseTakesNoTextsBudgetOrOffers)
{
    TBill Bill;
    TCostsBudgetPhase& Unassigned = *PhaseAt(Bill, 0);
    // All of these setters are accepted without an error and their values dropped. The assumptions
    // then read as "n/a", while the discussion reads as empty and the amounts as zero.
    Unassigned.SetAssumptions(QStringLiteral("Two witnesses"));
    Unassigned.SetDiscussion(QStringLiteral("Too high"));
    Unassigned.SetBudget(Money("1000"));
    Unassigned.SetOffered(Money("500"));
    Unassigned.SetOfferedProfit(Money("400"));
    Unassigned.SetOfferedCounsel(Money("300"));
    Unassigned.SetOfferedNonCounselDisbs(Money("200"));
    EXPECT_EQ(Unassigned.Assumptions(), "n/a");
    EXPECT_EQ(Unassigned.DataString(cgcAssumptions, false, false), "n/a");
    EXPECT_TRUE(Unassigned.Discussion().isEmpty());
    EXPECT_TRUE(Unassigned.Budget().IsZero());
    EXPECT_TRUE(Unassigned.Offered().IsZero());
    EXPECT_TRUE(Unassigned.CombinedOffered().IsZero());

    // The counterpart: position 9 is identifier 120, and the same setters take effect there. This
    // shows that the refusal above belongs to the unassigned phase and not to the setters.
    TCostsBudgetPhase& Trial = *PhaseAt(Bill, 9);
    Trial.SetAssumptions(QStringLiteral("Two witnesses"));
    Trial.SetBudget(Money("1000"));
    EXPECT_EQ(Trial.Assumptions(), "Two witnesses");
    EXPECT_EQ(Trial.DataString(cgcBudgetAmount, false, false), "1000.00");
}

TEST_F(BudgetPhases, FiguresPercentagesAndTheirTexts)
{
    // One row holds the amounts fed to a phase and the texts expected back. PrevInc and PrevAnt
    // are the figures stored from an earlier calculation, against which the last two texts measure
    // the change.
    struct Case
    {
        const char* Name;
        const char* Budget;
        const char* Incurred;   // incurred lump sum
        const char* Anticipated; // anticipated lump sum
        const char* PrevInc;
        const char* PrevAnt;
        const char* IncurredText;
        const char* AnticipatedText;
        const char* IncAntText;
        const char* NewCosts;
    };
    // In the second row incurred costs rose by 2500 - 1000 = 1500 while anticipated costs fell by
    // 5000 - 3000 = 2000. That gives 1500 / 2000 = 75%, and new costs of 1500 - 2000 = -500. In
    // the fourth row the fall is 0, so there is nothing to divide by and a sentence takes the
    // place of the percentage, but new costs are still 2500 - 0. With no previous anticipated
    // figure new costs are 0.00, whatever was incurred.
    const Case Cases[] = {
        {"no budget", "0", "100", "50", "0", "0", "No budget set", "No budget set", "No budget set", "0.00"},
        {"previous anticipated costs", "10000", "2500", "3000", "1000", "5000", "25% of phase budget",
         "30% of phase budget", "75% of previously anticipated costs", "-500.00"},
        {"none stored before", "10000", "2500", "3000", "0", "0", "25% of phase budget", "30% of phase budget",
         "No previously stored anticipated costs on which to base the calculation", "0.00"},
        {"the same as before", "10000", "2500", "3000", "0", "3000", "25% of phase budget", "30% of phase budget",
         "Previously stored anticipated costs are the same as the current anticipated costs", "2500.00"},
        // 1/8 is 12.5%, 3/8 is 37.5%: halves go to the even number.
        {"halves to even", "800", "100", "300", "0", "0", "12% of phase budget", "38% of phase budget",
         "No previously stored anticipated costs on which to base the calculation", "0.00"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBill Bill;
        TCostsBudgetPhase& Phase = *PhaseAt(Bill, 3);
        Phase.SetBudget(Money(C.Budget));
        Phase.SetPrevInc(Money(C.PrevInc));
        Phase.SetPrevAnt(Money(C.PrevAnt));
        // The order matters: InitialiseCalc prepares the calculator, the additions go into it, and
        // Calculate moves its results into the phase, where Incurred and Anticipated read them.
        Phase.InitialiseCalc();
        Phase.Calc()->AddLumpSum(Money(C.Incurred), pwtIncurred);
        Phase.Calc()->AddLumpSum(Money(C.Anticipated), pwtAnticipated);
        // Work outside the budget goes in beside the other two sums. The exact comparisons below
        // would be out by 999 if it were counted as incurred or anticipated.
        Phase.Calc()->AddLumpSum(Money("999"), pwtNonBudget);
        Phase.Calculate();
        EXPECT_EQ(Phase.Incurred(), Money(C.Incurred));
        EXPECT_EQ(Phase.Anticipated(), Money(C.Anticipated));
        EXPECT_EQ(Phase.IncurredBudgetPercentageStr(), QLatin1String(C.IncurredText));
        EXPECT_EQ(Phase.AnticipatedBudgetPercentageStr(), QLatin1String(C.AnticipatedText));
        EXPECT_EQ(Phase.IncurredAnticipatedPercentageStr(), QLatin1String(C.IncAntText));
        EXPECT_EQ(Phase.NewCostsStr(), QLatin1String(C.NewCosts));
        // The bill's calculation mode chooses the figure compared.
        EXPECT_EQ(Phase.BudgetPercentageStr(), Phase.AnticipatedBudgetPercentageStr());
        // No second Calculate follows the change of mode. The text is chosen from figures the
        // phase already has, using the mode of the bill it belongs to.
        Bill.SetBudgetCalcMode(bcmAllCosts);
        EXPECT_EQ(Phase.BudgetPercentageStr(), Phase.TotalBudgetPercentageStr());
    }
}

TEST_F(BudgetPhases, TotalsOfferAndColours)
{
    TBill Bill;
    TCostsBudgetPhase& Phase = *PhaseAt(Bill, 4);
    // 90 minutes at 150.00 added in two calls are priced once.
    Phase.InitialiseCalc();
    // 30 + 60 = 90 minutes, and 1.5 hours at 150.00 make the 225.00 expected below.
    Phase.Calc()->AddTime(30, Money("150"), pwtIncurred);
    Phase.Calc()->AddTime(60, Money("150"), pwtIncurred);
    Phase.Calc()->AddDisb(Money("10"), pwtVariation);
    Phase.Calculate();
    EXPECT_EQ(Phase.IncurredStr(), "225.00");
    EXPECT_EQ(Phase.VariationStr(), "10.00");
    // The OS figures are set on the phase itself and do not pass through the calculator, so they
    // count in the total without another Calculate: 225 + 10 + 1 + 2 = 238.
    Phase.SetOSIncurredCounsel(Money("1"));
    Phase.SetOSAnticipatedProfit(Money("2"));
    EXPECT_EQ(Phase.TotalStr(), "238.00");
    EXPECT_EQ(Phase.DataString(cgcTotalAmount, false, false), "238.00");

    // The three offered parts replace the single offer when they add up.
    Phase.SetOffered(Money("5000"));
    EXPECT_EQ(Phase.OfferedStr(), "5000.00");
    // One part that is not zero is enough: 1000 + 0 + 0 replaces the 5000 in the text. The single
    // offer is only hidden, not overwritten, as StoredOffered shows.
    Phase.SetOfferedProfit(Money("1000"));
    EXPECT_EQ(Phase.OfferedStr(), "1000.00");
    EXPECT_EQ(Phase.StoredOffered(), Money("5000"));

    // Without a budget, costs colour the cell as 200 per cent.
    EXPECT_EQ(Phase.AnticipatedBudgetColour(), BudgetUsageColour(0));
    // Up to here the phase had incurred and variation costs but no calculated anticipated ones, so
    // its anticipated colour was that of 0 per cent. An anticipated sum of 10 is now what tips it
    // to 200.
    Phase.InitialiseCalc();
    Phase.Calc()->AddLumpSum(Money("10"), pwtAnticipated);
    Phase.Calculate();
    EXPECT_EQ(Phase.AnticipatedBudgetColour(), BudgetUsageColour(200));
    EXPECT_EQ(Phase.TotalBudgetColour(), BudgetUsageColour(200));
    // This colour stays at 0 per cent without a budget, unlike the two above. It therefore differs
    // from AnticipatedBudgetColour even in the default mode, where the matching texts are equal.
    EXPECT_EQ(Phase.BudgetPercentageColour(), BudgetUsageColour(0));
}

TEST_F(BudgetPhases, TypesAndTheirIcons)
{
    TBill Bill;
    auto* Phase = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->Add(nullptr, -1));
    ASSERT_NE(Phase, nullptr);
    EXPECT_EQ(Phase->PhaseType(), bptContingent);
    EXPECT_TRUE(Phase->Removeable());
    EXPECT_TRUE(Phase->IsContingentOrInterim());
    // A phase added to the list cannot be made standard: the call is ignored and the former type
    // stays. The three types in the table below are accepted.
    Phase->SetPhaseType(bptStandard);
    EXPECT_EQ(Phase->PhaseType(), bptContingent);
    const struct
    {
        TBudgetPhaseType Type;
        int Icon;
    } Icons[] = {{bptAdditional, 77}, {bptInterimApp, 64}, {bptContingent, 78}};
    // The icon is the last entry of the indices, and last() must not be called on an empty list,
    // hence the assertion in the loop. The final row leaves the phase as bptContingent, which the
    // first simplified name after the loop relies on.
    for (const auto& I : Icons) {
        Phase->SetPhaseType(I.Type);
        TPropertyIndexArray Indices;
        Phase->PropertyIndices(Indices);
        ASSERT_FALSE(Indices.isEmpty());
        EXPECT_EQ(Indices.last(), I.Icon);
    }
    EXPECT_EQ(Bill.ContingentPhaseSimplifiedName(Phase->PhaseID()), "Contingencies");
    Phase->SetPhaseType(bptInterimApp);
    EXPECT_EQ(Bill.ContingentPhaseSimplifiedName(Phase->PhaseID()), "Interim Applications");
    // An identifier that no phase of the bill has gets the same name as a contingent phase, not an
    // empty text.
    EXPECT_EQ(Bill.ContingentPhaseSimplifiedName(4242), "Contingencies");
}

namespace {

// A phase with every stored field set.
void FillPhase(TCostsBudgetPhase& P)
{
    // The amounts all differ from one another, so a value read into the wrong field shows up
    // wherever that field is compared. Keep new amounts distinct too.
    P.SetPhaseName(QStringLiteral("Mediation"));
    // The identifier and the type work together. 1003 lies in the contingent range, so a version
    // that does not store the type yields bptContingent, while one that does yields bptAdditional.
    // With a contingent type set here the two outcomes would look alike.
    P.SetPhaseID(1003);
    P.SetPhaseType(bptAdditional);
    P.SetBudget(Money("1200.5"));
    P.SetAssumptions(QStringLiteral("One day"));
    P.SetPrevInc(Money("10"));
    P.SetPrevAnt(Money("20"));
    P.SupportingDocumentation()->SetEnabled(true);
    P.SupportingDocumentation()->SetProfitGrouping(sdgLocation);
    P.SupportingDocumentation()->SetProfitAmounts(true);
    P.SetOSIncurredNonCounselDisbs(Money("1"));
    P.SetOSIncurredProfit(Money("2"));
    P.SetOSAnticipatedNonCounselDisbs(Money("3"));
    P.SetOSAnticipatedTime(95);
    P.SetOSAnticipatedProfit(Money("4"));
    P.SetOffered(Money("5"));
    P.SetDiscussion(QStringLiteral("Agreed"));
    P.SetOfferedProfit(Money("6"));
    P.SetOfferedNonCounselDisbs(Money("7"));
    P.SetVariationExplanation(QStringLiteral("Expert"));
    P.SetVariationOffer(Money("8"));
    P.SetVariationOfferComments(QStringLiteral("Low"));
    P.SetOSIncurredCounsel(Money("9"));
    P.SetOSAnticipatedCounsel(Money("11"));
    P.SetOfferedCounsel(Money("12"));
}

// What a version keeps of a filled phase.
void ExpectPhaseRead(const TCostsBudgetPhase& P, int Version)
{
    // The expectations without a condition hold for each version the caller passes. The others
    // switch at 198, 213, 216, 230, 275 and 276, and below its gate a field must read as zero,
    // empty or false. At 229, for example, "Agreed" and the offered 7 arrive, but the variation
    // offer does not.
    SCOPED_TRACE(Version);
    EXPECT_EQ(P.PhaseName(), "Mediation");
    EXPECT_EQ(P.PhaseID(), 1003);
    EXPECT_EQ(P.Budget(), Money("1200.5"));
    EXPECT_EQ(P.Assumptions(), "One day");
    EXPECT_EQ(P.PrevAnt(), Money("20"));
    EXPECT_TRUE(P.SupportingDocumentation()->Enabled());
    EXPECT_EQ(P.SupportingDocumentation()->ProfitGrouping(), sdgLocation);
    EXPECT_EQ(P.SupportingDocumentation()->ProfitAmounts(), Version >= 213);
    EXPECT_EQ(P.OSAnticipatedTime(), 95);
    EXPECT_EQ(P.OSAnticipatedProfit(), Money("4"));
    EXPECT_EQ(P.StoredOffered(), Version >= 198 ? Money("5") : Currency());
    EXPECT_EQ(P.Discussion(), Version >= 198 ? "Agreed" : "");
    EXPECT_EQ(P.OfferedNonCounselDisbs(), Version >= 216 ? Money("7") : Currency());
    EXPECT_EQ(P.VariationOffer(), Version >= 230 ? Money("8") : Currency());
    EXPECT_EQ(P.VariationOfferComments(), Version >= 230 ? "Low" : "");
    // Before the type was stored, an identifier of 1000 and up is contingent.
    EXPECT_EQ(P.PhaseType(), Version >= 275 ? bptAdditional : bptContingent);
    EXPECT_EQ(P.OSIncurredCounsel(), Version >= 276 ? Money("9") : Currency());
    EXPECT_EQ(P.OfferedCounsel(), Version >= 276 ? Money("12") : Currency());
}

} // namespace

TEST_F(BudgetPhases, RoundTripsInBothFormsAcrossTheVersionGates)
{
    TBill Bill;
    auto* Source = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->Add(nullptr, -1));
    FillPhase(*Source);
    // The versions come in neighbours around each gate, such as 212 and 213, so a gate moved by
    // one fails on one side. 275 serves twice: it is the first version with the type and the last
    // without the counsel figures.
    for (int Version : {197, 198, 212, 213, 215, 216, 229, 230, 274, 275, 276, kr::CurrentDataVersion}) {
        // The body holds one-byte texts below version 220: only the XML
        // form is written the same way on both sides of the older gates.
        if (Version >= 220) {
            // The target starts with identifier 0 and no name and is made anew for each version.
            // What the checks find must therefore come from this read and not from an earlier
            // pass.
            auto FromBody = TCostsBudgetPhase::CreateStandardPhase(0, QString(), nullptr);
            BodyRoundTrip(*Source, *FromBody, Version);
            ExpectPhaseRead(*FromBody, Version);
        }
        auto FromXml = TCostsBudgetPhase::CreateStandardPhase(0, QString(), nullptr);
        XmlRoundTrip(*Source, *FromXml, Version);
        ExpectPhaseRead(*FromXml, Version);
    }
}

TEST_F(BudgetPhases, TheStoredKeysOfAPhase)
{
    TBill Bill;
    // The settlement phase was once numbered 25.
    TCostsBudgetPhase& Settlement = *PhaseAt(Bill, 10);
    // The old number is put on the phase in memory, so the check below covers the writing side: 25
    // goes out as 130.
    Settlement.SetPhaseID(25);
    TXmlDocument Document;
    Settlement.XMLTransfer(true, Document.CreateRoot("Phase"));
    EXPECT_EQ(Document.Root().FindChild("PhaseID").Text(), "130");
    // Written as set for a standard phase, whatever the property says.
    EXPECT_EQ(Document.Root().FindChild("Removeable").Text(), "true");
    EXPECT_FALSE(Document.Root().FindChild("SupportingDoc").IsNull());
    EXPECT_EQ(Document.Root().FindChild("PhaseType").Text(), "0");

    // Now the old number is in the document itself, which covers the reading side. Both directions
    // have to map 25 to 130, since the transfer that wrote this node would not have left a 25 in
    // it.
    Document.Root().FindChild("PhaseID").SetText(QStringLiteral("25"));
    Document.Root().FindChild("Removeable").SetText(QStringLiteral("false"));
    // Identifier 7 occurs nowhere in the document, so it would be noticed if the read left it in
    // place.
    auto Read = TCostsBudgetPhase::CreateStandardPhase(7, QString(), nullptr);
    Read->XMLTransfer(false, Document.Root());
    EXPECT_EQ(Read->PhaseID(), 130);
    EXPECT_EQ(Read->PhaseType(), bptStandard);
}

namespace {

// A phase in the older tagged form of that version.
QByteArray TaggedPhase(int Version, int32_t ID, int SupportingKind = 0)
{
    // The layout depends on Version, so LoadFromStream must be given the same number as was used
    // to write the bytes.
    kr::ByteStream S;
    TagLegacyPhase(S, Version, ID, SupportingKind);
    return S.Data();
}

} // namespace

TEST_F(BudgetPhases, ReadsTheTaggedForm)
{
    struct Case
    {
        int Version;
        int32_t Stored;
        int32_t ID;
        TBudgetPhaseType Type;
    };
    // The type follows the identifier, whatever the phase was created as.
    const Case Cases[] = {{197, 1002, 1002, bptContingent}, {197, 90, 90, bptStandard},
                          {197, 25, 130, bptStandard},      {176, -1, 0, bptStandard},
                          {146, 30, 30, bptStandard},       {140, 1001, 1001, bptContingent}};
    // The rows cover a contingent and a standard identifier, the old settlement number 25, which
    // becomes 130, and -1, which becomes the unassigned 0. The versions 140, 146, 176 and 197 lie
    // on both sides of the thresholds checked at the end of the loop.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Version);
        SCOPED_TRACE(C.Stored);
        TBill Bill;
        auto* Phase = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->Add(nullptr, -1));
        ASSERT_EQ(Phase->PhaseType(), bptContingent);
        kr::ByteStream Stream(TaggedPhase(C.Version, C.Stored));
        Phase->LoadFromStream(Stream, static_cast<uint16_t>(C.Version));
        // A field skipped or read with the wrong width would leave the stream short of its end or
        // past it, even if the values compared below happened to match.
        EXPECT_TRUE(Stream.AtEnd());
        EXPECT_EQ(Phase->PhaseID(), C.ID);
        EXPECT_EQ(Phase->PhaseType(), C.Type);
        EXPECT_EQ(Phase->PhaseName(), "Old phase");
        EXPECT_EQ(Phase->Budget(), Money("300"));
        EXPECT_EQ(Phase->PrevAnt(), Money("2"));
        EXPECT_EQ(Phase->OSAnticipatedTime(), C.Version >= 176 ? 75 : 0);
        // The tagged form carries the offer at 197, whereas the two transfers tested above drop it
        // at 197 and keep it from 198. The thresholds of the two readers are separate and must not
        // be merged.
        EXPECT_EQ(Phase->StoredOffered(), C.Version >= 197 ? Money("7") : Currency());
        EXPECT_EQ(Phase->SupportingDocumentation()->Enabled(), C.Version >= 146);
    }
}

TEST_F(BudgetPhases, SupportingDocumentationOfTheTaggedForm)
{
    struct Case
    {
        int Version;
        int Kind;
        TCBSupportingDocumentationGrouping Grouping;
        TCBSupportingDocumentationType Doc;
    };
    // The stored kind is one number that the reader turns into a grouping and a document type. Its
    // meaning depends on the version: kind 5 is csdLocation at 170 but csdLocationParty at 180.
    const Case Cases[] = {
        {170, 0, sdgTask, csdTaskActivityItem}, {170, 3, sdgTask, csdTask},
        {170, 5, sdgLocation, csdLocation},     {170, 6, sdgLocation, csdLocationPartyItem},
        {170, 9, sdgTask, csdTaskItem},         {180, 5, sdgLocation, csdLocationParty},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Kind);
        TBill Bill;
        auto* Phase = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->Add(nullptr, -1));
        kr::ByteStream Stream(TaggedPhase(C.Version, 20, C.Kind));
        Phase->LoadFromStream(Stream, static_cast<uint16_t>(C.Version));
        EXPECT_TRUE(Stream.AtEnd());
        const TCBSupportingDocumentation& SD = *Phase->SupportingDocumentation();
        EXPECT_EQ(SD.ProfitGrouping(), C.Grouping);
        EXPECT_EQ(SD.DocType(), C.Doc);
    }
    // Set directly, without a stream, the groupings give csdItemOnly for both types. For DisbType
    // that holds even with sdgLocation, a grouping that comes with location types for DocType in
    // the rows above.
    TCBSupportingDocumentation SD;
    SD.SetProfitGrouping(sdgNone);
    SD.SetDisbsGrouping(sdgLocation);
    EXPECT_EQ(SD.DocType(), csdItemOnly);
    EXPECT_EQ(SD.DisbType(), csdItemOnly);
}

TEST_F(BudgetPhases, CopyingAndMergingPhases)
{
    TBill Bill;
    auto* Source = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->Add(nullptr, -1));
    FillPhase(*Source);
    // Gives the source a calculated figure besides its stored fields, because Assign and Merge
    // treat the two differently.
    Source->InitialiseCalc();
    Source->Calc()->AddLumpSum(Money("50"), pwtIncurred);
    Source->Calculate();

    auto Copy = TCostsBudgetPhase::CreateStandardPhase(0, QString(), nullptr);
    Copy->Assign(Source);
    ExpectPhaseRead(*Copy, kr::CurrentDataVersion);
    EXPECT_TRUE(Copy->Incurred().IsZero()); // calculated figures are not copied

    TCostsBudgetPhase& Into = *PhaseAt(Bill, 5);
    Into.SetAssumptions(QStringLiteral("Two witnesses"));
    Into.SetBudget(Money("100"));
    // Merging joins the texts, with a backslash between the names and a full stop and two spaces
    // between the assumptions, and adds the budgets: 100 + 1200.5 = 1300.5. The calculated 50 is
    // carried over, which Assign does not do. The receiving phase keeps its own identifier and
    // type.
    Into.Merge(Source);
    EXPECT_EQ(Into.PhaseName(), "Witness Statements \\ Mediation");
    EXPECT_EQ(Into.Assumptions(), "Two witnesses.  One day");
    EXPECT_EQ(Into.Budget(), Money("1300.5"));
    EXPECT_EQ(Into.Incurred(), Money("50"));
    EXPECT_EQ(Into.PhaseID(), 80);
    EXPECT_EQ(Into.PhaseType(), bptStandard);
}

TEST_F(BudgetPhases, ContingentPhaseIdentifiersAndNames)
{
    kr::RegisterClass(TTestOpponentBudget::StaticClass());
    TBill Bill;
    int32_t ID = 0;
    QString Name;
    // NextPhaseID only reports the next identifier and name through its arguments. It adds no
    // phase, so the Add below still receives 1001.
    Bill.NextPhaseID(ID, Name);
    EXPECT_EQ(ID, 1001);
    EXPECT_EQ(Name, "Contingent Phase 1");

    auto* Made = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->Add(nullptr, -1));
    EXPECT_EQ(Made->PhaseID(), 1001);
    EXPECT_EQ(Made->PhaseName(), "Contingent Phase 1");
    // The next identifier is one above the highest in use, so the gap from 1001 to 1003 is not
    // filled. The proposed name takes its number from the identifier, 1005 - 1000 = 5, while the
    // phase renumbered here keeps the name "Contingent Phase 1".
    Made->SetPhaseID(1004);
    Bill.NextPhaseID(ID, Name);
    EXPECT_EQ(ID, 1005);
    EXPECT_EQ(Name, "Contingent Phase 5");

    // The opponents' phases count too, and are found by name after the
    // bill's own.
    auto* Opponent = dynamic_cast<TTestOpponentBudget*>(Bill.OpponentBudgets()->Add(nullptr, -1));
    ASSERT_NE(Opponent, nullptr);
    auto* Theirs = static_cast<TCostsBudgetPhase*>(Opponent->Phases()->Add(nullptr, -1));
    ASSERT_NE(Theirs, nullptr);
    EXPECT_EQ(Theirs->PhaseID(), 1005);
    Theirs->SetPhaseID(1010);
    Theirs->SetPhaseName(QStringLiteral("Strike out"));
    Bill.NextPhaseID(ID, Name);
    EXPECT_EQ(ID, 1011);

    EXPECT_EQ(Bill.GetContingentPhaseNameFromPhaseID(1004), "Contingent Phase 1");
    EXPECT_EQ(Bill.GetContingentPhaseNameFromPhaseID(1010), "Strike out");
    // Both an identifier of a standard phase and one that is not in use give an empty name, so the
    // result does not tell the two apart.
    EXPECT_EQ(Bill.GetContingentPhaseNameFromPhaseID(90), "");
    EXPECT_EQ(Bill.GetContingentPhaseNameFromPhaseID(1999), "");
    // The search by name ignores case. It passes over standard phases, which is why "Trial" gives
    // 0 although the bill has a phase of that name.
    EXPECT_EQ(Bill.GetContingentPhaseCodeFromName(QStringLiteral("STRIKE OUT"), false), 1010);
    EXPECT_EQ(Bill.GetContingentPhaseCodeFromName(QStringLiteral("Trial"), false), 0);
    // Eleven standard phases and the one made above. The opponent's phase is not in this list, and
    // the failed search with false added nothing.
    EXPECT_EQ(Bill.CostsBudgetPhases()->Count(), 12);
    // With true, a name that is not found is added at the end of the bill's own list under the
    // next free identifier, which here follows the opponent's 1010.
    EXPECT_EQ(Bill.GetContingentPhaseCodeFromName(QStringLiteral("Appeal"), true), 1011);
    EXPECT_EQ(Bill.CostsBudgetPhases()->Count(), 13);
    EXPECT_EQ(PhaseAt(Bill, 12)->PhaseName(), "Appeal");
}

TEST_F(BudgetPhases, AnUnknownPhaseNameOfWorkBecomesAContingentPhase)
{
    TBill Bill;
    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    ASSERT_NE(Part, nullptr);
    TKRWork Work(Part);
    Work.SetPhaseAndTask(30, QString());
    // The answer has to be waiting before the phase name is set, because the question is asked
    // inside that call.
    Answers.Script({TPromptAnswer::Yes});
    Work.SetBudgetPhaseStr(QStringLiteral("Mediation"));
    EXPECT_EQ(Answers.Questions,
              QStringList{QStringLiteral("Do you want to create a contingent phase called \"Mediation\"?")});
    ASSERT_EQ(Bill.CostsBudgetPhases()->Count(), 12);
    TCostsBudgetPhase& Made = *PhaseAt(Bill, 11);
    EXPECT_EQ(Made.PhaseName(), "Mediation");
    EXPECT_EQ(Made.PhaseID(), 1001);
    EXPECT_EQ(Made.PhaseType(), bptContingent);
    // The work has left phase 30 for the one just made, so the new identifier reaches the work as
    // well as the bill's list.
    EXPECT_EQ(Work.ActualPhase(), 1001);
}

TEST_F(BudgetPhases, TheDefaultPhaseInEachMode)
{
    struct Case
    {
        uint8_t Mode;
        int32_t Value;
        int32_t Budget;
        int32_t JCode;
    };
    // In the budget mode the budget default is the value itself, and the JCode default is 70 for
    // 70 but 92 for 50 and 100. In the other two modes the JCode default is the value itself, and
    // the budget default is 135 for 135 but 0 for 95 and 10.
    const Case Cases[] = {{kr::ptaBudgetPhases, 100, 100, 92}, {kr::ptaBudgetPhases, 50, 50, 92},
                          {kr::ptaBudgetPhases, 70, 70, 70},   {kr::ptaJCodes, 95, 0, 95},
                          {kr::ptaJCodes, 135, 135, 135},      {kr::ptaNewBill, 10, 0, 10}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Value);
        Hub.Bill.Mode = C.Mode;
        TBill Bill;
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Bill.SetDefaultPhase(C.Value);
        // The part is given the value itself, so the loop below checks that bill and part
        // translate it alike, not that a part takes over the bill's default.
        Part->SetDefaultPhase(C.Value);
        for (auto [Budget, JCode, Default] :
             {std::tuple{Bill.DefaultBudgetPhase(), Bill.DefaultJCodePhase(), Bill.GetDefaultPhase()},
              std::tuple{Part->DefaultBudgetPhase(), Part->DefaultJCodePhase(), Part->GetDefaultPhase()}}) {
            EXPECT_EQ(Budget, C.Budget);
            EXPECT_EQ(JCode, C.JCode);
            EXPECT_EQ(Default, C.Value);
        }
    }
    // The text form names the phase in the mode.
    Hub.Bill.Mode = kr::ptaJCodes;
    TBill Bill;
    // The text is made by PhaseStr under the same mode as the later comparison. The test thus
    // depends on the text leading back to 70, not on its wording.
    Bill.SetDefaultPhaseStr(kr::PhaseStr(70, &Hub.Bill));
    EXPECT_EQ(Bill.GetDefaultPhase(), 70);
    EXPECT_EQ(Bill.DefaultPhaseStr(), kr::PhaseStr(70, &Hub.Bill));
}

namespace {

// The costs-budget windows as the tests see them: what they were told.
class TRecordingBudgetUI final : public TBudgetUIService
{
public:
    // The recorder puts itself in as the service and keeps the one it displaced for the destructor
    // to restore. Recorders must therefore end in the reverse order of their creation, as local
    // variables do.
    TRecordingBudgetUI() { FPrevious = InstallBudgetUIService(this); }
    ~TRecordingBudgetUI() override { InstallBudgetUIService(FPrevious); }
    // The calls in the order they arrived; a test clears the list before checking the next step.
    QStringList Told;
    void UpdateCostsBudgetSettings() override { Told << QStringLiteral("settings"); }
    void CostsBudgetPhasesChanged() override { Told << QStringLiteral("phases"); }
    void CostsBudgetWorkTypeChanged() override { Told << QStringLiteral("work type"); }
    void UpdatePartyDetails() override { Told << QStringLiteral("party details"); }

private:
    TBudgetUIService* FPrevious = nullptr;
};

} // namespace

TEST_F(BudgetPhases, TheCostsBudgetWindowsAreToldOfChanges)
{
    // Declared before the bill, so it is destroyed after it and is still installed while the bill
    // is taken down.
    TRecordingBudgetUI Windows;
    TBill Bill;
    EXPECT_EQ(Bill.AddContingentPhase(QStringLiteral("Appeal")), 1001);
    // The exact comparison also shows that creating the bill with its standard phases told the
    // windows nothing, since the list was not cleared in between.
    EXPECT_EQ(Windows.Told, (QStringList{"settings", "phases"}));
    Windows.Told.clear();
    // Position 3 already bears this name, and setting an equal name is not reported.
    PhaseAt(Bill, 3)->SetPhaseName(QStringLiteral("CMC"));
    EXPECT_TRUE(Windows.Told.isEmpty());

    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    TPartOptions& Options = *Part->Options();
    Options.SetPartWorkType(pwtAnticipated);
    EXPECT_TRUE(Windows.Told.isEmpty());
    // Each of these two changes is reported once, giving two entries, while the step to
    // pwtAnticipated before them gave none.
    Options.SetPartWorkType(pwtVariation);
    Options.SetPartWorkType(pwtNonBudget);
    EXPECT_EQ(Windows.Told, (QStringList{"work type", "work type"}));
    Windows.Told.clear();
    Part->SetDefaultPhase(30);
    // Repeats the value just set: the single entry expected below belongs to the first call.
    Part->SetDefaultPhase(30);
    EXPECT_EQ(Windows.Told, QStringList{"party details"});
}

TEST_F(BudgetPhases, TheBillsPhaseListRoundTrips)
{
    TBill Source;
    // Three departures from a new bill are followed through the transfer: an extra phase at
    // position 11, its changed type, and a budget on a standard phase.
    Source.AddContingentPhase(QStringLiteral("Appeal"));
    PhaseAt(Source, 11)->SetPhaseType(bptInterimApp);
    PhaseAt(Source, 2)->SetBudget(Money("750"));
    for (bool Xml : {false, true}) {
        SCOPED_TRACE(Xml);
        TBill Target;
        if (Xml) {
            TXmlDocument Document;
            Source.CostsBudgetPhases()->XMLTransfer(true, Document.CreateRoot("Bill"));
            // The document is saved to bytes and loaded into a second one, so the read works from
            // the serialised text and not from nodes still in memory.
            TXmlDocument Again;
            Again.LoadFromBytes(Document.SaveToBytes());
            EXPECT_FALSE(Again.Root().FindChild("Costs_Budget_Phases").IsNull());
            // A new bill starts with its eleven standard phases. They are cleared here but not in
            // the other branch, and both must end with twelve, so the streamed read may not append
            // to what is there.
            Target.CostsBudgetPhases()->Clear();
            Target.CostsBudgetPhases()->XMLTransfer(false, Again.Root());
        } else {
            QByteArray Bytes;
            {
                // Writing has its own block so that its streaming scope ends before the one for
                // reading begins. The empty node passed to XMLTransfer marks the streamed form,
                // whose data goes through the buffer of the scope in force.
                kr::ByteStream Buffer;
                kr::StreamingScope Scope(Buffer);
                Source.CostsBudgetPhases()->XMLTransfer(true, TXmlNode());
                Bytes = Buffer.Data();
            }
            kr::ByteStream Buffer(Bytes);
            kr::StreamingScope Scope(Buffer);
            Target.CostsBudgetPhases()->XMLTransfer(false, TXmlNode());
            EXPECT_TRUE(Buffer.AtEnd());
        }
        ASSERT_EQ(Target.CostsBudgetPhases()->Count(), 12);
        EXPECT_EQ(PhaseAt(Target, 0)->PhaseType(), bptStandard);
        EXPECT_EQ(PhaseAt(Target, 2)->Budget(), Money("750"));
        EXPECT_EQ(PhaseAt(Target, 10)->PhaseName(), "ADR / Settlement discussions");
        EXPECT_EQ(PhaseAt(Target, 11)->PhaseName(), "Appeal");
        EXPECT_EQ(PhaseAt(Target, 11)->PhaseID(), 1001);
        EXPECT_EQ(PhaseAt(Target, 11)->PhaseType(), bptInterimApp);
    }
}
