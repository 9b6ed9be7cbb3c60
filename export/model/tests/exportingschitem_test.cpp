// The export line on its own: its calculation (the worked examples to the
// ten-thousandth), what a copy takes, the setters with a rule, the code
// tables and sort numbers, its texts with the blank mark, its answers to
// template data fields, the pool lines are made from and the lists' stable
// sort.

#include "core/framework/textconvert.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exportlinepool.h"
#include "export/options/propertyphrases.h"
#include "core/model/krdate.h"
#include "tests/support/testkarvell.h"

#include "exportmodelfixture.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Members are built in the order they are declared, so Doc exists when Schedules takes its address
// and Schedules exists when Part is added to it. They go in the reverse order, so Part is good for
// the whole of each test. A test adds its lines to Part with AddLine; reordering the members would
// break this chain.
class ExportLine : public ::testing::Test
{
protected:
    TTestKarvell App;
    TExportingDocument Doc;
    TTestSchedules Schedules{&Doc};
    TTestPart* Part = Schedules.AddPart();
};

// Each figure is rounded to the ten-thousandth before the next one is worked out from it, and the
// expected values depend on that order.
TEST_F(ExportLine, ProfitLineWorkedExample)
{
    // Rates of money and percentages are both held as Currency, so SetEnhRate with 50 pounds means
    // 50 per cent and SetVATRate with 20 pounds means 20 per cent.
    TTestLine* L = AddLine(*Part, ewtProfit);
    L->SetRate(Currency::FromPounds(200));
    L->SetTime(35);
    L->SetEnhRate(Currency::FromPounds(50));
    L->SetVATRate(Currency::FromPounds(20));
    L->Calculate();
    // 200 an hour for 35 minutes is 200 * 35 / 60 = 116.66667, kept as 116.6667.
    EXPECT_EQ(L->Basic(), Money("116.6667"));
    // Half of the rounded basic is 58.33335, which goes up to 58.3334. Half of the unrounded basic
    // would be 58.33333 and give 58.3333, so this line shows which basic the enhancement is taken
    // from.
    EXPECT_EQ(L->EnhAmount(), Money("58.3334"));
    EXPECT_EQ(L->Profit(), Money("175.0001"));
    // 20 per cent of 175.0001 is 35.00002, which rounds down to 35.0000, so the odd ten-thousandth
    // in the total comes from the profit alone.
    EXPECT_EQ(L->VATAmount(), Money("35.0000"));
    EXPECT_EQ(L->Total(), Money("210.0001"));
    // Calculating again changes nothing.
    L->Calculate();
    EXPECT_EQ(L->Total(), Money("210.0001"));
}

// In a unitary class the time holds a count of items instead of minutes, and the rate is the price
// of one item.
TEST_F(ExportLine, UnitaryLettersAndTimeEquivalent)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    L->SetRateClass(rcLO);
    L->SetRate(Currency::FromPounds(20));
    L->SetTime(3);
    L->Calculate();
    EXPECT_EQ(L->CalcType(), rccUnitary);
    // 3 items at 20 each make 60. Read as minutes at an hourly rate, the same input would make 1.
    EXPECT_EQ(L->Basic(), Currency::FromPounds(60));
    // The equivalent is a number of minutes per item: 3 items give 18 at 6 each for rcLO, and 9 at
    // 3 each for rcLI below.
    EXPECT_EQ(L->TimeEquivalent(), 18);
    L->SetRateClass(rcLI);
    // The equivalent and the calculation type follow the rate class as soon as it is set, with no
    // Calculate in between.
    EXPECT_EQ(L->TimeEquivalent(), 9);
    L->SetRateClass(rcTW);
    EXPECT_EQ(L->CalcType(), rccHourly);
    L->SetRateClass(rcEmail);
    EXPECT_EQ(L->CalcType(), rccUnitary);
}

