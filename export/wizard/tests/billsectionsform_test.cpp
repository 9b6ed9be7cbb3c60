// The Bill Sections window over a new case: the list of entries by funding
// mode and party positions, every bill-wide control setting the exported
// bill and its default, the rules between the controls, the line colours'
// journal entries, the Sections page's section rules, the settings that
// are saved with the file though their setters only store, and the window
// following the bill while it is open.
#include "export/wizard/billsectionsform.h"

#include "export/billmodel/exportingbill.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "hub/tests/hubcasetest.h"
#include "windows/base/certificategroupsevent.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/model/casedetails.h"
#include "core/model/party.h"
#include "reference/presets/presetsbase.h"
#include "tests/support/tempfolderscope.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

// Gives each test a case, a hub and its own export options, installed in place of the current
// ones, so a test can look at the defaults the window writes without disturbing those of other
// tests. A test usually prepares the bill through Cur and Doc, calls Open, works the controls
// found by Child, and then compares the bill, the defaults and the changed flag.
class BillSectionsForm : public THubCaseTest
{
public:
    // The call returns the options installed until now, which the destructor puts back. The body
    // runs after the members are built, so the address handed over is that of a finished object.
    BillSectionsForm() { Previous = kr::InstallExportOptions(&Options); }
    // Runs before the Options member is destroyed, so the installed pointer never refers to a dead
    // object.
    ~BillSectionsForm() override { kr::InstallExportOptions(Previous); }

    void TearDown() override
    {
        // The window goes before the base class takes down what it was opened on. Deleting null is
        // harmless, so a test that never opens the window needs nothing special.
        delete Form;
        THubCaseTest::TearDown();
    }

    // Registration ties the Form member to the hub, and the show command then fills it, so the two
    // calls must stay in this order. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    TBillSectionsForm* Open()
    {
        RegisterBillSectionsWindow(H, Form);
        H.ShowBillSections();
        EXPECT_TRUE(Form);
        if (Form)
            EXPECT_TRUE(kr::test::ShowExposed(*Form));
        return Form;
    }
    // Needs no open window, so tests can set up the bill before calling Open.
    TExportingBill* Doc() const { return TBillSectionsForm::Bill(); }
    TBillExportOptions& Defaults() { return *Options.BillEP(); }
    // Finds a control by its object name and type. A wrong name or type records a failure and
    // returns null, so a caller that goes on in a loop asserts the pointer first.
    template <class T>
    T* Child(const char* Name) const
    {
        T* C = Form->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_TRUE(C) << Name;
        return C;
    }
    QStringList Entries() const
    {
        QStringList Texts;
        for (int Row = 0; Row < Form->SectionsBox()->count(); ++Row)
            Texts << Form->SectionsBox()->item(Row)->text();
        return Texts;
    }
    // The list hands back a base pointer; the cast relies on the party list making TParty objects.
    TParty* AddParty(TPartyPosition Position)
    {
        auto* P = static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1));
        P->SetPartyPosition(Position);
        return P;
    }
    // A click of choice Index, as the user makes it.
    static void Choose(TkrRadioGroup* Group, int Index)
    {
        // A click on a disabled Qt button does nothing, so a choice that the window has locked
        // must be enabled before it is chosen this way.
        Group->Button(Index)->click();
    }
    bool Changed() const { return UI->DataChangedFlag(); }
    // Called just before the action under test, so that a set flag afterwards can only come from
    // that action.
    void ClearChanged() { UI->SetDataChangedFlag(false); }

    TExportOptions Options;
    TExportOptions* Previous = nullptr;
    TBillSectionsForm* Form = nullptr;
};

// The entries of a bill with neither legal aid nor inter partes work and no specially placed
// party. "Costs of Assessment" is at index 8, so inserting at 8 puts an entry just before it.
const QStringList PlainEntries = {"General",       "Lines & Headers",      "Rates & Narrative",
                                  "Front & Back Sheets", "Procedural Steps", "Party Work",
                                  "Documents",     "Travelling & Waiting", "Costs of Assessment"};

