// Every workbook template the program installs, written from the generated
// cases (the drafting edition's e-bill and inter partes cases, the
// budgeting edition's budget case) as "Create Bill" writes it, then
// recalculated by LibreOffice headless: every formula's cached value is
// there and is what the recalculation gives (numbers to the penny, texts
// exactly). A viewer that does not recalculate, the program's own preview
// among them, shows the same figures. Run alone with `ctest -L libreoffice`.
#include "app/tests/casedocumentsfixture.h"
#include "core/casefile/file.h"
#include "writers/officeconverter.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QProcess>

#include <cmath>

namespace kr::test {
namespace {

class WorkbookValues : public CaseDocuments
{
protected:
    void SetUp() override
    {
        CaseDocuments::SetUp();
        if (!Converter.IsAvailable())
            GTEST_SKIP() << "LibreOffice is not installed";
        Converter.SetTimeout(300000);
        Converter.SetForceRecalculation(true);
    }

    // The case the generator's command writes with these options, opened
    // as the user opens it, in the edition its name calls for.
    void Open(const QString& Name, const QStringList& Options)
    {
        const QString Generator =
            qEnvironmentVariable("KARVELL_BINARY_DIR") + QStringLiteral("/bench/support/kr_write_casefile");
        ASSERT_TRUE(QFileInfo::exists(Generator)) << Generator.toStdString();
        const QString File = Dir.filePath(Name);
        QProcess p;
        p.start(Generator, QStringList{File, QStringLiteral("40")} + Options);
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        Karvell->SetBudgetEdition(File.endsWith(QStringLiteral(".krxq")));
        ASSERT_TRUE(Engine.CheckExportTemplates());
        ASSERT_NO_FATAL_FAILURE(Load(File));
    }

    // Every installed template that writes a workbook, written as a file
    // of its own; the files written.
    QStringList WriteWorkbooks()
    {
        QStringList Files;
        QStringList Names;
        for (const auto& t : Engine.ExportTemplates())
            Names << t->Name();
        for (const QString& Name : Names) {
            TExportingTemplate* t = Engine.FindTemplate(Name, false);
            if (!t)
                continue;
            TExportFileRequest R;
            const bool Writer = Engine.TemplateQueries().TemplateCanDoXLS(Name);
            if (!Writer && !Engine.TemplateQueries().TemplateCanDoXLSX(Name))
                continue;
            R.FileType = Writer ? edtXLS : edtXLSX;
            R.FName = Dir.filePath(QString(Name).replace(u'/', u'-') + QStringLiteral(".xlsx"));
            R.Template = Name;
            R.Doc = t->IsCostsBudgetTemplate() ? edCostsBudget : edBill;
            for (int d = 0; d <= edJBillSchedule; ++d)
                if (t->DocTypes() & ExportDocumentBit(TExportDocuments(d))) {
                    R.Doc = TExportDocuments(d);
                    break;
                }
            if (kr::DefaultExportFileWriter().ExportFile(Engine, R) && QFile::exists(R.FName))
                Files << R.FName;
        }
        return Files;
    }

    // A cached value and the recalculated one agree: numbers to the penny,
    // texts and Booleans exactly.
    static bool Same(const TXLValue& Cached, const TXLValue& Calculated)
    {
        const auto IsNumber = [](const TXLValue& v) {
            return v.Kind() == TXLValueKind::Number || v.Kind() == TXLValueKind::Date;
        };
        if (IsNumber(Cached) && IsNumber(Calculated))
            return std::fabs(Cached.Number() - Calculated.Number()) < 0.005;
        if (Cached.Kind() != Calculated.Kind())
            return false;
        if (Cached.Kind() == TXLValueKind::Boolean)
            return Cached.Number() == Calculated.Number();
        return Cached.AsText() == Calculated.AsText();
    }
    static QString Shown(const TXLValue& v)
    {
        switch (v.Kind()) {
        case TXLValueKind::Empty:
            return QStringLiteral("(none)");
        case TXLValueKind::Text:
            return u'"' + v.Text() + u'"';
        case TXLValueKind::Boolean:
            return v.Number() != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        default:
            return v.AsText();
        }
    }

