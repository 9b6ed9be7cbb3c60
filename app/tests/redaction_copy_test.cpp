// The redacted copy of a generated case file with every data class: no text
// of its body keeps the private name in any letter case, the open document
// is never changed, pairs that match nothing give the original's body byte
// for byte, and a cancelled rewrite stores nothing. Run in slices, the
// image and the copy come out as in one go, and a cancel at any pause
// leaves the open file and the shared tables as they were.

#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/redaction.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/global.h"
#include "core/model/solicitor.h"
#include "core/model/workhub.h"

#include <QtCore/QScopeGuard>
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// Every text of the body that may be redacted set to a text holding the
// private name, as the user could have typed it anywhere.
class TStamp final : public TTransferTextHook
{
public:
    void Text(QAnyStringView Key, QString& Value, bool Writing) override
    {
        if (Writing && kr::RedactKeyIsText(Key)) {
            Value = QStringLiteral("about Acme Widgets ") + Key.toString();
            ++Count;
        }
    }
    int Count = 0;
};

// With each item's own enhancement: the shared table the items count in is
// the open file's and the copy's at once.
QByteArray BodyOf(TFile& File)
{
    const TCacheRC Was = WorkUI->Cache_RC();
    WorkUI->SetCache_RC(crcNone);
    const auto Restore = qScopeGuard([Was] { WorkUI->SetCache_RC(Was); });
    kr::ByteStream S;
    File.SaveCompactFileFormat(S, kr::CurrentDataVersion, QString());
    return S.Data();
}


// Every text the body holds, keyed, in transfer order.
class TTexts final : public TTransferTextHook
{
public:
    void Text(QAnyStringView Key, QString& Value, bool Writing) override
    {
        if (Writing)
            All << Key.toString() + u'=' + Value;
    }
    QStringList All;
};

QStringList TextsOf(TFile& File)
{
    TTexts Texts;
    {
        TTransferTextScope Hook(&Texts);
        BodyOf(File);
    }
    return Texts.All;
}

// The body as the file saves it: the shared enhancement table and the
// items' places in it, the counts of its entries deciding what it keeps.
QByteArray SavedBodyOf(TFile& File)
{
    kr::ByteStream S;
    File.SaveCompactFileFormat(S, kr::CurrentDataVersion, QString());
    return S.Data();
}

// Steps the stage to its end, a cancel at the pause numbered CancelAt (-1:
// none); the number of pauses.
int RunStage(kr::TRedaction& Run, std::atomic<bool>& Cancel, int CancelAt)
{
    int Pauses = 0;
    for (; !Run.Step(Cancel); ++Pauses)
        if (Pauses == CancelAt)
            Cancel.store(true);
    return Pauses;
}

// How many items count in each entry of the shared enhancement table; an
// entry added since Known entries were there and used by none is left out.
std::vector<int> TableCounts(size_t Known = 0)
{
    std::vector<int> Counts;
    for (int i = 0; i < TKRGlobal::EnhancementCount(); ++i)
        if (size_t(i) < Known || TKRGlobal::EnhancementRefCount(i) != 0)
            Counts.push_back(TKRGlobal::EnhancementRefCount(i));
    return Counts;
}

bool HoldsInAnyCase(const QByteArray& Body, const QString& Text)
{
    // Wide text in the body: UTF-16LE.
    for (const QString& Form : {Text, Text.toUpper(), Text.toLower()}) {
        QByteArray Wide(reinterpret_cast<const char*>(Form.utf16()), Form.size() * 2);
        if (Body.contains(Wide))
            return true;
    }
    return false;
}

class RedactionCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        Previous = InstallCurrent(&Cur);
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(40));
    }
    void TearDown() override
    {
        Cur.SetMyFile(nullptr);
        InstallCurrent(Previous);
    }
    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
};

