// The edit history's entries on their own: identity within its tolerance,
// text differences, matching cell values, the kind texts, amounts kept as
// text, the memory cap and the journal's undone count, saved files and
// backups as entries, and the hub's entry points.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Each test works on a new file in a TCurrent of its own, and makes journal entries through
// UndoUI, through Add or by building a TUserEdit directly. The journal holds the newest entry at
// position 0. App keeps the count of undone entries, which are the ones at the front, so
// LastUserEditIndex is also the position of the next entry to undo. Whatever removes entries must
// correct that count, and several tests check the two together. Flags on UndoUI decide the
// direction of a change and whether it is recorded at all.
class History : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        // The test's TCurrent must be in place before NewFile, and the one it replaces is kept for
        // TearDown.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
    }
    void TearDown() override { InstallCurrent(Previous); }

    // A direct entry holding Bytes of snapshot, added to the journal.
    TUserEdit* Add(TUndoType Kind, int Bytes, const QString& Name = QString())
    {
        auto E = std::make_unique<TUserEdit>(nullptr);
        E->SetUndoType(Kind);
        // The name goes into NewValue, where JournalNames reads it back.
        E->SetNewValue(Name);
        // The bytes only give the entry a size for the memory cap; their content is not used.
        E->SetSnapshots(QByteArray(Bytes, 'x'), QByteArray());
        // Ownership passes to the journal. The returned pointer is good only while the entry stays
        // there, and the cap may delete older entries during this call.
        return UndoUI->AddUserEdit(std::move(E), false);
    }

    // Members are destroyed in reverse order, so the application object outlives Cur and the file
    // in it.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
};

QStringList JournalNames()
{
    QStringList Names;
    for (int i = 0; i < kr::UserEdits().Count(); ++i)
        Names << kr::UserEditAt(i)->NewValue();
    return Names;
}

} // namespace

TEST_F(History, SameItemOnlyWithinTheDateTolerance)
{
    TkrObj Ob;
    Ob.SetkrID(1234);
    Ob.SetCreationDate(45000.5);
    TUserEdit E;
    E.SetItemID(&Ob);
    struct Case
    {
        uint32_t Id;
        double Shift;
        bool Same;
    };
    // Half of 0.00001 day, about 0.4 seconds, still matches either way, and 0.00002, about 1.7
    // seconds, does not. A different id fails even with an equal date.
    for (const Case& C : {Case{1234, 0, true}, Case{1234, 0.000005, true}, Case{1234, -0.000005, true},
                          Case{1234, 0.00002, false}, Case{1234, -0.00002, false}, Case{1235, 0, false}}) {
        TkrObj Other;
        Other.SetkrID(C.Id);
        Other.SetCreationDate(45000.5 + C.Shift);
        EXPECT_EQ(E.SameItemID(&Other), C.Same) << C.Id << " " << C.Shift;
    }
    EXPECT_FALSE(E.SameItemID(nullptr));

    TkrObj Fresh;
    // ApplyItemID writes both the id and the date into the object, so a newly made one takes on
    // the identity of the one recorded.
    E.ApplyItemID(&Fresh);
    EXPECT_TRUE(E.SameItemID(&Fresh));
}

