/*
 * Runs an electronic-bill export as a fixed sequence and supplies the XML text and spreadsheet
 * formatting that concrete templates build on. EBillExport drives it: a subclass fills the
 * document in BuildEBill, and SaveToFile then writes it under the name kept by SetFilename. The
 * XML layer resets its document before each build and saves it in the encoding that build chose.
 * The workbook layer offers its cell looks in two parallel forms, one for the spreadsheet writer's
 * formats and one for the filler's styles, so a change to one usually needs its twin changed too.
 * Writer and filler are reached through one installed source shared by all templates.
 */
#include "export/billmodel/ebilltemplates.h"

#include "core/framework/classinfo.h"
#include "core/framework/prompt.h"
#include "core/model/krdate.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxstyles.h"

#include <QtCore/QDate>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Not owned: whoever installs a source keeps it alive until another, or null, is installed in its
// place.
TExportXLSWriterSource* InstalledXLSSource = nullptr;

} // namespace

namespace kr {

// Null both when no source is installed and when the source has no writer, so callers test the
// result, as ApplyCellFormatFlag does.
TkrXLSEngine* ExportXLSWriter() { return InstalledXLSSource ? InstalledXLSSource->ExportXLS() : nullptr; }

TXLSXInjector* ExportXLSXInjector() { return InstalledXLSSource ? InstalledXLSSource->ExportXLSXi() : nullptr; }

// The caller keeps the returned pointer and installs it again when done, which lets one export run
// inside another without losing the outer source.
TExportXLSWriterSource* InstallExportXLSWriterSource(TExportXLSWriterSource* Source)
{
    TExportXLSWriterSource* Previous = InstalledXLSSource;
    InstalledXLSSource = Source;
    return Previous;
}

} // namespace kr

// ---- TEBillTemplate ----------------------------------------------------------

const TkrClassInfo& TEBillTemplate::StaticClass()
{
    // Built on the first call, so the parent's record exists by then whatever order the source
    // files are initialised in.
    static const TkrClassInfo Info{"TEBillTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TEBillTemplate::ClassType() const { return StaticClass(); }

TEBillTemplate::TEBillTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                               bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                               TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetCanDoEBill(true);
}

TEBillTemplate::~TEBillTemplate() = default;

void TEBillTemplate::SetDoRTF(bool Value) { FDoRTF = Value; }

void TEBillTemplate::SetFilename(const QString& Value)
{
    if (FFilename != Value)
        FFilename = Value;
}

void TEBillTemplate::EBillExport(TExportingDocument* Doc, bool Preview, bool WantVisual)
{
    ApplyStyles();
    ApplyPageSettings(Doc);
    BuildEBill(Doc, Preview, WantVisual);
    if (Preview) {
        // The pending work belongs to a real save. Dropping it here keeps a preview's leftover
        // from running beside a later export.
        FSaveBeside = nullptr;
        return;
    }
    // An override that runs FSaveBeside itself must also empty it, or the work would run a second
    // time below. There the member is emptied before the call, and the verdict only has to read
    // SaveFailed because the save is already over.
    SaveToFile();
    // A template that did not run it beside its save runs it now.
    if (TSaveBeside Work = std::exchange(FSaveBeside, nullptr))
        Work([this] { return !SaveFailed(); });
}

// ---- TEBillXMLTemplate -------------------------------------------------------

const TkrClassInfo& TEBillXMLTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TEBillXMLTemplate", &TEBillTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TEBillXMLTemplate::ClassType() const { return StaticClass(); }

TEBillXMLTemplate::TEBillXMLTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                     bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                     const QString& PreviewTemplate, TGridObject* aParent)
    : TEBillTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // Gives the document its root from the start, so it is not rootless before the first
    // BuildEBill.
    FXML.CreateRoot(RootName());
}

TEBillXMLTemplate::~TEBillXMLTemplate() = default;

void TEBillXMLTemplate::BuildEBill(TExportingDocument*, bool, bool)
{
    // A template can be exported more than once; without this the new bill would be added to the
    // previous one. Overrides call this version first and then fill the root, since calling it
    // later would discard their content.
    FXML.Clear();
    FXML.CreateRoot(RootName());
    FEncoding = TXmlDocument::Encoding::Utf8;
}

void TEBillXMLTemplate::SetFilename(const QString& Value)
{
    // Only the file name's extension goes: a folder "case.v2" keeps its
    // name.
    QString Name = Value;
    const qsizetype Slash = std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    // Both searches give -1 when they find nothing, so "bill" is left whole and becomes
    // "bill.xml". Only the last extension goes: "bill.2.xls" becomes "bill.2.xml".
    if (Dot > Slash)
        Name.truncate(Dot);
    TEBillTemplate::SetFilename(Name + QStringLiteral(".xml"));
}

