// Owners for the disbursement tests: a bill with counsel (name, legal-aid
// flag, leader) and its VAT, and parts with their VAT and disbursements.
#pragma once

#include "core/framework/krstream.h"
#include "tests/support/testvalues.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"
#include "tests/support/taggedform.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Provides owners that answer a disbursement's questions about counsel, VAT, funding view and
// success fees from plain vectors a test can fill. Counsel are addressed by their position in the
// bill's vector, with -1 for none. Parts are created through the bill, which owns them, and both
// kinds of owner hold a VAT object and a disbursement list. The functions at the end add a
// disbursement to such a list or write one in the older tagged form, whose fields depend on the
// file version.
struct TTestCounsel
{
    TTestCounsel(QString aName, bool aCLS = false, bool aLeader = false)
        : Name(std::move(aName)), CLS(aCLS), Leader(aLeader)
    {
    }
    QString Name;
    bool CLS = false;
    bool Leader = false;
    Currency AssessedCosts;
    Currency AssessedVat;
};

class TTestDisbPart : public TKRWork, public TDisbursementPart, public TVATOwner
{
public:
    explicit TTestDisbPart(TGridObject* aParent)
        : TKRWork(aParent), FVAT(std::make_unique<TVAT>(this)),
          FDisbs(std::make_unique<TDisbursementList>(this, dtMiscDisbs, true))
    {
    }
    ~TTestDisbPart() override
    {
        // The list goes before the VAT object, so that its disbursements are destroyed while the
        // VAT of their owner still exists.
        FDisbs.reset();
        FVAT.reset();
    }
    TVAT* VAT() const override { return FVAT.get(); }
    TDisbursementList& Disbs() const { return *FDisbs; }

private:
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TDisbursementList> FDisbs;
};

class TTestDisbBill : public TKRWork, public TDisbursementBill, public TVATOwner
{
public:
    TTestDisbBill()
        : FVAT(std::make_unique<TVAT>(this)), FDisbs(std::make_unique<TDisbursementList>(this, dtMiscDisbs, true))
    {
    }
    ~TTestDisbBill() override
    {
        // Parts go first because they have this bill as their parent; the bill's own list and VAT
        // follow in the same order as in a part.
        FParts.clear();
        FDisbs.reset();
        FVAT.reset();
    }

    std::vector<TTestCounsel> Counsel;
    uint8_t FundingView = btIP;
    bool DefaultCLS = false;
    std::vector<int> SFAssignments; // each part's success fee
    std::vector<bool> PartExcluded;

    TVAT* VAT() const override { return FVAT.get(); }
    TDisbursementList& Disbs() const { return *FDisbs; }
    TTestDisbPart& AddPart()
    {
        // Held by pointer, so a part returned earlier stays valid when more are added.
        FParts.push_back(std::make_unique<TTestDisbPart>(this));
        return *FParts.back();
    }

    int CounselAssignmentCount() const override { return static_cast<int>(Counsel.size()); }
    bool CounselFromCA(int CA, bool& IsCLS, bool& IsLeader) const override
    {
        // On an index out of range both flags are left untouched, so look at the result before
        // using them.
        if (CA < 0 || CA >= CounselAssignmentCount())
            return false;
        IsCLS = Counsel[CA].CLS;
        IsLeader = Counsel[CA].Leader;
        return true;
    }
    QString CounselNameFromCA(int CA) const override
    {
        return CA >= 0 && CA < CounselAssignmentCount() ? Counsel[CA].Name : QStringLiteral("Unassigned");
    }
    int FindCAIndex(const QString& Name) const override
    {
        for (int i = 0; i < CounselAssignmentCount(); ++i)
            if (Counsel[i].Name == Name)
                return i;
        return -1;
    }
    bool AddCounselNamed(const QString& Name) override
    {
        Counsel.push_back({Name});
        return true;
    }
    int CAIndex(const QString& Name, int SourceCA, TDisbursementBill* SourceBill) override
    {
        // An empty name or the text for no counsel must not create an entry, so it maps to -1.
        if (Name.isEmpty() || Name == QLatin1String("Unassigned"))
            return -1;
        for (int i = 0; i < CounselAssignmentCount(); ++i)
            if (Counsel[i].Name.compare(Name, Qt::CaseInsensitive) == 0)
                return i;
        // Starts with the bare name and both flags off. If the source is a bill of this class and
        // its index is valid, the whole entry replaces it, including flags, assessed sums and the
        // source's own name. A null or different source bill makes the cast give null, and the
        // bare name is used.
        TTestCounsel Copy{Name};
        if (auto* Source = dynamic_cast<TTestDisbBill*>(SourceBill);
            Source && SourceCA >= 0 && SourceCA < Source->CounselAssignmentCount())
            Copy = Source->Counsel[SourceCA];
        Counsel.push_back(Copy);
        return CounselAssignmentCount() - 1;
    }
    void SetCounselIndex(TDisbursement& Disb, bool CLS, Currency, const QString&, const QString&) override
    {
        // The number is taken before the entry is added, so the first counsel is named Counsel 0
        // and linked at index 0.
        Counsel.push_back({QStringLiteral("Counsel %1").arg(Counsel.size()), CLS});
        Disb.LinkCounselForConversion(CounselAssignmentCount() - 1);
    }
    void AddCounselAssessedClaim1(int CA, Currency Amount, Currency Vat) override
    {
        // There is no range check here: the index must belong to an existing counsel.
        Counsel[CA].AssessedCosts += Amount;
        Counsel[CA].AssessedVat += Vat;
    }
    uint8_t ShowCLSIP() const override { return FundingView; }
    bool GetDefaultIsCLS() const override { return DefaultCLS; }
    void SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const override
    {
        // Starts from zero, so a position that no part uses reports zero for both. With success
        // fees 0, 1, 0 and only the third part excluded, position 0 gives a count of 2, one of
        // them excluded.
        Count = ExcludedCount = 0;
        for (size_t i = 0; i < SFAssignments.size(); ++i)
            if (SFAssignments[i] == Position) {
                ++Count;
                // The flags may be fewer than the parts; a part without one counts as not
                // excluded.
                if (i < PartExcluded.size() && PartExcluded[i])
                    ++ExcludedCount;
            }
    }

private:
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TDisbursementList> FDisbs;
    std::vector<std::unique_ptr<TTestDisbPart>> FParts;
};