TEST_F(History, DiffKeepsTheChangedMiddle)
{
    struct Case
    {
        QString Old, New, OldMiddle, NewMiddle;
        int Start, End;
    };
    // A shared beginning of 8 characters is not cut off, while one of 10 is. In the third row "The
    // cat sat on " gives the 15 and " mat today" the 10, which leaves "the" against "a" as the
    // middle.
    const Case Cases[] = {
        {"abcdefghi", "abcdefghX", "abcdefghi", "abcdefghX", 0, 0},
        {"0123456789abc", "0123456789d", "abc", "d", 10, 0},
        {"The cat sat on the mat today", "The cat sat on a mat today", "the", "a", 15, 10},
        {"abcde12345", "abcdeX2345", "abcde12345", "abcdeX2345", 0, 0}, // five equal: none kept
    };
    for (const Case& C : Cases) {
        TUserEdit E;
        E.DoDiff(C.Old, C.New);
        EXPECT_EQ(E.ComparedOldText(), C.OldMiddle) << C.Old.toStdString();
        EXPECT_EQ(E.ComparedNewText(), C.NewMiddle) << C.Old.toStdString();
        EXPECT_EQ(E.ComparedStart(), C.Start) << C.Old.toStdString();
        EXPECT_EQ(E.ComparedEnd(), C.End) << C.Old.toStdString();
        // Both directions rebuild the texts from the other one.
        EXPECT_EQ(E.ApplyDiff(C.Old), C.New);
        // ApplyDiff takes its direction from this flag: off, it puts the new middle in place of
        // the old; on, the old in place of the new. It has to be off again before the next row,
        // whose first call goes forward.
        UndoUI->SetUndoInProgress(true);
        EXPECT_EQ(E.ApplyDiff(C.New), C.Old);
        UndoUI->SetUndoInProgress(false);
    }
}

TEST_F(History, LongChangedTextsShowWhereTheyDiffer)
{
    const QString A27(27, 'a'), B27 = QString(26, 'a') + 'b';
    const QString A60(60, 'a'), B60 = QString(49, 'a') + QString(11, 'b');
    const QString A100(100, 'a'), B100 = QString(19, 'a') + QString(81, 'b');
    struct Case
    {
        QString Old, New, ShownOld, ShownNew;
    };
    // Texts of 27 characters are shown whole. At 100 characters the first difference is at 19, and
    // the 25 shown start three before it, at 16. At 60 the difference is at 49, too near the end
    // for that, so the last 24 are shown with dots in front only. Equal texts are not cut,
    // whatever their length.
    const Case Cases[] = {
        {A27, B27, A27, B27},
        {A60, B60, "..." + A60.right(24), "..." + B60.right(24)},
        {A100, B100, "..." + A100.mid(16, 25) + "...", "..." + B100.mid(16, 25) + "..."},
        {A60, A60, A60, A60},
    };
    for (const Case& C : Cases) {
        TUserEdit E;
        E.ShowStringDifferences(C.Old, C.New);
        EXPECT_EQ(E.OldValue(), C.ShownOld);
        EXPECT_EQ(E.NewValue(), C.ShownNew);
    }
}

TEST_F(History, StoredEmptyValueMatchesOnlyZeros)
{
    // The "£0.00" row counts as zero with this as the currency symbol.
    App.Options().SetCurrencySymbol(QStringLiteral("£"));
    struct Case
    {
        QString Current, Stored;
        bool Same;
    };
    // The rule runs one way: a stored empty value matches a cell that shows zero, but a stored
    // "0.00" does not match an empty cell. "0.00 (0.00)" passes because both of its amounts are
    // zero.
    const Case Cases[] = {{"0.00", "", true},     {"0", "", true},        {"£0.00", "", true},
                          {"0:00", "", true},     {"0.00 (0.00)", "", true}, {"1", "", false},
                          {"0.01", "", false},    {"abc", "abc", true},   {"abc", "abd", false},
                          {"", "0.00", false}};
    for (const Case& C : Cases)
        EXPECT_EQ(kr::SameCellValue(C.Current, C.Stored), C.Same) << C.Current.toStdString();
}