    // Each file recalculated by LibreOffice; every formula cell of the file
    // as written against the same cell recalculated.
    void ExpectCachedValuesRecalculate(const QStringList& Files)
    {
        ASSERT_FALSE(Files.isEmpty());
        QStringList Outputs;
        const QString Calculated = Dir.filePath(QStringLiteral("recalculated"));
        ASSERT_TRUE(QDir().mkpath(Calculated));
        for (const QString& f : Files)
            Outputs << QDir(Calculated).filePath(QFileInfo(f).fileName());
        const auto Result = Converter.ConvertEach(Files, Outputs, QStringLiteral("xlsx:Calc MS Excel 2007 XML"));
        ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
        for (qsizetype i = 0; i < Files.size(); ++i) {
            SCOPED_TRACE(QFileInfo(Files[i]).fileName().toStdString());
            TWorkbook Mine, Theirs;
            kr::ReadWorkbookFile(Mine, Files[i]);
            kr::ReadWorkbookFile(Theirs, Outputs[i]);
            ASSERT_EQ(Mine.SheetCount(), Theirs.SheetCount());
            int Formulas = 0, Missing = 0, Different = 0;
            QStringList Examples;
            for (int s = 1; s <= Mine.SheetCount(); ++s) {
                const TWorksheet& m = Mine.Sheet(s);
                const TWorksheet& t = Theirs.Sheet(s);
                for (const auto& [At, Cell] : m.Cells()) {
                    if (Cell.Value.Kind() != TXLValueKind::Formula)
                        continue;
                    ++Formulas;
                    const TXLValue Cached = Cell.Value.Result();
                    TXLValue Recalculated = t.Value(At.first, At.second);
                    if (Recalculated.Kind() == TXLValueKind::Formula)
                        Recalculated = Recalculated.Result();
                    const bool None = Cached.Kind() == TXLValueKind::Empty;
                    if (None)
                        ++Missing;
                    else if (!Same(Cached, Recalculated))
                        ++Different;
                    else
                        continue;
                    if (Examples.size() < 12)
                        Examples << QStringLiteral("'%1'!%2 %3: cached %4, recalculated %5")
                                        .arg(m.Name(), CellReference(At.first, At.second), Cell.Value.Text(),
                                             Shown(Cached), Shown(Recalculated));
                }
            }
            // A discussion report with nothing chosen to report on (no
            // budget marked for discussion) writes one empty sheet: nothing
            // to recalculate. Any other workbook without formulas has lost them.
            const bool Nothing = Mine.SheetCount() == 1 && Mine.Sheet(1).Cells().empty();
            if (!Nothing)
                EXPECT_GT(Formulas, 0);
            EXPECT_EQ(Missing, 0) << Examples.join(u'\n').toStdString();
            EXPECT_EQ(Different, 0) << Examples.join(u'\n').toStdString();
        }
    }

    kr::TOfficeConverter Converter;
};

TEST_F(WorkbookValues, TheEBillCasesWorkbooksCarryTheValuesTheirFormulasGive)
{
    Open(QStringLiteral("ebill.krxd"), {QStringLiteral("--ebill"), QStringLiteral("--notices"),
                                        QStringLiteral("--counsel"), QStringLiteral("--sas")});
    // The first generation's templates come only from an earlier
    // installation; their workbooks are filled all the same.
    TTemplateFunding IP;
    IP.IP = true;
    for (const char* Name : {"New Bill (Precedent S)", "New Bill (Precedent S Alt)"})
        Engine.InstallExportTemplate(Q(Name), Name == std::string("New Bill (Precedent S)") ? Q("TJBillTemplate")
                                                                                             : Q("TJBillTemplateAlt"),
                                     Q("Electronic Bill Templates"), 0, IP, QString(), QString());
    const QStringList Files = WriteWorkbooks();
    for (const char* Expected : {"Precedent S v2.xlsx", "Precedent S v2 Alt.xlsx", "New Bill (Precedent S Alt).xlsx"})
        EXPECT_TRUE(std::any_of(Files.begin(), Files.end(), [&](const QString& f) { return f.endsWith(Q(Expected)); }))
            << Expected;
    ExpectCachedValuesRecalculate(Files);
}

TEST_F(WorkbookValues, TheInterPartesCasesWorkbooksCarryTheValuesTheirFormulasGive)
{
    Open(QStringLiteral("ip.krxd"), {QStringLiteral("--notices"), QStringLiteral("--counsel"), QStringLiteral("--sas")});
    ExpectCachedValuesRecalculate(WriteWorkbooks());
}

TEST_F(WorkbookValues, TheBudgetCasesWorkbooksCarryTheValuesTheirFormulasGive)
{
    Open(QStringLiteral("budget.krxq"), {QStringLiteral("--precedenth")});
    ExpectCachedValuesRecalculate(WriteWorkbooks());
}

} // namespace
} // namespace kr::test
