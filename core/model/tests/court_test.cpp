// Courts: the catalogue texts (full names, headings in both forms, short
// titles and CCMS names), the text setters, the case number, merging, the
// stored forms and the recognition of a court from free text.

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/court.h"
#include "core/model/modelclasses.h"
#include "tests/support/recordingui.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// SetUp runs before each test, so RegisterModelClasses is called many times in one process and has
// to stand that.
class Courts : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }
};

// An aggregate, so that table rows can give a court as a brace list. The values are matched by
// position; a member inserted in the middle would shift the ones after it.
struct CourtSetup
{
    TCourtType Type;
    TCTDivision Division;
    TSubDivision Sub;
    const char* Name;
};

void SetUpCourt(TCourt& Court, const CourtSetup& S)
{
    Court.SetCourtType(S.Type);
    Court.SetDivision(S.Division);
    Court.SetSubdivision(S.Sub);
    Court.SetCourtName(QString::fromUtf8(S.Name));
}

TEST_F(Courts, FullNamesAndHeadingsInBothForms)
{
    struct Case
    {
        const char* What;
        CourtSetup Court;
        const char* FullName;
        const char* HeadingText; // without the line break FullTitle adds
        // Kept apart from HeadingText because the two forms can break differently: Manchester
        // District Registry is a single paragraph of the text but gives two list lines, MANCHESTER
        // and DISTRICT REGISTRY.
        QStringList HeadingLines;
    };
    const QString HC = QStringLiteral("IN THE HIGH COURT OF JUSTICE");
    // The rows show what the court's name does to the texts. In Business and Property a name gives
    // COURTS IN LEEDS, while an empty one gives COURTS OF ENGLAND AND WALES in the heading and no
    // place in the full name. The deprivation of liberty row has Leeds and a registry set and
    // shows neither. ctdQueensBench reads as King's Bench throughout.
    const Case Cases[] = {
        {"new court", {ctUndefined, ctdQueensBench, sdNone, ""}, "", "", {}},
        {"unspecified court", {ctUndefined, ctdQueensBench, sdNone, "Arbitral panel"}, "Arbitral panel",
         "ARBITRAL PANEL", {"ARBITRAL PANEL"}},
        {"King's Bench, Administrative Court, no name",
         {ctHighCourt, ctdQueensBench, sdAdministrativeCourt, ""},
         "High Court, King's Bench Division, Administrative Court",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nKING'S BENCH DIVISION\r\n\r\nADMINISTRATIVE COURT",
         {HC, "KING'S BENCH DIVISION", "ADMINISTRATIVE COURT"}},
        {"Chancery, Manchester District Registry", {ctHighCourt, ctdChancery, sdDistrictRegistry, "Manchester"},
         "High Court, Chancery Division, Manchester District Registry",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nCHANCERY DIVISION\r\n\r\nMANCHESTER DISTRICT REGISTRY",
         {HC, "CHANCERY DIVISION", "MANCHESTER", "DISTRICT REGISTRY"}},
        {"King's Bench with a Business and Property list", {ctHighCourt, ctdQueensBench, sdBPCBusiness, ""},
         "High Court, King's Bench Division,", "IN THE HIGH COURT OF JUSTICE\r\n\r\nKING'S BENCH DIVISION\r\n\r\n",
         {HC, "KING'S BENCH DIVISION"}},
        {"Technology court's long title", {ctHighCourt, ctdNone, sdTechnology, ""},
         "High Court, Technology and Construction Court",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nTECHNOLOGY AND CONSTRUCTION COURT",
         {HC, "TECHNOLOGY AND CONSTRUCTION COURT"}},
        {"Business and Property Courts in Leeds, Commercial Court",
         {ctHighCourt, ctdBusinessProperty, sdCommercial, "Leeds"},
         "High Court, Business and Property Court in Leeds, Commercial Court (KBD)",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nBUSINESS AND PROPERTY COURTS IN LEEDS\r\n\r\nCOMMERCIAL COURT (KBD)",
         {HC, "BUSINESS AND PROPERTY COURTS IN LEEDS", "COMMERCIAL COURT (KBD)"}},
        {"Business and Property Courts, Financial List, no name",
         {ctHighCourt, ctdBusinessProperty, sdBPFinancial, ""},
         "High Court, Business and Property Court, Financial List (ChD/KBD)",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nBUSINESS AND PROPERTY COURTS OF ENGLAND AND WALES\r\n\r\n"
         "FINANCIAL LIST (ChD/KBD)",
         {HC, "BUSINESS AND PROPERTY COURTS OF ENGLAND AND WALES", "FINANCIAL LIST (ChD/KBD)"}},
        {"Business and Property Courts without a list", {ctHighCourt, ctdBusinessProperty, sdNone, "Bristol"},
         "High Court, Business and Property Court in Bristol",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nBUSINESS AND PROPERTY COURTS IN BRISTOL",
         {HC, "BUSINESS AND PROPERTY COURTS IN BRISTOL"}},
        {"Deprivation of liberty", {ctHighCourt, ctdDeprivationOfLiberty, sdDistrictRegistry, "Leeds"},
         "High Court, National Deprivation Of Liberty Court",
         "IN THE HIGH COURT OF JUSTICE\r\n\r\nNATIONAL DEPRIVATION OF LIBERTY COURT",
         {HC, "NATIONAL DEPRIVATION OF LIBERTY COURT"}},
        {"County Court, no name", {ctCountyCourt, ctdQueensBench, sdNone, ""}, "County Court at ",
         "IN THE COUNTY COURT", {"IN THE COUNTY COURT"}},
        {"County Court at Leeds", {ctCountyCourt, ctdQueensBench, sdNone, "Leeds"}, "County Court at Leeds",
         "IN THE COUNTY COURT AT LEEDS", {"IN THE COUNTY COURT AT LEEDS"}},
        {"Family Court with a name", {ctFamilyCourt, ctdFamilyCC, sdNone, "Leeds"}, "Family Court at Leeds",
         "IN THE FAMILY COURT AT LEEDS ", {"IN THE FAMILY COURT AT LEEDS "}},
        {"Family Proceedings Court", {ctFamilyProceedingsCourt, ctdQueensBench, sdNone, "Bath"},
         "Bath Family Proceedings Court", "IN THE BATH FAMILY PROCEEDINGS COURT",
         {"IN THE BATH FAMILY PROCEEDINGS COURT"}},
        {"Magistrates' Court", {ctMagistratesCourt, ctdQueensBench, sdNone, "Bristol"},
         "Bristol Magistrates' Court", "IN THE BRISTOL MAGISTRATES' COURT", {"IN THE BRISTOL MAGISTRATES' COURT"}},
        {"Crown Court, no name", {ctCrownCourt, ctdQueensBench, sdNone, ""}, "Crown Court at ",
         "IN THE CROWN COURT", {"IN THE CROWN COURT"}},
        {"Court of Appeal, Civil Division", {ctCourtOfAppeal, ctdQueensBench, sdNone, "Civil Division"},
         "Court of Appeal Civil Division", "IN THE COURT OF APPEAL CIVIL DIVISION",
         {"IN THE COURT OF APPEAL CIVIL DIVISION"}},
        {"Non Contentious has no heading", {ctNonContentious, ctdQueensBench, sdNone, "x"}, "Non Contentious",
         "", {}},
        {"Upper Tribunal, Lands Chamber", {ctUpperTribunal, ctdUTLands, sdNone, ""},
         "Upper Tribunal, (Lands Chamber)", "UPPER TRIBUNAL\r\n\r\n(LANDS CHAMBER)",
         {"UPPER TRIBUNAL", "(LANDS CHAMBER)"}},
        {"Upper Tribunal without a chamber", {ctUpperTribunal, ctdQueensBench, sdNone, ""}, "Upper Tribunal",
         "UPPER TRIBUNAL", {"UPPER TRIBUNAL"}},
    };
    for (const Case& C : Cases) {
        TCourt Court;
        SetUpCourt(Court, C.Court);
        EXPECT_EQ(Court.FullName(), QString::fromUtf8(C.FullName)) << C.What;
        // The heading text ends with a line break even when there is no heading: a new court gives
        // "\r\n" and not an empty string.
        EXPECT_EQ(Court.FullTitle(), QString::fromUtf8(C.HeadingText) + QStringLiteral("\r\n")) << C.What;
        // The list starts with an entry of its own to prove that FullTitleLines appends. If the
        // method cleared the list, "kept" would be gone; a court without a heading must leave that
        // single entry.
        QStringList Lines{QStringLiteral("kept")};
        Court.FullTitleLines(Lines);
        EXPECT_EQ(Lines, QStringList{QStringLiteral("kept")} + C.HeadingLines) << C.What;
    }
}

