#include "export/billmodel/columnbill.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "core/framework/ownercast.h"
#include "core/framework/rtftext.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokenizer.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"
#include "export/model/notelines.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

#include <QtCore/QHashFunctions>

#include <algorithm>
#include <array>

#include <unordered_map>

namespace {

// The settings file's keys of the layout settings, in their order.
constexpr const char* KeyDoubleLineSpacing = "DoubleLineSpacing";
constexpr const char* KeyPenceColumnWidth = "PenceColumnWidth";
constexpr const char* KeyHeaderLineBottom = "HeaderLineBottom";
constexpr const char* KeyHeaderLineMid = "HeaderLineMid";
constexpr const char* KeyHeaderLineTop = "HeaderLineTop";
constexpr const char* KeyHeaderRowHeight = "HeaderRowHeight";

constexpr TColor Red = 255;
constexpr TColor White = 0xFFFFFF;

constexpr TExportDocumentsSet ColumnBillDocTypes = ExportDocumentBit(edBill) | ExportDocumentBit(edFrontSheet) |
                                                   ExportDocumentBit(edSchedule) |
                                                   ExportDocumentBit(edCLSSchedule);

} // namespace

TBillScheduleWriter::~TBillScheduleWriter() = default;
TBillFrontSheetWriter::~TBillFrontSheetWriter() = default;

