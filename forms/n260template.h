// The N260 statement of costs for summary assessment, written as RTF table
// rows on the inter-partes figures of the breakdown's single N260 part: the
// heading block, the fee earners by N260 category, the lettered rows of
// each heading, the sub total, the note on grades, counsel's fees, other
// expenses, the totals, the statement of truth and the signature block;
// then, when the breakdown asks for it, the schedule of work done on
// documents with one time column per category, in portrait or landscape
// pages of at most thirteen columns.
//
// Every figure is a DATA token whose format is the user's N260 currency or
// time phrase, evaluated on its line, section or part. Case data is plain
// text, escaped once where it lands.
#pragma once

#include "forms/breakdowntemplate.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

class TBreakdown;
class TBreakdownSchedules;
class TN260Part;
class TN260Section;
class TExportingSchItem;
class TkrObj;

namespace kr::n260 {
// The widths of the schedule of documents for one page of its columns.
struct TSchedulePage
{
    int FirstColumn = 1; // 1 is column A
    int Columns = 0;     // k
    int32_t ColumnWidth = 0;
    int32_t DescriptionRight = 0;
};
struct TScheduleLayout
{
    bool Landscape = false;
    int32_t Right = 0; // the table's right edge
    std::vector<TSchedulePage> Pages;
};
// The layout of the schedule for a number of N260 categories.
TScheduleLayout ScheduleLayout(int Categories);
// What the schedules could not place, in one message: the count and amount
// per reason and in all; empty when everything was placed. The breakdown's
// writer shows it before the N260 is written, once a run.
QString UnplacedMessage(const TBreakdownSchedules& Schedules);
} // namespace kr::n260

class TN260 : public TBreakdownCommonTemplate
{
public:
    TN260(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
          bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The base's defaults, then the form's own flags again, so that a reset
    // of the settings leaves the template a form of the breakdown family.
    void DefaultValues() override;
    // The common preparation, then the N260 kind on the schedules.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void RTFExport(TExportingDocument* Doc) override;
    // The form's heading block.
    void ExportCourtHeading(TExportingDocument* Doc) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}

    // "|$DATA." + Field + the N260 currency (time) format + "$|".
    QString AmountPhrase(const QString& Field) const;
    QString TimePhrase(const QString& Field) const;

    // Borders of a cell, each side's width; -1 for none.
    struct TBorders
    {
        int32_t L = -1, R = -1, T = -1, B = -1;
    };
    struct TCell
    {
        int32_t Right = 0;
        TBorders Borders;
        TRTFText Text;
        TParagraphAlignment Align = paLeft;
        const QStringList* Notes = nullptr;
        TMergeType Merge = mtNone;
    };

private:
    void ExportStatement(TBreakdown& Doc);
    void ExportFeeEarners(TBreakdown& Doc);
    void ExportPartyAttendances(TN260Section& Party, const char* Title);
    void ExportWorkLines(TN260Section* Section, const char* SubHeading, bool FixedAlways, bool TW);
    void ExportHearingAttendance(TN260Part& Part);
    void ExportGradesNote();
    void ExportSecondPage(TBreakdown& Doc, TN260Part& Part);
    void ExportCounselItem(TN260Part& Part, TN260Section& Item, bool ByHearing);
    void ExportCounselSuccessFee(const TExportingSchItem& Fee);
    void ExportOtherExpenses(TN260Part& Part);
    void ExportTotals(TN260Part& Part);
    void ExportStatementOfTruth(TBreakdown& Doc);
    void ExportDocumentsSchedule(TN260Part& Part);

    // The token evaluated on Data through one throw-away phrase.
    TRTFText Figure(const QString& Token, TkrObj* Data);
    TRTFText Amount(const char* Field, TkrObj* Data) { return Figure(AmountPhrase(QString::fromLatin1(Field)), Data); }
    TRTFText Minutes(const char* Field, TkrObj* Data) { return Figure(TimePhrase(QString::fromLatin1(Field)), Data); }
    // The number of N260 categories of the export.
    int CategoryCount() const;

    static void Row(const std::vector<TCell>& Cells);
    static void BlankRow();
    static void HeadingRow(const QString& Heading);

    TBreakdown* FDoc = nullptr;
};
