// The base of every document template: column bills, front and back
// sheets, schedules, breakdowns, court forms, claims and case plans, costs
// budgets, reports and electronic bills all derive from it.
//
// What every template has in common lives here:
// - the page and font settings handed to the RTF writer;
// - the funding flags the template was installed with, and their save and
//   restore around an export;
// - the template's own copy of the export options, of which only the
//   phrases it overrides are stored;
// - its settings file, one XML file per installed template, named by the
//   template's name in its settings location or the template-settings
//   folder;
// - the court heading that most RTF templates print, through three text
//   writers each template family implements;
// - its answers to TEMPLATE tokens.
//
// Construction sets the base defaults only. A template is complete once
// Initialise has run (its class's defaults, then its settings file), which
// must happen after the most derived constructor: CreateExportingTemplate
// does both.
#pragma once

#include "core/framework/krobj.h"
#include "core/framework/tokenservices.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <utility>

class TExportingDocument;
class TExportPhrase;
class TkrRTFEngine;
class TXmlNode;


// How an export groups its parts by phase.
enum TPartsByPhase : uint8_t { pbpNone = 0, pbpBudget = 1, pbpBill = 2 };

// The kinds of document a template serves.
enum TExportDocuments : uint8_t {
    edBill = 0,
    edCLAIM1 = 1,
    edCasePlan = 2,
    edBreakdown = 3,
    edNOC = 4,
    edReport = 5,
    edMisc = 6,
    edFrontSheet = 7,
    edSchedule = 8,
    edCLSSchedule = 9,
    edCostsBudget = 10,
    edJBill = 11,
    edJBillSchedule = 12,
};
// A set of TExportDocuments: bit n for the member n.
using TExportDocumentsSet = uint32_t;
constexpr TExportDocumentsSet ExportDocumentBit(TExportDocuments Doc) { return TExportDocumentsSet(1) << Doc; }

// Where a template finds the RTF writer of the export under way. The export
// engine installs its own; until then there is none and the page and font
// settings go nowhere.
class TExportRTFWriterSource
{
public:
    virtual ~TExportRTFWriterSource() = default;
    virtual TkrRTFEngine* ExportRTF() = 0;
};

// A data object as the phrase evaluator sees it: its DATA fields and
// conditions are the object's own answers (none without an object).
class TkrObjTokenData final : public TTokenDataObject
{
public:
    explicit TkrObjTokenData(TkrObj* Obj) : FObj(Obj) {}
    TDataAnswer TranslateDataObj(TExportingTemplate* Template, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    bool EvaluateExportCondition(TExportingTemplate* Template, const QString& Field) override;
    // The object's exact class, and the object as a TkrObj*, the way its
    // routes take it.
    TRouteTarget RouteTarget() override;
    TDataFieldRoute RouteDataField(const QString& Field) override;

private:
    TkrObj* FObj;
};

namespace kr {
// The writer of the installed source, or null.
TkrRTFEngine* ExportRTFWriter();
// Installs Source (not owned; null: none) and gives back the one before.
TExportRTFWriterSource* InstallExportRTFWriterSource(TExportRTFWriterSource* Source);

// The funding conditions every export object answers from the template:
// "IsCLS", "IsIP" and "IsCLSandIP" in any case. True when Field is one of
// them, with Answer set (false without a template).
bool TemplateFundingCondition(const TExportingTemplate* T, const QString& Field, bool& Answer);
} // namespace kr

class TExportingTemplate : public TkrObj, public TTokenTemplate, public TExportTemplateKindOwner
{
public:
    // --- Construction
    TExportingTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                       bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                       TGridObject* aParent = nullptr);
    ~TExportingTemplate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Defaults of the class's settings, then the settings file.
    void Initialise();
    // Defaults alone; the file is left as it is.
    void ResetToDefault();

