/*
 * Drives the export templates form through its widgets and checks the results in the template
 * objects, the stored entries and the settings files. A test installs templates in Engine, opens
 * the form on that registry, selects a tree node by its text and works the boxes and buttons found
 * by object name. The scripted hub stands in for the name question and the phrase list, and
 * FPrompts collects the messages shown. Where a result has to last, a second registry reads the
 * entries back, so nothing held in Engine can hide a missing write. Classes, current file and hub
 * must be in place before a template is installed or a form opened.
 */
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/work/disbursement.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/columnbill.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/engine/tests/templatefixture.h"
#include "export/options/exportoptionsclasses.h"
#include "export/wizard/exporttemplatesform.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"
#include "legalaid/legalaidclasses.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <deque>

namespace {

using kr::test::Q;

// Answers the name questions from a script and records what each proposed.
class TNamingHub final : public TCommandHub
{
public:
    TNamingHub()
    {
        // The question is recorded before Value is overwritten, so Asked keeps the name the form
        // proposed. With no answers left it returns false, which acts as Cancel and ends a form
        // that keeps asking. Both handlers capture this, so the hub must stay at one address while
        // it is installed.
        SetInputQuery([this](const QString& Caption, const QString& Prompt, QString& Value) {
            Asked << Caption + u'|' + Prompt + u'|' + Value;
            if (Answers.empty())
                return false;
            Value = Answers.front();
            Answers.pop_front();
            return true;
        });
        RegisterListOpener(wtExportPhrases, [this](const QList<TkrObj*>& Objects, TkrDataType) {
            // An empty list is recorded as a null pointer, so the number of openings stays right
            // even when no object is passed.
            PhrasesOpened << (Objects.isEmpty() ? nullptr : Objects.first());
            return true;
        });
    }
    std::deque<QString> Answers;
    QStringList Asked;
    QList<TkrObj*> PhrasesOpened;
};

// Gives each test its own current case file, hub and registry on top of the template store. Tests
// hold raw pointers returned by Install; the templates belong to Engine, so those pointers last
// only as long as the registry keeps the template.
class ExportTemplatesForm : public kr::test::TemplateStore
{
protected:
    void SetUp() override
    {
        // The base store is set up first and torn down last, because the steps between use it. The
        // class registrations come before any Install, which names its template class by string.
        TemplateStore::SetUp();
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        // The column bills are the real ones, so their six lengths show.
        RegisterColumnBillClasses();
        // The earlier current pointer is kept so TearDown can put it back; otherwise the global
        // would go on pointing into a destroyed fixture.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        QDir().mkpath(kr::ExportTemplateSettingsDir());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, so the hub is gone before the current file it was
        // installed over is replaced.
        Hub.Uninstall();
        InstallCurrent(Previous);
        TemplateStore::TearDown();
    }

