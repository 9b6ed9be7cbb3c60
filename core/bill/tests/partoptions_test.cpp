// The part options and export settings: the work type and what follows it,
// the summary-assessment hearing, default categories, copying and merging,
// both transfers on each side of their gates, and the older tagged reader.

#include "core/bill/partoptions.h"

#include "core/bill/narrativetabs.h"
#include "core/bill/part.h"
#include "core/bill/tests/phasefixture.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/work/tests/legacypeople.h"

#include <gtest/gtest.h>

namespace {

// Checks part options and their export settings by filling one object, sending it through a copy,
// a merge or a transfer, and comparing the result. Filling and checking are shared helpers, and
// the checking ones take the data version, because some fields are only stored from a certain
// version on. For the older tagged form the tests write the bytes themselves, in the order in
// which the reader consumes them. The fixture registers the classes first and holds a scripted
// prompt for the length of each test.
class PartOptions : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }
    TTestKarvell App;
    TScriptedPrompt Answers;
};

// Export settings that differ from the defaults everywhere.
void FillExportSettings(TPartExportSettings& S)
{
    // The part numbers run from 3 to 9 without a repeat, so a number read into the wrong setting
    // shows up. A new setting needs a line here and one in ExpectExportSettings, or its loss would
    // go unnoticed.
    S.SetBillExport(etSpecificPart);
    S.SetBillExportPart(3);
    S.SetCLAIM1Export(etNotExported);
    S.SetCLAIM1ExportPart(4);
    S.SetCasePlanExport(etSpecificPart);
    S.SetCasePlanExportPart(5);
    S.SetCasePlanPart(cppEventsEscaped);
    S.SetBillDefaultCategory(QStringLiteral("Partner"));
    S.SetCasePlanDefaultCategory(QStringLiteral("Trainee"));
    S.SetCasePlanIncludeHearings(false);
    S.SetBillClaimType(ctCLS);
    S.SetBillSecondExportPart(6);
    S.SetBillCLSSchedule(false);
    S.SetBillPartNarrativeAssignment(pnaInPart);
    S.SetCLAIM1PartNarrativeAssignment(pnaUnused);
    S.SetCasePlanPartNarrativeAssignment(pnaWithPartRates);
    S.SetBreakdownExport(etNextAvailablePart);
    S.SetBreakdownExportPart(7);
    S.SetCostsBudgetExport(etSpecificPart);
    S.SetCostsBudgetExportPart(8);
    S.SetJBillExport(etNotExported);
    S.SetJBillExportPart(9);
    S.SetJBillPartNarrativeAssignment(pnaInsteadOfNarrative);
    S.SetFRCExport(etNotExported);
    // Set to 2 only to prove that it does not travel: the check expects 0 after a transfer and
    // also after Assign.
    S.Committed().BillActualExportPart = 2;
}

// The version matters for one setting only. At 266 the FRC export is not stored and stays at
// etNextAvailablePart; at 267 the etNotExported from the filled object comes through.
void ExpectExportSettings(const TPartExportSettings& S, int Version)
{
    SCOPED_TRACE(Version);
    EXPECT_EQ(S.BillExport(), etSpecificPart);
    EXPECT_EQ(S.BillExportPart(), 3);
    EXPECT_EQ(S.CLAIM1Export(), etNotExported);
    EXPECT_EQ(S.CLAIM1ExportPart(), 4);
    EXPECT_EQ(S.CasePlanExport(), etSpecificPart);
    EXPECT_EQ(S.CasePlanExportPart(), 5);
    EXPECT_EQ(S.CasePlanPart(), cppEventsEscaped);
    EXPECT_EQ(S.BillDefaultCategory(), "Partner");
    EXPECT_EQ(S.CasePlanDefaultCategory(), "Trainee");
    EXPECT_FALSE(S.CasePlanIncludeHearings());
    EXPECT_EQ(S.BillClaimType(), ctCLS);
    EXPECT_EQ(S.BillSecondExportPart(), 6);
    EXPECT_FALSE(S.BillCLSSchedule());
    EXPECT_EQ(S.BillPartNarrativeAssignment(), pnaInPart);
    EXPECT_EQ(S.CLAIM1PartNarrativeAssignment(), pnaUnused);
    EXPECT_EQ(S.CasePlanPartNarrativeAssignment(), pnaWithPartRates);
    EXPECT_EQ(S.BreakdownExport(), etNextAvailablePart);
    EXPECT_EQ(S.BreakdownExportPart(), 7);
    EXPECT_EQ(S.CostsBudgetExport(), etSpecificPart);
    EXPECT_EQ(S.CostsBudgetExportPart(), 8);
    EXPECT_EQ(S.JBillExport(), etNotExported);
    EXPECT_EQ(S.JBillExportPart(), 9);
    EXPECT_EQ(S.JBillPartNarrativeAssignment(), pnaInsteadOfNarrative);
    // Stored from version 267 on.
    EXPECT_EQ(S.FRCExport(), Version > 266 ? etNotExported : etNextAvailablePart);
    // Committed numbers are not saved.
    EXPECT_EQ(S.Committed().BillActualExportPart, 0);
}

