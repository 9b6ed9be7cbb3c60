// The local settings and their two files: the value forms, every key read
// back as written, files in the older program's form, the folders, the
// window and toolbar elements and the default dock layouts.

#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/win1252.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/utf8.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing file
// shows up as failed content checks in the caller and not as a failure here.
QByteArray ReadAll(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// ASSERT_TRUE only returns from this helper; the calling test carries on after a failed open. The
// QFile destructor closes the file on return, so its bytes are on disk before the caller loads it.
void WriteAll(const QString& Path, const QByteArray& Bytes)
{
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

// A settings document's root, read from bytes.
struct ParsedSettings
{
    explicit ParsedSettings(const QByteArray& Bytes) { Doc.LoadFromBytes(Bytes); }
    TXmlNode Root() const { return Doc.Root(); }
    // The lookup is case-sensitive, so a test using this also checks the exact spelling under
    // which a key is written.
    QString Value(const char* Key) const { return Root().FindChild(Key, Qt::CaseSensitive).Text(); }
    // Nodes from Root() are handles into this document: text set through them appears when Doc is
    // saved, which EveryKeyRoundTrips relies on. They must not be used after the struct is gone.
    TXmlDocument Doc;
};

// Goes straight to SaveSettings on a fresh root, without a file name or the file settings. Two
// objects that give equal bytes here agree on every key that is written, so the tests compare
// whole states this way.
QByteArray SavedSettings(TkrOptions& O)
{
    TXmlDocument Doc;
    O.SaveSettings(Doc.CreateRoot("LocalSettings"));
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

// Calls LoadSettings without going through Load, so neither of the two files is touched. The
// document is destroyed on return, so whatever the options keep from it, window elements included,
// has to outlive it.
void LoadFromBytes(TkrOptions& O, const QByteArray& Bytes)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    O.LoadSettings(Doc.Root());
}

// Each test gets its own temporary folder, removed with the fixture, and its own prompt. Messages
// the settings code shows are collected in Prompt.Messages, so an empty list means that nothing
// was reported.
class LocalSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before every test of the fixture, so within one process it is called repeatedly.
        RegisterCaseFileClasses();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with
        // paths in a folder that does not exist.
        ASSERT_TRUE(Dir.isValid());
    }
    QString Path(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }

    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
};

} // namespace

TEST(SettingValues, TextForms)
{
    struct IntCase
    {
        const char* Text;
        bool Ok;
        int32_t Value;
    };
    // A "$" marks hexadecimal, taken as a 32-bit pattern, so "$FFFFFFFF" is -1, while a leading
    // minus negates: "-$10" is -16. Decimal text has to fit the signed range, so 2147483648 is
    // refused, as are nine hex digits. Blanks around the number are allowed; trailing letters, a
    // lone "$" and the "0x" prefix are not.
    const IntCase Ints[] = {
        {"42", true, 42},           {"-7", true, -7},          {" 15 ", true, 15},
        {"$0A", true, 10},          {"$ff", true, 255},        {"$FFFFFFFF", true, -1},
        {"-$10", true, -16},        {"$00FEF4EE", true, 0x00FEF4EE},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},   {"$123456789", false, 0},  {"12x", false, 0},
        {"", false, 0},             {"$", false, 0},           {"0x10", false, 0},
    };
    for (const IntCase& C : Ints) {
        int32_t Value = 0;
        EXPECT_EQ(kr::TryReadSettingInt(QString::fromLatin1(C.Text), Value), C.Ok) << C.Text;
        if (C.Ok)
            EXPECT_EQ(Value, C.Value) << C.Text;
    }

    struct BoolCase
    {
        const char* Text;
        bool Ok;
        bool Value;
    };
    // The two words count in any letter case. Otherwise the text has to be a number, and anything
    // but zero is true, fractions included.
    const BoolCase Bools[] = {
        {"true", true, true}, {"FALSE", true, false}, {"True", true, true}, {"0", true, false},
        {"-1", true, true},   {"2.5", true, true},    {"yes", false, false}, {"", false, false},
    };
    for (const BoolCase& C : Bools) {
        // Starts as the opposite of the expected value, so a reader that returns true without
        // storing a result fails the check below.
        bool Value = !C.Value;
        EXPECT_EQ(kr::TryReadSettingBool(QString::fromLatin1(C.Text), Value), C.Ok) << C.Text;
        if (C.Ok)
            EXPECT_EQ(Value, C.Value) << C.Text;
    }

    struct MoneyCase
    {
        const char* Text;
        bool Ok;
        int64_t Raw;
    };
    // Raw is the amount times 10000, with halves rounded to the even neighbour: 0.00005 is 0.5 and
    // gives 0, 0.00015 is 1.5 and gives 2, 0.00025 is 2.5 and also gives 2. Exponents are read, so
    // 1.23456E5 is 123456 and gives 1234560000. A comma works as the decimal point; an unfinished
    // exponent or an amount out of range is refused.
    const MoneyCase Money[] = {
        {"12345.6789", true, 123456789}, {"20", true, 200000},     {"17.5", true, 175000},
        {"0.00005", true, 0},            {"0.00015", true, 2},     {"0.00025", true, 2},
        {"1.5E-5", true, 0},             {"2.5E-4", true, 2},      {"1.23456E5", true, 1234560000},
        {"-4.5e1", true, -450000},       {"1,5", true, 15000},     {"abc", false, 0},
        {"1e", false, 0},                {"1E99", false, 0},
    };
    for (const MoneyCase& C : Money) {
        Currency Value;
        EXPECT_EQ(kr::TryReadSettingCurrency(QString::fromLatin1(C.Text), Value), C.Ok) << C.Text;
        if (C.Ok)
            EXPECT_EQ(Value.Raw(), C.Raw) << C.Text;
    }

    // Money is written exactly, four places at most, no trailing zeros.
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("R");
    const struct
    {
        int64_t Raw;
        const char* Text;
    } Written[] = {{123456789, "12345.6789"}, {200000, "20"}, {175000, "17.5"}, {-1, "-0.0001"}, {0, "0"}};
    for (const auto& W : Written) {
        // Every pass writes under the same name, so the check below also needs the lookup to give
        // the newest text and not that of an earlier pass.
        kr::WriteSettingCurrency(Root, "M", Currency::FromRaw(W.Raw));
        EXPECT_EQ(Root.FindChild("M").Text(), QString::fromLatin1(W.Text));
    }
    // Colours are written as "$" and eight upper-case hex digits. The named colour clWindow is
    // written as a plain colour value, not as a name or its own constant.
    kr::WriteSettingColor(Root, "C", clWindow);
    EXPECT_EQ(Root.FindChild("C").Text(), Q("$00FFFFFF"));
    kr::WriteSettingColor(Root, "C", 0x00FEF4EE);
    EXPECT_EQ(Root.FindChild("C").Text(), Q("$00FEF4EE"));
}