// Three kinds of line that leave the ordinary path of rate by time, each in its own way: one has a
// fixed amount, one puts its amount in another column, and one takes its VAT as given.
TEST_F(ExportLine, LumpSumCounselAndDisbursementLines)
{
    TTestLine* Lump = AddLine(*Part, ewtProfit);
    Lump->SetLumpSum(Currency::FromPounds(100));
    // The enhancement rate is set on purpose although a lump sum takes no enhancement: the amount
    // has to stay zero, so that the profit is 100 and not 150.
    Lump->SetEnhRate(Currency::FromPounds(50));
    Lump->SetVATRate(Currency::FromPounds(20));
    Lump->Calculate();
    EXPECT_EQ(Lump->EnhAmount(), Currency());
    EXPECT_EQ(Lump->Profit(), Currency::FromPounds(100));
    EXPECT_EQ(Lump->VATAmount(), Currency::FromPounds(20));

    // 120 an hour for 30 minutes is 60. It lands in Counsel while Basic and Profit stay zero, but
    // VAT of 12 and the total of 72 are still worked out from it.
    TTestLine* Counsel = AddLine(*Part, ewtCounselAtts);
    Counsel->SetRate(Currency::FromPounds(120));
    Counsel->SetTime(30);
    Counsel->SetVATRate(Currency::FromPounds(20));
    Counsel->Calculate();
    EXPECT_EQ(Counsel->Basic(), Currency());
    EXPECT_EQ(Counsel->Profit(), Currency());
    EXPECT_EQ(Counsel->Counsel(), Currency::FromPounds(60));
    EXPECT_EQ(Counsel->VATAmount(), Currency::FromPounds(12));
    EXPECT_EQ(Counsel->Total(), Currency::FromPounds(72));

    // 20 per cent of 50 would be 10.00. The amount already on the line wins over the rate, so
    // Calculate must leave 7.33 as it is and only add it up.
    TTestLine* Disb = AddLine(*Part, ewtDisb, true);
    Disb->SetDisbursement(Currency::FromPounds(50));
    Disb->SetVATAmount(Money("7.33"));
    Disb->SetVATRate(Currency::FromPounds(20));
    Disb->Calculate();
    EXPECT_EQ(Disb->VATAmount(), Money("7.33")) << "a disbursement keeps its record's VAT";
    EXPECT_EQ(Disb->Total(), Money("57.33"));
}

// PriceHourlyFee turns a fee and an hourly rate back into minutes. It keeps the minutes only if
// they price to the same fee again; otherwise the fee becomes a lump sum and the time is zero.
TEST_F(ExportLine, HourlyFeeFromTheFeeInWholeMinutes)
{
    TTestLine* Fee = AddLine(*Part, ewtProfit);
    // 90 at 180 an hour is exactly half an hour, so the line gets 30 minutes and no lump sum.
    Fee->PriceHourlyFee(Currency::FromPounds(90), Currency::FromPounds(180));
    EXPECT_EQ(Fee->Time(), 30);
    EXPECT_EQ(Fee->LumpSum(), Currency());
    Fee->SetVATRate(Currency::FromPounds(20));
    Fee->Calculate();
    EXPECT_EQ(Fee->Profit(), Currency::FromPounds(90));

    // A fee cut to whole minutes at the rate, rounded to the ten-thousandth,
    // is still those minutes.
    TTestLine* Seven = AddLine(*Part, ewtProfit);
    // 11.6667 at 100 an hour is 7.00002 minutes, which is not whole by itself. But 7 minutes price
    // to 11.66667, rounded to 11.6667, and that equals the fee, so the test for whole minutes has
    // to allow for the rounding.
    Seven->PriceHourlyFee(Money("11.6667"), Currency::FromPounds(100));
    EXPECT_EQ(Seven->Time(), 7);
    EXPECT_EQ(Seven->LumpSum(), Currency());
    Seven->Calculate();
    EXPECT_EQ(Seven->Profit(), Money("11.6667")) << "the line agrees with the fee";

    // A share of a minimum fee is no whole number of minutes: a lump sum.
    const Currency Share = kr::exportmodel::MinimumFeeShare(Money("33.33"), Currency::FromPounds(100), Money("44.44"));
    // 33.33 * 100 / 44.44 is exactly 75.
    EXPECT_EQ(Share, Money("75.00"));
    TTestLine* Odd = AddLine(*Part, ewtProfit);
    // 25 minutes at 180 an hour would be 75.00, a penny short of this fee, so rounding to minutes
    // would change what is charged.
    Odd->PriceHourlyFee(Money("75.01"), Currency::FromPounds(180));
    EXPECT_EQ(Odd->Time(), 0);
    EXPECT_EQ(Odd->LumpSum(), Money("75.01"));
    Odd->Calculate();
    EXPECT_EQ(Odd->Profit(), Money("75.01"));

    // The VAT set afterwards is in the total.
    Odd->SetVATAmountAndTotal(Money("15.00"));
    // 75.01 + 15.00. The total is brought up to date by the setter itself, with no further
    // Calculate.
    EXPECT_EQ(Odd->Total(), Money("90.01"));
}

