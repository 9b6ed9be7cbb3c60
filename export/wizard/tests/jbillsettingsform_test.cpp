// The electronic bill settings window over a new case: each section's
// controls storing into the bill's electronic bill (and the defaults), the
// rules between them, the window following the current file, and showing
// or walking the window leaving the bill as it was.
#include "export/wizard/jbillsettingsform.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/model/exportingtemplate.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"
#include "legalaid/legalaidclasses.h"
#include "reference/presets/presetsbase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "windows/base/certificategroupsevent.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::test::Q;

// Replaces window opening with a log: the openers append to Opened and the preview override
// appends to Previews, so a test can tell which window or preview a button asked for without one
// being shown.
class TRecordingHub final : public TCommandHub
{
public:
    TRecordingHub()
    {
        RegisterOpener(wtCertificates, [this] { Opened << Q("presets"); });
        RegisterOpener(wtJBillCertificates, [this] { Opened << Q("bill"); });
    }
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override
    {
        // Document, template and data type joined by bars. An empty template name leaves two bars
        // side by side, which the preview test relies on.
        Previews << QStringLiteral("%1|%2|%3").arg(int(Doc)).arg(TemplateName).arg(int(DT));
    }
    QStringList Opened;
    QStringList Previews;
};

// Puts its own current file, hub, export options and presets in place of the global ones for each
// test, then puts the old ones back. The window reaches its data through those globals, so a test
// may change the bill directly and expect the window to see it.
class JBillSettingsForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        // InstallCurrent hands back what was installed before. It is kept for TearDown, as are the
        // previous export options below.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        PreviousOptions = kr::InstallExportOptions(&Options);
        // Two groups are added before any window opens, so the tests can pick the item at index 1
        // of the group box.
        for (const char* G : {"Group A", "Group B"})
            Presets.CertificateGroups().Add(std::make_unique<TCertificateGroup>())->SetDescription(Q(G));
        App.SetPresets(&Presets);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use Doc()
        // without checking it again. TearDown still runs.
        ASSERT_NE(Doc(), nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the hub, options and current file it works with are still
        // installed. In a test that never opened it the pointer is null and the delete does
        // nothing.
        delete Form;
        App.SetPresets(nullptr);
        kr::InstallExportOptions(PreviousOptions);
        Hub.Uninstall();
        InstallCurrent(Previous);
    }

    // Form is filled in by the registered opener when the hub is asked to show the window, not by
    // a return value. The check is an EXPECT because GoogleTest's ASSERT macros need a void
    // function.
    TJBillSettingsForm* Open()
    {
        kr::RegisterJBillSettingsWindow(Hub, Form);
        Hub.ShowJBillSettings();
        EXPECT_TRUE(Form);
        return Form;
    }
    // Asks for the bill afresh on each call, so after Cur.NewFile() it gives the new file's bill.
    // It needs no open window: SetUp calls it before there is one.
    static TJBill* Doc() { return TJBillSettingsForm::JBill(); }
    TJBillExportOptions& Defaults() { return *Options.JBillEP(); }
    // Needs the window open. The search covers all descendants, so controls on pages that are not
    // showing are found too, but both the type and the object name must match.
    template <class T>
    T* Child(const char* Name) const
    {
        T* C = Form->findChild<T*>(Q(Name));
        EXPECT_TRUE(C) << Name;
        return C;
    }
    void Section(const char* Text)
    {
        const auto Items = Form->SectionsBox()->findItems(Q(Text), Qt::MatchExactly);
        ASSERT_FALSE(Items.isEmpty()) << Text;
        // Changing the current item is what switches the page. Choosing the section that is
        // already current changes nothing, so a test that wants a page shown afresh has to leave
        // it and return.
        Form->SectionsBox()->setCurrentItem(Items.first());
    }
    // The whole bill as bytes, so one comparison covers each setting that is saved, including
    // those a test never names. XMLTransfer is not const because it is built to transfer either
    // way; with true it writes, hence the cast.
    static QByteArray Xml(const TJBill& B)
    {
        TXmlDocument D;
        const_cast<TJBill&>(B).XMLTransfer(true, D.CreateRoot("JBill"));
        return D.SaveToBytes();
    }
    // Goes through click() rather than setting the checked state, so the handlers for a user's
    // click run. A disabled button ignores click(), so choosing a closed option stores nothing.
    static void Choose(TkrRadioGroup* Group, int Index) { Group->Button(Index)->click(); }
    // Picks an item of a drop-down as the user does.
    static void Pick(QComboBox* Box, const QString& Text)
    {
        // findText gives -1 for a missing text, which would clear the selection if it were passed
        // on.
        const int Index = Box->findText(Text);
        ASSERT_GE(Index, 0) << Text.toStdString();
        Box->setCurrentIndex(Index);
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice, so it
        // is emitted by hand.
        emit Box->activated(Index);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TRecordingHub Hub;
    TExportOptions Options;
    TExportOptions* PreviousOptions = nullptr;
    TkrPresetsBase Presets;
    TJBillSettingsForm* Form = nullptr;
};

