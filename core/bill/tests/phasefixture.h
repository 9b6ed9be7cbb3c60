// What the tests of the bill's budget phases, part options and narrative
// tabs share: a hub in a chosen coding mode, an opponent's budget as the
// bill sees one, the data version of an XML transfer, and the two forms of
// a transfer done and read back.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"
#include "tests/support/versionscope.h"

#include <gtest/gtest.h>

// A current bill in a coding mode, with no phases of its own to name.
class TPhaseCodingBill final : public kr::CodingBill
{
public:
    uint8_t Mode = kr::ptaBudgetPhases;
    uint8_t PTAMode() const override { return Mode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

class TPhaseCodingHub final : public TWorkUIService
{
public:
    TPhaseCodingHub() { FPrevious = InstallWorkUIService(this); }
    ~TPhaseCodingHub() override { InstallWorkUIService(FPrevious); }
    TPhaseCodingBill Bill;
    const kr::CodingBill* CodingBill() const override { return &Bill; }

private:
    TWorkUIService* FPrevious = nullptr;
};

// An opponent's budget as the bill sees one: a list item holding phases.
class TTestOpponentBudget : public TkrListItem, public TBudgetPhaseHolder
{
public:
    explicit TTestOpponentBudget(TGridObject* aParent = nullptr)
        : TkrListItem(aParent), FPhases(std::make_unique<TkrDataList>(this, dtOpponentBudgetPhases, true))
    {
    }
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<TTestOpponentBudget, TkrListItem>("TOpponentBudget");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TkrDataList* Phases() const override { return FPhases.get(); }

private:
    std::unique_ptr<TkrDataList> FPhases;
};

using kr::test::StreamingVersionScope;

// Writes Source in the body form of that version and reads it into Target;
// the whole body is read.
template <class T>
void BodyRoundTrip(T& Source, T& Target, int Version = kr::CurrentDataVersion)
{
    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer, Version);
        Source.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    Target.XMLTransfer(false, TXmlNode());
    EXPECT_TRUE(Buffer.AtEnd()) << "version " << Version;
}

// Writes Source to XML at that version, saves and parses the text, and
// reads it into Target; returns the saved text.
template <class T>
QByteArray XmlRoundTrip(T& Source, T& Target, int Version = kr::CurrentDataVersion)
{
    StreamingVersionScope Scope(Version);
    TXmlDocument Document;
    Source.XMLTransfer(true, Document.CreateRoot("Object"));
    const QByteArray Text = Document.SaveToBytes();
    TXmlDocument Again;
    Again.LoadFromBytes(Text);
    Target.XMLTransfer(false, Again.Root());
    return Text;
}

// The fields every persistent object starts with in the older tagged form:
// id, display index, creation date.
inline void TagPersistentHead(kr::ByteStream& S)
{
    WriteTag(S, 0, 4);
    S.WriteCardinal(4001);
    WriteTaggedInt32(0, S, 0);
    WriteTag(S, 0, 8);
    S.WriteDouble(45000.0);
}

// A phase in the older tagged form of that version, named "Old phase".
inline void TagLegacyPhase(kr::ByteStream& S, int Version, int32_t ID, int SupportingKind = 0)
{
    TagLegacyListItemHead(S);
    if (Version >= 137) {
        TagText(S, QStringLiteral("Old phase"));
        TagText(S, QStringLiteral("Assumed"));
        TagInt(S, ID);
        TagMoney(S, Currency::FromPounds(300));
        TagBool(S, true);
    }
    if (Version >= 140) {
        TagMoney(S, Currency::FromPounds(1));
        TagMoney(S, Currency::FromPounds(2));
    }
    if (Version >= 146) {
        WriteTag(S, 0, 0);
        kr::test::TagPersistentHead(S);
        TagBool(S, true);
        TagBool(S, false);
        TagBool(S, true);
        TagInt(S, SupportingKind);
        if (Version >= 180) {
            TagInt(S, sdgLocation);
            TagInt(S, sdgNone);
            for (bool Flag : {false, true, false, true, false, true, true})
                TagBool(S, Flag);
        }
    }
    if (Version >= 176) {
        TagMoney(S, Currency::FromPounds(3));
        TagMoney(S, Currency::FromPounds(4));
        TagMoney(S, Currency::FromPounds(5));
        TagInt(S, 75);
        TagMoney(S, Currency::FromPounds(6));
    }
    if (Version >= 197) {
        TagMoney(S, Currency::FromPounds(7));
        TagText(S, QStringLiteral("Talked"));
    }
}
