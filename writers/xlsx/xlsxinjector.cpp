/*
 * Fills an xlsx template with data and saves the result under the output name. Opening reads the
 * template's parts into documents and lists, either from the file itself or by copying an injector
 * held in the template cache. Styles and strings are registered through FindStyleID and
 * AddSharedString, which hand back positions in lists that grow only at the end. InjectAndSave
 * then puts tables, worksheets, styles and shared strings into the package, works out the
 * formulas' values and saves the archive, once per opening. The content types are written after
 * the steps that add or remove parts, because those steps edit them.
 */
#include "writers/xlsx/xlsxinjector.h"

#include "core/framework/busymessage.h"
#include "core/framework/prompt.h"
#include "writers/formulacalc.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxbook.h"
#include "writers/xlsx/xlsxworkbookreader.h"
#include "writers/xlsxxml.h"
#include "writers/xlsxhelpers.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <cstdio>
#include <cstring>

using namespace kr::xlsx;

namespace {

// Package entry names have no leading slash, while the PartName of an Override in the content
// types does: "xl/sharedStrings.xml" here is "/xl/sharedStrings.xml" there.
const QString XlsxInjectorContentTypes = QStringLiteral("[Content_Types].xml");
const QString XlsxInjectorWorkbook = QStringLiteral("xl/workbook.xml");
const QString XlsxInjectorWorkbookRels = QStringLiteral("xl/_rels/workbook.xml.rels");
const QString XlsxInjectorTheme = QStringLiteral("xl/theme/theme1.xml");
const QString XlsxInjectorStyles = QStringLiteral("xl/styles.xml");
const QString XlsxInjectorSharedStrings = QStringLiteral("xl/sharedStrings.xml");
const QString XlsxInjectorCalcChain = QStringLiteral("xl/calcChain.xml");

constexpr const char* XlsxInjectorMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* XlsxInjectorRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* XlsxInjectorSharedStringsType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
constexpr const char* XlsxInjectorSharedStringsContent =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";

// The spreadsheet schema fixes the order of the workbook's child elements, so a calcPr that has to
// be created cannot simply go at the end. SetWorkbookProperties passes this list to ChildInOrder
// for that.
constexpr std::initializer_list<const char*> XlsxInjectorWorkbookOrder = {
    "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets",
    "functionGroups", "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews",
    "pivotCaches", "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects",
    "extLst"};
// The same for the children of the style sheet, used by SaveStyles for numFmts, which comes first
// and is absent from a workbook that has only built-in formats.
constexpr std::initializer_list<const char*> XlsxInjectorStylesOrder = {
    "numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
    "tableStyles", "colors", "extLst"};

// The first custom number-format id.
constexpr int XlsxInjectorFirstCustomFormat = 164;

void XlsxInjectorStep(const QString& Text)
{
    BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), Text);
}

// SaveStyles counts the elements in the document after adding to it, so that the count attribute
// agrees with what is really there rather than with the length of a list.
int XlsxInjectorElementCount(const pugi::xml_node& Parent, const char* Name)
{
    int n = 0;
    for (pugi::xml_node c = Parent.child(Name); c; c = c.next_sibling(Name))
        ++n;
    return n;
}

// The row and column of an "A1" reference.
bool XlsxInjectorCell(const char* Ref, int& Row, int& Col)
{
    // The letters are read as a number in base 26 whose digits run from 1 to 26. "AB12" gives Col
    // 1, then 1 * 26 + 2 = 28, and Row 1, then 12. Lower-case letters and "$" are not taken, so
    // "$A$1" fails.
    Row = Col = 0;
    const char* p = Ref;
    // The bound ends the loop as soon as the column is out of range, so that a long run of letters
    // cannot overflow the int. "XFD" gives 16384 and passes; "XFE" gives 16385 and is refused
    // below.
    for (; *p >= 'A' && *p <= 'Z' && Col <= 16384; ++p)
        Col = Col * 26 + (*p - 'A' + 1);
    for (; *p >= '0' && *p <= '9' && Row <= 1048576; ++p)
        Row = Row * 10 + (*p - '0');
    // The whole text must have been used: a range such as "A1:B2" stops at the colon and fails. A
    // reference without letters or without digits leaves a 0 and fails too.
    return *p == 0 && Row >= 1 && Row <= 1048576 && Col >= 1 && Col <= 16384;
}

} // namespace

// --- Cache

TXLSXiTemplateCache::TXLSXiTemplateCache() = default;
TXLSXiTemplateCache::~TXLSXiTemplateCache() = default;

// Paths that differ only in case count as the same template. The cache keeps ownership, and the
// pointer holds until Clear.
TXLSXInjector* TXLSXiTemplateCache::Find(const QString& Template) const
{
    for (const auto& i : FInjectors)
        if (i->TemplateName().compare(Template, Qt::CaseInsensitive) == 0)
            return i.get();
    return nullptr;
}