TEST_F(JBillSettingsForm, OpensOnceWithItsSectionsAndSize)
{
    Open();
    EXPECT_EQ(Form->windowTitle(), Q("Electronic Bill Settings"));
    EXPECT_GE(Form->minimumWidth(), 854);
    EXPECT_GE(Form->minimumHeight(), 574);
    QStringList Texts;
    for (int I = 0; I < Form->SectionsBox()->count(); ++I)
        Texts << Form->SectionsBox()->item(I)->text();
    EXPECT_EQ(Texts, (QStringList{Q("General"), Q("Legal Team"), Q("Disbursements"), Q("Header & Footer"),
                                  Q("Success Fees"), Q("Sorting")}));
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TJBillSettingsForm::pgGeneral));
    TJBillSettingsForm* First = Form;
    // A second request must bring back the same window; a new one would replace the pointer held
    // in Form.
    Hub.ShowJBillSettings();
    EXPECT_EQ(Form, First) << "one instance";
}

// Each change as the user makes it, and what it stores.
TEST_F(JBillSettingsForm, ControlsStoreIntoTheElectronicBill)
{
    Open();
    struct Case
    {
        const char* Name;
        const char* Section;
        std::function<void()> Change;
        std::function<bool()> Stored;
    };
    // Shared by reference between the two lambdas of the success fee case, so it has to be
    // declared outside the table and outlive it.
    bool WasOn = false;
    // The rows run in order on one window and one bill, so a later row starts from what the
    // earlier ones left. "12a" must leave the start number at 1 before 7 replaces it, and the
    // legal team sort picks button 2, which the row before has just shown to be still enabled.
    const std::vector<Case> Cases = {
        {"certificate group and its default", "General",
         [this] { Pick(Child<QComboBox>("CertificateGroupBox"), Child<QComboBox>("CertificateGroupBox")->itemText(1)); },
         [this] {
             // The name is read from the box, so the check does not depend on how the groups are
             // ordered there.
             const QString G = Child<QComboBox>("CertificateGroupBox")->itemText(1);
             return Doc()->CertificateGroup() == G && Defaults().DefaultCertificateGroup() == G;
         }},
        {"shading", "General", [this] { Choose(Child<TkrRadioGroup>("StyleBox"), 1); },
         [] { return Doc()->ColourType() == cbcGrey; }},
        {"group standard items", "General", [this] { Child<TkrCheckBox>("GroupStandardItemsBox")->click(); },
         [] { return Doc()->GroupStandardItems(); }},
        {"start number 12a kept", "General",
         [this] {
             auto* Box = Child<QLineEdit>("StartNumberingAtBox");
             Box->setText(Q("12a"));
             // setText does not emit editingFinished, so leaving the box is imitated by emitting
             // it. "12a" is not a whole number and must be refused entirely, not cut down to 12.
             emit Box->editingFinished();
         },
         [] { return Doc()->StartNumberingAt() == 1; }},
        {"start number 7", "General",
         [this] {
             auto* Box = Child<QLineEdit>("StartNumberingAtBox");
             Box->setText(Q("7"));
             emit Box->editingFinished();
         },
         [] { return Doc()->StartNumberingAt() == 7; }},
        {"Description 3 closes the period box", "Legal Team",
         [this] { Choose(Child<TkrRadioGroup>("GradeUseCategoryBox"), 1); },
         [this] {
             return Doc()->GradeUseCategory() == gctDescription3 &&
                    !Child<TkrCheckBox>("PeriodUseCategory3Box")->isEnabled() &&
                    !Child<QLabel>("PeriodNote")->isEnabled();
         }},
        {"fee earner info off closes only Fee Earner Order", "Legal Team",
         [this] { Child<TkrCheckBox>("ExportFeeEarnerInfoBox")->click(); },
         [this] {
             // Button 0 is the fee earner order, which closes once that information is not
             // exported; the other two orders stay open.
             auto* Sort = Child<TkrRadioGroup>("LTMSortBox");
             return !Doc()->ExportFeeEarnerInfo() && !Sort->Button(0)->isEnabled() && Sort->Button(1)->isEnabled() &&
                    Sort->Button(2)->isEnabled();
         }},
        {"legal team sort", "Legal Team", [this] { Choose(Child<TkrRadioGroup>("LTMSortBox"), 2); },
         [] { return Doc()->LTMSort() == lstGrade; }},
        {"disbursement date", "Disbursements", [this] { Choose(Child<TkrRadioGroup>("DisbDatePreferenceBox"), 1); },
         [] { return Doc()->DisbDatePreference() == ddtInvoiceDate; }},
        {"counsel as external party", "Disbursements",
         [this] { Child<TkrCheckBox>("CounselNameAsExternalPartyBox")->click(); },
         [] { return Doc()->CounselNameAsExternalParty(); }},
        {"page number in the footer, and its default", "Header & Footer",
         [this] { Choose(Child<TkrRadioGroup>("HeaderFooterPageNoBox"), 2); },
         [this] { return Doc()->HeaderFooterPageNo() == hftFooter && Defaults().DefaultHeaderFooterPageNo() == hftFooter; }},
        {"filename in the header", "Header & Footer",
         [this] { Choose(Child<TkrRadioGroup>("HeaderFooterFilenameBox"), 1); },
         [this] {
             return Doc()->HeaderFooterFilename() == hftHeader && Defaults().DefaultHeaderFooterFilename() == hftHeader;
         }},
        {"success fees in the draftsman's fee, and its default", "Success Fees",
         [this, &WasOn] {
             WasOn = Doc()->CDFeeOnSuccessFee();
             // The default is first made equal to the bill's own value. When both then read the
             // opposite, the click must have written both, whatever they started as.
             Defaults().SetDefaultCDFeeOnSuccessFee(WasOn);
             Child<TkrCheckBox>("CDFeeOnSuccessFeeBox")->click();
         },
         [this, &WasOn] {
             return Doc()->CDFeeOnSuccessFee() == !WasOn && Defaults().DefaultCDFeeOnSuccessFee() == !WasOn;
         }},
        {"no success fee on the draftsman's fee", "Success Fees",
         [this] { Child<TkrCheckBox>("NoSFOnCDFeeBox")->click(); }, [] { return Doc()->NoSFOnCDFee(); }},
    };
    for (const Case& C : Cases) {
        // Adds the row's name to any failure inside the loop, including those raised in Section or
        // Pick.
        SCOPED_TRACE(C.Name);
        Section(C.Section);
        C.Change();
        EXPECT_TRUE(C.Stored());
    }
    // Loaded again, the period box shows the option as off.
    Doc()->SetGradeUseCategory(gctDescription2);
    // These setters work on the bill directly, with no control involved, so the page can only
    // learn of them by loading the bill again when its section is chosen.
    Doc()->SetPeriodUseCategory3(true);
    Doc()->SetGradeUseCategory(gctDescription3);
    Section("General");
    Section("Legal Team");
    EXPECT_FALSE(Child<TkrCheckBox>("PeriodUseCategory3Box")->isChecked());

    // Every setting survives a save and a reload.
    const QByteArray Saved = Xml(*Doc());
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(Q("c.krxd"));
    ASSERT_TRUE(Cur.MyFile()->SaveFile(Q("User Save"), -1, Path, false));
    // Reads a separate document from disk, so the comparison is with what was saved and not with
    // the bill still in memory.
    auto Loaded = kr::LoadCaseFileDocument(Path, false, false);
    ASSERT_TRUE(Loaded);
    auto* Bill = static_cast<TBill*>(Loaded->Bills()->ItemAt(0));
    EXPECT_EQ(Xml(*dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill())), Saved);
}

