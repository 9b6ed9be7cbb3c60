// What the frame shows of a bill's lists: pick lists and suggestions by
// column kind, hidden columns from the bill's facts, text colours and the
// routine rows' order.
#include "grid/frame/tests/framehost.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/currency.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/workassignment.h"
#include "grid/control/objectgrid.h"
#include "legalaid/legalaidtypes.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <set>

namespace {

// Each test gets a fresh file whose bill holds the category "Partner", two fee earners and one
// part, all made current before a window is opened. The frame's answers are mostly read by calling
// the grid's event handlers directly, so no painting or mouse input is involved.
class DisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterGridSettingsClasses();
        // InstallCurrent hands back the object that was installed before, and TearDown puts it
        // back so that later tests do not meet a pointer to this fixture's Cur.
        Previous = InstallCurrent(&Cur);
        H.Install();
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        for (const char* Name : {"Alice Smith", "Bob Jones"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(0);
        }
        Bill->FeeEarners()->SetCurrentItemIndex(0);
        Bill->Parts()->Add(nullptr, -1);
        Bill->Parts()->SetCurrentItemIndex(0);
        Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        // A documents window takes its rows from the current part's Documents(), so the part has
        // to be set before such a window is opened.
        Cur.SetPart(Part);
    }
    void TearDown() override
    {
        // The window goes first because its frame is registered with the hub; after that the hub
        // and the current object can be taken away.
        Host.reset();
        H.Uninstall();
        InstallCurrent(Previous);
    }
    // The returned frame belongs to Host, so a further call leaves earlier frame pointers
    // dangling. The new window is built before the assignment destroys the old one; tests that
    // must not have both alive call Host.reset() first.
    TkrGrid* OpenWindow(TkrWindowType Type, const char* GridName)
    {
        Host = std::make_unique<TFrameHost>(Type, QString::fromLatin1(GridName));
        Host->show();
        // Runs the events that showing the window has queued, so the frame has its list and
        // columns when the caller gets it.
        QCoreApplication::processEvents();
        return Host->Frame;
    }
    // Asks the frame's handler for the choices of one column kind. The column item is a loose one
    // that belongs to no grid, so kinds that the open window has no column for can be asked as
    // well.
    QStringList Combo(TkrGrid* Frame, int ColType)
    {
        TGridColItem Col;
        Col.SetColType(ColType);
        QStringList Items;
        Frame->Grid()->OnGetComboItems(Frame->Grid(), &Col, Items);
        return Items;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    TPart* Part = nullptr;
    // Declared last, so it would also be destroyed first, before the hub, the current object and
    // App that the window works with.
    std::unique_ptr<TFrameHost> Host;
};

} // namespace

TEST_F(DisplayTest, ComboListsByColumnKind)
{
    TkrGrid* Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    struct Case
    {
        int ColType;
        // The expected beginning of the list. An empty value matches every list, so those cases
        // rest on Count being 0.
        QStringList Starts;
        int Count; // -1: any
    } Cases[] = {
        {cgcFE, {"Unassigned", "Alice Smith", "Bob Jones"}, 3},
        {cgcProcType,
         {"No Attendance", "Hearing (Solicitor Advocate)", "Hearing (Counsel Advocate)", "Conference Without Counsel",
          "Conference With Counsel", "Advocates' Meeting", "Other Attendance"},
         7},
        {cgcClaim1Column, {"Attendances", "Preparation", "Hearings", "Travelling", "Waiting"}, 5},
        {cgcCategory, {"Unassigned", "New", "Partner"}, -1},
        {cgcSuccessFeeAssignment, {"None"}, 1},
        {cgcDesc, {}, 0},
        // The lists that follow the row being edited: a fee earner is
        // neither a disbursement nor a part.
        {cgcDisbType, {}, 0},
        {cgcCounselN260Type, {}, 0},
        {cgcLACourtType, {}, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.ColType);
        const QStringList Items = Combo(Frame, C.ColType);
        // With Count 3 and three Starts the whole list is fixed; with -1 the length is left open
        // and just the leading entries are compared, as for the categories, where more may follow
        // "Partner".
        if (C.Count >= 0)
            EXPECT_EQ(Items.size(), C.Count);
        EXPECT_EQ(Items.mid(0, C.Starts.size()), C.Starts);
    }
    // The property column's combo and every kind without a list: nothing.
    EXPECT_TRUE(Combo(Frame, cgcProperties).isEmpty());
}