TEST_F(History, KindTexts)
{
    struct Case
    {
        TUndoType Kind;
        const char* Field;
        const char* Text;
    };
    // The routine kind takes its last word from the field, so the same kind gives two texts; the
    // other rows leave the field empty.
    const Case Cases[] = {{udTextChange, "", "Text"},
                          {udAdvEdit, "", "Text"},
                          {udApplyToPending, "", "Apply To Selected"},
                          {udApplyToImported, "", "Apply To Selected"},
                          {udFileSave, "", "File Saved"},
                          {udRoutineTask, "Task", "Routine Task"},
                          {udRoutineTask, "Phase", "Routine Phase"},
                          {udAutoCreateFE, "", "Add Fee Earner"},
                          {udEventsRates, "", "Events Rates"}};
    for (const Case& C : Cases)
        EXPECT_EQ(TUserEdit::UndoTypeStr(C.Kind, QString::fromLatin1(C.Field)), QString::fromLatin1(C.Text));

    // Budget phases name the phase kinds after phases alone.
    Cur.Bill()->SetPTAMode(0);
    // The text follows the open bill's mode at the time of asking, so an entry's kind can read
    // differently after the mode changes.
    EXPECT_EQ(TUserEdit::UndoTypeStr(udPTA), QStringLiteral("Phase"));
    EXPECT_EQ(TUserEdit::UndoTypeStr(udSplitRoutinesByTask), QStringLiteral("Split Routines By Phase"));
    Cur.Bill()->SetPTAMode(1);
    EXPECT_EQ(TUserEdit::UndoTypeStr(udPTA), QStringLiteral("Phase/Task/Activity"));
    App.SetBudgetEdition(true);
    // The same kind reads "Add Fee Earner" in the table above, outside the budget edition.
    EXPECT_EQ(TUserEdit::UndoTypeStr(udAutoCreateFE), QStringLiteral("Add Grade"));
    App.SetBudgetEdition(false);
}

TEST_F(History, RowTextsAndReport)
{
    TUserEdit E;
    // The fraction of a day is built from seconds: 13:05:09 is 47109 of 86400.
    E.SetCreationDate(45000.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0);
    E.SetPartIndex(1);
    E.SetUndoType(udTextChange);
    E.SetItemNumbers({0, 4});
    E.SetField(QStringLiteral("Description"));
    E.SetOldValue(QStringLiteral("old"));
    E.SetNewValue(QStringLiteral("new"));
    EXPECT_EQ(E.DataString(cgcTimeStamp, false, false), QStringLiteral("13:05:09"));
    // Part and item numbers are kept from 0 and shown from 1: part 1 is "Part 2", and items 0 and
    // 4 are "1,5".
    EXPECT_EQ(E.DataString(cgcChangePart, false, false), QStringLiteral("Part 2"));
    EXPECT_EQ(E.DataString(cgcChangeItem, false, false), QStringLiteral("1,5"));
    // Values are joined by commas without quotes, so the comma in "1,5" looks like a separator.
    // The empty place after the part is a column this entry has not set, and the last column is
    // followed by a comma too.
    EXPECT_EQ(E.Report(), QStringLiteral("13:05:09,Part 2,,Text,1,5,Description,old,new,"));
    EXPECT_THROW(E.SaveCellData(cgcOldValue, QStringLiteral("x")), EkrException);

    // -1 stands for no item: it empties the list, and an empty list reads back as -1.
    E.SetItemNumber(-1);
    EXPECT_EQ(E.ItemNumber(), -1);
    EXPECT_TRUE(E.ItemNumbers().isEmpty());
}

TEST_F(History, AmountsAsTextUseAPointWhateverTheLocale)
{
    const QLocale Before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* CBefore = std::setlocale(LC_NUMERIC, nullptr);
    // The text setlocale returns may be overwritten by its next call, so it is copied before the
    // locale is changed.
    const std::string Saved = CBefore ? CBefore : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    TUserEdit E;
    E.SaveExtraCurrencies(Currency::FromPounds(12) + Currency::FromDouble(0.5), Currency::FromPounds(3));
    // The comma separates the two amounts. With a decimal comma the text would be "12,50,3,00" and
    // could not be split again.
    EXPECT_EQ(E.ExtraInfo(), QStringLiteral("12.50,3.00"));
    const auto [First, Second] = E.RestoreExtraCurrencies();
    EXPECT_EQ(First, Currency::FromDouble(12.5));
    EXPECT_EQ(Second, Currency::FromPounds(3));

    // Both locales belong to the whole process and would reach later tests. The checks above are
    // EXPECTs, which do not leave the function, so this restore is reached even when one fails.
    std::setlocale(LC_NUMERIC, Saved.c_str());
    QLocale::setDefault(Before);

    // Unless there is an amount on both sides of the comma, both come back as zero; the half that
    // is present is not used alone.
    for (const char* Text : {",5", "5,", "", "5"}) {
        E.SetExtraInfo(QString::fromLatin1(Text));
        EXPECT_EQ(E.RestoreExtraCurrencies(), std::make_pair(Currency(), Currency())) << Text;
    }
}