    // Defaults to a privately funded template (IP without CLS). The two flags decide whether the
    // tree offers the template for the funding the bill shows.
    TExportingTemplate* Install(const char* Name, const char* Class, const char* Group, bool CLS = false,
                                bool IP = true)
    {
        TTemplateFunding F;
        F.CLS = CLS;
        F.IP = IP;
        return Engine.InstallExportTemplate(Q(Name), Q(Class), Q(Group), 0, F, QString(), QString());
    }
    // Opens a form on Engine and hands over ownership, so the end of the caller's scope destroys
    // it. EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    std::unique_ptr<TExportTemplatesForm> Open()
    {
        auto F = std::make_unique<TExportTemplatesForm>(Engine);
        F->show();
        // Active, so that leaving a box is a focus change as for the user.
        F->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(F.get()));
        return F;
    }
    // Searches group and template nodes alike at every depth and returns the first exact match, or
    // null when there is none. Tests use the null to prove that a template is not listed.
    static QTreeWidgetItem* Node(TExportTemplatesForm& F, const QString& Text)
    {
        const auto Found = F.TreeView()->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        return Found.isEmpty() ? nullptr : Found.first();
    }
    // The ASSERT leaves only this helper: the calling test records the failure and carries on with
    // the selection it had before.
    static void Select(TExportTemplatesForm& F, const char* Text)
    {
        QTreeWidgetItem* N = Node(F, Q(Text));
        ASSERT_NE(N, nullptr) << Text;
        F.TreeView()->setCurrentItem(N);
    }
    template <class T>
    static T* Child(TExportTemplatesForm& F, const char* Name)
    {
        T* W = F.findChild<T*>(Q(Name));
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }
    // Types Text into a box as the user does.
    static void Type(QLineEdit* Box, const char* Text)
    {
        // Clearing and each key are separate text changes, so a box that stores while typing sees
        // every prefix. For "0.18" that is the empty text, "0", "0.", "0.1" and then "0.18".
        Box->clear();
        Box->setFocus();
        QTest::keyClicks(Box, Q(Text));
    }
    static QByteArray Bytes(const QString& Path)
    {
        QFile File(Path);
        // The marker keeps a file that cannot be opened distinct from an empty one when contents
        // are compared.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
    }

    // Members are destroyed in reverse order, so Engine and its templates go before the hub and
    // the current file.
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TNamingHub Hub;
    TExportTemplateRegistry Engine;
};

// Eight templates in eight stored groups must give six group nodes, each placed where its first
// template was installed. "LSC Forms" is shown as "Legal Aid Forms", the electronic schedule group
// joins "Electronic Bill Templates", and an unknown group falls under "Other Templates".
TEST_F(ExportTemplatesForm, TreeGroupsTemplatesInFirstTemplateOrder)
{
    Install("Schedule A", "TCLSScheduleTableTemplate", "Legal Aid Schedules");
    Install("3 Column IP Bill", "T3ColTable", "Column Bill Templates");
    Install("Documents A", "TScheduleTableTemplate", "Document Schedules");
    Install("Claim Old", "TClaim1v17", "LSC Forms");
    Install("Claim New", "TClaim1v18", "Legal Aid Forms");
    Install("E Schedule", "TJBillDisbursementSchedule", "Electronic Bill Schedule Templates");
    Install("E Bill", "TJBillTemplate", "Electronic Bill Templates");
    Install("Odd", "TDisbursementReport", "Something Else");
    auto F = Open();
    QStringList Groups;
    for (int I = 0; I < F->TreeView()->topLevelItemCount(); ++I)
        Groups << F->TreeView()->topLevelItem(I)->text(0);
    EXPECT_EQ(Groups, (QStringList{Q("Legal Aid Schedules"), Q("Column Bill Templates"), Q("Document Schedules"),
                                   Q("Legal Aid Forms"), Q("Electronic Bill Templates"), Q("Other Templates")}));
    const QTreeWidgetItem* Forms = Node(*F, Q("Legal Aid Forms"));
    ASSERT_EQ(Forms->childCount(), 2) << "the older group name under the new one";
    EXPECT_EQ(Forms->data(0, TExportTemplatesForm::ImageRole).toInt(), 20);
    EXPECT_EQ(Forms->data(0, TExportTemplatesForm::SelectedImageRole).toInt(), 21);
    struct Case
    {
        const char* Name;
        int Image;
    };
    // A template node has the same image selected or not, unlike a group node, which has 20 and
    // 21. The image differs even within one group: "E Schedule" has 30 and "E Bill" 63.
    for (const Case& C : {Case{"Schedule A", 65}, Case{"3 Column IP Bill", 23}, Case{"Documents A", 64},
                          Case{"Claim Old", 24}, Case{"E Schedule", 30}, Case{"E Bill", 63}, Case{"Odd", 1}}) {
        const QTreeWidgetItem* N = Node(*F, Q(C.Name));
        ASSERT_NE(N, nullptr) << C.Name;
        EXPECT_EQ(N->data(0, TExportTemplatesForm::ImageRole).toInt(), C.Image) << C.Name;
        EXPECT_EQ(N->data(0, TExportTemplatesForm::SelectedImageRole).toInt(), C.Image) << C.Name;
    }

    // A group node: every page shows nothing and is disabled.
    F->TreeView()->setCurrentItem(Node(*F, Q("Column Bill Templates")));
    EXPECT_EQ(F->SelectedTemplate(), nullptr);
    for (int Page : {0, 1, 2, 3}) {
        F->PageControl()->setCurrentIndex(Page);
        for (const char* Name : {"HiddenBox", "CopyTemplateBtn", "DeleteBtn", "FontNameBox", "CellPAddingBox",
                                 "TopMarginBox", "HeaderTextBox", "HeaderLineTopBox"})
            if (QWidget* W = F->findChild<QWidget*>(Q(Name)); W && F->PageControl()->currentWidget()->isAncestorOf(W))
                EXPECT_FALSE(W->isEnabled()) << Name;
    }
}

