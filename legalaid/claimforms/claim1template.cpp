/*
 * Holds the settings of the claim form templates and the small helpers through which the section
 * writers put out rows, check boxes, text fields and phrases. A single table of key, member
 * pointer and default drives the defaults, the copying, the saving and the loading of the column
 * edges, so a column is added there and in the class. Loading leaves a field as it was when its
 * stored value is missing or refused, so DefaultValues has to run first for that field to hold its
 * default. The helpers fetch the current RTF writer on each call and keep no state of their own.
 */
#include "export/model/notelines.h"
#include "legalaid/claimforms/claim1template.h"

#include "core/framework/krxml.h"
#include "core/framework/settingsvalues.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "export/model/exportingschedules.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportphrase.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "writers/rtfengine.h"

#include <iterator>

namespace {

using T = TClaim1Template;

// In the order the settings file holds them.
const T::TColumnSetting ColumnSettingTable[] = {
    {"P4NumberCol", &T::P4NumberCol, 510},
    {"P4FeeEarnerCol", &T::P4FeeEarnerCol, 1248},
    {"P4DateCol", &T::P4DateCol, 2210},
    {"P4CodeCol", &T::P4CodeCol, 2832},
    {"P4AttsCol", &T::P4AttsCol, 3762},
    {"P4DocsCol", &T::P4DocsCol, 4692},
    {"P4HearingCol", &T::P4HearingCol, 5622},
    {"P4TravelCol", &T::P4TravelCol, 6552},
    {"P4WaitingCol", &T::P4WaitingCol, 7482},
    {"P4RateCol", &T::P4RateCol, 8277},
    {"P4BasicCol", &T::P4BasicCol, 9128},
    {"P4EnhCol", &T::P4EnhCol, 9694},
    {"P4ClaimCol", &T::P4ClaimCol, 10493},
    {"P4OfficeCol", &T::P4OfficeCol, 11130},
    {"P5NumberCol", &T::P5NumberCol, 1577},
    {"P5DescriptionCol", &T::P5DescriptionCol, 11168},
    {"P6DescriptionCol", &T::P6DescriptionCol, 6150},
    {"P6NetCol", &T::P6NetCol, 7350},
    {"P6VatCol", &T::P6VatCol, 8550},
    {"P6TotalCol", &T::P6TotalCol, 9750},
    {"P6OfficeCol", &T::P6OfficeCol, 11055},
    {"P6ExpertGroupCol", &T::P6ExpertGroupCol, 907},
    {"P6ExpertTypeCol", &T::P6ExpertTypeCol, 1757},
    {"P6PriorAuthObtCol", &T::P6PriorAuthObtCol, 2721},
    {"P6HourlyRateCol", &T::P6HourlyRateCol, 3571},
    {"P6TotalPrepCostCol", &T::P6TotalPrepCostCol, 4478},
    {"P6HourlyRateCourtCol", &T::P6HourlyRateCourtCol, 5385},
    {"P6TotalCourtCostsCol", &T::P6TotalCourtCostsCol, 6519},
    {"P6TravelTimeCostsCol", &T::P6TravelTimeCostsCol, 7313},
    {"P6OtherCostsCol", &T::P6OtherCostsCol, 8163},
    {"P6NetAmountCol", &T::P6NetAmountCol, 9070},
    {"P6VatAmountCol", &T::P6VatAmountCol, 9977},
    // The stored key spells "Inc" with a lower-case "c".
    {"P6TotalCostIncVatCol", &T::P6TotalCostInCVatCol, 10998},
    {"P7RoutineDescCol", &T::P7RoutineDescCol, 1510},
    {"P7RoutineRateCol", &T::P7RoutineRateCol, 3324},
    {"P7RoutineNoCol", &T::P7RoutineNoCol, 4628},
    {"P7RoutineEnhCol", &T::P7RoutineEnhCol, 6050},
    {"P7RoutineAmountCol", &T::P7RoutineAmountCol, 7406},
    {"P7TextEdgeCol", &T::P7TextEdgeCol, 10885},
    {"P7ColAcDescCol", &T::P7ColAcDescCol, 1227},
    {"P7ColAc1Col", &T::P7ColAc1Col, 2837},
    {"P7ColAc2Col", &T::P7ColAc2Col, 4447},
    {"P7ColAc3Col", &T::P7ColAc3Col, 6057},
    {"P7ColAc4Col", &T::P7ColAc4Col, 7667},
    {"P7ColAc5Col", &T::P7ColAc5Col, 9277},
    {"P7ClaimDescCol", &T::P7ClaimDescCol, 3401},
    {"P7ClaimNetCol", &T::P7ClaimNetCol, 4932},
    {"P7ClaimVatCol", &T::P7ClaimVatCol, 6349},
    {"P7TableIndent", &T::P7TableIndent, 250},
    {"P7ColNoCol", &T::P7ColNoCol, 1907},
    {"P7ColFeesCol", &T::P7ColFeesCol, 3650},
    {"P7ColVatCol", &T::P7ColVatCol, 5310},
    {"P7ColTotalCol", &T::P7ColTotalCol, 7066},
    {"P7BorderCol", &T::P7BorderCol, 11168},
    {"AddendumA", &T::AddendumA, 1850},
    {"AddendumB", &T::AddendumB, 3927},
    {"AddendumC", &T::AddendumC, 4777},
    {"AddendumD", &T::AddendumD, 5948},
    {"AddendumE", &T::AddendumE, 7195},
    {"AddendumF", &T::AddendumF, 8502},
    {"AddendumG", &T::AddendumG, 9800},
    {"AddendumH", &T::AddendumH, 11000},
};
// Stops the build when a row is added or removed without this count being changed too.
static_assert(std::size(ColumnSettingTable) == 62);


} // namespace