    // --- Page and font settings (setters mark HasChanged on a change)
    const QString& DefaultFontName() const { return FDefaultFontName; }
    void SetDefaultFontName(const QString& Value) { Mark(FDefaultFontName, Value); }
    int32_t DefaultFontSize() const { return FDefaultFontSize; }
    void SetDefaultFontSize(int32_t Value) { Mark(FDefaultFontSize, Value); }
    int32_t PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(int32_t Value) { Mark(FPaperWidth, Value); }
    int32_t PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(int32_t Value) { Mark(FPaperHeight, Value); }
    int32_t LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int32_t Value) { Mark(FLeftMargin, Value); }
    int32_t RightMargin() const { return FRightMargin; }
    void SetRightMargin(int32_t Value) { Mark(FRightMargin, Value); }
    int32_t TopMargin() const { return FTopMargin; }
    void SetTopMargin(int32_t Value) { Mark(FTopMargin, Value); }
    int32_t BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int32_t Value) { Mark(FBottomMargin, Value); }
    const QString& HeaderText() const { return FHeaderText; }
    void SetHeaderText(const QString& Value) { Mark(FHeaderText, Value); }
    const QString& FooterText() const { return FFooterText; }
    void SetFooterText(const QString& Value) { Mark(FFooterText, Value); }
    int32_t HeaderMargin() const { return FHeaderMargin; }
    void SetHeaderMargin(int32_t Value) { Mark(FHeaderMargin, Value); }
    int32_t FooterMargin() const { return FFooterMargin; }
    void SetFooterMargin(int32_t Value) { Mark(FFooterMargin, Value); }
    bool FormProtection() const { return FFormProtection; }
    void SetFormProtection(bool Value) { Mark(FFormProtection, Value); }
    bool FormShading() const { return FFormShading; }
    void SetFormShading(bool Value) { Mark(FFormShading, Value); }
    TColor DefaultLineColour() const { return FDefaultLineColour; }
    void SetDefaultLineColour(TColor Value) { Mark(FDefaultLineColour, Value); }
    int32_t CellPadding() const { return FCellPadding; }
    void SetCellPadding(int32_t Value) { Mark(FCellPadding, Value); }
    bool Hidden() const { return FHidden; }
    void SetHidden(bool Value) { Mark(FHidden, Value); }
    // Landscape exactly when the paper is wider than high.
    TPageOrientation Orientation() const;

    // --- Kind and funding (setters store without marking)
    bool IsForm() const { return FIsForm; }
    void SetIsForm(bool Value) { FIsForm = Value; }
    bool IsColumnedBill() const { return FIsColumnedBill; }
    void SetIsColumnedBill(bool Value) { FIsColumnedBill = Value; }
    bool ISCLS() const { return FISCLS; }
    void SetISCLS(bool Value) { FISCLS = Value; }
    bool ISIP() const { return FISIP; }
    void SetISIP(bool Value) { FISIP = Value; }
    bool IsCLSandIP() const { return FISCLS && FISIP; }
    bool ISCOP() const { return FISCOP; }
    void SetISCOP(bool Value) { FISCOP = Value; }
    bool ISCrim() const { return FISCrim; }
    void SetISCrim(bool Value) { FISCrim = Value; }
    bool IsFFF() const { return FIsFFF; }
    void SetIsFFF(bool Value) { FIsFFF = Value; }
    bool SplitCLSIP() const { return FSplitCLSIP; }
    void SetSplitCLSIP(bool Value) { FSplitCLSIP = Value; }
    const QString& TemplateGroup() const { return FTemplateGroup; }
    void SetTemplateGroup(const QString& Value) { FTemplateGroup = Value; }
    const QString& PreviewTemplate() const { return FPreviewTemplate; }
    void SetPreviewTemplate(const QString& Value) { FPreviewTemplate = Value; }
    bool IsTraditionalTemplate() const { return FIsTraditionalTemplate; }
    void SetIsTraditionalTemplate(bool Value) { FIsTraditionalTemplate = Value; }
    int32_t StartFrom() const { return FStartFrom; }
    void SetStartFrom(int32_t Value) { FStartFrom = Value; }
    int32_t EndAt() const { return FEndAt; }
    void SetEndAt(int32_t Value) { FEndAt = Value; }
    TPartsByPhase PartsByPhase() const { return FPartsByPhase; }
    void SetPartsByPhase(TPartsByPhase Value) { FPartsByPhase = Value; }
    bool CanDoXLS() const { return FCanDoXLS; }
    void SetCanDoXLS(bool Value) { FCanDoXLS = Value; }
    bool CanDoEBill() const { return FCanDoEBill; }
    void SetCanDoEBill(bool Value) { FCanDoEBill = Value; }
    bool CanHaveTotals() const { return FCanHaveTotals; }
    void SetCanHaveTotals(bool Value) { FCanHaveTotals = Value; }
    TExportDocumentsSet DocTypes() const { return FDocTypes; }
    bool NeedsHostBill() const { return FNeedsHostBill; }
    bool CanPreviewExcel() const { return FCanPreviewExcel; }
    bool HasChanged() const { return FHasChanged; }
    void SetHasChanged(bool Value) { FHasChanged = Value; }

    // --- The template's options (owned); never null
    TExportOptions* ExportOptions() const { return FOptions.get(); }

    // --- Settings file
    // The template's name: its registry key and the base name of its file.
    const QString& Name() const { return FRegKey; }
    const QString& SettingsLocation() const { return FSettingsLocation; }
    void SetSettingsLocation(const QString& Value) { FSettingsLocation = Value; }
    // SettingsLocation (or the template-settings folder) + "/" + Name +
    // ".xml"; empty when Name is not one safe file name.
    QString SettingsFilePath() const;
    QString SettingsFilePath(const QString& AName) const;
    // Reads the settings file when there is one. A file in the earlier
    // layout (root "ExportTemplates") is rewritten at once. A file that
    // cannot be read is reported as a warning and kept aside under another
    // name, and the values stay as they were.
    void LoadUserSettings();
    // Writes the settings file, under NewName when given (Name itself stays).
    // False when the name is unsafe or the file cannot be written; the
    // caller tells the user.
    bool SaveUserSettings(const QString& NewName = QString());
    // Whether the settings file is there and holds something else than
    // SaveUserSettings would write now: a file in an earlier form, or one
    // with other values.
    bool UserSettingsFileDiffers();
    // Whether the last LoadUserSettings found the file in the earlier
    // layout and wrote it again in the current one.
    bool UserSettingsConverted() const { return FUserSettingsConverted; }
    // An older per-kind settings file in the template-settings folder.
    void LoadOldUserSettings();
    virtual QString OldSettingsFileName() const;
    virtual void SaveSettingsToNode(TXmlNode Node);
    virtual void LoadSettingsFromNode(TXmlNode Node);

    // --- Funding flags around an export
    void SaveCLSIPState();
    void RestoreCLSIPState();

    // --- RTF writing
    // "\f" + the writer's font number for DefaultFontName ("\f0" without a
    // writer); "\fs" + DefaultFontSize.
    QString DefaultFontNameRTF() const;
    QString DefaultFontSizeRTF() const;
    virtual void ApplyPageSettings(TExportingDocument* Doc);
    virtual void ApplyFontSettings();
    virtual void ApplyStyles();
    virtual void ExportPageSettings();
    // Begin an export: styles, then page settings. Descendants call these
    // first, then write.
    virtual void RTFExport(TExportingDocument* Doc);
    virtual void XLSExport(TExportingDocument* Doc, bool Preview);

    // --- Court heading
    virtual void ExportCourtHeading(TExportingDocument* Doc);
    virtual void ExportHeadingTail(TExportingDocument* Doc);
    virtual void ExportCourtLines(TExportingDocument* Doc);
    virtual void ExportMatterOf(TExportingDocument* Doc);
    virtual void ExportBetweenParties(TExportingDocument* Doc);
    // The text writers of a template family. The base writes nothing.
    virtual void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes);
    virtual void ExportSimpleText(const QString& s);
    virtual void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                     const QStringList* Notes);

    // --- Hooks of descendants
    virtual void DefaultValues();
    virtual void AlternateDefaults(const QString& AltType);
    // Before an export of Doc; the base saves the funding flags.
    virtual void SetTemplateVariables(TExportingDocument* Doc);
    // "name=value" lines of the template's column settings; none here.
    virtual void ColumnValues(QStringList& List);
    virtual void SaveColumnValue(int Index, const QString& Key, const QString& Value);

    // --- Kind queries: each family of templates answers for itself
    // A six-column bill (the landscape defaults apply to it).
    virtual bool IsSixColumnBill() const { return false; }
    // An electronic bill, and one filled into a shipped workbook.
    virtual bool IsEBillTemplate() const { return false; }
    virtual bool IsXLSXTemplate() const { return false; }
    // A costs budget or budget report.
    virtual bool IsCostsBudgetTemplate() const { return false; }
    // A disbursement report, and the statement of fixed costs.
    virtual bool IsDisbursementReport() const { return false; }
    virtual bool IsFixedCostsStatement() const { return false; }
    // A fixed-recoverable-costs statement.
    virtual bool IsFRCStatement() const { return false; }
    // The legal-aid claim forms: CLAIM 1, CLAIM 1A, and the CCMS claim or
    // its supporting documentation.
    virtual bool IsClaim1Form() const { return false; }
    virtual bool IsClaim1AForm() const { return false; }
    virtual bool IsCCMSForm() const { return false; }

    // --- Token answers
    using TkrObj::TranslateDataObj;
    // "FONTSIZE" and "FONTSIZERTF" (exact case); anything else is empty.
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;
    TExportingTemplate* ExportingTemplate() override { return this; }
    const TTokenPhraseOptions* Options() const override { return FOptions.get(); }
    // Which options section the template's settings file carries; none here.
    TExportTemplateKind ExportTemplateKind() const override;

    // Copies the settings, options and funding flags (not the name, the
    // saved funding flags, the document kinds or the capabilities).
    void Assign(const TGridItem* Source) override;

