#include "forms/billcompanions.h"

#include "core/framework/classinfo.h"
#include "core/framework/tokens.h"
#include "core/bill/bill.h"
#include "core/framework/appnames.h"
#include "core/model/work.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/tablehelpers.h"
#include "core/framework/ownercast.h"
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

namespace {

// The page of every schedule: A4 portrait, Times New Roman 12 point, no
// header or footer text, red lines, not a form.
void ScheduleDefaults(TExportingTemplate& T, int32_t TopMargin)
{
    T.SetDefaultFontName(QStringLiteral("Times New Roman"));
    T.SetDefaultFontSize(24);
    T.SetPaperWidth(11907);
    T.SetPaperHeight(16834);
    T.SetTopMargin(TopMargin);
    T.SetBottomMargin(283);
    T.SetLeftMargin(283);
    T.SetRightMargin(283);
    T.SetHeaderMargin(283);
    T.SetFooterMargin(283);
    T.SetHeaderText(QString());
    T.SetFooterText(QString());
    T.SetIsForm(false);
    T.SetFormProtection(false);
    T.SetFormShading(false);
    T.SetDefaultLineColour(255);
    T.SetCellPadding(57);
}

constexpr TExportDocumentsSet ScheduleDocTypes =
    ExportDocumentBit(edBill) | ExportDocumentBit(edFrontSheet) | ExportDocumentBit(edSchedule);

// The funding flags of a schedule follow the bill it is written for.
void ScheduleFunding(TExportingTemplate& T, TExportingDocument* Doc)
{
    if (!Doc)
        return;
    auto* Bill = kr::OwnerCast<TBill>(Doc->FindOwner(u"TBill"));
    if (!Bill)
        return;
    T.SetISCLS(Bill->HasCLSWork(true));
    T.SetISIP(Bill->HasIPWork(true));
    Doc->SetWantCLS(true);
    Doc->SetWantIP(true);
}

TRTFLines NotesLines(const QStringList* Notes) { return TColumnBill::NotesRTF(Notes); }

} // namespace

const TkrClassInfo& TFEScheduleTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TFEScheduleTemplate", &TSchTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFEScheduleTemplate::ClassType() const { return StaticClass(); }
TExportTemplateKind TFEScheduleTemplate::ExportTemplateKind() const { return etkBill; }

TFEScheduleTemplate::TFEScheduleTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                         bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                         const QString& PreviewTemplate, TGridObject* aParent)
    : TSchTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    FNeedsHostBill = false;
    FDocTypes = ScheduleDocTypes;
}

void TFEScheduleTemplate::DefaultValues()
{
    TSchTemplate::DefaultValues();
    ScheduleDefaults(*this, 1000);
    FDocTypes = ScheduleDocTypes;
    SetHasChanged(false);
}

void TFEScheduleTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TSchTemplate::SetTemplateVariables(Doc);
    ScheduleFunding(*this, Doc);
}

void TFEScheduleTemplate::RTFExport(TExportingDocument* Doc)
{
    TSchTemplate::RTFExport(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->StartSection(true);
    // The section ends whatever happens; one that got no text is dropped.
    struct TEnd
    {
        TkrRTFEngine* RTF;
        ~TEnd() { RTF->EndSection(false); }
    } End{RTF};
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    if (!Bill || !Bill->FeeEarnerInfoInSchedule())
        return;
    RTF->Para(TRTFText::Fragment(QStringLiteral("{\\fs28\\b Schedule of Fee Earners}")), pkNone, paCentre);
    RTF->EmptyPara();
    const auto Row = [RTF](const TRTFText& a, const TRTFText& b, const TRTFText& c, const TRTFText& d) {
        for (int32_t Edge : {3000, 4000, 6900, 11090})
            RTF->CellDef(Edge, 0, 0, 0, 0, mtNone, vaTop, 0, -1, kr::columns::White, 100);
        for (const TRTFText* s : {&a, &b, &c, &d})
            RTF->CellContents(*s, pkNone, paLeft);
        RTF->MakeRow(300, 0, false, pkNone, -1);
    };
    const auto F = [](const char* s) { return TRTFText::Fragment(QString::fromLatin1(s)); };
    Row(F("{\\b Fee Earner}"), F("{\\b Initials}"), F("{\\b Category}"), F("{\\b Further Info}"));
    // The entries are case data: escaped once, here.
    if (TExportingList* Info = Bill->FeeEarnerInfo())
        for (int i = 0; i < Info->Count(); ++i)
            if (auto* E = dynamic_cast<TExportingSchItem*>(Info->ItemAt(i)))
                Row(TRTFText::Plain(E->FeeEarnerName()), TRTFText::Plain(E->Initials()),
                    TRTFText::Plain(E->CategoryName()), TRTFText::Plain(E->LTMStatus()));
    RTF->Para(TRTFText::Fragment(QStringLiteral("\\par\\par\\par {\\fs16 ")) + TRTFText::Plain(kr::AppID()) +
                  TRTFText::Fragment(QStringLiteral("}")),
              pkNone, paLeft);
}

// Documents schedule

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
    FDocTypes = ScheduleDocTypes;
}
TExportTemplateKind TScheduleTemplate::ExportTemplateKind() const { return etkBill; }

