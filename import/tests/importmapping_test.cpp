// Import mappings: the default layouts of each version, the row operations
// of the four map types, and the mappings file read and written (the two
// earlier "Version" numbers, bounded numbers, case rules of the element
// names, a damaged or foreign file).

#include "core/framework/krxml.h"
#include "core/framework/win1252.h"
#include "import/cmsio.h"
#include "import/importmapping.h"
#include "tests/support/homefolderscope.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An unreadable file gives empty bytes, the same as an empty file.
QByteArray ReadAll(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test runs on with the failure recorded. Opening with WriteOnly cuts an existing file to
// nothing first.
void WriteAll(const QString& Name, const QByteArray& Bytes)
{
    QFile F(Name);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

// One mapping read from the body of a "Mapping" element.
TkrImportMapping Loaded(const QByteArray& Body)
{
    // The body is wrapped in a root and one Mapping element, and Load is given that element, not
    // the root. An empty body therefore yields a mapping with just its defaults.
    TXmlDocument Doc;
    Doc.LoadFromBytes("<ImportMappings><Mapping>" + Body + "</Mapping></ImportMappings>");
    TkrImportMapping Map;
    Map.Load(Doc.Root().FirstChild());
    return Map;
}

// Column numbers in a mapping count from 1, so the field at index i of the result is column i + 1.
QStringList Row(std::initializer_list<const char*> Fields)
{
    QStringList Result;
    for (const char* f : Fields)
        Result << QString::fromUtf8(f);
    return Result;
}

TEST(ImportMappingDefaults, LayoutsOfEachVersion)
{
    struct Case
    {
        TIMapType Type;
        TImportFileVersion Version;
        qsizetype Columns, ExtraColumns;
    };
    // Only the imtEither layouts for ifv22 and ifv23 fill both lists here. A custom or undefined
    // version has no default layout, so both lists come out empty.
    const Case Cases[] = {
        {imtEither, ifv22, 15, 13},     {imtEither, ifv23, 25, 25},   {imtComposite, ifv23, 36, 0},
        {imtEither, ifvCustom, 0, 0},   {imtEither, ifvUNDEF, 0, 0},  {imtAttendance, ifv10, 12, 0},
        {imtDisbursement, ifv21, 12, 0}, {imtAttendance, ifv21, 14, 0},
    };
    for (const Case& c : Cases) {
        TkrImportMapping Map;
        // Values set beforehand show what LoadDefault touches: the version code is left at ifv12
        // even though another version's layout is loaded, while the name is cleared. A caller that
        // wants the code to follow the layout has to set it itself.
        Map.ImportVersionCode = ifv12;
        Map.MapName = QStringLiteral("old");
        Map.LoadDefault(c.Type, c.Version);
        EXPECT_EQ(Map.ColumnDefs.size(), c.Columns) << int(c.Type) << " " << int(c.Version);
        EXPECT_EQ(Map.ExtraColumnDefs.size(), c.ExtraColumns) << int(c.Type) << " " << int(c.Version);
        // The default columns are numbered 1, 2, 3 and so on without gaps, so an entry's place in
        // the list also gives its column.
        for (qsizetype k = 0; k < Map.ColumnDefs.size(); ++k)
            EXPECT_EQ(Map.ColumnDefs[k].Column, k + 1);
        EXPECT_EQ(Map.ImportVersionCode, ifv12);
        EXPECT_TRUE(Map.MapName.isEmpty());
        EXPECT_TRUE(Map.AddColumnsAsNotes);
        EXPECT_EQ(Map.StartRow, 1);
    }
    // The columns the translation relies on.
    TkrImportMapping Map;
    Map.LoadDefault(imtEither, ifv23);
    // All seven fields hold the same text, so this only requires "Fee Earner" to lie somewhere in
    // columns 1 to 7.
    EXPECT_EQ(Map.GetField(QStringLiteral("Fee Earner"), QStringList(7, QStringLiteral("x")), false), u"x"_qs);
    QStringList Disb(25);
    // Index 16 is column 17. The lookup ignores the case of the field name and trims the value, so
    // the padded text comes back as "Payee Ltd".
    Disb[16] = QStringLiteral("  Payee Ltd ");
    EXPECT_EQ(Map.GetField(QStringLiteral("payee"), Disb, true), QStringLiteral("Payee Ltd"));
    Map.LoadDefault(imtEither, ifv20);
    // Six fields are just enough to reach column 6, where this version keeps "Fee Earner".
    QStringList Att(6);
    Att[5] = QStringLiteral("JS");
    EXPECT_EQ(Map.GetField(QStringLiteral("Fee Earner"), Att, false), QStringLiteral("JS"));
}

TEST(ImportMappingDefaults, FieldLists)
{
    QStringList Composite, All;
    TkrImportMapping::GetCompositeFields(Composite, ifv23);
    ASSERT_EQ(Composite.size(), 36);
    // The 11 names after the first 25 are the cost fields of a composite row. "Amount" comes first
    // at index 25, thus column 26, the position that the composite rows in KindsOfTheFourMapTypes
    // depend on.
    EXPECT_EQ(Composite.mid(25), (QStringList{u"Amount"_qs, u"VAT"_qs, u"Expense_Code"_qs, u"Percentage"_qs,
                                               u"Payee"_qs, u"Invoice No"_qs, u"Date Paid"_qs,
                                               u"Other Costs Description"_qs, u"Disb Group"_qs,
                                               u"Disb Type"_qs, u"Expert Type"_qs}));
    TkrImportMapping::GetAllFields(All, ifv23);
    // One more than the composite list: the extra name, "Con. Phase Name", stands at the end.
    EXPECT_EQ(All.size(), 37);
    EXPECT_EQ(All.back(), u"Con. Phase Name"_qs);
    QStringList Old;
    TkrImportMapping::GetAttendanceFields(Old, ifv12);
    EXPECT_EQ(Old.size(), 12);
    EXPECT_EQ(Old[9], u"Phase Code"_qs);
}

TEST(ImportMappingRows, FieldsNotesAndComments)
{
    TkrImportMapping Map;
    Map.MapType = imtAttendance;
    // "Description" is mapped twice, "Note" twice in different case, and the entries are not in
    // column order, so the checks below can tell list order from column order.
    Map.ColumnDefs = {{u"Description"_qs, 2}, {u"Note"_qs, 4}, {u"Description"_qs, 3}, {u"Time"_qs, 6},
                      {u"note"_qs, 8}};
    // A field mapped twice: the first entry counts; outside the row: empty.
    EXPECT_EQ(Map.GetField(u"description"_qs, Row({"a", " b ", "c", "d", "e"}), false), u"b"_qs);
    // "Time" is mapped to column 6 but the row has five fields; a short row gives an empty text,
    // just as the unmapped "Party" does.
    EXPECT_EQ(Map.GetField(u"Time"_qs, Row({"a", "b", "c", "d", "e"}), false), QString());
    EXPECT_EQ(Map.GetField(u"Party"_qs, Row({"a", "b"}), false), QString());
    // The highest column number in use, not the number of entries, which is five.
    EXPECT_EQ(Map.MaxColumn(false), 8);
    QStringList Notes;
    // Mapped notes come first: column 4 is trimmed to "n4" and the empty column 8 is skipped. Then
    // the columns past the highest mapped one, 8, are added: "9" and "11", with the blank column
    // 10 left out. Unmapped columns before that point, such as 5 and 7, are not notes.
    Map.GetNotes(Row({"1", "2", "3", " n4 ", "5", "6", "7", "", "9", " ", "11"}), Notes, false);
    EXPECT_EQ(Notes, (QStringList{u"n4"_qs, u"9"_qs, u"11"_qs}));
    Map.AddColumnsAsNotes = false;
    // With AddColumnsAsNotes off, column 9 is ignored and only the two mapped notes remain. The
    // list still holds the three notes of the call before, so GetNotes must replace its contents,
    // not append.
    Map.GetNotes(Row({"1", "2", "3", "n4", "5", "6", "7", "n8", "9"}), Notes, false);
    EXPECT_EQ(Notes, (QStringList{u"n4"_qs, u"n8"_qs}));

    EXPECT_FALSE(Map.IsComment(u"comment"_qs));
    // The prefix is compared without regard to case and only with the start of the text, so a
    // one-letter prefix also catches ordinary words such as "Costs".
    Map.CommentPrefix = QStringLiteral("C");
    EXPECT_TRUE(Map.IsComment(u"comment"_qs));
    EXPECT_TRUE(Map.IsComment(u"Costs"_qs));
    EXPECT_FALSE(Map.IsComment(u"A"_qs));
    TkrImportMapping Empty;
    Empty.ColumnDefs.clear();
    EXPECT_EQ(Empty.MaxColumn(false), 0);
}

TEST(ImportMappingRows, KindsOfTheFourMapTypes)
{
    TkrImportMapping Either;
    Either.LoadDefault(imtEither, ifv23);
    TkrImportMapping Composite;
    Composite.LoadDefault(imtComposite, ifv23);
    TkrImportMapping Att;
    Att.LoadDefault(imtAttendance, ifv23);
    TkrImportMapping Disb;
    Disb.LoadDefault(imtDisbursement, ifv23);
    // Composite: "Time" column 5, "Amount" column 26.
    QStringList Both(26), TimeOnly(26), Neither(26);
    // Index 4 is column 5 and index 25 is column 26, so Both has a time and an amount, TimeOnly
    // has just the time, and Neither stays blank.
    Both[4] = TimeOnly[4] = QStringLiteral("30");
    Both[25] = QStringLiteral("12.50");
    struct Case
    {
        const char* Name;
        const TkrImportMapping* Map;
        QStringList Row;
        bool Att, Disb, Embedded;
    };
    // An imtEither map goes by the first letter of the type field, trimmed and in either case: A
    // is attendance, D is disbursement, and E is an embedded disbursement, which counts as a
    // disbursement too. A composite map goes by which of time and amount are filled, so one row
    // can be both kinds. The two single-kind maps accept a row whatever it holds, even a blank one
    // or one marked with the other kind's letter.
    const Case Cases[] = {
        {"either A", &Either, Row({"A"}), true, false, false},
        {"either blank then A", &Either, Row({" Att"}), true, false, false},
        {"either d", &Either, Row({"d"}), false, true, false},
        {"either lower e", &Either, Row({"e"}), false, true, true},
        {"either empty", &Either, Row({""}), false, false, false},
        {"either X", &Either, Row({"X"}), false, false, false},
        {"composite both", &Composite, Both, true, true, true},
        {"composite time", &Composite, TimeOnly, true, false, false},
        {"composite neither", &Composite, Neither, false, false, false},
        {"attendance", &Att, Row({""}), true, false, false},
        {"disbursement", &Disb, Row({"A"}), false, true, false},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(c.Map->IsAttendanceRow(c.Row), c.Att) << c.Name;
        EXPECT_EQ(c.Map->IsDisbursementRow(c.Row), c.Disb) << c.Name;
        EXPECT_EQ(c.Map->IsEmbeddedDisbursementRow(c.Row), c.Embedded) << c.Name;
        // A row is known when at least one kind applies; the empty and "X" rows show the opposite
        // case.
        EXPECT_EQ(c.Map->IsKnownRowType(c.Row), c.Att || c.Disb || c.Embedded) << c.Name;
    }
}

TEST(ImportMappingFile, ElementsAsRead)
{
    struct Case
    {
        const char* Name;
        QByteArray Body;
        TImportFileVersion Version;
        int TimeToMinutes;
        int StartRow;
        int WorkSheetIndex;
    };
    // Each body sets one or two elements and the other expected values are the defaults: ifvUNDEF,
    // 1, 1, 1. TimeIsInHours alone gives a factor of 60, but an explicit TimeToMinutes wins, so
    // true with 6 gives 6. Numbers out of range are moved to the nearest bound, not dropped: a
    // factor of 0 becomes 1 and 1000000000 becomes 1440. The row number 99999999999 does not fit
    // 32 bits and must still end at the upper bound.
    const Case Cases[] = {
        {"version 20 is 2.0", "<Version>20</Version>", ifv20, 1, 1, 1},
        {"version 30 is 2.1", "<Version>30</Version>", ifv21, 1, 1, 1},
        {"version 6 is 2.2", "<Version>6</Version>", ifv22, 1, 1, 1},
        {"unknown version", "<Version>9</Version>", ifvUNDEF, 1, 1, 1},
        {"negative version", "<Version>-1</Version>", ifvUNDEF, 1, 1, 1},
        {"hours", "<TimeIsInHours>true</TimeIsInHours>", ifvUNDEF, 60, 1, 1},
        {"hours and minutes", "<TimeIsInHours>true</TimeIsInHours><TimeToMinutes>6</TimeToMinutes>", ifvUNDEF, 6, 1, 1},
        {"lower-case name", "<timetominutes>15</timetominutes>", ifvUNDEF, 15, 1, 1},
        {"huge time factor", "<TimeToMinutes>1000000000</TimeToMinutes>", ifvUNDEF, 1440, 1, 1},
        {"zero time factor", "<TimeToMinutes>0</TimeToMinutes>", ifvUNDEF, 1, 1, 1},
        {"rows bounded", "<DataStartsAtRow>99999999999</DataStartsAtRow>", ifvUNDEF, 1, 1048576, 1},
        {"row below 1", "<DataStartsAtRow>-5</DataStartsAtRow><WorkSheetIndex>0</WorkSheetIndex>", ifvUNDEF, 1, 1, 1},
        {"sheet 3", "<WorkSheetIndex>3</WorkSheetIndex>", ifvUNDEF, 1, 1, 3},
    };
    for (const Case& c : Cases) {
        const TkrImportMapping Map = Loaded(c.Body);
        EXPECT_EQ(Map.ImportVersionCode, c.Version) << c.Name;
        EXPECT_EQ(Map.TimeToMinutes, c.TimeToMinutes) << c.Name;
        EXPECT_EQ(Map.StartRow, c.StartRow) << c.Name;
        EXPECT_EQ(Map.WorkSheetIndex, c.WorkSheetIndex) << c.Name;
    }
}

TEST(ImportMappingFile, ColumnElements)
{
    // General elements such as maptype are found in any case, but the column prefixes must match
    // exactly, so col_2 and xcol_3 are ignored. Col_0 and Col_x are skipped for want of a usable
    // number.
    const TkrImportMapping Map = Loaded(
        "<MappingName>Firm</MappingName><maptype>either</maptype>"
        "<Col_1>Type</Col_1><col_2>Date</col_2><Col_0>Zero</Col_0><Col_x>Letters</Col_x>"
        "<Col_3>Activity</Col_3><Col_99999999>Far</Col_99999999><Col_16384>Last</Col_16384>"
        "<XCol_2>activity</XCol_2><xcol_3>Lower</xcol_3><Col_+4>Signed</Col_+4>"
        "<AddColumnsAsNotes>false</AddColumnsAsNotes><CommentPrefix>#</CommentPrefix>");
    EXPECT_EQ(Map.MapName, u"Firm"_qs);
    EXPECT_EQ(Map.MapType, imtEither);
    // Column 16384 is kept and 99999999 is dropped, not pulled back to the limit as row numbers
    // are. The field text "Activity" is stored as "CMSActivity", and the XCol_2 entry shows that
    // this holds for lower case as well.
    EXPECT_EQ(Map.ColumnDefs, (TColumnDefs{{u"Type"_qs, 1}, {u"CMSActivity"_qs, 3}, {u"Last"_qs, 16384}}));
    EXPECT_EQ(Map.ExtraColumnDefs, (TColumnDefs{{u"CMSActivity"_qs, 2}}));
    EXPECT_FALSE(Map.AddColumnsAsNotes);
    EXPECT_EQ(Map.CommentPrefix, u"#"_qs);
    // The defaults of a bare element.
    const TkrImportMapping Bare = Loaded("");
    // A mapping without a type element is an attendance mapping, the same result StrToMapType
    // gives for a text it does not know.
    EXPECT_EQ(Bare.MapType, imtAttendance);
    EXPECT_TRUE(Bare.AddColumnsAsNotes);
    EXPECT_TRUE(Bare.ColumnDefs.isEmpty());
}

// For tests that use the default mappings file or expect messages. Both helpers are members, so
// they are in place before the test body runs and last until it has ended.
class ImportMappingFiles : public ::testing::Test
{
public:
    // A fatal failure here makes GoogleTest skip the test body, so nothing is written to the
    // default file without a valid home folder.
    void SetUp() override { ASSERT_TRUE(Home.isValid()); }
    THomeFolderScope Home;
    TScriptedPrompt Prompt;
};

TEST_F(ImportMappingFiles, SavedAndLoaded)
{
    TkrImportMappingList List;
    auto First = std::make_unique<TkrImportMapping>();
    // The ë exists in Windows-1252 and the tick does not, so this one name exercises both ways of
    // writing a character.
    First->MapName = QStringLiteral("Zoë ✓");
    First->MapType = imtEither;
    First->ImportVersionCode = ifvCustom;
    First->StartRow = 3;
    First->TimeToMinutes = 6;
    First->WorkSheetIndex = 2;
    First->AddColumnsAsNotes = false;
    First->CommentPrefix = QStringLiteral("//");
    // Two entries at column 3: the later wins in the file.
    First->ColumnDefs = {{u"Type"_qs, 1}, {u"Date"_qs, 3}, {u"Time"_qs, 3}};
    First->ExtraColumnDefs = {{u"Amount"_qs, 5}};
    // The list owns its mappings. First is empty after the move and must not be used again.
    List.push_back(std::move(First));
    // An untouched mapping with no name; it must survive the round trip and keep its place in the
    // list.
    List.push_back(std::make_unique<TkrImportMapping>());
    ASSERT_TRUE(TkrImportMapping::SaveMappingsToXML(List));

    const QString File = TCMSIO::GetMappingsFileName();
    EXPECT_EQ(QFileInfo(File).fileName(), u"Import Mapping.xml"_qs);
    const QByteArray Bytes = ReadAll(File);
    EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                 "<!--Karvell Import Mappings - Alter at your own risk!-->\n<ImportMappings>"))
        << Bytes.constData();
    // The ë is stored as the single byte EB, while the tick becomes a numeric character reference
    // instead of being lost. The space after \xEB also ends the hex escape in this literal.
    EXPECT_TRUE(Bytes.contains("Zo\xEB &#10003;")) << Bytes.constData();
    EXPECT_EQ(Bytes.count("<Col_3>"), 1);
    EXPECT_TRUE(Bytes.contains("<Col_3>Time</Col_3>"));
    // ifvCustom is stored as 8. The file uses numbers of its own, as the cases in ElementsAsRead
    // show, so the enum's numeric value should not be assumed to match.
    EXPECT_TRUE(Bytes.contains("<Version>8</Version>"));

    TkrImportMappingList Back;
    EXPECT_TRUE(TkrImportMapping::LoadMappingsFromXML(Back));
    ASSERT_EQ(Back.size(), 2u);
    const TkrImportMapping& m = *Back[0];
    EXPECT_EQ(m.MapName, u"Zoë ✓"_qs);
    EXPECT_EQ(m.MapType, imtEither);
    EXPECT_EQ(m.ImportVersionCode, ifvCustom);
    EXPECT_EQ(m.StartRow, 3);
    EXPECT_EQ(m.TimeToMinutes, 6);
    EXPECT_EQ(m.WorkSheetIndex, 2);
    EXPECT_FALSE(m.AddColumnsAsNotes);
    EXPECT_EQ(m.CommentPrefix, u"//"_qs);
    // "Date" does not come back: it shared column 3 with "Time", and the file holds one element
    // for each column. Saving is therefore lossy when two entries have the same column.
    EXPECT_EQ(m.ColumnDefs, (TColumnDefs{{u"Type"_qs, 1}, {u"Time"_qs, 3}}));
    EXPECT_EQ(m.ExtraColumnDefs, (TColumnDefs{{u"Amount"_qs, 5}}));

    QStringList Names;
    TCMSIO::GetMappingNames(Names);
    // Names come in file order, and the unnamed mapping gives an empty entry, so the positions
    // match those in the loaded list.
    EXPECT_EQ(Names, (QStringList{u"Zoë ✓"_qs, QString()}));
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}