TEST_F(History, CapDeletesOlderSnapshotsButNeverFileSaves)
{
    Add(udFileSave, 0, QStringLiteral("saved"));
    Add(udNarrative, 4000000, QStringLiteral("older"));
    Add(udNarrative, 5000000, QStringLiteral("newer"));
    // Together the two narratives hold 9,000,000 bytes, which is over the cap, so the older one
    // goes. The file save is older still and stays.
    EXPECT_EQ(JournalNames(), (QStringList{"newer", "saved"}));
    // Whole kilobytes, rounded down: 5,000,000 / 1024 is 4882.
    EXPECT_EQ(TUserEdit::GetUndoMemoryUsageInKB(), 5000000 / 1024);

    // The newest entry stays whatever its size.
    Add(udNarrative, 9000000, QStringLiteral("huge"));
    EXPECT_EQ(JournalNames(), (QStringList{"huge", "saved"}));
}

TEST_F(History, CapWhileEntriesAreUndoneKeepsUndoAndRedoOnTheirEntries)
{
    TBill* Bill = Cur.Bill();
    const QString Texts[] = {"The first narrative of the bill", "The second narrative of the bill",
                             "The third narrative of the bill", "The fourth narrative of the bill"};
    Bill->SetNarrative(Texts[0]);
    for (int i = 1; i < 4; ++i) {
        UndoUI->CreateUserEdit(udNarrative, Texts[i - 1], Texts[i], wtNarrative);
        Bill->SetNarrative(Texts[i]);
        // The save falls between the first and second change. From the newest, the journal is
        // then: third change, second change, save, first change.
        if (i == 1)
            Add(udFileSave, 0, QStringLiteral("saved"));
    }
    ASSERT_EQ(kr::UserEdits().Count(), 4);
    ASSERT_TRUE(UndoUI->UndoNext());
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Bill->Narrative(), Texts[1]);
    // Two entries are undone, so the next undo would take position 2, the file save.
    ASSERT_EQ(App.LastUserEditIndex(), 2);

    // The cap is crossed among the undone entries: the second one goes (and
    // every older one but the file save), and the count still ends at the
    // same entry.
    TUserEdit* Newest = kr::UserEditAt(0);
    Newest->SetSnapshots(QByteArray(5000000, 'x'), QByteArray());
    kr::UserEditAt(1)->SetSnapshots(QByteArray(4000000, 'x'), QByteArray());
    // Adding an entry brings on this check, but none is added here, so it is called directly.
    TUserEdit::CheckMaxMemoryUsage();
    ASSERT_EQ(kr::UserEdits().Count(), 2);
    EXPECT_EQ(kr::UserEditAt(0), Newest);
    EXPECT_EQ(kr::UserEditAt(1)->NewValue(), QStringLiteral("saved"));
    // One of the two entries removed was among the undone ones and one was not, so the count drops
    // from 2 to 1. Left at 2, it would pass over the file save.
    EXPECT_EQ(App.LastUserEditIndex(), 1);

    ASSERT_TRUE(UndoUI->UndoNext()); // the file save, in effect
    EXPECT_EQ(App.LastUserEditIndex(), 2);
    ASSERT_TRUE(UndoUI->RedoNext());
    ASSERT_TRUE(UndoUI->RedoNext()); // the newest entry
    // The newest entry holds its own old and new texts, so redo reaches the fourth narrative, and
    // the undo below the third, although the change between them and the second is gone.
    EXPECT_EQ(Bill->Narrative(), Texts[3]);
    EXPECT_EQ(App.LastUserEditIndex(), 0);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Bill->Narrative(), Texts[2]);
    EXPECT_EQ(kr::UserEditAt(0), Newest);
}