TEST(SettingValues, PercentEnvironmentExpansion)
{
    qputenv("KR_SETTINGS_TEST_HOME", "/home/costs");
    // Removed explicitly, so that the case below does not depend on the environment the tests are
    // started from.
    qunsetenv("KR_SETTINGS_TEST_UNSET");
    const struct
    {
        const char* Text;
        const char* Expanded;
    } Cases[] = {
        {"%KR_SETTINGS_TEST_HOME%/Files/", "/home/costs/Files/"},
        {"a%KR_SETTINGS_TEST_UNSET%b", "a%KR_SETTINGS_TEST_UNSET%b"},
        {"50%/%KR_SETTINGS_TEST_HOME%", "50%//home/costs"},
        {"%%", "%%"},
        {"100%", "100%"},
        {"%KR_SETTINGS_TEST_HOME%%KR_SETTINGS_TEST_HOME%", "/home/costs/home/costs"},
    };
    // Only a set variable between two percent signs is replaced; everything else stays as typed.
    // In "50%/%KR_SETTINGS_TEST_HOME%" the first sign pairs with no known name, and the second one
    // must still be able to open a name. "%%" is not shortened to a single sign.
    for (const auto& C : Cases)
        EXPECT_EQ(kr::ExpandPercentEnvironment(Q(C.Text)), Q(C.Expanded)) << C.Text;
}

// Every key written is read back: each value of a saved file is changed to
// another valid one, and a fresh object loading that file writes the
// changed values again.
TEST_F(LocalSettings, EveryKeyRoundTrips)
{
    TkrOptions Defaults;
    ParsedSettings Saved(SavedSettings(Defaults));
    const QStringList MoneyKeys{Q("DefaultVATRate"), Q("DraftsmansMinFee"), Q("MileageRate")};
    // These keys hold child elements instead of a plain text, so the loop leaves them alone.
    // GridFont is changed child by child after it.
    const QStringList Composite{Q("MRU"), Q("BudgetMRU"), Q("Toolbars"), Q("AdvToolbarPositions"),
                                Q("AdvToolbarPositionsBM"), Q("GridFont"), Q("NarrativeFont")};
    int Changed = 0;
    // Walks the saved document itself, so a key added to the settings is covered without a change
    // here, as long as its value fits one of the forms below.
    for (TXmlNode Key = Saved.Root().FirstChild(); Key; Key = Key.NextSibling()) {
        const QString Name = Key.Name();
        if (Composite.contains(Name))
            continue;
        const QString Text = Key.Text();
        int32_t Number = 0;
        QString NewText;
        // The order of the cases matters. Money comes first because a text such as "20" also reads
        // as an integer. "$" values come before the integer case because TryReadSettingInt accepts
        // them too, and they would then be replaced by decimal text. The delimiters "-./" are in
        // ascending order, the order in which the set is written, so the bytes can match. The last
        // case mixes characters of the code page with ones that XML has to escape.
        if (MoneyKeys.contains(Name))
            NewText = Q("12345.6789");
        else if (Name == u"DateDelimiters")
            NewText = Q("-./");
        else if (Text.startsWith(u'$'))
            NewText = Q("$00123456");
        else if (Text == u"true" || Text == u"false")
            NewText = Text == u"true" ? Q("false") : Q("true");
        else if (kr::TryReadSettingInt(Text, Number))
            NewText = QString::number(Number + 1);
        else
            NewText = Q("Jos\u00e9 \u2013 \u00a3 & <Costs>");
        Key.SetText(NewText);
        ++Changed;
    }
    // Guards against an empty or short document, with which the loop would change little and the
    // comparison below would prove little.
    EXPECT_GT(Changed, 100);
    TXmlNode Font = Saved.Root().FindChild("GridFont");
    Font.FindChild("Name").SetText(Q("Times New Roman"));
    Font.FindChild("Size").SetText(Q("11"));
    Font.FindChild("Italic").SetText(Q("true"));
    const QByteArray Changed1252 = Saved.Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);

    TkrOptions Reloaded;
    LoadFromBytes(Reloaded, Changed1252);
    // A key that is written but not read would come back with its initial value and make the bytes
    // differ. The checks after this one make sure that the values also reach the getters.
    EXPECT_EQ(SavedSettings(Reloaded), Changed1252);
    EXPECT_EQ(Reloaded.DefaultVATRate(), Currency::FromRaw(123456789));
    EXPECT_EQ(Reloaded.GridFont().Name, Q("Times New Roman"));
    EXPECT_TRUE(Reloaded.GridFont().Italic);
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join(u'\n').toStdString();
}

