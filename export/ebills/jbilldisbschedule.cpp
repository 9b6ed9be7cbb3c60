// The electronic bill's disbursement schedule on the disbursement report's
// rows.
#include "export/ebills/jbilldisbschedule.h"

#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbtemplate.h"
#include "core/framework/sharepence.h"
#include "writers/rtfengine.h"

#include <QtCore/QHash>

namespace {

QString ScheduleMoneyText(Currency Value) { return FormatMoneyPattern(Value, QString(), 0); }

// Whether the export part has lines the section lists.
bool PartHasSection(const TJBillPart& Part, TExportWorkType Section)
{
    // Any other work type has no section here, so it counts as having no lines and
    // ExportSectionRTF writes nothing for it.
    switch (Section) {
    case ewtCounselDisb: return Part.HasCounsel();
    case ewtExpert: return Part.HasExpert();
    case ewtDisb: return Part.HasOtherDisbs();
    default: return false;
    }
}

} // namespace

const TkrClassInfo& TJBillDisbursementSchedule::StaticClass()
{
    // Made by the template registry, with its constructor's arguments.
    static const TkrClassInfo Info{"TJBillDisbursementSchedule", &TCustomDisbursementReport::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBillDisbursementSchedule::ClassType() const { return StaticClass(); }

TJBillDisbursementSchedule::TJBillDisbursementSchedule(const QString& TemplateName, const QString& Group,
                                                       const QString& Location, bool CLS, bool IP, bool SplitCLSIP,
                                                       bool COP, bool Crim, const QString& PreviewTemplate,
                                                       TGridObject* aParent)
    : TCustomDisbursementReport(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                                aParent)
{
    // Set after the base constructor has run, so that this choice stands over whatever the base
    // put there.
    FDocTypes = ExportDocumentBit(edJBillSchedule);
}

// FDocTypes is set again after the base's defaults, so that going back to the defaults leaves the
// template tied to the e-bill schedule.
void TJBillDisbursementSchedule::DefaultValues()
{
    TCustomDisbursementReport::DefaultValues();
    FDocTypes = ExportDocumentBit(edJBillSchedule);
}

// The switches go on top of the base's preparation, and only for a TJBill; any other document
// keeps what the base set.
void TJBillDisbursementSchedule::SetTemplateVariables(TExportingDocument* Doc)
{
    TCustomDisbursementReport::SetTemplateVariables(Doc);
    if (auto* JB = dynamic_cast<TJBill*>(Doc))
        kr::ebills::SetEBillSwitches(*this, *JB);
}

TJBillSchedules* TJBillDisbursementSchedule::SchedulesOf(TExportingDocument* Doc)
{
    // A document of another type gives null here, which ExportPartOf passes on, so callers need
    // only test the pointer they get.
    auto* JB = dynamic_cast<TJBill*>(Doc);
    return JB ? JB->Schedules() : nullptr;
}

TJBillPart* TJBillDisbursementSchedule::ExportPartOf(TExportingDocument* Doc)
{
    TJBillSchedules* S = SchedulesOf(Doc);
    return S ? S->FirstExportPart() : nullptr;
}

// ---- Sections

bool TJBillDisbursementSchedule::SuccessFeeRows() const { return !(FReport && FReport->ShowCounselSF()); }

namespace {

// The counsel's fee line whose success fee has a row of its own.
TJBillSchItem* SuccessFeeLine(TExportingSchItem* Line, TExportWorkType Section, bool Rows)
{
    // Null means that no extra row is due. Only a success fee of exactly zero is left out; a
    // negative one would still get its row.
    auto* Item = dynamic_cast<TJBillSchItem*>(Line);
    return Rows && Section == ewtCounselDisb && Item && !Item->CounselSF().IsZero() ? Item : nullptr;
}

} // namespace

// Picks the section's lines out of the export part and hands each to the base's row writer,
// followed by its success fee row if it has one. The state the field methods read,
// FPrintedCounsel, FSuccessFeeOf and FAssessedFeeOf, is set here around those calls and cleared
// again.
void TJBillDisbursementSchedule::ExportSectionRTF(TExportingDocument* Doc, TExportWorkType Section)
{
    TJBillPart* Part = ExportPartOf(Doc);
    if (!Part || !PartHasSection(*Part, Section))
        return;
    RTFSectionHeading(Doc, Section);
    if (Section == ewtCounselDisb)
        FPrintedCounsel = PrintedCounsel(Doc);
    TExportingList* Lines = Part->Items();
    for (int I = 0; I < Lines->Count(); ++I) {
        // The part keeps lines of different work types in one list, so each section skips those
        // that are not its own.
        auto* Line = dynamic_cast<TExportingSchItem*>(Lines->GetItem(I));
        if (!Line || Line->WorkType() != Section)
            continue;
        RTFLine(Doc, Section, Line);
        if (TJBillSchItem* Fee = SuccessFeeLine(Line, Section, SuccessFeeRows())) {
            // The same line is written a second time, and this pointer is what makes FieldText
            // answer with the success fee instead of the fee. Left set, it would make the line
            // show its success fee in place of its fee when it is next written.
            FSuccessFeeOf = Fee;
            RTFLine(Doc, Section, Line);
            FSuccessFeeOf = nullptr;
        }
    }
    // These rows have no fee row above them in the list, so they follow after all the part's
    // lines.
    if (Section == ewtCounselDisb && SuccessFeeRows())
        for (TJBillSACItem* Assessed : AssessedCounselFees(Doc)) {
            FAssessedFeeOf = Assessed;
            RTFLine(Doc, Section, Assessed);
            FAssessedFeeOf = nullptr;
        }
    RTFTotals(Doc, Section);
    // The map is keyed by the address of a line and holds for this section only. Clearing it keeps
    // its figures from being matched to lines written later.
    FPrintedCounsel.clear();
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->Para(QString(), pkNone, paLeft);
}

// Lists the same rows in the same order as ExportSectionRTF, so a change to what is listed belongs
// in both, and in SectionSums as well. Row is stepped once after each row written and so stands
// just past the last one when the totals are due.
void TJBillDisbursementSchedule::ExportSectionXLS(TExportingDocument* Doc, TExportWorkType Section)
{
    if (!dynamic_cast<TJBill*>(Doc))
        return;
    int Row = 1;
    XLSSectionHeading(Doc, Section, Row);
    TJBillPart* Part = ExportPartOf(Doc);
    if (!Part)
        return;
    ++Row;
    if (Section == ewtCounselDisb)
        FPrintedCounsel = PrintedCounsel(Doc);
    // Stays -1 until a row is written, which tells XLSTotals that there is nothing above it to add
    // up.
    int FirstLineRow = -1;
    TExportingList* Lines = Part->Items();
    for (int I = 0; I < Lines->Count(); ++I) {
        auto* Line = dynamic_cast<TExportingSchItem*>(Lines->GetItem(I));
        if (!Line || Line->WorkType() != Section)
            continue;
        if (FirstLineRow == -1)
            FirstLineRow = Row;
        XLSLine(Doc, Line, Section, Row);
        ++Row;
        if (TJBillSchItem* Fee = SuccessFeeLine(Line, Section, SuccessFeeRows())) {
            FSuccessFeeOf = Fee;
            XLSLine(Doc, Line, Section, Row);
            FSuccessFeeOf = nullptr;
            ++Row;
        }
    }
    if (Section == ewtCounselDisb && SuccessFeeRows())
        for (TJBillSACItem* Assessed : AssessedCounselFees(Doc)) {
            // Needed when the section's only rows are success fees on assessed fees.
            if (FirstLineRow == -1)
                FirstLineRow = Row;
            FAssessedFeeOf = Assessed;
            XLSLine(Doc, Assessed, Section, Row);
            FAssessedFeeOf = nullptr;
            ++Row;
        }
    XLSTotals(Doc, Section, Row, FirstLineRow);
    FPrintedCounsel.clear();
}

std::map<const TExportingSchItem*, Currency> TJBillDisbursementSchedule::PrintedCounsel(TExportingDocument* Doc)
{
    std::vector<const TExportingSchItem*> Listed;
    std::vector<Currency> Fees;
    std::vector<int> Counsel;
    QHash<QString, int> CounselNo;
    TJBillPart* Part = ExportPartOf(Doc);
    TExportingList* Lines = Part ? Part->Items() : nullptr;
    // Without an export part Lines is null, the loop does not run and the map comes back empty.
    for (int I = 0; Lines && I < Lines->Count(); ++I) {
        auto* Line = dynamic_cast<TJBillSchItem*>(Lines->GetItem(I));
        if (!Line || Line->WorkType() != ewtCounselDisb)
            continue;
        Listed.push_back(Line);
        Fees.push_back(SectionAmount(Line, ewtCounselDisb));
        // A counsel is a member of the e-bill's legal team.
        if (!CounselNo.contains(Line->FeeEarner()))
            CounselNo.insert(Line->FeeEarner(), int(CounselNo.size()));
        // Counsel are numbered as they first appear: lines of A, B and A give 0, 1, 0, which
        // groups the first and third for the sharing.
        Counsel.push_back(CounselNo.value(Line->FeeEarner()));
    }
    const std::vector<Currency> Printed = kr::SharePence(Fees, Counsel);
    std::map<const TExportingSchItem*, Currency> Out;
    for (size_t I = 0; I < Listed.size(); ++I)
        Out[Listed[I]] = Printed[I];
    return Out;
}

Currency TJBillDisbursementSchedule::RowAmount(const TExportingSchItem* Line, TExportWorkType Section) const
{
    // Finds the shared-out figure while the counsel section is being written. With the map empty,
    // or for another section, the line's own section amount is used as it stands.
    if (Section == ewtCounselDisb)
        if (const auto It = FPrintedCounsel.find(Line); It != FPrintedCounsel.end())
            return It->second;
    return SectionAmount(Line, Section);
}

std::vector<TJBillSACItem*> TJBillDisbursementSchedule::AssessedCounselFees(TExportingDocument* Doc)
{
    std::vector<TJBillSACItem*> Out;
    TJBillSchedules* S = SchedulesOf(Doc);
    // S is tested before it is used, so a document that is no e-bill gives an empty list. Hearings
    // with a zero success fee are left out.
    for (int I = 0; S && I < S->SAC()->Count(); ++I)
        if (auto* Row = dynamic_cast<TJBillSACItem*>(S->SAC()->GetItem(I)); Row && !Row->CounselSFAmount().IsZero())
            Out.push_back(Row);
    return Out;
}

// ---- Totals

TJBillDisbursementSchedule::TSectionSums TJBillDisbursementSchedule::SectionSums(TExportingDocument* Doc,
                                                                                 TExportWorkType Section) const
{
    TSectionSums Sums;
    // Worked out afresh and not read from FPrintedCounsel, because a total can be asked for while
    // no section is being written. The same lines give the same pennies as the printed rows.
    const std::map<const TExportingSchItem*, Currency> Printed =
        Section == ewtCounselDisb ? PrintedCounsel(Doc) : std::map<const TExportingSchItem*, Currency>();
    TJBillPart* Part = ExportPartOf(Doc);
    TExportingList* Lines = Part ? Part->Items() : nullptr;
    for (int I = 0; Lines && I < Lines->Count(); ++I) {
        auto* Line = dynamic_cast<TJBillSchItem*>(Lines->GetItem(I));
        if (!Line || Line->WorkType() != Section)
            continue;
        const auto It = Printed.find(Line);
        Sums.Amount += It != Printed.end() ? It->second : SectionAmount(Line, Section);
        Sums.Vat += Line->VATAmount();
        if (Section != ewtCounselDisb)
            continue;
        Sums.SF += Line->CounselSF();
        Sums.SFVat += Line->VatOnCounselSF();
        // A success fee with a row of its own has to be in the sum of the rows as well. A fee of
        // 100 with VAT 20, success fee 25 and VAT 5 on that gives Amount 125 and Vat 25 with rows,
        // but 100 and 20 with columns; SF and SFVat are 25 and 5 either way.
        if (SuccessFeeRows()) {
            Sums.Amount += Line->CounselSF();
            Sums.Vat += Line->VatOnCounselSF();
        }
    }
    // The same condition as for writing these rows, so the sums match what is listed. Only the
    // success fee and its VAT are added, not the assessed fee itself.
    if (Section == ewtCounselDisb && SuccessFeeRows())
        for (const TJBillSACItem* Assessed : AssessedCounselFees(Doc)) {
            Sums.Amount += Assessed->CounselSFAmount();
            Sums.Vat += Assessed->VatOnCounselSF();
            Sums.SF += Assessed->CounselSFAmount();
            Sums.SFVat += Assessed->VatOnCounselSF();
        }
    return Sums;
}

// Like the other totals, this makes a fresh pass over the lines at each call, so it needs no
// section to have been written first.
Currency TJBillDisbursementSchedule::CounselTotal(TExportingDocument* Doc)
{
    return SectionSums(Doc, ewtCounselDisb).Amount;
}
Currency TJBillDisbursementSchedule::CounselVATTotal(TExportingDocument* Doc)
{
    return SectionSums(Doc, ewtCounselDisb).Vat;
}
// For a fee of 100 with VAT 20 and a success fee of 25 with VAT 5, this is 125 + 25 = 150 when
// success fees are rows, and 100 + 20 = 120 when they have columns.
Currency TJBillDisbursementSchedule::CounselGrossTotal(TExportingDocument* Doc)
{
    return CounselTotal(Doc) + CounselVATTotal(Doc);
}
// When success fees are rows this amount is already part of CounselTotal, and adding the two would
// count it twice.
Currency TJBillDisbursementSchedule::CounselSFTotal(TExportingDocument* Doc)
{
    return SectionSums(Doc, ewtCounselDisb).SF;
}
Currency TJBillDisbursementSchedule::CounselSFVATTotal(TExportingDocument* Doc)
{
    return SectionSums(Doc, ewtCounselDisb).SFVat;
}
// Success fees play no part in the experts' sums: SectionSums adds them for the counsel section
// alone.
Currency TJBillDisbursementSchedule::ExpertTotal(TExportingDocument* Doc) { return SectionSums(Doc, ewtExpert).Amount; }
Currency TJBillDisbursementSchedule::ExpertVATTotal(TExportingDocument* Doc) { return SectionSums(Doc, ewtExpert).Vat; }
Currency TJBillDisbursementSchedule::ExpertGrossTotal(TExportingDocument* Doc)
{
    return ExpertTotal(Doc) + ExpertVATTotal(Doc);
}
// Takes in after-the-event premiums, since SectionAmount puts a premium in place of the line's
// disbursement.
Currency TJBillDisbursementSchedule::OtherDisbsTotal(TExportingDocument* Doc) { return SectionSums(Doc, ewtDisb).Amount; }
Currency TJBillDisbursementSchedule::OtherDisbsVATTotal(TExportingDocument* Doc) { return SectionSums(Doc, ewtDisb).Vat; }
Currency TJBillDisbursementSchedule::OtherDisbsGrossTotal(TExportingDocument* Doc)
{
    return OtherDisbsTotal(Doc) + OtherDisbsVATTotal(Doc);
}

// ---- Columns and values

Currency TJBillDisbursementSchedule::SectionAmount(const TExportingSchItem* Line, TExportWorkType Section)
{
    if (!Line)
        return {};
    switch (Section) {
    case ewtCounselDisb: return Line->Counsel();
    case ewtExpert: return Line->Disbursement();
    // A premium of 500 is claimed instead of the line's disbursement, not on top of it. With a
    // premium of zero or less, or a line that is no e-bill line, the disbursement is used.
    case ewtDisb: {
        const auto* Item = dynamic_cast<const TJBillSchItem*>(Line);
        return Item && Item->ATEPremium() > Currency() ? Item->ATEPremium() : Line->Disbursement();
    }
    default: return {};
    }
}

namespace {

// The description of a counsel's success-fee row: it follows the fee it is
// worked on.
QString SuccessFeeDescription() { return QStringLiteral("Counsel's success fee on the fee above"); }

// The description of the row of counsel's success fee on a fee summarily
// assessed: the hearing's.
QString AssessedFeeDescription(const TJBillSACItem& Assessed)
{
    return QStringLiteral("Counsel's success fee on the fee summarily assessed (") + Assessed.Description()
           + QLatin1Char(')');
}

QString AssessedFeePayee(const TJBillSACItem& Assessed)
{
    // The hearing may have no counsel linked to it, and the payee is then blank.
    return Assessed.CslLTM() ? Assessed.CslLTM()->Name() : QString();
}

} // namespace

// One line can stand for different rows, so the pointers set by the section writers decide first:
// an assessed hearing's success fee, then a line's success fee, then the line itself. Fields that
// need no e-bill figure go to the base.
QString TJBillDisbursementSchedule::FieldText(TDisbReportFieldType Field, TExportWorkType Section,
                                              TExportingSchItem* Line)
{
    auto* Item = dynamic_cast<TJBillSchItem*>(Line);
    if (!Item)
        return TCustomDisbursementReport::FieldText(Field, Section, Line);
    // The hearing itself is passed as the line, so comparing addresses is enough to know its row.
    if (FAssessedFeeOf && FAssessedFeeOf == Item) {
        const TJBillSACItem& A = *FAssessedFeeOf;
        switch (Field) {
        case drftDescription: return AssessedFeeDescription(A);
        case drftAmount: return ScheduleMoneyText(A.CounselSFAmount());
        case drftVAT: return ScheduleMoneyText(A.VatOnCounselSF());
        case drftTotal:
        case drftTotalFormula: return ScheduleMoneyText(A.CounselSFAmount() + A.VatOnCounselSF());
        case drftPayee: return AssessedFeePayee(A);
        default: return {};
        }
    }
    // Item is not null at this point, so a null FSuccessFeeOf cannot match and the line is written
    // as itself.
    if (FSuccessFeeOf == Item) {
        // Fields not named here are blank, so that the item number, for one, is not repeated under
        // the fee.
        switch (Field) {
        case drftDescription: return SuccessFeeDescription();
        case drftAmount: return ScheduleMoneyText(Item->CounselSF());
        case drftVAT: return ScheduleMoneyText(Item->VatOnCounselSF());
        case drftTotal:
        case drftTotalFormula: return ScheduleMoneyText(Item->CounselSF() + Item->VatOnCounselSF());
        // The success fee goes to the same payee as the fee above it, so the base's answer for the
        // line serves both rows.
        case drftPayee: return TCustomDisbursementReport::FieldText(Field, Section, Line);
        default: return {};
        }
    }
    switch (Field) {
    case drftAmount: return ScheduleMoneyText(RowAmount(Item, Section));
    case drftItemNo: return Item->ItemNoStr();
    case drftCounselSF: return Item->CounselSFStr();
    case drftCounselSFVAT: return Item->VatOnCounselSFStr();
    // Built on RowAmount, so that the total agrees with the amount printed in the same row. The
    // success fee is not in it, having its own row or columns.
    case drftTotal:
    case drftTotalFormula: return ScheduleMoneyText(RowAmount(Item, Section) + Item->VATAmount());
    default: return TCustomDisbursementReport::FieldText(Field, Section, Line);
    }
}

// The workbook's twin of FieldText: the same rows and the same choices, but with figures as
// numbers. A field changed in one has to be changed in the other, or the RTF and the workbook will
// differ.
kr::TXLValue TJBillDisbursementSchedule::FieldValue(TDisbReportFieldType Field, TExportWorkType Section,
                                                    TExportingSchItem* Line)
{
    auto* Item = dynamic_cast<TJBillSchItem*>(Line);
    if (!Item)
        return TCustomDisbursementReport::FieldValue(Field, Section, Line);
    if (FAssessedFeeOf && FAssessedFeeOf == Item) {
        const TJBillSACItem& A = *FAssessedFeeOf;
        switch (Field) {
        case drftDescription: return kr::TXLValue(AssessedFeeDescription(A));
        case drftAmount: return A.CounselSFAmount().ToDouble();
        case drftVAT: return A.VatOnCounselSF().ToDouble();
        case drftTotal:
        case drftTotalFormula: return (A.CounselSFAmount() + A.VatOnCounselSF()).ToDouble();
        case drftPayee: return kr::TXLValue(AssessedFeePayee(A));
        default: return {};
        }
    }
    if (FSuccessFeeOf == Item) {
        switch (Field) {
        case drftDescription: return kr::TXLValue(SuccessFeeDescription());
        case drftAmount: return Item->CounselSF().ToDouble();
        case drftVAT: return Item->VatOnCounselSF().ToDouble();
        case drftTotal:
        case drftTotalFormula: return (Item->CounselSF() + Item->VatOnCounselSF()).ToDouble();
        case drftPayee: return TCustomDisbursementReport::FieldValue(Field, Section, Line);
        default: return {};
        }
    }
    const bool Counsel = Section == ewtCounselDisb;
    switch (Field) {
    case drftAmount: return RowAmount(Item, Section).ToDouble();
    case drftItemNo: return double(Item->ItemNo());
    // Outside the counsel section the cell gets an empty value and not a 0.
    case drftCounselSF: return Counsel ? kr::TXLValue(Item->CounselSF().ToDouble()) : kr::TXLValue();
    case drftCounselSFVAT: return Counsel ? kr::TXLValue(Item->VatOnCounselSF().ToDouble()) : kr::TXLValue();
    case drftTotal:
    case drftTotalFormula: return (RowAmount(Item, Section) + Item->VATAmount()).ToDouble();
    default: return TCustomDisbursementReport::FieldValue(Field, Section, Line);
    }
}

QString TJBillDisbursementSchedule::ReportTitle(TExportingDocument*)
{
    // The title is raw RTF: the braces keep the formatting to these words, and fs counts in half
    // points, so 32 is 16 points.
    return QStringLiteral("{\\b\\ul\\fs32 Disbursement Schedule}");
}

bool TJBillDisbursementSchedule::FieldEnabled(TExportingDocument* Doc, const TFieldItem* Column,
                                              TExportWorkType Section)
{
    if (!Column)
        return false;
    switch (Column->FieldType()) {
    case drftExcluded:
    case drftDrawAttention: return false;
    case drftCounselSF:
    // The exact opposite of SuccessFeeRows, a missing FReport included, so a success fee is shown
    // either in columns or as a row and never both ways.
    case drftCounselSFVAT: return Section == ewtCounselDisb && FReport && FReport->ShowCounselSF();
    default: return TCustomDisbursementReport::FieldEnabled(Doc, Column, Section);
    }
}

// The name given to the template registry is the same as the one in StaticClass; a rename has to
// change both.
void kr::RegisterJBillDisbursementScheduleClass()
{
    kr::RegisterClass(TJBillDisbursementSchedule::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TJBillDisbursementSchedule"),
                              &kr::MakeTemplate<TJBillDisbursementSchedule>);
}
