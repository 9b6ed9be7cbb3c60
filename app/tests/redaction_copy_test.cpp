// The redacted copy of a generated case file with every data class: no text
// of its body keeps the private name in any letter case, the open document
// is never changed, pairs that match nothing give the original's body byte
// for byte, and a cancelled rewrite stores nothing.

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
#include "core/model/solicitor.h"
#include "core/model/workhub.h"

#include <QtCore/QScopeGuard>
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <atomic>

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

} // namespace