TEST_F(LocalSettings, OlderFileInWindows1252WithMixedCaseNames)
{
    // The escapes are single Windows-1252 bytes: A3 is the pound sign, E9 the accented e and 96
    // the dash. The blank or "<" after each one also ends the hex escape in the C++ literal.
    const QByteArray File =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<!--Karvell Local Settings - Alter at your own risk!-->\r\n"
        "<localsettings>\r\n"
        "  <interpretUNITS>$0A</interpretUNITS>\r\n"
        "  <CurrencySymbol>\xA3</CurrencySymbol>\r\n"
        "  <DraftsmansName>Jos\xE9 \x96 Costs</DraftsmansName>\r\n"
        "  <DraftsmansFirm></DraftsmansFirm>\r\n"
        "  <PendingWorkUsePArtyShortcuts>TRUE</PendingWorkUsePArtyShortcuts>\r\n"
        "  <GRIDSELECTION>$00ABCDEF</GRIDSELECTION>\r\n"
        "  <DateDelimiters>-</DateDelimiters>\r\n"
        "  <CCView>3</CCView>\r\n"
        "  <CCViewType>7</CCViewType>\r\n"
        "  <VerifySavedFiles>1</VerifySavedFiles>\r\n"
        "  <ColourFE>maybe</ColourFE>\r\n"
        "  <DefaultVATRate>17.5</DefaultVATRate>\r\n"
        "  <MileageRate>4.75E1</MileageRate>\r\n"
        "  <GridFont><Name>Tahoma</Name><Bold>True</Bold></GridFont>\r\n"
        "  <MRU><Count>3</Count><Item0>/cases/a.krxd</Item0><Item2>/cases/c.krxd</Item2></MRU>\r\n"
        "  <Toolbars><TBIconSize>$2</TBIconSize><KR2Toolbars>true</KR2Toolbars></Toolbars>\r\n"
        "  <AdvToolbarPositions>\r\n"
        "    <1>[KR4TOOLBARS]</1>\r\n"
        "    <2></2>\r\n"
        "    <3>MainFileBar.Row=2</3>\r\n"
        "  </AdvToolbarPositions>\r\n"
        "</localsettings>\r\n";
    TkrOptions O;
    // Both are set away from their initial values first, so the checks after loading can tell a
    // missing key that resets its value (Autosave) from one that leaves it alone (ShowHints).
    O.SetAutosave(false);
    O.SetShowHints(false);
    LoadFromBytes(O, File);

    EXPECT_EQ(O.InterpretUnits(), 10);
    EXPECT_EQ(O.CurrencySymbol(), Q("\u00a3"));
    EXPECT_EQ(O.DraftsmansName(), Q("Jos\u00e9 \u2013 Costs"));
    EXPECT_EQ(O.DraftsmansFirm(), QString()); // present and empty
    EXPECT_TRUE(O.PendingWindowUsePartyShortCuts());
    EXPECT_EQ(O.GridSelection(), 0x00ABCDEFu);
    EXPECT_EQ(O.DateDelimiters(), Q("-"));
    EXPECT_TRUE(O.IsDateDelimiter(u'-'));
    EXPECT_FALSE(O.IsDateDelimiter(u'/'));
    // "CCView" counts from one and wins over "CCViewType": 3 gives view 2, and the 7 is ignored.
    EXPECT_EQ(O.CCViewType(), 2);
    EXPECT_TRUE(O.VerifySavedFiles());
    EXPECT_TRUE(O.ColourFE()); // unreadable: the key's default
    EXPECT_EQ(O.DefaultVATRate(), Currency::FromRaw(175000));
    EXPECT_EQ(O.mileageRate(), Currency::FromRaw(475000));
    EXPECT_EQ(O.GridFont().Name, Q("Tahoma"));
    // The font element is there but has no Size, so only the name and the bold flag come from the
    // file.
    EXPECT_EQ(O.GridFont().Size, 14);
    EXPECT_TRUE(O.GridFont().Bold);
    EXPECT_EQ(O.NarrativeFont().Size, 8); // absent: kept
    // Count sets the length of the list. The missing Item1 becomes an empty entry, so the later
    // item keeps its position.
    EXPECT_EQ(O.PellordMRU(), (QStringList{Q("/cases/a.krxd"), QString(), Q("/cases/c.krxd")}));
    EXPECT_TRUE(O.BudgetMRU().isEmpty());
    EXPECT_EQ(O.TBIconSize(), isLarge);
    // Loading leaves this off although the file holds "true".
    EXPECT_FALSE(O.KR2Toolbars());
    EXPECT_EQ(O.TBIniFile(), (QStringList{Q("[KR4TOOLBARS]"), QString(), Q("MainFileBar.Row=2")}));
    EXPECT_TRUE(O.TBIniFileBM().isEmpty()); // absent: empty, not the default

    // Missing keys: the If-missing values, which differ from the initial
    // ones for the autosave interval and the text-in-date warning.
    EXPECT_EQ(O.AutosaveTime(), 1);
    EXPECT_TRUE(O.Autosave());
    EXPECT_TRUE(O.BeepTextInDate());
    EXPECT_TRUE(O.PreventTextInDate());
    EXPECT_FALSE(O.ShowHints()); // "current" keys keep the value held
    EXPECT_TRUE(Prompt.Messages.isEmpty());

    // Saving writes the set in ascending order and the text back in 1252.
    ParsedSettings Saved(SavedSettings(O));
    EXPECT_EQ(Saved.Value("DateDelimiters"), Q("-"));
    EXPECT_TRUE(SavedSettings(O).contains("<DraftsmansName>Jos\xE9 \x96 Costs</DraftsmansName>"));
    TkrOptions Fresh;
    EXPECT_EQ(ParsedSettings(SavedSettings(Fresh)).Value("DateDelimiters"), Q("./:"));

    // A "CCView" of 0 means the first view; without it "CCViewType" counts.
    TkrOptions Older;
    // The empty "Toolbars" element is needed in these short documents: without it, loading stops
    // at that point and reports an error.
    LoadFromBytes(Older, "<L><CCView>0</CCView><CCViewType>5</CCViewType><Toolbars/></L>");
    EXPECT_EQ(Older.CCViewType(), 0);
    // Without "CCView" the older key is taken as it stands, with nothing subtracted. The missing
    // PreventTextInDate takes the value read for BeepTextInDate: false here, and true in the file
    // above, where both were missing.
    LoadFromBytes(Older, "<L><CCViewType>5</CCViewType><BeepTextInDate>false</BeepTextInDate><Toolbars/></L>");
    EXPECT_EQ(Older.CCViewType(), 5);
    EXPECT_FALSE(Older.PreventTextInDate());
}

