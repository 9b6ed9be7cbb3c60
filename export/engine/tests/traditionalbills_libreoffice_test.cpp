// The traditional bills of a generated case file as "Create Bill" writes
// them for a desktop that opens RTF in LibreOffice, opened there (made into
// PDF by LibreOffice headless, its words and their places read back with
// pdftotext): the column headings stand side by side, and every figure is
// printed once, whole, under its own heading. Written as for a word
// processor that keeps stops past the right indent, LibreOffice stacks the
// headings, runs a step's amount into the next figure and breaks figures
// apart. Run alone with `ctest -L libreoffice`.

#include "bench/support/bigbill.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using kr::test::Q;

struct TTradBill
{
    const char* Name;
    const char* ClassName;
    bool CLS;
    // The headings of the money columns, left to right, as they stand on
    // one line of the page header.
    QStringList Headings;
};

const TTradBill TradBills[] = {
    {"3 Column IP Traditional Bill", "T3ColTrad", false, {Q("VAT"), Q("Disbts."), Q("Profit Costs")}},
    {"4 Column IP Traditional Bill", "T4ColTrad", false, {Q("VAT"), Q("Costs"), Q("VAT"), Q("Costs")}},
    {"6 Column IP-LA Traditional Bill", "T6ColTrad", true,
     {Q("VAT"), Q("Disbts."), Q("Profit"), Q("VAT"), Q("Disbts."), Q("Profit")}},
};

// A word of a page, or words taken together, with where it stands (points).
struct TWord
{
    QString Text;
    double Left = 0;
    double Right = 0;
    double Centre() const { return (Left + Right) / 2; }
};
// A printed line: the words on one baseline, left to right.
using TLine = QList<TWord>;
using TPage = QList<TLine>;