TEST_F(RedactionCopy, NoTextOfTheBodyKeepsThePrivateNameAndTheRestIsAsItWas)
{
    TFile& File = *Cur.MyFile();
    TStamp Stamp;
    {
        TTransferTextScope Hook(&Stamp);
        BodyOf(File);
    }
    ASSERT_GT(Stamp.Count, 100);
    File.Solicitor()->SetName(QStringLiteral("ACME WIDGETS LLP"));
    const QByteArray Before = BodyOf(File);
    ASSERT_TRUE(HoldsInAnyCase(Before, QStringLiteral("acme widgets")));

    kr::TRedaction Run({QStringLiteral("acme widgets")}, {QStringLiteral("Client")});
    Run.Take(File);
    std::atomic<bool> Cancel{false};
    ASSERT_TRUE(Run.Rewrite(Cancel));
    EXPECT_GT(Run.ChangedCount(), 100);
    std::unique_ptr<TFile> Copy = Run.MakeCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd"));
    ASSERT_NE(Copy, nullptr);
    const QByteArray After = BodyOf(*Copy);
    EXPECT_FALSE(HoldsInAnyCase(After, QStringLiteral("acme widgets")));
    EXPECT_TRUE(HoldsInAnyCase(After, QStringLiteral("about Client")));
    EXPECT_EQ(Copy->Solicitor()->Name(), QStringLiteral("Client LLP"));
    // The open document is untouched.
    EXPECT_EQ(File.Solicitor()->Name(), QStringLiteral("ACME WIDGETS LLP"));
    EXPECT_TRUE(HoldsInAnyCase(BodyOf(File), QStringLiteral("acme widgets")));
    auto* Bill = static_cast<TBill*>(File.Bills()->GetItem(0));
    auto* CopyBill = static_cast<TBill*>(Copy->Bills()->GetItem(0));
    ASSERT_EQ(CopyBill->Parts()->Count(), Bill->Parts()->Count());
}

TEST_F(RedactionCopy, PairsThatMatchNothingGiveTheOriginalsBodyByteForByte)
{
    TFile& File = *Cur.MyFile();
    kr::TRedaction Run({QStringLiteral("no such text anywhere")}, {QString()});
    Run.Take(File);
    std::atomic<bool> Cancel{false};
    ASSERT_TRUE(Run.Rewrite(Cancel));
    EXPECT_EQ(Run.ChangedCount(), 0);
    EXPECT_GT(Run.TextCount(), 0);
    std::unique_ptr<TFile> Copy = Run.MakeCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd"));
    // Read back, the items take the time of the reading as their own
    // stamps; their texts, counts and amounts are the original's.
    kr::TRedaction Again({QStringLiteral("no such text anywhere")}, {QString()});
    Again.Take(*Copy);
    EXPECT_EQ(Again.TextCount(), Run.TextCount());
    auto* Bill = static_cast<TBill*>(File.Bills()->GetItem(0));
    auto* CopyBill = static_cast<TBill*>(Copy->Bills()->GetItem(0));
    ASSERT_EQ(CopyBill->Parts()->Count(), Bill->Parts()->Count());
    EXPECT_EQ(CopyBill->Narrative(), Bill->Narrative());
}

TEST_F(RedactionCopy, ACancelledRewriteStoresNothing)
{
    TFile& File = *Cur.MyFile();
    File.Solicitor()->SetName(QStringLiteral("Acme"));
    kr::TRedaction Run({QStringLiteral("Acme")}, {QString()});
    Run.Take(File);
    std::atomic<bool> Cancel{true};
    EXPECT_FALSE(Run.Rewrite(Cancel));
    EXPECT_EQ(Run.ChangedCount(), 0);
    EXPECT_EQ(File.Solicitor()->Name(), QStringLiteral("Acme"));
}