// The injector made here has the template as its output name and no cache of its own, which sends
// its constructor down the direct path and ends the recursion. It is kept even when the file was
// not found, so the caller has to check Opened(). If the constructor throws, nothing is added.
TXLSXInjector& TXLSXiTemplateCache::Open(const QString& Template)
{
    if (TXLSXInjector* Found = Find(Template))
        return *Found;
    FInjectors.push_back(std::make_unique<TXLSXInjector>(Template, Template, nullptr));
    return *FInjectors.back();
}

// Destroys the cached injectors, so references from Open and pointers from Find end here.
// Injectors copied from them have their own documents, worksheets and tables, and their fonts,
// fills and borders point to the copy.
void TXLSXiTemplateCache::Clear()
{
    FInjectors.clear();
}

// --- Opening

TXLSXInjector::TXLSXInjector(const QString& Template, const QString& aOutputName, TXLSXiTemplateCache* Cache)
    : FOutputName(aOutputName), FTemplateName(Template)
{
    if (!QFileInfo::exists(Template)) {
        ShowMessage(QStringLiteral("Could not find file \"%1\"").arg(Template));
        return;
    }
    // An injector whose output is the template itself is read from the file; this is also how the
    // cache opens its own entries.
    if (!Cache || aOutputName.compare(Template, Qt::CaseInsensitive) == 0) {
        OpenDirectly();
    } else {
        const TXLSXInjector& Cached = Cache->Open(Template);
        if (!Cached.Opened())
            return;
        CopyStructure(Cached);
    }
    // Reached only when the structure was read or copied; InjectAndSave refuses to run without it.
    // The change flags start out false, so that only what is registered from now on causes a part
    // to be rewritten.
    FOpened = true;
    FSharedStringsChanged = FCellXFsChanged = FContentTypesChanged = FNumberFormatsChanged = false;
    FFontsChanged = FBordersChanged = false;
}

TXLSXInjector::~TXLSXInjector() = default;

// Tells a missing part from a damaged one. A missing part gives null, after showing the message if
// there is one, and the callers carry on without it; a part that does not parse throws and ends
// the opening. An empty message marks a part that may well be absent, such as the workbook's
// relationships.
std::unique_ptr<pugi::xml_document> TXLSXInjector::ReadPart(const QString& Entry, const QString& MissingMessage)
{
    const TXLSXiPackage::TEntry* e = FPackage.Find(Entry);
    if (!e) {
        if (!MissingMessage.isEmpty())
            ShowMessage(MissingMessage);
        return nullptr;
    }
    auto Doc = ParsePart(e->Data);
    if (!Doc)
        throw EkrXLSXPackageError(QStringLiteral("The part \"%1\" of the template \"%2\" is damaged.")
                                      .arg(Entry, FTemplateName));
    return Doc;
}

void TXLSXInjector::OpenDirectly()
{
    XlsxInjectorStep(QStringLiteral("Opening XLSX Template"));
    FPackage = TXLSXiPackage::FromFile(FTemplateName);
    XlsxInjectorStep(QStringLiteral("Reading Workbook"));
    ReadWorkbook();
    XlsxInjectorStep(QStringLiteral("Reading XLSX Themes"));
    ReadTheme();
    XlsxInjectorStep(QStringLiteral("Reading XLSX Styles"));
    ReadStyles();
    XlsxInjectorStep(QStringLiteral("Reading XLSX Shared Strings"));
    ReadSharedStrings();
    // The tables and worksheets are found through the content types, so these have to be read
    // before ReadSheetsAndTables.
    ReadContentTypes();
    ReadSheetsAndTables();
}

// Gives this injector the state that OpenDirectly would have read, without reading the file or
// parsing the workbook, styles and content types again. The cached injector is left unchanged and
// can serve the next copy.
void TXLSXInjector::CopyStructure(const TXLSXInjector& Cached)
{
    XlsxInjectorStep(QStringLiteral("Copying Template files"));
    FPackage = Cached.FPackage;
    XlsxInjectorStep(QStringLiteral("Copying XLSX Structure"));
    // A pugi document cannot be copied by assignment; reset with a source document makes a deep
    // copy. A part that the template lacks stays null in the copy as well.
    auto Copy = [](const std::unique_ptr<pugi::xml_document>& From) {
        std::unique_ptr<pugi::xml_document> To;
        if (From) {
            To = std::make_unique<pugi::xml_document>();
            To->reset(*From);
        }
        return To;
    };
    FWorkbookXML = Copy(Cached.FWorkbookXML);
    FStyleXML = Copy(Cached.FStyleXML);
    FContentTypeXML = Copy(Cached.FContentTypeXML);
    FTheme = Cached.FTheme;
    FNumberFormats = Cached.FNumberFormats;
    // Fonts, fills and borders carry colours that look up this theme.
    FFonts = Cached.FFonts;
    // The copied fonts still point to the cached injector. Each has to be turned to this one, or
    // it would depend on an object that Clear can destroy; the same goes for the fills and borders
    // below.
    for (TXLSXiFont& f : FFonts)
        f.SetInjector(this);
    FFills = Cached.FFills;
    for (TXLSXiFill& f : FFills)
        f.SetInjector(this);
    FBorders = Cached.FBorders;
    for (TXLSXiBorder& b : FBorders)
        b.SetInjector(this);
    FCellFormats = Cached.FCellFormats;
    FSharedStrings = Cached.FSharedStrings;
    FSharedStringIndex = Cached.FSharedStringIndex;
    FTemplateStringRefs = Cached.FTemplateStringRefs;
    FHasSharedStringsPart = Cached.FHasSharedStringsPart;
    // Sheets and tables are read again from the copied parts, so that each
    // copy links its own tables to its own worksheets.
    ReadSheetsAndTables();
}

