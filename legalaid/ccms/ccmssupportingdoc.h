// The CCMS supporting documentation: the RTF report that goes with a CCMS
// claim upload file. For one claim it writes the claim details and the
// answers to the claim questions, then part by part the tables of the lines
// the claim is made of (fixed fees, hourly and routine work, advocacy
// scheme items, disbursements, experts, assessed costs) with a summary of
// the part's figures, and at the end the total costs of the claim.
//
// It reads the claim and its CCMS schedules, the same ones the upload file
// is built from, and computes no figure: every amount is a money text the
// line, the part or the schedules already give. Data text from the case is
// escaped where it is written; only the report's own fragments are RTF.
//
// The tables are column tables (right edge with and without pricing,
// header, where a line's cell comes from, alignment), so that each reads as
// one table; the sections of a part are chosen by its nature and by
// whether it is a fixed-fee case.
#pragma once

#include "export/model/exportingtemplate.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>

class TClaim1;
class TCCMSPart;
class TCCMSSchItem;
class TExportingList;
class TkrRTFEngine;
struct TSDKeptRows;

// Where a listed line's cell takes its text from.
enum class TSDSource : uint8_t {
    Number,        // the running line number
    Date,          // the schedule-date phrase evaluated on the line
    FeeEarner,     // FeeEarnerInitials
    Description,   // built by the table's row writer
    Time,          // TimeStr (the count of a routine line)
    Rate,          // RateStrEx
    Enh,           // EnhRateStr
    VatRate,       // VatRateStr
    Profit,        // profitStrEx
    Disbursement,  // DisbursementStrEx
    Expert,        // ExpertStrEx
    Vat,           // VatAmountStrEx
    Aspect,        // CategoryOfWork
    ActualProfit,  // ActualprofitCost, two decimals
    Court,         // CourtType
    ElementRate,   // the rate of an expert's cost element
    ElementAmount, // the amount of an expert's cost element
};

// One column of a table.
struct TSDColumn
{
    // Right edges in twips from the left margin, with pricing and without;
    // Without 0 means the column is written only with pricing.
    int32_t With = 0;
    int32_t Without = 0;
    // The header cell's RTF; null for an empty header.
    const char* Header = nullptr;
    TSDSource Source = TSDSource::Number;
    TParagraphAlignment Align = paLeft;
    TParagraphAlignment HeaderAlign = paLeft;
    TVerticalAlignment VAlign = vaTop;
    // Merged down the rows of one expert line.
    bool Merged = false;
};

struct TSDTable
{
    const TSDColumn* Columns = nullptr;
    int Count = 0;
};

// One listed row of a table: its line and what the row writer works out.
struct TSDLineRow
{
    TCCMSSchItem* Line = nullptr;
    TRTFText Description;
    bool Shaded = false;
    QString ElementRate;
    QString ElementAmount;
    // mtFirst or mtMerge on the merged columns of an expert line's rows.
    TMergeType Merge = mtNone;
};

class TCCMSSupportingDocumentation : public TExportingTemplate
{
public:
    // --- Construction
    TCCMSSupportingDocumentation(const QString& TemplateName, const QString& Group, const QString& Location,
                                 bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                 const QString& PreviewTemplate, TGridObject* aParent = nullptr);
    ~TCCMSSupportingDocumentation() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Settings and the export's set-up
    void DefaultValues() override;
    // The claim options' header and footer evaluated on Doc go to the
    // writer of this export only: the template keeps its own texts and is
    // not marked changed.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // A claim becomes a CCMS claim of version 12 and 13 rules, legal aid
    // only; any other document is left as it is.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    TExportTemplateKind ExportTemplateKind() const override;
    bool IsCCMSForm() const override { return true; }

    // --- Writing
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportSimpleText(const QString& s) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    // One open row ending at 10090, aligned to the bottom.
    void ExportText(const TRTFText& Text, TParagraphAlignment Align, const QStringList* Notes);

    // --- Sections
    void ExportHeader(TClaim1* Claim);
    void ExportSummary(TClaim1* Claim, TCCMSPart* Part);
    void ExportTotals(TClaim1* Claim);
    void ExportAssessedCosts(TClaim1* Claim, TCCMSPart* Part, bool LeaveOutProfitSummary);
    void ExportCPGFSFixedFee(TClaim1* Claim, TCCMSPart* Part);
    void ExportPFLRSFixedFee(TClaim1* Claim, TCCMSPart* Part);
    void ExportHourlyWork(TClaim1* Claim, TCCMSPart* Part);
    void ExportRoutineWork(TClaim1* Claim, TCCMSPart* Part);
    void ExportFAS(TClaim1* Claim, TCCMSPart* Part);
    void ExportDisbs(TClaim1* Claim, TCCMSPart* Part);
    void ExportExperts(TClaim1* Claim, TCCMSPart* Part);