// A bill showing only IP hides a template that also covers CLS, and the setting for all brings it
// back. A new form is opened after each change, so the tree is built from the funding then in
// force.
TEST_F(ExportTemplatesForm, TreeFollowsTheBillsFundingAndTheEdition)
{
    Install("LA and IP Bill", "T3ColTable", "Column Bill Templates", true, true);
    Install("IP Bill", "T3ColTable", "Column Bill Templates", false, true);
    Cur.Bill()->SetShowCLSIP(btIP);
    {
        auto F = Open();
        EXPECT_EQ(Node(*F, Q("LA and IP Bill")), nullptr);
        EXPECT_NE(Node(*F, Q("IP Bill")), nullptr);
    }
    Cur.Bill()->SetShowCLSIP(btAll);
    {
        auto F = Open();
        EXPECT_NE(Node(*F, Q("LA and IP Bill")), nullptr);
    }

    // The budget edition is switched on before the registry is filled and the form built. Of the
    // three templates added, the column bill gets no group, and the N260 template appears under
    // "N260" rather than its stored group name. The form is made directly because Open always uses
    // Engine.
    FKarvell.SetBudgetEdition(true);
    TExportTemplateRegistry Budget;
    const auto Add = [&Budget](const char* Name, const char* Class, const char* Group) {
        TTemplateFunding Fund;
        Fund.IP = true;
        Budget.InstallExportTemplate(Q(Name), Q(Class), Q(Group), 0, Fund, QString(), QString());
    };
    Add("Budget", "TCostsBudgetTemplatev5", "Costs Budgets");
    Add("N260 - Statement of Costs for Summary Assessment", "TN260", "Breakdowns & Statements");
    Add("A Bill", "T3ColTable", "Column Bill Templates");
    TExportTemplatesForm F(Budget);
    F.show();
    QStringList Groups;
    for (int I = 0; I < F.TreeView()->topLevelItemCount(); ++I)
        Groups << F.TreeView()->topLevelItem(I)->text(0);
    EXPECT_EQ(Groups, (QStringList{Q("Costs Budgets"), Q("N260")}));
    EXPECT_FALSE(F.PageControl()->isTabVisible(TExportTemplatesForm::pgColumns));
    FKarvell.SetBudgetEdition(false);
}

