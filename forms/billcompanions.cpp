#include "forms/billcompanions.h"

#include "core/framework/classinfo.h"
#include "core/framework/tokens.h"
#include "export/billmodel/exportingbill.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace {

void WritePara(const TRTFText& s, TParagraphAlignment Alignment, const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TRTFLines Lines = TColumnBill::NotesRTF(Notes);
    RTF->Para(s, pkNone, Alignment, Lines.isEmpty() ? nullptr : &Lines);
}

} // namespace

// Front sheet

const TkrClassInfo& TFrontSheetTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TFrontSheetTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFrontSheetTemplate::ClassType() const { return StaticClass(); }

TFrontSheetTemplate::TFrontSheetTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                         bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                         const QString& PreviewTemplate, TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
}

void TFrontSheetTemplate::RTFExport(TExportingDocument* Doc)
{
    TExportingTemplate::RTFExport(Doc);
    if (auto* Bill = dynamic_cast<TExportingBill*>(Doc); Bill && FBillTemplate)
        FBillTemplate->ExportNarrativeRatesEnh(Bill, deNone, this);
}

void TFrontSheetTemplate::ExportText(const TRTFText& s, bool, TParagraphAlignment Alignment,
                                     const QStringList* Notes)
{
    WritePara(s, Alignment, Notes);
}

void TFrontSheetTemplate::ExportRatesText(const TRTFText& s, const TRTFText& s2, const QStringList* Notes)
{
    WritePara(s + TRTFText::Fragment(QStringLiteral("\\tab ")) + s2, paLeft, Notes);
}

TExportTemplateKind TFrontSheetTemplate::ExportTemplateKind() const { return etkBill; }

// Back sheet and fee-earner schedule

const TkrClassInfo& TBackSheetTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBackSheetTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBackSheetTemplate::ClassType() const { return StaticClass(); }
TExportTemplateKind TBackSheetTemplate::ExportTemplateKind() const { return etkBill; }

const TkrClassInfo& TSchTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TSchTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSchTemplate::ClassType() const { return StaticClass(); }

void TSchTemplate::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    FHostBillTemplate.clear();
}

const TkrClassInfo& TFEScheduleTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TFEScheduleTemplate", &TSchTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFEScheduleTemplate::ClassType() const { return StaticClass(); }
TExportTemplateKind TFEScheduleTemplate::ExportTemplateKind() const { return etkBill; }

// Separate schedules

const TkrClassInfo& TScheduleTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TScheduleTemplate", &TSchTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TScheduleTemplate::ClassType() const { return StaticClass(); }

TScheduleTemplate::TScheduleTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                     bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                     const QString& PreviewTemplate, TGridObject* aParent)
    : TSchTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    FNeedsHostBill = true;
}
TExportTemplateKind TScheduleTemplate::ExportTemplateKind() const { return etkBill; }

TRTFText TScheduleTemplate::Evaluate(const TExportPhrase* Phrase, TkrObj* Obj)
{
    TkrObjTokenData Data(Obj);
    return TRTFText::Fragment(EvaluatePhrase(this, Phrase, Obj ? &Data : nullptr));
}

void TScheduleTemplate::ExportBlankLine()
{
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->EmptyPara();
}

void TScheduleTemplate::ExportHeading(TExportingSchItem* Ob)
{
    FHeading = Evaluate(ExportOptions()->BillEP()->ScheduleHEading(), Ob);
}

void TScheduleTemplate::WriteLine(const TRTFText& Desc, const TRTFText& Amount, bool BlankLineBefore)
{
    if (!FHeading.IsEmpty()) {
        WritePara(FHeading, paLeft, nullptr);
        FHeading = TRTFText();
    }
    if (BlankLineBefore)
        ExportBlankLine();
    WritePara(Amount.IsEmpty() ? Desc : Desc + TRTFText::Fragment(QStringLiteral("\\tab ")) + Amount, paLeft,
              nullptr);
}

void TScheduleTemplate::ExportItem(TExportingBill*, TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    WriteLine(Evaluate(P->ScheduleDesc(), Ob), Amounts ? Evaluate(P->ScheduleAmount(), Ob) : TRTFText(),
              BlankLineBefore);
}

void TScheduleTemplate::ExportSummaryItem(TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    WriteLine(Evaluate(P->ScheduleSummary(), Ob), Amounts ? Evaluate(P->ScheduleAmount(), Ob) : TRTFText(),
              BlankLineBefore);
}