TEST_F(History, LaterEditsGoAndNewEntriesDiscardUndoneOnes)
{
    App.SetNow(45000.5);
    TUserEdit* Prepared = Add(udNarrative, 0, QStringLiteral("prepared"));
    // The entries made from here on are dated a minute after the prepared one.
    App.AdvanceMinutes(1);
    Add(udNarrative, 0, QStringLiteral("later 1"));
    Add(udFileSave, 0, QStringLiteral("saved"));
    Add(udNarrative, 0, QStringLiteral("later 2"));
    App.SetLastUserEditIndex(2);
    Prepared->RemoveLaterEdits();
    // Unlike the cap, RemoveLaterEdits takes file saves as well. Both undone entries are among
    // those removed, so the count returns to 0.
    EXPECT_EQ(JournalNames(), (QStringList{"prepared"}));
    EXPECT_EQ(App.LastUserEditIndex(), 0);

    Add(udNarrative, 0, QStringLiteral("a"));
    Add(udFileSave, 0, QStringLiteral("b"));
    Add(udNarrative, 0, QStringLiteral("c"));
    App.SetLastUserEditIndex(2);
    UndoUI->RemoveUndoneEdits();
    // "c" and "b" were the two undone entries. Only "c" goes, as "b" is a file save, and the count
    // is still reset, so "b" is in effect again.
    EXPECT_EQ(JournalNames(), (QStringList{"b", "a", "prepared"}));
    EXPECT_EQ(App.LastUserEditIndex(), 0);
}

TEST_F(History, HistoryOffOrDuringUndoRecordsNothing)
{
    UndoUI->SetEnableHistory(false);
    EXPECT_EQ(UndoUI->CreateUserEdit(udNarrative, QStringLiteral("a"), QStringLiteral("b"), wtNarrative), nullptr);
    UndoUI->SetEnableHistory(true);
    // Undoing changes the bill too; were that recorded, each undo would add an entry to the
    // journal it is working through.
    UndoUI->SetUndoInProgress(true);
    EXPECT_EQ(UndoUI->CreateUserEdit(udAddItem, dtFeeEarners, {}, wtNone), nullptr);
    UndoUI->SetUndoInProgress(false);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    EXPECT_EQ(UndoUI->HistoryReport(), QStringLiteral("No History Items recorded"));
}

TEST_F(History, ControlChangesAreRecordedOutsideReplacementsAndUpdates)
{
    // Starts from an empty journal, so that the count at the end covers this test's calls alone.
    kr::UserEdits().Clear();
    TUserEdit* E = UndoUI->CreateUserEditFromControl(udOption, wtFiles, QStringLiteral("Show VAT"),
                                                     QStringLiteral("No"), QStringLiteral("Yes"),
                                                     QStringLiteral("Options-General"));
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(kr::UserEditAt(0), E);
    EXPECT_EQ(E->UndoType(), udOption);
    EXPECT_EQ(E->WindowType(), wtFiles);
    EXPECT_EQ(E->Field(), QStringLiteral("Show VAT"));
    EXPECT_EQ(E->OldValue(), QStringLiteral("No"));
    EXPECT_EQ(E->NewValue(), QStringLiteral("Yes"));
    EXPECT_EQ(E->Section(), QStringLiteral("Options-General"));

    UndoUI->SetReplacementInProgress(true);
    EXPECT_EQ(UndoUI->CreateUserEditFromControl(udAdvEdit, wtFiles, {}, {}, QStringLiteral("x"), {}), nullptr);
    UndoUI->SetReplacementInProgress(false);
    // Every BeginUpdate needs its EndUpdate, or changes after it would go unrecorded.
    UndoUI->BeginUpdate();
    EXPECT_EQ(UndoUI->CreateUserEditFromControl(udValue, wtFiles, {}, QStringLiteral("1"), QStringLiteral("2"), {}),
              nullptr);
    UndoUI->EndUpdate();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
}

