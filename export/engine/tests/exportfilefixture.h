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
#include "export/billmodel/ebillschedules.h"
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
#include "writers/xlsx/xlsxinjector.h"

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
    // The unnamed parameters are accepted and dropped: just the name and the CLS and IP flags
    // reach the base, so a group or location given at installation has no effect on this bill.
    TTestColumnBill(const QString& TemplateName, const QString&, const QString&, bool CLS, bool IP, bool, bool, bool,
                    const QString&, TGridObject* = nullptr)
        : TRecordingColumnBill(TemplateName, CLS, IP)
    {
    }
    void RTFExport(TExportingDocument* Doc) override
    {
        // Names TExportingTemplate directly, so an RTFExport in the nearer base
        // TRecordingColumnBill would be bypassed.
        TExportingTemplate::RTFExport(Doc);
        // Counted before the throw, so an export that fails still adds one.
        ++Exports;
        if (Throw)
            throw std::runtime_error("the writer failed");
        // Without an open RTF writer nothing is written and Destination keeps the value of the
        // export before, which is why SetUp resets it.
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter()) {
            Destination = RTF->Destination();
            RTF->Para(QStringLiteral("Fixture bill of ") + Name(), pkNone, paLeft);
        }
    }
    // Static because the registry builds the templates and a test holds no instance to ask. The
    // counts add up over every bill of this class.
    static inline int Exports = 0;
    // The word processor the last export wrote for.
    static inline TWPDestination Destination = wpdUnknown;
    // While true, each RTFExport of this class throws after it has been counted and before it
    // touches the writer.
    static inline bool Throw = false;
};

// Inherits the base constructors so that kr::MakeTemplate can build it, and passes BuildEBill on
// with its arguments unchanged, so the electronic bill is the one the base class makes.
class TTestEBill final : public TEBillXMLTemplate
{
public:
    using TEBillXMLTemplate::TEBillXMLTemplate;
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override
    {
        TEBillXMLTemplate::BuildEBill(Doc, Preview, WantVisual);
    }
};

// A workbook bill that fills its shipped workbook through the filler the
// export opened: the template's name and the document's part references.
class TTestWorkbookBill final : public TXLSXTemplate
{
public:
    TTestWorkbookBill(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* Parent = nullptr)
        : TXLSXTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, Parent)
    {
        // These three settings make the template a workbook bill that can be previewed and asks
        // for no electronic bill. The empty BuildEBill below agrees with the last of them.
        SetCanDoXLS(true);
        FCanPreviewExcel = true;
        SetWantEBillExport(false);
    }
    void BuildEBill(TExportingDocument*, bool, bool) override {}
    QString XLSXTemplateName(TExportingDocument*, bool) override { return Shipped; }
    QList<double> PreviewInfo() const override { return {1.5, 2.5}; }
    int32_t PageOffset() const override { return 3; }
    void XLSExport(TExportingDocument* Doc, bool Preview) override
    {
        // The base export runs first and the filler is fetched after it. Without a filler the
        // method returns with no cell written.
        TXLSXTemplate::XLSExport(Doc, Preview);
        TXLSXInjector* Filler = kr::ExportXLSXInjector();
        // Counts calls, not filled workbooks: it rises even when there is no filler or no table1.
        ++Fills;
        if (!Filler)
            return;
        TXLSXiStyle Text(Filler);
        StyleTextCell(Text, true);
        // A workbook without table1 is left as it is, with no error.
        if (TXLSXiTable* Table = Filler->FindTable(QStringLiteral("table1"))) {
            Table->AddString(QStringLiteral("Filled by ") + Name(), 2, 4, Text);
            // A document that is not a TJBill writes -1, which cannot be mistaken for a bill with
            // no part references, since that writes 0.
            auto* Bill = dynamic_cast<TJBill*>(Doc);
            Table->AddInteger(Bill ? Bill->Schedules()->PartRefs()->Count() : -1, 6, 4, Text);
        }
    }
    // Static, so a test can name another workbook before the template is built. SetUp does not
    // reset it, so a changed name carries over to later tests.
    static inline QString Shipped = QStringLiteral("Fixture E-Bill.xlsx");
    static inline int Fills = 0;
};