bool TEBillXMLTemplate::SaveXML()
{
    bool Saved = false;
    try {
        // A missing name, a false result and an exception all end as the same failure, with one
        // message to the user and no exception passed on.
        Saved = !FFilename.isEmpty() && XML().SaveToFile(FFilename, FEncoding, true);
    } catch (const std::exception&) {
        Saved = false;
    }
    if (!Saved)
        ShowMessage(QStringLiteral("Error creating the XML file. Please check that you are saving to a valid "
                                   "location. If it is a network location please verify that the location exists."));
    return Saved;
}

void TEBillXMLTemplate::SaveToFile() { SaveXML(); }

QString TEBillXMLTemplate::XMLDateStr(double DateTime) const
{
    // Day 0 is 30 December 1899 and the fraction is the time of day, which floor drops: 45000.75
    // gives day 45000, written "20230315". Only exactly 0 means today; 0.5 gives "18991230".
    const QDate Day = DateTime == 0 ? QDate::currentDate()
                                    : QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(DateTime)));
    return QStringLiteral("%1%2%3")
        .arg(Day.year(), 4, 10, QLatin1Char('0'))
        .arg(Day.month(), 2, 10, QLatin1Char('0'))
        .arg(Day.day(), 2, 10, QLatin1Char('0'));
}

QString TEBillXMLTemplate::XMLKRDateStr(const TkrDate* Date) const { return Date ? Date->XMLDate() : QString(); }
QString TEBillXMLTemplate::XMLIntStr(int32_t Value) const { return QString::number(Value); }
// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as "0.3".
QString TEBillXMLTemplate::XMLFloatStr(double Value) const { return QString::number(Value, 'g', 15); }
QString TEBillXMLTemplate::XMLCurrStr(Currency Value) const { return Value.ToFixedText(2); }
QString TEBillXMLTemplate::XMLBoolStr(bool Value) const
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

QString TEBillXMLTemplate::XMLTimeStr(int32_t Minutes) const
{
    // 125 minutes give 2 and 5, written "0205". Hours are not wrapped at 24: 1500 minutes give
    // "2500".
    return QStringLiteral("%1%2")
        .arg(Minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(Minutes % 60, 2, 10, QLatin1Char('0'));
}

// ---- TXLSXTemplate -----------------------------------------------------------

const TkrClassInfo& TXLSXTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TXLSXTemplate", &TEBillXMLTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TXLSXTemplate::ClassType() const { return StaticClass(); }

void TXLSXTemplate::XLSExport(TExportingDocument* Doc, bool Preview)
{
    TEBillXMLTemplate::XLSExport(Doc, Preview);
    // Set after the base export returns, so Preview() called during that export still gives the
    // value of the run before.
    FPreview = Preview;
}

// The sections are for positive, negative and zero values: 1234.5 shows as 1,234.50 and -1234.5 as
// -1,234.50 in red.
QString TXLSXTemplate::MoneyFormatCode() { return QStringLiteral("#,##0.00;[Red]\\-#,##0.00;\"\""); }

QString TXLSXTemplate::SignedNumberFormatCode(bool RedPositives)
{
    // With RedPositives, 5 shows as a red +5.00 and -5 as a plain -5.00. Otherwise 5 is plain and
    // -5 red, and zero falls under the first section. The space after the digits keeps both signs
    // aligned.
    return RedPositives ? QStringLiteral("[Red]\\+0.00_ ;\\-0.00;0.00") : QStringLiteral("0.00_ ;[Red]\\-0.00\\ ;");
}

namespace {

// The automatic colour of the filler's indexed palette.
constexpr int AutomaticColourIndex = 64;
constexpr TColor RedBorder = 255;

void ThinStyleBorder(TXLSXiBorderItem& Item)
{
    Item.SetStyle(TXLSXiBorderStyle::xbsThin);
    Item.Colour().SetColourType(TXLSXIColourType::xctIndexed);
    Item.Colour().SetIndexValue(AutomaticColourIndex);
}

void ThinFormatBorder(TkrXLSBorder& Border)
{
    Border.SetLineType(xltThin);
    Border.SetColour(0);
}

} // namespace

// False leaves a side as it was rather than clearing it, so a border set earlier stays.
// SetFormatBorders works the same way.
void TXLSXTemplate::SetStyleBorders(TXLSXiStyle& S, bool Left, bool Right, bool Top, bool Bottom)
{
    if (Left)
        ThinStyleBorder(S.Border().Left());
    if (Right)
        ThinStyleBorder(S.Border().Right());
    if (Top)
        ThinStyleBorder(S.Border().Top());
    if (Bottom)
        ThinStyleBorder(S.Border().Bottom());
}

void TXLSXTemplate::SetFormatBorders(TkrXLSFormat& F, bool Left, bool Right, bool Top, bool Bottom)
{
    if (Left)
        ThinFormatBorder(F.Borders().Left());
    if (Right)
        ThinFormatBorder(F.Borders().Right());
    if (Top)
        ThinFormatBorder(F.Borders().Top());
    if (Bottom)
        ThinFormatBorder(F.Borders().Bottom());
}

void TXLSXTemplate::SetCurrencyFormat(TkrXLSFormat& F) { F.SetFormat(QStringLiteral("\"£\"#,##0.00")); }
void TXLSXTemplate::SetDateFormat(TkrXLSFormat& F) { F.SetFormat(QStringLiteral("dd/mm/yyyy")); }
void TXLSXTemplate::SetSignedNumberFormat(TkrXLSFormat& F, bool RedPositives)
{
    F.SetFormat(SignedNumberFormatCode(RedPositives));
}
void TXLSXTemplate::SetStyleSignedNumberFormat(TXLSXiStyle& S, bool RedPositives)
{
    S.NumberFormat().SetFormat(SignedNumberFormatCode(RedPositives));
}
void TXLSXTemplate::SetPercentFormat(TkrXLSFormat& F) { F.SetFormat(QStringLiteral("0.00%")); }
void TXLSXTemplate::SetStylePercentFormat(TXLSXiStyle& S) { S.NumberFormat().SetID(10); }
void TXLSXTemplate::SetShortDateFormat(TXLSXiStyle& S) { S.NumberFormat().SetID(14); }

void TXLSXTemplate::SetRedSideBorders(TkrXLSFormat& F, bool DoubleOnLeft)
{
    // The double line goes on one side and the thin on the other; top and bottom are not touched.
    F.Borders().Left().SetLineType(DoubleOnLeft ? xltDouble : xltThin);
    F.Borders().Right().SetLineType(DoubleOnLeft ? xltThin : xltDouble);
    F.Borders().Left().SetColour(RedBorder);
    F.Borders().Right().SetColour(RedBorder);
}

void TXLSXTemplate::ApplyCellFormatFlag(int Col, int Row)
{
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!XLS)
        return;
    kr::TWorksheet& Sheet = XLS->Workbook().Active();
    // Reads the whole format back and changes only the bold flag, so the cell keeps its other
    // formatting. The sheet takes row before column, the reverse of this method's parameters.
    kr::TXLCellFormat Format = Sheet.Format(Row, Col);
    Format.Bold = true;
    Sheet.SetFormat(Row, Col, Format);
}