// The pages of a PDF as pdftotext's word boxes give them; empty when it
// cannot be read.
QList<TPage> PdfPages(const QString& Pdf)
{
    QProcess Process;
    Process.start(Q("pdftotext"), {Q("-bbox"), Q("-enc"), Q("UTF-8"), Pdf, Q("-")});
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0)
        return {};
    const QString Html = QString::fromUtf8(Process.readAllStandardOutput());
    static const QRegularExpression Box(
        Q("<page |<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<TPage> Pages;
    QList<double> Baselines;
    for (auto It = Box.globalMatch(Html); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        if (M.captured().startsWith(Q("<page"))) {
            Pages.append(TPage());
            Baselines.clear();
            continue;
        }
        if (Pages.isEmpty())
            continue;
        QString Text = M.captured(4);
        Text.replace(Q("&lt;"), Q("<")).replace(Q("&gt;"), Q(">")).replace(Q("&quot;"), Q("\""));
        Text.replace(Q("&amp;"), Q("&"));
        const double Baseline = M.captured(3).toDouble();
        qsizetype Line = 0;
        while (Line < Baselines.size() && std::abs(Baselines[Line] - Baseline) > 1.0)
            ++Line;
        if (Line == Baselines.size()) {
            Baselines.append(Baseline);
            Pages.last().append(TLine());
        }
        Pages.last()[Line].append({Text, M.captured(1).toDouble(), M.captured(2).toDouble()});
    }
    for (TPage& Page : Pages)
        for (TLine& Line : Page)
            std::sort(Line.begin(), Line.end(), [](const TWord& A, const TWord& B) { return A.Left < B.Left; });
    return Pages;
}

QString LineText(const TLine& Line)
{
    QStringList Words;
    for (const TWord& W : Line)
        Words << W.Text;
    return Words.join(u' ');
}

QString PageText(const TPage& Page)
{
    QStringList Lines;
    for (const TLine& Line : Page)
        Lines << LineText(Line);
    return Lines.join(u'\n');
}

// The headings as they stand on one line of the page, in order, each a
// run of words; empty when no line holds them all.
QList<TWord> HeadingLine(const TPage& Page, const QStringList& Headings)
{
    for (const TLine& Line : Page) {
        QList<TWord> Found;
        qsizetype From = 0;
        for (const QString& Heading : Headings) {
            const QStringList Parts = Heading.split(u' ');
            bool Seen = false;
            for (qsizetype w = From; w + Parts.size() <= Line.size() && !Seen; ++w) {
                Seen = true;
                for (qsizetype p = 0; p < Parts.size() && Seen; ++p)
                    Seen = Line[w + p].Text == Parts[p];
                if (Seen) {
                    Found.append({Heading, Line[w].Left, Line[w + Parts.size() - 1].Right});
                    From = w + Parts.size();
                }
            }
            if (!Seen)
                break;
        }
        if (Found.size() == Headings.size())
            return Found;
    }
    return {};
}

// Checks one page of a bill: its headings on one line, every amount whole,
// every figure at the money columns whole under a heading of its own, no
// two of a line under the same one, and the totals rules over all the
// columns. Figures counts the figures seen.
::testing::AssertionResult PageReadsRight(const TPage& Page, const QStringList& Headings, int& Figures)
{
    auto Fail = [&Page](const QString& What, const TLine& Line) {
        return ::testing::AssertionFailure() << What.toStdString() << ", in line \"" << LineText(Line).toStdString()
                                             << "\" of the page:\n"
                                             << PageText(Page).toStdString();
    };
    const QList<TWord> Heads = HeadingLine(Page, Headings);
    if (Heads.isEmpty())
        return ::testing::AssertionFailure() << "the headings do not stand side by side on one line of the page:\n"
                                             << PageText(Page).toStdString();
    // An amount beside a description or in the bill's summary: pounds and
    // pence at a point, with or without its pound sign.
    static const QRegularExpression Amount(Q("^\\(?-?£?\\d+(?:,\\d{3})*\\.\\d\\d\\)?$"));
    // A column's figure is its pounds and, a blank or two after, its pence
    // (bracketed when not claimed), or a missing disbursement's mark.
    static const QRegularExpression Pounds(Q("^\\(?-?\\d+(?:,\\d{3})*$"));
    static const QRegularExpression Pence(Q("^\\d\\d\\)?$"));
    static const QRegularExpression Digit(Q("\\d"));
    // The money columns begin half a column before the first heading.
    const double ColumnsFrom = Heads[0].Centre() - (Heads[1].Centre() - Heads[0].Centre()) / 2;
    bool Below = false;
    for (const TLine& Line : Page) {
        if (!Below) {
            Below = !HeadingLine({Line}, Headings).isEmpty();
            continue;
        }
        QList<bool> Taken(Heads.size(), false);
        for (qsizetype w = 0; w < Line.size(); ++w) {
            const TWord& W = Line[w];
            // A totals rule (longer than the amount's) spans the columns.
            static const QRegularExpression TotalsRule(Q("^_{20,}$"));
            if (TotalsRule.match(W.Text).hasMatch() &&
                (W.Left > Heads.first().Left || W.Right < Heads.last().Right))
                return Fail(Q("a totals rule does not span the columns"), Line);
            if (W.Text.contains(u'£') && !Amount.match(W.Text).hasMatch())
                return Fail(Q("\"") + W.Text + Q("\" is no whole amount"), Line);
            // Descriptions, rules, amounts and text without a figure (the
            // centred title of a schedule) are no column's.
            if (W.Centre() < ColumnsFrom || !W.Text.contains(Digit) || Amount.match(W.Text).hasMatch())
                continue;
            TWord F = W;
            if (W.Text != u"x") {
                const TWord* Next = w + 1 < Line.size() ? &Line[w + 1] : nullptr;
                const double Blank = (W.Right - W.Left) / std::max<qsizetype>(1, W.Text.size());
                if (!Pounds.match(W.Text).hasMatch() || !Next || !Pence.match(Next->Text).hasMatch() ||
                    Next->Left - W.Right > 2.5 * Blank)
                    return Fail(Q("\"") + W.Text + Q("\" at the money columns is no whole figure"), Line);
                F = {W.Text + u' ' + Next->Text, W.Left, Next->Right};
                ++w;
            }
            // The heading whose centre is nearest the figure's, clearly
            // nearer than the next nearest, and not past the figure's
            // right end: the figures are right-aligned under centred
            // headings.
            qsizetype Nearest = 0;
            double Best = std::numeric_limits<double>::max();
            double Second = Best;
            for (qsizetype h = 0; h < Heads.size(); ++h) {
                const double D = std::abs(Heads[h].Centre() - F.Centre());
                if (D < Best) {
                    Second = Best;
                    Best = D;
                    Nearest = h;
                } else if (D < Second) {
                    Second = D;
                }
            }
            const TWord& Head = Heads[Nearest];
            if (F.Right <= Head.Left || Best * 3 >= Second * 2)
                return Fail(Q("\"") + F.Text + Q("\" is under no heading of its own"), Line);
            if (Taken[Nearest])
                return Fail(Q("two figures under one \"") + Head.Text + Q("\""), Line);
            Taken[Nearest] = true;
            ++Figures;
        }
    }
    return ::testing::AssertionSuccess();
}

class TraditionalBillsOpenedInLibreOffice : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        Converter.SetTimeout(180000);
        RegisterColumnBillClasses();
        for (const TTradBill& B : TradBills) {
            TTemplateFunding Funding;
            Funding.IP = true;
            Funding.CLS = B.CLS;
            ASSERT_NE(Engine.InstallExportTemplate(Q(B.Name), Q(B.ClassName), Q("Bills"), 0, Funding, QString(),
                                                   QString()),
                      nullptr)
                << B.Name;
        }
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(300));
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        Choices()->SetBill(true);
        // No viewer of its own: the desktop opens RTF in LibreOffice.
        App.Options().SetViewExportRTF(evDefaultApp);
        Viewer.DefaultRTFApp = Q("libreoffice-writer.desktop");
    }
    kr::TOfficeConverter Converter;
};

TEST_F(TraditionalBillsOpenedInLibreOffice, EachFigureStandsOnceWholeUnderItsHeading)
{
    QStringList Files;
    for (const TTradBill& B : TradBills) {
        Choices()->SetBillTemplate(Q(B.Name));
        ASSERT_NE(WriteOne(edBill, B.Name, edtRTF, ptNone), nullptr) << B.Name;
        Files << Dir.filePath(QStringLiteral("Harbour v Quay (%1).rtf").arg(Q(B.Name)));
        ASSERT_TRUE(QFile::exists(Files.last())) << B.Name;
    }
    const kr::TOfficeConverter::TResult Result = Converter.ConvertAll(Files, Dir.filePath(Q("pdf")), Q("pdf"));
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    for (const TTradBill& B : TradBills) {
        SCOPED_TRACE(B.Name);
        const QList<TPage> Pages =
            PdfPages(Dir.filePath(QStringLiteral("pdf/Harbour v Quay (%1).pdf").arg(Q(B.Name))));
        ASSERT_FALSE(Pages.isEmpty());
        int Figures = 0;
        bool Amounts = false;
        for (qsizetype p = 0; p < Pages.size(); ++p) {
            ASSERT_TRUE(PageReadsRight(Pages[p], B.Headings, Figures)) << "page " << p + 1;
            Amounts = Amounts || PageText(Pages[p]).contains(u'£');
        }
        // The figures were read, not passed over, and the steps' amounts
        // stand beside their descriptions.
        EXPECT_GE(Figures, 200);
        EXPECT_TRUE(Amounts);
    }
}

} // namespace