// The preview window an export fills, without a window.
class TPreviewUI final : public TExportUIService
{
public:
    // Installs itself for as long as it lives and keeps the service it displaced. Nested services
    // must be destroyed in the reverse order of their creation, or the wrong one is put back.
    TPreviewUI() { FPrevious = InstallExportUIService(this); }
    ~TPreviewUI() override { InstallExportUIService(FPrevious); }
    bool LaunchWP(const QString& FileName) override
    {
        // Starts no program: the name is kept for the test to read and the launch is reported as a
        // success.
        Launched << FileName;
        return true;
    }
    void ShowStatus(const QString& Text) override { Status << Text; }
    QString DefaultAppPathFor(const QString& Extension) const override
    {
        // The match is exact, so ".RTF" or "rtf" without the dot gets an empty path, as does any
        // other extension.
        return Extension == u".rtf" ? DefaultRTFApp : QString();
    }
    // The window is a member of this object. Callers must not delete it or use it after the
    // service is gone.
    TPreviewService* PreviewWindow() override { return &Preview; }
    THeadlessPreview Preview;
    QString DefaultRTFApp; // what the desktop opens RTF with
    QStringList Launched;
    QStringList Status;

private:
    TExportUIService* FPrevious = nullptr;
};

// Builds the whole setting anew for each test: template classes first, then the current case file,
// then the installed templates and the bill's choices, each step using what the earlier ones set
// up.
class ExportRun : public kr::test::TemplateStore
{
protected:
    void SetUp() override
    {
        kr::test::TemplateStore::SetUp();
        // Registered before the InstallExportTemplate calls below, which name these classes by
        // string.
        kr::RegisterTemplateClass(Q("T3ColTable"), &kr::MakeTemplate<TTestColumnBill>);
        kr::RegisterTemplateClass(Q("TJBillXMLTemplate"), &kr::MakeTemplate<TTestEBill>);
        kr::RegisterTemplateClass(Q("TJBillTemplate"), &kr::MakeTemplate<TTestWorkbookBill>);
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        // The displaced current file is kept so that TearDown can put it back. Cur is a member of
        // the fixture and must not stay installed once the test is over.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        App.Options().SetExportedDocumentsLocation(edlSameAsFile);
        // Together with edlSameAsFile this gives exports a home in the temporary folder, which is
        // removed with the fixture.
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1))->SetDescription(Q("Harbour Ltd"));
        TTemplateFunding IP;
        IP.IP = true;
        // Three names share one class, so exporting all three raises TTestColumnBill::Exports to
        // 3.
        for (const char* Name : {"3 Column IP Bill", "Second Bill", "Third Bill"})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q("T3ColTable"), Q("Bills"), 0, IP, QString(), QString()),
                      nullptr);
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test E-Bill"), Q("TJBillXMLTemplate"), Q("Electronic Bills"), 0,
                                               IP, QString(), QString()),
                  nullptr);
        Choices()->SetBill(true);
        Choices()->SetBillTemplate(Q("3 Column IP Bill"));
        // Static members outlive a test. Without these lines a count or a Throw left on would
        // reach the next one.
        TTestColumnBill::Exports = 0;
        TTestColumnBill::Throw = false;
        TTestColumnBill::Destination = wpdUnknown;
        TTestWorkbookBill::Fills = 0;
    }
    void TearDown() override
    {
        // Puts the earlier file back while Cur still exists, since members are destroyed after
        // TearDown returns.
        InstallCurrent(Previous);
        kr::test::TemplateStore::TearDown();
    }
    // Reads the options from the current bill, so it can be used once NewFile has run in SetUp.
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

    // Members are built from the top down and destroyed from the bottom up, so App is there before
    // the case file and the engine and outlasts both.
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