// Runs one window through a table of funding modes and party positions and compares the whole list
// each time, order included. The final checks rely on the last case, which lists the legal aid
// entries.
TEST_F(BillSectionsForm, OpensTitledWithItsEntriesByModeAndPartyPositions)
{
    struct TCase
    {
        const char* Name;
        uint8_t View;
        QList<TPartyPosition> Positions;
        QStringList Expected;
    };
    const QStringList All = {"General", "Phase Bills", "Lines & Headers", "Rates & Narrative", "Success Fees",
                             "Enhancement", "Family Fixed Fee Bills", "Legal Aid Schedules", "Front & Back Sheets",
                             "Procedural Steps", "Party Work", "Documents", "Travelling & Waiting",
                             "Costs of Assessment"};
    QStringList AfterDisbs = PlainEntries;
    AfterDisbs.insert(8, "Party (after disbursements)");
    // Inserting at 8 and then at 9 gives work done, disbursements, costs of assessment. The
    // matching case adds its parties the other way round, so the list order cannot simply follow
    // the order of adding.
    QStringList WorkDoneAndDisbs = PlainEntries;
    WorkDoneAndDisbs.insert(8, "Party (after Work done)");
    WorkDoneAndDisbs.insert(9, "Party (after disbursements)");
    QStringList IPOnly = {"General", "Phase Bills", "Lines & Headers", "Rates & Narrative", "Success Fees",
                          "Front & Back Sheets", "Procedural Steps", "Party Work", "Documents",
                          "Travelling & Waiting", "Party (after success fees)", "Costs of Assessment"};
    QStringList CLSOnly = {"General", "Lines & Headers", "Rates & Narrative", "Enhancement",
                           "Family Fixed Fee Bills", "Front & Back Sheets", "Procedural Steps", "Party Work",
                           "Documents", "Travelling & Waiting", "Costs of Assessment"};
    const TCase Cases[] = {
        {"neither legal aid nor inter partes", btCOP, {}, PlainEntries},
        {"a party after disbursements", btCOP, {ppAfterDisbs}, AfterDisbs},
        {"after work done and after disbursements", btPTA, {ppAfterDisbs, ppAfterWorkDone}, WorkDoneAndDisbs},
        {"after success fees without inter partes", btCOP, {ppAfterSF}, PlainEntries},
        {"after success fees with inter partes", btIP, {ppAfterSF}, IPOnly},
        {"legal aid alone", btCLS, {ppAfterSF}, CLSOnly},
        {"both", btAll, {}, All},
    };
    bool First = true;
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Parties of the previous case would otherwise add their own entries to this one.
        Cur.Bill()->Parties()->Clear();
        for (TPartyPosition P : C.Positions)
            AddParty(P);
        Cur.Bill()->SetShowCLSIP(C.View);
        // The window is opened once the first case is on the bill; later cases change the bill
        // under the same window.
        if (First) {
            Open();
            EXPECT_EQ(Form->windowTitle(), QStringLiteral("Bill Settings"));
            EXPECT_GE(Form->width(), 980);
            EXPECT_GE(Form->height(), 705);
            First = false;
        }
        // Refreshes directly, so the comparison does not have to wait for the window to notice the
        // change.
        Form->RefreshSections();
        EXPECT_EQ(Entries(), C.Expected);
    }
    ASSERT_TRUE(Form->ChooseCode(7));
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TBillSectionsForm::pgLegalAidSchedule));
    EXPECT_EQ(Form->PageTitle(TBillSectionsForm::pgLegalAidSchedule)->text(), QStringLiteral("Legal Aid Schedule"));
    // Entries are chosen by a fixed code, not by row: this list has 14 rows, and code 15 is
    // "Travelling & Waiting", which stands at row 12.
    ASSERT_TRUE(Form->ChooseCode(15));
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TBillSectionsForm::pgSections));
    // The title's text holds a doubled ampersand where the list entry has a single one.
    EXPECT_EQ(Form->PageTitle(TBillSectionsForm::pgSections)->text(), QStringLiteral("Travelling && Waiting"));
}

// Each box must start at the bill's value, and one click must flip the bill and the default and
// mark the file as changed.
TEST_F(BillSectionsForm, EachBillWideSwitchSetsTheBillAndItsDefaultAndMarksTheFile)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    Open();
    using B = TExportingBill;
    using O = TBillExportOptions;
    // Getters of the bill and of the options are held as std::function, so a plain member function
    // pointer can be called with the object as its argument.
    struct TCase
    {
        const char* Name;
        std::function<bool(const B&)> Get;
        std::function<bool(const O&)> Default;
    };
    // Names are matched exactly, capitals included, so spellings such as
    // "HideRateCLassWhereObviousBox" must stay equal to the control's object name.
    const TCase Cases[] = {
        {"BlankDisbMarkBox", &B::BlankDisbMark, &O::DefaultBlankDisbMark},
        {"BlankDatesToTopBox", &B::BlankDatesToTop, &O::DefaultBlankDatesToTop},
        {"PadPoundSignsBox", &B::PadPoundSigns, &O::DefaultPadPoundSigns},
        {"ShowLodgmentFeeBox", &B::ShowLodgmentFee, &O::DefaultShowLodgmentFee},
        {"WorkDoneBox", &B::WorkDoneSection, &O::DefaultWorkDoneSection},
        {"ShowChronologyBox", &B::ShowChronology, &O::DefaultShowChronology},
        {"ShowPhasePartsBox", &B::ShowPhaseParts, &O::DefaultShowPhaseParts},
        {"HideRateCLassWhereObviousBox", &B::HideRateClassWhereObvious, &O::DefaultHideRateClassWhereObvious},
        {"DontDescribeRatesIfSameAsPartOneBox", &B::DontDescribeRatesWhenSameAsPartOne,
         &O::DefaultDontDescribeRatesWhenSameAsPartOne},
        {"CDFeeOnSuccessFeeBox", &B::CDFeeOnSuccessFee, &O::DefaultCDFeeOnSuccessFee},
        {"SuccessFeeOnSASBox", &B::SuccessFeeOnSAS, &O::DefaultSuccessFeeOnSAS},
        {"SuccessFeeOnCostsOfAssessmentBox", &B::SuccessFeeOnCostsOfAssessment,
         &O::DefaultSuccessFeeOnCostsOfAssessment},
        {"FFFShowFixedFeeCare2007Box", &B::FFFShowFixedFeeCare2007, &O::DefaultFFFShowFixedFeeCare2007},
        {"RatesInCLSSchBox", &B::RatesInCLSSch, &O::DefaultRatesInCLSSch},
        {"EnhInCLSSchBox", &B::EnhInCLSSch, &O::DefaultEnhInCLSSch},
        {"FrontSheetTramlinesBox", &B::FrontSheetTramlines, &O::DefaultFrontSheetTramlines},
        {"FFFAdvOnlyBox", &B::FFFAdvOnly, &O::DefaultFFFAdvOnly},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Box = Child<TkrCheckBox>(C.Name);
        ASSERT_TRUE(Box);
        // The starting value is read from the bill, so the table need not know it. The box has to
        // agree with it, or the click would store the value already there.
        const bool Was = C.Get(*Doc());
        ASSERT_EQ(Box->isChecked(), Was);
        ClearChanged();
        Box->click();
        EXPECT_EQ(C.Get(*Doc()), !Was);
        EXPECT_EQ(C.Default(Defaults()), !Was);
        EXPECT_TRUE(Changed());
        // The stored value again changes nothing.
        ClearChanged();
        // Runs the handler without toggling the box, which a second click would do; the box still
        // holds the stored value.
        Box->OnClick();
        EXPECT_FALSE(Changed());
    }
}