// The lists the frame asks of the hub: the bill's parties and parts, the
// rate classes, the party shortcuts, the case-party types and the export
// positions, and nothing from a list without a bill behind it.
TEST_F(DisplayTest, ComboListsAskedOfTheHub)
{
    TBill* Bill = Cur.Bill();
    // The name is written through the cell interface, the way an edited description cell would be,
    // and must come back as the single party on offer.
    static_cast<TkrObj*>(Bill->Parties()->Add(nullptr, -1))->SaveCellData(cgcDesc, QStringLiteral("Claimant"));
    TkrGrid* Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    // The expected classes and party types are read from the bill and the hub themselves, so the
    // test fixes that the frame passes them on unaltered, not what they contain. The check that
    // Classes is not empty keeps two empty lists from passing as a match.
    QStringList Classes;
    Bill->GetRateClassNames(Classes);
    QStringList Types;
    H.GetCasePartyTypes(Types);
    EXPECT_EQ(Combo(Frame, cgcProposedParty), QStringList{"Claimant"});
    EXPECT_EQ(Combo(Frame, cgcProposedPart).size(), Bill->Parts()->Count());
    EXPECT_EQ(Combo(Frame, cgcRatesClass), Classes);
    EXPECT_FALSE(Classes.isEmpty());
    EXPECT_EQ(Combo(Frame, cgcShortcut).size(), 96);
    EXPECT_EQ(Combo(Frame, cgcCasePartyType), Types);
    EXPECT_FALSE(Combo(Frame, cgcExportPosition).isEmpty());
    // The schedule categories offer no dashed separator line as a choice.
    for (const QString& Item : Combo(Frame, cgcScheduleCategory))
        EXPECT_FALSE(Item.startsWith(QStringLiteral("----")));
    // The first window is closed before the file is taken from under it. The second one opens with
    // no file at all, and the five kinds that need a bill must then give empty lists instead of
    // failing. Bill is not used beyond this point.
    Host.reset();
    Cur.SetMyFile(nullptr);
    Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    for (int ColType : {cgcProposedParty, cgcProposedPart, cgcRatesClass, cgcPayingParty, cgcReceivingParty})
        EXPECT_TRUE(Combo(Frame, ColType).isEmpty()) << ColType;
}

// The court types follow the part being edited: none for a part whose
// proceedings name no court (any, or tribunals).
TEST_F(DisplayTest, TheCourtTypesOfAPartFollowItsProceedings)
{
    TkrGrid* Frame = OpenWindow(wtParts, "PartsGrid");
    // The handler looks at the row being edited, so the cases below mean something only if that
    // row is the part they change.
    ASSERT_EQ(Frame->Grid()->CurrentRowObject(), Part);
    struct Case
    {
        uint8_t Nature;
        int Count;
    } Cases[] = {{cnpAny, 0}, {cnpTribunals, 0}, {cnpChildren2010, 12}};
    for (const Case& C : Cases) {
        // The value changes while the same window stays open, so the list has to be worked out at
        // each request and not kept from the time of opening.
        Part->StoreNatureOfProceedings(C.Nature);
        const QStringList Items = Combo(Frame, cgcLACourtType);
        EXPECT_EQ(Items.size(), C.Count) << int(C.Nature);
        // Guards front(), which must not be called on an empty list.
        if (C.Count)
            EXPECT_EQ(Items.front(), QStringLiteral("County court"));
    }
}