// The share is the fee times the minimum divided by the sum of the fees: 30 * 100 / 40 = 75 and 10
// * 100 / 40 = 25. Here the two shares add up to the whole minimum again.
TEST_F(ExportLine, MinimumFeeSplit)
{
    using kr::exportmodel::MinimumFeeShare;
    const Currency Min = Currency::FromPounds(100);
    const Currency Sum = Currency::FromPounds(40);
    EXPECT_EQ(MinimumFeeShare(Currency::FromPounds(30), Min, Sum), Currency::FromPounds(75));
    EXPECT_EQ(MinimumFeeShare(Currency::FromPounds(10), Min, Sum), Currency::FromPounds(25));
}

// The second argument of Assign decides whether calculated figures come along. With true, the
// texts and inputs are taken but the VAT amount and total of a profit line are left out; a
// disbursement's VAT is an input, not a result, so it is taken in that case too.
TEST_F(ExportLine, AssignCopiesRecordVatOnlyFromDisbursementKinds)
{
    TTestLine* Source = AddLine(*Part, ewtProfit);
    Source->SetRate(Currency::FromPounds(100));
    Source->SetTime(60);
    Source->SetVATRate(Currency::FromPounds(20));
    Source->SetDescription(QStringLiteral("Attendance"));
    Source->Calculate();
    // The copy is made with Part as its parent but is not appended to it, so it lives on the stack
    // and goes with the test.
    TTestLine Copy(Part);
    Copy.Assign(Source, true);
    EXPECT_EQ(Copy.Description(), QStringLiteral("Attendance"));
    EXPECT_EQ(Copy.Time(), 60);
    // Source holds a VAT amount of 20 by now, so zero here means it was held back and not that
    // there was nothing to copy.
    EXPECT_EQ(Copy.VATAmount(), Currency());
    EXPECT_EQ(Copy.Total(), Currency());
    Copy.Assign(Source, false);
    // 60 minutes at 100 plus 20 per cent VAT.
    EXPECT_EQ(Copy.Total(), Currency::FromPounds(120));

    TTestLine* Disb = AddLine(*Part, ewtDisb, true);
    Disb->SetVATAmount(Currency::FromPounds(4));
    TTestLine DisbCopy(Part);
    DisbCopy.Assign(Disb, true);
    EXPECT_EQ(DisbCopy.VATAmount(), Currency::FromPounds(4));
}

// The same Copy takes a line with details and then one without. A copy that skipped empty values
// would pass the first half and leave INV-7 and the rest behind in the second.
TEST_F(ExportLine, AssignCarriesDisbursementDetailsAndCodesBothWays)
{
    TTestLine* Detailed = AddLine(*Part, ewtExpert, true);
    Detailed->SetInvoiceNo(QStringLiteral("INV-7"));
    Detailed->SetPayee(QStringLiteral("Dr Payee"));
    Detailed->SetPaid(true);
    Detailed->SetExpertPrepRate(Currency::FromPounds(90));
    Detailed->SetExpertAuthorityToExceedRate(true);
    Detailed->SetCategoryName2(QStringLiteral("Second"));
    Detailed->SetStoredItemNumber(QStringLiteral("12"));
    TTestLine* Plain = AddLine(*Part, ewtProfit);

    // A line without details takes them all.
    TTestLine Copy(Part);
    Copy.Assign(Detailed, true);
    EXPECT_EQ(Copy.InvoiceNo(), QStringLiteral("INV-7"));
    EXPECT_EQ(Copy.Payee(), QStringLiteral("Dr Payee"));
    EXPECT_TRUE(Copy.Paid());
    EXPECT_EQ(Copy.ExpertPrepRate(), Currency::FromPounds(90));
    EXPECT_TRUE(Copy.ExpertAuthorityToExceedRate());
    EXPECT_EQ(Copy.CategoryName2(), QStringLiteral("Second"));
    EXPECT_EQ(Copy.StoredItemNumber(), QStringLiteral("12"));
    // A copy of a line without any gives them up again.
    Copy.Assign(Plain, true);
    EXPECT_EQ(Copy.InvoiceNo(), QString());
    EXPECT_EQ(Copy.Payee(), QString());
    EXPECT_FALSE(Copy.Paid());
    EXPECT_EQ(Copy.ExpertPrepRate(), Currency());
    EXPECT_FALSE(Copy.ExpertAuthorityToExceedRate());
    EXPECT_EQ(Copy.CategoryName2(), QString());
    EXPECT_EQ(Copy.StoredItemNumber(), QString());
    // The percentage is no copy's business: the record gives it.
    EXPECT_EQ(Copy.Percentage(), Currency::FromPounds(100));
}