TEST_F(LocalSettings, NoFilesGiveInitialValuesAndSavingWritesEveryKey)
{
    TkrOptions O;
    // The file settings path and the default folders have to be set before Load, which reads that
    // file as well and uses the folders when it is not there.
    O.SetFileSettingsPath(Path("File Settings.xml"));
    O.SetDefaultFolders({Path("Karvell Files/"), Path("Karvell Files/Program Templates/"),
                         Path("Karvell Files/Backups/")});
    O.Load(Path("Local Settings.xml"));
    // Files that do not exist are a normal first start and are not reported, unlike files that
    // exist but cannot be read.
    EXPECT_TRUE(Prompt.Messages.isEmpty());
    EXPECT_EQ(O.TBIniFile(), TkrOptions::DefaultToolbarPositions(false));
    EXPECT_EQ(O.TBIniFileBM(), TkrOptions::DefaultToolbarPositions(true));
    EXPECT_EQ(O.BackupsPath(), Path("Karvell Files/Backups/"));
    EXPECT_EQ(O.ImportPath(), Path("Karvell Files/"));
    EXPECT_EQ(O.ExportedDocumentsLocation(), edlDefinedPath);
    EXPECT_TRUE(QFileInfo(Path("Karvell Files/Program Templates")).isDir());
    // These are the initial values, used when there is no file at all. A file that merely lacks
    // the keys gives 1 and true instead, as the test above shows.
    EXPECT_EQ(O.AutosaveTime(), 15);
    EXPECT_FALSE(O.BeepTextInDate());

    ASSERT_TRUE(O.Save());
    const QByteArray Local = ReadAll(Path("Local Settings.xml"));
    EXPECT_TRUE(Local.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                 "<!--Karvell Local Settings - Alter at your own risk!-->\n<LocalSettings>"))
        << Local.left(200).constData();
    EXPECT_TRUE(Local.contains("<CurrencySymbol>\xA3</CurrencySymbol>"));
    EXPECT_TRUE(Local.contains("<DefaultVATRate>20</DefaultVATRate>"));
    EXPECT_TRUE(Local.contains("<GridBackground>$00FFFFFF</GridBackground>"));
    EXPECT_FALSE(Local.contains("AdvancedPhraseEditor"));
    // The folders are written to the file settings only, not to the local settings.
    EXPECT_FALSE(Local.contains("DocsPath"));
    ParsedSettings Files(ReadAll(Path("File Settings.xml")));
    EXPECT_EQ(Files.Root().Name(), Q("LocalFileSettings"));
    EXPECT_EQ(Files.Value("BackupsPath"), Path("Karvell Files/Backups/"));
    EXPECT_EQ(Files.Value("ExportedDocumentsLocation"), Q("1"));
    EXPECT_EQ(Files.Root().ChildCount(), 6);

    // Read back, the file gives the same file again.
    TkrOptions Again;
    // No default folders are given to this object, so the backup folder compared below can only
    // come from the saved file.
    Again.SetFileSettingsPath(Path("File Settings.xml"));
    Again.Load(Path("Local Settings.xml"));
    EXPECT_EQ(SavedSettings(Again), SavedSettings(O));
    EXPECT_EQ(Again.ActualBackupsPath(), O.ActualBackupsPath());
    EXPECT_TRUE(Prompt.Messages.isEmpty());

    // The phrase editor switch is written only when on.
    O.SetAdvancedPhraseEditor(true);
    EXPECT_EQ(ParsedSettings(SavedSettings(O)).Value("AdvancedPhraseEditor"), Q("true"));
}

