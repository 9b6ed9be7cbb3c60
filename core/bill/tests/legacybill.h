// A whole bill in the older tagged form, built field by field as files of
// those versions hold it, for the tests that read it back: the bill's own
// fields with empty work lists, and small stand-ins of the case documents
// and export choices that live above the model, each reading one text so
// that a document read from the wrong place shows.
#pragma once

#include "core/bill/tests/phasefixture.h"
#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/claim1olderdata.h"
#include "core/model/tests/legacyrateset.h"
#include "tests/support/transfertesting.h"

#include <QtCore/QStringList>

#include <functional>

namespace kr::test {

// A case document that keeps one text, so a document read from the wrong
// place shows.
class LegacyFormDocument : public TKRPersistent
{
public:
    using TKRPersistent::TKRPersistent;
    QString Text;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override
    {
        TKRPersistent::LoadFromStream(FS, Version);
        Text = StreamReadString(FS, true);
    }
};

template <const char* Name>
class LegacyFormNamedDocument : public LegacyFormDocument
{
public:
    using LegacyFormDocument::LegacyFormDocument;
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<LegacyFormNamedDocument, TKRPersistent>(Name);
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

inline constexpr char LegacyFormPlanName[] = "TCasePlan";
inline constexpr char LegacyFormBillName[] = "TExportingBill";
inline constexpr char LegacyFormReportName[] = "TReport";
inline constexpr char LegacyFormBreakdownName[] = "TBreakdown";
inline constexpr char LegacyFormChoicesName[] = "TBillExportOptions";
inline constexpr char LegacyFormBudgetName[] = "TCostsBudget";
inline constexpr char LegacyFormJBillName[] = "TJBill";

// The claim as older files kept it: the assessed counsel's fees and VAT
// and one graduated-fee counsel's name.
class LegacyFormClaim : public TKRPersistent, public TClaim1OlderData
{
public:
    using TKRPersistent::TKRPersistent;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<LegacyFormClaim, TKRPersistent>("TClaim1"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override
    {
        TKRPersistent::LoadFromStream(FS, Version);
        Counsel = StreamReadCurrency(FS);
        CounselVat = StreamReadCurrency(FS);
        if (QString Name = StreamReadString(FS, true); !Name.isEmpty())
            Names << Name;
    }
    QStringList& OlderFGFCounselNames() override { return Names; }
    Currency OlderAssessedCounsel() const override { return Counsel; }
    Currency OlderAssessedCounselVat() const override { return CounselVat; }
    bool GetCLAIM1A() const override { return false; }
    QStringList Names;
    Currency Counsel, CounselVat;
};

// Registers the stand-ins; with Replace, also over the real classes of
// those names, except the export choices when KeepChoices.
inline void RegisterLegacyFormClasses(bool Replace = false, bool KeepChoices = false)
{
    for (const TkrClassInfo* Info :
         {&LegacyFormNamedDocument<LegacyFormPlanName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormBillName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormReportName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormBreakdownName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormChoicesName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormBudgetName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormJBillName>::StaticClass(), &LegacyFormClaim::StaticClass()})
        if (!kr::FindClass(Info->ClassName())
            || (Replace && !(KeepChoices && Info->ClassName() == QLatin1String(LegacyFormChoicesName))))
            kr::RegisterClass(*Info);
}

inline void TagLegacyDocument(kr::ByteStream& S, const QString& Text)
{
    WriteTag(S, 0, 0);
    kr::test::TagPersistentHead(S);
    TagText(S, Text);
}

struct LegacyBillCase
{
    const char* Name;
    int Version;
    Currency ClaimCounsel;
    const char* FGFName;
    // Counsel after reading: the name of the one made, empty for none.
    const char* Counsel;
    bool CounselFGF;
    Currency CounselAssessed;
};

// Writers of records above the model that a test may supply in place of
// the stand-in export choices and the empty lists of opponents' budgets.
struct LegacyBillRecords
{
    std::function<void(kr::ByteStream&, int Version)> Choices;
    std::function<void(kr::ByteStream&, int Version)> OpponentBudgets;
};

// The bill's tagged fields of that version, with empty work lists.
inline kr::ByteStream LegacyBill(const LegacyBillCase& C, const LegacyBillRecords& Records = {})
{
    const int V = C.Version;
    kr::ByteStream S;
    TagLegacyWork(S, V, QStringLiteral("Bill of costs"));
    WriteTag(S, 0, 0); // the bill's enhancement item
    TagLegacyListItemHead(S, 0);
    kr::test::TagLegacySetUnits(S, Currency(), V);
    TagInt(S, 0);
    TagInt(S, 77);    // not used
    TagInt(S, 0x101); // only the low byte is the calculation mode
    TagText(S, QStringLiteral("The claim arose from a fall."));
    WriteTag(S, 0, 0); // VAT
    kr::test::TagAssessmentHead(S);
    TagBool(S, true);
    TagMoney(S, Currency::FromPounds(15));
    WriteTag(S, 0, 0); // enhancement settings
    kr::test::TagAssessmentHead(S);
    TagText(S, QStringLiteral("Enhancements"));
    TagBool(S, true);
    TagText(S, QString());
    TagText(S, QString());
    TagInt(S, 0);
    TagEmptyList(S, dtPeriodicEnh);
    TagEmptyList(S, dtIndividualEnh);
    WriteTag(S, 0, 0); // case details
    TagLegacyWork(S, V, QString());
    TagInt(S, 1);
    TagEmptyList(S, dtAssessmentInstruments);
    TagEmptyList(S, dtMatters);
    TagLegacyDocument(S, QStringLiteral("plan"));
    if (V >= 25) {
        WriteTag(S, 0, 0);
        kr::test::TagPersistentHead(S);
        TagMoney(S, C.ClaimCounsel);
        TagMoney(S, C.ClaimCounsel == Currency() ? Currency() : Currency::FromPounds(80));
        TagText(S, QString::fromLatin1(C.FGFName));
    }
    if (V >= 47)
        TagLegacyDocument(S, QStringLiteral("bill"));
    if (V >= 63)
        for (int i = 0; i < 3; ++i)
            TagMoney(S, Currency());
    if (V >= 89)
        TagLegacyDocument(S, QStringLiteral("report"));
    if (V >= 101)
        TagLegacyDocument(S, QStringLiteral("breakdown"));
    if (V >= 124)
        TagLegacyDocument(S, QStringLiteral("budget"));
    if (V >= 130) {
        TagText(S, QStringLiteral("two days"));
        kr::test::TagDateObject(S, V);
    }
    if (V >= 189)
        TagLegacyDocument(S, QStringLiteral("J-codes"));
    for (TkrDataType Type : {dtFeeEarners, dtWorkAssignments, dtCategories, dtParties, dtParts})
        TagEmptyList(S, Type);
    TagBool(S, false); // form columns
    WriteTag(S, 0, 0); // narrative tabs
    kr::test::TagPersistentHead(S);
    for (bool Shown : {true, false, true})
        TagBool(S, Shown);
    for (int i = 0; i < 8; ++i)
        TagBool(S, false);
    TagInt(S, 2);
    if (V >= 26) {
        TagEmptyList(S, dtCounsel);
        if (V <= 32) { // the counsel links of these versions keep no current item
            WriteTag(S, 0, 0);
            WriteTaggedByte(dtCounselAssignments, S, 0);
            TagInt(S, 0);
        } else {
            TagEmptyList(S, dtCounselAssignments);
        }
    }
    if (V >= 34) {
        if (Records.Choices)
            Records.Choices(S, V);
        else
            TagLegacyDocument(S, QStringLiteral("choices"));
    }
    if (V >= 37) {
        TagInt(S, 0x302); // low byte: set by hand
        TagBool(S, false);
        TagBool(S, false);
    }
    if (V >= 51)
        TagBool(S, true); // phase columns, always off after reading
    if (V >= 69)
        TagInt(S, btCLS);
    if (V >= 88) {
        TagEmptyList(S, dtPendingAtts);
        TagEmptyList(S, dtPendingDisbs);
    }
    if (V >= 92)
        TagEmptyList(S, dtSuccessFees);
    if (V >= 135) {
        TagInt(S, 5);
        if (V >= 137) { // phases before carried no identifier
            WriteTag(S, 0, 0);
            WriteTaggedByte(dtCostsBudgetPhases, S, 0);
            TagInt(S, 3);
            for (int32_t ID : {30, 25, 130})
                TagLegacyPhase(S, V, ID);
            TagInt(S, -1);
        } else {
            TagEmptyList(S, dtCostsBudgetPhases);
        }
    }
    if (V >= 154)
        TagText(S, QStringLiteral("L120"));
    if (V >= 175) {
        if (Records.OpponentBudgets)
            Records.OpponentBudgets(S, V);
        else
            TagEmptyList(S, dtOpponentBudgets);
    }
    return S;
}

} // namespace kr::test
