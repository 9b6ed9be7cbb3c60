// The import pipeline of the importer: the input file and its kind, the
// mapping, and the translation of CSV rows and worksheet rows into the
// work-data tree that every kind of input becomes.
#include "import/cmsio.h"

#include "core/bill/bill.h"
#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/framework/karvell.h"
#include "core/framework/krxml.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "import/excelfile.h"
#include "import/importmapping.h"
#include "core/model/workhub.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <array>
#include <cfenv>
#include <string_view>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString OpenFailed = QStringLiteral("Error opening file ");
const QString OpenFailedWhy = QStringLiteral("possibly because the file is open in another application");
const QString HiddenSheet = QStringLiteral("The specified Excel worksheet is hidden. Do you want to continue?");

// Half a second as a day count.
constexpr double ReportInterval = 5.787037037037037e-6;

// The version markers and the version texts, in the version's order.
struct TVersionName
{
    TImportFileVersion Version;
    // Null where no row can name the version: 1.2 has a text for VersionText but no marker to
    // select it.
    const char16_t* Marker;
    const char16_t* Text;
};
constexpr TVersionName VersionNames[] = {
    {ifv10, u"V1.0", u"1.0"}, {ifv11, u"V1.1", u"1.1"}, {ifv12, nullptr, u"1.2"}, {ifv20, u"V2.0", u"2.0"},
    {ifv21, u"V2.1", u"2.1"}, {ifv22, u"V2.2", u"2.2"}, {ifv23, u"V2.3", u"2.3"},
};

// A row failure: its message, to which the line and item are added.
struct TRowError
{
    QString Message;
};

// Ends the whole translation and not just the row, because TranslateRowsToXML turns it into its
// error text outside the row loop.
[[noreturn]] void RowError(const QString& Message)
{
    throw TRowError{Message};
}

// Tests the form only: "V2.1" and "v2" pass, "VAT" does not. "V9.9" passes as well, so such a file
// is taken as one that needs no mapping and is then refused by the translation, which knows the
// real markers.
bool IsVersionMarker(const QString& Field)
{
    if (Field.isEmpty() || Field.front().toUpper() != u'V')
        return false;
    bool Ok = false;
    Field.mid(1).toDouble(&Ok);
    return Ok;
}

// Another process holds a lock on the open file: a POSIX or open-file lock
// (fcntl) or a whole-file lock (flock).
bool LockedElsewhere(int Fd)
{
    // The open-file commands of fcntl require l_pid to be 0, which the empty initialiser sees to;
    // l_len of 0 stretches the probe to the end of the file.
    struct flock Probe = {};
    // Asking about a write lock finds shared locks as well as exclusive ones, since a write lock
    // conflicts with both. F_OFD_GETLK only asks and takes nothing.
    Probe.l_type = F_WRLCK;
    Probe.l_whence = SEEK_SET;
    if (fcntl(Fd, F_OFD_GETLK, &Probe) == 0 && Probe.l_type != F_UNLCK)
        return true;
    // A shared lock is refused while another holder has an exclusive one, and LOCK_NB makes the
    // call return at once instead of waiting. A failure for another reason counts as locked too.
    if (flock(Fd, LOCK_SH | LOCK_NB) != 0)
        return true;
    // The lock was taken only as a test and must not outlast it.
    flock(Fd, LOCK_UN);
    return false;
}

void WriteChild(TXmlNode Item, QAnyStringView Name, const QString& Text)
{
    Item.AppendChild(Name).SetText(Text);
}

// A value of a translated row: an empty one is left out (the reader takes a
// missing element as empty).
void WriteValue(TXmlMarkup& Item, QAnyStringView Name, const QString& Text)
{
    if (!Text.isEmpty())
        Item.Element(Name, Text);
}

// The phase of a translated row, as WritePhaseElement writes it into a tree.
void WritePhase(TXmlMarkup& Item, const QString& Code, TImportFileVersion Version, const QString& ConPhaseName)
{
    if (Version == ifv20) {
        Item.Open(u"Phase");
        // A conditional phase carries its name in an attribute. That belongs to the start tag, so
        // it has to be written before the text.
        if (Code.compare(u"COND", Qt::CaseInsensitive) == 0)
            Item.Attribute(u"ConditionalPhaseName", ConPhaseName);
        Item.Text(Code);
        Item.Close(u"Phase");
        return;
    }
    Item.Element(u"PhaseCode", Code);
}

// The fields a translated row is read by. Each is looked up by its index,
// found when the translation is compiled, in a table of columns made once
// per layout.
constexpr const char16_t* TranslatedFields[] = {
    u"Activity_Code",
    u"Amount",
    u"CMSActivity",
    u"Category",
    u"Category2",
    u"Con. Phase Name",
    u"Counsel",
    u"Date",
    u"Date Paid",
    u"Description",
    u"Disb Group",
    u"Disb Type",
    u"Doc Ref",
    u"Enhancement",
    u"EntryNo",
    u"Expense_Code",
    u"Expert Type",
    u"FE Initials",
    u"Fee Earner",
    u"Hourly Rate",
    u"Invoice No",
    u"LA Activity",
    u"Location",
    u"Lump Sum",
    u"Other Costs Description",
    u"Part",
    u"Party",
    u"Payee",
    u"Percentage",
    u"Phase Code",
    u"Phase_Code",
    u"Print Out",
    u"Recoverability",
    u"Task_Code",
    u"Time",
    u"VAT",
};
constexpr std::size_t TranslatedFieldCount = std::size(TranslatedFields);