// "Local Settings.xml" keeps every character typed into it, through the
// file itself: one within the code page gives Windows-1252 bytes as before,
// one outside it reads back the same.
TEST_F(LocalSettings, TextsOutsideTheCodePageReadBackFromTheFile)
{
    for (const char16_t* T : {u"\u20ac", u"\u0141", u"\u0151", u"\u2192", u"\U0001F600"}) {
        const QString Firm = Q("Costs ") + QString::fromUtf16(T);
        TkrOptions O;
        // All passes share one file, so from the second pass on this also reads back the previous
        // pass's text before it is replaced.
        O.Load(Path("Local Settings.xml"));
        O.SetDraftsmansFirm(Firm);
        ASSERT_TRUE(O.Save());
        const QByteArray Local = ReadAll(Path("Local Settings.xml"));
        EXPECT_TRUE(Local.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
        // The euro sign is the only one of these characters with a place in Windows-1252, byte 80.
        // For the others that byte must not appear, since it would turn the text into a euro sign.
        EXPECT_EQ(Local.contains("Costs \x80"), T[0] == u'\u20ac');
        TkrOptions Again;
        Again.Load(Path("Local Settings.xml"));
        EXPECT_EQ(Again.DraftsmansFirm(), Firm);
        EXPECT_EQ(SavedSettings(Again), SavedSettings(O));
    }
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}

TEST_F(LocalSettings, UnreadableFilesKeepWhatWasReadAndSay)
{
    // No "Toolbars": read up to there, then the load message.
    WriteAll(Path("no toolbars.xml"), "<LocalSettings><NoOfBackups>4</NoOfBackups>"
                                      "<MRU><Count>1</Count><Item0>x.krxd</Item0></MRU>"
                                      "<AdvToolbarPositions><1>A=1</1></AdvToolbarPositions></LocalSettings>");
    // This file is valid, to show that a failure in the local settings does not keep the file
    // settings from being read.
    WriteAll(Path("files.xml"), "<LocalFileSettings><ImportPath>" + Path("imports").toUtf8()
                                    + "</ImportPath></LocalFileSettings>");
    TkrOptions O;
    O.SetFileSettingsPath(Path("files.xml"));
    O.Load(Path("no toolbars.xml"));
    // Each message names the file kept in place of the one that could not be read.
    const auto Kept = [&](const QString& Stem) {
        // The name of the kept file has a part that varies, so it is looked up by wildcard. Unless
        // exactly one file matches, the lambda returns a text that no message contains, and the
        // comparison fails.
        const QStringList Aside = QDir(Dir.path()).entryList({Stem + Q(" (unreadable *).xml")});
        return Aside.size() == 1 ? Q(" The file as it was is kept as \"") + Dir.filePath(Aside.first()) + u'"' + u'.'
                                 : Q("no one file kept aside");
    };
    EXPECT_EQ(Prompt.Messages,
              QStringList{Q("Error loading local settings - using defaults instead.") + Kept(Q("no toolbars"))});
    EXPECT_EQ(O.NoOfBackups(), 4);
    EXPECT_EQ(O.PellordMRU(), QStringList{Q("x.krxd")});
    EXPECT_TRUE(O.Toolbars().empty());
    // The positions are in the file but are read after "Toolbars", where loading stopped, so they
    // never arrive.
    EXPECT_TRUE(O.TBIniFile().isEmpty());
    EXPECT_EQ(O.ActualImportPath(), Path("imports/")); // the file settings are still read
    EXPECT_TRUE(QFileInfo(Path("imports")).isDir());

    // Not XML at all, either file.
    Prompt.Messages.clear();
    // The document breaks off inside a tag, so nothing of it is used: the backup count stays at
    // the 4 read earlier and does not become 3.
    WriteAll(Path("broken.xml"), "<LocalSettings><NoOfBackups>3</NoOf");
    WriteAll(Path("files.xml"), "\xFF\xFE<");
    O.Load(Path("broken.xml"));
    EXPECT_EQ(Prompt.Messages,
              (QStringList{Q("Error loading local settings - using defaults instead.") + Kept(Q("broken")),
                           Q("Error loading file settings - using defaults instead.") + Kept(Q("files"))}));
    EXPECT_EQ(O.NoOfBackups(), 4);
    EXPECT_EQ(O.ActualImportPath(), Path("imports/"));
}

TEST_F(LocalSettings, AFailedWriteIsReportedAndTheOldFileKept)
{
    TkrOptions O;
    // A folder with something in it stands where the file settings should be written, so that
    // write has to fail. The inner folder shows afterwards that nothing was removed to make room.
    ASSERT_TRUE(QDir().mkpath(Path("taken/inner")));
    O.SetFileSettingsPath(Path("taken"));
    O.SetFileName(Path("Local Settings.xml"));
    WriteAll(Path("Local Settings.xml"), "old");
    O.SetNoOfBackups(3);
    // The result is false if either file fails, but the two are written independently: the local
    // settings still replace "old" with the new content.
    EXPECT_FALSE(O.Save());
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_TRUE(Prompt.Messages[0].startsWith(Q("Error saving file settings"))) << Prompt.Messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(Path("taken/inner")).isDir());
    EXPECT_EQ(ParsedSettings(ReadAll(Path("Local Settings.xml"))).Value("NoOfBackups"), Q("3"));

    Prompt.Messages.clear();
    O.SetFileName(Path("missing folder/Local Settings.xml"));
    // With an empty path the file settings are not written at all, so the one message below comes
    // from the local settings, whose folder does not exist.
    O.SetFileSettingsPath(QString());
    EXPECT_FALSE(O.Save());
    EXPECT_EQ(Prompt.Messages.size(), 1);
    // A failed save leaves no partly written or temporary file behind.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{Q("Local Settings.xml")});
}