// The four texts depend on the court type alone but not on each other: the CCMS name of the House
// of Lords is Supreme court, a Family Proceedings Court counts there as Magistrates court, and a
// type without a CCMS name gives an empty text.
TEST_F(Courts, TypeTexts)
{
    struct Case
    {
        TCourtType Type;
        const char* TypeStr;
        const char* ShortTitle;
        const char* CCMS;
        const char* FullStr;
    };
    // The last row casts 40, a value without a catalogue entry, to the enumeration. Its texts must
    // be empty, as for ctUndefined, and CourtTypeFullStr must leave out the words IN THE instead
    // of returning them alone.
    const Case Cases[] = {
        {ctUndefined, "", "", "", ""},
        {ctHighCourt, "High Court", "High Court", "High court", "IN THE High Court Of Justice"},
        {ctCountyCourt, "County Court", "County Court", "County court", "IN THE County Court"},
        {ctFamilyProceedingsCourt, "Family Proceedings Court", "FPC", "Magistrates court",
         "IN THE Family Proceedings Court"},
        {ctCourtOfAppeal, "Court of Appeal", "Court Of Appeal", "Court of appeal", "IN THE Court of Appeal"},
        {ctHouseOfLords, "House of Lords", "House of Lords", "Supreme court", "IN THE House of Lords"},
        {ctEAT, "Employment Appeal Tribunal", "EAT", "Employment appeal tribunals",
         "IN THE Employment Appeal Tribunal"},
        {ctNonContentious, "Non Contentious", "", "", "IN THE Non Contentious"},
        {ctPrincipalRegistry, "Principal Registry of the Family Division", "Principal Registry", "",
         "IN THE Principal Registry of the Family Division"},
        {ctUpperTribunal, "Upper Tribunal", "Upper Tribunal", "", "IN THE Upper Tribunal"},
        {static_cast<TCourtType>(40), "", "", "", ""},
    };
    for (const Case& C : Cases) {
        TCourt Court;
        Court.SetCourtType(C.Type);
        EXPECT_EQ(Court.CourtTypeStr(), QString::fromUtf8(C.TypeStr)) << int(C.Type);
        EXPECT_EQ(Court.ShortTitle(), QString::fromUtf8(C.ShortTitle)) << int(C.Type);
        EXPECT_EQ(Court.CCMSCourtStr(), QString::fromUtf8(C.CCMS)) << int(C.Type);
        EXPECT_EQ(Court.CourtTypeFullStr(), QString::fromUtf8(C.FullStr)) << int(C.Type);
    }
    // A court with nothing set already has a division, King's Bench, and its sub-division text is
    // the word None, not an empty string. sdBPCAdmiraltyOLD is a value of the enumeration that has
    // no text.
    TCourt Court;
    EXPECT_EQ(Court.DivisionStr(), QStringLiteral("King's Bench"));
    EXPECT_EQ(Court.SubDivisionStr(), QStringLiteral("None"));
    Court.SetSubdivision(sdBPCAdmiraltyOLD);
    EXPECT_EQ(Court.SubDivisionStr(), QString());
}