// Runs at compile time only, where reaching the throw is an error: a misspelt field name stops the
// build instead of reading an empty column. The spelling must match exactly, as "Phase Code" and
// "Phase_Code" are two different fields.
consteval std::size_t FieldKey(std::u16string_view Name)
{
    for (std::size_t i = 0; i < TranslatedFieldCount; ++i)
        if (Name == TranslatedFields[i])
            return i;
    throw "a field the translation does not know";
}

using TColumnTable = std::array<int, TranslatedFieldCount>;

// The column of each field in a layout (the first entry of that name, in
// any case; 0 for none).
TColumnTable ColumnTable(const TColumnDefs& Defs)
{
    // Filled with zeros, so a field that the layout does not define keeps column 0, which the
    // lookup during translation reads as an empty text.
    TColumnTable Table = {};
    for (std::size_t i = 0; i < TranslatedFieldCount; ++i) {
        const QStringView Name(TranslatedFields[i]);
        for (const TColumnDef& d : Defs)
            if (d.Name.compare(Name, Qt::CaseInsensitive) == 0) {
                Table[i] = d.Column;
                break;
            }
    }
    return Table;
}

// "Recoverability" as a whole percent: 50%, 0.5 and 1.0 are 50, 50 and 100;
// 1 is 1. None when it is no number.
std::optional<qint64> Recoverability(const QString& Text)
{
    const QString Clean = StripMoneyDecoration(Text).trimmed();
    bool Ok = false;
    double r = Clean.toDouble(&Ok);
    // The bound keeps the conversion at the end within qint64: even 1e15 multiplied by 100 is
    // 1e17, far below its limit of about 9.2e18.
    if (!Ok || !std::isfinite(r) || std::fabs(r) > 1e15)
        return std::nullopt;
    // Below 1 the number is a fraction, so 0.5 becomes 50. Exactly 1 is ambiguous and the point
    // decides: "1.0" is the fraction and gives 100, "1" is one percent.
    if (r < 1)
        r *= 100;
    else if (r == 1 && Clean.contains(u'.'))
        r = 100;
    // Halves to the even number.
    const int Mode = std::fegetround();
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back. 0.125 becomes 12.5 and rounds to 12, while 13.5 rounds to 14.
    std::fesetround(FE_TONEAREST);
    const double Rounded = std::nearbyint(r);
    std::fesetround(Mode);
    return qint64(Rounded);
}

} // namespace

// Gives the bare number without the V, as it goes into the CMSVersion element. An undefined
// version gives an empty text.
QString TCMSIO::VersionText(TImportFileVersion Version)
{
    for (const TVersionName& n : VersionNames)
        if (n.Version == Version)
            return QString::fromUtf16(n.Text);
    return Version == ifvCustom ? QStringLiteral("Custom") : QString();
}

TCMSIO::TCMSIO() : FXMLTree(std::make_unique<TXmlDocument>()), TheMap(std::make_unique<TkrImportMapping>()) {}

TCMSIO::~TCMSIO() = default;

// --- The input ---------------------------------------------------------------

TImportFileType TCMSIO::ImportFileTypefromName(const QString& FileName)
{
    const QString Ext = QFileInfo(FileName).suffix().toUpper();
    if (Ext == u"XML")
        return ftKRXML;
    if (Ext == u"CSV")
        return ftCSV;
    if (Ext == u"XLS" || Ext == u"XLSX")
        return ftXLS;
    // No kind of the enumeration: ValidateFile refuses it.
    return TImportFileType(ftUnknown + 1);
}

// Starts a new import: the state of an earlier file is reset and the kind is judged by the
// extension alone. The name and kind stay set even when the result is false, so the caller has to
// heed the result.
bool TCMSIO::SetInputFileName(const QString& FileName, bool ProcStep)
{
    FFilename = FileName;
    FFileType = ImportFileTypefromName(FileName);
    FImportType = ProcStep ? itProcStep : itCMS;
    // Undefined until known: ValidateFile makes it ifvCustom for a file without a version marker,
    // and otherwise the first row that counts settles it.
    FVersion = ifvUNDEF;
    FWorkbookOpenFailed = false;
    // Opened for reading only, so a read-only file can be imported; a file
    // another program holds locked is refused.
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    return !LockedElsewhere(File.handle());
}

// A row file needs a column mapping unless its very first field is a version marker. A missing,
// empty or unreadable file answers true, and XML answers false. The file is opened and closed
// again here, so the later translation reads from the start.
bool TCMSIO::NeedsMapping()
{
    if (FFileType == ftCSV) {
        if (!QFileInfo::exists(FFilename))
            return true;
        QString First;
        try {
            OpenCSVFile(FFilename);
            if (EOFCSVFile()) {
                Close_File();
                return true;
            }
            QString Line = ReadlineCSVFile();
            // A byte order mark left in place would be the first character of the field and hide
            // the V of the marker.
            StripBOM(Line);
            First = NextCSVField(Line);
        } catch (const EkrException&) {
        }
        Close_File();
        return !IsVersionMarker(First);
    }
    if (FFileType == ftXLS) {
        if (!QFileInfo::exists(FFilename))
            return true;
        TExcelFile* Xls = OpenXLSFile(FFilename);
        if (!Xls)
            return true;
        // No mapping has been settled at this point, so the marker is looked for on the first
        // sheet, whichever sheet the translation reads later.
        Xls->SetActiveSheet(1);
        const QString First = GetFlexcelString(*Xls, 1, 1);
        Close_File();
        return !IsVersionMarker(First.trimmed());
    }
    return false;
}