// Does for radio groups, text boxes, a spin box and a combo box what the switch test does for
// check boxes. Groups are compared by index, text boxes only once editing has finished.
TEST_F(BillSectionsForm, EachBillWideChoiceSetsTheBillAndItsDefault)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    Open();
    using B = TExportingBill;
    using O = TBillExportOptions;
    struct TCase
    {
        const char* Name;
        int Choice;
        std::function<int(const B&)> Get;
        std::function<int(const O&)> Default;
    };
    // Each choice must differ from what the bill starts with, which the loop asserts.
    // MarkExcludedEnh is a bool shown as two buttons: true is button 0 and false is button 1, so
    // choice 0 turns it on.
    const TCase Cases[] = {
        {"PhaseSummaryGroupingBox", 2, [](const B& b) { return int(b.PhaseSummaryGrouping()); },
         [](const O& o) { return int(o.DefaultPhaseSummaryGrouping()); }},
        {"ColumnLinesBox", 2, [](const B& b) { return int(b.ColumnLines()); },
         [](const O& o) { return int(o.DefaultColumnLines()); }},
        {"CLSSchColumnLinesBox", 0, [](const B& b) { return int(b.CLSSchColumnLines()); },
         [](const O& o) { return int(o.DefaultCLSSchColumnLines()); }},
        {"HeaderFooterPageNoBox", 2, [](const B& b) { return int(b.HeaderFooterPageNo()); },
         [](const O& o) { return int(o.DefaultHeaderFooterPageNo()); }},
        {"HeaderFooterFilenameBox", 2, [](const B& b) { return int(b.HeaderFooterFilename()); },
         [](const O& o) { return int(o.DefaultHeaderFooterFilename()); }},
        {"NarrativePositionBox", 2, [](const B& b) { return int(b.NarrativePosition()); },
         [](const O& o) { return int(o.DefaultNarrativePosition()); }},
        {"RatesPositionBox", 2, [](const B& b) { return int(b.RatesPosition()); },
         [](const O& o) { return int(o.DefaultRatesPosition()); }},
        {"GroupWorkByFeeEarnerBox", 1, [](const B& b) { return int(b.GroupWorkByFeeEarner()); },
         [](const O& o) { return int(o.DefaultGroupWorkByFeeEarner()); }},
        {"FeeEarnerInfoInBillBox", 3, [](const B& b) { return int(b.FeeEarnerInfoInBill()); },
         [](const O& o) { return int(o.DefaultFeeEarnerInfoInBill()); }},
        {"CategoryDescWithFeeEarnerInfoBox", 2, [](const B& b) { return int(b.CategoryDescWithFeeEarnerInfo()); },
         [](const O& o) { return int(o.DefaultCategoryDescWithFeeEarnerInfo()); }},
        {"CostsSFInCostsSectionBox", 0, [](const B& b) { return int(b.CostsSFInCostsSection()); },
         [](const O& o) { return int(o.DefaultCostsSFInCostsSection()); }},
        {"MarkExcludedEnhBox", 0, [](const B& b) { return b.MarkExcludedEnh() ? 0 : 1; },
         [](const O& o) { return o.DefaultMarkExcludedEnh() ? 0 : 1; }},
        {"CategoryDescMarkerBox", 1, [](const B& b) { return int(b.CategoryDescMarker()); },
         [](const O& o) { return int(o.DefaultCategoryDescMarker()); }},
        {"FrontSheetAlignmentBox", 1, [](const B& b) { return int(b.FrontSheetAlignment()); },
         [](const O& o) { return int(o.DefaultFrontSheetAlignment()); }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Group = Child<TkrRadioGroup>(C.Name);
        ASSERT_TRUE(Group);
        ASSERT_EQ(Group->ItemIndex(), C.Get(*Doc()));
        ASSERT_NE(C.Get(*Doc()), C.Choice);
        // Rules between the controls may have locked the group or this button. A Qt widget inside
        // a disabled parent is disabled too, so both are enabled before the click.
        Group->setEnabled(true);
        Group->Button(C.Choice)->setEnabled(true);
        ClearChanged();
        Choose(Group, C.Choice);
        EXPECT_EQ(C.Get(*Doc()), C.Choice);
        EXPECT_EQ(C.Default(Defaults()), C.Choice);
        EXPECT_TRUE(Changed());
        ClearChanged();
        // The same button is still selected, so running the handler again must not mark the file.
        Group->OnClick();
        EXPECT_FALSE(Changed());
    }

    // The texts, taken when the box is left.
    struct TText
    {
        const char* Name;
        std::function<QString(const B&)> Get;
        std::function<QString(const O&)> Default;
    };
    const TText Texts[] = {
        {"EnhMarkerBox", &B::EnhMarker, &O::DefaultEnhMarker},
        {"SecondaryEnhMarkerBox", &B::SecondaryEnhMarker, &O::DefaultSecondaryEnhMarker},
    };
    for (const TText& T : Texts) {
        SCOPED_TRACE(T.Name);
        auto* Edit = Child<TkrAdvEdit>(T.Name);
        ASSERT_TRUE(Edit);
        // Setting the text does not emit editingFinished, so the bill must still have its old
        // marker until the signal is sent by hand.
        Edit->setText(QStringLiteral("~"));
        EXPECT_NE(T.Get(*Doc()), QStringLiteral("~"));
        emit Edit->editingFinished();
        EXPECT_EQ(T.Get(*Doc()), QStringLiteral("~"));
        EXPECT_EQ(T.Default(Defaults()), QStringLiteral("~"));
    }
    auto* Start = Child<TkrAdvEdit>("StartNumberingAtBox");
    Start->setText(QStringLiteral("7"));
    emit Start->editingFinished();
    EXPECT_EQ(Doc()->StartNumberingAt(), 7);
    // Text that is no number leaves the bill at 7, and the box keeps what was typed.
    Start->setText(QStringLiteral("seven"));
    emit Start->editingFinished();
    EXPECT_EQ(Doc()->StartNumberingAt(), 7);
    EXPECT_EQ(Start->text(), QStringLiteral("seven"));

    auto* Threshold = Child<TkrAdvSpinEdit>("FeeEarnerThresholdBox");
    // Unlike the text boxes, the spin box and the combo box below store as soon as their value
    // changes, with no signal sent by the test.
    Threshold->setValue(25);
    EXPECT_EQ(Doc()->FeeEarnerThreshold(), 25);
    EXPECT_EQ(Defaults().DefaultFeeEarnerThreshold(), 25);
    auto* Rates = Child<TkrAdvComboBox>("CategoryDescriptionRatesBox");
    // The combo index counts from 0 and the constants from 1, so index 2 is cdiDescription3.
    Rates->setCurrentIndex(2);
    EXPECT_EQ(Doc()->CategoryDescriptionRates(), cdiDescription3);
    EXPECT_EQ(Defaults().DefaultCategoryDescriptionRates(), cdiDescription3);
}

