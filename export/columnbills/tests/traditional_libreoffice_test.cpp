// The traditional layouts place each line's figures at right-aligned tab
// stops beyond the description's right indent. Written as the export
// writes a PDF, and as it writes a word-processor file to be opened in
// LibreOffice, the fixture bill made into PDF by LibreOffice must show
// every figure apart from the next: no two amounts run together. Run alone
// with `ctest -L libreoffice`.

#include "export/columnbills/tests/fullbillfixture.h"
#include "export/columnbills/tests/pdfcheck.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

namespace {

using namespace kr::test::columns;

const TBillKind TradBills[] = {
    {"T3ColTrad", "3 Column Traditional Bill", false, {}},
    {"T4ColTrad", "4 Column IP Traditional Bill", false, {}},
    {"T6ColTrad", "6 Column IP-LA Traditional Bill", false, {}},
    {"T3ColFFFTrad", "3 Column FFF Traditional Bill", false, {}},
    {"T4ColFFFTrad", "4 Column IP FFF Traditional Bill", false, {}},
    {"T6ColFFFTrad", "6 Column IP-LA FFF Traditional Bill", false, {}},
    {"T3ColPhaseTrad", "3 Column Phase Traditional Bill", false, {}},
    {"T4ColPhaseTrad", "4 Column IP Phase Traditional Bill", false, {}},
    {"T6ColPhaseTrad", "6 Column IP-LA Phase Traditional Bill", false, {}},
    {"TCentralFundsTrad", "Central Funds Traditional Bill", false, {}},
};

class TraditionalBillsInLibreOffice : public FullBillFixture
{
protected:
    void SetUp() override
    {
        FullBillFixture::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        Converter.SetTimeout(180000);
    }

    kr::TOfficeConverter Converter;
    QTemporaryDir Dir;
};

TEST_F(TraditionalBillsInLibreOffice, FiguresStandApart)
{
    // The export writes a PDF's RTF for the built-in renderer, and a file
    // that LibreOffice opens for it.
    const struct
    {
        TWPDestination To;
        const char* Suffix;
    } Destinations[] = {{wpdWPT, ""}, {wpdOpenOffice, " for LibreOffice"}};
    QStringList Files;
    for (const auto& D : Destinations)
        for (const TBillKind& K : TradBills) {
            TestRTFSource Source;
            Source.Writer.SetDestination(D.To);
            Counter.Item = 0;
            auto T = MakeBill(K);
            ASSERT_NE(T, nullptr) << K.ClassName;
            // The font the template asks for, as the export run sets it.
            T->ApplyFontSettings();
            T->RTFExport(Bill);
            Files << kr::test::pdf::SaveRTF(Source.Writer, Dir.path(), Q(K.ClassName) + Q(D.Suffix));
            ASSERT_FALSE(Files.last().isEmpty()) << K.ClassName;
        }
    const kr::test::pdf::TPdfTexts Pdf =
        kr::test::pdf::ConvertToText(Converter, Files, Dir.filePath(Q("pdf")), true);
    ASSERT_TRUE(Pdf.Error.isEmpty()) << Pdf.Error.toStdString();

    // An amount's pence followed at once by another amount. The summaries'
    // amounts have a point before the pence; the columns' figures a space
    // (their format sets pounds and pence apart, and pdftotext reads one
    // space), so there only a bracket, sign or pound sign between the pence
    // and the next digits tells two figures run together.
    const QRegularExpression RunTogether(Q("\\d\\.\\d\\d\\)?[(£-]*\\d|\\d \\d\\d(\\)[(£-]*|[(£-]+)\\d"));
    const QRegularExpression ColumnAmount(Q("(?<![\\d.])\\d+ \\d\\d(?!\\d)"));
    const Currency LimitedVat = Full.Limited->VatTotalIP();
    for (const auto& D : Destinations)
        for (const TBillKind& K : TradBills) {
            const QString Name = Q(K.ClassName) + Q(D.Suffix);
            const QString Text = Pdf.Text.value(Name);
            ASSERT_FALSE(Text.isEmpty()) << Name.toStdString();
            const QRegularExpressionMatch M = RunTogether.match(Text);
            EXPECT_FALSE(M.hasMatch()) << Name.toStdString() << ": " << M.captured().toStdString() << "\n"
                                       << Text.toStdString();
            // The limited part's bracketed VAT shares its line with other
            // figures, so the row's columns are on one line.
            const QString Row = kr::test::pdf::LineHolding(Text, Q("(") + CellFigure(LimitedVat) + Q(")"));
            EXPECT_GE(Row.count(ColumnAmount), 2) << Name.toStdString() << " " << Row.toStdString();
        }
}

} // namespace
