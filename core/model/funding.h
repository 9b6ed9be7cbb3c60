// Legal-aid funding certificates.
//
// A case party funded by legal aid holds one TCLSFundingCertificate: the
// certificate number, the party's number in the legal-aid authority's claim
// system (CCMS), the party's share of the costs (apportionment) and the
// certificate's history as a list of events (TCLSFundingItem): issue,
// emergency certificate, amendments, discharge, revocation, prior
// authorities and changes of solicitor, each with a date and, where needed,
// scope and limitation. Documents print the certificate as one sentence
// (CertificateDetails).
//
// Both share their owner's XML element: the certificate writes into the case
// party's element, an event's date into the event's element.
#pragma once

#include "core/framework/currency.h"
#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TkrDate;
class TkrDataList;

// The kinds of event; stored by ordinal value.
enum TCLSFundingItemType : uint8_t {
    cftIssue = 0,
    cftEmergency = 1,
    cftAmendment = 2,
    cftDischarge = 3,
    cftRevocation = 4,
    cftPriorAuthority = 5,
    cftChangeOfSolicitor = 6,
};

class TCLSFundingItem : public TkrListItem
{
public:
    explicit TCLSFundingItem(TGridObject* aParent = nullptr);
    ~TCLSFundingItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TkrDate* DateF() const { return FDate.get(); }
    // Takes the date object in place of the one held (when it is another).
    void SetDateF(std::unique_ptr<TkrDate> Value);
    QString Date() const;
    // Reads the typed text into the date and marks the file changed; the
    // date's own text (shown or as typed) changes nothing.
    void SetDate(const QString& Value);
    const QString& Scope() const { return FScope; }
    void SetScope(const QString& Value);
    const QString& Limitation() const { return FLimitation; }
    void SetLimitation(const QString& Value);
    TCLSFundingItemType ItemType() const { return FItemType; }
    // A prior authority always prints its details: the type switches them on.
    void SetItemType(TCLSFundingItemType Value);
    QString ItemTypeStr() const;
    // Any text that names no other kind is an amendment.
    void SetItemTypeStr(const QString& Value);
    bool Excluded() const override { return FExcluded; }
    void SetExcluded(bool Value);
    bool FullDetails() const { return FFullDetails; }
    void SetFullDetails(bool Value);

    // Grid
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TkrDate> FDate;
    QString FScope;
    QString FLimitation;
    TCLSFundingItemType FItemType = cftIssue;
    bool FExcluded = false;
    bool FFullDetails = false;
};

class TCLSFundingCertificate : public TKRPersistent
{
public:
    explicit TCLSFundingCertificate(TGridObject* aParent = nullptr);
    ~TCLSFundingCertificate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    const QString& CertificateNumber() const { return FCertificateNumber; }
    void SetCertificateNumber(const QString& Value);
    const QString& CCMSNumber() const { return FCCMSNumber; }
    void SetCCMSNumber(const QString& Value);
    TkrDataList* FundingItems() const { return FFundingItems.get(); }
    // The party's share as a percentage (50 is 50 %).
    Currency Apportionment() const { return FApportionment; }
    void SetApportionment(Currency Value);
    // Empty for 0 or less, else the shortest decimal form ("12.5").
    QString ApportionmentStr() const;
    // An empty text changes nothing; "%" and "," are ignored; a text that is
    // no number gives 0.
    void SetApportionmentStr(const QString& Value);
    QString ApportionmentStrEx() const;

    // Derived texts
    // A number, or at least one event.
    bool IsActive() const;
    // "CCMS (certificate)", or either alone.
    QString CombinedCertCCMSNumber() const;
    // The certificate as the one sentence documents print, its dates in
    // DateFormat; empty when no event counts.
    QString CertificateDetails(const QString& DateFormat) const;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ItemAdded() override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    QString FCertificateNumber;
    std::unique_ptr<TkrDataList> FFundingItems;
    Currency FApportionment;
    QString FCCMSNumber;
};
