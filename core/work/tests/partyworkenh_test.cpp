// The party's level of an exported bill line: the normal or the overridden
// amount by the party's exclusion setting, and nothing for other lines or
// without a party.

#include "core/model/enhancement.h"
#include "core/model/party.h"
#include "core/work/tests/partyworkfixture.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// The breakdown call takes a plain TkrObj as well, as the end of the test shows, so the line pairs
// that base with the interface carrying the two setters. The setters just keep what they are
// given, so the fields show what the call filled in.
class TestBillLine : public TkrObj, public TPartyEnhancementLine
{
public:
    void SetPartyEnh(Currency Value) override { PartyEnh = Value; }
    void SetPartyEnhOverride(bool Value) override { Override = Value; }
    // Starting at -1 pound tells a line that was never filled from one filled with 0: the excluded
    // case expects 0, the always excluded case expects -1.
    Currency PartyEnh = Currency::FromPounds(-1);
    bool Override = false;
};

TEST(PartyWorkEnhancement, PartyFigureOfAnExportedBillLine)
{
    RegisterWorkClasses();
    TTestKarvell App;
    struct Case
    {
        const char* Name;
        TExcludeEnh Exclude;
        bool OverriddenOnly;
        Currency PartyEnh;
        bool Override;
    };
    const Case Cases[] = {
        {"normal amount", eeNo, false, Currency::FromPounds(15), false},
        {"overridden only, nothing overrides", eeNo, true, Currency(), false},
        {"overridden only, the party's level overrides", eeNever, true, Currency::FromPounds(15), true},
        {"an exclusion leaves the normal amount at 0", eeYes, false, Currency(), false},
        {"always excluded: the line is left alone", eeAlways, false, Currency::FromPounds(-1), false},
    };
    for (const Case& C : Cases) {
        // A new tree for each case keeps one case's exclusion from reaching the next.
        TPWTestTree T;
        TParty* P = T.Work->Party();
        TEnhancementItem* E = P->EnhancementW();
        E->SetActualValue(rcPreparation, Currency::FromPounds(15));
        E->SetExclude(C.Exclude);
        P->SaveEnhancement();
        TestBillLine Line;
        T.Work->EnhancementBreakdownEx(&Line, nullptr, rcPreparation, QString(), C.OverriddenOnly);
        EXPECT_EQ(Line.PartyEnh, C.PartyEnh) << C.Name;
        EXPECT_EQ(Line.Override, C.Override) << C.Name;
    }

    TPWTestTree T;
    T.Work->Party()->EnhancementW()->SetActualValue(rcPreparation, Currency::FromPounds(15));
    T.Work->Party()->SaveEnhancement();
    // This object has no party figure to fill. There is nothing to compare afterwards; the call
    // must simply return.
    TkrObj NotALine;
    T.Work->EnhancementBreakdownEx(&NotALine, nullptr, rcPreparation, QString(), false);
    TestBillLine Line;
    // The tree has one party, at index 0, so index 3 finds none, although that party still holds
    // its amount of 15.
    T.Work->SetPartyIndex(3);
    T.Work->EnhancementBreakdownEx(&Line, nullptr, rcPreparation, QString(), false);
    EXPECT_EQ(Line.PartyEnh, Currency::FromPounds(-1)) << "without a party nothing is filled";
}

} // namespace