// A new disbursement at the end of the list, with amount and VAT.
inline TDisbursement& AddDisb(TDisbursementList& List, Currency Amount = Currency(), Currency Vat = Currency())
{
    // The list creates the item itself and places it last, so it must be a list whose items are
    // disbursements.
    auto* D = dynamic_cast<TDisbursement*>(List.Add(nullptr, -1));
    EXPECT_NE(D, nullptr);
    D->SetAmount(Amount);
    D->SetVAT(Vat);
    return *D;
}

// The older tagged form of the work item of a file of that version, with the
// description; then what a disbursement's own fields need of dates.
inline void TagWorkItem(kr::ByteStream& S, uint16_t Version, const QString& Description)
{
    TagLegacyWork(S, Version, Description, 5000);
}

// A blank date object of a file of version 120 or later.
inline void TagBlankDate(kr::ByteStream& S)
{
    // These entries are read back by position alone: keep their number, types and order, even
    // though nearly all are zero or empty.
    WriteTag(S, 0, 0);
    TagInt(S, 0);
    TagInt(S, 0);
    TagDate(S, 0.0);
    TagInt(S, 0);
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    TagDate(S, 0.0);
    TagText(S, QString());
    TagEmptyList(S, dtDateItems);
    TagText(S, QString());
}

// The older tagged form of a disbursement of the version.
inline QByteArray LegacyDisb(uint16_t Version, const QString& Description, const QString& Type, int32_t Counsel,
                             bool OldCounsel = false)
{
    kr::ByteStream S;
    TagWorkItem(S, Version, Description);
    TagBool(S, true);  // legal aid
    // Written for every version, while the counsel index further down exists only from version 27
    // on. For version 20 the Counsel argument thus has no effect.
    TagBool(S, OldCounsel);
    TagMoney(S, Money("12"));
    TagMoney(S, Money("60"));
    TagInt(S, 0);
    TagBool(S, true); // invoice
    TagBool(S, false);
    TagBool(S, false);
    TagText(S, QStringLiteral("N1"));
    TagText(S, QStringLiteral("Payee"));
    TagBlankDate(S);
    TagBlankDate(S);
    TagBool(S, false);
    TagBool(S, true); // expert's fee
    if (Version > 26)
        TagInt(S, Counsel);
    // From version 72 on. In an older stream the Type argument is dropped along with the texts and
    // the six zero amounts.
    if (Version > 71) {
        TagText(S, QStringLiteral("Medical"));
        TagText(S, Type);
        TagBool(S, false);
        for (int i = 0; i < 6; ++i)
            TagMoney(S, Currency());
    }
    if (Version > 103)
        TagMoney(S, Money("50"));
    // Versions 124 to 126 hold the 11 behind the flag, the others from 118 on directly after the
    // 55. Version 125 gives 55, false, 11, and version 130 gives 55, 11, false. One of the two
    // conditions writes it, never both.
    const bool Late = Version >= 124 && Version <= 126;
    if (Version > 117) {
        TagMoney(S, Money("55"));
        if (!Late)
            TagMoney(S, Money("11"));
    }
    if (Version > 123)
        TagBool(S, false);
    if (Late)
        TagMoney(S, Money("11"));
    // The bounds are exclusive: 135 ends before this number, 136 has it, and the closing text
    // comes with 152.
    if (Version > 135)
        TagInt(S, 45);
    if (Version > 151)
        TagText(S, QStringLiteral("kept"));
    return S.Data();
}
