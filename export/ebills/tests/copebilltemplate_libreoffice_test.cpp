// The Court of Protection bill's print version as LibreOffice lays it out
// (converted to PDF and read back with pdftotext and pdfinfo): a bill
// detail of many pages shows its title and headings at the top of every
// page, and only the last page, the final costs certificate, is portrait.
// Run alone with `ctest -L libreoffice`.
#include "export/billmodel/tests/ebillcase.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/tests/writersources.h"
#include "reference/presets/presetsbase.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSizeF>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class COPEBillLibreOffice : public TEBillCase
{
protected:
    void SetUp() override
    {
        App.SetPresets(&Presets);
        TEBillCase::SetUp();
        T = std::make_unique<TCOPEBillTemplate>(u"Court of Protection E-Bill"_s, u"Electronic Bill Templates"_s,
                                                QString(), false, true, false, true, false, QString());
        T->ResetToDefault();
        T->SetTemplateVariables(Doc);
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(1);
        Ref->SetVatRate(Money("20"));
    }
    void TearDown() override
    {
        T.reset();
        Bill.reset();
    }

    void AddLines(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            TJBillSchItem* Line = NewLine(ewtProfit, "20");
            Line->SetPartRefID(0);
            Line->SetPartID(u"Part 1"_s);
            Line->SetItemNo(Natural);
            Line->Date()->SetDateStr(u"05/01/2024"_s);
            Line->SetDescription(u"Attendance on deputy %1"_s.arg(i + 1));
            Line->SetFeeEarner(u"AB"_s);
            Line->SetVATRate(Money("20"));
            Line->SetTime(30);
            Line->SetRate(Money("250"));
            Line->Calculate();
        }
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

    TkrPresetsBase Presets;
    TWriterSources Src;
    std::unique_ptr<TCOPEBillTemplate> T;
};

TEST_F(COPEBillLibreOffice, TheBillDetailsHeadingsStandOnEveryPageAndTheLastPageIsPortrait)
{
    kr::TOfficeConverter Converter;
    Converter.SetTimeout(300000);
    if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
        GTEST_SKIP() << Missing.toStdString();
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    AddLines(90);
    Src.RTF->SetDestination(wpdWPT);
    T->RTFExport(Doc);
    QTemporaryDir Dir;
    const QString Rtf = kr::test::pdf::SaveRTF(*Src.RTF, Dir.path(), u"COP"_s);
    ASSERT_FALSE(Rtf.isEmpty());
    const kr::test::pdf::TPdfTexts Out = kr::test::pdf::ConvertToText(Converter, {Rtf}, Dir.path(), true);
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
    kr::test::pdf::KeepPages(Out.Pdf.value(u"COP"_s), u"copebill"_s, u"print"_s);
}

} // namespace