protected:
    // The page header and footer texts of this export: Header and Footer
    // evaluated on Doc, set without counting as a change of the settings.
    void SetPageTexts(const TExportPhrase* Header, const TExportPhrase* Footer, TExportingDocument* Doc);

    TExportDocumentsSet FDocTypes = 0;
    bool FNeedsHostBill = false;
    bool FCanPreviewExcel = false;

private:
    template <class T>
    void Mark(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        FHasChanged = true;
    }
    void BaseDefaults();
    // The settings file as SaveUserSettings writes it.
    QByteArray UserSettingsBytes();

    bool FUserSettingsConverted = false;

    QString FDefaultFontName;
    int32_t FBottomMargin = 0;
    int32_t FPaperWidth = 0;
    int32_t FTopMargin = 0;
    int32_t FLeftMargin = 0;
    int32_t FDefaultFontSize = 0;
    int32_t FRightMargin = 0;
    int32_t FPaperHeight = 0;
    int32_t FHeaderMargin = 0;
    QString FHeaderText;
    bool FFormShading = false;
    int32_t FFooterMargin = 0;
    QString FFooterText;
    bool FFormProtection = false;
    bool FIsForm = false;
    bool FIsColumnedBill = false;
    TColor FDefaultLineColour = 0;
    std::unique_ptr<TExportOptions> FOptions;
    int32_t FCellPadding = 0;
    bool FHasChanged = false;
    QString FTemplateGroup;
    QString FRegKey;
    bool FHidden = false;
    QString FSettingsLocation;
    QString FPreviewTemplate;
    bool FIsTraditionalTemplate = false;
    bool FISIP = false;
    bool FISCLS = false;
    int32_t FOldISIP = -2;
    int32_t FOldISCLS = -2;
    bool FSplitCLSIP = false;
    int32_t FEndAt = 0;
    int32_t FStartFrom = 0;
    bool FISCrim = false;
    bool FISCOP = false;
    bool FIsFFF = false;
    bool FCanDoXLS = false;
    TPartsByPhase FPartsByPhase = pbpNone;
    bool FCanHaveTotals = true;
    bool FCanDoEBill = false;
};

