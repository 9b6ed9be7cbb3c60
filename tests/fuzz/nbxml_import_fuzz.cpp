// The import run over an electronic bill's tree of any input (its schema
// check skipped): the bill's details, parts, team, hearings and work read
// into a small fixture bill with the options the last byte picks. Any input
// must end in a finished run, the import flag clear, never a crash or a
// hang.
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/kroptions.h"
#include "core/framework/krxml.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "export/billmodel/billmodelclasses.h"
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
    static char Name[] = "fuzz_nbxml_import";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    static const bool Registered = [] {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterEditorsDataClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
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
    Importer.SetFileType(ftNBXML);
    Importer.SetCreateParties(Options & 1);
    Importer.SetAssignToParts(Options & 2);
    Importer.SetAssignToLocations(Options & 4);
    Importer.SetCreateContingentPhase(Options & 8);
    Karvell->Options().SetImportBudgetPhases(Options & 16);
    Karvell->Options().SetRoutinesAsStandard(Options & 32);
    Importer.SetAssignPTAs(TImportPTAType((Options >> 6) % 3));
    Importer.ImportWork(Bill->PendingAtts(), Bill->PendingDisbs());
    if (WorkUI->CMSImportInProgress())
        std::abort();
    return 0;
}
