// The 3-column bill of a generated case file made into a PDF by
// LibreOffice headless through the project's converter, in its table
// layout (the default bill, and the form every bill's PDF and preview are
// made from) beside its traditional layout, at 1,000 to 30,000 items. The
// goals: the table layout at most three times the traditional one at each
// size, its time per 1,000 items within twice from the smallest size to the
// largest, the 10,000-item table bill in under 20 s and the 30,000-item one
// in under 80 s.
//
// Each pass is the whole export as "Create Bill" makes it: the table bill
// asked for as PDF (its RTF written for the PDF route and converted), the
// traditional bill written as RTF for LibreOffice and converted with the
// same converter. Where KARVELL_BENCH_KEEP_PDF_DIR names a folder, each PDF
// is kept there as <layout>-<items>.pdf, beside the bill's RTF for Word,
// for LibreOffice and as the PDF route converts it (<layout>-<items>-word.rtf,
// -lo.rtf, -pdf.rtf), to compare two builds. The other table layouts (4-
// and 6-column, central funds, family fixed fee, phase) are made into PDF
// at 1,000 and 10,000 items the same way; so are the legal-aid schedule and
// the documents schedule, and the table multi-exporter's PDF of 10,000
// rows.
#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "core/framework/kroptions.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportfile.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/templateregistry.h"
#include "forms/formsclasses.h"
#include "reference/multiexport/multiexport.h"
#include "writers/exportcell.h"
#include "writers/officeconverter.h"
#include "writers/pdfexport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace {

using kr::bench::Seconds;
using kr::bench::TClock;

const QString TableBill = QStringLiteral("3 Column IP Bill");
const QString TraditionalBill = QStringLiteral("3 Column IP Traditional Bill");
// A word processor whose RTF is the one the PDF route converts, to keep it
// beside the PDF (<layout>-<items>-pdf.rtf).
const QString PdfRouteProgram = QStringLiteral("/opt/tervolin/tervolin");

// One generated file with both layouts of the bill installed.
struct TPdfCase : kr::bench::TBigExportCase
{
    explicit TPdfCase(int64_t Items)
        : TBigExportCase(Items)
    {
        RegisterColumnBillClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        Engine.InstallExportTemplate(TableBill, QStringLiteral("T3ColTable"), QStringLiteral("Bills"), 0, Funding,
                                     QString(), QString());
        Engine.InstallExportTemplate(TraditionalBill, QStringLiteral("T3ColTrad"), QStringLiteral("Bills"), 0,
                                     Funding, TableBill, QString());
        Engine.WizardOptions().SetViewPDF(false);
    }

    // The kind of document Write makes.
    TExportDocuments Doc = edBill;

    // Writes Template's bill as RTF for the word processor Program.
    bool WriteRTF(const QString& Template, const QString& Program, const QString& FName)
    {
        App.Options().SetViewExportRTF(evSpecificApp);
        App.Options().SetViewExportRTFPath(Program);
        return Write(Template, FName, edtRTF);
    }

    // The bill as "Create Bill" makes its PDF.
    bool WritePDF(const QString& Template, const QString& FName) { return Write(Template, FName, edtPDF); }

    bool Write(const QString& Template, const QString& FName, TExportDocType Type)
    {
        TExportFileRequest R;
        R.FName = FName;
        R.FileType = Type;
        R.Doc = Doc;
        R.Template = Template;
        return kr::DefaultExportFileWriter().ExportFile(Engine, R) != nullptr;
    }
};

// Seconds a pass, by layout and size, for the ratios.
std::map<std::pair<bool, int64_t>, double> PassSeconds;

void Keep(const QString& From, const QString& Name) { kr::bench::KeepForComparison(From, Name); }