// The phase follows the task only while the flag is on, and only for a task code that gives a
// phase.
TEST_F(ExportLine, TaskCodeSetsThePhaseWhenAsked)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    L->SetTaskCode(QStringLiteral("JB20"));
    EXPECT_EQ(L->PhaseCode(), QString());
    L->SetAutoSetPhaseFromTask(true);
    // The same code is set a second time. A setter that returned early on an unchanged value would
    // leave the phase empty here.
    L->SetTaskCode(QStringLiteral("JB20"));
    EXPECT_EQ(L->PhaseCode(), QStringLiteral("JB00"));
    L->SetTaskCode(QStringLiteral("T12"));
    // T12 gives no phase, so the earlier JB00 stays instead of being cleared.
    EXPECT_EQ(L->PhaseCode(), QStringLiteral("JB00"));
}

// The sort numbers put codes in their printed order. Codes without a number share LastSortSeq, so
// they come after the numbered ones.
TEST_F(ExportLine, SortNumbers)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    constexpr int32_t Last = kr::exportmodel::LastSortSeq;
    struct Case
    {
        const char* Phase;
        const char* PhaseSort;
        int32_t PhaseSeq;
    };
    // The sort text pads the number so that comparing text agrees with comparing numbers: P03
    // sorts before P12, where P3 would sort after it. An empty phase becomes ZZZZ, which puts it
    // behind the P codes.
    for (const Case& C : {Case{"P3", "P03", 3}, Case{"P12", "P12", 12}, Case{"", "ZZZZ", Last}}) {
        L->SetPhaseCode(QLatin1String(C.Phase));
        EXPECT_EQ(L->PhaseCodeSort(), QLatin1String(C.PhaseSort)) << C.Phase;
        EXPECT_EQ(L->PhaseSortSeq(), C.PhaseSeq) << C.Phase;
    }
    // A phase in the J style gets a number on the same scale: JC00 gives 3, as P3 does.
    L->SetPhaseCode(QStringLiteral("JC00"));
    L->SetTaskCode(QStringLiteral("JC10"));
    EXPECT_EQ(L->PhaseSortSeq(), 3);
    // The first element is spelled out as a std::pair because the list's type is deduced from it;
    // the bare braces after it only convert to that type. The lower-case ja00 gets the last place
    // although JA00 is 1, so the lookup heeds case.
    for (auto [Task, Seq] : {std::pair{"T7", 7}, {"JA00", 1}, {"JH00", 27}, {"JM40", 54}, {"ja00", Last}, {"", Last}}) {
        L->SetTaskCode(QLatin1String(Task));
        EXPECT_EQ(L->TaskSortSeq(), Seq) << Task;
    }
    // The number of a three-digit activity can't be read off its digits: A112 comes second, before
    // A5, and A111 comes at 29, after A120 at 20. A115 has no place and falls to the end.
    for (auto [Act, Seq] : {std::pair{"A5", 5}, {"A112", 2}, {"A109", 13}, {"A120", 20}, {"A111", 29},
                            {"A115", Last}, {"", Last}}) {
        L->SetActivityCode(QLatin1String(Act));
        EXPECT_EQ(L->ActivitySortSeq(), Seq) << Act;
    }
    L->SetActivityCode(QString());
    L->SetExpenseCode(QStringLiteral("X12"));
    EXPECT_EQ(L->ExpenseSortSeq(), 12);
    // Without an activity the combined number is the expense's plus 1000, here 1000 + 12, which
    // keeps expenses behind the numbered activities above.
    EXPECT_EQ(L->ActivityExpenseSortSeq(), 1012);
    L->SetExpenseCode(QStringLiteral("Q1"));
    EXPECT_EQ(L->ExpenseSortSeq(), Last);
    // The 1000 must not be added to LastSortSeq: the line would then sort behind others that also
    // have no number.
    EXPECT_EQ(L->ActivityExpenseSortSeq(), Last) << "an expense without a number stays last";
}

