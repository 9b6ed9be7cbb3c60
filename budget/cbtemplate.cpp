/*
 * Gives the budget templates their common defaults, colour scheme, data tokens, sheet names and
 * page set-up. SetTemplateVariables puts the budget's switches into a known state, so a subclass
 * calls it first and then turns on what its own document needs. StartBudgetSection opens an RTF
 * section and leaves a guard with the caller that closes it. A sheet name is cleaned, then tested
 * against the sheets named before it until a free one is found.
 */
#include "budget/cbtemplate.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/texthelpers.h"
#include "core/framework/krxml.h"
#include "core/framework/tokens.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

namespace {

// Red goes into the lowest byte: Rgb(255, 0, 0) is 0x0000FF and Rgb(0, 0, 255) is 0xFF0000, the
// reverse of web notation.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

constexpr TColor Black = Rgb(0, 0, 0);
constexpr TColor White = Rgb(255, 255, 255);
// The near-black colours are meant: they are used with light shadings.
constexpr TColor NearBlackBlue = Rgb(0, 0, 16);
constexpr TColor NearBlackGreen = Rgb(0, 16, 0);

using kr::ByColourScheme;
template <class T>
T ByScheme(TCostsBudgetColourType Type, T Colour, T Grey, T BW)
{
    return ByColourScheme(Type, Colour, Grey, BW);
}

} // namespace

// ---- TCBStyle ---------------------------------------------------------------------

TColor TCBStyle::HeaderColour() const { return ByScheme(FStyleType, Black, White, White); }
// A percentage means something only together with its colour. Black at 5 comes out as about 242,
// 242, 242, while the grey and the black and white schemes pair white with 100, which gives no
// fill.
int TCBStyle::HeaderShading() const { return ByScheme(FStyleType, 5, 100, 100); }
int TCBStyle::HeaderHighlight() const { return ByScheme(FStyleType, 10, 100, 100); }
// Both bands use one colour in each scheme; only the shadings, 10 against 5 or 5 against 1, tell
// them apart, and in black and white nothing does.
TColor TCBStyle::MainPageBandColour1() const { return ByScheme(FStyleType, NearBlackBlue, Black, White); }
TColor TCBStyle::MainPageBandColour2() const { return ByScheme(FStyleType, NearBlackBlue, Black, White); }
int TCBStyle::MainPageBandShading1() const { return ByScheme(FStyleType, 10, 5, 100); }
int TCBStyle::MainPageBandShading2() const { return ByScheme(FStyleType, 5, 1, 100); }
TColor TCBStyle::MainPageTotalColour() const { return ByScheme(FStyleType, NearBlackBlue, Black, White); }
int TCBStyle::MainPageTotalShading() const { return ByScheme(FStyleType, 15, 10, 100); }
TColor TCBStyle::ProfitColour() const { return ByScheme(FStyleType, Rgb(0, 0, 255), Black, White); }
TColor TCBStyle::ExpertColour() const { return ByScheme(FStyleType, NearBlackGreen, Black, White); }
TColor TCBStyle::CounselColour() const { return ByScheme(FStyleType, Rgb(255, 0, 0), Black, White); }
TColor TCBStyle::DisbsColour() const { return ByScheme(FStyleType, Rgb(255, 255, 0), Black, White); }
TColor TCBStyle::TotalColour() const { return ByScheme(FStyleType, Rgb(128, 0, 0), Black, White); }
TColor TCBStyle::BlankColour() const { return Rgb(128, 128, 128); }
int TCBStyle::SectionHeadingShading() const { return ByScheme(FStyleType, 25, 10, 100); }
int TCBStyle::ItemTitleShading() const { return ByScheme(FStyleType, 10, 5, 100); }
int TCBStyle::ItemFiguresShading() const { return ByScheme(FStyleType, 5, 1, 100); }
int TCBStyle::SectionTotalShading() const { return ByScheme(FStyleType, 25, 10, 100); }

// ---- TCBTemplate ------------------------------------------------------------------

const TkrClassInfo& TCBTemplate::StaticClass()
{
    // Built on the first call, which builds the parent's entry first, so the order in which source
    // files are initialised does not matter.
    static const TkrClassInfo Info{"TCBTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCBTemplate::ClassType() const { return StaticClass(); }

TCBTemplate::TCBTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                         bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                         TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetIsForm(false);
    SetIsColumnedBill(false);
    // Replaces the set the base made instead of adding to it, which leaves costs budgets as the
    // one document type.
    FDocTypes = ExportDocumentBit(edCostsBudget);
    ForceFunding();
    FCanPreviewExcel = true;
}

// Has to run after any base code that takes the funding flags from arguments or a settings file,
// or those values would win.
void TCBTemplate::ForceFunding()
{
    SetISCLS(false);
    SetISIP(true);
}

void TCBTemplate::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edCostsBudget);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(18);
    // In twips, 1440 to the inch: 11907 is about 210 mm and 16834 about 297 mm, so the short side
    // is the height and the page lies landscape.
    SetPaperHeight(11907);
    SetPaperWidth(16834);
}

void TCBTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    TExportingTemplate::LoadSettingsFromNode(Node);
    ForceFunding();
}

void TCBTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    const TCostsBudgetExportOptions* Phrases = ExportOptions()->CostsBudgetEP();
    SetPageTexts(Phrases->Header(), Phrases->Footer(), Doc);
    TExportingTemplate::ApplyPageSettings(Doc);
}

void TCBTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    // A budget is always an inter-partes document.
    ForceFunding();
    if (Doc) {
        Doc->SetWantCLS(false);
        Doc->SetWantIP(true);
    }
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    if (!Budget)
        return;
    // The supporting documentation and the comparison switch the totals
    // off for their own export; every budget export asks for them again.
    Budget->SetWantXMLTotals(true);
    // These switches live in the budget, so one turned on by an earlier export would still be on
    // now. Subclasses set theirs after this method has run.
    Budget->Schedules()->SetPartsByPhase(pbpBudget);
    Budget->SetWantAllPhases(false);
    Budget->SetWantOpponentBudget(false);
    Budget->SetWantCombinedExperts(false);
    Budget->SetWantVariationCosts(false);
    Budget->SetSupportingDocumentation(false);
    FStyle.SetStyleType(Budget->ColourType());
    const TExportPhrase* Time = ExportOptions()->CostsBudgetEP()->TimeFormat();
    Budget->Schedules()->SetUsingFractionalHours(Time && Time->Phrase().toUpper().contains(u'F'));
}

TExportTemplateKind TCBTemplate::ExportTemplateKind() const { return etkCostsBudget; }

// The format's text follows the field name with nothing put between them. Without a format phrase,
// NetTotal gives |$DATA.NetTotal$|.
QString TCBTemplate::AmountDataToken(const QString& FieldName) const
{
    const TExportPhrase* Format = ExportOptions()->CostsBudgetEP()->AmountFormat();
    return QStringLiteral("|$DATA.") + FieldName + (Format ? Format->Phrase() : QString()) + QStringLiteral("$|");
}

QString TCBTemplate::TimeDataToken(const QString& FieldName) const
{
    const TExportPhrase* Format = ExportOptions()->CostsBudgetEP()->TimeFormat();
    return QStringLiteral("|$DATA.") + FieldName + (Format ? Format->Phrase() : QString()) + QStringLiteral("$|");
}

QString TCBTemplate::ValidSheetName(const QString& Name)
{
    QString s = Name;
    // Replacing comes before trimming, so a forbidden character at either end goes as well:
    // '[Costs]' with its apostrophes turns into ' Costs ' and then into Costs.
    for (QChar& c : s)
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u' ';
    // First never passes Last, so a name of blanks and apostrophes alone ends as an empty range
    // and takes the fallback.
    qsizetype First = 0, Last = s.size();
    const auto Trimmed = [](QChar c) { return c == u'\'' || c.isSpace(); };
    while (First < Last && Trimmed(s.at(First)))
        ++First;
    while (Last > First && Trimmed(s.at(Last - 1)))
        --Last;
    s = s.mid(First, Last - First);
    return s.isEmpty() ? QStringLiteral("Budget discussion") : s;
}