TEST_F(History, MultiValuedPropertyChangesNameTheirProperty)
{
    kr::UserEdits().Clear();
    TkrDataList* Parts = Cur.Bill()->Parts();
    Parts->Add(nullptr, -1);
    // The second of the two parts is used, so that its position, 1, cannot be mistaken for a
    // default of 0.
    auto* Part = static_cast<TkrObj*>(Parts->Add(nullptr, -1));
    const struct
    {
        int32_t PropID;
        const char* Field;
    } Cases[] = {{67, "Work Type"}, {72, "Phase Type"}};
    // The caller passes only the number of the property; the field's text is found from it.
    for (const auto& C : Cases) {
        TUserEdit* E = UndoUI->CreateUserEditForMVPropChange(Part, dtParts, C.PropID, 0, 2, QStringLiteral("old"),
                                                             QStringLiteral("new"), wtNone);
        ASSERT_NE(E, nullptr) << C.Field;
        EXPECT_EQ(E->UndoType(), udPropChange);
        EXPECT_EQ(E->Field(), QString::fromLatin1(C.Field));
        EXPECT_EQ(E->PropID(), C.PropID);
        EXPECT_EQ(E->OldPropValue(), 0);
        EXPECT_EQ(E->NewPropValue(), 2);
        EXPECT_EQ(E->OldValue(), QStringLiteral("old"));
        EXPECT_EQ(E->NewValue(), QStringLiteral("new"));
        // Until the grid filters, the row is the list position.
        EXPECT_EQ(E->ItemNumber(), 1);
        EXPECT_TRUE(E->SameItemID(Part));
    }
    // One entry for each case: adding the two parts straight to the list recorded nothing.
    EXPECT_EQ(kr::UserEdits().Count(), 2);
    UndoUI->SetRedoInProgress(true);
    EXPECT_EQ(UndoUI->CreateUserEditForMVPropChange(Part, dtParts, 67, 0, 1, {}, {}, wtNone), nullptr);
    UndoUI->SetRedoInProgress(false);
}

TEST_F(History, SavedFilesAndBackupsFollowTheirFiles)
{
    QTemporaryDir Dir;
    const QString Stem = Dir.filePath(QStringLiteral("case.c"));
    for (const char* N : {"01", "02", "03"}) {
        // Opening for writing creates an empty file, and the QFile closes it at the end of each
        // turn.
        QFile F(Stem + QLatin1String(N));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    TUserEdit::LoadBackupFiles(Stem, 10);
    // The backups are listed in the order of their numbers, with 01 at position 0.
    ASSERT_EQ(JournalNames(), (QStringList{Stem + "01", Stem + "02", Stem + "03"}));
    EXPECT_EQ(kr::UserEditAt(0)->Field(), QStringLiteral("Prev"));
    EXPECT_TRUE(kr::UserEditAt(0)->OldValue().startsWith(QStringLiteral("FileDate: ")));
    // An empty name loads nothing and leaves the entries already there.
    TUserEdit::LoadBackupFiles(QString(), 10);
    EXPECT_EQ(kr::UserEdits().Count(), 3);

    // Rotation: 03 deleted, 02 renamed to 03, 01 to 02 (any case matches).
    const double Date1 = kr::UserEditAt(0)->FileDate();
    const double Date2 = kr::UserEditAt(1)->FileDate();
    const double Date3 = kr::UserEditAt(2)->FileDate();
    App.SetLastUserEditIndex(3);
    TUserEdit::UpdateSavedFile(usfDelete, Stem + "03", Date3, QString());
    // All three were counted as undone, so deleting one takes the count to 2.
    EXPECT_EQ(App.LastUserEditIndex(), 2);
    // The highest number is freed first, so no two entries hold the same name at any step.
    TUserEdit::UpdateSavedFile(usfRename, (Stem + "02").toUpper(), Date2, Stem + "03");
    TUserEdit::UpdateSavedFile(usfRename, Stem + "01", Date1, Stem + "02");
    EXPECT_EQ(JournalNames(), (QStringList{Stem + "02", Stem + "03"}));
    // A date that differs matches nothing.
    TUserEdit::UpdateSavedFile(usfDelete, Stem + "02", Date1 + 1, QString());
    EXPECT_EQ(kr::UserEdits().Count(), 2);
}
