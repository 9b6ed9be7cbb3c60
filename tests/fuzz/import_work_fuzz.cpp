// The import run over the tree of any input (its schema check skipped):
// the items built into a small fixture bill's pending work with the options
// the last byte picks. Any input must end in a finished or refused run,
// the import flag clear, never a crash or a hang.
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/krxml.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "export/options/exportoptionsclasses.h"
#include "import/cmsio.h"
#include "tests/fuzz/fuzzsupport.h"
#include "windows/editors/editorsdataclasses.h"

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int Argc = 1;
    static char Name[] = "fuzz_import_work";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    static const bool Registered = [] {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterEditorsDataClasses();
        RegisterExportOptionsClasses();
        static kr::fuzz::TSilentPrompt Silent;
        InstallPromptService(&Silent);
        return true;
    }();
    (void)Registered;
    // Never freed: the case must not outlive the program's own statics at
    // exit.
    static TCurrent& Cur = *new TCurrent;
    static TCurrent* const Previous = InstallCurrent(&Cur);
    (void)Previous;
    if (Size == 0)
        return 0;
    const uint8_t Options = Data[Size - 1];
    Cur.NewFile();
    kr::UserEdits().Clear();
    TBill* Bill = Cur.Bill();
    Bill->Parts()->Add(nullptr, -1);
    static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Acme"));

    TCMSIO Importer;
    if (!Importer.XMLTree().TryLoadFromBytes(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size))))
        return 0;
    Importer.SetCreateParties(Options & 1);
    Importer.SetAssignToParts(Options & 2);
    Importer.SetUseSpecPart(Options & 4);
    Importer.SetCreateCategoriesAndRates(Options & 8);
    Importer.SetAssignToParties(Options & 16);
    Importer.SetAssignToLocations(Options & 32);
    Importer.SetCreateContingentPhase(Options & 64);
    Importer.SetAssignPTAs(TImportPTAType((Options >> 6) % 3));
    Importer.ImportWork(Bill->PendingAtts(), Bill->PendingDisbs());
    if (WorkUI->CMSImportInProgress())
        std::abort();
    return 0;
}