// What the engine knows of an installed template when it makes one: the
// arguments of every template's constructor.
struct TExportingTemplateArgs
{
    QString TemplateName;
    QString Group;
    QString Location;
    bool CLS = false;
    bool IP = false;
    bool SplitCLSIP = false;
    bool COP = false;
    bool Crim = false;
    QString PreviewTemplate;
    TGridObject* Parent = nullptr;
};
using TExportingTemplateMaker = std::unique_ptr<TExportingTemplate> (*)(const TExportingTemplateArgs& Args);

namespace kr {
// Template classes by name, as the registry entries of installed templates
// name them (the table of names is templateclasses.h). A class registers
// under its row of the table, compared without regard to case; registering
// a row again replaces its maker. False for a name outside the table.
bool RegisterTemplateClass(const QString& ClassName, TExportingTemplateMaker Maker);
// A new template of the named class, initialised; null for a class that is
// not registered or a name outside the table.
std::unique_ptr<TExportingTemplate> CreateTemplate(const QString& ClassName, const TExportingTemplateArgs& Args);
// The maker for class T.
template <class T>
std::unique_ptr<TExportingTemplate> MakeTemplate(const TExportingTemplateArgs& A)
{
    return std::make_unique<T>(A.TemplateName, A.Group, A.Location, A.CLS, A.IP, A.SplitCLSIP, A.COP, A.Crim,
                               A.PreviewTemplate, A.Parent);
}
} // namespace kr

// A template of class T, made and initialised: its class's defaults, then
// its settings file.
template <class T, class... A>
std::unique_ptr<T> CreateExportingTemplate(A&&... Args)
{
    auto Template = std::make_unique<T>(std::forward<A>(Args)...);
    Template->Initialise();
    return Template;
}
