// The discussion reports of imported version 3 and version 4 templates and
// of the April 2019 template through LibreOffice headless: each workbook
// opens and recalculates every formula to the value it carries, each
// sheet's totals to the sum of its party's phase figures, and a report
// without phases to zero; the revised report's sheets to the totals the
// budget computed, with no circular reference in a report without rows;
// each RTF document prints, its data text as typed
// and the revised report's totals as the budget computed them. Run alone
// with `ctest -L libreoffice`.

#include "budget/export/tests/precedentrfixture.h"

#include "export/engine/viewerlaunch.h"
#include "writers/officeconverter.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <optional>

namespace {

// "Import Templates" choosing the given files, installed where the program
// keeps its own.
class TImportFiles final : public TExportUIService
{
public:
    explicit TImportFiles(QStringList Files) : FFiles(std::move(Files)) { FPrevious = InstallExportUIService(this); }
    ~TImportFiles() override { InstallExportUIService(FPrevious); }
    bool LaunchWP(const QString&) override { return false; }
    bool InstallTemplateLocation(const QString&, QString& Location) override
    {
        Location.clear();
        return true;
    }
    bool SelectTemplateFiles(const QString&, QStringList& FileNames) override
    {
        FileNames = FFiles;
        return true;
    }

private:
    QStringList FFiles;
    TExportUIService* FPrevious = nullptr;
};

class PrecedentRThroughLibreOffice : public PrecedentR
{
protected:
    void SetUp() override
    {
        PrecedentR::SetUp();
        // The real version 3 template, not the fixture's recording one.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCostsBudgetTemplatev3"), &kr::MakeTemplate<TCostsBudgetTemplatev3>));
        QStringList Files;
        for (const auto& [Name, Class] : {std::pair{"Old H3", "TCostsBudgetTemplatev3"},
                                          std::pair{"Old R4", "TCostsBudgetTemplatev4"}}) {
            const QString File = Dir.filePath(Q(Name) + Q(".xml"));
            QFile Out(File);
            ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
            Out.write(QStringLiteral("<%1><TemplateGroup>Costs Budgets</TemplateGroup><InterPartes>1</InterPartes>"
                                     "</%1>")
                          .arg(Q(Class))
                          .toUtf8());
            Files << File;
        }
        TImportFiles Import(Files);
        ASSERT_TRUE(Engine.ImportExportTemplates());
        for (const char* Name : {"Old H3", "Old R4"})
            ASSERT_NE(Engine.FindTemplate(Q(Name), false), nullptr) << Name;
        EXPECT_EQ(Engine.FindTemplate(Q("Old R4"), false)->ClassName(), Q("TCostsBudgetTemplatev4"));
    }
    // The template's stand-alone discussions (the own budget, then each
    // opponent), or, with Appended, the budget with its report; the
    // schedules emptied first when Empty.
    enum TRun { StandAlone, Appended, AppendedEmpty };
    void Export(const char* Template, TExportDocType Type, TRun Run, const QString& File)
    {
        Budget().SetIncludeBudgetDiscussions(Run != StandAlone);
        auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write(Template, Type, Q("build.out")));
        ASSERT_NE(T, nullptr) << Template;
        if (Run == AppendedEmpty)
            Schedules().Clear();
        Budget().SetWantDiscussionStandalone(Run == StandAlone);
        kr::test::TReportWriters Writers;
        if (Type == edtXLS) {
            T->XLSExport(&Budget(), false);
            Writers.XLS.Save(File);
        } else {
            T->RTFExport(&Budget());
            QFile Out(File);
            ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
            Out.write(Writers.RTF.RTFBytes());
        }
    }
    void TwoParties()
    {
        FullBudget();
        PhaseOf(30)->SetOffered(Currency::FromPounds(1500));
        PhaseOf(120)->SetOfferedProfit(Currency::FromPounds(2200));
        Parties("Ann {Claimant}", "Bob \\ Co");
        Smith();
        Opponent(Q("Nobody"), {});
        Budget().SetIncludeOwnBudgetInDiscussion(true);
    }
};