void BM_BillToPDF(benchmark::State& State)
{
    const bool Table = State.range(0) == 1;
    const int64_t Items = State.range(1);
    TPdfCase C(Items);
    kr::TOfficeConverter& Converter = C.Engine.PDFConverter();
    if (!Converter.IsAvailable()) {
        State.SkipWithError("LibreOffice is not installed");
        return;
    }
    const QString Layout = Table ? QStringLiteral("table") : QStringLiteral("traditional");
    const QString Base = C.Dir.filePath(QStringLiteral("%1-%2").arg(Layout).arg(Items));
    const QString Pdf = Base + QStringLiteral(".pdf");
    const QString Rtf = Base + QStringLiteral("-lo.rtf");
    double Total = 0;
    for (auto _ : State) {
        QFile::remove(Pdf);
        const auto Start = TClock::now();
        bool Ok = false;
        if (Table) {
            Ok = C.WritePDF(TableBill, Pdf);
        } else {
            Ok = C.WriteRTF(TraditionalBill, QStringLiteral("/usr/bin/soffice"), Rtf);
            if (Ok) {
                const kr::TOfficeConverter::TResult Made = Converter.ToPDF(Rtf, Pdf);
                Ok = Made.Ok;
                if (!Ok)
                    State.SkipWithError(Made.Error.toStdString().c_str());
            }
        }
        Total += Seconds(Start);
        if (!Ok || !QFileInfo::exists(Pdf)) {
            State.SkipWithError("no PDF written");
            return;
        }
    }
    const double PerPass = Total / double(State.iterations());
    PassSeconds[{Table, Items}] = PerPass;
    State.counters["items"] = double(Items);
    State.counters["s_per_1000_items"] = PerPass * 1000.0 / double(Items);
    State.counters["pdf_KiB"] = double(QFileInfo(Pdf).size()) / 1024.0;
    // Every run gives the same counters: the CSV and JSON reporters take
    // their columns from the first run and refuse a counter that comes
    // later. A ratio without its other run (the traditional layout's own,
    // or a size run alone) is 0.
    State.counters["x_traditional"] = 0;
    State.counters["per_item_x_1000"] = 0;
    if (const auto Trad = PassSeconds.find({false, Items}); Trad != PassSeconds.end() && Trad->second > 0)
        State.counters["x_traditional"] = PerPass / Trad->second;
    if (const auto First = PassSeconds.find({Table, 1000}); First != PassSeconds.end() && First->second > 0)
        State.counters["per_item_x_1000"] = (PerPass / double(Items)) / (First->second / 1000.0);
    Keep(Pdf, QFileInfo(Pdf).fileName());
    if (std::getenv("KARVELL_BENCH_KEEP_PDF_DIR")) {
        const QString Name = Table ? TableBill : TraditionalBill;
        const QString Word = Base + QStringLiteral("-word.rtf");
        if (C.WriteRTF(Name, QStringLiteral("C:\\Program Files\\Office\\WINWORD.EXE"), Word))
            Keep(Word, QFileInfo(Word).fileName());
        if (C.WriteRTF(Name, QStringLiteral("/usr/bin/soffice"), Rtf))
            Keep(Rtf, QFileInfo(Rtf).fileName());
        const QString Route = Base + QStringLiteral("-pdf.rtf");
        if (C.WriteRTF(Name, PdfRouteProgram, Route))
            Keep(Route, QFileInfo(Route).fileName());
    }
}
// The traditional layout of each size first, so the table's ratio to it
// can be given.
BENCHMARK(BM_BillToPDF)
    ->ArgNames({"table", "items"})
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Args({0, 3000})
    ->Args({1, 3000})
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->Args({0, 30000})
    ->Args({1, 30000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The other table layouts at 1,000 items, as "Create Bill" makes their PDF:
// each one's time, and (with KARVELL_BENCH_KEEP_PDF_DIR) its PDF and its RTF
// for Word, to compare the pages with those of another build.
struct TLayout
{
    const char* Name;
    const char* Class;
    TTemplateFunding Funding;
};
const TLayout Layouts[] = {
    {"4 Column IP Bill", "T4ColTable", {false, true, false, false, false}},
    {"4 Column Central Funds Bill", "TCentralFundsTable", {false, false, false, false, true}},
    {"6 Column IP-LA Bill", "T6ColTable", {true, true, false, false, false}},
    {"4 Column IP-LA Family Fixed Fee Bill", "T4ColFFFTable", {true, true, true, false, false}},
    {"3 Column IP Phase Bill", "T3ColPhaseTable", {false, true, false, false, false}},
};

// Makes Name's PDF of the case once a pass, as "Create Bill" does; with
// KARVELL_BENCH_KEEP_PDF_DIR keeps it, with its RTF for Word and the RTF
// the PDF route converts.
void MakePDFs(benchmark::State& State, TPdfCase& C, const QString& Name, int64_t Items)
{
    if (!C.Engine.PDFConverter().IsAvailable()) {
        State.SkipWithError("LibreOffice is not installed");
        return;
    }
    const QString Base = C.Dir.filePath(QStringLiteral("%1-%2").arg(Name).arg(Items));
    const QString Pdf = Base + QStringLiteral(".pdf");
    for (auto _ : State) {
        QFile::remove(Pdf);
        if (!C.WritePDF(Name, Pdf) || !QFileInfo::exists(Pdf)) {
            State.SkipWithError("no PDF written");
            return;
        }
    }
    State.SetLabel(Name.toStdString());
    State.counters["pdf_KiB"] = double(QFileInfo(Pdf).size()) / 1024.0;
    Keep(Pdf, QFileInfo(Pdf).fileName());
    if (std::getenv("KARVELL_BENCH_KEEP_PDF_DIR")) {
        const QString Word = Base + QStringLiteral("-word.rtf");
        if (C.WriteRTF(Name, QStringLiteral("C:\\Program Files\\Office\\WINWORD.EXE"), Word))
            Keep(Word, QFileInfo(Word).fileName());
        const QString Route = Base + QStringLiteral("-pdf.rtf");
        if (C.WriteRTF(Name, PdfRouteProgram, Route))
            Keep(Route, QFileInfo(Route).fileName());
    }
}

void BM_TableLayoutToPDF(benchmark::State& State)
{
    const TLayout& L = Layouts[State.range(0)];
    const int64_t Items = State.range(1);
    TPdfCase C(Items);
    const QString Name = QString::fromUtf8(L.Name);
    C.Engine.InstallExportTemplate(Name, QString::fromUtf8(L.Class), QStringLiteral("Bills"), 0, L.Funding,
                                   QString(), QString());
    MakePDFs(State, C, Name, Items);
}
BENCHMARK(BM_TableLayoutToPDF)
    ->ArgNames({"layout", "items"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1000, 10000}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Other documents written as one long table, as "Create Bill" makes their
// PDF at 1,000, 10,000 and 30,000 items (at 30,000 each has more than
// 10,000 rows): the legal-aid schedule (beside its host bill, every part in
// it) and the documents schedule alone.
struct TDocument
{
    const char* Name;
    const char* Class;
    const char* Group;
    TExportDocuments Doc;
    TTemplateFunding Funding;
};
const TDocument Documents[] = {
    {"Schedule of IP costs at LA rates", "TCLSScheduleTableTemplate", "Legal Aid Schedules", edCLSSchedule,
     {true, true, false, false, false}},
    {"Documents Schedule", "TScheduleTableTemplate", "Document Schedules", edSchedule,
     {true, true, false, true, true}},
};

void BM_DocumentToPDF(benchmark::State& State)
{
    const TDocument& D = Documents[State.range(0)];
    const int64_t Items = State.range(1);
    TPdfCase C(Items);
    RegisterFormsClasses();
    const QString Name = QString::fromUtf8(D.Name);
    C.Engine.InstallExportTemplate(QStringLiteral("6 Column IP-LA Bill"), QStringLiteral("T6ColTable"),
                                   QStringLiteral("Bills"), 0, {true, true, false, false, false}, QString(),
                                   QString());
    C.Engine.InstallExportTemplate(Name, QString::fromUtf8(D.Class), QString::fromUtf8(D.Group), 0, D.Funding,
                                   QString(), QString());
    C.Doc = D.Doc;
    MakePDFs(State, C, Name, Items);
}
BENCHMARK(BM_DocumentToPDF)
    ->ArgNames({"document", "items"})
    ->ArgsProduct({{0, 1}, {1000, 10000, 30000}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The table multi-exporter's PDF of one sheet of Rows two-column rows, as
// its "PDF" export makes it (without opening the reader).
void BM_MultiExportToPDF(benchmark::State& State)
{
    const int Rows = int(State.range(0));
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(QStringLiteral("multiexport-%1.pdf").arg(Rows));
    TMultiExport Exp(Pdf, QStringLiteral("Abbreviations"));
    if (!Exp.Converter().IsAvailable()) {
        State.SkipWithError("LibreOffice is not installed");
        return;
    }
    TmeSheet* Sheet = Exp.AddSheet(QStringLiteral("Abbreviations"), -1);
    Sheet->AddColumn(20);
    Sheet->AddColumn(80);
    for (int r = 0; r < Rows; ++r) {
        Sheet->Cell(0, r)->SetCellText(QStringLiteral("ab%1").arg(r));
        Sheet->Cell(1, r)->SetCellText(QStringLiteral("the text of abbreviation %1 {in full}").arg(r));
    }
    kr::TPdfDocumentInfo Info;
    Info.Title = QStringLiteral("Abbreviations");
    for (auto _ : State) {
        QFile::remove(Pdf);
        const kr::TOfficeConverter::TResult Made = kr::ExportRTFToPDF(Exp.RTFDocument(), Pdf, Info, Exp.Converter());
        if (!Made.Ok || !QFileInfo::exists(Pdf)) {
            State.SkipWithError("no PDF written");
            return;
        }
    }
    State.counters["pdf_KiB"] = double(QFileInfo(Pdf).size()) / 1024.0;
    Keep(Pdf, QFileInfo(Pdf).fileName());
}
BENCHMARK(BM_MultiExportToPDF)->ArgName("rows")->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