// Each lookup has its own rule for case and for text it doesn't know, so a change to one of them
// can't be carried over to the others unchecked.
TEST_F(ExportLine, CodeTablesAndNames)
{
    TTestLine* L = AddLine(*Part, ewtExpert, true);
    // A known type in lower case is found, and an unknown one comes back as typed, so nothing the
    // user entered is lost.
    L->SetExpertType(QStringLiteral("neurologist (clin neg cerebral palsy)"));
    EXPECT_EQ(L->ExpertTypeCode(), QStringLiteral("NEU"));
    L->SetExpertType(QStringLiteral("Astrologer"));
    EXPECT_EQ(L->ExpertTypeCode(), QStringLiteral("Astrologer"));
    // The group needs its exact case: medical comes back unchanged, while Medical gives MED.
    L->SetExpertGroup(QStringLiteral("medical"));
    EXPECT_EQ(L->ExpertGroupCode(), QStringLiteral("medical"));
    L->SetExpertGroup(QStringLiteral("Medical"));
    EXPECT_EQ(L->ExpertGroupCode(), QStringLiteral("MED"));
    L->SetPhaseCode(QStringLiteral("P9"));
    EXPECT_EQ(L->PhaseName(), QStringLiteral("Trial"));
    // An unknown phase gives an empty name. It does not fall back to the code, as the expert type
    // and group do.
    L->SetPhaseCode(QStringLiteral("P16"));
    EXPECT_EQ(L->PhaseName(), QString());
}

// A record's code is printed in capitals: every code comes out as the
// string's own upper-casing makes it, letters beyond ASCII among them, and a
// code already in capitals is the record's own text.
TEST_F(ExportLine, CodesInCapitalsAsUpperCasingMakesThem)
{
    // The sharp s is the hard case: it becomes SS in capitals, so the result is one letter longer
    // than the input and upper-casing letter by letter in place can't make it.
    for (const QString& Code : {QString(), QStringLiteral("A1"), QStringLiteral("a1"), QStringLiteral("Ab-9/z"),
                                QStringLiteral("\u00E9T"), QStringLiteral("STRA\u00DFE"), QStringLiteral("\u00C9T")}) {
        const QString Upper = kr::exportmodel::UpperCaseCode(Code);
        EXPECT_EQ(Upper, Code.toUpper()) << Code.toStdString();
        // Equal data pointers show that the text is shared and not copied. The empty string is
        // left out because it need not have a buffer of its own to compare.
        if (Upper == Code && !Code.isEmpty())
            EXPECT_EQ(Upper.constData(), Code.constData()) << Code.toStdString();
    }
}

// The texts depend on the line's present class, data type and lump sum, so the order of the
// setters between the checks matters.
TEST_F(ExportLine, Texts)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    // In an hourly class 95 minutes print as hours and minutes, 1:35. In the unitary class set
    // next, the time is a count and prints as a bare 4.
    L->SetTime(95);
    EXPECT_EQ(L->TimeStr(), QStringLiteral("1:35"));
    L->SetRateClass(rcTC);
    L->SetTime(4);
    EXPECT_EQ(L->TimeStr(), QStringLiteral("4"));
    L->SetEnhRate(Currency::FromPounds(50));
    EXPECT_EQ(L->EnhRateStrEx(), QStringLiteral("50%"));
    L->SetEnhRate(Currency());
    EXPECT_EQ(L->EnhRateStrEx(), QString());
    L->SetVATRate(Money("17.5"));
    // The VAT rate prints without a per cent sign, unlike the enhancement rate above.
    EXPECT_EQ(L->VatRateStr(), QStringLiteral("17.5"));
    // The line is still in class rcTC from above, and the routine text is made from it. The time
    // picks the form: 1 gives the singular and 2 the plural.
    L->SetDataType(dtPartyWorkROutines);
    L->SetTime(1);
    EXPECT_EQ(L->RoutineTypeStr(), QStringLiteral("telephone call"));
    L->SetTime(2);
    EXPECT_EQ(L->RoutineTypeStr(), QStringLiteral("telephone calls"));
    EXPECT_EQ(L->RateClassNonDefaultStr(), QString()) << "a routine line shows its own class";

    // A line of this data type stays silent about rcCounsel and names any departure such as rcTW.
    // A lump sum hides the class again, even though rcTW is still set.
    TTestLine* Step = AddLine(*Part, ewtProfit);
    Step->SetDataType(dtProcStepAtts);
    Step->SetRateClass(rcCounsel);
    EXPECT_EQ(Step->RateClassNonDefaultStr(), QString());
    Step->SetRateClass(rcTW);
    EXPECT_EQ(Step->RateClassNonDefaultStr(), QStringLiteral("Travel & Waiting"));
    Step->SetLumpSum(Currency::FromPounds(5));
    EXPECT_EQ(Step->RateClassNonDefaultStr(), QString());
}

