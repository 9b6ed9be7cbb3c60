/*
 * Turns the rows of an imported table into named fields and notes, and stores the mappings that
 * say which column holds what. A mapping gets its column lists from LoadDefault or from Load;
 * Layout then picks the list through which GetField, NoteColumns and MaxColumn read a row, and
 * RowKinds builds on GetField to tell what the row is. Columns count from 1 while a row's list
 * counts from 0, so lookups check the range and subtract one. The writer and the reader must agree
 * on element names and on how values are spelled.
 */
#include "import/importmapping.h"

#include "core/framework/filehelpers.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "import/cmsio.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The element names of the mappings file, shared by its reader and writer.
constexpr char16_t RootElement[] = u"ImportMappings";
constexpr char16_t MappingElement[] = u"Mapping";
constexpr char16_t NameElement[] = u"MappingName";
constexpr char16_t VersionElement[] = u"Version";
constexpr char16_t MapTypeElement[] = u"MapType";
constexpr char16_t StartRowElement[] = u"DataStartsAtRow";
// Read but not written: Load turns a true value into a default of 60 for TimeToMinutes, and the
// writer stores that number instead.
constexpr char16_t TimeInHoursElement[] = u"TimeIsInHours";
constexpr char16_t TimeToMinutesElement[] = u"TimeToMinutes";
constexpr char16_t WorkSheetElement[] = u"WorkSheetIndex";
constexpr char16_t NotesElement[] = u"AddColumnsAsNotes";
constexpr char16_t CommentElement[] = u"CommentPrefix";
const QString ColumnPrefix = QStringLiteral("Col_");
// Does not begin with "Col_", so the two prefix tests in Load cannot take one kind of column for
// the other.
const QString ExtraColumnPrefix = QStringLiteral("XCol_");
const QString FileComment = QStringLiteral("Karvell Import Mappings - Alter at your own risk!");

// The order of these lists is data: LoadDefault gives each name the column of its position, so
// "Date" is column 2. Inserting or moving a name shifts the columns after it.
const QStringList Attendance20 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Time"), QStringLiteral("Fee Earner"),
    QStringLiteral("Hourly Rate"), QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase Code"), QStringLiteral("Con. Phase Name"), QStringLiteral("Note")};
const QStringList Attendance21 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Time"), QStringLiteral("Fee Earner"),
    QStringLiteral("Category"), QStringLiteral("Hourly Rate"), QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase_Code"), QStringLiteral("Task_Code"),
    QStringLiteral("Activity_Code"), QStringLiteral("Note")};
// "EntryNo" goes in ahead of "Note", which moves from column 14 to 15.
const QStringList Attendance22 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Time"), QStringLiteral("Fee Earner"),
    QStringLiteral("Category"), QStringLiteral("Hourly Rate"), QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase_Code"), QStringLiteral("Task_Code"),
    QStringLiteral("Activity_Code"), QStringLiteral("EntryNo"), QStringLiteral("Note")};
// "Lump Sum" is column 6 here, so "Fee Earner" and the names after it sit at least one column
// further right than in 2.2.
const QStringList Attendance23 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Time"), QStringLiteral("Lump Sum"),
    QStringLiteral("Fee Earner"), QStringLiteral("Category"), QStringLiteral("Hourly Rate"), QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase_Code"),
    QStringLiteral("Task_Code"), QStringLiteral("Activity_Code"), QStringLiteral("EntryNo"), QStringLiteral("Note"), QStringLiteral("Part"), QStringLiteral("Category2"),
    QStringLiteral("FE Initials"), QStringLiteral("Counsel"), QStringLiteral("Doc Ref"), QStringLiteral("Recoverability"), QStringLiteral("Print Out"),
    QStringLiteral("Enhancement"), QStringLiteral("LA Activity")};

// Spelling matters as well as order: "Phase Code" here and "Phase_Code" in the later lists are
// different fields to SameName, which ignores case but not the underscore.
const QStringList Disbursement20 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Amount"), QStringLiteral("VAT"),
    QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase Code"), QStringLiteral("Con. Phase Name"), QStringLiteral("Note")};
const QStringList Disbursement21 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Amount"), QStringLiteral("VAT"),
    QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase_Code"), QStringLiteral("Task_Code"), QStringLiteral("Expense_Code"), QStringLiteral("Note")};
