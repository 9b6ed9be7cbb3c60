// The change-reporting controls on a test window that records their
// changes in the edit history, driven offscreen.

#include "hub/commandhub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/spelling/speller.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "grid/wrappers/changereport.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"
#include "windows/base/krform.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The test window: one of each control, some on tab pages.
class WrapperForm final : public TkrForm
{
public:
    // Each control has a Qt parent that deletes it, so the pointers below stay valid as long as
    // the window and its pages do.
    WrapperForm()
    {
        SetWindowType(wtCaseDetails);
        auto* Layout = new QVBoxLayout(ClientArea());
        Edit = new TkrEdit(ClientArea());
        AdvEdit = new TkrAdvEdit(ClientArea());
        // This prompt names the edit's changes until a test sets a label caption.
        AdvEdit->setPlaceholderText(QStringLiteral("Reference"));
        Memo = new TkrMemo(ClientArea());
        Memo->SetCaption(QStringLiteral("Notes"));
        Spell = new TkrAddictSpellRichEdit(ClientArea());
        Combo = new TkrComboBox(ClientArea());
        Combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        Spin = new TkrAdvSpinEdit(ClientArea());
        Spin->setRange(0, 100);
        Grid = new TkrAdvStringGrid(2, 3, ClientArea());
        // Only this cell gets an item. The others start with none, so storing into them makes
        // ValidateCell create one.
        Grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("before")));
        // The list type is spelled out because the pointers have different classes and would not
        // deduce a common one.
        for (QWidget* W : std::initializer_list<QWidget*>{Edit, AdvEdit, Memo, Spell, Combo, Spin, Grid})
            Layout->addWidget(W);

        // Export > Options holds the option controls; a page without a
        // caption adds nothing to the path.
        Outer = new QTabWidget(ClientArea());
        auto* ExportPage = new QWidget;
        // addTab gives the page its parent, which is why it was created without one.
        Outer->addTab(ExportPage, QStringLiteral("Export"));
        auto* ExportLayout = new QVBoxLayout(ExportPage);
        Inner = new QTabWidget(ExportPage);
        ExportLayout->addWidget(Inner);
        auto* OptionsPage = new QWidget;
        Inner->addTab(OptionsPage, QStringLiteral("Options"));
        auto* OptionsLayout = new QVBoxLayout(OptionsPage);
        Check = new TkrCheckBox(QStringLiteral("Show VAT"), OptionsPage);
        List = new TkrCheckListBox(OptionsPage);
        // The object name is what ends the list's section, as in "-Export-Options-Columns".
        List->setObjectName(QStringLiteral("Columns"));
        List->AddItem(QStringLiteral("Date"), true);
        List->AddItem(QStringLiteral("Time"), false);
        Radio = new TkrRadioGroup(QStringLiteral("Layout"), OptionsPage);
        Radio->SetItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
        // Starts on "Portrait", so the first click on the other button has a known old value.
        Radio->SetItemIndex(0);
        OptionsLayout->addWidget(Check);
        OptionsLayout->addWidget(List);
        OptionsLayout->addWidget(Radio);
        auto* Unnamed = new QWidget;
        Outer->addTab(Unnamed, QString());
        UnnamedCheck = new TkrCheckBox(QStringLiteral("Plain"), Unnamed);
        (new QVBoxLayout(Unnamed))->addWidget(UnnamedCheck);
        Layout->addWidget(Outer);
    }

    TkrEdit* Edit;
    TkrAdvEdit* AdvEdit;
    TkrMemo* Memo;
    TkrAddictSpellRichEdit* Spell;
    TkrComboBox* Combo;
    TkrAdvSpinEdit* Spin;
    TkrAdvStringGrid* Grid;
    QTabWidget* Outer;
    QTabWidget* Inner;
    TkrCheckBox* Check;
    TkrCheckListBox* List;
    TkrRadioGroup* Radio;
    TkrCheckBox* UnnamedCheck;
};

