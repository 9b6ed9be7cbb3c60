/*
 * Keeps the page layout, funding flags and phrase options of an export template, stores them in an
 * XML settings file per template, and hands them to the RTF writer when a document is exported.
 * Defaults are set first and the settings file is laid over them, so values the file lacks can
 * keep their default. On export, phrases are evaluated against a document or a case party through
 * TkrObjTokenData, and the results go to the page settings or to the text-writing methods, which
 * are empty at this level. The RTF writer comes from one installed source shared by all templates;
 * without it the page and font settings are not applied.
 */
#include "export/model/exportingtemplate.h"

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/filehelpers.h"
#include "core/framework/filesystem.h"
#include "core/framework/keepaside.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/tokens.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/generalexportoptions.h"
#include "export/options/propertyphrases.h"
#include "writers/rtfengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <pugixml.hpp>

#include <typeinfo>

namespace {

// The names of the settings file, spelt once for its reader and writer.
constexpr const char* OldLayoutRoot = "ExportTemplates";
constexpr const char* SettingsComment = "Karvell Export Template Settings - Alter at your own risk!";
constexpr const char* PhrasesNode = "ExportPhrases";
constexpr const char* PropertiesNode = "Properties";
constexpr const char* GeneralNode = "GeneralExport";

// Not owned: whoever installs a source must keep it alive until another one, or null, takes its
// place.
TExportRTFWriterSource* InstalledRTFSource = nullptr;

// The options section of a template's settings file that belongs to its kind.
struct TKindSection
{
    const char* Name;
    TkrExportOptions* Options;
};

// Ties each template kind to its element name in the settings file and to the options object that
// reads and writes it. Loading and saving both ask here, so the two cannot drift apart; changing a
// name would make sections in existing files go unfound. The options stay owned by the
// TExportOptions passed in.
TKindSection KindSection(TExportTemplateKind Kind, const TExportOptions& Options)
{
    switch (Kind) {
    case etkBill: return {"BillExport", Options.BillEP()};
    case etkCLAIM1: return {"CLAIM1Export", Options.CLAIM1EP()};
    case etkCasePlan: return {"CasePlanExport", Options.CasePlanEP()};
    case etkBreakdown: return {"BreakdownExport", Options.BreakdownEP()};
    case etkNOC: return {"NOCExport", Options.NOCEP()};
    case etkReport: return {"ReportExport", Options.ReportEP()};
    case etkCostsBudget: return {"CostsBudgetExport", Options.CostsBudgetEP()};
    case etkJBill:
    case etkNone: break;
    }
    // Kinds without a section of their own get two nulls, so callers must test Options before they
    // use Name.
    return {nullptr, nullptr};
}

void ReadString(TXmlNode Node, const char* Key, QString& Value)
{
    // A missing element leaves Value alone, so the default set earlier survives; an element that
    // is there but empty replaces it with an empty text.
    if (const TXmlNode Child = Node.FindChild(Key))
        Value = Child.Text();
}

} // namespace

TDataAnswer TkrObjTokenData::TranslateDataObj(TExportingTemplate* Template, const QString& PreText,
                                              const QString& PostText, const QString& Obj, const QString& Field,
                                              const QString& Format)
{
    // Without an object a default-made answer goes back, so phrases can be evaluated when there is
    // nothing to take data from.
    return FObj ? FObj->TranslateDataObj(Template, PreText, PostText, Obj, Field, Format) : TDataAnswer();
}

bool TkrObjTokenData::EvaluateExportCondition(TExportingTemplate* Template, const QString& Field)
{
    return FObj && FObj->EvaluateExportCondition(Template, Field);
}

TTokenDataObject::TRouteTarget TkrObjTokenData::RouteTarget()
{
    // The null test has to come first: typeid on a dereferenced null pointer to a polymorphic type
    // throws instead of giving a type.
    if (!FObj)
        return {};
    return {&typeid(*FObj), FObj};
}

TDataFieldRoute TkrObjTokenData::RouteDataField(const QString& Field)
{
    return FObj ? FObj->RouteDataField(Field) : TDataFieldRoute();
}

