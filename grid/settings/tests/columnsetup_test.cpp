// Fitting stored columns to the list a grid shows, the title fix-ups and the
// rescaling of widths for a new screen density.
#include "core/framework/gridcols.h"
#include "core/work/partywork.h"
#include "grid/settings/columnsetup.h"
#include "grid/settings/gridsettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ColumnSetup : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterWorkClasses(); }

    // The settings take ownership of the column. The returned pointer is only borrowed, and is
    // good after SetupColumns just when that call keeps the column. No editor is set here, so a
    // column starts with edNone unless the test gives it one.
    static TGridColItem* Add(TGridSettings& S, int Kind, const char* Name, int Width = 64)
    {
        auto Col = std::make_unique<TkrGridColitem>();
        Col->SetColType(Kind);
        Col->SetName(QString::fromLatin1(Name));
        Col->SetWidth(Width);
        return S.AddColumn(std::move(Col));
    }

    // A copy in list order, so a result taken before a second set-up can be compared with the list
    // afterwards.
    static std::vector<int> Kinds(const TGridSettings& S)
    {
        std::vector<int> Out;
        for (const auto& Col : S.Columns())
            Out.push_back(Col->ColType());
        return Out;
    }
};

} // namespace

TEST_F(ColumnSetup, DensityScalingTruncatesAndSkipsAnUnknownDensity)
{
    struct Case
    {
        int Width, From, To, Expected;
    };
    // The new width is width * to / from with the fraction dropped: 75 * 120 / 96 = 93.75 gives
    // 93, while 75 * 96 / 120 gives 60 exactly. A stored density of 0 or below cannot be divided
    // by sensibly, so the width stays at 100.
    for (const Case& C : {Case{100, 96, 144, 150}, Case{75, 96, 120, 93}, Case{75, 120, 96, 60},
                          Case{64, 96, 120, 80}, Case{100, 0, 120, 100}, Case{100, -5, 120, 100}}) {
        SCOPED_TRACE(testing::Message() << C.Width << " " << C.From << "->" << C.To);
        TGridSettings S;
        Add(S, cgcDesc, "Desc", C.Width);
        // The new density is passed before the old one, the reverse of the order in Case.
        ScaleColumnWidths(&S.Columns(), C.To, C.From);
        EXPECT_EQ(S.Columns()[0]->Width(), C.Expected);
    }
    // A missing list is accepted and nothing is done.
    ScaleColumnWidths(nullptr, 120, 96);

    TGridSettings Huge;
    // The scaled width, 45,000,000, would fit an int, but the product 30,000,000 * 144 =
    // 4,320,000,000 does not. The call has to throw rather than store a wrapped width.
    Add(Huge, cgcDesc, "Desc", 30'000'000);
    EXPECT_THROW(ScaleColumnWidths(&Huge.Columns(), 144, 96), std::overflow_error);
}

TEST_F(ColumnSetup, ReconcilesKeepingOrderReusingAndDeleting)
{
    TGridSettings S;
    // The stored list mixes the cases: a wanted column with the user's own title and width, a kind
    // this list does not want, and one wanted kind stored twice.
    Add(S, cgcInitials, "My initials", 33);
    Add(S, cgcAmount, "Stray one");
    Add(S, cgcDesc, "Name");
    Add(S, cgcDesc, "Second name");
    SetupColumns(S, dtFeeEarners, false);

    // Every wanted kind once; the user's columns keep place, width and name.
    std::vector<int> Got = Kinds(S);
    std::vector<int> Want = WantedColumnKinds(dtFeeEarners, false);
    // Both lists are sorted because the stored order differs from the wanted order. Comparing
    // whole lists rather than testing membership also catches a kind that is left in twice.
    std::sort(Got.begin(), Got.end());
    std::sort(Want.begin(), Want.end());
    EXPECT_EQ(Got, Want);
    EXPECT_EQ(S.Columns()[0]->ColType(), cgcInitials);
    EXPECT_EQ(S.Columns()[0]->Width(), 33);
    EXPECT_EQ(S.Columns()[0]->Name(), "My initials");
    // Of the two cgcDesc columns the first in the list survives with its title, and the later one
    // is dropped as a duplicate.
    EXPECT_EQ(S.GetColumns(QStringLiteral("Name"))->ColType(), cgcDesc);
    EXPECT_EQ(S.GetColumns(QStringLiteral("Stray one")), nullptr);
    EXPECT_EQ(S.GetColumns(QStringLiteral("Second name")), nullptr);
    // The first missing kind took the first unwanted column's place.
    EXPECT_EQ(S.Columns()[1]->ColType(), cgcProperties);
    // Columns made during the set-up must point back to these settings just as the stored ones do.
    for (const auto& Col : S.Columns())
        EXPECT_EQ(Col->Parent(), &S);

    // A second run changes nothing.
    const std::vector<int> Before = Kinds(S);
    SetupColumns(S, dtFeeEarners, false);
    EXPECT_EQ(Kinds(S), Before);
}

