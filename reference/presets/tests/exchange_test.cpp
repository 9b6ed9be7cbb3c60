// Preset exchange files and the version-2 settings file.

#include "core/framework/inifile.h"
#include "core/model/rateclass.h"
#include "reference/presets/presets.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Collects the descriptions in list order, so a test can compare content, order and length in one
// assertion.
QStringList Names(const TkrPresetListBase& L)
{
    QStringList Out;
    for (int i = 0; i < L.Count(); ++i)
        Out << L.Preset(i)->Description();
    return Out;
}

TEST(PresetExchange, ChosenEntriesAreWrittenAndAppendedBack)
{
    TkrPresets P;
    // Cleared first so that the indexes used below refer to A to E and nothing else.
    P.FeeEarners().Clear();
    for (const char* Name : {"A", "B", "C", "D", "E"})
        P.FeeEarners().AddNew()->SetDescription(QString::fromLatin1(Name));
    TXmlDocument Doc;
    TXmlNode Element = kr::NewPresetExchangeDocument(Doc, ptFeeEarners);
    // The false flag means export. Indexes 1, 3 and 4 pick B, D and E, which are renumbered from
    // zero in the element: Item0, Item1 and Item2. That is why Item2 holds E and there is no
    // Item3.
    P.ImportExportPresets(false, Element, ptFeeEarners, {1, 3, 4});
    const QByteArray Bytes = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
    EXPECT_TRUE(Bytes.contains("<!--Karvell Exported Fee Earner Presets-->"));
    EXPECT_EQ(kr::PresetExchangeFileName(ptFeeEarners), "Karvell Exported Fee Earner Presets.xml");
    EXPECT_EQ(Element.FindChild("Count").Text(), "3");
    EXPECT_EQ(Element.FindChild("Item2").FindChild("Description").Text(), "E");
    EXPECT_FALSE(Element.FindChild("Item3"));

    // An index outside the list is counted but not written.
    TXmlDocument Odd;
    TXmlNode OddElement = kr::NewPresetExchangeDocument(Odd, ptFeeEarners);
    P.ImportExportPresets(false, OddElement, ptFeeEarners, {0, 9});
    // Count is the size of the selection, not the number of items written: {0, 9} gives 2 with
    // Item0 alone present.
    EXPECT_EQ(OddElement.FindChild("Count").Text(), "2");
    EXPECT_FALSE(OddElement.FindChild("Item1"));

    TXmlDocument Read;
    Read.LoadFromBytes(Bytes);
    const TXmlNode Found = kr::FindPresetExchangeElement(Read, ptFeeEarners);
    ASSERT_TRUE(Found);
    EXPECT_FALSE(kr::FindPresetExchangeElement(Read, ptCounsel)) << "another kind finds nothing";
    // On import the indexes refer to the items in the file, so 0 is B and 2 is E, while 7 is past
    // the end and adds nothing. Imported entries are appended without a check for duplicates, so
    // the second call adds B once more.
    P.ImportExportPresets(true, Found, ptFeeEarners, {0, 2, 7});
    P.ImportExportPresets(true, Found, ptFeeEarners, {0});
    EXPECT_EQ(Names(P.FeeEarners()), QStringList({"A", "B", "C", "D", "E", "B", "E", "B"}));
}

TEST(PresetExchange, ImportedValuesOutsideTheirTypeReadAsMissing)
{
    TXmlDocument Doc;
    // 19 is a known data type and is kept, while 200 is not and falls back to dtFiles. The entry
    // itself is still imported, so one bad value does not lose its description.
    Doc.LoadFromBytes("<Presets><AttsLocations><Count>2</Count>"
                      "<Item0><Description>Out</Description><DataType>200</DataType></Item0>"
                      "<Item1><Description>Docs</Description><DataType>19</DataType></Item1>"
                      "</AttsLocations><AutoPhases><Count>1</Count><Item0><PhaseID>25</PhaseID></Item0>"
                      "</AutoPhases></Presets>");
    TkrPresets P;
    P.AttsLocations().Clear();
    P.ImportExportPresets(true, kr::FindPresetExchangeElement(Doc, ptAttsLocations), ptAttsLocations, {0, 1});
    ASSERT_EQ(P.AttsLocations().Count(), 2);
    EXPECT_EQ(P.AttsLocations().Items(0)->DataType(), dtFiles);
    EXPECT_EQ(P.AttsLocations().Items(1)->DataType(), dtDocuments);
    // The element name in the file and the word shown to the user come from separate lookups, and
    // the element name need not match the constant: ptTasks is stored as AutoTask. Changing such a
    // name would stop existing files from being found.
    EXPECT_EQ(kr::PresetListElement(ptTasks), "AutoTask");
    EXPECT_EQ(kr::PresetKindWord(ptDisbTypePresets), "Disbursement Type");
}