// Guards against filling a page being taken for an edit. The changed flag covers the bill, and
// comparing the saved options byte for byte covers every default that is written out.
TEST_F(BillSectionsForm, ChoosingEveryEntryOfAFreshBillChangesNothing)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    // A party in each of these positions makes every optional party entry appear, so that the row
    // count equals EntryCount and each code can be chosen.
    for (TPartyPosition P : {ppBeforeProc, ppAfterProc, ppAfterDocuments, ppAfterTW, ppAfterWorkDone, ppAfterDisbs,
                             ppAfterSF, ppAfterCosts})
        AddParty(P);
    TXmlDocument Before;
    Options.BillEP()->SaveSettings(Before.CreateRoot("Bill"), false);
    // Setting the mode and adding parties may already have marked the file.
    ClearChanged();
    Open();
    ASSERT_EQ(Form->SectionsBox()->count(), TBillSectionsForm::EntryCount);
    for (int Code = 0; Code < TBillSectionsForm::EntryCount; ++Code)
        ASSERT_TRUE(Form->ChooseCode(Code)) << Code;
    EXPECT_FALSE(Changed());
    TXmlDocument After;
    Options.BillEP()->SaveSettings(After.CreateRoot("Bill"), false);
    EXPECT_EQ(After.SaveToBytes(), Before.SaveToBytes());
}

// Works on option objects of its own and opens no window. The value goes through real bytes, not
// just the document in memory.
TEST_F(BillSectionsForm, GroupWorkByRoundTripsThroughTheOptionsFile)
{
    for (uint8_t Grouping : {uint8_t(1), uint8_t(2), uint8_t(0)}) {
        TBillExportOptions Written;
        Written.SetDefaultPhaseSummaryGrouping(Grouping);
        TXmlDocument Xml;
        Written.SaveSettings(Xml.CreateRoot("Bill"), false);
        TXmlDocument Read;
        Read.LoadFromBytes(Xml.SaveToBytes());
        TBillExportOptions Loaded;
        // The target starts at another value than the one written (1 starts at 2; 2 and 0 start at
        // 1), so the check passes only if loading really sets it.
        Loaded.SetDefaultPhaseSummaryGrouping(Grouping == 1 ? 2 : 1);
        Loaded.LoadSettings(Read.Root());
        EXPECT_EQ(Loaded.DefaultPhaseSummaryGrouping(), Grouping);
    }
}

