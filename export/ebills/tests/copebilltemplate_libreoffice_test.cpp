// The Court of Protection bill's print version as LibreOffice lays it out
// (converted to PDF and read back with pdftotext and pdfinfo): a bill
// detail of many pages shows its title and headings at the top of every
// page, in the bill's own font like the rest of the bill, and only the last
// page, the final costs certificate, is portrait.
// The workbook recalculated by LibreOffice: the bill summary claims the
// bill's figures, and the final costs certificate follows a change made on
// the front sheet. Run alone with `ctest -L libreoffice`.
#include "export/columnbills/tests/pdfcheck.h"
#include "export/ebills/tests/copcase.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "writers/workbook.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSizeF>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class COPEBillLibreOffice : public TCOPCase
{
protected:
    void AddLines(int Count)
    {
        for (int i = 0; i < Count; ++i)
            AddWork(30, "250")->SetDescription(u"Attendance on deputy %1"_s.arg(i + 1));
        S->Calculate(false, dtFiles);
    }

    // Each page's width and height in points, as pdfinfo gives them.
    static QList<QSizeF> PageSizes(const QString& Pdf)
    {
        QProcess P;
        P.start(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"9999"_s, Pdf});
        P.waitForFinished(60000);
        QList<QSizeF> Sizes;
        static const QRegularExpression Size(uR"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+))"_s);
        for (auto It = Size.globalMatch(QString::fromUtf8(P.readAllStandardOutput())); It.hasNext();) {
            const auto M = It.next();
            Sizes << QSizeF(M.captured(1).toDouble(), M.captured(2).toDouble());
        }
        return Sizes;
    }

    // The fonts the PDF embeds, as pdffonts names them, less the subset tag.
    static QStringList PdfFonts(const QString& Pdf)
    {
        QProcess P;
        P.start(u"pdffonts"_s, {Pdf});
        P.waitForFinished(60000);
        QStringList Fonts;
        const QStringList Lines = QString::fromUtf8(P.readAllStandardOutput()).split(u'\n');
        for (qsizetype i = 2; i < Lines.size(); ++i)
            if (const QString Name = Lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty); !Name.isEmpty())
                Fonts << Name.section(u'+', -1);
        return Fonts;
    }
};

TEST_F(COPEBillLibreOffice, TheBillDetailsHeadingsStandOnEveryPageAndTheLastPageIsPortrait)
{
    kr::TOfficeConverter Converter;
    Converter.SetTimeout(300000);
    if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
        GTEST_SKIP() << Missing.toStdString();
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty() || QStandardPaths::findExecutable(u"pdffonts"_s).isEmpty())
        GTEST_SKIP() << "pdfinfo or pdffonts (poppler-utils) is not installed";
    AddLines(90);
    Src.RTF->SetDestination(wpdWPT);
    // The writer takes the bill's font as an export run gives it.
    T->ApplyFontSettings();
    T->RTFExport(Doc);
    QTemporaryDir Pdfs;
    const QString Rtf = kr::test::pdf::SaveRTF(*Src.RTF, Pdfs.path(), u"COP"_s);
    ASSERT_FALSE(Rtf.isEmpty());
    const kr::test::pdf::TPdfTexts Out = kr::test::pdf::ConvertToText(Converter, {Rtf}, Pdfs.path(), true);
    ASSERT_TRUE(Out.Error.isEmpty()) << Out.Error.toStdString();
    const QStringList Pages = Out.Text.value(u"COP"_s).split(u'\f');

    // Every page that carries lines of the bill detail opens with its
    // title and headings, and the lines run on across the pages.
    int DetailPages = 0, LinesSeen = 0;
    for (qsizetype p = 0; p < Pages.size(); ++p) {
        const int Lines = int(Pages[p].count(u"Attendance on deputy"_s));
        if (Lines == 0)
            continue;
        ++DetailPages;
        LinesSeen += Lines;
        EXPECT_TRUE(Pages[p].contains(u"Bill Detail (print)"_s)) << "page " << p + 1;
        EXPECT_TRUE(Pages[p].contains(u"Finding Text"_s)) << "page " << p + 1;
        EXPECT_LT(Pages[p].indexOf(u"Finding Text"_s), Pages[p].indexOf(u"Attendance on deputy"_s)) << "page " << p + 1;
    }
    EXPECT_GE(DetailPages, 3) << "the bill detail runs over several pages";
    EXPECT_EQ(LinesSeen, 90);

    const QList<QSizeF> Sizes = PageSizes(Out.Pdf.value(u"COP"_s));
    ASSERT_EQ(Sizes.size(), Pages.size() - (Pages.last().trimmed().isEmpty() ? 1 : 0));
    for (qsizetype p = 0; p + 1 < Sizes.size(); ++p)
        EXPECT_GT(Sizes[p].width(), Sizes[p].height()) << "page " << p + 1 << " is landscape";
    EXPECT_LT(Sizes.last().width(), Sizes.last().height()) << "the final costs certificate is portrait";

    // One family throughout: the page header's headings too, where a font
    // the header never chose falls back to a serif face.
    const QStringList Fonts = PdfFonts(Out.Pdf.value(u"COP"_s));
    ASSERT_FALSE(Fonts.isEmpty());
    for (const QString& Font : Fonts)
        EXPECT_EQ(Font.section(u'-', 0, 0), Fonts.first().section(u'-', 0, 0)) << Fonts.join(u", "_s).toStdString();
    kr::test::pdf::KeepPages(Out.Pdf.value(u"COP"_s), u"copebill"_s, u"print"_s);
}