// The mark stands in for the amounts of a disbursement line that has none. The option is on the
// document, and lines made before it was switched on heed it too.
TEST_F(ExportLine, BlankDisbursementMark)
{
    TTestLine* Disb = AddLine(*Part, ewtDisb, true);
    TTestLine* Profit = AddLine(*Part, ewtProfit);
    EXPECT_EQ(Disb->CombinedDisbursementStrF(QString(), 0), QString()) << "no mark while the option is off";
    Doc.SetBlankDisbMark(true);
    const QString Mark = QStringLiteral("  x");
    EXPECT_EQ(Disb->CombinedDisbursementStrF(QString(), 0), Mark);
    EXPECT_EQ(Disb->DisbursementStrF(QString(), 0), Mark);
    EXPECT_EQ(Disb->VatAmountStrF(QString(), 0), Mark);
    EXPECT_EQ(Disb->TotalStrEx(), Mark);
    // The profit line's VAT is just as empty, but the mark is for disbursement lines only.
    EXPECT_NE(Profit->VatAmountStrF(QString(), 0), Mark);
    EXPECT_TRUE(Disb->IsBlankDisb());
    EXPECT_FALSE(Profit->IsBlankDisb());
}

// A field is asked for by name and answers with its text and the kind of that text. An unknown
// name or a hidden value gives an empty answer, not an error.
TEST_F(ExportLine, DataFields)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    L->SetTime(30);
    L->SetLumpSum(Currency::FromPounds(10));
    // The template is null here, so only fields that need nothing from a template can answer.
    auto Field = [&](const char* Name, const QString& Format = QString()) {
        return L->TranslateDataObj(nullptr, {}, {}, QStringLiteral("DATA"), QLatin1String(Name), Format);
    };
    EXPECT_TRUE(Field("TIME").IsEmpty()) << "a lump sum hides the time";
    // The 30 minutes were hidden and not cleared, so they show again once the lump sum is zero.
    L->SetLumpSum(Currency());
    EXPECT_FALSE(Field("TIME").IsEmpty());
    EXPECT_EQ(Field("LUMPSUM", QStringLiteral("zxx.oo")).Text(), QStringLiteral("0.00")) << "zero prints by the money pattern";
    EXPECT_TRUE(Field("NOSUCHFIELD").IsEmpty());
    EXPECT_TRUE(Field("ESTIMATED").IsEmpty());
    L->SetEstimated(true);
    EXPECT_TRUE(Field("ESTIMATED").IsEmpty()) << "no template, no marker";

    // Data text never reaches the RTF unescaped, also in the fields that
    // print it without a case code.
    const QString Nasty = QStringLiteral("a\\b{c}");
    L->SetHeader(Nasty);
    L->SetActivityCode(Nasty);
    L->SetTaskCode(Nasty);
    L->SetDescription(Nasty);
    for (const char* Name : {"HEADER", "ACTIVITYCODE", "TASKCODE", "DESCRIPTION"}) {
        const TDataAnswer A = Field(Name);
        // A plain answer is escaped later by whoever writes it, while the other kind must come
        // escaped already. Escaping both here would double the backslashes and hide a field that
        // forgot its part.
        const QString Written = A.Kind() == TDataAnswerKind::PlainText ? RTFEscape(A.Text()) : A.Text();
        EXPECT_EQ(Written, RTFEscape(Nasty)) << Name;
    }
}

// A line shows its date only if it differs from that of the line before it in the part. The first
// line has none before it and so prints; the second has the same date and stays empty.
TEST_F(ExportLine, DateIfDifferent)
{
    TTestLine* First = AddLine(*Part, ewtProfit);
    TTestLine* Second = AddLine(*Part, ewtProfit);
    First->Date()->SetDateStr(QStringLiteral("01/02/2020"));
    Second->Date()->SetDateStr(QStringLiteral("01/02/2020"));
    EXPECT_FALSE(First->DateIfDifferent(QStringLiteral("dd/mm/yy")).isEmpty());
    EXPECT_TRUE(Second->DateIfDifferent(QStringLiteral("dd/mm/yy")).isEmpty());
}

// The line's category is compared with the part's default without regard to case, so Partner
// against PARTNER counts as the default and prints nothing. Once it differs, the line's own
// spelling is printed.
TEST_F(ExportLine, CategoryNameNonDefault)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    L->SetCategoryName(QStringLiteral("Partner"));
    Part->SetDefaultCategory(QStringLiteral("PARTNER"));
    EXPECT_EQ(L->CategoryNameNonDefault(QString()), QString());
    Part->SetDefaultCategory(QStringLiteral("Trainee"));
    EXPECT_EQ(L->CategoryNameNonDefault(QString()), QStringLiteral("Partner"));
}

} // namespace