const TkrClassInfo& TColumnBill::StaticClass()
{
    static const TkrClassInfo Info{"TColumnBill", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TColumnBill::ClassType() const { return StaticClass(); }

TColumnBill::TColumnBill(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                         bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                         TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // The settings file never holds these; they hold from construction on.
    SetIsForm(false);
    SetIsColumnedBill(true);
    FDocTypes = ColumnBillDocTypes;
}

// A figure's phrase, and where the phrase is one data token and nothing
// else (as every figure of the usual formats is), the token's parts: such a
// phrase's value is the data answer written as the evaluator writes it, so
// the figure asks its object straight away.
struct TColumnBill::TFigure
{
    std::unique_ptr<TExportPhrase> Phrase;
    bool OneDataToken = false;
    TOneDataToken Token;
};

namespace {

// Whether Phrase is one data token whose pre and post texts hold no tokens
// of their own, with no simple text to put in front; its parts into Token.
bool IsOneDataToken(const TExportPhrase& Phrase, TTokenParts& Token)
{
    return Phrase.SimpleText().isEmpty() && IsOneDataTokenPhrase(Phrase.Phrase(), Token);
}

} // namespace

// The figure phrases by field, format and kind. Their texts follow from the
// key alone, so none goes stale when the options change: a changed format
// is another key.
struct TColumnBill::TFigurePhrases
{
    struct TKey
    {
        QString Field;
        QString Format;
        TFigureKind Kind;
        bool operator==(const TKey& Other) const
        {
            return Kind == Other.Kind && Field == Other.Field && Format == Other.Format;
        }
    };
    struct THash
    {
        size_t operator()(const TKey& Key) const
        {
            return qHashMulti(0, Key.Field, Key.Format, static_cast<int>(Key.Kind));
        }
    };
    // The fields are the bills' own names and the formats the options' few
    // texts, so the table stays small; it is never emptied while in use, as a
    // phrase handed out is evaluated after it is found.
    std::unordered_map<TKey, TFigure, THash> Phrases;
    // The phrases found last, by the storage of their keys' texts (held
    // here, so the same storage is the same text): each line asks for its
    // few figures with the same fields and format, one after another.
    struct TRecent
    {
        TKey Key{QString(), QString(), TFigureKind::Amount};
        const TFigure* Phrase = nullptr;
        bool Holds(const QString& Field, const QString& Format, TFigureKind Kind) const
        {
            return Phrase && Key.Kind == Kind && Key.Field.constData() == Field.constData()
                   && Key.Field.size() == Field.size() && Key.Format.constData() == Format.constData()
                   && Key.Format.size() == Format.size();
        }
    };
    static constexpr size_t RecentCount = 8;
    std::array<TRecent, RecentCount> Recent;
    size_t NextRecent = 0;
    // Where the last one found is: most lines ask for one figure alone.
    size_t LastFound = 0;
};

TColumnBill::~TColumnBill() = default;

// Settings

void TColumnBill::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    SetDefaultFontName(QStringLiteral("Times New Roman"));
    SetDefaultFontSize(24);
    SetPaperWidth(11907);
    SetPaperHeight(16834);
    SetLeftMargin(283);
    SetRightMargin(283);
    SetTopMargin(283);
    SetBottomMargin(283);
    SetHeaderMargin(283);
    SetFooterMargin(283);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(false);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(true);
    SetDefaultLineColour(Red);
    SetCellPadding(57);
    FDocTypes = ColumnBillDocTypes;

    FGraphicLineColour = 0;
    FDoubleLineSpacing = 42;
    FPenceColumnWidth = 370;
    FHeaderLineBottom = 640;
    FHeaderLineMid = 320;
    FHeaderLineTop = 0;
    FHeaderRowHeight = 684;
    FDoTableLines = true;
    FDoGraphicLines = false;
    SchedulesOnly = false;
    IsCLSSchedule = false;
    FIsCLSIPBill = false;
    // Defaults are what a template starts from, not a change to save.
    SetHasChanged(false);
}

void TColumnBill::Assign(const TGridItem* Source)
{
    TExportingTemplate::Assign(Source);
    const auto* Other = dynamic_cast<const TColumnBill*>(Source);
    if (!Other || Other == this)
        return;
    FDoubleLineSpacing = Other->FDoubleLineSpacing;
    FPenceColumnWidth = Other->FPenceColumnWidth;
    FHeaderLineBottom = Other->FHeaderLineBottom;
    FHeaderLineMid = Other->FHeaderLineMid;
    FHeaderLineTop = Other->FHeaderLineTop;
    FHeaderRowHeight = Other->FHeaderRowHeight;
}

void TColumnBill::SaveSettingsToNode(TXmlNode Node)
{
    TExportingTemplate::SaveSettingsToNode(Node);
    kr::WriteOptionInt(Node, KeyDoubleLineSpacing, FDoubleLineSpacing);
    kr::WriteOptionInt(Node, KeyPenceColumnWidth, FPenceColumnWidth);
    kr::WriteOptionInt(Node, KeyHeaderLineBottom, FHeaderLineBottom);
    kr::WriteOptionInt(Node, KeyHeaderLineMid, FHeaderLineMid);
    kr::WriteOptionInt(Node, KeyHeaderLineTop, FHeaderLineTop);
    kr::WriteOptionInt(Node, KeyHeaderRowHeight, FHeaderRowHeight);
}

void TColumnBill::LoadSettingsFromNode(TXmlNode Node)
{
    TExportingTemplate::LoadSettingsFromNode(Node);
    // A missing key keeps the current value.
    kr::ReadOptionInt(Node, KeyDoubleLineSpacing, FDoubleLineSpacing);
    kr::ReadOptionInt(Node, KeyPenceColumnWidth, FPenceColumnWidth);
    kr::ReadOptionInt(Node, KeyHeaderLineBottom, FHeaderLineBottom);
    kr::ReadOptionInt(Node, KeyHeaderLineMid, FHeaderLineMid);
    kr::ReadOptionInt(Node, KeyHeaderLineTop, FHeaderLineTop);
    kr::ReadOptionInt(Node, KeyHeaderRowHeight, FHeaderRowHeight);
}

namespace {
template <class T>
void MarkChange(TColumnBill& Bill, T& Field, T Value)
{
    if (Field == Value)
        return;
    Field = Value;
    Bill.SetHasChanged(true);
}
} // namespace

void TColumnBill::SetDoubleLineSpacing(int32_t Value) { MarkChange(*this, FDoubleLineSpacing, Value); }
void TColumnBill::SetPenceColumnWidth(int32_t Value) { MarkChange(*this, FPenceColumnWidth, Value); }
void TColumnBill::SetHeaderLineBottom(int32_t Value) { MarkChange(*this, FHeaderLineBottom, Value); }
void TColumnBill::SetHeaderLineMid(int32_t Value) { MarkChange(*this, FHeaderLineMid, Value); }
void TColumnBill::SetHeaderLineTop(int32_t Value) { MarkChange(*this, FHeaderLineTop, Value); }
void TColumnBill::SetHeaderRowHeight(int32_t Value) { MarkChange(*this, FHeaderRowHeight, Value); }
void TColumnBill::SetIsCLSIPBill(bool Value) { MarkChange(*this, FIsCLSIPBill, Value); }

TExportTemplateKind TColumnBill::ExportTemplateKind() const { return etkBill; }

// Page settings

void TColumnBill::ApplyPageSettings(TExportingDocument* Doc)
{
    const TBillExportOptions* Phrases = ExportOptions()->BillEP();
    TkrObjTokenData Data(Doc);
    const QString Header = EvaluatePhrase(this, Phrases->Header(), &Data);
    const QString Footer = EvaluatePhrase(this, Phrases->Footer(), &Data);
    // The texts are the export's, not a change of the template's settings.
    const bool Changed = HasChanged();
    SetHeaderText(Header);
    SetFooterText(Footer);
    SetHasChanged(Changed);
    TExportingTemplate::ApplyPageSettings(Doc);
}

void TColumnBill::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    if (!Doc || !Doc->FindOwner(u"TBill"))
        return;
    if (auto* Bill = dynamic_cast<TExportingBill*>(Doc)) {
        if (TExportingBillSchedules* Sch = Bill->Schedules())
            Sch->SetPartsByPhase(PartsByPhase());
        Bill->SetForceBudgetPhases(false);
    }
    Doc->SetWantCLS(ISCLS());
    Doc->SetWantIP(ISIP() || ISCOP() || ISCrim());
    Doc->SetWantSchRates(false);
    Doc->SetSplitCLSIP(SplitCLSIP());
    for (TExportingTemplate* Companion : {FSchTemplate, FFSTemplate, FBSTemplate, FFETemplate}) {
        if (!Companion)
            continue;
        Companion->SaveCLSIPState();
        Companion->SetISCLS(ISCLS());
        Companion->SetISIP(ISIP());
        Companion->SetISCOP(ISCOP());
        Companion->SetISCrim(ISCrim());
    }
}