TEST(PresetExchange, AFileIsReadForTheSelectionOfItsItems)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("Karvell Exported Party Presets.xml");
    {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // The items are out of order, with gaps and one name without a number. The listing skips
        // Itemx, sorts by number rather than by text, so 10 follows 2, and keeps the original
        // numbers instead of closing the gaps. Item10 is listed although its number is above
        // Count.
        F.write("<Presets><Parties><Count>3</Count><Item2><Description>Court</Description></Item2>"
                "<Item0><Description>Client</Description></Item0><Itemx/><Item10><Description>Ten</Description>"
                "</Item10></Parties></Presets>");
    }
    TXmlDocument Doc;
    QString Message;
    const TXmlNode Element = kr::ReadPresetExchangeFile(Doc, Path, ptParties, Message);
    // The reason for a failed read is in Message, so it is printed before the test stops.
    ASSERT_TRUE(Element) << Message.toStdString();
    const QList<std::pair<int, QString>> Items = kr::PresetExchangeItems(Element);
    ASSERT_EQ(Items.size(), 3);
    EXPECT_EQ(Items.at(0), std::pair(0, QStringLiteral("Client")));
    EXPECT_EQ(Items.at(1), std::pair(2, QStringLiteral("Court")));
    EXPECT_EQ(Items.at(2).first, 10);

    TXmlDocument Other;
    // A readable file without the wanted kind also gives a null element, with a message of its own
    // to tell the case apart.
    EXPECT_FALSE(kr::ReadPresetExchangeFile(Other, Path, ptGrades, Message));
    EXPECT_EQ(Message, "No presets of this type found in the file.");
    EXPECT_FALSE(kr::ReadPresetExchangeFile(Other, Dir.filePath("missing.xml"), ptParties, Message));
    EXPECT_FALSE(Message.isEmpty());
}

// Values in a row are separated by commas and read by position. The rows with x put an unreadable
// value in a numeric or flag field, and ProcTW is a section with no entries.
constexpr char KR2Ini[] = "[ProcEng]\r\n0=Engaged on\r\n1=Conference\r\n[ProcTW]\r\n"
                          "[RatesPresets]\r\n0=Standard,200,20,20,10,250,150,100\r\n1=Odd,200,x,20\r\n"
                          "[Categories]\r\n0=Partner,Grade A,A,1\r\n1=Clerk,,,x\r\n"
                          "[Claim1ConversionCodes]\r\nwitness=Attendance upon witness\r\n"
                          "[NOCPresets]\r\n0=County,100.50,x\r\n";

TEST(KR2Presets, ListsWithEntriesAreReplaced)
{
    TkrPresets P;
    P.Disbursements().Clear();
    P.Disbursements().AddNew()->SetDescription("Mine");
    P.LoadKR2Presets(kr::TIniFile(QByteArray(KR2Ini)));

    EXPECT_EQ(Names(P.Attendances()), QStringList({"Engaged on", "Conference"}));
    EXPECT_EQ(Names(P.Disbursements()), QStringList({"Mine"})) << "no section: left alone";
    ASSERT_EQ(P.Rates().Count(), 2);
    const TRatesPreset& Standard = *P.Rates().Items(0);
    EXPECT_EQ(Standard.Description(), "Standard");
    const Currency Expected[] = {Currency::FromPounds(200), Currency::FromPounds(20), Currency::FromPounds(20),
                                 Currency::FromPounds(10),  Currency::FromPounds(250), Currency::FromPounds(150),
                                 Currency::FromPounds(100)};
    // The units are listed in the column order of the settings row, which is what lets them be
    // paired with Expected by index.
    const TRatesClassUnit* Units[] = {&Standard.Hourly(), &Standard.TC(),      &Standard.LO(), &Standard.LI(),
                                      &Standard.Advocacy(), &Standard.Counsel(), &Standard.TW()};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Units[i]->Amount(), Expected[i]) << i;
    const TRatesPreset& Odd = *P.Rates().Items(1);
    EXPECT_EQ(Odd.Hourly().Amount(), Currency::FromPounds(200));
    // The x in the TC column ends the reading of that row: LO stays zero although a valid 20
    // follows, while the hourly rate before it is kept.
    EXPECT_TRUE(Odd.TC().Amount().IsZero() && Odd.LO().Amount().IsZero());

    ASSERT_EQ(P.Categories().Count(), 2);
    EXPECT_TRUE(P.Categories().Items(0)->CLS());
    EXPECT_EQ(P.Categories().Items(0)->Description2(), "Grade A");
    EXPECT_FALSE(P.Categories().Items(1)->CLS());
    ASSERT_EQ(P.AutoCodesGeneral().Count(), 1);
    // In this section the key becomes the description and the text after the equals sign becomes
    // the value.
    EXPECT_EQ(P.AutoCodesGeneral().Items(0)->Description(), "witness");
    EXPECT_EQ(P.AutoCodesGeneral().Items(0)->Value(), "Attendance upon witness");
    ASSERT_EQ(P.NOCPresets().Count(), 1);
    EXPECT_EQ(P.NOCPresets().Items(0)->CourtFee(), Currency::FromPence(10050));
    EXPECT_TRUE(P.NOCPresets().Items(0)->DCCFee().IsZero());
}

TEST(KR2Presets, WithoutAttendanceSectionsTheDefaultsReturn)
{
    TkrPresets P;
    P.Attendances().Clear();
    P.Attendances().AddNew()->SetDescription("Mine");
    P.LoadKR2Presets(kr::TIniFile(QByteArray("[Disb]\r\n0=Paid\r\n")));
    // Attendances differ from the other lists: with neither of their sections present, the
    // existing entry is dropped and the 8 built-in ones return. Disbursements without a section
    // were left alone in the test above.
    EXPECT_EQ(P.Attendances().Count(), 8);
    EXPECT_EQ(Names(P.Disbursements()), QStringList({"Paid"}));
    P.LoadKR2Presets(QStringLiteral("/nonexistent/kvd.ini"));
    EXPECT_EQ(Names(P.Disbursements()), QStringList({"Paid"})) << "a missing file changes nothing";
}

} // namespace