namespace kr {

// May be null, so each user in this file tests the result before writing through it.
TkrRTFEngine* ExportRTFWriter() { return InstalledRTFSource ? InstalledRTFSource->ExportRTF() : nullptr; }

TExportRTFWriterSource* InstallExportRTFWriterSource(TExportRTFWriterSource* Source)
{
    // The source that was installed before is returned, so a caller can put it back when its own
    // export is over.
    return std::exchange(InstalledRTFSource, Source);
}

bool TemplateFundingCondition(const TExportingTemplate* T, const QString& Field, bool& Answer)
{
    // The result tells whether Field is one of the three funding names, and Answer carries the
    // flag itself. A null template still counts as recognised, with Answer false; for an unknown
    // name Answer is left untouched, so the caller can try elsewhere.
    if (Field.compare(u"IsCLS", Qt::CaseInsensitive) == 0)
        Answer = T && T->ISCLS();
    else if (Field.compare(u"IsIP", Qt::CaseInsensitive) == 0)
        Answer = T && T->ISIP();
    else if (Field.compare(u"IsCLSandIP", Qt::CaseInsensitive) == 0)
        Answer = T && T->IsCLSandIP();
    else
        return false;
    return true;
}

} // namespace kr

const TkrClassInfo& TExportingTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TExportingTemplate", &TkrObj::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TExportingTemplate::ClassType() const { return StaticClass(); }

TExportingTemplate::TExportingTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                       bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                       const QString& PreviewTemplate, TGridObject* aParent)
    : TkrObj(aParent), FTemplateGroup(Group), FRegKey(TemplateName), FSettingsLocation(Location),
      FPreviewTemplate(PreviewTemplate), FISIP(IP), FISCLS(CLS), FSplitCLSIP(SplitCLSIP), FISCrim(Crim),
      FISCOP(COP)
{
    // A virtual call made in a constructor does not reach a derived class, so only the common
    // values are set here. Initialise, run on the finished object, sets the defaults again and
    // then reads the settings file.
    BaseDefaults();
    FOptions = std::make_unique<TExportOptions>(this);
}

TExportingTemplate::~TExportingTemplate() = default;

void TExportingTemplate::Initialise()
{
    // Defaults must come before the load: the other way round they would wipe out what the user
    // had saved.
    DefaultValues();
    LoadUserSettings();
}

// Changes only the values in memory; the settings file keeps its contents until the next save.
void TExportingTemplate::ResetToDefault() { DefaultValues(); }

// Covers the layout values and state flags only. The template's name, group, settings folder,
// funding flags and options are not touched, so a reset keeps them.
void TExportingTemplate::BaseDefaults()
{
    FDefaultFontName = QStringLiteral("Times New Roman");
    FDefaultFontSize = 22;
    FPaperWidth = 11907;
    FPaperHeight = 16834;
    FLeftMargin = 283;
    FRightMargin = 283;
    FTopMargin = 283;
    FBottomMargin = 283;
    FHeaderMargin = 283;
    FFooterMargin = 283;
    FHeaderText.clear();
    FFooterText.clear();
    FFormProtection = false;
    FFormShading = false;
    FDefaultLineColour = 0;
    FCellPadding = 100;
    FIsForm = false;
    FIsColumnedBill = false;
    FIsTraditionalTemplate = false;
    FDocTypes = 0;
    FHidden = false;
    FHasChanged = false;
}

void TExportingTemplate::DefaultValues() { BaseDefaults(); }

void TExportingTemplate::AlternateDefaults(const QString&) {}

TPageOrientation TExportingTemplate::Orientation() const
{
    // Follows from the paper size and is not stored: the default 11907 by 16834 is portrait,
    // swapping the two gives landscape, and a square page counts as portrait.
    return FPaperHeight < FPaperWidth ? poLandscape : poPortrait;
}

// Settings file

QString TExportingTemplate::SettingsFilePath() const { return SettingsFilePath(FRegKey); }

QString TExportingTemplate::SettingsFilePath(const QString& AName) const
{
    // The name becomes a file name inside a known folder: it may not reach
    // outside it.
    if (!IsSafeName(AName))
        return QString();
    // A template without a folder of its own uses the common settings folder. A name such as "Long
    // Bill" becomes the file "Long Bill.xml" there.
    const QString Folder = FSettingsLocation.isEmpty() ? kr::ExportTemplateSettingsDir() : FSettingsLocation;
    return QDir(Folder).filePath(AName + QStringLiteral(".xml"));
}