void TColumnBill::ExportCourtText(const QString&, const QString&, bool, const QStringList*) {}
void TColumnBill::ExportSimpleText(const QString&) {}
void TColumnBill::ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) {}

void TColumnBill::SetRunTimeLineColour(TColor Value)
{
    const bool Changed = HasChanged();
    SetDefaultLineColour(Value);
    SetHasChanged(Changed);
}

TBillColumnLines TColumnBill::RequestedColumnLines(const TExportingBill* Bill) const
{
    if (!Bill)
        return bclNone;
    return IsCLSSchedule ? Bill->CLSSchColumnLines() : Bill->ColumnLines();
}

void TColumnBill::SetColumnLines(bool Enable)
{
    TBillColumnLines Kind = bclNone;
    TColor Colour = 0;
    if (FEXportingBill) {
        Kind = RequestedColumnLines(FEXportingBill);
        Colour = static_cast<TColor>(IsCLSSchedule ? FEXportingBill->CLSSchLineColour()
                                                   : FEXportingBill->LineColour());
    }
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const bool GraphicWanted = Kind == bclGraphic || (Kind == bclTable && !SupportsTableLines());
    if (Enable && GraphicWanted && RTF && RTF->Destination() == wpdWord) {
        SetRunTimeLineColour(0);
        FGraphicLineColour = Colour;
        FDoTableLines = false;
        FDoGraphicLines = true;
        RTF->SetDoGraphicColumnLines(true);
        return;
    }
    // Graphic lines are drawn only for a word processor that shows them;
    // elsewhere the table borders carry the bill's colour.
    if (Enable && Kind != bclNone) {
        SetRunTimeLineColour(Colour);
        FDoTableLines = true;
    } else {
        SetRunTimeLineColour(0);
        FDoTableLines = false;
    }
    FGraphicLineColour = Red;
    FDoGraphicLines = false;
    if (RTF)
        RTF->SetDoGraphicColumnLines(false);
}