TEST_F(ImportMappingFiles, ForeignAndDamagedFiles)
{
    QTemporaryDir Dir;
    const QString Foreign = Dir.filePath(QStringLiteral("foreign.xml"));
    WriteAll(Foreign, "<Anything><Mapping><MappingName>One</MappingName></Mapping><Other/></Anything>");
    TkrImportMappingList List;
    // False reports the unexpected root, yet the Mapping inside is still loaded and the unrelated
    // element is passed over. A caller cannot take false to mean that the list is empty.
    EXPECT_FALSE(TkrImportMapping::LoadMappingsFromXML(List, Foreign));
    ASSERT_EQ(List.size(), 1u);
    EXPECT_EQ(List[0]->MapName, u"One"_qs);

    // A missing file: no mappings, no error.
    EXPECT_TRUE(TkrImportMapping::LoadMappingsFromXML(List, Dir.filePath(QStringLiteral("none.xml"))));
    // The list held one mapping from the load before, so a missing file must clear it as well as
    // return true.
    EXPECT_TRUE(List.empty());

    // Truncated, or too large: an error naming the file, which stays as it was.
    const QString Damaged = Dir.filePath(QStringLiteral("damaged.xml"));
    const QByteArray Truncated = "<ImportMappings><Mapping><MappingName>One</Mapp";
    const QString Large = Dir.filePath(QStringLiteral("large.xml"));
    WriteAll(Damaged, Truncated);
    // The padding alone fills the permitted size and the two tags push it 33 bytes over. The
    // content is well formed, so only the size can cause the error.
    WriteAll(Large, "<ImportMappings>" + QByteArray(TkrImportMapping::MaxFileBytes, ' ') + "</ImportMappings>");
    for (const QString& Name : {Damaged, Large}) {
        try {
            TkrImportMapping::LoadMappingsFromXML(List, Name);
            // Reached only if the load did not throw. Another exception type would not be caught
            // below and would fail the test too.
            ADD_FAILURE() << "no error for " << qPrintable(Name);
        } catch (const EkrImportError& E) {
            EXPECT_TRUE(E.Message().contains(Name)) << qPrintable(E.Message());
        }
    }
    EXPECT_EQ(ReadAll(Damaged), Truncated);

    // The user's file damaged: the names are given up quietly.
    QDir().mkpath(QFileInfo(TCMSIO::GetMappingsFileName()).absolutePath());
    WriteAll(TCMSIO::GetMappingsFileName(), Truncated);
    // The old entry shows that the list is cleared even when loading fails. LoadMappingsFromXML
    // throws for this content, and GetMappingNames must not let that reach its caller.
    QStringList Names{u"stale"_qs};
    TCMSIO::GetMappingNames(Names);
    EXPECT_TRUE(Names.isEmpty());
}