// Lays the saved settings over the current values. A missing file is normal and passes silently,
// while a file that is there but cannot be read or parsed is kept aside and reported, and the
// values stay as they were.
void TExportingTemplate::LoadUserSettings()
{
    FUserSettingsConverted = false;
    const QString Path = SettingsFilePath();
    // An empty path means the template's name was refused as a file name; it is treated like a
    // missing file.
    if (Path.isEmpty() || !QFileInfo::exists(Path))
        return;
    QFile File(Path);
    bool Read = File.open(QIODevice::ReadOnly);
    const QByteArray Bytes = Read ? File.readAll() : QByteArray();
    // readAll cannot report a failure itself, so the file's error state is checked as well.
    // Otherwise a partly read file could be taken for the whole one.
    Read = Read && File.error() == QFile::NoError;
    TXmlDocument Doc;
    if (!Read || !Doc.TryLoadFromBytes(Bytes)) {
        // The next save would write over the user's file: keep it aside
        // first, so the settings can still be looked at or mended, and say
        // where.
        Prompt().ShowMessage(kr::KeepAsideSaying(Path, QStringLiteral("The settings of the template \"%1\" could not "
                                                                      "be read - using defaults instead.")
                                                           .arg(FRegKey)),
                             TPromptKind::Warning);
        return;
    }
    const TXmlNode Root = Doc.Root();
    if (!Root)
        return;
    LoadSettingsFromNode(Root);
    // A file with the old root name is written again at once under the present root. The flag
    // becomes true only if that save succeeds, so on a failure the old file is simply converted at
    // the next load.
    if (Root.NameIs(OldLayoutRoot, Qt::CaseSensitive))
        FUserSettingsConverted = SaveUserSettings();
}

// Builds the complete file in memory. SaveUserSettings writes these bytes and
// UserSettingsFileDiffers compares against them, so both must go on using this one method for the
// comparison to mean anything.
QByteArray TExportingTemplate::UserSettingsBytes()
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(ClassName());
    pugi::xml_node Node(Root.Handle());
    // The comment belongs beside the root element, not inside it, so it is inserted through the
    // root's parent, the document node.
    Node.parent().insert_child_before(pugi::node_comment, Node).set_value(SettingsComment);
    SaveSettingsToNode(Root);
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

// An empty NewName saves under the template's own name. Any other name writes the settings to that
// file while the template keeps its own FRegKey, so later loads still read the original file.
bool TExportingTemplate::SaveUserSettings(const QString& NewName)
{
    const QString Path = SettingsFilePath(NewName.isEmpty() ? FRegKey : NewName);
    if (Path.isEmpty())
        return false;
    // Written beside the file and renamed over it, so a failed write never
    // damages the settings already there; a file that already holds these
    // settings is left as it is (the start-up check saves every template).
    return kr::ReplaceIfChanged(Path, UserSettingsBytes());
}

bool TExportingTemplate::UserSettingsFileDiffers()
{
    const QString Path = SettingsFilePath();
    // A template with no file yet, or with a refused name, does not count as differing. The bytes
    // are built only once the file is known to exist.
    return !Path.isEmpty() && QFileInfo::exists(Path) && !kr::HoldsBytes(Path, UserSettingsBytes());
}

// Reads settings from a file with an older name, if OldSettingsFileName gives one; the empty name
// returned below means there is nothing to read. Unlike LoadUserSettings it shows no message on
// failure and leaves the current values as they are.
void TExportingTemplate::LoadOldUserSettings()
{
    const QString OldName = OldSettingsFileName();
    if (OldName.isEmpty() || !IsSafeName(OldName))
        return;
    // The old name is used in full, with no extension added, and is looked up in the common folder
    // even when the template has a folder of its own.
    const QString Path = QDir(kr::ExportTemplateSettingsDir()).filePath(OldName);
    if (!QFileInfo::exists(Path))
        return;
    TXmlDocument Doc;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly) || !Doc.TryLoadFromBytes(File.readAll()))
        return;
    if (const TXmlNode Root = Doc.Root())
        LoadSettingsFromNode(Root);
}