TEST_F(LocalSettings, FoldersKeepTheirFormAndExpandOnReading)
{
    qputenv("KR_SETTINGS_TEST_ROOT", Dir.path().toUtf8());
    TkrOptions O;
    O.SetFileSettingsPath(Path("File Settings.xml"));
    O.SetFileName(Path("Local Settings.xml"));
    // The setter adds the closing slash and creates the expanded folder, but keeps the text as
    // typed. ActualDocsPath returns that text and DocsPath the expanded one, and the file gets the
    // unexpanded form, so it still follows the variable later.
    O.SetDocsPath(Q("%KR_SETTINGS_TEST_ROOT%/Case Files"));
    EXPECT_EQ(O.ActualDocsPath(), Q("%KR_SETTINGS_TEST_ROOT%/Case Files/"));
    EXPECT_EQ(O.DocsPath(), Path("Case Files/"));
    EXPECT_TRUE(QFileInfo(Path("Case Files")).isDir());
    ASSERT_TRUE(O.Save());
    EXPECT_EQ(ParsedSettings(ReadAll(Path("File Settings.xml"))).Value("DocsPath"),
              Q("%KR_SETTINGS_TEST_ROOT%/Case Files/"));

    // Older local settings files held the folders too; absent ones stay.
    LoadFromBytes(O, "<L><ImportPath>" + Path("Old Imports").toUtf8() + "</ImportPath>"
                     "<ExportedDocumentsLocation>0</ExportedDocumentsLocation><Toolbars/></L>");
    EXPECT_EQ(O.ActualImportPath(), Path("Old Imports/"));
    EXPECT_TRUE(QFileInfo(Path("Old Imports")).isDir());
    EXPECT_EQ(O.ExportedDocumentsLocation(), edlSameAsFile);
    EXPECT_EQ(O.ActualDocsPath(), Q("%KR_SETTINGS_TEST_ROOT%/Case Files/"));

    // A folder that cannot be made is reported and kept.
    WriteAll(Path("plain file"), "x");
    // The parent is an ordinary file, so no folder can be created below it.
    O.SetBackupsPath(Path("plain file/Backups"));
    EXPECT_EQ(Prompt.Messages,
              QStringList{Q("Error creating backup directory \"") + Path("plain file/Backups/") + u'"'});
    EXPECT_EQ(O.ActualBackupsPath(), Path("plain file/Backups/"));
    // An emptied folder stays empty (backups beside the case file), never
    // the root folder.
    Prompt.Messages.clear();
    O.SetBackupsPath(QString());
    EXPECT_EQ(O.ActualBackupsPath(), QString());
    EXPECT_EQ(O.BackupsPath(), QString());
    EXPECT_TRUE(Prompt.Messages.isEmpty());

    // Exported documents: the defined folder, or beside a saved case file.
    O.SetExportedDocumentsPath(Path("Exports"));
    O.SetExportedDocumentsLocation(edlSameAsFile);
    TCurrent Now;
    // The previous object is put back at the end of the test. Now is a local variable, so leaving
    // it installed would leave a pointer to a destroyed object for later tests.
    TCurrent* Before = InstallCurrent(&Now);
    EXPECT_EQ(O.ExportedDocumentsPath(), Path("Exports/"));
    TFile* File = Now.NewFile();
    // A new case file has no name yet and so no folder of its own, and the defined folder is used
    // although the setting says beside the file.
    EXPECT_EQ(O.ExportedDocumentsPath(), Path("Exports/"));
    File->DiskFileProperties()->SetFileNameFull(Path("Case Files/Smith.krxd"));
    EXPECT_EQ(O.ExportedDocumentsPath(), Path("Case Files/"));
    O.SetExportedDocumentsLocation(edlDefinedPath);
    EXPECT_EQ(O.ExportedDocumentsPath(), Path("Exports/"));
    InstallCurrent(Before);
}