const QStringList Disbursement22 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Amount"), QStringLiteral("VAT"),
    QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase_Code"), QStringLiteral("Task_Code"), QStringLiteral("Expense_Code"), QStringLiteral("EntryNo"),
    QStringLiteral("Note")};
const QStringList Disbursement23 = {
    QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("CMSActivity"), QStringLiteral("Description"), QStringLiteral("Amount"), QStringLiteral("VAT"),
    QStringLiteral("Location"), QStringLiteral("Party"), QStringLiteral("Phase_Code"), QStringLiteral("Task_Code"), QStringLiteral("Expense_Code"), QStringLiteral("EntryNo"),
    QStringLiteral("Note"), QStringLiteral("Part"), QStringLiteral("Counsel"), QStringLiteral("Percentage"), QStringLiteral("Payee"), QStringLiteral("Invoice No"),
    QStringLiteral("Date Paid"), QStringLiteral("Other Costs Description"), QStringLiteral("Doc Ref"), QStringLiteral("Recoverability"),
    QStringLiteral("Disb Group"), QStringLiteral("Disb Type"), QStringLiteral("Expert Type")};

// A custom mapping is offered the 2.3 fields, while ifvUNDEF and the 1.x versions fall back to
// those of 2.0. The reference is to a list that lives as long as the program.
const QStringList& AttendanceList(TImportFileVersion vers)
{
    switch (vers) {
    case ifv21: return Attendance21;
    case ifv22: return Attendance22;
    case ifv23:
    case ifvCustom: return Attendance23;
    default: return Attendance20;
    }
}

const QStringList& DisbursementList(TImportFileVersion vers)
{
    switch (vers) {
    case ifv21: return Disbursement21;
    case ifv22: return Disbursement22;
    case ifv23:
    case ifvCustom: return Disbursement23;
    default: return Disbursement20;
    }
}

// The one comparison of field names in this code, so that "note" in a mappings file finds "Note".
bool SameName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A whole number of an element's text; none when it is not one.
std::optional<qint64> ReadNumber(const TXmlNode& Node)
{
    if (!Node)
        return std::nullopt;
    bool Ok = false;
    const qint64 Value = Node.Text().trimmed().toLongLong(&Ok);
    return Ok ? std::optional<qint64>(Value) : std::nullopt;
}

// Clamps before narrowing to int, so a huge number cannot wrap round. For StartRow, "-5" gives 1
// and "9999999" gives 1048576, while a missing element, "abc" or a number too long for 64 bits
// gives Default. Low and High must themselves fit an int.
int ReadBounded(const TXmlNode& Parent, QAnyStringView Name, int Default, qint64 Low, qint64 High)
{
    const std::optional<qint64> Value = ReadNumber(Parent.FindChild(Name));
    return Value ? int(std::clamp(*Value, Low, High)) : Default;
}