// Construction

const TkrClassInfo& TClaim1Template::StaticClass()
{
    // Built once, on the first call. Asking the base for its own StaticClass here makes sure the
    // parent's information exists before it is linked to.
    static const TkrClassInfo Info{"TClaim1Template", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TClaim1Template::ClassType() const { return StaticClass(); }

TClaim1Template::TClaim1Template(const QString& TemplateName, const QString& Group, const QString& Location,
                                 bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                 const QString& PreviewTemplate, TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetIsForm(true);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edCLAIM1);
}

// Hands out the table itself, which lives as long as the program, and its length through Count.
// The caller must not free it.
const TClaim1Template::TColumnSetting* TClaim1Template::ColumnSettings(int& Count)
{
    Count = int(std::size(ColumnSettingTable));
    return ColumnSettingTable;
}

// Settings

void TClaim1Template::DefaultValues()
{
    // The base goes first so that the form's own values, set after it, win.
    TExportingTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edCLAIM1);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(22);
    // A4 in twips, near enough: 11907 / 1440 is 8.27 inches and 16834 / 1440 is 11.69. The margins
    // of 283 are about 5 mm.
    SetPaperWidth(11907);
    SetPaperHeight(16834);
    SetLeftMargin(283);
    SetRightMargin(283);
    SetTopMargin(283);
    SetBottomMargin(283);
    SetHeaderMargin(0);
    SetFooterMargin(283);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(true);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
    SetCellPadding(100);
    for (const TColumnSetting& S : ColumnSettingTable)
        this->*S.Field = S.Default;
}

// A source of another template class gives only what the base copies; the column edges here then
// stay unchanged.
void TClaim1Template::Assign(const TGridItem* Source)
{
    TExportingTemplate::Assign(Source);
    if (const auto* Other = dynamic_cast<const TClaim1Template*>(Source))
        for (const TColumnSetting& S : ColumnSettingTable)
            this->*S.Field = Other->*S.Field;
}

void TClaim1Template::SaveSettingsToNode(TXmlNode Node)
{
    TExportingTemplate::SaveSettingsToNode(Node);
    for (const TColumnSetting& S : ColumnSettingTable)
        kr::WriteOptionInt(Node, S.Key, this->*S.Field);
}