void TScheduleTemplate::Assign(const TGridItem* Source)
{
    TSchTemplate::Assign(Source);
    const auto* Other = dynamic_cast<const TScheduleTemplate*>(Source);
    if (!Other || Other == this)
        return;
    FDate = Other->FDate;
    FDesc = Other->FDesc;
    FTime = Other->FTime;
    FDateCol = Other->FDateCol;
    FDescCol = Other->FDescCol;
    FTimeCol = Other->FTimeCol;
    FIndentCol = Other->FIndentCol;
}

void TScheduleTemplate::DefaultValues()
{
    TSchTemplate::DefaultValues();
    ScheduleDefaults(*this, 283);
    FDocTypes = ScheduleDocTypes;
    FIndentCol = 500;
    FDateCol = 2267;
    FDescCol = 8500;
    FTimeCol = 10000;
    SetHasChanged(false);
}

void TScheduleTemplate::SaveSettingsToNode(TXmlNode Node)
{
    TSchTemplate::SaveSettingsToNode(Node);
    kr::WriteOptionInt(Node, "DateCol", FDateCol);
    kr::WriteOptionInt(Node, "IndentCol", FIndentCol);
    kr::WriteOptionInt(Node, "DescCol", FDescCol);
    kr::WriteOptionInt(Node, "TimeCol", FTimeCol);
}

void TScheduleTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TSchTemplate::LoadSettingsFromNode(Node);
    kr::ReadOptionInt(Node, "DateCol", FDateCol);
    kr::ReadOptionInt(Node, "IndentCol", FIndentCol);
    kr::ReadOptionInt(Node, "DescCol", FDescCol);
    kr::ReadOptionInt(Node, "TimeCol", FTimeCol);
}

void TScheduleTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TSchTemplate::SetTemplateVariables(Doc);
    ScheduleFunding(*this, Doc);
}

void TScheduleTemplate::ColumnValues(QStringList& List)
{
    List.clear();
    List << QStringLiteral("Indent=") + kr::columns::CentimetresText(FIndentCol)
         << QStringLiteral("Date=") + kr::columns::CentimetresText(FDateCol)
         << QStringLiteral("Description=") + kr::columns::CentimetresText(FDescCol)
         << QStringLiteral("Time=") + kr::columns::CentimetresText(FTimeCol);
}

void TScheduleTemplate::SaveColumnValue(int Index, const QString&, const QString& Value)
{
    int32_t* Fields[] = {&FIndentCol, &FDateCol, &FDescCol, &FTimeCol};
    if (Index < 0 || Index >= 4)
        return;
    int32_t Twips = 0;
    if (!kr::columns::ParseTypedPosition(Value, Twips) || Twips == *Fields[Index])
        return;
    *Fields[Index] = Twips;
    SetHasChanged(true);
}

TRTFText TScheduleTemplate::Evaluate(const TExportPhrase* Phrase, TkrObj* Obj)
{
    TkrObjTokenData Data(Obj);
    return TRTFText::Fragment(EvaluatePhrase(this, Phrase, Obj ? &Data : nullptr));
}

void TScheduleTemplate::ExportBlankLine() { ExportRow(TRTFText(), TRTFText(), TRTFText(), nullptr); }

void TScheduleTemplate::ExportHeading(TExportingSchItem* Ob)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    FDesc = Evaluate(P->ScheduleHEading(), Ob);
    if (!Ob)
        return;
    auto* Phase = kr::OwnerCast<TExportingBillPhase>(Ob->FindOwner(u"TExportingBillPhase"));
    auto* Part = kr::OwnerCast<TExportingBillPart>(Ob->FindOwner(u"TExportingBillPart"));
    if (!Phase || !Part)
        return;
    FDesc = FDesc + TRTFText::Fragment(QStringLiteral(" \\par "));
    FDesc = FDesc + (Phase->PhaseID() != 0 ? TRTFText::Plain(Phase->Description())
                                           : Evaluate(P->PhaseUnassignedName(), Phase));
    if (Part == Phase->IncurredPart())
        FDesc = FDesc + TRTFText::Fragment(QStringLiteral(" (pre-budget)"));
}

