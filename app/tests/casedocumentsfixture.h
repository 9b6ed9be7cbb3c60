// What the tests that write the documents of a whole case file share, as
// the program writes them: a Karvell of the test's own (exported documents
// beside the case file), prompts answered by script, a preview without a
// window, the data classes and every folder's document writers registered,
// the installed templates, the export engine, phases named by the open bill
// as the hub names them, and a case file opened as the user opens it and
// made the current one.
#pragma once

#include "app/dataclasses.h"
#include "budget/export/budgetwriter.h"
#include "core/casefile/current.h"
#include "core/casefile/openbillcoding.h"
#include "core/framework/karvell.h"
#include "core/model/workhub.h"
#include "export/engine/tests/exportfilefixture.h"
#include "forms/export/reportwriter.h"
#include "legalaid/export/claimwriter.h"

namespace kr::test {

// The code helpers read the open bill, as the program's hub has them.
class TOpenBillWorkUI final : public TWorkUIService
{
public:
    const kr::CodingBill* CodingBill() const override { return Current->Bill() ? &FCoding : nullptr; }

private:
    TOpenBillCoding FCoding;
};

class CaseDocuments : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        RegisterDataClasses();
        RegisterLegalAidDocumentWriters();
        RegisterBudgetDocumentWriters();
        RegisterFormsDocumentWriters();
        Previous = InstallCurrent(&Cur);
        PreviousWorkUI = InstallWorkUIService(&Work);
        App.Options().SetExportedDocumentsLocation(edlSameAsFile);
    }
    void TearDown() override
    {
        InstallWorkUIService(PreviousWorkUI);
        InstallCurrent(Previous);
        Karvell->SetBudgetEdition(false);
        TemplateStore::TearDown();
    }

    // The case file Name opened and made the current file.
    void Load(const QString& Name)
    {
        auto File = kr::LoadCaseFileDocument(Name, false, true);
        ASSERT_NE(File, nullptr) << Name.toStdString();
        Cur.SetMyFile(std::move(File));
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Name);
    }
    krBillExportOptions::TBillExportOptions* Choices()
    {
        return dynamic_cast<krBillExportOptions::TBillExportOptions*>(Cur.Bill()->ExportOptions());
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TPreviewUI Viewer;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TOpenBillWorkUI Work;
    TWorkUIService* PreviousWorkUI = nullptr;
    QTemporaryDir Dir;
    TExportEngine Engine;
};

} // namespace kr::test