QString TExportingTemplate::OldSettingsFileName() const { return QString(); }

void TExportingTemplate::LoadSettingsFromNode(TXmlNode Node)
{
    kr::ReadOptionBool(Node, "Hidden", FHidden);
    ReadString(Node, "DefaultFontName", FDefaultFontName);
    kr::ReadOptionInt(Node, "DefaultFontSize", FDefaultFontSize);
    kr::ReadOptionInt(Node, "PaperWidth", FPaperWidth);
    kr::ReadOptionInt(Node, "PaperHeight", FPaperHeight);
    kr::ReadOptionInt(Node, "LeftMargin", FLeftMargin);
    kr::ReadOptionInt(Node, "RightMargin", FRightMargin);
    kr::ReadOptionInt(Node, "TopMargin", FTopMargin);
    kr::ReadOptionInt(Node, "BottomMargin", FBottomMargin);
    kr::ReadOptionInt(Node, "HeaderMargin", FHeaderMargin);
    kr::ReadOptionInt(Node, "FooterMargin", FFooterMargin);
    kr::ReadOptionBool(Node, "FormProtection", FFormProtection);
    kr::ReadOptionBool(Node, "FormShading", FFormShading);
    kr::ReadOptionInt(Node, "CellPadding", FCellPadding);
    // The page texts typed in the template's settings.
    ReadString(Node, "HeaderText", FHeaderText);
    ReadString(Node, "FooterText", FFooterText);
    // The funding flags, versions, group and preview template come from the
    // template's registry entry, not from this file.
    if (const TXmlNode Phrases = Node.FindChild(PhrasesNode)) {
        // Each phrase section is loaded only if its element exists, so a file that lacks one
        // leaves those options at their present values.
        if (const TXmlNode Child = Phrases.FindChild(PropertiesNode))
            FOptions->PropertyPhrases()->LoadSettings(Child);
        if (const TXmlNode Child = Phrases.FindChild(GeneralNode))
            FOptions->GeneralExportOptions()->LoadSettings(Child);
        // Only the section of the template's own kind is read: a bill takes BillExport and would
        // pass over a CLAIM1Export element in the same file.
        const TKindSection Section = KindSection(ExportTemplateKind(), *FOptions);
        if (Section.Options)
            if (const TXmlNode Child = Phrases.FindChild(Section.Name))
                Section.Options->LoadSettings(Child);
    }
    // Values that have just come from the file do not count as a change by the user.
    FHasChanged = false;
}