TEST_F(LocalSettings, WindowEntries)
{
    // Besides plain entries this holds one without a window name, two names that loading changes,
    // "Main Form" to "Main Toolbar" and "Totals Window" to "Control Centre", each followed by an
    // entry that already has the new name, and an element name that strict XML would not allow.
    const QByteArray File = "<LocalSettings><Windows>"
                            "<MainForm><WindowName>Main Form</WindowName><Width>800</Width>"
                            "<Grids><FeeEarnerGrid><Name>FeeEarnerGrid</Name><Font><Size>9</Size></Font>"
                            "</FeeEarnerGrid></Grids></MainForm>"
                            "<Empty/>"
                            "<MainToolbar><WindowName>Main Toolbar</WindowName><Width>1</Width></MainToolbar>"
                            "<TotalsWindow><WindowName>Totals Window</WindowName><DPI>120</DPI></TotalsWindow>"
                            "<ControlCentre><WindowName>Control Centre</WindowName></ControlCentre>"
                            "<Parts><WindowName>Parts &amp; Steps</WindowName><Odd-Name,>x</Odd-Name,></Parts>"
                            "</Windows><Toolbars/></LocalSettings>";
    TkrOptions O;
    LoadFromBytes(O, File);
    // Six elements become three entries. The unnamed one is dropped, and where a renamed entry
    // meets a later one of the same name, the first stays: Main Toolbar keeps the width 800 and
    // not 1, and Control Centre keeps the DPI of 120.
    ASSERT_EQ(O.WindowList().size(), 3u);
    EXPECT_EQ(O.WindowList()[0]->WindowName(), Q("Main Toolbar"));
    EXPECT_EQ(O.WindowList()[1]->WindowName(), Q("Control Centre"));
    EXPECT_EQ(O.WindowList()[2]->WindowName(), Q("Parts & Steps"));
    // The pointer refers to the entry owned by the list, not to a copy. Names are matched with
    // their letter case, and the older names are no longer found.
    EXPECT_EQ(O.GetFormOptions(Q("Control Centre")), O.WindowList()[1].get());
    EXPECT_EQ(O.GetFormOptions(Q("control centre")), nullptr);
    EXPECT_EQ(O.GetFormOptions(Q("Main Form")), nullptr);

    // Written back whole, under the window name without blanks and "&".
    ParsedSettings Saved(SavedSettings(O));
    const TXmlNode Windows = Saved.Root().FindChild("Windows");
    ASSERT_EQ(Windows.ChildCount(), 3);
    const TXmlNode Main = Windows.FindChild("MainToolbar", Qt::CaseSensitive);
    EXPECT_EQ(Main.FindChild("WindowName").Text(), Q("Main Toolbar"));
    EXPECT_EQ(Main.FindChild("Width").Text(), Q("800"));
    EXPECT_EQ(Main.FindDescendant("Size").Text(), Q("9"));
    EXPECT_EQ(Windows.FindChild("ControlCentre").FindChild("DPI").Text(), Q("120"));
    EXPECT_EQ(Windows.FindChild("PartsSteps", Qt::CaseSensitive).FindChild("Odd-Name,").Text(), Q("x"));

    // A window's own new entry is written with its name alone.
    auto Added = std::make_unique<TWindowOptions>();
    Added->SetWindowName(Q("Preview"));
    // Ownership passes to the options, and Added is empty after this call.
    O.AddWindowOptions(std::move(Added));
    TkrOptions Again;
    LoadFromBytes(Again, SavedSettings(O));
    ASSERT_EQ(Again.WindowList().size(), 4u);
    EXPECT_EQ(SavedSettings(Again), SavedSettings(O));
}

TEST_F(LocalSettings, RecentFilesAreCappedByTheMenuLength)
{
    TkrOptions O;
    for (int i = 0; i < 12; ++i)
        O.PellordMRU() << QStringLiteral("/cases/%1.krxd").arg(i);
    O.BudgetMRU() << Q("/budgets/b.krxq");
    ParsedSettings Saved(SavedSettings(O));
    const TXmlNode Mru = Saved.Root().FindChild("MRU");
    // Twelve files are in the list but only the first ten are written, Item0 to Item9. Together
    // with Count that makes eleven children.
    EXPECT_EQ(Mru.FindChild("Count").Text(), Q("10"));
    EXPECT_EQ(Mru.ChildCount(), 11);
    EXPECT_EQ(Mru.FindChild("Item9").Text(), Q("/cases/9.krxd"));
    EXPECT_EQ(Saved.Root().FindChild("BudgetMRU").FindChild("Item0").Text(), Q("/budgets/b.krxq"));
}