// One history entry copied by value, so that a test can write the expected one as a plain list in
// the order kind, field, old, new, section.
struct Entry
{
    TUndoType Kind;
    QString Field, Old, New, Section;
};

// Gives each test an empty history and a shown, active window. The current case file and the hub
// are installed for the length of one test and taken back in reverse order.
class Wrappers : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterUserEditClasses();
        // The earlier current object is kept for TearDown, because Cur dies with the fixture and
        // must not stay installed.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        // The history is reached through a global function, so entries of an earlier test could
        // otherwise upset the counts.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        // The controls get focus events only in an active window. If this fails, the test body is
        // skipped but TearDown still runs.
        ASSERT_TRUE(kr::test::ShowActive(Form));
    }
    void TearDown() override
    {
        Hub.Uninstall();
        InstallCurrent(Previous);
    }

    static int Count() { return kr::UserEdits().Count(); }
    // The newest entry.
    static Entry Last()
    {
        // Needs a history that is not empty, which ExpectLast checks first.
        const auto* E = static_cast<const TUserEdit*>(kr::UserEdits().GetItem(0));
        return {E->UndoType(), E->Field(), E->OldValue(), E->NewValue(), E->Section()};
    }
    // A failed ASSERT_GT ends only this helper, not the calling test. The field checks use EXPECT,
    // so one run shows every difference.
    static void ExpectLast(const Entry& Wanted)
    {
        ASSERT_GT(Count(), 0);
        const Entry Got = Last();
        EXPECT_EQ(Got.Kind, Wanted.Kind);
        EXPECT_EQ(Got.Field, Wanted.Field);
        EXPECT_EQ(Got.Old, Wanted.Old);
        EXPECT_EQ(Got.New, Wanted.New);
        EXPECT_EQ(Got.Section, Wanted.Section);
    }
    // Moves the focus to a control as the user would.
    static void Enter(QWidget* W) { W->setFocus(Qt::OtherFocusReason); }

    // Members are destroyed in reverse order, so Form goes while the hub, the case file and the
    // application object still exist.
    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    WrapperForm Form;
};

} // namespace

TEST_F(Wrappers, EditsReportOnLeavingWithATextThatDiffersFromTheOneOnEntry)
{
    // The focus is put elsewhere first, so that "abc" is in place before the edit is entered and
    // becomes the remembered text.
    Enter(Form.Memo);
    Form.Edit->setText(QStringLiteral("abc"));
    Enter(Form.Edit);
    // Entering with OtherFocusReason selects nothing and setText leaves the cursor at the end, so
    // the key makes "abcd".
    QTest::keyClicks(Form.Edit, QStringLiteral("d"));
    Enter(Form.AdvEdit);
    ASSERT_EQ(Count(), 1);
    ExpectLast({udAdvEdit, QString(), QStringLiteral("abc"), QStringLiteral("abcd"), QString()});
    // The report itself moves the remembered text on, without a new entry.
    EXPECT_EQ(Form.Edit->OldText(), QStringLiteral("abcd"));

    // Left again unchanged: nothing.
    Enter(Form.Edit);
    Enter(Form.AdvEdit);
    EXPECT_EQ(Count(), 1);

    // Typed and put back before leaving: nothing.
    Enter(Form.Edit);
    QTest::keyClicks(Form.Edit, QStringLiteral("x"));
    // Only the text on leaving is compared, so the steps in between leave no trace.
    QTest::keyClick(Form.Edit, Qt::Key_Backspace);
    Enter(Form.AdvEdit);
    EXPECT_EQ(Count(), 1);

    // The labelled edit names its prompt, or its label's caption.
    QTest::keyClicks(Form.AdvEdit, QStringLiteral("R1"));
    Enter(Form.Memo);
    ExpectLast({udAdvEdit, QStringLiteral("Reference"), QString(), QStringLiteral("R1"), QString()});
    // A caption that is not empty takes the place of the prompt, which is still set.
    Form.AdvEdit->SetLabelCaption(QStringLiteral("Our ref"));
    Enter(Form.AdvEdit);
    QTest::keyClicks(Form.AdvEdit, QStringLiteral("2"));
    Enter(Form.Memo);
    ExpectLast({udAdvEdit, QStringLiteral("Our ref"), QStringLiteral("R1"), QStringLiteral("R12"), QString()});

    // The memo by its caption; the spelling edit like an edit.
    QTest::keyClicks(Form.Memo, QStringLiteral("note"));
    Enter(Form.Spell);
    ExpectLast({udAdvEdit, QStringLiteral("Notes"), QString(), QStringLiteral("note"), QString()});
    QTest::keyClicks(Form.Spell, QStringLiteral("word"));
    Enter(Form.Edit);
    ExpectLast({udAdvEdit, QString(), QString(), QStringLiteral("word"), QString()});
    // The five are "abcd", "R1", "R12", "note" and "word".
    EXPECT_EQ(Count(), 5);
}