// A null mapping leaves the present one in force. For a file without a version marker this must
// come before ValidateFile, which then translates by whatever TheMap holds.
void TCMSIO::ApplyMap(const TkrImportMapping* Map)
{
    if (Map)
        TheMap->Assign(*Map);
}

void TCMSIO::LoadDefaultMapping(TImportFileVersion Version)
{
    TheMap->LoadDefault(imtEither, Version);
    TheMap->CommentPrefix = QStringLiteral("C");
}

// Success leaves the work data or bill in FXMLTree, whichever kind of input it came from. Failure
// clears the file name, so SetInputFileName has to be called again before another attempt.
bool TCMSIO::ValidateFile()
{
    bool Result = false;
    switch (FFileType) {
    case ftKRXML:
    case ftNBXML:
        LoadDefaultMapping(ifv23);
        Result = ValidateXMLImport();
        break;
    case ftCSV:
    case ftXLS:
        // With ifvCustom the mapping already in TheMap is used as it stands. A file with markers
        // starts from the 2.3 layout, and the translation replaces that once its first row turns
        // out to be of an older version.
        if (NeedsMapping())
            FVersion = ifvCustom;
        else
            LoadDefaultMapping(ifv23);
        Result = TranslateRowsToXML();
        break;
    default:
        break;
    }
    if (!Result)
        FFilename.clear();
    return Result;
}

// --- XML input -------------------------------------------------------------------

QString TCMSIO::WorkDataNamespace()
{
    return QStringLiteral("http://") + QString::fromUtf16(kr::MakerWebHost) + QStringLiteral("/ImportSchema");
}

bool TCMSIO::IsWorkDataNamespace(const QString& Uri)
{
    // This is the namespace TranslateRowsToXML gives the work blocks it writes itself. Besides it,
    // a URL with some host passes when its path is exactly "/ImportSchema"; a further slash at the
    // end fails.
    if (Uri == u"urn:karvell")
        return true;
    const QUrl Url(Uri, QUrl::StrictMode);
    return Url.isValid() && !Url.host().isEmpty() && Url.path() == u"/ImportSchema";
}

TImportFileType TCMSIO::DetectXMLContent() const
{
    const TXmlNode Root = FXMLTree->Root();
    if (!Root)
        return ftUnknown;
    // The end of the name is compared so that a root with a namespace prefix, such as "x:Bill", is
    // recognised too.
    if (Root.Name().endsWith(u"Bill"))
        return ftNBXML;
    // An explicit stack takes the place of recursion, so deep nesting in a file does not use up
    // the call stack. The order of the visit does not matter, since a single Attendance or
    // Disbursement decides.
    QList<TXmlNode> Pending = {Root};
    while (!Pending.isEmpty()) {
        const TXmlNode Node = Pending.takeLast();
        const QString Name = Node.Name();
        if (Name == u"Attendance" || Name == u"Disbursement")
            return ftKRXML;
        for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
            Pending.append(c);
    }
    return ftUnknown;
}

// Loads the file, decides by its content which kind it is, and then checks it against the schema
// of that kind. The tree keeps its content only when all of this succeeds.
bool TCMSIO::ValidateXMLImport()
{
    FXMLTree->Clear();
    bool Result = false;
    try {
        QFile File(FFilename);
        if (!File.open(QIODevice::ReadOnly))
            throw EkrImportError(File.errorString());
        // The size is tested before anything is read, and the read itself is capped at one byte
        // more than the limit, so a file that grows in between still cannot fill the memory.
        if (File.size() > MaxXMLFileBytes)
            throw EkrImportError(QStringLiteral("The file is too large."));
        // Read with no DTD and no entity expansion; the file's
        // "schemaLocation" is never followed.
        FXMLTree->LoadFromBytes(ReadAtMost(File, MaxXMLFileBytes + 1));
        // The extension could only tell that this is XML. From here on the kind follows the
        // content: work data, a bill, or unknown, which is refused below.
        FFileType = DetectXMLContent();
        const QString Schemas = QDir(kr::CommonFilesPath()).filePath(QStringLiteral("ImportSchema"));
        if (FFileType == ftKRXML) {
            // The work block's namespace: of a system of the program's kind.
            QString Foreign;
            QList<TXmlNode> Pending = {FXMLTree->Root()};
            while (!Pending.isEmpty() && Foreign.isEmpty()) {
                const TXmlNode Node = Pending.takeLast();
                const QString Name = Node.Name();
                if (Name.endsWith(u":WorkBlock")) {
                    // The prefix leads to the declaration: "x:WorkBlock" is looked up through the
                    // attribute "xmlns:x" of the same element. An empty result is shown to the
                    // user as "(none)".
                    const QString Uri = Node.Attribute(QStringLiteral("xmlns:") + Name.left(Name.indexOf(u':')));
                    if (!IsWorkDataNamespace(Uri))
                        Foreign = Uri.isEmpty() ? QStringLiteral("(none)") : Uri;
                }
                for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
                    Pending.append(c);
            }
            if (!Foreign.isEmpty()) {
                Prompt().ShowMessage(QStringLiteral("XML Validation Failed because:\r\nThe work block's namespace ")
                                         + Foreign + QStringLiteral(" is not one of work data."),
                                     TPromptKind::Error);
            } else {
                // The schema is in no namespace; only the work block is
                // qualified, and it is open.
                Result = ValidateXMLFile(QDir(Schemas).filePath(QStringLiteral("CMS_Data_2.2.xsd")), FFilename, QString(),
                                         Schemas);
            }
        } else if (FFileType == ftNBXML) {
            Result = ValidateXMLFile(QDir(Schemas).filePath(QStringLiteral("NBSchema_V0.3.xsd")), FFilename,
                                     QStringLiteral("http://") + QString::fromUtf16(kr::MakerWebHost) + QStringLiteral("/BillSchema"),
                                     Schemas);
        } else {
            Prompt().ShowMessage(QStringLiteral("XML File contains no Karvell Import Data"), TPromptKind::Error);
        }
    } catch (const std::exception&) {
        // A failed opening, an oversized file and malformed XML all end here, so the user gets
        // this one message for each of them.
        Prompt().ShowMessage(QStringLiteral("XML File format error"), TPromptKind::Error);
        Result = false;
    }
    if (!Result)
        FXMLTree->Clear();
    return Result;
}