TEST_F(DisplayTest, TheDescriptionSuggestsThePresetsOfTheList)
{
    TkrPresets Presets;
    Presets.FeeEarners().Clear();
    Presets.FeeEarners().AddNew()->SetDescription(QStringLiteral("Trainee Solicitor"));
    // App is given the address of a local object and outlives it, so the pointer is taken back at
    // the end of the test. The checks in between are EXPECTs, which do not leave the test early
    // and skip that step.
    App.SetPresets(&Presets);
    TkrGrid* Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    QStringList Items;
    // Unlike the combo tests this passes the grid's own column, which ColumnSettingsT finds by
    // kind.
    Frame->Grid()->OnGetEditItems(Frame->Grid(), Frame->ColumnSettingsT(cgcDesc), Items);
    EXPECT_EQ(Items, QStringList{"Trainee Solicitor"});
    // Emptied first, so that an empty result for the initials cannot be confused with the entry
    // left over from the description.
    Items.clear();
    Frame->Grid()->OnGetEditItems(Frame->Grid(), Frame->ColumnSettingsT(cgcInitials), Items);
    EXPECT_TRUE(Items.isEmpty());
    // A category grid suggests the category presets.
    Presets.Categories().Clear();
    Presets.Categories().AddNew()->SetDescription(QStringLiteral("Senior Partner"));
    // The same description kind now has to draw on another preset list, which shows that the
    // choice depends on the frame's list as well as on the column.
    Frame = OpenWindow(wtCategories, "CategoriesGrid");
    Items.clear();
    Frame->Grid()->OnGetEditItems(Frame->Grid(), Frame->ColumnSettingsT(cgcDesc), Items);
    EXPECT_EQ(Items, QStringList{"Senior Partner"});
    App.SetPresets(nullptr);
}

TEST_F(DisplayTest, HiddenColumnsFollowTheBillsFacts)
{
    TkrGrid* Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    TBill* Bill = Cur.Bill();
    TGridColItem Col;
    // One column item is reused and only its kind is changed, so each answer depends on the kind
    // and on the state of the bill and hub at that moment.
    const auto Reason = [&](int ColType) {
        Col.SetColType(ColType);
        return Frame->ColumnHiddenReason(&Col);
    };
    // With the view set to btCLS the CLS amount stays visible while cgcSAS and the IP amount are
    // hidden as features.
    Bill->SetShowCLSIP(btCLS);
    EXPECT_EQ(Reason(cgcSAS), chrFeatures);
    EXPECT_EQ(Reason(cgcCLSLtdAmount), chrNotHidden);
    EXPECT_EQ(Reason(cgcIPLtdAmount), chrFeatures);
    Bill->SetShowCLSIP(btAll);
    EXPECT_EQ(Reason(cgcScheduleCategory), chrNotHidden);
    EXPECT_EQ(Reason(cgcBill), chrSingleBill);
    EXPECT_EQ(Reason(cgcPart), chrNotWFAP);
    // A part column can be hidden for two reasons, and the hub's switch is looked at first: while
    // it is off the answer is chrNotWFAP, and once it is on the single part of this bill becomes
    // the reason.
    H.SetWorkForAllParts(true);
    EXPECT_EQ(Reason(cgcPart), chrSinglePart);
    // The grid's hidden answer includes the reason.
    Bill->SetShowCLSIP(btIP);
    // Starts as false, so a true result must have been written by the handler. The same schedule
    // category was not hidden under btAll a few lines above.
    bool Hidden = false;
    Col.SetColType(cgcScheduleCategory);
    Frame->Grid()->OnIsColumnHidden(Frame->Grid(), &Col, Hidden);
    EXPECT_TRUE(Hidden);
    // Without a bill nothing is hidden by reason.
    Cur.NewFile();
    // The new file's bills are removed too, leaving no bill to ask. The earlier Bill pointer
    // belongs to the replaced file and must not be used from here on.
    Cur.MyFile()->Bills()->Clear();
    EXPECT_EQ(Reason(cgcSAS), chrNotHidden);
}