TEST_F(Wrappers, OptionControlsReportTheirTabPathAndValues)
{
    // The page must be the current one, since a control on a hidden page cannot take the focus.
    Form.Outer->setCurrentIndex(0);
    Enter(Form.Check);
    Form.Check->click();
    // Each captioned page on the way down adds a dash and its caption, outermost first.
    ExpectLast({udOption, QStringLiteral("Show VAT"), QStringLiteral("No"), QStringLiteral("Yes"),
                QStringLiteral("-Export-Options")});
    EXPECT_TRUE(Form.Check->OldChecked());
    // Set by the program while another control has the focus: nothing.
    Enter(Form.Edit);
    Form.Check->setChecked(false);
    EXPECT_EQ(Count(), 1);

    // A page without a caption adds nothing.
    Form.Outer->setCurrentIndex(1);
    Enter(Form.UnnamedCheck);
    Form.UnnamedCheck->click();
    ExpectLast({udOption, QStringLiteral("Plain"), QStringLiteral("No"), QStringLiteral("Yes"), QString()});
    EXPECT_EQ(kr::TabPath(Form.UnnamedCheck), QString());

    // The check list: the current item's text and states; its name ends the
    // section.
    Form.Outer->setCurrentIndex(0);
    Enter(Form.List);
    Form.List->setCurrentRow(1);
    // Row 1 is "Time", which was unchecked on entry, hence No to Yes.
    Form.List->SetChecked(1, true);
    ExpectLast({udOption, QStringLiteral("Time"), QStringLiteral("No"), QStringLiteral("Yes"),
                QStringLiteral("-Export-Options-Columns")});
    // An item added since entering has no remembered state to differ from.
    Form.List->AddItem(QStringLiteral("Rate"), false);
    const int Before = Count();
    Form.List->setCurrentRow(2);
    Form.List->SetChecked(2, true);
    EXPECT_EQ(Count(), Before);
    // Three items now, but only the two present on entry are remembered.
    EXPECT_EQ(Form.List->RememberedCount(), 2);

    // The radio group: the item texts, the group's caption ending the
    // section.
    Enter(Form.Radio->Button(0));
    Form.Radio->Button(1)->click();
    ExpectLast({udOption, QString(), QStringLiteral("Portrait"), QStringLiteral("Landscape"),
                QStringLiteral("-Export-Options-Layout")});
    // The old index follows the report, from 0 to 1.
    EXPECT_EQ(Form.Radio->OldItemIndex(), 1);
    // Valid indexes here are 0 and 1. One below and one above both give an empty text.
    EXPECT_EQ(Form.Radio->IndexToStr(-1), QString());
    EXPECT_EQ(Form.Radio->IndexToStr(2), QString());
    EXPECT_EQ(Form.Radio->IndexToStr(1), QStringLiteral("Landscape"));
}

