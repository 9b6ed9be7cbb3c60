// Columns hidden by bill type, coding mode and the bill's contents, and the
// columns that show zeros blank.
#include "core/framework/gridcols.h"
#include "grid/settings/columnrules.h"

#include <gtest/gtest.h>

namespace {

// The context returned is one in which the bill's contents give no reason to hide a column: two
// bills, two parts, work for all parts, a variation part and an opponent budget. A reason that
// turns up in a test therefore comes from the type, the mode or the field that test changes.
// ShowFormColumns is not set here and keeps its default.
TColumnHidingContext Bill(TBillType T, int Mode = 1)
{
    TColumnHidingContext C;
    C.HasBill = true;
    C.BillType = T;
    C.PhaseCodingMode = Mode;
    C.HasFile = true;
    C.BillCount = 2;
    C.PartCount = 2;
    C.WorkForAllParts = true;
    C.HasVariationPart = true;
    C.HasOpponentBudget = true;
    return C;
}

} // namespace

TEST(ColumnRules, HiddenReasonsByBillTypeAndCodingMode)
{
    struct Case
    {
        int Col;
        TBillType Type;
        int Mode;
        TColHiddenReason Expected;
    };
    // Several columns appear twice so that one input decides: cgcSAS is hidden for btCLS and shown
    // for btIP. cgcPhase gives chrPhases for btAll in mode 3 but chrFeatures for btCLS in mode 1,
    // so the reason matters as well as the fact of hiding.
    const Case Cases[] = {
        {cgcSAS, btCLS, 1, chrFeatures},          {cgcSAS, btIP, 1, chrNotHidden},
        {cgcEnhancement, btIP, 1, chrFeatures},   {cgcEnhancement, btCLS, 1, chrNotHidden},
        {cgcLAActivity, btCrim, 1, chrFeatures},  {cgcRateRLO, btCOP, 1, chrNotHidden},
        {cgcRateRLO, btIP, 1, chrFeatures},       {cgcScheduleCategory, btIP, 1, chrFeatures},
        {cgcScheduleCategory, btAll, 1, chrNotHidden}, {cgcIPLtdAmount, btCLS, 1, chrFeatures},
        {cgcFEInfo, btCOP, 1, chrNotHidden},      {cgcFEInfo, btPTA, 1, chrFeatures},
        {cgcPhase, btAll, 3, chrPhases},          {cgcPhase, btCLS, 1, chrFeatures},
        {cgcTask, btAll, 0, chrPhases},           {cgcTask, btIP, 2, chrNotHidden},
        {cgcActivity, btAll, 0, chrPhases},       {cgcActivity, btCOP, 1, chrNotHidden},
        {cgcActivity, btCLS, 1, chrFeatures},     {cgcDesc, btCrim, 0, chrNotHidden},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Col << " type " << int(C.Type) << " mode " << C.Mode);
        EXPECT_EQ(ColumnHiddenReason(C.Col, Bill(C.Type, C.Mode)), C.Expected);
    }
}

TEST(ColumnRules, HiddenReasonsByTheBillsContents)
{
    // A context left at its defaults hides nothing here, though cgcSAS is hidden for btCLS above.
    EXPECT_EQ(ColumnHiddenReason(cgcSAS, TColumnHidingContext{}), chrNotHidden);

    TColumnHidingContext C = Bill(btIP);
    C.ShowFormColumns = false;
    EXPECT_EQ(ColumnHiddenReason(cgcLAActivity, C), chrFeatures);
    C = Bill(btCLS);
    C.ShowFormColumns = false;
    EXPECT_EQ(ColumnHiddenReason(cgcLAActivity, C), chrFeatures);
    // Flipping this one field on the same btCLS context shows that the flag alone decides.
    C.ShowFormColumns = true;
    EXPECT_EQ(ColumnHiddenReason(cgcLAActivity, C), chrNotHidden);

    C = Bill(btAll);
    C.BillCount = 1;
    C.PartCount = 1;
    C.HasVariationPart = false;
    C.HasOpponentBudget = false;
    EXPECT_EQ(ColumnHiddenReason(cgcBill, C), chrSingleBill);
    EXPECT_EQ(ColumnHiddenReason(cgcPart, C), chrSinglePart);
    EXPECT_EQ(ColumnHiddenReason(cgcBudgetVariationOffer, C), chrNoVar);
    EXPECT_EQ(ColumnHiddenReason(cgcBudgetOfferedCounsel, C), chrNoOpBudget);
    // PartCount is still 1, so this also fixes the order of the rules: chrNotWFAP comes before
    // chrSinglePart.
    C.WorkForAllParts = false;
    EXPECT_EQ(ColumnHiddenReason(cgcPart, C), chrNotWFAP);
    // BillCount is still 1, yet without a file the single-bill rule no longer applies.
    C.HasFile = false;
    EXPECT_EQ(ColumnHiddenReason(cgcBill, C), chrNotHidden);
}

TEST(ColumnRules, BlankZeroColumns)
{
    for (const int Col : {cgcTime, cgcAmount, cgcLongLIs, cgcEntryNo, cgcPartyWorkrLO})
        EXPECT_TRUE(IsBlankZeroColumn(Col)) << Col;
    // cgcPercentage stands among the text columns here: its zeros stay visible.
    for (const int Col : {cgcDesc, cgcDate, cgcProperties, cgcPercentage})
        EXPECT_FALSE(IsBlankZeroColumn(Col)) << Col;
}