void TScheduleTemplate::ExportItem(TExportingBill*, TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    auto* Line = dynamic_cast<TExportingBillSchItem*>(Ob);
    const TEnhSummaryType Enh = Line ? Line->EnhType() : estNone;
    FDesc = TRTFText();
    FDate = Enh != estNone ? TRTFText() : Evaluate(P->ScheduleDate(), Ob);
    const TExportPhrase* Desc = nullptr;
    switch (Enh) {
    case estNone:
        Desc = Ob && kr::IsPartyWorkType(Ob->DataType()) ? P->PWScheduleDesc() : P->ScheduleDesc();
        break;
    case estCumulative: Desc = P->EnhCumulative(); break;
    case estBill: Desc = P->EnhBill(); break;
    case estPart: Desc = P->EnhPart(); break;
    case estCategory: Desc = P->EnhCategory(); break;
    case estFeeEarner: Desc = P->EnhFeeEarner(); break;
    case estParty: Desc = P->EnhParty(); break;
    case estPeriodic: Desc = P->EnhPeriodic(); break;
    case estSpecific: Desc = P->EnhSpecific(); break;
    }
    if (Desc)
        FDesc = Evaluate(Desc, Ob);
    if (Amounts) {
        FTime = Evaluate(P->ScheduleAmount(), Ob);
        FDesc = FDesc + TRTFText::Fragment(QStringLiteral(": ")) + Evaluate(P->ScheduleTime(), Ob);
    } else {
        FTime = Evaluate(P->ScheduleTime(), Ob);
    }
    if (BlankLineBefore)
        ExportBlankLine();
    ExportRow(FDate, FDesc, FTime, Ob ? &Ob->Notes() : nullptr);
}

void TScheduleTemplate::ExportSummaryItem(TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    const auto B = [](const TRTFText& s) {
        return TRTFText::Fragment(QStringLiteral("{\\b ")) + s + TRTFText::Fragment(QStringLiteral("}"));
    };
    FDesc = B(Evaluate(P->ScheduleSummary(), Ob));
    FDate = TRTFText();
    FTime = B(Evaluate(Amounts ? P->ScheduleAmount() : P->ScheduleTime(), Ob));
    if (BlankLineBefore)
        ExportBlankLine();
    ExportRow(TRTFText(), FDesc, FTime, Ob ? &Ob->Notes() : nullptr);
}

namespace {
QString DefaultHost(const TExportingTemplate& T, const char* Both, const char* CLS, const char* Other)
{
    if (T.ISCLS() && T.ISIP())
        return QString::fromLatin1(Both);
    return QString::fromLatin1(T.ISCLS() ? CLS : Other);
}
} // namespace

// Table layout

const TkrClassInfo& TScheduleTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TScheduleTableTemplate", &TScheduleTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TScheduleTableTemplate::ClassType() const { return StaticClass(); }

QString TScheduleTableTemplate::HostBill() const
{
    if (TSchTemplate::HostBill().isEmpty())
        return QString();
    return DefaultHost(*this, "6 Column IP-LA Bill", "3 Column LA Bill", "3 Column IP Bill");
}

void TScheduleTableTemplate::ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                                       const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TVerticalAlignment Align[] = {vaTop, vaTop, vaTop, vaBottom};
    const int32_t Edges[] = {FIndentCol, FDateCol, FDescCol, FTimeCol};
    for (int i = 0; i < 4; ++i)
        RTF->CellDef(Edges[i], -1, -1, -1, -1, mtNone, Align[i], DefaultLineColour(), -1, kr::columns::White, 100);
    const TRTFLines Lines = NotesLines(Notes);
    RTF->CellContents(TRTFText(), pkNone, paLeft);
    RTF->CellContents(Date, pkNone, paLeft);
    RTF->CellContents(Desc, pkNone, paLeft, Lines.isEmpty() ? nullptr : &Lines);
    RTF->CellContents(Time, pkNone, paRight);
    RTF->MakeRow(0, 0, false, pkNone, -1);
}

