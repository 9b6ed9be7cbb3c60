// The claim template base: its CLAIM defaults, the 62 column settings in
// the settings file, the preparation of a claim, the header and footer of
// an export, and the logo.

#include "legalaid/claimforms/tests/claimformcase.h"

#include "core/framework/krxml.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportphrase.h"

#include <QtCore/QFile>

namespace {

using kr::test::ClaimFormCase;

// Adds nothing to the shared fixture and serves to give these tests a suite name of their own.
struct Claim1Template : ClaimFormCase
{
};

TEST_F(Claim1Template, ANewTemplateHasTheFormsDefaults)
{
    std::unique_ptr<TClaim1Template> Made[] = {MakeTemplate<TClaim1v17>(), MakeTemplate<TClaim1v18>()};
    for (const auto& T : Made) {
        // The header margin is the one that differs: it is zero while the other five are 283.
        EXPECT_EQ(T->HeaderMargin(), 0);
        for (int32_t Margin : {T->LeftMargin(), T->RightMargin(), T->TopMargin(), T->BottomMargin(), T->FooterMargin()})
            EXPECT_EQ(Margin, 283);
        EXPECT_EQ(T->DefaultFontName(), QStringLiteral("Arial"));
        EXPECT_EQ(T->DefaultFontSize(), 22);
        EXPECT_EQ(T->PaperWidth(), 11907);
        EXPECT_EQ(T->PaperHeight(), 16834);
        EXPECT_TRUE(T->IsForm());
        EXPECT_FALSE(T->IsColumnedBill());
        // Compared for equality and not tested as a bit, so the template must offer itself for
        // CLAIM 1 and for no other document type.
        EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edCLAIM1));
        EXPECT_TRUE(T->IsClaim1Form());
        EXPECT_FALSE(T->IsClaim1AForm());
    }
    // The two names differ in the case of "CLAIM1" and "Claim1" as well as in the version, and
    // both must be kept exactly to find a file on a case-sensitive system.
    EXPECT_EQ(MakeTemplate<TClaim1v17>()->OldSettingsFileName(), QStringLiteral("CLAIM1v17Template.xml"));
    EXPECT_EQ(MakeTemplate<TClaim1v18>()->OldSettingsFileName(), QStringLiteral("Claim1v18Template.xml"));
}

