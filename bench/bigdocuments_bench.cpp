// "Precedent S v2" and "N260" of a generated 20,000-item electronic-bill
// case (with notices, counsel and the statement's assessed costs, as
// `kr_write_casefile FILE 20000 --ebill --notices --counsel --sas` writes
// it), each as "Create Bill" makes it: the RTF written for LibreOffice, and
// the PDF (the RTF of the PDF route converted by LibreOffice headless).
// Beside each, a plain table of as many rows and the same number of
// columns on the same paper through the same writer and the same
// converter: the goal is each document within twice the table's time and
// RTF size. The RTF's time set beside the table's is the writing alone,
// from the fed and calculated document to the saved file, as the table's
// is; the whole export run (the feed and calculation of the bill's work,
// then the writing) is reported beside it, and so is the feed's share. The
// PDF's time is the whole run with the conversion.
//
// KARVELL_BENCH_ITEMS gives another size of case; KARVELL_BENCH_KEEP_PDF_DIR
// names a folder that keeps each document's RTF for LibreOffice, its PDF
// route RTF and its PDF (<document>-<items>.rtf, -pdf.rtf, .pdf), to
// compare two builds.
#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "bench/support/generatedcase.h"
#include "bench/support/rtftable.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/ebills/jbilltemplates.h"
#include "export/engine/exportfile.h"
#include "forms/formsclasses.h"
#include "writers/officeconverter.h"
#include "writers/pdfexport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using kr::bench::Seconds;
using kr::bench::TClock;

// The RTF of the PDF route is the one written for this word processor.
const QString PdfRouteProgram = QStringLiteral("/opt/tervolin/tervolin");
const QString LibreOfficeProgram = QStringLiteral("/usr/bin/soffice");

int64_t Items()
{
    bool Ok = false;
    const int64_t N = qEnvironmentVariableIntValue("KARVELL_BENCH_ITEMS", &Ok);
    return Ok && N > 0 ? N : 20000;
}

struct TDocument
{
    const char* Name;
    const char* Class;
    const char* Group;
    TExportDocuments Doc;
    // The plain table beside it: as many columns as its long table, on
    // paper of its size and margins, the columns sharing the text's width.
    int Columns;
    int32_t PaperWidth, PaperHeight, Margin;
};
const TDocument Documents[] = {
    {"Precedent S v2", "TJBillTemplatev2", "Electronic Bill Templates", edJBill, 12, 16834, 11907, 500},
    {"N260 - Statement of Costs for Summary Assessment", "TN260", "Breakdowns & Statements", edBreakdown, 5, 11907,
     16834, 283},
};

// The generated case open with both documents installed.
struct TDocumentsCase : kr::bench::TBigExportCase
{
    TDocumentsCase()
        : TBigExportCase(0)
    {
        RegisterEBillClasses();
        RegisterFormsClasses();
        kr::bench::TGeneratedCaseOptions O;
        O.EBill = O.Notices = O.CounselAndExpert = O.Assessed = true;
        Cur.SetMyFile(kr::bench::MakeGeneratedCase(Items(), O));
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(QStringLiteral("Big Case.krxd")));
        TTemplateFunding Funding;
        Funding.IP = true;
        for (const TDocument& D : Documents)
            Engine.InstallExportTemplate(QString::fromUtf8(D.Name), QString::fromUtf8(D.Class),
                                         QString::fromUtf8(D.Group), 0, Funding, QString(), QString());
        Engine.WizardOptions().SetViewPDF(false);
    }

    TExportFileRequest Request(const TDocument& D, const QString& FName, TExportDocType Type, const QString& Program)
    {
        App.Options().SetViewExportRTF(evSpecificApp);
        App.Options().SetViewExportRTFPath(Program);
        TExportFileRequest R;
        R.FName = FName;
        R.FileType = Type;
        R.Doc = D.Doc;
        R.Template = QString::fromUtf8(D.Name);
        return R;
    }

    // The whole export run of D: fed, calculated, written and saved.
    bool Write(const TDocument& D, const QString& FName, TExportDocType Type, const QString& Program)
    {
        return kr::DefaultExportFileWriter().ExportFile(Engine, Request(D, FName, Type, Program)) != nullptr;
    }

    // D's document as the last export run fed and calculated it, written
    // again to FName as that run writes it, for LibreOffice.
    bool Rewrite(const TDocument& D, const QString& FName)
    {
        const TExportFileRequest R = Request(D, FName, edtRTF, LibreOfficeProgram);
        TCaseDetails* Details = Cur.Bill()->CaseDetails();
        auto* Doc = dynamic_cast<TExportingDocument*>(D.Doc == edJBill ? Details->JBill() : Details->Breakdown());
        TExportingTemplate* T = Engine.FindTemplate(R.Template, false);
        if (!Doc || !T)
            return false;
        kr::ResetExportNumbers();
        Engine.FreeRTF();
        TkrRTFEngine& Rtf = Engine.CreateRTF();
        kr::exportfile::SetUpRTF(Rtf, R, false, false);
        // A template that also fills a workbook keeps the writer's fonts,
        // as the export run does.
        if (!dynamic_cast<TXLSXTemplate*>(T))
            T->ApplyFontSettings();
        T->RTFExport(Doc);
        const bool Saved = Rtf.SaveToFile();
        Engine.FreeRTF();
        return Saved;
    }
};