// Follows values both ways between boxes and template: lengths are stored in twips and shown with
// two decimals, and font sizes are stored doubled, so 22 shows as 11 and 12 is stored as 24.
TEST_F(ExportTemplatesForm, LengthsSizesAndOrientation)
{
    TExportingTemplate* T = Install("3 Column IP Bill", "T3ColTable", "Column Bill Templates");
    T->SetCellPadding(100);
    T->SetTopMargin(283);
    T->SetDefaultFontSize(22);
    T->SetPaperWidth(16834);
    T->SetPaperHeight(11907);
    // The setters above may mark the template as changed, so the flag is cleared to let the later
    // check see only what displaying it does.
    T->SetHasChanged(false);
    auto F = Open();
    Select(*F, "3 Column IP Bill");
    F->PageControl()->setCurrentIndex(TExportTemplatesForm::pgAppearance);
    auto* Padding = Child<QLineEdit>(*F, "CellPAddingBox");
    EXPECT_EQ(Padding->text(), Q("0.18"));
    EXPECT_EQ(Child<QSpinBox>(*F, "FontSizeBox")->value(), 11);
    EXPECT_FALSE(T->HasChanged()) << "showing a template is no edit";
    // Typing the text already shown still stores a new value. 100 twips is 0.176 cm and shows as
    // 0.18, while 0.18 cm converts to 102. The stored 100 therefore has to survive until the user
    // really edits the box.
    Type(Padding, "0.18");
    EXPECT_EQ(T->CellPadding(), 102);
    Child<QSpinBox>(*F, "FontSizeBox")->setValue(12);
    EXPECT_EQ(T->DefaultFontSize(), 24);

    F->PageControl()->setCurrentIndex(TExportTemplatesForm::pgPageSetup);
    auto* Top = Child<QLineEdit>(*F, "TopMarginBox");
    EXPECT_EQ(Top->text(), Q("0.50"));
    auto* Orientation = Child<TkrRadioGroup>(*F, "OrientationBox");
    // Width 16834 with height 11907 selects the second button. Further down, button 0 exchanges
    // the two values and button 1 exchanges them back.
    EXPECT_EQ(Orientation->ItemIndex(), 1) << "higher than wide is landscape";
    for (const char* Typed : {"0.50", "0,50"}) {
        // Moves the margin off 283 first, so the check passes only if this typing stored it. Both
        // the point and the comma must be read as the decimal separator.
        T->SetTopMargin(1);
        Type(Top, Typed);
        EXPECT_EQ(T->TopMargin(), 283) << Typed;
    }
    FPrompts.Messages.clear();
    // Each typed whole, as pasted: no number, negative, too many twips.
    for (const char* Typed : {"abc", "-1", "99999999", "inf"}) {
        // Inserting in one go matters: typed key by key, "99999999" would first pass through "9",
        // a valid length that would be stored. Neither the cleared box nor the refused text may
        // move the margin from 283.
        Top->clear();
        Top->insert(Q(Typed));
        EXPECT_EQ(T->TopMargin(), 283) << Typed;
    }
    ASSERT_FALSE(FPrompts.Messages.isEmpty());
    EXPECT_EQ(FPrompts.Messages.last(), Q("Sorry, only numbers are permitted."));
    Orientation->Button(0)->click();
    EXPECT_EQ(T->PaperWidth(), 11907);
    EXPECT_EQ(T->PaperHeight(), 16834);
    Orientation->Button(1)->click();
    EXPECT_EQ(T->PaperHeight(), 11907);
    EXPECT_EQ(T->PaperWidth(), 16834);

    // The header is RTF of every page: an unpaired brace is stored escaped.
    Child<QPlainTextEdit>(*F, "HeaderTextBox")->setPlainText(Q("Costs {draft"));
    EXPECT_EQ(T->HeaderText(), Q("Costs \\{draft"));
    // Paired braces and the control word are kept as RTF, but the backslash at the end is doubled,
    // since a single one would join with whatever follows the text.
    Child<QPlainTextEdit>(*F, "FooterTextBox")->setPlainText(Q("{\\b Page} end\\"));
    EXPECT_EQ(T->FooterText(), Q("{\\b Page} end\\\\"));

    // A line length reaches the column bill when its box is left, and a box
    // only passed through changes nothing.
    F->PageControl()->setCurrentIndex(TExportTemplatesForm::pgColumns);
    auto* Bill = dynamic_cast<TColumnBill*>(T);
    ASSERT_NE(Bill, nullptr);
    Bill->SetHeaderLineTop(100);
    // The length was set on the bill behind the form's back, so the page has to be shown again
    // before the box holds it.
    F->ShowActivePage();
    auto* LineTop = Child<QLineEdit>(*F, "HeaderLineTopBox");
    ASSERT_TRUE(LineTop->isEnabled());
    LineTop->setFocus();
    Child<QLineEdit>(*F, "HeaderLineMidBox")->setFocus();
    // 100 shows that leaving an unedited box writes nothing: the value rounded to 0.18 and
    // converted back would have become 102.
    EXPECT_EQ(Bill->HeaderLineTop(), 100);
    Type(LineTop, "1.00");
    EXPECT_EQ(Bill->HeaderLineTop(), 100) << "not until the box is left";
    Child<QLineEdit>(*F, "HeaderLineMidBox")->setFocus();
    // One centimetre is 1440 / 2.54 = 566.9 twips and the result is 566, so the fraction is
    // dropped, not rounded.
    EXPECT_EQ(Bill->HeaderLineTop(), 566);
}

