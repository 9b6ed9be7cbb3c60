// Numbers typed into the cells of fee earners and counsel: each column kind
// over the same texts, what it stores and what the user is told. Text that is
// no number, or a number outside the column's range, leaves the old value.
#include "core/framework/gridcols.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/enhancement.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

enum class Told { Nothing, NotANumber, OutOfRange };

// The texts of every table, in this order.
constexpr std::array<const char16_t*, 8> Typed = {
    u"xyz", u"", u"-50", u"1e3", u"99999999999", u"12,5", u"12.5%", u"\u00A31,234.50",
};

struct Outcome
{
    const char* Stored;
    Told Message;
};

// One column kind: the row it is typed into, the value there before, and
// the value the row holds for the column.
struct ColumnKind
{
    const char* Name;
    int ColType;
    const char* Old;
    TTypedNumberRule Rule;
    std::array<Outcome, Typed.size()> Outcomes;
};

class TypedNumbers : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }

    // Types each text into a fresh row made by Make, after Prepare gave it
    // the old value; Read gives what the row then holds.
    template <class Row>
    void Check(const ColumnKind& K, const std::function<void(Row&)>& Prepare,
               const std::function<Currency(Row&)>& Read)
    {
        for (size_t i = 0; i < Typed.size(); ++i) {
            const QString Text = QString::fromUtf16(Typed[i]);
            SCOPED_TRACE(std::string(K.Name) + " typed " + Text.toStdString());
            Row R;
            Prepare(R);
            ASSERT_EQ(Read(R), Money(K.Old));
            TScriptedPrompt Prompt;
            R.SaveCellData(K.ColType, Text);
            const Outcome& O = K.Outcomes[i];
            EXPECT_EQ(Read(R), Money(O.Stored));
            switch (O.Message) {
            case Told::Nothing: EXPECT_TRUE(Prompt.Messages.isEmpty()); break;
            case Told::NotANumber:
                EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Sorry, only numbers are permitted.")});
                break;
            case Told::OutOfRange: EXPECT_EQ(Prompt.Messages, QStringList{TypedNumberRangeMessage(K.Rule)}); break;
            }
            EXPECT_TRUE(Prompt.Questions.isEmpty());
        }
    }

    TTestKarvell App;
};

// A percentage from 0 to 100, before it: 25.
const std::array<Outcome, Typed.size()> UpToAHundred = {{
    {"25", Told::NotANumber},
    {"0", Told::Nothing}, // clearing the cell
    {"25", Told::OutOfRange},
    {"25", Told::NotANumber}, // no exponents
    {"25", Told::OutOfRange},
    {"25", Told::OutOfRange}, // the comma groups thousands: 125
    {"12.5", Told::Nothing},
    {"25", Told::NotANumber}, // a percentage is no amount of money
}};

// Money from 0, before it: 150.
const std::array<Outcome, Typed.size()> MoneyFromZero = {{
    {"150", Told::NotANumber},
    {"0", Told::Nothing},
    {"150", Told::OutOfRange},
    {"150", Told::NotANumber},
    {"150", Told::OutOfRange},
    {"125", Told::Nothing},
    {"12.5", Told::Nothing},
    {"1234.50", Told::Nothing},
}};

} // namespace

TEST_F(TypedNumbers, CounselSuccessFeeIsAPercentageUpToAHundred)
{
    const ColumnKind K{"Success Fee", cgcSuccessFeePercentage, "25", kr::PercentageRule, UpToAHundred};
    Check<TCounsel>(
        K, [](TCounsel& C) { C.SetSuccessFeePercentage(Currency::FromPounds(25)); },
        [](TCounsel& C) { return C.SuccessFeePercentage(); });
}

TEST_F(TypedNumbers, CounselSuccessFeeVatIsAPercentageOrAsPart)
{
    const ColumnKind K{"SF Vat", cgcColSFVatRate, "25", kr::PercentageRule, UpToAHundred};
    Check<TCounsel>(
        K, [](TCounsel& C) { C.SetSFVatRate(Currency::FromPounds(25)); },
        [](TCounsel& C) { return C.SFVatRate(); });
    TCounsel C;
    C.SetSFVatRate(Currency::FromPounds(20));
    C.SaveCellData(cgcColSFVatRate, QStringLiteral("as part"));
    EXPECT_EQ(C.SFVatRateStr(), QStringLiteral("As Part"));
}