// Follows the effects one control has on others: what is cleared, what is locked, and whether the
// bill and the defaults change along with the display.
TEST_F(BillSectionsForm, TheRulesBetweenControls)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    Doc()->SetFFFSeparateSubtotals(true);
    Doc()->SetFFFEnhOnCoreCosts(true);
    Open();
    auto* Subtotals = Child<TkrCheckBox>("FFFSeparateSubtotalsBox");
    auto* Enh = Child<TkrCheckBox>("FFFEnhOnCoreCOstsBox");
    // The defaults are set on too, so that the click has something to clear in them as well as in
    // the bill.
    Defaults().SetDefaultFFFSeparateSubtotals(true);
    Defaults().SetDefaultFFFEnhOnCoreCosts(true);
    Child<TkrCheckBox>("FFFAdvOnlyBox")->click();
    EXPECT_TRUE(Doc()->FFFAdvOnly());
    for (TkrCheckBox* Box : {Subtotals, Enh}) {
        EXPECT_FALSE(Box->isChecked());
        EXPECT_FALSE(Box->isEnabled());
    }
    EXPECT_FALSE(Doc()->FFFSeparateSubtotals());
    EXPECT_FALSE(Doc()->FFFEnhOnCoreCosts());
    EXPECT_FALSE(Defaults().DefaultFFFSeparateSubtotals());
    EXPECT_FALSE(Defaults().DefaultFFFEnhOnCoreCosts());
    Child<TkrCheckBox>("FFFAdvOnlyBox")->click();
    // Turning the switch off unlocks the two boxes but does not bring their ticks back.
    for (TkrCheckBox* Box : {Subtotals, Enh}) {
        EXPECT_FALSE(Box->isChecked());
        EXPECT_TRUE(Box->isEnabled());
    }

    // "Bill" as narrative position takes the rates off the front sheet.
    auto* Narrative = Child<TkrRadioGroup>("NarrativePositionBox");
    auto* Rates = Child<TkrRadioGroup>("RatesPositionBox");
    // The narrative goes to the front sheet first, because with "Bill" chosen the front sheet
    // button for the rates is disabled and a click on it would do nothing.
    Choose(Narrative, ndFrontSheet);
    Choose(Rates, rdFrontSheet);
    ASSERT_EQ(Doc()->RatesPosition(), rdFrontSheet);
    Choose(Narrative, ndBill);
    EXPECT_EQ(Doc()->RatesPosition(), rdBill);
    EXPECT_EQ(Defaults().DefaultRatesPosition(), rdBill);
    EXPECT_FALSE(Rates->Button(rdFrontSheet)->isEnabled());

    // FAS in columns sets and locks the FAS fee box.
    Doc()->SetFFFCDFeeOnFAS(false);
    // Fills the controls from the bill after the direct change, so the box shows the unticked
    // state before the rule is tried.
    Form->UpdateControls();
    auto* CDFee = Child<TkrCheckBox>("FFFCDFeeOnFASBox");
    ASSERT_FALSE(CDFee->isChecked());
    Child<TkrCheckBox>("FFFShowFASInColumnsBox")->click();
    EXPECT_TRUE(Doc()->FFFCDFeeOnFAS());
    EXPECT_TRUE(CDFee->isChecked());
    EXPECT_FALSE(CDFee->isEnabled());

    // The work-done switch reaches all five work-done sections, listed or not.
    TExportingBill* D = Doc();
    const QList<TExportingBillSectionProperties*> Five = {D->PartyWorkProperties(), D->DocsProperties(),
                                                          D->PartyAfterDocumentsProperties(), D->TWProperties(),
                                                          D->PartyAfterTWProperties()};
    // Starts the five sections on a single total, so that the change to a double total can be
    // seen. The procedural steps are set to items as a control: they are not among the five and
    // must stay as they are.
    for (TExportingBillSectionProperties* S : Five)
        S->SetCLSIPSection(cisSingleTotal);
    D->ProcProperties()->SetClaimInColumns(bitItem);
    auto* WorkDone = Child<TkrCheckBox>("WorkDoneBox");
    ASSERT_FALSE(WorkDone->isChecked());
    WorkDone->click();
    for (TExportingBillSectionProperties* S : Five) {
        EXPECT_EQ(S->ClaimInColumns(), bitWorkDone);
        EXPECT_EQ(S->CLSIPSection(), cisDoubleTotal);
    }
    EXPECT_EQ(D->ProcProperties()->ClaimInColumns(), bitItem);
    // Numbering is put on work done by hand, so that unticking the switch has to turn it into
    // totals along with the columns.
    for (TExportingBillSectionProperties* S : Five)
        S->SetNumbering(bitWorkDone);
    WorkDone->click();
    for (TExportingBillSectionProperties* S : Five) {
        EXPECT_EQ(S->ClaimInColumns(), bitTotal);
        EXPECT_EQ(S->Numbering(), bitTotal);
    }
}