// Guards the moment in a click when the current item and the selected item differ. A form that
// reads the selection while the current item changes would show the first footer under the second
// template, and the next edit would then put text in the wrong one.
TEST_F(ExportTemplatesForm, AClickedTemplateShowsItsOwnFooter)
{
    TExportingTemplate* First = Install("3 Column IP Bill", "T3ColTable", "Column Bill Templates");
    TExportingTemplate* Second = Install("4 Column IP Bill", "T3ColTable", "Column Bill Templates");
    First->SetFooterText(Q("First footer"));
    Second->SetFooterText(Q("Second footer"));
    auto F = Open();
    Select(*F, "3 Column IP Bill");
    F->PageControl()->setCurrentIndex(TExportTemplatesForm::pgPageSetup);
    auto* Footer = Child<QPlainTextEdit>(*F, "FooterTextBox");
    EXPECT_EQ(Footer->toPlainText(), Q("First footer"));
    // As a mouse click does it: the item made current first, selected after.
    QItemSelectionModel* Selection = F->TreeView()->selectionModel();
    const QModelIndex Index = F->TreeView()->indexFromItem(Node(*F, Q("4 Column IP Bill")));
    // NoUpdate moves the current item and leaves the old one selected; the select call that
    // follows brings the two together again.
    Selection->setCurrentIndex(Index, QItemSelectionModel::NoUpdate);
    Selection->select(Index, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(Footer->toPlainText(), Q("Second footer"));
    Footer->setPlainText(Q("Typed"));
    EXPECT_EQ(Second->FooterText(), Q("Typed"));
    EXPECT_EQ(First->FooterText(), Q("First footer"));
}

// Follows a copy from the proposed name to the stored entry and settings file, then tries a taken
// name, refused names and a file that cannot be written. The steps build on each other, so the
// counts further down depend on the copies made above.
TEST_F(ExportTemplatesForm, CopiesAreNumberedAndRegistered)
{
    TExportingTemplate* Source = Install("3 Column IP Bill", "T3ColTable", "Column Bill Templates");
    // An unusual margin marks the source, so finding 777 in the copy proves that settings were
    // carried over and not taken from defaults.
    Source->SetTopMargin(777);
    Install("Schedule 12a", "TScheduleTableTemplate", "Document Schedules");
    auto F = Open();
    Select(*F, "3 Column IP Bill");
    Hub.Answers = {Q("3 Column IP Bill 2")};
    F->CopyTemplateBtnClick();
    ASSERT_EQ(Hub.Asked.size(), 1);
    EXPECT_EQ(Hub.Asked[0], Q("Enter a name for the new template|TemplateName|3 Column IP Bill 2"));
    TExportingTemplate* Copy = F->SelectedTemplate();
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Name(), Q("3 Column IP Bill 2"));
    EXPECT_EQ(Copy->TopMargin(), 777);
    EXPECT_EQ(Node(*F, Q("3 Column IP Bill 2"))->parent(), Node(*F, Q("Column Bill Templates")));
    EXPECT_EQ(ReadString(Q("3 Column IP Bill 2"), "ClassName"), Q("T3ColTable"));
    EXPECT_EQ(ReadString(Q("3 Column IP Bill 2"), "Location"), QString());
    EXPECT_EQ(ReadString(Q("3 Column IP Bill 2"), "TemplateGroup"), Q("Column Bill Templates"));
    EXPECT_EQ(ReadInt(Q("3 Column IP Bill 2"), "EndAt"), -1) << "open-ended";
    EXPECT_EQ(ReadInt(Q("3 Column IP Bill 2"), "IP"), 1);
    {
        // A registry that has never seen the copy reads it from the stored entry and the settings
        // file alone.
        TExportTemplateRegistry Fresh;
        Fresh.ReadInstalledTemplates();
        TExportingTemplate* Read = Fresh.FindTemplate(Q("3 Column IP Bill 2"), false);
        ASSERT_NE(Read, nullptr) << "the entry reads back";
        EXPECT_EQ(Read->TopMargin(), 777) << "and its settings file";
    }

    // Proposals count upwards past installed names; an installed answer is
    // numbered before its entry is written.
    Select(*F, "3 Column IP Bill");
    // The answer is already installed, so its number is raised and the letter after it kept:
    // "Schedule 12a" becomes "Schedule 13a". The proposal is now 3 because the first copy took 2.
    Hub.Answers = {Q("Schedule 12a")};
    F->CopyTemplateBtnClick();
    EXPECT_TRUE(Hub.Asked.last().endsWith(Q("|3 Column IP Bill 3")));
    EXPECT_EQ(F->SelectedTemplate()->Name(), Q("Schedule 13a"));
    EXPECT_EQ(ReadString(Q("Schedule 12a"), "ClassName"), Q("TScheduleTableTemplate")) << "the existing entry kept";

    // Refused names: a message and the question again; every entry kept.
    const int Entries = EntryCount();
    Select(*F, "3 Column IP Bill");
    FPrompts.Messages.clear();
    // Each of the three answers brings a message and another question; the fourth question finds
    // the script empty and is cancelled, which ends the loop with nothing added.
    Hub.Answers = {Q(""), Q("A, B"), Q("a/b")};
    F->CopyTemplateBtnClick();
    EXPECT_EQ(FPrompts.Messages.size(), 3);
    EXPECT_EQ(EntryCount(), Entries);
    // The four are the two installed templates, "3 Column IP Bill 2" and "Schedule 13a".
    EXPECT_EQ(Engine.ExportTemplates().size(), 4u);

    // A copy whose settings file cannot be written is named in a message and
    // still listed.
    ASSERT_TRUE(QDir().mkpath(QDir(kr::ExportTemplateSettingsDir()).filePath(Q("Blocked.xml"))));
    Select(*F, "3 Column IP Bill");
    FPrompts.Messages.clear();
    Hub.Answers = {Q("Blocked")};
    F->CopyTemplateBtnClick();
    // (The folder in the file's place is also reported when the new template
    // first looks for its settings.)
    ASSERT_FALSE(FPrompts.Messages.isEmpty());
    EXPECT_TRUE(FPrompts.Messages.last().contains(Q("\"Blocked\" could not be written")))
        << FPrompts.Messages.join(Q(" / ")).toStdString();
    EXPECT_TRUE(Engine.TemplateExists(Q("Blocked")));
}