void FillOptions(TPartOptions& O)
{
    O.SetExtraInPart(true);
    O.StartDate()->SetDateStr(QStringLiteral("1/3/2019"));
    O.EndDate()->SetDateStr(QStringLiteral("31/3/2019"));
    O.Court()->SetCaseNo(QStringLiteral("HQ19X01234"));
    FillExportSettings(*O.ExportSettings());
    O.SASDate()->SetDateStr(QStringLiteral("12/3/2019"));
    O.SetSASHearingType(QStringLiteral("Interim application"));
    O.SetSASJudge(QStringLiteral("DJ Marlow"));
    // Changing the work type can replace the case-plan part kind set a few lines above. Variation
    // leaves it alone, so cppEventsEscaped survives; pwtAnticipated at this point would turn it
    // into cppPostCasePlanFuture.
    O.SetPartWorkType(pwtVariation);
}

void ExpectOptions(const TPartOptions& O, int Version)
{
    SCOPED_TRACE(Version);
    EXPECT_TRUE(O.ExtraInPart());
    // RawValue is the date as it was typed, so "1/3/2019" must come back without added zeros.
    EXPECT_EQ(O.StartDate()->RawValue(), "1/3/2019");
    EXPECT_EQ(O.EndDate()->RawValue(), "31/3/2019");
    EXPECT_EQ(O.Court()->CaseNo(), "HQ19X01234");
    ExpectExportSettings(*O.ExportSettings(), Version);
    EXPECT_EQ(O.SASDate()->RawValue(), "12/3/2019");
    EXPECT_EQ(O.SASHearingType(), "Interim application");
    EXPECT_EQ(O.SASJudge(), "DJ Marlow");
    // Before version 230 the work type itself is not stored. Variation has no older equivalent, so
    // it comes back as pwtIncurred.
    EXPECT_EQ(O.PartWorkType(), Version >= 230 ? pwtVariation : pwtIncurred);
}

} // namespace

TEST_F(PartOptions, Defaults)
{
    TPart Part;
    const TPartOptions& O = *Part.Options();
    const TPartExportSettings& S = *O.ExportSettings();
    EXPECT_EQ(O.PartWorkType(), pwtIncurred);
    EXPECT_TRUE(O.StartDate()->IsBlankDate());
    EXPECT_FALSE(O.SASActive());
    EXPECT_EQ(S.BillExport(), etNextAvailablePart);
    EXPECT_EQ(S.CLAIM1Export(), etSpecificPart);
    EXPECT_EQ(S.BreakdownExport(), etSpecificPart);
    EXPECT_EQ(S.BillExportPart(), 1);
    // The unset category is the word "None", not an empty text. The same word comes back when the
    // default category is deleted.
    EXPECT_EQ(S.BillDefaultCategory(), "None");
    EXPECT_EQ(S.CasePlanDefaultCategory(), "None");
    EXPECT_TRUE(S.CasePlanIncludeHearings());
    EXPECT_TRUE(S.BillCLSSchedule());
    EXPECT_EQ(S.JBillPartNarrativeAssignment(), pnaAppendedToNarrative);
}