// Writes more than LoadSettingsFromNode reads back: the version range, group, preview template and
// funding flags are put into the file but not taken from it again. A setting that has to survive a
// restart needs a line in both methods, under the same key.
void TExportingTemplate::SaveSettingsToNode(TXmlNode Node)
{
    kr::WriteOptionInt(Node, "StartFrom", FStartFrom);
    kr::WriteOptionInt(Node, "EndAt", FEndAt);
    kr::WriteOptionString(Node, "TemplateGroup", FTemplateGroup);
    kr::WriteOptionString(Node, "PreviewTemplate", FPreviewTemplate);
    kr::WriteOptionBool(Node, "Hidden", FHidden);
    kr::WriteOptionString(Node, "DefaultFontName", FDefaultFontName);
    kr::WriteOptionInt(Node, "DefaultFontSize", FDefaultFontSize);
    kr::WriteOptionInt(Node, "PaperWidth", FPaperWidth);
    kr::WriteOptionInt(Node, "PaperHeight", FPaperHeight);
    kr::WriteOptionInt(Node, "LeftMargin", FLeftMargin);
    kr::WriteOptionInt(Node, "RightMargin", FRightMargin);
    kr::WriteOptionInt(Node, "TopMargin", FTopMargin);
    kr::WriteOptionInt(Node, "BottomMargin", FBottomMargin);
    kr::WriteOptionInt(Node, "HeaderMargin", FHeaderMargin);
    kr::WriteOptionInt(Node, "FooterMargin", FFooterMargin);
    kr::WriteOptionBool(Node, "FormProtection", FFormProtection);
    kr::WriteOptionBool(Node, "FormShading", FFormShading);
    kr::WriteOptionInt(Node, "CellPadding", FCellPadding);
    // Only when typed: a file of a template without page texts stays as it
    // was written before they were kept.
    if (!FHeaderText.isEmpty())
        kr::WriteOptionString(Node, "HeaderText", FHeaderText);
    if (!FFooterText.isEmpty())
        kr::WriteOptionString(Node, "FooterText", FFooterText);
    kr::WriteOptionBool(Node, "CLS", FISCLS);
    kr::WriteOptionBool(Node, "InterPartes", FISIP);
    kr::WriteOptionBool(Node, "SplitCLSIP", FSplitCLSIP);
    kr::WriteOptionBool(Node, "COP", FISCOP);
    kr::WriteOptionBool(Node, "Criminal", FISCrim);
    TXmlNode Phrases = Node.AppendChild(PhrasesNode);
    FOptions->PropertyPhrases()->SaveSettings(Phrases.AppendChild(PropertiesNode), true);
    FOptions->GeneralExportOptions()->SaveSettings(Phrases.AppendChild(GeneralNode), true);
    // For a costs budget the phrases element ends up holding Properties, GeneralExport and
    // CostsBudgetExport; a kind without a section gets just the first two.
    const TKindSection Section = KindSection(ExportTemplateKind(), *FOptions);
    if (Section.Options)
        Section.Options->SaveSettings(Phrases.AppendChild(Section.Name), true);
    FHasChanged = false;
}

// Funding flags

void TExportingTemplate::SaveCLSIPState()
{
    // -2 marks that nothing is saved, and only then is the flag recorded. A second save before the
    // restore therefore keeps the first value: with FISCLS true, 1 is stored, and it stays 1 even
    // if the flag has been switched off by the next call.
    if (FOldISCLS == -2)
        FOldISCLS = FISCLS ? 1 : 0;
    if (FOldISIP == -2)
        FOldISIP = FISIP ? 1 : 0;
}

void TExportingTemplate::RestoreCLSIPState()
{
    // Anything above -2 is a saved value, and nonzero means true. A restore with nothing saved
    // leaves the flags as they are.
    if (FOldISCLS >= -1)
        FISCLS = FOldISCLS != 0;
    if (FOldISIP >= -1)
        FISIP = FOldISIP != 0;
    // Going back to -2 lets the next export save the flags afresh; without it the next save would
    // be skipped and old values restored.
    FOldISCLS = -2;
    FOldISIP = -2;
}

// RTF writing

QString TExportingTemplate::DefaultFontNameRTF() const
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // The font is registered with the writer and its number follows the RTF control word \f. With
    // no writer the result is \f0.
    return QStringLiteral("\\f") + QString::number(RTF ? RTF->AddFont(FDefaultFontName) : 0);
}

QString TExportingTemplate::DefaultFontSizeRTF() const
{
    // RTF measures \fs in half-points, so the default size of 22 gives \fs22, which is 11 point.
    return QStringLiteral("\\fs") + QString::number(FDefaultFontSize);
}

void TExportingTemplate::SetPageTexts(const TExportPhrase* Header, const TExportPhrase* Footer,
                                      TExportingDocument* Doc)
{
    // Both phrases share this token data, so it must outlive the two evaluations. Without a
    // document they are given a null pointer instead.
    TkrObjTokenData Data(Doc);
    const QString H = EvaluatePhrase(this, Header, Doc ? &Data : nullptr);
    const QString F = EvaluatePhrase(this, Footer, Doc ? &Data : nullptr);
    // Worked out again on every export: not a change of the settings.
    const bool Changed = FHasChanged;
    SetHeaderText(H);
    SetFooterText(F);
    // Put back after both setters, so a change the user made earlier is still marked as one.
    FHasChanged = Changed;
}