TEST_F(Wrappers, CombosReportOnlyThroughTheWindowsHandlers)
{
    Enter(Form.Combo);
    // The combo has the focus and its item changes, yet with neither handler set nothing is
    // recorded.
    Form.Combo->setCurrentIndex(1);
    Enter(Form.Edit);
    EXPECT_EQ(Count(), 0);

    int Exits = 0;
    Form.Combo->OnExit = [&Exits] { ++Exits; };
    Enter(Form.Combo);
    // The combo was entered at "Two", so leaving at index 2 reports "Two" to "Three" and runs the
    // handler once.
    Form.Combo->setCurrentIndex(2);
    Enter(Form.Edit);
    EXPECT_EQ(Exits, 1);
    ASSERT_EQ(Count(), 1);
    ExpectLast({udAdvEdit, QString(), QStringLiteral("Two"), QStringLiteral("Three"), QString()});

    // With the exit handler gone, what is recorded from here on comes through OnChange.
    Form.Combo->OnExit = nullptr;
    int Changes = 0;
    Form.Combo->OnChange = [&Changes] { ++Changes; };
    // Changed by the program while not focused: only the handler runs.
    Form.Combo->setCurrentIndex(0);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Count(), 1);
    Enter(Form.Combo);
    // Down moves from index 0 to 1 while focused, so this time the handler runs and an entry is
    // made.
    QTest::keyClick(Form.Combo, Qt::Key_Down);
    EXPECT_EQ(Changes, 2);
    ASSERT_EQ(Count(), 2);
    ExpectLast({udAdvEdit, QString(), QStringLiteral("One"), QStringLiteral("Two"), QString()});
}

TEST_F(Wrappers, SpinEditReportsOnlyTheUsersChanges)
{
    // Set before the box is entered, so entry remembers 5.
    Form.Spin->setValue(5);
    Enter(Form.Spin);
    Enter(Form.Edit);
    // Changed by the program elsewhere: nothing, and the remembered value
    // stays.
    Form.Spin->setValue(9);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Form.Spin->OldValue(), 5);
    // Entering again replaces the remembered 5 with 9, so one step up reports 9 to 10 and not 5 to
    // 10.
    Enter(Form.Spin);
    QTest::keyClick(Form.Spin, Qt::Key_Up);
    ASSERT_EQ(Count(), 1);
    ExpectLast({udValue, QString(), QStringLiteral("9"), QStringLiteral("10"), QString()});
    EXPECT_EQ(Form.Spin->OldValue(), 10);
}

TEST_F(Wrappers, StringGridReportsEachValidatedCellWithTheTextOnEntry)
{
    // Upper case tells the validated text from the typed one, which shows that the entry received
    // the handler's value.
    Form.Grid->OnCellValidate = [](int, int, QString& Value, bool& Valid) {
        Value = Value.toUpper();
        Valid = true;
    };
    // The texts are remembered here once for both rounds. The second round therefore still expects
    // "before" and not "FIRST".
    Enter(Form.Grid);
    for (const QString& Typed : {QStringLiteral("first"), QStringLiteral("second")}) {
        Form.Grid->setCurrentCell(0, 1);
        Form.Grid->editItem(Form.Grid->item(0, 1));
        QWidget* Editor = QApplication::focusWidget();
        // Without an open editor the focus would still be on the grid, and the keys below would go
        // there.
        ASSERT_NE(Editor, Form.Grid);
        // Selects the whole cell text, so typing replaces it and does not add to it.
        QTest::keyClick(Editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Editor, Typed);
        QTest::keyClick(Editor, Qt::Key_Return);
        // The edit ends from the event loop.
        QCoreApplication::processEvents();
        ExpectLast({udStrGrid, QStringLiteral("C2 R1"), QStringLiteral("before"), Typed.toUpper(), QString()});
    }
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Form.Grid->item(0, 1)->text(), QStringLiteral("SECOND"));

    // A refused value is reported but not stored; a cell outside the
    // remembered texts has none.
    Form.Grid->OnCellValidate = [](int, int, QString&, bool& Valid) { Valid = false; };
    // This cell has no item, so its remembered text is empty. The handler leaves the value alone
    // and "x" is recorded as it came.
    EXPECT_FALSE(Form.Grid->ValidateCell(2, 1, QStringLiteral("x")));
    ExpectLast({udStrGrid, QStringLiteral("C3 R2"), QString(), QStringLiteral("x"), QString()});
    // The fourth column arrives after entry, so column index 3 lies outside the remembered three
    // and yields an empty old text.
    Form.Grid->setColumnCount(4);
    Form.Grid->ValidateCell(3, 0, QStringLiteral("y"));
    ExpectLast({udStrGrid, QStringLiteral("C4 R1"), QString(), QStringLiteral("y"), QString()});

    // Without the window's validation nothing is reported.
    Form.Grid->OnCellValidate = nullptr;
    const int Before = Count();
    // With no handler the value counts as valid, so the cell is stored and the call returns true.
    EXPECT_TRUE(Form.Grid->ValidateCell(0, 0, QStringLiteral("z")));
    EXPECT_EQ(Count(), Before);
}