TEST_F(DisplayTest, AttendanceTimesAreColouredByTheirState)
{
    TkrGrid* Frame = OpenWindow(wtDocuments, "DocumentsGrid");
    // Makes sure the window found the documents list, as the colours below are those of attendance
    // rows.
    ASSERT_EQ(Frame->ListDataType(), dtDocuments);
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    Att->SetTime(30);
    TGridColItem Time, Enh, Desc;
    Time.SetColType(cgcTime);
    Enh.SetColType(cgcEnhancement);
    Desc.SetColType(cgcDesc);
    const auto Colour = [&](TGridColItem& Col) {
        // A marker colour the handler does not use: getting 0x123456 back means the handler left
        // the grid's colour alone.
        TColor C = 0x123456;
        Frame->Grid()->OnGetTextColour(Frame->Grid(), &Col, Att, C);
        return C;
    };
    EXPECT_EQ(Colour(Time), TColor(0x123456));
    // A lump sum makes the time irrelevant to the amount shown, so time and enhancement turn grey
    // although the 30 set above is still stored; the description keeps its colour.
    Att->SetLumpSum(Currency::FromPounds(10));
    EXPECT_EQ(Colour(Time), TColor(0xC0C0C0));
    EXPECT_EQ(Colour(Enh), TColor(0xC0C0C0));
    EXPECT_EQ(Colour(Desc), TColor(0x123456));
    Att->SetNegativeTime(true);
    // The lump sum is still set here, so this also fixes the precedence: the negative colour wins
    // over the grey.
    EXPECT_EQ(Colour(Time), TColor(0x0000FF));
}

TEST_F(DisplayTest, RoutineRowsShowInFeeEarnerOrder)
{
    TkrGrid* Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    TkrDataList* WAs = Cur.Bill()->WorkAssignments();
    // Emptied first so that the two assignments added below have the row indexes 0 and 1.
    WAs->Clear();
    for (int FE : {1, 0})
        static_cast<TWorkAssignment*>(WAs->Add(nullptr, -1))->SetFeeEarnerIndex(FE);
    // Row 0 belongs to fee earner 1 and row 1 to fee earner 0, so in fee earner order they swap
    // places: row 0 is shown at position 1 and row 1 at position 0. GridIndexToRowIndex goes the
    // other way, from the shown position back to the row.
    EXPECT_EQ(Frame->RowIndexToGridIndex(dtPartyWorkROutines, 0), 1);
    EXPECT_EQ(Frame->RowIndexToGridIndex(dtPartyWorkROutines, 1), 0);
    EXPECT_EQ(Frame->GridIndexToRowIndex(dtPartyWorkROutines, 0), 1);
    EXPECT_EQ(Frame->GridIndexToRowIndex(dtPartyWorkROutines, 1), 0);
    // No assignment of fee earner 2: the index stays.
    EXPECT_EQ(Frame->GridIndexToRowIndex(dtPartyWorkROutines, 2), 2);
    // Any other list: the same index.
    EXPECT_EQ(Frame->RowIndexToGridIndex(dtFeeEarners, 0), 0);
}