void TExportingTemplate::ApplyPageSettings(TExportingDocument*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->SetPaperWidth(FPaperWidth);
    RTF->SetPaperHeight(FPaperHeight);
    RTF->SetLeftMargin(FLeftMargin);
    RTF->SetRightMargin(FRightMargin);
    RTF->SetTopMargin(FTopMargin);
    RTF->SetBottomMargin(FBottomMargin);
    RTF->SetHeaderMargin(FHeaderMargin);
    RTF->SetFooterMargin(FFooterMargin);
    RTF->SetFormProtection(FFormProtection);
    RTF->SetFormShading(FFormShading);
    // The header and footer texts are the template's own RTF.
    RTF->SetHeaderText(TRTFText::Fragment(FHeaderText));
    RTF->SetFooterText(TRTFText::Fragment(FFooterText));
    RTF->SetCellPadding(FCellPadding);
}

void TExportingTemplate::ApplyFontSettings()
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->SetDefaultFontName(FDefaultFontName);
    RTF->SetDefaultFontSize(FDefaultFontSize);
}

void TExportingTemplate::ApplyStyles() {}
void TExportingTemplate::ExportPageSettings() {}

void TExportingTemplate::RTFExport(TExportingDocument* Doc)
{
    // The font settings are not part of this sequence; ApplyFontSettings has to be called
    // separately.
    ApplyStyles();
    ApplyPageSettings(Doc);
}

// The spreadsheet export takes the same steps as the RTF one and ignores its second argument.
void TExportingTemplate::XLSExport(TExportingDocument* Doc, bool) { RTFExport(Doc); }

// Court heading

void TExportingTemplate::ExportCourtHeading(TExportingDocument* Doc)
{
    // The order of these calls is the order of the heading on the page: court and case number,
    // matter, parties, then whatever the tail adds.
    ExportCourtLines(Doc);
    ExportMatterOf(Doc);
    ExportBetweenParties(Doc);
    ExportHeadingTail(Doc);
}

void TExportingTemplate::ExportHeadingTail(TExportingDocument*) {}

void TExportingTemplate::ExportCourtLines(TExportingDocument* Doc)
{
    TkrObjTokenData Data(Doc);
    // The heading phrases are kept in the bill options, whatever kind the template is.
    const TBillExportOptions* Bill = FOptions->BillEP();
    const QString s = EvaluatePhrase(this, Bill->FSCourt(), &Data);
    const QString s2 = EvaluatePhrase(this, Bill->FSCaseNo(), &Data);
    ExportCourtText(s, s2, false, nullptr);
    // An empty text is how the heading methods ask for a blank line.
    ExportSimpleText(QString());
}

void TExportingTemplate::ExportMatterOf(TExportingDocument* Doc)
{
    TkrObjTokenData Data(Doc);
    const QString s = EvaluatePhrase(this, FOptions->BillEP()->FSMatterOf(), &Data);
    // An empty phrase drops its blank line too, so no gap is left in the heading.
    if (s.isEmpty())
        return;
    ExportSimpleText(s);
    ExportSimpleText(QString());
}

void TExportingTemplate::ExportBetweenParties(TExportingDocument* Doc)
{
    if (!Doc)
        return;
    const int Count = Doc->CasePartyCount();
    // With no parties the whole block is left out, the opening phrase included.
    if (Count == 0)
        return;
    const TBillExportOptions* Bill = FOptions->BillEP();
    TkrObjTokenData DocData(Doc);
    ExportSimpleText(EvaluatePhrase(this, Bill->FSBetween(), &DocData));
    ExportSimpleText(QString());
    for (int i = 0; i < Count; ++i) {
        // Name and status are evaluated against the party's own line, while the conjunction below
        // uses the document, as it belongs to no single party.
        TkrObjTokenData PartyData(Doc->CasePartyLine(i));
        ExportCasePartyText(QString(), EvaluatePhrase(this, Bill->FSCasePartyName(), &PartyData),
                            EvaluatePhrase(this, Bill->FSCasePartyStatus(), &PartyData), Doc->CasePartyNotes(i));
        ExportCasePartyText(QString(), QString(), QString(), nullptr);
        // The conjunction goes between parties and not after the last. Two parties give six calls:
        // name, blank, conjunction, blank, name, blank; a single party gives two.
        if (i + 1 < Count) {
            ExportCasePartyText(QString(), EvaluatePhrase(this, Bill->FSCasePartyConjunction(), &DocData),
                                QString(), nullptr);
            ExportCasePartyText(QString(), QString(), QString(), nullptr);
        }
    }
}

