// The data fields a phrase may quote, chosen by the object the phrase is
// evaluated on, each kind extending another kind's names.

#include "export/billmodel/exportphrasefields.h"

#include <gtest/gtest.h>

namespace {

using kr::TExportPhraseKind;

// One row of the table: a phrase ID, the kind and base kind it must resolve to, and sample names.
// Has and HasNot are samples, not the whole list, so a field added to a kind fails a row only if
// its HasNot names it.
struct TKindCase
{
    int ID;
    TExportPhraseKind Kind;
    TExportPhraseKind Base;
    std::vector<const char*> Has;
    std::vector<const char*> HasNot;
};

// Several IDs may share a kind, as 2002 and 2365 do. Names carry through more than one base: 2130
// is a ProcStep, based on Container, itself based on BillItem, and it must still offer
// CATEGORYITEMNAME, which row 2355 expects of a BillItem.
const TKindCase Cases[] = {
    {2002, TExportPhraseKind::Container, TExportPhraseKind::BillItem,
     {"AMOUNT", "ATTENDANCECOUNT", "DISBURSEMENTCOUNT", "SUMMARYCOUNT", "VAT", "VATRATEIFMULTI"},
     {"RATESFROMPART", "BRIEFDESCRIPTION"}},
    {2365, TExportPhraseKind::Container, TExportPhraseKind::BillItem, {"VATRATEIFMULTI"}, {}},
    {2461, TExportPhraseKind::Part, TExportPhraseKind::None, {"ACTUALPROFIT", "TOTALVAT", "VATRATE", "PARTNO"},
     {"ASSESSMENTAUTHORITIES", "ATTENDANCECOUNT"}},
    {2355, TExportPhraseKind::BillItem, TExportPhraseKind::Item,
     {"AMOUNT", "VATRATE", "CATEGORYITEMNAME", "BILLENHRATE", "PERIODICENHSTART", "SCHEDULEHEADING"},
     {"ATTENDANCECOUNT", "VATRATEIFMULTI"}},
    {2130, TExportPhraseKind::ProcStep, TExportPhraseKind::Container,
     {"BRIEFDESCRIPTION", "ATTENDANCECOUNT", "CATEGORYITEMNAME"}, {"PARTYMISCHEADING"}},
    {2408, TExportPhraseKind::PartyCategory, TExportPhraseKind::Container,
     {"ATTENDANCECOUNTSTR", "LONGTCVAT", "ROUTINEVAT", "SUMMARYCOUNT"}, {"BRIEFDESCRIPTION"}},
    {2053, TExportPhraseKind::Rates, TExportPhraseKind::BillItem, {"RATESFROMPART", "CATEGORYRATESNAME"},
     {"ATTENDANCECOUNT"}},
    {2090, TExportPhraseKind::Bill, TExportPhraseKind::Document,
     {"ASSESSMENTAUTHORITIES", "SOLICITORVATNO", "NARRATIVE", "ENHANCEMENTJUSTIFICATION", "PROPERTYDESCRIPTION"},
     {"AMOUNT", "ACTUALPROFIT"}},
    {2426, TExportPhraseKind::PartyWork, TExportPhraseKind::Container,
     {"PARTYADDITIONALDESCRIPTION", "PARTYMISCHEADING", "VATRATEIFMULTI"}, {"ROUTINEVAT"}},
};

TEST(ExportPhraseFields, EachKindHasItsNamesAndItsBaseKinds)
{
    for (const TKindCase& C : Cases) {
        SCOPED_TRACE(C.ID);
        EXPECT_EQ(kr::ExportPhraseKind(C.ID), C.Kind);
        EXPECT_EQ(kr::ExportPhraseBaseKind(C.Kind), C.Base);
        const QStringList List = kr::ExportPhraseFields(C.ID);
        for (const char* Name : C.Has)
            EXPECT_TRUE(List.contains(QLatin1String(Name))) << Name;
        for (const char* Name : C.HasNot)
            EXPECT_FALSE(List.contains(QLatin1String(Name))) << Name;
        // Checks the base's names in full, so a name added to a base kind must reach the kinds
        // built on it without a change to the table.
        for (const QString& Base : kr::ExportPhraseKindFields(C.Base))
            EXPECT_TRUE(List.contains(Base)) << qPrintable(Base);
        // An empty list would pass this loop untested; the Has names above rule that out, as each
        // row gives at least one.
        for (const QString& Name : List) {
            EXPECT_EQ(Name, Name.toUpper());
            // A count of two would mean that a kind repeats a name it already takes from its base.
            EXPECT_EQ(List.count(Name), 1) << qPrintable(Name);
        }
    }
}

TEST(ExportPhraseFields, OtherIdsGiveNoFields)
{
    // Some of these sit right beside an ID in use, such as 2001 before 2002, so matching by a
    // loose range of IDs would fail here.
    for (int ID : {0, 1, 2001, 2004, 2098, 2406, 2415, 2459, 2465, 2502, 9000, -1}) {
        SCOPED_TRACE(ID);
        EXPECT_EQ(kr::ExportPhraseKind(ID), TExportPhraseKind::None);
        EXPECT_TRUE(kr::ExportPhraseFields(ID).isEmpty());
    }
}

} // namespace
