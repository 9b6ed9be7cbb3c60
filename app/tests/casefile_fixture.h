// A folder, a hub and settings for the tests of saving and opening case
// files, and builders of documents and of the bytes of a case file.
#pragma once

#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileformat.h"
#include "core/framework/krstream.h"
#include "core/framework/transfer.h"
#include "core/framework/streaming.h"
#include "core/model/global.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// Records what the journal would hear.
class TTestFileUI final : public TFileUIService
{
public:
    // The service that was installed before is kept and put back by the destructor, so objects of
    // this class must end in the reverse order of their making.
    TTestFileUI() { FPrevious = InstallFileUIService(this); }
    ~TTestFileUI() override { InstallFileUIService(FPrevious); }
    // A copy would put the previous service back when it died, while the first object was still
    // meant to be installed.
    TTestFileUI(const TTestFileUI&) = delete;
    TTestFileUI& operator=(const TTestFileUI&) = delete;

    // Entries stand in the order of the calls, so a test can check the order of renames and
    // deletes as well as their names. Tests clear it before the save they look at.
    QStringList Journal;
    // Just the last part of each path is kept, so the expected texts do not depend on the
    // temporary folder: "/tmp/x/case.c01" becomes "case.c01". A value other than usfRename is
    // noted as a delete.
    void UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double, const QString& NewName) override
    {
        if (What == usfRename)
            Journal << QStringLiteral("rename %1 %2").arg(OldName.section(u'/', -1), NewName.section(u'/', -1));
        else
            Journal << QStringLiteral("delete %1").arg(OldName.section(u'/', -1));
    }
    void AddFileSaveEntry(const QString& Description, const QString& FileName, double) override
    {
        Journal << QStringLiteral("saved %1 %2").arg(Description, FileName.section(u'/', -1));
    }
    // The backup series a load offered the journal.
    QStringList BackupStems;
    void LoadBackupFiles(const QString& BackupStem, int) override { BackupStems << BackupStem; }

private:
    TFileUIService* FPrevious = nullptr;
};

class CaseFileOnDisk : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a usable
    // folder.
    void SetUp() override
    {
        RegisterDataClasses();
        ASSERT_TRUE(Dir.isValid());
        App.SetNow(45658.5); // 2 January 2025, noon
    }

    QString Path(const QString& Name) const { return Dir.path() + u'/' + Name; }

    // The cast is unchecked and takes the first bill, so the document must hold at least one.
    static TBill* BillOf(const TFile& File) { return static_cast<TBill*>(File.Bills()->ItemAt(0)); }

    // A document holding something of every kind the file keeps.
    static std::unique_ptr<TFile> FullDocument(int64_t Items = 60)
    {
        auto File = kr::bench::MakeBigCaseFile(Items);
        TBill* Bill = BillOf(*File);
        Bill->EnhancementW()->SetActualValue(rcPreparation, Currency::FromRaw(500000));
        Bill->SaveEnhancement();
        // The second part is taken, so the generated bill needs two or more parts however small
        // Items is.
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(1));
        Part->EnhancementW()->SetActualValue(rcAdvocacy, Currency::FromRaw(250000));
        Part->SaveEnhancement();
        Bill->SuccessFees()->Add(nullptr, -1);
        Bill->Counsel()->Add(nullptr, -1);
        Bill->PendingAtts()->Add(nullptr, -1);
        Bill->CostsBudgetPhases()->Add(nullptr, -1);
        File->LetterNotes()->AddNote(QStringLiteral("Chase the client"), false);
        File->Solicitor()->SetName(QStringLiteral("Smith & Co"));
        File->SetScratchPad(QStringLiteral("Ask about the \u00a3500 invoice"));
        File->AddRedactStringPair(QStringLiteral("Smith"), QStringLiteral("Mr X"));
        // The returned text is dropped; the call is made to move the counter from 0 to 1, which
        // the round trip then looks for.
        File->NextDocsTag();
        File->LastDate()->SetDateStr(QStringLiteral("3/4/2024"));
        return File;
    }

    // A file that cannot be opened gives an empty array, the same as an empty file does.
    static QByteArray ReadAll(const QString& Name)
    {
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    // The assertion leaves this helper and not the test that called it.
    static void WriteAll(const QString& Name, const QByteArray& Bytes)
    {
        QFile F(Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Bytes);
    }

    // The size of the header a save writes with that description.
    static int64_t HeaderSize(const QString& Description = QStringLiteral("User Save"))
    {
        // The size varies with the length of the description; for "User Save" it is 73 bytes.
        TFile Scratch;
        kr::ByteStream S;
        Scratch.WriteFileHeader(S, Description, QString(), kr::CurrentDataVersion);
        return S.Size();
    }
    // The inflated body of a saved file.
    static QByteArray BodyOf(const QByteArray& FileBytes, const QString& Description = QStringLiteral("User Save"))
    {
        // The description must be the one the file was saved with, or the cut falls in the wrong
        // place. The bytes must be at least as long as the header.
        return kr::InflateRaw(QByteArrayView(FileBytes).sliced(HeaderSize(Description)));
    }

    // Members are destroyed from the last to the first: the folder goes first, then the prompts
    // and the file service, and the application object after them.
    TRecordingUI Hub;
    TTestKarvell App;
    TTestFileUI FileHub;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
};