// Takes the words in any case, then a number: "-1" is true, "0" is false, and "yes" or an empty
// element gives Default.
bool ReadBoolean(const TXmlNode& Parent, QAnyStringView Name, bool Default)
{
    const TXmlNode Node = Parent.FindChild(Name);
    if (!Node)
        return Default;
    const QString Text = Node.Text().trimmed();
    if (Text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (Text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    bool Ok = false;
    const qint64 Number = Text.toLongLong(&Ok);
    return Ok ? Number != 0 : Default;
}

// The column of a "Col_n" name: 0 when the rest is no number in range.
int ColumnOf(const QString& Name, qsizetype PrefixLength)
{
    const QStringView Rest = QStringView(Name).mid(PrefixLength);
    // The digits are checked first because toLongLong would also accept a sign: "Col_12" is column
    // 12, but "Col_+5" is refused. The test below 128 shuts out digits of other scripts, which
    // isDigit accepts.
    if (Rest.isEmpty() || !std::all_of(Rest.begin(), Rest.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return 0;
    bool Ok = false;
    const qint64 Column = Rest.toLongLong(&Ok);
    // The range is tested on the 64-bit value, before the cast. Since columns start at 1, 0 is
    // free to mean "no column", and Load skips such an element.
    return Ok && Column >= 1 && Column <= TkrImportMapping::ColumnLimit ? int(Column) : 0;
}

// The ordinals end at 8, so the older numbers 20 and 30 cannot be mistaken for them: 5 and 30 both
// give ifv21. A missing number or one outside both sets, such as 9, gives ifvUNDEF.
TImportFileVersion VersionOf(std::optional<qint64> Number)
{
    if (!Number)
        return ifvUNDEF;
    // The two numbers earlier releases wrote for 2.0 and 2.1.
    if (*Number == 20)
        return ifv20;
    if (*Number == 30)
        return ifv21;
    if (*Number >= ifvUNDEF && *Number <= ifvCustom)
        return TImportFileVersion(*Number);
    return ifvUNDEF;
}

// Reuses a child that already has the name, so a column number has one element at most. With
// "Date" and then "Time" both at column 3, Col_3 ends up holding "Time".
void WriteNamed(TXmlNode Parent, const QString& Name, const QString& Text)
{
    TXmlNode Node = Parent.FindChild(Name, Qt::CaseSensitive);
    if (!Node)
        Node = Parent.AppendChild(Name);
    Node.SetText(Text);
}

QString MappingsFile(const QString& FileName)
{
    return FileName.isEmpty() ? TCMSIO::GetMappingsFileName() : FileName;
}

} // namespace

// These words are stored in mapping files and compared again by StrToMapType, so changing one
// would make existing files read as attendance. The last return also covers a value outside the
// enumeration.
QString MapTypeToStr(TIMapType Value)
{
    switch (Value) {
    case imtDisbursement: return QStringLiteral("Disbursement");
    case imtEither: return QStringLiteral("Either");
    case imtComposite: return QStringLiteral("Composite");
    case imtAttendance: break;
    }
    return QStringLiteral("Attendance");
}

TIMapType StrToMapType(const QString& Text)
{
    // A new map type has to be added to this list too; otherwise its stored word would be read
    // back as attendance.
    for (TIMapType t : {imtAttendance, imtDisbursement, imtEither, imtComposite})
        if (SameName(Text, MapTypeToStr(t)))
            return t;
    return imtAttendance;
}

QString ImportMappingsSaveFailedMessage()
{
    return QStringLiteral("The import mappings file could not be saved. Please check your access permissions. ")
           + QStringLiteral("\n\nAny changes you have made to your mappings will not be saved.");
}

// Only the layout is custom: ImportVersionCode keeps its initial ifvUNDEF, because LoadDefault
// does not touch it. Until columns are added, GetField finds nothing.
TkrImportMapping::TkrImportMapping()
{
    LoadDefault(imtAttendance, ifvCustom);
}

void TkrImportMapping::Assign(const TkrImportMapping& Source)
{
    if (&Source != this)
        *this = Source;
}

void TkrImportMapping::LoadDefault(TIMapType imaptype, TImportFileVersion vers)
{
    ColumnDefs.clear();
    ExtraColumnDefs.clear();
    MapName.clear();
    MapType = imaptype;
    StartRow = 1;
    TimeToMinutes = 1;
    WorkSheetIndex = 1;
    AddColumnsAsNotes = true;
    CommentPrefix.clear();
    // The settings above are already reset here, so these two versions end with clean defaults and
    // two empty column lists.
    if (vers == ifvUNDEF || vers == ifvCustom)
        return;
    QStringList Fields;
    switch (imaptype) {
    case imtDisbursement: GetDisbursementFields(Fields, vers); break;
    case imtComposite: GetCompositeFields(Fields, vers); break;
    case imtAttendance:
    case imtEither: GetAttendanceFields(Fields, vers); break;
    }
    for (qsizetype k = 0; k < Fields.size(); ++k)
        ColumnDefs.append({Fields[k], int(k) + 1});
    // An either-row mapping needs a second layout because one column can hold different fields: in
    // 2.0, column 5 is "Time" on an attendance row and "Amount" on a disbursement row.
    if (imaptype == imtEither) {
        QStringList Extra;
        GetDisbursementFields(Extra, vers);
        for (qsizetype k = 0; k < Extra.size(); ++k)
            ExtraColumnDefs.append({Extra[k], int(k) + 1});
    }
}

void TkrImportMapping::GetAttendanceFields(QStringList& sl, TImportFileVersion vers)
{
    sl.append(AttendanceList(vers));
}

void TkrImportMapping::GetDisbursementFields(QStringList& sl, TImportFileVersion vers)
{
    sl.append(DisbursementList(vers));
}

// Attendance fields come first, then those disbursement fields whose names are not there yet, so
// shared names get one column. For 2.0 that is the 12 attendance fields plus "Amount" and "VAT",
// which LoadDefault places in columns 13 and 14.
void TkrImportMapping::GetCompositeFields(QStringList& sl, TImportFileVersion vers)
{
    // A copy, since fields are appended to it; the shared list must stay as it is.
    QStringList Fields = AttendanceList(vers);
    for (const QString& d : DisbursementList(vers))
        if (std::none_of(Fields.cbegin(), Fields.cend(), [&](const QString& a) { return SameName(a, d); }))
            Fields.append(d);
    sl.append(Fields);
}

void TkrImportMapping::GetAllFields(QStringList& sl, TImportFileVersion vers)
{
    GetCompositeFields(sl, vers);
    sl.append(QStringLiteral("Con. Phase Name"));
}

// bIsDisb matters for imtEither alone. A pure disbursement mapping keeps its columns in
// ColumnDefs, and its ExtraColumnDefs are not consulted.
const TColumnDefs& TkrImportMapping::Layout(bool bIsDisb) const
{
    return bIsDisb && MapType == imtEither ? ExtraColumnDefs : ColumnDefs;
}

// The first definition with the name decides. When its column lies beyond the row, say column 5 in
// a row of four fields, the answer is empty and later definitions of the same name are not tried.
QString TkrImportMapping::GetField(const QString& fieldname, const QStringList& sl, bool bIsDisb) const
{
    for (const TColumnDef& d : Layout(bIsDisb))
        if (SameName(d.Name, fieldname))
            return d.Column >= 1 && d.Column <= sl.size() ? sl[d.Column - 1].trimmed() : QString();
    return QString();
}

// Searches the layout again on each call; for many rows, call NoteColumns once and pass its result
// to the other overload.
void TkrImportMapping::GetNotes(const QStringList& sl, QStringList& slout, bool bIsDisb) const
{
    GetNotes(sl, NoteColumns(bIsDisb), slout);
}

// The result is a snapshot of one layout: fetch it again after the columns change, and use it for
// rows of the same bIsDisb.
TkrImportMapping::TNoteColumns TkrImportMapping::NoteColumns(bool bIsDisb) const
{
    TNoteColumns Result;
    for (const TColumnDef& d : Layout(bIsDisb))
        if (SameName(d.Name, QStringLiteral("Note")))
            Result.Notes.append(d.Column);
    Result.MaxColumn = MaxColumn(bIsDisb);
    return Result;
}

void TkrImportMapping::GetNotes(const QStringList& sl, const TNoteColumns& Columns, QStringList& slout) const
{
    // slout is emptied before sl is read, so the two must be different lists.
    slout.clear();
    for (const int Column : Columns.Notes)
        if (Column >= 1 && Column <= sl.size()) {
            const QString Text = sl[Column - 1].trimmed();
            if (!Text.isEmpty())
                slout.append(Text);
        }
    if (!AddColumnsAsNotes)
        return;
    // MaxColumn counts from 1, so used as an index it points at the first field past the mapped
    // ones: with 3 the loop starts at column 4. An unmapped gap further left is not collected, and
    // with an empty layout every non-blank field becomes a note.
    for (qsizetype i = Columns.MaxColumn; i < sl.size(); ++i) {
        const QString Text = sl[i].trimmed();
        if (!Text.isEmpty())
            slout.append(Text);
    }
}

bool TkrImportMapping::IsComment(const QString& s) const
{
    // Without the test for an empty prefix every row would count as a comment, because any text
    // starts with the empty string. The row is not trimmed, so a blank ahead of the prefix
    // prevents a match.
    return !CommentPrefix.isEmpty() && s.toUpper().startsWith(CommentPrefix.toUpper());
}

int TkrImportMapping::MaxColumn(bool bIsDisb) const
{
    int Result = 0;
    for (const TColumnDef& d : Layout(bIsDisb))
        Result = std::max(Result, d.Column);
    return Result;
}

QChar TkrImportMapping::TypeLetter(const QStringList& sl) const
{
    // Reads through the attendance layout because the row's kind is not known yet; an either-row
    // mapping therefore needs "Type" in ColumnDefs for both kinds of row.
    const QString Type = GetField(QStringLiteral("Type"), sl, false);
    return Type.isEmpty() ? QChar() : Type.front().toUpper();
}

bool TkrImportMapping::IsAttendanceRow(const QStringList& sl) const
{
    return RowKinds(sl).Attendance;
}

bool TkrImportMapping::IsDisbursementRow(const QStringList& sl) const
{
    return RowKinds(sl).Disbursement;
}

bool TkrImportMapping::IsEmbeddedDisbursementRow(const QStringList& sl) const
{
    return RowKinds(sl).Embedded;
}

bool TkrImportMapping::IsKnownRowType(const QStringList& sl) const
{
    return RowKinds(sl).Known();
}

// The single place that classifies a row; the four questions above only pick from its answer. The
// flags are not exclusive, so callers must not treat them as alternatives.
TkrImportMapping::TRowKinds TkrImportMapping::RowKinds(const QStringList& sl) const
{
    switch (MapType) {
    case imtAttendance: return {true, false, false};
    case imtDisbursement: return {false, true, false};
    case imtEither: {
        const QChar c = TypeLetter(sl);
        // An "E" row is a disbursement and an embedded one at once. Any other letter, or an empty
        // type, leaves all three flags false, so the row is not known.
        return {c == u'A', c == u'D' || c == u'E', c == u'E'};
    }
    case imtComposite: {
        // Composite rows are judged by what is filled in, not by value: "0" counts as present. A
        // row with both "Time" and "Amount" sets all three flags, one with "Time" alone is
        // attendance only.
        const bool Amount = !GetField(QStringLiteral("Amount"), sl, false).isEmpty();
        return {!GetField(QStringLiteral("Time"), sl, false).isEmpty(), Amount, Amount};
    }
    }
    return {};
}

// Missing elements fall back to defaults, so an empty "Mapping" element still gives a usable
// attendance mapping. Call it on a new mapping, or columns from before stay in front and win in
// GetField.
void TkrImportMapping::Load(const TXmlNode& Node)
{
    const TXmlNode Name = Node.FindChild(NameElement);
    MapName = Name ? Name.Text() : QString();
    const TXmlNode Type = Node.FindChild(MapTypeElement);
    MapType = StrToMapType(Type ? Type.Text().trimmed() : QString());
    ImportVersionCode = VersionOf(ReadNumber(Node.FindChild(VersionElement)));
    StartRow = ReadBounded(Node, StartRowElement, 1, 1, StartRowLimit);
    TimeToMinutes = ReadBoolean(Node, TimeInHoursElement, false) ? 60 : 1;
    // Must follow the line above, whose result is its default: a true TimeIsInHours alone gives
    // 60, but a TimeToMinutes of 6 beside it gives 6.
    TimeToMinutes = ReadBounded(Node, TimeToMinutesElement, TimeToMinutes, 1, TimeToMinutesLimit);
    WorkSheetIndex = ReadBounded(Node, WorkSheetElement, 1, 1, std::numeric_limits<int>::max());
    AddColumnsAsNotes = ReadBoolean(Node, NotesElement, true);
    const TXmlNode Comment = Node.FindChild(CommentElement);
    CommentPrefix = Comment ? Comment.Text() : QString();
    // Definitions are kept in document order, on which GetField depends when a name occurs twice.
    for (TXmlNode Child = Node.FirstChild(); Child; Child = Child.NextSibling()) {
        const QString ChildName = Child.Name();
        if (ChildName.startsWith(ColumnPrefix)) {
            if (const int Column = ColumnOf(ChildName, ColumnPrefix.size()))
                ColumnDefs.append({Child.Text(), Column});
        } else if (ChildName.startsWith(ExtraColumnPrefix)) {
            if (const int Column = ColumnOf(ChildName, ExtraColumnPrefix.size()))
                ExtraColumnDefs.append({Child.Text(), Column});
        }
    }
    // Earlier releases called the case-management activity "Activity".
    for (TColumnDefs* Defs : {&ColumnDefs, &ExtraColumnDefs})
        for (TColumnDef& d : *Defs)
            if (SameName(d.Name, QStringLiteral("Activity")))
                d.Name = QStringLiteral("CMSActivity");
}

namespace {

// Shared by MappingsXML and SaveMappingsToXML, so the exported bytes and the saved file have the
// same content. Column elements are told apart by name, not by position.
void BuildMappingsDocument(TXmlDocument& Doc, const TkrImportMappingList& MapList)
{
    TXmlNode Root = Doc.CreateRoot(RootElement);
    Doc.SetComment(FileComment);
    for (const auto& Map : MapList) {
        TXmlNode Node = Root.AppendChild(MappingElement);
        Node.AppendChild(NameElement).SetText(Map->MapName);
        // The ordinal is what VersionOf takes back unchanged: ifv21 is written as 5, not as 30.
        Node.AppendChild(VersionElement).SetText(QString::number(int(Map->ImportVersionCode)));
        Node.AppendChild(MapTypeElement).SetText(MapTypeToStr(Map->MapType));
        Node.AppendChild(StartRowElement).SetText(QString::number(Map->StartRow));
        Node.AppendChild(TimeToMinutesElement).SetText(QString::number(Map->TimeToMinutes));
        Node.AppendChild(WorkSheetElement).SetText(QString::number(Map->WorkSheetIndex));
        Node.AppendChild(NotesElement).SetText(Map->AddColumnsAsNotes ? QStringLiteral("true") : QStringLiteral("false"));
        Node.AppendChild(CommentElement).SetText(Map->CommentPrefix);
        // Written by name: a second entry at one column replaces the first.
        for (const TColumnDef& d : Map->ColumnDefs)
            WriteNamed(Node, ColumnPrefix + QString::number(d.Column), d.Name);
        for (const TColumnDef& d : Map->ExtraColumnDefs)
            WriteNamed(Node, ExtraColumnPrefix + QString::number(d.Column), d.Name);
    }
}

} // namespace

QByteArray TkrImportMapping::MappingsXML(const TkrImportMappingList& MapList)
{
    TXmlDocument Doc;
    BuildMappingsDocument(Doc, MapList);
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
}

bool TkrImportMapping::SaveMappingsToXML(const TkrImportMappingList& MapList, const QString& FileName)
{
    const QString Target = MappingsFile(FileName);
    TXmlDocument Doc;
    BuildMappingsDocument(Doc, MapList);
    // A first save may find no settings folder. The result is not tested here; the answer of
    // SaveToFile decides what the user is told.
    QDir().mkpath(QFileInfo(Target).absolutePath());
    if (!Doc.SaveToFile(Target, TXmlDocument::Encoding::Windows1252, true)) {
        Prompt().ShowMessage(ImportMappingsSaveFailedMessage(), TPromptKind::Error);
        return false;
    }
    return true;
}

bool TkrImportMapping::LoadMappingsFromXML(TkrImportMappingList& MapList, const QString& FileName)
{
    // Cleared before anything can fail, so after an EkrImportError the list is empty rather than
    // holding the previous mappings.
    MapList.clear();
    const QString Source = MappingsFile(FileName);
    QFile File(Source);
    if (!File.exists())
        return true;
    // Leaves the function by throwing, so the code after each call can rely on the check having
    // passed.
    const auto Refuse = [&](const QString& Why) {
        throw EkrImportError(QStringLiteral("The import mappings file \"%1\" could not be read: %2").arg(Source, Why));
    };
    if (!File.open(QIODevice::ReadOnly))
        Refuse(File.errorString());
    // Tested before any byte is read, so an oversized file costs no memory.
    if (File.size() > MaxFileBytes)
        Refuse(QStringLiteral("it is larger than %1 MB").arg(MaxFileBytes / (1024 * 1024)));
    const QByteArray Bytes = ReadAtMost(File, MaxFileBytes + 1);
    TXmlDocument Doc;
    QString Error;
    if (!Doc.TryLoadFromBytes(Bytes, &Error))
        Refuse(Error);
    bool Result = true;
    for (TXmlNode Child = Doc.Root().FirstChild(); Child; Child = Child.NextSibling()) {
        // An unknown element makes the result false but does not stop the loop; the mappings after
        // it are still loaded.
        if (Child.Name() != MappingElement) {
            Result = false;
            continue;
        }
        // A new object for each element, because Load adds to the column lists.
        auto Map = std::make_unique<TkrImportMapping>();
        Map->Load(Child);
        MapList.push_back(std::move(Map));
    }
    return Result;
}
