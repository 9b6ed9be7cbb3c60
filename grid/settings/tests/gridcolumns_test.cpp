// Column descriptors, the default titles of the column kinds, the default
// column set-up and the hidden-reason texts.
#include "core/framework/gridcoltexts.h"
#include "core/work/partywork.h"
#include "grid/settings/columndefaults.h"
#include "grid/settings/gridcolitem.h"

#include <gtest/gtest.h>

namespace {

// A host that hides one chosen kind. It only ever raises the flag and leaves it alone for other
// kinds, so the caller's own answer stands for them. With -1, which differs from the kinds used
// here, it hides nothing until a test sets HiddenKind.
class OwnerHides final : public TGridColumnHost
{
public:
    int HiddenKind = -1;
    void IsColumnHidden(TGridColItem* Col, bool& Hidden) const override
    {
        if (Col->ColType() == HiddenKind)
            Hidden = true;
    }
};

class GridColumns : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterWorkClasses(); }
};

TEST_F(GridColumns, NewDescriptorHasTheGenericDefaults)
{
    TGridColItem Col;
    EXPECT_EQ(Col.Width(), 64);
    EXPECT_EQ(Col.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(Col.Font().Size, 8);
    EXPECT_EQ(Col.Color(), clWindow);
    EXPECT_EQ(Col.Alignment(), taLeftJustify);
    EXPECT_EQ(Col.Editor(), edNone);
    EXPECT_EQ(Col.CaretPosition(), cpBeginning);
    // The four flags are checked as one expression, so a failure does not tell which of them was
    // set.
    EXPECT_FALSE(Col.SpellCheck() || Col.UseColumnStyle() || Col.StoredHidden() || Col.TempVisible());
    EXPECT_EQ(Col.ClassName(), QStringLiteral("TGridColItem"));
}

TEST_F(GridColumns, HiddenAsksTheOwnerAfterTheTemporaryFlag)
{
    TGridColItem Col;
    Col.SetColType(cgcDesc);
    Col.SetHidden(true);
    Col.SetTempVisible(true);
    OwnerHides Owner;
    // The column is stored as hidden, but the temporary flag wins, both without a host and with a
    // host that has no objection.
    EXPECT_FALSE(Col.Hidden(nullptr));
    EXPECT_FALSE(Col.Hidden(&Owner));
    Owner.HiddenKind = cgcDesc;
    // Clearing the stored flag leaves the host as the only source of hiding. TempVisible is still
    // set, so the next check shows that the host is asked last and overrules it.
    Col.SetHidden(false);
    EXPECT_TRUE(Col.Hidden(&Owner));
    EXPECT_TRUE(Col.Disabled(&Owner));
    // Without a host there is nobody to disable the column, so the answer is false.
    EXPECT_FALSE(Col.Disabled(nullptr));
}

TEST_F(GridColumns, WidthForgetsHeaderHeightAndDefaultsKeepTheKindUnlessFull)
{
    TGridColItem Col;
    Col.SetHeight(30);
    Col.SetWidth(90);
    // Setting the width drops the stored height to 0, while setting the height leaves the width at
    // 90. Code that sets both must therefore set the width first or lose the height.
    EXPECT_EQ(Col.Height(), 0);
    Col.SetHeight(12);
    EXPECT_EQ(Col.Width(), 90);
    Col.SetColType(cgcTime);
    // False resets the width from 90 to 64 but keeps cgcTime; the later call with true resets the
    // kind to 0 as well.
    Col.DefaultValues(false);
    EXPECT_EQ(Col.ColType(), cgcTime);
    EXPECT_EQ(Col.Width(), 64);
    Col.DefaultValues(true);
    EXPECT_EQ(Col.ColType(), 0);
}

TEST_F(GridColumns, DefaultTitlesOfTheKinds)
{
    EXPECT_EQ(kr::GridColDefaultTitle(cgcFixed), QStringLiteral("Fixed"));
    EXPECT_EQ(kr::GridColDefaultTitle(cgcTime), QStringLiteral("Time/No."));
    EXPECT_EQ(kr::GridColDefaultTitle(cgcOSAnticipatedCounsel), QStringLiteral("Ant. Csl"));
    // A kind without a default title and numbers such as 203 and -1 give an empty string instead
    // of failing, so callers can test for empty.
    EXPECT_EQ(kr::GridColDefaultTitle(cgcPaid), QString());
    EXPECT_EQ(kr::GridColDefaultTitle(203), QString());
    EXPECT_EQ(kr::GridColDefaultTitle(-1), QString());
}

// The rows below are filled in by position, so the order of these fields must match them. The
// first three and Budget are inputs or labels; the others are what the set-up should leave in the
// column.
struct DefaultCase
{
    const char* Name;
    TkrDataType DataType;
    int Kind;
    bool Budget;
    const char* Title;
    TEditorType Editor;
    int Width;
    bool Hidden;
    TCaretPosition Caret;
    TAlignment Alignment;
    bool Spell;
};

TEST_F(GridColumns, DefaultSetUpByKindListAndEdition)
{
    // Many rows differ from a neighbour in one input. cgcDate is shown in dtPartAtts and hidden in
    // dtProcStepAtts, cgcActivity is titled "Expenses" only in the disbursements row, and the N260
    // section is hidden until the budget flag is set. The width of cgcProperties is 125, 225 or
    // 100 depending on the list.
    const DefaultCase Cases[] = {
        {"date in a part's attendances", dtPartAtts, cgcDate, false, "Date", edNormal, 70, false, cpSelectAll, taLeftJustify, false},
        {"date in a step's attendances", dtProcStepAtts, cgcDate, false, "Date", edNormal, 70, true, cpSelectAll, taLeftJustify, false},
        {"description", dtPartAtts, cgcDesc, false, "Description", edNormal, 200, false, cpBeginning, taLeftJustify, true},
        {"amount", dtMiscDisbs, cgcAmount, false, "Amount", edNormal, 75, false, cpSelectAll, taRightJustify, false},
        {"counsel in attendances", dtPartAtts, cgcCounsel, false, "Counsel", edComboEdit, 100, true, cpBeginning, taLeftJustify, false},
        {"counsel in disbursements", dtMiscDisbs, cgcCounsel, false, "Counsel", edComboEdit, 100, false, cpBeginning, taLeftJustify, false},
        {"activity in disbursements", dtMiscDisbs, cgcActivity, false, "Expenses", edComboEdit, 100, false, cpBeginning, taLeftJustify, false},
        {"activity in attendances", dtPartAtts, cgcActivity, false, "Activity", edComboEdit, 100, false, cpBeginning, taLeftJustify, false},
        {"success fee in the counsel list", dtCounsel, cgcSuccessFeePercentage, false, "Success Fee", edNormal, 100, false, cpSelectAll, taLeftJustify, false},
        {"success fee elsewhere", dtBills, cgcSuccessFeePercentage, false, "%", edNormal, 75, false, cpSelectAll, taLeftJustify, false},
        {"N260 section, drafting", dtPartAtts, cgcAttsN260Section, false, "N260 Section", edComboList, 150, true, cpBeginning, taLeftJustify, false},
        {"N260 section, budgeting", dtPartAtts, cgcAttsN260Section, true, "N260 Section", edComboList, 150, false, cpBeginning, taLeftJustify, false},
        {"index", dtPartAtts, cgcIndex, false, "Index", edSpinEdit, 75, true, cpSelectAll, taLeftJustify, false},
        {"VAT, typed over like the amount", dtMiscDisbs, cgcVAT, false, "VAT", edNormal, 75, false, cpSelectAll, taRightJustify, false},
        {"letters out", dtPartAtts, cgcLO, false, "LO", edSpinEdit, 50, false, cpSelectAll, taLeftJustify, false},
        {"old value of the history", dtUserEdits, cgcOldValue, false, "Old Value", edNone, 200, false, cpBeginning, taLeftJustify, false},
        {"properties in attendances", dtPartAtts, cgcProperties, false, "Properties", edNone, 125, false, cpBeginning, taLeftJustify, false},
        {"properties in disbursements", dtMiscDisbs, cgcProperties, false, "Properties", edNone, 225, false, cpBeginning, taLeftJustify, false},
        {"properties elsewhere", dtBills, cgcProperties, false, "Properties", edNone, 100, false, cpBeginning, taLeftJustify, false},
        {"fixed", dtBills, cgcFixed, false, "Fixed", edNone, 20, false, cpBeginning, taLeftJustify, false},
    };
    for (const DefaultCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TGridColItem Col;
        // The kind has to be set first, because the set-up reads it from the column to choose the
        // defaults. The true passed next asks for the full set-up, which includes width and hidden
        // flag.
        Col.SetColType(C.Kind);
        SetDefaultColumnValues(C.DataType, Col, true, C.Budget);
        EXPECT_EQ(Col.Name(), QString::fromUtf8(C.Title));
        EXPECT_EQ(Col.Editor(), C.Editor);
        EXPECT_EQ(Col.Width(), C.Width);
        EXPECT_EQ(Col.StoredHidden(), C.Hidden);
        EXPECT_EQ(Col.CaretPosition(), C.Caret);
        EXPECT_EQ(Col.Alignment(), C.Alignment);
        EXPECT_EQ(Col.SpellCheck(), C.Spell);
    }
}

TEST_F(GridColumns, PartialSetUpLeavesWidthAndHiddenAndKindsWithoutTitleAlone)
{
    TGridColItem Col;
    // The full set-up of this kind in this list gives width 100 and hides the column, as the table
    // above shows. The partial one must still set the title but leave 33 and the visible state
    // alone.
    Col.SetColType(cgcCounsel);
    Col.SetWidth(33);
    SetDefaultColumnValues(dtPartAtts, Col, false, false);
    EXPECT_EQ(Col.Name(), QStringLiteral("Counsel"));
    EXPECT_EQ(Col.Width(), 33);
    EXPECT_FALSE(Col.StoredHidden());

    // cgcPaid has no default title, and then even the full set-up changes nothing: the title and
    // the editor stay, and 64 is just the width of a new column.
    TGridColItem Paid;
    Paid.SetColType(cgcPaid);
    Paid.SetName(QStringLiteral("mine"));
    Paid.SetEditor(edButton);
    SetDefaultColumnValues(dtMiscDisbs, Paid, true, false);
    EXPECT_EQ(Paid.Name(), QStringLiteral("mine"));
    EXPECT_EQ(Paid.Editor(), edButton);
    EXPECT_EQ(Paid.Width(), 64);

    // The header is filled in by the partial set-up too, since only width and hidden flag are held
    // back.
    TGridColItem Offered;
    Offered.SetColType(cgcBudgetOffered);
    SetDefaultColumnValues(dtBills, Offered, false, true);
    EXPECT_EQ(Offered.Header(), QStringLiteral("Offered"));
}

TEST_F(GridColumns, NineHiddenReasonTexts)
{
    // Each text but the first begins with a space and a dash, so it can follow a column title
    // directly. chrNotHidden gives an empty text, so adding it to a title changes nothing.
    const std::pair<TColHiddenReason, const char*> Cases[] = {
        {chrNotHidden, ""},
        {chrFeatures, " - hidden due to the current Show Features setting"},
        {chrPhases, " - hidden due to the current Show Phases setting"},
        {chrNotJBill, " - only shown when JBill is enabled"},
        {chrNotWFAP, " - hidden as \"Work For All Parts\" is not enabled"},
        {chrSinglePart, " - hidden as only one part exists in this bill"},
        {chrSingleBill, " - hidden as only one bill exists in this file"},
        {chrNoVar, " - hidden as no part has been set to include variation costs"},
        {chrNoOpBudget, " - hidden as no opponent budget has been created"},
    };
    for (const auto& [Reason, Text] : Cases)
        EXPECT_EQ(kr::ColHiddenReasonText(Reason), QString::fromUtf8(Text)) << int(Reason);
}

} // namespace