TRTFText TColumnBill::BodyFooter(TExportingDocument* Doc)
{
    return TRTFText::Fragment(QStringLiteral("\\qc\\fo\\f22 - ") + TExportingDocument::PageField() +
                              QStringLiteral(" - \\par \\qr\\f0\\fs12 ")) +
           TRTFText::Plain(Doc ? Doc->FileNameID() : QString()) + TRTFText::Fragment(QStringLiteral("\\par\\par"));
}

TRTFText TColumnBill::FrontSheetFooter(TExportingDocument* Doc)
{
    return TRTFText::Fragment(QStringLiteral("\\qr\\f0\\fs12 ")) +
           TRTFText::Plain(Doc ? Doc->FileNameID() : QString()) + TRTFText::Fragment(QStringLiteral("\\par\\par"));
}

bool TColumnBill::SupportsTableLines() const { return true; }

bool TColumnBill::ShowBudgetColumn() const { return !FEXportingBill || FEXportingBill->ShowBudgetInSummary(); }

// Hooks

void TColumnBill::DecorateItemText(TRTFText&, TkrObj*) {}
TRTFText TColumnBill::RowNumberText(const QString& Number) { return TRTFText::Plain(Number); }
void TColumnBill::ExportPhaseGroup(const TRTFText&, const TRTFText&, const TRTFText&, const TRTFText&,
                                   const TRTFText&, bool, bool, bool)
{
}
void TColumnBill::BeforePhaseSummary() {}

// Phase summary table

int32_t TColumnBill::SetPhaseSummaryColumns(bool ShowBudget)
{
    const int32_t W = PSDescCol / (ShowBudget ? 4 : 3);
    PSBudgetCol = ShowBudget ? PSDescCol + W : PSDescCol;
    PSPreCostsCol = PSBudgetCol + W;
    PSPostCostsCol = PSPreCostsCol + W;
    PSTotalCostsCol = PSPostCostsCol + W;
    return W;
}

void TColumnBill::ExportPhaseSummaryRow(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post,
                                        const TRTFText& Total, const TRTFText& Budget, bool ShowBudget,
                                        bool BottomBorder, bool TopBorder, int32_t LeftPos)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const int32_t Top = TopBorder ? 0 : -1;
    const int32_t Bottom = BottomBorder ? 0 : -1;
    auto Define = [&](int32_t Edge) {
        RTF->CellDef(Edge, -1, -1, Top, Bottom, mtNone, vaBottom, DefaultLineColour(), -1, White, 100);
    };
    Define(PSDescCol);
    if (ShowBudget)
        Define(PSBudgetCol);
    Define(PSPreCostsCol);
    Define(PSPostCostsCol);
    Define(PSTotalCostsCol);
    RTF->CellContents(Desc, pkNone, paLeft);
    if (ShowBudget)
        RTF->CellContents(Budget, pkNone, paRight);
    RTF->CellContents(Pre, pkNone, paRight);
    RTF->CellContents(Post, pkNone, paRight);
    RTF->CellContents(Total, pkNone, paRight);
    RTF->MakeRow(LeftPos, 0, false, pkNone, -1);
}

// Legal-aid summary

void TColumnBill::ExportBlankLineBetweenBlocks()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const TRTFKeepWithNext Apart(RTF, false);
    ExportBlankLine(false);
    if (RTF)
        RTF->StartTableForKeptRows();
}

void TColumnBill::ExportLegalAidSummary(TExportingBill* Bill)
{
    if (!ISCLS())
        return;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    ExportBlankLineBetweenBlocks();
    ExportTextLine(EvaluateBillPhrase(P->LSCSummaryHeading(), Bill), false, false, nullptr);
    // The amounts are left for the assessing authority to fill in.
    for (const TExportPhrase* Desc :
         {P->LSCSummaryProfit(), P->LSCSummaryProfitVat(), P->LSCSummaryCounsel(), P->LSCSummaryCounselVat(),
          P->LSCSummaryExpertFees(), P->LSCSummaryExpertFeesVat(), P->LSCSummaryDisbs(), P->LSCSummaryDisbsVat(),
          P->LSCSummaryCosts(), P->LSCSummaryCostsVat()})
        ExportSimpleLine(EvaluateBillPhrase(Desc, Bill), TRTFText(), false, true, true, false, false, false, true,
                         nullptr);
    ExportSimpleLine(TRTFText::Fragment(QStringLiteral(" ")), TRTFText(), false, true, true, false, true, false,
                     true, nullptr);
}