TEST_F(PrecedentRThroughLibreOffice, EachSheetRecalculatesToItsPartysPhaseFiguresAndOneWithoutPhasesToZero)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    TwoParties();

    // Each workbook, the sheets it holds: its party's claimed and offered
    // figures, or none for a sheet without phases.
    struct TSheet
    {
        int No;
        std::vector<std::pair<double, double>> Phases;
        int TotalRow;
    };
    struct TBook
    {
        const char* Template;
        TRun Run;
        std::vector<TSheet> Sheets;
    };
    std::vector<TBook> Books;
    QStringList Inputs, Outputs;
    std::vector<std::unique_ptr<kr::TWorkbook>> Written;
    for (const char* Template : {"Old H3", "Old R4"}) {
        const bool V3 = Template[5] == '3';
        for (TRun Run : {StandAlone, AppendedEmpty}) {
            const QString In = Dir.filePath(QStringLiteral("book%1.xlsx").arg(Inputs.size()));
            Export(Template, edtXLS, Run, In);
            TBook B{Template, Run, {}};
            auto Book = std::make_unique<kr::TWorkbook>();
            kr::ReadWorkbookFile(*Book, In);
            if (Run == AppendedEmpty) {
                B.Sheets.push_back({Book->SheetCount(), {}, 7});
            } else {
                // The own budget's sheet, Smith's (parties row: phases from
                // row 8), Nobody's.
                std::vector<std::pair<double, double>> Own, Smith;
                for (TCostsBudgetPart* P : Parts())
                    Own.emplace_back((V3 ? P->GrandTotal() : P->AnticipatedTotal()).ToDouble(), P->Offered().ToDouble());
                TCostsBudgetOpponentBudget* O = Totals(0);
                for (int i = 0; i < O->Phases()->Count(); ++i) {
                    auto* E = static_cast<TCostsBudgetOpponentBudget*>(O->Phases()->GetItem(i));
                    Smith.emplace_back((V3 ? E->NetTotal() : E->AnticipatedTotal()).ToDouble(), E->Offered().ToDouble());
                }
                const int First = V3 ? 7 : 8;
                B.Sheets.push_back({1, Own, 7 + int(Own.size())});
                B.Sheets.push_back({2, Smith, First + int(Smith.size())});
                B.Sheets.push_back({3, {}, First});
                EXPECT_EQ(Book->Sheet(2).Value(V3 ? 4 : 2, V3 ? 3 : 2).Text().contains(Q("Smith {A} \\ B")), true)
                    << Template;
            }
            Inputs << In;
            Outputs << Dir.filePath(QStringLiteral("again%1.xlsx").arg(Outputs.size()));
            Written.push_back(std::move(Book));
            Books.push_back(B);
        }
    }
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Inputs, Outputs, Q("xlsx"));
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();

    for (size_t b = 0; b < Books.size(); ++b) {
        const std::string At = std::string(Books[b].Template) + (Books[b].Run == StandAlone ? " stand alone" : " empty");
        kr::TWorkbook Again;
        kr::ReadWorkbookFile(Again, Outputs[b]);
        ASSERT_EQ(Again.SheetCount(), Written[b]->SheetCount()) << At;
        EXPECT_GT(ExpectRecalculatedAsCached(*Written[b], Again, At), 0) << At;
        for (const TSheet& S : Books[b].Sheets) {
            const kr::TWorksheet& Sheet = Again.Sheet(S.No);
            EXPECT_EQ(Sheet.Value(S.TotalRow, 1).AsText(), Q("Total")) << At << " sheet " << S.No;
            double Claimed = 0, Offered = 0;
            for (const auto& [C, O] : S.Phases) {
                Claimed += C;
                Offered += O;
            }
            for (const auto& [Col, Want] : {std::pair{2, Claimed}, std::pair{3, Offered}, std::pair{5, 0.0}}) {
                // A number after recalculation: an error (a circular
                // reference among them) reads back as none.
                const kr::TXLValue V = Sheet.Value(S.TotalRow, Col);
                const kr::TXLValue& Got = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
                EXPECT_EQ(Got.Kind(), kr::TXLValueKind::Number) << At << " sheet " << S.No << " column " << Col;
                EXPECT_NEAR(Shown(Sheet, S.TotalRow, Col), Want, 0.005) << At << " sheet " << S.No << " column " << Col;
            }
        }
    }
}