void TXLSXInjector::ReadWorkbook()
{
    FWorkbookXML = ReadPart(XlsxInjectorWorkbook, QStringLiteral("Error locating Workbook in XLSX file."));
}

void TXLSXInjector::ReadTheme()
{
    const auto Doc = ReadPart(XlsxInjectorTheme, QStringLiteral("Error locating Themes in XLSX file."));
    if (Doc)
        FTheme.LoadFromXML(Doc->document_element().child("a:themeElements"));
}

void TXLSXInjector::ReadStyles()
{
    FStyleXML = ReadPart(XlsxInjectorStyles, QStringLiteral("Error locating Styles in XLSX file."));
    if (!FStyleXML)
        return;
    // Cell formats name their font, fill and border by position, and cells name their cell format
    // by position. Each list is therefore filled in document order and without leaving out
    // duplicates, so that an index into it is the id used in the file. Number formats are the
    // exception: they carry an id of their own.
    for (pugi::xml_node c = FStyleXML->document_element().first_child(); c; c = c.next_sibling()) {
        const char* n = c.name();
        if (std::strcmp(n, "numFmts") == 0) {
            XlsxInjectorStep(QStringLiteral("Reading XLSX Number Formats"));
            for (pugi::xml_node f = c.child("numFmt"); f; f = f.next_sibling("numFmt")) {
                TXLSXiNumberFormat nf;
                nf.FID = AttrInt(f, "numFmtId", 0);
                nf.FFormat = Str(AttrCI(f, "formatCode"));
                FNumberFormats.push_back(nf);
            }
        } else if (std::strcmp(n, "fonts") == 0) {
            XlsxInjectorStep(QStringLiteral("Reading XLSX Fonts"));
            for (pugi::xml_node f = c.child("font"); f; f = f.next_sibling("font")) {
                FFonts.emplace_back(this);
                FFonts.back().LoadFromXML(f);
            }
        } else if (std::strcmp(n, "fills") == 0) {
            XlsxInjectorStep(QStringLiteral("Reading XLSX Fills"));
            for (pugi::xml_node f = c.child("fill"); f; f = f.next_sibling("fill")) {
                FFills.emplace_back(this);
                FFills.back().LoadFromXML(f);
            }
        } else if (std::strcmp(n, "borders") == 0) {
            XlsxInjectorStep(QStringLiteral("Reading XLSX Borders"));
            for (pugi::xml_node b = c.child("border"); b; b = b.next_sibling("border")) {
                FBorders.emplace_back(this);
                FBorders.back().LoadFromXML(b);
            }
        } else if (std::strcmp(n, "cellXfs") == 0) {
            XlsxInjectorStep(QStringLiteral("Reading XLSX Cell Formats"));
            for (pugi::xml_node x = c.child("xf"); x; x = x.next_sibling("xf")) {
                FCellFormats.emplace_back();
                FCellFormats.back().LoadFromXML(x);
            }
        }
    }
}

void TXLSXInjector::ReadSharedStrings()
{
    const auto Doc = ReadPart(XlsxInjectorSharedStrings, QStringLiteral("Error locating Shared Strings in XLSX file."));
    // Remembered because a template without this part needs a content type and a relationship for
    // it once strings are added; SaveSharedStrings sees to that.
    FHasSharedStringsPart = bool(Doc);
    if (!Doc)
        return;
    const pugi::xml_node Root = Doc->document_element();
    // The count attribute is the number of uses by cells, not the number of strings.
    // SaveSharedStrings adds the uses made since to this figure.
    FTemplateStringRefs = AttrInt(Root, "count", 0);
    // Cells refer to strings by position, so equal strings are all kept in the list: dropping one
    // would shift the index of every string after it.
    for (pugi::xml_node si = Root.child("si"); si; si = si.next_sibling("si")) {
        FSharedStrings.emplace_back();
        FSharedStrings.back().LoadFromXML(si);
        // The first of equal strings is the one found.
        const QString Key = FSharedStrings.back().Key();
        if (!FSharedStringIndex.contains(Key))
            FSharedStringIndex.insert(Key, int(FSharedStrings.size() - 1));
    }
}

