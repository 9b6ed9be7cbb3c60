// What the export benchmarks share over a generated case file: the open
// case with its settings in a folder of its own, and the stages of one
// bill's export, each timed on its own.
#pragma once

#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/registry.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportwizardoptions.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/rtfengine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kr::bench {

using TClock = std::chrono::steady_clock;

inline double Seconds(TClock::time_point From)
{
    return std::chrono::duration<double>(TClock::now() - From).count();
}

// The process's peak resident memory so far, in KiB.
inline long PeakRssKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

// The process's resident memory now, in KiB (0 where it cannot be read).
inline long RssNowKiB()
{
    long Pages = 0, Resident = 0;
    if (FILE* F = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(F, "%ld %ld", &Pages, &Resident) != 2)
            Resident = 0;
        std::fclose(F);
    }
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Copies From into the folder KARVELL_BENCH_KEEP_PDF_DIR names, as Name, to
// compare the documents of two builds; nothing when it names none.
inline void KeepForComparison(const QString& From, const QString& Name)
{
    const char* Dir = std::getenv("KARVELL_BENCH_KEEP_PDF_DIR");
    if (!Dir)
        return;
    const QString To = QDir(QString::fromLocal8Bit(Dir)).filePath(Name);
    QFile::remove(To);
    QFile::copy(From, To);
}

// Registry, settings and the open case of a generated file of Items, kept
// for the whole run; the bill is chosen for export and the viewer is not
// started. A benchmark registers and installs its templates after.
struct TBigExportCase
{
    explicit TBigExportCase(int64_t Items, const BigBillShape& Shape = {})
    {
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, Dir.filePath(QStringLiteral("user")));
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Dir.filePath(QStringLiteral("machine")));
        qputenv("XDG_DATA_HOME", Dir.filePath(QStringLiteral("data")).toUtf8());
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        Previous = InstallCurrent(&Cur);
        Cur.SetMyFile(MakeBigCaseFile(Items, Shape));
        App.Options().SetExportedDocumentsLocation(edlSameAsFile);
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(QStringLiteral("Big Case.krxd")));
        auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Cur.Bill()->ExportOptions());
        Choices->SetBill(true);
        Engine.WizardOptions().SetViewRTF(false);
    }
    ~TBigExportCase() { InstallCurrent(Previous); }
    TBigExportCase(const TBigExportCase&) = delete;
    TBigExportCase& operator=(const TBigExportCase&) = delete;

    QTemporaryDir Dir;
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TExportEngine Engine;
};

// The bill's export model for T: cleared, given the template's variables,
// its parts committed and its work fed, calculated and sorted.
inline void BuildExportModel(TBill& Bill, TExportingBill& Doc, TExportingTemplate& T)
{
    Doc.Reset();
    Doc.Clear();
    T.SetTemplateVariables(&Doc);
    Bill.CommitExportParts(bekBill, T.SplitCLSIP());
    bool NotClaimed = false;
    Bill.AddWorkToBill(NotClaimed, dtFiles);
}

// Seconds the writing stages took, summed over the passes.
struct TWriteStages
{
    double Walk = 0;     // the bill's walk, with the rows it writes
    double Save = 0;     // the file, made from the writer's lines as an export saves it
    double Assemble = 0; // the whole document's bytes at once, as a preview asks for them
};

// Writes Doc through T to FName, adding each stage's time to Stages. The
// file is saved first, as an export saves it; the bytes a preview asks for
// are timed after, so they do not stand in for the save's own work.
inline void WriteBillTimed(TExportEngine& Engine, TExportingTemplate& T, TExportingBill& Doc, const QString& FName,
                           TWriteStages& Stages)
{
    TkrRTFEngine& RTF = Engine.CreateRTF();
    RTF.SetFileName(FName);
    auto Start = TClock::now();
    T.ApplyFontSettings();
    T.RTFExport(&Doc);
    Stages.Walk += Seconds(Start);
    Start = TClock::now();
    RTF.SaveToFile();
    Stages.Save += Seconds(Start);
    Start = TClock::now();
    benchmark::DoNotOptimize(RTF.RTFBytes());
    Stages.Assemble += Seconds(Start);
    T.RestoreCLSIPState();
    Engine.FreeRTF();
}

} // namespace kr::bench