TEST_F(TypedNumbers, CounselRatesAreMoneyFromZero)
{
    const ColumnKind Rates{"Rates", cgcCounselRate, "150", kr::MoneyRule, MoneyFromZero};
    Check<TCounsel>(
        Rates, [](TCounsel& C) { C.Rates()->Preparation()->SetAmount(Currency::FromPounds(150)); },
        [](TCounsel& C) { return C.Rates()->Preparation()->Amount(); });
    const ColumnKind Budget{"Rate", cgcBudgetRates, "150", kr::MoneyRule, MoneyFromZero};
    Check<TCounsel>(
        Budget, [](TCounsel& C) { C.SetBudgetRates(Currency::FromPounds(150)); },
        [](TCounsel& C) { return C.BudgetRates(); });
}

TEST_F(TypedNumbers, FeeEarnerEnhancementIsAPercentageUpToTwoHundred)
{
    // Preparation and advocacy take the typed value together.
    const auto Enhancement = [](TFeeEarner& FE) {
        const TEnhancementItem* E = FE.EnhancementR();
        EXPECT_EQ(E->ActualValue(rcAdvocacy), E->ActualValue(rcPreparation));
        return E->ActualValue(rcPreparation);
    };
    const TTypedNumberRule Rule = TEnhancementItem().TypedAmountRule();
    EXPECT_EQ(Rule.Maximum, Currency::FromPounds(200));
    const ColumnKind K{"Enh.", cgcEnhancement, "10", Rule, {{
                                                             {"10", Told::NotANumber},
                                                             {"0", Told::Nothing},
                                                             {"10", Told::OutOfRange},
                                                             {"10", Told::NotANumber},
                                                             {"10", Told::OutOfRange},
                                                             {"125", Told::Nothing},
                                                             {"12.5", Told::Nothing},
                                                             {"10", Told::NotANumber},
                                                         }}};
    Check<TFeeEarner>(
        K, [](TFeeEarner& FE) { FE.SaveCellData(cgcEnhancement, QStringLiteral("10")); }, Enhancement);
}

TEST_F(TypedNumbers, RefusedEnhancementAsksNothingAndKeepsDifferingClasses)
{
    // A category's classes that differ would be overwritten only after a
    // question; text that is no number is refused before it.
    TFeeEarner FE;
    TEnhancementItem* E = FE.EnhancementW();
    E->SetActualValue(rcPreparation, Currency::FromPounds(50));
    E->SetActualValue(rcAdvocacy, Currency::FromPounds(25));
    FE.SaveEnhancement();
    TScriptedPrompt Prompt;
    Prompt.Script({TPromptAnswer::Yes});
    FE.SaveCellData(cgcEnhancement, QStringLiteral("lots"));
    EXPECT_TRUE(Prompt.Questions.isEmpty());
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Sorry, only numbers are permitted.")});
    EXPECT_EQ(FE.EnhancementR()->ActualValue(rcPreparation), Currency::FromPounds(50));
    EXPECT_EQ(FE.EnhancementR()->ActualValue(rcAdvocacy), Currency::FromPounds(25));
    // "x" still excludes.
    FE.SaveCellData(cgcEnhancement, QStringLiteral("x"));
    EXPECT_EQ(FE.DataString(cgcEnhancement, false, false), QStringLiteral("Excluded"));
}

TEST_F(TypedNumbers, EnhancementsReadFromAnOlderFileAreNeverRefused)
{
    // What a file holds loads as it is, even where typing it would be refused.
    TScriptedPrompt Prompt;
    for (const int Percent : {250, -5}) {
        TFeeEarner FE;
        FE.EnhancementW()->SetSingleEnhValue(Currency::FromPounds(Percent));
        FE.SaveEnhancement();
        EXPECT_EQ(FE.EnhancementR()->ActualValue(rcPreparation), Currency::FromPounds(Percent));
        EXPECT_EQ(FE.EnhancementR()->ActualValue(rcAdvocacy), Currency::FromPounds(Percent));
    }
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}