// Checks that a change of line colour makes one journal entry, that neither a cancelled pick nor
// another line style makes one, and that undoing the entry restores the bill's colour.
TEST_F(BillSectionsForm, TheLineColourIsJournalledOnceAndUndone)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    Doc()->SetColumnLines(bclTable);
    Doc()->SetLineColour(0x0000FF);
    Open();
    uint32_t Answer = 0x00FF00;
    int Asked = 0;
    // The picker captures Answer by reference, so assigning to it later changes the next reply.
    // Both calls must be offered the bill's original colour, since the first one changes nothing.
    H.SetColourPicker([&](uint32_t Old) {
        ++Asked;
        EXPECT_EQ(Old, 0x0000FFu);
        return Answer;
    });
    // Counts are compared with this starting point, so entries already in the journal do not
    // matter.
    const int Before = kr::UserEdits().Count();
    // The column lines change nothing in the journal.
    Choose(Child<TkrRadioGroup>("ColumnLinesBox"), bclGraphic);
    EXPECT_EQ(kr::UserEdits().Count(), Before);
    // A cancelled picker gives back the old colour: no entry.
    Answer = 0x0000FF;
    Form->ColourBtnClick(false);
    EXPECT_EQ(kr::UserEdits().Count(), Before);
    Answer = 0x00FF00;
    Form->ColourBtnClick(false);
    // The picker was opened both times, so the missing entry after the first call comes from the
    // unchanged colour and not from a picker that never ran.
    EXPECT_EQ(Asked, 2);
    ASSERT_EQ(kr::UserEdits().Count(), Before + 1);
    // The new entry is at the old count, since entries are numbered from 0.
    auto* Entry = static_cast<TUserEdit*>(kr::UserEdits().ItemAt(Before));
    EXPECT_EQ(Entry->UndoType(), udColour);
    EXPECT_EQ(Entry->Field(), QStringLiteral("Bill Column Lines"));
    EXPECT_EQ(Doc()->LineColour(), 0x00FF00);
    EXPECT_EQ(Defaults().DefaultLineColour(), 0x00FF00);
    EXPECT_TRUE(Entry->Undo());
    EXPECT_EQ(Doc()->LineColour(), 0x0000FF);
}

// Walks the Sections page through its rules. The test writes values straight to a section, chooses
// its code so that the page fills from them, then clicks and looks at the section, the controls
// and the defaults.
TEST_F(BillSectionsForm, TheSectionRules)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    Open();
    TExportingBill* D = Doc();
    auto* ClaimType = Child<TkrRadioGroup>("ClaimTypeBox");
    auto* Claim = Child<TkrRadioGroup>("ClaimInColumnsBox");
    auto* Numbering = Child<TkrRadioGroup>("NumberingBox");
    auto* Schedule = Child<TkrRadioGroup>("ShowInScheduleBox");
    auto* CLSIP = Child<TkrRadioGroup>("CLSIPSectionBox");

    // Carry forward to summary turns "Items" into "Summaries".
    D->ProcProperties()->SetClaimType(bacAmounts);
    D->ProcProperties()->SetClaimInColumns(bitItem);
    // Remembered so that the later check can tell a forced change, which must not reach the
    // default, from the user's own choice, which must.
    const TBillItemType DefaultClaim = Defaults().DefaultProcProperties()->DefaultClaimInColumns();
    ASSERT_TRUE(Form->ChooseCode(10));
    Choose(ClaimType, bacSummary);
    EXPECT_EQ(D->ProcProperties()->ClaimInColumns(), bitSummary);
    EXPECT_EQ(Claim->ItemIndex(), int(bitSummary));
    EXPECT_FALSE(Claim->Button(bitItem)->isEnabled());
    EXPECT_FALSE(Claim->Button(bitWorkDone)->isEnabled());
    // The forced change is the section's only, not its default's.
    EXPECT_EQ(Defaults().DefaultProcProperties()->DefaultClaimType(), bacSummary);
    EXPECT_EQ(Defaults().DefaultProcProperties()->DefaultClaimInColumns(), DefaultClaim);

    // "Items" forces item numbering and no schedule.
    Choose(ClaimType, bacAmounts);
    D->ProcProperties()->SetNumbering(bitTotal);
    D->ProcProperties()->SetShowInSchedule(bssAlways);
    D->ProcProperties()->SetClaimInColumns(bitTotal);
    // Choosing the code again refills the page from the values just written to the section, so the
    // click on items starts from total numbering and an always shown schedule.
    Form->ChooseCode(10);
    Choose(Claim, bitItem);
    EXPECT_EQ(D->ProcProperties()->Numbering(), bitItem);
    EXPECT_EQ(D->ProcProperties()->ShowInSchedule(), bssNever);
    EXPECT_FALSE(Numbering->Button(bitSummary)->isEnabled());
    EXPECT_FALSE(Numbering->Button(bitTotal)->isEnabled());
    EXPECT_FALSE(Schedule->Button(bssAlways)->isEnabled());
    EXPECT_FALSE(Schedule->Button(bssThreshold)->isEnabled());

    // With a work-done section the documents cannot change their columns;
    // unchecking it turns work done into totals in all five.
    Child<TkrCheckBox>("WorkDoneBox")->click();
    Form->ChooseCode(13);
    EXPECT_FALSE(Claim->isEnabled());
    EXPECT_EQ(Claim->ItemIndex(), int(bitWorkDone));
    // The documents page is still on show, so the radio group must follow the section at once,
    // without the entry being chosen again.
    Child<TkrCheckBox>("WorkDoneBox")->click();
    EXPECT_EQ(D->DocsProperties()->ClaimInColumns(), bitTotal);
    EXPECT_EQ(Claim->ItemIndex(), int(bitTotal));

    // LA/IP choices at "As amounts next to each": party work keeps
    // "Repeat Categories", documents lose "Repeat Summaries".
    for (int Code : {12, 13}) {
        // SectionOf gives the bill's section for an entry code: 12 is party work and 13 is
        // documents. Both get the same three values, so any difference on the page comes from the
        // section itself.
        TExportingBillSectionProperties* S = TBillSectionsForm::SectionOf(*D, Code);
        S->SetClaimType(bacAmounts);
        S->SetClaimInColumns(bitTotal);
        S->SetCLSIPSection(cisRepeat);
    }
    Form->ChooseCode(12);
    EXPECT_EQ(CLSIP->Button(0)->text(), QStringLiteral("Repeat Categories"));
    EXPECT_TRUE(CLSIP->Button(cisRepeat)->isEnabled());
    EXPECT_EQ(CLSIP->ItemIndex(), int(cisRepeat));
    Form->ChooseCode(13);
    EXPECT_EQ(CLSIP->Button(0)->text(), QStringLiteral("Repeat Summaries"));
    EXPECT_FALSE(CLSIP->Button(cisRepeat)->isEnabled());
    EXPECT_EQ(CLSIP->ItemIndex(), int(cisSingleTotal));
    // While filling the control alone shows the forced choice.
    EXPECT_EQ(D->DocsProperties()->CLSIPSection(), cisRepeat);
    // Neither flag may stay set once the page has been filled.
    EXPECT_FALSE(Form->Updating());
    EXPECT_FALSE(Form->Enabling());
}