// Sections: disbursements and the schedule reference

TRTFText TColumnBill::GetScheduleReference()
{
    return EvaluateBillPhrase(ExportOptions()->BillEP()->ScheduleReference(), nullptr);
}

bool TColumnBill::ExportDisbursements(TExportingList* List, TExportingBillPart* Part, TDummyExport DummyExport,
                                      bool Counsel, bool Expert, bool Other, bool RequireDisbursement)
{
    if (!List)
        return false;
    bool Written = false;
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = kr::OwnerCast<TExportingBillSchItem>(List->GetItem(i));
        if (!Line)
            continue;
        const bool HasCounsel = Line->HasCounsel();
        const bool HasExpert = Line->HasExpert();
        const bool HasDisb = Line->HasDisbursement();
        if ((HasCounsel && !Counsel) || (HasExpert && !Expert) || (HasDisb && !Other))
            continue;
        if (RequireDisbursement && !HasCounsel && !HasExpert && !HasDisb)
            continue;
        ExportDisbursementLine(Line, Part, true, DummyExport, nullptr);
        Written = true;
    }
    return Written;
}

// Helpers

int TColumnBill::CountClaimType(TExportingList* List, TClaimType ClaimType)
{
    if (!List)
        return 0;
    if (ClaimType == ctAll)
        return List->Count();
    int Count = 0;
    for (int i = 0; i < List->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(List->GetItem(i)))
            if (Line->CLS() == (ClaimType == ctCLS))
                ++Count;
    return Count;
}

QString TColumnBill::TakeItemNumber(TExportingSchItem* Obj, TDummyExport DummyExport, TClaimType CLSIP)
{
    switch (DummyExport) {
    case deNone: return ExportNumbers().NextExportNumberStr();
    case deExplore: {
        // The number is taken where the writing pass takes it, so that the
        // numbers after it match; a legal-aid line keeps no number for the
        // legal-aid schedule to repeat.
        const QString Number = ExportNumbers().NextExportNumberStr();
        if (Obj && CLSIP != ctCLS)
            Obj->SetStoredItemNumber(Number);
        return QString();
    }
    case deStored: return Obj ? Obj->StoredItemNumber() : QString();
    }
    return QString();
}

QList<TRTFText> TColumnBill::NotesRTF(const QStringList* Notes)
{
    return kr::NoteLinesRTF(Notes);
}

TRTFText TColumnBill::EvaluateBillPhrase(const TExportPhrase* Phrase, TkrObj* Obj)
{
    if (!Phrase)
        return TRTFText();
    TkrObjTokenData Data(Obj);
    return TRTFText::Fragment(EvaluatePhrase(this, Phrase, Obj ? &Data : nullptr));
}

inline const TColumnBill::TFigure* TColumnBill::FigurePhrase(const QString& Field, const QString& Format,
                                                             TFigureKind Kind)
{
    // Most lines ask for the figure the line before asked for.
    if (FFigurePhrases) {
        const TFigurePhrases::TRecent& Last = FFigurePhrases->Recent[FFigurePhrases->LastFound];
        if (!Field.isNull() && !Format.isNull() && Last.Holds(Field, Format, Kind))
            return Last.Phrase;
    }
    return FindFigurePhrase(Field, Format, Kind);
}