namespace {

// With a template at hand the marker text comes from the template's phrases, and the funding
// conditions from its flags.
TEST_F(ExportLine, TemplateMarkersAndConditions)
{
    // The first two flags make this a template for CLS and not for IP, which the conditions below
    // rely on.
    TExportingTemplate T(QStringLiteral("Bill"), QString(), QString(), true, false, false, false, false, QString());
    TTestLine* L = AddLine(*Part, ewtProfit);
    auto Field = [&](const char* Name) {
        return L->TranslateDataObj(&T, {}, {}, QStringLiteral("DATA"), QLatin1String(Name), QString());
    };
    EXPECT_TRUE(Field("ESTIMATED").IsEmpty());
    L->SetEstimated(true);
    const TDataAnswer A = Field("ESTIMATED");
    EXPECT_EQ(A.Kind(), TDataAnswerKind::PlainText) << "escaped by the evaluator";
    EXPECT_EQ(A.Text(), T.ExportOptions()->PropertyPhrases()->Estimated()->SimpleText());
    EXPECT_FALSE(A.Text().isEmpty());
    // Names of conditions are matched without regard to case.
    EXPECT_TRUE(L->EvaluateExportCondition(&T, QStringLiteral("iscls")));
    EXPECT_FALSE(L->EvaluateExportCondition(&T, QStringLiteral("IsIP")));
    // Without a template the condition is false, whatever its name.
    EXPECT_FALSE(L->EvaluateExportCondition(nullptr, QStringLiteral("IsCLS")));
    // The part answers the same conditions as its lines. This one needs both flags, and IP is off.
    EXPECT_FALSE(Part->EvaluateExportCondition(&T, QStringLiteral("IsCLSandIP")));
}

} // namespace

namespace {

// Part numbers start at 1. Whether the number is shown is decided when it is asked for, so adding
// a second part changes the answer of a line made earlier.
TEST_F(ExportLine, PartNumberOnlyWhenTheSchedulesHaveSeveralParts)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    EXPECT_EQ(L->PartNo(), 1);
    EXPECT_EQ(L->PartNoIfMulti(QString()), QString());
    Schedules.AddPart();
    EXPECT_EQ(L->PartNoIfMulti(QString()), QStringLiteral("1"));
}

// Lines made with Pool in use (none: the heap), appended to the part.
std::vector<TTestLine*> MakeLines(TExportingPart& Part, kr::exportmodel::TLinePool* Pool, int Count)
{
    // The pool is in use for as long as this object lives, that is until the function returns. It
    // needs a name: a temporary would end within its own statement and the lines would come from
    // the heap.
    const kr::exportmodel::TLinePool::TUse Use(Pool);
    std::vector<TTestLine*> Made;
    for (int i = 0; i < Count; ++i)
        Made.push_back(AddLine(Part, ewtProfit));
    return Made;
}

// Lines made while a pool is in use come from it and the rest from the
// heap, room a line gives back serves the next line, the whole room is
// free again once every line has gone, and a pool its document let go
// lives until its last line goes.
TEST_F(ExportLine, LinesComeFromThePoolInUseAndGoBackAtOnce)
{
    // The document gives the same pool on each call, as the next line checks, so lines made at
    // different times share it.
    kr::exportmodel::TLinePool* Pool = Doc.LinePool();
    ASSERT_EQ(Pool, Doc.LinePool());
    const std::vector<TTestLine*> Heap = MakeLines(*Part, nullptr, 3);
    // 2000 lines are enough to fill more than one block, which the check on the block count below
    // needs.
    const std::vector<TTestLine*> Pooled = MakeLines(*Part, Pool, 2000);
    for (TTestLine* L : Heap)
        EXPECT_FALSE(Pool->Holds(L));
    for (TTestLine* L : Pooled)
        EXPECT_TRUE(Pool->Holds(L));
    EXPECT_EQ(Pool->LiveCount(), Pooled.size());
    const size_t Blocks = Pool->BlockCount();
    EXPECT_GT(Blocks, 1u);
    // Uses nest: the inner one ends, the outer one is in use again.
    {
        // A null pool in the inner use means the heap. When it ends, the use before it has to come
        // back, not simply no pool.
        const kr::exportmodel::TLinePool::TUse Outer(Pool);
        { const kr::exportmodel::TLinePool::TUse Inner(nullptr); }
        // This line is not in the part and gives its room back at the end of the scope, so the
        // live count is 2000 again for the checks that follow.
        auto Line = std::make_unique<TTestLine>(Part);
        EXPECT_TRUE(Pool->Holds(Line.get()));
    }
    // A line that goes gives its room to the next line of its size.
    TTestLine* Gone = Pooled[7];
    Part->Items()->Delete(Gone, true);
    EXPECT_EQ(Pool->LiveCount(), Pooled.size() - 1);
    TTestLine* Next = MakeLines(*Part, Pool, 1).front();
    EXPECT_EQ(static_cast<void*>(Next), static_cast<void*>(Gone));
    // Every line gone: the pool keeps its blocks and fills them again from
    // the first, where its first line was.
    void* First = Pooled.front();
    Part->Items()->Clear();
    EXPECT_EQ(Pool->LiveCount(), 0u);
    EXPECT_EQ(Pool->BlockCount(), Blocks);
    EXPECT_EQ(static_cast<void*>(MakeLines(*Part, Pool, 1).front()), First);
    Part->Items()->Clear();
}