TEST_F(PartOptions, TheWorkTypeSetsTheCasePlanPartKind)
{
    struct Case
    {
        TPartWorkType From;
        TPartWorkType To;
        TCasePlanPartType Kind; // starting from cppEventsPrevSol
        bool Anticipated;
    };
    // The kind only moves between incurred and anticipated work: to cppPostCasePlanFuture on the
    // way in and to cppPreCasePlan on the way back. Going to non-budget or variation keeps the
    // kind that was there, yet variation still counts as anticipated.
    const Case Cases[] = {{pwtIncurred, pwtAnticipated, cppPostCasePlanFuture, true},
                          {pwtAnticipated, pwtIncurred, cppPreCasePlan, false},
                          {pwtIncurred, pwtNonBudget, cppEventsPrevSol, false},
                          {pwtIncurred, pwtVariation, cppEventsPrevSol, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.To);
        TPartOptions O;
        // The order matters: setting the starting type may itself change the kind, so the kind is
        // put back to cppEventsPrevSol afterwards, and only then comes the change under test.
        O.SetPartWorkType(C.From);
        O.ExportSettings()->SetCasePlanPart(cppEventsPrevSol);
        O.SetPartWorkType(C.To);
        EXPECT_EQ(O.ExportSettings()->CasePlanPart(), C.Kind);
        EXPECT_EQ(O.Anticipated(), C.Anticipated);
    }
    TPartOptions O;
    // The flag is a shorthand for the work type: true stores pwtAnticipated and false stores
    // pwtIncurred.
    O.SetAnticipated(true);
    EXPECT_EQ(O.PartWorkType(), pwtAnticipated);
    O.SetAnticipated(false);
    EXPECT_EQ(O.PartWorkType(), pwtIncurred);
}

TEST_F(PartOptions, TheSummaryAssessmentHearing)
{
    TPartOptions A;
    TPartOptions B;
    // A judge alone is enough to make the hearing active; the type and the date are still blank.
    A.SetSASJudge(QStringLiteral("DJ Marlow"));
    EXPECT_TRUE(A.SASActive());
    // Judges are compared without regard to capitals, but hearing types are not: "Trial" and
    // "trial" count as different hearings.
    B.SetSASJudge(QStringLiteral("dj marlow"));
    EXPECT_TRUE(A.SASIsSameAs(B));
    A.SetSASHearingType(QStringLiteral("Trial"));
    B.SetSASHearingType(QStringLiteral("trial"));
    EXPECT_FALSE(A.SASIsSameAs(B));
    B.SetSASHearingType(QStringLiteral("Trial"));
    EXPECT_TRUE(A.SASIsSameAs(B));
    // A has no date, so a date on one side only is enough to tell the hearings apart.
    B.SASDate()->SetDateStr(QStringLiteral("2/2/2020"));
    EXPECT_FALSE(A.SASIsSameAs(B));
}