TEST_F(LocalSettings, ChangesThatActOnTheProgram)
{
    // Declared before the options, so the callbacks, which refer to this list, never outlive it.
    QStringList Calls;
    TkrOptions O;
    // The callbacks are, in order: stop the autosave timer, start it with an interval in
    // milliseconds, recalculate the totals, pass on the hint settings, and the journal action.
    // Each records its call, so the tests can check the order as well as the number of calls.
    O.SetActions({[&] { Calls << Q("stop"); }, [&](int32_t Ms) { Calls << QStringLiteral("start %1").arg(Ms); },
                  [&] { Calls << Q("totals"); },
                  [&](bool Show, int32_t Pause, int32_t Hide) {
                      Calls << QStringLiteral("hints %1 %2 %3").arg(int(Show)).arg(Pause).arg(Hide);
                  },
                  [&] { Calls << Q("journal"); }});
    O.SetAutosaveTime(15); // unchanged: nothing
    // A new interval stops the timer and starts it again: 5 minutes are 5 * 60000 = 300000 ms. The
    // repeated calls below change nothing and so record nothing.
    O.SetAutosaveTime(5);
    O.SetAutosave(false);
    O.SetAutosave(false);
    O.SetRoundingMethod(rmBankers);
    O.SetRoundingMethod(rmBankers);
    O.SetEnableHistory(false);
    O.SetHintPause(700);
    EXPECT_EQ(Calls, (QStringList{Q("stop"), Q("start 300000"), Q("stop"), Q("totals"), Q("journal"),
                                  Q("hints 1 700 2500")}));

    // An interval beyond the timer's range raises; the value stays and the
    // timer stays stopped.
    Calls.clear();
    // Autosave was switched off above and has to be on for a new interval to start the timer. The
    // calls this makes are cleared, as they are not part of the check.
    O.SetAutosave(true);
    Calls.clear();
    // The interval has to fit a signed 32-bit count of milliseconds: 35792 * 60000 = 2147520000 is
    // above 2147483647, while 35791 * 60000 = 2147460000 just fits. The value is stored and the
    // timer stopped before the range is checked.
    EXPECT_THROW(O.SetAutosaveTime(35792), EkrException);
    EXPECT_EQ(O.AutosaveTime(), 35792);
    EXPECT_EQ(Calls, QStringList{Q("stop")});
    Calls.clear();
    O.SetAutosaveTime(35791);
    EXPECT_EQ(Calls, (QStringList{Q("stop"), Q("start 2147460000")}));

    // Loading stores directly, then hands the hint settings over once.
    Calls.clear();
    // The interval and the rounding method are in the file too, yet neither restarts the timer nor
    // recalculates the totals.
    LoadFromBytes(O, "<L><AutoSaveTime>9</AutoSaveTime><RoundingMethod>0</RoundingMethod>"
                     "<HintPause>100</HintPause><Toolbars/></L>");
    EXPECT_EQ(O.AutosaveTime(), 9);
    EXPECT_EQ(Calls, QStringList{Q("hints 1 100 2500")});
}

TEST_F(LocalSettings, AssignCopiesSettingsButNotTheLists)
{
    TkrOptions Source;
    Source.SetDraftsmansName(Q("A. Draftsman"));
    Source.SetEULAVersion(3);
    Source.SetmileageRate(Currency::FromRaw(123456789));
    Source.SetTBIconSize(isSmall);
    Source.SetTBStyle(tbsRibbon);
    Source.PellordMRU() << Q("x.krxd");
    // Fills the toolbar positions, so that the comparison after Assign is not between two empty
    // lists.
    Source.SetDefaultToolbarPositions();
    // Asking for a toolbar by name creates its entry, so the source has something that Assign must
    // leave out.
    Source.ToolbarSettings(Q("MainFileBar"));
    Source.SetImportPath(Path("in"));
    Source.AddWindowOptions(std::make_unique<TWindowOptions>());
    TkrOptions Target;
    Target.Assign(Source);
    EXPECT_EQ(Target.DraftsmansName(), Q("A. Draftsman"));
    // The accepted licence version is not copied: the target keeps its own 0 although the source
    // holds 3.
    EXPECT_EQ(Target.EULAVersion(), 0);
    EXPECT_EQ(Target.mileageRate(), Currency::FromRaw(123456789));
    EXPECT_EQ(Target.TBIconSize(), isSmall);
    EXPECT_EQ(Target.TBStyle(), tbsRibbon);
    // The recent files are copied. The lists left out are the toolbar entries and the window
    // entries, checked below.
    EXPECT_EQ(Target.PellordMRU(), QStringList{Q("x.krxd")});
    EXPECT_EQ(Target.TBIniFile(), Source.TBIniFile());
    EXPECT_EQ(Target.ActualImportPath(), Path("in/"));
    EXPECT_TRUE(Target.Toolbars().empty());
    EXPECT_TRUE(Target.WindowList().empty());
}