// A text the setters do not know does not leave the old value in place: it falls back to
// ctUndefined, ctdQueensBench or sdNone. How strictly case is compared differs between entries,
// and the rows fix that.
TEST_F(Courts, TextSettersCompareWithTheCatalogue)
{
    struct TypeCase
    {
        const char* Text;
        TCourtType Type;
    };
    // Case is ignored for "county court" and "HIGH COURT OF JUSTICE", but "upper tribunal" is
    // unknown while "Upper Tribunal" is found.
    for (const TypeCase C : {TypeCase{"county court", ctCountyCourt}, TypeCase{"HIGH COURT OF JUSTICE", ctHighCourt},
                             TypeCase{"principal registry", ctPrincipalRegistry},
                             TypeCase{"Family Court", ctFamilyCourt}, TypeCase{"Upper Tribunal", ctUpperTribunal},
                             TypeCase{"upper tribunal", ctUndefined}, TypeCase{"Sheriff Court", ctUndefined}}) {
        TCourt Court;
        // Starts from a type that no row expects. A new court is already ctUndefined, so without
        // this line the unknown texts would pass even if the setter ignored them.
        Court.SetCourtType(ctCrownCourt);
        Court.SetCourtTypeStr(QString::fromUtf8(C.Text));
        EXPECT_EQ(Court.CourtType(), C.Type) << C.Text;
    }
    struct DivisionCase
    {
        const char* Text;
        TCTDivision Division;
    };
    // Division texts are matched with their case, so "chancery" ends at the fallback
    // ctdQueensBench. The brackets around Lands Chamber may be there or not.
    for (const DivisionCase C :
         {DivisionCase{"Chancery", ctdChancery}, DivisionCase{"chancery", ctdQueensBench},
          DivisionCase{"(Lands Chamber)", ctdUTLands}, DivisionCase{"Lands Chamber", ctdUTLands},
          DivisionCase{"Principal Registry of the Family Division", ctdPrincipalRegistry},
          DivisionCase{"Deprivation Of Liberty Court", ctdDeprivationOfLiberty}, DivisionCase{"", ctdQueensBench}}) {
        TCourt Court;
        Court.SetDivision(ctdFamily);
        Court.SetDivisionStr(QString::fromUtf8(C.Text));
        EXPECT_EQ(Court.Division(), C.Division) << C.Text;
    }
    struct SubCase
    {
        const char* Text;
        TSubDivision Sub;
    };
    // Two similar titles lead to different values: Technology Court gives sdTechnology, Technology
    // and Construction Court gives sdBPTechnology. Case counts here too, so "ipec" is unknown and
    // gives sdNone.
    for (const SubCase C : {SubCase{"Technology Court", sdTechnology},
                            SubCase{"Technology and Construction Court", sdBPTechnology}, SubCase{"IPEC", sdBPIPEC},
                            SubCase{"Media & Communications List", sdMediaComms}, SubCase{"ipec", sdNone},
                            SubCase{"", sdNone}}) {
        TCourt Court;
        Court.SetSubdivision(sdPatents);
        Court.SetSubDivisionStr(QString::fromUtf8(C.Text));
        EXPECT_EQ(Court.Subdivision(), C.Sub) << C.Text;
    }
}