void TXLSXTemplate::FormatPercentCell(TkrXLSFormat& F) const
{
    SetPercentFormat(F);
    SetFormatBorders(F, true, true, true, true);
    F.SetHAlignment(xhaCentre);
    F.SetVAlignment(xvaTop);
    F.SetWrapText(false);
}

void TXLSXTemplate::StylePercentCell(TXLSXiStyle& S) const
{
    // Reset has to come first, as it would undo the settings below. FormatPercentCell has no such
    // step and works on top of what the format already holds.
    S.Reset();
    SetStylePercentFormat(S);
    SetStyleBorders(S, true, true, true, true);
    S.SetHAlignment(TXLSXiHAlignment::xhaCentre);
    S.SetVAlignment(TXLSXiVAlignment::xvaTop);
    S.SetWrapText(false);
    S.SetApplyFont(true);
    S.SetApplyFill(true);
    S.SetApplyAlignment(true);
    S.SetApplyBorder(true);
}

void TXLSXTemplate::FormatTextCell(TkrXLSFormat& F, bool Borders) const
{
    if (Borders)
        SetFormatBorders(F, true, true, true, true);
    // Horizontal alignment is not set here, so a format used before for a number keeps its right
    // alignment.
    F.SetVAlignment(xvaTop);
    F.SetWrapText(true);
}

void TXLSXTemplate::StyleTextCell(TXLSXiStyle& S, bool Borders) const
{
    S.Reset();
    if (Borders)
        SetStyleBorders(S, true, true, true, true);
    S.SetVAlignment(TXLSXiVAlignment::xvaTop);
    S.SetWrapText(true);
    S.SetApplyFont(true);
    S.SetApplyFill(true);
    S.SetApplyAlignment(true);
    S.SetApplyBorder(Borders);
}

void TXLSXTemplate::FormatNumberCell(TkrXLSFormat& F) const
{
    SetSignedNumberFormat(F, false);
    SetFormatBorders(F, true, true, true, true);
    F.SetHAlignment(xhaRight);
    F.SetVAlignment(xvaTop);
    F.SetWrapText(false);
}

void TXLSXTemplate::StyleNumberCell(TXLSXiStyle& S) const
{
    S.Reset();
    SetStyleSignedNumberFormat(S, false);
    SetStyleBorders(S, true, true, true, true);
    S.SetHAlignment(TXLSXiHAlignment::xhaRight);
    S.SetVAlignment(TXLSXiVAlignment::xvaTop);
    S.SetWrapText(false);
    S.SetApplyFont(true);
    S.SetApplyFill(true);
    S.SetApplyAlignment(true);
    S.SetApplyBorder(true);
}

// Changes the number format alone. To get a bordered money cell, call it after StyleNumberCell,
// which resets the style and sets its own number format.
void TXLSXTemplate::StyleMoneyFormat(TXLSXiStyle& S) const { S.NumberFormat().SetFormat(MoneyFormatCode()); }
void TXLSXTemplate::FormatMoneyFormat(TkrXLSFormat& F) const { F.SetFormat(MoneyFormatCode()); }