// --- Work-data elements --------------------------------------------------------

void TCMSIO::WritePhaseElement(TXmlNode Item, const QString& Code, TImportFileVersion Version,
                               const QString& ConPhaseName)
{
    // Phases begin with version 2.0, so older and undefined versions get no element. The test
    // relies on the enumeration listing the versions in ascending order.
    if (Version <= ifv12 || Version == ifvUNDEF)
        return;
    if (Version == ifv20) {
        TXmlNode Phase = Item.AppendChild(u"Phase");
        Phase.SetText(Code);
        if (Code.compare(u"COND", Qt::CaseInsensitive) == 0)
            Phase.SetAttribute(u"ConditionalPhaseName", ConPhaseName);
        return;
    }
    WriteChild(Item, u"PhaseCode", Code);
}

void TCMSIO::WriteNotes(TXmlNode Item, const QStringList& Notes)
{
    for (const QString& Note : Notes)
        if (!Note.trimmed().isEmpty())
            WriteChild(Item, u"Note", Note);
}

// Turns a phase number into what the file's version can hold: nothing up to 1.2, a word from the
// table for 2.0, and a looked-up code after that. FVersion has to be settled before the call.
void TCMSIO::WriteWorkPhase(TXmlNode Item, int PhaseNumber)
{
    static const std::pair<int, const char16_t*> Words[] = {
        {0, u"UNASS"},   {20, u"PREACT"},    {30, u"ISSPLEA"}, {50, u"CMC"},    {70, u"DISCL"},   {80, u"WITNESS"},
        {90, u"EXPERT"}, {100, u"PTR"}, {110, u"TRIPREPC"}, {120, u"TRIAL"}, {130, u"ADRSET"},
    };
    if (FVersion <= ifv12 || FVersion == ifvUNDEF)
        return;
    // Numbers from 1000 are named by the coding bill. Version 2.0 writes the fixed code "COND"
    // with the name as its attribute, while later versions write the name itself as the code.
    if (PhaseNumber >= 1000) {
        const QString Name = kr::PhaseStr(PhaseNumber, WorkUI->CodingBill());
        WritePhaseElement(Item, FVersion == ifv20 ? QStringLiteral("COND") : Name, FVersion, Name);
        return;
    }
    if (FVersion == ifv20) {
        // A number the table does not hold keeps this word: 30 becomes "ISSPLEA", 60 stays
        // "UNASS".
        QString Word = QStringLiteral("UNASS");
        for (const auto& [Number, Text] : Words)
            if (Number == PhaseNumber)
                Word = QString::fromUtf16(Text);
        WritePhaseElement(Item, Word, FVersion, QString());
        return;
    }
    WritePhaseElement(Item, TCodeLookup::GetPhaseCodeFromIndex(PhaseNumber, 2), FVersion, QString());
}

// Pass a null After for the first note, then each returned note in turn; a null node ends the
// walk. After has to be a child of Item, since the search goes on through its siblings.
TXmlNode TCMSIO::NextNoteElement(TXmlNode Item, TXmlNode After)
{
    for (TXmlNode c = After ? After.NextSibling() : Item.FirstChild(); c; c = c.NextSibling())
        if (c.NameIs(u"Note"))
            return c;
    return TXmlNode();
}

// --- Time texts ----------------------------------------------------------------

TImportTimeForm TCMSIO::ImportTimeFormat(const QString& Text)
{
    // The punctuation decides the form: "90" is minutes, "1.5" hours and "1:30" hours and minutes.
    // Signs and spaces are refused, so callers take a minus off first with StripNegativeSign. An
    // empty text counts as minutes.
    bool Point = false, Colon = false;
    int Digits = 0;
    qsizetype LastColon = -1;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c >= u'0' && c <= u'9') {
            // A run of more than nine digits is no time.
            if (++Digits > 9)
                return itfInvalid;
            continue;
        }
        // The limit holds for each run of digits and not for the text as a whole, so the count
        // starts again at a point or colon.
        Digits = 0;
        if (c == u'.') {
            if (Point || Colon)
                return itfInvalid;
            Point = true;
        } else if (c == u':') {
            // One colon only: "1:30:00" is no hours-and-minutes text.
            if (Point || Colon)
                return itfInvalid;
            Colon = true;
            LastColon = i;
        } else {
            return itfInvalid;
        }
    }
    if (Colon) {
        // Exactly two digits must follow the colon: "1:05" passes, "1:5" does not.
        if (Text.size() - LastColon - 1 != 2)
            return itfInvalid;
        // Minutes below 60.
        if (Text.mid(LastColon + 1).toInt() >= 60)
            return itfInvalid;
        return itfHoursMinutes;
    }
    return Point ? itfHours : itfMinutes;
}