TEST_F(ColumnSetup, NewColumnsGoBeforeTheLastAndPropertiesAtTheEnd)
{
    TGridSettings Empty;
    SetupColumns(Empty, dtNotes, false);
    // Properties first into the empty list, the next before the last.
    EXPECT_EQ(Kinds(Empty), std::vector<int>({cgcDesc, cgcProperties}));

    // With one column present, "before the last" would put Properties in front of Name. The
    // expected order shows that Properties is the exception and is appended.
    TGridSettings S;
    Add(S, cgcDesc, "Name");
    SetupColumns(S, dtFiles, false);
    EXPECT_EQ(Kinds(S), std::vector<int>({cgcDesc, cgcProperties}));

    // The history list does not want cgcProperties, so the stored column must be gone from the
    // result and not merely hidden.
    TGridSettings Edits;
    Add(Edits, cgcProperties, "P");
    SetupColumns(Edits, dtUserEdits, false);
    const std::vector<int> Got = Kinds(Edits);
    EXPECT_EQ(std::count(Got.begin(), Got.end(), cgcProperties), 0);
    EXPECT_EQ(Got.size(), 8u);
}

TEST_F(ColumnSetup, WantedKindsByListAndEdition)
{
    // The count is returned instead of a yes or no, so an expected 1 also fails when a kind is
    // listed twice.
    const auto Has = [](TkrDataType T, bool Budget, int Kind) {
        const std::vector<int> K = WantedColumnKinds(T, Budget);
        return std::count(K.begin(), K.end(), Kind);
    };
    // The budget flag adds cgcCMSCategory to the attendances, but it does not govern every such
    // column: cgcCMSHourlyRate is wanted for dtPendingAtts without it.
    EXPECT_EQ(Has(dtPartAtts, false, cgcCMSCategory), 0);
    EXPECT_EQ(Has(dtPartAtts, true, cgcCMSCategory), 1);
    EXPECT_EQ(Has(dtPartAtts, false, cgcLocation), 1);
    EXPECT_EQ(Has(dtPendingAtts, false, cgcCMSHourlyRate), 1);
    EXPECT_EQ(Has(dtSuccessFeeDisbs, false, cgcPart), 0);
    EXPECT_EQ(Has(dtPartDisbs, false, cgcPart), 1);
    EXPECT_EQ(Has(dtPendingDisbs, false, cgcProposedParty), 1);
    EXPECT_EQ(Has(dtRates, false, cgcRateFromPart), 1);
    EXPECT_EQ(Has(dtPartRates, false, cgcRateFromPart), 0);
    EXPECT_EQ(WantedColumnKinds(dtClipboard, false), std::vector<int>({cgcProperties}));
    // The order of the wanted kinds counts too, here the one that leads the history list.
    EXPECT_EQ(WantedColumnKinds(dtUserEdits, false).front(), cgcUndoType);
}