// Deleting depends on the settings file. If it is missing from the standard folder, the delete
// stops with a message and keeps both entry and template; if it is there, entry, template, file
// and node all go. A template whose entry names its own folder loses the entry but not the file.
TEST_F(ExportTemplatesForm, DeleteReportsAMissingSettingsFileAndKeepsAForeignOne)
{
    Install("Keep", "TScheduleTableTemplate", "Document Schedules");
    TExportingTemplate* Gone = Install("Gone", "TScheduleTableTemplate", "Document Schedules");
    QDir().mkpath(kr::ExportTemplateSettingsDir());
    // Saving creates the file that the delete of "Gone" needs to find; "Keep" is left without one.
    ASSERT_TRUE(Gone->SaveUserSettings());
    auto F = Open();
    Select(*F, "Keep");
    QFile::remove(QDir(kr::ExportTemplateSettingsDir()).filePath(Q("Keep.xml")));
    F->DeleteBtnClick();
    ASSERT_FALSE(FPrompts.Messages.isEmpty());
    EXPECT_EQ(FPrompts.Messages.last(),
              Q("Could not locate settings file: ") + QDir(kr::ExportTemplateSettingsDir()).filePath(Q("Keep.xml")));
    EXPECT_TRUE(EntryExists(Q("Keep")));
    EXPECT_TRUE(Engine.TemplateExists(Q("Keep")));

    Select(*F, "Gone");
    F->DeleteBtnClick();
    EXPECT_FALSE(EntryExists(Q("Gone")));
    EXPECT_FALSE(Engine.TemplateExists(Q("Gone")));
    EXPECT_FALSE(QFile::exists(QDir(kr::ExportTemplateSettingsDir()).filePath(Q("Gone.xml"))));
    EXPECT_EQ(Node(*F, Q("Gone")), nullptr);
    // After a delete no neighbour is selected, so a second click on the button cannot remove
    // another template.
    EXPECT_TRUE(F->TreeView()->selectedItems().isEmpty());
    EXPECT_FALSE(Child<QPushButton>(*F, "DeleteBtn")->isEnabled());

    // An entry with its own folder keeps its settings file.
    QTemporaryDir Own;
    Seed(Q("Elsewhere"), {{"ClassName", Q("TScheduleTableTemplate")},
                          {"TemplateGroup", Q("Document Schedules")},
                          {"Location", Own.path()}});
    {
        // The flags are written separately as booleans, since Seed is given strings here. The
        // block closes the key before the entries are read again.
        kr::TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey(Key(Q("Elsewhere")), false));
        Reg.WriteBool(Q("CLS"), false);
        Reg.WriteBool(Q("IP"), true);
        Reg.WriteBool(Q("SplitCLSIP"), false);
    }
    // Engine does not know an entry seeded straight into the store, so a new registry reads it and
    // gets a form of its own.
    TExportTemplateRegistry Reread;
    Reread.ReadInstalledTemplates();
    ASSERT_TRUE(Reread.TemplateExists(Q("Elsewhere")));
    QFile Foreign(QDir(Own.path()).filePath(Q("Elsewhere.xml")));
    ASSERT_TRUE(Foreign.open(QIODevice::WriteOnly));
    Foreign.write("<x/>");
    Foreign.close();
    TExportTemplatesForm G(Reread);
    G.show();
    QStringList Shown;
    for (QTreeWidgetItemIterator It(G.TreeView()); *It; ++It)
        Shown << (*It)->text(0);
    ASSERT_TRUE(Shown.contains(Q("Elsewhere"))) << Shown.join(Q(", ")).toStdString();
    Select(G, "Elsewhere");
    G.DeleteBtnClick();
    EXPECT_FALSE(EntryExists(Q("Elsewhere")));
    EXPECT_TRUE(QFile::exists(Foreign.fileName()));
}