// SetCaseNo drops leading spaces, then the label "Case No." in upper or lower case, then the
// spaces after it: "  case no.   B12" becomes "B12", and "CASE NO.7" shows that no space is needed
// after the label. "Case Number 5" stays whole, since the label has to match completely.
TEST_F(Courts, CaseNumberLosesOnlyALeadingLabel)
{
    struct Case
    {
        const char* Typed;
        const char* Stored;
    };
    for (const Case C : {Case{"Case No. HQ12X0034", "HQ12X0034"}, Case{"  case no.   B12", "B12"},
                         Case{"CASE NO.7", "7"}, Case{"   HQ12", "HQ12"},
                         // A label further on is part of the reference.
                         Case{"Claim 12 (Case No. 5)", "Claim 12 (Case No. 5)"},
                         Case{"Case Number 5", "Case Number 5"}}) {
        TCourt Court;
        Court.SetCaseNo(QString::fromUtf8(C.Typed));
        EXPECT_EQ(Court.CaseNo(), QString::fromUtf8(C.Stored)) << C.Typed;
    }
}

TEST_F(Courts, SettersMarkTheFileChangedOnlyOnAChange)
{
    TCourt Court;
    // The recorder is passed to nobody; it collects calls to the user interface by existing. It is
    // created after the court, so Calls holds just what the setters below cause.
    TRecordingUI Hub;
    Court.SetCourtType(ctUndefined);
    // The label and its space are taken off before the comparison, so this sets an empty case
    // number, which a new court has already.
    Court.SetCaseNo(QStringLiteral("Case No. "));
    Court.SetDivisionStr(QStringLiteral("unknown")); // King's Bench, as it was
    EXPECT_TRUE(Hub.Calls.isEmpty()) << Hub.Calls.join(u", ").toStdString();
    Court.SetCourtTypeStr(QStringLiteral("Crown Court"));
    // The exact list is compared: one change gives one pair of calls, with the calculation thread
    // stopped before the change is announced.
    EXPECT_EQ(Hub.Calls, QStringList({QStringLiteral("StopCalcThread"), QStringLiteral("ChangeData")}));
}