TEST_F(ColumnSetup, TitleFixUpsByList)
{
    struct Case
    {
        TkrDataType List;
        int Kind;
        const char* From;
        const char* To;
    };
    // These fix-ups look at the list, the kind and the stored title together. "Activity" on
    // cgcCMSActivity becomes "CMS Activity" in dtPendingAtts and stays as it is in dtPartAtts.
    const Case Cases[] = {
        {dtPartDisbs, cgcDisbGroup, "Expert Group", "Disb Group"},
        {dtPartDisbs, cgcDisbTypeOther, "Other Expert", "Other Costs Description"},
        {dtParts, cgcCLSLtdAmount, "Profit Costs Limited to", "LA Profit Limited to"},
        {dtParts, cgcSuccessFeeAssignment, "Success Fee", "Additional Liability"},
        {dtBillProcs, cgcSAS, "SAS", "SAC"},
        {dtCategories, cgcRateDisplayrLO, "Routine Letters Out Display", "COP Routine Letters Display"},
        {dtPartRates, cgcRateRLO, "Routine Letters Out", "COP Routine Letters"},
        {dtParties, cgcPartyN260Section, "N260 Section", "N260 Party"},
        {dtPendingAtts, cgcCMSActivity, "Activity", "CMS Activity"},
        // Names compare exactly, and only the list's own fix-ups apply.
        {dtParties, cgcLAActivity, "code", "code"},
        {dtPartAtts, cgcCMSActivity, "Activity", "Activity"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.From);
        TGridSettings S;
        Add(S, C.Kind, C.From);
        SetupColumns(S, C.List, false);
        // GetColumns finds a column by its title and gives null when there is none, so finding the
        // new title proves the renaming. The last two rows look for the unchanged title instead.
        ASSERT_NE(S.GetColumns(QString::fromLatin1(C.To)), nullptr);
    }

    TGridSettings Disbs;
    // cgcDisbGroup is wanted by this list, so the stored object is reused and the pointer can be
    // read after the set-up. Besides the title, the fix-up changes the editor and clears the
    // stored hidden flag.
    TGridColItem* Group = Add(Disbs, cgcDisbGroup, "Expert Group");
    Group->SetHidden(true);
    SetupColumns(Disbs, dtPartDisbs, false);
    EXPECT_EQ(Group->Editor(), edComboEdit);
    EXPECT_FALSE(Group->StoredHidden());

    TGridSettings Procs;
    // The title "Anything" shows that this fix-up goes by the kind alone; it replaces the editor
    // and raises the width from 75 to 100.
    TGridColItem* Fas = Add(Procs, cgcFAS, "Anything", 75);
    SetupColumns(Procs, dtProcSteps, false);
    EXPECT_EQ(Fas->Editor(), edBtnEdit);
    EXPECT_EQ(Fas->Width(), 100);

    TGridSettings Rates;
    // Here both the stored title and the stored width give way, from "Hourly" at 60 to
    // "Preparation" at 70.
    TGridColItem* Prep = Add(Rates, cgcRatePreparation, "Hourly", 60);
    SetupColumns(Rates, dtRates, false);
    EXPECT_EQ(Prep->Name(), "Preparation");
    EXPECT_EQ(Prep->Width(), 70);
}

// Settings stored while the columns their rows take had no editor: those
// columns get their editor back, keeping the stored title and width; a column
// that only shows keeps what was stored.
TEST_F(ColumnSetup, StoredNumberColumnsWithoutAnEditorGetTheirEditorBack)
{
    TGridSettings S;
    Add(S, cgcDesc, "Name", 150)->SetEditor(edNormal);
    TGridColItem* Enh = Add(S, cgcEnhancement, "Uplift", 40);
    TGridColItem* Initials = Add(S, cgcInitials, "Initials");
    TGridColItem* Props = Add(S, cgcProperties, "Properties");
    // Guards the premise: if a new column already had an editor, the checks below would prove
    // nothing.
    ASSERT_EQ(Enh->Editor(), edNone);
    SetupColumns(S, dtFeeEarners, false);
    EXPECT_EQ(Enh->Editor(), edNormal);
    // The caret position is restored with the editor and depends on the kind: a number is selected
    // whole for typing over, while the initials start at the beginning.
    EXPECT_EQ(Enh->CaretPosition(), cpSelectAll);
    EXPECT_EQ(Enh->Name(), QStringLiteral("Uplift"));
    EXPECT_EQ(Enh->Width(), 40);
    EXPECT_EQ(Initials->Editor(), edNormal);
    EXPECT_EQ(Initials->CaretPosition(), cpBeginning);
    EXPECT_EQ(Props->Editor(), edNone);

    TGridSettings Counsel;
    // The two columns share the title "Number", so they are followed by pointer; a search by title
    // could not tell them apart.
    std::vector<TGridColItem*> Numbers;
    for (const int Kind : {cgcBudgetRates, cgcColSFVatRate})
        Numbers.push_back(Add(Counsel, Kind, "Number"));
    TGridColItem* Rate = Add(Counsel, cgcCounselRate, "Rates");
    SetupColumns(Counsel, dtCounsel, false);
    for (const TGridColItem* Col : Numbers)
        EXPECT_EQ(Col->Editor(), edNormal) << Col->ColType();
    // Typed into, with a button for the counsel's rate tables.
    EXPECT_EQ(Rate->Editor(), edBtnEdit);
    EXPECT_EQ(Rate->CaretPosition(), cpSelectAll);
}