void TClaim1Template::LoadSettingsFromNode(TXmlNode Node)
{
    // First the base, because the check below measures each edge against PaperWidth() as the base
    // load leaves it.
    TExportingTemplate::LoadSettingsFromNode(Node);
    // The keys are read in their exact spelling: "P6TotalCostIncVatCol"
    // differs from the field's own name by the case of one letter only.
    for (const TColumnSetting& S : ColumnSettingTable) {
        const TXmlNode Element = Node.FindChild(S.Key, Qt::CaseSensitive);
        int32_t Value = 0;
        // With a paper width of 11907, an edge of 11907 is taken, while 0, 11908, text that is no
        // number or a missing element leaves the field alone.
        if (Element && kr::TryReadSettingInt(Element.Text().trimmed(), Value) && Value > 0 && Value <= PaperWidth())
            this->*S.Field = Value;
    }
}

TExportTemplateKind TClaim1Template::ExportTemplateKind() const { return etkCLAIM1; }

void TClaim1Template::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    // A document that is not a claim gets the base's preparation only.
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    if (!Claim)
        return;
    Claim->SetVersion12(true);
    Claim->SetVersion13(true);
    // The choice is set twice, on the template and on the claim, and the two must agree.
    SetISCLS(true);
    SetISIP(false);
    Claim->SetWantCLS(true);
    Claim->SetWantIP(false);
    if (TClaim1Schedules* Sch = Claim->Schedules())
        Sch->SetPartsByPhase(pbpNone);
}

// The base applies the page settings first; the claim's header and footer are then written on top
// of them.
void TClaim1Template::ApplyPageSettings(TExportingDocument* Doc)
{
    TExportingTemplate::ApplyPageSettings(Doc);
    kr::WriteClaimHeaderFooter(this, Doc);
}

// Writing helpers

TkrRTFEngine* TClaim1Template::RTF() { return kr::ExportRTFWriter(); }

// Lets callers give the cells in braces. Naming the QList type picks the overload below; passing
// the braces on would call this one again.
void TClaim1Template::Row(const TClaimRow& Options, std::initializer_list<TClaimCell> Cells)
{
    Row(Options, QList<TClaimCell>(Cells));
}

void TClaim1Template::Row(const TClaimRow& Options, const QList<TClaimCell>& Cells)
{
    kr::WriteRow(RTF(), Options, Cells);
}

void TClaim1Template::Spacer(int32_t Left, int32_t Edge, uint8_t Sides, int32_t Height)
{
    Row({Left, Height}, {kr::claimcell::Space(Edge, Sides)});
}

// With no RTF writer the box comes back as empty text, while Field below still returns its content
// as plain text.
TRTFText TClaim1Template::Box(const char* Name, bool Checked)
{
    TkrRTFEngine* W = RTF();
    return W ? W->Checkbox(QString::fromLatin1(Name), Checked) : TRTFText();
}

TRTFText TClaim1Template::Field(const char* Name, const QString& Content)
{
    TkrRTFEngine* W = RTF();
    return W ? W->FormField(QString::fromLatin1(Name), Content) : TRTFText::Plain(Content);
}

// The wrapper around Data lives only for this call, which is long enough because the phrase is
// evaluated before the return. The result is taken as RTF, so codes in the phrase take effect.
TRTFText TClaim1Template::Phrase(const TExportPhrase* P, TkrObj* Data)
{
    TkrObjTokenData Obj(Data);
    return TRTFText::Fragment(EvaluatePhrase(this, P, &Obj));
}

// A claim with a single part gets no headings even when the wizard option is on. The claim's
// schedules must exist, as they are not tested here.
bool TClaim1Template::PartBreak(const TClaim1* Claim)
{
    return ExportWizardOptions().Claim1PartBreak() && Claim->Schedules()->PartCount() > 1;
}