TEST_F(Wrappers, ControlsOutsideAnyWindowSendNothing)
{
    // A control whose top is no window of the program has no receiver.
    QWidget Loose;
    auto* Edit = new TkrEdit(&Loose);
    // A control inside another widget resolves to its top widget, whatever its class. The top
    // widget itself has no receiver.
    EXPECT_EQ(kr::ReceivingWindow(Edit), &Loose);
    EXPECT_EQ(kr::ReceivingWindow(&Loose), nullptr);
    TkrEdit Alone;
    Alone.setText(QStringLiteral("x"));
    // Called directly, with no focus involved. "x" differs from the empty remembered text, so a
    // report is tried and finds no window.
    Alone.ControlExit();
    EXPECT_EQ(Count(), 0);
    // Not taken by a window, the edit keeps its text to compare with.
    EXPECT_EQ(Alone.OldText(), QString());
}

namespace {

// A speller over a small fixed set, so the expected words do not depend on a dictionary.
class WordListSpeller final : public TSpeller
{
public:
    QStringList Suggestions(const QString&) const override { return {}; }
    void AddWord(const QString& Word) override { Words.insert(Word); }
    QSet<QString> Words{QStringLiteral("the"), QStringLiteral("costs")};

protected:
    // Looks up the lower-case form, so "The" matches "the". Words must be in the set in lower case
    // to be found, as AddWord inserts them unchanged.
    bool Known(const QString& Word) const override { return Words.contains(Word.toLower()); }
};

} // namespace

TEST_F(Wrappers, SpellingEditUnderlinesTheWordsTheSpellerDoesNotKnow)
{
    WordListSpeller Speller;
    Form.Spell->setPlainText(QStringLiteral("The costs wre high"));
    // No speller is set yet, so no word counts as misspelt.
    EXPECT_TRUE(Form.Spell->MisspeltWords().isEmpty());
    Form.Spell->SetSpeller(&Speller);
    EXPECT_EQ(Form.Spell->MisspeltWords(), (QStringList{QStringLiteral("wre"), QStringLiteral("high")}));
    const QTextBlock Block = Form.Spell->document()->firstBlock();
    bool Underlined = false;
    // The highlighter puts its formats on the block's layout and not in the document. In "The
    // costs wre high" the word "wre" starts at 10, after 3 + 1 + 5 + 1 characters, and is 3 long.
    for (const QTextLayout::FormatRange& Range : Block.layout()->formats())
        if (Range.start == 10 && Range.length == 3
            && Range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            Underlined = true;
    EXPECT_TRUE(Underlined);
    Speller.AddWord(QStringLiteral("high"));
    // The list is worked out anew on each call, so the added word drops out without setting the
    // speller again.
    EXPECT_EQ(Form.Spell->MisspeltWords(), QStringList{QStringLiteral("wre")});
}