const TColumnBill::TFigure* TColumnBill::FindFigurePhrase(const QString& Field, const QString& Format,
                                                         TFigureKind Kind)
{
    if (!FFigurePhrases)
        FFigurePhrases = std::make_unique<TFigurePhrases>();
    TFigurePhrases& Figures = *FFigurePhrases;
    // A null text has no storage of its own to tell it by.
    const bool ByStorage = !Field.isNull() && !Format.isNull();
    if (ByStorage) {
        for (size_t i = 0; i < TFigurePhrases::RecentCount; ++i)
            if (Figures.Recent[i].Holds(Field, Format, Kind)) {
                Figures.LastFound = i;
                return Figures.Recent[i].Phrase;
            }
    }
    auto& Phrases = Figures.Phrases;
    TFigurePhrases::TKey Key{Field, Format, Kind};
    auto It = Phrases.find(Key);
    if (It == Phrases.end()) {
        // A column figure's token is the part's column phrase, whose format
        // is the column format's text that Format holds.
        const QString Token = Kind == TFigureKind::Amount
                                  ? QStringLiteral("|$DATA.") + Field + Format + QStringLiteral("$|")
                                  : TExportingBillPart::ColumnPhrase(Field, ExportOptions()->BillEP());
        auto Phrase = std::make_unique<TExportPhrase>(-1);
        // Italic inside the phrase, so that an empty figure leaves no empty group.
        Phrase->SetPhrase(Kind == TFigureKind::ItalicColumn ? QStringLiteral("{\\i ") + Token + QStringLiteral("}")
                                                            : Token);
        TFigure Figure;
        TTokenParts Parts;
        Figure.OneDataToken = IsOneDataToken(*Phrase, Parts);
        Figure.Token = TOneDataToken(std::move(Parts));
        Figure.Phrase = std::move(Phrase);
        It = Phrases.emplace(Key, std::move(Figure)).first;
    }
    if (ByStorage) {
        Figures.LastFound = Figures.NextRecent;
        TFigurePhrases::TRecent& Slot = Figures.Recent[Figures.NextRecent];
        Figures.NextRecent = (Figures.NextRecent + 1) % TFigurePhrases::RecentCount;
        Slot.Key = std::move(Key);
        Slot.Phrase = &It->second;
    }
    return &It->second;
}

TRTFText TColumnBill::EvaluateFigure(const TFigure* Figure, TkrObj* Obj)
{
    if (!Figure->OneDataToken || !Obj)
        return EvaluateBillPhrase(Figure->Phrase.get(), Obj);
    TkrObjTokenData Data(Obj);
    QString Value;
    // Phrase text naming further phrases is the evaluator's to expand.
    if (!Figure->Token.Evaluate(ExportingTemplate(), Data, Value))
        return EvaluateBillPhrase(Figure->Phrase.get(), Obj);
    return Value.isEmpty() ? TRTFText() : TRTFText::Fragment(std::move(Value));
}

TRTFText TColumnBill::AmountOf(const QString& Field, const QString& Format, TkrObj* Obj)
{
    return EvaluateFigure(FigurePhrase(Field, Format, TFigureKind::Amount), Obj);
}

namespace {

QString ColumnFormatText(const TBillExportOptions* P)
{
    const TExportPhrase* Format = P->ColumnFormat();
    return Format ? Format->Phrase() : QString();
}

} // namespace

inline const TColumnBill::TWalkFormats* TColumnBill::WalkFormats()
{
    if (FWalkFormats.Read)
        return &FWalkFormats;
    // Set only while a walk lasts, and let go when it ends.
    if (!FEXportingBill)
        return nullptr;
    const TBillExportOptions* P = ExportOptions()->BillEP();
    FWalkFormats.InnerColumnAmount = P->InnerColumnAmountFormat()->Phrase();
    FWalkFormats.Column = ColumnFormatText(P);
    FWalkFormats.Read = true;
    return &FWalkFormats;
}

TRTFText TColumnBill::ColumnAmountOf(const QString& Field, TkrObj* Obj)
{
    if (const TWalkFormats* Formats = WalkFormats())
        return AmountOf(Field, Formats->InnerColumnAmount, Obj);
    return AmountOf(Field, ExportOptions()->BillEP()->InnerColumnAmountFormat()->Phrase(), Obj);
}