    // --- Row writers
    void SectionTitle(const char* Title);
    void SpacerRow();
    void TextRow(const TRTFText& Text);
    void BlankRow();
    // The answer is data text and is escaped.
    void QuestionRow(const char* Question, const QString& Answer);
    QString NextItemNo();
    static QString YesNoStr(bool Flag);

    void AssessedCostsRow(TCCMSSchItem* Line);
    void CPGFSFixedFeeRow(TClaim1* Claim, TCCMSSchItem* Line);
    void PFLRSFixedFeeRow(TClaim1* Claim, TCCMSSchItem* Line);
    void HourlyWorkRow(TClaim1* Claim, TCCMSSchItem* Line);
    void RoutineWorkRow(TClaim1* Claim, TCCMSSchItem* Line, const char* Label);
    void FASRow(TClaim1* Claim, TCCMSSchItem* Line);
    void DisbsRow(TClaim1* Claim, TCCMSSchItem* Line);
    void ExpertRows(TClaim1* Claim, TCCMSSchItem* Line);

    // --- Texts the tables build (RTF; data in them escaped)
    // The bill-type answer of the claim details.
    static QString BillTypeText(const TClaim1* Claim);
    // A line's description in the advocacy scheme tables.
    static TRTFText FASDescription(const TCCMSSchItem* Line);
    // Whether an hourly line carries extra information by the claim's
    // option.
    static bool HasExtraInfo(const TClaim1* Claim, const TCCMSSchItem* Line);

    // The tables' columns.
    static TSDTable AssessedCostsColumns();
    static TSDTable CPGFSFixedFeeColumns();
    static TSDTable PFLRSFixedFeeColumns();
    static TSDTable HourlyWorkColumns();
    static TSDTable RoutineWorkColumns();
    static TSDTable FASColumns();
    static TSDTable DisbsColumns();
    static TSDTable ExpertColumns();

    // The number the next listed line takes.
    int32_t CurrNo() const { return FCurrNo; }

private:
    struct TCell
    {
        int32_t Edge = 0;
        TRTFText Text;
        TParagraphAlignment Align = paLeft;
        TVerticalAlignment VAlign = vaTop;
        bool Boxed = true;
        TColor Shade = 0xFFFFFF;
        TMergeType Merge = mtNone;
        const QStringList* Notes = nullptr;
    };
    static TkrRTFEngine* RTF();
    // A row, after the spacer rows held for it.
    void Row(std::initializer_list<TCell> Cells);
    void Row(const QList<TCell>& Cells);
    // The spacer rows held, written before the row that follows them.
    void WriteHeldSpacers();
    // A new page; the spacer rows held before it are dropped: on a page
    // filled to its foot they would be pushed alone on to a page of their
    // own, blank.
    void NewPage();
    // The table's header row, its lines' rows and its total row.
    void HeaderRow(const TSDTable& Table, bool Pricing);
    void LineRow(TClaim1* Claim, const TSDTable& Table, bool Pricing, const TSDLineRow& R);
    void TotalRow(const QString& Net, const QString& Vat);
    // A three-cell money row of the summary or the totals.
    void MoneyRow(int32_t NetEdge, const TRTFText& Label, const QString& Net, const QString& Vat, bool Bold);
    QString DatePhrase(TCCMSSchItem* Line);
    // The claim questions of the full claim details.
    void ExportClaimQuestions(TClaim1* Claim);
    void ClearKeptRows();

    int32_t FCurrNo = 1;
    // Spacer rows that end a table, not yet written: they separate it from
    // what follows on the same page only.
    int FSpacersHeld = 0;
    // The cell definitions of the tables' plain rows in this export.
    std::unique_ptr<TSDKeptRows> FKept;
};

namespace kr {
// The supporting documentation's class registered with the template factory.
void RegisterCCMSSupportingDocumentationClass();
} // namespace kr

// The cell texts of the report.
namespace kr::sdtext {
// The full width of every table.
inline constexpr int32_t FullWidth = 11000;
// RTF the report writes itself.
TRTFText F(const char* Rtf);
TRTFText F(const QString& Rtf);
// Data text, escaped.
TRTFText D(const QString& Text);
} // namespace kr::sdtext