// Text that is empty or in no known form gives 0, the same as a real zero, so a caller that must
// tell them apart has to ask ImportTimeFormat first.
int TCMSIO::ImportTimeToMinutes(const QString& Text)
{
    if (Text.isEmpty())
        return 0;
    bool Ok = false;
    switch (ImportTimeFormat(Text)) {
    case itfMinutes: {
        const int m = Text.toInt(&Ok);
        return Ok ? m : 0;
    }
    case itfHours: {
        const double h = Text.toDouble(&Ok);
        // Rounds to the nearest minute: "0.33" is 19.8 minutes and gives 20, "1.25" gives 75.
        return Ok ? int(std::floor(h * 60 + 0.5)) : 0;
    }
    case itfHoursMinutes: {
        const qsizetype Colon = Text.indexOf(u':');
        // Hours may be left out: ":30" is 30 minutes.
        const qint64 h = Colon == 0 ? 0 : Text.left(Colon).toLongLong(&Ok);
        if (Colon > 0 && !Ok)
            return 0;
        const qint64 m = Text.mid(Colon + 1).toInt();
        const qint64 Minutes = h * 60 + m;
        // The sum is formed in 64 bits because nine-digit hours go past an int once multiplied by
        // 60; such a time gives 0 instead of wrapping round.
        return Minutes > std::numeric_limits<int>::max() ? 0 : int(Minutes);
    }
    case itfInvalid: break;
    }
    return 0;
}

// Changes the caller's text: leading spaces go even when there is no minus, and one minus at most
// is removed. " -1:30" becomes "1:30" with true returned.
bool TCMSIO::StripNegativeSign(QString& Text)
{
    qsizetype i = 0;
    while (i < Text.size() && Text[i].isSpace())
        ++i;
    Text.remove(0, i);
    if (Text.startsWith(u'-')) {
        Text.remove(0, 1);
        return true;
    }
    return false;
}

// --- Progress ------------------------------------------------------------------

bool TCMSIO::ItemProgress()
{
    // Each item is counted even when no report is due, so the number shown is right whenever a
    // report comes. Reports are held to one per interval, since a call for every item would slow a
    // large import.
    ++FItemsAdded;
    const double Now = FClock ? FClock() : Karvell->Now();
    if (Now - FLastReportTime < ReportInterval)
        return true;
    return ReportProgress();
}

bool TCMSIO::ReportProgress()
{
    FLastReportTime = FClock ? FClock() : Karvell->Now();
    // Without a handler the answer is true, and otherwise the handler's own answer is passed back
    // to the caller.
    if (!OnProgress)
        return true;
    return OnProgress(QStringLiteral("Processed Item ") + QString::number(FItemsAdded));
}

// --- Rows into the tree -----------------------------------------------------------