// These three writers do nothing here, so the heading methods above evaluate their phrases but put
// out no text by themselves.
void TExportingTemplate::ExportCourtText(const QString&, const QString&, bool, const QStringList*) {}
void TExportingTemplate::ExportSimpleText(const QString&) {}
void TExportingTemplate::ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) {}

// Hooks

void TExportingTemplate::SetTemplateVariables(TExportingDocument*) { SaveCLSIPState(); }

// Clearing the list keeps entries from an earlier use from being taken for this template's
// columns.
void TExportingTemplate::ColumnValues(QStringList& List) { List.clear(); }

void TExportingTemplate::SaveColumnValue(int, const QString&, const QString&) {}

// Token answers

TDataAnswer TExportingTemplate::TranslateDataObj(const QString& Field, const QString&)
{
    // The names must match in case, unlike the funding names above. With the default size FONTSIZE
    // answers the plain text 22 and FONTSIZERTF the control word \fs22, marked as RTF; any other
    // field gets a default-made answer.
    if (Field == u"FONTSIZE")
        return TDataAnswer::Plain(QString::number(FDefaultFontSize));
    if (Field == u"FONTSIZERTF")
        return TDataAnswer::RTF(DefaultFontSizeRTF());
    return TDataAnswer();
}

// With this kind KindSection finds no section, so only the property and general phrases are loaded
// and saved.
TExportTemplateKind TExportingTemplate::ExportTemplateKind() const { return etkNone; }

void TExportingTemplate::Assign(const TGridItem* Source)
{
    TkrObj::Assign(Source);
    const auto* Other = dynamic_cast<const TExportingTemplate*>(Source);
    // Stops when the source is some other class of item, or is this template itself, which would
    // otherwise be marked as changed for nothing.
    if (!Other || Other == this)
        return;
    FHidden = Other->FHidden;
    FDefaultFontName = Other->FDefaultFontName;
    FBottomMargin = Other->FBottomMargin;
    FPaperWidth = Other->FPaperWidth;
    FTopMargin = Other->FTopMargin;
    FLeftMargin = Other->FLeftMargin;
    FDefaultFontSize = Other->FDefaultFontSize;
    FRightMargin = Other->FRightMargin;
    FPaperHeight = Other->FPaperHeight;
    FHeaderMargin = Other->FHeaderMargin;
    FHeaderText = Other->FHeaderText;
    FFormShading = Other->FFormShading;
    FFooterMargin = Other->FFooterMargin;
    FFooterText = Other->FFooterText;
    FFormProtection = Other->FFormProtection;
    FIsForm = Other->FIsForm;
    FIsColumnedBill = Other->FIsColumnedBill;
    FDefaultLineColour = Other->FDefaultLineColour;
    // The options go across through their own settings form, every phrase
    // and switch included.
    TXmlDocument Copy;
    // The document serves only as a carrier in memory: the source's options are written under this
    // root and read back into this template's own options object, so the two templates share
    // nothing afterwards.
    TXmlNode Root = Copy.CreateRoot(PhrasesNode);
    Other->FOptions->SaveSettings(Root);
    FOptions->LoadSettings(Root);
    FCellPadding = Other->FCellPadding;
    // The copied values are not yet in this template's file, so it counts as changed. FRegKey is
    // not copied here, which means a later save goes to a file under this template's own name.
    FHasChanged = true;
    FTemplateGroup = Other->FTemplateGroup;
    // The folder is taken over, so from here on settings are read and saved where the source keeps
    // its own.
    FSettingsLocation = Other->FSettingsLocation;
    FPreviewTemplate = Other->FPreviewTemplate;
    FIsTraditionalTemplate = Other->FIsTraditionalTemplate;
    FISIP = Other->FISIP;
    FISCLS = Other->FISCLS;
    FSplitCLSIP = Other->FSplitCLSIP;
    FISCOP = Other->FISCOP;
    FISCrim = Other->FISCrim;
    FIsFFF = Other->FIsFFF;
    FEndAt = Other->FEndAt;
    FStartFrom = Other->FStartFrom;
}