TEST_F(ImportMappingFiles, EntitiesAreNotExpanded)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("entity.xml"));
    const QString Secret = Dir.filePath(QStringLiteral("secret.txt"));
    WriteAll(Secret, "SECRET");
    // The mapping's name is an external entity that points to the other file, so a parser that
    // expanded it would put that file's text into MapName.
    WriteAll(Name, "<?xml version=\"1.0\"?>\n<!DOCTYPE m [<!ENTITY x SYSTEM \"file://" + Secret.toUtf8()
                       + "\">]>\n<ImportMappings><Mapping><MappingName>&x;</MappingName></Mapping></ImportMappings>");
    TkrImportMappingList List;
    // Both outcomes are accepted: refusing the file with an import error, or loading it without
    // the entity's text.
    try {
        TkrImportMapping::LoadMappingsFromXML(List, Name);
    } catch (const EkrImportError&) {
    }
    for (const auto& m : List)
        EXPECT_FALSE(m->MapName.contains(u"SECRET"_qs));
}

TEST_F(ImportMappingFiles, SaveFailureIsReported)
{
    QTemporaryDir Dir;
    // The target is a folder: nothing can be renamed over it.
    const QString Target = Dir.filePath(QStringLiteral("taken"));
    // The subfolder keeps the target from being empty, so it cannot simply be removed as an empty
    // folder to make room for the file.
    ASSERT_TRUE(QDir().mkpath(Target + QStringLiteral("/inside")));
    TkrImportMappingList List;
    List.push_back(std::make_unique<TkrImportMapping>());
    // A failed save returns false and shows one message instead of throwing, unlike a failed load,
    // which throws EkrImportError.
    EXPECT_FALSE(TkrImportMapping::SaveMappingsToXML(List, Target));
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_EQ(Prompt.Messages[0], u"The import mappings file could not be saved. Please check your access "
                                  u"permissions. \n\nAny changes you have made to your mappings will not be saved."_qs);
    // The mappings stay in memory after the failure, so the caller still has them.
    EXPECT_EQ(List.size(), 1u);
}

TEST(ImportMappingNames, MapTypeTexts)
{
    // Each type must survive the trip to text and back, since the mappings file stores the type as
    // text.
    for (TIMapType t : {imtAttendance, imtDisbursement, imtEither, imtComposite})
        EXPECT_EQ(StrToMapType(MapTypeToStr(t)), t);
    EXPECT_EQ(StrToMapType(u"COMPOSITE"_qs), imtComposite);
    // An unknown text falls back to attendance and raises no error, so a misspelt type in a file
    // changes how its rows are read without any notice.
    EXPECT_EQ(StrToMapType(u"whatever"_qs), imtAttendance);
    EXPECT_EQ(MapTypeToStr(imtEither), u"Either"_qs);
}

} // namespace