TEST_F(DisplayTest, TheButtonsFollowTheListAndTheSelection)
{
    // An empty attendance list: the main and state groups only.
    TkrGrid* Frame = OpenWindow(wtDocuments, "DocumentsGrid");
    // Establishes that the frame is bound to the part's own list, which is still empty; the
    // disabled buttons below follow from that.
    ASSERT_EQ(Frame->GridRows(), Part->Documents());
    Frame->RefreshButtons();
    EXPECT_TRUE(Frame->aAddItem->isEnabled());
    EXPECT_TRUE(Frame->aGridSettings->isEnabled());
    for (QAction* A : {Frame->aEstimated, Frame->aMoveUp, Frame->aEditItem, Frame->aDeleteItem, Frame->aSplit,
                       Frame->aMerge, Frame->aSelectAll, Frame->aNotes, Frame->aEnhancementComposition})
        EXPECT_FALSE(A->isEnabled()) << A->objectName().toStdString();
    // With rows: editing, splitting and the enhancement composition.
    Part->Documents()->Add(nullptr, -1);
    // The row was added behind the frame's back. Resetting the list makes the frame take it up and
    // also brings the buttons up to date, as RefreshButtons is not called again.
    Frame->ResetGridList();
    EXPECT_TRUE(Frame->aEditItem->isEnabled());
    EXPECT_TRUE(Frame->aSplit->isEnabled());
    EXPECT_TRUE(Frame->aEnhancementComposition->isEnabled());
    EXPECT_TRUE(Frame->aEstimated->isEnabled());

    // Fee earners in multi-select: never Cut; Paste only with a clipboard.
    Host.reset();
    Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    Frame->aMultiSelect->trigger();
    EXPECT_TRUE(Frame->MultiSelectMode());
    EXPECT_TRUE(Frame->aMultiSelect->isChecked());
    EXPECT_FALSE(Frame->aCut->isEnabled());
    EXPECT_TRUE(Frame->aCopy->isEnabled());
    EXPECT_FALSE(Frame->aPaste->isEnabled());
    EXPECT_FALSE(Frame->aCharMap->isEnabled());
    // Calls the action's handler directly; the count of 2 is both fee earners of the fixture.
    Frame->aSelectAllExecute();
    EXPECT_EQ(Frame->SelectedCount(), 2);
    // Single selection again: the clipboard actions, no merging.
    Frame->aMultiSelect->trigger();
    // The second trigger switches multi-select off again, and Cut, refused a moment ago, returns.
    EXPECT_TRUE(Frame->aCut->isEnabled());
    EXPECT_FALSE(Frame->aMerge->isEnabled());
}

TEST_F(DisplayTest, TheActionsShownFollowTheListAndTheWindowsFunding)
{
    TkrGrid* Frame = OpenWindow(wtDocuments, "DocumentsGrid");
    // The window base shows both funding kinds for a bill of all costs.
    const bool CLS = Host->CLS(), IP = Host->IP();
    EXPECT_TRUE(Frame->aEstimated->isVisible());
    EXPECT_TRUE(Frame->aPrintout->isVisible());
    // Compared with what the window itself reports instead of a fixed value, so the test ties each
    // action to its funding kind: additional info to CLS, the green recoverability mark to IP.
    EXPECT_EQ(Frame->aAdditionalInfo->isVisible(), CLS);
    EXPECT_EQ(Frame->aRecoverabilityGreen->isVisible(), IP);
    EXPECT_FALSE(Frame->aPaid->isVisible());
    EXPECT_TRUE(Frame->aExportGrid->isVisible());
    Host.reset();
    Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    EXPECT_FALSE(Frame->aEstimated->isVisible());
    EXPECT_TRUE(Frame->aDrawAttention->isVisible());
    EXPECT_TRUE(Frame->aExclude->isVisible());
}