void TXLSXInjector::ReadContentTypes()
{
    FContentTypeXML = ReadPart(XlsxInjectorContentTypes, QStringLiteral("Error locating Content Types in XLSX file."));
}

void TXLSXInjector::ReadSheetsAndTables()
{
    // Both lists are rebuilt from the start, which ends any pointer that FindWorksheet or
    // FindTable gave out before.
    FTables.clear();
    FWorksheets.clear();
    if (!FContentTypeXML)
        return;
    const pugi::xml_node Root = FContentTypeXML->document_element();
    XlsxInjectorStep(QStringLiteral("Reading XLSX Tables"));
    // All the tables exist before the first worksheet is constructed.
    for (pugi::xml_node o = Root.child("Override"); o; o = o.next_sibling("Override")) {
        const QString Part = Str(o.attribute("PartName"));
        const qsizetype At = Part.indexOf(QLatin1String("/tables/"));
        // 8 is the length of "/tables/", so only the file name is passed on: in
        // "/xl/tables/table1.xml" the match is at 3 and mid(11) gives "table1.xml". For
        // "/worksheets/" below the length is 12.
        if (At >= 0)
            FTables.push_back(std::make_unique<TXLSXiTable>(this, Part.mid(At + 8)));
    }
    XlsxInjectorStep(QStringLiteral("Reading XLSX Worksheets"));
    for (pugi::xml_node o = Root.child("Override"); o; o = o.next_sibling("Override")) {
        const QString Part = Str(o.attribute("PartName"));
        const qsizetype At = Part.indexOf(QLatin1String("/worksheets/"));
        if (At >= 0)
            FWorksheets.push_back(std::make_unique<TXLSXiWorksheet>(this, Part.mid(At + 12)));
    }
}

// --- Look-ups

TXLSXiWorksheet* TXLSXInjector::FindWorksheet(const QString& WSName) const
{
    // Sheet names are compared without regard to case, as spreadsheet programs do. The worksheet
    // stays owned by this injector; null means there is none of that name.
    for (const auto& w : FWorksheets)
        if (w->Name().compare(WSName, Qt::CaseInsensitive) == 0)
            return w.get();
    return nullptr;
}