// Merge treats the two kinds of values differently: an enumeration is taken from the other court
// when the own one is unset, while a text is joined to the own text if there is one.
TEST_F(Courts, MergeFillsEnumerationsAndAppendsTexts)
{
    TCourt Own;
    // A new court's division is King's Bench, so ctdNone is set to have an unset division that
    // Merge can fill.
    Own.SetDivision(ctdNone);
    Own.SetMatterOf(QStringLiteral("the Estate of A"));
    Own.SetCaseNo(QStringLiteral("A1"));
    TCourt Other;
    SetUpCourt(Other, {ctCountyCourt, ctdChancery, sdCompanies, "Leeds"});
    Other.SetMatterOf(QStringLiteral("the Estate of B"));
    // Differs from A1 in case alone, so Merge must see the same case number and not append it.
    Other.SetCaseNo(QStringLiteral("a1"));
    Own.Merge(&Other);
    EXPECT_EQ(Own.CourtType(), ctCountyCourt);
    EXPECT_EQ(Own.Division(), ctdChancery);
    EXPECT_EQ(Own.Subdivision(), sdCompanies);
    EXPECT_EQ(Own.MatterOf(), QStringLiteral("the Estate of A\r\n\r\n AND IN THE MATTER OF the Estate of B"));
    EXPECT_EQ(Own.CaseNo(), QStringLiteral("A1")); // equal ignoring case
    EXPECT_EQ(Own.CourtName(), QStringLiteral("Leeds"));

    // Own values that are set stay.
    TCourt Set;
    SetUpCourt(Set, {ctCrownCourt, ctdFamily, sdPatents, "Hull"});
    Set.Merge(&Other);
    EXPECT_EQ(Set.CourtType(), ctCrownCourt);
    EXPECT_EQ(Set.Division(), ctdFamily);
    EXPECT_EQ(Set.Subdivision(), sdPatents);
    EXPECT_EQ(Set.CourtName(), QStringLiteral("Hull\r\nLeeds"));
}

