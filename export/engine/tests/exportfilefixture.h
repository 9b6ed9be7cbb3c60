// What the tests of one export file share: a case file with a bill made
// the current one, its own template registry with test column bills and an
// electronic-bill template installed, and a preview window without a window.
#pragma once

#include <stdexcept>

#include "export/engine/exportfile.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/party.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/billmodel/tests/recordingcolumnbill.h"
#include "export/engine/exportengine.h"
#include "export/engine/tests/templatefixture.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/billcompanions.h"
#include "tests/support/recordingui.h"
#include "writers/previewservice.h"
#include "writers/rtfengine.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kr::test {

// A column bill that writes one line naming the case's first party.
class TTestColumnBill final : public TRecordingColumnBill
{
public:
    TTestColumnBill(const QString& TemplateName, const QString&, const QString&, bool CLS, bool IP, bool, bool, bool,
                    const QString&, TGridObject* = nullptr)
        : TRecordingColumnBill(TemplateName, CLS, IP)
    {
    }
    void RTFExport(TExportingDocument* Doc) override
    {
        TExportingTemplate::RTFExport(Doc);
        ++Exports;
        if (Throw)
            throw std::runtime_error("the writer failed");
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(QStringLiteral("Fixture bill of ") + Name(), pkNone, paLeft);
    }
    static inline int Exports = 0;
    static inline bool Throw = false;
};

class TTestEBill final : public TEBillXMLTemplate
{
public:
    using TEBillXMLTemplate::TEBillXMLTemplate;
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override
    {
        TEBillXMLTemplate::BuildEBill(Doc, Preview, WantVisual);
    }
};

// The preview window an export fills, without a window.
class TPreviewUI final : public TExportUIService
{
public:
    TPreviewUI() { FPrevious = InstallExportUIService(this); }
    ~TPreviewUI() override { InstallExportUIService(FPrevious); }
    bool LaunchWP(const QString& FileName) override
    {
        Launched << FileName;
        return true;
    }
    void ShowStatus(const QString& Text) override { Status << Text; }
    TPreviewService* PreviewWindow() override { return &Preview; }
    THeadlessPreview Preview;
    QStringList Launched;
    QStringList Status;

private:
    TExportUIService* FPrevious = nullptr;
};

class ExportRun : public kr::test::TemplateStore
{
protected:
    void SetUp() override
    {
        kr::test::TemplateStore::SetUp();
        kr::RegisterTemplateClass(Q("T3ColTable"), &kr::MakeTemplate<TTestColumnBill>);
        kr::RegisterTemplateClass(Q("TJBillXMLTemplate"), &kr::MakeTemplate<TTestEBill>);
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        App.Options().SetExportedDocumentsLocation(edlSameAsFile);
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1))->SetDescription(Q("Harbour Ltd"));
        TTemplateFunding IP;
        IP.IP = true;
        for (const char* Name : {"3 Column IP Bill", "Second Bill", "Third Bill"})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q("T3ColTable"), Q("Bills"), 0, IP, QString(), QString()),
                      nullptr);
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test E-Bill"), Q("TJBillXMLTemplate"), Q("Electronic Bills"), 0,
                                               IP, QString(), QString()),
                  nullptr);
        Choices()->SetBill(true);
        Choices()->SetBillTemplate(Q("3 Column IP Bill"));
        TTestColumnBill::Exports = 0;
        TTestColumnBill::Throw = false;
    }
    void TearDown() override
    {
        InstallCurrent(Previous);
        kr::test::TemplateStore::TearDown();
    }
    krBillExportOptions::TBillExportOptions* Choices()
    {
        return dynamic_cast<krBillExportOptions::TBillExportOptions*>(Cur.Bill()->ExportOptions());
    }
    TJBill* JBill() { return dynamic_cast<TJBill*>(Cur.Bill()->CaseDetails()->JBill()); }
    // One file written directly, as the run asks for it.
    TExportingTemplate* WriteOne(TExportDocuments Doc, const char* Template, TExportDocType Type, TPreviewType Preview)
    {
        TExportFileRequest R;
        R.FName = Dir.filePath(QStringLiteral("Harbour v Quay (%1).rtf").arg(Q(Template)));
        R.FileType = Type;
        R.Preview = Preview;
        R.Doc = Doc;
        R.Template = Q(Template);
        return kr::DefaultExportFileWriter().ExportFile(Engine, R);
    }

    TTestKarvell App;
    TRecordingUI UI;
    TScriptedPrompt Prompts;
    TPreviewUI Viewer;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Dir;
    TExportEngine Engine;
};

} // namespace kr::test