// Ticks one box for one entry and then looks at every section's default, to catch a write that
// lands on the wrong section or on all of them.
TEST_F(BillSectionsForm, ASectionChangeReachesOnlyItsEntrysDefaults)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    Open();
    Form->ChooseCode(15);
    auto* Short = Child<TkrCheckBox>("ShortItemsBox");
    ASSERT_FALSE(Short->isChecked());
    // Holds one value per section code, so code 15 is found at 15 minus FirstSectionCode.
    QList<bool> Before;
    for (int Code = TBillSectionsForm::FirstSectionCode; Code < TBillSectionsForm::EntryCount; ++Code)
        Before << TBillSectionsForm::SectionDefaultsOf(Defaults(), Code)->DefaultShortItems();
    ASSERT_FALSE(Before[15 - TBillSectionsForm::FirstSectionCode]);
    Short->click();
    EXPECT_TRUE(Doc()->TWProperties()->ShortItems());
    // Expects true for code 15 and the remembered value for every other code.
    for (int Code = TBillSectionsForm::FirstSectionCode; Code < TBillSectionsForm::EntryCount; ++Code)
        EXPECT_EQ(TBillSectionsForm::SectionDefaultsOf(Defaults(), Code)->DefaultShortItems(),
                  Code == 15 || Before[Code - TBillSectionsForm::FirstSectionCode])
            << Code;
    // A new bill starts from the installed defaults, so it shows the change in travel and waiting
    // but not in documents.
    TExportingBill Fresh;
    EXPECT_TRUE(Fresh.TWProperties()->ShortItems());
    EXPECT_FALSE(Fresh.DocsProperties()->ShortItems());
}

// Stands in for the real hub and notes each preview request as document, template and data type
// joined by bars, without running a preview.
class TRecordingHub : public TCommandHub
{
public:
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override
    {
        Calls << QStringLiteral("%1|%2|%3").arg(int(Doc)).arg(TemplateName).arg(int(DT));
    }
    QStringList Calls;
};

TEST_F(BillSectionsForm, APreviewGoesToTheHubWithTheEntrysDataType)
{
    // The fixture's hub steps aside, so that the recording one is installed while the window opens
    // and sends its requests.
    H.Uninstall();
    TRecordingHub Recording;
    Recording.Install();
    Cur.Bill()->SetShowCLSIP(btAll);
    RegisterBillSectionsWindow(Recording, Form);
    Recording.ShowBillSections();
    ASSERT_TRUE(Form);
    // Code 3 is the rates and narrative page, which is no section, so its preview must send
    // nothing: three presses leave two calls.
    Form->ChooseCode(3);
    Form->PreviewBtnClick();
    Form->ChooseCode(15);
    Form->PreviewBtnClick();
    Form->ChooseCode(12);
    // Goes through the real button, where the earlier presses call the handler directly, so its
    // connection is tested too.
    Child<QPushButton>("PreviewBtn")->click();
    EXPECT_EQ(Recording.Calls, QStringList({QStringLiteral("0||%1").arg(int(dtTWAtts)),
                                            QStringLiteral("0||%1").arg(int(dtPartyWork))}));
    // The window is deleted while the hub it was registered with still exists. Form is set to null
    // because TearDown deletes it again.
    delete Form;
    Form = nullptr;
    Recording.Uninstall();
    H.Install();
}