// The generated workbook filled by the writers, saved, and recalculated by
// LibreOffice; what it read back.
TEST_F(COPEBillLibreOffice, RecalculatedTheSummaryClaimsTheBillAndTheCertificateFollowsTheFrontSheet)
{
    kr::TOfficeConverter Converter;
    Converter.SetTimeout(300000);
    Converter.SetForceRecalculation(true);
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    auto* M = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
    M->SetID(u"AB"_s);
    M->SetRate(Money("250"));
    AddLines(3);
    AddDisbursement("100", "20");
    S->Calculate(false, dtFiles);
    Bill->CaseDetails()->SetNOCCourtFee(Money("255"));
    Bill->CaseDetails()->SetSCCORef(u"SC-77"_s);

    struct TLayout
    {
        const char* Name;
        bool Court;
    };
    for (const TLayout& L : {TLayout{"no court title line", false}, TLayout{"two court title lines", true}}) {
        TCourt* Court = Bill->CaseDetails()->Matter()->Court();
        Court->SetCourtType(L.Court ? ctHighCourt : ctUndefined);
        if (L.Court)
            Court->SetDivision(ctdChancery);
        OpenWorkbook();
        T->ExportMatterXLS(Doc);
        T->ExportFeeEarnersXLS(Doc);
        T->ExportPartsXLS(Doc);
        T->ExportBillDetailXLS(Doc);
        T->ExportBillSummaryXLS(Doc);
        T->ExportFinalCertificateXLS(Doc);
        // A change on the front sheet the certificate has not seen yet.
        const QString RefCell = T->SCCORefCell();
        const int RefRow = RefCell.mid(1).toInt();
        Src.XLS->Workbook().Sheet(1).SetValue(RefRow, 4, kr::TXLValue(u"SC-99"_s));
        const QString In = Dir.filePath(u"filled.xlsx"_s), Out = Dir.filePath(u"calc.xlsx"_s);
        Src.XLS->Workbook().SaveXLSX(In);
        const auto Result = Converter.Convert(In, Out, u"xlsx:Calc MS Excel 2007 XML"_s);
        ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
        kr::TWorkbook Calc;
        kr::ReadWorkbookFile(Calc, Out);
        const kr::TWorksheet& Cert = Calc.Sheet(TCOPEBillTemplate::csFinalCertificate);
        EXPECT_EQ(Cert.Value(4, 5).Text(), u"='1. Front Sheet'!"_s + RefCell) << L.Name;
        EXPECT_EQ(Cert.Value(4, 5).Result().AsText(), u"SC-99"_s) << L.Name;
        const kr::TWorksheet& Summary = Calc.Sheet(TCOPEBillTemplate::csBillSummary);
        auto Claimed = [&](int Row) { return Summary.Value(Row, 2).Result().Number(); };
        EXPECT_NEAR(Claimed(5), S->ActualProfit().ToDouble(), 1e-9) << L.Name;
        EXPECT_NEAR(Claimed(6), S->VatTotal().ToDouble(), 1e-9) << L.Name;
        EXPECT_NEAR(Claimed(7), S->TotalDisbs().ToDouble(), 1e-9) << L.Name;
        EXPECT_NEAR(Claimed(10), (S->GrandTotal() + Money("255")).ToDouble(), 1e-9) << L.Name;
        EXPECT_NEAR(Summary.Value(10, 3).Result().Number(), Claimed(10), 1e-9) << L.Name << ": allowed as claimed";
    }
}

} // namespace
