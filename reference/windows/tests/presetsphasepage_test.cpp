// The auto-coding rule page of the presets window: the activity and expense
// pick-list in each coding mode, the codes a choice stores, the default
// activities by tag, the section switch, and that showing rules writes
// nothing.

#include "reference/windows/presetsform.h"
#include "reference/windows/tests/presetsfixture.h"

#include "core/framework/kroptions.h"
#include "core/model/workhub.h"
#include "core/work/disbursement.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

namespace {

// Checks the auto-coding rules in two ways: the first test calls the static list filler directly
// for each coding mode, the others work the form's widgets and read the result back from Presets.
// The form tests go through Choose, then SelectRule, then Pick. That order matters because one
// rule list and one code box serve sections 12 to 15, so the same widget means a phase, a task, an
// activity or an expense depending on the last section chosen.
class PhasePage : public PresetsFormTest
{
public:
    void SetUp() override
    {
        PresetsFormTest::SetUp();
        Cur.Bill()->SetShowCLSIP(btAll);
        // J-codes is the starting mode; the list test changes it row by row.
        Cur.Bill()->SetPTAMode(kr::ptaJCodes);
    }
    void Choose(int Section)
    {
        // A failed ASSERT returns from this helper only, so the calling test carries on after it.
        ASSERT_TRUE(ChooseSection(*Form, Section)) << "section " << Section << " is not listed";
        ASSERT_EQ(Form->CurrIdx(), Section);
    }
    void SelectRule(int Index)
    {
        Form->PresetList()->setCurrentRow(Index);
        // setCurrentRow does not raise a click, so the form's click handler is called by hand.
        Form->PresetListClick();
    }
    // Chooses the entry as a user does.
    static void Pick(QComboBox* Box, int Index)
    {
        Box->setCurrentIndex(Index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so a handler on
        // that signal needs this emit to run.
        emit Box->activated(Index);
    }
    // Gives the first match, or -1 when no entry ends that way; index -1 leaves a combo box with
    // nothing chosen.
    static int IndexEndingWith(const QComboBox* Box, const QString& End)
    {
        for (int i = 0; i < Box->count(); ++i)
            if (Box->itemText(i).endsWith(End))
                return i;
        return -1;
    }
};

// Walks the code table from 0 until the lookup reports no more rows. An empty result means the
// table has no US-only code of this kind.
QString FirstUSOnly(TUTBMSCodeType Kind)
{
    QString C, Name;
    for (int i = 0; TCodeLookup::GetCodeAndDescription(i, C, Name); ++i)
        if (TCodeLookup::CodeType(C) == Kind && !TCodeLookup::IsNotUSCompCode(C))
            return C;
    return {};
}

TEST_F(PhasePage, ActivityListFollowsTheCodingMode)
{
    // With the option on, US-only codes would be listed for every rule, and the row that holds one
    // could not be told from the rest.
    App.Options().SetFullActivityExpenseList(false);
    const QString USOnly = FirstUSOnly(uctActivity);
    ASSERT_FALSE(USOnly.isEmpty());
    struct Case
    {
        const char* Name;
        uint8_t Mode;
        TUTBMSCodeType Kind;
        QString Code;
    };
    const Case Cases[] = {
        {"J-codes, A101", kr::ptaJCodes, uctActivity, "A101"},
        {"J-codes, a US-only code offered for its rule", kr::ptaJCodes, uctActivity, USOnly},
        {"J-codes, no code", kr::ptaJCodes, uctExpense, ""},
        {"new bill, A101", kr::ptaNewBill, uctActivity, "A101"},
        {"new bill, expenses", kr::ptaNewBill, uctExpense, ""},
        {"Court of Protection, activities", kr::ptaCOP, uctActivity, ""},
        {"Court of Protection, expenses", kr::ptaCOP, uctExpense, ""},
        {"budget phases", kr::ptaBudgetPhases, uctActivity, "A101"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Cur.Bill()->SetPTAMode(C.Mode);
        // The filler takes no mode argument, so this makes sure the mode set on the bill is the
        // one in force before the list is built.
        ASSERT_EQ(WorkUI->CurrentPTAMode(), C.Mode);
        QStringList List;
        const int Found = TPresetsForm::FillActivityList(C.Kind, C.Code, List);
        // This mode gives no list even for a rule holding A101, so none of the checks below apply.
        if (C.Mode == kr::ptaBudgetPhases) {
            EXPECT_TRUE(List.isEmpty());
            EXPECT_EQ(Found, 0);
            continue;
        }
        ASSERT_FALSE(List.isEmpty());
        EXPECT_EQ(List.first(), QStringLiteral("Unassigned"));
        // Every entry ends in a code of the kind in parentheses.
        for (int i = 1; i < List.size(); ++i)
            EXPECT_EQ(TCodeLookup::CodeType(TPresetsForm::EntryCode(List[i])), C.Kind) << List[i].toStdString();
        if (!C.Code.isEmpty()) {
            // Index 0 is "Unassigned", so a code that was found must have a higher index.
            ASSERT_GT(Found, 0);
            EXPECT_EQ(TPresetsForm::EntryCode(List[Found]), C.Code);
        }
        // US-only codes of the code table only for a rule that holds one
        // (the Court of Protection rows are listed whatever they hold).
        bool HasUSOnly = false;
        for (const QString& E : List)
            HasUSOnly |= !TCodeLookup::IsNotUSCompCode(TPresetsForm::EntryCode(E));
        // In J-codes mode the A101 row expects no US-only code, while the row holding USOnly
        // expects one.
        if (C.Mode != kr::ptaCOP)
            EXPECT_EQ(HasUSOnly, C.Code == USOnly);
        if (C.Mode == kr::ptaNewBill) {
            QSet<QString> Short;
            QString J, NB, Desc;
            // A set, because several J-codes may share one short code and each short code counts
            // once.
            for (int i = 0; TCodeLookup::GetNBCodeAndDescription(C.Kind, i, J, NB, Desc); ++i)
                Short.insert(NB);
            QStringList Seen;
            for (int i = 1; i < List.size(); ++i) {
                const QString Code = TPresetsForm::EntryCode(List[i]);
                const QStringList Words = List[i].split(u' ');
                // The short code stands just before the bracketed J-code: "Some text S1 (A101)"
                // splits into four words, and the word at index 2 is S1.
                const QString Second = Words.size() >= 2 ? Words[Words.size() - 2] : QString();
                if (Short.contains(Second)) {
                    EXPECT_FALSE(Seen.contains(Second)) << "short code listed twice: " << Second.toStdString();
                    Seen << Second;
                } else {
                    // An entry without a short code may stay only if its J-code has no new-bill
                    // equivalent.
                    EXPECT_FALSE(TCodeLookup::JCodeActExpHasNewBillEquivalent(Code)) << List[i].toStdString();
                }
            }
            // As no short code repeats, equal sizes mean that every one in the table was listed.
            EXPECT_EQ(Seen.size(), Short.size());
        }
        if (C.Mode == kr::ptaCOP) {
            QString J, COP, Desc;
            ASSERT_TRUE(TCodeLookup::GetCopCodeAndDescription(C.Kind, 0, J, COP, Desc));
            // The first table row comes straight after "Unassigned", as description, Court of
            // Protection code, then J-code in parentheses.
            EXPECT_EQ(List[1], Desc + u' ' + COP + QStringLiteral(" (") + J + u')');
        }
    }
    // With the option on, the US-only codes are always offered.
    App.Options().SetFullActivityExpenseList(true);
    // The last row above left the bill in budget-phases mode, where the list is empty.
    Cur.Bill()->SetPTAMode(kr::ptaJCodes);
    QStringList List;
    TPresetsForm::FillActivityList(uctActivity, QString(), List);
    // No rule code is passed, so only the option can bring this entry in. A miss gives -1 and
    // "Unassigned" is 0, hence at least 1.
    EXPECT_GE(List.indexOf(QRegularExpression(QStringLiteral(".*\\(") + USOnly + QStringLiteral("\\)$"))), 1);
    App.Options().SetFullActivityExpenseList(false);
}

TEST_F(PhasePage, ChoicesStoreCodesAndFillingStoresNothing)
{
    // The lists are emptied so that Items(0) is the rule added here, and selecting row 0 shows
    // every rule.
    Presets.AutoPhases().Clear();
    Presets.AutoTasks().Clear();
    Presets.AutoActivities().Clear();
    Presets.AutoExpenses().Clear();
    Presets.AutoPhases().AddNew()->SetDescription(QStringLiteral("issue"));
    Presets.AutoTasks().AddNew()->SetDescription(QStringLiteral("plan"));
    Presets.AutoActivities().AddNew()->SetDescription(QStringLiteral("letter"));
    Presets.AutoActivities().Items(0)->SetCode(QStringLiteral("A104"));
    Presets.AutoExpenses().AddNew()->SetDescription(QStringLiteral("copy"));
    Presets.SetEnableAutoPhases(true);
    Presets.SetEnableAutoTasks(true);
    Presets.SetEnableAutoActivities(true);
    Presets.SetEnableAutoExpenses(true);
    Presets.SetDefaultDocumentsActivity(QStringLiteral("A103"));
    QTemporaryDir Dir;
    const QString Before = Dir.filePath(QStringLiteral("before.xml"));
    const QString After = Dir.filePath(QStringLiteral("after.xml"));
    // Saved before the form exists, as the baseline for the byte comparison.
    ASSERT_TRUE(Presets.SaveToFile(Before));

    // Showing every rule of every section, then closing, writes nothing.
    OpenForm();
    for (int Section : {12, 13, 14, 15}) {
        Choose(Section);
        SelectRule(0);
    }
    // Closing comes before the second save, so anything written on close would show up as a
    // difference too.
    Form->close();
    ASSERT_TRUE(Presets.SaveToFile(After));
    QFile A(Before), B(After);
    ASSERT_TRUE(A.open(QIODevice::ReadOnly) && B.open(QIODevice::ReadOnly));
    EXPECT_EQ(A.readAll(), B.readAll());
    Form.reset();

    OpenForm();
    const kr::CodingBill* Bill = WorkUI->CodingBill();
    struct Case
    {
        int Section;
        const char* Label;
        const char* Caption;
        bool Panel;
    };
    for (const Case& C : {Case{12, "Phase", "Enable Preset Phases", false}, Case{13, "Task", "Enable Preset Tasks", false},
                          Case{14, "Activity", "Enable Preset Activities", true},
                          Case{15, "Expense", "Enable Preset Expenses", false}}) {
        SCOPED_TRACE(C.Section);
        Choose(C.Section);
        SelectRule(0);
        EXPECT_EQ(Form->PhaseBoxLabel()->text(), QString::fromLatin1(C.Label));
        EXPECT_EQ(Form->EnableAutoPhasesBox()->text(), QString::fromLatin1(C.Caption));
        // isVisibleTo asks whether the panel would show within the form, whether or not the form
        // itself is on screen.
        EXPECT_EQ(Form->DefaultActivityPanel()->isVisibleTo(Form.get()), C.Panel);
        EXPECT_FALSE(Form->PhaseBox()->isEditable());
        // The phase choice below takes entry 2, so at least three entries are needed.
        ASSERT_GT(Form->PhaseBox()->count(), 2);
        EXPECT_TRUE(Form->PhaseBox()->isEnabled());
    }

    // A phase chosen by name stores its id.
    Choose(12);
    SelectRule(0);
    Pick(Form->PhaseBox(), 2);
    const QString PhaseName = Form->PhaseBox()->itemText(2);
    EXPECT_EQ(Presets.AutoPhases().Items(0)->Phase(Bill), PhaseName);
    EXPECT_NE(Presets.AutoPhases().Items(0)->PhaseID(), 0);
    // A task by its description.
    Choose(13);
    SelectRule(0);
    Pick(Form->PhaseBox(), 3);
    EXPECT_EQ(Presets.AutoTasks().Items(0)->DisplayDesc(Bill), Form->PhaseBox()->itemText(3));
    // An activity rule: A101 stored, "Unassigned" clears it.
    Choose(14);
    SelectRule(0);
    // Selecting the rule alone must bring up its stored A104, before anything is picked.
    EXPECT_EQ(TPresetsForm::EntryCode(Form->PhaseBox()->currentText()), QStringLiteral("A104"));
    Pick(Form->PhaseBox(), IndexEndingWith(Form->PhaseBox(), QStringLiteral("(A101)")));
    EXPECT_EQ(Presets.AutoActivities().Items(0)->Code(), QStringLiteral("A101"));
    Pick(Form->PhaseBox(), 0);
    // A null and an empty QString compare equal, so either passes as no code.
    EXPECT_EQ(Presets.AutoActivities().Items(0)->Code(), QString());

    // The default boxes by their tags.
    QComboBox* Docs = Form->DefaultActivityBox(20);
    ASSERT_TRUE(Docs);
    EXPECT_EQ(TPresetsForm::EntryCode(Docs->currentText()), QStringLiteral("A103"));
    const auto Proc = [](const TkrPresets& P) { return P.DefaultProcStepsActivity(); };
    const auto Doc = [](const TkrPresets& P) { return P.DefaultDocumentsActivity(); };
    const auto TW = [](const TkrPresets& P) { return P.DefaultTWActivity(); };
    // Pairs each box's tag with the getter of the preset it must write, so one loop can check all
    // three.
    const std::pair<int, std::function<QString(const TkrPresets&)>> Defaults[] = {{10, Proc}, {20, Doc}, {30, TW}};
    for (const auto& [Tag, Read] : Defaults) {
        SCOPED_TRACE(Tag);
        QComboBox* Box = Form->DefaultActivityBox(Tag);
        // A102 differs from the A103 set for documents, so that box must really write to pass.
        Pick(Box, IndexEndingWith(Box, QStringLiteral("(A102)")));
        EXPECT_EQ(Read(Presets), QStringLiteral("A102"));
        // A typed text that is no entry stores nothing.
        Box->setEditText(QStringLiteral("something typed"));
        // setEditText leaves the current index on the A102 entry, so the signal carries a valid
        // index while the text matches no entry.
        emit Box->activated(Box->currentIndex());
        EXPECT_EQ(Read(Presets), QStringLiteral("A102"));
        // "Unassigned" stores no code.
        Pick(Box, 0);
        EXPECT_EQ(Read(Presets), QString());
    }

    // The switch: off disables both boxes, on enables both at once.
    Choose(15);
    SelectRule(0);
    // The preset was enabled at the start, so the first click turns it off and the second turns it
    // on again.
    Form->EnableAutoPhasesBox()->click();
    EXPECT_FALSE(Presets.EnableAutoExpenses());
    EXPECT_FALSE(Form->PhaseBox()->isEnabled());
    EXPECT_FALSE(Form->Edit("PhaseDescriptionBox")->isEnabled());
    // Disabling must not blank the description of the rule shown.
    EXPECT_EQ(Form->Edit("PhaseDescriptionBox")->text(), QStringLiteral("copy"));
    Form->EnableAutoPhasesBox()->click();
    EXPECT_TRUE(Presets.EnableAutoExpenses());
    EXPECT_TRUE(Form->PhaseBox()->isEnabled());
    EXPECT_TRUE(Form->Edit("PhaseDescriptionBox")->isEnabled());
}

TEST_F(PhasePage, AnEmptyRuleListDisablesTheSwitchUntilARuleIsAdded)
{
    Presets.AutoActivities().Clear();
    // The preset itself is on, so the disabled switch below can only come from the empty list.
    Presets.SetEnableAutoActivities(true);
    OpenForm();
    Choose(14);
    EXPECT_FALSE(Form->EnableAutoPhasesBox()->isEnabled());
    EXPECT_FALSE(Form->PhaseBox()->isEnabled());
    QTest::mouseClick(Form->ToolButton("NewPresetBtn"), Qt::LeftButton);
    ASSERT_EQ(Presets.AutoActivities().Count(), 1);
    EXPECT_TRUE(Form->EnableAutoPhasesBox()->isEnabled());
    EXPECT_TRUE(Form->PhaseBox()->isEnabled());
    // A new rule has no code yet, so the box stands on "Unassigned".
    EXPECT_EQ(Form->PhaseBox()->currentIndex(), 0);
}

} // namespace