TEST_F(PrecedentRThroughLibreOffice, TheRevisedSheetsRecalculateToTheBudgetsTotals)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    TwoParties();
    const QString Stand = Dir.filePath(Q("revised.xlsx")), Empty = Dir.filePath(Q("revisedempty.xlsx"));
    Export("Real H", edtXLS, StandAlone, Stand);
    // The model's totals, before the empty run clears the schedules.
    struct TWant
    {
        int Sheet, Total;
        Currency Incurred, Claimed, Offered;
    };
    TCostsBudgetOpponentBudget* O = Totals(0);
    const std::vector<TWant> Wants{
        {1, 9 + Schedules().PartCount(), Schedules().IncurredTotal(), Schedules().AnticipatedTotal(),
         Schedules().TotalOffered()},
        {2, 10 + O->Phases()->Count(), O->IncurredTotal(), O->AnticipatedTotal(), O->Offered()},
        {3, 9, Currency(), Currency(), Currency()}};
    Export("Real H", edtXLS, AppendedEmpty, Empty);
    kr::TWorkbook Written, WrittenEmpty;
    kr::ReadWorkbookFile(Written, Stand);
    kr::ReadWorkbookFile(WrittenEmpty, Empty);
    const QStringList Outputs{Dir.filePath(Q("revisedagain.xlsx")), Dir.filePath(Q("revisedemptyagain.xlsx"))};
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult R = Converter.ConvertEach({Stand, Empty}, Outputs, Q("xlsx"));
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();
    kr::TWorkbook Again, AgainEmpty;
    kr::ReadWorkbookFile(Again, Outputs[0]);
    kr::ReadWorkbookFile(AgainEmpty, Outputs[1]);
    EXPECT_GT(ExpectRecalculatedAsCached(Written, Again, "stand alone"), 0);
    EXPECT_GT(ExpectRecalculatedAsCached(WrittenEmpty, AgainEmpty, "empty"), 0);
    // A number after recalculation: a circular reference reads back as none.
    const auto Number = [](const kr::TWorksheet& S, int Row, int Col) {
        const kr::TXLValue V = S.Value(Row, Col);
        const kr::TXLValue& Got = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
        return Got.Kind() == kr::TXLValueKind::Number ? std::optional<double>(Got.Number()) : std::nullopt;
    };
    const auto Near = [&](const kr::TWorksheet& S, int Row, int Col, double Want) {
        const std::optional<double> Got = Number(S, Row, Col);
        return Got && std::abs(*Got - Want) < 0.005;
    };
    std::vector<std::pair<const kr::TWorksheet*, TWant>> Sheets;
    ASSERT_EQ(Again.SheetCount(), 3);
    for (const TWant& W : Wants)
        Sheets.emplace_back(&Again.Sheet(W.Sheet), W);
    // Appended to the budget: no parties row, so its total row is row 8.
    Sheets.emplace_back(&AgainEmpty.Sheet(AgainEmpty.SheetCount()), TWant{0, 8, {}, {}, {}});
    for (const auto& [S, W] : Sheets) {
        const std::string At = S->Name().toStdString();
        ASSERT_EQ(S->Value(W.Total, 1).AsText(), Q("Total")) << At;
        const std::pair<int, double> Figures[] = {{2, W.Incurred.ToDouble()},
                                                  {3, W.Claimed.ToDouble()},
                                                  {6, W.Offered.ToDouble()},
                                                  {10, 0.0}};
        for (const auto& [Col, Want] : Figures)
            EXPECT_TRUE(Near(*S, W.Total, Col, Want)) << At << " column " << Col;
        // The summary: incurred, claimed (or offered, or ordered) and
        // their total.
        const int T = W.Total;
        EXPECT_TRUE(Near(*S, T + 4, 3, W.Incurred.ToDouble())) << At;
        EXPECT_TRUE(Near(*S, T + 5, 6, W.Offered.ToDouble())) << At;
        EXPECT_TRUE(Near(*S, T + 6, 3, (W.Incurred + W.Claimed).ToDouble())) << At;
        EXPECT_TRUE(Near(*S, T + 6, 6, (W.Incurred + W.Offered).ToDouble())) << At;
        EXPECT_TRUE(Near(*S, T + 6, 10, W.Incurred.ToDouble())) << At;
    }
}

TEST_F(PrecedentRThroughLibreOffice, EachTemplatesReportsPrintWithTheirTextsAsTypedAndTheRevisedTotals)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    Converter.SetTimeout(300000);
    TwoParties();
    const char* const Templates[] = {"Old H3", "Old R4", "Real H"};
    QStringList Inputs, Outputs;
    for (const char* Template : Templates) {
        Inputs << Dir.filePath(Q(Template).remove(u' ') + Q(".rtf"));
        Outputs << Dir.filePath(Q(Template).remove(u' ') + Q(".pdf"));
        Export(Template, edtRTF, StandAlone, Inputs.back());
    }
    const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Inputs, Outputs, Q("pdf"));
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();
    const auto Text = [&](const QString& Pdf) {
        QProcess P;
        P.start(PdfToText, {Q("-layout"), Pdf, Q("-")});
        return P.waitForFinished(60000) ? QString::fromUtf8(P.readAllStandardOutput()) : QString();
    };
    for (int i = 0; i < 3; ++i) {
        const QString Printed = Text(Outputs[i]);
        for (const char* Typed : {"Smith {A} \\ B", "\\par{x}", "Ann {Claimant}"})
            EXPECT_TRUE(Printed.contains(Q(Typed))) << Templates[i] << ": " << Typed;
    }
    // The revised report's total row and summary: the figures the built
    // totals give, as the budget's amount format and the summary print them.
    const QString Printed = Text(Outputs[2]);
    EXPECT_TRUE(Printed.contains(RevisedTitle));
    TCostsBudgetOpponentBudget* O = Totals(0);
    for (Currency C : {O->AnticipatedTotal(), O->AnticipatedTotal() + O->IncurredTotal(),
                       O->Offered() + O->IncurredTotal()})
        EXPECT_TRUE(Printed.contains(FormatMoneyPattern(C, Q("xx.oo"), 0))) << C.ToDouble();
    // The own budget's claimed budget and incurred costs (its grand total
    // is wider than its cell and prints on two lines).
    for (Currency C : {Schedules().AnticipatedTotal(), Schedules().IncurredTotal()})
        EXPECT_TRUE(Printed.contains(FormatMoneyPattern(C, Q("xx.oo"), 0))) << C.ToDouble();
}

} // namespace
