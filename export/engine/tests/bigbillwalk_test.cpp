// A generated case exported as a bill through one export file: the column
// bill's walk reaches the items of every kind, numbers them in order with
// the hub's counters, and the rows it writes are in the saved document.
#include "bench/support/bigbill.h"
#include "export/engine/tests/exportfilefixture.h"
#include "tests/support/countingnumbers.h"

#include <algorithm>

namespace kr::test {
namespace {

// Logs the walk, and writes each attendance line as a marked table row.
class TRowColumnBill final : public TRecordingColumnBill
{
public:
    TRowColumnBill(const QString& TemplateName, const QString&, const QString&, bool CLS, bool IP, bool, bool, bool,
                   const QString&, TGridObject* = nullptr)
        : TRecordingColumnBill(TemplateName, CLS, IP)
    {
    }
    void RTFExport(TExportingDocument* Doc) override
    {
        Log.clear();
        TRecordingColumnBill::RTFExport(Doc);
        LastLog = Log;
    }
    void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                              TExportingBillPart* Part, bool DoColumns, bool DoNumber, bool DoIndent, bool DoAmount,
                              bool DoSchedules, bool DoAmountLines, bool DoColumnLines, bool DoBlankLineBefore,
                              TDummyExport DummyExport, TClaimType CLSIP, const QStringList* Notes) override
    {
        TRecordingColumnBill::ExportAttendanceLine(Desc, Amount, Obj, Part, DoColumns, DoNumber, DoIndent, DoAmount,
                                                   DoSchedules, DoAmountLines, DoColumnLines, DoBlankLineBefore,
                                                   DummyExport, CLSIP, Notes);
        TkrRTFEngine* RTF = kr::ExportRTFWriter();
        if (!RTF || DummyExport == deExplore)
            return;
        RTF->CellDef(1000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF->CellContents(QStringLiteral("ItemRow"), pkNone, paLeft);
        RTF->CellDef(8000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF->CellContents(Desc, pkNone, paLeft);
        RTF->MakeRow(0, 0, false, pkNone, -1);
    }
    static inline QStringList LastLog;
};

class BigBillWalk : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        kr::RegisterTemplateClass(Q("T3ColTable"), &kr::MakeTemplate<TRowColumnBill>);
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        Previous = InstallCurrent(&Cur);
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(40));
        App.Options().SetExportedDocumentsLocation(edlSameAsFile);
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Big Case.krxd")));
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("3 Column IP Bill"), Q("T3ColTable"), Q("Bills"), 0, IP, QString(),
                                               QString()),
                  nullptr);
        dynamic_cast<krBillExportOptions::TBillExportOptions*>(Cur.Bill()->ExportOptions())->SetBill(true);
        TRowColumnBill::LastLog.clear();
    }
    void TearDown() override
    {
        InstallCurrent(Previous);
        TemplateStore::TearDown();
    }
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Dir;
    TExportEngine Engine;
    TCountingExportNumbers Numbers;
};

TEST_F(BigBillWalk, TheItemLinesReachTheSavedDocument)
{
    TExportFileRequest R;
    R.FName = Dir.filePath(Q("Big Case (3 Column IP Bill).rtf"));
    R.FileType = edtRTF;
    R.Doc = edBill;
    R.Template = Q("3 Column IP Bill");
    // Twice: the second export starts from the state the first put back.
    for (int Run = 0; Run < 2; ++Run) {
        ASSERT_NE(kr::DefaultExportFileWriter().ExportFile(Engine, R), nullptr);
        const QStringList& Log = TRowColumnBill::LastLog;
        const auto Count = [&](const char* Prefix) {
            return std::count_if(Log.begin(), Log.end(),
                                 [&](const QString& L) { return L.startsWith(QLatin1String(Prefix)); });
        };
        // The generator puts items on steps, on party work and in the
        // miscellaneous disbursements: each kind reaches its writer.
        EXPECT_GE(Count("Att "), 20) << Log.join(u'\n').toStdString();
        EXPECT_GT(Count("Disb "), 0) << Log.join(u'\n').toStdString();
        // Every line in the columns and every disbursement takes the next
        // item number, from 1 again in each export.
        int Expected = 0;
        for (const QString& Line : Log) {
            const bool InColumns = Line.startsWith(u"Att ") && Line.contains(u" col=1 ");
            if (!InColumns && !Line.startsWith(u"Disb "))
                continue;
            const QString Number = Line.section(u' ', 1, 1);
            EXPECT_EQ(Number, QStringLiteral("no=%1").arg(++Expected)) << "run " << Run << ": " << Line.toStdString();
        }
        EXPECT_GE(Expected, 20);
        QFile File(R.FName);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        EXPECT_EQ(File.readAll().count("ItemRow"), Count("Att ")) << "run " << Run;
    }
}

} // namespace
} // namespace kr::test