// Close must save edits and leave untouched templates alone. The files are first written from the
// installed state, then each of the three templates is shown on all four pages, and the bytes must
// be the same after closing.
TEST_F(ExportTemplatesForm, CloseWritesOnlyChangedTemplates)
{
    QStringList Names{Q("One"), Q("Two"), Q("3 Column IP Bill")};
    Install("One", "TScheduleTableTemplate", "Document Schedules");
    Install("Two", "TN260", "Breakdowns & Statements");
    TExportingTemplate* Bill = Install("3 Column IP Bill", "T3ColTable", "Column Bill Templates");
    QMap<QString, QByteArray> Before;
    for (const auto& T : Engine.ExportTemplates())
        ASSERT_TRUE(T->SaveUserSettings());
    for (const QString& N : Names)
        Before[N] = Bytes(QDir(kr::ExportTemplateSettingsDir()).filePath(N + Q(".xml")));
    {
        auto F = Open();
        for (const QString& N : Names)
            for (int Page = 0; Page < 4; ++Page) {
                F->TreeView()->setCurrentItem(Node(*F, N));
                F->PageControl()->setCurrentIndex(Page);
            }
        F->close();
    }
    for (const QString& N : Names)
        EXPECT_EQ(Bytes(QDir(kr::ExportTemplateSettingsDir()).filePath(N + Q(".xml"))), Before[N]) << N.toStdString();

    // A reset lasts: Close writes the defaults, which a fresh load reads.
    Bill->SetTopMargin(999);
    ASSERT_TRUE(Bill->SaveUserSettings());
    {
        auto F = Open();
        Select(*F, "3 Column IP Bill");
        F->ResetBtnClick();
        F->close();
    }
    TExportTemplateRegistry Fresh;
    Fresh.ReadInstalledTemplates();
    TExportingTemplate* Loaded = Fresh.FindTemplate(Q("3 Column IP Bill"), false);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->TopMargin(), 283) << "the default";

    // A settings file that cannot be written names its template.
    TExportingTemplate* One = nullptr;
    for (const auto& T : Engine.ExportTemplates())
        if (T->Name() == Q("One"))
            One = T.get();
    ASSERT_NE(One, nullptr);
    const QString Path = QDir(kr::ExportTemplateSettingsDir()).filePath(Q("One.xml"));
    // The file has to go first, because a folder cannot be created where a file of that name
    // exists.
    QFile::remove(Path);
    ASSERT_TRUE(QDir().mkpath(Path)) << "a folder where the file goes";
    {
        auto F = Open();
        Select(*F, "One");
        // The click changes the template, which is what makes Close try to write it.
        Child<QCheckBox>(*F, "HiddenBox")->click();
        // Cleared right before closing, so messages raised earlier by the folder are not counted.
        // Exactly one is then expected, for the one changed template.
        FPrompts.Messages.clear();
        F->close();
    }
    ASSERT_EQ(FPrompts.Messages.size(), 1);
    EXPECT_TRUE(FPrompts.Messages[0].contains(Q("One"))) << FPrompts.Messages[0].toStdString();
}

// The button passes the selected template itself to the phrase list opener. The scripted opener
// changes nothing, so the changed flag, cleared at the start, must come from the form. It makes
// Close write the template along with its phrases.
TEST_F(ExportTemplatesForm, ExportPhrasesOpensTheTemplatesOwnPhrases)
{
    TExportingTemplate* T = Install("3 Column IP Bill", "T3ColTable", "Column Bill Templates");
    T->SetHasChanged(false);
    auto F = Open();
    Select(*F, "3 Column IP Bill");
    Child<QPushButton>(*F, "ExportPhrasesBtn")->click();
    ASSERT_EQ(Hub.PhrasesOpened.size(), 1);
    EXPECT_EQ(Hub.PhrasesOpened[0], T);
    EXPECT_TRUE(T->HasChanged());
    EXPECT_EQ(F->OKBtn()->text(), Q("Close"));
    // isVisibleTo asks whether the button would show if the form did, so the result tells that the
    // button itself is hidden, whatever the state of the window.
    EXPECT_FALSE(F->CancelBtn()->isVisibleTo(F.get()));
}

} // namespace