// With P fields chosen, P + 1 boxes are open, up to the eight there are: none chosen opens one,
// three open four, and both seven and eight open eight.
TEST_F(JBillSettingsForm, CustomSortOpensOneBoxMoreThanItHasFields)
{
    Open();
    Section("Sorting");
    auto* SortBy = Child<TkrRadioGroup>("JBillSortBox");
    // Counts the enabled boxes, each adding 0 or 1. Inside this test the name hides the fixture's
    // Open, which has already been called by then.
    const auto Open = [this] {
        int N = 0;
        for (int P = 1; P <= 8; ++P)
            N += Child<QComboBox>(QStringLiteral("CustomSortBox%1").arg(P).toLatin1().constData())->isEnabled();
        return N;
    };
    EXPECT_EQ(Open(), 0);
    Choose(SortBy, 6);
    EXPECT_EQ(Doc()->JBillSort()->SortType(), jbsCustom);
    EXPECT_EQ(Open(), 1);
    for (int P = 1; P <= 8; ++P) {
        auto* Box = Child<QComboBox>(QStringLiteral("CustomSortBox%1").arg(P).toLatin1().constData());
        ASSERT_TRUE(Box->isEnabled()) << P;
        // itemText(1) gives an empty string when there is no second item, so the count is checked
        // before picking.
        ASSERT_GE(Box->count(), 2) << P;
        Pick(Box, Box->itemText(1));
        EXPECT_EQ(Doc()->JBillSort()->CustomCount(), P);
        EXPECT_EQ(Open(), std::min(P + 1, 8));
    }
    Choose(SortBy, 0);
    // Leaving the custom order closes all eight boxes even though each has a field chosen.
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(Doc()->JBillSort()->SortType(), jbsTemplateDefault);
}

