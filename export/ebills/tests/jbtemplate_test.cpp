// The Precedent S template base and its five templates: the order of the
// sheets and pages of both workbook routes and the print version, the
// sheet numbers, the document switches each template sets afresh, the
// defaults, and what a document other than the electronic bill gets.

#include "export/billmodel/tests/ebillcase.h"
#include "export/ebills/jbilltemplates.h"
#include "export/model/exportingdocument.h"
#include "writers/rtfengine.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Records every page and sheet writer the routes call, in order.
template <class Base>
class TRecording : public Base
{
public:
    TRecording()
        : Base(QStringLiteral("Recording"), QStringLiteral("Electronic Bill Templates"), QString(), false, true,
               false, false, false, QString())
    {
        // `Base` is a template parameter, so a plain `ResetToDefault()` would not be looked up in
        // it; `this->` delays the lookup until the base is known. `Make` makes the same call after
        // construction, so recorders and plain templates both start from the reset state.
        this->ResetToDefault();
    }
    // Names pile up over successive exports on the same object, so a test that exports twice has
    // to clear the list in between.
    QStringList Calls;
    // Name of the writer that shall fail. Left unset it matches nothing, because each recorded
    // name is a real method name.
    QString ThrowIn;

// The override replaces the real writer, so no sheet content is produced and the test sees purely
// the order of calls. Taking the text from the method name with `#Name` keeps log and method in
// step, and `override` stops the build if the base has no such virtual method.
#define KR_RECORD(Name)                                                                                              \
    void Name(TJBill*) override { Record(QStringLiteral(#Name)); }
    // The summaries appear here with XLS and RTF writers but no XLSXi ones. `ExportFrontSheetRTF`
    // is left out of the list because it has a body of its own below.
    KR_RECORD(ExportFrontSheetXLS) KR_RECORD(ExportCertificatesXLS) KR_RECORD(ExportNarrativeXLS)
    KR_RECORD(ExportChronologyXLS) KR_RECORD(ExportLTMXLS) KR_RECORD(ExportFundingTableXLS)
    KR_RECORD(ExportBudgetComparisonXLS) KR_RECORD(ExportSACXLS) KR_RECORD(ExportDetailedBillXLS)
    KR_RECORD(ExportSummaryByPhaseXLS) KR_RECORD(ExportSummaryByTaskXLS) KR_RECORD(ExportSummaryByPartXLS)
    KR_RECORD(ExportCommsSummaryXLS)
    KR_RECORD(ExportFrontSheetXLSXi) KR_RECORD(ExportCertificatesXLSXi) KR_RECORD(ExportNarrativeXLSXi)
    KR_RECORD(ExportChronologyXLSXi) KR_RECORD(ExportLTMXLSXi) KR_RECORD(ExportFundingTableXLSXi)
    KR_RECORD(ExportBudgetComparisonXLSXi) KR_RECORD(ExportSACXLSXi) KR_RECORD(ExportDetailedBillXLSXi)
    KR_RECORD(ExportCertificatesRTF) KR_RECORD(ExportNarrativeRTF)
    KR_RECORD(ExportChronologyRTF) KR_RECORD(ExportLTMRTF) KR_RECORD(ExportSummaryByPhaseRTF)
    KR_RECORD(ExportSummaryByTaskRTF) KR_RECORD(ExportBudgetComparisonRTF) KR_RECORD(ExportFundingTableRTF)
    KR_RECORD(ExportSummaryByPartRTF) KR_RECORD(ExportCommsSummaryRTF) KR_RECORD(ExportSACRTF)
    KR_RECORD(ExportDetailedBillRTF)
#undef KR_RECORD

    // The front sheet writes a line, so a closed section shows in the RTF.
    void ExportFrontSheetRTF(TJBill*) override
    {
        // The writer may be null when no source is installed; the call is then still recorded,
        // just without any text.
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(QStringLiteral("Front sheet"), pkNone, paLeft);
        Record(QStringLiteral("ExportFrontSheetRTF"));
    }

private:
    void Record(const QString& Name)
    {
        // The name is logged before the throw, so the failing writer counts as called: a failure
        // in the third page leaves three names in the list.
        Calls << Name;
        if (Name == ThrowIn)
            throw std::runtime_error("page writer failed");
    }
};

// Puts its own RTF engine in place for as long as it lives and gives the earlier source back on
// destruction. Sources therefore have to be destroyed in the reverse order of their creation,
// which local variables guarantee.
class TRTFSource final : public TExportRTFWriterSource
{
public:
    // Installing in the constructor body means that `RTF` is already built when the source becomes
    // reachable through `this`.
    TRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    // The same engine is handed out on each call, so a test can read back through `RTF` everything
    // the pages wrote.
    TkrRTFEngine* ExportRTF() override { return &RTF; }
    TkrRTFEngine RTF;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

using JBTemplate = TEBillCase;

// The same nine sheets in the same order as `WriterOrder`; the difference is the XLSXi suffix of
// the other route.
const QStringList InjectorOrder{
    "ExportFrontSheetXLSXi",      "ExportCertificatesXLSXi", "ExportNarrativeXLSXi",
    "ExportChronologyXLSXi",      "ExportLTMXLSXi",          "ExportFundingTableXLSXi",
    "ExportBudgetComparisonXLSXi", "ExportSACXLSXi",         "ExportDetailedBillXLSXi"};
const QStringList WriterOrder{"ExportFrontSheetXLS",      "ExportCertificatesXLS", "ExportNarrativeXLS",
                              "ExportChronologyXLS",      "ExportLTMXLS",          "ExportFundingTableXLS",
                              "ExportBudgetComparisonXLS", "ExportSACXLS",         "ExportDetailedBillXLS"};
// Kept apart from `WriterOrder` because these four sheets are expected after the nine others, and
// only when the document asks for them.
const QStringList SummaryOrder{"ExportSummaryByPhaseXLS", "ExportSummaryByTaskXLS", "ExportSummaryByPartXLS",
                               "ExportCommsSummaryXLS"};
// Unlike the workbook lists, the print order has the summaries mixed in with the other pages, and
// the detailed bill comes last.
const QStringList PrintOrder{
    "ExportFrontSheetRTF",      "ExportCertificatesRTF",    "ExportNarrativeRTF",   "ExportChronologyRTF",
    "ExportLTMRTF",             "ExportSummaryByPhaseRTF",  "ExportSummaryByTaskRTF", "ExportBudgetComparisonRTF",
    "ExportFundingTableRTF",    "ExportSummaryByPartRTF",   "ExportCommsSummaryRTF", "ExportSACRTF",
    "ExportDetailedBillRTF"};

TEST_F(JBTemplate, TheRoutesCallTheirSheetsInOrderAndSummariesOnlyWhenWanted)
{
    // `TJBillTemplate` answers true to `NeedsXLSXi` and `TJBillTemplatev2` false, so these two
    // recorders cover both workbook routes.
    TRecording<TJBillTemplate> Injector;
    Injector.XLSExport(Doc, false);
    EXPECT_EQ(Injector.Calls, InjectorOrder) << Injector.Calls.join(u',').toStdString();

    TRecording<TJBillTemplatev2> Writer;
    Doc->SetWantXLSSummaries(false);
    Writer.XLSExport(Doc, false);
    EXPECT_EQ(Writer.Calls, WriterOrder) << Writer.Calls.join(u',').toStdString();

    // Without this the second export would be added to the first, giving 9 + 13 = 22 names instead
    // of the expected 13.
    Writer.Calls.clear();
    Doc->SetWantXLSSummaries(true);
    // The second argument is the preview flag, which `Preview()` must still report after the
    // export has finished.
    Writer.XLSExport(Doc, true);
    EXPECT_EQ(Writer.Calls, WriterOrder + SummaryOrder);
    EXPECT_TRUE(Writer.Preview());
}

TEST_F(JBTemplate, ThePrintVersionRunsInTheBaseOrderInsideOneClosedSection)
{
    // The source has to be in place before `RTFExport` runs, otherwise the pages would not write
    // into the engine that is read below.
    TRTFSource Source;
    TRecording<TJBillXMLTemplate> T;
    T.RTFExport(Doc);
    EXPECT_EQ(T.Calls, PrintOrder);
    const QByteArray Bytes = Source.RTF.RTFBytes();
    // `\lndscpsxn` is the RTF control word for a landscape section, which fits the paper width
    // being greater than the height in the defaults test.
    EXPECT_TRUE(Bytes.contains("\\lndscpsxn")) << Bytes.left(400).constData();
}

TEST_F(JBTemplate, VersionTwoPrintsTheFundingAndAssessedCostsTablesBehindTheLegalTeam)
{
    TRTFSource Source;
    TRecording<TJBillTemplatev2> T;
    T.RTFExport(Doc);
    // Compared with `PrintOrder`, the funding table and the assessed costs move up to sixth and
    // seventh place; the other eleven pages keep their relative order.
    const QStringList Version2Order{
        "ExportFrontSheetRTF",    "ExportCertificatesRTF",  "ExportNarrativeRTF",        "ExportChronologyRTF",
        "ExportLTMRTF",           "ExportFundingTableRTF",  "ExportSACRTF",              "ExportSummaryByPhaseRTF",
        "ExportSummaryByTaskRTF", "ExportBudgetComparisonRTF", "ExportSummaryByPartRTF", "ExportCommsSummaryRTF",
        "ExportDetailedBillRTF"};
    EXPECT_EQ(T.Calls, Version2Order) << T.Calls.join(u',').toStdString();
}

// Both alternative templates print the summarily assessed costs straight
// after the legal team and end with the summary of communications.
TEST_F(JBTemplate, TheAlternativeLayoutPrintsInTheOrderOfItsWorkbook)
{
    // Here the assessed costs come before the funding table, the reverse of the order in
    // `TJBillTemplatev2`, and the detailed bill is no longer last.
    const QStringList AltOrder{
        "ExportFrontSheetRTF",     "ExportCertificatesRTF",     "ExportNarrativeRTF",      "ExportChronologyRTF",
        "ExportLTMRTF",            "ExportSACRTF",              "ExportFundingTableRTF",   "ExportDetailedBillRTF",
        "ExportBudgetComparisonRTF", "ExportSummaryByPhaseRTF", "ExportSummaryByTaskRTF", "ExportSummaryByPartRTF",
        "ExportCommsSummaryRTF"};
    TRTFSource Source;
    TRecording<TJBillTemplateAlt> Version1;
    Version1.RTFExport(Doc);
    EXPECT_EQ(Version1.Calls, AltOrder) << Version1.Calls.join(u',').toStdString();
    // Both exports write into the same engine, but each recorder has its own list, so the second
    // comparison is not affected by the first.
    TRecording<TJBillTemplatev2Alt> Version2;
    Version2.RTFExport(Doc);
    EXPECT_EQ(Version2.Calls, AltOrder) << Version2.Calls.join(u',').toStdString();
}

TEST_F(JBTemplate, TheSectionIsClosedWhenAPageWriterThrows)
{
    TRTFSource Source;
    TRecording<TJBillXMLTemplate> T;
    T.ThrowIn = QStringLiteral("ExportNarrativeRTF");
    // The exception has to reach the caller: closing the section must not swallow it.
    EXPECT_THROW(T.RTFExport(Doc), std::runtime_error);
    // Front sheet, certificates and the failing narrative; nothing after the narrative may be
    // called.
    EXPECT_EQ(T.Calls.size(), 3);
    // The section holding the front sheet was ended: it carries its section
    // settings, and a new section can be started after it.
    const QByteArray Bytes = Source.RTF.RTFBytes();
    EXPECT_TRUE(Bytes.contains("\\sectd")) << Bytes.left(400).constData();
    EXPECT_TRUE(Bytes.contains("Front sheet"));
}

TEST_F(JBTemplate, ADocumentOtherThanTheElectronicBillGetsTheInheritedStepsOnly)
{
    TRecording<TJBillTemplateAlt> T;
    TExportingDocument Other;
    T.XLSExport(&Other, false);
    T.RTFExport(&Other);
    T.SetTemplateVariables(&Other);
    T.BuildEBill(&Other, false, true);
    EXPECT_TRUE(T.Calls.isEmpty());
    // An empty root shows that `BuildEBill` added nothing for this document either, which the call
    // list could not reveal.
    EXPECT_EQ(T.XML().Root().ChildCount(), 0);
}

struct TSheetCase
{
    int32_t Logical;
    int32_t Normal;
    int32_t Preview;
};

TEST_F(JBTemplate, SheetNumbersOfEveryLogicalSheet)
{
    // Logical sheets 1 to 12 map to the next number in both modes, so 3 gives 4 and 4. Sheet 14
    // differs: 15 normally, but 14 in preview. 13 has no row, so its result is not pinned down
    // here.
    const TSheetCase Cases[] = {{1, 2, 2},   {2, 3, 3},   {3, 4, 4},   {4, 5, 5},   {5, 6, 6},
                                {6, 7, 7},   {7, 8, 8},   {8, 9, 9},   {9, 10, 10}, {10, 11, 11},
                                {11, 12, 12}, {12, 13, 13}, {14, 15, 14}};
    TJBillTemplatev2 T(QStringLiteral("Precedent S v2"), QString(), QString(), false, true, false, false, false,
                       QString());
    for (const TSheetCase& C : Cases) {
        EXPECT_EQ(T.SheetNumber(C.Logical, false), C.Normal) << C.Logical;
        EXPECT_EQ(T.SheetNumber(C.Logical, true), C.Preview) << C.Logical;
    }
}

// One row per template class. The first line of flags holds switches read back from the document,
// the second holds answers of the template itself, and the two names are the workbooks for a
// normal export and for a preview.
struct TFlagsCase
{
    const char* Class;
    bool AllocPercentCalc, Certificates, AltCommsSummary, GroupByParties;
    bool NeedsXLSXi, CanPreviewExcel, WantEBillExport;
    const char* Workbook;
    const char* PreviewWorkbook;
};

template <class T>
std::unique_ptr<TJBTemplate> Make()
{
    auto Template = std::make_unique<T>(QStringLiteral("Test"), QString(), QString(), false, true, false, false,
                                        false, QString());
    Template->ResetToDefault();
    return Template;
}

TEST_F(JBTemplate, TheFiveTemplatesSetTheirSwitchesAfreshForEachExport)
{
    // The flags are positional, so a new field must be added at the same place in each row. Only
    // the two v2 classes have a separate preview workbook, marked by `-P`; the other three expect
    // the same name in both modes.
    const TFlagsCase Cases[] = {
        {"TJBillTemplateAlt", true, true, true, true, true, false, false, "New Bill Template Alt-C.xlsx",
         "New Bill Template Alt-C.xlsx"},
        {"TJBillTemplate", true, false, false, false, true, false, false, "New Bill Template.xlsx",
         "New Bill Template.xlsx"},
        {"TJBillTemplatev2", false, true, false, false, false, true, false, "Precedent S Template v2.xlsx",
         "Precedent S Template v2-P.xlsx"},
        {"TJBillTemplatev2Alt", false, true, true, true, false, true, false, "Precedent S Template v2 Alt-C.xlsx",
         "Precedent S Template v2 Alt-C-P.xlsx"},
        {"TJBillXMLTemplate", false, false, false, false, false, true, true, "New Bill Template.xlsx",
         "New Bill Template.xlsx"},
    };
    Doc->SetGroupByPhases(true);
    for (const TFlagsCase& C : Cases) {
        const QString Name = QString::fromLatin1(C.Class);
        // The last arm catches every other name, so a new row without its own arm would build a
        // `TJBillXMLTemplate` and fail at the `ClassName` check.
        std::unique_ptr<TJBTemplate> T = Name == u"TJBillTemplate"        ? Make<TJBillTemplate>()
                                         : Name == u"TJBillTemplateAlt"   ? Make<TJBillTemplateAlt>()
                                         : Name == u"TJBillTemplatev2"    ? Make<TJBillTemplatev2>()
                                         : Name == u"TJBillTemplatev2Alt" ? Make<TJBillTemplatev2Alt>()
                                                                          : Make<TJBillXMLTemplate>();
        EXPECT_EQ(T->ClassName(), Name);
        // The engine clears the document before each export.
        Doc->SetWantAllocPercentCalc(false);
        Doc->SetAltCommsSummary(false);
        // `Doc` is shared by all rows, and certificates and party grouping are not cleared above.
        // After the first row leaves both true, the second passes only if the template writes
        // false itself.
        T->SetTemplateVariables(Doc);
        EXPECT_EQ(Doc->WantAllocPercentCalc(), C.AllocPercentCalc) << C.Class;
        EXPECT_EQ(Doc->WantCertificates(), C.Certificates) << C.Class;
        EXPECT_EQ(Doc->AltCommsSummary(), C.AltCommsSummary) << C.Class;
        EXPECT_EQ(Doc->GroupByParties(), C.GroupByParties) << C.Class;
        // These two are expected to be the same for all five templates, so they have no column in
        // the table.
        EXPECT_FALSE(Doc->WantCLS());
        EXPECT_TRUE(Doc->WantIP());
        EXPECT_EQ(T->NeedsXLSXi(), C.NeedsXLSXi) << C.Class;
        EXPECT_EQ(T->CanPreviewExcel(), C.CanPreviewExcel) << C.Class;
        EXPECT_EQ(T->WantEBillExport(), C.WantEBillExport) << C.Class;
        EXPECT_EQ(T->XLSXTemplateName(Doc, false), QString::fromLatin1(C.Workbook)) << C.Class;
        EXPECT_EQ(T->XLSXTemplateName(Doc, true), QString::fromLatin1(C.PreviewWorkbook)) << C.Class;
    }
}

TEST_F(JBTemplate, DefaultsAndTheBaseAnswers)
{
    std::unique_ptr<TJBTemplate> T = Make<TJBillXMLTemplate>();
    EXPECT_EQ(T->DefaultFontName(), u"Calibri");
    EXPECT_EQ(T->DefaultFontSize(), 22);
    EXPECT_EQ(T->PaperWidth(), 16834);
    EXPECT_EQ(T->PaperHeight(), 11907);
    EXPECT_TRUE(T->IsForm());
    EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edJBill));
    EXPECT_TRUE(T->CanDoXLS());
    EXPECT_EQ(T->PageOffset(), 1);
    const QList<double> Zoom = T->PreviewInfo();
    // An assertion that stops the test, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(Zoom.size(), 17);
    EXPECT_EQ(Zoom[12], 3.0);
    EXPECT_EQ(Zoom[0], 1.0);
    // In a number format the second section applies to negative values and the third to zero. The
    // second has no minus sign, so -1234.5 shows as 1,234.50.
    EXPECT_EQ(TJBTemplate::EBillMoneyFormatCode(), u"#,##0.00;#,##0.00;\"\"");
    EXPECT_EQ(T->CalculatedFill(Doc, 3).Theme, 7);
    EXPECT_EQ(T->PartBandColour(Doc), 0xC0C0C0u);
    // Same result as the first row of the sheet number test, here through `TJBillXMLTemplate`
    // instead of `TJBillTemplatev2`.
    EXPECT_EQ(T->SheetNumber(1, false), 2);
    EXPECT_FALSE(T->WantPartHeadings(Doc));
}

} // namespace
