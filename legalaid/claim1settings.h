// The 2010 family fixed-fee settings of a legal-aid claim.
//
// Family work under the 2010 fee schemes is paid as a fixed fee unless the
// case escapes it. The claim keeps one settings object per family nature of
// proceedings with the fee claimed and the answers the legal-aid authority
// asks about it: the common fields here, the public-law answers (care and
// other public law) in TPublicLaw2010, the private-law answers (children,
// finance, domestic abuse) in TPrivateLaw2010. Each object is stored in its
// own child element of the claim.
#pragma once

#include "core/framework/currency.h"
#include "core/model/recordeditem.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>

#include <cstdint>

class TClaim12010Settings : public TkrListItem
{
public:
    // Construction: under the owner, with the values of Clear.
    explicit TClaim12010Settings(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    Currency FixedFee() const { return FFixedFee; }
    void SetFixedFee(Currency Value);
    Currency ThresholdFee() const { return FThresholdFee; }
    void SetThresholdFee(Currency Value);
    bool ChangeOfSolicitorHalfFee() const { return FChangeOfSolicitorHalfFee; }
    void SetChangeOfSolicitorHalfFee(bool Value);
    TClaim1CourtFinished Finished() const { return FFinished; }
    void SetFinished(TClaim1CourtFinished Value);
    bool OtherProvidersActed() const { return FOtherProvidersActed; }
    void SetOtherProvidersActed(bool Value);
    // In per cent (20 is 20.0000).
    Currency VatRate() const { return FVatRate; }
    void SetVatRate(Currency Value);
    // In per cent (100 is the whole fee).
    Currency Percentage() const { return FPercentage; }
    void SetPercentage(Currency Value);
    // The claim sets it at creation; it is not stored, so setting it marks
    // nothing changed.
    Currency ThresholdMultiplier() const { return FThresholdMultiplier; }
    void SetThresholdMultiplier(Currency Value) { FThresholdMultiplier = Value; }
    TFixedFeePresets FixedFeePresets() const { return FFixedFeePresets; }
    virtual void SetFixedFeePresets(TFixedFeePresets Value);
    TCCMSClientsAtStart NoOfClientsAtStart() const { return FNoOfClientsAtStart; }
    void SetNoOfClientsAtStart(TCCMSClientsAtStart Value);
    // None retained when the one client at the start is the one retained.
    TCCMSClientsRetained NoOfClientsRetained() const;
    virtual void SetNoOfClientsRetained(TCCMSClientsRetained Value);
    // The stored answer whether counsel have been paid; it has no property
    // of its own and travels with copies, merges and the file.
    TClaim1Bool ClaimForCounselPaid() const { return FClaimForCounselPaid; }

    // The fixed fee claimed: the percentage of the fee, in pence by the
    // user's rounding, halved on a change of solicitor (and rounded again).
    Currency FixedFeeClaimed() const;
    // Its VAT at the settings' rate, in pence.
    Currency FIxedFeeVatClaimed() const;
    // Core costs up to the multiplier times the threshold fee stay within
    // the fixed fee; no multiplier means the fee never applies.
    bool FixedFeeApplies(Currency CoreCosts) const;
    bool HasFixedFeeRecorded() const { return FFixedFee > Currency(); }

    // Texts of the answers for the claim forms.
    // The court the case finished in, named as the current bill's court
    // type calls its judges or courts.
    QString FinishedStr() const;
    virtual QString NoofClientsAtStartStr() const { return QString(); }
    virtual QString NoofClientsAtRetainedStr() const { return QString(); }
    // The CCMS activity of the fixed fee.
    virtual QString CCMSActivity() const { return QString(); }

    // Sets every field to its initial value. The VAT rate is that of the
    // bill above, or 20 outside a bill.
    virtual void Clear();

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    // The stored retained count, as the file holds it.
    TCCMSClientsRetained StoredClientsRetained() const { return FNoOfClientsRetained; }
    void StoreClientsRetained(TCCMSClientsRetained Value) { SetField(FNoOfClientsRetained, Value); }
    void StoreFixedFeePresets(TFixedFeePresets Value) { SetField(FFixedFeePresets, Value); }
    // For readers: the value as read, without change notification.
    void LoadClientsRetained(TCCMSClientsRetained Value) { FNoOfClientsRetained = Value; }

private:
    void ClearSettings();

    Currency FFixedFee;
    Currency FThresholdFee;
    bool FChangeOfSolicitorHalfFee = false;
    TClaim1CourtFinished FFinished = ccfNone;
    bool FOtherProvidersActed = false;
    Currency FVatRate;
    Currency FPercentage;
    TClaim1Bool FClaimForCounselPaid = cbUnknown;
    Currency FThresholdMultiplier;
    TFixedFeePresets FFixedFeePresets = ffp2010;
    TCCMSClientsAtStart FNoOfClientsAtStart = ccsUnknown;
    TCCMSClientsRetained FNoOfClientsRetained = clrUnknown;
};

// Care proceedings (2007 and 2010 tables) and other public law.
class TPublicLaw2010 : public TClaim12010Settings
{
public:
    explicit TPublicLaw2010(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TClaim1PublicLawActing Acting() const { return FActing; }
    void SetActing(TClaim1PublicLawActing Value);
    TClaim1PublicLawRegion Region() const { return FRegion; }
    void SetRegion(TClaim1PublicLawRegion Value);
    TClaim1PublicLawClient Client() const { return FClient; }
    void SetClient(TClaim1PublicLawClient Value);
    bool SolicitorFirstActing() const { return FSolicitorFirstActing; }
    void SetSolicitorFirstActing(bool Value);
    // Other public-law hourly work is paid at the prescribed family rates.
    bool FamilyRates() const { return FFamilyRates; }
    void SetFamilyRates(bool Value);
    // The Special Children Act answers.
    bool SCA() const { return FSCA; }
    void SetSCA(bool Value);
    bool SCARepresentingOthers() const { return FSCARepresentingOthers; }
    void SetSCARepresentingOthers(bool Value);
    bool SCAConsideredGuidance() const { return FSCAConsideredGuidance; }
    void SetSCAConsideredGuidance(bool Value);
    bool SCALinkedCases() const { return FSCALinkedCases; }
    void SetSCALinkedCases(bool Value);
    QString RegionStr() const;
    QString ClientStr() const;

    QString NoofClientsAtStartStr() const override;
    QString NoofClientsAtRetainedStr() const override;
    QString CCMSActivity() const override;

    // Overrides
    void Clear() override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    void ClearPublicLaw();

    TClaim1PublicLawActing FActing = puaNone;
    TClaim1PublicLawRegion FRegion = purNone;
    TClaim1PublicLawClient FClient = pucNone;
    bool FSolicitorFirstActing = true;
    bool FFamilyRates = false;
    bool FSCA = false;
    bool FSCARepresentingOthers = false;
    bool FSCAConsideredGuidance = false;
    bool FSCALinkedCases = false;
};

// Private-law children, finance and domestic abuse.
class TPrivateLaw2010 : public TClaim12010Settings
{
public:
    // The type is fixed for the object's life.
    explicit TPrivateLaw2010(TPrivateLawType aPrivateLawType, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TPrivateLawType PrivateLawType() const { return FPrivateLawType; }
    TClaim1Bool Enforcement() const { return FEnforcement; }
    void SetEnforcement(TClaim1Bool Value);
    bool PaymentOnAccount() const { return FPaymentOnAccount; }
    void SetPaymentOnAccount(bool Value);
    TClaim1Bool SettlementFee() const { return FSettlementFee; }
    void SetSettlementFee(TClaim1Bool Value);
    TClaim1Bool Level3() const { return FLevel3; }
    void SetLevel3(TClaim1Bool Value);
    TClaim1PrivateLawRegion Region() const { return FRegion; }
    void SetRegion(TClaim1PrivateLawRegion Value);
    TClaim1Bool Level4() const { return FLevel4; }
    void SetLevel4(TClaim1Bool Value);
    const QString& WorkAtAllLevelsReasons() const { return FWorkAtAllLevelsReasons; }
    void SetWorkAtAllLevelsReasons(const QString& Value);

    // The 2014 tables have no private-law edition: they store the 2011 one.
    void SetFixedFeePresets(TFixedFeePresets Value) override;
    // A private-law claim knows at most one client retained.
    void SetNoOfClientsRetained(TCCMSClientsRetained Value) override;

    QString NoofClientsAtStartStr() const override;
    QString NoofClientsAtRetainedStr() const override;
    QString CCMSActivity() const override;

    // Overrides
    // Leaves the type and the reasons text alone.
    void Clear() override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    void ClearPrivateLaw();

    TClaim1Bool FEnforcement = cbUnknown;
    bool FPaymentOnAccount = false;
    TClaim1Bool FSettlementFee = cbUnknown;
    TClaim1Bool FLevel3 = cbUnknown;
    TClaim1PrivateLawRegion FRegion = cprrNone;
    TClaim1Bool FLevel4 = cbUnknown;
    TPrivateLawType FPrivateLawType = pltChildren;
    QString FWorkAtAllLevelsReasons;
};