TEST_F(JBillSettingsForm, OwnCertificatesAreKeptAndCanBeMovedToGroups)
{
    // Set before the window opens, so it has to load a bill with its own certificates. "Own Group"
    // is not among the presets, so the group box has no matching item, and filling it must not
    // overwrite the bill's name.
    Doc()->SetUsePresetCertificates(false);
    Doc()->SetCertificateGroup(Q("Own Group"));
    const QByteArray Before = Xml(*Doc());
    Open();
    // General is current when the window opens, so its first entry changes nothing. The last one
    // comes back to it from another page, which makes it show again and leaves it in front for the
    // checks below.
    for (const char* S : {"General", "Legal Team", "Disbursements", "Header & Footer", "Success Fees", "Sorting",
                          "General"})
        Section(S);
    EXPECT_EQ(Xml(*Doc()), Before) << "showing and walking the window changes nothing";
    EXPECT_FALSE(Doc()->UsePresetCertificates());
    auto* Use = Child<TkrRadioGroup>("rgCertificateUse");
    // A stacked widget hides the pages that are not current, so this holds only while General is
    // in front.
    EXPECT_TRUE(Use->isVisibleTo(Form));
    EXPECT_EQ(Use->ItemIndex(), 1);
    EXPECT_FALSE(Child<QComboBox>("CertificateGroupBox")->isEnabled());
    // One button serves both editors and follows the bill's setting: index 1 opens the bill's own
    // certificates, index 0 the preset groups.
    Child<QPushButton>("EditCertsBtn")->click();
    EXPECT_EQ(Hub.Opened, QStringList{Q("bill")});
    Choose(Use, 0);
    EXPECT_TRUE(Doc()->UsePresetCertificates());
    EXPECT_TRUE(Child<QComboBox>("CertificateGroupBox")->isEnabled());
    Child<QPushButton>("EditCertsBtn")->click();
    EXPECT_EQ(Hub.Opened, (QStringList{Q("bill"), Q("presets")}));
}