bool TCMSIO::TranslateRowsToXML()
{
    // Counts worksheet rows as well as CSV lines, in spite of its name; the error message at the
    // end cites it.
    FCSVLineCount = 0;
    int ItemCount = 0;
    FXMLTree->Clear();
    // The document is written as markup and read once at the end: a tree
    // built element by element costs several times as much for a large
    // file. The version is set in the tree once read.
    TXmlMarkup Doc;
    Doc.Open(u"FilePackage");
    Doc.Attribute(u"PackageName", u"CMS File for Karvell 3");
    Doc.Open(u"FileDetails");
    Doc.Element(u"CMSName", u"X_CMS_System");
    // Written empty to hold its place: the version is only known after the first row has been
    // read.
    Doc.Element(u"CMSVersion", {});
    Doc.Element(u"Customer", {});
    Doc.Element(u"Client", {});
    Doc.Close(u"FileDetails");
    Doc.Open(u"FileData");
    Doc.Open(u"x:WorkBlock");
    Doc.Attribute(u"xmlns:x", u"urn:karvell");
    QString CMSVersion;
    // The latest attendance stays open for the embedded disbursements of
    // later rows; the other disbursements after it wait in Later.
    TXmlMarkup Later;
    bool AttOpen = false;
    const auto CloseAttendance = [&] {
        if (!AttOpen)
            return;
        Doc.Close(u"Attendance");
        Doc.Close(u"WorkItem");
        // Disbursements with no parent can arrive while an attendance is still open. For the rows
        // attendance A, disbursement D1, embedded E1, disbursement D2, E1 goes inside A, while D1
        // and D2 wait and follow A's closed WorkItem in their own order.
        Doc.Append(Later);
        Later.Reset();
        AttOpen = false;
    };

    const bool IsCSV = FFileType == ftCSV;
    TExcelFile* Xls = nullptr;
    int LastRow = 0;
    if (IsCSV) {
        try {
            OpenCSVFile(FFilename);
            // Room for the markup, which is about four times the file; what
            // is never written to is never given memory.
            Doc.Reserve(std::min<qint64>(QFileInfo(FFilename).size() * 5, qint64(1) << 28));
        } catch (const EkrException&) {
            Prompt().ShowMessage(OpenFailed + FFilename + u'\n' + OpenFailedWhy, TPromptKind::Error);
            return false;
        }
    } else {
        // The opening has told the user why it failed.
        Xls = OpenXLSFile(FFilename);
        if (!Xls)
            return false;
        const int Sheet = WorkSheetNumber(*Xls, TheMap->WorkSheetIndex);
        if (Sheet == 0) {
            Close_File();
            Prompt().ShowMessage(QStringLiteral("File does not contain Worksheet ") + QString::number(TheMap->WorkSheetIndex),
                                 TPromptKind::Error);
            return false;
        }
        // The default answer is No, and a refusal ends the import with no further message, since
        // the user made the choice.
        if (Xls->SheetVisibility(Sheet) == TSheetVisibility::Hidden
            && Prompt().Ask(HiddenSheet, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
                   != TPromptAnswer::Yes) {
            Close_File();
            return false;
        }
        Xls->SetActiveSheet(Sheet);
        LastRow = Xls->RowCount();
    }

    QString Error;
    // With a mapping of the user's own, a first field beginning with V is ordinary data and is not
    // tried as a version marker.
    const bool Mapped = FVersion == ifvCustom;
    const bool RoundMinutes = !IsCSV && Karvell->Options().RoundXLSMinutes();
    QStringList Fields;
    QStringList NoteTexts;
    // Entry 0 serves attendances and entry 1 disbursements. A mapping of type imtEither has a
    // second layout for disbursements; for other types both entries are the same.
    TColumnTable Columns[2];
    TkrImportMapping::TNoteColumns NoteColumns[2];
    // The tables are copies taken from TheMap, so this has to run again whenever another layout is
    // loaded into it.
    const auto TakeLayouts = [&] {
        Columns[0] = ColumnTable(TheMap->ColumnDefs);
        Columns[1] = TheMap->MapType == imtEither ? ColumnTable(TheMap->ExtraColumnDefs) : Columns[0];
        NoteColumns[0] = TheMap->NoteColumns(false);
        NoteColumns[1] = TheMap->NoteColumns(true);
    };
    TakeLayouts();
    try {
        while (IsCSV ? !EOFCSVFile() : FCSVLineCount < LastRow) {
            // Counted before the row can be skipped or refused, so an error names the right line
            // even after comments and blank rows.
            ++FCSVLineCount;
            Fields.clear();
            // The row's fields refer to the line's text: it stands for the row.
            QString Line;
            if (IsCSV) {
                Line = ReadlineCSVFile();
                StripBOM(Line);
                qsizetype Blanks = 0;
                while (Blanks < Line.size() && Line[Blanks] == u' ')
                    ++Blanks;
                Line.remove(0, Blanks);
                SplitCSVLine(Line, Fields);
            } else {
                for (const int Col : Xls->RowColumns(FCSVLineCount)) {
                    // Columns absent from the row are filled with empty fields, so that field n -
                    // 1 is column n. A row with cells in columns 1 and 4 gives four fields, the
                    // middle two empty.
                    while (Fields.size() < Col - 1)
                        Fields.append(QString());
                    Fields.append(GetFlexcelString(*Xls, FCSVLineCount, Col, RoundMinutes));
                }
            }
            try {
                // At receives the place of the first field that is not blank, which the caller
                // needs to remove a marker. It equals the number of fields when all are blank.
                const auto FirstField = [&Fields](qsizetype& At) {
                    for (At = 0; At < Fields.size(); ++At) {
                        const QString f = Fields[At].trimmed();
                        if (!f.isEmpty())
                            return f;
                    }
                    return QString();
                };
                qsizetype At = 0;
                QString First = FirstField(At);
                if (First.isEmpty() || TheMap->IsComment(First) || FCSVLineCount < TheMap->StartRow)
                    continue;
                // A first row without a marker counts as version 1.0. Later rows without one take
                // the version already settled.
                TImportFileVersion RowVersion = FVersion == ifvUNDEF ? ifv10 : FVersion;
                if (!Mapped && First.front().toUpper() == u'V') {
                    bool Known = false;
                    for (const TVersionName& n : VersionNames)
                        if (n.Marker && First.compare(QStringView(n.Marker), Qt::CaseInsensitive) == 0) {
                            RowVersion = n.Version;
                            Known = true;
                        }
                    if (!Known)
                        RowError(QStringLiteral("Version number ") + First + QStringLiteral(" not recognized, should be ")
                                 + QStringLiteral("V1.0, V1.1 or V2.0 - V2.3"));
                    // The marker is no part of the item, so the fields after it move left: in
                    // "V2.1,A,..." the A becomes column 1, as in rows without a marker.
                    Fields.removeAt(At);
                    First = FirstField(At);
                }
                // The first row that counts fixes the version for the whole file. A later row may
                // repeat the same marker, but a different one stops the import.
                if (FVersion == ifvUNDEF) {
                    FVersion = RowVersion;
                    CMSVersion = VersionText(RowVersion);
                    // ValidateFile has already loaded the 2.3 layout, so only an older version
                    // needs its own, and the column tables must then be taken afresh before this
                    // same row is read.
                    if (RowVersion < ifv23) {
                        LoadDefaultMapping(RowVersion);
                        TakeLayouts();
                    }
                } else if (FVersion != RowVersion) {
                    RowError(QStringLiteral("Version number error"));
                }
                // A row may hold nothing but the marker; it sets the version and is not counted as
                // an item.
                if (First.isEmpty())
                    continue;

                ++ItemCount;
                // One row can be an attendance and a disbursement at once, so the two are handled
                // one after the other below and not as alternatives.
                const TkrImportMapping::TRowKinds Kinds = TheMap->RowKinds(Fields);
                if (!Kinds.Known())
                    RowError(QStringLiteral("Unknown item type"));
                const auto Field = [&](std::size_t Key, bool Disb) {
                    const int Col = Columns[Disb ? 1 : 0][Key];
                    // Columns count from 1. Column 0 and a column beyond the end of a short row
                    // both read as empty.
                    return Col >= 1 && Col <= Fields.size() ? Fields[Col - 1].trimmed() : QString();
                };
                const auto Phase = [&](TXmlMarkup& Item, bool Disb) {
                    // The newer field wins when a row has both. The version passed on here only
                    // picks the form of the element, PhaseCode or Phase, and is not the file's
                    // version.
                    const QString Code = Field(FieldKey(u"Phase_Code"), Disb);
                    if (!Code.isEmpty()) {
                        WritePhase(Item, Code, ifv21, QString());
                        return;
                    }
                    const QString Old = Field(FieldKey(u"Phase Code"), Disb);
                    if (!Old.isEmpty())
                        WritePhase(Item, Old, ifv20, Field(FieldKey(u"Con. Phase Name"), Disb));
                };
                const auto EntryNo = [&](TXmlMarkup& Item, bool Disb) {
                    const QString Text = Field(FieldKey(u"EntryNo"), Disb);
                    bool Ok = false;
                    // An entry number that is no whole number is left out without an error.
                    Text.toLongLong(&Ok);
                    if (Ok)
                        Item.Element(u"EntryNo", Text);
                };
                const auto Recover = [&](TXmlMarkup& Item, bool Disb) {
                    // The test is for a missing value and not for zero: "0" is written as 0, and
                    // only text that is no number is left out.
                    if (const auto r = Recoverability(Field(FieldKey(u"Recoverability"), Disb)))
                        Item.Element(u"Recoverability", QString::number(*r));
                };
                const auto Notes = [&](TXmlMarkup& Item, bool Disb) {
                    TheMap->GetNotes(Fields, NoteColumns[Disb ? 1 : 0], NoteTexts);
                    for (const QString& Note : std::as_const(NoteTexts))
                        if (!Note.trimmed().isEmpty())
                            Item.Element(u"Note", Note);
                };
                const bool FromV11 = FVersion >= ifv11;
                QString RowTime, RowAmount, RowVAT;
                bool RowHasAtt = false, RowHasDisb = false;

                if (Kinds.Attendance) {
                    // Finishes the attendance before this one and writes out its waiting
                    // disbursements, which keeps items in the order of the rows.
                    CloseAttendance();
                    Doc.Open(u"WorkItem");
                    Doc.Open(u"Attendance");
                    AttOpen = true;
                    TXmlMarkup& Att = Doc;
                    WriteValue(Att, u"Date", Field(FieldKey(u"Date"), false));
                    WriteValue(Att, u"CMSActivity", Field(FieldKey(u"CMSActivity"), false));
                    WriteValue(Att, u"Description", Field(FieldKey(u"Description"), false));
                    WriteValue(Att, u"Part", Field(FieldKey(u"Part"), false));
                    QString Time = Field(FieldKey(u"Time"), false);
                    bool Whole = false;
                    const qint64 Units = Time.toLongLong(&Whole);
                    // A whole number counts the mapping's time units: with 6 minutes to the unit,
                    // "5" becomes "30" and "-5" becomes "-30". "1.5" and "1:30" are no whole
                    // numbers and stay as they are.
                    if (Whole && Units != 0 && std::llabs(Units) <= 999999999)
                        Time = QString::number(Units * TheMap->TimeToMinutes);
                    WriteValue(Att, u"Time", Time);
                    RowTime = Time;
                    RowHasAtt = true;
                    WriteValue(Att, u"FeeEarner", Field(FieldKey(u"Fee Earner"), false));
                    WriteValue(Att, u"Counsel", Field(FieldKey(u"Counsel"), false));
                    WriteValue(Att, u"FE_Initials", Field(FieldKey(u"FE Initials"), false));
                    WriteValue(Att, u"LumpSum", Field(FieldKey(u"Lump Sum"), false));
                    WriteValue(Att, u"Category", Field(FieldKey(u"Category"), false));
                    WriteValue(Att, u"Category2", Field(FieldKey(u"Category2"), false));
                    WriteValue(Att, u"HourlyRate", Field(FieldKey(u"Hourly Rate"), false));
                    if (FromV11) {
                        WriteValue(Att, u"Location", Field(FieldKey(u"Location"), false));
                        WriteValue(Att, u"Party", Field(FieldKey(u"Party"), false));
                    }
                    Phase(Att, false);
                    WriteValue(Att, u"TaskCode", Field(FieldKey(u"Task_Code"), false));
                    WriteValue(Att, u"ActivityCode", Field(FieldKey(u"Activity_Code"), false));
                    EntryNo(Att, false);
                    WriteValue(Att, u"DocRef", Field(FieldKey(u"Doc Ref"), false));
                    Recover(Att, false);
                    const QString Print = Field(FieldKey(u"Print Out"), false).toUpper();
                    // Written for every attendance, unlike the values around it: an empty or
                    // unrecognised answer becomes false.
                    Att.Element(u"PrintOut", Print == u"Y" || Print == u"YES" || Print == u"TRUE" ? u"true" : u"false");
                    WriteValue(Att, u"Enhancement", Field(FieldKey(u"Enhancement"), false));
                    WriteValue(Att, u"LAActivity", Field(FieldKey(u"LA Activity"), false));
                    Notes(Att, false);
                }
                if (Kinds.Disbursement) {
                    const bool Embedded = Kinds.Embedded;
                    // An attendance from this same row also serves as the parent, as it was opened
                    // just above.
                    if (Embedded && !AttOpen)
                        RowError(QStringLiteral("No parent attendance for embedded disbursement"));
                    // Embedded items go straight into the open attendance. Others would end up
                    // inside it as well, so they are put aside in Later until it is closed, or
                    // written directly when none is open.
                    TXmlMarkup& Disb = Embedded || !AttOpen ? Doc : Later;
                    const char16_t* const Holder = Embedded ? u"EmbeddedWorkItem" : u"WorkItem";
                    Disb.Open(Holder);
                    Disb.Open(u"Disbursement");
                    WriteValue(Disb, u"InvoiceDate", Field(FieldKey(u"Date"), true));
                    WriteValue(Disb, u"CMSActivity", Field(FieldKey(u"CMSActivity"), true));
                    WriteValue(Disb, u"Description", Field(FieldKey(u"Description"), true));
                    WriteValue(Disb, u"Part", Field(FieldKey(u"Part"), true));
                    RowAmount = Field(FieldKey(u"Amount"), true);
                    WriteValue(Disb, u"Amount", RowAmount);
                    RowVAT = Field(FieldKey(u"VAT"), true);
                    WriteValue(Disb, u"VAT", RowVAT);
                    RowHasDisb = true;
                    if (FromV11) {
                        WriteValue(Disb, u"Location", Field(FieldKey(u"Location"), true));
                        WriteValue(Disb, u"Party", Field(FieldKey(u"Party"), true));
                    }
                    // These fields are written from version 2.3 on. In files of earlier versions
                    // they are passed over, even where a column bears the name.
                    if (FVersion >= ifv23) {
                        WriteValue(Disb, u"Counsel", Field(FieldKey(u"Counsel"), true));
                        WriteValue(Disb, u"Percentage", Field(FieldKey(u"Percentage"), true));
                        WriteValue(Disb, u"Payee", Field(FieldKey(u"Payee"), true));
                        WriteValue(Disb, u"InvoiceNo", Field(FieldKey(u"Invoice No"), true));
                        WriteValue(Disb, u"DatePaid", Field(FieldKey(u"Date Paid"), true));
                        WriteValue(Disb, u"DisbTypeOther", Field(FieldKey(u"Other Costs Description"), true));
                        WriteValue(Disb, u"DocRef", Field(FieldKey(u"Doc Ref"), true));
                        Recover(Disb, true);
                        WriteValue(Disb, u"DisbGroup", Field(FieldKey(u"Disb Group"), true));
                        WriteValue(Disb, u"DisbType", Field(FieldKey(u"Disb Type"), true));
                        WriteValue(Disb, u"ExpertType", Field(FieldKey(u"Expert Type"), true));
                    }
                    Phase(Disb, true);
                    WriteValue(Disb, u"TaskCode", Field(FieldKey(u"Task_Code"), true));
                    WriteValue(Disb, u"ExpenseCode", Field(FieldKey(u"Expense_Code"), true));
                    EntryNo(Disb, true);
                    Notes(Disb, true);
                    Disb.Close(u"Disbursement");
                    Disb.Close(Holder);
                }

                // The values later steps read as numbers, checked on the row
                // that wrote them (the latest items' values stand unchanged
                // on later rows).
                try {
                    if (RowHasAtt) {
                        QString Time = RowTime;
                        // The sign comes off a copy: ImportTimeFormat knows no sign, while the
                        // element already written and the message keep the text with it.
                        StripNegativeSign(Time);
                        if (ImportTimeFormat(Time) == itfInvalid)
                            RowError(QStringLiteral("Illegal Time Value: \"") + RowTime + u'"');
                    }
                    if (RowHasDisb) {
                        // Only the success of the conversion matters; the amount itself is thrown
                        // away, and the tree keeps the text as it was read.
                        Currency Amount;
                        if (!RowAmount.isEmpty() && !TryStrToMoney(RowAmount, Amount))
                            RowError(QStringLiteral("Illegal Amount Value: \"") + RowAmount + u'"');
                        if (!RowVAT.isEmpty() && !TryStrToMoney(RowVAT, Amount))
                            RowError(QStringLiteral("Illegal VAT Value: \"") + RowVAT + u'"');
                    }
                } catch (const TRowError&) {
                    throw;
                } catch (const std::exception&) {
                    RowError(QStringLiteral("Illegal value - number expected"));
                }
            } catch (const TRowError&) {
                throw;
            } catch (const EkrImportError& E) {
                RowError(E.Message());
            } catch (const std::exception&) {
                RowError(QStringLiteral("CSV File Format Error "));
            }
        }
    } catch (const TRowError& E) {
        Error = E.Message;
    } catch (const EkrImportError& E) {
        // A quoted field open at the end of the file.
        Error = E.Message();
    } catch (const std::exception&) {
        Error = QStringLiteral("CSV File Error ");
    }
    // Reached after success and failure alike, so the input does not stay open behind the error
    // message.
    Close_File();
    if (Error.isEmpty()) {
        // The last attendance has no later one to close it, and its waiting disbursements would be
        // lost without this call.
        CloseAttendance();
        Doc.Close(u"x:WorkBlock");
        Doc.Close(u"FileData");
        Doc.Close(u"FilePackage");
        // Always well-formed: every element written here is closed.
        if (FXMLTree->LoadMarkup(std::move(Doc))) {
            FXMLTree->SetComment(QStringLiteral("Translated from ") + FFilename + QStringLiteral(" - ")
                                 + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            // A custom mapping sets no version text, so the element then stays empty.
            if (!CMSVersion.isEmpty())
                FXMLTree->Root().FindChild(u"FileDetails").FindChild(u"CMSVersion").SetText(CMSVersion);
            return true;
        }
        Error = QStringLiteral("CSV File Error ");
    }
    // The arguments are put into the literal before it is joined to Error. Error can quote text
    // from the file, and a "%1" in there must not be taken for a place marker.
    Prompt().ShowMessage(Error + QStringLiteral(" in line %1, item %2").arg(FCSVLineCount).arg(ItemCount),
                         TPromptKind::Error);
    return false;
}