TDocumentsCase& Case() { return kr::bench::BenchCase<TDocumentsCase>(); }

// The pages of a PDF LibreOffice wrote: its page objects counted.
int PdfPages(const QString& FName)
{
    QFile F(FName);
    if (!F.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray Bytes = F.readAll();
    int Pages = 0;
    for (qsizetype At = Bytes.indexOf("/Type/Page"); At >= 0; At = Bytes.indexOf("/Type/Page", At + 10))
        if (At + 10 >= Bytes.size() || Bytes[At + 10] != 's')
            ++Pages;
    return Pages;
}

// Whether two RTF files are the same bytes but for their information
// group (its times differ from one write to the next).
bool SameBytesOutsideInfo(const QString& A, const QString& B)
{
    const auto Body = [](const QString& FName) {
        QFile F(FName);
        if (!F.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray Bytes = F.readAll();
        const qsizetype From = Bytes.indexOf("{\\info");
        if (From < 0)
            return Bytes;
        qsizetype At = From;
        for (int Depth = 0; At < Bytes.size(); ++At) {
            if (Bytes[At] == '\\') {
                ++At;
                continue;
            }
            if (Bytes[At] == '{')
                ++Depth;
            else if (Bytes[At] == '}' && --Depth == 0)
                break;
        }
        return Bytes.remove(From, At + 1 - From);
    };
    const QByteArray First = Body(A);
    return !First.isEmpty() && First == Body(B);
}

void Keep(const QString& From, const QString& Name) { kr::bench::KeepForComparison(From, Name); }

// What the plain table of so many columns took: its RTF, and its PDF.
struct TMeasure
{
    double RTFSeconds = 0;
    double PDFSeconds = 0;
    double Bytes = 0;
};
std::map<int, TMeasure> Tables; // by document

void Report(benchmark::State& State, const char* What, double Seconds, double Bytes, double TableSeconds,
            double TableBytes)
{
    State.counters["rtf_bytes"] = Bytes;
    State.counters["bytes_per_item"] = Bytes / double(Items());
    State.counters["x_table_time"] = TableSeconds > 0 ? Seconds / TableSeconds : 0;
    State.counters["x_table_bytes"] = TableBytes > 0 ? Bytes / TableBytes : 0;
    std::fprintf(stderr, "%s: %.2f s, %.0f bytes; table %.2f s, %.0f bytes; %.2fx time, %.2fx size\n", What, Seconds,
                 Bytes, TableSeconds, TableBytes, TableSeconds > 0 ? Seconds / TableSeconds : 0,
                 TableBytes > 0 ? Bytes / TableBytes : 0);
    if (TableSeconds > 0 && (Seconds > 2 * TableSeconds || Bytes > 2 * TableBytes))
        State.SkipWithError((std::string(What) + " takes more than twice the plain table's time or size").c_str());
}

// The plain table of as many rows as the case has items beside document
// D, written for the PDF route to Rtf; false when it could not be saved.
bool WritePlainTable(const TDocument& D, const std::vector<QString>& Texts, int Rows, const QString& Rtf)
{
    TkrRTFEngine Writer;
    Writer.SetFileName(Rtf);
    Writer.SetDestination(wpdWPT);
    Writer.SetPaperWidth(D.PaperWidth);
    Writer.SetPaperHeight(D.PaperHeight);
    Writer.SetLeftMargin(D.Margin);
    Writer.SetRightMargin(D.Margin);
    kr::bench::WriteRTFTable(Writer, Texts, Rows, D.Columns, (D.PaperWidth - 2 * D.Margin) / D.Columns);
    return Writer.SaveToFile();
}

// One timed pass after another of the plain table beside D written to Rtf
// and, given a Converter, converted to Pdf; the seconds of a pass, or -1
// when one failed.
double TimedTables(benchmark::State& State, const TDocument& D, const QString& Rtf,
                   kr::TOfficeConverter* Converter = nullptr, const QString& Pdf = QString())
{
    const int Rows = int(Items());
    const std::vector<QString> Texts = kr::bench::RTFTableTexts(Rows, D.Columns);
    double Total = 0;
    for (auto _ : State) {
        if (Converter)
            QFile::remove(Pdf);
        const auto Start = TClock::now();
        if (!WritePlainTable(D, Texts, Rows, Rtf)) {
            State.SkipWithError("save failed");
            return -1;
        }
        if (Converter)
            if (const kr::TOfficeConverter::TResult Made = Converter->ToPDF(Rtf, Pdf); !Made.Ok) {
                State.SkipWithError(Made.Error.toStdString().c_str());
                return -1;
            }
        Total += Seconds(Start);
    }
    State.SetLabel(D.Name);
    return Total / double(State.iterations());
}

QString TableFile(const TDocument& D, const char* Extension)
{
    return Case().Dir.filePath(QStringLiteral("table-%1.%2").arg(D.Columns).arg(QLatin1String(Extension)));
}

// The plain table beside a document: its RTF's time and size.
void BM_PlainTable(benchmark::State& State)
{
    const TDocument& D = Documents[State.range(0)];
    const QString Rtf = TableFile(D, "rtf");
    const double PerPass = TimedTables(State, D, Rtf);
    if (PerPass < 0)
        return;
    TMeasure& M = Tables[int(State.range(0))];
    M.RTFSeconds = PerPass;
    M.Bytes = double(QFileInfo(Rtf).size());
    State.counters["rtf_s"] = M.RTFSeconds;
    State.counters["rtf_bytes"] = M.Bytes;
}
BENCHMARK(BM_PlainTable)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// The same table written and converted: the time its PDF takes.
void BM_PlainTableToPDF(benchmark::State& State)
{
    const TDocument& D = Documents[State.range(0)];
    kr::TOfficeConverter& Converter = Case().Engine.PDFConverter();
    if (!Converter.IsAvailable()) {
        State.SkipWithError("LibreOffice is not installed");
        return;
    }
    const QString Rtf = TableFile(D, "rtf");
    const QString Pdf = TableFile(D, "pdf");
    const double PerPass = TimedTables(State, D, Rtf, &Converter, Pdf);
    if (PerPass < 0)
        return;
    TMeasure& M = Tables[int(State.range(0))];
    M.PDFSeconds = PerPass;
    M.Bytes = double(QFileInfo(Rtf).size());
    State.counters["pdf_s"] = M.PDFSeconds;
    State.counters["pages"] = PdfPages(Pdf);
}
BENCHMARK(BM_PlainTableToPDF)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// The file of D in the case's folder: its name's first word, the items and
// Tail ("Precedent-20000.rtf").
QString DocumentFile(const TDocumentsCase& C, const TDocument& D, const QString& Tail)
{
    return C.Dir.filePath(QStringLiteral("%1-%2").arg(QString::fromUtf8(D.Name).section(u' ', 0, 0)).arg(Items())
                          + Tail);
}

// One timed pass after another of D written as FName of Type (the RTF for
// LibreOffice); the seconds of a pass, or -1 when a pass wrote nothing.
double TimedWrites(benchmark::State& State, TDocumentsCase& C, const TDocument& D, const QString& FName,
                   TExportDocType Type)
{
    double Total = 0;
    for (auto _ : State) {
        QFile::remove(FName);
        const auto Start = TClock::now();
        if (!C.Write(D, FName, Type, LibreOfficeProgram) || !QFileInfo::exists(FName)) {
            State.SkipWithError("no document written");
            return -1;
        }
        Total += Seconds(Start);
    }
    State.SetLabel(D.Name);
    return Total / double(State.iterations());
}

// The document's RTF written for LibreOffice, as "Create Bill" saves it:
// each pass the whole export run, then the fed and calculated document
// written again alone, which is the time set beside the table's. The two
// files must be the same bytes, or the second is not the document.
void BM_DocumentRTF(benchmark::State& State)
{
    const TDocument& D = Documents[State.range(0)];
    TDocumentsCase& C = Case();
    const QString Rtf = DocumentFile(C, D, QStringLiteral(".rtf"));
    const QString Again = DocumentFile(C, D, QStringLiteral("-again.rtf"));
    double Whole = 0, Writing = 0;
    for (auto _ : State) {
        QFile::remove(Rtf);
        auto Start = TClock::now();
        if (!C.Write(D, Rtf, edtRTF, LibreOfficeProgram) || !QFileInfo::exists(Rtf)) {
            State.SkipWithError("no document written");
            return;
        }
        Whole += Seconds(Start);
        Start = TClock::now();
        if (!C.Rewrite(D, Again)) {
            State.SkipWithError("the fed document was not written again");
            return;
        }
        Writing += Seconds(Start);
    }
    State.SetLabel(D.Name);
    Keep(Rtf, QFileInfo(Rtf).fileName());
    Keep(Again, QFileInfo(Again).fileName());
    if (!SameBytesOutsideInfo(Rtf, Again)) {
        State.SkipWithError("the document written again differs from the export run's");
        return;
    }
    Whole /= double(State.iterations());
    Writing /= double(State.iterations());
    const TMeasure& T = Tables[int(State.range(0))];
    State.counters["whole_run_s"] = Whole;
    State.counters["feed_s"] = Whole - Writing;
    State.counters["write_s"] = Writing;
    State.counters["x_table_whole_run"] = T.RTFSeconds > 0 ? Whole / T.RTFSeconds : 0;
    std::fprintf(stderr, "%s: whole run %.3f s (feed and calculation %.3f s, writing %.3f s)\n", D.Name, Whole,
                 Whole - Writing, Writing);
    Report(State, D.Name, Writing, double(QFileInfo(Rtf).size()), T.RTFSeconds, T.Bytes);
}
BENCHMARK(BM_DocumentRTF)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// The document's PDF as "Create Bill" makes it; the size set beside the
// table's is that of the RTF the PDF route converts.
void BM_DocumentToPDF(benchmark::State& State)
{
    const TDocument& D = Documents[State.range(0)];
    TDocumentsCase& C = Case();
    if (!C.Engine.PDFConverter().IsAvailable()) {
        State.SkipWithError("LibreOffice is not installed");
        return;
    }
    const QString Pdf = DocumentFile(C, D, QStringLiteral(".pdf"));
    const double PerPass = TimedWrites(State, C, D, Pdf, edtPDF);
    if (PerPass < 0)
        return;
    const QString Route = DocumentFile(C, D, QStringLiteral("-pdf.rtf"));
    if (!C.Write(D, Route, edtRTF, PdfRouteProgram)) {
        State.SkipWithError("no RTF written");
        return;
    }
    State.counters["pages"] = PdfPages(Pdf);
    Keep(Pdf, QFileInfo(Pdf).fileName());
    Keep(Route, QFileInfo(Route).fileName());
    const TMeasure& T = Tables[int(State.range(0))];
    Report(State, D.Name, PerPass, double(QFileInfo(Route).size()), T.PDFSeconds, T.Bytes);
}
BENCHMARK(BM_DocumentToPDF)->ArgName("document")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