// One court is written in three stored forms, and each is read into a new object. The same
// comparison serves all three, so a field lost in one of them is seen.
TEST_F(Courts, RoundTripsInTheBodyXmlAndTheTaggedForm)
{
    TCourt Court;
    SetUpCourt(Court, {ctHighCourt, ctdBusinessProperty, sdBPAppeals, "Leeds"});
    Court.SetCaseNo(QStringLiteral("BL-2024-000123"));
    Court.SetMatterOf(QStringLiteral("the Companies Act 2006\r\nand X Ltd"));
    Court.SetkrID(4100);
    auto Same = [&](const TCourt& Read) {
        EXPECT_EQ(Read.krID(), 4100u);
        EXPECT_EQ(Read.CourtType(), ctHighCourt);
        EXPECT_EQ(Read.Division(), ctdBusinessProperty);
        EXPECT_EQ(Read.Subdivision(), sdBPAppeals);
        EXPECT_EQ(Read.CourtName(), Court.CourtName());
        EXPECT_EQ(Read.CaseNo(), Court.CaseNo());
        EXPECT_EQ(Read.MatterOf(), Court.MatterOf());
    };

    kr::ByteStream Out;
    {
        // XMLTransfer with an empty TXmlNode uses the stream that the scope makes current. The
        // block closes this scope before the reading one opens, so the two do not overlap.
        kr::StreamingScope Scope(Out);
        Court.XMLTransfer(true, TXmlNode());
    }
    TCourt FromBody;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        FromBody.XMLTransfer(false, TXmlNode());
        // Reading has to consume exactly the bytes written; a field written but not read would
        // leave a rest here and shift whatever follows it.
        EXPECT_TRUE(In.AtEnd());
    }
    Same(FromBody);

    TXmlDocument Document;
    Court.XMLTransfer(true, Document.CreateRoot("Court"));
    // The sub-division is stored as its number, sdBPAppeals as 29. The enumeration's values are
    // therefore part of the file format, and renumbering them would change the meaning of stored
    // files.
    EXPECT_EQ(Document.Root().FindChild("SubDivision", Qt::CaseSensitive).Text(), QStringLiteral("29"));
    TXmlDocument Again;
    Again.LoadFromBytes(Document.SaveToBytes());
    TCourt FromXml;
    FromXml.XMLTransfer(false, Again.Root());
    Same(FromXml);

    // The older tagged form keeps each enumeration in four bytes.
    kr::ByteStream Tagged;
    // This form has no field names, so the order is the format: id, display index and date, then
    // matter, case number and court name, then the three enumerations.
    WriteTaggedInt32(4100, Tagged, 0);
    WriteTaggedInt32(-1, Tagged, 0);
    WriteTag(Tagged, 0, 8);
    Tagged.WriteDouble(0);
    for (const QString& Text : {Court.MatterOf(), Court.CaseNo(), Court.CourtName()})
        WriteShortStringChunks(Text, Tagged, 0, true);
    // 0x0101 has a bit set above the low byte and must still load as ctHighCourt, so just the low
    // byte may count. The 5 is ctdBusinessProperty and 29 is sdBPAppeals.
    for (int32_t Value : {0x0101, 5, 29})
        WriteTaggedInt32(Value, Tagged, 0);
    Tagged.SetPosition(0);
    TCourt FromTagged;
    FromTagged.LoadFromStream(Tagged, 200);
    EXPECT_TRUE(Tagged.AtEnd());
    Same(FromTagged);
}