// Abandon gives up the owner's hold without freeing lines still in use. The pool then deletes
// itself, at once if it is empty and otherwise with its last line.
TEST_F(ExportLine, AbandonedPoolLivesUntilItsLastLineGoes)
{
    // Made with new and not deleted here: after Abandon a delete would free it twice.
    auto* Pool = new kr::exportmodel::TLinePool;
    const std::vector<TTestLine*> Lines = MakeLines(*Part, Pool, 50);
    // 50 lines still live in the pool's blocks. Writing to each of them afterwards would touch
    // freed memory if the blocks had gone with this call.
    Pool->Abandon();
    // The lines are still whole and go as any line does.
    for (TTestLine* L : Lines)
        L->SetDescription(QStringLiteral("still here"));
    EXPECT_EQ(Lines.back()->Description(), QStringLiteral("still here"));
    Part->Items()->Clear();
    // A pool with no line left goes at once.
    (new kr::exportmodel::TLinePool)->Abandon();
}

// A list already in order keeps its order through the lines' stable sort,
// as does a list of equal lines; any other comes out as a stable sort puts it.
TEST_F(ExportLine, StableSortKeepsListsInOrderAndOrdersTheRest)
{
    // Natural orders as made, and the order a stable sort by order gives
    // (lines of equal order keep the order they were made in).
    const std::vector<std::vector<int>> Cases = {
        {}, {4}, {1, 2, 3, 4}, {1, 1, 1}, {1, 2, 2, 3}, {4, 3, 2, 1}, {2, 1, 2, 1}, {1, 3, 2, 3, 1},
    };
    // The standard library's stable sort gives the expected order. For 2, 1, 2, 1 made as a, b, c,
    // d the result is b, d, a, c.
    for (const std::vector<int>& Orders : Cases) {
        // Each case starts with an empty part, or lines of the case before would be sorted in as
        // well.
        Part->Items()->Clear();
        std::vector<TTestLine*> Made;
        for (int Order : Orders) {
            TTestLine* L = AddLine(*Part, ewtProfit);
            L->SetNaturalOrder(Order);
            Made.push_back(L);
        }
        std::vector<TTestLine*> Expected = Made;
        std::stable_sort(Expected.begin(), Expected.end(),
                         [](TTestLine* A, TTestLine* B) { return A->NaturalOrder() < B->NaturalOrder(); });
        // The list wants a three-way answer, not the yes or no of the standard sort: negative,
        // zero for equal, or positive. Comparing instead of subtracting keeps it right for orders
        // so far apart that their difference would overflow.
        Part->Items()->StableSort([](TGridItem* A, TGridItem* B) {
            // The cast holds because the part contains only lines made by AddLine above.
            const int OA = static_cast<TTestLine*>(A)->NaturalOrder();
            const int OB = static_cast<TTestLine*>(B)->NaturalOrder();
            return OA < OB ? -1 : OA > OB ? 1 : 0;
        });
        std::vector<TTestLine*> Got;
        for (int i = 0; i < Part->Items()->Count(); ++i)
            Got.push_back(static_cast<TTestLine*>(Part->Items()->GetItem(i)));
        // Pointers are compared, not orders, because lines of equal order that had changed places
        // would look the same by order.
        EXPECT_EQ(Got, Expected) << ::testing::PrintToString(Orders);
    }
}

} // namespace
