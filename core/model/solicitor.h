// The receiving solicitors' firm of a case file: name, addressee, postal
// address, document exchange, telephone, fax, e-mail and web address,
// reference, VAT number, contact, conducting solicitor and status, and the
// firm's legal-aid supplier number (fourteen boxes).
//
// Each case file owns exactly one. The firm's window edits it through the
// numbered field table; documents print it; the conversion of a version-2
// file fills it from the version-2 front sheet and legal-aid claim.
#pragma once

#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

struct FileObj;

class TSolicitorFirm : public TkrAssessment
{
public:
    static constexpr int SupplierBoxes = 14;

    explicit TSolicitorFirm(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    const QString& Addressee() const { return FAddressee; }
    void SetAddressee(const QString& Value);
    const QString& Address1() const { return FAddress1; }
    void SetAddress1(const QString& Value);
    const QString& Address2() const { return FAddress2; }
    void SetAddress2(const QString& Value);
    const QString& Address3() const { return FAddress3; }
    void SetAddress3(const QString& Value);
    const QString& Address4() const { return FAddress4; }
    void SetAddress4(const QString& Value);
    const QString& PostCode() const { return FPostCode; }
    void SetPostCode(const QString& Value);
    const QString& DX() const { return FDX; }
    void SetDX(const QString& Value);
    const QString& Tel() const { return FTel; }
    void SetTel(const QString& Value);
    const QString& Fax() const { return FFax; }
    void SetFax(const QString& Value);
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& Value);
    const QString& Web() const { return Fweb; }
    void SetWeb(const QString& Value);
    const QString& Ref() const { return FRef; }
    void SetRef(const QString& Value);
    const QString& VATNo() const { return FVatNo; }
    void SetVATNo(const QString& Value);
    const QString& ContactName() const { return FContactName; }
    void SetContactName(const QString& Value);
    const QString& ConductingSolicitor() const { return FConductingSolicitor; }
    void SetConductingSolicitor(const QString& Value);
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value);
    int32_t DBRecNo() const { return FDBRecNo; }
    void SetDBRecNo(int32_t Value);
    QString DBRecNoStr() const;
    // A text that is no whole number is refused with a message.
    void SetDBRecNoStr(const QString& Value);
    // Box Number (1 to 14) of the supplier number; empty outside.
    QString SupplierNo(int Number) const;
    void SetSupplierNo(int Number, const QString& Value);

    // The field table of the firm's window: seventeen fields by number
    // (0 to 16); a number outside gives an empty text and changes nothing.
    static int GetFieldCount();
    static QString GetFieldName(int Number);
    QString GetField(int Number) const;
    void SetField(int Number, const QString& Value);

    // Fills the firm from a version-2 file: the front sheet's solicitors,
    // and for a legal-aid claim bill its claim's firm details. Stored
    // directly, without marking the file changed.
    void ConvertKR2File(const FileObj& KR2File);

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    using TkrAssessment::SetField;

private:
    QString* FieldText(int Number);

    QString FAddressee;
    QString FAddress1;
    QString FDX;
    QString FName;
    QString FRef;
    QString FTel;
    QString FAddress3;
    QString FAddress4;
    QString FAddress2;
    QString FPostCode;
    QString Fweb;
    QString FFax;
    QString FEmail;
    int32_t FDBRecNo = 0;
    QString FVatNo;
    QString FContactName;
    QString FConductingSolicitor;
    QString FStatus;
    std::array<QString, SupplierBoxes> FSupplierNo; // [0] is box 1
};