TEST_F(Courts, RecognisedFromText)
{
    struct Case
    {
        const char* Text;
        bool Recognised;
        TCourtType Type;
        TCTDivision Division;
        TSubDivision Sub;
        const char* Name;
    };
    // A more exact phrase has to win over a single word: Intellectual Property Enterprise Court
    // contains PROPERTY but gives sdBPIPEC. Without High Court in front, Principal Registry is a
    // court type and not a division. A place in a Business and Property text comes out in
    // capitals, the one in "Leeds County Court" as typed, and the overlong place name is dropped.
    const Case Cases[] = {
        {"In the High Court of Justice, Queen's Bench Division", true, ctHighCourt, ctdQueensBench, sdNone, ""},
        {"HIGH COURT, CHANCERY DIVISION, COMPANIES COURT", true, ctHighCourt, ctdChancery, sdCompanies, ""},
        // "REGISTRY" is a sub-division word of its own.
        {"High Court, Principal Registry", true, ctHighCourt, ctdPrincipalRegistry, sdDistrictRegistry, ""},
        // "PROPERTY" is in the phrase itself.
        {"High Court, Business and Property Courts in Leeds", true, ctHighCourt, ctdBusinessProperty,
         sdBPPropertyTrustsProbate, "LEEDS"},
        {"High Court Business and Property Courts in Leeds, Commercial Court", true, ctHighCourt,
         ctdBusinessProperty, sdCommercial, "LEEDS"},
        {"High Court Business and Property Courts in Averyveryveryverylongplacenameindeed", true, ctHighCourt,
         ctdBusinessProperty, sdBPPropertyTrustsProbate, ""},
        {"High Court, Business List", true, ctHighCourt, ctdBusinessProperty, sdBPCBusiness, ""},
        {"High Court Business, Intellectual Property Enterprise Court", true, ctHighCourt, ctdBusinessProperty,
         sdBPIPEC, ""},
        {"Leeds County Court", true, ctCountyCourt, ctdQueensBench, sdNone, "Leeds"},
        {"IN THE Leeds COUNTY COURT", true, ctCountyCourt, ctdQueensBench, sdNone, "Leeds"},
        {"County Court", true, ctCountyCourt, ctdQueensBench, sdNone, ""},
        {"Principal Registry of the Family Division", true, ctPrincipalRegistry, ctdQueensBench, sdNone, ""},
        {"Leeds Family Court", true, ctFamilyCourt, ctdQueensBench, sdNone, ""},
        {"Bath Family Proceedings", true, ctFamilyProceedingsCourt, ctdQueensBench, sdNone, "Bath"},
        {"Court of Appeal (Civil Division)", true, ctCourtOfAppeal, ctdQueensBench, sdNone, ""},
        {"Crown Court at Leeds", true, ctCrownCourt, ctdQueensBench, sdNone, ""},
        {"Bristol Magistrates", true, ctMagistratesCourt, ctdQueensBench, sdNone, ""},
        {"Court of Protection", true, ctCourtOfProtection, ctdQueensBench, sdNone, ""},
        {"Employment Appeal Tribunal", true, ctEAT, ctdQueensBench, sdNone, ""},
        {"Upper Tribunal (Lands Chamber)", true, ctUpperTribunal, ctdUTLands, sdNone, ""},
        {"", false, ctUndefined, ctdQueensBench, sdNone, ""},
        {"Arbitration panel", false, ctUndefined, ctdQueensBench, sdNone, "Arbitration panel"},
    };
    for (const Case& C : Cases) {
        TCourt Court;
        // Starts from a type no row expects, which shows that a text without a court resets the
        // type to ctUndefined instead of leaving it.
        Court.SetCourtType(ctSupremeCourt);
        // A false result does not mean that nothing was set: "Arbitration panel" returns false,
        // yet the whole text becomes the court's name.
        EXPECT_EQ(Court.SetupCourtFromString(QString::fromUtf8(C.Text)), C.Recognised) << C.Text;
        EXPECT_EQ(Court.CourtType(), C.Type) << C.Text;
        EXPECT_EQ(Court.Division(), C.Division) << C.Text;
        EXPECT_EQ(Court.Subdivision(), C.Sub) << C.Text;
        EXPECT_EQ(Court.CourtName(), QString::fromUtf8(C.Name)) << C.Text;
    }

    // What is not recognised stays as it was.
    TCourt Court;
    // The text names a court type and nothing else, so the three other values, each different from
    // a new court's, must stay.
    SetUpCourt(Court, {ctUndefined, ctdFamily, sdMercantile, "Kept"});
    EXPECT_TRUE(Court.SetupCourtFromString(QStringLiteral("the family court")));
    EXPECT_EQ(Court.Division(), ctdFamily);
    EXPECT_EQ(Court.Subdivision(), sdMercantile);
    EXPECT_EQ(Court.CourtName(), QStringLiteral("Kept"));
}

} // namespace