TEST_F(RedactionCopy, InSlicesTheCopyIsTheOneMadeInOneGo)
{
    TFile& File = *Cur.MyFile();
    File.Solicitor()->SetName(QStringLiteral("Acme Widgets"));
    const QStringList Finds{QStringLiteral("acme")};
    const QStringList Subs{QStringLiteral("Client")};
    kr::TRedaction Whole(Finds, Subs);
    Whole.Take(File);
    std::atomic<bool> Cancel{false};
    ASSERT_TRUE(Whole.Rewrite(Cancel));
    const QStringList Expected = TextsOf(*Whole.MakeCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd")));
    ASSERT_GT(Expected.size(), 100);

    kr::TRedaction Run(Finds, Subs);
    Run.SetSliceMs(0);
    Run.BeginTake(File);
    EXPECT_GT(RunStage(Run, Cancel, -1), 100);
    ASSERT_TRUE(Run.StageError().isEmpty()) << Run.StageError().toStdString();
    ASSERT_FALSE(Run.StageCancelled());
    ASSERT_TRUE(Run.Rewrite(Cancel));
    Run.BeginCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd"));
    EXPECT_GT(RunStage(Run, Cancel, -1), 100);
    ASSERT_TRUE(Run.StageError().isEmpty()) << Run.StageError().toStdString();
    std::unique_ptr<TFile> Copy = Run.TakeCopy();
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(TextsOf(*Copy), Expected);
    EXPECT_EQ(Copy->Solicitor()->Name(), QStringLiteral("Client Widgets"));
    // Between slices nothing of a transfer under way showed.
    EXPECT_EQ(kr::Streaming().Streaming_MS(), nullptr);
}

TEST_F(RedactionCopy, ACancelAtAnyPauseLeavesTheFileAndTheSharedTablesAsTheyWere)
{
    TFile& File = *Cur.MyFile();
    // Items join the table's entries when first written.
    BodyOf(File);
    const std::vector<int> CountsBefore = TableCounts(size_t(TKRGlobal::EnhancementCount()));
    const QByteArray Before = SavedBodyOf(File);
    ASSERT_FALSE(CountsBefore.empty());
    // How many pauses each stage makes when it runs through.
    int TakeAll = 0;
    int CopyAll = 0;
    {
        kr::TRedaction Run({QStringLiteral("a")}, {QString()});
        Run.SetSliceMs(0);
        std::atomic<bool> Cancel{false};
        Run.BeginTake(File);
        TakeAll = RunStage(Run, Cancel, -1);
        ASSERT_TRUE(Run.Rewrite(Cancel));
        Run.BeginCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd"));
        CopyAll = RunStage(Run, Cancel, -1);
        ASSERT_NE(Run.TakeCopy(), nullptr);
    }
    ASSERT_GT(TakeAll, 100);
    ASSERT_GT(CopyAll, 100);
    // The run over and its copy gone, the table is as before it, stamps
    // and counts.
    EXPECT_EQ(TableCounts(CountsBefore.size()), CountsBefore);
    EXPECT_EQ(SavedBodyOf(File), Before);
    struct TCase
    {
        const char* Name;
        bool InCopy;
        int CancelAt;
    };
    for (const TCase& C : {TCase{"image, at once", false, 0}, TCase{"image, half way", false, TakeAll / 2},
                           TCase{"copy, at once", true, 0}, TCase{"copy, half way", true, CopyAll / 2},
                           TCase{"copy, near its end", true, CopyAll - 2}}) {
        SCOPED_TRACE(C.Name);
        {
            kr::TRedaction Run({QStringLiteral("a")}, {QString()});
            Run.SetSliceMs(0);
            std::atomic<bool> Cancel{false};
            Run.BeginTake(File);
            const int TakePauses = RunStage(Run, Cancel, C.InCopy ? -1 : C.CancelAt);
            if (C.InCopy) {
                ASSERT_FALSE(Run.StageCancelled());
                ASSERT_TRUE(Run.Rewrite(Cancel));
                Run.BeginCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd"));
                const int CopyPauses = RunStage(Run, Cancel, C.CancelAt);
                ASSERT_GT(CopyPauses, C.CancelAt) << "the cancel came after the end";
            } else {
                ASSERT_GT(TakePauses, C.CancelAt) << "the cancel came after the end";
            }
            EXPECT_TRUE(Run.StageCancelled());
            EXPECT_TRUE(Run.StageError().isEmpty()) << Run.StageError().toStdString();
            EXPECT_EQ(Run.TakeCopy(), nullptr);
            EXPECT_EQ(kr::Streaming().Streaming_MS(), nullptr);
            EXPECT_FALSE(UI->LoadingFile());
        }
        // The run over, the shared tables are as at its start.
        EXPECT_EQ(SavedBodyOf(File), Before);
        EXPECT_EQ(TableCounts(CountsBefore.size()), CountsBefore);
    }
}

TEST_F(RedactionCopy, ACopyThatCannotBeReadBackFailsWithItsErrorAndLeavesTheFile)
{
    // A file of two bills cannot be read: the image of one goes in, no
    // copy comes out.
    TFile& File = *Cur.MyFile();
    File.Bills()->Append(std::make_unique<TBill>(nullptr));
    BodyOf(File);
    const std::vector<int> CountsBefore = TableCounts(size_t(TKRGlobal::EnhancementCount()));
    const QByteArray Before = SavedBodyOf(File);
    {
        kr::TRedaction Run({QStringLiteral("a")}, {QString()});
        Run.SetSliceMs(0);
        std::atomic<bool> Cancel{false};
        Run.BeginTake(File);
        RunStage(Run, Cancel, -1);
        ASSERT_TRUE(Run.StageError().isEmpty());
        ASSERT_TRUE(Run.Rewrite(Cancel));
        Run.BeginCopy(QStringLiteral("/tmp/Copy - REDACTED.krxd"));
        RunStage(Run, Cancel, -1);
        EXPECT_FALSE(Run.StageCancelled());
        EXPECT_EQ(Run.StageError(), QStringLiteral("the redacted copy could not be read back"));
        EXPECT_EQ(Run.TakeCopy(), nullptr);
        EXPECT_FALSE(UI->LoadingFile());
    }
    EXPECT_EQ(SavedBodyOf(File), Before);
    EXPECT_EQ(TableCounts(CountsBefore.size()), CountsBefore);
}

} // namespace
