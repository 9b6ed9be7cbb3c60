// A party to the action: its name and status as court documents print them,
// whether it pays or receives the costs, whether it is the client, the
// client's personal details and its legal-aid funding certificate.
//
// The party answers which side of the action it stands on from the words of
// its status, and can fill the client's title and names from a full name.
// Its date of birth and certificate share the party's XML element.
#pragma once

#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TkrDate;
class TCLSFundingCertificate;
class TCaseParty;

// Whether the party pays or receives the costs; stored by ordinal value.
enum TCasePartyType : uint8_t {
    cptNone = 0,
    cptPaying = 1,
    cptReceiving = 2,
    cptProtected = 3,
};

// What a party asks of the windows while it goes: the certificate window
// that shows its certificate must let go of it. Headless until the
// application installs its own.
class TCasePartyWindows
{
public:
    virtual ~TCasePartyWindows() = default;
    virtual void CasePartyDestroying(TCaseParty* /*Party*/) {}
};
TCasePartyWindows& CasePartyWindows();
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless service.
TCasePartyWindows* InstallCasePartyWindows(TCasePartyWindows* Service);

class TCaseParty : public TkrListItem
{
public:
    explicit TCaseParty(TGridObject* aParent = nullptr);
    ~TCaseParty() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    const QString& PartyName() const { return FName; }
    void SetPartyName(const QString& Value);
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);
    TCasePartyType CasePartyType() const { return FCasePartyType; }
    void SetCasePartyType(TCasePartyType Value);
    QString CasePartyTypeStr() const;
    // Any text but the paying, receiving and protected texts is cptNone.
    void SetCasePartyTypeStr(const QString& Value);
    bool IsClient() const { return FIsClient; }
    // Removing the mark from a party with client details asks first and
    // clears the details.
    void SetIsClient(bool Value);
    TCLSFundingCertificate* CLSFundingCertificate() const { return FCLSFundingCertificate.get(); }
    bool HasCLSFunding() const;

    // Client details: a non-empty value makes the party the client.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    const QString& FirstName() const { return FFirstName; }
    void SetFirstName(const QString& Value);
    const QString& LastName() const { return FLastName; }
    void SetLastName(const QString& Value);
    const QString& BirthSurname() const { return FBirthSurname; }
    void SetBirthSurname(const QString& Value);
    TkrDate* DateOfBirthF() const { return FDateOfBirth.get(); }
    QString DateOfBirth() const;
    void SetDateOfBirth(const QString& Value);
    QString Initials() const;
    bool HasClientDetails() const;
    void ClearClientDetails();
    // Marks the party the client and the receiving party (when it is not yet
    // the client).
    void MakeClient();
    // The columns of the client details, whose edits may make the client.
    static bool IsClientDetailColumn(int ColType);
    // Puts back the client mark and the type a detail's edit changed, as an
    // undo does: without the question removing the mark asks, and keeping
    // the details, which the undo restores itself.
    void RestoreClientMark(bool Client, TCasePartyType Type);
    // Title, first name and last name from a full name; false when the text
    // has no word.
    bool GuessClientDetailsEx(const QString& Text);

    // Sides, from the words of the status (any letter case)
    bool StatusContains(std::initializer_list<const char*> Words) const;
    bool IsClaimant() const;
    bool IsCoRespondent() const;
    bool IsDefendant() const;
    bool IsThirdParty() const;

    // Grid
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;

    // Overrides
    bool GetChildDrawAttention() const override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    void SetDetail(QString& Field, const QString& Value, TkrGridCol ColType);

    QString FName;
    QString FStatus;
    TCasePartyType FCasePartyType = cptNone;
    bool FIsClient = false;
    std::unique_ptr<TCLSFundingCertificate> FCLSFundingCertificate;
    QString FLastName;
    QString FBirthSurname;
    QString FTitle;
    std::unique_ptr<TkrDate> FDateOfBirth;
    QString FFirstName;
};