TEST_F(PartOptions, DefaultCategoriesFollowARenameOrDelete)
{
    struct Case
    {
        const char* Name;
        const char* Bill;
        const char* CasePlan;
        bool Deleted;
        const char* Additional;
        const char* BillAfter;
        const char* CasePlanAfter;
    };
    // The two defaults are checked independently, each against the old name and, if given, the
    // other description. In the deleted case the bill's "Partner" becomes "None" and the new name
    // is ignored, while "Trainee" stays. In the last case "Grade A" matches the other description
    // and "Partner" the old name, so both become "Senior Partner".
    const Case Cases[] = {
        {"renamed", "Partner", "Partner", false, "", "Senior Partner", "Senior Partner"},
        {"deleted", "Partner", "Trainee", true, "", "None", "Trainee"},
        {"another category", "Trainee", "Assistant", false, "", "Trainee", "Assistant"},
        {"by its other description", "Grade A", "Partner", false, "Grade A", "Senior Partner", "Senior Partner"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TPartExportSettings S;
        S.SetBillDefaultCategory(QString::fromLatin1(C.Bill));
        S.SetCasePlanDefaultCategory(QString::fromLatin1(C.CasePlan));
        S.UpdateDefaultCategories(QStringLiteral("Partner"), QStringLiteral("Senior Partner"), C.Deleted,
                                  QString::fromLatin1(C.Additional));
        EXPECT_EQ(S.BillDefaultCategory(), QLatin1String(C.BillAfter));
        EXPECT_EQ(S.CasePlanDefaultCategory(), QLatin1String(C.CasePlanAfter));
    }
}

TEST_F(PartOptions, CopyingAndMerging)
{
    TPartOptions Source;
    FillOptions(Source);
    TPartOptions Copy;
    Copy.Assign(&Source);
    ExpectOptions(Copy, kr::CurrentDataVersion);

    // The receiver takes the kinds it does not export and keeps the rest.
    TPartExportSettings Into;
    // Only the bill is set to etNotExported, so it takes both the type and part number 4 from the
    // other side. The breakdown is exported by default, so it keeps its own part 1 and the 9 is
    // dropped.
    Into.SetBillExport(etNotExported);
    // An empty default category is filled from the other object. The hearings flag is off here and
    // on there, and the merged result is on.
    Into.SetCasePlanDefaultCategory(QString());
    Into.SetCasePlanIncludeHearings(false);
    TPartExportSettings Other;
    Other.SetBillExport(etSpecificPart);
    Other.SetBillExportPart(4);
    Other.SetBreakdownExportPart(9);
    Other.SetCasePlanDefaultCategory(QStringLiteral("Trainee"));
    Into.Merge(&Other);
    EXPECT_EQ(Into.BillExport(), etSpecificPart);
    EXPECT_EQ(Into.BillExportPart(), 4);
    EXPECT_EQ(Into.BreakdownExportPart(), 1);
    EXPECT_EQ(Into.CasePlanDefaultCategory(), "Trainee");
    EXPECT_TRUE(Into.CasePlanIncludeHearings());

    TPartOptions Receiver;
    // The merged range covers both: 1/4 to 30/4 with 1/3 to 31/3 gives 1/3 to 30/4, the earlier
    // start and the later end.
    Receiver.StartDate()->SetDateStr(QStringLiteral("1/4/2019"));
    Receiver.EndDate()->SetDateStr(QStringLiteral("30/4/2019"));
    // Two different judges are joined with a backslash between them, written twice here because of
    // C++ escaping. The receiver has no hearing type, so the other one is taken over without a
    // separator.
    Receiver.SetSASJudge(QStringLiteral("DJ Hale"));
    Receiver.Merge(&Source);
    EXPECT_EQ(Receiver.StartDate()->RawValue(), "1/3/2019");
    EXPECT_EQ(Receiver.EndDate()->RawValue(), "30/4/2019");
    EXPECT_EQ(Receiver.SASJudge(), "DJ Hale \\ DJ Marlow");
    EXPECT_EQ(Receiver.SASHearingType(), "Interim application");
    EXPECT_EQ(Receiver.PartWorkType(), pwtVariation);

    // A range with no end that starts within this one leaves it open.
    TPartOptions Open;
    // 30/4 is the last day of the receiver's range and still counts as within it. The blank end
    // then means no end, so it replaces 30/4/2019, while the earlier start of 1/3 remains.
    Open.StartDate()->SetDateStr(QStringLiteral("30/4/2019"));
    Receiver.Merge(&Open);
    EXPECT_TRUE(Receiver.EndDate()->IsBlankDate());
    EXPECT_EQ(Receiver.StartDate()->RawValue(), "1/3/2019");
}

TEST_F(PartOptions, RoundTripsInBothFormsAcrossTheVersionGates)
{
    TPartOptions Source;
    FillOptions(Source);
    // The versions stand in pairs on either side of a gate: 229 and 230 for the work type, 266 and
    // 267 for the FRC export. The current version is added so that a later gate is covered as
    // well.
    for (int Version : {229, 230, 266, 267, kr::CurrentDataVersion}) {
        // Each read goes into a new object, so a value left over from the previous version cannot
        // hide one that was not stored.
        TPartOptions FromBody;
        BodyRoundTrip(Source, FromBody, Version);
        ExpectOptions(FromBody, Version);
        TPartOptions FromXml;
        const QByteArray Text = XmlRoundTrip(Source, FromXml, Version);
        ExpectOptions(FromXml, Version);
        // The claim's chosen part goes under its older spelling; the
        // scratch work-type flag is never written.
        EXPECT_TRUE(Text.contains("<Claim1ExportPart>4</Claim1ExportPart>"));
        EXPECT_FALSE(Text.contains("<Anticipated>"));
    }
}

TEST_F(PartOptions, OlderXmlSaysAnticipatedWorkWithAFlag)
{
    for (int Version : {229, 230}) {
        SCOPED_TRACE(Version);
        // The transfer takes its version from this scope, so the scope has to be open before
        // XMLTransfer is called.
        StreamingVersionScope Scope(Version);
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("PartOptions");
        Root.AppendChild("Anticipated").SetText(QStringLiteral("true"));
        TPartOptions O;
        O.XMLTransfer(false, Root);
        // At 229 the flag is turned into pwtAnticipated. From 230 on the work type has an entry of
        // its own, so the flag is ignored, and as that entry is missing here the default stays.
        EXPECT_EQ(O.PartWorkType(), Version < 230 ? pwtAnticipated : pwtIncurred);
    }
}

namespace {

// Export settings in the older tagged form of that version.
QByteArray TaggedExportSettings(int Version, int32_t CasePlanKind, int32_t BillPart)
{
    // The form has no names, only positions: each value must be written in the reader's order and
    // under the same version gate. One value too many or too few shifts everything after it, which
    // the AtEnd checks in the tests bring to light.
    kr::ByteStream S;
    TagPersistentHead(S);
    TagBool(S, true);
    TagBool(S, true);
    TagBool(S, true);
    TagInt(S, 0); // case-plan part
    TagBool(S, true);
    TagInt(S, CasePlanKind);
    if (Version >= 19) {
        // 0x102 has the bytes 1 and 2; taking only the low one gives 2, which is read as
        // etSpecificPart. A reader that used all four bytes would get 258, which is no export
        // type.
        TagInt(S, 0x102); // an export type in four bytes: the low byte counts
        TagInt(S, BillPart);
        TagInt(S, etNextAvailablePart);
        // This 3 is read as the part chosen for CLAIM1, as the check for version 189 shows.
        TagInt(S, 3);
        TagInt(S, etSpecificPart);
    }
    if (Version >= 23) {
        TagText(S, QStringLiteral("Partner"));
        TagText(S, QStringLiteral("Trainee"));
        TagBool(S, false);
    }
    if (Version >= 71) {
        TagInt(S, ctIP);
        TagInt(S, 2);
        TagBool(S, false);
    }
    // No test looks at this number, but the reader expects one at this place from version 77 on,
    // so it has to be written.
    if (Version >= 77)
        TagInt(S, 99);
    if (Version >= 79) {
        TagInt(S, pnaInPart);
        TagInt(S, pnaUnused);
        TagInt(S, pnaWithPartRates);
    }
    if (Version >= 92)
        TagBool(S, true);
    if (Version >= 100) {
        // The pair for the breakdown: its export type, then its part 4. The next gate adds the
        // same pair for the costs budget, with part 5.
        TagInt(S, etNotExported);
        TagInt(S, 4);
    }
    if (Version >= 127) {
        TagInt(S, etSpecificPart);
        TagInt(S, 5);
    }
    if (Version >= 189)
        for (int i = 0; i < 3; ++i)
            TagInt(S, 7);
    return S.Data();
}

} // namespace

TEST_F(PartOptions, ReadsTheTaggedExportSettings)
{
    struct Case
    {
        int Version;
        int32_t Kind;
        TCasePlanPartType CasePlanPart;
        bool IncludeHearings;
    };
    // Kinds were numbered from one before version 19.
    const Case Cases[] = {{18, 2, cppPostCasePlanDone, true},
                          {18, 3, cppPostCasePlanFuture, false},
                          {19, 2, cppPostCasePlanFuture, false},
                          {22, 0, cppPreCasePlan, true},
                          {23, 0, cppPreCasePlan, false},
                          {189, 1, cppPostCasePlanDone, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Version);
        TPartExportSettings S;
        kr::ByteStream Stream(TaggedExportSettings(C.Version, C.Kind, 0));
        S.LoadFromStream(Stream, static_cast<uint16_t>(C.Version));
        // Reaching the end exactly shows that the reader consumed each value of that version,
        // including those that no check looks at.
        EXPECT_TRUE(Stream.AtEnd());
        EXPECT_EQ(S.CasePlanPart(), C.CasePlanPart);
        EXPECT_EQ(S.CasePlanIncludeHearings(), C.IncludeHearings);
        // A chosen part of 0 becomes 1; the electronic bill copies the bill
        // as read.
        EXPECT_EQ(S.BillExportPart(), 1);
        EXPECT_EQ(S.CasePlanExportPart(), 1);
        // The copy is taken before 0 is corrected to 1, so the electronic bill keeps 0 while the
        // bill itself shows 1. Before version 19 no bill part is stored, and the default 1
        // remains.
        EXPECT_EQ(S.JBillExportPart(), C.Version >= 19 ? 0 : 1);
        EXPECT_EQ(S.JBillExport(), S.BillExport());
        if (C.Version >= 189) {
            EXPECT_EQ(S.BillExport(), etSpecificPart);
            EXPECT_EQ(S.CLAIM1ExportPart(), 3);
            EXPECT_EQ(S.BillDefaultCategory(), "Partner");
            EXPECT_EQ(S.BillClaimType(), ctIP);
            EXPECT_EQ(S.BillSecondExportPart(), 2);
            EXPECT_EQ(S.BillPartNarrativeAssignment(), pnaInPart);
            // The electronic bill has no narrative setting of its own in this form; it takes the
            // bill's instead of its default, pnaAppendedToNarrative.
            EXPECT_EQ(S.JBillPartNarrativeAssignment(), pnaInPart);
            EXPECT_EQ(S.BreakdownExport(), etNotExported);
            EXPECT_EQ(S.BreakdownExportPart(), 4);
            EXPECT_EQ(S.CostsBudgetExportPart(), 5);
        }
    }
}

TEST_F(PartOptions, ReadsTheTaggedOptions)
{
    // 11 has the dates as plain values and the extra entries of the first versions; 113 has date
    // objects and the hearing; 168 adds the judge and has dates that carry a list of entries.
    for (int Version : {11, 113, 168}) {
        SCOPED_TRACE(Version);
        double Start = 0;
        double End = 0;
        ASSERT_TRUE(kr::TryEncodeDate(2019, 3, 1, Start));
        ASSERT_TRUE(kr::TryEncodeDate(2019, 3, 31, End));
        kr::ByteStream S;
        TagLegacyListItemHead(S);
        TagBool(S, true);  // dropped
        TagBool(S, true);  // extra in part
        // Version 11 still holds a flag and an amount here. The reader has to consume them
        // although nothing keeps them.
        if (Version < 13) {
            TagBool(S, false); // dropped
            TagMoney(S, Currency());
        }
        // A date object of the version: from version 120 on its entries
        // follow as a list (here none, and its day count is not used).
        auto TagOldDate = [&](double Date) {
            // The tag 0, 0 comes before each nested object written in this test: the dates, the
            // court and the export settings.
            WriteTag(S, 0, 0);
            TagLegacyListItemHead(S);
            TagDate(S, Date);
            TagText(S, QString());
            if (Version >= 120) {
                TagEmptyList(S, dtDateItems);
                TagText(S, QString());
            }
        };
        if (Version < 12) {
            // The plain dates stand with the end first, while the date objects of later versions
            // start with the start date. Swapping either pair would exchange the two ends of the
            // range without any read error.
            TagDate(S, End);
            TagDate(S, Start);
        } else {
            TagOldDate(Start);
            TagOldDate(End);
        }
        WriteTag(S, 0, 0); // the court
        TagPersistentHead(S);
        TagText(S, QString());
        TagText(S, QStringLiteral("HQ19X01234"));
        TagText(S, QString());
        for (int i = 0; i < 3; ++i)
            TagInt(S, 0);
        WriteTag(S, 0, 0);
        // The nested settings must be built for the same version as the options around them, since
        // one version number governs the whole read.
        S.WriteBytes(TaggedExportSettings(Version, 0, 2));
        if (Version >= 113) {
            TagOldDate(Start);
            TagText(S, QStringLiteral("Trial"));
        }
        if (Version >= 168)
            TagText(S, QStringLiteral("DJ Marlow"));
        const QByteArray Bytes = S.Data();
        TPartOptions O;
        kr::ByteStream Stream(Bytes);
        O.LoadFromStream(Stream, static_cast<uint16_t>(Version));
        EXPECT_TRUE(Stream.AtEnd());
        EXPECT_TRUE(O.ExtraInPart());
        // From version 120 the date is made from its entries. The list is empty, so the result is
        // blank even though a day count was written; at 168 both dates are therefore not compared
        // with Start and End.
        EXPECT_EQ(O.StartDate()->IsBlankDate(), Version >= 120);
        if (Version < 120) {
            EXPECT_EQ(O.StartDate()->EarliestDate(), Start);
            EXPECT_EQ(O.EndDate()->EarliestDate(), End);
        }
        EXPECT_EQ(O.Court()->CaseNo(), "HQ19X01234");
        // The 2 is only written from version 19 on. At version 11 the settings end earlier and the
        // default part 1 stays.
        EXPECT_EQ(O.ExportSettings()->BillExportPart(), Version >= 19 ? 2 : 1);
        EXPECT_EQ(O.SASHearingType(), Version >= 113 ? "Trial" : "");
        EXPECT_EQ(O.SASJudge(), Version >= 168 ? "DJ Marlow" : "");
    }
}

TEST_F(PartOptions, NarrativeTabsKeepTheirKeys)
{
    TNarrativeTabs Tabs;
    Tabs.SetEnh(false);
    Tabs.SetCurrent(2);
    TNarrativeTabs FromXml;
    const QByteArray Text = XmlRoundTrip(Tabs, FromXml);
    EXPECT_TRUE(FromXml.Main());
    // A new object shows this tab, and the XML has no entry for it because it is off. The reader
    // must take the missing entry as false instead of keeping the initial value.
    EXPECT_FALSE(FromXml.Enh());
    EXPECT_TRUE(FromXml.FPC());
    EXPECT_TRUE(FromXml.ValueOfAssets());
    EXPECT_EQ(FromXml.Current(), 2);
    TXmlDocument Document;
    Document.LoadFromBytes(Text);
    // The keys include their punctuation, and not evenly: some end in a comma and a space,
    // "Current," in a comma alone. Tidying them would make existing files lose these settings.
    for (const char* Key : {"Main, ", "FPC, ", "ValueOfAssets, ", "Current,"})
        EXPECT_FALSE(Document.Root().FindChild(Key).IsNull()) << Key;
    // False is the transfer default: not written.
    EXPECT_TRUE(Document.Root().FindChild("Enh,").IsNull());
    EXPECT_TRUE(Document.Root().FindChild("CPLegalIssues,").IsNull());

    TNarrativeTabs FromBody;
    // Switched off beforehand, so the true checked below can only come from the stream.
    FromBody.SetMain(false);
    BodyRoundTrip(Tabs, FromBody);
    EXPECT_TRUE(FromBody.Main());
    EXPECT_FALSE(FromBody.Enh());
    EXPECT_EQ(FromBody.Current(), 2);

    // The tagged form: nothing before version 11; the value-of-assets tab
    // keeps its default.
    for (int Version : {10, 11}) {
        kr::ByteStream S;
        TagPersistentHead(S);
        if (Version >= 11) {
            // From version 11 on there are eleven flags and then the selected tab. The first and
            // third are false and are read as Main and FPC; at version 10 only the head exists and
            // both stay on.
            TagBool(S, false);
            TagBool(S, true);
            TagBool(S, false);
            for (int i = 0; i < 8; ++i)
                TagBool(S, true);
            TagInt(S, 3);
        }
        TNarrativeTabs Read;
        kr::ByteStream Stream(S.Data());
        Read.LoadFromStream(Stream, static_cast<uint16_t>(Version));
        EXPECT_TRUE(Stream.AtEnd());
        EXPECT_EQ(Read.Main(), Version < 11);
        EXPECT_EQ(Read.FPC(), Version < 11);
        EXPECT_EQ(Read.Current(), Version < 11 ? 0 : 3);
        EXPECT_TRUE(Read.ValueOfAssets());
    }

    // Merging shows what either shows and keeps the selected tab.
    TNarrativeTabs Into;
    // Main and FPC are off only in the receiver and Enh only in the other object, so the merge has
    // to work in both directions. The selected tab stays 1 although the other object has 0.
    Into.SetMain(false);
    Into.SetFPC(false);
    Into.SetCurrent(1);
    TNarrativeTabs Other;
    Other.SetEnh(false);
    Into.Merge(&Other);
    EXPECT_TRUE(Into.Main());
    EXPECT_TRUE(Into.FPC());
    EXPECT_TRUE(Into.Enh());
    EXPECT_EQ(Into.Current(), 1);

    // The bill owns one.
    TBill Bill;
    ASSERT_NE(Bill.NarrativeTabs(), nullptr);
    EXPECT_TRUE(Bill.NarrativeTabs()->Main());
}
