// The action itself: its case type, its court and the parties to it, in
// their order. The matter answers how many parties stand on each side and
// their names as documents print them.
#pragma once

#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <memory>

class TCourt;
class TkrDataList;

// The sides a matter counts its parties by.
enum class TPartyKind : int { Claimant = 0, Defendant = 1, ThirdParty = 2, CoRespondent = 3 };

class TMatter : public TkrListItem
{
public:
    explicit TMatter(TGridObject* aParent = nullptr);
    ~TMatter() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TkrDataList* Parties() const { return FParties.get(); }
    TCourt* Court() const { return FCourt.get(); }
    const QString& CaseType() const { return FCaseType; }
    // Abbreviations are expanded.
    void SetCaseType(const QString& Value);

    // Parties by side, in list order
    int CountParties(TPartyKind Kind) const;
    // The names joined by "\r\n", or the first only; empty when none.
    QString PartyNames(TPartyKind Kind, bool FirstOnly) const;
    int ClaimantCount() const { return CountParties(TPartyKind::Claimant); }
    int DefendantCount() const { return CountParties(TPartyKind::Defendant); }
    int ThirdPartyCount() const { return CountParties(TPartyKind::ThirdParty); }
    QString Claimant() const { return PartyNames(TPartyKind::Claimant, true); }
    QString Defendant() const { return PartyNames(TPartyKind::Defendant, true); }
    QString CoRespondent() const { return PartyNames(TPartyKind::CoRespondent, true); }
    QString Claimants() const { return PartyNames(TPartyKind::Claimant, false); }
    QString Defendants() const { return PartyNames(TPartyKind::Defendant, false); }
    QString ThirdParties() const { return PartyNames(TPartyKind::ThirdParty, false); }

    // Overrides
    bool GetChildDrawAttention() const override;
    // The court is not copied.
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TkrDataList> FParties;
    std::unique_ptr<TCourt> FCourt;
    QString FCaseType;
};