// Each change must mark the file as changed and still be there in a copy saved to disk and loaded
// again.
TEST_F(BillSectionsForm, SettingsStoredUnmarkedStillMarkTheFileAndAreSaved)
{
    Cur.Bill()->SetShowCLSIP(btAll);
    // Without a party in this position, entry 14 would not be listed and the last case could not
    // choose it.
    AddParty(ppAfterDocuments);
    Open();
    struct TCase
    {
        const char* Name;
        int Code;
        std::function<void()> Change;
        std::function<bool(const TExportingBill&)> Saved;
    };
    // Every Saved function is true only for the value its change sets, so the same check serves
    // the open bill and the reloaded one.
    const TCase Cases[] = {
        {"the counsel switch", 10, [this] { Child<TkrCheckBox>("ProcCounselBeforeAttendancesBox")->click(); },
         [](const TExportingBill& B) { return B.ProcCounselbeforeAttendances(); }},
        {"the attendances description", 12,
         [this] { Child<TkrAdvComboBox>("CategoryDescriptionItemBox")->setCurrentIndex(2); },
         [](const TExportingBill& B) { return B.PartyWorkProperties()->CategoryDescriptionItem() == cdiDescription3; }},
        {"the summary description", 13,
         [this] { Child<TkrAdvComboBox>("CategoryDescriptionSummaryBox")->setCurrentIndex(1); },
         [](const TExportingBill& B) { return B.DocsProperties()->CategoryDescriptionSummary() == cdiDescription2; }},
        {"a count box", 14, [this] { Child<TkrCheckBox>("PartyPrepCountBox")->click(); },
         [](const TExportingBill& B) { return B.PartyAfterDocumentsProperties()->PartyPrepCount(); }},
    };
    QTemporaryDir Dir;
    int N = 0;
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_TRUE(Form->ChooseCode(C.Code));
        ClearChanged();
        C.Change();
        EXPECT_TRUE(Changed());
        EXPECT_TRUE(C.Saved(*Doc()));
        // Each case writes a file of its own, c1 to c4, and the folder is removed with them when
        // the test ends.
        const QString Path = Dir.filePath(QStringLiteral("c%1.krxd").arg(++N));
        ASSERT_TRUE(Cur.MyFile()->SaveFile(QStringLiteral("User Save"), -1, Path, false));
        // Reads a second, separate document from the file, so the value found comes from what was
        // written and not from the bill in memory.
        auto Loaded = kr::LoadCaseFileDocument(Path, false, false);
        ASSERT_TRUE(Loaded);
        auto* Bill = static_cast<TBill*>(Loaded->Bills()->ItemAt(0));
        EXPECT_TRUE(C.Saved(*dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill())));
    }
    // A count box changes nothing new sections start with.
    EXPECT_FALSE(Defaults().DefaultPartyAfterDocumentsProperties()->DefaultPartyPrepCount());
}

// Changes the bill behind the open window's back and waits for the window to catch up, without
// calling a refresh as the first test does.
TEST_F(BillSectionsForm, TheOpenWindowFollowsTheBill)
{
    Cur.Bill()->SetShowCLSIP(btCOP);
    // A party in this position adds no entry, so the list starts as the plain one.
    TParty* Party = AddParty(ppPartySection);
    Open();
    ASSERT_EQ(Entries(), PlainEntries);
    // A party moved after disbursements adds its entry.
    Party->SetPartyPosition(ppAfterDisbs);
    // The list is rebuilt some time after the change, so QTRY_VERIFY keeps processing events and
    // checking until it is true or time runs out.
    QTRY_VERIFY(Entries().contains(QStringLiteral("Party (after disbursements)")));

    // A funding switch rebuilds the list and keeps the chosen entry.
    ASSERT_TRUE(Form->ChooseCode(13));
    Cur.Bill()->SetShowCLSIP(btAll);
    QTRY_VERIFY(Entries().contains(QStringLiteral("Phase Bills")));
    // The choice is kept by code, not by row: documents move from row 6 to row 11 when the five
    // extra entries appear above them.
    EXPECT_EQ(Form->ChosenCode(), 13);
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TBillSectionsForm::pgSections));
    // The same in the other direction: once "Phase Bills" goes, this entry moves up from row 3 to
    // row 2.
    ASSERT_TRUE(Form->ChooseCode(3));
    Cur.Bill()->SetShowCLSIP(btCOP);
    QTRY_VERIFY(!Entries().contains(QStringLiteral("Phase Bills")));
    EXPECT_EQ(Form->ChosenCode(), 3);
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TBillSectionsForm::pgRatesNarrative));

    // A new certificate group is offered; the bill keeps its own.
    TkrPresetsBase Presets;
    App.SetPresets(&Presets);
    // This group is not among the presets, so the box has to show a name that the reference list
    // does not offer.
    Doc()->SetCertificateGroup(QStringLiteral("Own Group"));
    Form->UpdateControls();
    auto* Groups = Child<TkrAdvComboBox>("CertificateGroupBox");
    const int Count = Groups->count();
    Presets.CertificateGroups().Add(std::make_unique<TCertificateGroup>())->SetDescription(QStringLiteral("New"));
    // The result 1 means one listener took the event, which is the open window.
    EXPECT_EQ(SendCertificateGroupsChanged(H.Dispatch()), 1);
    EXPECT_EQ(Groups->count(), Count + 1);
    // The new group is appended, so it is found at the old count.
    EXPECT_EQ(Groups->itemText(Count), QStringLiteral("New"));
    EXPECT_EQ(Groups->currentText(), QStringLiteral("Own Group"));
    EXPECT_EQ(Doc()->CertificateGroup(), QStringLiteral("Own Group"));
    // Presets is a local object, so the application must let go of it before the test returns.
    App.SetPresets(nullptr);
}

} // namespace