TEST_F(DisplayTest, EveryColumnKindButTheListedOnesHasAHeaderHint)
{
    TkrGrid* Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    // The kinds that must answer with an empty hint. The comparison below works both ways: a
    // listed kind that gains a hint fails just as an unlisted kind without one does.
    const std::set<int> NoHint = {
        cgcFixed,         cgcProperties,    cgcCLS,          cgcPaid,           cgcInvoice,          cgcReceipt,
        cgcBillType,      cgcPhaseTask,     cgcProposedPart, cgcProposedLocation, cgcProposedParty,  cgcCMSHourlyRate,
        cgcTimeStamp,     cgcChangePart,    cgcChangeLocation, cgcChangeItem,   cgcChangeField,      cgcOldValue,
        cgcNewValue,      cgcUndoType,      cgcBudgetAssumptions, cgcPartCostsType, cgcLongRLOs,     cgcNewCosts,
        cgcSFVatRate,     cgcAllocationPercentage, cgcCMSCategory, cgcOPGCategory, cgcRatePartName};
    int WithHint = 0;
    // Walks the numeric range of kinds, so it relies on the enumeration running without gaps from
    // cgcFixed to cgcOSAnticipatedCounsel. A kind added within that range needs a hint or an entry
    // in NoHint, and with a hint it also changes the total checked below.
    for (int Kind = cgcFixed; Kind <= cgcOSAnticipatedCounsel; ++Kind) {
        TGridColItem Col;
        Col.SetColType(Kind);
        QString Hint;
        Frame->Grid()->OnGetColumnHint(Frame->Grid(), &Col, Hint);
        EXPECT_EQ(Hint.isEmpty(), NoHint.count(Kind) > 0) << Kind;
        WithHint += Hint.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(WithHint, 174);
    // The activity column speaks of expenses in a disbursement grid.
    TGridColItem Activity;
    Activity.SetColType(cgcActivity);
    QString Hint;
    Frame->Grid()->OnGetColumnHint(Frame->Grid(), &Activity, Hint);
    EXPECT_EQ(Hint, QStringLiteral("The Activity designation for electronic bills"));
    // Changes the list type on the open frame without opening another window; the hint for the
    // same column item must follow at the next request.
    Frame->SetListDataType(dtPartDisbs);
    Hint.clear();
    Frame->Grid()->OnGetColumnHint(Frame->Grid(), &Activity, Hint);
    EXPECT_EQ(Hint, QStringLiteral("The Expense designation for electronic bills"));
}

TEST_F(DisplayTest, CopyToAndMoveToOfferTheTargetsOfTheSelection)
{
    Cur.Bill()->Parts()->Add(nullptr, -1);
    // Adding a second part must not move the selection: the document below goes into the first
    // part, which is then the one a move may not target.
    Cur.Bill()->Parts()->SetCurrentItemIndex(0);
    Cur.SetPart(Part);
    Part->Documents()->Add(nullptr, -1);
    TkrGrid* Frame = OpenWindow(wtDocuments, "DocumentsGrid");
    ASSERT_EQ(Frame->SelectedObjects().size(), 1);
    // The menus are filled as the popup opens, so their contents can be read only after this call.
    Frame->GridPopUpMenuPopup();
    ASSERT_TRUE(Frame->CopyToMenu->menuAction()->isVisible());
    // Turns a menu into a list that can be compared in one go; separators, which have no text,
    // appear as "-".
    const auto Captions = [](QMenu* Menu) {
        QStringList Out;
        for (QAction* A : Menu->actions())
            Out << (A->isSeparator() ? QStringLiteral("-") : A->text());
        return Out;
    };
    EXPECT_EQ(Captions(Frame->CopyToMenu),
              (QStringList{"Part", "-", "Procedural Step...", "Party Attendances...", "Party Long Telephone Calls...",
                           "Party Long Letters Out...", "Party Long Emails...", "Party Long Letters In...",
                           "Party Preparation...", "Party Miscellaneous Attendances...", "Documents",
                           "Travelling & Waiting", "Costs of Assessment", "Pending Work"}));
    // The first entry, "Part", carries a submenu with the bill's parts. The null checks below stop
    // the test before a missing submenu is dereferenced.
    QMenu* CopyParts = Frame->CopyToMenu->actions().front()->menu();
    QMenu* MoveParts = Frame->MoveToMenu->actions().front()->menu();
    ASSERT_NE(CopyParts, nullptr);
    ASSERT_NE(MoveParts, nullptr);
    EXPECT_EQ(Captions(MoveParts), (QStringList{"Part 1", "Part 2"}));
    // Nothing moves into the part that holds it; copies may go anywhere.
    EXPECT_TRUE(CopyParts->actions()[0]->isEnabled());
    EXPECT_FALSE(MoveParts->actions()[0]->isEnabled());
    EXPECT_TRUE(MoveParts->actions()[1]->isEnabled());
    // The fee earners offer neither.
    Host.reset();
    Frame = OpenWindow(wtFeeEarners, "FeeEarnerGrid");
    Frame->GridPopUpMenuPopup();
    EXPECT_FALSE(Frame->CopyToMenu->menuAction()->isVisible());
    // The version text is written out in full, so it has to be changed here together with the
    // frame's version.
    EXPECT_EQ(Frame->VersionMenu->text(), QStringLiteral("Grid Version 1.2.0"));
}