namespace {

// A column figure is one unit: the blanks of its text (the column format puts
// two between pounds and pence) become non-breaking spaces, so that a narrow
// cell or a tab stop beyond the paragraph's right indent never breaks a
// figure across lines. The blank that ends a control word stays as it is.
TRTFText KeepFigureTogether(const TRTFText& Figure)
{
    const QString& Rtf = Figure.Rtf();
    const qsizetype n = Rtf.size();
    const char16_t* In = reinterpret_cast<const char16_t*>(Rtf.constData());
    const char16_t* const End = In + n;
    const char16_t* Blank = std::find(In, End, u' ');
    if (Blank == End)
        return Figure;
    auto AsciiLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // Every blank may become two characters; the text is cut to its size
    // once written.
    QString Out(2 * n, Qt::Uninitialized);
    char16_t* To = reinterpret_cast<char16_t*>(Out.data());
    char16_t* const Start = To;
    auto Copy = [&To](const char16_t* From, const char16_t* Until) {
        To = std::copy(From, Until, To);
    };
    const char16_t* i = In;
    while (i < End) {
        // The characters up to the next blank or backslash stand as they are.
        const char16_t* Stop = i;
        while (Stop < End && *Stop != u' ' && *Stop != u'\\')
            ++Stop;
        Copy(i, Stop);
        i = Stop;
        if (i == End)
            break;
        if (*i == u' ') {
            *To++ = u'\\';
            *To++ = u'~';
            ++i;
            continue;
        }
        // A backslash, then a control symbol or word.
        *To++ = *i++;
        if (i == End)
            break;
        const char16_t d = *i;
        if (!AsciiLetter(d)) {
            // A control symbol; "\'hh" keeps its two digits with it.
            *To++ = d;
            ++i;
            if (d == u'\'') {
                const char16_t* Digits = std::min(i + 2, End);
                Copy(i, Digits);
                i = Digits;
            }
            continue;
        }
        const char16_t* j = i;
        while (j < End && AsciiLetter(*j))
            ++j;
        if (j < End && *j == u'-')
            ++j;
        while (j < End && QChar(*j).isDigit())
            ++j;
        if (j < End && *j == u' ')
            ++j;
        Copy(i, j);
        i = j;
    }
    Out.truncate(To - Start);
    return TRTFText::Fragment(Out);
}

} // namespace

TRTFText TColumnBill::Column(const QString& Field, TkrObj* Obj)
{
    const TWalkFormats* Formats = WalkFormats();
    const QString Format = Formats ? Formats->Column : ColumnFormatText(ExportOptions()->BillEP());
    return KeepFigureTogether(EvaluateFigure(FigurePhrase(Field, Format, TFigureKind::Column), Obj));
}

TRTFText TColumnBill::ItalicColumn(const QString& Field, TkrObj* Obj)
{
    const TWalkFormats* Formats = WalkFormats();
    const QString Format = Formats ? Formats->Column : ColumnFormatText(ExportOptions()->BillEP());
    return KeepFigureTogether(EvaluateFigure(FigurePhrase(Field, Format, TFigureKind::ItalicColumn), Obj));
}

QString TColumnBill::LineStyle(const QString& Number, bool DoIndent, const TRTFText& Amount)
{
    if (!Number.isEmpty())
        return QStringLiteral("Numbered");
    if (!DoIndent)
        return QStringLiteral("Normal");
    return Amount.IsEmpty() ? QStringLiteral("Indent") : QStringLiteral("ShortIndent");
}

TRTFText TColumnBill::DisbursementAmount(TExportingSchItem* Ob)
{
    switch (Ob->WorkType()) {
    case ewtCounselDisb: return Column(QStringLiteral("CounselAmount"), Ob);
    case ewtExpert: return Column(QStringLiteral("ExpertAmount"), Ob);
    case ewtDisb: return Column(QStringLiteral("DisbursementLessExpertAmount"), Ob);
    default: return TRTFText();
    }
}

TRTFText TColumnBill::DisbursementDescription(TExportingSchItem* Ob)
{
    const TBillExportOptions* P = ExportOptions()->BillEP();
    return EvaluateBillPhrase(kr::OwnerCast<TExportingSuccessFee>(Ob) ? P->CounselSF() : P->DisbursementItem(), Ob);
}

TRTFText TColumnBill::MarkRedItalic(const TRTFText& Text) const
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    const int Index = RTF ? RTF->AddColour(Red) : 0;
    return TRTFText::Fragment(QStringLiteral("{\\cf") + QString::number(Index) + QStringLiteral("\\i ")) + Text +
           TRTFText::Fragment(QStringLiteral("}"));
}