TEST_F(JBillSettingsForm, AFreshBillWalkedStaysAsItWas)
{
    // Taken before the window opens, so a value stored merely by opening it would show up as well.
    const QByteArray Before = Xml(*Doc());
    Open();
    for (const char* S : {"General", "Legal Team", "Disbursements", "Header & Footer", "Success Fees", "Sorting"}) {
        // Tabbing moves the focus out of the edit boxes, which can emit editingFinished with
        // nothing typed; that must store nothing. Keys go to the window itself when no widget has
        // the focus.
        Section(S);
        // Passing through the boxes by keyboard is no edit either.
        for (int I = 0; I < 12; ++I)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form, Qt::Key_Tab);
    }
    EXPECT_EQ(Xml(*Doc()), Before);
    EXPECT_EQ(Child<TkrRadioGroup>("rgCertificateUse")->ItemIndex(), 0) << "the groups, as the bill has them";
}

TEST_F(JBillSettingsForm, NewCertificateGroupAppearsAndTheBillsStays)
{
    Open();
    auto* Groups = Child<QComboBox>("CertificateGroupBox");
    ASSERT_GT(Groups->count(), 0);
    const QString Mine = Groups->itemText(1);
    Pick(Groups, Mine);
    const int Count = Groups->count();
    Presets.CertificateGroups().Add(std::make_unique<TCertificateGroup>())->SetDescription(Q("New"));
    // sendEvent delivers before it returns, so the box can be checked at once, and the event can
    // live on the stack because Qt does not take it over.
    TkrCertificateGroupsChangedEvent Event;
    QCoreApplication::sendEvent(Form, &Event);
    EXPECT_EQ(Groups->count(), Count + 1);
    EXPECT_EQ(Groups->itemText(Count), Q("New"));
    // Refilling the box must not let the selection fall to another item, nor store one in the
    // bill.
    EXPECT_EQ(Groups->currentText(), Mine);
    EXPECT_EQ(Doc()->CertificateGroup(), Mine);
}

TEST_F(JBillSettingsForm, FollowsTheCurrentFileAndPreviews)
{
    Open();
    Section("Disbursements");
    Form->PreviewBtnClick();
    ASSERT_EQ(Hub.Previews.size(), 1);
    EXPECT_EQ(Hub.Previews[0], QStringLiteral("%1||%2").arg(int(edJBill)).arg(int(dtBills)))
        << "no template chosen: an empty name";

    // The window is told of the new file by the UpdateControls call. It must stay on the section
    // the user was in rather than go back to General.
    Cur.NewFile();
    Form->UpdateControls();
    ASSERT_NE(Form->SectionsBox()->currentItem(), nullptr);
    EXPECT_EQ(Form->SectionsBox()->currentItem()->text(), Q("Disbursements"));
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TJBillSettingsForm::pgDisbs));

    auto Closed = Cur.SetMyFile(nullptr);
    Form->UpdateControls();
    EXPECT_EQ(Form->SectionsBox()->count(), 0);
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TJBillSettingsForm::pgBlank));
    // Emptied so that the earlier preview cannot hide a new one. The handlers are then called
    // directly, so they have to cope with a missing bill themselves, whatever state their buttons
    // are in.
    Hub.Previews.clear();
    Form->PreviewBtnClick();
    Form->EditCertsBtnClick();
    EXPECT_TRUE(Hub.Previews.isEmpty()) << "without a bill nothing happens";
    EXPECT_TRUE(Hub.Opened.isEmpty());
}

} // namespace