bool TCBTemplate::SheetNameIsFree(const kr::TWorkbook& Book, int SheetNo, const QString& Name)
{
    for (int i = 1; i < SheetNo && i <= Book.SheetCount(); ++i)
        if (Book.Sheet(i).Name().compare(Name, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QString TCBTemplate::UniqueSheetName(const kr::TWorkbook& Book, int SheetNo, const QString& Name)
{
    // The name is cleaned once, before the search; 31 characters is the longest sheet name Excel
    // takes.
    return MakeUniqueName(
        ValidSheetName(Name), [&](const QString& Candidate) { return SheetNameIsFree(Book, SheetNo, Candidate); }, 31);
}

// The entries are borrowed from the schedules, not owned, so the list must not outlive them. A
// caller has to test each entry for null before using it.
std::vector<TCostsBudgetOpponentBudget*> TCBTemplate::DiscussionReports(TCostsBudget* Budget)
{
    std::vector<TCostsBudgetOpponentBudget*> List;
    if (Budget->IncludeOwnBudgetInDiscussion())
        List.push_back(nullptr);
    TExportingList* Opponents = Budget->Schedules()->OpponentBudgetTotals();
    for (int i = 0; i < Opponents->Count(); ++i)
        if (auto* O = dynamic_cast<TCostsBudgetOpponentBudget*>(Opponents->GetItem(i)); O && O->IncludeInDiscussion())
            List.push_back(O);
    return List;
}

QString TCBTemplate::SheetReference(const QString& SheetName)
{
    return u'\'' + SheetName + QStringLiteral("'!");
}

void TCBTemplate::SetupXLSPage(TkrXLSEngine& XLS) const
{
    kr::TWorkbook& Book = XLS.Workbook();
    // Compressing pictures is a setting of the other format's writer; an
    // XLSX keeps pictures as they are given.
    SetupXLSStyles(Book);
    // Belongs to the sheet active at this moment, so the caller picks the sheet first.
    kr::TXLPageSetup& P = Book.Active().PageSetup();
    // No section code: the footer stands in the middle.
    P.Header.clear();
    P.Footer = QStringLiteral("Page &P of &N");
    P.HeaderFooterScaleWithDoc = true;
    P.HeaderFooterAlignWithMargins = false;
    // 1.9, 1.5, 1.9 and 1.5 cm, and 1.3 cm for header and footer.
    P.MarginLeft = 0.748031496062992;
    P.MarginTop = 0.590551181102362;
    P.MarginRight = 0.748031496062992;
    P.MarginBottom = 0.590551181102362;
    P.MarginHeader = 0.511811023622047;
    P.MarginFooter = 0.511811023622047;
    P.PrintScale = 76;
    P.HorizontalDpi = 600;
    P.VerticalDpi = 600;
    P.ClearPrintOptions = true;
    P.PaperSize = 9;
    P.Landscape = true;
}

void TCBTemplate::SetupXLSStyles(kr::TWorkbook& Book) { Book.RedefineBuiltInStyles(kr::StandardBuiltInStyles()); }

// A cost is named as excluded unless the budget says it is included, so a null budget lists them
// all. The word "and" goes before the last item, which is the judgment costs or, when there is
// one, the other exclusion.
QString TCBTemplate::ExclusionsSentence(TCostsBudget* Budget)
{
    QString s = QStringLiteral("This estimate excludes VAT (if applicable), ");
    if (!Budget || !Budget->CourtFees())
        s += QStringLiteral("court fees, ");
    s += QStringLiteral("success fees and ATE insurance premiums (if applicable), ");
    if (!Budget || !Budget->CostsOfAssessment())
        s += QStringLiteral("costs of detailed assessment, ");
    s += QStringLiteral("costs of any appeals");
    if (Budget && !Budget->OtherExclusion().isEmpty()) {
        TkrObjTokenData Data(Budget);
        s += QStringLiteral(", costs of enforcing any judgment and ")
            + EvaluatePhrase(this, ExportOptions()->CostsBudgetEP()->OtherExclusions(), &Data) + u'.';
    } else {
        s += QStringLiteral(" and costs of enforcing any judgment.");
    }
    return s;
}

TCostsBudget* TCBTemplate::StartBudgetSection(TExportingDocument* Doc, std::optional<TCBSectionGuard>& Section)
{
    // Naming the class turns virtual dispatch off; a subclass whose RTFExport calls this method
    // would otherwise be entered again without end.
    TCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Budget || !RTF)
        return nullptr;
    RTF->StartSection(true);
    // The guard is made only once a section is open, and it lives in the caller's optional, so the
    // section stays open after this method returns.
    Section.emplace(RTF);
    return Budget;
}

TCostsBudgetSchItem* TCBTemplate::CombinedExpertItem(TCostsBudget* Budget)
{
    TCostsBudgetSchedules* S = Budget ? Budget->Schedules() : nullptr;
    for (int i = 0; S && i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part || Part->Phase() != 90)
            continue;
        // The first part of phase 90 settles the answer; a later one is not looked at, even when
        // this one gives null.
        TExportingList* Fees = Part->ExpertFees();
        return Fees->Count() == 2 ? dynamic_cast<TCostsBudgetSchItem*>(Fees->GetItem(0)) : nullptr;
    }
    return nullptr;
}

TCBSectionGuard::~TCBSectionGuard()
{
    if (FRTF)
        FRTF->EndSection(false);
}

// ---- TCBScratchPhrase -------------------------------------------------------------

QString TCBScratchPhrase::Evaluate(const QString& Token, TkrObj* Data)
{
    FPhrase.SetPhrase(Token);
    TkrObjTokenData Answers(Data);
    // With null Data the evaluation gets no token data at all, not a wrapper round null.
    return EvaluatePhrase(&FTemplate, &FPhrase, Data ? &Answers : nullptr);
}