TEST_F(Claim1Template, EveryColumnSettingSurvivesTheSettingsFileUnderItsKey)
{
    int Count = 0;
    // The table pairs each file key with a pointer to the member it sets and a default, so one
    // loop can write and read all the columns.
    const TClaim1Template::TColumnSetting* Settings = TClaim1Template::ColumnSettings(Count);
    ASSERT_EQ(Count, 62);
    auto T = MakeTemplate<TClaim1v18>();
    // Each setting moves by a different amount, from 1 for the first to 62 for the last. None is
    // left at its default, and two settings with the same default still get different values, so a
    // mixed-up key shows.
    for (int i = 0; i < Count; ++i)
        (*T).*Settings[i].Field = Settings[i].Default + i + 1;
    ASSERT_TRUE(T->SaveUserSettings());
    QFile File(T->SettingsFilePath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Saved = File.readAll();
    // The key in the file is spelt with "Inc" though the member is spelt with "InC". Renaming the
    // key to match the member would leave stored settings unread.
    EXPECT_TRUE(Saved.contains("P6TotalCostIncVatCol"));
    EXPECT_FALSE(Saved.contains("P6TotalCostInCVatCol"));

    // A new template reads the saved file as it is made, so no load call is needed.
    auto Back = MakeTemplate<TClaim1v18>();
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ((*Back).*Settings[i].Field, Settings[i].Default + i + 1) << Settings[i].Key;
    // Reading stored values must not count as a change by the user.
    EXPECT_FALSE(Back->HasChanged());
}

TEST_F(Claim1Template, ASettingOutsideThePageOrUnderItsOtherSpellingKeepsItsDefault)
{
    auto T = MakeTemplate<TClaim1v18>();
    // Saves the defaults first, to have a complete file whose values can be altered one by one.
    ASSERT_TRUE(T->SaveUserSettings());
    QFile File(T->SettingsFilePath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QByteArray Xml = File.readAll();
    File.close();
    // An edge of nothing, one beyond the paper, one negative, and the total
    // column under the field's own spelling of its name.
    for (const auto& [Key, Value] : {std::pair{"P4DateCol", "0"}, {"P4CodeCol", "20000"}, {"P5NumberCol", "-5"}}) {
        // The closing bracket makes the whole tag name match, so a key cannot be found inside a
        // longer one.
        const QByteArray Open = QByteArray("<") + Key + ">";
        const qsizetype At = Xml.indexOf(Open);
        ASSERT_GE(At, 0) << Key;
        // The value ends where the closing tag begins. The position is looked up anew for each
        // key, as the new values differ in length from the old ones.
        const qsizetype End = Xml.indexOf('<', At + Open.size());
        Xml.replace(At + Open.size(), End - At - Open.size(), Value);
    }
    // Renames the opening and closing tags together, so the XML stays well formed and the setting
    // is stored under the member's spelling alone.
    Xml.replace("P6TotalCostIncVatCol", "P6TotalCostInCVatCol");
    const qsizetype Total = Xml.indexOf("<P6TotalCostInCVatCol>");
    ASSERT_GE(Total, 0);
    // 5000 would be an acceptable edge, so if the default 10998 comes back it is the key that was
    // refused and not the value.
    Xml.replace(Total, Xml.indexOf("</P6TotalCostInCVatCol>") - Total, "<P6TotalCostInCVatCol>5000");
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Xml);
    File.close();

    auto Back = MakeTemplate<TClaim1v18>();
    // 0, 20000 and -5 are all refused, the second because the paper is 11907 wide. Each column
    // returns to its own default, and a bad value does not spoil the rest of the file.
    EXPECT_EQ(Back->P4DateCol, 2210);
    EXPECT_EQ(Back->P4CodeCol, 2832);
    EXPECT_EQ(Back->P5NumberCol, 1577);
    EXPECT_EQ(Back->P6TotalCostInCVatCol, 10998);
    EXPECT_EQ(Back->P4AttsCol, 3762) << "the other settings are read as stored";
}

TEST_F(Claim1Template, AssignCopiesTheColumnsBetweenVersions)
{
    auto From = MakeTemplate<TClaim1v17>();
    From->P7BorderCol = 11000;
    From->AddendumH = 10900;
    auto To = MakeTemplate<TClaim1v18>();
    // The source is of the other version, so the columns must be copied as members of the base
    // class that both share.
    To->Assign(From.get());
    EXPECT_EQ(To->P7BorderCol, 11000);
    EXPECT_EQ(To->AddendumH, 10900);
}

TEST_F(Claim1Template, TheExportPreparesTheClaimForLegalAidOnlyAndTheFormTypeOnce)
{
    auto T = MakeTemplate<TClaim1v18>();
    // Everything the preparation should set starts out at another value, so each expectation below
    // shows a real change.
    Claim().SetFormType(cftClaim1A);
    Claim().SetWantIP(true);
    S().SetWantCounselAddendum(false);
    S().SetPartsByPhase(pbpBill);
    // The setup calls may have been recorded as well, so the record is emptied to leave what
    // SetTemplateVariables() causes.
    Hub.Calls.clear();
    T->SetTemplateVariables(&Claim());
    EXPECT_TRUE(Claim().Version12());
    EXPECT_TRUE(Claim().Version13());
    EXPECT_TRUE(Claim().WantCLS());
    EXPECT_FALSE(Claim().WantIP());
    EXPECT_TRUE(T->ISCLS());
    EXPECT_FALSE(T->ISIP());
    EXPECT_EQ(S().PartsByPhase(), pbpNone);
    EXPECT_EQ(Claim().FormType(), cftClaim1);
    EXPECT_TRUE(S().WantCounselAddendum());
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData"))) << "the changed form type marks the claim";

    // The form type is now cftClaim1, so a second preparation has nothing to change and must not
    // mark the claim as altered.
    Hub.Calls.clear();
    T->SetTemplateVariables(&Claim());
    EXPECT_FALSE(Hub.Calls.contains(QStringLiteral("ChangeData"))) << "a CLAIM 1 claim is left unchanged";
}

TEST_F(Claim1Template, TheEvaluatedHeaderReachesTheWriterAndNotTheTemplate)
{
    auto T = MakeTemplate<TClaim1v18>();
    TExportPhrase* Header = T->ExportOptions()->CLAIM1EP()->Header();
    Header->SetUseLocal(true);
    Header->SetPhrase(QStringLiteral("Claim header"));
    // Setting the phrase may have marked the template as changed. Clearing the mark and saving
    // gives a known start, so a change seen later can only come from the export.
    T->SetHasChanged(false);
    ASSERT_TRUE(T->SaveUserSettings());
    QFile File(T->SettingsFilePath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Before = File.readAll();
    File.close();

    // The header phrase is evaluated for this claim and handed to the writer. If the result were
    // stored in the template, the next save would put one claim's header in the user's settings.
    Export(*T);
    EXPECT_TRUE(Rtf.contains(QStringLiteral("Claim header")));
    EXPECT_TRUE(T->HeaderText().isEmpty());
    EXPECT_FALSE(T->HasChanged());
    EXPECT_FALSE(T->UserSettingsFileDiffers());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Compares the file byte for byte, which shows that the export did not save the settings
    // itself.
    EXPECT_EQ(File.readAll(), Before);
}

TEST_F(Claim1Template, TheLogoIsAMetafileOfTheFormsSize)
{
    const QString Hex = TClaim1Template::LogoPictureData1() + TClaim1Template::LogoPictureData2();
    // An even length, so the first part ends on a whole byte. The second part brings the total to
    // 54008 digits, which at two to a byte is 27004 bytes.
    EXPECT_EQ(TClaim1Template::LogoPictureData1().size(), 29580);
    ASSERT_EQ(Hex.size(), 54008);
    EXPECT_EQ(Hex, Hex.toLower());
    const QByteArray Bytes = QByteArray::fromHex(Hex.toLatin1());
    ASSERT_EQ(Bytes.size(), 27004);
    // A memory metafile, header of nine words, version 3.0, its size in words.
    EXPECT_TRUE(Hex.startsWith(QStringLiteral("010009000003")));
    // The size is stored lowest byte first. The casts to uint8_t matter because a plain char may
    // be signed, and a byte above 127 would then fill the higher bits with ones.
    const uint32_t Words = uint8_t(Bytes[6]) | uint8_t(Bytes[7]) << 8 | uint8_t(Bytes[8]) << 16 | uint8_t(Bytes[9]) << 24;
    EXPECT_EQ(Words, 27004u / 2);
    EXPECT_TRUE(Hex.endsWith(QStringLiteral("030000000000"))) << "the end-of-file record";
}

} // namespace