void TScheduleTableTemplate::ExportHeading(TExportingSchItem* Ob)
{
    TScheduleTemplate::ExportHeading(Ob);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    for (const TRTFText& s : {FDesc, TRTFText()}) {
        for (int32_t Edge : {FIndentCol, FTimeCol})
            RTF->CellDef(Edge, -1, -1, -1, -1, mtNone, vaTop, DefaultLineColour(), -1, kr::columns::White, 100);
        RTF->CellContents(TRTFText(), pkNone, paLeft);
        RTF->CellContents(s, pkNone, paLeft);
        RTF->MakeRow(0, 0, false, pkNone, -1);
    }
}

// Traditional layout

const TkrClassInfo& TScheduleTradTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TScheduleTradTemplate", &TScheduleTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TScheduleTradTemplate::ClassType() const { return StaticClass(); }

namespace {
struct TTradField
{
    const char* Key;
    const char* Token;
    int32_t TScheduleTradTemplate::* Field;
};
constexpr TTradField TradFields[] = {
    {"TextLeft", "TEXTLEFT", &TScheduleTradTemplate::TextLeft},
    {"TextRight", "TEXTRIGHT", &TScheduleTradTemplate::TextRight},
    {"TextIndent", "TEXTINDENT", &TScheduleTradTemplate::TextIndent},
    {"TimeRight", "TIMERIGHT", &TScheduleTradTemplate::TimeRight},
};
const QString ScheduleStyle = QStringLiteral("Schedule");
} // namespace

void TScheduleTradTemplate::Assign(const TGridItem* Source)
{
    TScheduleTemplate::Assign(Source);
    const auto* Other = dynamic_cast<const TScheduleTradTemplate*>(Source);
    if (!Other || Other == this)
        return;
    for (const TTradField& F : TradFields)
        this->*F.Field = Other->*F.Field;
}

void TScheduleTradTemplate::DefaultValues()
{
    TScheduleTemplate::DefaultValues();
    SetIsTraditionalTemplate(true);
    TextLeft = 2270;
    TextRight = 2270;
    TextIndent = -1700;
    TimeRight = 10200;
    SetHasChanged(false);
}

void TScheduleTradTemplate::SaveSettingsToNode(TXmlNode Node)
{
    TScheduleTemplate::SaveSettingsToNode(Node);
    for (const TTradField& F : TradFields)
        kr::WriteOptionInt(Node, F.Key, this->*F.Field);
}

void TScheduleTradTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TScheduleTemplate::LoadSettingsFromNode(Node);
    for (const TTradField& F : TradFields)
        kr::ReadOptionInt(Node, F.Key, this->*F.Field);
}

TDataAnswer TScheduleTradTemplate::TranslateDataObj(const QString& Field, const QString& Format)
{
    for (const TTradField& F : TradFields)
        if (Field == QLatin1StringView(F.Token))
            return TDataAnswer::Plain(QString::number(this->*F.Field));
    return TScheduleTemplate::TranslateDataObj(Field, Format);
}

void TScheduleTradTemplate::ApplyStyles()
{
    TScheduleTemplate::ApplyStyles();
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->AddStyle(ScheduleStyle, TTabPosArray{TimeRight}, TTabAlignmentArray{taRight}, pkTogether, paLeft,
                      TextIndent, TextLeft, TextRight);
}

QString TScheduleTradTemplate::HostBill() const
{
    if (TSchTemplate::HostBill().isEmpty())
        return QString();
    return DefaultHost(*this, "6 Column IP-LA Traditional Bill", "3 Column LA Traditional Bill",
                       "3 Column IP Traditional Bill");
}

void TScheduleTradTemplate::ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                                      const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TRTFText Tab = TRTFText::Fragment(QStringLiteral("\\tab "));
    const TRTFLines Lines = NotesLines(Notes);
    RTF->Para(Date + Tab + Desc + Tab + Time, ScheduleStyle, Lines.isEmpty() ? nullptr : &Lines);
}

void TScheduleTradTemplate::ExportHeading(TExportingSchItem* Ob)
{
    TScheduleTemplate::ExportHeading(Ob);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->Para(TRTFText::Fragment(QStringLiteral("\\tab ")) + FDesc, ScheduleStyle);
    RTF->EmptyPara();
}

void kr::RegisterScheduleTemplateClasses()
{
    kr::RegisterTemplateClass(QStringLiteral("TScheduleTableTemplate"), &kr::MakeTemplate<TScheduleTableTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TScheduleTradTemplate"), &kr::MakeTemplate<TScheduleTradTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TFEScheduleTableTemplate"), &kr::MakeTemplate<TFEScheduleTemplate>);
}