TXLSXiTable* TXLSXInjector::FindTable(const QString& TableName) const
{
    for (const auto& t : FTables)
        if (t->Name().compare(TableName, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

// Gives the position in cellXfs of a cell format equal to the style, adding one when there is
// none. The parts are settled first, each as an id, and only then is the whole compared with the
// known formats. Asking again for the same style thus finds the entry added the first time, and
// the list does not grow with the number of cells.
int TXLSXInjector::FindStyleID(const TXLSXiStyle& XS)
{
    TXLSXiStyleXF x;
    // Number format: a built-in or known id, else the workbook's format of
    // the same code, else a new custom format.
    x.NumberFormatID = XS.NumberFormat().ID();
    if (x.NumberFormatID == -1) {
        for (const TXLSXiNumberFormat& nf : FNumberFormats)
            if (nf.Format() == XS.NumberFormat().Format()) {
                x.NumberFormatID = nf.ID();
                break;
            }
        if (x.NumberFormatID == -1) {
            // One above the highest id in use, but not below the first custom one: with 164 and
            // 165 taken the new id is 166, with no formats at all it is 164. The new format joins
            // the list at once, so the next one gets a different id.
            int Id = XlsxInjectorFirstCustomFormat;
            for (const TXLSXiNumberFormat& nf : FNumberFormats)
                Id = std::max(Id, nf.ID() + 1);
            TXLSXiNumberFormat nf;
            nf.FID = Id;
            nf.FFormat = XS.NumberFormat().Format();
            FNumberFormats.push_back(nf);
            FNumberFormatsChanged = true;
            x.NumberFormatID = Id;
        }
    }
    x.FontID = -1;
    for (size_t i = 0; i < FFonts.size(); ++i)
        if (FFonts[i].IsSameAs(XS.Font())) {
            x.FontID = int(i);
            break;
        }
    if (x.FontID < 0) {
        FFonts.push_back(XS.Font());
        // Marks the font as one the document does not have yet. SaveStyles writes only the marked
        // entries, since those from the template are already in it.
        FFonts.back().SetShouldWrite(true);
        FFontsChanged = true;
        x.FontID = int(FFonts.size() - 1);
    }
    x.FillID = 0;
    for (size_t i = 0; i < FFills.size(); ++i)
        if (FFills[i].IsSameAs(XS.Fill())) {
            x.FillID = int(i);
            break;
        }
    x.BorderID = -1;
    for (size_t i = 0; i < FBorders.size(); ++i)
        if (FBorders[i].IsSameAs(XS.Border())) {
            x.BorderID = int(i);
            break;
        }
    if (x.BorderID < 0) {
        FBorders.push_back(XS.Border());
        FBorders.back().SetShouldWrite(true);
        FBordersChanged = true;
        x.BorderID = int(FBorders.size() - 1);
    }
    x.HAlignment = XS.HAlignment();
    x.VAlignment = XS.VAlignment();
    x.WrapText = XS.WrapText();
    x.Locked = XS.Locked();
    x.Hidden = XS.Hidden();
    x.ApplyFont = XS.ApplyFont();
    x.ApplyAlignment = XS.ApplyAlignment();
    x.ApplyBorder = XS.ApplyBorder();
    x.ApplyFill = XS.ApplyFill();
    x.ApplyProtection = XS.ApplyProtection();
    x.ApplyNumberFormat = XS.ApplyNumberFormat();
    // The first equal format wins. Formats added earlier in this run are in the list too.
    for (size_t i = 0; i < FCellFormats.size(); ++i)
        if (FCellFormats[i].IsSameValues(x))
            return int(i);
    x.ShouldWrite = true;
    FCellFormats.push_back(x);
    FCellXFsChanged = true;
    return int(FCellFormats.size() - 1);
}

// The result has three forms: an index into the shared strings, -1 for an empty text, or -2 for
// plain text that is a whole number. In the last case the number is in IntVal and nothing is added
// to the table; otherwise IntVal is left untouched. Callers must test for the negative values
// before using the result as an index.
int TXLSXInjector::AddSharedString(const QString& s, const TXLSXiStyle* XS, int& IntVal)
{
    if (s.isEmpty())
        return -1;
    TXLSXiSharedString S = ParseRTFToSharedString(s, XS);
    int Value = 0;
    // Text with formatted runs stays a string even if it reads as a number, because a numeric cell
    // could not carry the runs.
    if (S.Runs().empty() && !S.SimpleText().isEmpty() && DecimalInteger(S.SimpleText(), Value)) {
        IntVal = Value;
        return -2;
    }
    // Set for a string already in the table as well: the table does not grow, but its count of
    // uses does. Each call that gets this far counts as one use.
    FSharedStringsChanged = true;
    ++FStringCount;
    // The key has to be taken before the string is moved into the list below.
    const QString Key = S.Key();
    const auto Found = FSharedStringIndex.constFind(Key);
    if (Found != FSharedStringIndex.constEnd())
        return Found.value();
    FSharedStrings.push_back(std::move(S));
    const int Index = int(FSharedStrings.size() - 1);
    FSharedStringIndex.insert(Key, Index);
    return Index;
}

// --- Saving

QString TXLSXInjector::PreviewFileName()
{
    // The user's cache folder, not the shared temporary one, so no other
    // user can put a file or link in its place.
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/KRXLSXi");
    // Creates the missing folders on the way; a folder that already exists is no error. The file
    // name is fixed, so every call gives the same path.
    QDir().mkpath(Folder);
    return Folder + QStringLiteral("/xlsxipreview.xlsx");
}


bool TXLSXInjector::InjectAndSave()
{
    if (!FOpened)
        return false;
    // The order matters: the formulas are worked out from the filled worksheets and from the
    // shared strings that InjectData has put into the package. The worksheets are stored only
    // after that, and the archive is saved last.
    InjectData();
    XlsxInjectorStep(QStringLiteral("Calculating formulas"));
    CacheFormulaValues();
    // The worksheets filled, and those given their formulas' values, are
    // written once, with both.
    for (const auto& w : FWorksheets)
        if (w->Changed() || w->ValuesCached())
            w->StoreXML();
    XlsxInjectorStep(QStringLiteral("Recreating XLSX Archive"));
    FPackage.Save(FOutputName);
    XlsxInjectorStep(QStringLiteral("Recreating XLSX Archive - Done"));
    // The parts were written from the model once; filling again would have
    // to start from a new opening.
    FOpened = false;
    return true;
}

// The styles and shared strings follow the tables and worksheets because they are saved from
// lists: an entry registered after its list was saved would not reach the package, and a cell
// using it would point past the end.
void TXLSXInjector::InjectData()
{
    XlsxInjectorStep(QStringLiteral("Adding data to XLSX Tables"));
    for (const auto& t : FTables)
        t->InjectData();
    XlsxInjectorStep(QStringLiteral("Adding data to XLSX Worksheets"));
    for (const auto& w : FWorksheets) {
        w->BuildXML();
        w->ReleaseRows();
    }
    XlsxInjectorStep(QStringLiteral("Adding data to XLSX Styles"));
    if (StylesChanged())
        SaveStyles();
    XlsxInjectorStep(QStringLiteral("Setting XLSX Workbook Properties"));
    SetWorkbookProperties();
    XlsxInjectorStep(QStringLiteral("Adding data to XLSX Shared Strings"));
    if (FSharedStringsChanged && !FSharedStrings.empty())
        SaveSharedStrings();
    RemoveCalcChain();
    // Comes last because SaveSharedStrings may add an Override to this document and
    // RemoveCalcChain may take one out.
    if (FContentTypesChanged && FContentTypeXML)
        FPackage.Set(XlsxInjectorContentTypes, SavePart(*FContentTypeXML));
}

// The filled package read as a workbook, its formulas worked out, and each
// formula cell of every worksheet given the value it gives as its cached
// result: the template's own formulas and those the caller added, which
// carried no figure of their own (a table's calculated column is written
// with 0). The worksheets are read from, and given the values in, the
// documents the filler built, which InjectAndSave writes afterwards.
void TXLSXInjector::CacheFormulaValues()
{
    // Finds the worksheet whose document is still held in memory for a part. For such a sheet the
    // package entry may be older than the document, so the document is what must be read and
    // changed.
    const auto Live = [this](const QString& PartName) -> TXLSXiWorksheet* {
        for (const auto& w : FWorksheets)
            if (w->Document() && w->EntryName() == PartName)
                return w.get();
        return nullptr;
    };
    kr::TWorkbook Book;
    QList<kr::xlsx::TBookSheet> Sheets;
    // The try covers only the reading. Nothing has been changed up to the end of it, so giving up
    // here leaves the documents and the package as InjectData made them.
    try {
        kr::ReadWorkbookPackage(Book, FPackage, FTemplateName, [&Live](const QString& PartName) {
            const TXLSXiWorksheet* w = Live(PartName);
            return w ? static_cast<const pugi::xml_document*>(w->Document()) : nullptr;
        });
        const QString BookPart = kr::xlsx::WorkbookPartName(FPackage);
        const TXLSXiPackage::TEntry* e = FPackage.Find(BookPart);
        const auto Doc = e ? ParsePart(e->Data) : nullptr;
        if (!Doc)
            return;
        Sheets = kr::xlsx::BookSheets(kr::xlsx::LocalChild(*Doc, "workbook"),
                                      kr::xlsx::Relationships(FPackage, BookPart));
    } catch (const std::exception&) {
        // A package the reader does not take keeps the values it was given.
        return;
    }
    kr::CalculateFormulas(Book);
    // The two lists are matched by position, both in tab order: Sheets counts from 0 and
    // Book.Sheet from 1, so Sheets.at(0) belongs to Book.Sheet(1). The second bound guards against
    // a model with fewer sheets than the workbook part lists.
    for (qsizetype i = 0; i < Sheets.size() && i < Book.SheetCount(); ++i) {
        TXLSXiWorksheet* Own = Live(Sheets.at(i).PartName);
        std::unique_ptr<pugi::xml_document> Parsed;
        pugi::xml_document* Doc = Own ? Own->Document() : nullptr;
        if (!Doc) {
            // A sheet without a document in memory is parsed from its package entry. The search
            // for "<f" spares that work for most plain sheets; a chance match on another element
            // costs a parse but changes nothing, since no formula cell is then found.
            const TXLSXiPackage::TEntry* e = FPackage.Find(Sheets.at(i).PartName);
            // A sheet without formulas is left as it is.
            if (!e || !e->Data.contains("<f"))
                continue;
            Parsed = ParsePart(e->Data);
            Doc = Parsed.get();
            if (!Doc)
                continue;
        }
        const auto& Cells = Book.Sheet(int(i) + 1).Cells();
        // The document's cells come in the model's order: each is found
        // by walking on from the last.
        auto At = Cells.begin();
        bool Changed = false;
        const pugi::xml_node Data = kr::xlsx::LocalChild(Doc->document_element(), "sheetData");
        for (pugi::xml_node Row : Data.children()) {
            for (pugi::xml_node c : Row.children()) {
                if (kr::xlsx::LocalName(c) != "c")
                    continue;
                const pugi::xml_node f = kr::xlsx::LocalChild(c, "f");
                // An f element without text, as in the cells that follow the first of a shared
                // formula, has no formula to match; such a cell keeps the value it has.
                if (!f || !*f.text().get())
                    continue;
                int r = 0, Col = 0;
                if (!XlsxInjectorCell(c.attribute("r").value(), r, Col))
                    continue;
                const std::pair<int, int> Key{r, Col};
                // Cells is sorted by row, then column. After row 5, column 3, a cell in row 5,
                // column 7 is reached by stepping forward, while one in row 2 lies behind and
                // needs a new search. Documents in the usual order are thus covered in one pass.
                if (At == Cells.end() || Key < At->first)
                    At = Cells.lower_bound(Key);
                while (At != Cells.end() && At->first < Key)
                    ++At;
                if (At == Cells.end() || At->first != Key)
                    continue;
                const kr::TXLValue& Value = At->second.Value;
                if (Value.Kind() != kr::TXLValueKind::Formula)
                    continue;
                const kr::TXLValue& Result = Value.Result();
                pugi::xml_node v = kr::xlsx::LocalChild(c, "v");
                if (!v)
                    v = c.append_child("v");
                // The type left from the former value has to go, or a number put in place of a
                // text would still be read as text. A numeric result has no type attribute, which
                // stands for a number.
                c.remove_attribute("t");
                switch (Result.Kind()) {
                case kr::TXLValueKind::Text:
                    c.append_attribute("t").set_value("str");
                    v.text().set(Utf8(Result.Text()).c_str());
                    break;
                case kr::TXLValueKind::Error:
                    c.append_attribute("t").set_value("e");
                    v.text().set(Utf8(Result.Text()).c_str());
                    break;
                case kr::TXLValueKind::Boolean:
                    c.append_attribute("t").set_value("b");
                    v.text().set(Result.Number() != 0 ? "1" : "0");
                    break;
                default: {
                    char Number[40];
                    // 17 significant digits are enough for any double to be read back as exactly
                    // the same value, which is why 0.1 appears as 0.10000000000000001.
                    std::snprintf(Number, sizeof Number, "%.17g", Result.Number());
                    v.text().set(Number);
                    break;
                }
                }
                Changed = true;
            }
        }
        // A sheet with its own document is only marked, and InjectAndSave stores it once with data
        // and values together. A sheet parsed here has no other holder, so it goes back into the
        // package now, and only if a value was set.
        if (Own)
            Own->SetValuesCached(Own->ValuesCached() || Changed);
        else if (Changed)
            FPackage.Set(Sheets.at(i).PartName, SavePart(*Doc));
    }
}

// Brings the style document up to date from the lists. Entries are added in list order behind
// those of the template, which makes the positions returned by FindStyleID the positions in the
// file.
void TXLSXInjector::SaveStyles()
{
    if (!FStyleXML)
        return;
    pugi::xml_node Root = FStyleXML->document_element();
    if (FNumberFormatsChanged) {
        pugi::xml_node n = ChildInOrder(Root, "numFmts", XlsxInjectorStylesOrder);
        // Unlike the fonts, borders and cell formats, the number formats are written anew as a
        // whole. That is possible because they are referred to by id and not by position.
        while (n.first_child())
            n.remove_child(n.first_child());
        for (const TXLSXiNumberFormat& nf : FNumberFormats) {
            pugi::xml_node f = n.append_child("numFmt");
            SetAttr(f, "numFmtId", QString::number(nf.ID()));
            SetAttr(f, "formatCode", kr::XLSXEscapeForbidden(nf.Format()));
        }
        SetAttr(n, "count", QString::number(FNumberFormats.size()));
    }
    if (FFontsChanged)
        if (pugi::xml_node n = Root.child("fonts")) {
            for (const TXLSXiFont& f : FFonts)
                if (f.ShouldWrite())
                    f.InjectData(n);
            SetAttr(n, "count", QString::number(XlsxInjectorElementCount(n, "font")));
        }
    if (FBordersChanged)
        if (pugi::xml_node n = Root.child("borders")) {
            for (const TXLSXiBorder& b : FBorders)
                if (b.ShouldWrite())
                    b.InjectData(n);
            SetAttr(n, "count", QString::number(XlsxInjectorElementCount(n, "border")));
        }
    if (FCellXFsChanged)
        if (pugi::xml_node n = Root.child("cellXfs")) {
            for (const TXLSXiStyleXF& x : FCellFormats)
                if (x.ShouldWrite)
                    x.InjectData(n);
            SetAttr(n, "count", QString::number(XlsxInjectorElementCount(n, "xf")));
        }
    FPackage.Set(XlsxInjectorStyles, SavePart(*FStyleXML));
}

void TXLSXInjector::SetWorkbookProperties()
{
    if (!FWorkbookXML)
        return;
    pugi::xml_node Calc = ChildInOrder(FWorkbookXML->document_element(), "calcPr", XlsxInjectorWorkbookOrder);
    // Asks the spreadsheet program to calculate everything when it loads the file. The values from
    // CacheFormulaValues serve readers that do not calculate.
    SetAttr(Calc, "calcCompleted", "0");
    SetAttr(Calc, "fullCalcOnLoad", "1");
    FPackage.Set(XlsxInjectorWorkbook, SavePart(*FWorkbookXML));
}

void TXLSXInjector::SaveSharedStrings()
{
    // The part is written in full from the list, in list order, since the cells hold positions in
    // it. The leading U+FEFF becomes the UTF-8 byte order mark.
    QString Text = QStringLiteral("\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");
    Text += QStringLiteral("<sst xmlns=\"%1\" count=\"%2\" uniqueCount=\"%3\">\r\n")
                .arg(QLatin1String(XlsxInjectorMainNs))
                .arg(FTemplateStringRefs + FStringCount)
                .arg(FSharedStrings.size());
    for (const TXLSXiSharedString& s : FSharedStrings)
        Text += s.AsXML() + QStringLiteral("\r\n");
    Text += QStringLiteral("</sst>\r\n");
    FPackage.Set(XlsxInjectorSharedStrings, Text.toUtf8());
    if (!FHasSharedStringsPart) {
        // A template without strings of its own: the new part must be known
        // to the package and to the workbook.
        AddOverride(QStringLiteral("/xl/sharedStrings.xml"), QLatin1String(XlsxInjectorSharedStringsContent));
        AddWorkbookRelationship(QLatin1String(XlsxInjectorSharedStringsType), QStringLiteral("sharedStrings.xml"));
        FHasSharedStringsPart = true;
    }
}

// Changes only the document in memory; the flag makes InjectData write it to the package
// afterwards.
void TXLSXInjector::AddOverride(const QString& PartName, const QString& ContentType)
{
    if (!FContentTypeXML)
        return;
    pugi::xml_node o = FContentTypeXML->document_element().append_child("Override");
    SetAttr(o, "PartName", PartName);
    SetAttr(o, "ContentType", ContentType);
    FContentTypesChanged = true;
}

// The relationships are not kept in memory: the part is read from the package, changed and put
// back at once. A Target without a leading slash is relative to the folder of the workbook part,
// so "sharedStrings.xml" means "xl/sharedStrings.xml".
void TXLSXInjector::AddWorkbookRelationship(const QString& Type, const QString& Target)
{
    std::unique_ptr<pugi::xml_document> Doc = ReadPart(XlsxInjectorWorkbookRels, QString());
    if (!Doc) {
        Doc = std::make_unique<pugi::xml_document>();
        pugi::xml_node Decl = Doc->append_child(pugi::node_declaration);
        Decl.append_attribute("version") = "1.0";
        Decl.append_attribute("encoding") = "UTF-8";
        Decl.append_attribute("standalone") = "yes";
        SetAttr(Doc->append_child("Relationships"), "xmlns", XlsxInjectorRelNs);
    }
    pugi::xml_node Root = Doc->document_element();
    int Next = 1;
    for (pugi::xml_node r = Root.child("Relationship"); r; r = r.next_sibling("Relationship")) {
        const QString Id = Str(r.attribute("Id"));
        // Takes a number above all those in use, as ids must be unique within the part: after rId1
        // and rId7 the new one is rId8, and the gap is not filled. An id such as "rIdX" converts
        // to 0 and has no effect.
        if (Id.startsWith(QLatin1String("rId")))
            Next = std::max(Next, Id.mid(3).toInt() + 1);
    }
    pugi::xml_node r = Root.append_child("Relationship");
    SetAttr(r, "Id", QStringLiteral("rId") + QString::number(Next));
    SetAttr(r, "Type", Type);
    SetAttr(r, "Target", Target);
    FPackage.Set(XlsxInjectorWorkbookRels, SavePart(*Doc));
}

void TXLSXInjector::RemoveWorkbookRelationship(const QString& TargetName)
{
    std::unique_ptr<pugi::xml_document> Doc = ReadPart(XlsxInjectorWorkbookRels, QString());
    if (!Doc)
        return;
    pugi::xml_node Root = Doc->document_element();
    bool Removed = false;
    for (pugi::xml_node r = Root.child("Relationship"); r;) {
        // The next node is fetched first, because a removed node no longer has siblings to go on
        // from.
        const pugi::xml_node Next = r.next_sibling("Relationship");
        const QString Target = Str(r.attribute("Target"));
        // The target may be relative ("calcChain.xml") or a full path ("/xl/calcChain.xml").
        // Requiring the slash keeps a longer file name with the same ending from matching.
        if (Target == TargetName || Target.endsWith(u'/' + TargetName)) {
            Root.remove_child(r);
            Removed = true;
        }
        r = Next;
    }
    if (Removed)
        FPackage.Set(XlsxInjectorWorkbookRels, SavePart(*Doc));
}

// The calculation chain lists the workbook's formula cells and may no longer agree with the filled
// sheets; spreadsheet programs build a new one when it is absent. The entry, its Override and its
// relationship go together, since a reference to a part that is gone can make the package count as
// damaged.
void TXLSXInjector::RemoveCalcChain()
{
    if (!FContentTypeXML)
        return;
    pugi::xml_node Root = FContentTypeXML->document_element();
    for (pugi::xml_node o = Root.last_child(); o; o = o.previous_sibling()) {
        if (std::strcmp(o.name(), "Override") != 0 ||
            !Str(o.attribute("PartName")).contains(QLatin1String("/calcChain.xml")))
            continue;
        FPackage.Remove(XlsxInjectorCalcChain);
        Root.remove_child(o);
        FContentTypesChanged = true;
        RemoveWorkbookRelationship(QStringLiteral("calcChain.xml"));
        // Leaving at the first match also means that the loop never steps on from the node just
        // removed.
        return;
    }
}
